// Texts of the ja_JP locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::ja_JP_1{nullptr, 0};
const MessageTable locale_tables::ja_JP_2{nullptr, 0};
const MessageTable locale_tables::ja_JP_3{nullptr, 0};

void Messages::messages_rep::load_ja_JP_1() { overlay(locale_tables::ja_JP_1); }
void Messages::messages_rep::load_ja_JP_2() { overlay(locale_tables::ja_JP_2); }
void Messages::messages_rep::load_ja_JP_3() { overlay(locale_tables::ja_JP_3); }
