/*
 * Implements the lifecycle shared by all sources: each gets a creation number and registers with
 * its repository, reads packages through getBrief and getFull, and on destruction unregisters and
 * drops its packages. The read flags are set only after doGetBrief or doGetFull returns, so a read
 * that throws is tried again next time.
 */
#include "packages/Source.h"

#include <atomic>

#include "packages/Package.h"
#include "packages/Repository.h"

namespace {
// Starts at 1 and is atomic, so numbers stay unique even across threads.
uint64_t nextSourceSeq() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}
}  // namespace

Source::Source(Repository* repository) : repository(repository), seq(nextSourceSeq()) {
  repository->attachSource(this);
}

Source::~Source() {
  repository->detachSource(this);
  dropPackages();
}

void Source::downloadPackage(Package*) {}

bool Source::isDownloadable() const { return false; }

std::ostream& Source::print(std::ostream& out) const { return out << "Package_source_" << static_cast<const void*>(this); }

std::string Source::getPkgVersionFromSystemDirectly(const std::string&) { return ""; }

void Source::getBrief() {
  if (briefRead) return;
  doGetBrief();
  briefRead = true;
}

void Source::getFull() {
  // A full read always follows a brief one.
  if (!briefRead) getBrief();
  if (fullRead) return;
  doGetFull();
  fullRead = true;
}

// Clearing fullRead makes the next getFull read again over the new brief data.
void Source::reloadBrief() {
  dropPackages();
  doGetBrief();
  briefRead = true;
  fullRead = false;
}

// Purging runs once, after the loop, not while getPackages is being walked.
void Source::dropPackages() {
  for (Package* p : repository->getPackages())
    if (p->getSource() == this) p->setType('z');
  repository->purgeRemovedPackages();
}
