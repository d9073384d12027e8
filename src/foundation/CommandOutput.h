#pragma once

#include <string>
#include <vector>

// Runs "command" (or "command arguments" when arguments is not empty) through
// "/bin/sh -c" with the installer's environment, standard input and standard
// error, and returns its standard output as lines with leading and trailing
// white space removed (blank lines kept; a line longer than 4095 bytes arrives
// in pieces).  A command that cannot be started or ends with a non-zero
// status raises.  Callers that parse the output put "env LANG=C LC_ALL=C" in
// front of the command.
std::vector<std::string> getCommandOutput(const std::string& command, const std::string& arguments);

// The first line of getCommandOutput; no output at all raises err_empty_output.
std::string getCommandOutputLine(const std::string& command, const std::string& arguments);
