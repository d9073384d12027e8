#pragma once

#include <string>

// The name that messages give a command: its first blank-separated word that
// is neither "env" nor "sh" and holds no "=", else the whole command text.
// "env LANG=C LC_ALL=C apt-cache policy " is named "apt-cache".
std::string commandName(const std::string& command);
