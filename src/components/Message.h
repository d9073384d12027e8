#pragma once
// Texts of build descriptions with references to variables of the run.

#include <string>

class Message {
 public:
  // Replaces every "[LOCALE]" by the locale in force up to its first ".",
  // with "_" as its third character written "-" (en_US.UTF-8 gives en-US).
  static void resolveReferences(std::string& text);
  static std::string localeVariable();
};
