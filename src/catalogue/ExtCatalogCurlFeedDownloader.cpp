/*
 * Downloads the extension catalogue feed in one libcurl easy transfer. requestAddress builds the
 * query with escaped platform and version. download sets the options, collects the body through
 * writeBody up to maximumSize, and aborts through checkTermination once termination is requested.
 * Failures become err_ext_catalog_feed_dwnld naming the masked address, except a write error not
 * caused by the size cap.
 */
#include "catalogue/ExtCatalogCurlFeedDownloader.h"

#include <curl/curl.h>

#include <memory>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "foundation/SourceUrl.h"

namespace ExtCatalog {

// Connect within 30 s, and abort when fewer than 500 bytes per second arrive for 30 s.
long CurlFeedDownloader::connectTimeout = 30;
long CurlFeedDownloader::lowSpeedLimit = 500;
long CurlFeedDownloader::lowSpeedTime = 30;

namespace {

struct Body {
  std::string text;
  bool tooBig = false;
};

size_t writeBody(char* data, size_t itemSize, size_t items, void* target) {
  Body* body = static_cast<Body*>(target);
  size_t n = itemSize * items;
  // The subtraction cannot wrap because text never grows past maximumSize. Returning a count other
  // than n makes libcurl end the transfer with CURLE_WRITE_ERROR, and tooBig tells that case apart
  // in download.
  if (n > CurlFeedDownloader::maximumSize - body->text.size()) {
    body->tooBig = true;
    return 0;
  }
  body->text.append(data, n);
  return n;
}

// Ends the transfer once a termination was asked for.
int checkTermination(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero return makes libcurl abort; this is called only because CURLOPT_NOPROGRESS is set
  // to 0 below.
  return terminationState() == TERM_NONE ? 0 : 1;
}

// curl_easy_escape percent-encodes reserved bytes, so "linux 64" becomes "linux%2064"; a null
// result is reported as lack of memory.
std::string escape(CURL* handle, const std::string& text) {
  std::unique_ptr<char, void (*)(void*)> escaped(curl_easy_escape(handle, text.data(), static_cast<int>(text.size())),
                                                  curl_free);
  if (!escaped) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_space2");
  return escaped.get();
}

}  // namespace

CurlFeedDownloader::CurlFeedDownloader(const std::string& address) : url(address) {
  if (url.empty()) throw KW_INTERNAL_ERROR("ExtCatalogCurlFeedDownloader.cpp");
}

std::string CurlFeedDownloader::requestAddress(const std::string& platform, const std::string& version) const {
  // This handle is used only for escaping; nothing is transferred through it.
  std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  if (!handle) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_space2");
  return url + "?platform=" + escape(handle.get(), platform) + "&version=" + escape(handle.get(), version) +
         "&kw-compatible";
}

std::string CurlFeedDownloader::download(const std::string& platform, const std::string& version) {
  if (platform.empty()) throw KW_INTERNAL_ERROR("ExtCatalogCurlFeedDownloader.cpp");
  if (version.empty()) throw KW_INTERNAL_ERROR("ExtCatalogCurlFeedDownloader.cpp");
  const std::string address = requestAddress(platform, version);
  // The address may carry credentials: only their mask reaches the log and messages.
  const std::string shown = maskUrlUserinfo(address);
  Log(Log::LEVEL_DEBUG, true) << "Debug: download extension catalog feed: " << shown;

  Body body;
  // Zeroed, so an empty buffer means libcurl gave no detail and curl_easy_strerror is used
  // instead.
  char errorText[CURL_ERROR_SIZE + 1] = {0};
  CURLcode rc = CURLE_FAILED_INIT;
  if (CURL* handle = curl_easy_init()) {
    rc = CURLE_OK;
    // Once an option fails, later ones are skipped and rc keeps the first failure, so perform
    // never runs on a half-set handle.
    auto set = [&](CURLoption option, auto value) {
      if (rc == CURLE_OK) rc = curl_easy_setopt(handle, option, value);
    };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_WRITEFUNCTION, &writeBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(&body));
    set(CURLOPT_ERRORBUFFER, errorText);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    // What the feed lists is installed as root: the peer must prove who it is.
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_CONNECTTIMEOUT, connectTimeout);
    set(CURLOPT_LOW_SPEED_LIMIT, lowSpeedLimit);
    set(CURLOPT_LOW_SPEED_TIME, lowSpeedTime);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &checkTermination);
    if (rc == CURLE_OK) rc = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
  }
  if (rc == CURLE_OK) return body.text;
  checkTerminationSignal();
  std::string reason;
  // The size cap is checked before rc because it also shows up as CURLE_WRITE_ERROR.
  if (body.tooBig)
    reason = "the feed is larger than " + std::to_string(maximumSize) + " bytes";
  else if (rc == CURLE_WRITE_ERROR)
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_space2");
  else
    reason = errorText[0] ? errorText : curl_easy_strerror(rc);
  throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_ext_catalog_feed_dwnld") % shown % reason;
}

FeedDownloaderPtr makeCurlFeedDownloader(const std::string& url) { return std::make_shared<CurlFeedDownloader>(url); }

}  // namespace ExtCatalog
