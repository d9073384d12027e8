#pragma once
// The helper script through which the yum configurator and the yum installer
// drive yum: it installs and removes several packages in one yum
// transaction, or only resolves them.  The configurator writes it to
// yumHelperScriptPath (mode 0700) at every configuration.
//
//   yum_install [-e REPO]... [-s | -p] [-l LOGFILE] [-v] [-i PKG]... [-r PKG]... [--tries=N] [-o FILE] [PKG]...
//
// "-s" prints "+ NAME" lines (installed or updated) and then "- NAME" lines
// (erased), each list ending with a line break; the last of "-s" and "-p"
// wins, and with neither the script only sets yum up and checks that some
// repository is enabled.  Exit codes: 0 success, 2 no enabled repository,
// 1 any other failure (its type and message on standard error).

#include <string>

constexpr const char* yumHelperScriptPath = "/usr/local/zoq/bin/yum_install";
constexpr const char* yumHelperScriptDir = "/usr/local/zoq/bin";

const std::string& yumHelperScriptText();
