// Fuzz target: package cache text read into a Repository, and the relation
// caches built over what was read.  A bad record must raise `error`, never
// crash or read past the text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"

extern "C" int kw_fuzz_cache(const uint8_t* data, size_t size) {
  // An exact-size copy behind a stream, so that a read past the text is caught.
  void* copy = std::malloc(size ? size : 1);
  if (size) std::memcpy(copy, data, size);
  FILE* file = ::fmemopen(copy, size ? size : 1, "r");
  if (!file) {
    std::free(copy);
    return 0;
  }
  if (size == 0) std::fgetc(file);  // an empty text
  {
    Repository repository;
    try {
      repository.addFromCache(file, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
      repository.resolveRequires();
      for (Package* p : repository.getPackages()) {
        p->getName();
        p->getVersion();
      }
    } catch (const error&) {
    }
  }
  std::fclose(file);
  std::free(copy);
  return 0;
}
