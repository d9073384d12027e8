#include "sysconf/AptSandbox.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <set>
#include <sstream>
#include <vector>

#include "foundation/CommandOutput.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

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

// Whether an entry inside the repository may be changed by someone but
// root: not root's, or (a link excepted) writable by group or others.
bool othersMayChange(const struct stat& st) {
  if (st.st_uid != 0) return true;
  if (S_ISLNK(st.st_mode)) return false;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The way to PATH judged hop by hop (every directory and link it passes):
// what PATH names opened (O_PATH) into FD, with the path without links in
// PHYSICAL.  A way that does not lead to something only root can change
// names the part at fault; one that leads nowhere names LINK.
AptSandbox::Fault judgeWay(const std::string& path, const std::string& link, int& fd, std::string& physical) {
  std::string part;
  fd = fileops::open_trusted(path, &part, &physical);
  if (fd >= 0) return AptSandbox::Fault();
  if (errno == EPERM) return AptSandbox::Fault{part, false};
  return AptSandbox::Fault{link, true};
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

AptSandbox::Fault AptSandbox::firstPartOthersMayChange(const std::string& directory) {
  int top = -1;
  std::string physical;
  Fault fault = judgeWay(directory, directory, top, physical);
  if (!fault.part.empty()) return fault;

  // Everything below, and where its links lead: each directory once, held
  // open from the moment it was judged.
  struct Pending {
    int fd;
    std::string path;  // without links
  };
  std::vector<Pending> pending;
  std::set<std::pair<dev_t, ino_t>> seen;
  auto enter = [&](int fd, const std::string& path) {
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && seen.insert({st.st_dev, st.st_ino}).second)
      pending.push_back({fd, path});
    else
      ::close(fd);
  };
  enter(top, physical);
  while (!pending.empty() && fault.part.empty()) {
    const Pending dir = pending.back();
    pending.pop_back();
    const int listing = ::openat(dir.fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(dir.fd);
    DIR* entries = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!entries) {
      if (listing >= 0) ::close(listing);
      fault = Fault{dir.path, false};
      break;
    }
    const int at = ::dirfd(entries);
    struct dirent* entry;
    while ((errno = 0, entry = ::readdir(entries)) != nullptr) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      const std::string path = dir.path == "/" ? "/" + name : dir.path + "/" + name;
      struct stat st;
      if (::fstatat(at, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || othersMayChange(st)) {
        fault = Fault{path, false};
        break;
      }
      if (S_ISDIR(st.st_mode)) {
        const int fd = ::openat(at, name.c_str(), O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
          fault = Fault{path, false};
          break;
        }
        enter(fd, path);
      } else if (S_ISLNK(st.st_mode)) {
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(at, name.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) {
          fault = Fault{path, true};
          break;
        }
        std::string to(target, static_cast<size_t>(length));
        if (to[0] != '/') to = dir.path + "/" + to;
        int fd = -1;
        std::string where;
        fault = judgeWay(to, path, fd, where);
        if (!fault.part.empty()) break;
        enter(fd, where);
      }
    }
    if (!entry && errno != 0 && fault.part.empty()) fault = Fault{dir.path, false};
    ::closedir(entries);
  }
  for (const Pending& left : pending) ::close(left.fd);
  return fault;
}
