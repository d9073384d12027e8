#pragma once
// One item of a patch: a command to run or a file to create or replace.  A
// patch drives all its items through three passes (check, prepare, apply);
// each pass reports a failure by throwing `error`.

#include <memory>
#include <string>

#include "foundation/ProgressValueRender.h"

class MUEntity {
 public:
  enum State { NONE = 0, CHECKED = 1, PREPARED = 2, SKIPPED = 3, FAILED = 4, APPLIED = 5 };

  // The patching progress value is the one the manager shares with every
  // item: its total counts the items to apply, its value those applied.
  explicit MUEntity(const ProgressCounterPtr& patchingProgress);
  virtual ~MUEntity();
  MUEntity(const MUEntity&) = delete;
  MUEntity& operator=(const MUEntity&) = delete;

  virtual void check() = 0;
  virtual void prepare() = 0;
  virtual void apply() = 0;

  State getState() const { return state; }

 protected:
  // One more item to apply.
  void addStep();
  // One more item applied; the progress text names it after the label key.
  void advance(const char* labelKey, const std::string& what);

  State state = NONE;
  ProgressCounterPtr patchingProgress;
};

using MUEntityPtr = std::shared_ptr<MUEntity>;
