#include "sysconf/AptSandbox.h"

#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "foundation/CommandOutput.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"

namespace {

bool lookUp(const std::string& name, uid_t& uid, gid_t& gid) {
  struct passwd entry;
  struct passwd* found = nullptr;
  std::vector<char> buffer(16384);
  if (::getpwnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return false;
  uid = found->pw_uid;
  gid = found->pw_gid;
  return true;
}

// Whether the entry may be changed by someone but root: not root's, or
// writable by group or others (a directory above the repository with the
// sticky bit excepted).  Symbolic links are judged where they lead.
bool othersMayChange(const struct stat& st, bool above) {
  if (st.st_uid != 0) return true;
  if (S_ISLNK(st.st_mode)) return false;
  if ((st.st_mode & (S_IWGRP | S_IWOTH)) == 0) return false;
  return !(above && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX));
}

// The first directory from "/" down to PATH (PATH included) that others may
// change, or "".
std::string firstInChain(const std::string& path) {
  struct stat st;
  if (::lstat("/", &st) != 0 || othersMayChange(st, true)) return "/";
  for (std::string::size_type slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    if (!prefix.empty() && prefix.back() != '/') {
      if (::lstat(prefix.c_str(), &st) != 0) return prefix;
      if (othersMayChange(st, slash != std::string::npos && slash + 1 < path.size())) return prefix;
    }
    if (slash == std::string::npos) return std::string();
  }
}

std::string realPath(const std::string& path) {
  char real[PATH_MAX];
  return ::realpath(path.c_str(), real) ? std::string(real) : std::string();
}

}  // namespace

std::string AptSandbox::account() {
  std::string name;
  try {
    for (const std::string& line :
         getCommandOutput("env LANG=C LC_ALL=C apt-config shell KW_SANDBOX_USER APT::Sandbox::User", "")) {
      const std::string prefix = "KW_SANDBOX_USER=";
      if (line.compare(0, prefix.size(), prefix) != 0) continue;
      name = line.substr(prefix.size());
      if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') name = name.substr(1, name.size() - 2);
    }
  } catch (const error& e) {
    passCancellation(e);
    name = "_apt";  // apt's own default
    Log(Log::LEVEL_INFO, true) << "apt's download account is taken as _apt: " << e.text();
  }
  uid_t uid;
  gid_t gid;
  if (name.empty() || name == "root" || !lookUp(name, uid, gid) || uid == 0) return std::string();
  return name;
}

bool AptSandbox::canRead(const std::string& account, const std::string& directory) {
  uid_t uid;
  gid_t gid;
  if (!lookUp(account, uid, gid)) return true;
  // As the account, with its own groups: whatever find cannot enter, list or
  // open makes it fail or print.
  const std::string command = "setpriv --reuid=" + std::to_string(uid) + " --regid=" + std::to_string(gid) +
                              " --init-groups -- find " + shellQuotePath(directory) + " ! -readable -print -quit";
  std::ostringstream out;
  std::ostringstream err;
  int status = 0;
  try {
    status = executeCommand(command, false, false, &out, &err);
  } catch (const error& e) {
    passCancellation(e);
    Log(Log::LEVEL_INFO, true) << "Cannot tell whether " << account << " may read " << directory << ": " << e.text();
    return true;
  }
  if (status == 127) {
    Log(Log::LEVEL_INFO, true) << "Cannot tell whether " << account << " may read " << directory
                               << " (no setpriv): " << err.str();
    return true;
  }
  if (status == 0 && out.str().empty()) return true;
  Log(Log::LEVEL_INFO, true) << account << " may not read " << directory << ": " << out.str() << err.str();
  return false;
}

std::string AptSandbox::firstPartOthersMayChange(const std::string& directory) {
  // The path as written and the real path it leads to.
  std::string unsafe = firstInChain(directory);
  if (!unsafe.empty()) return unsafe;
  const std::string real = realPath(directory);
  if (real.empty()) return directory;
  unsafe = firstInChain(real);
  if (!unsafe.empty()) return unsafe;

  // Everything below, and where its links lead (each real directory once).
  std::set<std::string> seen{real};
  std::vector<std::string> pending{real};
  while (!pending.empty()) {
    const std::string dir = pending.back();
    pending.pop_back();
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec);
    if (ec) return dir;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(ec)) {
      const std::string path = it->path().string();
      struct stat st;
      if (::lstat(path.c_str(), &st) != 0 || othersMayChange(st, false)) return path;
      std::string next;
      if (S_ISDIR(st.st_mode)) {
        next = path;
      } else if (S_ISLNK(st.st_mode)) {
        const std::string target = realPath(path);
        if (target.empty()) continue;  // leads nowhere: nothing is read there
        unsafe = firstInChain(target);
        if (!unsafe.empty()) return unsafe;
        struct stat targetStat;
        if (::stat(target.c_str(), &targetStat) == 0 && S_ISDIR(targetStat.st_mode)) next = target;
      }
      if (!next.empty() && seen.insert(next).second) pending.push_back(next);
    }
    if (ec) return dir;
  }
  return std::string();
}
