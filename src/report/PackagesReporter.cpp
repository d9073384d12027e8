/*
 * Turns a package plan into report entries and prints them. entries() first classifies each
 * planned package as install, upgrade or removal, using the repository to find installed packages.
 * It then adds removals of installed system packages that the plan obsoletes, and finally sorts
 * the list. put rebuilds this list on every call and passes it to the text or XML writer chosen at
 * construction. Neither writer queries the repository; both work from the list alone.
 */
#include "report/PackagesReporter.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <iomanip>
#include <set>

#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "messages/Messages.h"
#include "packages/Dependency.h"
#include "packages/Repository.h"
#include "packages/Version.h"

namespace {

Messages msg;

// Traces each entry as it is created, at debug level, with the numeric action code.
void logEntry(const Package* p, int action) {
  Log(Log::LEVEL_DEBUG, true) << "create pkgentry " << *p << " " << action;
}

}  // namespace

PackagesReporter::PackagesReporter(const cpkgs_t* packages, checked_pointer<Repository> repository, bool xml)
    : Reporter(0, std::string(), ""), packages_(packages), repository_(repository), xml_(xml) {}

PackagesReporter::~PackagesReporter() = default;

std::vector<PackagesReporter::Entry> PackagesReporter::entries() const {
  std::vector<Entry> list;
  // A null package list gives an empty report, not an error.
  if (!packages_) return list;
  // An installed package is removed once, however many removers and
  // obsoleting packages of the plan name it.
  std::set<const Package*> removed;
  for (const Package* cp : *packages_) {
    Package* p = const_cast<Package*>(cp);
    // A dummy package with obsoletes stands for a removal. Only its first obsolete name is looked
    // up among installed packages, and the dummy itself is never listed.
    if (p->getType() == Package::TYPE_DUMMY && !p->getObsoletes().empty()) {
      // The name is interned so the lookup gets a pooled name, like the ones getName returns.
      Package* installed = repository_->findInstalledPackage(StringPool::intern(p->getObsolete(0)->getName().c_str()));
      if (installed && removed.insert(installed).second) {
        list.push_back({installed, ACTION_REMOVE});
        logEntry(installed, ACTION_REMOVE);
      }
      continue;
    }
    // An installed package of the same name makes the entry an upgrade, otherwise an install;
    // versions are not compared here.
    int action = repository_->findInstalledPackage(p->getName()) ? ACTION_UPGRADE : ACTION_INSTALL;
    list.push_back({p, action});
    logEntry(p, action);
  }
  std::set<const char*> listed;
  // Collects the pooled name pointers of every planned package. Equal names share one pointer, so
  // the set compares names by pointer.
  for (const Package* p : *packages_) listed.insert(p->getName());
  for (const Package* cp : *packages_) {
    for (const auto& rel : repository_->getObsoletedPackages(const_cast<Package*>(cp))) {
      Package* obsoleted = rel.second;
      // Only system packages are removed here. A package the plan itself names is never removed,
      // and neither is one the first pass already removed.
      if (obsoleted->getType() != Package::TYPE_SYSTEM || listed.count(obsoleted->getName()) ||
          !removed.insert(obsoleted).second)
        continue;
      list.push_back({obsoleted, ACTION_REMOVE});
      logEntry(obsoleted, ACTION_REMOVE);
    }
  }
  // Names are pooled: order them by content.  A stable sort keeps the list
  // order among equal entries, so the report is the same on every run.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
    // Actions sort as install, upgrade, remove by their enum values, and names sort by byte
    // content within an action. For example, remove b, install z, install a becomes install a,
    // install z, remove b.
    if (a.action != b.action) return a.action < b.action;
    return std::strcmp(a.package->getName(), b.package->getName()) < 0;
  });
  return list;
}

std::ostream& PackagesReporter::put(std::ostream& out) const {
  std::vector<Entry> list = entries();
  return xml_ ? putXml(out, list) : putText(out, list);
}

std::ostream& PackagesReporter::putText(std::ostream& out, const std::vector<Entry>& list) const {
  int counter = 0;
  bool kernel = false;
  for (const Entry& e : list) {
    // Each printed line holds the number right-aligned in 3 columns, then the mark, then the
    // package: the second listed entry, if an upgrade, starts "  2. [U] ".
    const char* mark = e.action == ACTION_REMOVE ? ". [R] " : e.action == ACTION_UPGRADE ? ". [U] " : ". [I] ";
    // Dummy installs get no number, so numbering skips them, yet they still take part in the
    // kernel check below.
    if (e.action == ACTION_INSTALL && e.package->getType() == Package::TYPE_DUMMY) {
      // dummy requirers are not listed
    } else {
      ++counter;
      out << std::setw(3) << counter << mark << *e.package << "\n";
    }
    // Any kernel package that is not being removed, listed or not, triggers the kernel note.
    if (e.action != ACTION_REMOVE && e.package->isKernel()) kernel = true;
  }
  if (kernel) out << "Note: new kernel installation required\n" << std::flush;
  // The empty-plan message depends on printed lines, so a plan made only of dummy installs also
  // gets it.
  if (counter == 0) out << msg.getMessage("packages_no_reqpackages") << "\n";
  return out;
}

std::ostream& PackagesReporter::putXml(std::ostream& out, const std::vector<Entry>& list) const {
  // One counter set per output group. Only the system group counts removals, and the kernel group
  // counts every entry as an install.
  struct Group {
    int64_t installs = 0, upgrades = 0, removals = 0, bytes = 0;
  } system, kernel, build;
  // The elements are linked, not copied: a plan may hold tens of thousands.
  TiXmlElement packages("packages");
  // LinkEndChild hands each new element to its parent, which deletes it along with the tree.
  TiXmlElement* systemEl = new TiXmlElement("system_packages");
  TiXmlElement* kernelEl = new TiXmlElement("kernel_packages");
  TiXmlElement* buildEl = new TiXmlElement("build_packages");
  packages.LinkEndChild(systemEl);
  packages.LinkEndChild(kernelEl);
  packages.LinkEndChild(buildEl);
  for (const Entry& e : list) {
    Package* p = e.package;
    // Removals are installed packages: they are listed, so that a dry run
    // shows what it would remove in XML as in text.
    if (p->getType() == Package::TYPE_SYSTEM && e.action != ACTION_REMOVE) continue;
    TiXmlElement* group = nullptr;
    if (e.action == ACTION_REMOVE) {
      ++system.removals;
      group = systemEl;
    } else if (p->isKernel()) {
      ++kernel.installs;
      kernel.bytes += p->getSize();
      group = kernelEl;
    } else if (p->getType() == Package::TYPE_BUILD || p->getType() == Package::TYPE_UPDATE) {
      Group& g = p->getType() == Package::TYPE_BUILD ? build : system;
      ++(e.action == ACTION_UPGRADE ? g.upgrades : g.installs);
      g.bytes += p->getSize();
      group = p->getType() == Package::TYPE_BUILD ? buildEl : systemEl;
    }
    if (!group) continue;
    TiXmlElement* el = new TiXmlElement("package");
    group->LinkEndChild(el);
    el->SetAttribute("action", e.action == ACTION_REMOVE ? "remove" : e.action == ACTION_UPGRADE ? "upgrade" : "install");
    el->SetAttribute("name", p->getName());
    Version* v = p->getVersion();
    // A package without a version gets empty version and release attributes, and a null arch
    // likewise gives an empty string.
    el->SetAttribute("version", v ? v->getEpochVersion() : std::string());
    el->SetAttribute("release", v ? v->release : std::string());
    el->SetAttribute("arch", p->getArch() ? p->getArch() : "");
    el->SetAttribute("size", std::to_string(p->getSize()));
  }
  auto num = [](int64_t n) { return std::to_string(n); };
  // Totals are set after the loop, on elements already linked into the tree, since they are known
  // only once every entry is counted.
  systemEl->SetAttribute("install_num", num(system.installs));
  systemEl->SetAttribute("upgrade_num", num(system.upgrades));
  systemEl->SetAttribute("remove_num", num(system.removals));
  systemEl->SetAttribute("bytes", num(system.bytes));
  kernelEl->SetAttribute("install_num", num(kernel.installs));
  kernelEl->SetAttribute("bytes", num(kernel.bytes));
  buildEl->SetAttribute("install_num", num(build.installs));
  buildEl->SetAttribute("upgrade_num", num(build.upgrades));
  // Removals always go to the system group, so the build group's removal count is fixed at zero.
  buildEl->SetAttribute("remove_num", "0");
  buildEl->SetAttribute("bytes", num(build.bytes));
  return Reporter::putXml(out, &packages);
}
