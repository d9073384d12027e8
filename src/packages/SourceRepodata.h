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
  // The most dependency entries of all packages of one package list
  // together, and the most bytes of their text, counted as they are read.
  // The largest real package lists are a whole distribution's: some 75,000
  // packages with, on average, about 25 entries (a library's provides and
  // requires; a language module's package has more, a font's fewer), about
  // 2 million entries of 30 to 40 bytes each, 60 to 80 MB of text (the
  // distribution-shaped metadata of bench/ has 680,000 entries for 40,000
  // packages).  The limits leave four times that room; a document past
  // either is refused with an error that names the limit, the package and
  // the place.  An entry kept costs the model about 80 bytes (its
  // dependency, shared count and place in the list) besides its name, so
  // what one document may add is bounded too: about 700 MB at the bound of
  // entries, and besides, its different names, each held once, at most
  // their text.
  static constexpr size_t kMaxDocumentEntries = 8 << 20;
  static constexpr size_t kMaxDocumentEntryBytes = 256 << 20;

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
