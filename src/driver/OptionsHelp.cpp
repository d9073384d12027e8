// The usage of the legacy syntax, the help of one command with its completion
// list, and the list of commands.
#include <iostream>

#include "driver/Options.h"
#include "messages/Messages.h"

namespace po = boost::program_options;

// The legacy usage is the listed messages, printed in this order with nothing between them, then
// flushed.
void printUsage() {
  static const char* const keys[] = {"usage_header",    "usage_install",    "usage_remove",  "usage_upgrade",
                                     "usage_selectors", "usage_list",       "usage_feedback", "usage_download",
                                     "usage_proxy",     "usage_override",   "usage_no_warn", "usage_automation",
                                     "usage_web",       "usage_console",    "usage_obsolete", "usage_logging",
                                     "usage_help",      "usage_end"};
  for (const char* key : keys) std::cout << Messages::getMessage(key);
  std::cout.flush();
}

void printCommandsUsage() { std::cout << Messages::getMessage("usage_commands") << std::flush; }

void Options::printCommandHelp() {
  // help with exactly one selector describes that command. Any other line, such as install --help,
  // describes the command itself.
  const std::string name = command == "help" && selectors.size() == 1 ? selectors.front() : command;
  // The verbosity is the detail level: 0 gives the plain help, 1 adds the common groups, and more
  // gives the full set.
  CommandDescription d = describeCommand(name, verbosity);
  auto completion = parsedOptions.find("completion");
  // --completion prints the option names instead of the help, for example {"--dry-run": {"flag":
  // true}, "--target": {"flag": false}}. A bool_switch has an empty parameter, and --verbose shows
  // a bracketed one.
  if (completion != parsedOptions.end() && completion->second.as<bool>()) {
    std::cout << "{\n";
    bool first = true;
    for (const auto& option : d.options.options()) {
      // A flag takes no argument, or only an optional one ("[=arg]").
      const std::string parameter = option->format_parameter();
      const bool flag = parameter.empty() || parameter[0] == '[';
      std::cout << (first ? "" : ",\n") << "  \"--" << option->long_name() << "\": {\"flag\": " << (flag ? "true" : "false")
                << "}";
      first = false;
    }
    std::cout << "\n}\n" << std::flush;
    return;
  }
  // Prints the prefix, name and synopsis, the description, the option tables aligned to the option
  // column width, and the hint.
  std::cout << Messages::getMessage("usage_cmd_prefix") << name << " " << d.synopsis << "\n\n" << d.text << "\n";
  d.tables.print(std::cout, d.options.get_option_column_width());
  std::cout << "\n" << d.verboseHint << "\n" << std::flush;
}
