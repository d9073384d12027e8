#pragma once
// Gets a file of the installation source onto the local disk.  A local source
// is used in place; a network file is downloaded beside its final place under
// a temporary name, checked and renamed into place.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProgressValueRender.h"

class FileFetcher {
 public:
  FileFetcher(const std::string& mainSource, const std::string& targetDir);
  // A copy counts its files afresh on a renderer of its own (quiet when the
  // original's is).
  FileFetcher(const FileFetcher& other);
  FileFetcher& operator=(const FileFetcher& other);

  // Appends a sub-directory to the offset put in front of every name.
  void setSubdirOffset(const std::string& subdir);
  void setProgressRenderer(const ProgressCounterPtr& files);
  // Server credentials for the downloads (the user's name only is logged).
  void setAuth(const std::string& user, const std::string& password);

  // The local path of the file: the name relative to the source, the
  // expected MD5 sum ("" for none), a local name ("" for the default) and the
  // most bytes the file may have (a download past it is cut off and removed).
  // Documents of the catalogue keep to the document limit; callers of larger
  // files name their own limit.
  std::string getFile(const std::string& name, const std::string& md5 = std::string(),
                      const std::string& localName = std::string(), uint64_t maxBytes = documentLimit());

  // The most bytes a catalogue document (catalogue file, build description,
  // patch catalogue, repository index) may have; the driver sets the run's
  // setting here.
  static void setDocumentLimit(uint64_t bytes);
  static uint64_t documentLimit();
  static constexpr uint64_t kDefaultDocumentLimit = 8u << 20;
  // The most bytes the unpacked package list of a product build (its headers
  // file) may have; the driver sets the run's setting here.
  static void setHeaderListLimit(uint64_t bytes);
  static uint64_t headerListLimit();
  static constexpr uint64_t kDefaultHeaderListLimit = uint64_t(1) << 30;
  // The most bytes a metadata document of a yum-style repository (its package
  // list or file lists) may have, packed as fetched and unpacked alike; the
  // driver sets the run's setting here.
  static void setMetadataLimit(uint64_t bytes);
  static uint64_t metadataLimit();
  static constexpr uint64_t kDefaultMetadataLimit = uint64_t(1) << 30;
  // The limit of files whose size nothing in the source states beforehand
  // (package lists, mirrored repository metadata, patch files, packages
  // without a size).
  static constexpr uint64_t kLargeFileLimit = uint64_t(2) << 30;
  // The limit of a package whose size the source states: that size.
  static uint64_t packageLimit(int64_t size) { return size > 0 ? static_cast<uint64_t>(size) : kLargeFileLimit; }

  // The local name below the target directory: ":*?<>|" become "_", and the
  // name can never leave the directory ("..", "." and empty parts neutralised).
  static std::string safeLocalName(const std::string& name);

  std::vector<std::string> sources;
  std::string mainSource;
  std::string targetDir;
  std::string subdirOffset;
  std::string user;
  std::string password;
  std::shared_ptr<DownloadProgressRenderer> renderer;

 private:
  void logCreated() const;
  // Refuses a name that leads out of a local source: one with a ".." part,
  // or a URL of its own.
  void checkLocalName(const std::string& relative) const;
};
