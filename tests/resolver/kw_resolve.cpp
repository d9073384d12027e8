// kw-resolve: resolves a request over package cache texts with the real
// repository and resolver, in the rpm installer's calling order.
//
//   kw-resolve --installed FILE... --available FILE[:T]... --install NAME...
//              [--arch A] [--level N] [--prefer NAME]... [--upgrade-system-packages]
//              [--force-remove-tree] [--stats] [--log FILE]
//
// --stats writes to standard error the resolution's counts and time
// ("time_ms"), and the time and peak memory of loading the cache texts and
// resolving their requires ("load_ms", "load_peak_kb").
//
// Prints the necessary list, one "TYPE NAME EPOCH:VERSION-RELEASE.ARCH" a line,
// and exits 0; on a resolution failure prints the error's class name and text
// (with the dependency report) and exits 1; bad input exits 2.

#include <boost/program_options.hpp>
#include <sys/resource.h>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "resolver/PkgManager.h"

namespace po = boost::program_options;

namespace {

struct NotInstalled : Package::Predicate {
  bool accepts(const Package& p) const override { return p.getType() != Package::TYPE_SYSTEM; }
};

void load(Repository& repository, const std::string& path, Package::type_t type) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "r"), &std::fclose);
  if (!file) throw error(1, 1, 1, 3) << (formatMessage("err_syscache_open") % path).str();
  repository.addFromCache(file.get(), type, Repository::DUPS_APPEND, nullptr);
}

std::string line(const Package* p) {
  const Version& v = *p->getVersion();
  std::string out;
  out += static_cast<char>(p->getType());
  out += ' ';
  out += p->getName();
  out += ' ';
  if (v.hasEpoch) out += std::to_string(v.epoch);
  // A remover has no architecture of its own; like any package without one it
  // is "noarch", so every line has the same form.
  const std::string arch = p->getArch();
  out += ':' + v.version + '-' + v.release + '.' + (arch.empty() ? "noarch" : arch);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  po::options_description desc("kw-resolve options");
  std::vector<std::string> installed, available, install, prefer;
  std::string arch = "x86_64", logFile;
  int level = 1;
  desc.add_options()("installed", po::value(&installed)->composing(), "installed packages (cache text)")(
      "available", po::value(&available)->composing(), "available packages, FILE[:T]")(
      "install", po::value(&install)->composing(), "requested package name")(
      "arch", po::value(&arch), "operating-system architecture")("level", po::value(&level), "first-pass level")(
      "prefer", po::value(&prefer)->composing(), "preferred package name")(
      "upgrade-system-packages", "upgrade installed packages first")("force-remove-tree", "allow removals")(
      "stats", "counts and time to stderr")("log", po::value(&logFile), "log file (debug detail)");
  po::variables_map vm;
  try {
    po::store(po::parse_command_line(argc, argv, desc), vm);
    po::notify(vm);
  } catch (const std::exception& e) {
    std::cerr << "kw-resolve: " << e.what() << "\n" << desc;
    return 2;
  }
  Log::consoleLevel = -1;
  if (!logFile.empty()) {
    Log::open(logFile, true);
    Log::fileLevel = 3;
  } else {
    // No log file: nothing may pile up in memory waiting for one to open.
    Log::fileLevel = -1;
    Log::summaryLevel = -1;
  }

  // The store lives as long as the process, like the packages it hands out.
  static Repository& repository = *new Repository;
  cpkgs_t necessary;
  const auto loadStarted = std::chrono::steady_clock::now();
  try {
    for (const auto& path : installed) load(repository, path, Package::TYPE_SYSTEM);
    for (const auto& spec : available) {
      std::string path = spec;
      char type = 'b';
      if (spec.size() > 2 && spec[spec.size() - 2] == ':') {
        type = spec.back();
        path = spec.substr(0, spec.size() - 2);
      }
      load(repository, path, static_cast<Package::type_t>(type));
    }
    repository.resolveRequires();
    for (const auto& name : install) {
      const Package* p = repository.findLatestPackage(name, NotInstalled());
      if (!p) throw error(2, 1, 1, 1) << "No available package named '" << name << "'";
      necessary.push_back(p);
    }
  } catch (const error& e) {
    std::cout << e.className() << ": " << e.text();
    return 2;
  }

  const double loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - loadStarted).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const long loadPeakKb = usage.ru_maxrss;
  for (const auto& name : prefer) PkgManager::preferredPackages.insert(name);
  PkgManager::Options options;
  options.upgradeSystemPackages = vm.count("upgrade-system-packages") != 0;
  options.forceRemovePackagesTree = vm.count("force-remove-tree") != 0;
  const auto started = std::chrono::steady_clock::now();
  int status = 0;
  {
    PkgManager resolver(repository, necessary, options);
    resolver.os_arch = arch;
    resolver.level = level;
    try {
      resolver.blackUnresolvedPackages();
      resolver.findNecessaryPackages(false);
      for (const Package* p : necessary) std::cout << line(p) << "\n";
    } catch (error& e) {
      if (!resolver.problems.empty()) {
        e.insertLine(5, 1, 1, 3);
        e.lines.front() = resolver.getDependencyReport();
      }
      Log(1, true) << "Rpm failed to resolve packages:";
      Log(1, true) << "Dependency report:\n" << (resolver.problems.empty() ? "(N/A)" : resolver.getDependencyReport());
      std::cout << e.className() << ": " << e.text();
      status = 1;
    }
  }
  if (vm.count("stats")) {
    const auto& c = PkgManager::counters;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "passes " << c.passes << "\nrestarts " << c.restarts << "\ntrial resolutions "
              << c.trialResolutions << "\nrepository copies " << c.repositoryCopies << "\ntime_ms " << ms << "\nload_ms " << loadMs
              << "\nload_peak_kb " << loadPeakKb << "\n";
  }
  return status;
}
