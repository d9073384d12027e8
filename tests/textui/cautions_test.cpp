// Release cautions in the wizard (message pages, in catalogue order) and in
// the web interface (collected texts), the console message page itself, and
// the web interface's fail state.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueFixture.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "textui/CautionCollector.h"
#include "textui/DlgMaker.h"
#include "textui/DlgMessage.h"
#include "textui/TextDlgMaker.h"
#include "textui/ConsoleSupport.h"
#include "webui/WebCautionCollector.h"
#include "webui/WebFailState.h"

namespace {

// Records the pages it makes and the order they run in.
class RecordingMaker : public TextDlgMaker {
 public:
  // Stands in for the console page: run only appends its text to the maker's list and always
  // reports DIALOG_DONE, so the collector moves straight on to the next caution.
  struct Page : DlgMessage {
    Page(const std::string& text, std::vector<std::string>& shown) : DlgMessage(text), shown(shown) {}
    DialogResult run() override {
      shown.push_back(text);
      return DIALOG_DONE;
    }
    std::vector<std::string>& shown;
  };
  // Each page holds a reference to this maker's shown list, so the maker has to outlive every page
  // it makes.
  DlgMessage* makeMessage(const std::string& text) override { return new Page(text, shown); }
  std::vector<std::string> shown;
};

using textui_test::Console;

class Cautions : public ::testing::Test {
 protected:
  ReleasePtr release(const std::string& id, const std::string& version, const std::string& caution, bool selected,
                     const std::string& installed = "") {
    ReleasePtr r = cat.release("korvu", id, version);
    r->state = Release::ACTUAL;
    // An empty installed version makes the release a fresh install; any other value makes it an
    // update from that version.
    r->updateMode = installed.empty() ? Release::INSTALL : Release::UPDATE;
    r->installedVersion = installed;
    r->caution = caution;
    r->selected = selected;
    return r;
  }
  catfix::Catalogue cat;
};

TEST_F(Cautions, SelectedReleasesShowTheirCautionsInCatalogueOrder) {
  // k1 is already at its installed version, k3 is not selected and k4 has no caution, so only k2's
  // and k5's texts are expected, in the order the releases were added.
  release("k1", "1.0", "Installed: never shown", true, "1.0");
  release("k2", "2.0", "Read this first", true, "1.0");
  release("k3", "3.0", "Not selected", false, "1.0");
  release("k4", "4.0", "", true, "1.0");  // no caution: no page
  release("k5", "5.0", "And this", true, "1.0");

  RecordingMaker maker;
  CautionCollector wizard(&maker);
  cat.bm.accept(wizard);
  EXPECT_EQ(maker.shown, (std::vector<std::string>{"Read this first", "And this"}));

  WebCautionCollector web;
  cat.bm.accept(web);
  EXPECT_EQ(web.cautions, (std::vector<std::string>{"Read this first", "And this"}));

  // A null release breaks the walk's invariant.
  EXPECT_THROW(wizard.visit(nullptr), error);
  EXPECT_THROW(web.visit(nullptr), error);
}

TEST(ConsoleMessagePage, ShowsTheTextAndWaitsForEnter) {
  TextDlgMaker maker;
  std::unique_ptr<Dialog> page(maker.makeMessage("Mind the gap"));
  {
    // The input holds two lines so the test can show that the page takes only the first (the
    // Enter) and leaves the second unread.
    Console console("\nnext line\n");
    EXPECT_EQ(page->run(), DIALOG_DONE);
    // The page prints two newlines, the text, then the press-Enter message followed by one space,
    // with no trailing newline.
    EXPECT_EQ(console.out.str(), "\n\nMind the gap\n" + Messages::getMessage("message_press_enter") + " ");
    std::string rest;
    std::getline(std::cin, rest);
    EXPECT_EQ(rest, "next line");  // only one line was taken
  }
  // With empty input the page meets end of input, so run has to throw an error of class 4 carrying
  // the lost-user text instead of returning.
  Console closed("");
  try {
    page->run();
    ADD_FAILURE() << "no error at the end of input";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.text(), Messages::getMessage("err_user_lost") + "\n");
  }
}

TEST(WebFailState, TheFailureSticks) {
  WebFailState state;
  EXPECT_NO_THROW(state.throwIfFailed());
  state.set({"welcome", "releases"}, "The download failed.\n");
  // Two rounds: a failure that has been reported once must still throw on the next check, and the
  // pages it was set with stay readable afterwards.
  for (int i = 0; i < 2; ++i) {
    try {
      state.throwIfFailed();
      ADD_FAILURE();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_NE(e.text().find("The download failed."), std::string::npos);
    }
  }
  EXPECT_EQ(state.pages(), (WebFailState::pages_t{"welcome", "releases"}));
}

}  // namespace
