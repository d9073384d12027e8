// The web UI transport in a private mount namespace with its own /tmp: the
// server side (its socket in a directory of its own) in this process against
// python3 and socat peers, the client side against socat servers.

#include "webui/WebUiTransport.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tinyxml.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/IsolatedMain.h"
#include "support/Process.h"
#include "support/TestSupport.h"

namespace {

using test_support::Process;
using test_support::ProcessSetup;

const std::string kClient = std::string(KW_SOURCE_DIR) + "/tests/webui/webui_client.py";

ProcessSetup withInput() {
  ProcessSetup s;
  s.pipeInput = true;
  return s;
}

// A python3 client of this process's server with the given options; returns
// once it is connected.
std::unique_ptr<Process> client(std::vector<std::string> options) {
  std::vector<std::string> argv{"/usr/bin/python3", kClient, "--socket", WebUiTransport::socketPath()};
  argv.insert(argv.end(), options.begin(), options.end());
  auto p = std::make_unique<Process>(argv, withInput());
  EXPECT_EQ(p->readLine(10000), "connected");
  return p;
}

// What a "read" client received: "received N" and the bytes.
std::string received(Process& p) {
  const std::string head = p.readLine(15000);
  if (head.rfind("received ", 0) != 0) return "<no answer: " + head + ">";
  return p.readAll();
}

struct Limits {
  Limits(int idleMs, int connectionMs) {
    WebUiTransport::idleTimeoutMs = idleMs;
    WebUiTransport::connectionDeadlineMs = connectionMs;
  }
  ~Limits() {
    WebUiTransport::idleTimeoutMs = 1800 * 1000;
    WebUiTransport::connectionDeadlineMs = 10 * 1000;
  }
};

double cpuSeconds() {
  rusage u;
  ::getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Ends the test program when a wait does not return in time: a wait that
// spins or hangs fails at once instead of at the suite's time limit.
class Watchdog {
 public:
  explicit Watchdog(int seconds) : thread_([this, seconds] {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
      std::fprintf(stderr, "the wait did not return within %d s\n", seconds);
      std::_Exit(1);
    }
  }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      finished_ = true;
    }
    done_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable done_;
  bool finished_ = false;
  std::thread thread_;
};

#define NEEDS_NAMESPACE() \
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private /tmp"

// The parts of a path.
struct stat statOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) st.st_mode = 0;
  return st;
}

// A socket bound at PATH and closed again, as a run killed outright leaves it.
void deadSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << path;
  ::close(fd);
}

TEST(TransportServer, SocketFileAndHandles) {
  NEEDS_NAMESPACE();
  std::string path, directory;
  {
    WebUiTransport server(WebUiTransport::SERVER);
    path = WebUiTransport::socketPath();
    directory = path.substr(0, path.rfind('/'));
    EXPECT_TRUE(std::regex_match(path, std::regex("/tmp/kitwright_webui\\.[A-Za-z0-9]{6}/socket"))) << path;
    EXPECT_TRUE(S_ISSOCK(statOf(path).st_mode));
    EXPECT_EQ(statOf(path).st_mode & 07777, 0700u);
    EXPECT_TRUE(S_ISDIR(statOf(directory).st_mode));
    EXPECT_EQ(statOf(directory).st_mode & 07777, 0700u);
    EXPECT_EQ(statOf(directory).st_uid, ::geteuid());
    EXPECT_EQ(::umask(022), 022u) << "the process umask is restored";

    // Every handle reaches the one transport; the last going closes it.
    {
      WebUiTransport other(WebUiTransport::CLIENT);
      EXPECT_EQ(WebUiTransport::users(), 2);
    }
    EXPECT_EQ(WebUiTransport::users(), 1);
    EXPECT_EQ(::access(path.c_str(), F_OK), 0);
  }
  EXPECT_EQ(WebUiTransport::users(), 0);
  EXPECT_NE(::access(directory.c_str(), F_OK), 0) << "the socket and its directory go with the server";

  // Without a transport every operation is an internal error naming its check.
  WebUiTransport none;
  const std::vector<std::pair<std::function<void()>, std::string>> calls = {
      {[&] { none.waitCommand(); }, "line 528."},
      {[&] { none.getCommand(); }, "line 535."},
      {[&] { none.sendAnswer(TiXmlDocument()); }, "line 548."},
      {[&] { none.request("x"); }, "line 555."},
  };
  for (const auto& c : calls) {
    try {
      c.first();
      ADD_FAILURE() << c.second;
    } catch (const error& e) {
      EXPECT_NE(e.text().find("WebUiTransport, " + c.second), std::string::npos) << e.text();
    }
  }
}

// What runs killed outright left is removed at the next start: this user's
// channel directories whose socket nobody listens on.  Another account's
// directory of the same form, a link, a channel that still answers and what
// else a directory holds stay.
TEST(TransportServer, ChannelsLeftByKilledRunsGoAtTheStart) {
  NEEDS_NAMESPACE();
  const std::string dead = "/tmp/kitwright_webui.dead01", empty = "/tmp/kitwright_webui.empty1",
                    nobodys = "/tmp/kitwright_webui.nobody", more = "/tmp/kitwright_webui.more01",
                    link = "/tmp/kitwright_webui.link01", live = "/tmp/kitwright_webui.live01";
  for (const auto& d : {dead, empty, nobodys, more}) ASSERT_EQ(::mkdir(d.c_str(), 0700), 0) << d;
  deadSocket(dead + "/socket");
  deadSocket(nobodys + "/socket");
  ASSERT_EQ(::chown(nobodys.c_str(), 65534, 65534), 0);
  deadSocket(more + "/socket");
  test_support::writeFile(more + "/other", "x");
  ASSERT_EQ(::symlink(more.c_str(), link.c_str()), 0);
  ASSERT_EQ(::mkdir(live.c_str(), 0700), 0);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s/socket", live.c_str());
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listening, 2), 0);
  {
    WebUiTransport server(WebUiTransport::SERVER);
    EXPECT_NE(::access(dead.c_str(), F_OK), 0);
    EXPECT_NE(::access(empty.c_str(), F_OK), 0);
    for (const auto& d : {nobodys + "/socket", more + "/other", link, live + "/socket"})
      EXPECT_EQ(::access(d.c_str(), F_OK), 0) << d;
  }
  ::close(listening);
}

TEST(TransportServer, FramesAndOrderOfClients) {
  NEEDS_NAMESPACE();
  WebUiTransport server(WebUiTransport::SERVER);

  // One byte per write is assembled; an empty payload is complete at once.
  auto a = client({"--payload", "<request><command value=\"x\"/></request>", "--bytewise"});
  ASSERT_TRUE(server.waitCommand());
  EXPECT_EQ(server.getCommand(), "<request><command value=\"x\"/></request>");
  TiXmlDocument doc;
  doc.Parse("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<kitwright status=\"ok\">\n  <page id=\"p\" />\n</kitwright>");
  server.sendAnswer(doc);
  const std::string compact =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><kitwright status=\"ok\"><page id=\"p\" /></kitwright>";
  EXPECT_EQ(received(*a), std::to_string(compact.size()) + "\n" + compact);

  auto b = client({"--raw", "0\\n"});
  ASSERT_TRUE(server.waitCommand());
  EXPECT_EQ(server.getCommand(), "");

  // A second client waits until the first is answered.
  auto c = client({"--payload", "second"});
  EXPECT_EQ(c->readLine(400), "") << "answered before its turn";
  {
    test_support::CaptureStderr err;
    server.sendAnswer(std::string("first"));
    server.sendAnswer(std::string("again"));
    EXPECT_NE(err.text().find("Warning: XML answer is already sent (try to send 'again'"), std::string::npos);
  }
  EXPECT_EQ(received(*b), "5\nfirst");
  ASSERT_TRUE(server.waitCommand());
  EXPECT_EQ(server.getCommand(), "second");
  server.sendAnswer(std::string(""));
  EXPECT_EQ(received(*c), "0\n");

  // A connection that was not answered is dropped by the next wait.
  auto d = client({"--payload", "unanswered"});
  ASSERT_TRUE(server.waitCommand());
  auto e = client({"--payload", "next"});
  ASSERT_TRUE(server.waitCommand());
  EXPECT_EQ(received(*d), "");
  EXPECT_EQ(server.getCommand(), "next");
}

TEST(TransportServer, BrokenClientsAreDroppedAndTheNextServed) {
  NEEDS_NAMESPACE();
  WebUiTransport server(WebUiTransport::SERVER);
  const struct {
    const char* raw;
    const char* after;
  } broken[] = {
      {"5\\nab", "close"},             // ends before its frame is complete
      {"99999999999\\n", "read"},      // declares more than 16 MiB
      {"3\\nabcdef", "read"},          // more bytes than declared
      {"<request/>", "read"},          // no length line
      {"                                                                      ", "read"},
  };
  for (const auto& b : broken) {
    SCOPED_TRACE(b.raw);
    auto bad = client({"--raw", b.raw, "--after", b.after});
    auto good = client({"--payload", "fine"});
    const auto start = std::chrono::steady_clock::now();
    {
      Watchdog watchdog(10);
      ASSERT_TRUE(server.waitCommand());
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(server.getCommand(), "fine");
    server.sendAnswer(std::string("ok"));
    EXPECT_EQ(received(*good), "2\nok");
    if (std::string(b.after) == "read") {
      EXPECT_EQ(received(*bad), "");
    }
  }
}

TEST(TransportServer, SilentClientCostsNothingUntilItsDeadline) {
  NEEDS_NAMESPACE();
  Limits limits(60 * 1000, 2000);
  WebUiTransport server(WebUiTransport::SERVER);
  auto silent = client({"--raw", "5\\nab", "--after", "hold"});
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  auto waiting = client({"--payload", "after the silent one"});  // keeps the listener readable
  const double cpu = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  {
    Watchdog watchdog(10);
    ASSERT_TRUE(server.waitCommand());
  }
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(server.getCommand(), "after the silent one");
  EXPECT_GE(waited, std::chrono::milliseconds(1800));
  EXPECT_LT(cpuSeconds() - cpu, 0.1) << "the wait spun";
  server.sendAnswer(std::string("x"));
  EXPECT_EQ(received(*waiting), "1\nx");
}

TEST(TransportServer, IdleLimitRaisesTimeout) {
  NEEDS_NAMESPACE();
  Limits limits(300, 2000);
  WebUiTransport server(WebUiTransport::SERVER);
  EXPECT_THROW(server.waitCommand(), WebUiTransport::timeout);
}

TEST(TransportServer, ClientLeavingEarlyAndManyDescriptors) {
  NEEDS_NAMESPACE();
  // Over 1,100 descriptors open: the server's own ones lie above 1023.
  rlimit lim;
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &lim), 0);
  if (lim.rlim_cur < 2048 && lim.rlim_max >= 2048) {
    lim.rlim_cur = 2048;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lim), 0);
  }
  if (lim.rlim_cur < 2048) GTEST_SKIP() << "descriptor limit below 2048";
  std::vector<int> held;
  for (int i = 0; i < 1100; ++i) held.push_back(::open("/dev/null", O_RDONLY | O_CLOEXEC));
  ASSERT_GT(held.back(), 1023);
  {
    WebUiTransport server(WebUiTransport::SERVER);
    auto gone = client({"--payload", "leaving", "--after", "close"});
    EXPECT_EQ(gone->readLine(5000), "closed");
    gone->wait();
    ASSERT_TRUE(server.waitCommand());
    EXPECT_EQ(server.getCommand(), "leaving");
    {
      test_support::CaptureStderr err;
      server.sendAnswer(std::string(1 << 20, 'a'));  // more than the socket buffer takes
      EXPECT_NE(err.text().find("ERROR: write to xml_fd: "), std::string::npos);
    }
    auto next = client({"--payload", "still here"});
    ASSERT_TRUE(server.waitCommand());
    EXPECT_EQ(server.getCommand(), "still here");
    server.sendAnswer(std::string("yes"));
    EXPECT_EQ(received(*next), "3\nyes");
  }
  for (int fd : held) ::close(fd);
}

// Whether a socket bound to PATH listens: the socket file appears at the
// bind, a moment before the listen, and a connection in between is refused.
bool listening(const std::string& path) {
  std::ifstream table("/proc/net/unix");
  for (std::string line; std::getline(table, line);) {
    if (line.size() <= path.size() || line.compare(line.size() - path.size() - 1, std::string::npos, " " + path) != 0)
      continue;
    std::istringstream fields(line);
    std::string slot, references, protocol, flags;
    fields >> slot >> references >> protocol >> flags;
    if (flags == "00010000") return true;  // accepts connections
  }
  return false;
}

// The client side against socat servers that read the request and answer
// with the given file.  Each takes one connection.  It binds a name of this
// process's own, and only once it listens (a loaded machine may take seconds
// to start it) does its socket take the name the client was given.
const char kBackEnd[] = "/tmp/kw-transport-test-backend.socket";

std::unique_ptr<Process> socatServer(const std::string& answerFile) {
  ::unlink(kBackEnd);
  const std::string own = "/tmp/kw-transport-test-" + std::to_string(::getpid()) + ".socket";
  ::unlink(own.c_str());
  auto p = std::make_unique<Process>(std::vector<std::string>{
      "socat", "UNIX-LISTEN:" + own, "SYSTEM:read n; head -c $n >/dev/null; cat " + answerFile});
  for (int i = 0; i < 3000 && !listening(own); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(::rename(own.c_str(), kBackEnd), 0) << "socat did not listen";
  return p;
}

TEST(TransportClient, Answers) {
  NEEDS_NAMESPACE();
  ::setenv(WebUiTransport::channelVariable, kBackEnd, 1);
  WebUiTransport handle(WebUiTransport::CLIENT);
  ::unsetenv(WebUiTransport::channelVariable);
  EXPECT_EQ(WebUiTransport::socketPath(), kBackEnd) << "the client keeps the path it was given";
  ::unlink(kBackEnd);
  try {
    handle.request("<request/>");
    ADD_FAILURE() << "no back end, no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), std::string("Can't connect to backend: ") + std::strerror(ENOENT) + "\n");
    EXPECT_EQ(e.errorClass, 4);
  }

  test_support::TempDir dir;
  std::string big(1 << 20, 'x');
  for (size_t i = 0; i < big.size(); i += 4096) big[i] = static_cast<char>('a' + i / 4096 % 26);
  test_support::writeFile(dir.file("big"), std::to_string(big.size()) + "\n" + big);
  {
    auto server = socatServer(dir.file("big"));
    EXPECT_EQ(handle.request(std::string(100000, 'r')), big);
  }
  const std::pair<const char*, const char*> wrong[] = {
      {"10\nabc", "the length line says 10 bytes, 3 arrived"},
      {"2\nabc", "the length line says 2 bytes, 3 arrived"},
      {"abc", "no length line"},
  };
  for (const auto& w : wrong) {
    test_support::writeFile(dir.file("wrong"), w.first);
    auto server = socatServer(dir.file("wrong"));
    try {
      handle.request("<request/>");
      ADD_FAILURE() << "took " << w.first;
    } catch (const error& e) {
      EXPECT_EQ(e.text(), std::string("Incomplete answer from backend: ") + w.second + "\n");
      EXPECT_EQ(e.errorClass, 4);
    }
  }
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::only({"--mount"}).withTmpfs("/tmp", "size=64m"));
