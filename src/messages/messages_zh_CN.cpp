// Texts of the zh_CN locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_zh_CN_1() {}
void Messages::messages_rep::load_zh_CN_2() {}
void Messages::messages_rep::load_zh_CN_3() {}
