#pragma once
// Private to the resolver's own source files: the includes they share and
// small helpers for printing packages and finding a package's conflict and
// obsolete partners.  Nothing outside src/resolver includes this.

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "resolver/FunctionTrace.h"
#include "resolver/PkgManager.h"
#include "resolver/ReasonClash.h"
#include "resolver/ReasonReport.h"
#include "resolver/ReasonUnresolved.h"

// Starts a level-3 line whose text is built only when some sink takes debug
// lines: the resolver writes thousands per run, and printing the packages
// and dependencies in them took a sixth of its time in runs without debug.
#define RESOLVER_DEBUG_LINE \
  for (bool debugLineWanted = Log::wanted(Log::LEVEL_DEBUG); debugLineWanted; debugLineWanted = false) \
  Log(Log::LEVEL_DEBUG, true)

namespace pkgmanager_internal {

inline std::string printed(const Package* p) {
  std::ostringstream out;
  p->print(out);
  return out.str();
}

inline std::string printed(const std::shared_ptr<Dependency>& d) {
  std::ostringstream out;
  d->print(out);
  return out.str();
}

inline std::string describe(const Reason& reason) {
  std::ostringstream out;
  reason.describe(out);
  return out.str();
}

inline const std::string& fileNameOf(const Package* p) { return const_cast<Package*>(p)->getFileName(); }

inline char typeLetter(const Package* p) { return static_cast<char>(p->getType()); }

inline Package* mut(const Package* p) { return const_cast<Package*>(p); }

// The packages that conflict with this one in either direction: Q is among
// them exactly when isConflicting(p, Q) or isConflicting(Q, p) holds, since
// the back-conflicts cache holds the reverse of every conflicts pair.  Most
// packages have none, which spares a lookup per package of the list.
inline std::vector<const Package*> conflictPartners(Repository& repository, const Package* p) {
  std::vector<const Package*> partners;
  for (const auto& entry : repository.getConflicts(mut(p))) partners.push_back(entry.second);
  for (const auto& entry : repository.getBackConflicts(mut(p))) partners.push_back(entry.second);
  return partners;
}

// The packages that this one obsoletes or that obsolete it.
inline std::vector<const Package*> obsoletePartners(Repository& repository, const Package* p) {
  std::vector<const Package*> partners;
  for (const auto& entry : repository.getObsoletedPackages(mut(p))) partners.push_back(entry.second);
  for (const auto& entry : repository.getObsoleters(mut(p))) partners.push_back(entry.second);
  return partners;
}

inline bool among(const std::vector<const Package*>& packages, const Package* p) {
  return std::find(packages.begin(), packages.end(), p) != packages.end();
}

}  // namespace pkgmanager_internal
