// Texts of the it_IT locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_it_IT_1() {}
void Messages::messages_rep::load_it_IT_2() {}
void Messages::messages_rep::load_it_IT_3() {}
