/*
 * Writes stage and step progress into the shared status record, and each call opens its own
 * StatusShm for the span of the update. stage resets the step counters and the finished and failed
 * marks, step advances within the stage, and finish or fail close the run.
 */
#include "progress/Progress.h"

#include "foundation/Log.h"
#include "messages/Messages.h"
#include "progress/StatusShm.h"

namespace {

struct StageName {
  const char* id;
  const char* titleKey;
};
// Indexed by ProgressStage value; kLastStage is the highest valid index and is reported as the
// stage count.
const StageName kStages[] = {{"init", "progress_stage_init"},
                             {"prep", "progress_stage_prep"},
                             {"resolv", "progress_stage_resolv"},
                             {"download", "progress_stage_download"},
                             {"inst", "install_start"}};
const unsigned kLastStage = 4;

}  // namespace

void Progress::stage(unsigned stageNumber, int steps) {
  try {
    std::string title;
    uint32_t stageN, stepN;
    {
      // The segment is held only in this block; the values for the log line are copied out first.
      StatusShm shm;
      StatusShmData* d = shm.data();
      d->stage = stageNumber;
      d->stage_n = kLastStage;
      d->finished = 0;
      d->failed = 0;
      d->step = 0;
      d->step_n = static_cast<uint32_t>(steps);
      d->step_id[0] = '\0';
      d->step_title[0] = '\0';
      // A number past kLastStage keeps the previous stage id and title, since only the step fields
      // are cleared.
      if (stageNumber <= kLastStage) {
        copyBounded(d->stage_id, sizeof d->stage_id, kStages[stageNumber].id);
        copyBounded(d->stage_title, sizeof d->stage_title, Messages::getMessage(kStages[stageNumber].titleKey));
      }
      title = fieldText(d->stage_title, sizeof d->stage_title);
      stageN = d->stage_n;
      stepN = d->step_n;
    }
    Log(Log::LEVEL_DEBUG, true) << "Progress::stage: --- " << stageNumber << "/" << stageN << " (" << stepN
                                << " steps) " << title;
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Progress::stage() was interrupted by exception";
  }
}

void Progress::step(const std::string& id, const std::string& title) {
  try {
    uint32_t step, stepN;
    std::string shown;
    {
      StatusShm shm;
      StatusShmData* d = shm.data();
      d->step += 1;
      // The announced count grows with the steps: with 2 announced, the third step makes step_n 3.
      if (d->step_n < d->step) d->step_n = d->step;
      copyBounded(d->step_id, sizeof d->step_id, id);
      copyBounded(d->step_title, sizeof d->step_title, title);
      step = d->step;
      stepN = d->step_n;
      shown = fieldText(d->step_title, sizeof d->step_title);
    }
    Log(Log::LEVEL_DEBUG, true) << "Progress::step: " << step << "/" << stepN << " " << shown;
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Progress::step() was interrupted by exception";
  }
}

void Progress::finish() {
  try {
    StatusShm shm;
    StatusShmData* d = shm.data();
    d->finished = 1;
    // Clears a failure written earlier, so a finish after fail reads as success.
    d->failed = 0;
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Progress::finish() was interrupted by exception";
  }
}

void Progress::fail(const std::string& text) {
  try {
    StatusShm shm;
    StatusShmData* d = shm.data();
    d->finished = 1;
    d->failed = 1;
    copyBounded(d->error_text, sizeof d->error_text, text);
  } catch (...) {
    Log(Log::LEVEL_INFO, true) << "Progress::fail() was interrupted by exception";
  }
}

void Progress::setStatusCookie(const std::string& cookie) {
  StatusShm shm;
  // Bounded by kCookieLimit rather than by sizeof, the same limit answerStatusRequest reads the
  // field with.
  copyBounded(shm.data()->cookie, StatusShmData::kCookieLimit, cookie);
}
