/*
 * Collects the product-side package sources in one list, together with the package-manager
 * settings the builds declare. Build sources are added and dropped per build, matched by the build
 * each SourceKorvu weakly holds. Additional sources are added only when yum does not serve the
 * product repositories. The APT entries are read back from the dist sources. The yum-source and
 * ports-archive setters keep one winner across builds, and OsSettings merges per-build settings.
 */
#include "packages/SourceManager.h"

#include <algorithm>
#include <sstream>

#include "catalogue/Build.h"
#include "foundation/Log.h"
#include "foundation/SourceUrl.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Repository.h"
#include "packages/SourceDirectory.h"
#include "packages/SourceDistKorvu.h"
#include "packages/SourceRepodata.h"
#include "packages/SourceSysKorvuExt.h"
#include "packages/SourceSysRPM.h"
#include "packages/Version.h"

namespace {

// Formats a port and its options for the warning. Port web with options a=1 and b=2 gives
// "web:(a=1,b=2) with one leading double quote; empty options give "web:(empty).
std::string portEntry(const std::string& port, const SourceManager::OsSettings::options_t& options) {
  std::ostringstream text;
  text << "\"" << port << ":(";
  if (options.empty()) text << "empty";
  bool first = true;
  for (const auto& option : options) {
    if (!first) text << ",";
    first = false;
    text << option.first << "=" << option.second;
  }
  text << ")";
  return text.str();
}

// The local directory name of an additional source: its URL without the
// user information (a password must not become a name on the disk), with
// every character but ASCII letters, digits, '-' and '_' made '_'.
std::string localName(const std::string& url) {
  std::string name = url;
  const std::string::size_type scheme = name.find("://");
  if (scheme != std::string::npos) {
    const std::string::size_type authority = scheme + 3;
    std::string::size_type end = name.find_first_of("/?#", authority);
    if (end == std::string::npos) end = name.size();
    const std::string::size_type at = name.rfind('@', end - 1);
    if (at != std::string::npos && at >= authority) name.erase(authority, at + 1 - authority);
  }
  for (char& c : name) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!keep) c = '_';
  }
  return name;
}

}  // namespace

// A linear search keeps the list free of duplicates, in first-added order.
void SourceManager::OsSettings::addForceRemovePackage(const std::string& name) {
  if (std::find(forceRemovePackages.begin(), forceRemovePackages.end(), name) == forceRemovePackages.end())
    forceRemovePackages.push_back(name);
}

void SourceManager::OsSettings::setPortOptions(const std::string& port, const options_t& options) {
  auto found = portOptions.find(port);
  if (found == portOptions.end()) {
    portOptions.emplace(port, options);
    return;
  }
  if (found->second == options) return;
  Log(Log::LEVEL_NOTABLE, true) << "Warning: Options for port is differ: " << portEntry(port, found->second)
               << " from previous config and " << portEntry(port, options) << " try set now.";
}

void SourceManager::OsSettings::setOsTemplateName(const std::string& name) {
  // An empty held name counts as unset, so the first call always succeeds.
  if (!osTemplateName.empty() && osTemplateName != name)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "OS template name is already defined as " << osTemplateName << " (try set name "
                            << name << ")";
  osTemplateName = name;
}

SourceManager::SourceManager(Repository* repository) : repository(repository), osSettings(new OsSettings) {}

SourceManager::~SourceManager() = default;

void SourceManager::addBuildSources(const FileFetcher& fetcher, const std::shared_ptr<Build>& build) {
  KW_CHECK(build && build->description, "SourceManager.cpp");
  // The dist source always comes first, followed by the optional updates and thirdparty sources.
  // Each source holds its own copy of the fetcher.
  auto dist = std::make_shared<SourceDistKorvu>(repository, fetcher, build);
  dist->setGpgCheck(build->gpgcheck ? 1 : 0, build->gpgPublicKey);
  sources.push_back(dist);
  if (!build->description->updates_dir.empty() && Options::get().useKorvuUpdates)
    sources.push_back(std::make_shared<SourceKorvu>(repository, fetcher, build, 'u'));
  if (!build->description->thirdparty_dir.empty())
    sources.push_back(std::make_shared<SourceKorvu>(repository, fetcher, build, 't'));
}

void SourceManager::dropBuildSources(const std::shared_ptr<Build>& build) {
  // Erasing returns the next iterator, so no element is skipped. A source whose build has expired
  // locks to an empty pointer, and so matches only an empty build argument.
  for (auto it = sources.begin(); it != sources.end();) {
    SourceKorvu* korvu = dynamic_cast<SourceKorvu*>(it->get());
    if (korvu && korvu->getBuild().lock() == build) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: drop " << korvu->printText();
      it = sources.erase(it);
    } else {
      ++it;
    }
  }
}

bool SourceManager::yumServesProductRepositories() const {
  // A useYum of 1 forces yum, 0 rules it out, and any other value defers to useRepodata.
  const int useYum = Options::get().useYum;
  return useYum == 1 || (useRepodata && useYum != 0);
}

void SourceManager::addAdditionalSources(const std::list<Options::AdditionalSource>& definitions,
                                         const std::string& baseDirectory) {
  // In that case all definitions are ignored, with one warning if any were given.
  if (yumServesProductRepositories()) {
    if (!definitions.empty())
      Log(Log::LEVEL_NOTABLE, true) << "WARNING: additional sources from '--add-source' CLI option and ADD_SOURCE from rc file will "
                      "be ignored.";
    return;
  }
  for (const Options::AdditionalSource& d : definitions) {
    std::shared_ptr<Source> source;
    // Each repodata source downloads into its own folder under baseDirectory, named from its URL
    // by localName.
    if (d.type == "repodata" || d.type == "repomd") {
      source = std::make_shared<SourceRepodata>(repository, d.url, d.user, d.password,
                                                baseDirectory + "/" + localName(d.url));
    } else if (d.type == "directory") {
      // When fileUrlPath accepts the URL its path is used; otherwise the text is used as given.
      std::string path;
      source = std::make_shared<SourceDirectory>(repository, SourceUrl::fileUrlPath(d.url, path) ? path : d.url);
    } else {
      // An unknown type stops the whole call; sources this call already added stay in the list.
      Log(Log::LEVEL_NOTABLE, true) << "Incorrect additional source type: " << d.type;
      throw error(error::CLASS_USER, 1, 1, 2) << Messages::getMessage("err_malfrm_src");
    }
    sources.push_back(source);
  }
}

void SourceManager::addExtCatalogSource(ComponentManager* componentManager) {
  sources.push_back(std::make_shared<SourceSysKorvuExt>(repository, componentManager));
}

std::vector<SourceManager::AptSource> SourceManager::getAptSources() const {
  std::vector<AptSource> result;
  for (const auto& source : sources) {
    // Only dist sources contribute, so each build yields at most one entry. Builds already
    // released are skipped, and finding no entry at all is an internal error.
    const SourceDistKorvu* dist = dynamic_cast<const SourceDistKorvu*>(source.get());
    if (!dist) continue;
    std::shared_ptr<Build> build = dist->getBuild().lock();
    if (!build || !build->description) continue;
    result.push_back({build->description->apt_repository, build->description->apt_source,
                      build->description->os_release_name, build->directory});
  }
  if (result.empty()) throw internalError("SourceManager.cpp", 214);
  return result;
}

void SourceManager::rereadSystemPackages() {
  // Only the first SourceSysRPM among the repository's sources is reloaded.
  for (Source* source : repository->getSources()) {
    if (dynamic_cast<SourceSysRPM*>(source)) {
      source->reloadBrief();
      return;
    }
  }
}

void SourceManager::setPortsArchive(const std::string& url, const std::string& version) {
  // With "9" held, an offer of "10" is ignored, because "9" sorts after it as text. An equal
  // version still replaces the URL.
  if (!portsArchiveVersion.empty() && portsArchiveVersion.compare(version) > 0) return;
  portsArchiveUrl = url;
  portsArchiveVersion = version;
}

void SourceManager::offerYumSource(const std::string& source, const std::string& minimalVersion) {
  // An empty source is never taken, and an offer equal to the held version keeps the earlier
  // source.
  if (source.empty()) return;
  Version offered(minimalVersion);
  Version held(yumMinimalVersion.empty() ? std::string("0.0.0") : yumMinimalVersion);
  if (offered.compare(&held) <= 0) return;
  yumSource = source;
  yumMinimalVersion = minimalVersion;
}
