// Loading the largest real installed-system cache text into a repository and
// resolving its requires: time of each phase and peak memory.
//
//   repository_bench [--universe FILE [--installed FILE]] [benchmark flags]
//
// --universe also loads a converted package universe (kw-deb2cache -o FILE,
// as updates) after the installed set of --installed, as kw-resolve does.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "RpmdbImages.h"
#include "packages/Repository.h"
#include "support/TestSupport.h"

namespace {

// The cache text of every image is written once; the largest is used. The
// directory goes at exit with the program's statics.
const std::string& largestCacheText() {
  // Statics live until program exit, so the images are converted at most once across iterations
  // and benchmarks.
  static const test_support::TempDir dir;
  static std::string largest;
  // A non-empty path means an earlier call already chose; with no images the loop runs again but
  // finds nothing and returns empty.
  if (!largest.empty()) return largest;
  uintmax_t best = 0;
  for (const std::string& image : rpmdb_images::names()) {
    const std::string cache = dir.file(image + ".cache");
    rpmdb_images::writeCacheText(image, dir.file(image), cache);
    const uintmax_t size = std::filesystem::file_size(cache);
    // Strictly greater, so of images of equal size the first one listed is kept.
    if (size > best) {
      best = size;
      largest = cache;
    }
  }
  std::cout << "cache text: " << largest << " (" << best << " bytes)" << std::endl;
  return largest;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LoadAndResolveRequires(benchmark::State& state) {
  const std::string& path = largestCacheText();
  // An empty path means no image was found.
  if (path.empty()) {
    state.SkipWithError("no rpm database images installed");
    return;
  }
  double loadSeconds = 0, resolveSeconds = 0;
  size_t packages = 0;
  for (auto _ : state) {
    using clock = std::chrono::steady_clock;
    Repository repo;
    // Opening and closing the file fall outside the two manual timers, which split the time into
    // loading and resolving.
    FILE* file = std::fopen(path.c_str(), "r");
    const auto start = clock::now();
    repo.addFromCache(file, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
    const auto loaded = clock::now();
    repo.resolveRequires();
    const auto resolved = clock::now();
    std::fclose(file);
    loadSeconds += std::chrono::duration<double>(loaded - start).count();
    resolveSeconds += std::chrono::duration<double>(resolved - loaded).count();
    packages = repo.getPackages().size();
    state.PauseTiming();
    // Deletion runs with benchmark timing paused, after the manual timers have already stopped.
    for (Package* p : repo.getPackages()) delete p;  // the repository never frees its packages
    state.ResumeTiming();
  }
  // Both phase totals are divided by the iteration count to give a mean per run.
  const double n = static_cast<double>(state.iterations());
  state.counters["packages"] = static_cast<double>(packages);
  state.counters["load_ms"] = loadSeconds * 1000 / n;
  state.counters["resolve_ms"] = resolveSeconds * 1000 / n;
  state.counters["peak_rss_MB"] = peakMegabytes();
  std::cout << "load " << loadSeconds * 1000 / n << " ms, resolve requires " << resolveSeconds * 1000 / n
            << " ms, peak memory " << peakMegabytes() << " MB" << std::endl;
}
BENCHMARK(BM_LoadAndResolveRequires)->Unit(benchmark::kMillisecond);

// A universe and an installed set, loaded and their requires resolved.
void BM_LoadUniverse(benchmark::State& state, std::string universe, std::string installed) {
  double loadSeconds = 0, resolveSeconds = 0;
  size_t packages = 0;
  for (auto _ : state) {
    using clock = std::chrono::steady_clock;
    Repository repo;
    const auto start = clock::now();
    // The installed set is loaded first as system packages, then the universe as updates; an empty
    // path is skipped, so without --installed only the universe is loaded.
    for (const auto& [path, type] : {std::make_pair(installed, Package::TYPE_SYSTEM), std::make_pair(universe, Package::TYPE_UPDATE)}) {
      if (path.empty()) continue;
      FILE* file = std::fopen(path.c_str(), "r");
      if (!file) {
        // A file that cannot be opened ends the benchmark with an error.
        state.SkipWithError(("cannot open " + path).c_str());
        return;
      }
      repo.addFromCache(file, type, Repository::DUPS_APPEND, nullptr);
      std::fclose(file);
    }
    const auto loaded = clock::now();
    repo.resolveRequires();
    const auto resolved = clock::now();
    loadSeconds += std::chrono::duration<double>(loaded - start).count();
    resolveSeconds += std::chrono::duration<double>(resolved - loaded).count();
    packages = repo.getPackages().size();
    state.PauseTiming();
    for (Package* p : repo.getPackages()) delete p;
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["packages"] = static_cast<double>(packages);
  state.counters["load_ms"] = loadSeconds * 1000 / n;
  state.counters["resolve_ms"] = resolveSeconds * 1000 / n;
  // Load plus resolve, per iteration.
  state.counters["total_ms"] = (loadSeconds + resolveSeconds) * 1000 / n;
  state.counters["peak_rss_MB"] = peakMegabytes();
}

}  // namespace

int main(int argc, char** argv) {
  std::string universe, installed;
  // Collects argv[0] and every argument not taken here, so benchmark::Initialize parses only its
  // own flags.
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option given last, with no value after it, is not taken and passes on to the benchmark
    // flags.
    if (arg == "--universe" && i + 1 < argc) {
      universe = argv[++i];
    } else if (arg == "--installed" && i + 1 < argc) {
      installed = argv[++i];
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  benchmark::Initialize(&restCount, rest.data());
  // BM_LoadAndResolveRequires is always registered; the universe benchmark is added only with
  // --universe and runs exactly three iterations.
  if (!universe.empty())
    benchmark::RegisterBenchmark("BM_LoadUniverse", BM_LoadUniverse, universe, installed)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
