/*
 * Gathers the action's record and appends it to the time statistics file. report times the action
 * from construction and lets two visitors copy the main products' releases and the components to
 * change into the member lists. write then turns them into one "action" element, adds it under the
 * file's "reports" root and saves the whole document through a FileReplacement. Every failure in
 * gathering or saving reaches report as an exception and ends as a log line.
 */
#include "report/TimeReport.h"

#include <sys/stat.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "packages/Version.h"
#include "packages/VersionOrder.h"

std::string TimeReport::logDirectory = "/var/log/korvu/install";
const char* const TimeReport::fileName = "kw_action_time.xml";

namespace {

class BuildReporter : public BuildManager::Visitor {
 public:
  explicit BuildReporter(std::vector<TimeReport::ReleaseRecord>& records) : records_(records) {}
  void visit(std::shared_ptr<Release> release) override {
    const std::string productId = release->prod() ? release->prod()->id : "";
    // Only these three product ids count, and of those only releases that are selected or current;
    // any other release is skipped.
    if (productId != "korvu" && productId != "vop" && productId != "vopmn") return;
    if (!release->selected && !release->isCurrent()) return;
    records_.push_back({release->id, release->getUpdateKind(), static_cast<int>(release->getUpdateMode())});
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

 private:
  std::vector<TimeReport::ReleaseRecord>& records_;
};

class ComponentReporter : public ComponentManager::Visitor {
 public:
  explicit ComponentReporter(std::vector<TimeReport::ComponentRecord>& records) : records_(records) {}
  void visitComponent(KwComponent& c) override {
    // Removal wins over install. An install of an installed component is an upgrade "U" with both
    // versions, otherwise a plain "I"; a component with neither request is not recorded.
    if (c.isToRemove()) {
      records_.push_back({c.getFullName(), "R", "", ""});
    } else if (c.isToInstall() && c.isInstalled()) {
      c.getInstallMode();  // the versions are known only once the state was checked
      records_.push_back({c.getFullName(), "U", c.installedVersion, c.availableVersion});
    } else if (c.isToInstall()) {
      records_.push_back({c.getFullName(), "I", "", ""});
    }
  }

 private:
  std::vector<TimeReport::ComponentRecord>& records_;
};

std::string localStamp(std::time_t when, const char* format) {
  std::tm local{};
  if (!::localtime_r(&when, &local)) throw std::runtime_error("could not convert calendar time to local time");
  char text[64];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// lstat succeeds for any existing entry, a directory or a symbolic link as well as a regular file.
bool isFile(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

TimeReport::TimeReport() : start(std::time(nullptr)) {}

void TimeReport::report(const BuildManager& catalogue, ComponentManager* componentManager, bool success) {
  try {
    duration = static_cast<int64_t>(std::difftime(std::time(nullptr), start));
    status = success ? "success" : "failed";
    BuildReporter buildReporter(releases);
    catalogue.accept(buildReporter);
    if (componentManager) {
      ComponentReporter componentReporter(components);
      componentManager->accept(componentReporter);
    }
    write();
  } catch (const xmlbind::err& e) {
    Log(Log::LEVEL_INFO, true) << "Unable to save time statistics to file: " << e.text;
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Unable to save time statistics to file - " << e.what();
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Unable to save time statistics to log file: unexpected error";
  }
}

void TimeReport::write() {
  TiXmlElement action("action");
  action.SetAttribute("version", "1.0.0");
  action.SetAttribute("timestamp", localStamp(std::time(nullptr), "%Y%m%dT%H%M%S"));
  action.SetAttribute("duration", std::to_string(duration));
  action.SetAttribute("status", status);

  // Greatest release id first.
  std::vector<ReleaseRecord> sorted = releases;
  // The sort is ascending and stable, so after the reverse the greatest id comes first and equal
  // ids come in reverse order of recording.
  version_order::stableSortByVersion(sorted, [](const ReleaseRecord& r) { return Version(r.id); });
  std::reverse(sorted.begin(), sorted.end());

  TiXmlElement release("release");
  auto kindOf = [](const ReleaseRecord& r) { return r.kind == "up2date" ? std::string("update") : r.kind; };
  // With no components only the first release is written, as "mu_install", and at(0) throws
  // out_of_range when no release was recorded. One release of mode 1 is the new version with an
  // empty old one. With two, 1.0 and 2.0, version is 1.0 and new_version 2.0 with 2.0's kind,
  // "up2date" written as "update". Three or more throw.
  if (components.empty()) {
    release.SetAttribute("version", sorted.at(0).id);
    release.SetAttribute("mode", "mu_install");
  } else if (sorted.size() == 1 && sorted[0].mode == 1) {
    release.SetAttribute("version", "");
    release.SetAttribute("new_version", sorted[0].id);
    release.SetAttribute("mode", kindOf(sorted[0]));
  } else if (sorted.size() == 1) {
    release.SetAttribute("version", sorted[0].id);
    release.SetAttribute("mode", kindOf(sorted[0]));
  } else if (sorted.size() == 2) {
    release.SetAttribute("version", sorted[1].id);
    release.SetAttribute("new_version", sorted[0].id);
    release.SetAttribute("mode", kindOf(sorted[0]));
  } else {
    throw std::runtime_error("unexpected releases quantity");
  }
  TiXmlElement list("components");
  for (const ComponentRecord& c : components) {
    TiXmlElement component("component");
    component.SetAttribute("name", c.name);
    component.SetAttribute("mode", c.mode);
    if (c.mode == "U") {
      component.SetAttribute("from", c.from);
      component.SetAttribute("to", c.to);
    }
    list.InsertEndChild(component);
  }
  action.InsertEndChild(release);
  action.InsertEndChild(list);

  struct stat st;
  // A missing directory only logs and returns: no file is made and report logs nothing more.
  if (::stat(logDirectory.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    Log(Log::LEVEL_INFO, true) << "Unable to save time statistics: missed directory " << logDirectory;
    return;
  }
  const std::string path = logDirectory + "/" + fileName;

  // The existing record, unless it cannot be read as one: then it is kept
  // aside once the new file is in place.
  TiXmlDocument doc;
  bool keepAside = false;
  if (isFile(path)) {
    TiXmlDocument old;
    // A file that loads but lacks the "reports" root is treated as unreadable too.
    if (old.LoadFile(path.c_str()) && old.FirstChildElement("reports")) {
      doc = old;
    } else {
      keepAside = true;
    }
  }
  if (!doc.FirstChildElement("reports")) {
    doc.Clear();
    doc.InsertEndChild(TiXmlDeclaration("1.0", "UTF-8", "yes"));
    doc.InsertEndChild(TiXmlElement("reports"));
  }
  doc.FirstChildElement("reports")->InsertEndChild(action);

  std::unique_ptr<FileReplacement> file;
  bool saved = false;
  int savedErrno = 0;
  try {
    file = std::make_unique<FileReplacement>(path);
    file->setMode(0644);
    // Success needs both the save and the flush; errno is taken at once, before later calls can
    // change it.
    saved = doc.SaveFile(file->stream()) && std::fflush(file->stream()) == 0;
    savedErrno = errno;
  } catch (const error& e) {
    throw xmlbind::err(TiXmlBase::TIXML_ERROR_OPENING_FILE, e.text().c_str());
  }
  // The broken file is moved aside only after the new content is fully written, and before commit
  // puts that content at the path.
  if (saved && keepAside) {
    const std::string dated = path + ".broken_" + localStamp(std::time(nullptr), "%Y%m%dT%H%M%S");
    std::string aside = dated;
    // A taken dated name gets ".1", then ".2" and so on, until a free name is found.
    for (int n = 1; isFile(aside); ++n) aside = dated + "." + std::to_string(n);
    // If the move fails, write returns without commit, so the unreadable file stays at the path.
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      Log(Log::LEVEL_INFO, true) << "Unable to save time statistics to file: cannot keep the unreadable " << path
                                 << " aside";
      return;
    }
    Log(Log::LEVEL_NOTABLE, true) << "Warning: the unreadable time statistics file was moved to " << aside;
  }
  // An unsaved file is reported with the saved errno's text through xmlbind::err, which report
  // logs by its text.
  if (!saved) throw xmlbind::err(TiXmlBase::TIXML_ERROR_OPENING_FILE, std::strerror(savedErrno));
  try {
    file->commit();
  } catch (const error& e) {
    throw xmlbind::err(TiXmlBase::TIXML_ERROR_OPENING_FILE, e.text().c_str());
  }
}
