#include "microupdates/MUEntityFile.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "foundation/ChildProcess.h"
#include "foundation/FileFetcher.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

std::vector<std::string> MUEntityFile::patchedFiles;

namespace {

std::string octal(uint32_t value) {
  std::ostringstream out;
  out << '0' << std::oct << value;
  return out.str();
}

std::string directoryOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Looks a user or group up with a growing buffer; false when there is none.
template <class Entry, class Lookup>
bool lookUp(const std::string& name, Lookup lookup, Entry* entry, int internalLine) {
  std::vector<char> buffer(4096);
  for (;;) {
    Entry* found = nullptr;
    int rc = lookup(name.c_str(), entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (rc == 0) return found != nullptr;
    if (rc == ENOENT || rc == ESRCH) return false;
    throw internalError("MUEntityFile", internalLine);
  }
}

}  // namespace

MUEntityFile::MUEntityFile(FileFetcher* f, const std::string& src, const std::string& tgt, const std::string& sum,
                           bool create, const ProgressCounterPtr& patching, const ProgressCounterPtr& downloads)
    : MUEntity(patching), fetcher(f), source(src), target(tgt), md5(sum), createNew(create),
      downloadProgress(downloads) {}

void MUEntityFile::setPermissions(const std::string& o, const std::string& g, int set, int clear) {
  owner = o;
  group = g;
  setMask = set;
  clearMask = clear;
}

void MUEntityFile::check() {
  state = SKIPPED;
  // Nothing on the way is followed that another account could have put
  // there: the target's directory may lie in a customer's web root.
  const std::string dir = directoryOf(target);
  std::string link;
  const int dirFd = fileops::open_directory(dir, &link);
  if (dirFd < 0) {
    const int err = errno;
    // Refused before anything of the patch is written: the system stays as
    // it was, and only the administrator can remove the link.
    if (err == ELOOP && !link.empty())
      throw error(error::CLASS_SYSTEM, 1, 1, 1) << formatMessage("err_path_link") % target % link;
    if (err != ENOENT && err != ENOTDIR)
      Log(Log::LEVEL_NOTABLE, true) << "Can't get the status of '" << dir << "': " << std::strerror(err);
    else if (createNew)
      Log(Log::LEVEL_INFO, true) << "Skip '" << target << "' creation, directory does not exist";
    else
      Log(Log::LEVEL_INFO, true) << "Skip '" << target << "' replacement, it does not exist";
    return;
  }
  struct stat dirStatus;
  struct stat leafStatus;
  const bool dirRead = ::fstat(dirFd, &dirStatus) == 0;
  const bool present = ::fstatat(dirFd, leafOf(target).c_str(), &leafStatus, AT_SYMLINK_NOFOLLOW) == 0;
  const int err = errno;
  ::close(dirFd);
  if (!dirRead || (!present && err != ENOENT)) {
    Log(Log::LEVEL_NOTABLE, true) << "Can't get the status of '" << (dirRead ? target : dir)
                                  << "': " << std::strerror(err);
    return;
  }
  if (!present && !createNew) {
    Log(Log::LEVEL_INFO, true) << "Skip '" << target << "' replacement, it does not exist";
    return;
  }
  parseUnixPermissions(present ? &leafStatus : nullptr, dirStatus);
  if (downloadProgress) {
    downloadProgress->maximum += 1;
    downloadProgress->notify();
  }
  state = CHECKED;
}

void MUEntityFile::parseUnixPermissions(const struct stat* existing, const struct stat& directory) {
  if (setMask & clearMask) throw internalError("MUEntityFile", 138);
  namedUid = static_cast<uint32_t>(-1);
  namedGid = static_cast<uint32_t>(-1);
  if (!owner.empty()) {
    struct passwd entry;
    if (!lookUp(owner, ::getpwnam_r, &entry, 79))
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "User named '" << owner << "' does not exist on this system.";
    namedUid = entry.pw_uid;
  }
  if (!group.empty()) {
    struct group entry;
    if (!lookUp(group, ::getgrnam_r, &entry, 112))
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Group named '" << group << "' does not exist on this system.";
    namedGid = entry.gr_gid;
  }
  takePermissions(existing, directory);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: parseUnixPermissions: mode=" << octal(mode) << ", uid=" << uid
                              << ", gid=" << gid;
}

void MUEntityFile::takePermissions(const struct stat* existing, const struct stat& directory) {
  // A missing target gets 0644 and the running account's ids.  An existing
  // file passes on its own ids and mode, never its set-user-id and
  // set-group-id bits (a file another account has planted, or a hard link to
  // a program of root's, would hand them to the patch's content); what is no
  // regular file (a link, read without following it) passes on nothing and
  // the file gets the directory owner's ids and 0644.
  mode = 0644;
  uid = static_cast<uint32_t>(-1);
  gid = static_cast<uint32_t>(-1);
  if (existing && S_ISREG(existing->st_mode)) {
    mode = existing->st_mode & ~static_cast<uint32_t>(S_ISUID | S_ISGID);
    uid = existing->st_uid;
    gid = existing->st_gid;
  } else if (existing) {
    uid = directory.st_uid;
    gid = directory.st_gid;
  }
  mode = (mode | static_cast<uint32_t>(setMask)) & ~static_cast<uint32_t>(clearMask);
  if (namedUid != static_cast<uint32_t>(-1)) uid = namedUid;
  if (namedGid != static_cast<uint32_t>(-1)) gid = namedGid;
}

void MUEntityFile::prepare() {
  if (state == SKIPPED) return;
  localPath = fetcher->getFile(source, md5, std::string(), FileFetcher::kLargeFileLimit);
  addStep();
  state = PREPARED;
}

void MUEntityFile::apply() {
  if (state == SKIPPED) {
    Log(Log::LEVEL_INFO, true) << "Skipping file " << target;
    return;
  }
  advance("mu_patching_file", target);
  state = FAILED;
  replaceFile(localPath);
  state = APPLIED;
}

void MUEntityFile::replaceFile(const std::string& local) {
  // Through descriptors only: the target's directory may belong to a
  // customer, who can swap any name in it for a link at any moment.
  try {
    FileReplacement file(target, "update");
    // Owner and mode come from what stands at the name now, in the directory
    // the file is renamed into, not from what the check saw.
    struct stat directory;
    struct stat existing;
    if (!file.directoryStatus(&directory))
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Can't get the status of '" << directoryOf(target)
                                                << "': " << std::strerror(errno);
    takePermissions(file.targetStatus(&existing) ? &existing : nullptr, directory);
    file.copyFrom(local);
    file.setOwner(uid, gid);
    file.setMode(mode & 07777);
    file.commit();
  } catch (const error& e) {
    throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Can't overwrite " << target << ": " << e.lines.back();
  }
  patchedFiles.push_back(target);
}

void MUEntityFile::restoreSecurityContexts() {
  if (patchedFiles.empty()) return;
  std::string tool;
  for (const char* candidate : {"/sbin/restorecon", "/usr/sbin/restorecon"})
    if (fileops::exists(candidate)) {
      tool = candidate;
      break;
    }
  std::vector<std::string> files;
  files.swap(patchedFiles);
  if (tool.empty()) return;

  Log(Log::LEVEL_INFO, true) << "Restoring SELinux security context for patched files";
  std::string list;
  for (const std::string& f : files) list += f + "\n";
  std::istringstream in(list);
  std::ostringstream out;
  std::ostringstream err;
  ChildProcess child = ChildProcess::create(tool + " -i -f -", &in, &out, &err);
  child.run(false);
  Log(Log::LEVEL_DEBUG, true) << out.str() << err.str();
}
