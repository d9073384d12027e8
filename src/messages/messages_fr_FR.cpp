// Texts of the fr_FR locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::fr_FR_1{nullptr, 0};
const MessageTable locale_tables::fr_FR_2{nullptr, 0};
const MessageTable locale_tables::fr_FR_3{nullptr, 0};

void Messages::messages_rep::load_fr_FR_1() { overlay(locale_tables::fr_FR_1); }
void Messages::messages_rep::load_fr_FR_2() { overlay(locale_tables::fr_FR_2); }
void Messages::messages_rep::load_fr_FR_3() { overlay(locale_tables::fr_FR_3); }
