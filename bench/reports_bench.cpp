// The reports at scale: the packages report of a 20,000-package plan (text
// and XML) over a repository that holds the installed half, and one action
// appended to a time record of 10,000 actions.  Each prints its time per
// iteration and the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CacheTextFile.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "foundation/Log.h"
#include "packages/Repository.h"
#include "report/PackagesReporter.h"
#include "report/Reporter.h"
#include "report/TimeReport.h"
#include "support/TestSupport.h"

namespace {

// ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes; it is the peak of the
// whole process so far, not of one benchmark.
double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The plan: 20,000 product packages, every other one an upgrade of an
// installed package of the same name.
struct Plan {
  Plan() {
    std::string installed, offered;
    // Each odd i also adds an installed 1.0-1 of the same name: pkg-1 is installed at 1.0-1 and
    // offered at 2.0-1, so 10,000 of the 20,000 offered packages are upgrades.
    for (int i = 0; i < 20000; ++i) {
      const std::string name = "pkg-" + std::to_string(i);
      offered += "N:" + name + "\nV:2.0-1\nA:x86_64\ns:" + std::to_string(1000 + i) + "\nX:\n";
      if (i % 2) installed += "N:" + name + "\nV:1.0-1\nA:x86_64\nX:\n";
    }
    CacheTextFile system(installed), build(offered);
    repository.addFromCache(system.get(), Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
    repository.addFromCache(build.get(), Package::TYPE_BUILD, Repository::DUPS_APPEND, nullptr);
    // Only build-type packages go into the plan; the installed half stays only in the repository
    // handed to the reporter.
    for (const Package* p : repository.getPackages())
      if (p->getType() == Package::TYPE_BUILD) packages.push_back(p);
  }
  Repository repository;
  cpkgs_t packages;
};

void packagesReport(benchmark::State& state) {
  Log::fileLevel = 2;  // the entries' debug lines are not what is measured
  // Static, so the plan is built once, outside any timed loop, and shared by the text and XML
  // runs.
  static Plan plan;
  // Argument 0 selects text and 1 selects XML; the choice goes both to the static Reporter flag
  // and to the reporter itself.
  const bool xml = state.range(0) != 0;
  Reporter::xmlOutput = xml;
  size_t bytes = 0;
  for (auto _ : state) {
    std::ostringstream out;
    PackagesReporter(&plan.packages, &plan.repository, xml).put(out);
    // Keeps the size of the last iteration's output for the counter below; DoNotOptimize stops the
    // report from being dropped as unused.
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["packages"] = static_cast<double>(plan.packages.size());
  state.counters["output_kB"] = static_cast<double>(bytes) / 1024.0;
  state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(packagesReport)->Arg(0)->Arg(1)->ArgName("xml")->Unit(benchmark::kMillisecond);

void timeRecordAppend(benchmark::State& state) {
  test_support::TempDir dir;
  // The report writes its record under this temporary directory.
  TimeReport::logDirectory = dir.path();
  std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<reports>\n";
  for (int i = 0; i < 10000; ++i)
    file += "    <action version=\"1.0.0\" timestamp=\"20170822T171700\" duration=\"42\" status=\"success\">\n"
            "        <release version=\"korvu-17\" new_version=\"korvu-18\" mode=\"upgrade\" />\n"
            "        <components>\n"
            "            <component name=\"korvu/base\" mode=\"U\" from=\"17.0\" to=\"18.0\" />\n"
            "        </components>\n    </action>\n";
  file += "</reports>\n";
  const std::string path = dir.file(TimeReport::fileName);

  BuildManager catalogue;
  auto product = std::make_shared<Product>("korvu", "Korvu", false);
  auto release = std::make_shared<Release>(product, "korvu-18", "Korvu 18", "", "18.0", "0");
  release->state = Release::ACTUAL;
  release->updateMode = Release::UP2DATE;
  release->installedVersion = "18.0";
  catalogue.addRelease(release);
  for (auto _ : state) {
    state.PauseTiming();
    // Rewritten with timing paused, so every timed append starts from the same 10,000-action file
    // instead of one that grows each iteration.
    test_support::writeFile(path, file);
    state.ResumeTiming();
    TimeReport().report(catalogue, nullptr, true);
  }
  // The size after the last append, i.e. 10,000 actions plus one.
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0);
  state.counters["peak_rss_MB"] = peakMegabytes();
  // Puts the static directory back to the fixed path, so later code does not write into the
  // temporary one.
  TimeReport::logDirectory = "/var/log/korvu/install";
}
BENCHMARK(timeRecordAppend)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
