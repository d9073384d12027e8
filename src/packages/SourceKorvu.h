#pragma once
// One package directory of a product build in the catalogue: the build's own
// packages (kind 'b'), its "updates" packages ('u') or its "thirdparty"
// packages ('t'), listed in a gzip-compressed headers list of package cache
// text.  The source downloads the packages of its directory.

#include <memory>
#include <string>

#include "foundation/FileFetcher.h"
#include "packages/Source.h"

class Build;

class SourceKorvu : public Source {
 public:
  SourceKorvu(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build, int kind);
  ~SourceKorvu() override;

  // Fetches an rpm package with its MD5 check and points its file name at
  // the local copy; other packages are left alone.
  void downloadPackage(Package* package) override;
  bool isDownloadable() const override { return true; }
  // "KorvuSource_" + kind letter + "_" + release id
  std::ostream& print(std::ostream& out) const override;

  const std::weak_ptr<Build>& getBuild() const { return build; }
  std::string printText() const;

  FileFetcher fetcher;
  std::weak_ptr<Build> build;
  std::string headersFile;
  int kind;
  std::string releaseId;
  int gpgCheck = 0;
  std::string gpgKey;

 protected:
  void doGetBrief() override {}
  // Reads the headers list into the repository.
  void doGetFull() override;
};

// The lower-case hexadecimal digit of a value 0 to 15.
char htos(unsigned value);
