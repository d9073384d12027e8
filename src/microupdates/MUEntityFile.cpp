#include "microupdates/MUEntityFile.h"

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

// Whether the path exists, judged through symbolic links.  A status query that
// fails for another reason than absence is logged and answers false.
bool statusExists(const std::string& path, struct stat* st, bool* failed) {
  *failed = false;
  if (::stat(path.c_str(), st) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) {
    *failed = true;
    Log(Log::LEVEL_NOTABLE, true) << "Can't get the status of '" << path << "': " << std::strerror(errno);
  }
  return false;
}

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
  struct stat st;
  bool failed = false;
  if (createNew) {
    const std::string dir = directoryOf(target);
    const bool present = statusExists(dir, &st, &failed);
    if (failed) return;
    if (!present || !S_ISDIR(st.st_mode)) {
      Log(Log::LEVEL_INFO, true) << "Skip '" << target << "' creation, directory does not exist";
      return;
    }
  } else {
    const bool present = statusExists(target, &st, &failed);
    if (failed) return;
    if (!present) {
      Log(Log::LEVEL_INFO, true) << "Skip '" << target << "' replacement, it does not exist";
      return;
    }
  }
  parseUnixPermissions();
  if (downloadProgress) {
    downloadProgress->maximum += 1;
    downloadProgress->notify();
  }
  state = CHECKED;
}

void MUEntityFile::parseUnixPermissions() {
  mode = 0644;
  uid = static_cast<uint32_t>(-1);
  gid = static_cast<uint32_t>(-1);
  // The status of the file itself, through a symbolic link: the link's own
  // mode (0777) and ids would hand the product file to every user.
  struct stat st;
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode;
    uid = st.st_uid;
    gid = st.st_gid;
  }
  if (setMask & clearMask) throw internalError("MUEntityFile", 138);
  mode = (mode | static_cast<uint32_t>(setMask)) & ~static_cast<uint32_t>(clearMask);

  if (!owner.empty()) {
    struct passwd entry;
    if (!lookUp(owner, ::getpwnam_r, &entry, 79))
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "User named '" << owner << "' does not exist on this system.";
    uid = entry.pw_uid;
  }
  if (!group.empty()) {
    struct group entry;
    if (!lookUp(group, ::getgrnam_r, &entry, 112))
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Group named '" << group << "' does not exist on this system.";
    gid = entry.gr_gid;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: parseUnixPermissions: mode=" << octal(mode) << ", uid=" << uid
                              << ", gid=" << gid;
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
  FileReplacement file(target, "update");
  file.copyFrom(local);
  file.setOwner(uid, gid);
  file.setMode(mode & 07777);
  try {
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
