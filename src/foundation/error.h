#pragma once
// The one exception type of the installer.

#include <deque>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/TextOf.h"

class error {
 public:
  error(int errorClass, int reportAgain, int systemState, int supportNeed);
  error();
  error(const error&) = default;
  error& operator=(const error&) = default;
  virtual ~error();

  // Appends a new line (the newest) and fills the codes that are still 0.
  error& addLine(int errorClass, int reportAgain, int systemState, int supportNeed);
  // Puts a new oldest line at the front; << keeps writing into the last line.
  error& insertLine(int errorClass, int reportAgain, int systemState, int supportNeed);
  error& addFlag(int flag);

  // Appends text to the current (last) line.
  void append(const std::string& s) { lines.back() += s; }

  std::string text() const;
  std::string report() const;
  const char* className() const;

  std::deque<std::string> lines;
  int errorClass;
  int reportAgain;
  int systemState;
  int supportNeed;
  std::set<int> flags;

  // Flags understood by the catching modes.
  // FLAG_NO_PACKAGES_LEFT: the failure left no package of the request
  // uninstalled (a query, or after every package went in), so the report
  // does not say that not all packages were installed (an unsure state keeps
  // only its advice to check the services).
  // FLAG_CANCELLATION: the user-cancel error (cancellationError); no catch
  // may turn it into an ordinary error, and its text stays its own whatever
  // lines are added on its way.
  // FLAG_SIZE_LIMIT: a download cut off at the most bytes accepted for the
  // file; the caller may say which setting sets that limit.
  enum {
    FLAG_ALREADY_LOGGED = 0,
    FLAG_EXPECTED_END = 1,
    FLAG_NO_PACKAGES_LEFT = 2,
    FLAG_CANCELLATION = 3,
    FLAG_SIZE_LIMIT = 4
  };

  // The error classes (errorClass), as className names them.
  enum {
    CLASS_NONE = 0,          // none of its own: the catching code reports it in its words
    CLASS_REPOSITORY = 1,    // the installation source or its files
    CLASS_USER = 2,          // the user's request or settings
    CLASS_INTERNAL = 3,      // a fault of the installer itself
    CLASS_SYSTEM = 4,        // the system: files, commands, network
    CLASS_DEPENDENCIES = 5,  // package dependencies that cannot be met
    CLASS_PACKAGES = 6,      // installing or removing packages
  };

 private:
  void fillCodes(int c, int r, int s, int n);
};

// error and every subclass: "throw http_error(...) << x" keeps the subclass.
template <class E, class T, class = std::enable_if_t<std::is_base_of_v<error, std::decay_t<E>>>>
std::decay_t<E>& operator<<(E&& e, const T& value) {
  e.append(textof::of(value));
  return e;
}

// The text form of an internal error: "An internal error occured in kit-wright, rev.REV UNIT, line N."
error internalError(const char* unit, int line);
#define KW_INTERNAL_ERROR(unit) internalError(unit, __LINE__)

// Throws the internal error when a condition that must hold does not.
#define KW_CHECK(cond, unit)                         \
  do {                                               \
    if (!(cond)) throw internalError(unit, __LINE__); \
  } while (0)

// The build's identity, as the start banner shows it: the revision (git
// describe at configure time, "+" for a dirty tree), the version, and the time
// the program was linked ("YYYY-MM-DD HH:MM"; "unknown" in test programs).
const char* buildRevision();
const char* buildVersion();
const char* buildTime();
