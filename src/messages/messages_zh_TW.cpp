// Texts of the zh_TW locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::zh_TW_1{nullptr, 0};
const MessageTable locale_tables::zh_TW_2{nullptr, 0};
const MessageTable locale_tables::zh_TW_3{nullptr, 0};

void Messages::messages_rep::load_zh_TW_1() { overlay(locale_tables::zh_TW_1); }
void Messages::messages_rep::load_zh_TW_2() { overlay(locale_tables::zh_TW_2); }
void Messages::messages_rep::load_zh_TW_3() { overlay(locale_tables::zh_TW_3); }
