/*
 * Runs a command through ChildProcess and turns its wait status into a returned exit code or an
 * error. Any pending termination request is checked before the status is looked at.
 */
#include "foundation/ExecuteCommand.h"

#include <sys/wait.h>

#include <boost/format.hpp>
#include <sstream>

#include "foundation/ChildProcess.h"
#include "foundation/CommandName.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"

int executeCommand(const std::string& command, bool echo, bool check, std::ostream* out, std::ostream* err,
                   ChildProcess::CancelAction onCancel) {
  std::istringstream empty;
  std::ostream dropped(nullptr);  // no buffer: what is written to it is discarded
  ChildProcess child = ChildProcess::create(command, &empty, out ? out : &dropped, err ? err : &dropped);
  child.setCancelAction(onCancel);
  int status = child.run(echo);
  // This comes before the status checks, so a cancelled command raises the cancel error instead of
  // a signal or exit-code error.
  checkTerminationSignal();

  if (WIFSIGNALED(status)) {
    Log(Log::LEVEL_NOTABLE, true) << Messages::getMessage("err_exec_signal") << " (" << WTERMSIG(status) << ")";
    throw error(error::CLASS_SYSTEM, 2, 0, 2) << Messages::getMessage("err_exec_signal");
  }
  // A status that shows neither a normal exit nor a signal is treated like 255, the execution
  // failure.
  int code = WIFEXITED(status) ? WEXITSTATUS(status) : 255;
  if (code == 255) throw error(error::CLASS_SYSTEM, 1, 0, 3) << Messages::getMessage("err_exec_execfail");
  if (check && code == 127)
    throw error(error::CLASS_SYSTEM, 1, 0, 3) << (formatMessage("err_exec_cmd_not_found") % commandName(command));
  if (check && code != 0)
    throw error(error::CLASS_NONE, 0, 0, 0) << (boost::format("Command (%s) exited with non-zero status (%s).") %
                                commandName(command) % code);
  return code;
}
