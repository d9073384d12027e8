// Options of the HTTP server: argument vector and configuration file (with
// its trust check), usage, access rules, MIME types, change of user, and the
// access and error logs.

#include <arpa/inet.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "EmbhttpTestSupport.h"
#include "support/TestSupport.h"
#include "webserver/embhttp/defs.h"

using namespace embhttp;
using embhttp_test::runExiting;
using test_support::TempDir;
using test_support::readFile;
using test_support::writeFile;

namespace {

// Builds a context from an argument vector the way the server reads it.
embhttp_ctx* contextFrom(std::vector<std::string> args) {
  // The strings and the pointer array are static, so they outlive this call; each call overwrites
  // the storage of the previous one. The array ends with a null pointer because
  // process_command_line is given only the array, with no count.
  static std::vector<std::string> keep;
  keep = args;
  static std::vector<char*> argv;
  argv.clear();
  for (auto& a : keep) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  embhttp_ctx* ctx = new_context();
  process_command_line(ctx, argv.data());
  return ctx;
}

// Unset options come back as "<null>", so a missing value can be compared and printed like any
// other string.
std::string opt(embhttp_ctx* ctx, int index) { return ctx->options[index] ? ctx->options[index] : "<null>"; }

// Gives the IPv4 address in host byte order, which is the form acl_allows takes in the table
// below.
uint32_t ip(const char* text) {
  in_addr a;
  inet_pton(AF_INET, text, &a);
  return ntohl(a.s_addr);
}

}  // namespace

TEST(EmbhttpOptions, UsageTextAndBadVectors) {
  const std::string expected =
      "EMBHTTP version 2.0\n"
      "usage: /nowhere/prog [options] [config_file]\n"
      "  -A <htpasswd_file> <realm> <user> <passwd>\n"
      "  -root\t\tWeb root directory (default: .)\n"
      "  -index_files\tIndex files (default: index.html,index.htm,index.php,index.cgi)\n"
      "  -ssl_cert\tSSL certificate file\n"
      "  -ssl_protocols\tSSL protocols (if empty, enable all except SSLv2 and SSLv3) (default: )\n"
      "  -ssl_ciphers\tSSL ciphers list (default: ECDHE+AESGCM:ECDHE+CHACHA20:!aNULL)\n"
      "  -ports\tListening ports (default: 80)\n"
      "  -dir_list\tDirectory listing (default: yes)\n"
      "  -cfg_uri\tConfig uri\n"
      "  -protect\tURI to htpasswd mapping\n"
      "  -cgi_ext\tCGI extensions (default: cgi,pl,php)\n"
      "  -cgi_interp\tCGI interpreter\n"
      "  -cgi_env\tAdditional CGI env vars\n"
      "  -ssi_ext\tSSI extensions (default: shtml,shtm)\n"
      "  -auth_realm\tAuthentication domain name (default: example.com)\n"
      "  -auth_gpass\tGlobal passwords file\n"
      "  -auth_PUT\tPUT,DELETE auth file\n"
      "  -inetd\tInetd mode (default: no)\n"
      "  -uid\t\tRun as user\n"
      "  -access_log\tAccess log file\n"
      "  -error_log\tError log file\n"
      "  -mime_types\tAdditional mime types list\n"
      "  -aliases\tPath=URI mappings\n"
      "  -acl\t\tAllow/deny IP addresses/subnets\n"
      "  -threads\tNumber of worker threads (default: 1)\n";
  // Each of these vectors ends with status 1 and the full usage text, whose usage line shows
  // argv[0]. The three cases are an option without its value, an option after the config file
  // name, and -A with all four of its values.
  for (auto args : std::vector<std::vector<std::string>>{{"/nowhere/prog", "-root"},
                                                          {"/nowhere/prog", "a.conf", "-root", "x"},
                                                          {"/nowhere/prog", "-A", "f", "realm", "user", "pw"}}) {
    auto e = runExiting([&] { contextFrom(args); });
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.err, expected) << args[1];
  }
  // An unknown option is named without its dash, and so is -A when it has too few values.
  auto e = runExiting([] { contextFrom({"/nowhere/prog", "-x", "1"}); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "no such option: [x]\n");
  e = runExiting([] { contextFrom({"/nowhere/prog", "-A", "f"}); });
  EXPECT_EQ(e.err, "no such option: [A]\n");
}

TEST(EmbhttpOptions, ConfigurationFileAndVector) {
  TempDir dir;
  const std::string conf = dir.file("embhttp.conf");
  writeFile(conf, "# comment\n\nroot /srv/www  # c\nports 8080\ndir_list Yes\nmime_types gz=application/gzip\n");
  ::chmod(conf.c_str(), 0644);
  // The program path sits in the temporary directory, so the default config file is looked for
  // beside it. The -ports value given on the command line wins over the file's 8080.
  auto e = runExiting([&] {
    embhttp_ctx* ctx = contextFrom({dir.file("prog"), "-ports", "9090"});
    std::fprintf(stderr, "root=[%s] ports=[%s] dir_list=%d\n", opt(ctx, OPT_ROOT).c_str(),
                 opt(ctx, OPT_PORTS).c_str(), is_true(ctx->options[OPT_DIR_LIST]));
    for (const char* name : {"x.TAR.GZ", "gz", "x.gz", "a.html", "b.tgz"}) {
      vec m = get_mime_type(ctx, name, static_cast<int>(std::strlen(name)));
      std::fprintf(stderr, "%s=%.*s\n", name, m.len, m.ptr);
    }
  });
  EXPECT_EQ(e.status, 0);
  // dir_list reads 0 because is_true is case-sensitive and rejects "Yes". The gz override matches
  // "x.TAR.GZ" regardless of case and beats the built-in tar.gz entry. A name without a dot ("gz")
  // falls back to text/plain.
  EXPECT_EQ(e.err, "Loading config file " + conf +
                       "\nroot=[/srv/www  ] ports=[9090] dir_list=0\n"
                       "x.TAR.GZ=application/gzip\ngz=text/plain\nx.gz=application/gzip\na.html=text/html\n"
                       "b.tgz=application/x-tar-gz\n");

  // Without the override the built-in table decides.
  embhttp_ctx* ctx = new_context();
  vec m = get_mime_type(ctx, "x.TAR.GZ", 8);
  EXPECT_EQ(std::string(m.ptr, static_cast<size_t>(m.len)), "application/x-tar-gz");
  m = get_mime_type(ctx, "x.gz", 4);
  EXPECT_EQ(std::string(m.ptr, static_cast<size_t>(m.len)), "application/x-gunzip");
  for (const char* w : {"1", "yes", "true", "on"}) EXPECT_TRUE(is_true(w));
  for (const char* w : {"Yes", "0", "", "y"}) EXPECT_FALSE(is_true(w));
  EXPECT_FALSE(is_true(nullptr));
  embhttp_fini(ctx);

  writeFile(conf, "root /a\n   \n");
  e = runExiting([&] { contextFrom({dir.file("prog")}); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "Loading config file " + conf + "\nline 2 in " + conf + " is invalid\n");
  writeFile(conf, "nosuch 1\n");
  e = runExiting([&] { contextFrom({dir.file("prog")}); });
  EXPECT_EQ(e.err, "Loading config file " + conf + "\nno such option: [nosuch]\n");
  // A config file named on the command line that cannot be opened stops the program with status 1.
  e = runExiting([&] { contextFrom({"prog", dir.file("missing.conf")}); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "cannot open config file " + dir.file("missing.conf") + ": No such file or directory\n");
}

TEST(EmbhttpOptions, OnlyTrustedConfigurationFilesAreRead) {
  // Root is needed to hand a file to another owner with chown.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give files away";
  TempDir dir;
  ::chmod(dir.path().c_str(), 0755);
  const std::string conf = dir.file("embhttp.conf");
  const std::string good = dir.file("good.conf");
  writeFile(good, "root /trusted\n");
  ::chmod(good.c_str(), 0644);
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"group-writable", [&] { writeFile(conf, "root /evil\n"); ::chmod(conf.c_str(), 0664); }},
      {"other-writable", [&] { writeFile(conf, "root /evil\n"); ::chmod(conf.c_str(), 0646); }},
      {"other owner", [&] { writeFile(conf, "root /evil\n"); ::chmod(conf.c_str(), 0644); ::chown(conf.c_str(), 65534, 65534); }},
      {"symlink", [&] { ::symlink(good.c_str(), conf.c_str()); }},
      {"directory", [&] { ::mkdir(conf.c_str(), 0755); }},
  };
  // unlink removes the file or link left by the previous case, and rmdir removes the directory
  // left by the "directory" case. Whichever does not apply simply fails.
  for (auto& c : cases) {
    ::unlink(conf.c_str());
    ::rmdir(conf.c_str());
    c.make();
    // When the default config file is untrusted it is only skipped: the program goes on with
    // status 0 and root stays at its default ".". A symlink is refused even though it points to a
    // trusted file.
    auto e = runExiting([&] { std::fprintf(stderr, "root=%s\n", opt(contextFrom({dir.file("prog")}), OPT_ROOT).c_str()); });
    EXPECT_EQ(e.status, 0) << c.what;
    EXPECT_EQ(e.err, "ignoring config file " + conf +
                         ": Operation not permitted (it must be a regular file owned by root or the server's user, "
                         "writable by no one else)\nroot=.\n")
        << c.what;
    // The same file named on the command line is fatal and gives EPERM instead.
    e = runExiting([&] { contextFrom({"prog", conf}); });
    EXPECT_EQ(e.status, 1) << c.what;
    EXPECT_EQ(e.err, "cannot open config file " + conf + ": Operation not permitted\n") << c.what;
  }
  ::rmdir(conf.c_str());
  // Once the path is a root-owned 0644 regular file again, it is loaded.
  writeFile(conf, "root /trusted\n");
  ::chmod(conf.c_str(), 0644);
  auto e = runExiting([&] { std::fprintf(stderr, "root=%s\n", opt(contextFrom({dir.file("prog")}), OPT_ROOT).c_str()); });
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.err, "Loading config file " + conf + "\nroot=/trusted\n");
}

TEST(EmbhttpOptions, AccessRules) {
  struct {
    const char* value;
    const char* message;
  } bad[] = {
      {"+1.2.3", "[+1.2.3]: subnet must be [+|-]x.x.x.x[/x]"},
      {"+1.2.3.4,x1.2.3.4", "flag must be + or -: [x1.2.3.4]"},
      {"-1.2.3.256", "bad ip address: [-1.2.3.256]"},
      {"+1.2.3.4/33,+5.6.7.8", "bad subnet mask: 33 [+1.2.3.4/33,+5.6.7.8]"},
  };
  for (const auto& b : bad) {
    // Every malformed rule list exits with status 1. A mask above 32 is rejected even when a valid
    // rule follows it.
    auto e = runExiting([&] { set_acl(new_context(), b.value); });
    EXPECT_EQ(e.status, 1) << b.value;
    EXPECT_EQ(e.err, std::string(b.message) + "\n");
  }

  struct {
    const char* rules;
    const char* client;
    bool allowed;
  } table[] = {
      {"+0.0.0.0/0,-10.0.0.0/8", "10.1.2.3", false},  {"+0.0.0.0/0,-10.0.0.0/8", "192.0.2.7", true},
      {"-0.0.0.0/0,+127.0.0.1", "127.0.0.1", true},   {"-0.0.0.0/0,+127.0.0.1", "127.0.0.2", false},
      {"-0.0.0.0/0,+10.0.0.0/8", "10.1.2.3", true},   {"-0.0.0.0/0,+10.0.0.0/8", "192.0.2.7", false},
      {"+10.0.0.0/8,-0.0.0.0/0", "10.1.2.3", false},  {"-0.0.0.0/0,+10.0.0.1/8", "10.0.0.1", false},
      {"-10.0.0.1/8", "10.0.0.1", true},              {"-192.0.2.0/24", "192.0.3.1", true},
  };
  embhttp_ctx* ctx = new_context();
  for (const auto& t : table) {
    set_acl(ctx, t.rules);
    EXPECT_EQ(acl_allows(ctx, ip(t.client)), t.allowed) << t.rules << " " << t.client;
  }
  embhttp_fini(ctx);
}

TEST(EmbhttpOptions, ChangeOfUserDropsRootGroups) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root";
  // Supplementary groups are set first, so the Groups line can show that set_uid leaves only the
  // user's own group. All four fields of Uid and Gid must equal the user's ids.
  auto e = runExiting([] {
    ::setgroups(0, nullptr);
    gid_t g[] = {0, 4, 27};
    ::setgroups(3, g);
    set_uid(new_context(), "nobody");
    const std::string status = readFile("/proc/self/status");
    for (const char* key : {"Uid:", "Gid:", "Groups:"}) {
      size_t p = status.find(key);
      std::fprintf(stderr, "%s\n", status.substr(p, status.find('\n', p) - p).c_str());
    }
  });
  EXPECT_EQ(e.status, 0) << e.err;
  EXPECT_EQ(e.err, "Uid:\t65534\t65534\t65534\t65534\nGid:\t65534\t65534\t65534\t65534\nGroups:\t65534 \n");
  // An unknown user name exits with status 1.
  e = runExiting([] { set_uid(new_context(), "no-such-user-x"); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "set_uid: unknown user [no-such-user-x]\n");
}

namespace {

struct FakeConn {
  conn c;
  std::string request;
  std::string head;
  // The connection is zeroed, then given a fixed IPv4 peer, start time, status and byte count.
  // c.request points into the member string, so it stays valid as long as this object does.
  FakeConn(const std::string& req, const std::string& headerBlock) : request(req), head(headerBlock) {
    std::memset(&c, 0, sizeof c);
    c.peer.u.sin.sin_family = AF_INET;
    inet_pton(AF_INET, "192.0.2.1", &c.peer.u.sin.sin_addr);
    c.peer.len = sizeof(sockaddr_in);
    c.started = 1796967000;  // 11 Dec 2026 05:30:00 GMT
    c.request = &request[0];
    c.status = 200;
    c.loc.io.total = 1234;
    // head is kept as a member, so the block handed to parse_headers lives as long as the
    // connection.
    parse_headers(head.data(), static_cast<int>(head.size()), &c.hdrs);
  }
};

}  // namespace

// TZ is set to a zone that is not UTC, yet the lines still expect +0000, so the log time must not
// depend on the local zone. Missing Referer or User-Agent values are written as "-". Quotes,
// backslashes and control bytes become \xHH with uppercase hex digits.
TEST(EmbhttpLogs, AccessLines) {
  ::setenv("TZ", "Asia/Tokyo", 1);
  ::tzset();
  TempDir dir;
  const std::string path = dir.file("access.log");
  FILE* fp = std::fopen(path.c_str(), "a");
  FakeConn plain("GET /notes.txt HTTP/1.0", "");
  write_access_log(fp, &plain.c);
  FakeConn both("GET /notes.txt HTTP/1.0", "Referer: /index.html\r\nUser-Agent: probe/1.0\r\n");
  write_access_log(fp, &both.c);
  FakeConn hostile(std::string("GET /a\"b\x01\\c HTTP/1.0"), "User-Agent: x\"\x1b[2J\r\n");
  hostile.c.status = 404;
  hostile.c.loc.io.total = 0;
  write_access_log(fp, &hostile.c);
  std::fclose(fp);
  ::unsetenv("TZ");
  ::tzset();
  EXPECT_EQ(readFile(path),
            "192.0.2.1 - - [11/Dec/2026:05:30:00 +0000] \"GET /notes.txt HTTP/1.0\" 200 1234 - -\n"
            "192.0.2.1 - - [11/Dec/2026:05:30:00 +0000] \"GET /notes.txt HTTP/1.0\" 200 1234 \"/index.html\" "
            "\"probe/1.0\"\n"
            "192.0.2.1 - - [11/Dec/2026:05:30:00 +0000] \"GET /a\\x22b\\x01\\x5Cc HTTP/1.0\" 404 0 - "
            "\"x\\x22\\x1B[2J\"\n");
}

TEST(EmbhttpLogs, ErrorMessages) {
  TempDir dir;
  embhttp_ctx* ctx = new_context();
  set_error_log(ctx, dir.file("error.log").c_str());
  FakeConn fc("GET /x\" HTTP/1.1", "");
  fc.c.ctx = ctx;
  // Every message goes to standard error. Only those with LOG_WRITE and a connection reach the
  // file, which therefore holds exactly two lines, "message 1" and the long one.
  auto e = runExiting([&] {
    log_error(LOG_WRITE, &fc.c, "message %d", 1);
    log_error(0, &fc.c, "not in the file");
    log_error(LOG_WRITE, nullptr, "no connection");
    log_error(LOG_WRITE, &fc.c, "%s", std::string(20000, 'x').c_str());
  });
  // On standard error the 20000-character message is cut to 16383 characters, followed by a line
  // feed.
  EXPECT_EQ(e.err, "message 1\nnot in the file\nno connection\n" + std::string(16383, 'x') + "\n");
  const std::string log = readFile(dir.file("error.log"));
  EXPECT_NE(log.find("] [error] [client 192.0.2.1] \"GET /x\\x22 HTTP/1.1\" message 1\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("not in the file"), std::string::npos);
  const size_t second = log.find('\n') + 1;
  // In the file the whole line, prefix included, is cut to 16384 bytes, with the line feed kept as
  // its last byte.
  EXPECT_EQ(log.size() - second, 16384u);  // cut, still ending with a line feed
  EXPECT_EQ(log.back(), '\n');

  // LOG_FATAL prints the message and exits with status 1.
  e = runExiting([] { log_error(LOG_FATAL, nullptr, "fatal %s", "x"); });
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "fatal x\n");

  // In inetd mode messages about a connection stay off standard error.
  set_option(ctx, "inetd", "yes");
  // After inetd is turned on, the same call prints nothing at all.
  e = runExiting([&] { log_error(LOG_WRITE, &fc.c, "quiet"); });
  EXPECT_EQ(e.err, "");
  embhttp_fini(ctx);
}
