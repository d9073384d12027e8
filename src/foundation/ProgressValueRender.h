#pragma once
// Progress values: small shared counters (value, maximum, text) that a
// producer updates and observers render whenever they change; and the two
// console renderers built on them, one for downloads and one for patches.

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "foundation/UnwindDetector.h"

class ProgressValueObserver {
 public:
  virtual ~ProgressValueObserver() = default;
  virtual void notify() = 0;
};

namespace ProgressValueRender {

// Returns when minimum <= value <= maximum (a maximum of 0 is no bound);
// otherwise raises an internal error.
void checkRange(uint64_t minimum, uint64_t value, uint64_t maximum);

// The process-wide record of the most recent notification made by any value.
// changedSinceLast answers whether the figures differ from it; remember stores them.
bool changedSinceLast(uint64_t value, uint64_t maximum, const std::string& text);
void remember(uint64_t value, uint64_t maximum, const std::string& text);

}  // namespace ProgressValueRender

template <class T>
class ProgressValue {
 public:
  explicit ProgressValue(T max = 0) : maximum(max) {}

  // Tells every live observer about a change; unless forced, nothing is told
  // when the figures equal those of the last notification of any value.
  void notify(bool force = false) {
    if (!force && !ProgressValueRender::changedSinceLast(value, maximum, text + detail)) return;
    // A copy: an observer may subscribe or go away while it is told.
    std::list<std::weak_ptr<ProgressValueObserver>> current = observers;
    for (auto& ref : current)
      if (auto o = ref.lock()) o->notify();
    ProgressValueRender::remember(value, maximum, text + detail);
  }

  // Adds the observer unless it is already held.
  void subscribe(const std::weak_ptr<ProgressValueObserver>& observer) {
    for (auto& ref : observers)
      if (!ref.owner_before(observer) && !observer.owner_before(ref)) return;
    observers.push_back(observer);
  }

  T value = 0;
  T maximum;
  std::string text;
  // Shown after the text as it stands: what the step works on (a command, a
  // file name), which may hold any character and is never read as a format.
  std::string detail;
  std::list<std::weak_ptr<ProgressValueObserver>> observers;
};

using ProgressCounter = ProgressValue<unsigned long>;
using ProgressCounterPtr = std::shared_ptr<ProgressCounter>;

// The micro-update manager's patch progress: the value's text is a format with
// two "%s" placeholders, filled with the value and the maximum, and its detail
// follows as it is.
class PatchingProgressRenderer : public ProgressValueObserver,
                                 public std::enable_shared_from_this<PatchingProgressRenderer> {
 public:
  static std::shared_ptr<PatchingProgressRenderer> create();
  void observe(const ProgressCounterPtr& value);
  void notify() override;
  void render();
  // Says that every patch step was applied: called once the last one has
  // ended well, never when a step starts (the last step may still fail).
  void finish();

 private:
  PatchingProgressRenderer() = default;
  ProgressCounterPtr observed;
};

// One console line per fetched file: "Downloading file (n of N) name (retry r of R): p%".
class DownloadProgressRenderer : public ProgressValueObserver,
                                 public std::enable_shared_from_this<DownloadProgressRenderer> {
 public:
  enum LastState { NOTHING = 0, PERCENT = 1, RETRY = 2, FINAL = 3 };

  static std::shared_ptr<DownloadProgressRenderer> create();

  void observeFiles(const ProgressCounterPtr& files);
  void observeDownload(const ProgressCounterPtr& bytes, const ProgressCounterPtr& retries);
  void notify() override;
  void render(const std::string& status);
  void finish(bool alreadyInPlace);

  // The life of one file on a renderer.
  class DownloadScope {
   public:
    DownloadScope(const std::shared_ptr<DownloadProgressRenderer>& renderer, const std::string& name);
    ~DownloadScope() noexcept(false);
    DownloadScope(const DownloadScope&) = delete;
    DownloadScope& operator=(const DownloadScope&) = delete;

    std::shared_ptr<DownloadProgressRenderer> renderer;
    bool alreadyInPlace = false;

   private:
    UnwindDetector unwind_;
  };

  int lastState = NOTHING;
  bool quiet = false;
  ProgressCounterPtr fileCount;
  ProgressCounterPtr retryProgress;
  ProgressCounterPtr byteProgress;

 private:
  DownloadProgressRenderer() = default;
};
