#pragma once
// The disk-space page: the space required per directory (KiB); the page goes
// forward only once the free space suffices, unless the run only removes
// packages (needsRoom false), which the page never holds up.  Only the free
// space is measured anew on each check.

#include <cstdint>
#include <map>
#include <string>

#include "textui/Dialog.h"

class DlgDiskSpace : public Dialog {
 public:
  explicit DlgDiskSpace(const std::map<std::string, uint64_t>& requirements) : requirements(requirements) {}
  bool isEnoughSpace();
  // Whether the page may go forward: enough space, or a run that needs none.
  bool mayGoForward() { return !needsRoom || isEnoughSpace(); }
  std::map<std::string, uint64_t> requirements;
  bool needsRoom = true;
};
