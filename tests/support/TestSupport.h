#pragma once
// Small helpers shared by the tests: temporary directories, file reading,
// capturing standard error, and running code of the test executable in a
// fresh child process with a clean environment (KW_TEST_CHILD below).

#include <fcntl.h>
#include <locale.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/Process.h"

namespace test_support {

// A directory under /tmp removed with its contents at the end of the scope.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/kwtest.XXXXXX";
    if (!::mkdtemp(tmpl)) std::abort();
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string operator/(const std::string& name) const { return file(name); }

  // Writes a file under the directory and gives its path.
  std::string write(const std::string& name, const std::string& content) const {
    const std::string p = file(name);
    std::ofstream(p, std::ios::binary) << content;
    return p;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

// A tmpfs of the given size (such as "64k") mounted on an existing directory
// for the object's life.  Only for tests running in a private mount namespace.
class TmpfsMount {
 public:
  TmpfsMount(const std::string& dir, const std::string& size) : dir_(dir) {
    const std::string options = "size=" + size;
    ok_ = ::mount("kwtest", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~TmpfsMount() {
    if (ok_) ::umount2(dir_.c_str(), MNT_DETACH);
  }
  TmpfsMount(const TmpfsMount&) = delete;
  TmpfsMount& operator=(const TmpfsMount&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string dir_;
  bool ok_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream os;
  os << in.rdbuf();
  return os.str();
}

// The lines of a file (a server's request log), without their ends; none
// when it does not exist.
inline std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Redirects descriptor 2 into a file for the life of the object.
class CaptureStderr {
 public:
  CaptureStderr() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    int fd = ::open(dir_.file("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 2);
    ::close(fd);
  }
  ~CaptureStderr() { restore(); }
  // Everything written so far; restores the descriptor on the first call.
  std::string text() {
    restore();
    return readFile(dir_.file("stderr"));
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  TempDir dir_;
  int saved_ = -1;
};

// Whether the system can create the locale (only C and POSIX exist until
// scripts/setup.sh generates the others).
inline bool localeExists(const char* name) {
  locale_t l = ::newlocale(LC_ALL_MASK, name, nullptr);
  if (!l) return false;
  ::freelocale(l);
  return true;
}

// Columns that a terminal gives UTF-8 text, as glibc's wcwidth counts them
// under C.UTF-8; -1 for text that is not UTF-8.
inline int displayWidth(const std::string& s) {
  static locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  locale_t old = uselocale(utf8);
  std::mbstate_t st{};
  int width = 0;
  const char* p = s.data();
  const char* end = p + s.size();
  while (p < end) {
    wchar_t wc;
    size_t n = std::mbrtowc(&wc, p, static_cast<size_t>(end - p), &st);
    if (n == 0 || n > static_cast<size_t>(end - p)) {
      width = -1;
      break;
    }
    int w = ::wcwidth(wc);
    width += w < 0 ? 0 : w;
    p += n;
  }
  uselocale(old);
  return width;
}

struct ChildResult {
  int status = -1;  // exit code, or -1 when the child did not exit normally
  std::string out;  // its standard output
};

// Code that must run in a fresh process with a clean environment is written as
//
//   KW_TEST_CHILD(Name) { ...checks that print with printChildValue... }
//
// and started by a test with runChild("Name", {"LANG=de_DE.UTF-8", ...}): the
// test executable runs itself as `env -i KW_TEST_CHILD=Name VARS... self`, and
// the child's body runs before any test is set up, then the child exits.
#define KW_TEST_CHILD(name)                                                       \
  static void kwTestChild_##name();                                               \
  static const bool kwTestChildRegistered_##name =                                \
      ::test_support::runChildBodyIfAsked(#name, &kwTestChild_##name);             \
  static void kwTestChild_##name()

inline bool runChildBodyIfAsked(const char* name, void (*body)()) {
  const char* asked = std::getenv("KW_TEST_CHILD");
  if (asked && std::string(asked) == name) {
    body();
    std::fflush(nullptr);
    std::_Exit(0);
  }
  return true;
}

inline ChildResult runChild(const std::string& name, const std::vector<std::string>& vars) {
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  std::vector<std::string> args = {"/usr/bin/env", "-i", "KW_TEST_CHILD=" + name};
  args.insert(args.end(), vars.begin(), vars.end());
  args.push_back(self);
  ChildResult r;
  try {
    Process child(args);
    r.out = child.readAll();
    child.wait();
    r.status = WIFEXITED(child.status()) ? WEXITSTATUS(child.status()) : -1;
  } catch (const std::exception&) {
  }
  return r;
}

// The value printed by a child as "@@name=value" on a line of its own.
inline std::string childValue(const std::string& out, const std::string& name) {
  std::string tag = "@@" + name + "=";
  size_t p = out.find(tag);
  if (p == std::string::npos) return "<missing>";
  p += tag.size();
  return out.substr(p, out.find('\n', p) - p);
}

// The text as printChildValue prints it: line feeds shown as "\n".
inline std::string escapeLineFeeds(const std::string& text) {
  std::string v;
  for (char c : text) v += c == '\n' ? std::string("\\n") : std::string(1, c);
  return v;
}

// Prints a value for the parent; line feeds in it are shown as "\n".
inline void printChildValue(const std::string& name, const std::string& value) {
  std::printf("@@%s=%s\n", name.c_str(), escapeLineFeeds(value).c_str());
  std::fflush(stdout);
}

// Runs a shell command and gives its exit status (-1 when it did not exit)
// and its standard output and error together.
struct ToolRun {
  int status = -1;
  std::string out;
};

// A shell command line: its standard output (with standard error too when
// asked) and its exit status.
inline ToolRun runShell(const std::string& command, bool withErrors) {
  ToolRun r;
  try {
    Process shell({"/bin/sh", "-c", withErrors ? command + " 2>&1" : command});
    r.out = shell.readAll();
    shell.wait();
    r.status = WIFEXITED(shell.status()) ? WEXITSTATUS(shell.status()) : -1;
  } catch (const std::exception&) {
  }
  return r;
}

inline ToolRun runTool(const std::string& command) { return runShell(command, true); }

// Time limits that tests set against hangs are multiplied by this: the
// sanitizer build runs the code several times slower, more so under load.
inline int slowBuildFactor() {
#if defined(__SANITIZE_ADDRESS__)
  return 5;
#else
  return 1;
#endif
}

}  // namespace test_support
