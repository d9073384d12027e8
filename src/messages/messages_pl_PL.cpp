// Texts of the pl_PL locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_pl_PL_1() {}
void Messages::messages_rep::load_pl_PL_2() {}
void Messages::messages_rep::load_pl_PL_3() {}
