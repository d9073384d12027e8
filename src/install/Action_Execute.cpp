#include "install/Action_Execute.h"

#include <ctime>
#include <sstream>

#include "foundation/ChildProcess.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "packages/Package.h"
#include "progress/ReportError.h"

int Action_Execute::init(const xmlbind::Element& element, Package* owner) {
  BaseAction::init(element, owner);
  program = xmlbind::getAttribute(element, "program");
  commandLine = xmlbind::getAttribute(element, "command-line");
  workingDir = element.attr("working-dir");
  context = element.attr("context");
  arch = element.attr("arch");
  return 0;
}

int Action_Execute::execute() {
  const std::string line = evaluate(commandLine);
  const std::string prog = evaluate(program);
  const std::string dir = evaluate(workingDir);
  const std::string description = "program='" + program + "', command-line='" + line + "', working-dir='" + dir +
                                  "', context='" + context + "', arch='" + arch + "'";
  const std::time_t start = std::time(nullptr);
  // The program is one path and is quoted as one word; the command line is
  // the description's own shell text.  The working directory is the child's
  // own: one that does not exist is the error of its start.
  const std::string command = shellQuote(prog) + " " + line;
  std::ostringstream out, err;
  ChildProcess child = ChildProcess::create(command, nullptr, &out, &err, dir);
  const int result = child.run(false);
  std::string output = out.str();
  if (!err.str().empty()) output += "\nSTDERR:" + err.str();
  Log(Log::LEVEL_INFO, true) << "Package action: Execute, package: " << (package ? package->getName() : "")
                             << ", exec time: " << static_cast<long>(std::time(nullptr) - start)
                             << " sec. desc: " << description << ", output='" << output << "'";
  if (result == 0) return 0;
  ReportError::Line(0) << (MessageFormat("%s %s failed with error %d(0x%08x). Output: %s") % prog % line % result %
                           result % output)
                              .str()
                       << std::endl;
  return result;
}
