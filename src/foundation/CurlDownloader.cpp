#include "foundation/CurlDownloader.h"
#include "foundation/SourceUrl.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/StdioFile.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/http_error.h"
#include "messages/Messages.h"

namespace {

// A second of a retry wait, cut short by a termination request: the wait
// ends at once, not at the end of the second.
void sleepOneSecond() {
  for (int slice = 0; slice < 10; ++slice) {
    const int state = terminationState();
    if (state == TERM_RECORDED || state == TERM_TAKEN || terminationPending()) return;
    sleepMilliseconds(100);
  }
}

// Answers that no retry can change.
bool finalStatus(long status) { return status == 401 || status == 402 || status == 403 || status == 404 || status == 418; }

// Failures that a later attempt meets again the same way: a redirection to a
// protocol that is not allowed, a redirection loop, a URL that cannot be
// parsed, a server certificate that fails verification.
bool finalFailure(CURLcode rc) {
  return rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT || rc == CURLE_TOO_MANY_REDIRECTS ||
         rc == CURLE_PEER_FAILED_VERIFICATION;
}

}  // namespace

void (*CurlDownloader::waitOneSecond)() = sleepOneSecond;
long CurlDownloader::lowSpeedTime = 300;

CurlDownloader::CurlDownloader(const std::string& target, const std::string& relative) : Downloader(target, relative) {
  handle = curl_easy_init();
  if (!handle) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_curl_init");
  state = READY;
}

CurlDownloader::~CurlDownloader() {
  if (handle) curl_easy_cleanup(handle);
}

int CurlDownloader::setOptions(FILE* target, const std::string& url) {
  // Only the sources' own protocols, also after a redirection: a catalogue
  // must not make the installer read local files or other services.
  const char* protocols = "http,https,ftp";
  Proxy proxy = Downloader::proxy();
  CURLcode rc = CURLE_OK;
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = curl_easy_setopt(handle, option, value);
  };
  set(CURLOPT_URL, url.c_str());
  output = target;
  set(CURLOPT_WRITEFUNCTION, &CurlDownloader::writeCallback);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  // A server that announces a larger file is refused before its body comes.
  if (maxBytes != 0) set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  set(CURLOPT_ERRORBUFFER, errorText);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
  set(CURLOPT_XFERINFOFUNCTION, &CurlDownloader::progressCallback);
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 1L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_CONNECTTIMEOUT, 120L);
  // A stalled transfer (below 1 byte/s) fails the attempt instead of hanging an unattended run.
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, lowSpeedTime);
  set(CURLOPT_PROTOCOLS_STR, protocols);
  set(CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  // Time-outs by signal do not mix with the web interface's threads.
  set(CURLOPT_NOSIGNAL, 1L);
  if (!user.empty()) {
    set(CURLOPT_USERNAME, user.c_str());
    set(CURLOPT_PASSWORD, password.c_str());
    set(CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_ANY));
  }
  if (!proxy.host.empty()) {
    set(CURLOPT_PROXY, proxy.host.c_str());
    set(CURLOPT_PROXYPORT, static_cast<long>(proxy.port));
    if (!proxy.user.empty()) {
      set(CURLOPT_PROXYUSERNAME, proxy.user.c_str());
      set(CURLOPT_PROXYPASSWORD, proxy.password.c_str());
    }
  }
  return static_cast<int>(rc);
}

size_t CurlDownloader::writeCallback(char* data, size_t size, size_t count, void* p) {
  CurlDownloader* d = static_cast<CurlDownloader*>(p);
  const size_t n = size * count;
  // A body that never ends must neither fill the disk nor reach a reader.
  if (d->maxBytes != 0 && (n > d->maxBytes || d->written > d->maxBytes - n)) {
    d->limitExceeded = true;
    return 0;
  }
  const size_t put = std::fwrite(data, 1, n, d->output);
  d->written += put;
  return put;
}

error CurlDownloader::limitError(const std::string& url) const {
  error e(error::CLASS_REPOSITORY, 1, 1, 2);
  e.addFlag(error::FLAG_SIZE_LIMIT);
  return e << formatMessage("err_download_limit") % maskUrlUserinfo(url) % std::to_string(maxBytes);
}

void CurlDownloader::showBytes(uint64_t received, uint64_t total) {
  ProgressValueRender::checkRange(0, received, total);
  byteProgress->value = received;
  byteProgress->maximum = total;
  byteProgress->notify();
}

int CurlDownloader::progressCallback(void* p, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  CurlDownloader* d = static_cast<CurlDownloader*>(p);
  // Nothing may unwind through libcurl: an error is kept and the transfer aborted.
  try {
    d->showBytes(received > 0 ? static_cast<uint64_t>(received) : 0, total > 0 ? static_cast<uint64_t>(total) : 0);
  } catch (const error& e) {
    d->callbackError = e;
    return 1;
  } catch (const std::exception& e) {
    d->callbackError = KW_INTERNAL_ERROR("CurlDownloader") << " " << e.what();
    return 1;
  }
  return takeTerminationRequest() || terminationPending() ? 1 : 0;
}

void CurlDownloader::waitBeforeRetry(const std::string& reason) {
  static const int waits[] = {3, 7, 15};
  int wait = waits[std::min<unsigned long>(retryProgress->value, 2)];
  for (int n = wait; n >= 1; --n) {
    retryProgress->text = (formatMessage("download_retry") % reason % n).str();
    retryProgress->notify();
    checkTerminationSignal();
    waitOneSecond();
  }
  checkTerminationSignal();
}

void CurlDownloader::rewind(FILE* target) {
  // The next attempt writes the file from its start; a shorter body must not
  // keep the bytes of the longer one before it.
  if (std::fflush(target) != 0 || ::ftruncate(fileno(target), 0) != 0) {
    int err = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite2") % targetFile % std::strerror(err);
  }
  std::rewind(target);
  curl_easy_setopt(handle, CURLOPT_RESUME_FROM, 0L);
}

void CurlDownloader::save() {
  if (state != READY) return;
  if (sources.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_srcs_empty");
  const std::string url = sources.front() + encodePath(relativeUrl);
  Log(Log::LEVEL_DEBUG, true) << "CurlDownloader: save url '" << maskUrlUserinfo(url) << "' to file '" << targetFile
                              << "'";

  // The target is made afresh: a file left by an earlier run, or a symbolic
  // link that someone planted on its name, is removed, and the new file is
  // created exclusively ("x"), so that a link planted meanwhile makes the
  // open fail instead of being followed.
  if (::unlink(targetFile.c_str()) != 0 && errno != ENOENT)
    Log(Log::LEVEL_DEBUG, true) << "CurlDownloader: cannot remove " << targetFile << ": " << std::strerror(errno);
  StdioFile file(targetFile, "wbx");
  if (setOptions(file.get(), url) != 0)
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << Messages::getMessage("err_curl_setup");

  bool statusUnread = false;
  long status = 0;
  std::string reason;
  for (;;) {
    // A request recorded before the attempt ends the download before it starts.
    checkTerminationSignal();
    showBytes(0, 0);
    errorText[0] = '\0';
    written = 0;
    limitExceeded = false;
    CURLcode rc = curl_easy_perform(handle);
    if (callbackError) {
      error e = *callbackError;
      callbackError.reset();
      throw e;
    }
    checkTerminationSignal();
    if (rc == CURLE_OK) {
      state = FINISHED;
      return;
    }
    state = FAILED;
    if (limitExceeded || rc == CURLE_FILESIZE_EXCEEDED) throw limitError(url);
    if (rc == CURLE_WRITE_ERROR) throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_no_space2");
    reason = errorText[0] ? errorText : curl_easy_strerror(rc);
    if (url.compare(0, 4, "http") == 0) {
      statusUnread = curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK;
      if (!statusUnread && finalStatus(status)) break;
    }
    if (finalFailure(rc) || (retryProgress->maximum != 0 && retryProgress->value >= retryProgress->maximum)) {
      retryProgress->text = reason;
      retryProgress->notify();
      break;
    }
    waitBeforeRetry(reason);
    rewind(file.get());
    showBytes(0, 0);
    ProgressValueRender::checkRange(0, retryProgress->value + 1, retryProgress->maximum);
    ++retryProgress->value;
    retryProgress->text.clear();
    retryProgress->notify();
  }
  // The message is shown and logged: the URL's user information is not.
  const std::string shown = maskUrlUserinfo(url);
  if (statusUnread) throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_pkg_dwnld") % shown % reason;
  throw http_error(error::CLASS_REPOSITORY, 2, 1, 2, shown, status) << formatMessage("err_pkg_dwnld") % shown % reason;
}
