#pragma once
// For test programs that need the system's fixed paths, host name or network:
// main re-executes the program inside private namespaces with unshare (as
// root), where the test may mount, rename the host or add interfaces without
// touching the machine.  `unshare --mount` makes every mount private.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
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

}  // namespace test_support
