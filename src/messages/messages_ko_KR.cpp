// Texts of the ko_KR locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_ko_KR_1() {}
void Messages::messages_rep::load_ko_KR_2() {}
void Messages::messages_rep::load_ko_KR_3() {}
