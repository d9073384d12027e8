#pragma once
// Test helper: package cache text records from a compact form, a repository
// loaded from them, one resolution in the rpm installer's calling order, and
// the scenario tables of the resolver tests (Case, req, check).

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "resolver/PkgManager.h"
#include "support/PackageRecords.h"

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
  test_support::loadRecords(repository, text, static_cast<Package::type_t>(type), Repository::DUPS_APPEND, source);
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

// The request of these names; `removals` lets the resolver remove installed
// packages in the way.
inline Request req(std::vector<std::string> names, bool removals = false) {
  Request r;
  r.install = std::move(names);
  r.options.forceRemovePackagesTree = removals;
  return r;
}

inline Request reqArch(std::vector<std::string> names, std::string arch) {
  Request r = req(std::move(names));
  r.arch = std::move(arch);
  return r;
}

inline Request reqLevel(std::vector<std::string> names, int level) {
  Request r = req(std::move(names));
  r.level = level;
  return r;
}

// One row of a scenario table: the installed, build and update records, the
// request, and what must come of it: the result, or a text the error must
// contain and the error's class; a line the log must hold and a text it must
// not ("" for none).
struct Case {
  // With the error class (rows that also end in an error of another class).
  Case(const char* name, std::string installed, std::string build, std::string updates, Request request, bool ok,
       std::string expect, int errorClass, std::string logLine)
      : name(name), installed(std::move(installed)), build(std::move(build)), updates(std::move(updates)),
        request(std::move(request)), ok(ok), expect(std::move(expect)), errorClass(errorClass),
        logLine(std::move(logLine)) {}
  // A failure is a dependency error (class 5).
  Case(const char* name, std::string installed, std::string build, std::string updates, Request request, bool ok,
       std::string expect, std::string logLine, std::string absent)
      : name(name), installed(std::move(installed)), build(std::move(build)), updates(std::move(updates)),
        request(std::move(request)), ok(ok), expect(std::move(expect)), logLine(std::move(logLine)),
        absent(std::move(absent)) {}

  const char* name;
  std::string installed, build, updates;
  Request request;
  bool ok;
  std::string expect;  // the result, or a text the error must contain
  int errorClass = 5;
  std::string logLine;
  std::string absent;
};

inline void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Resolves the case in a fresh repository and checks the result or the error,
// the log lines, and that no trial is left open.
inline void check(const Case& c) {
  LogCapture log;
  Repository repository;
  const Outcome out = resolve(repository, c.installed, c.build, c.updates, c.request);
  EXPECT_EQ(out.ok, c.ok) << out.errorText << out.result;
  if (c.ok) {
    EXPECT_EQ(out.result, c.expect);
  } else {
    EXPECT_EQ(out.errorClass, c.errorClass);
    EXPECT_NE(out.errorText.find(c.expect), std::string::npos) << out.errorText;
  }
  const std::string text = log.text();
  if (!c.logLine.empty()) {
    EXPECT_NE(text.find(c.logLine), std::string::npos) << c.logLine;
  }
  if (!c.absent.empty()) {
    EXPECT_EQ(text.find(c.absent), std::string::npos) << c.absent;
  }
  EXPECT_EQ(Log::nestingDepth, 0);
}

}  // namespace harness
