// The HTTP server engine through the kw-embhttp tool: the embedding
// interface, request parsing and keep-alive, refusals, hostile clients,
// limits, TLS, access rules, threads and inetd mode.

#include <sys/resource.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "EmbhttpServer.h"
#include "support/TestSupport.h"
#include "webserver/embhttp/defs.h"

using namespace embhttp_test;
using test_support::TempDir;
using test_support::readFile;
using test_support::runTool;
using test_support::writeFile;

namespace {

const std::string kPeer = std::string(KW_SOURCE_DIR) + "/tests/webserver/http_peer.py";
const std::string kPython = "/usr/bin/python3";

// The statuses a strict HTTP/1.1 client (h11) reads from the bytes, for requests of these methods.
std::string h11Statuses(const std::string& bytes, const std::vector<std::string>& methods) {
  TempDir d;
  writeFile(d.file("answers"), bytes);
  std::string cmd = kPython + " " + kPeer + " h11check " + d.file("answers");
  for (auto& m : methods) cmd += " " + m;
  auto r = runTool(cmd);
  return r.status == 0 ? r.out.substr(0, r.out.find('\n')) : "h11 failed: " + r.out;
}

std::string curl(const std::string& args) { return runTool("curl -s --max-time 10 " + args).out; }

void raiseFileLimit() {
  rlimit rl;
  ::getrlimit(RLIMIT_NOFILE, &rl);
  rl.rlim_cur = rl.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &rl);
}

std::string makeCertificate(const TempDir& dir) {
  const std::string pem = dir.file("server.pem");
  auto r = runTool("{ openssl req -x509 -newkey rsa:2048 -nodes -keyout " + dir.file("key.pem") + " -out " +
                   dir.file("cert.pem") + " -days 1 -subj /CN=localhost && cat " + dir.file("cert.pem") + " " +
                   dir.file("key.pem") + " > " + pem + "; }");
  EXPECT_EQ(r.status, 0) << r.out;
  return pem;
}

}  // namespace

TEST(EmbhttpInterface, PatternsVariablesAndOutput) {
  using embhttp::match_pattern;
  EXPECT_TRUE(match_pattern("/a*", "/a/b"));
  EXPECT_TRUE(match_pattern("*", "/"));
  EXPECT_TRUE(match_pattern("*", ""));
  EXPECT_TRUE(match_pattern("/a*c*e", "/abcde"));
  EXPECT_FALSE(match_pattern("/a*c", "/abcd"));
  EXPECT_FALSE(match_pattern("/A", "/a"));
  EXPECT_TRUE(match_pattern("/echo", "/echo"));
  EXPECT_FALSE(match_pattern("/echo", "/echox"));

  const std::string text = "x=1&xy=2&X=3";
  char dst[20];
  EXPECT_EQ(embhttp::embhttp_get_var("x", text.data(), static_cast<int>(text.size()), dst, sizeof dst), 1);
  EXPECT_STREQ(dst, "1");
  EXPECT_EQ(embhttp::embhttp_get_var("xy", text.data(), static_cast<int>(text.size()), dst, sizeof dst), 1);
  EXPECT_STREQ(dst, "2");
  EXPECT_EQ(embhttp::embhttp_get_var("y", text.data(), static_cast<int>(text.size()), dst, sizeof dst), -1);
  const std::string enc = "v=a%41+b%zz&e=";
  EXPECT_EQ(embhttp::embhttp_get_var("v", enc.data(), static_cast<int>(enc.size()), dst, sizeof dst), 7);
  EXPECT_STREQ(dst, "aA b%zz");
  EXPECT_EQ(embhttp::embhttp_get_var("e", enc.data(), static_cast<int>(enc.size()), dst, sizeof dst), 0);
  const std::string longv = "v=" + std::string(40, 'q');
  EXPECT_EQ(embhttp::embhttp_get_var("v", longv.data(), static_cast<int>(longv.size()), dst, sizeof dst), 19);
  EXPECT_EQ(embhttp::embhttp_get_var("v", longv.data(), static_cast<int>(longv.size()), dst, 1), 0);

  char out[8];
  embhttp::embhttp_arg arg{};
  arg.out.buf = out;
  arg.out.len = sizeof out;
  EXPECT_EQ(embhttp::embhttp_printf(&arg, "%s", "abcdefghij"), 7);
  EXPECT_EQ(std::string(out, 7), "abcdefg");
  EXPECT_EQ(embhttp::embhttp_printf(&arg, "x"), 0);
  EXPECT_EQ(arg.out.num_bytes, 7);
}

TEST(EmbhttpEngine, PagesThroughCurl) {
  TempDir dir;
  Server s({}, {"-ports", "0"}, dir.path());
  ASSERT_GT(s.port(), 0) << s.err();
  const std::string base = "http://127.0.0.1:" + std::to_string(s.port());
  std::string echo = curl("-H 'Cookie: a=1' -H 'Cookies: wrong' '" + base + "/echo?a=%41'");
  EXPECT_NE(echo.find("REQUEST_METHOD=GET\nREQUEST_URI=/echo\nQUERY_STRING=a=%41\nREMOTE_ADDR=127.0.0.1\n"),
            std::string::npos)
      << echo;
  EXPECT_NE(echo.find("header Cookie=a=1\n"), std::string::npos) << echo;
  EXPECT_NE(echo.find("var a=1:A\n"), std::string::npos);
  EXPECT_NE(curl("'" + base + "/echo'").find("QUERY_STRING=(null)\n"), std::string::npos);
  EXPECT_NE(curl("'" + base + "/echo?'").find("QUERY_STRING=\n"), std::string::npos);
  EXPECT_NE(curl("'" + base + "/%65cho'").find("REQUEST_URI=/echo\n"), std::string::npos);
  EXPECT_NE(curl("-g 'http://[::1]:" + std::to_string(s.port()) + "/echo'").find("REMOTE_ADDR=::1\n"),
            std::string::npos);

  // A form whose body arrives in two parts.
  Reply r = exchange(s.port(), {"POST /post HTTP/1.1\r\nContent-Length: 11\r\n\r\nhello", " world"}, 2000, nullptr,
                     false, false, 300);
  EXPECT_NE(r.bytes.find("length=11 md5=5eb63bbbe01eeed093cb22bb8f5acdc3"), std::string::npos) << r.bytes;
  EXPECT_TRUE(r.closed);
  const std::string big = curl("'" + base + "/big?n=3000000' | md5sum");
  const std::string want = runTool("python3 -c \"import sys;sys.stdout.write(''.join(chr(97+i%26) for i in "
                                   "range(3000000)))\" | md5sum")
                               .out;
  EXPECT_EQ(big, want);

  // A page's answer that gives its length keeps the connection for the next
  // request; one without a length ends it, and its head says so (a client
  // would send its next request into the closing socket), as does the page's
  // own Connection line, never doubled.
  Reply kept = exchange(s.port(), "GET /big?n=10 HTTP/1.1\r\nHost: x\r\n\r\nGET /big?n=3 HTTP/1.1\r\nHost: x\r\n\r\n", 1000);
  EXPECT_FALSE(kept.closed);
  EXPECT_EQ(kept.bytes.find("Connection"), std::string::npos) << kept.bytes;
  EXPECT_NE(kept.bytes.find("\r\n\r\nabcdefghijHTTP/1.1 200 OK\r\n"), std::string::npos) << kept.bytes;
  EXPECT_EQ(kept.bytes.substr(kept.bytes.size() - 7), "\r\n\r\nabc") << kept.bytes;
  for (const char* request : {"GET /big?n=10&bare=1 HTTP/1.1\r\nHost: x\r\n\r\n", "GET /echo HTTP/1.1\r\nHost: x\r\n\r\n",
                              "HEAD /big?n=10 HTTP/1.1\r\nHost: x\r\n\r\n"}) {
    Reply page = exchange(s.port(), request, 2000);
    EXPECT_TRUE(page.closed) << request;
    const std::string head = page.bytes.substr(0, page.bytes.find("\r\n\r\n") + 2);
    const size_t at = head.find("\r\nConnection: close\r\n");
    EXPECT_NE(at, std::string::npos) << page.bytes;
    EXPECT_EQ(head.find("Connection", at + 4), std::string::npos) << head;
  }
}

TEST(EmbhttpEngine, DepartedClientsEndPagesOnce) {
  TempDir dir;
  Server s({}, {"-ports", "0"}, dir.path());
  for (int i = 0; i < 3; ++i) exchange(s.port(), "GET /never HTTP/1.1\r\n\r\n", 200);
  std::string err;
  for (int i = 0; i < 50; ++i) {
    err = s.err();
    if (err.size() >= 3 * std::strlen("never: CONNECTION_ERROR\n")) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(s.err(), "never: CONNECTION_ERROR\nnever: CONNECTION_ERROR\nnever: CONNECTION_ERROR\n");
}

TEST(EmbhttpEngine, CatchAllKeepsTheWorkingDirectoryPrivate) {
  TempDir dir;
  writeFile(dir.file("secret.txt"), "SECRET");
  ::mkdir(dir.file("sub").c_str(), 0755);
  writeFile(dir.file("sub/index.html"), "SECRET");
  writeFile(dir.file("x.cgi"), "#!/bin/sh\necho SECRET\n");
  ::chmod(dir.file("x.cgi").c_str(), 0755);
  writeFile(dir.file("x.shtml"), "SECRET");
  writeFile(dir.file(".htpasswd"), "u:r:SECRET\n");
  Server s({"--catch-all"}, {"-ports", "0"}, dir.path());
  for (const char* method : {"GET", "POST", "PUT", "DELETE", "HEAD"}) {
    for (const char* path : {"/secret.txt", "/sub/", "/sub", "/x.cgi", "/x.shtml", "/.htpasswd", "/", "/%2e%2e/",
                             "/sub/../secret.txt", "/sub%2f..%2fsecret.txt"}) {
      Reply r = exchange(s.port(), std::string(method) + " " + path + " HTTP/1.0\r\nContent-Length: 0\r\n\r\n");
      EXPECT_EQ(r.bytes.find("SECRET"), std::string::npos) << method << " " << path;
      // The password file in the directory demands a login first; either way nothing is served.
      EXPECT_TRUE(r.bytes.rfind("HTTP/1.1 404 ", 0) == 0 || r.bytes.rfind("HTTP/1.1 401 ", 0) == 0)
          << method << " " << path << ": " << r.bytes;
    }
  }
}

TEST(EmbhttpEngine, RequestTable) {
  TempDir dir;
  ::mkfifo(dir.file("fifo").c_str(), 0644);
  ::mkdir(dir.file("sub").c_str(), 0755);
  ::mkdir(dir.file("d\r\nX: y").c_str(), 0755);
  Server s({}, {"-ports", "0"}, dir.path());
  struct Row {
    std::string request;
    std::vector<std::string> statuses;
    bool closed;
    std::vector<std::string> methods;
    std::string mustHold;
  } rows[] = {
      {"GET / HTTP/1.\n\n", {"HTTP/1.1 400 Bad request"}, true, {"GET"}, ""},
      {"GETS /x HTTP/1.1\r\n\r\n", {"HTTP/1.1 404 Not Found"}, false, {"GET"}, ""},
      {"get /x HTTP/1.1\r\n\r\n", {"HTTP/1.1 501 Method Not Implemented"}, true, {"GET"}, ""},
      {"GET /x HTTP/1.2\r\n\r\n", {"HTTP/1.1 505 HTTP version not supported"}, false, {"GET"}, ""},
      {"GET /x HTTP/1.1 \r\n\r\n", {"HTTP/1.1 400 Bad HTTP version"}, true, {"GET"}, ""},
      {"GET  /x   HTTP/1.1\r\n\r\n", {"HTTP/1.1 404 Not Found"}, false, {"GET"}, ""},
      {"GET ../x HTTP/1.1\r\n\r\n", {"HTTP/1.1 400 Bad URI"}, false, {"GET"}, ""},
      {"GET x HTTP/1.1\r\n\r\n", {"HTTP/1.1 400 Bad URI"}, false, {"GET"}, ""},
      {"GET /fifo HTTP/1.1\r\n\r\n", {"HTTP/1.1 403 Forbidden"}, false, {"GET"}, ""},
      {"GET /x.htpasswd HTTP/1.1\r\n\r\n", {"HTTP/1.1 403 Forbidden"}, false, {"GET"}, ""},
      {"GET /sub HTTP/1.1\r\n\r\n", {"HTTP/1.1 301 Moved Permanently"}, false, {"GET"}, "\r\nLocation: /sub/\r\n"},
      {"GET /d%0d%0aX:%20y HTTP/1.1\r\n\r\n",
       {"HTTP/1.1 301 Moved Permanently"},
       false,
       {"GET"},
       "\r\nLocation: /d%0D%0AX%3A%20y/\r\n"},
      {"PUT /x HTTP/1.1\r\nContent-Length: 0\r\n\r\n", {"HTTP/1.1 401 Unauthorized"}, false, {"PUT"}, ""},
      {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
       {"HTTP/1.1 501 Transfer-Encoding Not Implemented"},
       true,
       {"POST"},
       ""},
      {"POST /x HTTP/1.1\r\nContent-Length: 4x\r\n\r\nabcd", {"HTTP/1.1 400 Bad Content-Length"}, true, {"POST"}, ""},
      {"POST /x HTTP/1.1\r\nContent-Length: 4\r\nContent-Length: 5\r\n\r\nabcd",
       {"HTTP/1.1 400 Bad Content-Length"},
       true,
       {"POST"},
       ""},
      {"POST /x HTTP/1.1\r\nContent-Length: 26\r\n\r\nGET /echo HTTP/1.1\r\nA: b\r\n\r\n",
       {"HTTP/1.1 404 Not Found"},
       true,
       {"POST"},
       ""},
      {"POST /post HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n",
       {"HTTP/1.1 413 Request Entity Too Large"},
       true,
       {"POST"},
       ""},
      {"GET /a HTTP/1.1\r\n\r\nHEAD /b HTTP/1.1\r\n\r\nGET /c HTTP/1.1\r\n\r\n",
       {"HTTP/1.1 404 Not Found", "HTTP/1.1 404 Not Found", "HTTP/1.1 404 Not Found"},
       false,
       {"GET", "HEAD", "GET"},
       ""},
      {"GET /a HTTP/1.1\r\nConnection: Close\r\n\r\nGET /b HTTP/1.1\r\n\r\n", {"HTTP/1.1 404 Not Found"}, true, {"GET"}, ""},
      {"GET /a HTTP/1.1\r\nConnection: close, TE\r\n\r\n", {"HTTP/1.1 404 Not Found"}, true, {"GET"}, ""},
      {"GET /a HTTP/1.1\r\nConnection: clos\r\n\r\n", {"HTTP/1.1 404 Not Found"}, false, {"GET"}, ""},
      {"GET /a HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", {"HTTP/1.1 404 Not Found"}, true, {"GET"}, ""},
      {"GET /echo HTTP/1.1\r\n\r\nGET /a HTTP/1.1\r\n\r\n", {"HTTP/1.1 200 OK"}, true, {"GET"}, ""},
      // A head takes at most 16 KiB; the client still sending a longer one reads the refusal.
      {"GET /echo HTTP/1.1\r\nX-Test: " + std::string(16000, 'a') + "\r\n\r\n", {"HTTP/1.1 200 OK"}, true, {"GET"}, ""},
      {"GET /echo HTTP/1.1\r\nX-Test: " + std::string(100000, 'a') + "\r\n\r\n",
       {"HTTP/1.1 400 Request is too big"},
       true,
       {"GET"},
       ""},
  };
  for (const Row& row : rows) {
    Reply r = exchange(s.port(), row.request, 400);
    EXPECT_EQ(statusLines(r.bytes), row.statuses) << row.request << "\n" << r.bytes;
    EXPECT_EQ(r.closed, row.closed) << row.request;
    if (!row.mustHold.empty()) {
      EXPECT_NE(r.bytes.find(row.mustHold), std::string::npos) << r.bytes;
    }
    EXPECT_EQ(r.bytes.find("\r\nX: y"), std::string::npos);
    std::string want;
    for (auto& st : row.statuses) want += (want.empty() ? "" : " ") + st.substr(9, 3);
    EXPECT_EQ(h11Statuses(r.bytes, row.methods), want) << row.request;
  }
  // A client that half-closes after its request still gets the answer.
  Reply r = exchange(s.port(), {"GET /x HTTP/1.1\r\n\r\n"}, 1000, nullptr, true);
  EXPECT_EQ(statusLines(r.bytes), std::vector<std::string>{"HTTP/1.1 404 Not Found"});
  EXPECT_TRUE(r.closed);
  r = exchange(s.port(), {"GET /x HTTP/1.1\r\n\r\n"}, 1000, nullptr, false, true);
  EXPECT_EQ(statusLines(r.bytes), std::vector<std::string>{"HTTP/1.1 404 Not Found"});
}

TEST(EmbhttpEngine, TenThousandPipelinedRequestsInOrder) {
  TempDir dir;
  Server s({}, {"-ports", "0"}, dir.path());
  std::string all;
  std::vector<std::string> methods;
  for (int i = 0; i < 10000; ++i) {
    methods.push_back(i % 3 == 1 ? "HEAD" : "GET");
    all += methods.back() + " /missing HTTP/1.1\r\n\r\n";
  }
  Reply r = exchange(s.port(), all, 3000);
  EXPECT_EQ(statusLines(r.bytes).size(), 10000u);
  const std::string h = h11Statuses(r.bytes, methods);
  EXPECT_EQ(h.size(), 10000u * 4 - 1) << h.substr(0, 200);
}

// Requests pipelined ahead of one the server refuses (or one that asks to
// close) are all answered, in order, then the refusal, and then the
// connection closes; what the client sent after it is never answered.  In
// plain HTTP and in TLS, with the client still sending while it reads.
TEST(EmbhttpEngine, PipelinedRequestsBeforeARefusalAreAllAnswered) {
  TempDir dir;
  const std::string pem = makeCertificate(dir);
  Server plain({}, {"-ports", "0"}, dir.path());
  Server tls({}, {"-ports", "0s", "-ssl_cert", pem}, dir.path());
  ASSERT_GT(plain.port(), 0) << plain.err();
  ASSERT_GT(tls.port(), 0) << tls.err();
  const std::string good = "GET /missing HTTP/1.1\r\nHost: x\r\n\r\n";
  struct Row {
    std::string last;    // the request after the good ones
    std::string status;  // its answer
  } rows[] = {
      // A chunked body that smuggles a request of its own.
      {"POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
       "2b\r\nGET /smuggled HTTP/1.1\r\nHost: x\r\n\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 501 Transfer-Encoding Not Implemented"},
      {"GET /x HTTP/1.1\r\nX\x01Y: z\r\n\r\n", "HTTP/1.1 400 Bad request"},
      {"GET /x HTTP/1.1\r\nHost: x\r\nContent-Length: 4x\r\n\r\nabcd", "HTTP/1.1 400 Bad Content-Length"},
      {"GET / HTTP/1.\n\n", "HTTP/1.1 400 Bad request"},
      {"GET /x HTTP/1.1 \r\n\r\n", "HTTP/1.1 400 Bad HTTP version"},
      {"GET /x HTTP/1.1\r\nX-Test: " + std::string(20000, 'a') + "\r\n\r\n", "HTTP/1.1 400 Request is too big"},
      {"GET /last HTTP/1.1\r\nConnection: close\r\n\r\n", "HTTP/1.1 404 Not Found"},
  };
  for (const Row& row : rows) {
    std::string bytes;
    for (int i = 0; i < 250; ++i) bytes += good;
    bytes += row.last;
    for (int i = 0; i < 249; ++i) bytes += good;
    writeFile(dir.file("requests"), bytes);
    for (const Server* s : {&plain, &tls}) {
      const bool isTls = s == &tls;
      auto r = runTool("timeout 120 " + kPython + " " + kPeer + " pipeline " + std::to_string(s->port()) + " " +
                       (isTls ? "1 " : "0 ") + dir.file("requests") + " " + dir.file("answers"));
      const std::string answers = readFile(dir.file("answers"));
      const std::vector<std::string> lines = statusLines(answers);
      std::vector<std::string> want(250, "HTTP/1.1 404 Not Found");
      want.push_back(row.status);
      EXPECT_EQ(lines.size(), want.size()) << (isTls ? "TLS " : "plain ") << row.status << "\n" << r.out;
      EXPECT_TRUE(lines == want) << (isTls ? "TLS " : "plain ") << row.status << ": "
                                 << (lines.empty() ? "none" : lines.front() + " ... " + lines.back());
      EXPECT_EQ(r.out, "closed\n") << (isTls ? "TLS " : "plain ") << row.status;
    }
  }
}

TEST(EmbhttpEngine, ManyClientsAndBursts) {
  raiseFileLimit();
  TempDir dir;
  // The whole table from one address: no cap on one client's share here.
  // Opening 1,100 connections takes seconds on a busy machine (connects the
  // full accept queue dropped are sent again a second later), longer than a
  // silent connection's first byte is waited for: here only room closes one.
  Server s({"--client-limit", "0", "--quiet-timeout", "600", "--head-timeout", "600"}, {"-ports", "0"}, dir.path());
  auto r = runTool(kPython + " " + kPeer + " load " + std::to_string(s.port()) + " 1000 20");
  EXPECT_EQ(r.out, "ok 20000\n");

  // A full table makes room: the oldest connections still waiting for their
  // heads are closed, and the new ones are served (the requests go once the
  // 76 are closed)
  r = runTool(kPython + " " + kPeer + " burst " + std::to_string(s.port()) + " 1100 76");
  EXPECT_EQ(r.out, "1024 76 oldest\n");
  const std::string err = s.err();
  // (a connection whose request has come is not closed for room: then the new one is)
  size_t made = 0;
  for (const char* line : {"connection table full, closing a connection of 127.0.0.1 (silent)\n", ", too busy\n"})
    for (size_t p = 0; (p = err.find(line, p)) != std::string::npos; ++p) ++made;
  EXPECT_EQ(made, 76u) << err;
  EXPECT_EQ(exchange(s.port(), "GET /x HTTP/1.0\r\n\r\n").bytes.rfind("HTTP/1.1 404", 0), 0u);
}

// One client holds at most its share of the connection table; the others,
// and the client itself once its connections end, are served.
TEST(EmbhttpEngine, OneClientsShareOfTheTable) {
  raiseFileLimit();
  TempDir dir;
  Server s({"--quiet-timeout", "600", "--head-timeout", "600"}, {"-ports", "0"}, dir.path());
  auto r = runTool(kPython + " " + kPeer + " burst " + std::to_string(s.port()) + " 100 68");
  EXPECT_EQ(r.out, "32 68 oldest\n");
  const std::string err = s.err();
  size_t refused = 0;
  // The oldest of its waiting connections make room for its new ones.
  // (or, when they all carry requests, the new one is refused)
  for (size_t p = 0; (p = err.find("127.0.0.1 holds too many connections, ", p)) != std::string::npos; ++p)
    ++refused;
  EXPECT_EQ(refused, 68u) << err;
  EXPECT_EQ(exchange(s.port(), "GET /x HTTP/1.0\r\n\r\n").bytes.rfind("HTTP/1.1 404", 0), 0u);
}

// A browser on a busy server gives up connections in their TLS handshake and
// opens new ones before the server took the old ones away.  Those it left make
// room for its new one; its idle connection stays, and no eviction is logged.
TEST(EmbhttpEngine, ConnectionsTheClientLeftMakeRoomFirst) {
  TempDir dir;
  Server s({}, {"-ports", "0s", "-ssl_cert", makeCertificate(dir)}, dir.path());
  ASSERT_GT(s.port(), 0) << s.err();
  auto r = runTool("timeout 60 " + kPython + " " + kPeer + " abandon " + std::to_string(s.port()) + " " +
                   std::to_string(s.pid()) + " 31");
  EXPECT_EQ(r.out, "new HTTP/1.1 404 Not Found\nkept HTTP/1.1 404 Not Found\n") << s.err();
  EXPECT_EQ(s.err().find("holds too many connections"), std::string::npos) << s.err();
}

TEST(EmbhttpEngine, RunningOutOfDescriptorsDoesNotSpin) {
  TempDir dir;
  Server s({}, {"-ports", "0"}, dir.path(), 1, "prlimit --nofile=32:32");
  ASSERT_GT(s.port(), 0) << s.err();
  std::vector<int> held;
  for (int i = 0; i < 60; ++i) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(s.port()));
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    held.push_back(fd);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long before = s.cpuTicks();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_LT(s.cpuTicks() - before, 40) << "the server spins while out of descriptors";
  for (int fd : held) ::close(fd);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(exchange(s.port(), "GET /x HTTP/1.0\r\n\r\n", 2000).bytes.rfind("HTTP/1.1 404", 0), 0u);
}

// A body that trickles in (a byte a second, so the stall timer never runs
// out) is cut off at its own deadline.
TEST(EmbhttpEngine, TricklingBodyHasADeadline) {
  TempDir dir;
  Server s({"--body-timeout", "3", "--client-limit", "0"}, {"-ports", "0"}, dir.path());
  const auto r = runTool(kPython + " " + kPeer + " drip " + std::to_string(s.port()) + " /post 30 1");
  ASSERT_EQ(r.status, 0) << r.out;
  const int seconds = std::atoi(r.out.c_str());
  EXPECT_GE(seconds, 3) << r.out;
  EXPECT_LE(seconds, 6) << r.out;
}

// A client that goes on sending a refused body is not reset under the
// refusal: its sending does not fail and it reads the answer, on either kind
// of port (curl, for one, gives up on a failed send without the answer).
TEST(EmbhttpEngine, RefusedBodyStillSentKeepsItsAnswer) {
  TempDir dir;
  const std::string pem = makeCertificate(dir);
  Server s({}, {"-ports", "0,0s", "-ssl_cert", pem}, dir.path(), 2);
  ASSERT_GT(s.port(1), 0) << s.err();
  for (int i = 0; i < 2; ++i) {
    const auto r = runTool(kPython + " " + kPeer + " refused " + std::to_string(s.port(i)) + " /post 4000000 " +
                           std::to_string(i));
    EXPECT_EQ(r.out, "HTTP/1.1 413 Request Entity Too Large\n") << (i ? "tls" : "plain");
  }
}

// A body longer than a head's room holds a claim on the body budget while it
// comes in (here room for two bodies of 600,000 bytes): clients nobody
// vouched for share half of it, one the page vouched for may use the rest; a
// request that finds no room is refused with 503 at once, a small body never
// needs room, and a body that ends (answered, or cut short by its client)
// gives its room back.
TEST(EmbhttpEngine, BodyBudget) {
  TempDir dir;
  Server s({"--body-budget", "1200000"}, {"-ports", "0"}, dir.path());
  const std::string body(600000, 'b');
  const auto head = [](const char* path, size_t length) {
    return std::string("POST ") + path + " HTTP/1.1\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n";
  };
  // Posts the head and part of the body on a connection kept open; "" while no answer came.
  struct Held {
    int fd = -1;
    std::string answer;
  };
  const auto start = [&](const char* path, size_t sent) {
    Held h;
    h.fd = connectLoopback(s.port());
    const std::string part = head(path, body.size()) + body.substr(0, sent);
    ::send(h.fd, part.data(), part.size(), MSG_NOSIGNAL);
    pollfd p{h.fd, POLLIN, 0};
    char buf[4096];
    if (::poll(&p, 1, 1000) == 1) {
      const ssize_t n = ::recv(h.fd, buf, sizeof buf, 0);
      if (n > 0) h.answer.assign(buf, static_cast<size_t>(n));
    }
    return h;
  };
  const auto firstLine = [](const std::string& a) { return a.substr(0, a.find("\r\n")); };
  const auto finish = [&](Held& h) {
    const std::string rest = body.substr(100000);
    ::send(h.fd, rest.data(), rest.size(), MSG_NOSIGNAL);
    std::string got;
    char buf[4096];
    ssize_t n;
    pollfd p{h.fd, POLLIN, 0};
    while (::poll(&p, 1, 5000) == 1 && (n = ::recv(h.fd, buf, sizeof buf, 0)) > 0) got.append(buf, static_cast<size_t>(n));
    ::close(h.fd);
    return got;
  };
  Held untrusted = start("/post", 100000);
  EXPECT_EQ(untrusted.answer, "");
  Held second = start("/post", 100000);
  EXPECT_EQ(firstLine(second.answer), "HTTP/1.1 503 Service Unavailable") << "the untrusted half is taken";
  EXPECT_NE(second.answer.find("\r\nRetry-After: 5\r\n"), std::string::npos) << second.answer;
  ::close(second.fd);
  Held trusted = start("/post?trust=1", 100000);
  EXPECT_EQ(trusted.answer, "") << "a vouched-for client has the other half";
  Held more = start("/post?trust=1", 100000);
  EXPECT_EQ(firstLine(more.answer), "HTTP/1.1 503 Service Unavailable") << "the whole budget is taken";
  ::close(more.fd);
  const std::string small = head("/post", 1000) + std::string(1000, 's');
  EXPECT_EQ(statusLines(exchange(s.port(), small, 2000).bytes), std::vector<std::string>{"HTTP/1.1 200 OK"});
  // Ended bodies give their room back: one answered, one its client cut short.
  EXPECT_NE(finish(untrusted).find("length=600000 md5="), std::string::npos);
  ::shutdown(trusted.fd, SHUT_WR);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::close(trusted.fd);
  for (const char* path : {"/post", "/post?trust=1"}) {
    Held again = start(path, 100000);
    EXPECT_EQ(again.answer, "") << path;
    EXPECT_NE(finish(again).find("length=600000 md5="), std::string::npos) << path;
  }
  EXPECT_NE(s.err().find("no room for a request body of 600000 bytes, refused"), std::string::npos) << s.err();
}

// A client that ends its side before the body it announced is dropped at
// once, whatever part of the body came: the buffer it filled goes back and
// its slot with it (the announced body of 1 MiB filled the buffer behind the
// head, so the end was never read and the request waited for its deadline).
TEST(EmbhttpEngine, BodyCutShortIsDroppedAtOnce) {
  TempDir dir;
  Server s({}, {"-ports", "0"}, dir.path());
  for (const size_t sent : {size_t{10}, size_t{500000}, size_t{1048576 - 10}}) {
    SCOPED_TRACE(sent);
    const int fd = connectLoopback(s.port());
    const std::string part = "POST /post HTTP/1.1\r\nContent-Length: 1048576\r\n\r\n" + std::string(sent, 'c');
    size_t off = 0;
    while (off < part.size()) {
      const ssize_t n = ::send(fd, part.data() + off, part.size() - off, MSG_NOSIGNAL);
      if (n <= 0) break;
      off += static_cast<size_t>(n);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::shutdown(fd, SHUT_WR);
    const auto t0 = std::chrono::steady_clock::now();
    pollfd p{fd, POLLIN, 0};
    char b;
    const bool ended = ::poll(&p, 1, 4000) == 1 && ::recv(fd, &b, 1, 0) <= 0;
    EXPECT_TRUE(ended);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
    ::close(fd);
  }
}

TEST(EmbhttpEngine, Tls) {
  TempDir dir;
  const std::string pem = makeCertificate(dir);
  Server s({}, {"-ports", "0s", "-ssl_cert", pem}, dir.path());
  ASSERT_GT(s.port(), 0) << s.err();
  const std::string port = std::to_string(s.port());
  auto client = [&](const std::string& host, const std::string& version) {
    return runTool("printf 'GET /echo HTTP/1.0\\r\\n\\r\\n' | timeout 10 openssl s_client -quiet -connect " + host +
                   ":" + port + " " + version);
  };
  for (const char* host : {"127.0.0.1", "[::1]"}) {
    for (const char* v : {"-tls1_2", "-tls1_3"}) {
      auto r = client(host, v);
      EXPECT_NE(r.out.find("HTTPS=1\n"), std::string::npos) << host << v << r.out;
      EXPECT_EQ(r.out.find("unexpected eof"), std::string::npos) << r.out;
    }
    auto old = client(host, "-tls1_1");
    EXPECT_EQ(old.out.find("HTTP/1.1"), std::string::npos) << old.out;
    EXPECT_NE(old.status, 0);
  }
  // Plain HTTP on the TLS port gets nothing.
  Reply plain = exchange(s.port(), "GET /echo HTTP/1.0\r\n\r\n", 2000);
  EXPECT_EQ(plain.bytes.find("HTTP/1.1"), std::string::npos);
  EXPECT_TRUE(plain.closed);
  // 1 MiB reaches a slow reader whole.
  auto r = runTool(kPython + " " + kPeer + " slowread " + port + " 1048576 1");
  EXPECT_EQ(r.out, "1048576 pattern-ok\n");

  Server only12({}, {"-ports", "0s", "-ssl_cert", pem, "-ssl_protocols", "TLSv1.2"}, dir.path());
  auto ok = runTool("printf 'GET /echo HTTP/1.0\\r\\n\\r\\n' | timeout 10 openssl s_client -quiet -connect 127.0.0.1:" +
                    std::to_string(only12.port()) + " -tls1_2");
  EXPECT_NE(ok.out.find("HTTPS=1"), std::string::npos) << ok.out;
  auto no13 = runTool("printf 'GET /echo HTTP/1.0\\r\\n\\r\\n' | timeout 10 openssl s_client -quiet -connect 127.0.0.1:" +
                      std::to_string(only12.port()) + " -tls1_3");
  EXPECT_EQ(no13.out.find("HTTPS=1"), std::string::npos) << no13.out;
}

// Without a configured list the engine itself offers TLS 1.2 only with
// forward secrecy and authenticated encryption (every server built on it, not
// only the web mode); a configured list still wins.
TEST(EmbhttpEngine, TlsDefaultSuites) {
  TempDir dir;
  const std::string pem = makeCertificate(dir);
  const auto agreed = [](int port, const std::string& options) {
    const auto r = runTool("timeout 10 openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " " + options +
                           " </dev/null 2>&1");
    const size_t at = r.out.find(", Cipher is ");
    if (at == std::string::npos) return "no answer: " + r.out;
    const size_t from = at + 12;
    return r.out.substr(from, r.out.find_first_of(" \n", from) - from);
  };
  const struct {
    const char* options;
    const char* cipher;  // "(NONE)": refused
  } cases[] = {
      {"-tls1_2 -cipher AES256-GCM-SHA384", "(NONE)"},
      {"-tls1_2 -cipher AES128-SHA", "(NONE)"},
      {"-tls1_2 -cipher AES256-SHA256", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES128-SHA", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES256-SHA384", "(NONE)"},
      {"-tls1_2 -cipher DHE-RSA-AES128-GCM-SHA256", "(NONE)"},
      {"-tls1_2 -cipher CAMELLIA:ARIA", "(NONE)"},
      {"-tls1_2 -cipher ALL:!ECDHE:!aNULL", "(NONE)"},
      {"-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256", "ECDHE-RSA-AES128-GCM-SHA256"},
      {"-tls1_2 -cipher ECDHE-RSA-AES256-GCM-SHA384", "ECDHE-RSA-AES256-GCM-SHA384"},
      {"-tls1_2 -cipher ECDHE-RSA-CHACHA20-POLY1305", "ECDHE-RSA-CHACHA20-POLY1305"},
      {"-tls1_3 -ciphersuites TLS_AES_256_GCM_SHA384", "TLS_AES_256_GCM_SHA384"},
      {"-tls1_3 -ciphersuites TLS_CHACHA20_POLY1305_SHA256", "TLS_CHACHA20_POLY1305_SHA256"},
  };
  {
    Server s({}, {"-ports", "0s", "-ssl_cert", pem}, dir.path());
    ASSERT_GT(s.port(), 0) << s.err();
    for (const auto& c : cases) EXPECT_EQ(agreed(s.port(), c.options), c.cipher) << c.options;
  }
  Server configured({}, {"-ports", "0s", "-ssl_cert", pem, "-ssl_ciphers", "AES256-GCM-SHA384"}, dir.path());
  ASSERT_GT(configured.port(), 0) << configured.err();
  EXPECT_EQ(agreed(configured.port(), "-tls1_2 -cipher AES256-GCM-SHA384"), "AES256-GCM-SHA384");
  EXPECT_EQ(agreed(configured.port(), "-tls1_2 -cipher ECDHE-RSA-AES128-GCM-SHA256"), "(NONE)");
}

TEST(EmbhttpEngine, StartFailures) {
  TempDir dir;
  const std::string pem = makeCertificate(dir);
  const std::string tool = std::string(KW_BIN_DIR) + "/kw-embhttp -- ";
  auto r = runTool("cd " + dir.path() + " && " + tool + "-ports 0s");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "cannot add SSL socket, please specify certificate file\n");
  r = runTool("cd " + dir.path() + " && " + tool + "-ports 0s -ssl_cert " + pem + " -ssl_protocols TLSv1.2,TLSv1.1");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "Unknown protocol TLSv1.2,TLSv1.1\nNone of the requested SSL protocols (TLSv1.2,TLSv1.1) are supported.\n");
  r = runTool("cd " + dir.path() + " && " + tool + "-ports 0s -ssl_cert " + pem + " -ssl_protocols 'SSLv2 TLSv1.1'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "None of the requested SSL protocols (SSLv2 TLSv1.1) are supported.\n");
  r = runTool("cd " + dir.path() + " && " + tool + "-ports 0s -ssl_cert " + dir.file("none.pem"));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "cannot open " + dir.file("none.pem") + "\n");

  Server taken({}, {"-ports", "0"}, dir.path());
  const std::string port = std::to_string(taken.port());
  r = runTool("cd " + dir.path() + " && " + tool + "-ports " + port);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "open_listening_port(" + port + "): Address already in use\ncannot open port " + port + "\n");
}

TEST(EmbhttpEngine, AccessRulesOnRealSources) {
  TempDir dir;
  Server s({}, {"-ports", "0", "-acl", "-0.0.0.0/0,+127.0.0.1,+127.0.0.3"}, dir.path());
  Reply r = exchange(s.port(), {"GET /echo HTTP/1.0\r\n\r\n"}, 2000, "127.0.0.2");
  EXPECT_EQ(r.bytes, "");
  EXPECT_TRUE(r.closed);
  r = exchange(s.port(), {"GET /echo HTTP/1.0\r\n\r\n"}, 2000, "127.0.0.3");
  EXPECT_NE(r.bytes.find("REMOTE_ADDR=127.0.0.3\n"), std::string::npos) << r.bytes;
  r = exchange(s.port(), {"GET /echo HTTP/1.0\r\n\r\n"}, 2000, nullptr, false, true);
  EXPECT_EQ(r.bytes, "");
  EXPECT_EQ(s.err(), "127.0.0.2 is not allowed to connect\n::1 is not allowed to connect\n");

  Server open({}, {"-ports", "0", "-acl", "+0.0.0.0/0,-127.0.0.2"}, dir.path());
  r = exchange(open.port(), {"GET /echo HTTP/1.0\r\n\r\n"}, 2000, nullptr, false, true);
  EXPECT_NE(r.bytes.find("REMOTE_ADDR=::1\n"), std::string::npos);
}

TEST(EmbhttpEngine, WorkerThreads) {
  TempDir dir;
  Server s({}, {"-ports", "0", "-threads", "4"}, dir.path());
  EXPECT_EQ(s.threads(), 5);
  for (int i = 0; i < 8; ++i)
    EXPECT_NE(exchange(s.port(), "GET /echo HTTP/1.0\r\n\r\n", 2000).bytes.find("REQUEST_URI=/echo"), std::string::npos);
  Server zero({}, {"-ports", "0", "-threads", "0"}, dir.path());
  EXPECT_EQ(zero.threads(), 1);
  EXPECT_NE(exchange(zero.port(), "GET /echo HTTP/1.0\r\n\r\n", 2000).bytes.find("REQUEST_URI=/echo"),
            std::string::npos);

  // Back to one thread, as the configuration page would set it.
  const int before = std::stoi(readFile("/proc/self/status").substr(readFile("/proc/self/status").find("Threads:") + 8));
  char* argv[] = {const_cast<char*>("kw-embhttp"), const_cast<char*>("-ports"), const_cast<char*>("0"),
                  const_cast<char*>("-threads"), const_cast<char*>("4"), nullptr};
  auto threadsNow = [] {
    const std::string st = readFile("/proc/self/status");
    return std::stoi(st.substr(st.find("Threads:") + 8));
  };
  embhttp::embhttp_ctx* ctx = embhttp::embhttp_init(5, argv);
  EXPECT_EQ(threadsNow(), before + 4);
  embhttp::set_option_now(ctx, "threads", "1");
  for (int i = 0; i < 30 && threadsNow() != before; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(threadsNow(), before);
  embhttp::embhttp_poll(ctx, 10);
  embhttp::embhttp_fini(ctx);
}

TEST(EmbhttpEngine, InetdModeServesStandardInput) {
  TempDir dir;
  const std::string script =
      "import socket,subprocess,sys\n"
      "a,b=socket.socketpair()\n"
      "p=subprocess.Popen([sys.argv[1],'--','-inetd','yes'],stdin=b,stdout=subprocess.DEVNULL,cwd=sys.argv[2])\n"
      "b.close()\n"
      "a.sendall(b'GET /echo HTTP/1.0\\r\\n\\r\\n')\n"
      "data=b''\n"
      "while True:\n"
      "  d=a.recv(65536)\n"
      "  if not d: break\n"
      "  data+=d\n"
      "print(p.wait(timeout=10))\n"
      "sys.stdout.write(data.decode())\n";
  writeFile(dir.file("inetd.py"), script);
  auto r = runTool(kPython + " " + dir.file("inetd.py") + " " + std::string(KW_BIN_DIR) + "/kw-embhttp " + dir.path());
  EXPECT_EQ(r.out.substr(0, 2), "0\n") << r.out;
  EXPECT_NE(r.out.find("HTTP/1.1 200 OK"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("REMOTE_ADDR="), std::string::npos);
}
