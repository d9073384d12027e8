// Texts of the ja_JP locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_ja_JP_1() {}
void Messages::messages_rep::load_ja_JP_2() {}
void Messages::messages_rep::load_ja_JP_3() {}
