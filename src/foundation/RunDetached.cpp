#include "foundation/RunDetached.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "foundation/Log.h"
#include "foundation/Pipe.h"
#include "foundation/PipeWrite.h"
#include "foundation/ShellLaunch.h"
#include "foundation/error.h"
#include "messages/Messages.h"

void runDetached(const std::string& command, const std::string* input, const std::string& cgroupRoot) {
  Log(Log::LEVEL_INFO, true) << "Execute command " << command;

  std::unique_ptr<Pipe> pipe;
  if (input) {
    try {
      pipe.reset(new Pipe);
    } catch (const error&) {
      throw error(error::CLASS_SYSTEM, 1, 0, 2) << Messages::getMessage("err_exec_pipefail");
    }
  }
  // Everything the children need is made here: after fork they may not allocate.
  ShellLaunch launch(command, "/bin/sh", false);
  launch.setFailureText(Messages::getMessage("err_exec_systemfail") + " (", ").\n");
  std::vector<std::string> tasks = cgroupTaskFiles(cgroupRoot);
  std::vector<const char*> taskFiles;
  for (const std::string& t : tasks) taskFiles.push_back(t.c_str());
  int readEnd = pipe ? pipe->out() : -1;

  pid_t pid = forkWithSignalsBlocked();
  if (pid < 0) {
    Log(Log::LEVEL_NOTABLE, true) << Messages::getMessage("err_exec_forkfail") << " (" << strerror(errno) << ").";
    throw error(error::CLASS_SYSTEM, 1, 0, 2) << Messages::getMessage("err_exec_forkfail");
  }
  if (pid == 0) {
    // Read-write, so that a command writing to its standard streams does not fail.
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull >= 0 && devNull < 3) devNull = fcntl(devNull, F_DUPFD_CLOEXEC, 3);
    if (devNull < 0) {
      childWriteError("Unable to read from '/dev/null'\n");
      _exit(1);
    }
    // A session of its own: the command must outlive the caller's terminal
    // and never receive its hang-up.
    setsid();
    pid_t grandchild = fork();
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    for (const char* t : taskFiles) joinCgroup(t);
    launch.execChild(readEnd, devNull, devNull, 127);
  }

  if (pipe) {
    pipe->closeOut();
    // A command that stops reading only ends the writing.
    writeAllWithoutSigpipe(pipe->in(), input->data(), input->size());
    pipe->closeIn();
  }
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}
