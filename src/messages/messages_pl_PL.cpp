// Texts of the pl_PL locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::pl_PL_1{nullptr, 0};
const MessageTable locale_tables::pl_PL_2{nullptr, 0};
const MessageTable locale_tables::pl_PL_3{nullptr, 0};

void Messages::messages_rep::load_pl_PL_1() { overlay(locale_tables::pl_PL_1); }
void Messages::messages_rep::load_pl_PL_2() { overlay(locale_tables::pl_PL_2); }
void Messages::messages_rep::load_pl_PL_3() { overlay(locale_tables::pl_PL_3); }
