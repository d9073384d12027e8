// Texts of the de_DE locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::de_DE_1{nullptr, 0};
const MessageTable locale_tables::de_DE_2{nullptr, 0};
const MessageTable locale_tables::de_DE_3{nullptr, 0};

void Messages::messages_rep::load_de_DE_1() { overlay(locale_tables::de_DE_1); }
void Messages::messages_rep::load_de_DE_2() { overlay(locale_tables::de_DE_2); }
void Messages::messages_rep::load_de_DE_3() { overlay(locale_tables::de_DE_3); }
