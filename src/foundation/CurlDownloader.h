#pragma once
// The downloader on libcurl: retries with waits of 3, 7 and 15 seconds, a
// stall limit, http/https/ftp only, and a termination request cuts it short.

#include <curl/curl.h>

#include <cstdio>
#include <optional>
#include <string>

#include "foundation/Downloader.h"
#include "foundation/error.h"

class CurlDownloader : public Downloader {
 public:
  enum State { CREATED = 0, READY = 1, FINISHED = 2, FAILED = 3 };

  CurlDownloader(const std::string& targetFile, const std::string& relativeUrl);
  ~CurlDownloader() override;

  void save() override;

  // Sets the transfer options; 0 or the first libcurl result that is not 0.
  int setOptions(FILE* target, const std::string& url);
  // libcurl's write function: writes into the target file up to the limit.
  static size_t writeCallback(char* data, size_t size, size_t count, void* downloader);
  // libcurl's progress function; non-zero aborts the transfer.
  static int progressCallback(void* downloader, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

  // Seams for tests: one second of the wait between attempts, and the time
  // (seconds) below 1 byte/s after which a stalled transfer is given up.
  static void (*waitOneSecond)();
  static long lowSpeedTime;

  int state = CREATED;

 private:
  // Shows the received and announced byte counts; raises when they are out of range.
  void showBytes(uint64_t received, uint64_t total);
  void waitBeforeRetry(const std::string& reason);
  void rewind(FILE* target);
  // The error of a transfer cut off at the download's byte limit.
  error limitError(const std::string& url) const;

  CURL* handle = nullptr;
  char errorText[CURL_ERROR_SIZE + 1] = {0};
  // An error raised inside the transfer, carried out of libcurl.
  std::optional<error> callbackError;
  FILE* output = nullptr;
  uint64_t written = 0;  // bytes of the current attempt
  bool limitExceeded = false;
};
