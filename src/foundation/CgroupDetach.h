#pragma once
// Leaving the login session's control groups, so that the end of the session
// does not end the installer.  The tree's root is a parameter so that tests
// can use a directory of their own; the system's is "/sys/fs/cgroup".

#include <string>
#include <vector>

extern const char* const kCgroupRoot;

// Moves the process into the root groups when root/systemd is a directory;
// each tasks file that cannot be written is logged as a warning.  Never raises.
void detachFromCgroups(const std::string& root = kCgroupRoot);

// The tasks files that detachFromCgroups writes, in order; empty when
// root/systemd is not a directory.
std::vector<std::string> cgroupTaskFiles(const std::string& root);

// Writes "0\n" to one tasks file with raw system calls (async-signal-safe,
// for a forked child); false on failure.
bool joinCgroup(const char* tasksFile) noexcept;
