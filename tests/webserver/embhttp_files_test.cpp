// Files, directory listings, PUT and DELETE, digest logins, password files
// and the configuration page, with nginx, curl, python3 requests, htdigest
// and Chromium as the other side.

#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "EmbhttpServer.h"
#include "EmbhttpTestSupport.h"
#include "support/Process.h"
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

// nginx on a private configuration, serving `root` on 127.0.0.1.
class Nginx {
 public:
  Nginx(const TempDir& dir, const std::string& root) : port_(test_support::freePort()) {
    const std::string d = dir.path();
    ::mkdir((d + "/ngx").c_str(), 0755);
    writeFile(d + "/ngx/nginx.conf",
              "daemon off; worker_processes 1; pid " + d + "/ngx/nginx.pid; error_log " + d +
                  "/ngx/error.log;\nevents { worker_connections 64; }\nhttp { access_log off; client_body_temp_path " +
                  d + "/ngx; proxy_temp_path " + d + "/ngx; fastcgi_temp_path " + d + "/ngx; uwsgi_temp_path " + d +
                  "/ngx; scgi_temp_path " + d + "/ngx; default_type text/plain;\n server { listen 127.0.0.1:" +
                  std::to_string(port_) + "; root " + root + "; } }\n");
    test_support::ProcessSetup setup;
    setup.pipeOutput = false;
    setup.endSignal = SIGTERM;
    nginx_ = std::make_unique<test_support::Process>(
        std::vector<std::string>{"nginx", "-p", d + "/ngx", "-c", d + "/ngx/nginx.conf", "-e", d + "/ngx/error.log"},
        setup);
    test_support::waitForPort(port_, 5);
  }
  int port() const { return port_; }

 private:
  int port_;
  std::unique_ptr<test_support::Process> nginx_;
};

struct Answer {
  int status = 0;
  std::string contentRange, contentLength, etag;
  std::string body;
  std::string head;
};

Answer get(int port, const std::string& request) {
  Answer a;
  Reply r = exchange(port, request, 2000);
  const size_t end = r.bytes.find("\r\n\r\n");
  if (end == std::string::npos) return a;
  a.head = r.bytes.substr(0, end + 2);
  a.body = r.bytes.substr(end + 4);
  a.status = std::stoi(a.head.substr(9, 3));
  auto header = [&](const std::string& name) {
    std::smatch m;
    if (std::regex_search(a.head, m, std::regex("\r\n" + name + ": ([^\r]*)\r\n", std::regex::icase))) return m[1].str();
    return std::string();
  };
  a.contentRange = header("Content-Range");
  a.contentLength = header("Content-Length");
  a.etag = header("Etag");
  return a;
}

}  // namespace

TEST(EmbhttpFiles, RangesHeadAndDatesAgainstNginx) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);  // nginx's worker is not root
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  std::string content;
  for (int i = 0; i < 1000; ++i) content += static_cast<char>('A' + (i * 7) % 26);
  writeFile(root + "/f.txt", content);
  Nginx ngx(dir, root);
  Server s({}, {"-ports", "0", "-root", root}, dir.path());
  struct Case {
    std::string range;
    bool asNginx;  // where this server differs on purpose, it answers 200 with the whole file
  } cases[] = {{"bytes=0-99", true},  {"bytes=500-", true},  {"items=0-5", true},    {"bytes=2000-", true},
               {"bytes=500-100", false}, {"bytes=0-5000", true}, {"bytes=-100", false}, {"bytes=0-1,5-6", false}};
  for (const Case& c : cases) {
    const std::string req = "GET /f.txt HTTP/1.0\r\nRange: " + c.range + "\r\n\r\n";
    Answer ours = get(s.port(), req);
    if (c.asNginx) {
      Answer theirs = get(ngx.port(), req);
      EXPECT_EQ(ours.status, theirs.status) << c.range;
      EXPECT_EQ(ours.contentRange, theirs.contentRange) << c.range;
      if (ours.status != 416) {
        EXPECT_EQ(ours.contentLength, theirs.contentLength) << c.range;
        EXPECT_EQ(ours.body, theirs.body) << c.range;
      }
    } else {
      EXPECT_EQ(ours.status, 200) << c.range;
      EXPECT_EQ(ours.body, content) << c.range;
    }
  }
  Answer head = get(s.port(), "HEAD /f.txt HTTP/1.0\r\n\r\n");
  Answer nhead = get(ngx.port(), "HEAD /f.txt HTTP/1.0\r\n\r\n");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.contentLength, "1000");
  EXPECT_EQ(head.contentLength, nhead.contentLength);
  EXPECT_EQ(head.body, "");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(head.head, m, std::regex("\r\nLast-Modified: ([^\r]*)\r\n")));
  const std::string modified = m[1].str();
  EXPECT_EQ(get(s.port(), "GET /f.txt HTTP/1.0\r\nIf-Modified-Since: " + modified + "\r\n\r\n").status,
            get(ngx.port(), "GET /f.txt HTTP/1.0\r\nIf-Modified-Since: " + modified + "\r\n\r\n").status);
  EXPECT_EQ(get(s.port(), "GET /f.txt HTTP/1.0\r\nIf-Modified-Since: " + modified + "\r\n\r\n").status, 304);
  EXPECT_EQ(get(s.port(), "GET /f.txt HTTP/1.0\r\nIf-Modified-Since: Sunday, 06-Nov-94 08:49:37 GMT\r\n\r\n").status,
            200);

  writeFile(root + "/e.bin", std::string(255, 'x'));
  utimbuf t{4096, 4096};
  ::utime((root + "/e.bin").c_str(), &t);
  EXPECT_EQ(get(s.port(), "GET /e.bin HTTP/1.0\r\n\r\n").etag, "\"1000.ff\"");
  Answer r416 = get(s.port(), "GET /f.txt HTTP/1.1\r\nRange: bytes=1000-\r\n\r\n");
  EXPECT_EQ(r416.contentRange, "bytes */1000");

  // Kept connections: a range answer and the next request on the same connection.
  Reply two = exchange(s.port(), "GET /f.txt HTTP/1.1\r\nRange: bytes=0-9\r\n\r\nGET /f.txt HTTP/1.1\r\n\r\n", 800);
  EXPECT_EQ(statusLines(two.bytes),
            (std::vector<std::string>{"HTTP/1.1 206 Partial Content", "HTTP/1.1 200 OK"}));
  EXPECT_FALSE(two.closed);
}

TEST(EmbhttpFiles, ListingsEscapeNamesAndArriveWhole) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  ::mkdir((root + "/sub").c_str(), 0755);
  writeFile(root + "/.htpasswd", "");  // not consulted: auth_gpass names a file that does not exist
  writeFile(root + "/a", "A");
  writeFile(root + "/s1023", std::string(1023, 'x'));
  writeFile(root + "/s1024", std::string(1024, 'x'));
  writeFile(root + "/s1048575", std::string(1048575, 'x'));
  writeFile(root + "/s1048576", std::string(1048576, 'x'));
  writeFile(root + "/<img src=x onerror=alert(1)>", "IMG");
  writeFile(root + "/a&b", "AMP");
  ::symlink("/nonexistent", (root + "/dangling").c_str());
  Server s({}, {"-ports", "0", "-root", root, "-auth_gpass", dir.file("none")}, dir.path());
  const std::string base = "http://127.0.0.1:" + std::to_string(s.port());
  const std::string page = runTool("curl -s " + base + "/").out;
  for (const char* row : {">s1023</a></td><td>&nbsp;", ">sub/</a>", ">../</a>", ">a</a>"})
    EXPECT_NE(page.find(row), std::string::npos) << row;
  EXPECT_NE(page.find("&nbsp;&nbsp;1023</td>"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;&nbsp;2k</td>"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;&nbsp;1024k</td>"), std::string::npos);
  EXPECT_NE(page.find("&nbsp;&nbsp;1.0M</td>"), std::string::npos);
  EXPECT_NE(page.find(">dangling</a></td><td>&nbsp;-</td><td>&nbsp;&nbsp;-</td>"), std::string::npos);
  EXPECT_EQ(page.find("htpasswd"), std::string::npos);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_NE(page.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
  EXPECT_NE(page.find(">a&amp;b</a>"), std::string::npos);
  EXPECT_EQ(page.substr(page.size() - 29), "</table></pre></body></html>\n");
  // The links fetch the files.
  for (auto& [href, body] : std::map<std::string, std::string>{{"/%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E", "IMG"},
                                                               {"/a%26b", "AMP"}}) {
    EXPECT_NE(page.find("href=\"" + href + "\""), std::string::npos) << href;
    EXPECT_EQ(runTool("curl -s '" + base + href + "'").out, body) << href;
  }
  // Chromium shows the names as text.
  auto dom = runTool("timeout 60 chromium --headless --no-sandbox --disable-gpu --dump-dom " + base + "/ 2>/dev/null");
  if (dom.status == 0) {
    EXPECT_EQ(dom.out.find("<img"), std::string::npos) << dom.out;
    EXPECT_NE(dom.out.find("&lt;img src=x onerror=alert(1)&gt;"), std::string::npos);
    EXPECT_NE(dom.out.find(">a&amp;b</a>"), std::string::npos);
  }

  // 20,000 entries to a slow client.
  const std::string many = root + "/many";
  ::mkdir(many.c_str(), 0755);
  for (int i = 0; i < 20000; ++i) {
    std::ofstream f(many + "/entry-" + std::to_string(i));
  }
  const std::string list = runTool("curl -s --limit-rate 3M " + base + "/many/").out;
  size_t rows = 0;
  for (size_t p = 0; (p = list.find("<tr><td><a href=", p)) != std::string::npos; ++p) ++rows;
  EXPECT_EQ(rows, 20001u);  // and ".."
  EXPECT_EQ(list.substr(list.size() - 29), "</table></pre></body></html>\n");
}

TEST(EmbhttpFiles, TraversalStaysInTheRoot) {
  TempDir dir;
  writeFile(dir.file("outside.txt"), "OUTSIDE");
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  writeFile(root + "/in.txt", "INSIDE");
  ::mkdir(dir.file("pub").c_str(), 0755);
  writeFile(dir.file("pub/p.txt"), "PUB");
  Server s({}, {"-ports", "0", "-root", root, "-aliases", "/pub=" + dir.file("pub")}, dir.path());
  for (const char* probe : {"/../outside.txt", "/%2e%2e/outside.txt", "/..%2foutside.txt", "/%2e%2e%2foutside.txt",
                            "/..\\outside.txt", "/%5c..%5coutside.txt", "/pub/../outside.txt", "/pub/%2e%2e/outside.txt",
                            "/in.txt/../../outside.txt", "/.%2e/outside.txt"}) {
    Answer a = get(s.port(), std::string("GET ") + probe + " HTTP/1.0\r\n\r\n");
    EXPECT_EQ(a.body.find("OUTSIDE"), std::string::npos) << probe;
  }
  EXPECT_EQ(get(s.port(), "GET /pub/p.txt HTTP/1.0\r\n\r\n").body, "PUB");
  EXPECT_EQ(get(s.port(), "GET /pubx/p.txt HTTP/1.0\r\n\r\n").status, 404);
  EXPECT_EQ(get(s.port(), "GET /in.txt HTTP/1.0\r\n\r\n").body, "INSIDE");

  // A file that shrinks under its answer: the connection closes instead of waiting for bytes that never come.
  writeFile(root + "/big.bin", std::string(8 << 20, 'b'));
  const int fd = connectLoopback(s.port(), nullptr, false, 8192);
  ASSERT_GE(fd, 0);
  const std::string req = "GET /big.bin HTTP/1.1\r\n\r\n";
  ::send(fd, req.data(), req.size(), 0);
  // Cut once the answer has begun (its head announces the whole file).
  char buf[65536];
  pollfd p{fd, POLLIN, 0};
  ASSERT_EQ(::poll(&p, 1, 30000), 1);
  const ssize_t first = ::recv(fd, buf, sizeof buf, 0);
  ASSERT_GT(first, 0);
  EXPECT_EQ(std::string(buf, static_cast<size_t>(first)).rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
  ::truncate((root + "/big.bin").c_str(), 1 << 20);
  size_t got = static_cast<size_t>(first);
  bool closed = false;
  while (::poll(&p, 1, 20000) > 0) {
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      closed = true;
      break;
    }
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  EXPECT_TRUE(closed);
  EXPECT_LT(got, static_cast<size_t>(8 << 20));
}

TEST(EmbhttpFiles, DigestLogins) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  writeFile(root + "/f.txt", "FILE");
  auto r = runTool("printf 'secret\\nsecret\\n' | htdigest -c " + root + "/.htpasswd example.com alice");
  ASSERT_EQ(r.status, 0) << r.out;
  Server s({"--nonce-lifetime", "2"}, {"-ports", "0", "-root", root}, dir.path());
  const std::string port = std::to_string(s.port());
  const std::string url = "http://127.0.0.1:" + port;
  EXPECT_EQ(runTool("curl -s -o /dev/null -w '%{http_code}' --digest -u alice:secret " + url + "/f.txt").out, "200");
  EXPECT_EQ(runTool(kPython + " " + kPeer + " requests-digest " + url + "/f.txt alice secret").out, "200\n");
  // The registered page sits behind the same file.
  EXPECT_NE(runTool("curl -s --digest -u alice:secret " + url + "/echo").out.find("REMOTE_USER=alice\n"),
            std::string::npos);
  Answer wrong = get(s.port(), "GET /f.txt HTTP/1.0\r\n\r\n");
  EXPECT_EQ(wrong.status, 401);
  EXPECT_TRUE(std::regex_search(
      wrong.head, std::regex("^HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest qop=\"auth\", "
                             "realm=\"example.com\", nonce=\"[0-9]+\\.[0-9a-f]{16}\\.[0-9a-f]{32}\"\r\n")))
      << wrong.head;
  EXPECT_EQ(runTool(kPython + " " + kPeer + " digest " + port + " /f.txt alice secret").out,
            "good 200\nreused-nc 401\nnext-nc 200\nother-uri 401\nwrong-password 401\nforged-nonce 401\n"
            "cut-response 401\nupper-response 401\nother-realm 401\nno-qop 200\nno-qop-again 401\n");
  // An expired nonce is stale; a client that answers the new one gets in.
  const std::string stale = runTool(
      kPython + " -c \"import sys; sys.path.insert(0, '" + std::string(KW_SOURCE_DIR) +
      "/tests/webserver'); import http_peer as h, time; realm, n = h.challenge(" + port +
      ", '/f.txt'); time.sleep(3.2); print(h.status(" + port +
      ", 'GET', '/f.txt', h.authorization('alice', realm, 'secret', 'GET', '/f.txt', n)))\"").out;
  EXPECT_EQ(stale, "401 stale\n");
  EXPECT_EQ(runTool(kPython + " " + kPeer + " requests-digest " + url + "/f.txt alice secret").out, "200\n");
}

TEST(EmbhttpFiles, UnreadablePasswordFileKeepsTheAddressClosed) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  writeFile(root + "/f.txt", "FILE");
  writeFile(root + "/.htpasswd", "alice:example.com:00000000000000000000000000000000\n");
  ::chmod((root + "/.htpasswd").c_str(), 0600);  // root's; the server runs as nobody
  Server s({}, {"-ports", "0", "-root", root, "-uid", "nobody"}, dir.path());
  Answer a = get(s.port(), "GET /f.txt HTTP/1.0\r\n\r\n");
  EXPECT_EQ(a.status, 401);
  EXPECT_NE(s.err().find("check_auth: cannot open " + root + "/.htpasswd: Permission denied"), std::string::npos)
      << s.err();
  Server p({}, {"-ports", "0", "-root", root, "-protect", "/f=" + dir.file("missing")}, dir.path());
  EXPECT_EQ(get(p.port(), "GET /f.txt HTTP/1.0\r\n\r\n").status, 401);
}

// A password file is read only when it is a regular file of root (or of the
// server's own account) that no group or other account may write: anyone
// else's file, a link found in a served directory (it could lead to any file
// root may read) or a FIFO keeps the address closed with a log line, and the
// logins it names do not work.  A file the configuration names may be reached
// through a link.
TEST(EmbhttpFiles, OnlyTrustedPasswordFilesAreRead) {
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  auto r = runTool("printf 'secret\\nsecret\\n' | htdigest -c " + dir.file("pw") + " example.com alice");
  ASSERT_EQ(r.status, 0) << r.out;
  ::chmod(dir.file("pw").c_str(), 0644);
  const std::string pw = readFile(dir.file("pw"));
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  const auto copy = [&](const std::string& path, mode_t mode, uid_t owner) {
    writeFile(path, pw);
    ::chmod(path.c_str(), mode);
    ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
  };
  const struct {
    const char* name;
    std::function<void(const std::string& file)> plant;
    int status;           // with alice's right password
    const char* refusal;  // the log line's reason, "" for none
  } cases[] = {
      {"root's own", [&](const std::string& f) { copy(f, 0644, 0); }, 200, ""},
      {"another account's", [&](const std::string& f) { copy(f, 0644, 65534); }, 401, "owned by another account"},
      {"writable by others", [&](const std::string& f) { copy(f, 0666, 0); }, 401, "writable by group or others"},
      {"writable by the group", [&](const std::string& f) { copy(f, 0664, 0); }, 401, "writable by group or others"},
      {"a link to root's file", [&](const std::string& f) { ASSERT_EQ(::symlink(dir.file("pw").c_str(), f.c_str()), 0); },
       401, "a symbolic link"},
      {"a FIFO", [&](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }, 401, "not a regular file"},
  };
  std::string protect;
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const std::string sub = root + "/d" + std::to_string(i);
    ::mkdir(sub.c_str(), 0755);
    writeFile(sub + "/f.txt", "FILE");
    cases[i].plant(sub + "/.htpasswd");
    // The same file named by the configuration for /p<i>/ (a file of its own, so that the link is followed there).
    ::mkdir((root + "/p" + std::to_string(i)).c_str(), 0755);
    writeFile(root + "/p" + std::to_string(i) + "/f.txt", "FILE");
    const std::string named = dir.file("named" + std::to_string(i));
    cases[i].plant(named);
    protect += (protect.empty() ? "" : ",") + std::string("/p") + std::to_string(i) + "/=" + named;
  }
  Server s({}, {"-ports", "0", "-root", root, "-protect", protect}, dir.path());
  const std::string url = "http://127.0.0.1:" + std::to_string(s.port());
  const auto status = [&](const std::string& path) {
    return std::atoi(runTool("curl -s -o /dev/null -w '%{http_code}' --max-time 10 --digest -u alice:secret " + url + path)
                         .out.c_str());
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.name);
    const std::string n = std::to_string(i);
    EXPECT_EQ(status("/d" + n + "/f.txt"), c.status);
    EXPECT_EQ(get(s.port(), "GET /d" + n + "/f.txt HTTP/1.0\r\n\r\n").status, 401);
    const bool refused = *c.refusal != '\0';
    EXPECT_EQ(s.err().find("check_auth: refusing " + root + "/d" + n + "/.htpasswd: " + c.refusal) != std::string::npos,
              refused)
        << s.err();
    const bool link = std::string(c.refusal) == "a symbolic link";
    EXPECT_EQ(status("/p" + n + "/f.txt"), link ? 200 : c.status) << "named by the configuration";
  }
}

TEST(EmbhttpFiles, PutAndDelete) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  runTool("printf 'pw\\npw\\n' | htdigest -c " + dir.file("put.pw") + " example.com bob");
  writeFile(dir.file("body"), std::string(65536, 'p'));
  Server s({}, {"-ports", "0", "-root", root, "-auth_PUT", dir.file("put.pw")}, dir.path());
  const std::string url = "http://127.0.0.1:" + std::to_string(s.port());
  const std::string code = " -s -o /dev/null -w '%{http_code}' --digest -u bob:pw ";
  EXPECT_EQ(runTool("curl" + code + "-T " + dir.file("body") + " " + url + "/d/e/new.bin").out, "201");
  EXPECT_EQ(readFile(root + "/d/e/new.bin"), std::string(65536, 'p'));
  EXPECT_EQ(runTool("curl" + code + "-T " + dir.file("body") + " " + url + "/d/e/new.bin").out, "200");
  EXPECT_EQ(runTool("curl" + code + "-X DELETE " + url + "/d/e/new.bin").out, "200");
  EXPECT_FALSE(std::ifstream(root + "/d/e/new.bin").good());
  EXPECT_EQ(runTool("curl" + code + "-H 'Range: bytes=0-1' -T " + dir.file("body") + " " + url + "/r.bin").out, "501");
  ::symlink(dir.file("elsewhere").c_str(), (root + "/link.bin").c_str());
  EXPECT_EQ(runTool("curl" + code + "-T " + dir.file("body") + " " + url + "/link.bin").out, "500");
  EXPECT_FALSE(std::ifstream(dir.file("elsewhere")).good());
  // No length: the body cannot be told from the next request.
  const std::string noLength = runTool(
      kPython + " -c \"import sys; sys.path.insert(0, '" + std::string(KW_SOURCE_DIR) +
      "/tests/webserver'); import http_peer as h; realm, n = h.challenge(" + std::to_string(s.port()) +
      ", '/x.bin', 'PUT'); print(h.raw(" + std::to_string(s.port()) +
      ", 'PUT /x.bin HTTP/1.0\\r\\nAuthorization: ' + h.authorization('bob', realm, 'pw', 'PUT', '/x.bin', n) + "
      "'\\r\\n\\r\\n').split(' ')[1])\"").out;
  EXPECT_EQ(noLength, "411\n");

  Server open({}, {"-ports", "0", "-root", root}, dir.path());
  const std::string url2 = "http://127.0.0.1:" + std::to_string(open.port());
  EXPECT_EQ(runTool("curl" + code + "-T " + dir.file("body") + " " + url2 + "/n.bin").out, "401");

  Server limited({}, {"-ports", "0", "-root", root, "-auth_PUT", dir.file("put.pw")}, dir.path(), 1,
                 "prlimit --fsize=4096");
  const std::string url3 = "http://127.0.0.1:" + std::to_string(limited.port());
  EXPECT_EQ(runTool("curl" + code + "-T " + dir.file("body") + " " + url3 + "/big.bin").out, "500");
}

TEST(EmbhttpFiles, PasswordFileEditor) {
  TempDir dir;
  const std::string ours = dir.file("ours"), theirs = dir.file("theirs");
  auto e = runExiting([&] { embhttp::update_password_file(ours.c_str(), "example.com", "alice", "secret"); });
  EXPECT_EQ(e.status, 0);
  runTool("printf 'secret\\nsecret\\n' | htdigest -c " + theirs + " example.com alice");
  EXPECT_EQ(readFile(ours), readFile(theirs));
  ::chmod(ours.c_str(), 0644);
  writeFile(ours, "alice:other.org:11111111111111111111111111111111\nbroken line\nalso:broken\n" + readFile(theirs));
  runExiting([&] { embhttp::update_password_file(ours.c_str(), "example.com", "alice", "new"); });
  runExiting([&] { embhttp::update_password_file(ours.c_str(), "example.com", "bob", "pw"); });
  runTool("printf 'new\\nnew\\n' | htdigest " + theirs + " example.com alice");
  runTool("printf 'pw\\npw\\n' | htdigest " + theirs + " example.com bob");
  EXPECT_EQ(readFile(ours), "alice:other.org:11111111111111111111111111111111\n" + readFile(theirs));
  struct stat st;
  ::stat(ours.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  e = runExiting([&] { embhttp::update_password_file((dir.file("no/dir/pw")).c_str(), "r", "u", "p"); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err.rfind("Cannot open " + dir.file("no/dir/pw.") , 0), 0u) << e.err;

  // Readers during 1,000 rewrites never find the address open.
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  writeFile(root + "/f.txt", "FILE");
  embhttp::update_password_file((root + "/.htpasswd").c_str(), "example.com", "alice", "secret");
  Server s({}, {"-ports", "0", "-root", root}, dir.path());
  std::atomic<bool> done{false};
  std::atomic<int> opened{0}, asked{0};
  std::thread reader([&] {
    while (!done) {
      if (get(s.port(), "GET /f.txt HTTP/1.0\r\n\r\n").status != 401) ++opened;
      ++asked;
    }
  });
  for (int i = 0; i < 1000; ++i)
    embhttp::update_password_file((root + "/.htpasswd").c_str(), "example.com", "alice", i % 2 ? "a" : "b");
  done = true;
  reader.join();
  EXPECT_EQ(opened, 0);
  EXPECT_GT(asked, 0);
}

TEST(EmbhttpFiles, ConfigurationPage) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  runTool("printf 'secret\\nsecret\\n' | htdigest -c " + dir.file("cfg.pw") + " example.com alice");
  Server open({}, {"-ports", "0", "-root", root, "-cfg_uri", "/cfg"}, dir.path());
  EXPECT_EQ(get(open.port(), "GET /cfg HTTP/1.0\r\n\r\n").status, 403);

  Server s({}, {"-ports", "0", "-root", root, "-cfg_uri", "/cfg", "-protect", "/cfg=" + dir.file("cfg.pw")},
           dir.path());
  const std::string url = "http://127.0.0.1:" + std::to_string(s.port()) + "/cfg";
  const std::string login = "curl -s --digest -u alice:secret ";
  EXPECT_EQ(get(s.port(), "GET /cfg HTTP/1.0\r\n\r\n").status, 401);
  const std::string page = runTool(login + url).out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(page, m, std::regex("name=t value='([0-9a-f]{32})'"))) << page;
  const std::string token = m[1].str();
  EXPECT_NE(runTool(login + "-d 'o=dir_list&v=no' " + url).out.find("Not saved"), std::string::npos);
  EXPECT_NE(runTool(login + url).out.find("name=v value='yes'"), std::string::npos);
  const std::string saved = runTool(login + "-d 'o=dir_list&v=no&t=" + token + "' " + url).out;
  EXPECT_NE(saved.find("Saved: dir_list=no"), std::string::npos) << saved;
  EXPECT_EQ(get(s.port(), "GET / HTTP/1.0\r\n\r\n").status, 403);  // listing now off
  const std::string unknown = runTool(login + "-d 'o=%3Cb%3E&v=1&t=" + token + "' " + url).out;
  EXPECT_NE(unknown.find("No such option: &lt;b&gt;"), std::string::npos) << unknown;
  EXPECT_NE(runTool(login + "-d 'o=uid&v=&t=" + token + "' " + url).out.find("uid needs a value"), std::string::npos);
  EXPECT_NE(runTool(login + url).out.find("EMBHTTP v. 2.0"), std::string::npos);  // still alive
}

namespace {

void sendAll(int fd, const std::string& s) {
  for (size_t off = 0; off < s.size();) {
    const ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
    if (n <= 0) return;
    off += static_cast<size_t>(n);
  }
}

// Appends what arrives to `out` until it holds `want` bytes, the server closes
// (*closed set), or nothing came for idleMs.
void readUpTo(int fd, std::string& out, size_t want, int idleMs, bool* closed = nullptr) {
  char buf[65536];
  while (out.size() < want) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, idleMs) <= 0) return;
    const ssize_t n = ::recv(fd, buf, std::min(sizeof buf, want - out.size()), 0);
    if (n <= 0) {
      if (closed) *closed = true;
      return;
    }
    out.append(buf, static_cast<size_t>(n));
  }
}

std::string randomBytes(size_t n, unsigned seed) {
  std::string s(n, '\0');
  unsigned x = seed;
  for (char& ch : s) {
    x = x * 1103515245u + 12345u;
    ch = static_cast<char>(x >> 16);
  }
  return s;
}

// A self-signed certificate for localhost and its key in DIR/server.pem, as the server's -ssl_cert takes them.
test_support::ToolRun makeServerPem(const TempDir& dir) {
  return runTool("openssl req -x509 -newkey rsa:2048 -nodes -keyout " + dir.file("key.pem") + " -out " +
                 dir.file("cert.pem") + " -days 1 -subj /CN=localhost 2>&1 && cat " + dir.file("cert.pem") + " " +
                 dir.file("key.pem") + " > " + dir.file("server.pem"));
}

}  // namespace

// Files on a plain socket go from the descriptor to the socket without the
// buffer; every form of the answer stays what it was.
TEST(EmbhttpFiles, LargeFilesOnPlainAndTlsSockets) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  const std::string big = randomBytes(6 << 20, 7);
  writeFile(root + "/big.bin", big);
  writeFile(root + "/small.txt", "SMALL");
  auto r = makeServerPem(dir);
  ASSERT_EQ(r.status, 0) << r.out;
  Server s({}, {"-ports", "0,0s", "-root", root, "-ssl_cert", dir.file("server.pem")}, dir.path(), 2);

  // Whole, then the next request on the same connection.
  Reply two = exchange(s.port(), "GET /big.bin HTTP/1.1\r\n\r\nGET /small.txt HTTP/1.1\r\n\r\n", 2000);
  const size_t h1 = two.bytes.find("\r\n\r\n");
  ASSERT_NE(h1, std::string::npos);
  EXPECT_NE(two.bytes.substr(0, h1).find("\r\nContent-Length: 6291456\r\n"), std::string::npos);
  EXPECT_TRUE(two.bytes.compare(h1 + 4, big.size(), big) == 0);
  const std::string rest = two.bytes.substr(std::min(two.bytes.size(), h1 + 4 + big.size()));
  EXPECT_EQ(rest.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << rest.substr(0, 100);
  EXPECT_EQ(rest.substr(rest.size() >= 5 ? rest.size() - 5 : 0), "SMALL");
  EXPECT_FALSE(two.closed);

  // A range in the middle, and HEAD.
  Answer range = get(s.port(), "GET /big.bin HTTP/1.0\r\nRange: bytes=1000000-3999999\r\n\r\n");
  EXPECT_EQ(range.status, 206);
  EXPECT_EQ(range.contentRange, "bytes 1000000-3999999/6291456");
  EXPECT_TRUE(range.body == big.substr(1000000, 3000000)) << range.body.size();
  Answer head = get(s.port(), "HEAD /big.bin HTTP/1.1\r\nConnection: close\r\n\r\n");
  EXPECT_EQ(head.status, 200);
  EXPECT_EQ(head.contentLength, "6291456");
  EXPECT_EQ(head.body, "");

  // TLS still goes through the buffer, with the same bytes.
  const std::string https = "https://127.0.0.1:" + std::to_string(s.port(1));
  EXPECT_EQ(runTool("curl -sk " + https + "/big.bin | md5sum").out, runTool("md5sum < " + root + "/big.bin").out);
  EXPECT_EQ(runTool("curl -sk -r 5-9 " + https + "/big.bin | od -An -tx1").out,
            runTool("dd if=" + root + "/big.bin bs=1 skip=5 count=5 2>/dev/null | od -An -tx1").out);

  // Two requests in two TLS records of one packet: the second, read ahead with
  // the first, is answered without the socket signalling anything more.
  const std::string twoRecords = runTool(
      "timeout 20 " + kPython + " -c \"import socket, ssl\n"
      "c = ssl.create_default_context(); c.check_hostname = False; c.verify_mode = ssl.CERT_NONE\n"
      "s = c.wrap_socket(socket.create_connection(('127.0.0.1', " + std::to_string(s.port(1)) + ")))\n"
      "s.setsockopt(socket.IPPROTO_TCP, socket.TCP_CORK, 1)\n"
      "s.sendall(b'GET /small.txt HTTP/1.1\\r\\n\\r\\n'); s.sendall(b'GET /small.txt HTTP/1.1\\r\\n\\r\\n')\n"
      "s.setsockopt(socket.IPPROTO_TCP, socket.TCP_CORK, 0)\n"
      "s.settimeout(5); got = b''\n"
      "while got.count(b'SMALL') < 2: got += s.recv(65536)\n"
      "print(got.count(b'HTTP/1.1 200 OK'))\"").out;
  EXPECT_EQ(twoRecords, "2\n");

  // Connection after connection (their blocks are reused): large pages and files stay exact.
  for (int i = 0; i < 40; ++i) {
    if (i % 2 == 0) {
      Answer page = get(s.port(), "GET /big?n=2500000 HTTP/1.0\r\n\r\n");
      ASSERT_EQ(page.body.size(), 2500000u) << i;
      EXPECT_EQ(page.body.substr(2499990), "mnopqrstuv") << i;  // byte k is 'a' + k % 26
    } else {
      Answer small = get(s.port(), "GET /small.txt HTTP/1.0\r\n\r\n");
      EXPECT_EQ(small.body, "SMALL") << i;
    }
  }
}

// A TLS answer leaves record after record until the client's socket takes no
// more, and goes on from where it stopped.  A reader with a small receive
// window that reads in small pieces (and first not at all) makes the server
// stop mid-record again and again.  On one connection, answers of several
// records arrive whole, each while the connection waits for the next request;
// on another, every answer of pipelined requests arrives whole and in order to
// a slow reader: a file larger than the buffer and of no whole number of
// records, the next request's answer after it, HEAD, a range, and a last
// answer that closes.
TEST(EmbhttpFiles, TlsAnswersToASlowReader) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  const std::string big = randomBytes((8 << 20) + 12345, 11);  // twice what the server's socket holds
  const std::string mid = randomBytes(100000, 12);
  const std::string two = randomBytes(20000, 13);  // with its head, two records
  writeFile(root + "/big.bin", big);
  writeFile(root + "/two.bin", two);
  writeFile(root + "/mid.bin", mid);
  writeFile(root + "/small.txt", "SMALL");
  auto r = makeServerPem(dir);
  ASSERT_EQ(r.status, 0) << r.out;
  Server s({}, {"-ports", "0s", "-root", root, "-ssl_cert", dir.file("server.pem")}, dir.path());

  writeFile(dir.file("reader.py"),
            "import socket, ssl, sys, time\n"
            "c = ssl.create_default_context(); c.check_hostname = False; c.verify_mode = ssl.CERT_NONE\n"
            "def connect(rcvbuf):\n"
            "    raw = socket.socket()\n"
            "    if rcvbuf: raw.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, rcvbuf)\n"
            "    raw.connect(('127.0.0.1', int(sys.argv[1])))\n"
            "    s = c.wrap_socket(raw); s.settimeout(10); return s\n"
            "s = connect(0); out = open(sys.argv[2], 'wb'); took = []\n"
            // Answers of several records, one at a time on the kept connection:
            // the last record of each must leave at once, not wait for a next
            // answer, the close or a timer of the system to push it out.
            "for i in range(20):\n"
            "    t0 = time.monotonic()\n"
            "    s.sendall(b'GET /two.bin HTTP/1.1\\r\\n\\r\\n'); first = b''\n"
            "    while b'\\r\\n\\r\\n' not in first or len(first) < first.index(b'\\r\\n\\r\\n') + 20004:\n"
            "        first += s.recv(65536)\n"
            "    took.append(time.monotonic() - t0)\n"
            "    out.write(first)\n"
            "print('%.3f' % sorted(took)[len(took) // 2])\n"
            "s = connect(4096)\n"
            "s.sendall(b'GET /big.bin HTTP/1.1\\r\\n\\r\\nGET /small.txt HTTP/1.1\\r\\n\\r\\n'\n"
            "          b'HEAD /mid.bin HTTP/1.1\\r\\n\\r\\n'\n"
            "          b'GET /mid.bin HTTP/1.1\\r\\nRange: bytes=16000-99998\\r\\n\\r\\n'\n"
            "          b'GET /mid.bin HTTP/1.1\\r\\nConnection: close\\r\\n\\r\\n')\n"
            "time.sleep(1)\n"
            "n = 0\n"
            "while True:\n"
            "    d = s.recv(1000)\n"
            "    if not d: break\n"
            "    out.write(d); n += 1\n"
            "    if n % 300 == 0: time.sleep(0.01)\n");
  r = runTool("timeout 60 " + kPython + " " + dir.file("reader.py") + " " + std::to_string(s.port()) + " " +
              dir.file("got") + " 2>&1");
  EXPECT_EQ(r.status, 0) << r.out;
  // Each exchange takes a few milliseconds; a record held back waits 200 ms or
  // more, in every exchange: the median exchange tells, whatever a busy
  // machine adds to a few of them.
  EXPECT_LT(std::atof(r.out.c_str()), 0.15) << r.out;
  const std::string got = readFile(dir.file("got"));

  // Cuts the stream into answers: a head, and as many body bytes as it announces (none for HEAD).
  size_t at = 0;
  auto next = [&](bool head_only, std::string* body) {
    const size_t end = got.find("\r\n\r\n", at);
    if (end == std::string::npos) return std::string();
    const std::string head = got.substr(at, end + 4 - at);
    std::smatch m;
    size_t len = 0;
    if (std::regex_search(head, m, std::regex("\r\nContent-Length: ([0-9]+)\r\n"))) len = std::stoul(m[1].str());
    at = end + 4;
    if (!head_only) {
      *body = got.substr(at, len);
      at += body->size();
    }
    return head;
  };
  std::string body;
  std::string head;
  for (int i = 0; i < 20; ++i) {
    head = next(false, &body);
    EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << i << head;
    EXPECT_TRUE(body == two) << i << " " << body.size();
  }
  head = next(false, &body);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  EXPECT_EQ(body.size(), big.size());
  EXPECT_TRUE(body == big);
  head = next(false, &body);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  EXPECT_EQ(body, "SMALL");
  head = next(true, &body);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("\r\nContent-Length: 100000\r\n"), std::string::npos) << head;
  head = next(false, &body);
  EXPECT_EQ(head.rfind("HTTP/1.1 206 Partial Content\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("\r\nContent-Range: bytes 16000-99998/100000\r\n"), std::string::npos) << head;
  EXPECT_TRUE(body == mid.substr(16000, 83999)) << body.size();
  head = next(false, &body);
  EXPECT_EQ(head.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << head;
  EXPECT_NE(head.find("\r\nConnection: close\r\n"), std::string::npos) << head;
  EXPECT_TRUE(body == mid) << body.size();
  EXPECT_EQ(at, got.size());  // nothing more, and the server closed the connection
}

// Kept connections that each took a large answer over TLS (which passes
// through the connection's buffer) give that memory back while they wait for
// their next request: the server's resident size grows by the buffers while
// the answers go out (the client reads none of them until it has seen the
// growth, so all sixteen are under way at once) and falls back within
// seconds once they are read, the connections still open and served.
TEST(EmbhttpFiles, KeptConnectionsGiveTheirBuffersBackWhileTheyWait) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  writeFile(root + "/big.bin", randomBytes(2 << 20, 21));
  auto r = makeServerPem(dir);
  ASSERT_EQ(r.status, 0) << r.out;
  Server s({}, {"-ports", "0s", "-root", root, "-ssl_cert", dir.file("server.pem")}, dir.path());
  writeFile(dir.file("clients.py"),
            "import socket, ssl, sys, time\n"
            "c = ssl.create_default_context(); c.check_hostname = False; c.verify_mode = ssl.CERT_NONE\n"
            "def rss():\n"
            "    for line in open('/proc/%s/status' % sys.argv[2]):\n"
            "        if line.startswith('VmRSS:'): return int(line.split()[1])\n"
            "def ask(s): s.sendall(b'GET /big.bin HTTP/1.1\\r\\n\\r\\n')\n"
            "def read(s):\n"
            "    got = bytearray()\n"
            "    while b'\\r\\n\\r\\n' not in got or len(got) < got.index(b'\\r\\n\\r\\n') + 4 + (2 << 20):\n"
            "        d = s.recv(65536)\n"
            "        if not d: raise SystemExit('closed')\n"
            "        got += d\n"
            "# Waits (at most 20 s: a kept connection waits 30 s for its next request)\n"
            "# until the resident size, in KiB above `base`, passes the test.\n"
            "def until(base, test):\n"
            "    end = time.monotonic() + 20\n"
            "    while True:\n"
            "        now = rss()\n"
            "        if test(now - base) or time.monotonic() > end: return now\n"
            "        time.sleep(0.05)\n"
            "conns = []\n"
            "for i in range(16):\n"
            "    s = c.wrap_socket(socket.create_connection(('127.0.0.1', int(sys.argv[1])))); s.settimeout(30)\n"
            "    conns.append(s)\n"
            "before = rss()\n"
            "for s in conns: ask(s)\n"
            "answered = until(before, lambda grown: grown > 12 * 1024)\n"
            "for s in conns: read(s)\n"
            "waited = until(before, lambda grown: grown < 3 * 1024)\n"
            "print(before, answered, waited, flush=True)\n"
            "for s in conns: ask(s); read(s)\n"
            "print('served')\n");
  r = runTool("timeout 120 " + kPython + " " + dir.file("clients.py") + " " + std::to_string(s.port()) + " " +
              std::to_string(s.pid()) + " 2>&1");
  long before = 0, answered = 0, waited = 0;
  ASSERT_EQ(std::sscanf(r.out.c_str(), "%ld %ld %ld", &before, &answered, &waited), 3) << r.out;
  EXPECT_GT(answered - before, 12 * 1024) << r.out;  // 16 buffers of 1 MiB were filled
  EXPECT_LT(waited - before, 3 * 1024) << r.out;     // and given back
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("\nserved\n"), std::string::npos) << r.out;
}

// A file that changes size while it is sent: a grown one is cut at the length
// announced and the connection goes on; a shrunk one ends the answer short and
// the connection with it.  A client that stops reading is dropped.
TEST(EmbhttpFiles, FilesChangingSizeWhileSent) {
  TempDir dir;
  const std::string root = dir.file("www");
  ::mkdir(root.c_str(), 0755);
  const size_t size = 32 << 20;
  writeFile(root + "/grow.bin", randomBytes(size, 1));
  writeFile(root + "/shrink.bin", randomBytes(size, 2));
  writeFile(root + "/stall.bin", randomBytes(size, 3));
  writeFile(root + "/small.txt", "SMALL");
  // Both sides wait seconds for each other: a loaded machine may not run the
  // reader or the server for a second or two.
  Server s({"--stall-timeout", "4"}, {"-ports", "0", "-root", root}, dir.path());

  {
    const int fd = connectLoopback(s.port(), nullptr, false, 4096);
    sendAll(fd, "GET /grow.bin HTTP/1.1\r\n\r\nGET /small.txt HTTP/1.1\r\n\r\n");
    std::string got;
    // The file changes once its answer has begun.
    readUpTo(fd, got, 4096, 30000);
    ASSERT_NE(got.find("\r\n\r\n"), std::string::npos) << got.size();
    std::ofstream(root + "/grow.bin", std::ios::app) << randomBytes(1 << 20, 4);
    bool closed = false;
    readUpTo(fd, got, std::string::npos, 6000, &closed);
    ::close(fd);
    const size_t h = got.find("\r\n\r\n");
    ASSERT_NE(h, std::string::npos);
    EXPECT_NE(got.substr(0, h).find("Content-Length: 33554432\r\n"), std::string::npos);
    ASSERT_GE(got.size(), h + 4 + size);
    EXPECT_TRUE(got.compare(h + 4, size, readFile(root + "/grow.bin").substr(0, size)) == 0);
    const std::string next = got.substr(h + 4 + size);
    EXPECT_EQ(next.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << next.substr(0, 60);
    EXPECT_EQ(next.substr(next.size() >= 5 ? next.size() - 5 : 0), "SMALL");
    EXPECT_FALSE(closed);
  }
  {
    const std::string original = readFile(root + "/shrink.bin");
    const int fd = connectLoopback(s.port(), nullptr, false, 4096);
    sendAll(fd, "GET /shrink.bin HTTP/1.1\r\n\r\nGET /small.txt HTTP/1.1\r\n\r\n");
    std::string got;
    readUpTo(fd, got, 4096, 30000);
    ASSERT_NE(got.find("\r\n\r\n"), std::string::npos) << got.size();
    ASSERT_EQ(::truncate((root + "/shrink.bin").c_str(), 1 << 20), 0);
    bool closed = false;
    readUpTo(fd, got, std::string::npos, 5000, &closed);
    ::close(fd);
    const size_t h = got.find("\r\n\r\n");
    ASSERT_NE(h, std::string::npos);
    EXPECT_TRUE(closed);
    EXPECT_LT(got.size(), h + 4 + size);
    // What lies before the new end is what the file held (bytes beyond it were
    // possibly in flight when it was cut: the kernel does not promise them).
    const size_t kept = std::min(got.size() - h - 4, static_cast<size_t>(1 << 20));
    EXPECT_TRUE(got.compare(h + 4, kept, original, 0, kept) == 0);
    EXPECT_EQ(got.find("SMALL"), std::string::npos);
  }
  {
    const int fd = connectLoopback(s.port(), nullptr, false, 4096);
    sendAll(fd, "GET /stall.bin HTTP/1.1\r\n\r\n");
    // Nothing is read until the server has closed its end (its socket leaves
    // the established state; what it had sent still waits in the kernel).
    sockaddr_in me{};
    socklen_t length = sizeof me;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&me), &length);
    const std::string open = "ss -tnH state established '( sport = :" + std::to_string(s.port()) +
                             " and dport = :" + std::to_string(ntohs(me.sin_port)) + " )'";
    const auto asked = std::chrono::steady_clock::now();
    while (!test_support::runShell(open, false).out.empty() &&
           std::chrono::steady_clock::now() - asked < std::chrono::seconds(60))
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Not before the stall limit (4 s) with a second of its clock to spare.
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::seconds(3));
    std::string got;
    bool closed = false;
    readUpTo(fd, got, std::string::npos, 5000, &closed);
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_LT(got.size(), size);
  }
  EXPECT_EQ(get(s.port(), "GET /small.txt HTTP/1.0\r\n\r\n").body, "SMALL");
}

// Password files are honoured from the request that follows their coming,
// however they come: created, moved in, or brought by a directory moved into
// the path, also a directory above the one that holds it.
TEST(EmbhttpFiles, PasswordFilesComingAndGoingWhileServing) {
  TempDir dir;
  const std::string root = dir.file("www");
  for (const char* d : {"", "/sub", "/a", "/a/b", "/x", "/x/b"}) ::mkdir((root + d).c_str(), 0755);
  for (const char* f : {"/f.txt", "/sub/g.txt", "/a/b/h.txt", "/x/b/h.txt"}) writeFile(root + f, "FILE");
  auto r = runTool("printf 'secret\\nsecret\\n' | htdigest -c " + dir.file("pw") + " example.com alice");
  ASSERT_EQ(r.status, 0) << r.out;
  const std::string pw = readFile(dir.file("pw"));
  writeFile(root + "/x/b/.htpasswd", pw);
  Server s({}, {"-ports", "0", "-root", root}, dir.path());
  auto status = [&](const std::string& uri) { return get(s.port(), "GET " + uri + " HTTP/1.0\r\n\r\n").status; };
  for (int i = 0; i < 2; ++i) {  // the second round is answered from what the first learnt
    EXPECT_EQ(status("/f.txt"), 200);
    EXPECT_EQ(status("/sub/g.txt"), 200);
    EXPECT_EQ(status("/a/b/h.txt"), 200);
  }
  writeFile(root + "/.htpasswd", pw);  // created
  EXPECT_EQ(status("/f.txt"), 401);
  EXPECT_EQ(status("/sub/g.txt"), 200);  // a directory's own file only
  writeFile(dir.file("pw.new"), pw);
  ASSERT_EQ(::rename(dir.file("pw.new").c_str(), (root + "/sub/.htpasswd").c_str()), 0);  // moved in
  EXPECT_EQ(status("/sub/g.txt"), 401);
  EXPECT_EQ(status("/a/b/h.txt"), 200);
  // /a/b now names the directory that holds a password file.
  ASSERT_EQ(::rename((root + "/a").c_str(), (root + "/a.old").c_str()), 0);
  ASSERT_EQ(::rename((root + "/x").c_str(), (root + "/a").c_str()), 0);
  EXPECT_EQ(status("/a/b/h.txt"), 401);
  ::unlink((root + "/.htpasswd").c_str());
  ::unlink((root + "/sub/.htpasswd").c_str());
  EXPECT_EQ(status("/f.txt"), 200);
  EXPECT_EQ(status("/sub/g.txt"), 200);
  EXPECT_EQ(status("/a.old/b/h.txt"), 200);
  writeFile(root + "/.htpasswd", pw);  // and again after it was learnt absent once more
  EXPECT_EQ(status("/f.txt"), 401);
}
