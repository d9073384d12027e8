#pragma once
// The process-wide message catalogue: message key -> text in the locale in force.
// English is always loaded first; a supported translated locale is laid over it
// key by key.  A key that no chunk defines reads as key + "_(non_localized)".
//
// The catalogue is safe to use from several threads: lookups, first use and
// locale switches are serialised, and a catalogue once built is never freed,
// so a reference handed out stays valid for the life of the process.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One row of a translation table: a key and its text, with the text's length
// in bytes taken from the literal (KW_TEXT), so a text may hold any byte but NUL.
struct MessageRow {
  const char* key;
  const char* text;
  std::size_t length;
};
#define KW_TEXT(key, text) \
  MessageRow { key, text, sizeof(text) - 1 }

// A constant table of rows; a locale has one per English chunk.
struct MessageTable {
  const MessageRow* rows;
  std::size_t size;
  const MessageRow* begin() const { return rows; }
  const MessageRow* end() const { return rows + size; }
};

class Messages {
 public:
  static const std::string& getMessage(const char* key);
  static const std::string& getMessage(const std::string& key) { return getMessage(key.c_str()); }
  static const std::string& getLocale();
  static void setLocale(const std::string& name);
  // The text of a key in the given locale (named as setLocale takes it),
  // leaving the locale in force as it is: a page shown in a language of its own.
  static const std::string& getMessageIn(const std::string& locale, const char* key);
  static void instance();

  // Where the catalogue's own notices (an unsupported locale, a missing key)
  // go: the log installs itself here.  Notices made before that wait and are
  // handed over when the sink is set.
  using LogSink = void (*)(int level, const std::string& line);
  static void setLogSink(LogSink sink);

  class messages_rep {
   public:
    explicit messages_rep(const std::string& localeName);
    const std::string& getMessage(const char* key, bool* missing);
    const std::string& locale() const { return localeName; }
    // Log lines produced while building, written by the caller once no lock is held.
    std::vector<std::pair<int, std::string>> pendingLog;

    // Lays a table over the catalogue: each row's text replaces the text of its
    // key (the key is added when absent).  A key the table lacks keeps its text.
    void overlay(const MessageTable& table);

    // Chunk loaders: insert or overwrite the texts of one chunk.
    void load_en_US_1();
    void load_en_US_2();
    void load_en_US_3();
#define KW_LOCALE_LOADERS(ll) \
  void load_##ll##_1();       \
  void load_##ll##_2();       \
  void load_##ll##_3();
    KW_LOCALE_LOADERS(de_DE)
    KW_LOCALE_LOADERS(es_ES)
    KW_LOCALE_LOADERS(fr_FR)
    KW_LOCALE_LOADERS(it_IT)
    KW_LOCALE_LOADERS(ja_JP)
    KW_LOCALE_LOADERS(nl_NL)
    KW_LOCALE_LOADERS(ru_RU)
    KW_LOCALE_LOADERS(zh_CN)
    KW_LOCALE_LOADERS(zh_TW)
    KW_LOCALE_LOADERS(pl_PL)
    KW_LOCALE_LOADERS(pt_BR)
    KW_LOCALE_LOADERS(ko_KR)
#undef KW_LOCALE_LOADERS

   private:
    void set(const char* key, const char* text) { texts[key] = text; }
    std::map<std::string, std::string> texts;
    std::string localeName;
  };
};

// The languages offered on the web login page: (locale name, display name).
std::vector<std::pair<std::string, std::string>> webLanguages();
// Whether the locale's characters are all one column wide on a terminal.
bool isSingleWidthLocale(const std::string& name);
