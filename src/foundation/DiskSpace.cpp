/*
 * Measures free space with stat and statvfs on the nearest existing ancestor of a path, and builds
 * the disk-space report from those measurements. measure is the one probe behind everything else.
 * freeSpaceKb returns its KiB, or 0 when it fails. groupByFilesystem calls it once per directory
 * and merges directories that report the same device. diskSpacePage then sums the required KiB per
 * group and compares the sum with that group's free space.
 */
#include "foundation/DiskSpace.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <cstring>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "messages/Messages.h"

namespace {

struct Measure {
  dev_t device = 0;
  uint64_t freeKb = 0;
};

// The nearest existing ancestor of a path (the path itself when it exists).
std::string existingAncestor(std::string path) {
  struct stat st;
  // The climb goes on only while the path is missing; any other stat failure, such as EACCES,
  // stops it here, and measure then fails on the same path and logs it.
  while (::stat(path.c_str(), &st) != 0 && errno == ENOENT) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // The parent of "/x" is "/" itself; a name without a slash falls back to the current
    // directory, so "x/y" becomes "x" and, if "x" is missing too, ".".
    path = slash == 0 ? "/" : path.substr(0, slash);
  }
  return path;
}

bool measure(const std::string& path, Measure& m) {
  std::string at = existingAncestor(path);
  struct stat st;
  struct statvfs vfs;
  if (::stat(at.c_str(), &st) != 0 || ::statvfs(at.c_str(), &vfs) != 0) {
    Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_get_free_space") << std::strerror(errno);
    return false;
  }
  // f_bavail counts fragments of f_frsize, and the block size stands in when that is 0; for
  // example, 1000 free fragments of 4096 bytes give 4000 KiB.
  uint64_t unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  m.device = st.st_dev;
  m.freeKb = static_cast<uint64_t>(vfs.f_bavail) * unit / 1024;
  return true;
}

double mib(uint64_t kb) { return static_cast<double>(kb) / 1024.0; }

}  // namespace

uint64_t freeSpaceKb(const std::string& path) {
  Measure m;
  return measure(path, m) ? m.freeKb : 0;
}

void groupByFilesystem(const std::list<std::string>& directories, std::list<FilesystemSpace>& groups) {
  std::map<dev_t, FilesystemSpace*> byDevice;
  for (const std::string& dir : directories) {
    Measure m;
    if (!measure(dir, m)) continue;
    auto it = byDevice.find(m.device);
    if (it != byDevice.end()) {
      it->second->directories.push_back(dir);
      continue;
    }
    groups.push_back(FilesystemSpace{{dir}, m.freeKb});
    // std::list keeps element addresses stable on push_back, so this pointer stays valid while
    // later groups are appended.
    byDevice[m.device] = &groups.back();
  }
}

bool diskSpacePage(const std::map<std::string, uint64_t>& required, std::ostream& out) {
  std::list<std::string> directories;
  for (const auto& r : required) directories.push_back(r.first);
  std::list<FilesystemSpace> groups;
  groupByFilesystem(directories, groups);

  bool enough = true;
  for (const FilesystemSpace& group : groups) {
    out << Messages::getMessage("diskspace_page_required_in_dirs");
    uint64_t sum = 0;
    for (const std::string& dir : group.directories) {
      uint64_t kb = required.at(dir);
      // A directory that needs nothing is neither listed nor counted, though its group is still
      // reported with its free space.
      if (kb == 0) continue;
      out << (formatMessage("diskspace_page_dir_required") % dir % mib(kb)).str();
      sum += kb;
    }
    out << (formatMessage("diskspace_page_total_required") % mib(sum) % mib(group.free)).str();
    // The comparison comes before the subtraction so the unsigned difference never wraps; with a
    // sum of 3072 KiB and 1024 KiB free, the report says 2 MiB more is needed.
    if (group.free < sum) {
      out << (formatMessage("diskspace_page_need_free") % mib(sum - group.free)).str();
      enough = false;
    }
    out << "\n" << std::flush;
  }
  return enough;
}
