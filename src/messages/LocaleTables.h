#pragma once
// The translation tables of the twelve translated locales.  Each locale's source
// file (messages_xx_YY.cpp) holds three constant tables, one per English chunk
// and in that chunk's key order, and its three loaders each overlay one table.
// A locale that is not translated yet has empty tables and shows English.
//
// Tools and tests read the tables here; the program only through the loaders.

#include <string>
#include <vector>

#include "messages/Messages.h"

namespace locale_tables {

#define KW_LOCALE_TABLES(ll) extern const MessageTable ll##_1, ll##_2, ll##_3;
KW_LOCALE_TABLES(de_DE)
KW_LOCALE_TABLES(es_ES)
KW_LOCALE_TABLES(fr_FR)
KW_LOCALE_TABLES(it_IT)
KW_LOCALE_TABLES(ja_JP)
KW_LOCALE_TABLES(nl_NL)
KW_LOCALE_TABLES(ru_RU)
KW_LOCALE_TABLES(zh_CN)
KW_LOCALE_TABLES(zh_TW)
KW_LOCALE_TABLES(pl_PL)
KW_LOCALE_TABLES(pt_BR)
KW_LOCALE_TABLES(ko_KR)
#undef KW_LOCALE_TABLES

struct Locale {
  const char* name;  // "es_ES", as the web login offers it
  const MessageTable* chunk[3];
};

// The twelve locales in the catalogue's order.
inline const std::vector<Locale>& all() {
#define KW_LOCALE(ll) \
  Locale { #ll, { &ll##_1, &ll##_2, &ll##_3 } }
  static const std::vector<Locale> locales = {
      KW_LOCALE(de_DE), KW_LOCALE(es_ES), KW_LOCALE(fr_FR), KW_LOCALE(it_IT), KW_LOCALE(ja_JP), KW_LOCALE(nl_NL),
      KW_LOCALE(ru_RU), KW_LOCALE(zh_CN), KW_LOCALE(zh_TW), KW_LOCALE(pl_PL), KW_LOCALE(pt_BR), KW_LOCALE(ko_KR),
  };
#undef KW_LOCALE
  return locales;
}

// The locale named "es_ES" or "es_ES.UTF-8"; null for any other name.
inline const Locale* find(const std::string& name) {
  for (const Locale& l : all())
    if (name == l.name || name == std::string(l.name) + ".UTF-8") return &l;
  return nullptr;
}

}  // namespace locale_tables
