// Texts of the ru_RU locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_ru_RU_1() {}
void Messages::messages_rep::load_ru_RU_2() {}
void Messages::messages_rep::load_ru_RU_3() {}
