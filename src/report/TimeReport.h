#pragma once
// The action time record: made just before an installation or patch action,
// it appends one "action" (time, duration, status, the release it went from
// and to, the components installed, upgraded or removed) to
// "kw_action_time.xml" in the log directory when the action ends.
//
// The file is rewritten through a temporary file renamed into place, so a
// crash in the middle of a save leaves the earlier records whole; a file that
// cannot be read as a record is kept aside under a dated name, never dropped.

#include <ctime>
#include <string>
#include <vector>

class BuildManager;
class ComponentManager;

class TimeReport {
 public:
  struct ReleaseRecord {
    std::string id;
    std::string kind;
    int mode;
  };
  struct ComponentRecord {
    std::string name;
    std::string mode;  // "I", "U" or "R"
    std::string from;
    std::string to;
  };

  TimeReport();

  // Records the catalogue's releases of the main products that are selected
  // or installed and (when given) the components to change, then appends the
  // action.  Never throws: failures are logged.
  void report(const BuildManager& catalogue, ComponentManager* components, bool success);

  // The directory of the record; the installer's log directory.
  static std::string logDirectory;
  static const char* const fileName;  // "kw_action_time.xml"

  std::time_t start;
  int64_t duration = 0;
  std::string status;
  std::vector<ComponentRecord> components;
  std::vector<ReleaseRecord> releases;

 private:
  void write();
};
