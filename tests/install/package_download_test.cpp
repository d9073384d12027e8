// Repository::downloadPackages with the installer's download progress: only
// packages of downloadable sources are fetched, each with a progress step;
// runs in private namespaces because progress goes to the system-wide status
// segment.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../progress/StatusPeers.h"
#include "../support/PrivateNamespace.h"
#include "install/PackageDownloadProgress.h"
#include "packages/Package.h"
#include "packages/Repository.h"
#include "packages/Source.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"
#include "support/IsolatedMain.h"

namespace {

class FetchingSource : public Source {
 public:
  FetchingSource(Repository* r, bool downloadable) : Source(r), downloadable(downloadable) {}
  bool isDownloadable() const override { return downloadable; }
  void downloadPackage(Package* p) override { fetched.push_back(p->getName()); }
  std::vector<std::string> fetched;

 protected:
  void doGetBrief() override {}
  void doGetFull() override {}

 private:
  bool downloadable;
};

class DownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    kwtest::removeStatusSegment();
  }
  void TearDown() override {
    if (test_support::inPrivateNamespace()) kwtest::removeStatusSegment();
  }
};

TEST_F(DownloadTest, FetchesThroughDownloadableSourcesWithSteps) {
  // The repository does not own its packages: the test does, and they outlive it.
  Package a("pkg-a", "1.0"), b("pkg-b", "1.0"), c("pkg-c", "1.0"), orphan("pkg-orphan", "1.0");
  Repository repo;
  FetchingSource remote(&repo, true), local(&repo, false);
  repo.addPackage(&a, &remote);
  repo.addPackage(&b, &local);
  repo.addPackage(&c, &remote);
  repo.addPackage(&orphan, nullptr);
  ProductsProgress products;
  cpkgs_t list{&a, &b, &orphan, &c};
  repo.downloadPackages(list, packageDownloadProgress());
  EXPECT_EQ(remote.fetched, (std::vector<std::string>{"pkg-a", "pkg-c"}));
  EXPECT_TRUE(local.fetched.empty());
  auto segment = kwtest::readSegment();
  EXPECT_EQ(segment["stage"], std::to_string(PROGRESS_DOWNLOAD));
  EXPECT_EQ(segment["step_id"], "download");
  EXPECT_EQ(segment["step_title"], "Downloading file pkg-c");
  EXPECT_EQ(segment["step"], "2");
}

TEST_F(DownloadTest, NothingDownloadableFetchesNothing) {
  Package a("pkg-a", "1.0");  // outlives the repository that refers to it
  Repository repo;
  FetchingSource local(&repo, false);
  repo.addPackage(&a, &local);
  cpkgs_t list{&a};
  repo.downloadPackages(list, packageDownloadProgress());
  EXPECT_TRUE(local.fetched.empty());
  auto segment = kwtest::readSegment();
  EXPECT_EQ(segment["stage"], std::to_string(PROGRESS_DOWNLOAD));
  EXPECT_EQ(segment["step"], "0");
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
