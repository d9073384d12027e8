// The web session table: cookie parsing and results, expiry on a replaced
// clock, one active session, eviction, the form of ids and tokens, and the
// takeover of the installer's session id.

#include "webserver/WebSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "support/TestSupport.h"

namespace {

timeval fakeNow{1700000000, 250000};
timeval fakeClock() { return fakeNow; }

class WebSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    webSessions().clear();
    webSessionClock = fakeClock;
    fakeNow = {1700000000, 250000};
    ::unsetenv("KW_WEB_UI_SESSION_ID");
  }
  void TearDown() override { webSessions().clear(); }

  WebSession* made() {
    WebSession* s = nullptr;
    EXPECT_EQ(createSession(&s), 0);
    return s;
  }
  static std::string idOf(const WebSession* s) { return s->variables.at("sessionID"); }
  static int check(const std::string& header, WebSession** out) { return checkSession(header.c_str(), out); }
};

}  // namespace

KW_TEST_CHILD(PrintSessionId) {
  seedSessionIds();
  WebSession* s = nullptr;
  createSession(&s);
  test_support::printChildValue("id", s->variables.at("sessionID"));
}

TEST_F(WebSessionTest, CookieHeaders) {
  WebSession* a = made();
  activateSession(a);
  const std::string id = idOf(a);
  const std::string longName(5001, 'n'), name5000(5000, 'n'), value5000(5000, 'v');
  struct Row {
    std::string header;
    int result;
  } rows[] = {
      {"sessionID=" + id, 0},
      {" \t sessionID=" + id, 0},
      {"a=1; sessionID=" + id + "; b=2", 0},
      {"sessionID=" + id + "\r\nX-Other: y", 0},
      {"sessionID=wrong; sessionID=" + id, 0},
      {"=x; sessionID=" + id, 0},
      {name5000 + "=1; sessionID=" + id, 0},
      {"v=" + value5000 + "; sessionID=" + id, 0},
      {"sessionID=" + id + ";", 4},
      {"sessionID=" + id + "; ", 4},
      {"sessionID = " + id, 4},
      {"sessionID =" + id, 4},
      {"sessionID", 4},
      {"a=1", 4},
      {" ", 4},
      {"a;sessionID=" + id, 4},
      {longName + "=1; sessionID=" + id, 4},
      {"v=" + value5000 + "v; sessionID=" + id, 4},
      {"sessionID=" + std::string(24, 'q'), 2},
      {"sessionID=", 2},
  };
  for (const Row& row : rows) {
    WebSession* out = a;
    EXPECT_EQ(check(row.header, &out), row.result) << row.header.substr(0, 80);
    EXPECT_EQ(out, row.result == 0 ? a : nullptr) << row.header.substr(0, 80);
  }
  // The variables are the cookies of the latest lookup, no more.
  WebSession* out = nullptr;
  ASSERT_EQ(check("a=1;  b = 2 ;sessionID=" + id, &out), 0);
  EXPECT_EQ(a->variables, (std::map<std::string, std::string>{{"a", "1"}, {"b ", " 2 "}, {"sessionID", id}}));
  ASSERT_EQ(check("sessionID=" + id, &out), 0);
  EXPECT_EQ(a->variables, (std::map<std::string, std::string>{{"sessionID", id}}));

  // No header: a new session that must log in.
  for (const char* header : {static_cast<const char*>(nullptr), ""}) {
    WebSession* fresh = nullptr;
    EXPECT_EQ(checkSession(header, &fresh), 3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->active);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(check("sessionID=" + idOf(fresh), &out), 3);
    EXPECT_EQ(out, fresh);
  }
}

TEST_F(WebSessionTest, ExpiryAndOneActiveSession) {
  WebSession* a = made();
  EXPECT_EQ(a->expires.tv_sec, fakeNow.tv_sec + 3600);
  const std::string id = idOf(a);
  WebSession* out = nullptr;
  EXPECT_EQ(check("sessionID=" + id, &out), 3);  // not logged in yet
  activateSession(a);
  fakeNow.tv_sec += 3599;
  EXPECT_EQ(check("sessionID=" + id, &out), 0);
  EXPECT_EQ(a->expires.tv_sec, fakeNow.tv_sec + 3600);
  EXPECT_EQ(a->expires.tv_usec, fakeNow.tv_usec);
  // At the expiry time itself the session lapses; a second look leaves its expiry alone.
  fakeNow = a->expires;
  const timeval expired = a->expires;
  EXPECT_EQ(check("sessionID=" + id, &out), 3);
  EXPECT_FALSE(a->active);
  fakeNow.tv_sec += 100;
  EXPECT_EQ(check("sessionID=" + id, &out), 3);
  EXPECT_EQ(a->expires.tv_sec, expired.tv_sec);
  EXPECT_EQ(a->expires.tv_usec, expired.tv_usec);
  EXPECT_EQ(out, a);

  // Logging in again under the same id works; a login elsewhere logs it out.
  activateSession(a);
  EXPECT_EQ(check("sessionID=" + id, &out), 0);
  WebSession* b = made();
  activateSession(b);
  EXPECT_EQ(check("sessionID=" + id, &out), 3);
  EXPECT_EQ(check("sessionID=" + idOf(b), &out), 0);
}

TEST_F(WebSessionTest, FullTableEvictsTheInactiveSessionThatExpiresFirst) {
  std::vector<std::string> ids;
  for (int i = 0; i < 32; ++i) {
    fakeNow.tv_sec += 10;
    ids.push_back(idOf(made()));
  }
  // The oldest session is logged in, so the second oldest is the one to go.
  activateSession(&webSessions().at(ids[0]));
  ASSERT_EQ(webSessions().size(), 32u);
  WebSession* s = nullptr;
  EXPECT_EQ(createSession(&s), 0);
  EXPECT_EQ(webSessions().size(), 32u);
  EXPECT_EQ(webSessions().count(ids[1]), 0u);
  EXPECT_EQ(webSessions().count(ids[0]), 1u);
  EXPECT_EQ(webSessions().count(ids[2]), 1u);
  // Equal times: the first id in byte order goes.
  for (auto& e : webSessions()) e.second.expires = fakeNow;
  const std::string first = webSessions().begin()->second.active ? std::next(webSessions().begin())->first
                                                                   : webSessions().begin()->first;
  EXPECT_EQ(createSession(&s), 0);
  EXPECT_EQ(webSessions().count(first), 0u);
  // Nothing inactive to evict: 5, and nothing handed out.
  for (auto& e : webSessions()) e.second.active = true;
  WebSession sentinel;
  WebSession* untouched = &sentinel;
  EXPECT_EQ(createSession(&untouched), 5);
  EXPECT_EQ(untouched, &sentinel);
  WebSession* out = s;
  EXPECT_EQ(checkSession(nullptr, &out), 5);
  EXPECT_EQ(out, nullptr);
}

TEST_F(WebSessionTest, IdsAndTokens) {
  std::set<std::string> ids;
  long letters[26] = {};
  test_support::TempDir dir;
  std::ofstream tokens(dir.file("tokens"));
  for (int i = 0; i < 10000; ++i) {
    WebSession* s = made();
    const std::string id = idOf(s);
    ASSERT_EQ(id.size(), 24u);
    for (char ch : id) {
      ASSERT_TRUE(ch >= 'a' && ch <= 'z') << id;
      ++letters[ch - 'a'];
    }
    ids.insert(id);
    if (i < 200) tokens << s->csrfToken << "\n";
    ASSERT_EQ(s->csrfToken.size(), 36u);
  }
  tokens.close();
  EXPECT_EQ(ids.size(), 10000u);
  // 240,000 letters: about 9,231 each, standard deviation about 94.
  for (int l = 0; l < 26; ++l) {
    EXPECT_GT(letters[l], 8700) << static_cast<char>('a' + l);
    EXPECT_LT(letters[l], 9750) << static_cast<char>('a' + l);
  }
  const auto py = test_support::runTool(
      "python3 -c 'import sys, uuid\n"
      "for line in open(sys.argv[1]):\n"
      "    t = line.strip(); u = uuid.UUID(t)\n"
      "    assert str(u) == t and u.version == 4 and u.variant == uuid.RFC_4122, t\n"
      "print(\"ok\")' " +
      dir.file("tokens"));
  EXPECT_EQ(py.out, "ok\n") << py.out;

  // Ids do not depend on the start time: two processes of the same second differ.
  const auto one = test_support::runChild("PrintSessionId", {});
  const auto two = test_support::runChild("PrintSessionId", {});
  const std::string a = test_support::childValue(one.out, "id"), b = test_support::childValue(two.out, "id");
  EXPECT_EQ(a.size(), 24u);
  EXPECT_NE(a, b);
}

TEST_F(WebSessionTest, CsrfTokenComparison) {
  WebSession* a = made();
  WebSession* b = made();
  EXPECT_TRUE(csrfTokenMatches(*a, a->csrfToken));
  EXPECT_FALSE(csrfTokenMatches(*a, b->csrfToken));
  EXPECT_FALSE(csrfTokenMatches(*a, a->csrfToken.substr(0, 35)));
  EXPECT_FALSE(csrfTokenMatches(*a, a->csrfToken + "0"));
  EXPECT_FALSE(csrfTokenMatches(*a, ""));
  WebSession none;
  EXPECT_FALSE(csrfTokenMatches(none, ""));
}

// The only test that takes an id over: it happens once per process.
TEST_F(WebSessionTest, TakeOver) {
  WebSession* out = nullptr;
  ::setenv("KW_WEB_UI_SESSION_ID", "", 1);
  EXPECT_EQ(check("sessionID=", &out), 2);
  for (const char* bad : {"abcdefghijklmnopqrstuvw", "ABCDEFGHIJKLMNOPQRSTUVWX", "abcdefghijklmnopqrstuvwxy",
                          "abcdefghijk1mnopqrstuvwx"}) {
    ::setenv("KW_WEB_UI_SESSION_ID", bad, 1);
    EXPECT_EQ(check(std::string("sessionID=") + bad, &out), 2) << bad;
    EXPECT_EQ(out, nullptr);
  }
  const std::string id = "installerhandedthisidout";
  WebSession* other = made();
  activateSession(other);
  ::setenv("KW_WEB_UI_SESSION_ID", id.c_str(), 1);
  EXPECT_EQ(check("sessionID=" + id + "x", &out), 2);
  EXPECT_EQ(check("sessionID=" + id, &out), 6);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(out->active);
  EXPECT_FALSE(other->active);
  EXPECT_EQ(out->csrfToken.size(), 36u);
  EXPECT_EQ(check("sessionID=" + id, &out), 0);
  // Logged out and evicted: the same id is not taken over a second time.
  activateSession(other);
  for (int i = 0; i < 40; ++i) {
    fakeNow.tv_sec += 1;
    made();
  }
  ASSERT_EQ(webSessions().count(id), 0u);
  EXPECT_EQ(check("sessionID=" + id, &out), 2);
  EXPECT_EQ(out, nullptr);
}
