// Texts of the pt_BR locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_pt_BR_1() {}
void Messages::messages_rep::load_pt_BR_2() {}
void Messages::messages_rep::load_pt_BR_3() {}
