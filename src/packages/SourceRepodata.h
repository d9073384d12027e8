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
  // packages).  The entries leave twice that room, the text three times; a
  // document past either is refused with an error that names the limit,
  // the package and the place.  An entry kept costs the run about 70 bytes
  // (its dependency and its place in the list, made in one block per
  // package, and what the repository indexes of it) besides its name and
  // version, each held once: about 340 MB at the bound of entries of names
  // the packages share, about 470 MB when every entry has a name of its own.
  static constexpr size_t kMaxDocumentEntries = 4 << 20;
  static constexpr size_t kMaxDocumentEntryBytes = 256 << 20;
  // The most different versions that the dependencies of one document name
  // for the first time.  A version is kept once for the process, at about
  // 120 bytes (its parsed form, its text and its slot in the table of
  // them); dependencies that each name a version of their own would cost
  // over twice an entry's own.  Debian's whole lists name some 31,000
  // different versions, an rpm distribution's package list about one per
  // source package of it (each package provides its own version, which its
  // sibling packages require): the bound leaves ten times that room and
  // costs the run about 130 MB.
  static constexpr size_t kMaxDocumentVersions = 1 << 20;
  // The most paths of the file lists of one document, counted in a first
  // reading that keeps nothing, so that a document past it is refused before
  // it costs the model anything.  A whole distribution's file lists hold
  // about 10 million paths (the installed packages of this kind of system
  // list 175 paths each on average, 27 per MiB of their installed size;
  // Debian's 63,000 packages of a release would list 9 to 11 million); the
  // distribution-shaped metadata of bench/ has 1.2 million.  A path kept
  // costs the run about 115 bytes (its file provide and list entry, made in
  // one block per package entry, and the repository's index of provides),
  // so a document at the bound takes the run to about 2.1 GB.
  static constexpr size_t kMaxDocumentFiles = 16 << 20;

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
  // Fetches a metadata document and checks it (the first part of
  // readDocument): the local file to read.
  std::string fetchDocument(const RepomdIndex::Entry& entry);
  // Reads the fetched document into the handler (the second part).
  void parseDocument(const std::string& local, const std::string& remotePath, const char* unpackKey,
                     XmlStream::Handler& handler);
  // The readers of the two documents, and the count of the file lists' paths.
  class PrimaryReader;
  class FilelistsReader;
  class FilelistsCounter;
  class FileCount;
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
