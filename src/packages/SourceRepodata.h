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
#include "foundation/xmlbind.h"
#include "packages/RepomdIndex.h"
#include "packages/Source.h"

class SourceRepodata : public Source {
 public:
  // Reads the index at once: the repository must be reachable.
  SourceRepodata(Repository* repository, const std::string& url, const std::string& user,
                 const std::string& password, const std::string& localDirectory);
  ~SourceRepodata() override;

  void downloadPackage(Package* package) override;
  bool isDownloadable() const override { return true; }

  FileFetcher fetcher;
  std::string primaryPath;
  std::string filelistsPath;
  // The package of each primary entry, by the text of its checksum.
  std::map<std::string, Package*> packagesById;

  // A metadata document may make its parse build one part (element,
  // attribute, text, comment) for every kBytesPerPart bytes of the byte
  // limit: ordinary metadata has one per 18 to 30 bytes, while each part
  // costs the parse 100 to 250 bytes whatever its size in the text.
  static constexpr uint64_t kBytesPerPart = 16;
  static uint64_t partLimit(uint64_t byteLimit);

 protected:
  void doGetBrief() override;
  void doGetFull() override;

 private:
  // Fetches a metadata document and loads it; a name containing ".gz" is
  // unpacked in memory.  The document must match the checksum the index
  // gives for it.  The file as fetched and its unpacked content keep to
  // FileFetcher::metadataLimit, and its parse to partLimit of it: past
  // either the read stops with an error naming the file, the limit and the
  // setting.
  std::unique_ptr<xmlbind::Document> loadDocument(const RepomdIndex::Entry& entry, const char* unpackKey);
  std::string dependencyText(const xmlbind::Element& entry) const;
  // The source as messages name it: its URL in quotes, credentials masked.
  std::string name() const;

  std::string url;
  RepomdIndex::Entry primaryEntry;
  RepomdIndex::Entry filelistsEntry;
  // The checksum type and value of each package, from the primary document.
  std::map<const Package*, std::pair<std::string, std::string>> checksums;
};
