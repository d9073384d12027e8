#pragma once
// Where the run stands, for other processes: stages and steps mirrored into
// the shared-memory status segment.  A facade without state: make a temporary
// object for each call, e.g. Progress().step("download", title).
//
// Progress reporting never stops a run: stage, step, finish and fail log and
// swallow whatever is raised inside them.

#include <string>

enum ProgressStage {
  PROGRESS_INIT = 0,
  PROGRESS_PREP = 1,
  PROGRESS_RESOLV = 2,
  PROGRESS_DOWNLOAD = 3,
  PROGRESS_INST = 4
};

class Progress {
 public:
  Progress() {}

  // Opens a stage with the number of steps announced for it (the count grows
  // when more steps come).
  void stage(unsigned stageNumber, int steps);
  void step(const std::string& id, const std::string& title);
  void finish();
  void fail(const std::string& text);
  // The cookie a status client must present; empty switches the check off.
  // Raises the errors of the segment guard.
  void setStatusCookie(const std::string& cookie);
};
