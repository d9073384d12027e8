#pragma once
// Catalogue file trees for the reader tests: a temporary directory filled
// with small XML files, read through a FileFetcher the way a run reads it.

#include <functional>
#include <memory>
#include <string>

#include "support/TestSupport.h"
#include "catalogue/BuildManager.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"

using test_support::TempDir;

namespace catfiles {

// A root file with one vendor whose products element holds the rows.
inline std::string vendors(const std::string& rows) {
  return "<vendors><vendor><products>\n" + rows + "</products></vendor></vendors>\n";
}
inline std::string productRow(const std::string& id, const std::string& reference, const std::string& extra = "",
                              const std::string& children = "") {
  return "<product id='" + id + "' name='" + id + " name' reference='" + reference + "' " + extra + ">" + children +
         "</product>\n";
}
// A build element for CentOS 7 x86_64 with the given config.
inline std::string build(const std::string& config, const std::string& extra = "") {
  return "<build os_name='Linux' os_vendor='CentOS' os_version='7' os_arch='x86_64' config='" + config + "' " +
         extra + "/>";
}
inline std::string release(const std::string& id, const std::string& version, const std::string& body,
                           const std::string& extra = "") {
  return "<release id='" + id + "' name='" + id + " name' version='" + version + "' upgrade_allowed_from='0' " +
         extra + ">" + body + "</release>\n";
}
// A product file with one key package group {key} and the given releases.
inline std::string product(const std::string& id, const std::string& releases) {
  return "<product id='" + id + "'><keypackages><keypackage>key</keypackage></keypackages>\n" + releases +
         "</product>\n";
}

struct Tree {
  TempDir dir;
  TempDir target;

  std::string put(const std::string& name, const std::string& content) {
    std::system(("mkdir -p '" + dir.path() + "/" + name.substr(0, name.rfind('/') == std::string::npos ? 0 : name.rfind('/')) + "'").c_str());
    return dir.write(name, content);
  }
  // Reads the catalogue from the tree's directory (a local source).
  std::unique_ptr<BuildManager> read(const std::string& rootName = "") {
    FileFetcher fetcher(dir.path() + "/", target.path());
    return std::make_unique<BuildManager>(fetcher, rootName);
  }
  // The error of a reading that must fail.
  error failure(const std::string& rootName = "") {
    try {
      read(rootName);
    } catch (const error& e) {
      return e;
    }
    return error(-1, 0, 0, 0) << "no error";
  }
};

}  // namespace catfiles
