#pragma once
// The index of a yum-style repository, "repodata/repomd.xml": one entry per
// metadata document with its type, its location relative to the repository
// and the checksum of the file as stored.  Read by the repository metadata
// source and by the mirror, which both check the documents against it.

#include <string>
#include <vector>

class RepomdIndex {
 public:
  struct Entry {
    std::string type;
    std::string href;
    std::string checksumType;  // lower-cased ("sha256", "sha1", "sha", "md5")
    std::string checksum;      // lower-cased hexadecimal
  };

  // Reads the index file; the XML binding's errors pass through.
  explicit RepomdIndex(const std::string& localPath);

  // The entry in force for that type: the last one the index names (a later
  // entry replaces an earlier one); null when none.
  const Entry* find(const std::string& type) const;
  // Whether the file's digest is the entry's checksum (false for an entry
  // without one, an unknown checksum type or an unreadable file).
  static bool matches(const Entry& entry, const std::string& path);
  // The digest of a file as lower-case hexadecimal text ("sha" is sha1); ""
  // when the type is unknown or the file cannot be read.
  static std::string fileDigest(const std::string& type, const std::string& path);

  std::vector<Entry> entries;
};
