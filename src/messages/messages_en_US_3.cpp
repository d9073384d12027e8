// English texts, chunk 3.
#include "messages/Messages.h"

void Messages::messages_rep::load_en_US_3() {
}
