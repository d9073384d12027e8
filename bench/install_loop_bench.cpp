// The installer's group loop over 300 product packages in chains and cycles
// on 3,000 installed packages, with a group installer that only records the
// groups (no rpm): wall time, groups, resolver runs and peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "foundation/Log.h"
#include "install/Installer.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"

namespace {

class CountingInstaller : public Installer {
 public:
  using Installer::Installer;
  const cpkgs_t& resolve() override { return packages; }
  using Installer::installPackages;
  void installPackages(const cpkgs_t& group) override {
    ++groups;
    largest = std::max(largest, group.size());
  }
  size_t groups = 0;
  size_t largest = 0;
};

struct World {
  Repository repository;
  std::vector<std::unique_ptr<Package>> owned;
  cpkgs_t product;

  Package* add(const std::string& name, char type, const std::vector<std::string>& requires) {
    auto* p = new RPMPackage(name, "1.0-1");
    p->setArch("x86_64");
    p->setType(type);
    p->addProvide(name + " = 1.0-1");
    for (const std::string& r : requires) p->addRequire(r);
    p->setFileName("/pkgs/" + name + ".rpm");
    owned.emplace_back(p);
    repository.addPackage(p, nullptr);
    return p;
  }

  // 3,000 installed packages, each needing its predecessor; 300 product
  // packages: 40 chains of 5 and 25 rings of 4, listed from the top of each
  // chain down so that every group has to be found, each member also needing
  // an installed package.
  World() {
    for (int i = 0; i < 3000; ++i)
      add("sys-" + std::to_string(i), 's', i ? std::vector<std::string>{"sys-" + std::to_string(i - 1)}
                                              : std::vector<std::string>{});
    int n = 0;
    for (int c = 0; c < 40; ++c)
      for (int j = 4; j >= 0; --j) {
        std::vector<std::string> needs{"sys-" + std::to_string((n++ * 7) % 3000)};
        if (j > 0) needs.push_back("chain-" + std::to_string(c) + "-" + std::to_string(j - 1));
        product.push_back(add("chain-" + std::to_string(c) + "-" + std::to_string(j), 'b', needs));
      }
    for (int r = 0; r < 25; ++r)
      for (int j = 0; j < 4; ++j)
        product.push_back(add("ring-" + std::to_string(r) + "-" + std::to_string(j), 'b',
                              {"ring-" + std::to_string(r) + "-" + std::to_string((j + 1) % 4),
                               "sys-" + std::to_string((n++ * 13) % 3000)}));
  }
};

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_GroupLoop(benchmark::State& state) {
  Log::consoleLevel = -1;
  size_t groups = 0, largest = 0;
  uint64_t passes = 0;  // resolver runs
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    ComponentManager manager;
    CountingInstaller installer(&world->repository, &manager, nullptr);
    installer.packages = world->product;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    installer.installPackages(installer.packages, false);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    groups = installer.groups;
    largest = installer.largest;
    passes = installer.groupResolverRuns;
    world.reset();
    state.ResumeTiming();
  }
  if (groups != 40 * 5 + 25) state.SkipWithError("unexpected number of groups");
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["largest_group"] = static_cast<double>(largest);
  state.counters["resolver_runs"] = static_cast<double>(passes);
  state.counters["wall_s"] = seconds / static_cast<double>(state.iterations());
  state.counters["peak_rss_MB"] = peakMegabytes();
}
BENCHMARK(BM_GroupLoop)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
