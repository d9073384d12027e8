#pragma once
// The small Python program that adjusts up2date's own configuration for a
// run: "noReplaceConfig" off, "dummy-selinux-*" in the package skip list
// outside a container (out of it inside one), "debug" 2 with --debug.  It
// keeps to what Python 2 and 3 both read, since old servers have only the
// first.  Each run writes it into a directory of root's own made under /tmp
// (mkdtemp, mode 0700) and removes both afterwards: no other account can
// plant anything at its name beforehand, and Python, which imports from the
// script's directory first, finds nothing there but the script.

#include <string>

class Up2dateConfigureScript {
 public:
  // The start of the directory's name: "/tmp/kitwright_up2date_configure."
  // and random letters.
  static const char* const directoryPrefix;
  // The script's name in that directory: "kitwright_up2date_configure.py".
  static const char* const fileName;

  static const std::string& text();

  // The written script, removed with its directory when the object goes.
  class File {
   public:
    // Raises `error` (class 4) when the directory or the file cannot be made.
    File();
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    const std::string& path() const { return path_; }

   private:
    std::string directory_;
    std::string path_;
  };

  // "python SCRIPT", " skip-dummy-selinux" unless the environment is "qv",
  // " debug" when asked.
  static std::string command(const std::string& script, bool insideContainer, bool debug);
  // Writes the script and runs its command, the output copied to the log; a
  // non-zero exit raises.  The configurator passes whether the detected
  // system's environment is "qv" and the run's debug setting.
  static void run(bool insideContainer, bool debug);
};
