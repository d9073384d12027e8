/*
 * Takes the process out of its session's control groups by writing its own id ("0") into the tasks
 * file of each root group, one file after the other, under a tree root chosen by the caller.
 */
#include "foundation/CgroupDetach.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/Log.h"

const char* const kCgroupRoot = "/sys/fs/cgroup";

std::vector<std::string> cgroupTaskFiles(const std::string& root) {
  struct stat st;
  // Only a tree with a systemd directory is left; without one the list is empty and
  // detachFromCgroups does nothing.
  if (stat((root + "/systemd").c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return {root + "/systemd/user/root/tasks", root + "/systemd/system.slice/tasks", root + "/cpu/tasks",
          root + "/cpuacct/tasks"};
}

bool joinCgroup(const char* tasksFile) noexcept {
  int fd = open(tasksFile, O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t w;
  // A write interrupted by a signal is retried, and only a full two-byte write counts; a close
  // interrupted by a signal is still counted as success.
  while ((w = write(fd, "0\n", 2)) < 0 && errno == EINTR) {
  }
  bool ok = w == 2;
  if (close(fd) != 0 && errno != EINTR) ok = false;
  return ok;
}

void detachFromCgroups(const std::string& root) {
  // The try also covers building the list and logging, so no exception leaves this function.
  try {
    std::vector<std::string> files = cgroupTaskFiles(root);
    if (files.empty()) return;
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: detaching from current cgroups (systemd, cpu, cpuacct)";
    for (const std::string& f : files) {
      if (!joinCgroup(f.c_str()))
        Log(Log::LEVEL_INFO, true) << "Warning: Failed to attach to cgroup " << f
                                   << ", installer might be unexpectedly killed later by the system";
    }
  } catch (...) {
    // leaving the groups is best effort; the run goes on
  }
}
