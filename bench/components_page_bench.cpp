// The wizard's components page at scale: 3 selected products of 2,000
// components each, in 50 sub-groups of 40 per product (and a base component).  Measures drawing the
// top level (products, sub-group lines with their counts) and one keypress
// inside a sub-group: the toggle of a component (resolution against the whole
// tree, applying it) and the redrawn page.  Output goes to a string stream;
// the "clear" command that a real drawing runs first is left out.

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/KwSubGroup.h"
#include "driver/Options.h"
#include "textui/TextDlgComponents.h"

namespace {

struct BigTree {
  BigTree() {
    catfix::machine();
    noClearScreen = true;  // the screen is not cleared: no "clear" process per drawing
    for (const std::string id : {"alpha", "beta", "gamma"}) {
      ReleasePtr r = cat.release(id, id + "-1", "1.0");
      r->selected = true;
      BuildPtr b = cat.build(r, id + ".inf3");
      b->uninstallSupport = true;
      auto base = std::make_shared<KwComponent>(b, "base", id + " base", "", std::vector<Component::KeypackagesSet>{});
      base->installMode = KwComponent::INSTALLED;
      manager.topNodes.push_back(base);
      for (int g = 0; g < 50; ++g) {
        auto group = std::make_shared<KwSubGroup>(id + "-g" + std::to_string(g), "Group " + std::to_string(g), b);
        for (int c = 0; c < 40; ++c) {
          const std::string name = id + "-c" + std::to_string(g * 40 + c);
          auto component = std::make_shared<KwComponent>(b, name, name + " text", "",
                                                         std::vector<Component::KeypackagesSet>{});
          component->installMode = (c % 3) ? KwComponent::NOT_INSTALLED : KwComponent::INSTALLED;
          group->children.push_back(component);
        }
        manager.topNodes.push_back(group);
      }
    }
    page = std::make_unique<TextDlgComponents>(&manager, &cat.bm);
    page->productIds = {"alpha", "beta", "gamma"};
    page->currentProduct = "alpha";
  }
  catfix::Catalogue cat;
  ComponentManager manager;
  std::unique_ptr<TextDlgComponents> page;
};

// Standard output into a string for the life of the object.
struct Capture {
  Capture() { old = std::cout.rdbuf(out.rdbuf()); }
  ~Capture() { std::cout.rdbuf(old); }
  std::ostringstream out;
  std::streambuf* old;
};

void BM_DrawTopLevel(benchmark::State& state) {
  BigTree tree;
  Capture capture;
  for (auto _ : state) {
    capture.out.str("");
    tree.page->draw();
  }
  state.counters["lines"] = static_cast<double>(tree.page->itemCount);
}
BENCHMARK(BM_DrawTopLevel)->Unit(benchmark::kMillisecond);

void BM_ToggleAndRedrawInGroup(benchmark::State& state) {
  BigTree tree;
  Capture capture;
  capture.out.str("");
  tree.page->selectNumber(3 + 1 + 25);  // the products take 1-3, the base 4; the 26th group of alpha
  for (auto _ : state) {
    capture.out.str("");
    tree.page->selectNumber(2);  // a component that is not installed: ' ' and '*' in turn
    tree.page->draw();
  }
}
BENCHMARK(BM_ToggleAndRedrawInGroup)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
