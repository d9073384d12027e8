#pragma once
// For test programs that need the system's fixed paths, host name or network:
// main re-executes the program inside private namespaces with unshare (as
// root), where the test may mount, rename the host or add interfaces without
// touching the machine.  `unshare --mount` makes every mount private.

#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace test_support {

inline const char* namespaceMarker() { return "KW_TEST_PRIVATE_NAMESPACE"; }

inline bool inPrivateNamespace() {
  const char* v = std::getenv(namespaceMarker());
  return v && std::string(v) == "1";
}

// Returns only when the program is already inside, or cannot get there
// (not root); the tests then skip through inPrivateNamespace().
inline void reexecInPrivateNamespace(int argc, char** argv, const std::vector<std::string>& unshareOptions) {
  if (inPrivateNamespace() || geteuid() != 0) return;
  char self[4096] = {};
  if (readlink("/proc/self/exe", self, sizeof self - 1) <= 0) return;
  setenv(namespaceMarker(), "1", 1);
  std::vector<std::string> words = {"unshare"};
  words.insert(words.end(), unshareOptions.begin(), unshareOptions.end());
  words.push_back("--");
  words.push_back(self);
  for (int i = 1; i < argc; ++i) words.push_back(argv[i]);
  std::vector<char*> args;
  for (auto& w : words) args.push_back(&w[0]);
  args.push_back(nullptr);
  execvp("unshare", args.data());
  std::perror("unshare");
  std::exit(1);
}

// For tests of the installer's fixed lock file, segment key and port: their
// own mount, network, IPC and PID namespaces, in which the test program is
// the first process and /proc shows only the namespace's processes.
inline std::vector<std::string> isolatedRunOptions() {
  return {"--mount", "--net", "--ipc", "--pid", "--fork", "--mount-proc"};
}

// The checkout and build directories of this test program (empty outside
// the project's test build).
inline std::vector<std::string> checkoutDirectories() {
  std::vector<std::string> dirs;
#ifdef KW_SOURCE_DIR
  dirs.push_back(KW_SOURCE_DIR);
#endif
#ifdef KW_BIN_DIR
  std::string bin = KW_BIN_DIR;
  dirs.push_back(bin.substr(0, bin.rfind('/')));
#endif
  return dirs;
}

// Mounts a fresh tmpfs on the directory MOUNT_POINT (such as /tmp or /var).
// A checkout or build directory that lies below it is bound back read-only
// at its own path, so the programs, tools and fixtures of the build stay
// where the test expects them (and nothing that clears the fresh directory
// can reach them).
inline bool tmpfsKeepingTheCheckout(const std::string& mountPoint, const std::string& options) {
  struct Kept {
    std::string path;
    int fd;
  };
  const std::string below = mountPoint + "/";
  std::vector<Kept> kept;
  for (const std::string& dir : checkoutDirectories()) {
    if (dir.compare(0, below.size(), below) != 0) continue;
    bool inside = false;
    for (const Kept& k : kept) inside = inside || dir == k.path || dir.compare(0, k.path.size() + 1, k.path + "/") == 0;
    if (inside) continue;
    const int fd = open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) kept.push_back({dir, fd});
  }
  bool ok = mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, options.empty() ? nullptr : options.c_str()) == 0;
  for (const Kept& k : kept) {
    if (ok) {
      for (std::string::size_type slash = below.size(); slash != std::string::npos; slash = k.path.find('/', slash + 1))
        mkdir(k.path.substr(0, slash).c_str(), 0755);
      mkdir(k.path.c_str(), 0755);
      const std::string source = "/proc/self/fd/" + std::to_string(k.fd);
      ok = mount(source.c_str(), k.path.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0 &&
           mount(nullptr, k.path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    close(k.fd);
  }
  return ok;
}

inline bool freshTmpKeepingTheCheckout(const std::string& options = "mode=1777") {
  return tmpfsKeepingTheCheckout("/tmp", options);
}

// Inside: a fresh tmpfs on /tmp and the loopback interface up (a new network
// namespace starts with it down).  False when either fails.
inline bool privateTmpAndLoopback() {
  if (!freshTmpKeepingTheCheckout()) return false;
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return false;
  struct ifreq ifr;
  std::memset(&ifr, 0, sizeof ifr);
  std::strncpy(ifr.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ioctl(s, SIOCGIFFLAGS, &ifr) == 0;
  ifr.ifr_flags |= IFF_UP;
  up = up && ioctl(s, SIOCSIFFLAGS, &ifr) == 0;
  close(s);
  return up;
}

}  // namespace test_support
