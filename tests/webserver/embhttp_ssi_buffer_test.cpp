// An include page whose answer buffer fills up in the middle of a directive
// while the client reads slowly.  Runs in a private network namespace with
// small socket send buffers, so that the server keeps a part of its buffer
// instead of handing everything to the kernel.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "EmbhttpServer.h"
#include "support/IsolatedMain.h"
#include "support/TestSupport.h"

using namespace embhttp_test;
using test_support::TempDir;
using test_support::writeFile;

namespace {

bool smallSendBuffers() {
  std::ofstream f("/proc/sys/net/ipv4/tcp_wmem");
  f << "4096 16384 65536\n";
  return static_cast<bool>(f.flush());
}

// Sends the request, waits until the server has filled the socket, then reads it all.
std::string lateRead(int port, const std::string& request) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  int small = 4096;
  ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string out;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
    ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    char buf[65536];
    for (;;) {
      pollfd p{s, POLLIN, 0};
      if (::poll(&p, 1, 10000) <= 0) break;
      const ssize_t n = ::recv(s, buf, sizeof buf, 0);
      if (n <= 0) break;
      out.append(buf, static_cast<size_t>(n));
    }
  }
  ::close(s);
  return out;
}

}  // namespace

TEST(EmbhttpSsiBuffer, DirectiveAtTheEndOfTheBuffer) {
  if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for a private network namespace";
  TempDir dir;
  writeFile(dir.file("h.shtml"), "");
  Server s({}, {"-ports", "0"}, dir.path());
  // The buffer is 1 MiB and holds the answer's header first.
  const size_t room = (1u << 20) - exchange(s.port(), "HEAD /h.shtml HTTP/1.0\r\n\r\n").bytes.size();
  for (size_t k : {1, 4, 5, 12}) {
    const std::string text(room - k, 'x');
    writeFile(dir.file("edge.shtml"), text + "<!--#call say hello -->end");
    const std::string got = lateRead(s.port(), "GET /edge.shtml HTTP/1.0\r\n\r\n");
    const size_t p = got.find("\r\n\r\n");
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(got.size() - p - 4, text.size() + 8) << k;
    EXPECT_EQ(got.substr(got.size() - 8), "helloend") << k;
  }
}

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full().preparedBy(smallSendBuffers));
