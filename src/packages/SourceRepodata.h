#pragma once
// A yum-style package repository given by URL (an additional source of type
// "repodata" or "repomd"): its index "repodata/repomd.xml", the "primary"
// document for the package list with dependencies and the "filelists"
// document for each package's files.  Every package becomes an RPMPackage of
// type 'u'; a downloaded package file must match the checksum the primary
// document gives for it.

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "foundation/FileFetcher.h"
#include "foundation/XmlStream.h"
#include "packages/RepomdIndex.h"
#include "packages/Source.h"

class SourceRepodata : public Source {
 public:
  // Reads the index at once: the repository must be reachable.
  SourceRepodata(Repository* repository, const std::string& url, const std::string& user,
                 const std::string& password, const std::string& localDirectory);
  ~SourceRepodata() override;

  // The most entries of one of a package's dependency lists (provides,
  // requires, conflicts, obsoletes) in the package list, and the most bytes
  // of the text of its dependencies together: real packages have a few
  // thousand of a kind at most.  The package list of a package past either
  // is refused with an error that names the limit.
  static constexpr size_t kMaxEntries = 65536;
  static constexpr size_t kMaxEntryBytes = 16 << 20;

  void downloadPackage(Package* package) override;
  bool isDownloadable() const override { return true; }

  FileFetcher fetcher;
  std::string primaryPath;
  std::string filelistsPath;
  // The package of each primary entry, by the text of its checksum.
  std::map<std::string, Package*> packagesById;

 protected:
  void doGetBrief() override;
  void doGetFull() override;

 private:
  // Fetches a metadata document and reads it as a stream into the handler
  // as it is read; a name containing ".gz" is unpacked as it is
  // read.  The document must match the checksum the index gives for it.
  // The file as fetched and its unpacked content keep to
  // FileFetcher::metadataLimit: past it the read stops with an error naming
  // the file, the limit and the setting.  Neither the text nor a tree of it
  // is held: what the read keeps is what the handler builds.
  void readDocument(const RepomdIndex::Entry& entry, const char* unpackKey, XmlStream::Handler& handler);
  // The readers of the two documents.
  class PrimaryReader;
  class FilelistsReader;
  // The source as messages name it: its URL in quotes, credentials masked.
  std::string name() const;
  // A document of the repository as messages name it: its URL, credentials
  // masked.
  std::string shownPath(const std::string& remotePath) const;

  std::string url;
  RepomdIndex::Entry primaryEntry;
  RepomdIndex::Entry filelistsEntry;
  // The checksum type and value of each package, from the primary document.
  std::map<const Package*, std::pair<std::string, std::string>> checksums;
};
