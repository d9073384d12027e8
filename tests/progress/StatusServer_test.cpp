#include "progress/StatusServer.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <thread>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../support/PrivateNamespace.h"
#include "StatusPeers.h"
#include "driver/Options.h"
#include "foundation/InstallerLock.h"
#include "messages/Messages.h"
#include "progress/Progress.h"
#include "support/IsolatedMain.h"

namespace {

using kwtest::eventually;
using kwtest::Peer;
using kwtest::queryStatus;
using kwtest::wellFormed;

const std::string kParseError = "<error text=\"error parse request\" />";
const std::string kNoCookie = "<error text=\"not specified secure cookie in request\" />";
const std::string kBadCookie = "<error text=\"secure cookie don't match\" />";

std::string stageElement(unsigned n, const char* id, const char* key) {
  return "<stage stage=\"" + std::to_string(n) + "\" stage_n=\"4\" id=\"" + id + "\" title=\"" +
         Messages::getMessage(key) + "\" />";
}

// Ended children of this process that nobody has waited for.
int zombieChildren() {
  int count = 0;
  for (const auto& e : std::filesystem::directory_iterator("/proc")) {
    std::ifstream in(e.path() / "stat");
    std::string line;
    if (!std::getline(in, line)) continue;
    auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    int ppid;
    rest >> state >> ppid;
    if (state == 'Z' && ppid == ::getpid()) ++count;
  }
  return count;
}

class StatusServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    kwtest::removeStatusSegment();
    Options::get().statusCookie.clear();
    // This program is the namespace's first process: servers of earlier
    // tests end as its children.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  void TearDown() override {
    if (!test_support::inPrivateNamespace()) return;
    stopStatusServer();
    EXPECT_TRUE(eventually([] { return InstallerLock::isLockedByOther(1) == 0; }));
    kwtest::removeStatusSegment();
  }
  // Starts the server and waits until it listens.
  void start() {
    startStatusServer();
    ASSERT_TRUE(eventually(kwtest::statusPortListening));
  }
  static bool serverGone() { return InstallerLock::isLockedByOther(1) == 0 && !kwtest::statusPortListening(); }
};

// Answers made directly, without a server.
TEST_F(StatusServerTest, AnswersTable) {
  Progress().stage(PROGRESS_RESOLV, 3);
  Progress().step("checking_deps", "Checking \"deps\" & <more>");
  const std::string running = "<progress>" + stageElement(2, "resolv", "progress_stage_resolv") +
                              "<step step=\"1\" step_n=\"3\" id=\"checking_deps\" "
                              "title='Checking &quot;deps&quot; &amp; &lt;more&gt;' /></progress>";
  struct Case {
    const char* cookie;  // stored
    std::string request;
    std::string answer;
  } cases[] = {
      {"", "", kParseError},
      {"", "not xml <", kParseError},
      {"", "<a><b></a>", kParseError},
      {"", "<request/>", running},
      {"", "<r cookie=\"anything\"/>", running},
      {"s3cret", "<r/>", kNoCookie},
      {"s3cret", "<?xml version=\"1.0\"?><!-- none -->", kNoCookie},
      {"s3cret", "<r cookie=\"S3CRET\"/>", kBadCookie},
      {"s3cret", "<r cookie=\"s3cre\"/>", kBadCookie},
      {"s3cret", "<r cookie=\"s3crets\"/>", kBadCookie},
      {"s3cret", "<r cookie=\"\"/>", kBadCookie},
      {"s3cret", "<any><x/></any>", kNoCookie},
      {"s3cret", "<r cookie=\"s3cret\"/>", running},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    Progress().setStatusCookie(c.cookie);
    std::string answer = answerStatusRequest(c.request, true);
    EXPECT_EQ(answer, c.answer);
    EXPECT_TRUE(wellFormed(answer)) << answer;
  }
  // Without the check the cookie does not matter.
  EXPECT_EQ(answerStatusRequest("<r/>", false), running);

  Progress().fail("it broke & <stopped>");
  EXPECT_EQ(answerStatusRequest("<r cookie=\"s3cret\"/>", true),
            "<progress finished=\"true\" failed=\"true\"><error>it broke &amp; &lt;stopped&gt;</error>" +
                stageElement(2, "resolv", "progress_stage_resolv") +
                "<step step=\"1\" step_n=\"3\" id=\"checking_deps\" "
                "title='Checking &quot;deps&quot; &amp; &lt;more&gt;' /></progress>");
  Progress().finish();
  std::string finished = answerStatusRequest("<r cookie=\"s3cret\"/>", true);
  EXPECT_EQ(finished.rfind("<progress finished=\"true\"><stage ", 0), 0u) << finished;
}

// Whatever the texts hold, every answer is well-formed XML: a title cut
// inside a character, control characters, character-reference look-alikes.
TEST_F(StatusServerTest, AnswersStayWellFormed) {
  const std::string titles[] = {
      std::string(4094, 'y') + "\xc3\xa9",  // cut after its first byte
      "bell\x07 tab\t nl\n cr\r",
      "&#x1; &#xZZ; &#1;",
      "bad \xff\xfe utf8 \xed\xa0\x80 surrogate",
      "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80",
  };
  for (const auto& t : titles) {
    Progress().stage(PROGRESS_INST, 1);
    Progress().step(t, t);
    Progress().fail(t);
    std::string answer = answerStatusRequest("<r/>", true);
    EXPECT_TRUE(wellFormed(answer)) << answer;
  }
  Progress().step("x", "caf\xc3\xa9 \xe2\x82\xac");
  EXPECT_NE(answerStatusRequest("<r/>", true).find("title=\"caf\xc3\xa9 \xe2\x82\xac\""), std::string::npos);
}

TEST_F(StatusServerTest, ServesClientsCheckingTheCookie) {
  Options::get().statusCookie = "s3cret";
  Progress().stage(PROGRESS_DOWNLOAD, 2);
  Progress().step("download", "pkg-1.0");
  start();
  // The intermediate child has been waited for.
  EXPECT_EQ(zombieChildren(), 0);

  EXPECT_EQ(queryStatus("<r/>"), kNoCookie);
  EXPECT_EQ(queryStatus("<r cookie=\"S3CRET\"/>"), kBadCookie);
  EXPECT_EQ(queryStatus(""), kParseError);
  std::string answer = queryStatus("<r cookie=\"s3cret\"/>");
  EXPECT_EQ(answer, "<progress>" + stageElement(3, "download", "progress_stage_download") +
                        "<step step=\"1\" step_n=\"2\" id=\"download\" title=\"pkg-1.0\" /></progress>");
  EXPECT_TRUE(wellFormed(answer));

  // A second start finds the server running: it stores the new cookie and
  // starts nothing.
  int server = InstallerLock::isLockedByOther(1);
  ASSERT_NE(server, 0);
  Options::get().statusCookie = "other";
  startStatusServer();
  EXPECT_EQ(zombieChildren(), 0);
  EXPECT_EQ(InstallerLock::isLockedByOther(1), server);
  EXPECT_EQ(queryStatus("<r cookie=\"s3cret\"/>"), kBadCookie);
  EXPECT_EQ(queryStatus("<r cookie=\"other\"/>").rfind("<progress>", 0), 0u);
}

TEST_F(StatusServerTest, FinishedAnswerIsTheLast) {
  Progress().stage(PROGRESS_INST, 1);
  start();
  EXPECT_EQ(queryStatus("<r/>").rfind("<progress><stage ", 0), 0u);
  Progress().finish();
  std::string last = queryStatus("<r/>");
  EXPECT_EQ(last.rfind("<progress finished=\"true\"><stage ", 0), 0u) << last;
  EXPECT_TRUE(wellFormed(last));
  EXPECT_TRUE(eventually(serverGone));
  EXPECT_EQ(queryStatus("<r/>"), "refused\n");
  // The server marked the segment for removal on its way out.
  EXPECT_TRUE(eventually([] { return !kwtest::ipcsStatusSegment().present; }));
}

TEST_F(StatusServerTest, StopEndsTheServerAndIsHarmlessWithoutOne) {
  stopStatusServer();  // none runs
  Progress().stage(PROGRESS_INIT, 0);
  start();
  stopStatusServer();
  EXPECT_TRUE(eventually(serverGone));
  EXPECT_EQ(queryStatus("<r/>"), "refused\n");
  stopStatusServer();
}

// One client's trouble is its own: a reset, an oversized request or an idle
// connection costs that connection at most, and the next client is served.
TEST_F(StatusServerTest, MisbehavingClientsDoNotStopTheServer) {
  Progress().stage(PROGRESS_PREP, 10);
  start();
  for (int i = 0; i < 3; ++i) {
    Peer reset(Peer::python(kwtest::kStatusClient, {"reset", "<r/>"}));
    reset.wait();
  }
  EXPECT_EQ(queryStatus("<r/>").rfind("<progress>", 0), 0u);

  Peer big(Peer::python(kwtest::kStatusClient, {"big", std::to_string(kStatusRequestLimit + 1)}));
  EXPECT_EQ(big.readAll(), kParseError);
  big.wait();
  Peer limit(Peer::python(kwtest::kStatusClient, {"big", std::to_string(kStatusRequestLimit)}));
  EXPECT_EQ(limit.readAll().rfind("<progress>", 0), 0u);
  limit.wait();

  Peer idle(Peer::python(kwtest::kStatusClient, {"idle"}));
  ASSERT_EQ(idle.readLine(), "connected");
  auto begin = std::chrono::steady_clock::now();
  std::string answer = queryStatus("<r/>");
  auto waited = std::chrono::steady_clock::now() - begin;
  EXPECT_EQ(answer.rfind("<progress>", 0), 0u) << answer;
  EXPECT_LT(waited, std::chrono::seconds(kStatusConnectionSeconds + 3));
  idle.closeInput();
  EXPECT_EQ(idle.readAll(), kParseError);  // its time ran out with nothing read
  EXPECT_FALSE(serverGone());
}

double cpuSecondsOfThisThread() {
  struct rusage r;
  ::getrusage(RUSAGE_THREAD, &r);
  return r.ru_utime.tv_sec + r.ru_stime.tv_sec + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Unclosed nesting, and attributes of one element, cost the XML library time
// quadratic in their number: a request of the full 64 KiB of either is
// refused without parsing, and one without the cookie is refused on its root
// element.
TEST_F(StatusServerTest, DeepAndWideRequestsAreRefusedCheaply) {
  Progress().stage(PROGRESS_PREP, 10);
  std::string deep;
  while (deep.size() + 3 <= kStatusRequestLimit) deep += "<a>";
  std::string wide = "<r";
  for (int i = 0; wide.size() + 16 <= kStatusRequestLimit; ++i) wide += " a" + std::to_string(i) + "=''";
  wide += "/>";
  const struct {
    const char* what;
    std::string cookie, request, answer;
  } rows[] = {
      {"no cookie stored", "", deep, kParseError},
      {"without the cookie", "s3cret", "<r>" + deep.substr(3), kNoCookie},
      {"with a wrong cookie", "s3cret", "<r cookie='x'>" + deep.substr(15), kBadCookie},
      {"with the cookie", "s3cret", "<r cookie='s3cret'>" + deep.substr(21), kParseError},
      {"one element of many attributes", "", wide, kParseError},
      {"a sensible depth", "", "<a><b><c><d/></c></b></a>", "<progress>"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    Progress().setStatusCookie(row.cookie);
    const double before = cpuSecondsOfThisThread();
    const std::string answer = answerStatusRequest(row.request, true);
    EXPECT_LT(cpuSecondsOfThisThread() - before, 0.5);  // it took seconds when parsed
    EXPECT_EQ(answer.substr(0, row.answer.size()), row.answer);
  }
  Progress().setStatusCookie("");
  start();
  EXPECT_EQ(queryStatus(deep), kParseError);
  EXPECT_EQ(queryStatus(wide), kParseError);
  EXPECT_EQ(queryStatus("<r/>").rfind("<progress>", 0), 0u);
}

// Clients are served side by side: idle connections and one that trickles
// its request byte by byte do not hold up a correct query.
TEST_F(StatusServerTest, IdleAndSlowClientsDoNotDelayOthers) {
  Progress().stage(PROGRESS_PREP, 10);
  start();
  std::vector<std::unique_ptr<Peer>> idle;
  for (int i = 0; i < 8; ++i) {
    idle.emplace_back(new Peer(Peer::python(kwtest::kStatusClient, {"idle"})));
    ASSERT_EQ(idle.back()->readLine(), "connected");
  }
  Peer slow(Peer::python(kwtest::kStatusClient, {"slow"}));
  ASSERT_EQ(slow.readLine(), "connected");
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // a few of its bytes are in
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_EQ(queryStatus("<r/>").rfind("<progress>", 0), 0u);
  // One connection at a time made this wait 10 s per earlier client.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(kStatusConnectionSeconds / 2));

  // The slow client's blanks are no document; its answer comes when it ends.
  slow.closeInput();
  EXPECT_EQ(slow.readAll(), kParseError);
  for (auto& p : idle) ::kill(p->pid(), SIGKILL);
  idle.clear();
  EXPECT_EQ(queryStatus("<r/>").rfind("<progress>", 0), 0u);
  EXPECT_FALSE(serverGone());
}

}  // namespace

// The server leaves its control groups when "/sys/fs/cgroup/systemd"
// exists: an empty tree in here keeps the host's groups out of the tests.
KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().withTmpfs("/sys/fs/cgroup"));
