#pragma once
// A patch item that creates or replaces one file of an installed product with
// a file fetched from the patch source.  The replacement is written beside the
// target under a unique name, given owner, group and mode, and renamed over
// the target, so readers see the old file or the new one, never a part.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "microupdates/MUEntity.h"

class FileFetcher;

class MUEntityFile : public MUEntity {
 public:
  MUEntityFile(FileFetcher* fetcher, const std::string& source, const std::string& target, const std::string& md5,
               bool createNew, const ProgressCounterPtr& patchingProgress, const ProgressCounterPtr& downloadProgress);

  // Owner and group names ("" keeps the target's) and the mode bits to set
  // and to clear.
  void setPermissions(const std::string& owner, const std::string& group, int setMask, int clearMask);

  void check() override;
  void prepare() override;
  void apply() override;

  // Restores the SELinux contexts of every file replaced since the last call,
  // in one run of restorecon, and forgets them.
  static void restoreSecurityContexts();

  // Targets replaced since the last restore, in the order of replacement.
  static std::vector<std::string> patchedFiles;

  const std::string& getSource() const { return source; }
  const std::string& getTarget() const { return target; }
  const std::string& getLocalPath() const { return localPath; }
  bool isCreateNew() const { return createNew; }
  const std::string& getOwner() const { return owner; }
  const std::string& getGroup() const { return group; }
  int getSetMask() const { return setMask; }
  int getClearMask() const { return clearMask; }
  uint32_t getUid() const { return uid; }
  uint32_t getGid() const { return gid; }
  uint32_t getMode() const { return mode; }

 private:
  // Looks the owner and group names up and takes owner and mode from the
  // target as it is (EXISTING: its status read without following a link, or
  // null when there is none) and its DIRECTORY.
  void parseUnixPermissions(const struct stat* existing, const struct stat& directory);
  void takePermissions(const struct stat* existing, const struct stat& directory);
  void replaceFile(const std::string& local);

  FileFetcher* fetcher;
  std::string source;
  std::string localPath;
  std::string target;
  std::string md5;
  bool createNew;
  ProgressCounterPtr downloadProgress;
  std::string owner;
  std::string group;
  int setMask = 0;
  int clearMask = 0;
  uint32_t namedUid = static_cast<uint32_t>(-1);  // the owner's and group's ids, -1 without a name
  uint32_t namedGid = static_cast<uint32_t>(-1);
  uint32_t uid = static_cast<uint32_t>(-1);
  uint32_t gid = static_cast<uint32_t>(-1);
  uint32_t mode = 0644;
};
