// The releases page on string streams over a catalogue made in code (one
// product installed and offered an upgrade, one not installed, one without a
// build for this system): its lines and numbers, ticking and unticking, the
// checks before leaving, the consent question and the advanced settings.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "progress/Feedback.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgReleases.h"
#include "textui/TextDlgMaker.h"
#include "textui/TextDlgReleases.h"

namespace {

using textui_test::Console;

std::string msg(const char* key) { return Messages::getMessage(key); }

const std::string kScreens = std::string(KW_TEST_DATA) + "/wizard/screens/";

void expectScreen(const std::string& name, const std::string& screen) {
  const std::string path = kScreens + name + ".txt";
  if (std::getenv("KW_WIZARD_SCREENS_RECORD")) {
    test_support::writeFile(path, screen);
    return;
  }
  EXPECT_EQ(screen, test_support::TempDir::read(path)) << path;
}

// A page whose run() records that it ran and answers as told.
struct FakeSettings : Dialog {
  explicit FakeSettings(DialogResult answer) : answer(answer) {}
  DialogResult run() override {
    ++runs;
    return answer;
  }
  DialogResult answer;
  int runs = 0;
};

class ReleasesPage : public ::testing::Test {
 protected:
  ReleasesPage() {
    catfix::machine();
    Feedback::baseDirectory = home.file("vellacore");
  }
  // korvu 1.0 installed, offered 2.0 (and 1.0); mail not installed (1.1,
  // 1.0); legacy only for another system.
  void standard() {
    cat.product("korvu", {{"korvu-core"}});
    cat.product("mail", {{"mail-core"}});
    cat.product("legacy", {{"legacy-core"}});
    cat.build(cat.release("legacy", "l1", "1.0"), "l1.inf3", "Debian", "12");
    ReleasePtr k2 = cat.release("korvu", "k2", "2.0", "0", "Korvu 2.0");
    cat.build(k2, "k2.inf3");
    cat.build(cat.release("korvu", "k1", "1.0", "0", "Korvu 1.0"), "k1.inf3");
    cat.build(cat.release("mail", "m2", "1.1", "0", "Mail 1.1"), "m2.inf3");
    cat.build(cat.release("mail", "m1", "1.0", "0", "Mail 1.0"), "m1.inf3");
    catfix::loadPackages(repository, {"korvu-core 1.0-1"});
    cat.bm.calculateReleasesState(&repository);
    // The state calculation gives a move between versions the mode "update";
    // the page asks before every release in mode "upgrade".
    k2->updateMode = Release::UPGRADE;
  }
  TextDlgReleases* page() {
    dialog.reset(TextDlgMaker().makeReleases(cat.bm, repository));
    return dynamic_cast<TextDlgReleases*>(dialog.get());
  }
  std::string selected() {
    std::string ids;
    for (const std::string& id : cat.bm.getSelectedReleaseIds()) ids += (ids.empty() ? "" : " ") + id;
    return ids;
  }
  DialogResult run(const std::string& input) {
    Console console(input);
    const DialogResult r = dialog->run();
    out = console.output();
    rest = console.rest();
    return r;
  }
  bool shows(const std::string& text) const { return out.find(text) != std::string::npos; }

  test_support::TempDir home;
  catfix::Catalogue cat;
  Repository repository;
  std::unique_ptr<Dialog> dialog;
  std::string out, rest;
};

TEST_F(ReleasesPage, LinesTickingAndNumbers) {
  standard();
  TextDlgReleases* p = page();
  EXPECT_EQ(selected(), "k1");  // the installed release of the installed product
  EXPECT_EQ(run("q\n"), DIALOG_QUIT);
  expectScreen("releases_installed_ticked", out);
  EXPECT_FALSE(shows("legacy"));
  EXPECT_TRUE(shows("[F/b/q/s/1-4]: "));
  // 4 ticks mail (its first release), 2 selects korvu 2.0, 1 unticks korvu:
  // its releases go and mail's lines move up.
  EXPECT_EQ(run("4\n2\nq\n"), DIALOG_QUIT);
  EXPECT_EQ(selected(), "k2 m2");
  EXPECT_EQ(run("1\nq\n"), DIALOG_QUIT);
  EXPECT_EQ(selected(), "m2");
  expectScreen("releases_unticked", out.substr(out.rfind(msg("releases_page_hdr"))));
  EXPECT_EQ(p->itemCount, 4);
  EXPECT_EQ(run("9\nq\n"), DIALOG_QUIT);
  EXPECT_TRUE(shows("[F/b/q/s/1-4]: " + msg("wizard_prompt_action_or_number_retry") + " [F/b/q/s/1-4]: "));
  // Ticking korvu again selects its installed release.
  EXPECT_EQ(run("1\nq\n"), DIALOG_QUIT);
  EXPECT_EQ(selected(), "k1 m2");
}

TEST_F(ReleasesPage, ChecksBeforeLeaving) {
  standard();
  Feedback::set_enabled(false);  // decided: no consent question here
  page();
  // Nothing selected: the notice, then the page again.
  EXPECT_EQ(run("1\nf\n\nq\n"), DIALOG_QUIT);
  EXPECT_TRUE(shows("\n\n" + msg("releases_no_selected") + "\n" + msg("message_press_enter") + " "));
  size_t headers = 0;
  for (size_t p = out.find(msg("releases_page_hdr")); p != std::string::npos;
       p = out.find(msg("releases_page_hdr"), p + 1))
    ++headers;
  EXPECT_EQ(headers, 3u);
  // korvu 2.0 and mail: only korvu's upgrade is asked; "n" keeps the page.
  const std::string upgrade = msg("releases_upgrade_request1") + "korvu name 1.0" + msg("releases_upgrade_request2");
  EXPECT_EQ(run("1\n2\n4\nf\nn\nf\ny\n"), DIALOG_FORWARD);
  EXPECT_EQ(selected(), "k2 m2");
  size_t asked = 0;
  for (size_t p = out.find(upgrade); p != std::string::npos; p = out.find(upgrade, p + 1)) ++asked;
  EXPECT_EQ(asked, 2u);
  EXPECT_EQ(rest, "");
}

// The question names the product and its installed version between the
// two texts; in Korean the particle follows them.
TEST_F(ReleasesPage, TheUpgradeQuestionInKorean) {
  standard();
  Feedback::set_enabled(false);
  page();
  Messages::setLocale("ko_KR");
  // As in ChecksBeforeLeaving: korvu 2.0 and mail selected, the upgrade refused.
  const DialogResult r = run("1\nf\n\n1\n2\n4\nf\nn\nq\n");
  Messages::setLocale("en_US");
  EXPECT_EQ(r, DIALOG_QUIT);
  EXPECT_TRUE(shows("korvu name 1.0이(가) 설치되었습니다.")) << out;
}

TEST_F(ReleasesPage, Compatibility) {
  Feedback::set_enabled(true);
  {
    // An error: a message, no question.
    cat.product("a", {{"a-core"}});
    cat.product("b", {{"b-core"}});
    cat.products["a"]->incompatibleWith.push_back("b");
    cat.build(cat.release("a", "a1", "1.0"), "a1.inf3");
    cat.build(cat.release("b", "b1", "1.0"), "b1.inf3");
    cat.bm.calculateReleasesState(&repository);
    page();
    EXPECT_EQ(run("1\n3\nf\n\nq\n"), DIALOG_QUIT);
    EXPECT_TRUE(shows((formatMessage("err_incompatible_products") % "a name" % "b name").str() + "\n\n" +
                      msg("message_press_enter")));
    EXPECT_FALSE(shows("[Y/n]"));
  }
}

TEST_F(ReleasesPage, CompatibilityWarningAsksOnce) {
  Feedback::set_enabled(true);
  cat.product("a", {{"a-core"}});
  cat.product("b", {{"b-core"}});
  auto a = cat.release("a", "a1", "1.0", "0", "A one");
  a->bestWith.emplace("b", "12.0");
  cat.build(a, "a1.inf3");
  cat.build(cat.release("b", "b1", "11.5", "0", "B old"), "b1.inf3");
  cat.bm.calculateReleasesState(&repository);
  page();
  EXPECT_EQ(run("1\n3\nf\nn\nf\n\n"), DIALOG_FORWARD);
  const std::string question = "\nA one works better with b name 12.0, but B old was selected\n\n" +
                               msg("question_continue") + " [Y/n]: ";
  size_t asked = 0;
  for (size_t p = out.find(question); p != std::string::npos; p = out.find(question, p + 1)) ++asked;
  EXPECT_EQ(asked, 2u) << out;
}

TEST_F(ReleasesPage, ConsentAskedOnceOnSuccessfulForward) {
  standard();
  page();
  ASSERT_TRUE(Feedback::is_undecided());
  EXPECT_EQ(run("f\n\n"), DIALOG_FORWARD);  // korvu 1.0 is up to date: no upgrade question
  EXPECT_TRUE(shows("\n\n" + msg("ask_customer_feedback") + " [Y/n]: "));
  EXPECT_FALSE(Feedback::is_undecided());
  EXPECT_TRUE(Feedback::is_enabled());
  page();
  EXPECT_EQ(run("b\n"), DIALOG_BACK);
  EXPECT_EQ(run("f\n"), DIALOG_FORWARD);
  EXPECT_FALSE(shows(msg("ask_customer_feedback")));
}

TEST_F(ReleasesPage, EmptyCatalogueAndAdvancedSettings) {
  TextDlgReleases* p = page();
  EXPECT_EQ(run("s\nq\n"), DIALOG_QUIT);  // 'S' without a settings page only redraws
  expectScreen("releases_empty_catalogue", out.substr(0, out.find(" [b/q]: ") + 8));
  std::ostringstream system;
  Opsys().print(system);
  EXPECT_TRUE(shows((formatMessage("releases_no_avail") % system.str()).str() + "\n\n\n"));
  FakeSettings back(DIALOG_BACK), quit(DIALOG_QUIT);
  p->advSettings = &back;
  EXPECT_EQ(run("s\nb\n"), DIALOG_BACK);
  EXPECT_EQ(back.runs, 1);
  p->advSettings = &quit;
  EXPECT_EQ(run("s\n"), DIALOG_QUIT);
  EXPECT_EQ(quit.runs, 1);
}

}  // namespace
