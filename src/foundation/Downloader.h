#pragma once
// Fetches one remote file into one local file.  The base holds what a download
// needs; CurlDownloader does the transfer.  The process-wide proxy settings
// used by every download live here too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ProgressValueRender.h"

class Downloader {
 public:
  struct Proxy {
    std::string host;  // empty: no proxy
    int port = 3128;
    std::string user;  // empty: no proxy credentials
    std::string password;
  };

  // A new downloader for the target file and the file's path below a base URL.
  static std::unique_ptr<Downloader> create(const std::string& targetFile, const std::string& relativeUrl);

  // Makes the directory of the target file with its parents, or refuses it
  // when another account could change it (makePrivateDirectory).
  Downloader(const std::string& targetFile, const std::string& relativeUrl);
  virtual ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // Fetches the first base URL followed by the relative URL into the target file.
  virtual void save() = 0;

  void addSource(const std::string& baseUrl);
  void setAuth(const std::string& user, const std::string& password);

  // The process-wide proxy: written by the driver and by the web interface
  // while downloads of another thread may read it, so it is read as a copy.
  static void setProxy(const std::string& host, int port);
  static void setProxyAuth(const std::string& user, const std::string& password);
  static Proxy proxy();

  // How many times a failed transfer is retried (0: no limit; a negative
  // count is a very large one); the driver writes the run's setting here.
  static void setRetryCount(int count);
  static int retryCount();

  // The relative URL with every byte outside the URL path grammar written as
  // "%XX" (a blank as "%20"); "%" followed by two hex digits is kept as it is.
  static std::string encodePath(const std::string& path);

  // Makes DIR with its missing parents (mode 0755), or raises a user error
  // naming the first part of it (or of where its links lead) that is not the
  // running account's or root's, or that group or others can write (a parent
  // with the sticky bit set, /tmp, may be written by others), or a link that
  // is not theirs.  The parts that exist are judged before anything is made,
  // and a missing part is made from the descriptor of its judged parent.
  static void makePrivateDirectory(const std::string& dir);

  std::string targetFile;
  std::string relativeUrl;
  std::vector<std::string> sources;
  std::string user;
  std::string password;
  // The most bytes the file may have (0: no limit).  A transfer that goes
  // past it, or whose announced size is larger, is cut off and not retried.
  uint64_t maxBytes = 0;
  // Value: retries made; maximum: the configured retry count (0: no limit);
  // text: the retry countdown or the final failure text.
  ProgressCounterPtr retryProgress;
  // Value: bytes received in the current attempt; maximum: the announced size.
  ProgressCounterPtr byteProgress;
};
