/*
 * Picks a command's display name by skipping leading env, sh and variable assignments.
 */
#include "foundation/CommandName.h"

#include <sstream>

std::string commandName(const std::string& command) {
  std::istringstream words(command);
  std::string word;
  while (words >> word) {
    if (word != "env" && word != "sh" && word.find('=') == std::string::npos) return word;
  }
  return command;
}
