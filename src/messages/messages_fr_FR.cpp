// Texts of the fr_FR locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_fr_FR_1() {}
void Messages::messages_rep::load_fr_FR_2() {}
void Messages::messages_rep::load_fr_FR_3() {}
