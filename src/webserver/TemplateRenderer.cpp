/*
 * Renders a page template in one pass into the caller's fixed buffer, stopping at the first write
 * that does not fit. Plain bytes are copied in runs up to the next brace. The tags are {name} for
 * a catalogue text, {@name} for a variable, {#name} and {^name} to open a section shown when the
 * variable is true or false, {/name} to close it, and {!...!} for a comment. Sections nest on a
 * stack of name and shown-state pairs, with the root entry always at the bottom.
 */
#include "webserver/TemplateRenderer.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

const size_t kMaxName = 128;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// A missing variable is looked up as empty, so {#x} hides its section and {^x} shows its section
// when x is unset.
bool isTrue(const std::string& v) { return !(v.empty() || v == "0" || v == "false" || v == "no"); }

class Output {
 public:
  Output(char* out, size_t room) : out_(out), room_(room) {}
  // False when the output is full and the text was cut.
  bool put(const char* p, size_t n) {
    const size_t left = room_ - written_;
    const bool whole = n <= left;
    if (!whole) n = left;
    std::memcpy(out_ + written_, p, n);
    written_ += n;
    return whole;
  }
  size_t written() const { return written_; }

 private:
  char* out_;
  size_t room_;
  size_t written_ = 0;
};

}  // namespace

TemplateRendering renderTemplate(const char* tmpl, size_t length, const std::map<std::string, std::string>& vars,
                                 char* outBuffer, size_t room, const std::function<std::string(const std::string&)>& text,
                                 const std::function<void(const std::string&)>& debugLine) {
  Output out(outBuffer, room);
  std::vector<std::pair<std::string, bool>> stack{{"", true}};
  bool shown = true;
  bool cut = false;
  size_t i = 0;
  while (i < length && !cut) {
    // A run of ordinary bytes at once.
    if (tmpl[i] != '{') {
      const void* brace = std::memchr(tmpl + i, '{', length - i);
      const size_t end = brace ? static_cast<size_t>(static_cast<const char*>(brace) - tmpl) : length;
      if (shown) cut = !out.put(tmpl + i, end - i);
      i = end;
      continue;
    }
    char type = 0;
    size_t nameStart = i + 1;
    if (nameStart < length) {
      const char c = tmpl[nameStart];
      if (c == '#' || c == '@' || c == '^' || c == '/') {
        type = c;
        ++nameStart;
      } else if (c == '!') {
        // A comment: up to the first "!}" after "{!"; one never closed ends the template.
        size_t j = nameStart + 1;
        while (j + 1 < length && !(tmpl[j] == '!' && tmpl[j + 1] == '}')) ++j;
        i = j + 1 < length ? j + 2 : length;
        continue;
      }
    }
    size_t j = nameStart;
    while (j < length && tmpl[j] != '}' && !isBlank(tmpl[j]) && j - nameStart <= kMaxName) ++j;
    const size_t nameLength = j - nameStart;
    // A name must end at "}" and have 1 to 128 non-blank bytes. Otherwise the brace is output as
    // text and scanning resumes right after it, so "{ x}" renders unchanged.
    if (j >= length || tmpl[j] != '}' || nameLength == 0 || nameLength > kMaxName) {
      if (nameLength > 0)
        debugLine("Warning: send_html_chunk() skipped what looks like a tag, but does not conform to constraints: '" +
                  std::string(tmpl + nameStart, nameLength) + "'");
      if (shown) cut = !out.put(tmpl + i, 1);
      ++i;
      continue;
    }
    const std::string name(tmpl + nameStart, nameLength);
    i = j + 1;
    std::string value;
    // A plain tag's value comes from the text callback, never from vars.
    if (type == 0) {
      value = text(name);
    } else {
      const auto found = vars.find(name);
      if (found != vars.end())
        value = found->second;
      else
        debugLine(std::string("Notice: send_html_chunk() encountered unresolved tag reference: '") + type + name + "'");
    }
    switch (type) {
      case 0:
      case '@':
        if (shown) cut = !out.put(value.c_str(), std::strlen(value.c_str()));
        break;
      case '#':
        // ANDing with the outer state keeps every section inside a hidden one hidden: with x="0",
        // "{#x}a{/x}b" writes only "b".
        shown = shown && isTrue(value);
        stack.emplace_back(name, shown);
        break;
      case '^':
        shown = shown && !isTrue(value);
        stack.emplace_back(name, shown);
        break;
      case '/':
        // A close that does not match the innermost open name is only logged; that section stays
        // open and the shown state is unchanged.
        if (stack.back().first == name) {
          stack.pop_back();
          shown = stack.back().second;
        } else {
          debugLine("Warning: send_html_chunk() encountered invalid bracket sequence: expecting '" +
                    stack.back().first + "', got '" + name + "'");
        }
        break;
    }
  }
  // Sections left open are only logged; the bytes already written and the cut state are returned
  // as they are.
  if (stack.size() > 1) debugLine("Warning: send_html_chunk() has conditions stack in invalid state upon completion");
  return TemplateRendering{out.written(), cut};
}
