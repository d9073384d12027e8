// The error-report utility as a program: its arguments, its input and its spool files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/ShellQuote.h"

namespace fs = std::filesystem;

namespace {

class SendErrorReport : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/kw_spool_XXXXXX";
    top_ = mkdtemp(tmpl);
    spool_ = top_ + "/a/b/spool";
  }
  void TearDown() override { fs::remove_all(top_); }

  // Runs the utility with the given shell-quoted arguments and input; returns its exit code.
  int run(const std::string& args, const std::string& input) {
    std::ofstream(top_ + "/in", std::ios::binary) << input;
    std::string cmd = "KW_ERROR_REPORT_ENDPOINT=" + shellQuote(spool_) + " " KW_BIN_DIR "/send-error-report " + args +
                      " < " + shellQuote(top_ + "/in") + " 2>/dev/null";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<fs::path> reports() {
    std::vector<fs::path> out;
    if (fs::is_directory(spool_))
      for (const auto& e : fs::directory_iterator(spool_)) out.push_back(e.path());
    return out;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string top_, spool_;
};

TEST_F(SendErrorReport, RefusesOtherArguments) {
  for (const char* args : {"", "send", "install --version", "install --release 1", "install --version 1 extra",
                           "install extra"}) {
    EXPECT_EQ(run(args, "report"), 2) << args;
  }
  EXPECT_TRUE(reports().empty());
}

TEST_F(SendErrorReport, SpoolsOneFilePerReportWithItsArguments) {
  std::string body(200000, 'r');
  body += "\nend\n";
  ASSERT_EQ(run("install --version " + shellQuote("1.2\nInjected: yes\\"), body), 0);
  ASSERT_EQ(run("install", "second"), 0);
  auto files = reports();
  ASSERT_EQ(files.size(), 2u);
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) { return read(a).size() > read(b).size(); });

  std::string first = read(files[0]);
  EXPECT_EQ(first.rfind("Action: install\nProduct-Version: 1.2\\x0aInjected: yes\\x5c\nReceived: ", 0), 0u);
  EXPECT_EQ(first.substr(first.find("\n\n") + 2), body);
  EXPECT_EQ(read(files[1]).rfind("Action: install\nReceived: ", 0), 0u);
  for (const auto& f : files) {
    struct stat st;
    ASSERT_EQ(stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(f.filename().string().rfind("report-", 0), 0u);
  }
}

// The report sink of tests/data, started for the test and stopped with it.
class Sink {
 public:
  Sink(const std::string& out, int count) {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(fds[1], 1);
      const std::string n = std::to_string(count);
      const char* script = KW_TEST_DATA "/report/report_sink.py";
      execl("/usr/bin/python3", "python3", script, out.c_str(), n.c_str(), static_cast<char*>(nullptr));
      execlp("python3", "python3", script, out.c_str(), n.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char buf[16] = {};
    ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    close(fds[0]);
    if (n > 0) port_ = std::atoi(buf);
  }
  ~Sink() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

TEST_F(SendErrorReport, PostsToAnHttpEndpoint) {
  const std::string out = top_ + "/posted";
  Sink sink(out, 2);
  ASSERT_GT(sink.port(), 0);
  const std::string base = "http://127.0.0.1:" + std::to_string(sink.port());
  spool_ = base + "/reports";
  ASSERT_EQ(run("install --version " + shellQuote("17.8; $(x)"), "the report\n"), 0);
  EXPECT_EQ(read(out + ".0"),
            "POST /reports\nContent-Type: text/plain; charset=utf-8\nX-Kitwright-Action: install\n"
            "X-Kitwright-Product-Version: 17.8; $(x)\n\nthe report\n");
  spool_ = base + "/fail";
  EXPECT_EQ(run("install", "x"), 1);
}

TEST_F(SendErrorReport, UnwritableSpoolFails) {
  std::ofstream(top_ + "/a").flush();  // a file where a directory should be
  EXPECT_EQ(run("install", "x"), 1);
}

}  // namespace
