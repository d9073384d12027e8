/*
 * Collects a selection's examination scripts and runs them. The constructor walks the tree with
 * GetComponentForExamine, which passes each entry with a kind number to addExamination; that sorts
 * entries into the pre or post list and drops duplicates. The do methods hand one list to runList
 * and runExaminations, which fetch each script and launcher into the download directory, run it
 * and record a Result for every non-zero exit or launch failure. formatResults turns results into
 * text.
 */
#include "install/ComponentsExamine.h"

#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "catalogue/Build.h"
#include "catalogue/Release.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/ChildProcess.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "progress/Progress.h"

namespace {

// Walks the tree once: the entries of each component to be installed or
// upgraded, and of its build the first time one of its components is met.
class GetComponentForExamine : public ComponentManager::Visitor {
 public:
  explicit GetComponentForExamine(ComponentsExamine& target) : target(target) {}
  void visitComponent(KwComponent& k) override {
    // Components not to install, or already installed, add nothing, and neither do their builds.
    if (!k.isToInstall() || k.getInstallMode() == KwComponent::INSTALLED) return;
    const Build* build = k.build.get();
    // insert reports true only the first time, so a build shared by several components adds its
    // entries once.
    if (build && builds.insert(build).second) {
      const Release& release = *build->getRelease();
      // An unknown update mode keeps kind 4, which no scope accepts; kind 3 matches only the
      // pre_any and post_any scopes.
      int kind = 4;
      switch (release.getUpdateMode()) {
        case Release::INSTALL: kind = 1; break;
        case Release::UPDATE:
        case Release::UPGRADE: kind = 2; break;
        case Release::UP2DATE: kind = 3; break;
        default: break;
      }
      for (const Component::examine_t& e : build->examines) target.addExamination(e, kind, release.name);
    }
    // INSTALLED has returned above, so any mode but NOT_INSTALLED and UPGRADABLE gives 4 and adds
    // nothing.
    const int kind = k.getInstallMode() == KwComponent::NOT_INSTALLED ? 1
                     : k.getInstallMode() == KwComponent::UPGRADABLE  ? 2
                                                                       : 4;
    for (const Component::examine_t& e : k.examine) target.addExamination(e, kind, k.name);
  }

 private:
  ComponentsExamine& target;
  std::set<const Build*> builds;
};

std::string withoutFinalLineFeed(std::string text) {
  if (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// The fetched file as a file of the download directory: a local source hands
// back its own file, which is copied first so that only the copy is changed.
std::string fetchIntoTarget(FileFetcher& fetcher, const std::string& name) {
  const std::string path = fetcher.getFile(name, "", "");
  // A path already under targetDir is returned as it is, without copying.
  if (path.compare(0, fetcher.targetDir.size(), fetcher.targetDir) == 0) return path;
  // The copy goes under targetDir at the name that safeLocalName gives for subdirOffset plus name;
  // missing directories are created first.
  const std::string copy = fetcher.targetDir + FileFetcher::safeLocalName(fetcher.subdirOffset + name);
  std::filesystem::create_directories(std::filesystem::path(copy).parent_path());
  std::error_code ec;
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
  // As an error, a failed copy is recorded by runExaminations as a launch failure of the check.
  if (ec) throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Cannot copy " << path << " to " << copy << ": " << ec.message();
  return copy;
}

}  // namespace

ComponentsExamine::ComponentsExamine(const ComponentManager* components, const FileFetcher* fetcher)
    : fileFetcher(fetcher) {
  // The visitor calls addExamination during the walk, so both lists are complete once the
  // constructor returns.
  GetComponentForExamine collector(*this);
  // The walk changes nothing; accept() is not const only for other visitors.
  const_cast<ComponentManager*>(components)->accept(collector);
}

void ComponentsExamine::addExamination(const Component::examine_t& entry, int kind, const std::string& context) {
  // Entry fields by index: 0 scope, 1 name, 2 script, 3 launcher, 4 options, 5 base_dir; the entry
  // needs all six.
  const std::string& scope = entry[0];
  std::vector<Examination>* list = nullptr;
  // "pre_any" with kind 3 goes to the pre list; "pre_install" with kind 2 matches neither list and
  // is dropped.
  if ((scope == "pre_install" && kind == 1) || (scope == "pre_upgrade" && kind == 2) || (scope == "pre_any" && kind != 4))
    list = &preExaminations;
  else if ((scope == "post_install" && kind == 1) || (scope == "post_upgrade" && kind == 2) ||
           (scope == "post_any" && kind != 4))
    list = &postExaminations;
  if (!list) return;
  // The duplicate check ignores base_dir and context, so the first entry's context is kept.
  for (const Examination& e : *list)
    if (e.scope == entry[0] && e.name == entry[1] && e.script == entry[2] && e.launcher == entry[3] &&
        e.options == entry[4])
      return;
  Examination e{entry[0], entry[1], entry[2], entry[3], entry[4], entry[5], context};
  list->push_back(e);
  Log(Log::LEVEL_INFO, true) << "Examination added: " << e.name << ", context=" << e.context
                             << ", script=" << e.scriptPath() << ", launcher=" << e.launcherPath()
                             << ", options=" << e.options;
}

void ComponentsExamine::runExaminations(const std::vector<Examination>& list, std::vector<Result>& results) {
  // Clearing first makes each run replace the results of the one before.
  results.clear();
  for (const Examination& e : list) {
    std::string script;
    try {
      // Each examination fetches through its own copy, so the shared fetcher stays unchanged.
      FileFetcher fetcher(*fileFetcher);
      script = fetchIntoTarget(fetcher, e.scriptPath());
      std::string program = script;
      std::string arguments = e.options;
      // With a launcher, the launcher is the program, the quoted script path its first argument,
      // then the options.
      if (!e.launcher.empty()) {
        program = fetchIntoTarget(fetcher, e.launcherPath());
        arguments = shellQuote(script) + " " + e.options;
      }
      ::chmod(program.c_str(), 0700);
      // A failure to set the file's security label is ignored, except a cancellation.
      try {
        executeCommand("chcon system_u:object_r:bin_t:s0 " + shellQuote(program), false, false, nullptr, nullptr);
      } catch (const error&) {
        passCancellation();
      }
      const std::string commandLine = shellQuote(program) + " " + arguments;
      std::ostringstream out, err;
      // A check changes nothing: a cancel stops it at once.
      ChildProcess check = ChildProcess::create(commandLine, nullptr, &out, &err);
      check.setCancelAction(ChildProcess::CANCEL_TERMINATE);
      const int status = check.run(false);
      checkTerminationSignal();
      // Exit 2 gives status 512 and code 2; a killed process keeps its raw non-zero status, so it
      // counts as failed but not critical.
      const int code = WIFEXITED(status) ? WEXITSTATUS(status) : status;
      Log(Log::LEVEL_INFO, true) << "Examination executed [" << commandLine << "] with code " << code << "\n Output:\n"
                                 << out.str() << "\n Error:\n"
                                 << err.str();
      // Only exit code 2 marks a critical result; exit 0 records nothing.
      if (code != 0) results.push_back(Result{e.name, out.str(), err.str(), code == 2});
    } catch (const error& x) {
      // A cancellation is no failed check: it ends the run.
      passCancellation();
      // When fetching failed before script was set, the last path part is shown; with no slash,
      // rfind gives npos, npos + 1 is 0 and the whole path is shown.
      const std::string shown =
          script.empty() ? e.scriptPath().substr(e.scriptPath().rfind('/') + 1) : script;
      results.push_back(Result{e.name, "",
                               (MessageFormat(Messages::getMessage("err_examine_launch_failed")) % shown).str() +
                                   "\n" + withoutFinalLineFeed(x.text()),
                               false});
    }
  }
}

bool ComponentsExamine::runList(const char* caller, const char* stepId, const std::vector<Examination>& list,
                                std::vector<Result>& results) {
  // An empty list returns false and leaves the results of an earlier run as they were.
  if (list.empty()) {
    Log(Log::LEVEL_NOTABLE, true) << "ComponentsExamine::" << caller << ": no components for examination";
    return false;
  }
  const std::string& title = Messages::getMessage("examine_perform");
  Progress().step(stepId, title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  runExaminations(list, results);
  return true;
}

bool ComponentsExamine::doPreExamine() {
  // Nothing to run counts as success.
  if (!runList("doPreExamine", "examine_presetup", preExaminations, preResults)) return true;
  return preResults.empty();
}

// Failures that did not exit 2 do not count here.
bool ComponentsExamine::doPreExamineAndCheckForCriticalIssues() {
  if (!runList("doPreExamineAndCheckForCriticalIssues", "examine_presetup", preExaminations, preResults)) return true;
  for (const Result& r : preResults)
    if (r.critical) return false;
  return true;
}

bool ComponentsExamine::doPostExamine() {
  if (!runList("doPostExamine", "examine_postsetup", postExaminations, postResults)) return true;
  return postResults.empty();
}

// Only the error text is shown; the output field is not used.
std::string ComponentsExamine::formatResults(const ExamineResultFormatter& formatter, const std::vector<Result>& results) {
  std::string text;
  for (const Result& r : results) {
    text += r.name + "\n";
    std::istringstream lines(r.errors);
    for (std::string line; std::getline(lines, line);) text += formatter.formatLine(line) + "\n";
  }
  return text;
}
