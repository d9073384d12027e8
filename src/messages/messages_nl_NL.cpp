// Texts of the nl_NL locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::nl_NL_1{nullptr, 0};
const MessageTable locale_tables::nl_NL_2{nullptr, 0};
const MessageTable locale_tables::nl_NL_3{nullptr, 0};

void Messages::messages_rep::load_nl_NL_1() { overlay(locale_tables::nl_NL_1); }
void Messages::messages_rep::load_nl_NL_2() { overlay(locale_tables::nl_NL_2); }
void Messages::messages_rep::load_nl_NL_3() { overlay(locale_tables::nl_NL_3); }
