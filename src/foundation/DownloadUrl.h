#pragma once
// One small remote document (http or https only) read into memory, at most
// 1 MiB, with an overall time limit; no retries, no progress, no proxy.

#include <cstddef>
#include <string>
#include <vector>

class DownloadUrl {
 public:
  static constexpr size_t maximumSize = 1048576;

  explicit DownloadUrl(const std::string& url);

  const char* data() const { return body.data(); }
  size_t size() const { return body.size(); }

  // libcurl's write function: appends the chunk, or takes nothing when the
  // body would grow beyond the cap, which ends the transfer with a write error.
  static size_t writeCallback(char* data, size_t itemSize, size_t items, void* body);

  // Seam for tests: the overall time limit of one transfer, in seconds.
  static long timeoutSeconds;

  std::vector<char> body;
};
