#include "sysconf/RHNChecker.h"

RHNChecker::RHNChecker() {}

bool RHNChecker::isLegacyRedHat() { return false; }
