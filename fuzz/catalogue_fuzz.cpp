// Fuzz target: the catalogue reader over a local source whose root file and
// product file hold the input, at a small document limit, as it is and padded
// to exactly the limit and one byte past it.  Whatever the bytes, the reader
// answers with the catalogue or an error; a document past the limit is never
// accepted.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalogue/BuildManager.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"

namespace {

const uint64_t kLimit = 4096;

// A directory of this process for the catalogue files, made on first use
// and removed when the process ends.
struct SourceDirectory {
  std::string path;
  SourceDirectory() {
    char name[] = "/tmp/kw_fuzz_catalogue.XXXXXX";
    const char* made = ::mkdtemp(name);
    if (!made) std::abort();
    path = std::string(made) + "/";
  }
  ~SourceDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const std::string& sourceDirectory() {
  static const SourceDirectory dir;
  return dir.path;
}

void put(const std::string& name, const std::string& text) {
  std::ofstream out(sourceDirectory() + name, std::ios::binary | std::ios::trunc);
  out << text;
}

// Reads the catalogue; true when the reader accepted it.
bool readCatalogue(const std::string& text) {
  put("products.inf3", text);
  put("korvu.inf3", text);
  try {
    FileFetcher fetcher(sourceDirectory(), sourceDirectory() + "target");
    BuildManager catalogue(fetcher, "");
    return true;
  } catch (const error&) {
  } catch (const xmlbind::err&) {
  }
  return false;
}

}  // namespace

extern "C" int kw_fuzz_catalogue(const uint8_t* data, size_t size) {
  FileFetcher::setDocumentLimit(kLimit);
  std::string text(reinterpret_cast<const char*>(data), size);
  if (text.size() > kLimit) text.resize(kLimit);
  readCatalogue(text);
  // Padded with blanks after the root element: the same document, at the
  // limit and past it.
  text.resize(kLimit, ' ');
  readCatalogue(text);
  text.push_back(' ');
  if (readCatalogue(text)) std::abort();
  return 0;
}
