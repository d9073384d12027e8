// Fuzz target: dependency texts ("name", "name OP version", file paths) made
// into dependencies and matched against each other.

#include <cstdint>
#include <memory>
#include <sstream>

#include "FuzzInput.h"
#include "foundation/error.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"

namespace {

// As packages make them: a text that begins with '/' is a file.
std::shared_ptr<Dependency> make(const std::string& text, const std::string& md5OrLink) {
  if (!text.empty() && text[0] == '/') return std::shared_ptr<Dependency>(new DependencyFile(text, 0100644, md5OrLink, nullptr));
  return std::make_shared<DependencyLogical>(text, nullptr);
}

}  // namespace

extern "C" int kw_fuzz_dependency(const uint8_t* data, size_t size) {
  const std::vector<std::string> texts = fuzzinput::fields(data, size, 3);
  try {
    std::shared_ptr<Dependency> need = make(texts[0], "");
    std::shared_ptr<Dependency> offer = make(texts[1], texts[2]);
    need->isResolvedBy(offer.get());
    offer->isResolvedBy(need.get());
    need->hash();
    if (need->sameKey(offer.get()) != offer->sameKey(need.get())) std::abort();
    std::ostringstream out;
    need->print(out);
    std::shared_ptr<Dependency> again = need->clone();
    if (!again->isEqual(need)) std::abort();
  } catch (const error&) {
  }
  return 0;
}
