// Texts of the ko_KR locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::ko_KR_1{nullptr, 0};
const MessageTable locale_tables::ko_KR_2{nullptr, 0};
const MessageTable locale_tables::ko_KR_3{nullptr, 0};

void Messages::messages_rep::load_ko_KR_1() { overlay(locale_tables::ko_KR_1); }
void Messages::messages_rep::load_ko_KR_2() { overlay(locale_tables::ko_KR_2); }
void Messages::messages_rep::load_ko_KR_3() { overlay(locale_tables::ko_KR_3); }
