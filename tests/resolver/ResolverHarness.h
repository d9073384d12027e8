#pragma once
// Test helper: package cache text records from a compact form, a repository
// loaded from them, and one resolution in the rpm installer's calling order.

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "resolver/PkgManager.h"

namespace harness {

// One record: "name [epoch:]version-release arch" with its own "name = evr"
// provide, then the given tagged lines ("R:x >= 1", "P:cap", "C:y", "O:z").
inline std::string rec(const std::string& nva, const std::vector<std::string>& lines = {}) {
  std::istringstream in(nva);
  std::string name, evr, arch;
  in >> name >> evr >> arch;
  std::string epoch, vr = evr;
  if (auto colon = evr.find(':'); colon != std::string::npos) {
    epoch = evr.substr(0, colon);
    vr = evr.substr(colon + 1);
  }
  std::string version = vr, release;
  if (auto dash = vr.find('-'); dash != std::string::npos) {
    version = vr.substr(0, dash);
    release = vr.substr(dash + 1);
  }
  std::string out = "N:" + name + "\n";
  if (!epoch.empty()) out += "E:" + epoch + "\n";
  out += "V:" + version + "\nL:" + release + "\nA:" + (arch.empty() ? "x86_64" : arch) + "\n";
  for (const auto& l : lines)
    if (l.size() > 1 && std::string("FsfBM").find(l[0]) != std::string::npos) out += l + "\n";
  out += "P:" + name + " = " + evr + "\n";
  for (const auto& l : lines)
    if (l.size() < 2 || std::string("FsfBM").find(l[0]) == std::string::npos) out += l + "\n";
  return out + "X:\n\n";
}

inline void load(Repository& repository, const std::string& text, char type, const Source* source = nullptr) {
  if (text.empty()) return;
  FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  repository.addFromCache(f, static_cast<Package::type_t>(type), Repository::DUPS_APPEND, source);
  std::fclose(f);
}

inline std::string printed(const Package* p) {
  std::ostringstream out;
  p->print(out);
  return out.str();
}

inline std::string join(const cpkgs_t& list) {
  std::string out;
  for (const Package* p : list) out += (out.empty() ? "" : " ") + printed(p);
  return out;
}

// The package of that printed form ("name-version-release.arch").
inline const Package* find(Repository& repository, const std::string& text) {
  for (const Package* p : repository.getPackages())
    if (printed(p) == text) return p;
  return nullptr;
}

struct Request {
  std::vector<std::string> install;
  PkgManager::Options options;
  std::string arch = "x86_64";
  int level = 1;
};

struct Outcome {
  bool ok = false;
  std::string result;  // the necessary list, printed packages joined by blanks
  int errorClass = 0;
  std::string errorText;
  std::string report;
  size_t blackListed = 0;
};

struct NotInstalled : Package::Predicate {
  bool accepts(const Package& p) const override { return p.getType() != Package::TYPE_SYSTEM; }
};

// Resolves the request: requires resolved, unresolved packages black-listed,
// then the passes.
inline Outcome resolve(Repository& repository, const Request& request) {
  repository.resolveRequires();
  cpkgs_t list;
  for (const auto& name : request.install) list.push_back(repository.findLatestPackage(name, NotInstalled()));
  PkgManager::counters = PkgManager::Counters();
  Outcome out;
  PkgManager resolver(repository, list, request.options);
  resolver.os_arch = request.arch;
  resolver.level = request.level;
  try {
    resolver.blackUnresolvedPackages();
    resolver.findNecessaryPackages(false);
    out.ok = true;
    out.result = join(list);
  } catch (const error& e) {
    out.errorClass = e.errorClass;
    out.errorText = e.text();
    if (!resolver.problems.empty()) out.report = resolver.getDependencyReport();
  }
  out.blackListed = resolver.blackList.size();
  return out;
}

// Loads the installed ('s'), build ('b') and update ('u') records, then resolves.
inline Outcome resolve(Repository& repository, const std::string& installed, const std::string& build,
                       const std::string& updates, const Request& request) {
  load(repository, installed, 's');
  load(repository, build, 'b');
  load(repository, updates, 'u');
  return resolve(repository, request);
}

}  // namespace harness
