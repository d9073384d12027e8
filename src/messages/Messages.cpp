#include "messages/Messages.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <memory>
#include <mutex>

namespace {

struct Catalogue {
  std::mutex mutex;
  Messages::messages_rep* current = nullptr;
  // Every catalogue built stays alive: threads may hold references into it.
  std::map<std::string, std::unique_ptr<Messages::messages_rep>> built;
};

Catalogue& catalogue() {
  static Catalogue* c = new Catalogue;  // lives until the process ends
  return *c;
}

using Loader = void (Messages::messages_rep::*)();
struct Translated {
  const char* name;
  Loader chunk1, chunk2, chunk3;
};

#define KW_TRANSLATED(ll)                                                                   \
  {                                                                                         \
#ll ".UTF-8", &Messages::messages_rep::load_##ll##_1, &Messages::messages_rep::load_##ll##_2, \
        &Messages::messages_rep::load_##ll##_3                                              \
  }
const Translated translatedLocales[] = {
    KW_TRANSLATED(de_DE), KW_TRANSLATED(es_ES), KW_TRANSLATED(fr_FR), KW_TRANSLATED(it_IT),
    KW_TRANSLATED(ja_JP), KW_TRANSLATED(nl_NL), KW_TRANSLATED(ru_RU), KW_TRANSLATED(zh_CN),
    KW_TRANSLATED(zh_TW), KW_TRANSLATED(pl_PL), KW_TRANSLATED(pt_BR), KW_TRANSLATED(ko_KR),
};
#undef KW_TRANSLATED

// The log's entry, and the notices waiting for it.
struct Notices {
  std::mutex mutex;
  Messages::LogSink sink = nullptr;
  std::vector<std::pair<int, std::string>> waiting;
};

Notices& notices() {
  static Notices* n = new Notices;  // lives until the process ends
  return *n;
}

void writePending(std::vector<std::pair<int, std::string>>& lines) {
  Messages::LogSink sink;
  {
    Notices& n = notices();
    std::lock_guard<std::mutex> g(n.mutex);
    sink = n.sink;
    if (!sink) n.waiting.insert(n.waiting.end(), lines.begin(), lines.end());
  }
  if (sink) {
    for (const auto& l : lines) sink(l.first, l.second);
  }
  lines.clear();
}

void writeNotice(int level, const std::string& line) {
  std::vector<std::pair<int, std::string>> lines{{level, line}};
  writePending(lines);
}

// The texts follow the messages category.  When the categories differ the
// library names the locale by all of them ("LC_CTYPE=de_DE.UTF-8;LC_NUMERIC=...;
// LC_MESSAGES=de_DE.UTF-8;..."): the messages category's part is the one.
std::string messagesCategory(const std::string& name) {
  const std::string tag = "LC_MESSAGES=";
  size_t at = 0;
  while (at < name.size()) {
    const size_t end = std::min(name.find(';', at), name.size());
    if (name.compare(at, tag.size(), tag) == 0) return name.substr(at + tag.size(), end - at - tag.size());
    at = end + 1;
  }
  return name;
}

// The locale name with its code set spelt as the translated locales spell it:
// "de_DE.utf8" (as Debian names it), "de_DE.UTF8" and "de_DE.utf-8" are all
// "de_DE.UTF-8".  Another code set, and the rest of the name, stay as they are.
std::string withUtf8Spelling(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos) return name;
  std::string codeset;
  for (size_t i = dot + 1; i < name.size(); ++i)
    if (name[i] != '-' && name[i] != '_') codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  return codeset == "utf8" ? name.substr(0, dot) + ".UTF-8" : name;
}

// Builds the catalogue for the environment's locale; called with the lock held.
std::vector<std::pair<int, std::string>> buildFromEnvironment(Catalogue& c) {
  std::vector<std::pair<int, std::string>> lines;
  std::string name;
  try {
    const std::string full = std::locale("").name();
    lines.emplace_back(2, "Environment locale name is '" + full + "'");
    name = messagesCategory(full);
  } catch (...) {
    lines.emplace_back(1, "Can't create locale object, check your locale settings.\nKitwright will use en_US locale.");
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LANG", "C", 1);
    name.clear();
  }
  auto rep = std::make_unique<Messages::messages_rep>(name);
  lines.insert(lines.end(), rep->pendingLog.begin(), rep->pendingLog.end());
  rep->pendingLog.clear();
  auto& slot = c.built[name];
  if (!slot) slot = std::move(rep);  // never replace (and so free) a catalogue others may read
  c.current = slot.get();
  return lines;
}

}  // namespace

void Messages::setLogSink(LogSink sink) {
  std::vector<std::pair<int, std::string>> lines;
  {
    Notices& n = notices();
    std::lock_guard<std::mutex> g(n.mutex);
    n.sink = sink;
    if (sink) lines.swap(n.waiting);
  }
  writePending(lines);
}

Messages::messages_rep::messages_rep(const std::string& requested) : localeName(withUtf8Spelling(requested)) {
  const std::string& name = localeName;
  load_en_US_1();
  load_en_US_2();
  load_en_US_3();
  for (const char* english : {"C", "POSIX", "en_US", "en_US.UTF-8"})
    if (name == english) return;
  for (const Translated& t : translatedLocales) {
    if (name == t.name) {
      (this->*t.chunk1)();
      (this->*t.chunk2)();
      (this->*t.chunk3)();
      return;
    }
  }
  pendingLog.emplace_back(1, "Warning: Locale " + requested + " is not supported, used en_US.");
  std::string supported = "Supported non-english locales are: en_US.UTF-8";
  for (const Translated& t : translatedLocales) supported += std::string(" ") + t.name;
  pendingLog.emplace_back(1, supported);
  localeName = "en_US";
}

void Messages::messages_rep::overlay(const MessageTable& table) {
  for (const MessageRow& row : table) texts[row.key].assign(row.text, row.length);
}

const std::string& Messages::messages_rep::getMessage(const char* key, bool* missing) {
  if (!key) {
    // A broken caller, not bad input: stop here rather than read through null.
    std::fputs("Messages::getMessage: null key\n", stderr);
    std::abort();
  }
  auto it = texts.find(key);
  if (it != texts.end()) return it->second;
  *missing = true;
  return texts.emplace(key, std::string(key) + "_(non_localized)").first->second;
}

void Messages::instance() {
  std::vector<std::pair<int, std::string>> lines;
  {
    Catalogue& c = catalogue();
    std::lock_guard<std::mutex> g(c.mutex);
    if (c.current) return;
    lines = buildFromEnvironment(c);
  }
  writePending(lines);
}

const std::string& Messages::getMessage(const char* key) {
  Catalogue& c = catalogue();
  std::vector<std::pair<int, std::string>> lines;
  bool missing = false;
  const std::string* text;
  {
    std::lock_guard<std::mutex> g(c.mutex);
    if (!c.current) lines = buildFromEnvironment(c);
    text = &c.current->getMessage(key, &missing);
  }
  writePending(lines);
  if (missing) writeNotice(1, std::string("Warning: unlocalized key ") + key);
  return *text;
}

const std::string& Messages::getLocale() {
  Catalogue& c = catalogue();
  std::vector<std::pair<int, std::string>> lines;
  const std::string* name;
  {
    std::lock_guard<std::mutex> g(c.mutex);
    if (!c.current) lines = buildFromEnvironment(c);
    name = &c.current->locale();
  }
  writePending(lines);
  return *name;
}

namespace {

// setLocale's corrections of a name: ".UTF-8" added where no code set is
// given, "ll-CC" read as "ll_CC", the code set spelt as the translations spell it.
std::string catalogueName(const std::string& requested) {
  std::string name = requested;
  if (!name.empty() && name.find('.') == std::string::npos) name += ".UTF-8";
  if (name.size() > 3 && name[2] == '-') name[2] = '_';
  return withUtf8Spelling(name);
}

// The catalogue of a name, built (outside the lock: construction is the slow
// part) when there is none yet; its log lines go to `lines`.
Messages::messages_rep* builtCatalogue(const std::string& name, std::vector<std::pair<int, std::string>>& lines) {
  Catalogue& c = catalogue();
  {
    std::lock_guard<std::mutex> g(c.mutex);
    const auto found = c.built.find(name);
    if (found != c.built.end()) return found->second.get();
  }
  auto rep = std::make_unique<Messages::messages_rep>(name);
  lines.swap(rep->pendingLog);
  std::lock_guard<std::mutex> g(c.mutex);
  auto& slot = c.built[name];
  if (!slot) slot = std::move(rep);  // an earlier catalogue of this name is reused, never freed
  return slot.get();
}

}  // namespace

void Messages::setLocale(const std::string& requested) {
  std::string name = requested;
  if (!name.empty() && name.find('.') == std::string::npos) name += ".UTF-8";
  writeNotice(2, "Messages::setLocale: try to create object for locale: " + name);
  name = catalogueName(requested);

  // Built outside the lock: construction is the slow part, and it logs afterwards.
  auto rep = std::make_unique<messages_rep>(name);
  std::vector<std::pair<int, std::string>> lines;
  lines.swap(rep->pendingLog);
  {
    Catalogue& c = catalogue();
    std::lock_guard<std::mutex> g(c.mutex);
    auto& slot = c.built[name];
    if (!slot) slot = std::move(rep);  // an earlier catalogue of this name is reused, never freed
    c.current = slot.get();
  }
  writePending(lines);
  ::setenv("LC_ALL", name.c_str(), 1);
  ::setenv("LANG", name.c_str(), 1);
  writeNotice(3, "DEBUG: Messages::setLocale: updated locale in environment to: " + name);
}

const std::string& Messages::getMessageIn(const std::string& locale, const char* key) {
  std::vector<std::pair<int, std::string>> lines;
  messages_rep* rep = builtCatalogue(catalogueName(locale), lines);
  bool missing = false;
  const std::string* text;
  {
    std::lock_guard<std::mutex> g(catalogue().mutex);
    text = &rep->getMessage(key, &missing);
  }
  writePending(lines);
  if (missing) writeNotice(1, std::string("Warning: unlocalized key ") + key);
  return *text;
}

std::vector<std::pair<std::string, std::string>> webLanguages() {
  return {{"en_US", "English"}, {"de_DE", "German"},  {"es_ES", "Spanish"},    {"fr_FR", "French"},
          {"it_IT", "Italian"}, {"ja_JP", "Japanese"}, {"nl_NL", "Dutch"},     {"ru_RU", "Russian"},
          {"zh_CN", "Chinese"}, {"zh_TW", "Chinese TW"}, {"pl_PL", "Polish"}, {"pt_BR", "Brazilian Portuguese"},
          {"ko_KR", "Korean"}};
}

bool isSingleWidthLocale(const std::string& name) {
  static const char* const singleWidth[] = {
      "C",     "POSIX", "en_US", "ar",    "ca_ES", "cs_CZ", "da_DK", "de_DE", "el_GR", "es_ES",
      "fi_FI", "fr_FR", "he_IL", "hu_HU", "id_ID", "it_IT", "ms_MY", "nb_NO", "nl_NL", "pl_PL",
      "pt_BR", "pt_PT", "ro_RO", "ru_RU", "sv_SE", "tl_PH", "tr_TR", "uk_UA", "vi_VN", nullptr};
  std::string base = name.substr(0, name.find('.'));
  for (const char* const* p = singleWidth; *p; ++p)
    if (base == *p) return true;
  return false;
}
