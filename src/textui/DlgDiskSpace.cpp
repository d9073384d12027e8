/*
 * Checks the requirements through diskSpacePage, dropping the text it writes.
 */
#include "textui/DlgDiskSpace.h"

#include <sstream>

#include "foundation/DiskSpace.h"

bool DlgDiskSpace::isEnoughSpace() {
  std::ostringstream dropped;
  return diskSpacePage(requirements, dropped);
}
