#pragma once
// File helpers shared by the package sources: names from remote package lists
// that must stay below the source's directory, and private temporary files in
// /tmp that are renamed onto a fixed name only when another reader needs it.

#include <string>

namespace sourcefiles {

// A path from a remote list (headers list, repository metadata) must be
// relative and must not climb out of the source's directory: an absolute
// path or a ".." part raises a repository error naming the source.
void checkRemotePath(const std::string& path, const std::string& sourceName);

// A file only this process can reach: made by mkstemp (mode 0600) from the
// prefix followed by a random tail, and removed again when the object goes
// unless it was renamed onto its final name.
class TempFile {
 public:
  explicit TempFile(const std::string& prefix);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const std::string& path() const { return path_; }
  int fd() const { return fd_; }
  // Hands the open descriptor over to the caller (who closes it).
  int release();
  // Syncs the file and renames it onto `target` in the same directory
  // (replacing a file or link there, never following it) through
  // FileReplacement; the object then no longer removes it.
  void renameTo(const std::string& target);

 private:
  std::string path_;
  int fd_ = -1;
  bool keep_ = false;
};

}  // namespace sourcefiles
