#pragma once
// Copies chosen builds of a remote catalogue into the fetcher's target
// directory so that it can serve as an installation source of its own.  A
// visitor of the catalogue: the walk matches the requests (release id, build
// description file name) with the builds and picks the add-on builds that
// suit the matched releases; mirrorAll then fetches everything.

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/BuildManager.h"
#include "foundation/FileFetcher.h"

class Mirror : public BuildManager::Visitor {
 public:
  typedef std::list<std::pair<std::string, std::string>> requests_t;

  Mirror(const FileFetcher& fetcher, const requests_t& requests);

  void visit(std::shared_ptr<Release> release) override;
  // A request of this release that no build matched is a user error.
  void releaseVisited(std::shared_ptr<Release> release) override;
  // Requests still open at the first add-on name releases the catalogue lacks.
  void visitAddon(const Addon* addon) override;
  void visitBuild(const Build* build) override;

  // Fetches every matched build and add-on build (descriptions, packages,
  // package indexes, patch catalogues).  Requests still open (a catalogue
  // without add-ons) are reported first, as at the first add-on.
  void mirrorAll();

  const requests_t& openRequests() const { return requests; }

 private:
  void reportUnknownReleases();

  FileFetcher fetcher;
  requests_t requests;
  ReleasePtr currentRelease;
  // The builds matched per release, in walk order.
  std::vector<std::pair<ReleasePtr, std::vector<const Build*>>> releaseBuilds;
  // Add-on builds to mirror, each once, in the order they were found.
  std::vector<const Build*> addons_to_mirror;
};
