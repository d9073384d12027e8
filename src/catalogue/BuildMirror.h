#pragma once
// Mirrors one build description: the description itself, the packages it
// lists (component, bootstrapper, update and thirdparty packages), their
// header lists, the APT index with its Release files or the repository
// metadata, and what an included description names.  Every file is fetched
// through the fetcher into the same relative place under its target.

#include <memory>
#include <string>

#include "foundation/FileFetcher.h"

class BuildInfFile;
class Package;

class BuildMirror {
 public:
  // Fetches the description at `config` (relative to the fetcher's offset) and reads it.
  BuildMirror(const FileFetcher& fetcher, const std::string& config);
  ~BuildMirror();

  void mirror();

 private:
  void mirrorAptIndex();
  void mirrorComponentPackages();
  void mirrorUpdates();
  void mirrorThirdparty();
  void mirrorRepodata();
  // Fetches a package of non-zero size by its file name, checked against its MD5.
  static void fetchPackage(FileFetcher& fetcher, Package& package);

  FileFetcher fetcher;
  std::unique_ptr<BuildInfFile> description;
  std::string directory;
};

// Fetches a patch catalogue and every patch file it names.
void mirrorPatches(const FileFetcher& fetcher, const std::string& path);
