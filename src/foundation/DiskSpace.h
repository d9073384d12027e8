#pragma once
// Free disk space and the disk-space report.  A directory that does not exist
// yet is measured on its nearest existing ancestor, where it will be created.

#include <cstdint>
#include <list>
#include <map>
#include <ostream>
#include <string>

// One group of directories on one file system and its free space in KiB
// (available to unprivileged users).
struct FilesystemSpace {
  std::list<std::string> directories;
  uint64_t free = 0;
};

// Free KiB of the file system that holds the path; 0 (and a level-0 log line)
// when it cannot be measured.
uint64_t freeSpaceKb(const std::string& path);

// Groups the directories by file system, in the given order, measuring each
// file system once; a directory that cannot be measured is logged and left out.
void groupByFilesystem(const std::list<std::string>& directories, std::list<FilesystemSpace>& groups);

// Writes the report for the required KiB per directory; true when every file
// system has room.
bool diskSpacePage(const std::map<std::string, uint64_t>& required, std::ostream& out);
