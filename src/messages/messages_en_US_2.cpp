// English texts, chunk 2.
#include "messages/Messages.h"

void Messages::messages_rep::load_en_US_2() {
}
