#pragma once
// The disk-space page: the space required per directory (KiB); the page goes
// forward only once the free space suffices.  Only the free space is
// measured anew on each check.

#include <cstdint>
#include <map>
#include <string>

#include "textui/Dialog.h"

class DlgDiskSpace : public Dialog {
 public:
  explicit DlgDiskSpace(const std::map<std::string, uint64_t>& requirements) : requirements(requirements) {}
  bool isEnoughSpace();
  std::map<std::string, uint64_t> requirements;
};
