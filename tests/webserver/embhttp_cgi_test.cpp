// CGI programs through kw-embhttp: environment, output handling, hostile
// headers, and programs that fail, hang or outlive their client.

#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "EmbhttpServer.h"
#include "support/TestSupport.h"

using namespace embhttp_test;
using test_support::TempDir;
using test_support::readFile;
using test_support::runTool;
using test_support::writeFile;

namespace {

// Writes the program text under the temporary directory and marks it executable (0755), so the
// server can run it as a CGI program.
void script(const TempDir& dir, const std::string& name, const std::string& text) {
  writeFile(dir.file(name), text);
  ::chmod(dir.file(name).c_str(), 0755);
}

std::string body(const Reply& r) {
  const size_t p = r.bytes.find("\r\n\r\n");
  return p == std::string::npos ? "" : r.bytes.substr(p + 4);
}

// The program prints its working directory, a count of its environment variables (leaving out the
// one Python adds itself), every variable sorted by name, and the list of open descriptors from 3
// to 1023, which the Environment test expects to be empty.
const char* kEnvScript =
    "#!/usr/bin/python3\n"
    "import os, sys\n"
    "sys.stdout.write('Content-Type: text/plain\\r\\n\\r\\n')\n"
    "sys.stdout.write('CWD=' + os.getcwd() + '\\n')\n"
    "sys.stdout.write('COUNT=%d\\n' % len([k for k in os.environ if k != 'LC_CTYPE']))  # python adds LC_CTYPE\n"
    "for k in sorted(os.environ): sys.stdout.write(k + '=' + os.environ[k] + '\\n')\n"
    "open_fds = []\n"
    "for fd in range(3, 1024):\n"
    "    try:\n"
    "        os.fstat(fd); open_fds.append(fd)\n"
    "    except OSError: pass\n"
    "sys.stdout.write('EXTRA_FDS=%r\\n' % open_fds)\n";

}  // namespace

TEST(EmbhttpCgi, Environment) {
  TempDir dir;
  ::mkdir(dir.file("cgi-bin").c_str(), 0755);
  // The program lives in cgi-bin, so the test expects that directory as its working directory.
  script(dir, "cgi-bin/t.cgi", kEnvScript);
  Server s({}, {"-ports", "0"}, dir.path());
  // Proxy and Authorization must not reach the program, and neither must X_Bad with its
  // underscore; X-Y is expected to arrive as an empty HTTP_X_Y.
  Reply r = exchange(s.port(),
                     "GET /cgi-bin/t.cgi/extra?a=1 HTTP/1.0\r\nX-Y:z\r\nProxy: evil\r\nAuthorization: Basic eDp5\r\n"
                     "X_Bad: 1\r\nUser-Agent: probe/1.0\r\n\r\n",
                     5000);
  const std::string b = body(r);
  // Each wanted line is searched with its newline, so a longer value with the same start does not
  // pass; "EXTRA_FDS=[]" means the program inherited no descriptor beyond 0 to 2.
  for (const char* want : {"PATH_INFO=/extra\n", "QUERY_STRING=a=1\n", "SCRIPT_FILENAME=t.cgi\n",
                                  "SCRIPT_NAME=/cgi-bin/t.cgi\n", "REQUEST_METHOD=GET\n", "HTTP_X_Y=\n",
                                  "HTTP_USER_AGENT=probe/1.0\n", "GATEWAY_INTERFACE=CGI/1.1\n", "EXTRA_FDS=[]\n",
                                  "REMOTE_ADDR=127.0.0.1\n", "SERVER_PROTOCOL=HTTP/1.1\n"})
    EXPECT_NE(b.find(want), std::string::npos) << want << "\n" << b;
  EXPECT_NE(b.find("CWD=" + dir.file("cgi-bin") + "\n"), std::string::npos) << b;
  // CONTENT_LENGTH must be missing too, since this GET carries no body.
  for (const char* absent : {"HTTP_PROXY", "HTTP_AUTHORIZATION", "HTTP_X_BAD", "CONTENT_LENGTH"})
    EXPECT_EQ(b.find(absent), std::string::npos) << absent;

  // A "?" with nothing after it gives an empty QUERY_STRING, while a path without "?" leaves the
  // variable out entirely.
  EXPECT_NE(body(exchange(s.port(), "GET /cgi-bin/t.cgi? HTTP/1.0\r\n\r\n", 5000)).find("QUERY_STRING=\n"),
            std::string::npos);
  EXPECT_EQ(body(exchange(s.port(), "GET /cgi-bin/t.cgi HTTP/1.0\r\n\r\n", 5000)).find("QUERY_STRING"),
            std::string::npos);
  // 100 headers: the environment stays within its 62 entries and the request is served.
  std::string many = "GET /cgi-bin/t.cgi HTTP/1.0\r\n";
  // 100 extra headers; COUNT shows the environment capped at 62 entries and the request still
  // answered.
  for (int i = 0; i < 100; ++i) many += "X-H" + std::to_string(i) + ": v\r\n";
  const std::string mb = body(exchange(s.port(), many + "\r\n", 5000));
  const size_t p = mb.find("COUNT=");
  ASSERT_NE(p, std::string::npos) << mb;
  EXPECT_LE(std::stoi(mb.substr(p + 6)), 62);
  // The expected status line ends in a space, exactly as the server writes it.
  EXPECT_EQ(statusLines(exchange(s.port(), "HEAD /cgi-bin/t.cgi HTTP/1.0\r\n\r\n", 2000).bytes),
            std::vector<std::string>{"HTTP/1.1 501 Bad method "});
  // A POST of 5 MB reaches the program whole.
  script(dir, "cgi-bin/md5.cgi",
         "#!/usr/bin/python3\nimport hashlib, os, sys\nn = int(os.environ['CONTENT_LENGTH'])\n"
         "d = sys.stdin.buffer.read(n)\nsys.stdout.write('Content-Type: text/plain\\r\\n\\r\\n%d %s\\n' % "
         "(len(d), hashlib.md5(d).hexdigest()))\n");
  // 5 << 20 is 5,242,880 bytes; md5sum's output ends in a newline, as the program's own line does.
  writeFile(dir.file("upload"), std::string(5 << 20, 'u'));
  const std::string want = std::to_string(5 << 20) + " " +
                           runTool("md5sum < " + dir.file("upload") + " | cut -d' ' -f1").out;
  // --data-binary posts the file byte for byte, so the program must see the same length and
  // digest.
  EXPECT_EQ(runTool("curl -s --max-time 30 --data-binary @" + dir.file("upload") + " http://127.0.0.1:" +
                    std::to_string(s.port()) + "/cgi-bin/md5.cgi")
                .out,
            want);
}

// Each program produces one kind of output, and the table gives the status the server must derive
// from it.
TEST(EmbhttpCgi, OutputTable) {
  TempDir dir;
  script(dir, "s404.cgi", "#!/bin/sh\nprintf 'Status: 404 Not Found\\r\\nContent-Type: text/plain\\r\\n\\r\\ngone'\n");
  script(dir, "loc.cgi", "#!/bin/sh\nprintf 'Location: /elsewhere\\r\\n\\r\\n'\n");
  script(dir, "plain.cgi", "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\nhello'\n");
  script(dir, "empty.cgi", "#!/bin/sh\nexit 0\n");
  // The header starts with a control byte, which the server must reject and log.
  script(dir, "bad.cgi", "#!/bin/sh\nprintf '\\001X: y\\r\\n\\r\\n'\n");
  // Announces 5 body bytes but writes 10; only the first 5 may reach the client.
  script(dir, "cl.cgi", "#!/bin/sh\nprintf 'Content-Length: 5\\r\\n\\r\\n0123456789'\n");
  // A 2 MB header line that never ends, after which the program sleeps; the table expects a 500
  // within the 5 s wait.
  script(dir, "huge.cgi", "#!/usr/bin/python3\nimport sys\nsys.stdout.write('X: ' + 'a' * 2000000)\nsys.stdout.flush()\n"
                          "import time\ntime.sleep(20)\n");
  // The interpreter does not exist, so starting the program fails.
  script(dir, "noint.cgi", "#!/nonexistent/interpreter\n");
  Server s({}, {"-ports", "0"}, dir.path());
  // An empty inBody matches any reply, because find("") returns 0.
  struct Row {
    const char* path;
    std::string status;
    std::string inBody;
  } rows[] = {
      {"/s404.cgi", "HTTP/1.1 404 OK", "Status: 404 Not Found\r\nContent-Type: text/plain\r\n\r\ngone"},
      {"/loc.cgi", "HTTP/1.1 302 OK", "Location: /elsewhere\r\n"},
      {"/plain.cgi", "HTTP/1.1 200 OK", "\r\n\r\nhello"},
      {"/empty.cgi", "HTTP/1.1 500 Error running CGI", ""},
      {"/bad.cgi", "HTTP/1.1 500 Bad headers sent", ""},
      {"/huge.cgi", "HTTP/1.1 500 Bad headers sent", ""},
      {"/noint.cgi", "HTTP/1.1 500 Error running CGI", ""},
  };
  for (const Row& row : rows) {
    Reply r = exchange(s.port(), std::string("GET ") + row.path + " HTTP/1.0\r\n\r\n", 5000);
    // Only the first line of the reply, up to its CRLF, is compared.
    EXPECT_EQ(r.bytes.substr(0, r.bytes.find("\r\n")), row.status) << row.path << "\n" << r.bytes.substr(0, 200);
    EXPECT_NE(r.bytes.find(row.inBody), std::string::npos) << row.path << "\n" << r.bytes.substr(0, 200);
  }
  // Five body bytes as announced, and the HTTP/1.1 connection carries the next request.
  Reply kept = exchange(s.port(), "GET /cl.cgi HTTP/1.1\r\n\r\n", 1500);
  EXPECT_EQ(body(kept), "01234");
  EXPECT_FALSE(kept.closed);
  const std::string err = s.err();
  // The bad header is logged verbatim between brackets.
  EXPECT_NE(err.find("CGI script sent invalid headers: [\x01X: y\r\n\r\n]"), std::string::npos) << err;
  const std::string exec = "redirect: exec(./noint.cgi)\n";
  // find equal to rfind means at most one occurrence; together with the next check it means
  // exactly one.
  EXPECT_EQ(err.find(exec), err.rfind(exec)) << err;  // once, not duplicated by the child
  EXPECT_NE(err.find(exec), std::string::npos) << err;
  // After all the failing programs the server still serves a normal one.
  EXPECT_EQ(statusLines(exchange(s.port(), "GET /plain.cgi HTTP/1.0\r\n\r\n", 2000).bytes).at(0), "HTTP/1.1 200 OK");
}

TEST(EmbhttpCgi, ProgramsEndProperly) {
  TempDir dir;
  // yes keeps writing after head has exited; "y\ndone\n" shows the program still ran to its end.
  script(dir, "pipe.cgi", "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\n'\nyes | head -1\necho done\n");
  // $$ is the shell's pid, and exec keeps that pid for sleep, so the file names the process that
  // must end.
  script(dir, "sleep.cgi", "#!/bin/sh\necho $$ > " + dir.file("sleep.pid") +
                               "\nprintf 'Content-Type: text/plain\\r\\n\\r\\nstarted\\n'\nexec sleep 60\n");
  Server s({}, {"-ports", "0"}, dir.path());
  EXPECT_EQ(body(exchange(s.port(), "GET /pipe.cgi HTTP/1.0\r\n\r\n", 5000)), "y\ndone\n");
  // The client gives up after one second while the program would sleep for 60.
  Reply r = exchange(s.port(), "GET /sleep.cgi HTTP/1.0\r\n\r\n", 1000);
  EXPECT_NE(r.bytes.find("started"), std::string::npos);
  const pid_t pid = std::stoi(readFile(dir.file("sleep.pid")));
  bool gone = false;
  // Up to 50 checks 100 ms apart (5 s); kill with signal 0 fails once the process is gone.
  for (int i = 0; i < 50 && !gone; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    gone = ::kill(pid, 0) != 0;
  }
  EXPECT_TRUE(gone) << "the program outlived its client";
}

namespace {

// A free TCP port on 127.0.0.1 for a peer that needs one in its configuration.
int freePort() {
  // Binding port 0 lets the kernel pick a port, which getsockname reports; the socket is closed so
  // lighttpd can bind that port itself.
  int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
  const int port = ntohs(a.sin_port);
  ::close(s);
  return port;
}

// The variables of an environment dump ("NAME=value" lines) that both servers define by RFC 3875.
std::map<std::string, std::string> cgiVariables(const std::string& dump) {
  // Only these RFC 3875 names and HTTP_ headers are compared; other variables differ between
  // servers.
  static const std::set<std::string> names = {"REQUEST_METHOD", "QUERY_STRING",   "PATH_INFO",       "SCRIPT_NAME",
                                              "CONTENT_LENGTH", "CONTENT_TYPE",   "REMOTE_ADDR",     "SERVER_PROTOCOL",
                                              "GATEWAY_INTERFACE"};
  std::map<std::string, std::string> vars;
  std::istringstream in(dump);
  // Lines without "=" are skipped; only the first "=" splits, so values containing "=" stay whole,
  // and a repeated name keeps its last value.
  for (std::string line; std::getline(in, line);) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string name = line.substr(0, eq);
    if (names.count(name) || name.rfind("HTTP_", 0) == 0) vars[name] = line.substr(eq + 1);
  }
  return vars;
}

}  // namespace

// The same programs (sh, perl, python3 and a compiled one) under kw-embhttp and
// under lighttpd's mod_cgi, started on a private configuration: the variables
// both define agree over a table of requests.
TEST(EmbhttpCgi, AgreesWithLighttpd) {
  // The comparison needs a lighttpd binary at this path and is skipped without one.
  const char* lighttpd = "/usr/sbin/lighttpd";
  if (::access(lighttpd, X_OK) != 0) GTEST_SKIP() << "lighttpd is not installed";
  TempDir dir;
  ::mkdir(dir.file("www").c_str(), 0755);
  ::mkdir(dir.file("www/cgi-bin").c_str(), 0755);
  script(dir, "www/cgi-bin/sh.cgi", "#!/bin/sh\nprintf 'Content-Type: text/plain\\r\\n\\r\\n'\nenv\n");
  script(dir, "www/cgi-bin/perl.cgi",
         "#!/usr/bin/perl\nprint \"Content-Type: text/plain\\r\\n\\r\\n\";\nprint \"$_=$ENV{$_}\\n\" for sort keys %ENV;\n");
  script(dir, "www/cgi-bin/py.cgi",
         "#!/usr/bin/python3\nimport os, sys\nsys.stdout.write('Content-Type: text/plain\\r\\n\\r\\n')\n"
         "for k in sorted(os.environ): sys.stdout.write(k + '=' + os.environ[k] + '\\n')\n");
  writeFile(dir.file("env.c"),
            "#include <stdio.h>\nextern char **environ;\nint main(void) {\n"
            "  printf(\"Content-Type: text/plain\\r\\n\\r\\n\");\n"
            "  for (char **e = environ; *e; ++e) printf(\"%s\\n\", *e);\n  return 0;\n}\n");
  // The compiled program makes the fourth kind next to sh, perl and python3.
  const auto cc = runTool("cc -o " + dir.file("www/cgi-bin/bin.cgi") + " " + dir.file("env.c"));
  ASSERT_EQ(cc.status, 0) << cc.out;

  const int port = freePort();
  // An empty handler for ".cgi" makes mod_cgi run the file itself, as kw-embhttp does.
  writeFile(dir.file("lighttpd.conf"), "server.document-root = \"" + dir.file("www") + "\"\nserver.bind = \"127.0.0.1\"\n" +
                                           "server.port = " + std::to_string(port) +
                                           "\nserver.modules = (\"mod_cgi\")\ncgi.assign = (\".cgi\" => \"\")\n" +
                                           "server.errorlog = \"" + dir.file("lighttpd.err") + "\"\n");
  // The child leads its own process group, so kill(-peer) later reaches lighttpd and anything it
  // started; _exit(127) ends it if exec fails.
  const pid_t peer = ::fork();
  if (peer == 0) {
    ::setpgid(0, 0);
    ::execl(lighttpd, "lighttpd", "-D", "-f", dir.file("lighttpd.conf").c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Both servers share the same www root, so they run the same program files.
  Server s({}, {"-ports", "0", "-root", dir.file("www")}, dir.path());
  bool up = false;
  // Waits up to 5 s for lighttpd's first answer before comparing anything.
  for (int i = 0; i < 50 && !up; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    up = !exchange(port, "GET /cgi-bin/sh.cgi HTTP/1.0\r\n\r\n", 1000).bytes.empty();
  }
  ASSERT_TRUE(up) << readFile(dir.file("lighttpd.err"));

  const std::vector<std::string> requests = {
      "GET /cgi-bin/P HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n",
      "GET /cgi-bin/P?a=1&b=%20x HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n",
      "GET /cgi-bin/P? HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n",
      "GET /cgi-bin/P/extra/path?q HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n",
      "POST /cgi-bin/P HTTP/1.1\r\nHost: h\r\nConnection: close\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 7\r\n\r\na=1&b=2",
      "GET /cgi-bin/P HTTP/1.1\r\nHost: h\r\nConnection: close\r\nUser-Agent: probe/1.0\r\nCookie: a=1; b=2\r\n"
      "X-Custom-Header: some value\r\nAccept: */*\r\nAccept-Language: de, en;q=0.5\r\n\r\n",
  };
  for (const char* program : {"sh.cgi", "perl.cgi", "py.cgi", "bin.cgi"}) {
    for (std::string request : requests) {
      // Replaces the "/P" placeholder with the program name, e.g. "/cgi-bin/P?q" becomes
      // "/cgi-bin/sh.cgi?q".
      request.replace(request.find("/P"), 2, std::string("/") + program);
      const auto ours = cgiVariables(body(exchange(s.port(), request, 5000)));
      const auto theirs = cgiVariables(body(exchange(port, request, 5000)));
      // Where the two differ by design (QUERY_STRING without "?", CONTENT_LENGTH without a body,
      // HTTP_CONTENT_TYPE) one of them leaves the variable out; what both define must agree.
      int both = 0;
      for (const auto& v : ours) {
        const auto t = theirs.find(v.first);
        if (t == theirs.end()) continue;
        ++both;
        EXPECT_EQ(v.second, t->second) << v.first << " of " << request;
      }
      // At least 7 variables must be defined by both servers for each request, so the comparison
      // is never empty.
      EXPECT_GE(both, 7) << request;
    }
  }
  ::kill(-peer, SIGTERM);
  ::waitpid(peer, nullptr, 0);
}
