// Fuzz target: the XML binding over an arbitrary file (loaded, walked with
// the typed lookups), and the nesting check against what the XML library
// really builds: a text the check lets through at a small limit must never
// give the library a deeper tree.

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/xmlbind.h"

namespace {

const int kSmallLimit = 6;

// The depth of the library's tree, walked without recursion.
int treeDepth(const TiXmlNode* root) {
  int deepest = 0;
  std::vector<std::pair<const TiXmlNode*, int>> stack{{root, 0}};
  while (!stack.empty()) {
    auto [node, depth] = stack.back();
    stack.pop_back();
    if (node->ToElement()) deepest = std::max(deepest, depth);
    for (const TiXmlNode* c = node->FirstChild(); c; c = c->NextSibling())
      stack.emplace_back(c, depth + (c->ToElement() ? 1 : 0));
  }
  return deepest;
}

void walk(xmlbind::Element e, int depth) {
  if (depth > xmlbind::kMaxNesting) std::abort();
  for (xmlbind::Element c = e.firstChild(); c; c = c.nextSibling()) {
    c.attribute("id");
    try {
      c.text(true);
      c.requiredAttribute("name");
      c.child("x");
    } catch (const xmlbind::err&) {
    }
    c.position();
    walk(c, depth + 1);
  }
}

}  // namespace

extern "C" int kw_fuzz_xml(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The check at a small limit against the library's own tree.
  if (!xmlbind::findDeepNesting(text, kSmallLimit)) {
    TiXmlDocument document;
    document.Parse(text.c_str());
    if (treeDepth(&document) > kSmallLimit) std::abort();
  }

  // The binding over a file holding the bytes.
  const int fd = ::memfd_create("kw_fuzz_xml", 0);
  if (fd < 0) return 0;
  if (size && ::write(fd, data, size) != static_cast<ssize_t>(size)) {
    ::close(fd);
    return 0;
  }
  try {
    xmlbind::Document document("/proc/self/fd/" + std::to_string(fd));
    xmlbind::Element root = document.root();
    walk(root, 1);
  } catch (const xmlbind::err&) {
  }
  ::close(fd);
  return 0;
}
