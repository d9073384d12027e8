// kw-messages: the catalogue of one translated locale as text, for review and
// for the translation checks.
//
//   kw-messages dump NAME   one line per key of the English chunks, in chunk order:
//                           chunk, tab, key, tab, text (\ as \\, LF as \n, tab as \t)
//   kw-messages po NAME     the same texts as a UTF-8 PO file: msgctxt the key, msgid
//                           the English text, msgstr the locale's text
//
// NAME is given to Messages::setLocale, so "es_ES", "es-ES" and "es_ES.UTF-8" name
// the same catalogue.  A name that selects no translation exits with 2.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

#include "messages/LocaleTables.h"
#include "messages/Messages.h"
#include "MessageContract.h"

namespace {

std::string dumpEscape(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

// A PO string, broken after each line feed as PO editors write it.
std::string poString(const std::string& s) {
  std::string out = "\"";
  bool multiline = false;
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = s[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n':
        out += "\\n";
        if (i + 1 < s.size()) {
          out += "\"\n\"";
          multiline = true;
        }
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\%03o", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += "\"";
  return multiline ? "\"\"\n" + out : out;
}

int leadingLf(const std::string& s) { return s.size() && s.front() == '\n'; }
int trailingLf(const std::string& s) { return s.size() && s.back() == '\n'; }

int usage() {
  std::cerr << "usage: kw-messages dump|po NAME\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return usage();
  const std::string mode = argv[1], name = argv[2];
  if (mode != "dump" && mode != "po") return usage();

  // The English texts first, from a catalogue built for English.
  std::map<std::string, std::string> english;
  Messages::setLocale("en_US.UTF-8");
  for (int c = 1; c <= 3; ++c)
    for (const auto& e : message_contract::chunk(c)) english[e.key] = Messages::getMessage(e.key);

  Messages::setLocale(name);
  const std::string locale = Messages::getLocale();
  const locale_tables::Locale* tables = locale_tables::find(locale);
  bool translated = false;
  if (tables && locale.size() == 11)  // "xx_YY.UTF-8", with rows to lay over English
    for (const MessageTable* t : tables->chunk) translated = translated || t->size > 0;
  if (!translated) {
    std::cerr << "kw-messages: " << name << " selects no translation\n";
    return 2;
  }

  if (mode == "dump") {
    for (int c = 1; c <= 3; ++c)
      for (const auto& e : message_contract::chunk(c))
        std::cout << c << '\t' << e.key << '\t' << dumpEscape(Messages::getMessage(e.key)) << '\n';
    return 0;
  }

  std::cout << "# Texts of " << locale << " beside the English texts.\n"
            << "msgid \"\"\n"
            << "msgstr \"\"\n"
            << "\"Project-Id-Version: kitwright\\n\"\n"
            << "\"PO-Revision-Date: 2026-01-01 00:00+0000\\n\"\n"
            << "\"Last-Translator: kitwright\\n\"\n"
            << "\"Language-Team: kitwright\\n\"\n"
            << "\"Language: " << locale.substr(0, 5) << "\\n\"\n"
            << "\"MIME-Version: 1.0\\n\"\n"
            << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
            << "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  std::map<std::string, bool> written;
  for (int c = 1; c <= 3; ++c) {
    for (const auto& e : message_contract::chunk(c)) {
      if (written[e.key]) continue;  // err_rc_param stands in chunks 1 and 3
      written[e.key] = true;
      const std::string& en = english[e.key];
      if (en.empty()) continue;  // nothing to translate (error_rep_none)
      const std::string& text = Messages::getMessage(e.key);
      std::cout << "\n";
      std::string flags;
      if (std::string(e.directives).find('%') != std::string::npos) flags = "boost-format";
      // A text that starts or ends otherwise than English on purpose (the caller's
      // layout in this language) is marked for review: PO tools expect equal ends.
      if (leadingLf(en) != leadingLf(text) || trailingLf(en) != trailingLf(text)) {
        std::cout << "# Starts or ends with a line feed where English does not, or the reverse.\n";
        flags = flags.empty() ? "fuzzy" : "fuzzy, " + flags;
      }
      if (!flags.empty()) std::cout << "#, " << flags << "\n";
      std::cout << "msgctxt " << poString(e.key) << "\n"
                << "msgid " << poString(en) << "\n"
                << "msgstr " << poString(text) << "\n";
    }
  }
  return 0;
}
