// English texts, chunk 1.
#include "messages/Messages.h"

void Messages::messages_rep::load_en_US_1() {
}
