#pragma once

#include <ostream>
#include <string>

#include "foundation/ChildProcess.h"

// Runs a command to its end with an empty standard input, its standard output
// and standard error into the given streams (null drops that output), sending
// it SIGTERM when the user cancels.  Raises the user-cancel error when a
// termination request is pending afterwards, whatever the result; a command
// ended by a signal or exiting with 255 always raises; with check, 127 (not
// found) and every other non-zero code raise.  Returns the exit code.
// A package tool that changes the system names its own cancel action
// (ChildProcess::CANCEL_WAIT or CANCEL_INTERRUPT): the command then ends its
// work before the cancellation is raised.
int executeCommand(const std::string& command, bool echo, bool check, std::ostream* out, std::ostream* err,
                   ChildProcess::CancelAction onCancel = ChildProcess::CANCEL_TERMINATE);
