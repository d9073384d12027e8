// Failure explanations: why a package could not be installed, what clashed,
// and the dependency report of a failed resolution.

#include <set>
#include <utility>

#include "resolver/PkgManagerInternal.h"

using namespace pkgmanager_internal;


// Appends the explanation of the package's black-list reason to problems and logs it. An
// unresolved dependency recurses into the owner of each provider, depth-first; visited stops a
// package from being explained twice, or forever when owners resolve each other.
void PkgManager::explainProblem(const Package* package, std::set<const Package*, PackageSeqLess>& visited) {
  FunctionTrace trace([&] { return "explainProblem for " + printed(package); });
  // Null when the package was never black-listed; then only the log says so and problems stays
  // unchanged.
  const std::shared_ptr<Reason>* entry = blackList.find(package);
  if (!entry) {
    Log(Log::LEVEL_NOTABLE, true) << "There is no explanation for the \"" << package->getName() << "\" package.";
    return;
  }
  const std::shared_ptr<Reason> reason = *entry;
  // Marked before any recursion, so a chain that leads back here stops at the visited check below.
  visited.insert(package);
  Log(Log::LEVEL_NOTABLE, true) << "Searching problems for the \"" << package->getName() << "\" package.";
  if (const auto* unresolved = dynamic_cast<const ReasonUnresolved*>(reason.get())) {
    const std::shared_ptr<Dependency>& d = unresolved->dependency;
    const std::string t = (formatMessage("err_dep_from_pkg_unresolved") % printed(package) % printed(d)).str();
    Log(Log::LEVEL_NOTABLE, true) << "    " << t;
    problems.push_back(t);
    // Only the first resolver slot is checked: when it is empty, the entry gets the install/build
    // message with an extra line end, and no owner is walked.
    if (!d->getResolver(0)) {
      const std::string u = (formatMessage("err_deps_install_build") % printed(d) % printed(package)).str();
      Log(Log::LEVEL_NOTABLE, true) << u;
      problems.push_back(u + "\n");
      return;
    }
    for (size_t i = 0; i < d->resolverCount(); ++i) {
      const std::shared_ptr<Dependency> provide = d->getResolver(i);
      if (!provide) continue;
      const Package* owner = provide->getOwner();
      Log(Log::LEVEL_NOTABLE, true) << "    The \"" << printed(owner) << "\" package resolves \"" << printed(d) << "\".";
      if (!visited.count(owner)) explainProblem(owner, visited);
    }
  } else if (const auto* clash = dynamic_cast<const ReasonClash*>(reason.get())) {
    explainClash(clash->first, clash->second);
  } else if (const auto* report = dynamic_cast<const ReasonReport*>(reason.get())) {
    // Each caller-supplied line becomes a problem entry of its own, unchanged.
    problems.insert(problems.end(), report->lines.begin(), report->lines.end());
  } else {
    Log(Log::LEVEL_NOTABLE, true) << "Unknown reason type encountered.";
  }
}

// Builds one multi-line problem entry, each line ending in a line end. If both packages share a
// name and f is older, the entry is a downgrade (e.g. foo 1.0 against foo 2.0). Otherwise it is a
// clash line followed by the first shared file; or by a declared conflict and which required
// packages pulled each side in; or by a lone ".".
void PkgManager::explainClash(const Package* f, const Package* s) {
  std::string text;
  auto line = [&text](const std::string& l) { text += l + "\n"; };
  if (f->getName() == s->getName() && *f->getVersion() < *s->getVersion()) {
    line((formatMessage("err_pkg_downgrade") % f->getName() % f->getVersion()->toString() %
          s->getVersion()->toString())
             .str());
  } else {
    line((formatMessage("err_pkg_clash") % printed(f) % printed(s)).str());
    // Directory provides are left out, so a directory both packages own is never reported as the
    // conflicting file.
    auto files = [](const Package* p) {
      std::vector<const DependencyFile*> list;
      for (const auto& provide : p->getProvides()) {
        const auto* file = dynamic_cast<const DependencyFile*>(provide.get());
        if (file && !file->isDirectory()) list.push_back(file);
      }
      return list;
    };
    // The first file of f that s has too: the paths of s looked up by key
    // (pooled directory and base name), not compared pair by pair.
    const DependencyFile* shared = nullptr;
    // The pairs are compared as pointers, so equal paths match only because pooling gives equal
    // strings the same address.
    std::set<std::pair<const char*, const char*>> sPaths;
    for (const DependencyFile* b : files(s)) sPaths.emplace(b->getDirectory(), b->getBaseName());
    for (const DependencyFile* a : files(f)) {
      if (sPaths.count({a->getDirectory(), a->getBaseName()})) {
        shared = a;
        break;
      }
    }
    if (shared) {
      line((formatMessage("err_pkg_fileconfl") % shared->getName()).str());
    } else {
      // Writes only the first conflict of owner that other satisfies, and returns whether one was
      // found.
      auto declared = [&](const Package* owner, const Package* other) {
        for (const auto& conflict : owner->getConflicts()) {
          if (other->resolves(conflict)) {
            line((formatMessage("err_pkg_depconfl") % printed(owner) % printed(conflict)).str());
            return true;
          }
        }
        return false;
      };
      // Short-circuits: when f declares a conflict that s meets, s's conflicts are never checked,
      // so at most one depconfl line is written.
      if (declared(f, s) || declared(s, f)) {
        // For each requirer of chosen that is in the necessary set, lists each of its requires
        // that chosen meets and other does not. The select-reason heading is written once, before
        // the first such require, and not at all when there is none.
        auto chosenBecause = [&](const Package* chosen, const Package* other) {
          bool first = true;
          for (const auto& relation : repository.getRequirers(mut(chosen))) {
            const Package* requirer = relation.second;
            if (!inNecessary(requirer)) continue;
            for (const auto& d : requirer->getRequires()) {
              if (!chosen->resolves(d) || other->resolves(d)) continue;
              if (first) line((formatMessage("pkg_select_reason") % printed(chosen)).str());
              first = false;
              line((formatMessage("pkg_select_depend") % printed(d) % printed(requirer)).str());
            }
          }
        };
        chosenBecause(f, s);
        chosenBecause(s, f);
      } else {
        line(".");
      }
    }
  }
  Log(Log::LEVEL_NOTABLE, true) << text;
  problems.push_back(text);
}

// With several entries, each is logged numbered, but only the first three go into the returned
// text. Example: 5 entries log as 1) to 5), while the report holds 1) to 3) plus the line pointing
// to Log::fileName(). A single entry appears unnumbered; with none, only the heading is returned.
std::string PkgManager::getDependencyReport() {
  const size_t n = problems.size();
  const std::string& head = Messages::getMessage("deps_report_head");
  std::string report = "\n\n" + head + "\n";
  Log(Log::LEVEL_NOTABLE, true) << "\n\n" << head;
  size_t i = 0;
  for (const std::string& entry : problems) {
    ++i;
    if (n > 1) {
      Log(Log::LEVEL_NOTABLE, true) << i << ")" << entry;
      if (i <= 3) report += std::to_string(i) + ") " + entry + "\n";
    } else {
      Log(Log::LEVEL_NOTABLE, true) << entry;
      report += entry + "\n";
    }
  }
  if (n > 3) report += (formatMessage("deps_long_report") % Log::fileName()).str() + "\n";
  return report;
}
