// Texts of the nl_NL locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_nl_NL_1() {}
void Messages::messages_rep::load_nl_NL_2() {}
void Messages::messages_rep::load_nl_NL_3() {}
