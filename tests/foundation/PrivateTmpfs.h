#pragma once
// Runs tests of this executable again in a private mount namespace with small
// tmpfs mounts, so file systems of known size can be filled or measured
// without touching the host.  The child run finds the mount points in
// KW_PRIVATE_TMPFS, separated by ":".

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The mount points when running inside the namespace, else empty.
inline std::vector<std::string> privateTmpfsMounts() {
  std::vector<std::string> out;
  const char* env = std::getenv("KW_PRIVATE_TMPFS");
  if (!env) return out;
  std::istringstream in(env);
  for (std::string part; std::getline(in, part, ':');) out.push_back(part);
  return out;
}

inline bool canUsePrivateTmpfs() { return geteuid() == 0 && access("/usr/bin/unshare", X_OK) == 0; }

// mounts: (existing directory, size such as "64k"); gives the child's exit status.
inline int rerunWithTmpfs(const std::string& gtestFilter,
                          const std::vector<std::pair<std::string, std::string>>& mounts) {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = 0;
  std::string script, list;
  for (const auto& m : mounts) {
    script += "mount -t tmpfs -o size=" + m.second + " kwtest " + m.first + " && ";
    list += (list.empty() ? "" : ":") + m.first;
  }
  script += "KW_PRIVATE_TMPFS=" + list + " exec " + std::string(self) + " --gtest_filter=" + gtestFilter;
  std::string cmd = "unshare --mount --propagation private sh -c '" + script + "' >/dev/null 2>&1";
  int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}
