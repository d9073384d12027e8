#pragma once
// The installer's one way of touching files by path.  Directory creation,
// removal, renaming, copying and existence tests log their call at level 3.
// Failures of the operations written here raise `error` with message keys;
// the ones that hand over to std::filesystem (status, remove, rename,
// modification time, size) let its filesystem_error pass.

#include <cstdint>
#include <ctime>
#include <string>

namespace fileops {

// False for "http://" and "ftp://" paths without asking the file system.
bool exists(const std::string& path);
bool is_file(const std::string& path);
// False (and a level-3 log line) when the status cannot be read.
bool is_directory(const std::string& path);
std::time_t last_write_time(const std::string& path);
uint64_t file_size(const std::string& path);

// Creates the path with its missing parents (mode 0755, the path itself
// lastMode); false when the path already exists as anything.
bool create_directory(const std::string& path, unsigned lastMode = 0755);
// A directory of the user's own files (settings, certificate, records): made
// with mode 0700, and narrowed to 0700 when it exists (a link is left alone).
void create_private_directory(const std::string& path);
// Opens the directory PATH (a relative one from the working directory) part
// by part, following a symbolic link only where no account but root could
// have put it: a link of root's (or of the running account's) reached through
// directories that are all root's (or the account's) and writable by no one
// else, a sticky one like /tmp excepted.  /var/run -> /run and the links of a
// merged /usr (/lib -> usr/lib) lead where they lead; a link in or below a
// directory that another account can write (a customer's web root) is
// refused, whoever owns it.  Gives the descriptor (read-only, close-on-exec),
// or -1 with errno set: ELOOP when a link was refused, whose path then goes to
// REFUSED (when given).
int open_directory(const std::string& path, std::string* refused = nullptr);
// Opens the directory PATH as open_directory does, for files root must be
// able to trust (downloads): every directory on the way, the path's own and
// those its links lead through, must be root's or the running account's and
// writable by no one else (a parent with the sticky bit excepted), and a link
// must be root's or the account's.  Missing parts are made (mode 0755) with
// mkdirat from their checked parent, never through a path.  Gives the
// descriptor, or -1 with errno set and the path of the part at fault in PART:
// EPERM for a part that cannot be trusted, else the reason it could not be
// opened or made.
int open_private_directory(const std::string& path, std::string* part);
// Judges PATH as open_private_directory does, making nothing: what PATH names
// (a directory or a file of any kind) must be root's or the running
// account's and writable by no one else, and so must every directory on the
// way (a parent with the sticky bit excepted); every link must be theirs.
// Gives an O_PATH descriptor of it (close-on-exec; a pipe is never opened)
// and its path without links in PHYSICAL, or -1 with errno set and the part
// at fault in PART: EPERM for a part that cannot be trusted, else the reason
// it could not be opened (ENOENT for a part that does not exist; PART empty
// when too many links were on the way).
int open_trusted(const std::string& path, std::string* part, std::string* physical);
// Removes a file, a link or an empty directory; a missing path is no error.
void remove(const std::string& path);
void rename(const std::string& from, const std::string& to);
// Copies a regular file.  The copy is written to a temporary name beside the
// target and renamed into place, so the target is either the old file or the
// complete copy.  A target that is a device, pipe or socket is written in place.
void copy_file(const std::string& source, const std::string& target);
// Creates the file, or truncates it, with mode 0600.
void create_file(const std::string& path);
// Copies the source's bytes into the target in place (created or truncated),
// synced to disk before it is closed.
void copy_contents(const std::string& source, const std::string& target);
inline void write_file(const std::string& source, const std::string& target) { copy_contents(source, target); }

// Path text; "/" is the only separator.
std::string parent(const std::string& path);
std::string leaf(const std::string& path);
inline std::string dirname(const std::string& path) { return parent(path); }
inline std::string basename(const std::string& path) { return leaf(path); }
std::string append_if_missing(const std::string& text, char c);
std::string strip_trailing(const std::string& text, char c);

// The effective user's home directory from the user database, else "/root"
// when it exists, else "/".  Cached once found (an empty value is not).
std::string home_directory();

}  // namespace fileops
