#pragma once
// The checking scripts of the selection: the examination entries of the
// components to be installed or upgraded and of their builds, sorted by scope
// into the lists run before and after the installation.  Scripts are fetched
// from the product source and run one after another; a script that exits
// non-zero reports a problem, exit code 2 a critical one.

#include <string>
#include <vector>

#include "components/Component.h"
#include "install/ExamineResultFormatter.h"

class ComponentManager;
class FileFetcher;

class ComponentsExamine {
 public:
  struct Examination {
    std::string scope, name, script, launcher, options, base_dir;
    // The release name for a build's entry, the component name for a component's.
    std::string context;
    std::string scriptPath() const { return base_dir + script; }
    std::string launcherPath() const { return launcher.empty() ? std::string() : base_dir + launcher; }
  };
  struct Result {
    std::string name;
    std::string output;
    std::string errors;
    bool critical = false;
  };

  // Collects both lists by walking the tree once.
  ComponentsExamine(const ComponentManager* components, const FileFetcher* fileFetcher);

  // Each runs its list and replaces that list's results.
  bool doPreExamine();                            // true when nothing failed
  bool doPreExamineAndCheckForCriticalIssues();  // true when nothing failed with 2
  bool doPostExamine();                           // true when nothing failed

  void runExaminations(const std::vector<Examination>& list, std::vector<Result>& results);
  // Each result's name, then its error lines through the formatter.
  static std::string formatResults(const ExamineResultFormatter& formatter, const std::vector<Result>& results);

  // Sorts one entry by scope and kind (1 install, 2 upgrade, 3 up to date,
  // 4 none) into a list, once per scope, name, script, launcher and options.
  void addExamination(const Component::examine_t& entry, int kind, const std::string& context);

  std::vector<Examination> preExaminations;
  std::vector<Examination> postExaminations;
  const FileFetcher* fileFetcher;  // not owned
  std::vector<Result> preResults;
  std::vector<Result> postResults;

 private:
  bool runList(const char* caller, const char* stepId, const std::vector<Examination>& list,
               std::vector<Result>& results);
};
