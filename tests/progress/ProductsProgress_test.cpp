#include "progress/ProductsProgress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "catalogue/Release.h"
#include "foundation/error.h"

namespace {

typedef std::shared_ptr<Release> R;

struct Expect {
  int state;
  int percent;
};

// The releases' states and percentages for package stages, before and after
// the run's work ended well.  All packages done is not yet completed: the post
// steps and patches come after them.
TEST(ProductsProgress, CaseTable) {
  struct Case {
    const char* name;
    std::vector<int> stages;  // one package each
    bool externalRun;
    Expect expect;           // while the run goes on
    Expect afterCompleted;   // once set_completed was called
  } cases[] = {
      {"one downloaded, one installed", {1, 3}, false, {2, 66}, {3, 100}},
      {"all installed: still in progress", {3, 3, 3}, false, {2, 100}, {3, 100}},
      {"nothing yet", {0, 0}, false, {0, 0}, {3, 100}},
      {"nothing yet, package manager runs", {0, 0}, true, {1, 0}, {3, 100}},
      {"one downloaded", {1, 0, 0}, true, {2, 11}, {3, 100}},
      {"a failed package", {3, -10000}, false, {-10000, 50}, {-10000, 50}},
      {"every package failed", {-10000, -10000}, false, {-10000, 0}, {-10000, 0}},
      {"stage above 3 clamps", {9}, false, {2, 100}, {3, 100}},
      {"negative stage: percent dropped", {-5, 0}, false, {2, 0}, {3, 100}},
      {"huge stage does not overflow", {2147483647, 2147483647}, false, {2, 100}, {3, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProductsProgress pp;
    R rel = std::make_shared<Release>("Panel 1");
    for (size_t i = 0; i < c.stages.size(); ++i) {
      pp.add_product_package(rel, "pkg" + std::to_string(i));
      pp.set_progress(c.stages[i], "pkg" + std::to_string(i));
    }
    if (c.externalRun) pp.set_external_run();
    std::list<ReleaseProgress> list;
    pp.get_progress(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().release, rel);
    EXPECT_EQ(list.front().state, c.expect.state);
    EXPECT_EQ(list.front().percent, c.expect.percent);
    pp.set_completed();
    pp.get_progress(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front().state, c.afterCompleted.state);
    EXPECT_EQ(list.front().percent, c.afterCompleted.percent);
  }
}

TEST(ProductsProgress, ReleasesByIdentityAndListUpdates) {
  ProductsProgress pp;
  R a = std::make_shared<Release>("Same");
  R b = std::make_shared<Release>("Same");
  R other = std::make_shared<Release>("Other");
  std::list<ReleaseProgress> list = {ReleaseProgress{other, 2, 42}};

  pp.get_progress(list);  // empty table: nothing changes
  ASSERT_EQ(list.size(), 1u);

  pp.add_product_package(a, "p1");
  pp.add_product_package(b, "p2");
  pp.set_progress(3, "p1");
  pp.set_progress(3, "never-added");  // not entered
  pp.get_progress(list);
  ASSERT_EQ(list.size(), 3u);
  auto it = list.begin();
  EXPECT_EQ(it->release, other);  // kept as it was
  EXPECT_EQ(it->percent, 42);
  ++it;
  EXPECT_EQ(it->release, a);
  EXPECT_EQ(it->percent, 100);
  ++it;
  EXPECT_EQ(it->release, b);
  EXPECT_EQ(it->percent, 0);

  // Adding again moves the package to the new release at stage 0.
  pp.add_product_package(b, "p1");
  pp.get_progress(list);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list.back().state, 0);
  EXPECT_EQ(std::next(list.begin())->percent, 100);  // a has no packages now: unchanged
}

TEST(ProductsProgress, InstanceRegistry) {
  std::list<ReleaseProgress> list;
  EXPECT_EQ(ProductsProgress::instance(), nullptr);
  EXPECT_FALSE(ProductsProgress::get_instance_progress(list));
  {
    ProductsProgress one;
    EXPECT_EQ(ProductsProgress::instance(), &one);
    one.add_product_package(std::make_shared<Release>("r"), "p");
    EXPECT_TRUE(ProductsProgress::get_instance_progress(list));
    EXPECT_EQ(list.size(), 1u);
    ProductsProgress two;
    EXPECT_THROW(ProductsProgress::instance(), error);
    EXPECT_THROW(ProductsProgress::get_instance_progress(list), error);
  }
  EXPECT_EQ(ProductsProgress::instance(), nullptr);
}

// The web back end reads while the job thread makes, feeds and destroys
// installers: the reader never sees an object being destroyed.
TEST(ProductsProgress, ReaderAndJobThreads) {
  std::atomic<bool> done{false};
  std::thread job([&] {
    for (int round = 0; round < 300; ++round) {
      ProductsProgress pp;
      R rel = std::make_shared<Release>("r" + std::to_string(round));
      for (int i = 0; i < 20; ++i) pp.add_product_package(rel, "p" + std::to_string(i));
      for (int i = 0; i < 20; ++i) pp.set_progress(i % 2 ? 3 : 1, "p" + std::to_string(i));
      pp.set_external_run();
    }
    done = true;
  });
  int seen = 0;
  while (!done) {
    std::list<ReleaseProgress> list;
    if (ProductsProgress::get_instance_progress(list) && !list.empty()) {
      ++seen;
      EXPECT_GE(list.front().percent, 0);
      EXPECT_LE(list.front().percent, 100);
    }
  }
  job.join();
  EXPECT_EQ(ProductsProgress::instance(), nullptr);
  (void)seen;
}

}  // namespace
