/*
 * Reads one URL into the body vector inside the constructor, with writeCallback as the libcurl
 * sink that holds the body to maximumSize. Any failure clears the body and raises an error, so a
 * constructed object holds the whole document.
 */
#include "foundation/DownloadUrl.h"

#include <curl/curl.h>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

long DownloadUrl::timeoutSeconds = 60;

size_t DownloadUrl::writeCallback(char* data, size_t itemSize, size_t items, void* target) {
  std::vector<char>* body = static_cast<std::vector<char>*>(target);
  size_t n = itemSize * items;
  // Written as a subtraction from the cap so a huge chunk cannot overflow a sum; with 1048000
  // bytes held, a 1000-byte chunk is refused.
  if (n > maximumSize - body->size()) return 0;
  body->insert(body->end(), data, data + n);
  return n;
}

DownloadUrl::DownloadUrl(const std::string& url) {
  if (url.empty()) throw internalError("DownloadUrl", 14);
  char errorText[CURL_ERROR_SIZE + 1] = {0};
  CURL* handle = curl_easy_init();
  CURLcode rc = CURLE_FAILED_INIT;
  if (handle) {
    rc = CURLE_OK;
    // Each option is set only while every earlier one succeeded, so rc ends as the first failure
    // and the transfer is skipped.
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = curl_easy_setopt(handle, option, value);
    };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_WRITEFUNCTION, &DownloadUrl::writeCallback);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
    set(CURLOPT_ERRORBUFFER, errorText);
    // The URL comes from the catalogue: web documents only, never local files
    // or other services, and never longer than the time limit.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_TIMEOUT, timeoutSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    if (rc == CURLE_OK) rc = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
  }
  if (rc == CURLE_OK) return;
  body.clear();
  // writeCallback takes less than offered only at the cap, which libcurl reports as a write error;
  // that case gets its own message instead of libcurl's text.
  if (rc == CURLE_WRITE_ERROR) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_space2");
  std::string reason = errorText[0] ? errorText : curl_easy_strerror(rc);
  throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_pkg_dwnld") % url % reason;
}
