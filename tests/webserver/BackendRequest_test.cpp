// The back-end request client against real peers on a local socket named by
// the environment (as a web server not forked from the back end is told it),
// in private namespaces with their own /tmp: the frame the peer receives, the
// answer handed back, a missing back end, a peer of another user, and the
// handles the holders keep.

#include "webserver/BackendRequest.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

namespace {

// A back end that accepts one connection, reads what comes within a short
// while, answers `answer` and closes.  What it received comes back through a pipe.
class Peer {
 public:
  explicit Peer(const std::string& answer, uid_t uid = 0) {
    int ready[2];
    if (::pipe(ready) != 0 || ::pipe(got_) != 0) return;
    ::unlink(WebUiTransport::socketPath().c_str());
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(got_[0]);
      if (uid != 0 && (::setgid(uid) != 0 || ::setuid(uid) != 0)) ::_exit(2);
      const int l = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      std::strncpy(a.sun_path, WebUiTransport::socketPath().c_str(), sizeof a.sun_path - 1);
      if (::bind(l, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(l, 4) != 0) ::_exit(3);
      if (::write(ready[1], "r", 1) != 1) ::_exit(4);
      const int c = ::accept(l, nullptr, nullptr);
      std::string received;
      char buf[65536];
      for (;;) {
        pollfd p{c, POLLIN, 0};
        if (::poll(&p, 1, 300) <= 0) break;
        const ssize_t n = ::read(c, buf, sizeof buf);
        if (n <= 0) break;
        received.append(buf, static_cast<size_t>(n));
      }
      if (!answer.empty() && ::write(c, answer.data(), answer.size()) < 0) ::_exit(5);
      ::close(c);
      if (::write(got_[1], received.data(), received.size()) < 0) ::_exit(6);
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(got_[1]);
    char r;
    ready_ = ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
  }
  ~Peer() { received(); }
  bool ready() const { return ready_; }
  // What the peer received; waits for it to end.
  std::string received() {
    if (pid_ > 0) {
      char buf[65536];
      ssize_t n;
      while ((n = ::read(got_[0], buf, sizeof buf)) > 0) received_.append(buf, static_cast<size_t>(n));
      ::close(got_[0]);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    return received_;
  }

 private:
  pid_t pid_ = -1;
  int got_[2] = {-1, -1};
  bool ready_ = false;
  std::string received_;
};

const char kRequest[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request><command value=\"get_current_page\" "
    "/></request>";

}  // namespace

KW_TEST_CHILD(RequestWithoutTransport) {
  try {
    WebUiTransport t;
    t.request("x");
  } catch (const error& e) {
    test_support::printChildValue("error", e.text());
  }
}

TEST(BackendRequest, Exchanges) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
  ::setenv(WebUiTransport::channelVariable, "/tmp/kw-backend.socket", 1);
  static WebUiTransport* holder = nullptr;  // one per source unit, as the page code keeps it
  {
    Peer peer("28\n<answer status=\"0\"/>\n<more/>");
    ASSERT_TRUE(peer.ready());
    EXPECT_EQ(sendBackendRequest(holder, kRequest), "<answer status=\"0\"/>\n<more/>");
    EXPECT_EQ(peer.received(), std::to_string(std::strlen(kRequest)) + "\n" + kRequest);
  }
  ASSERT_NE(holder, nullptr);
  WebUiTransport* first = holder;
  {
    Peer peer("0\n");
    EXPECT_EQ(sendBackendRequest(holder, "<request/>"), "");
    EXPECT_EQ(peer.received(), "10\n<request/>");
  }
  EXPECT_EQ(holder, first);
  EXPECT_EQ(WebUiTransport::users(), 1);
  {
    Peer peer("");
    try {
      sendBackendRequest(holder, "<request/>");
      ADD_FAILURE() << "an empty answer was taken";
    } catch (const error& e) {
      EXPECT_NE(e.text().find("WebUiTransport, line 385."), std::string::npos) << e.text();
    }
  }

  // No back end: a second holder is still made and kept, and the error says why.
  static WebUiTransport* other = nullptr;
  ::unlink(WebUiTransport::socketPath().c_str());
  try {
    sendBackendRequest(other, kRequest);
    ADD_FAILURE() << "no back end, no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text().rfind("Can't connect to backend: ", 0), 0u) << e.text();
    EXPECT_EQ(e.errorClass, 4);
    EXPECT_EQ(e.reportAgain, 2);
  }
  EXPECT_NE(other, nullptr);
  EXPECT_EQ(WebUiTransport::users(), 2);

  // A socket another user bound first gets nothing.
  {
    Peer peer("5\nstolen", 65534);
    ASSERT_TRUE(peer.ready());
    try {
      sendBackendRequest(holder, kRequest);
      ADD_FAILURE() << "an untrusted peer was answered";
    } catch (const error& e) {
      EXPECT_EQ(e.text(), std::string("Can't connect to backend: ") + std::strerror(EPERM) + "\n");
    }
    EXPECT_EQ(peer.received(), "");
  }

  const auto child = test_support::runChild("RequestWithoutTransport", {});
  EXPECT_NE(test_support::childValue(child.out, "error").find("WebUiTransport, line 555."), std::string::npos)
      << child.out;
}

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
