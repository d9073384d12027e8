// Texts of the es_ES locale, laid over the English texts key by key.
// A key without a text here keeps its English text.
#include "messages/Messages.h"

void Messages::messages_rep::load_es_ES_1() {}
void Messages::messages_rep::load_es_ES_2() {}
void Messages::messages_rep::load_es_ES_3() {}
