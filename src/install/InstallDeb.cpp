/*
 * Drives apt-get on Debian-family systems. resolve collects the bootstrapper and selected
 * packages, then runs an apt-get dry run over them. Each extra package apt would install becomes
 * an update package this object owns; each extra package apt would remove gets a remover from the
 * repository. installPackages passes a whole list to one apt-get install. aptGetCommand builds the
 * shared prefix, and packageArguments turns packages into shell words. Either step writes a
 * failure report with the command and apt's masked output; resolution adds the sources and dpkg's
 * package list.
 */
#include "install/InstallDeb.h"

#include <fcntl.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/StringPool.h"
#include "foundation/SysUtils.h"
#include "foundation/SystemCmd.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "packages/Dependency.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/PackageText.h"
#include "packages/Repository.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"
#include "progress/ReportError.h"
#include "sysconf/AutoremovedTempfile.h"
#include "sysconf/DebianAPTConfigurator.h"

// A template prefix: presetDebconfSelections appends ".XXXXXX" for a unique temporary name.
std::string InstallDeb::debconfAnswersPath = "/tmp/kitwright3_debconf_answ";

namespace {

// Extension catalogue packages belong to the extension tool, so every apt-get argument list leaves
// them out.
bool isExtension(const Package* package) { return dynamic_cast<const ExtCatalogPackage*>(package) != nullptr; }

}  // namespace

InstallDeb::InstallDeb(Repository* repository, ComponentManager* componentManager,
                       SystemSpecificConfigurator* configurator)
    : Installer(repository, componentManager, configurator) {
  // Only the APT configurator carries the fields aptGetCommand and installPackages read (options,
  // signing and cdrom flags); any other configurator type is an internal error.
  auto* apt = dynamic_cast<DebianAPTConfigurator*>(configurator);
  if (!apt) throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_deb_initobj");
  aptConfigurator = apt;
  // Checked at construction, so a system without apt-get fails before any resolution starts.
  if (!fileops::exists("/usr/bin/apt-get"))
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_apt");
}

InstallDeb::~InstallDeb() = default;

std::string InstallDeb::aptGetCommand() const {
  std::string command =
      "DEBIAN_FRONTEND=noninteractive LANG=C apt-get --assume-yes --show-upgraded --purge --no-reinstall -o "
      "APT::Get::List-Cleanup=true -o Dpkg::options::=--force-confdef -o Dpkg::options::=--force-confold ";
  // The run's own architectures, where a query or a dry run needs one dpkg has not registered.
  command += aptConfigurator->aptOptions();
  // Unauthenticated packages are allowed only when some product repository is unsigned; with all
  // of them signed the option is "false".
  command += std::string(" -o APT::Get::AllowUnauthenticated=") +
             (aptConfigurator->allProductReposSigned ? "false" : "true");
  // The retry count follows the download option, e.g. 3 gives "-o Acquire::Retries=3 ".
  command += " -o Acquire::Retries=" + std::to_string(Options::get().downloadRetryCount) + " ";
  KwComponent* base = componentManager->getBaseComponent(std::string());
  // The target release comes from the base component's build data, so that data must be present.
  KW_CHECK(base->build, "InstallDeb.cpp");
  // The pin covers every release whose name begins with the base build's release name; quoting
  // keeps the star from the shell and leaves it to apt.
  command += " -t " + shellQuote(base->build->osReleaseName + "*") + " ";
  return command;
}

std::string InstallDeb::packageArguments(const cpkgs_t& list, bool skipBuildPackages) const {
  std::string arguments;
  for (const Package* p : list) {
    if (isExtension(p)) continue;
    std::string word;
    // A dummy package stands for its first requirement or, lacking one, for the removal of its
    // first obsolete package: apt-get install reads "name-" as "remove name". A dummy with neither
    // adds no word.
    if (p->getType() == Package::TYPE_DUMMY) {
      if (const auto require = p->getRequire(0)) {
        word = require->getName();
      } else if (const auto obsolete = p->getObsolete(0)) {
        const std::string name = obsolete->getName();
        const Package* installed = repository->findInstalledPackage(StringPool::intern(name));
        // An installed extension package is the extension tool's to remove, so no "name-" word is
        // made for it.
        if (installed && isExtension(installed)) continue;
        word = name + "-";
      } else {
        continue;
      }
    } else if (p->getType() == Package::TYPE_BUILD) {
      // With a known version the word is the name, "=" and the version text, so apt installs that
      // exact build; without one, apt picks the version.
      if (skipBuildPackages) continue;
      word = p->getName();
      if (!p->getVersion()->version.empty()) word += "=" + p->getVersion()->toString();
    } else {
      word = p->getName();
    }
    // Every word ends in a blank, so the result appends directly to a command and is empty when
    // every package was skipped.
    arguments += shellQuote(word) + " ";
  }
  return arguments;
}

const cpkgs_t& InstallDeb::resolve() {
  std::vector<Package*> bootstrapper;
  componentManager->getBootstrapperPackagesToInstall(bootstrapper, &*repository);
  bootstrapperPackages.assign(bootstrapper.begin(), bootstrapper.end());
  // resolve must be the first to fill packages; a second call or any earlier addition is an
  // internal error.
  if (!packages.empty()) throw KW_INTERNAL_ERROR("InstallDeb.cpp");
  packages = bootstrapperPackages;
  std::vector<Package*> selection;
  componentManager->getPackagesToInstall(selection, &*repository, configurator);
  packages.insert(packages.end(), selection.begin(), selection.end());
  // With nothing selected no dry run happens, and the empty list is returned.
  if (packages.empty()) return packages;

  const std::string title = Messages::getMessage("checking_deps");
  Progress().step("checking_deps", title);
  Log(Log::LEVEL_CONSOLE, true) << title;
  // apt's reasons ("E: Unable to locate package ...") come on its standard
  // error: read with the rest, in order, they are part of what a failure shows.
  const std::string command =
      aptGetCommand() + " --just-print install " + packageArguments(packages, false) + " 2>&1";
  // Everything apt printed is kept for the failure report and for the error text.
  std::string collected;
  try {
    SystemCmd dryRun(command, SystemCmd::read, true);
    char buffer[4096];
    // A line of up to 4095 characters comes whole; a longer one arrives in pieces, and each piece
    // is matched as a line of its own.
    while (std::fgets(buffer, sizeof buffer, dryRun.handle)) {
      collected += buffer;
      const std::string line = trimWhitespace(buffer);
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: output: " << line;
      // apt's error, warning and notice lines also go to the console, so the user sees them as the
      // dry run goes on.
      if (line.rfind("E:", 0) == 0 || line.rfind("W:", 0) == 0 || line.rfind("N:", 0) == 0)
        Log(Log::LEVEL_CONSOLE, true) << line;
      std::string action, name, version;
      if (!dryRunLine(line, action, name, version)) continue;
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: resolve with apt: " << action << " " << name;
      // Inst and Conf lines name packages apt would install or configure. A name already on the
      // list is skipped; the names are compared without the version. Any other name becomes a new
      // update package held in made, so the raw pointer pushed onto packages stays valid as long
      // as this object.
      if (action == "Inst" || action == "Conf") {
        bool listed = false;
        for (const Package* p : packages) listed = listed || name == p->getName();
        if (listed) continue;
        made.push_back(std::make_unique<Package>(name, version));
        made.back()->setType(Package::TYPE_UPDATE);
        Log(Log::LEVEL_INFO, true) << "  add to install list " << packageText(made.back().get());
        packages.push_back(made.back().get());
      } else {
        bool listed = false;
        // isRemover is tested first, so getObsolete(0) is only asked of removers.
        for (const Package* p : packages)
          listed = listed || (isRemover(p) && name == p->getObsolete(0)->getName());
        if (listed) continue;
        // A removal not yet covered by a listed remover gets one from the repository, appended to
        // the list.
        Package* remover = repository->addRemoverFor(name);
        Log(Log::LEVEL_INFO, true) << "  add to remove list " << packageText(remover);
        packages.push_back(remover);
      }
    }
  } catch (const error& e) {
    passCancellation();
    // The report masks the user information of addresses in apt's output before it is written.
    ReportError::Line(-1) << "Apt failed to resolve packages:" << std::endl
                          << "Error: " << e.text() << std::endl
                          << "Command line: " << command << std::endl
                          << "Output:\n"
                          << maskUrlUserinfo(collected) << std::endl;
    Log(Log::LEVEL_CONSOLE, true) << "---X--- `apt-get` output ---------------------\n"
                                  << collected << "\n"
                                  << "---------------------- `apt-get` output ---X---";
    ReportError::Line(0) << Messages::getMessage("process_collecting_error_details") << std::endl;
    // The sources and the installed packages go into the report to help explain a package apt
    // could not locate or a conflict.
    ReportError::Line(1) << "Sources list:\n";
    ReportError::Line(-1) << sourcesText() << std::endl;
    ReportError::Line(1) << "Installed in system packages:\n";
    std::ostringstream installed;
    try {
      // A failing dpkg -l is swallowed: the report shows whatever it printed, and the apt error
      // below is still thrown.
      executeCommand("dpkg -l", false, false, &installed, nullptr);
    } catch (const error&) {
      passCancellation();
    }
    ReportError::Line(-1) << installed.str() << std::endl;
    // The thrown error ends with apt's whole output, so the user sees apt's reasons without
    // opening the report.
    throw error(error::CLASS_DEPENDENCIES, 1, 1, 3)
        << Messages::getMessage("err_installation_stopped") << "\n\n"
        << Messages::getMessage("err_installation_stopped_apt_error") << "\n"
        << collected;
  }
  return packages;
}

namespace {

// One file as the sources text shows it: a heading with its path, then its text.
void appendSourceFile(std::string& text, const std::string& path) {
  text += "--- " + path + "\n";
  // A file that cannot be opened, or a read error, gives one line with errno's text in place of
  // the content; the heading is still written.
  std::ifstream in(path);
  std::ostringstream content;
  if (in) content << in.rdbuf();
  if (!in || in.bad()) {
    text += "(cannot be read: " + std::string(std::strerror(errno)) + ")\n";
    return;
  }
  // The report leaves the machine: no line shows the user information of
  // an address, whatever the file's form (options in brackets, deb822).
  std::istringstream lines(content.str());
  // Masking line by line keeps the file's line breaks, while each address loses its user part.
  for (std::string line; std::getline(lines, line);) text += maskUrlUserinfo(line) + "\n";
}

}  // namespace

std::string InstallDeb::sourcesText() {
  std::string text;
  std::error_code ec;
  // The error_code overloads keep a missing or unreadable path from throwing: a missing main list
  // is skipped, and a directory error ends the loop below.
  if (std::filesystem::exists(DebianAPTConfigurator::mainList, ec))
    appendSourceFile(text, DebianAPTConfigurator::mainList);
  // apt reads the directory's one-line ".list" files and its deb822
  // ".sources" files, in the order of their names.
  std::vector<std::string> parts;
  for (std::filesystem::directory_iterator it(DebianAPTConfigurator::listDirectory, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::filesystem::path& path = it->path();
    const std::string extension = path.extension().string();
    // Only regular files with one of the two extensions count; other names and other kinds of
    // entry are left out.
    if ((extension == ".list" || extension == ".sources") && it->is_regular_file(ec)) parts.push_back(path.string());
  }
  // directory_iterator gives no fixed order, so the paths are sorted, which orders them by file
  // name within the one directory.
  std::sort(parts.begin(), parts.end());
  for (const std::string& path : parts) appendSourceFile(text, path);
  // An empty text means neither the main list nor any part file was found.
  return text.empty() ? "(no sources)\n" : text;
}

void InstallDeb::installPackages(const cpkgs_t& list, bool skipBuildPackages) {
  {
    // The block ends the log object's life before the install begins.
    Log line(Log::LEVEL_DEBUG, true);
    line << "DEBUG:  installing packages: ";
    for (const Package* p : list) line << packageText(p) << " ";
    if (list.empty()) line << "(empty)";
  }
  if (list.empty()) return;
  const std::string arguments = packageArguments(list, skipBuildPackages);
  // A list holding only extension packages or skipped dummies gives no arguments and no apt-get
  // run.
  if (arguments.empty()) return;
  std::string command;
  // -1 stays in the report when apt-get never returned a code.
  int returnCode = -1;
  std::ostringstream output;
  try {
    // Any of the four named packages triggers the licence answers once, before apt-get runs, so
    // the noninteractive install asks no licence question.
    for (const Package* p : list) {
      const std::string name = p->getName();
      if (name == "j2re1.4" || name == "j2sdk1.4" || name == "sun-java6-jdk" || name == "sun-java6-jre") {
        presetDebconfSelections();
        break;
      }
    }
    if (aptConfigurator->cdromInSources)
      Log(Log::LEVEL_CONSOLE, true) << "\n\n" << Messages::getMessage("warn_apt_cdrom_in_source") << "\n";
    command = aptGetCommand() + " install " + arguments;
    if (ProductsProgress* progress = ProductsProgress::instance()) progress->set_external_run();
    try {
      // A cancel reaches apt-get as SIGINT: it stops after the dpkg call under
      // way, so no package is left half-configured (a download is cut at once).
      returnCode = executeCommand(command, true, false, &output, &output, ChildProcess::CANCEL_INTERRUPT);
    } catch (error& e) {
      // A terminated run keeps its error unchanged; any other failure to run apt-get gets the
      // execution message added.
      if (!wasTerminated()) e.addLine(error::CLASS_SYSTEM, 1, 2, 2) << Messages::getMessage("err_deb_inst_exec");
      throw;
    }
    // A nonzero exit from apt-get is a package error of its own.
    if (returnCode != 0) throw error(error::CLASS_PACKAGES, 1, 3, 3) << Messages::getMessage("err_debinstall");
    Log(Log::LEVEL_DEBUG, true) << "DEBUG:  installed packages: " << arguments;
  } catch (const error& e) {
    // Failures caused by termination are not reported, but every error is rethrown unchanged.
    if (!wasTerminated())
      ReportError::Line(-1) << "Apt failed to install packages:" << std::endl
                            << "Error: " << e.text() << std::endl
                            << "Command line: " << command << std::endl
                            << "Return code: " << returnCode << std::endl
                            << "Output:\n"
                            << maskUrlUserinfo(output.str()) << std::endl;
    throw;
  }
}

void InstallDeb::presetDebconfSelections() {
  Log(Log::LEVEL_NOTABLE, true) << "Need to install java, set default selections for j2re1.4 and j2sdk1.4";
  // A file of root's own under a name nobody can guess beforehand (mkstemp,
  // 0600): nothing another account put in /tmp is written through or read
  // instead, and nothing planted at a fixed name can stop the installation.
  const AutoremovedTempfile answers("j2re1.4 j2re1.4/license boolean true\n"
                                    "j2sdk1.4 j2sdk1.4/license boolean true\n"
                                    "sun-java5-jre shared/accepted-sun-dlj-v1-1 boolean true\n",
                                    debconfAnswersPath + ".XXXXXX", "the debconf answers");
  int status = 0;
  try {
    // debconf-set-selections reads the three answers from the temporary file; the file object
    // removes the file when the method returns or throws.
    status = executeCommand("debconf-set-selections " + shellQuotePath(answers.getPath()), false, false, nullptr,
                            nullptr, ChildProcess::CANCEL_WAIT);
  } catch (error& e) {
    if (!wasTerminated()) e.addLine(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_debconf_exec");
    throw;
  }
  // A nonzero exit means the answers were not loaded, so the install stops before apt-get runs.
  if (status != 0) throw error(error::CLASS_SYSTEM, 1, 1, 3) << Messages::getMessage("err_deb_options");
}

void InstallDeb::downloadPackages() {}

bool InstallDeb::dryRunLine(const std::string& line, std::string& action, std::string& name, std::string& version) {
  // "Inst name (version ...)", also with the replaced version in brackets
  // before it ("Inst name [old] (new ...)"); removals as apt prints them
  // ("Remv name [version]") or in parentheses.
  static const boost::regex parenthesised(
      "(Inst|Conf|Remv|Purg) ([a-z0-9+.-]+)(?: \\[[^]]*\\])? \\(([A-Za-z0-9.+:~-]+) .+\\)");
  // The bracketed form is tried only when the parenthesised one finds nothing. For example, "Inst
  // foo [0.9] (1.0 stable [amd64])" gives Inst, foo, 1.0, and "Remv foo [1.0]" gives Remv, foo,
  // 1.0. Names take only lowercase letters, digits, "+", "." and "-".
  static const boost::regex bracketed("(Remv|Purg) ([a-z0-9+.-]+) \\[([A-Za-z0-9.+:~-]+)\\]");
  boost::smatch m;
  if (!boost::regex_search(line, m, parenthesised) && !boost::regex_search(line, m, bracketed)) return false;
  // Both patterns put the action, name and version in groups 1 to 3, and m holds the groups of the
  // search that ran last.
  action = m[1];
  name = m[2];
  version = m[3];
  return true;
}

