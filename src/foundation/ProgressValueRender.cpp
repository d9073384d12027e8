/*
 * Progress counters report changes to weakly held observers, which turn them into console lines. A
 * process-wide, mutex-guarded record of the last notification lets a counter skip a notification
 * whose figures equal the previous one, from whichever counter it came. The patch renderer formats
 * one counter's text with its value and maximum. The download renderer combines a file counter
 * with byte and retry counters. Each DownloadScope advances the file counter, and on destruction
 * finishes the renderer's line and drops the byte and retry counters.
 */
#include "foundation/ProgressValueRender.h"

#include <boost/format.hpp>
#include <exception>
#include <mutex>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// The last notification of any progress value.  Two download threads (the
// web interface's installation and self-upgrade jobs) notify at once, so the
// record is guarded.
struct LastNotification {
  std::mutex mutex;
  uint64_t value = 0;
  uint64_t maximum = 0;
  std::string text;
};

LastNotification& lastNotification() {
  // Allocated once and never deleted, so the record stays usable even while other static objects
  // are being destroyed.
  static LastNotification* record = new LastNotification;  // used until the process ends
  return *record;
}

}  // namespace

namespace ProgressValueRender {

void checkRange(uint64_t minimum, uint64_t value, uint64_t maximum) {
  // A maximum of 0 means no upper bound: (0, 5, 0) returns, while (0, 3, 2) raises.
  if (minimum <= value && (maximum == 0 || value <= maximum)) return;
  throw internalError("ProgressValueRender", 101);
}

bool changedSinceLast(uint64_t value, uint64_t maximum, const std::string& text) {
  LastNotification& r = lastNotification();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.value != value || r.maximum != maximum || r.text != text;
}

void remember(uint64_t value, uint64_t maximum, const std::string& text) {
  LastNotification& r = lastNotification();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.value = value;
  r.maximum = maximum;
  r.text = text;
}

}  // namespace ProgressValueRender

// ---- patches ----

std::shared_ptr<PatchingProgressRenderer> PatchingProgressRenderer::create() {
  // The constructor is private, so create is the only way in; the object is therefore always owned
  // by a shared_ptr, which weak_from_this needs.
  return std::shared_ptr<PatchingProgressRenderer>(new PatchingProgressRenderer);
}

void PatchingProgressRenderer::observe(const ProgressCounterPtr& value) {
  observed = value;
  // Subscribing again is harmless: subscribe skips an observer it already holds.
  observed->subscribe(weak_from_this());
  render();
}

void PatchingProgressRenderer::notify() { render(); }

void PatchingProgressRenderer::render() {
  if (!observed || observed->text.empty()) return;
  try {
    // The text must take exactly two arguments. For example, "Patch %s of %s: " with value 2,
    // maximum 5 and detail "cmd" gives "Patch 2 of 5: cmd". A mismatched format throws from
    // boost::format and is only logged at debug level.
    std::string line = (boost::format(observed->text) % observed->value % observed->maximum).str() + observed->detail;
    Log(Log::LEVEL_CONSOLE, 3) << line;
  } catch (const std::exception& e) {
    Log(Log::LEVEL_DEBUG, true) << "Exception occured during logging progress information: " << e.what();
  }
}

void PatchingProgressRenderer::finish() {
  // Only a bounded counter that has reached its maximum reports completion.
  if (!observed || observed->maximum == 0 || observed->value < observed->maximum) return;
  Log(Log::LEVEL_CONSOLE, 3) << Messages::getMessage("mu_all_done");
  Log(Log::LEVEL_CONSOLE, true);
}

// ---- downloads ----

std::shared_ptr<DownloadProgressRenderer> DownloadProgressRenderer::create() {
  std::shared_ptr<DownloadProgressRenderer> r(new DownloadProgressRenderer);
  // Every renderer starts with an unbounded file counter, so render's null check only fails after
  // fileCount is replaced by a null pointer.
  r->fileCount = std::make_shared<ProgressCounter>(0);
  r->fileCount->subscribe(r->weak_from_this());
  return r;
}

void DownloadProgressRenderer::observeFiles(const ProgressCounterPtr& files) {
  fileCount = files;
  fileCount->subscribe(weak_from_this());
  render(std::string());
}

void DownloadProgressRenderer::observeDownload(const ProgressCounterPtr& bytes, const ProgressCounterPtr& retries) {
  byteProgress = bytes;
  retryProgress = retries;
  retryProgress->subscribe(weak_from_this());
  byteProgress->subscribe(weak_from_this());
  render(std::string());
}

void DownloadProgressRenderer::notify() { render(std::string()); }

void DownloadProgressRenderer::render(const std::string& status) {
  // The prefix is built from the file counter: the "n of N" part only when it is bounded, then its
  // text, then the retry part only after at least one retry.
  if (!fileCount) throw internalError("ProgressValueRender", 61);
  int previous = lastState;
  std::string line = Messages::getMessage("download_file");
  if (fileCount->maximum != 0)
    line += (formatMessage("download_total_progress") % fileCount->value % fileCount->maximum).str();
  line += fileCount->text;
  if (retryProgress && retryProgress->value != 0)
    line += (formatMessage("download_retry_progress") % retryProgress->value % retryProgress->maximum).str();
  line += ": ";

  // Precedence of the line's tail: an explicit status, then the retry counter's text, then the
  // byte percentage.
  if (!status.empty()) {
    line += status;
    lastState = FINAL;
  } else if (retryProgress && !retryProgress->text.empty()) {
    line += retryProgress->text;
    lastState = RETRY;
  } else if (!byteProgress) {
    // With no status, no retry text and no byte counter, nothing is logged and lastState stays as
    // it was.
    return;
  } else {
    unsigned long percent = 0;
    // Truncates toward zero: 512 of 2048 bytes gives 25, and 2047 of 2048 gives 99, so "100%" with
    // the done text needs every byte.
    if (byteProgress->value != 0 && byteProgress->maximum != 0)
      percent = static_cast<unsigned long>(100.0 * static_cast<double>(byteProgress->value) /
                                           static_cast<double>(byteProgress->maximum));
    if (percent == 100) {
      line += "100% " + Messages::getMessage("download_done");
      lastState = FINAL;
    } else {
      line += std::to_string(percent) + "%";
      lastState = PERCENT;
    }
  }

  if (!quiet) Log(Log::LEVEL_CONSOLE, 2) << line;
  // The second log gets one line per change of state, for example PERCENT to FINAL, rather than
  // one per percentage step. It uses level 1 when in-place console output is allowed or the
  // renderer is quiet, and 0 otherwise.
  if (lastState != previous) {
    int level = (Log::consoleInPlaceAllowed() || quiet) ? 1 : 0;
    Log(level, 1) << line;
  }
}

void DownloadProgressRenderer::finish(bool alreadyInPlace) {
  // Renders the completed status, which also sets lastState to FINAL.
  if (alreadyInPlace) render(Messages::getMessage("download_completed"));
  if (quiet) {
    lastState = NOTHING;
    return;
  }
  if (fileCount->maximum == 0) {
    if (Log::consoleInPlaceAllowed()) Log(Log::LEVEL_CONSOLE, 1);
  } else if (lastState == FINAL && fileCount->value >= fileCount->maximum) {
    Log(Log::LEVEL_CONSOLE, 3) << Messages::getMessage("download_all_done");
    Log(Log::LEVEL_CONSOLE, 1);
  }
  lastState = NOTHING;
}

DownloadProgressRenderer::DownloadScope::DownloadScope(const std::shared_ptr<DownloadProgressRenderer>& r,
                                                       const std::string& name)
    : renderer(r) {
  if (!renderer || !renderer->fileCount) throw internalError("ProgressValueRender", 14);
  ProgressCounter& files = *renderer->fileCount;
  // Checked before the increment, so a fourth file on a maximum of 3 raises and leaves the counter
  // at 3.
  ProgressValueRender::checkRange(0, files.value + 1, files.maximum);
  ++files.value;
  files.text = name;
  // A normal, unforced notify: it is skipped when the figures match the last notification made
  // anywhere.
  files.notify();
}

DownloadProgressRenderer::DownloadScope::~DownloadScope() noexcept(false) {
  try {
    renderer->finish(alreadyInPlace);
  } catch (const error& e) {
    // The byte and retry counters are dropped before the error is passed on, so they are cleared
    // even when raiseOrLog throws, and the next file starts without them.
    renderer->byteProgress.reset();
    renderer->retryProgress.reset();
    unwind_.raiseOrLog(e);
    return;
  }
  renderer->byteProgress.reset();
  renderer->retryProgress.reset();
}
