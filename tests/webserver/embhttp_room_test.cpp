// Room made in a full connection table of requests that wait, the way logins
// wait for their password checks (kw-embhttp's /wait page lets them go for
// room): the oldest waiting request stays, the coarse network that holds the
// most gives up its newest one (also where each holds only a few, beside one
// that holds one), and a connection just accepted is not what the next
// newcomer closes.  In a private network namespace, with local routes for
// 10.0.0.0/8 and 192.0.2.0/24 on its loopback: the clients' addresses are all
// this machine's own.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EmbhttpServer.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().preparedBy([] {
  return test_support::runTool("ip route add local 10.0.0.0/8 dev lo").status == 0 &&
         test_support::runTool("ip route add local 192.0.2.0/24 dev lo").status == 0;
}));

using namespace embhttp_test;
using test_support::TempDir;

namespace {

constexpr int kTable = 1024;  // the engine's MAX_CONNECTIONS

void raiseFileLimit() {
  rlimit rl;
  ::getrlimit(RLIMIT_NOFILE, &rl);
  rl.rlim_cur = rl.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &rl);
}

// A connection to the server from the IPv4 address `source`; -1 when refused.
int connectFrom(int port, const std::string& source) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{}, to{};
  from.sin_family = to.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(s, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(s);
    return -1;
  }
  return s;
}

bool sendAll(int fd, const std::string& bytes) {
  return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Whether the server has closed the connection (or reset it).
bool closedByServer(int fd) {
  char b;
  const ssize_t n = ::recv(fd, &b, 1, MSG_PEEK | MSG_DONTWAIT);
  return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// What comes on the connection until the server closes it or nothing came for 5 s.
std::string readAnswer(int fd) {
  std::string got;
  char buf[4096];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) break;
    const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
    if (got.find("\r\n\r\n") != std::string::npos) break;
  }
  return got;
}

size_t occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = 0; (p = text.find(what, p)) != std::string::npos; ++p) ++n;
  return n;
}

// Waits (a minute at most) until the server's standard error holds `line` at
// least `times` times; its standard error then.
std::string awaitLog(const Server& s, const std::string& line, size_t times = 1) {
  std::string err;
  for (int i = 0; i < 3000; ++i) {
    err = s.err();
    if (occurrences(err, line) >= times) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return err;
}

// The grace of a new connection is the server's own rule (two seconds): every
// connection is past it once this much has passed since it was taken.
void pastTheGrace() { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); }

// A table of waiting requests, the oldest first: request i from address i.
// Those in `ordered` are sent once every earlier one waits, and wait before
// any later one is sent: their ages are the order of the list.  The others
// are sent together.
struct Waiting {
  std::vector<int> fds;
  ~Waiting() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
  void fill(const Server& s, const std::vector<std::string>& sources, const std::vector<size_t>& ordered) {
    const auto all = [&](size_t n) {
      const std::string err = awaitLog(s, "waiting ", n);
      ASSERT_EQ(occurrences(err, "waiting "), n) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
    };
    for (size_t i = 0; i < sources.size(); ++i) {
      const bool inTurn = std::find(ordered.begin(), ordered.end(), i) != ordered.end();
      if (inTurn) all(i);
      const int fd = connectFrom(s.port(), sources[i]);
      ASSERT_GE(fd, 0) << sources[i];
      fds.push_back(fd);
      ASSERT_TRUE(sendAll(fd, "GET /wait?id=" + std::to_string(i) + " HTTP/1.1\r\nHost: x\r\n\r\n"));
      if (inTurn) all(i + 1);
    }
    all(sources.size());
  }
};

}  // namespace

// A full table of waiting requests of different ages, and newcomers whose
// requests are being answered (they hold their slots): each newcomer takes the
// slot of the newest waiting request of the coarse network (IPv4 /16, all of
// loopback as one) that holds the most, never the oldest waiting request, which
// is the nearest to its turn.
TEST(EmbhttpRoom, FullTableOfWaitingRequestsKeepsTheOldest) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private network namespace";
  raiseFileLimit();
  std::vector<std::string> freshNetworks;  // 127.X.Y.1: a loopback /24 each, one coarse network
  for (int i = 0; i < kTable; ++i)
    freshNetworks.push_back("127." + std::to_string(1 + i / 256) + "." + std::to_string(i % 256) + ".1");
  // The oldest of another /16 (192.0.2.1), then 600 of 10.1/16 and the
  // newest, 423, of 10.2/16 (each /24 holds three at most).
  std::vector<std::string> networks{"192.0.2.1"};
  for (int i = 0; i < 600; ++i)
    networks.push_back("10.1." + std::to_string(i % 256) + "." + std::to_string(1 + i / 256));
  while (networks.size() < kTable) {
    const int i = static_cast<int>(networks.size());
    networks.push_back("10.2." + std::to_string(i % 256) + "." + std::to_string(1 + i / 256));
  }
  const struct {
    const char* name;
    const std::vector<std::string>& sources;
    std::vector<size_t> ordered;  // sent in turn (see Waiting::fill)
    std::vector<int> letGo;       // the waiting requests closed for three newcomers, in turn
    std::vector<int> kept;
  } cases[] = {
      {"fresh /24s of loopback", freshNetworks, {0, 1, 1020, 1021, 1022, 1023}, {1023, 1022, 1021}, {0, 1, 1020}},
      {"one /16 holds the most", networks, {0, 1, 597, 598, 599, 600, 601, 1023}, {600, 599, 598}, {0, 1, 601, 1023}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Server s({"--quiet-timeout", "600", "--head-timeout", "600"}, {"-ports", "0"}, dir.path());
    ASSERT_GT(s.port(), 0) << s.err();
    Waiting table;
    table.fill(s, c.sources, c.ordered);
    pastTheGrace();
    std::vector<int> newcomers;
    for (size_t n = 0; n < c.letGo.size(); ++n) {
      const int fd = connectFrom(s.port(), "127.0.0.1");
      ASSERT_GE(fd, 0);
      newcomers.push_back(fd);
      ASSERT_TRUE(sendAll(fd, "GET /never HTTP/1.1\r\nHost: x\r\n\r\n"));
      const std::string line = "let go " + std::to_string(c.letGo[n]) + "\n";
      const std::string err = awaitLog(s, line);
      EXPECT_NE(err.find(line), std::string::npos) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
      EXPECT_EQ(occurrences(err, "let go "), n + 1) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
    }
    for (size_t n = 0; n < c.letGo.size(); ++n) EXPECT_TRUE(closedByServer(table.fds[c.letGo[n]])) << c.letGo[n];
    for (int k : c.kept) EXPECT_FALSE(closedByServer(table.fds[k])) << k;
    for (int fd : newcomers) {
      EXPECT_FALSE(closedByServer(fd));
      ::close(fd);
    }
    EXPECT_EQ(s.err().find("discarding socket"), std::string::npos);
  }
}

// A browser's new connection spends its first moments in its TLS handshake
// or sending its head, as an attacker's stalled ones do: accepted a moment
// ago, it is not what the next newcomer's room is made of while older
// connections are there, and its request is served.
TEST(EmbhttpRoom, ConnectionJustAcceptedIsNotWhatMakesRoom) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private network namespace";
  raiseFileLimit();
  std::vector<std::string> sources;
  for (int i = 0; i < kTable; ++i)
    sources.push_back("127." + std::to_string(1 + i / 256) + "." + std::to_string(i % 256) + ".1");
  TempDir dir;
  Server s({"--quiet-timeout", "600", "--head-timeout", "600"}, {"-ports", "0"}, dir.path());
  ASSERT_GT(s.port(), 0) << s.err();
  Waiting table;
  table.fill(s, sources, {1021, 1022, 1023});
  pastTheGrace();
  // The browser's connection, silent so far (still in its handshake, say).
  const int browser = connectFrom(s.port(), "127.0.0.1");
  ASSERT_GE(browser, 0);
  std::string err = awaitLog(s, "let go 1023\n");
  ASSERT_NE(err.find("let go 1023\n"), std::string::npos) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
  // Another newcomer needs room at once.
  const int other = connectFrom(s.port(), "127.0.0.2");
  ASSERT_GE(other, 0);
  ASSERT_TRUE(sendAll(other, "GET /never HTTP/1.1\r\nHost: x\r\n\r\n"));
  err = awaitLog(s, "let go 1022\n");
  EXPECT_NE(err.find("let go 1022\n"), std::string::npos) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
  ASSERT_TRUE(sendAll(browser, "GET /echo HTTP/1.1\r\nHost: x\r\n\r\n"));
  EXPECT_EQ(readAnswer(browser).rfind("HTTP/1.1 200 OK", 0), 0u) << s.err().substr(0, 3000);
  EXPECT_FALSE(closedByServer(table.fds[0]));
  ::close(browser);
  ::close(other);
}

// A full table of waiting requests from many coarse networks (IPv4 /16s of
// 10/8) that each hold a few, below the allowance of a /24 or beyond it, sent
// before the administrator's one from a coarse network of its own
// (192.0.2.1), which is the newest waiting request: newcomers from the
// attackers' networks take the slots of the networks that hold the most,
// never the administrator's, also when the attacker keeps new connections
// inside the grace (silent ones, opened just before the newcomers) to have the
// waiting requests go first.
TEST(EmbhttpRoom, NetworkHoldingFewKeepsItsWaitingRequest) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private network namespace";
  raiseFileLimit();
  // The i-th attacker address: 10.(i mod N).(i / N).1, a /24 of its own in one of N /16s.
  const auto attackers = [](int count, int networks) {
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i)
      sources.push_back("10." + std::to_string(i % networks) + "." + std::to_string(i / networks) + ".1");
    return sources;
  };
  const struct {
    const char* name;
    int waiting;         // the attackers' waiting requests, before the administrator's
    int networks;        // the /16s they come from
    int silent;          // silent connections then opened in the first of those /16s, one each
    int holdingTheMost;  // the first this many /16s hold the most once those are in
  } cases[] = {
      {"256 /16s holding four each", kTable - 1, 256, 0, 255},
      {"256 /16s holding four each, new silent ones inside the grace", 1000, 256, kTable - 1001, 23},
      {"64 /16s holding sixteen each", kTable - 1, 64, 0, 63},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    Server s({"--quiet-timeout", "600", "--head-timeout", "600"}, {"-ports", "0"}, dir.path());
    ASSERT_GT(s.port(), 0) << s.err();
    std::vector<std::string> sources = attackers(c.waiting, c.networks);
    const size_t admin = sources.size();
    sources.push_back("192.0.2.1");
    Waiting table;
    table.fill(s, sources, {admin});
    pastTheGrace();
    std::vector<int> held;
    for (int i = 0; i < c.silent; ++i) {
      const int fd = connectFrom(s.port(), "10." + std::to_string(i) + ".201.1");
      ASSERT_GE(fd, 0);
      held.push_back(fd);
    }
    // Newcomers from the attackers' /16s, right after (inside the grace of the silent ones).
    const std::string closing = "connection table full, closing a connection of ";
    for (int n = 0; n < 3; ++n) {
      const int network = (c.networks - 1 + n * 7) % c.networks;
      const int fd = connectFrom(s.port(), "10." + std::to_string(network) + ".250.1");
      ASSERT_GE(fd, 0);
      held.push_back(fd);
      ASSERT_TRUE(sendAll(fd, "GET /never HTTP/1.1\r\nHost: x\r\n\r\n"));
      const std::string err = awaitLog(s, closing, n + 1);
      ASSERT_EQ(occurrences(err, closing), n + 1) << err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
    }
    const std::string err = s.err();
    const std::string tail = err.substr(err.size() > 3000 ? err.size() - 3000 : 0);
    EXPECT_EQ(err.find(closing + "192.0.2.1"), std::string::npos) << tail;
    EXPECT_EQ(err.find("let go " + std::to_string(admin) + "\n"), std::string::npos) << tail;
    EXPECT_FALSE(closedByServer(table.fds[admin]));
    // Each from a /16 that held the most.
    for (size_t at = 0; (at = err.find(closing, at)) != std::string::npos; ++at) {
      const std::string whose = err.substr(at + closing.size(), err.find(' ', at + closing.size()) - at - closing.size());
      if (whose.rfind("10.", 0) == 0) {
        EXPECT_LT(std::stoi(whose.substr(3)), c.holdingTheMost) << whose;
      }
    }
    for (int fd : held) ::close(fd);
  }
}
