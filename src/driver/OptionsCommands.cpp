// The command syntax: a command word, selectors and options.
#include "driver/Options.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"

void Options::parseCommandSyntax(int /*argc*/, char** argv) {
  throw error(2, 1, 1, 2) << formatMessage("err_opt_unknown_command") % argv[1];
}
