#pragma once
// rpm databases of real CentOS images, shipped by a Debian package of test
// data (see scripts/setup.sh), and the full installed-package query that turns
// one into package cache text.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/ExecuteCommand.h"
#include "foundation/ShellQuote.h"

namespace rpmdb_images {

inline const char* root() { return "/usr/share/gocode/src/github.com/knqyf263/go-rpmdb/pkg/testdata"; }

// The image names (folders holding a "Packages" database), sorted.
inline std::vector<std::string> names() {
  std::vector<std::string> out;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root(), ec))
    if (std::filesystem::exists(entry.path() / "Packages")) out.push_back(entry.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The query of the installed-system source's full listing.
inline const char* fullQuery() {
  return "F:system_installed_%{NAME}-%{VERSION}-%{RELEASE}.%{ARCH}.rpm\\nN:%{NAME}\\nE:%{EPOCH}\\nV:%{VERSION}\\n"
         "L:%{RELEASE}\\nA:%{ARCH}\\nf:%{INSTALLTIME}\\nB:%{BUILDTIME}\\n"
         "[R:%{REQUIRENAME} %{REQUIREFLAGS:depflags} %{REQUIREVERSION}\\n]"
         "[P:%{PROVIDENAME} %{PROVIDEFLAGS:depflags} %{PROVIDEVERSION}\\n]"
         "[P:%{FILENAMES}\\nm:%{FILEMODES}\\n5:%{FILEMD5S}%{FILELINKTOS}\\n]"
         "[C:%{CONFLICTNAME} %{CONFLICTFLAGS:depflags} %{CONFLICTVERSION}\\n]"
         "[O:%{OBSOLETENAME} %{OBSOLETEFLAGS:depflags} %{OBSOLETEVERSION}\\n]X:\\n";
}

// rpm options that read the image's database (copied into dbDir first).
inline std::string dbOptions(const std::string& dbDir) {
  return "--dbpath " + shellQuote(dbDir) + " --define '_db_backend bdb_ro'";
}

// Copies the image's database into dbDir and writes its cache text to cacheFile.
inline void writeCacheText(const std::string& image, const std::string& dbDir, const std::string& cacheFile) {
  std::filesystem::create_directories(dbDir);
  std::filesystem::copy_file(std::string(root()) + "/" + image + "/Packages", dbDir + "/Packages",
                             std::filesystem::copy_options::overwrite_existing);
  executeCommand("env LANG=C LC_ALL=C rpm " + dbOptions(dbDir) + " -qa --queryformat " + shellQuote(fullQuery()) +
                     " > " + shellQuote(cacheFile),
                 false, true, nullptr, nullptr);
}

}  // namespace rpmdb_images
