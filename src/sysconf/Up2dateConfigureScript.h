#pragma once
// The small Python program that adjusts up2date's own configuration for a
// run: "noReplaceConfig" off, "dummy-selinux-*" in the package skip list
// outside a container (out of it inside one), "debug" 2 with --debug.  It
// keeps to what Python 2 and 3 both read, since old servers have only the
// first.  It is written to a private temporary file (mode 0600) that is then
// renamed onto its fixed name, so nothing planted at that name is followed.

#include <string>

class Up2dateConfigureScript {
 public:
  // "/tmp/kitwright_up2date_configure.py"
  static const char* const path;

  static const std::string& text();
  // Writes the text to `path` (as above); raises `error` (class 4) on failure.
  static void write();
  // "python PATH", " skip-dummy-selinux" unless the environment is "qv",
  // " debug" when asked.
  static std::string command(bool insideContainer, bool debug);
  // Writes the script and runs its command, the output copied to the log; a
  // non-zero exit raises.  The configurator passes whether the detected
  // system's environment is "qv" and the run's debug setting.
  static void run(bool insideContainer, bool debug);
};
