/*
 * Creates the kind 'b' SourceKorvu for a build and stores the build's signature flag and key in
 * its gpg fields.
 */
#include "packages/SourceDistKorvu.h"

SourceDistKorvu::SourceDistKorvu(Repository* repository, const FileFetcher& fetcher,
                                 const std::shared_ptr<Build>& build)
    : SourceKorvu(repository, fetcher, build, 'b') {}

SourceDistKorvu::~SourceDistKorvu() = default;

void SourceDistKorvu::setGpgCheck(int flag, const std::string& key) {
  gpgCheck = flag;
  gpgKey = key;
}
