// Include pages through kw-embhttp: the answer's form, the directive table,
// includes that try to leave the document root, commands, conditions and
// functions, and long pages to slow clients.

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EmbhttpServer.h"
#include "support/TestSupport.h"

using namespace embhttp_test;
using test_support::TempDir;
using test_support::writeFile;

namespace {

std::string body(const Reply& r) {
  const size_t p = r.bytes.find("\r\n\r\n");
  return p == std::string::npos ? "" : r.bytes.substr(p + 4);
}

std::string head(const Reply& r) {
  const size_t p = r.bytes.find("\r\n\r\n");
  return p == std::string::npos ? r.bytes : r.bytes.substr(0, p + 4);
}

std::string get(const Server& s, const std::string& path, int idleMs = 3000) {
  return body(exchange(s.port(), "GET " + path + " HTTP/1.0\r\n\r\n", idleMs));
}

// The head with its Date value blanked: two answers may fall in different seconds.
std::string undated(const std::string& h) {
  const size_t d = h.find("\r\nDate: ");
  if (d == std::string::npos) return h;
  const size_t e = h.find("\r\n", d + 2);
  return e == std::string::npos ? h : h.substr(0, d) + "\r\nDate: -" + h.substr(e);
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Reads an answer a few KiB at a time with pauses, through a small receive buffer.
std::string slowRead(int port, const std::string& request) {
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  int small = 4096;
  ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string out;
  if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    ::close(s);
    return out;
  }
  ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
  // The server fills the socket and is left with a part of its buffer.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  char buf[8192];
  for (int i = 0;; ++i) {
    pollfd p{s, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) break;
    const ssize_t n = ::recv(s, buf, sizeof buf, 0);
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (i % 16 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::close(s);
  return out;
}

}  // namespace

TEST(EmbhttpSsi, PlainPageAndHead) {
  TempDir dir;
  // Every byte value, lone "<", unfinished openings and a page that ends inside one.
  std::string page;
  for (int i = 1; i < 256; ++i) page += static_cast<char>(i);
  page += "a < b <! <!- <!-- <!--x << <<<!-- not -->\n<!--";
  writeFile(dir.file("plain.shtml"), page);
  Server s({}, {"-ports", "0"}, dir.path());
  Reply r = exchange(s.port(), "GET /plain.shtml HTTP/1.1\r\n\r\n", 3000);
  EXPECT_EQ(body(r), page);
  EXPECT_TRUE(r.closed);
  const std::string h = head(r);
  EXPECT_EQ(h.rfind("HTTP/1.1 200 OK\r\nDate: ", 0), 0u) << h;
  EXPECT_NE(h.find("\r\nContent-Type: text/html\r\nConnection: close\r\n\r\n"), std::string::npos) << h;
  EXPECT_EQ(h.find("Content-Length"), std::string::npos) << h;

  Reply hr = exchange(s.port(), "HEAD /plain.shtml HTTP/1.1\r\n\r\n", 3000);
  EXPECT_EQ(undated(hr.bytes), undated(head(r)));
  EXPECT_EQ(body(hr), "");
  EXPECT_TRUE(hr.closed);
  EXPECT_NE(hr.bytes.find("Connection: close\r\n\r\n"), std::string::npos);
  // The extension is case-blind, and a missing page is 404.
  writeFile(dir.file("upper.SHTM"), "x<!--#if nothing -->y<!--#endif -->z");
  EXPECT_EQ(get(s, "/upper.SHTM"), "xz");
  EXPECT_EQ(statusLines(exchange(s.port(), "GET /none.shtml HTTP/1.0\r\n\r\n").bytes).at(0), "HTTP/1.1 404 Not Found");
}

TEST(EmbhttpSsi, Includes) {
  // The server's working directory holds the document root "www" and files outside it.
  TempDir dir;
  for (const char* d : {"www", "www/inc", "www/sub", "inc"}) ::mkdir(dir.file(d).c_str(), 0755);
  writeFile(dir.file("www/inc/a.html"), "[virtual]");
  writeFile(dir.file("www/sub/b.html"), "[file<!--#include virtual=\"/inc/a.html\" -->]");
  writeFile(dir.file("www/top.html"), "[bare]");
  writeFile(dir.file("top.html"), "[outside]");
  writeFile(dir.file("www/sub/deep.html"), "R<!--#include file=\"deep.html\" -->r");
  writeFile(dir.file("www/secret.txt"), "SECRET");
  writeFile(dir.file("secret.txt"), "SECRET");
  const std::string root = dir.file("www");
  struct Row {
    const char* directive;
    std::string out;      // what the directive becomes
    std::string logged;  // the error line it leaves, if any
  } rows[] = {
      {"<!--#include virtual=\"/inc/a.html\" -->", "[virtual]", ""},
      {"<!--#include virtual=\"inc/%61.html\" -->", "[virtual]", ""},
      {"<!--#include file=\"b.html\" -->", "[file[virtual]]", ""},
      {"<!--#include \"top.html\" -->", "[bare]", ""},
      // Five nested levels below the page; the sixth include is refused.
      {"<!--#include file=\"deep.html\" -->", "RRRRRrrrrr", "ssi: #include: maximum nested level reached"},
      {"<!--#include file=\"missing.html\" -->", "",
       "ssi: fopen(" + root + "//sub/missing.html): No such file or directory"},
      {"<!--#include file=\"../secret.txt\" -->", "", "ssi: bad #include: [<!--#include file=\"../secret.txt\" --]"},
      {"<!--#include virtual=\"/sub/../secret.txt\" -->", "", "ssi: bad #include: [<!--#include virtual=\"/sub/../"},
      {"<!--#include virtual=\"%2e%2e/secret.txt\" -->", "", "ssi: bad #include: [<!--#include virtual=\"%2e%2e/"},
      {"<!--#include \"..\" -->", "", "ssi: bad #include: [<!--#include \"..\" --]"},
      {"<!--#include \"/etc/passwd\" -->", "", "ssi: bad #include: [<!--#include \"/etc/passwd\" --]"},
      {"<!--#include file=\"%2fetc/passwd\" -->", "", "ssi: bad #include: [<!--#include file=\"%2fetc/passwd\" --]"},
      {"<!--#include virtual=\"/inc/a.html -->", "", "ssi: bad #include: [<!--#include virtual=\"/inc/a.html --]"},
      {"<!--#include other=\"x\" -->", "", "ssi: bad #include: [<!--#include other=\"x\" --]"},
      {"<!--#include \"inc\" -->", "", "ssi: fopen(" + root + "/inc): Is a directory"},
  };
  Server s({}, {"-ports", "0", "-root", root}, dir.path());
  int i = 0;
  for (const Row& row : rows) {
    const std::string name = "sub/p" + std::to_string(i++) + ".shtml";
    writeFile(dir.file("www/" + name), std::string("<") + row.directive + ">");
    EXPECT_EQ(get(s, "/" + name), "<" + row.out + ">") << row.directive;
    if (!row.logged.empty()) {
      EXPECT_NE(s.err().find(row.logged), std::string::npos) << row.logged << "\n" << s.err();
    }
  }
  EXPECT_EQ(s.err().find("SECRET"), std::string::npos);
  EXPECT_EQ(count(s.err(), "maximum nested level reached"), 1u);
}

TEST(EmbhttpSsi, DirectivesCommandsAndFunctions) {
  TempDir dir;
  struct Row {
    std::string page;
    std::string out;
    std::string logged;
  } rows[] = {
      {"a<!-- x -->b", "a<!-- x -->b", ""},
      {"a<!--#echo -->b", "a<!--#echo --b", ""},
      {"a<!--#exec \"printf+'l1\\nl2\\nl3\\n'\" -->b", "al1\nl2\nl3\nb", ""},
      {"a<!--#exec \"\" -->b", "ab", "ssi: cannot url_decode: exec(\"\")"},
      {"a<!--#exec printf -->b", "ab", "ssi: bad exec(printf)"},
      // The command sees the default SIGPIPE, only descriptors 0 to 2, and no input.
      {"<!--#exec \"yes | head -1; ls /proc/$$/fd; cat\" -->", "y\n0\n1\n2\n", ""},
      {"<!--#if true -->T<!--#else -->F<!--#endif -->", "T", ""},
      {"<!--#if nothing -->T<!--#else -->F<!--#endif -->", "F", ""},
      {"<!--#if nothing -->1<!--#elif true -->2<!--#else -->3<!--#endif -->.", "2.", ""},
      {"<!--#if true -->1<!--#elif true -->2<!--#endif -->.", "1.", ""},
      {"<!--#if nothing --><!--#call say hidden --><!--#exec \"echo hidden\" --><!--#endif -->.", ".", ""},
      {"[<!--#call say hello  world -->][<!--#call nothing x -->][<!--#call say -->]", "[hello  world][][]", ""},
      {"<<!--#call say x -->", "<x", ""},
      // Too long for a directive: passed on as text, every character of it.
      {"<!--#" + std::string(600, 'x') + "-->", "<!--#" + std::string(600, 'x') + "-->", ""},
  };
  int i = 0;
  for (const Row& row : rows) writeFile(dir.file("d" + std::to_string(i++) + ".shtml"), row.page);
  Server s({}, {"-ports", "0"}, dir.path());
  i = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(get(s, "/d" + std::to_string(i++) + ".shtml", 5000), row.out) << row.page;
    if (!row.logged.empty()) {
      EXPECT_NE(s.err().find(row.logged), std::string::npos) << row.logged << "\n" << s.err();
    }
  }
  EXPECT_EQ(s.err().find("hidden"), std::string::npos) << s.err();
}

TEST(EmbhttpSsi, LongPageToSlowClient) {
  TempDir dir;
  writeFile(dir.file("chunk.html"), "<chunk/>");
  // About 2.5 MiB of output with directives everywhere, so the answer buffer
  // fills up in the middle of directives and of a command's output.
  std::string page, want;
  for (int i = 0; want.size() < (5u << 19); ++i) {
    const std::string line = "line " + std::to_string(i) + " <b>text</b> " + std::string(80, '.');
    page += line + "<!--#include \"chunk.html\" --><!--#if nothing -->gone<!--#endif -->\n";
    want += line + "<chunk/>\n";
    if (i % 8000 == 0) {
      page += "<!--#exec \"head -c 300000 /dev/zero | tr '\\0' z\" -->";
      want += std::string(300000, 'z');
    }
  }
  writeFile(dir.file("long.shtml"), page);
  Server s({}, {"-ports", "0"}, dir.path());
  const std::string got = slowRead(s.port(), "GET /long.shtml HTTP/1.0\r\n\r\n");
  const size_t p = got.find("\r\n\r\n");
  ASSERT_NE(p, std::string::npos);
  const std::string b = got.substr(p + 4);
  EXPECT_EQ(b.size(), want.size());
  EXPECT_TRUE(b == want) << "the page differs";
}

