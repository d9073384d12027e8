/*
 * Runs one patch command: check adds its step to the shared total, prepare only marks it, and
 * apply advances the progress, runs the command with both output streams captured and logged, and
 * records the result.
 */
#include "microupdates/MUEntityCmd.h"

#include <sys/wait.h>

#include <sstream>

#include "foundation/ChildProcess.h"
#include "foundation/Log.h"

MUEntityCmd::MUEntityCmd(const ProgressCounterPtr& progress, const std::string& cmd)
    : MUEntity(progress), command(cmd) {}

void MUEntityCmd::check() {
  addStep();
  state = CHECKED;
}

void MUEntityCmd::prepare() { state = PREPARED; }

void MUEntityCmd::apply() {
  advance("mu_executing", command);
  std::ostringstream out;
  std::ostringstream err;
  ChildProcess child = ChildProcess::create(command, nullptr, &out, &err);
  const int status = child.run(false);
  // A command ended by a signal fails, and the warning then shows the raw wait status.
  const bool exitedZero = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // Warnings on standard error and a non-zero end both mean the change may
  // not be complete.
  state = exitedZero && err.str().empty() ? APPLIED : FAILED;
  Log(Log::LEVEL_DEBUG, true) << out.str() << err.str();
  if (!exitedZero) {
    Log(Log::LEVEL_INFO, true) << "Warning: patch command '" << command << "' ended with status "
                               << (WIFEXITED(status) ? WEXITSTATUS(status) : status);
  }
}
