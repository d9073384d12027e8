// Error report tests.  The program re-executes itself in a private mount
// namespace (unshare --mount) with tmpfs over /sys/fs/cgroup (the detached
// utility would otherwise leave the machine's control groups) and over
// /var/spool (the utility's default spool directory).
#include "progress/ReportError.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../support/PrivateNamespace.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "progress/ErrorReportUtility.h"
#include "progress/Feedback.h"
#include "report/Reporter.h"
#include "report/ToInstallReporter.h"
#include "support/IsolatedMain.h"

namespace fs = std::filesystem;

namespace {

const char* const kDefaultSpool = "/var/spool/kitwright/error-reports";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A report whose text form is fixed.
class FixedReporter : public Reporter {
 public:
  explicit FixedReporter(std::string text) : Reporter(0, ""), text_(std::move(text)) {}
  std::ostream& put(std::ostream& out) const override { return out << text_; }

 private:
  std::string text_;
};

class ErrorReport : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
    char tmpl[] = "/tmp/kw_report_XXXXXX";
    top_ = mkdtemp(tmpl);
    Feedback::baseDirectory = top_ + "/var/vellacore";
    ReportError::baseDirectory = top_ + "/usr/local/zoq/admin/bin";
    spool_ = top_ + "/spool";
    Options::get().errorReportEndpoint = spool_;
    Feedback::set_allowed(true);
    Feedback::set_enabled(true);
    // The report's details live as long as the process: each test starts
    // from none, whatever ran before it in this program.
    ReportError::set_source_url("");
    ReportError::set_selection(FixedReporter(""));

    // A chcon stand-in that records its arguments and fails, as on a system without SELinux.
    fs::create_directories(top_ + "/bin");
    std::ofstream(top_ + "/bin/chcon") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << top_ << "/chcon.args\nexit 1\n";
    fs::permissions(top_ + "/bin/chcon", fs::perms::owner_all);
    oldPath_ = getenv("PATH");
    setenv("PATH", (top_ + "/bin:" + oldPath_).c_str(), 1);
  }
  void TearDown() override {
    if (top_.empty()) return;
    setenv("PATH", oldPath_.c_str(), 1);
    Options::argv = nullptr;
    Options::argc = 0;
    fs::remove_all(top_);
  }

  // Waits for the detached utility to spool one more report and returns its text.
  std::string nextReport(const std::string& dir, size_t seen = 0) {
    for (int i = 0; i < 3000; ++i) {  // up to 30 s on a loaded machine
      std::vector<fs::path> reports;
      if (fs::is_directory(dir))
        for (const auto& e : fs::directory_iterator(dir))
          if (e.path().filename().string().rfind("report-", 0) == 0) reports.push_back(e.path());
      if (reports.size() > seen) {
        std::sort(reports.begin(), reports.end(),
                  [](const fs::path& a, const fs::path& b) { return fs::last_write_time(a) < fs::last_write_time(b); });
        lastReportPath_ = reports.back().string();
        return readFile(lastReportPath_);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ADD_FAILURE() << "no report spooled in " << dir;
    return std::string();
  }
  size_t reportCount(const std::string& dir) {
    size_t n = 0;
    if (fs::is_directory(dir))
      for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind("report-", 0) == 0;
    return n;
  }
  // The report without the utility's "Received:" line.
  static std::string withoutReceived(const std::string& report) {
    size_t at = report.find("Received: ");
    if (at == std::string::npos) return report;
    return report.substr(0, at) + report.substr(report.find('\n', at) + 1);
  }

  std::string top_, spool_, oldPath_, lastReportPath_;
};

TEST_F(ErrorReport, SpooledReportLayoutArgumentsAndMasking) {
  std::vector<std::string> args = {"kitwright",
                                   "--source",
                                   "http://user:pw@updates.example.test/repo",
                                   "--proxy-password",
                                   "s3cret",
                                   "--proxy-password=s3cret2",
                                   "--add-source=yum,10,ftp://me:pass@mirror.test/x",
                                   "install"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  Options::argc = static_cast<int>(args.size());
  Options::argv = argv.data();

  const std::string marker = top_ + "/injected";
  const std::string version = "17.8.11; touch " + marker + " $(touch " + marker + ") `touch " + marker + "` 'q\" *";
  ReportError::set_version_line("3.18.12", "2017-08-22 17:17", "41e4d4279c57+");
  ReportError::set_source_url("https://bob:secret@updates.example.test/");
  ReportError::set_product_version("korvu", version);
  ReportError::set_selection(FixedReporter("==== Releases ======================\nrelease line\n"));
  ReportError::set_packages(FixedReporter("  1. [I] pkg-1.0\n"));
  ReportError::Line(-1) << "ERROR: " << std::endl << "boom" << std::endl;
  ReportError::Line(2) << "detail " << 42 << '\n';
  ReportError::send("the failure\n");
  EXPECT_EQ(ReportError::bufferText(), "");

  const std::string report = nextReport(spool_);
  EXPECT_EQ(withoutReceived(report),
            "Action: install\n"
            "Product-Version: " + version + "\n"
            "\n"
            "the failure\n\n"
            "Kitwright 3.18.12 (built on 2017-08-22 17:17 revision 41e4d4279c57+)\n"
            "Command line: kitwright --source http://***@updates.example.test/repo --proxy-password *** "
            "--proxy-password=*** --add-source=yum,10,ftp://***@mirror.test/x install \n"
            "Source URL:   https://***@updates.example.test/\n"
            "==== Releases ======================\nrelease line\n"
            "==== Packages ======================\n  1. [I] pkg-1.0\n"
            "====================================\n\n"
            "ERROR: \nboom\ndetail 42\n");
  EXPECT_EQ(report.find("s3cret"), std::string::npos);
  EXPECT_FALSE(fs::exists(marker));

  struct stat st;
  ASSERT_EQ(stat(lastReportPath_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // The utility in place: the carried bytes, executable; the failing chcon was given its path.
  const std::string utility = ReportError::utilityPath();
  ASSERT_EQ(stat(utility.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0755u);
  EXPECT_EQ(readFile(utility),
            std::string(reinterpret_cast<const char*>(ErrorReportUtility::data()), ErrorReportUtility::size()));
  EXPECT_EQ(readFile(top_ + "/chcon.args"), "system_u:object_r:bin_t:s0\n" + utility + "\n");

  // A second send finds the buffer empty.
  ReportError::send("again\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(reportCount(spool_), 1u);
}

TEST_F(ErrorReport, DefaultSpoolAndNoVersion) {
  Options::get().errorReportEndpoint.clear();
  ReportError::set_product_version("korvu", "");  // no feedback product file: "korvu"
  ReportError::Line(-1) << "lost disk\n";
  ReportError::send("header");
  const std::string report = nextReport(kDefaultSpool);
  EXPECT_EQ(report.rfind("Action: install\nReceived: ", 0), 0u) << report;
  EXPECT_NE(report.find("header\n"), std::string::npos);
  EXPECT_NE(report.find("lost disk\n"), std::string::npos);
  struct stat st;
  ASSERT_EQ(stat(lastReportPath_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(ErrorReport, ProductVersionFollowsTheFeedbackProduct) {
  struct {
    const char* feedbackProduct;  // nullptr: no file
    const char* productId;
    bool taken;
  } cases[] = {
      {nullptr, "korvu", true}, {"vop-sn", "vop", true}, {"vop-mn", "vopmn", true},
      {"vop-sn", "korvu", false}, {"korvu", "vop", false}, {"vop-mn", "vop", false},
  };
  size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.feedbackProduct ? c.feedbackProduct : "(none)") + " / " + c.productId);
    Feedback::set_product("korvu");
    ReportError::set_product_version("korvu", "1.0");  // a known start
    if (c.feedbackProduct)
      Feedback::set_product(c.feedbackProduct);
    else
      fs::remove(Feedback::productPath());
    ReportError::set_product_version(c.productId, "9.9");
    ReportError::Line(-1) << "x";
    ReportError::send("h");
    const std::string report = nextReport(spool_, sent++);
    EXPECT_NE(report.find(std::string("Product-Version: ") + (c.taken ? "9.9" : "1.0") + "\n"), std::string::npos)
        << report;
  }
}

TEST_F(ErrorReport, NothingSentWithoutConsent) {
  struct {
    const char* what;
    bool allowed;
    int consent;  // 0 given, 1 refused, 2 undecided
  } cases[] = {{"refused", true, 1}, {"not allowed", false, 0}, {"undecided without default consent", true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Feedback::baseDirectory);
    if (c.consent != 2) Feedback::set_enabled(c.consent == 0);
    Feedback::set_allowed(c.allowed);
    ReportError::Line(-1) << "something failed\n";
    ReportError::send("header");
    EXPECT_EQ(ReportError::bufferText(), "");
    EXPECT_FALSE(fs::exists(ReportError::utilityPath()));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(spool_));
}

TEST_F(ErrorReport, EmptyBufferSendsNothing) {
  ReportError::send("header only");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(ReportError::utilityPath()));
  EXPECT_FALSE(fs::exists(spool_));
}

TEST_F(ErrorReport, UtilityThatCannotBeWrittenSendsNothingAndEmptiesTheBuffer) {
  std::ofstream(top_ + "/usr").flush();  // a file where the directories should be
  ReportError::Line(-1) << "something failed\n";
  EXPECT_NO_THROW(ReportError::send("header"));
  EXPECT_EQ(ReportError::bufferText(), "");
  EXPECT_NO_THROW(ReportError::install_utility());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(spool_));
}

TEST_F(ErrorReport, LinesOfNegativeLevelAreNotLogged) {
  const std::string log = top_ + "/kw.log";
  Log::open(log, true);
  ReportError::Line(-1) << "report only" << std::endl;
  ReportError::Line(1) << "logged " << 7 << std::endl;
  EXPECT_EQ(ReportError::bufferText(), "report only\nlogged 7\n");
  const std::string text = readFile(log);
  EXPECT_EQ(text.find("report only"), std::string::npos);
  EXPECT_NE(text.find("logged 7"), std::string::npos);
  Feedback::set_allowed(false);
  ReportError::send("h");
}

TEST_F(ErrorReport, TruncatedUtilityIsNeitherLeftNorMarked) {
  // A file-size limit below the utility's size makes a write fail as a full disk would.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit old;
  getrlimit(RLIMIT_FSIZE, &old);
  struct rlimit small = old;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ReportError::install_utility();
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
  EXPECT_FALSE(fs::exists(ReportError::utilityPath()));
  EXPECT_TRUE(fs::is_empty(ReportError::baseDirectory)) << "temporary file left behind";

  // Not marked: the next call writes it; a later one writes nothing more.
  ReportError::install_utility();
  ASSERT_TRUE(fs::exists(ReportError::utilityPath()));
  EXPECT_EQ(fs::file_size(ReportError::utilityPath()), ErrorReportUtility::size());
  std::ofstream(ReportError::utilityPath(), std::ios::trunc) << "#!/bin/sh\n";
  ReportError::install_utility();
  EXPECT_EQ(readFile(ReportError::utilityPath()), "#!/bin/sh\n");
}

TEST(ReportCommandLine, MasksSecretsAndUrlCredentials) {
  struct {
    std::vector<std::string> args;
    const char* text;
  } cases[] = {
      {{}, ""},
      {{"kitwright", "--source", "http://updates.example.test/a@b"}, "kitwright --source http://updates.example.test/a@b "},
      {{"kitwright", "--source=ftp://u:p@h.test:21/x"}, "kitwright --source=ftp://***@h.test:21/x "},
      {{"kw", "see http://h.test and me@x.test"}, "kw see http://h.test and me@x.test "},
      {{"kw", "http://a@b@h.test?q=@"}, "kw http://***@h.test?q=@ "},
      {{"kw", "--proxy-password"}, "kw --proxy-password "},
      {{"kw", "--Web-Secret", "v", "--proxy-user", "bob"}, "kw --Web-Secret *** --proxy-user bob "},
  };
  for (auto& c : cases) {
    std::vector<char*> argv;
    for (auto& a : c.args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    Options::argc = static_cast<int>(c.args.size());
    Options::argv = c.args.empty() ? nullptr : argv.data();
    EXPECT_EQ(ReportError::commandLineText(), c.text);
  }
  Options::argc = 0;
  Options::argv = nullptr;
}

TEST_F(ErrorReport, SelectionIsTheInstallationPlan) {
  BuildManager catalogue;
  auto product = std::make_shared<Product>("korvu", "Korvu", false);
  auto release = std::make_shared<Release>(product, "korvu-18", "Korvu 18", "", "18.0", "0");
  release->state = Release::ACTUAL;
  release->updateMode = Release::INSTALL;
  release->selected = true;
  catalogue.addRelease(release);
  ComponentManager components;
  auto build = std::make_shared<Build>(release, "Linux", "CentOS", "7", "x86_64", "", "", "b.inf3", "");
  auto base = std::make_shared<KwComponent>(build, "base", "Base", "", std::vector<Component::KeypackagesSet>{});
  base->installMode = KwComponent::NOT_INSTALLED;
  base->request = REQ_INSTALL;
  components.topNodes.push_back(base);

  std::ostringstream plan;
  ToInstallReporter(&catalogue, &components).put(plan);
  ASSERT_NE(plan.str().find("Selected  korvu           korvu-18        [install]\n"), std::string::npos) << plan.str();
  ReportError::set_selection(&catalogue, &components);
  ReportError::Line(-1) << "failed\n";
  ReportError::send("header\n");
  const std::string report = nextReport(spool_);
  EXPECT_NE(report.find("Source URL:   \n" + plan.str()), std::string::npos) << report;
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}).withTmpfs("/sys/fs/cgroup", "size=16m").withTmpfs("/var/spool", "size=16m"));
