#pragma once
// Gets a file of the installation source onto the local disk.  A local source
// is used in place; a network file is downloaded beside its final place under
// a temporary name, checked and renamed into place.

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
  // expected MD5 sum ("" for none) and a local name ("" for the default).
  std::string getFile(const std::string& name, const std::string& md5 = std::string(),
                      const std::string& localName = std::string());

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
};
