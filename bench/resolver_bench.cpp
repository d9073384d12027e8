// The resolver at real scale: each request is resolved by kw-resolve over a
// converted Debian universe (kw-deb2cache), one fresh process per iteration,
// beside "apt-get -s install" of the same request on this machine.  Printed
// per request: the packages of the result, passes, restarts, trial
// resolutions, repository copies, wall time and peak memory of both.
//
//   resolver_bench [--universe FILE] [--request NAME]... [benchmark flags]
//
// --universe: package cache text of the whole universe (kw-deb2cache -o FILE);
// the requests default to texlive-full and gnome.  Without it the benchmark
// is a smoke run: it converts only what two small requests can reach
// (kw-deb2cache --closure) and resolves those.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/TestSupport.h"

extern char** environ;

namespace {

const std::string kBin = KW_BIN_DIR;
const std::vector<std::string> kFullRequests = {"texlive-full", "gnome"};
// Small, but with providers that only trial resolutions tell apart.
const std::vector<std::string> kSmokeRequests = {"libunity9", "pstoedit"};

struct Run {
  int status = -1;
  double wallSeconds = 0;
  double peakMiB = 0;
  std::string out, err;
};

// Runs a program with its output in files; wall time and the child's own peak
// resident memory.
Run runProgram(const std::vector<std::string>& args, const test_support::TempDir& dir) {
  Run run;
  const std::string outPath = dir.file("run.out"), errPath = dir.file("run.err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  run.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = test_support::readFile(outPath);
  run.err = test_support::readFile(errPath);
  return run;
}

size_t countLines(const std::string& text, const std::string& prefix = "") {
  std::istringstream in(text);
  size_t n = 0;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line.compare(0, prefix.size(), prefix) == 0) ++n;
  return n;
}

// "name value" lines of kw-resolve --stats.
std::map<std::string, double> statsOf(const std::string& err) {
  std::map<std::string, double> stats;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.rfind(' ');
    if (space == std::string::npos) continue;
    try {
      stats[line.substr(0, space)] = std::stod(line.substr(space + 1));
    } catch (const std::exception&) {
    }
  }
  return stats;
}

bool aptListsPresent() {
  static const bool present =
      countLines(runProgram({"/bin/sh", "-c", "ls /var/lib/apt/lists/*_Packages*"}, test_support::TempDir()).out) > 0;
  return present;
}

void BM_Resolve(benchmark::State& state, std::string universe, std::string request) {
  const test_support::TempDir dir;
  Run last;
  double wall = 0, peak = 0;
  for (auto _ : state) {
    last = runProgram({kBin + "/kw-resolve", "--available", universe, "--install", request, "--stats"}, dir);
    wall += last.wallSeconds;
    peak = std::max(peak, last.peakMiB);
  }
  if (last.status != 0) {
    state.SkipWithError(("kw-resolve failed: " + last.out.substr(0, 400)).c_str());
    return;
  }
  const auto stats = statsOf(last.err);
  auto stat = [&stats](const char* name) {
    const auto it = stats.find(name);
    return it == stats.end() ? -1.0 : it->second;
  };
  state.counters["packages"] = static_cast<double>(countLines(last.out));
  state.counters["passes"] = stat("passes");
  state.counters["restarts"] = stat("restarts");
  state.counters["trials"] = stat("trial resolutions");
  state.counters["repo_copies"] = stat("repository copies");
  state.counters["resolve_s"] = stat("time_ms") / 1000;
  state.counters["wall_s"] = wall / static_cast<double>(state.iterations());
  state.counters["peak_MiB"] = peak;
  // apt on the same machine resolves from its own lists; it counts only the
  // packages this machine does not have yet.
  if (aptListsPresent()) {
    const Run apt = runProgram({"apt-get", "-s", "-q", "install", request}, dir);
    if (apt.status == 0) {
      state.counters["apt_packages"] = static_cast<double>(countLines(apt.out, "Inst "));
      state.counters["apt_wall_s"] = apt.wallSeconds;
      state.counters["apt_peak_MiB"] = apt.peakMiB;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string universe;
  std::vector<std::string> requests;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--universe" && i + 1 < argc) {
      universe = argv[++i];
    } else if (arg == "--request" && i + 1 < argc) {
      requests.push_back(argv[++i]);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());

  static test_support::TempDir* sliceDir = nullptr;
  if (universe.empty()) {
    if (requests.empty()) requests = kSmokeRequests;
    if (!aptListsPresent()) {
      std::cout << "resolver_bench: no apt package lists on this machine (apt-get update); nothing to resolve\n";
      return 0;
    }
    // The smoke slice: what the requests can reach decides the same
    // installability as the whole universe, at a fraction of its size.
    sliceDir = new test_support::TempDir;
    universe = sliceDir->file("slice.cache");
    std::string names;
    for (const auto& r : requests) names += (names.empty() ? "" : ",") + r;
    const Run convert = runProgram({kBin + "/kw-deb2cache", "--closure", names, "-o", universe}, *sliceDir);
    if (convert.status != 0) {
      std::cerr << "resolver_bench: kw-deb2cache failed: " << convert.err << "\n";
      return 1;
    }
  } else {
    if (requests.empty()) requests = kFullRequests;
    if (!aptListsPresent()) std::cout << "resolver_bench: no apt package lists on this machine: no apt-get figures\n";
  }
  std::cout << "universe: " << universe << std::endl;
  for (const auto& r : requests)
    benchmark::RegisterBenchmark(("resolve/" + r).c_str(), BM_Resolve, universe, r)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete sliceDir;
  return 0;
}
