/*
 * Runs a shell command with its standard output on a pipe that is read as lines, in the manner of
 * popen, and raises when the command cannot be started or ends with a status other than zero;
 * getCommandOutputLine keeps only the first line.
 */
#include "foundation/CommandOutput.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/CommandName.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Pipe.h"
#include "foundation/ShellLaunch.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"

std::vector<std::string> getCommandOutput(const std::string& command, const std::string& arguments) {
  const std::string line = arguments.empty() ? command : command + " " + arguments;
  Log(Log::LEVEL_DEBUG, true) << "Get output from command '" << line << "'";

  // Like popen, but the child gets the default SIGPIPE back and inherits no
  // other command's pipe.
  errno = 0;
  FILE* stream = nullptr;
  pid_t pid = -1;
  {
    std::unique_ptr<Pipe> pipe;
    // A pipe that cannot be made leaves pipe null: nothing is forked and the failure below is
    // reported.
    try {
      pipe.reset(new Pipe);
    } catch (const error&) {
    }
    ShellLaunch launch(line, "sh", false);
    launch.setFailureText("sh: ", "\n");
    if (pipe) pid = forkWithSignalsBlocked();
    // The child writes its standard output into the pipe and keeps the installer's standard input
    // and standard error (-1).
    if (pid == 0) launch.execChild(-1, pipe->in(), -1, 127);
    if (pid > 0) {
      pipe->closeIn();
      stream = fdopen(pipe->out(), "r");
      // The FILE now owns the read end; releasing it keeps the Pipe from closing it a second time.
      if (stream) pipe->releaseOut();
    }
    if (!stream) {
      Log(Log::LEVEL_INFO, true) << "popen() error: " << strerror(errno);
      // The pipe is closed before the wait, so a child still writing gets end of pipe instead of
      // blocking.
      if (pid > 0) {
        pipe.reset();
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
      }
      throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Can't execute '" << commandName(line) << "'";
    }
  }

  std::vector<std::string> lines;
  char buf[4096];
  while (fgets(buf, sizeof buf, stream)) lines.push_back(trimWhitespace(buf));
  fclose(stream);

  int status = 0;
  errno = 0;
  pid_t w;
  // The wait is retried on EINTR; status 0 stands only for a normal exit with code 0.
  while ((w = waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
  }
  if (w < 0 || status != 0) {
    // -1 reports that the wait itself failed.
    int result = w < 0 ? -1 : status;
    if (errno) Log(Log::LEVEL_INFO, true) << "pclose() error: " << strerror(errno);
    Log(Log::LEVEL_DEBUG, true) << "Execution of '" << commandName(line) << "' via popen() failed - pclose() returned "
                                << result;
    throw error(error::CLASS_SYSTEM, 2, 2, 2) << "Error in execution of '" << commandName(line) << "'";
  }
  return lines;
}

std::string getCommandOutputLine(const std::string& command, const std::string& arguments) {
  std::vector<std::string> lines = getCommandOutput(command, arguments);
  // Raised with class none when the command printed no line at all.
  if (lines.empty()) throw error(error::CLASS_NONE, 0, 0, 0) << (formatMessage("err_empty_output") % commandName(command));
  return lines.front();
}
