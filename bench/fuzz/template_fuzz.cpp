// Fuzz target: the page template renderer.  The first line holds the
// variables ("name=value" separated by ";"), the second the output room (a
// number, taken modulo 8192), the rest is the template.  Template and output
// are heap blocks of their exact sizes, so the sanitizer sees any access past
// them; the count written must stay within the room, and a template without
// braces must come out as it went in.

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "webserver/TemplateRenderer.h"

namespace {

// The first two lines (up to a NUL each) and the offset of the rest.
std::vector<std::string> twoLines(const uint8_t* data, size_t size, size_t* rest) {
  std::vector<std::string> f;
  size_t at = 0;
  for (int n = 0; n < 2; ++n) {
    size_t nl = at;
    while (nl < size && data[nl] != '\n') ++nl;
    std::string line(reinterpret_cast<const char*>(data) + at, nl - at);
    f.push_back(line.substr(0, line.find('\0')));
    at = nl < size ? nl + 1 : size;
  }
  *rest = at;
  return f;
}

}  // namespace

extern "C" int kw_fuzz_template(const uint8_t* data, size_t size) {
  size_t offset = 0;
  const std::vector<std::string> f = twoLines(data, size, &offset);
  std::map<std::string, std::string> vars;
  size_t start = 0;
  while (start <= f[0].size()) {
    size_t end = f[0].find(';', start);
    if (end == std::string::npos) end = f[0].size();
    const std::string pair = f[0].substr(start, end - start);
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) vars[pair.substr(0, eq)] = pair.substr(eq + 1);
    start = end + 1;
  }
  const size_t room = static_cast<size_t>(std::strtoul(f[1].c_str(), nullptr, 10) % 8192);
  // The template keeps every byte of the rest of the input, NULs included.
  const size_t length = size - offset;
  std::unique_ptr<char[]> tmpl(new char[length ? length : 1]);
  if (length) std::memcpy(tmpl.get(), data + offset, length);
  std::unique_ptr<char[]> out(new char[room ? room : 1]);
  const TemplateRendering r = renderTemplate(
      tmpl.get(), length, vars, out.get(), room, [](const std::string& key) { return "<" + key + ">"; },
      [](const std::string&) {});
  if (r.written > room) std::abort();
  if (std::memchr(tmpl.get(), '{', length) == nullptr) {
    const size_t expect = std::min(length, room);
    if (r.written != expect || std::memcmp(out.get(), tmpl.get(), expect) != 0) std::abort();
    if (r.cut != (length > room)) std::abort();
  }
  return 0;
}
