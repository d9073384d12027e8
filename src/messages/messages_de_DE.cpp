// Texts of the de_DE locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_de_DE_1() {}
void Messages::messages_rep::load_de_DE_2() {}
void Messages::messages_rep::load_de_DE_3() {}
