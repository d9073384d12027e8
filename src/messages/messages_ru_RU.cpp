// Texts of the ru_RU locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::ru_RU_1{nullptr, 0};
const MessageTable locale_tables::ru_RU_2{nullptr, 0};
const MessageTable locale_tables::ru_RU_3{nullptr, 0};

void Messages::messages_rep::load_ru_RU_1() { overlay(locale_tables::ru_RU_1); }
void Messages::messages_rep::load_ru_RU_2() { overlay(locale_tables::ru_RU_2); }
void Messages::messages_rep::load_ru_RU_3() { overlay(locale_tables::ru_RU_3); }
