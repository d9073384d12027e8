// The package list and disk-space pages on string streams: the counts of a
// resolved list, the kernel confirmation, the pagers (less, more, none, a
// less that quits before the end of a long list, one that cannot start), and
// the disk-space page over a 1 MiB tmpfs in a private mount namespace.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "report/PackagesReporter.h"
#include "support/IsolatedMain.h"
#include "support/PackageRecords.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/TextDlgDiskSpace.h"
#include "textui/TextDlgMaker.h"
#include "textui/TextDlgPackages.h"

namespace {

using textui_test::Console;
using textui_test::header;

// Expected screens are built from the same message keys the pages print, so the checks follow the
// message catalogue rather than fixed wording.
std::string msg(const char* key) { return Messages::getMessage(key); }

// Counts non-overlapping matches, because each search resumes past the end of the last match:
// "aaaa" holds "aa" twice here, not three times.
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// A resolved list over a repository: installed packages, and the list's
// packages as build packages or dummies.
struct Plan {
  // Each installed name becomes a record at version 1.0-1, loaded as TYPE_SYSTEM; these stay out
  // of packages and only form the baseline that upgrades and removals are measured against.
  explicit Plan(const std::vector<std::string>& installed) {
    std::string text;
    for (const std::string& name : installed) text += test_support::record(name, "1.0-1");
    test_support::loadRecords(repository, text, Package::TYPE_SYSTEM);
  }
  // Takes the repository's size before loading; everything from that index on is treated as newly
  // loaded and appended to packages in load order.
  void add(const std::string& text, Package::type_t type) {
    const size_t before = repository.getPackages().size();
    test_support::loadRecords(repository, text, type);
    const auto& all = repository.getPackages();
    for (size_t i = before; i < all.size(); ++i) packages.push_back(all[i]);
  }
  // The list as PackagesReporter renders it; the pager tests compare what the pager received on
  // its input against this text.
  std::string listText() {
    std::ostringstream out;
    PackagesReporter(&packages, &repository, false).put(out);
    return out.str();
  }
  Repository repository;
  // Only the packages loaded through add, which is what the page under test gets as its list.
  cpkgs_t packages;
};

// The expected screen always has the install and upgrade lines, even at zero. The removal line
// appears only when remove is positive and the kernel line only when kernel is set. For example,
// pageText(1, 0, 0, false) has "install 1" and "upgrade 0" and no removal line, then the legend
// and the action prompt with F as default.
std::string pageText(int install, int upgrade, int remove, bool kernel) {
  std::string text = header(msg("packages_page_hdr")) +
                     (formatMessage("packages_page_body_install") % install).str() + "\n" +
                     (formatMessage("packages_page_body_upgrade") % upgrade).str() + "\n";
  if (remove > 0) text += (formatMessage("packages_page_body_remove") % remove).str() + "\n";
  if (kernel) text += msg("packages_install_kernel") + "\n";
  return text + "\n" + msg("wizard_legend_header") + "\n" + msg("wizard_legend_f_forward") + "\n" +
         msg("wizard_legend_b_back") + "\n" + msg("wizard_legend_q_quit") + "\n" +
         msg("wizard_legend_s_show_packages") + "\n\n" + msg("wizard_prompt_action") + " [F/b/q/s]: ";
}

// First case: new a, b and c give 3 installs; tool 2-1 over the installed tool 1.0-1 gives 1
// upgrade; the dummy obsoleting the installed libold gives 1 removal.
TEST(PackagesPage, CountsAndScreen) {
  struct Case {
    const char* name;
    std::vector<std::string> installed;
    std::string build;  // cache text of build packages
    std::string dummies;
    int install, upgrade, remove;
  };
  const std::vector<Case> cases = {
      {"three new, an upgrade and a removal", {"libold", "tool"},
       test_support::record("a", "1-1") + test_support::record("b", "1-1") + test_support::record("c", "1-1") +
           test_support::record("tool", "2-1"),
       test_support::record("remove-libold", "0", "noarch", "O:libold\n"), 3, 1, 1},
      // A dummy requirer without obsoletes counts nowhere; no removal line.
      {"no removal", {}, test_support::record("a", "1-1"), test_support::record("needs-a", "0", "noarch", "R:a\n"), 1,
       0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plan plan(c.installed);
    plan.add(c.build, Package::TYPE_BUILD);
    plan.add(c.dummies, Package::TYPE_DUMMY);
    TextDlgPackages page(plan.packages, &plan.repository, 0);
    EXPECT_EQ(page.installCount, c.install);
    EXPECT_EQ(page.upgradeCount, c.upgrade);
    EXPECT_EQ(page.removeCount, c.remove);
    // "x" is no action, so the page prints only the retry prompt without redrawing; "b" then
    // leaves backwards.
    Console console("x\nb\n");
    EXPECT_EQ(page.run(), DIALOG_BACK);
    EXPECT_EQ(console.output(), pageText(c.install, c.upgrade, c.remove, false) + msg("wizard_prompt_action_retry") +
                                    " [F/b/q/s]: ");
  }
}

// A kernel in the build list adds the kernel line to the page and a y/n question before going
// forward.
TEST(PackagesPage, KernelNeedsAnExplicitYes) {
  Plan plan({});
  plan.add(test_support::record("kernel", "5.10-1") + test_support::record("a", "1-1"), Package::TYPE_BUILD);
  TextDlgPackages page(plan.packages, &plan.repository, 1);
  // F asks; an empty answer asks again; "n" draws the page anew; F, "y" goes on.
  Console console("f\n\nn\nf\ny\n");
  EXPECT_EQ(page.run(), DIALOG_FORWARD);
  const std::string out = console.output();
  // Two headers: the first drawing and the redraw after "n".
  EXPECT_EQ(count(out, header(msg("packages_page_hdr"))), 2u);
  EXPECT_EQ(count(out, msg("packages_install_kernel") + "\n"), 2u);
  // The full question appears once per F; the empty answer gets only the yes/no retry text,
  // checked on the next line.
  EXPECT_EQ(count(out, "\n" + msg("kernel_in_install_list") + "kernel-5.10-1.x86_64\n" +
                           msg("kernel_update_question") + " [y/n]: "),
            2u);
  EXPECT_EQ(count(out, msg("yesno_retry")), 1u);
  // Nothing is left unread, so the final "y" was the last answer the page needed.
  EXPECT_EQ(console.rest(), "");
}

// Pagers as stand-ins first on PATH; `more` is the fall-back's file.
class Pagers : public ::testing::Test {
 protected:
  Pagers() : oldPath(std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin") {
    setenv("PATH", (dir.file("bin") + ":" + oldPath).c_str(), 1);
    oldMore = TextDlgPackages::morePath;
    test_support::runTool("mkdir -p " + dir.file("bin"));
  }
  ~Pagers() override {
    setenv("PATH", oldPath.c_str(), 1);
    TextDlgPackages::morePath = oldMore;
  }
  // The script gets a sh shebang and mode 0755 so that a PATH lookup can execute it.
  void tool(const std::string& name, const std::string& body) {
    test_support::writeFile(dir.file("bin/" + name), "#!/bin/sh\n" + body);
    ::chmod(dir.file("bin/" + name).c_str(), 0755);
  }
  // `less --version` fails: as if there were none.
  void noLess() { tool("less", "exit 1\n"); }

  test_support::TempDir dir;
  std::string oldPath;
  std::string oldMore;
};

TEST_F(Pagers, LessGetsTheWholeListAndThePrompt) {
  tool("less", "[ \"$1\" = --version ] && exit 0\nprintf '%s\\n' \"$@\" >" + dir.file("less.args") + "\ncat >" +
                   dir.file("less.in") + "\n");
  Plan plan({});
  plan.add(test_support::record("a", "1-1") + test_support::record("b", "1-1"), Package::TYPE_BUILD);
  TextDlgPackages page(plan.packages, &plan.repository, 0);
  Console console("s\nq\n");
  EXPECT_EQ(page.run(), DIALOG_QUIT);
  EXPECT_EQ(test_support::readFile(dir.file("less.in")), plan.listText());
  EXPECT_EQ(test_support::readFile(dir.file("less.args")),
            "-m\n-C\n-PmUse arrow keys for navigation and 'q' to return to installer\n");
  // Two headers: the page is drawn again after the pager returns, and then "q" quits.
  EXPECT_EQ(count(console.output(), header(msg("packages_page_hdr"))), 2u);
}

// With less failing --version, the page runs the file at morePath. The empty input line answers
// the press-Enter pause that follows more.
TEST_F(Pagers, MoreWhenThereIsNoLessThenAPause) {
  noLess();
  tool("more", "printf '%s\\n' \"$@\" >" + dir.file("more.args") + "\ncat >" + dir.file("more.in") + "\n");
  TextDlgPackages::morePath = dir.file("bin/more");
  Plan plan({});
  plan.add(test_support::record("a", "1-1"), Package::TYPE_BUILD);
  TextDlgPackages page(plan.packages, &plan.repository, 0);
  Console console("s\n\nq\n");
  EXPECT_EQ(page.run(), DIALOG_QUIT);
  EXPECT_EQ(test_support::readFile(dir.file("more.in")), plan.listText());
  EXPECT_EQ(test_support::readFile(dir.file("more.args")), "-d\n");
  EXPECT_NE(console.output().find(msg("message_press_enter")), std::string::npos);
  EXPECT_EQ(console.rest(), "");
}

// Neither pager can run: a warning goes to stderr and the list is printed straight after the
// prompt, since the string console does not echo the "s", followed by the press-Enter pause.
TEST_F(Pagers, NoPagerWarnsAndPrintsThePlainList) {
  noLess();
  TextDlgPackages::morePath = dir.file("no-more");
  Plan plan({});
  plan.add(test_support::record("a", "1-1"), Package::TYPE_BUILD);
  TextDlgPackages page(plan.packages, &plan.repository, 0);
  test_support::CaptureStderr errors;
  Console console("s\n\nq\n");
  EXPECT_EQ(page.run(), DIALOG_QUIT);
  EXPECT_NE(errors.text().find(msg("err_no_pagers")), std::string::npos);
  const std::string out = console.output();
  const size_t list = out.find(" [F/b/q/s]: " + plan.listText() + "\n");
  ASSERT_NE(list, std::string::npos) << out;
  EXPECT_NE(out.find(msg("message_press_enter"), list), std::string::npos) << out;
}

// This less answers --version and exits at once without reading its input.
TEST_F(Pagers, ALessThatQuitsEarlyLeavesThePageAlive) {
  // Answers --version, then leaves without reading: the write of a list
  // longer than the pipe holds fails.
  tool("less", "exit 0\n");
  Plan plan({});
  std::string text;
  // 4000 long-named records push the list past 200 KiB, as asserted next, which is far more than a
  // pipe buffer holds, so the write fails part way.
  for (int i = 0; i < 4000; ++i) text += test_support::record("package-with-a-long-name-" + std::to_string(i), "1.0-1");
  plan.add(text, Package::TYPE_BUILD);
  ASSERT_GT(plan.listText().size(), 200u * 1024);
  TextDlgPackages page(plan.packages, &plan.repository, 0);
  Console console("s\nq\n");
  EXPECT_EQ(page.run(), DIALOG_QUIT);
  // Two headers show that the page came back to its prompt after the failed write and took the
  // "q".
  EXPECT_EQ(count(console.output(), header(msg("packages_page_hdr"))), 2u);
}

TEST_F(Pagers, APagerThatCannotStartIsAnErrorOfTheList) {
  Plan plan({});
  plan.add(test_support::record("a", "1-1"), Package::TYPE_BUILD);
  TextDlgPackages page(plan.packages, &plan.repository, 0);
  // Every descriptor taken: no pipe can be made.
  struct rlimit old {};
  ::getrlimit(RLIMIT_NOFILE, &old);
  struct rlimit low = old;
  low.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  std::vector<int> taken;
  // Opens /dev/null until open fails, which leaves no free descriptor for the pipe the pager
  // needs.
  for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(fd);
  std::string text;
  {
    Console console("s\n");
    try {
      page.run();
    } catch (const error& e) {
      text = e.text();
    }
  }
  // Descriptors and the limit are given back before any check, so a failure report and the later
  // tests have descriptors to work with.
  for (int fd : taken) ::close(fd);
  ::setrlimit(RLIMIT_NOFILE, &old);
  EXPECT_NE(text.find(msg("err_show_pkglist")), std::string::npos) << text;
}

// The disk-space page over /mnt, a 1 MiB tmpfs of the private namespace.
TEST(DiskSpacePage, ShortSpaceDrawsAgainEnoughGoesForward) {
  // Without the private namespace /mnt is not the small tmpfs, so the test is skipped.
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private mount namespace";
  const std::string title = header(msg("diskspace_page_hdr"));
  {
    // The required 4096 is shown as 4.0 in the directory line (4096 / 1024), so sizes are in KiB;
    // 4 MiB does not fit on the 1 MiB mount.
    TextDlgDiskSpace page({{"/mnt/korvu", 4096}});
    Console console("f\nx\nf\nq\n");
    EXPECT_EQ(page.run(), DIALOG_QUIT);
    const std::string out = console.output();
    // Three headers: the first drawing, a redraw after each "f" refused for short space, and none
    // after "x", which only gets the retry prompt.
    EXPECT_EQ(count(out, title), 3u);
    EXPECT_EQ(count(out, msg("wizard_prompt_action_retry")), 1u);
    EXPECT_NE(out.find((formatMessage("diskspace_page_dir_required") % "/mnt/korvu" % 4.0).str()), std::string::npos)
        << out;
    EXPECT_NE(out.find("You need to free up"), std::string::npos) << out;
    EXPECT_FALSE(page.isEnoughSpace());
  }
  {
    TextDlgDiskSpace page({{"/mnt/korvu", 100}});
    // 100 KiB fits, and an empty line takes the default, forward.
    Console console("\n");
    EXPECT_EQ(page.run(), DIALOG_FORWARD);
    EXPECT_EQ(count(console.output(), title), 1u);
    EXPECT_EQ(console.output().find("You need to free up"), std::string::npos);
  }
  {
    TextDlgDiskSpace page({{"/mnt/korvu", 100}});
    Console console("b\n");
    EXPECT_EQ(page.run(), DIALOG_BACK);
  }
  {
    // A run that only removes packages: the short space is shown, and
    // forward goes forward.
    TextDlgDiskSpace page({{"/mnt/korvu", 4096}});
    // With needsRoom off the shortage is still reported, but forward is not refused.
    page.needsRoom = false;
    Console console("f\n");
    EXPECT_EQ(page.run(), DIALOG_FORWARD);
    EXPECT_EQ(count(console.output(), title), 1u);
    EXPECT_NE(console.output().find("You need to free up"), std::string::npos) << console.output();
  }
}

}  // namespace

// Every test runs isolated in a mount namespace of its own, where /mnt is a 1 MiB tmpfs.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}).withTmpfs("/mnt", "size=1m"));
