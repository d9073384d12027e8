#pragma once

#include <string>

#include "foundation/CgroupDetach.h"

// Starts "/bin/sh -c command" as a grandchild that no one waits for, outside
// the session's control groups (under cgroupRoot), with the environment
// unchanged and standard output and standard error on "/dev/null".  With
// input, the command reads that text on its standard input and the call
// returns once all of it has been handed over (or the command stopped
// reading); without, the command inherits the installer's standard input.
void runDetached(const std::string& command, const std::string* input,
                 const std::string& cgroupRoot = kCgroupRoot);
