// Texts of the pt_BR locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::pt_BR_1{nullptr, 0};
const MessageTable locale_tables::pt_BR_2{nullptr, 0};
const MessageTable locale_tables::pt_BR_3{nullptr, 0};

void Messages::messages_rep::load_pt_BR_1() { overlay(locale_tables::pt_BR_1); }
void Messages::messages_rep::load_pt_BR_2() { overlay(locale_tables::pt_BR_2); }
void Messages::messages_rep::load_pt_BR_3() { overlay(locale_tables::pt_BR_3); }
