#pragma once
// Putting the catalogue in place for a run and selecting the releases that
// the settings name: the installed system's package source, the catalogue
// with its states and filters, the selection of every release selector, and
// the mirror of chosen builds.

#include <memory>
#include <string>

#include "driver/Options.h"

class BuildManager;
class FileFetcher;
class Repository;
class Source;

namespace driver {

// The source of the installed packages of the run; null until set up.
Source* systemSource();
// Creates the installed system's source for the repository: the package
// cache file of the settings, else dpkg on Debian and Ubuntu, none on Apple,
// rpm elsewhere.  With `warn`, an existing source is kept (and a warning logged).
void set_up_system_source(Repository* repository, bool warn);
// Creates the repository (with the system source and its brief read) when
// it is null, and replaces the fetcher and the catalogue by new ones read
// from the source into the target; computes the release states and applies
// the filters of the settings.
void init_build_manager(const std::string& source, const std::string& target, std::unique_ptr<Repository>& repository,
                        std::unique_ptr<FileFetcher>& fetcher, std::unique_ptr<BuildManager>& catalogue);
// The release that one selector names.
std::string get_release_id(const Options::ReleaseSelector& selector, const BuildManager& catalogue);
// Selects the release of every selector of the settings, in order.
void select_releases_from_options(BuildManager* catalogue);
// Work mode 3: copies the builds that the settings' mirror requests name
// (release id, build description), with their add-on builds, packages and
// patches, from the remote source into the target directory.  A local
// source is a user error.
void work_mirror();

}  // namespace driver
