#pragma once
// The program's one way of writing a file that others read: the new content
// goes to a temporary file made beside the target, and only a complete, synced
// file is renamed over it.  A crash leaves the old file or the new one, never
// an empty or half-written one.
//
// The target's directory is opened once, name by name, following no link
// that an account other than root could have put on the way
// (fileops::open_directory), and everything after goes through descriptors: the temporary file is created
// in that directory with O_EXCL and O_NOFOLLOW, written, synced, given its
// owner and mode through its own descriptor, and renamed with renameat.  An
// account that can write the directory (a customer's web root) may unlink or
// swap the temporary name meanwhile, but no link it plants there is ever
// followed; a swap is found before and after the rename and reported.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>

class FileReplacement {
 public:
  // Opens the target's directory and creates the temporary file (mode 0600)
  // named PREFIX and random letters (by default "." + the target's name + ".").
  // Raises `error` when the directory cannot be opened (a link that another
  // account could have made is refused) or the file cannot be created.
  explicit FileReplacement(const std::string& target, const std::string& prefix = std::string());
  // Takes over a file that another writer (a download, a command) has
  // already finished under the path TEMPORARY in the target's directory,
  // instead of making one.  The name is opened without following a link and
  // must be a plain file; with DESCRIPTOR (the caller's, not taken over) it
  // must also be the file the descriptor has open.  Its mode stays what it
  // is unless setMode says otherwise; commit() then syncs it and renames it
  // like a file made here, and it goes unless committed.  Raises `error`.
  static std::unique_ptr<FileReplacement> takeOver(const std::string& target, const std::string& temporary,
                                                   int descriptor = -1);
  // Removes the temporary file unless it was committed.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Appends bytes to the new content.
  void write(const std::string& data);
  // Appends the bytes of a file read by path.
  void copyFrom(const std::string& source);
  // Appends what is left to read from a descriptor (SOURCE names it in errors).
  void copyFrom(int descriptor, const std::string& source);
  // The mode the target gets (default 0600); bits above 07777 are ignored.
  void setMode(mode_t mode) { mode_ = mode & 07777; }
  // The owner and group the target gets ((uid_t)-1 / (gid_t)-1: unchanged,
  // the running account's).
  void setOwner(uid_t uid, gid_t gid) {
    uid_ = uid;
    gid_ = gid;
  }
  // Syncs the content, sets owner and mode through the descriptor, renames
  // the temporary file over the target and syncs the directory.
  void commit();

  // A stdio stream on the temporary file, for writers that print to one
  // (flushed and closed by commit; a write error shows there).
  std::FILE* stream();
  // The descriptor of the temporary file, for writers that need one.
  int descriptor() const { return fd_; }
  const std::string& target() const { return target_; }
  // The status of what stands at the target's name now (a link is not
  // followed), read through the opened directory; false when nothing does.
  bool targetStatus(struct stat* st) const;
  // The status of the target's directory.
  bool directoryStatus(struct stat* st) const;
  // The temporary file's path (for messages).
  std::string temporaryPath() const;

  // The whole replacement in one call.
  static void replace(const std::string& target, const std::string& content, mode_t mode = 0600);

 private:
  FileReplacement() = default;
  // Splits TARGET into directory and name and opens the directory.
  void openDirectory(const std::string& target);
  void discard();

  std::string target_;
  std::string directory_;
  std::string leaf_;
  std::string temporary_;  // name inside the directory
  int dirFd_ = -1;
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  mode_t mode_ = 0600;
  uid_t uid_ = static_cast<uid_t>(-1);
  gid_t gid_ = static_cast<gid_t>(-1);
  bool committed_ = false;
};
