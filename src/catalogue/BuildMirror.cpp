/*
 * Copies one build description and the files it lists from the fetcher's sources into its target,
 * keeping their relative paths. The constructor fetches and parses the description. mirror() then
 * picks the repository kind from the first package of the first component and fetches the APT
 * index or the repomd metadata. It also fetches the component, bootstrapper, update and thirdparty
 * packages with their header lists, and recurses into included descriptions. Each group is
 * resolved through a copy of the fetcher moved into the description's directory plus the build,
 * updates or thirdparty directory.
 */
#include "catalogue/BuildMirror.h"

#include <fstream>

#include "catalogue/BuildInfFile.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "foundation/xmlbind.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/RPMPackage.h"
#include "packages/RepomdIndex.h"
#include "packages/SourceFiles.h"

namespace {

// A component with this name is not a package set: its description member holds the path of
// another build description, which is mirrored recursively.
const char* const includeComponent = "dummy_component_name_for_include";

// A copy of the fetcher whose offset is moved into the directory.
FileFetcher into(const FileFetcher& fetcher, const std::string& directory) {
  FileFetcher copy(fetcher);
  copy.setSubdirOffset(directory);
  return copy;
}

// The part before the last slash: "a/b/c.inf" gives "a/b", and a bare "c.inf" gives the empty
// string.
std::string directoryOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Fetches a file that may be missing: a missing one is a warning.
void fetchOptional(FileFetcher& fetcher, const std::string& name) {
  try {
    fetcher.getFile(name);
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_NOTABLE, true) << "Warning: " << name << " not mirrored: " << e.text();
  }
}

}  // namespace

// The description path is resolved against the offset the given fetcher already has; only its
// directory is kept, for mirror() to move the offset into later.
BuildMirror::BuildMirror(const FileFetcher& source, const std::string& config) : fetcher(source) {
  const std::string local = fetcher.getFile(config);
  description = std::make_unique<BuildInfFile>(local, config);
  Log(Log::LEVEL_CONSOLE, true) << "Updating the mirror for " << config;
  directory = directoryOf(config);
}

BuildMirror::~BuildMirror() = default;

// A package of size zero is skipped. An all-zero MD5 is passed as an empty checksum, so the file
// is fetched unchecked; the size sets the fetch limit.
void BuildMirror::fetchPackage(FileFetcher& fetcher, Package& package) {
  if (package.getSize() == 0) return;
  fetcher.getFile(package.getFileName(), package.getMd5().isZero() ? std::string() : package.getMd5().hex(), "",
                  FileFetcher::packageLimit(package.getSize()));
}

void BuildMirror::mirror() {
  // With no components, or an empty first component, first stays null and neither the APT index
  // nor repodata is fetched.
  Package* first = nullptr;
  if (!description->components.empty() && !description->components.front()->packages.empty())
    first = description->components.front()->packages.front().get();
  // The APT index is fetched before the offset moves, so its paths are relative to the fetcher's
  // original offset rather than to the description's directory.
  if (dynamic_cast<DebPackage*>(first)) mirrorAptIndex();
  // From here on every path, including those handed to included descriptions, is relative to the
  // description's directory; the offset stays moved on this object's fetcher.
  fetcher.setSubdirOffset(directory);
  mirrorComponentPackages();
  mirrorUpdates();
  if (!description->thirdparty_dir.empty()) mirrorThirdparty();
  // Repodata is fetched last, after the packages of every directory it covers.
  if (dynamic_cast<RPMPackage*>(first)) mirrorRepodata();
}

void BuildMirror::mirrorAptIndex() {
  std::string index;
  std::string distribution;
  // apt_source needs exactly three words: "deb stable main" on x86_64 gives the index
  // "deb/dists/stable/main/binary-amd64/Packages.gz", and any other os_arch uses binary-i386.
  // Another word count logs err_apt_reference and fetches nothing.
  if (!description->apt_source.empty()) {
    const std::list<std::string> list = splitSpaceSeparated(description->apt_source);
    const std::vector<std::string> words(list.begin(), list.end());
    if (words.size() != 3) {
      Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("err_apt_reference");
      return;
    }
    distribution = words[0] + "/dists/" + words[1] + "/";
    index = distribution + words[2] + "/" + (description->os_arch == "x86_64" ? "binary-amd64" : "binary-i386") +
            "/Packages.gz";
  } else {
    // Without apt_source the lowercased vendor and apt_repository form the root: vendor "Ubuntu"
    // with repository "focal" gives "ubuntu/focal/Packages.gz".
    std::string vendor = description->os_vendor;
    toLower(vendor);
    distribution = vendor + "/" + description->apt_repository + "/";
    index = distribution + "Packages.gz";
  }
  // The index is required: its fetch error passes to the caller, unlike the Release files below.
  fetcher.getFile(index, "", "", FileFetcher::kLargeFileLimit);
  // APT accepts a repository only with its signed Release files.
  for (const char* name : {"Release", "InRelease", "Release.gpg"}) fetchOptional(fetcher, distribution + name);
}

void BuildMirror::mirrorComponentPackages() {
  FileFetcher build = into(fetcher, description->build_dir);
  for (const BuildInfFile::component_ptr& component : description->components) {
    // An included description gets this object's fetcher, whose offset is the description's
    // directory, not build_dir.
    if (component->name == includeComponent) {
      BuildMirror included(fetcher, component->description);
      included.mirror();
      continue;
    }
    for (const auto& package : component->packages) fetchPackage(build, *package);
    for (const auto& package : component->bootstrapper_packages) fetchPackage(build, *package);
  }
  // The headers file and the description-wide bootstrapper packages are also taken from build_dir.
  if (!description->headers_file.empty()) build.getFile(description->headers_file, "", "", FileFetcher::kLargeFileLimit);
  for (const auto& package : description->bootstrapper_packages) fetchPackage(build, *package);
}

void BuildMirror::mirrorUpdates() {
  // Update packages and the updates header list are resolved under updates_dir.
  FileFetcher updates = into(fetcher, description->updates_dir);
  for (const auto& package : description->update_packages) fetchPackage(updates, *package);
  if (!description->updates_headers_file.empty()) updates.getFile(description->updates_headers_file, "", "", FileFetcher::kLargeFileLimit);
}

void BuildMirror::mirrorThirdparty() {
  // Runs only when thirdparty_dir is non-empty, as mirror() checks.
  FileFetcher thirdparty = into(fetcher, description->thirdparty_dir);
  for (const auto& package : description->thirdparty_packages) fetchPackage(thirdparty, *package);
  if (!description->thirdparty_headers_file.empty()) thirdparty.getFile(description->thirdparty_headers_file, "", "", FileFetcher::kLargeFileLimit);
}

void BuildMirror::mirrorRepodata() {
  std::vector<std::string> directories = {description->build_dir, description->updates_dir};
  if (!description->thirdparty_dir.empty()) directories.push_back(description->thirdparty_dir);
  // One try spans all directories, so the first failure in any of them ends repodata mirroring
  // with a warning and skips the directories after it.
  try {
    for (const std::string& dir : directories) {
      FileFetcher repodata = into(into(fetcher, dir), "repodata");
      const RepomdIndex index(repodata.getFile("repomd.xml"));
      for (const RepomdIndex::Entry& entry : index.entries) {
        // The index names its documents relative to the repository, which
        // is the directory above "repodata".
        FileFetcher repository = into(fetcher, dir);
        // The source address with its offset only labels text: checkRemotePath gets it, and the
        // checksum error names it.
        const std::string source = repository.sources.front() + repository.subdirOffset;
        sourcefiles::checkRemotePath(entry.href, "'" + source + "'");
        const std::string local = repository.getFile(entry.href, "", "", FileFetcher::kLargeFileLimit);
        if (!RepomdIndex::matches(entry, local)) {
          // A copy that is not the one the index describes is not kept.
          if (local.compare(0, repository.targetDir.size(), repository.targetDir) == 0) fileops::remove(local);
          throw error(error::CLASS_REPOSITORY, 1, 1, 2)
              << formatMessage("err_repodata_checksum") % entry.href % ("'" + source + "'");
        }
      }
    }
  } catch (const xmlbind::err& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: repomd not mirrored: " << e.text;
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_NOTABLE, true) << "Warning: repomd not mirrored: " << e.text();
  }
}

// The catalogue is fetched with the caller's offset, and the files it lists are resolved against
// the catalogue's own directory. Each patch under patches/product must hold a package element, or
// an internal error is raised; the name attribute of every file child is fetched.
void mirrorPatches(const FileFetcher& fetcher, const std::string& path) {
  FileFetcher source(fetcher);
  const std::string local = source.getFile(path);
  FileFetcher files = into(fetcher, directoryOf(path));
  xmlbind::Document document(local, FileFetcher::documentLimit());
  const xmlbind::Element root = document.root("patches");
  for (xmlbind::Element product = root.firstChild("product"); product; product = product.nextSibling()) {
    for (xmlbind::Element patch = product.firstChild("patch"); patch; patch = patch.nextSibling()) {
      const xmlbind::Element package = patch.firstChild("package");
      if (!package) throw KW_INTERNAL_ERROR("BuildMirror.cpp");
      for (xmlbind::Element file = package.firstChild("file"); file; file = file.nextSibling())
        files.getFile(file.attribute("name"), "", "", FileFetcher::kLargeFileLimit);
    }
  }
}
