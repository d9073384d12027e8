// The resolver at real scale: each request is resolved by kw-resolve over a
// converted Debian universe (kw-deb2cache) and the machine's installed set,
// one fresh process per run, beside "apt-get -s install" of the same request
// on this machine in the same run.  Printed per request (medians of the runs):
// the packages of the result, passes, restarts, trial resolutions, repository
// copies; kw-resolve's wall time and peak memory, of which loading (cache text
// read and requires resolved: load_s, load_peak_MiB) and resolution
// (resolve_s); apt's wall time and peak memory; and the ratios wall_ratio
// (kw-resolve / apt) and peak_ratio.
//
//   resolver_bench [--universe FILE] [--installed FILE] [--request NAME]...
//                  [--runs N] [benchmark flags]
//
// --universe: package cache text of the whole universe (kw-deb2cache -o FILE
// --status /var/lib/dpkg/status --installed-out INSTALLED), --installed: the
// machine's installed set so converted; the requests default to texlive-full
// and gnome, three runs each.  Without --universe the benchmark is a smoke
// run of one run: it converts only what two small requests can reach
// (kw-deb2cache --closure) with the installed set, and resolves those.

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

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_Resolve(benchmark::State& state, std::string universe, std::string installed, std::string request) {
  const test_support::TempDir dir;
  Run last;
  std::map<std::string, std::vector<double>> samples;
  const bool withApt = aptListsPresent();
  std::vector<std::string> args = {kBin + "/kw-resolve"};
  if (!installed.empty()) args.insert(args.end(), {"--installed", installed});
  args.insert(args.end(), {"--available", universe + ":u", "--install", request, "--stats"});
  for (auto _ : state) {
    last = runProgram(args, dir);
    if (last.status != 0) break;
    const auto stats = statsOf(last.err);
    auto stat = [&stats](const char* name) {
      const auto it = stats.find(name);
      return it == stats.end() ? -1.0 : it->second;
    };
    samples["wall_s"].push_back(last.wallSeconds);
    samples["peak_MiB"].push_back(last.peakMiB);
    samples["load_s"].push_back(stat("load_ms") / 1000);
    samples["load_peak_MiB"].push_back(stat("load_peak_kb") / 1024);
    samples["resolve_s"].push_back(stat("time_ms") / 1000);
    for (const char* counter : {"passes", "restarts", "trial resolutions", "repository copies"})
      samples[counter].push_back(stat(counter));
    // apt on the same machine in the same run resolves from its own lists;
    // it counts only the packages this machine does not have yet.
    if (withApt) {
      const Run apt = runProgram({"apt-get", "-s", "-q", "-o", "Debug::NoLocking=1", "install", request}, dir);
      if (apt.status == 0) {
        samples["apt_packages"].push_back(static_cast<double>(countLines(apt.out, "Inst ")));
        samples["apt_wall_s"].push_back(apt.wallSeconds);
        samples["apt_peak_MiB"].push_back(apt.peakMiB);
      }
    }
  }
  if (last.status != 0) {
    state.SkipWithError(("kw-resolve failed: " + last.out.substr(0, 400)).c_str());
    return;
  }
  state.counters["packages"] = static_cast<double>(countLines(last.out));
  state.counters["trials"] = median(samples["trial resolutions"]);
  state.counters["repo_copies"] = median(samples["repository copies"]);
  for (const char* name : {"passes", "restarts", "wall_s", "peak_MiB", "load_s", "load_peak_MiB", "resolve_s"})
    state.counters[name] = median(samples[name]);
  if (!samples["apt_wall_s"].empty()) {
    for (const char* name : {"apt_packages", "apt_wall_s", "apt_peak_MiB"}) state.counters[name] = median(samples[name]);
    state.counters["wall_ratio"] = median(samples["wall_s"]) / median(samples["apt_wall_s"]);
    state.counters["peak_ratio"] = median(samples["peak_MiB"]) / median(samples["apt_peak_MiB"]);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string universe, installed;
  std::vector<std::string> requests;
  int runs = 0;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--universe" && i + 1 < argc) {
      universe = argv[++i];
    } else if (arg == "--installed" && i + 1 < argc) {
      installed = argv[++i];
    } else if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoi(argv[++i]);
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
    std::vector<std::string> convertArgs = {kBin + "/kw-deb2cache", "--closure", names, "-o", universe};
    if (access("/var/lib/dpkg/status", R_OK) == 0) {
      installed = sliceDir->file("installed.cache");
      convertArgs.insert(convertArgs.end(), {"--status", "/var/lib/dpkg/status", "--installed-out", installed});
    }
    const Run convert = runProgram(convertArgs, *sliceDir);
    if (convert.status != 0) {
      std::cerr << "resolver_bench: kw-deb2cache failed: " << convert.err << "\n";
      return 1;
    }
  } else {
    if (requests.empty()) requests = kFullRequests;
    if (!aptListsPresent()) std::cout << "resolver_bench: no apt package lists on this machine: no apt-get figures\n";
  }
  if (runs <= 0) runs = sliceDir ? 1 : 3;
  std::cout << "universe: " << universe << "\ninstalled: " << (installed.empty() ? "(none)" : installed) << std::endl;
  for (const auto& r : requests)
    benchmark::RegisterBenchmark(("resolve/" + r).c_str(), BM_Resolve, universe, installed, r)
        ->Unit(benchmark::kSecond)
        ->Iterations(runs)
        ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete sliceDir;
  return 0;
}
