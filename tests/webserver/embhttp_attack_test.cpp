// The HTTP server engine under slow-client attacks (slowhttptest's slow
// headers, slow bodies and slow reading at once): a client owing its body and
// one that never reads are dropped, other clients are served, and the server
// waits on its slow clients instead of spinning.  A program of its own: the
// attack, the server and the clients keep more than one processor busy, which
// the suite accounts for (tests/CMakeLists.txt).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "EmbhttpServer.h"
#include "support/TestSupport.h"

using namespace embhttp_test;
using test_support::TempDir;

TEST(EmbhttpEngine, SlowAndStalledClientsAreDropped) {
  TempDir dir;
  // Attackers and the client that must still be served share 127.0.0.1: no cap on one address's share.
  Server s({"--head-timeout", "3", "--stall-timeout", "3", "--client-limit", "0"}, {"-ports", "0"}, dir.path());
  const std::string url = "http://127.0.0.1:" + std::to_string(s.port());
  const long before = s.cpuTicks();
  // The slow readers' answers (three each) go whole into the kernel's socket
  // buffers, as 500 kB ones did (about 1.5 MB per connection); larger ones
  // only made the server copy hundreds of megabytes, and on two loaded cores
  // its passes over the connections took seconds.
  const std::string common = " -c 200 -r 200 -l 9 -i 1 -p 3 2>&1 >/dev/null";
  const std::string attacks = "(slowhttptest -H -u " + url + "/echo" + common + " & slowhttptest -B -s 100000 -u " +
                              url + "/post" + common + " & slowhttptest -X -k 3 -n 2 -w 1 -y 16 -z 8 -u " + url +
                              "/big?n=50000" + common + " & wait) >/dev/null 2>&1";
  auto attack = std::async(std::launch::async, [&] { return std::system(attacks.c_str()); });
  // A 10 MB POST without its body, and a client that never reads.
  auto noBody = std::async(std::launch::async, [&] {
    auto t0 = std::chrono::steady_clock::now();
    Reply r = exchange(s.port(), "POST /post HTTP/1.1\r\nContent-Length: 10000000\r\n\r\n", 8000);
    return std::make_pair(r.closed, std::chrono::steady_clock::now() - t0);
  });
  auto noRead = std::async(std::launch::async, [&] {
    const int fd = connectLoopback(s.port(), nullptr, false, 4096);
    if (fd < 0) return ~size_t{0};  // refused: fails the check below
    const std::string req = "GET /big?n=50000000 HTTP/1.1\r\n\r\n";
    ::send(fd, req.data(), req.size(), 0);
    // Not a byte is read until the server has closed its end (its socket
    // leaves the established state; what it had sent still waits in the
    // kernel): on two loaded cores the server's passes over the attack's
    // 600 connections took seconds, and a fixed wait ran out before its
    // check of this one.
    sockaddr_in me{};
    socklen_t length = sizeof me;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&me), &length);
    const std::string open = "ss -tnH state established '( sport = :" + std::to_string(s.port()) +
                             " and dport = :" + std::to_string(ntohs(me.sin_port)) + " )'";
    std::this_thread::sleep_for(std::chrono::seconds(3));
    for (int i = 0; i < 60 && !test_support::runShell(open, false).out.empty(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Draining ends at the server's close, well before 50 MB.
    size_t got = 0;
    char buf[65536];
    ssize_t n;
    while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0) got += static_cast<size_t>(n);
    ::close(fd);
    return got;
  });
  int served = 0;
  for (int i = 0; i < 8; ++i) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // A generous answer time: the machine may be busy with more than this test.
    if (exchange(s.port(), "GET /echo HTTP/1.0\r\n\r\n", 8000).bytes.rfind("HTTP/1.1 200 OK", 0) == 0) ++served;
  }
  auto nb = noBody.get();
  EXPECT_TRUE(nb.first);
  EXPECT_LT(nb.second, std::chrono::seconds(7));
  EXPECT_LT(noRead.get(), 50000000u);
  EXPECT_EQ(served, 8);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  // A server spinning on its slow clients takes a whole core (over 1,000 ticks
  // in this time); one that waits on them takes a few hundred at most, more on
  // a loaded machine.
  EXPECT_LT(s.cpuTicks() - before, 700) << "CPU ticks spent on slow clients";
  attack.get();
}
