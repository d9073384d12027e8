#pragma once
// For test programs that need the system's fixed paths, host name or network:
// main re-executes the program inside private namespaces with unshare (as
// root), where the test may mount, rename the host or add interfaces without
// touching the machine.  `unshare --mount` makes every mount private.

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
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

// Inside: a fresh tmpfs on /tmp and the loopback interface up (a new network
// namespace starts with it down).  False when either fails.
inline bool privateTmpAndLoopback() {
  if (mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) return false;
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
