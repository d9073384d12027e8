// Texts of the zh_CN locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::zh_CN_1{nullptr, 0};
const MessageTable locale_tables::zh_CN_2{nullptr, 0};
const MessageTable locale_tables::zh_CN_3{nullptr, 0};

void Messages::messages_rep::load_zh_CN_1() { overlay(locale_tables::zh_CN_1); }
void Messages::messages_rep::load_zh_CN_2() { overlay(locale_tables::zh_CN_2); }
void Messages::messages_rep::load_zh_CN_3() { overlay(locale_tables::zh_CN_3); }
