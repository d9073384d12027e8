// The command syntax: a command word, positional selectors and option groups,
// parsed with the option library into parsedOptions; one handler per command.
#include <boost/format.hpp>

#include <algorithm>
#include <functional>

#include "driver/Options.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "messages/HelpExamples.h"
#include "messages/Messages.h"
#include "report/Reporter.h"

namespace po = boost::program_options;

namespace {

// Every caption, option description and error text in this file is looked up through this function
// by message key.
const std::string& text(const char* key) { return Messages::getMessage(key); }

// A text filled with up to three positional arguments; surplus ones, and a
// text that cannot be read as a format, leave it as it is.
std::string fillExamples(const std::string& raw) {
  try {
    // The exception mask is cleared before parse(), so neither parsing nor feeding the three
    // values throws when placeholders and arguments do not match. The values go in the order
    // product id, version, release id, so %1% receives the product id.
    boost::format f;
    f.exceptions(boost::io::no_error_bits);
    f.parse(raw);
    f % help_examples::productId % help_examples::version % help_examples::releaseId;
    return f.str();
  } catch (const std::exception&) {
    // Any other exception from the library makes the function return the raw text unchanged, so
    // the help still shows the description.
    return raw;
  }
}

// Pointers to member functions. Builders and handlers are stored in the tables below and then
// invoked on this Options object with ->*.
typedef OptionGroup (Options::*group_builder_t)();
typedef void (Options::*handler_t)();

// One row per command, read by describeCommand: the name to look up, an optional builder for the
// command's own options, the synopsis printed after the name, and the message keys joined into the
// description.
struct CommandInfo {
  const char* name;
  group_builder_t group;  // null: none
  const char* synopsis;
  // The first key heads the description. The second key is set off by a blank line, and each later
  // key by a single line break.
  std::vector<const char*> keys;
};

// The table is built afresh on each call. Each name here must also appear in handlerOf:
// parseCommands accepts a word through handlerOf and then describes it through this table, which
// throws unknownCommand for a missing row.
std::vector<CommandInfo> commandTable() {
  return {
      {"install", &Options::installCommandOptions,
       "[SELECTOR ...] [(--preset PRESET [--with COMPONENTS] [--without COMPONENTS] | --components COMPONENTS)]",
       {"usage_cmd_install", "usage_components", "usage_selector", "usage_cmd_install_tail"}},
      {"upgrade", &Options::upgradeCommandOptions, "SELECTOR ...",
       {"usage_cmd_upgrade", "usage_selector", "usage_cmd_upgrade_tail"}},
      {"update", &Options::updateCommandOptions, "[PRODUCT] [--repatch] [--panel-only]",
       {"usage_cmd_update", "usage_product", "usage_cmd_update_tail"}},
      {"add", &Options::addRemoveCommandOptions, "[PRODUCT] --components COMPONENTS",
       {"usage_cmd_add", "usage_components", "usage_product", "usage_cmd_add_remove_tail"}},
      {"remove", &Options::addRemoveCommandOptions, "[PRODUCT] --components COMPONENTS",
       {"usage_cmd_remove", "usage_components", "usage_product", "usage_cmd_add_remove_tail"}},
      {"list", &Options::listCommandOptions, "[SELECTOR ...] [(--presets | --components [--options])]",
       {"usage_cmd_list", "usage_selector", "usage_cmd_list_tail"}},
      {"list-all", nullptr, "", {"usage_cmd_list_all"}},
      {"help", nullptr, "[COMMAND] [--verbose | -v]", {"usage_cmd_help"}},
      {"version", nullptr, "", {"usage_cmd_version"}},
  };
}

// The word is matched by exact comparison, so "list" and "list-all" cannot shadow each other. add
// and remove share one handler, and the word reaches it only through the command member. An
// unknown word gives null.
handler_t handlerOf(const std::string& word) {
  static const std::vector<std::pair<const char*, handler_t>> handlers = {
      {"version", &Options::commandVersion}, {"help", &Options::commandHelp},
      {"list-all", &Options::commandListAll}, {"list", &Options::commandList},
      {"install", &Options::commandInstall}, {"upgrade", &Options::commandUpgrade},
      {"update", &Options::commandUpdate},   {"add", &Options::commandAddRemove},
      {"remove", &Options::commandAddRemove}};
  for (const auto& h : handlers)
    if (word == h.first) return h.second;
  return nullptr;
}

error unknownCommand(const std::string& word) {
  return error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_opt_unknown_command") % word;
}

// multitoken lets one occurrence take several words up to the next option. composing merges
// repeated occurrences into one vector, so --with a b --with c stores {a, b, c}.
po::typed_value<std::vector<std::string>>* listValue(const char* name) {
  return po::value<std::vector<std::string>>()->multitoken()->composing()->value_name(name);
}

// True only for a value written on the command line. bool_switch options and options with
// default_value are stored as defaulted when absent, and such entries must not count as given.
bool given(const po::variables_map& vm, const std::string& name) {
  auto it = vm.find(name);
  return it != vm.end() && !it->second.defaulted();
}

// Reads a stored bool and gives false when the option is absent. The option must be bool-typed in
// the current command's set, or as<bool> throws boost::bad_any_cast.
bool on(const po::variables_map& vm, const char* name) {
  auto it = vm.find(name);
  return it != vm.end() && it->second.as<bool>();
}

}  // namespace

// ---- option groups

namespace {
// The groups take the terminal's width; the library needs room for the
// descriptions' minimum of 40 columns.
unsigned groupWidth(int columns) { return static_cast<unsigned>(std::max(columns, 42)); }
}  // namespace

// Declares the local group g, captioned by a message key and at least 42 columns wide: 30 terminal
// columns give 42 and 120 give 120. Every builder below fills g and returns it, and the macro is
// undefined after them.
#define KW_GROUP(caption) OptionGroup g(text(caption), groupWidth(terminalColumns))

// Either --preset with its --with/--without refinements, or an explicit --components list. The
// relations between these options are enforced in commandInstall, not here.
OptionGroup Options::installCommandOptions() {
  KW_GROUP("usage_hdr_command_opts");
  g.add_options()("preset", po::value<std::string>(), text("usage_opt_install_preset").c_str())(
      "with", listValue("name ..."), text("usage_opt_install_with").c_str())(
      "without", listValue("name ..."), text("usage_opt_install_without").c_str())(
      "components", listValue("name ..."), text("usage_opt_install_components").c_str())(
      "options", listValue("name=value ..."), text("usage_opt_install_options").c_str())(
      "dry-run", po::bool_switch(), text("usage_opt_dry_run").c_str());
  return g;
}

OptionGroup Options::upgradeCommandOptions() {
  KW_GROUP("usage_hdr_command_opts");
  g.add_options()("dry-run", po::bool_switch(), text("usage_opt_dry_run").c_str());
  return g;
}

OptionGroup Options::updateCommandOptions() {
  KW_GROUP("usage_hdr_command_opts");
  g.add_options()("panel-only", po::bool_switch(), text("usage_opt_update_panel_only").c_str())(
      "dry-run", po::bool_switch(), text("usage_opt_dry_run").c_str());
  return g;
}

OptionGroup Options::addRemoveCommandOptions() {
  KW_GROUP("usage_hdr_command_opts");
  // --components is required here, so notify throws when add or remove lacks it. That check is
  // skipped on a --help line, because notify does not run then.
  g.add_options()("components", listValue("name ...")->required(), text("usage_opt_addremove_components").c_str())(
      "dry-run", po::bool_switch(), text("usage_opt_dry_run").c_str());
  return g;
}

OptionGroup Options::listCommandOptions() {
  KW_GROUP("usage_hdr_command_opts");
  // --presets and --components are plain flags here, unlike install's list-valued --components.
  // --options writes straight into showOptions and shows its current value as the default.
  g.add_options()("presets", po::bool_switch(), text("usage_opt_list_presets").c_str())(
      "components", po::bool_switch(), text("usage_opt_list_components").c_str())(
      "options", po::bool_switch(&showOptions)->default_value(showOptions), text("usage_opt_list_options").c_str());
  return g;
}

OptionGroup Options::downloadOptions(bool full) {
  KW_GROUP("usage_hdr_download_opts");
  // The source text becomes a SourceUrl only in the notifier, that is, when notify runs after a
  // parse without --help.
  g.add_options()("source", po::value<std::string>()->notifier([this](const std::string& s) { source = SourceUrl(s); }),
                  text("usage_opt_source").c_str())("target", po::value<std::string>(&target),
                                                    text("usage_opt_target").c_str())(
      "tries", po::value<int>(&downloadRetryCount)->default_value(downloadRetryCount)->notifier([](int tries) {
        // The check also runs during notify. A count of 0 or below is rejected with the option
        // named as --tries; 1 or more is kept in downloadRetryCount.
        if (tries <= 0) throw error(error::CLASS_USER, 1, 1, 2) << formatMessage("err_retry_arg") % "--tries";
      }),
      text("usage_opt_tries").c_str());
  // The catalog URL option is offered only in the full set (level above 1).
  if (full) g.add_options()("ext-catalog-url", po::value<std::string>(&extCatalogUrl), text("usage_opt_ext").c_str());
  return g;
}

OptionGroup Options::proxyOptions() {
  KW_GROUP("usage_hdr_proxy_opts");
  // Each proxy setting is written into the matching field of proxy when notify runs.
  g.add_options()("proxy-host", po::value<std::string>(&proxy.host), text("usage_opt_proxy_host").c_str())(
      "proxy-port", po::value<int>(&proxy.port), text("usage_opt_proxy_port").c_str())(
      "proxy-user", po::value<std::string>(&proxy.user), text("usage_opt_proxy_user").c_str())(
      "proxy-password", po::value<std::string>(&proxy.password), text("usage_opt_proxy_pass").c_str());
  return g;
}

OptionGroup Options::environmentOptions(bool detected) {
  KW_GROUP("usage_hdr_env_opts");
  // The help shows what a fresh detection finds (with the overrides so far);
  // the run's own detection is left to its first use, so that the values of
  // this command line still apply to it.
  std::string shown[5] = {Opsys::overrideName, Opsys::overrideVendor, Opsys::overrideVersion, Opsys::overrideArch,
                          Opsys::overrideEnvironment};
  // With detection on, each field of a fresh detection becomes the default's displayed text. The
  // stored default stays the current override, so an option left out keeps its override unchanged.
  if (detected) {
    const Opsys os = Opsys::detectAt("");
    shown[0] = os.name();
    shown[1] = os.vendor();
    shown[2] = os.version();
    shown[3] = os.arch();
    shown[4] = os.environment();
  }
  g.add_options()("override-os-name", po::value<std::string>(&Opsys::overrideName)->default_value(Opsys::overrideName, shown[0]),
                  text("usage_opt_override_os_name").c_str())(
      "override-os-vendor", po::value<std::string>(&Opsys::overrideVendor)->default_value(Opsys::overrideVendor, shown[1]),
      text("usage_opt_override_os_vendor").c_str())(
      "override-os-version",
      po::value<std::string>(&Opsys::overrideVersion)->default_value(Opsys::overrideVersion, shown[2]),
      text("usage_opt_override_os_version").c_str())(
      "override-os-arch", po::value<std::string>(&Opsys::overrideArch)->default_value(Opsys::overrideArch, shown[3]),
      text("usage_opt_override_os_arch").c_str())(
      "override-environment",
      po::value<std::string>(&Opsys::overrideEnvironment)->default_value(Opsys::overrideEnvironment, shown[4]),
      text("usage_opt_override_env").c_str());
  return g;
}

OptionGroup Options::patchOptions(bool full) {
  KW_GROUP("usage_hdr_patch_opts");
  // --repatch is the only patch option below level 2; --skip-patch joins it in the full set.
  g.add_options()("repatch", po::bool_switch(&reinstallPatch)->default_value(reinstallPatch),
                  text("usage_opt_repatch").c_str());
  if (full)
    g.add_options()("skip-patch", po::bool_switch(&skipPatch)->default_value(skipPatch),
                    text("usage_opt_skip_patch").c_str());
  return g;
}

OptionGroup Options::skipOptions(bool full) {
  KW_GROUP("usage_hdr_skip_opts");
  // Below level 2 only the components check can be skipped; the full set adds GPG, cleanup and
  // self-upgrade.
  g.add_options()("skip-components-check", po::bool_switch(&skipComponentsCheck)->default_value(skipComponentsCheck),
                  text("usage_opt_skip_examine").c_str());
  if (full)
    g.add_options()("skip-gpg-check", po::bool_switch(&skipGpgCheck)->default_value(skipGpgCheck),
                    text("usage_opt_skip_gpg").c_str())(
        "skip-cleanup", po::bool_switch(&skipCleanup)->default_value(skipCleanup), text("usage_opt_skip_cleanup").c_str())(
        "disable-self-upgrade", po::bool_switch(&disableSelfUpgrade)->default_value(disableSelfUpgrade),
        text("usage_opt_no_self_upgrade").c_str());
  return g;
}

OptionGroup Options::generalOptions(bool full) {
  KW_GROUP("usage_hdr_general_opts");
  // --help has no value; parseCommandOptions only tests whether it is present. --xml writes the
  // static Reporter::xmlOutput rather than a member.
  g.add_options()("help", text("usage_opt_help").c_str())(
      "xml", po::bool_switch(&Reporter::xmlOutput)->default_value(Reporter::xmlOutput), text("usage_opt_xml").c_str())(
      "debug", po::bool_switch(&debug)->default_value(debug), text("usage_opt_debug").c_str())(
      "truncate-log", po::bool_switch(&truncateLog)->default_value(truncateLog), text("usage_opt_truncate_log").c_str())(
      "separate-logs", po::bool_switch(&separateLogs)->default_value(separateLogs),
      text("usage_opt_separate_log").c_str())("email", po::value<std::string>(&notifyEmail),
                                              text("usage_opt_email").c_str());
  if (full)
    g.add_options()("verbose,v", po::value<uint64_t>(&verbosity)->implicit_value(1), text("usage_opt_verbose").c_str())(
        "completion,c", po::bool_switch(), text("usage_opt_completion").c_str());
  return g;
}

OptionGroup Options::helpGeneralOptions(bool full) {
  KW_GROUP("usage_hdr_general_opts");
  // This is the reduced general set for help and version. It has --help alone, plus debug,
  // verbosity, completion and self-upgrade in the full set.
  g.add_options()("help", text("usage_opt_help").c_str());
  if (full)
    g.add_options()("debug", po::bool_switch(&debug)->default_value(debug), text("usage_opt_debug").c_str())(
        "verbose,v", po::value<uint64_t>(&verbosity)->implicit_value(1), text("usage_opt_verbose").c_str())(
        "completion,c", po::bool_switch(), text("usage_opt_completion").c_str())(
        "disable-self-upgrade", po::bool_switch(&disableSelfUpgrade)->default_value(disableSelfUpgrade),
        text("usage_opt_no_self_upgrade").c_str());
  return g;
}

#undef KW_GROUP

// The first positional word is the command, and all the rest (-1 means unlimited) are selectors.
// The parser starts at argv[1], so the command word fills command again.
Options::positionals_t Options::commandPositionals() {
  positionals_t p;
  p.first.add_options()("command", po::value<std::string>(&command)->required(), "")(
      "selector", po::value<std::vector<std::string>>(&selectors), "");
  p.second.add("command", 1).add("selector", -1);
  return p;
}

// For commands without selectors, any word after the command has no positional slot, and the
// parser rejects it.
Options::positionals_t Options::commandWordPositional() {
  positionals_t p;
  p.first.add_options()("command", po::value<std::string>(&command)->required(), "");
  p.second.add("command", 1);
  return p;
}

// Levels: 0 is the plain help, 1 adds the common groups, above 1 gives the full groups, and above
// 99 is the parse set, which also holds the positionals and skips OS detection. An unknown name
// throws unknownCommand.
CommandDescription Options::describeCommand(const std::string& name, uint64_t level) {
  CommandDescription d;
  const bool full = level > 1;
  const std::vector<CommandInfo> table = commandTable();
  auto row = std::find_if(table.begin(), table.end(), [&](const CommandInfo& c) { return name == c.name; });
  if (row == table.end()) throw unknownCommand(name);
  // The command's own group is added first, so it is printed before the shared groups.
  if (row->group) d.add((this->*(row->group))());
  d.synopsis = row->synopsis;
  std::string description = text(row->keys.front());
  // For install the four keys join as k1, a blank line, k2, a line break, k3, a line break, k4.
  for (size_t i = 1; i < row->keys.size(); ++i) description += (i == 1 ? "\n\n" : "\n") + text(row->keys[i]);
  d.text = fillExamples(description);

  const bool helpOrVersion = name == "help" || name == "version";
  const bool listing = name == "list" || name == "list-all";
  // help and version get only the reduced general group, at every level.
  if (helpOrVersion) {
    d.add(helpGeneralOptions(full));
  } else if (level == 0) {
    // Level 0 shows only the command's own group, plus --repatch for update.
    if (name == "update") d.add(patchOptions(false));
  } else {
    d.add(downloadOptions(full));
    d.add(proxyOptions());
    // Detection runs only for help output, at levels up to 99. The parse set at level 100 keeps
    // the plain overrides as defaults.
    d.add(environmentOptions(level <= 99));
    // update, add and remove get patch options from level 1; install and upgrade get them only in
    // the full set. For example, install at level 1 gets none, and at level 2 gets both --repatch
    // and --skip-patch.
    if (name == "update" || name == "add" || name == "remove" || ((name == "install" || name == "upgrade") && full))
      d.add(patchOptions(full));
    // list and list-all show the skip options only in the full set.
    if (!listing || full) d.add(skipOptions(full));
    d.add(generalOptions(full));
  }
  // The positionals are added only above level 99, so help at the usual levels lists them in no
  // table.
  if (level > 99) {
    positionals_t p = name == "version" || name == "list-all" ? commandWordPositional() : commandPositionals();
    d.options.add(p.first);
    d.tables.add("", p.first.m_default_line_length, p.first);
    d.positionals = p.second;
  }
  // Only level 0 receives the verboseHint text.
  if (level == 0) d.verboseHint = text("usage_verbose");
  return d;
}

// ---- parsing

void Options::parseCommands(int argc, char** argv) {
  // The caller must pass a command word as argv[1]. A missing word, or one starting with '-', is
  // reported as an internal error.
  if (argc < 2 || !argv || !argv[1] || argv[1][0] == '-') throw internalError("Options", 1761);
  command = argv[1];
  handler_t handler = handlerOf(command);
  // The word is checked before parsing, so an unknown command fails before any option is read.
  if (!handler) throw unknownCommand(command);
  // The handler runs only after a parse without --help. With --help it is skipped, and the work
  // mode is set to command help instead.
  if (parseCommandOptions(argc, argv, parsedOptions)) (this->*handler)();
}

bool Options::parseCommandOptions(int argc, char** argv, po::variables_map& vm) {
  // Level 100 gives the full set with positionals, so every option any help level shows is
  // accepted on the line.
  CommandDescription d = describeCommand(command, 100);
  po::store(po::command_line_parser(argc, argv).options(d.options).positional(d.positionals).run(), vm);
  if (!vm.count("help")) {
    // notify checks the required options (command, and --components for add/remove), runs the
    // source and tries notifiers, and copies each value into its bound member.
    po::notify(vm);
    return true;
  }
  // On a --help line notify is skipped, so bound members keep their old values. The help verbosity
  // is therefore copied by hand: install --help -v gives 1.
  if (vm.count("verbose")) verbosity = vm["verbose"].as<uint64_t>();
  setWorkMode("help", WM_COMMAND_HELP);
  return false;
}

// Each stored token's pieces from splitCsv are appended in order. An absent option gives an empty
// list. The option must hold a vector of strings.
std::list<std::string> getListOption(const po::variables_map& vm, const std::string& name) {
  std::list<std::string> out;
  auto it = vm.find(name);
  if (it == vm.end()) return out;
  for (const std::string& word : it->second.as<std::vector<std::string>>()) out.splice(out.end(), splitCsv(word));
  return out;
}

// Only options written on the line are compared, so defaulted switches never conflict. The error
// is a po::error naming both options.
void rejectConflictingOptions(const po::variables_map& vm, const std::string& a, const std::string& b) {
  if (given(vm, a) && given(vm, b)) throw po::error((formatMessage("err_opt_conflict") % a % b).str());
}

// For example, --with without --preset throws, while --preset alone passes.
void requireOption(const po::variables_map& vm, const std::string& option, const std::string& required) {
  if (given(vm, option) && !given(vm, required))
    throw po::error((formatMessage("err_opt_requires") % option % required).str());
}

// ---- handlers

void Options::commandInstall() {
  // These checks come before any mode is set, so a rejected line changes none of the state set
  // here.
  rejectConflictingOptions(parsedOptions, "preset", "components");
  requireOption(parsedOptions, "with", "preset");
  requireOption(parsedOptions, "without", "preset");
  // dry-run only lists the packages. A real run installs and switches status messages to the
  // install_ prefix.
  if (on(parsedOptions, "dry-run")) {
    setQueryCommand(command, QC_SHOW_PACKAGES);
  } else {
    setQueryCommand(command, QC_INSTALL);
    Reporter::statusPrefix = "install_";
  }
  commandKind = CK_INSTALL;
}

void Options::commandUpgrade() {
  setWorkMode(command, WM_COMMAND_LINE);
  commandKind = CK_UPGRADE;
}

void Options::commandUpdate() {
  // dry-run chooses package listing over install; unlike install, update leaves the status prefix
  // unchanged.
  setQueryCommand(command, on(parsedOptions, "dry-run") ? QC_SHOW_PACKAGES : QC_INSTALL);
  commandKind = CK_UPDATE;
}

void Options::commandAddRemove() {
  // Same choice as install: either listing only, or install with the install_ status prefix.
  if (on(parsedOptions, "dry-run")) {
    setQueryCommand(command, QC_SHOW_PACKAGES);
  } else {
    setQueryCommand(command, QC_INSTALL);
    Reporter::statusPrefix = "install_";
  }
  commandKind = CK_ADD_REMOVE;
}

void Options::commandList() {
  // --presets excludes both --components and --options, while --components with --options is
  // allowed, as the synopsis shows.
  rejectConflictingOptions(parsedOptions, "presets", "components");
  rejectConflictingOptions(parsedOptions, "presets", "options");
  workMode = WM_COMMAND_LINE;
}

// The query always uses the fixed name list-all.
void Options::commandListAll() { setQueryCommand("list-all", QC_ALL_RELEASES); }

// "help install" gives help for install. "help" alone, or help with several selectors, gives the
// list of commands.
void Options::commandHelp() { setWorkMode(command, selectors.size() == 1 ? WM_COMMAND_HELP : WM_COMMAND_LIST); }

void Options::commandVersion() { setWorkMode(command, WM_VERSION); }

bool Options::isCompletionRun() const {
  // Needs the command-help mode and --completion; --debug turns completion off. It reads
  // parsedOptions, so it is meaningful only after parseCommands.
  return workMode == WM_COMMAND_HELP && !debug && on(parsedOptions, "completion");
}

// ---- the program's own command line

std::string getCommandLine() {
  std::string line;
  // Each argument is shell-quoted and followed by one space, so the line ends in a space. The loop
  // stops at argc or at the first null entry, and gives an empty string when argv is null.
  for (int i = 0; Options::argv && i < Options::argc && Options::argv[i]; ++i) line += shellQuote(Options::argv[i]) + " ";
  return line;
}

// The program's own command line, with the web-interface, SSL and no-browser flags appended.
std::string getWebInterfaceCommandLine() { return getCommandLine() + " --web-interface --with-ssl --disable-browser"; }
