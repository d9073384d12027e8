// Texts of the es_ES locale: one table per English chunk, laid over the English
// texts.  Not translated yet: the tables are empty and every key keeps English.
#include "messages/LocaleTables.h"

const MessageTable locale_tables::es_ES_1{nullptr, 0};
const MessageTable locale_tables::es_ES_2{nullptr, 0};
const MessageTable locale_tables::es_ES_3{nullptr, 0};

void Messages::messages_rep::load_es_ES_1() { overlay(locale_tables::es_ES_1); }
void Messages::messages_rep::load_es_ES_2() { overlay(locale_tables::es_ES_2); }
void Messages::messages_rep::load_es_ES_3() { overlay(locale_tables::es_ES_3); }
