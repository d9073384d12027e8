// Texts of the it_IT locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::it_IT_1{nullptr, 0};
const MessageTable locale_tables::it_IT_2{nullptr, 0};
const MessageTable locale_tables::it_IT_3{nullptr, 0};

void Messages::messages_rep::load_it_IT_1() { overlay(locale_tables::it_IT_1); }
void Messages::messages_rep::load_it_IT_2() { overlay(locale_tables::it_IT_2); }
void Messages::messages_rep::load_it_IT_3() { overlay(locale_tables::it_IT_3); }
