// English texts, chunk 1: command-line help, wizard pages, progress, status and
// error-report lines, installation and dependency messages.
// err_rc_param is assigned again by chunk 3, whose text is the one in force.
#include "messages/Messages.h"

// Fills the English message table by calling set once per key with its text, in four groups:
// command-line and per-command help, text-mode wizard prompts and pages, download, patch, status
// and error-report lines, then installation, dependency and operating-system notices. The method
// only stores strings; it formats nothing and checks no key. Some texts carry positional
// placeholders such as %1%, %2% and %3%, and others carry printf-style fields such as %s and %.2f.
// Whoever formats a text must pass arguments that match its placeholders in number, order and
// kind.
void Messages::messages_rep::load_en_US_1() {
  // Command-line help.
  set("usage_header",
      "Usage: installer [OPTIONS]\n\n"
      "Run the Korvu Installer without options to start it as an interactive wizard.\n\n");
  set("usage_download",
      " Download options:\n"
      "    --source <URL or absolute path>\n"
      "                         Install from the given source: the URL of a mirror, or an\n"
      "                         absolute path to a directory that holds the top-level\n"
      "                         products.inf3 file.\n"
      "                         Examples:\n"
      "                           --source https://updates.example.com/\n"
      "                           --source /root/vellacore/\n"
      "                           --source https://updates2.example.com/\n"
      "                           --source C:\\Korvu\\mirror\n\n"
      "    --target <dir>       Store temporary downloaded files in the given directory.\n"
      "                         Example:\n"
      "                           --target /root/vellacore/\n\n"
      "    --download-retry-count <number>\n"
      "                         Maximum number of retries of a download.\n\n");
  set("usage_proxy",
      " Proxy server options:\n"
      "    --proxy-host <host>  HTTP(S) proxy server domain name or IP address.\n\n"
      "    --proxy-port <port>  Proxy server port number.\n\n"
      "    --proxy-user <user>  Set username for authorization at the proxy server.\n\n"
      "    --proxy-password <password>\n"
      "                         Set password for authorization at the proxy server.\n\n");
  set("usage_selectors",
      " Options for selecting a product and its version:\n"
      "    --select-product-id <product id>\n"
      "                         Select the product by its ID. Run the installer with\n"
      "                         --show-all-releases to see the list of product IDs. The\n"
      "                         option is order-sensitive: it must come before\n"
      "                         --select-release-id, --select-release-latest or\n"
      "                         --select-release-current.\n\n"
      "    --select-release-id <release id>\n"
      "                         Select the product version by its release ID.\n\n"
      "    --select-release-latest\n"
      "                         Select the latest version of the product that is\n"
      "                         available for this operating system within the selected\n"
      "                         release tiers.\n\n"
      "    --select-release-current\n"
      "                         Select the version of the product that is installed.\n\n"
      "    --tier <tiers>       Show and select only versions of the given\n"
      "                         comma-separated release tiers.\n"
      "                         Example:\n"
      "                           --tier stable,release,testing\n\n"
      "    --all-versions       Do not filter versions by release tiers. Since Korvu\n"
      "                         Installer version 3.11, every product version belongs to\n"
      "                         one or more release tiers. By default, only the latest\n"
      "                         versions of the tiers \"stable,release,current\" and the\n"
      "                         installed version are shown.\n\n");
  set("usage_install",
      " Product and components installation options:\n"
      "    --installation-type <type name>\n"
      "                         Install a predefined set of components. Use it only for\n"
      "                         the first installation of a product.\n"
      "                         Examples:\n"
      "                           --select-product-id korvu --select-release-latest\n"
      "                             --installation-type Typical\n"
      "                           --select-product-id korvu --select-release-latest\n"
      "                             --tier stable --installation-type Full\n\n"
      "    --install-component <component id>\n"
      "                         Install the given component. Use it for the first\n"
      "                         installation of a product with all the components you\n"
      "                         list, or to add components to an installed product.\n"
      "                         Examples:\n"
      "                           Install Korvu 12.5.30 with the components panel,\n"
      "                           phpgroup and web-hosting:\n"
      "                             --select-release-id KORVU_12_5_30\n"
      "                             --install-component panel\n"
      "                             --install-component phpgroup\n"
      "                             --install-component web-hosting\n"
      "                           Add the component java to the installed Korvu:\n"
      "                             --select-product-id korvu --select-release-current\n"
      "                             --install-component java\n\n"
      "    --set-option <setting_name>=<setting_value>\n"
      "                         Change a setting of a component. Run the installer with\n"
      "                         --show-options to see the available settings.\n\n");
  set("usage_remove",
      " Product and components removal options:\n"
      "    --remove-component <component id>\n"
      "                         Remove the given component.\n"
      "                         Examples:\n"
      "                           Remove the component horde:\n"
      "                             --select-product-id korvu --select-release-current\n"
      "                             --remove-component horde\n"
      "                           Replace qmail by postfix:\n"
      "                             --select-product-id korvu --select-release-current\n"
      "                             --remove-component qmail --install-component postfix\n\n"
      "    --remove-everything  Remove all components of the selected version, which\n"
      "                         uninstalls the product.\n"
      "                         Example:\n"
      "                           --select-product-id korvu --select-release-current\n"
      "                             --remove-everything\n\n");
  set("usage_upgrade",
      " Options for updating and upgrading a product:\n"
      "    --upgrade-installed-components\n"
      "                         Update or upgrade the installed components of the\n"
      "                         selected product version.\n"
      "                         Examples:\n"
      "                           Install the latest updates of the installed version:\n"
      "                             --select-product-id korvu --select-release-current\n"
      "                             --upgrade-installed-components\n"
      "                           Upgrade to Korvu 12.5.30:\n"
      "                             --select-release-id KORVU_12_5_30\n"
      "                             --upgrade-installed-components\n\n"
      "    --reinstall-patch    Force the reinstallation of the patch of the selected\n"
      "                         products while updating them.\n"
      "                         Example:\n"
      "                           --select-product-id korvu --select-release-current\n"
      "                             --upgrade-installed-components --reinstall-patch\n\n");
  set("usage_no_warn",
      " Options to suppress warnings:\n"
      "    --no-space-check     Install even when there is not enough free disk space.\n\n"
      "    --skip-components-check\n"
      "                         Do not run the environment validation scripts, including\n"
      "                         the pre-upgrade check. Use it in unattended mode.\n\n");
  set("usage_list",
      " Options for listing entities available at installation source:\n"
      "    --show-releases      Show the product versions available for this operating\n"
      "                         system: their release IDs, descriptions and tiers. The\n"
      "                         first column is a product ID for --select-product-id, the\n"
      "                         second one is a release ID for --select-release-id, and\n"
      "                         the tiers suit --tier.\n\n"
      "    --show-all-releases  Show all product versions of the installation source, in\n"
      "                         the same format.\n\n"
      "    --show-os-list       Show the operating systems supported by the installation\n"
      "                         source.\n\n"
      "    --show-installation-types\n"
      "                         Show the installation types of the selected product\n"
      "                         version.\n\n"
      "    --show-components    Show the names, installation status and descriptions of\n"
      "                         the components. Use these names with --install-component\n"
      "                         and --remove-component.\n\n"
      "    --show-options       Use only together with --show-components: show the\n"
      "                         installation settings of the components.\n\n"
      "    --show-packages      Do not perform the operation. Instead, show the packages\n"
      "                         that would be installed, updated or removed, marked with\n"
      "                         [I], [U] and [R] respectively.\n\n");
  set("usage_automation",
      " Options for interaction with other software and automating updates:\n"
      "    --enable-xml-output  Format all output as XML. In this mode, the exit code is\n"
      "                         always zero and all errors are reported inside the XML.\n\n"
      "    --query-status       Tell whether Korvu Installer is active: the answer begins\n"
      "                         with \"BUSY:\" while it runs (XML status \"query_busy\"),\n"
      "                         and the exit code is 0 either way.\n\n"
      "    --check-updates      Show the releases to which the installed version can be\n"
      "                         updated or upgraded.\n"
      "                         Example:\n"
      "                           --select-product-id korvu --check-updates\n\n"
      "    --no-daemon          Run the installation in the foreground.\n\n");
  set("usage_web",
      " Web interface options:\n"
      "    --web-interface      Open the web-based installation wizard in a web browser.\n\n"
      "    --ssl-cert <file.pem>\n"
      "                         Secure the connections with the certificate in the given\n"
      "                         file.\n\n"
      "    --without-ssl        Do not secure the connections to the web-based wizard.\n\n");
  set("usage_override",
      " Options to override detected operating system environment:\n"
      "    --override-os-name <arg>\n"
      "                         Override the detected operating system name.\n\n"
      "    --override-os-vendor <arg>\n"
      "                         Override the detected operating system vendor.\n\n"
      "    --override-os-version <arg>\n"
      "                         Override the detected operating system version.\n\n"
      "    --override-os-arch <arg>\n"
      "                         Override the detected operating system architecture.\n\n"
      "    --override-environment <arg>\n"
      "                         Override the detected environment. Possible values:\n"
      "                         'dedicated' and 'qv'.\n\n");
  set("usage_console",
      " Interactive console user interface options:\n"
      "    --no-clear           Do not clear the screen when moving between\n"
      "                         wizard's pages.\n\n");
  set("usage_feedback",
      " Feedback control options:\n"
      "    --enable-feedback    Start the automatic submission of reports about issues\n"
      "                         that occur during installation, upgrade and use of the\n"
      "                         product. Applies to all further operations.\n\n"
      "    --disable-feedback   Stop the automatic submission of reports about issues\n"
      "                         that occur during installation, upgrade and use of the\n"
      "                         product. Applies to all further operations.\n\n");
  set("usage_logging",
      " Logging control options:\n"
      "    --notify-email <email>\n"
      "                         Email address to send reports to after Korvu Installer\n"
      "                         completes a task.\n\n"
      "    --truncate-log       Clear the log file on each Korvu Installer startup.\n\n"
      "    --separate-log       Use a new log file on each Korvu Installer startup.\n\n"
      "    --debug              Maximize log file verbosity.\n\n");
  set("usage_help",
      " Options to get information about Korvu Installer:\n"
      "    --version            Show the Korvu Installer's version.\n\n"
      "    --usage,\n"
      "    --help,\n"
      "    --help-options       Show this help page.\n\n");
  set("usage_obsolete",
      " Obsolete options:\n"
      "    --disable-korvu-sys-updates\n"
      "                         Do not use the operating system updates shipped with the\n"
      "                         products.\n\n"
      "    --install-everything\n"
      "                         Install all components of the selected version. Use\n"
      "                         '--installation-type Full' instead where the product has\n"
      "                         this type.\n\n"
      "    --mirror-os <id>     Mirror the packages for the given operating system. To\n"
      "                         set up a mirror, use the tool described at:\n"
      "                           https://kb.example.com/korvu/mirror-setup\n\n"
      "    --add-source <type,priority,url[,username,environment variable with password]>\n"
      "                         Add a package source of the type repodata or directory.\n"
      "                         Obsolete: configure the system package manager instead.\n\n"
      "    --show-additional-source-types\n"
      "                         Show the types of additional package sources.\n\n"
      "    --show-additional-sources\n"
      "                         Show the additional package sources.\n\n"
      "    --disable-major-updates\n"
      "                         Install only patches in batch mode. Off by default. Not\n"
      "                         recommended.\n\n"
      "    --allow-kernel-install\n"
      "                         Allow kernel upgrades, which are not made by default. A\n"
      "                         new kernel is installed beside the old one.\n\n"
      "    --install-system-only\n"
      "                         Install only the system packages that the product needs.\n"
      "                         For modern product versions, the product packages are\n"
      "                         always installed as well.\n\n");
  set("usage_end",
      "See 'installer help' for information on a command-based interface.\n"
      "If this command fails, download the latest version of Korvu Installer from\n"
      "https://www.example.com/downloads/installer/\n");
  set("usage_commands",
      "Usage: installer COMMAND [OPTIONS]\n\n"
      "Install, update or upgrade Korvu.\n"
      "If no command is specified, Korvu Installer will start in interactive mode.\n\n"
      "Commands:\n"
      "    list      Show available products, releases, components, or presets\n"
      "    list-all  Show all products and releases\n"
      "    install   Install a product\n"
      "    update    Update an installed product\n"
      "    add       Add components to an installed product\n"
      "    remove    Remove components from an installed product\n"
      "    upgrade   Upgrade an installed product\n"
      "    version   Show Korvu Installer version information\n"
      "    help      Show help for a given command or list all commands\n\n"
      "See 'installer help COMMAND' for more information on a specific command.\n"
      "See 'installer --help-options' for extended option-based interface.\n");
  set("usage_cmd_prefix", "Usage: installer ");
  set("usage_cmd_version", "Show Korvu Installer version information.");
  set("usage_cmd_help", "Show help for a given command or list all commands.");
  set("usage_cmd_list_all", "List all products and releases available from the installation source.");
  set("usage_cmd_list", "List entities available for current OS: products, releases, components or presets.");
  set("usage_cmd_list_tail",
      "Examples:\n"
      "  List available products:\n"
      "    list\n"
      "  List latest available Korvu releases with default tiers:\n"
      "    list %1%\n"
      "  List all available Korvu releases:\n"
      "    list %1% all\n"
      "  List latest available Korvu preview release (with 'testing' tier):\n"
      "    list %1% testing\n"
      "  List components in Korvu %2% (selected by product id and version):\n"
      "    list %1% %2%\n"
      "  List installation presets in Korvu %2% (selected by release id):\n"
      "    list %3% --presets\n");
  set("usage_cmd_install", "Install a product using a specific set of components.");
  set("usage_cmd_install_tail",
      "Examples:\n"
      "  Install recommended set of components of the latest generally available\n"
      "  release of Korvu:\n"
      "    install\n"
      "  Install latest available preview release of Korvu:\n"
      "    install testing\n"
      "  Install Korvu %2% (selected by version):\n"
      "    install %1% %2%\n"
      "  Install full set of Korvu components without Java support and Horde webmail\n"
      "  (release is selected by ID):\n"
      "    install %3% --preset Full --without java horde\n");
  set("usage_cmd_upgrade", "Upgrade an installed product.");
  set("usage_cmd_upgrade_tail",
      "Examples:\n"
      "  Upgrade to Korvu %2% (selected by product ID and version):\n"
      "    upgrade %1% %2%\n"
      "  Upgrade to Korvu %2% (selected by release ID):\n"
      "    upgrade %3%\n"
      "  Upgrade to the latest available stable Korvu release:\n"
      "    upgrade %1% stable\n");
  set("usage_cmd_update", "Update an installed product and apply latest patch version.");
  set("usage_cmd_update_tail",
      "Examples:\n"
      "  Install latest available updates for all installed products:\n"
      "    update\n"
      "  Update Korvu installation and apply latest patch version:\n"
      "    update %1%\n"
      "  Update Korvu and reinstall latest patch version:\n"
      "    update %1% --repatch\n"
      "  Install only Korvu updates, don't update other services managed by Korvu\n"
      "  if possible (applicable only to the '%1%' product):\n"
      "    update --panel-only\n");
  set("usage_cmd_add", "Add components to an installed product.");
  set("usage_cmd_remove", "Remove components from an installed product.");
  set("usage_cmd_add_remove_tail", "PRODUCT must be specified unless there is only one product installed.\n");
  set("usage_selector",
      "Each SELECTOR is one of the following:\n"
      "  product ID,       e.g. '%1%'\n"
      "  release tier,     e.g. 'stable' or 'all' for no tier filter\n"
      "  release version,  e.g. '%2%'\n"
      "  release ID,       e.g. '%3%'\n\n"
      "Use the 'list' command to check which selectors are valid.\n");
  set("usage_components",
      "Options that accept COMPONENTS are multivalue.\n"
      "All of the following are valid usage examples:\n"
      "  --components postfix --components dovecot\n"
      "  --components postfix dovecot\n"
      "  --components postfix,dovecot\n");
  set("usage_product",
      "PRODUCT is a product ID selector, e.g. '%1%'.\n"
      "Use the 'list' command to check which product IDs are valid.\n");
  set("usage_verbose",
      "To see the full list of available options, add '--verbose' or '-v' to the command line.");
  set("usage_hdr_command_opts", "Command options");
  set("usage_hdr_general_opts", "General options");
  set("usage_hdr_download_opts", "Download options");
  set("usage_hdr_proxy_opts", "Proxy options");
  set("usage_hdr_patch_opts", "Patching options");
  set("usage_hdr_skip_opts", "Options to disable behavior aspects");
  set("usage_hdr_env_opts", "Options to override detected operating system environment");
  set("usage_opt_source",
      "Installation source: a mirror URL or an absolute path to a directory containing top-level "
      "products.inf3 file");
  set("usage_opt_target", "Directory to store temporary downloaded files");
  set("usage_opt_tries", "Maximum number of retries for download operations");
  set("usage_opt_ext", "URL of the Korvu extensions catalog endpoint");
  set("usage_opt_proxy_host", "HTTP(S) proxy server domain name or IP address");
  set("usage_opt_proxy_port", "Proxy server port number");
  set("usage_opt_proxy_user", "Proxy server user name");
  set("usage_opt_proxy_pass", "Proxy server user password");
  set("usage_opt_repatch", "Force reapplying the latest patch version");
  set("usage_opt_skip_patch", "Do not apply patch");
  set("usage_opt_skip_examine", "Do not run environment and product state validation scripts");
  set("usage_opt_skip_gpg", "Do not verify package GPG signatures");
  set("usage_opt_skip_cleanup", "Do not clean up package repositories on exit");
  set("usage_opt_no_self_upgrade", "Do not allow Korvu Installer to self-upgrade or self-downgrade");
  set("usage_opt_help", "Show this help message");
  set("usage_opt_xml",
      "Format output as XML. Exit code is always zero and all errors are reported as part of XML "
      "in this mode");
  set("usage_opt_debug", "Maximize log file verbosity");
  set("usage_opt_truncate_log", "Clear the log file on each Korvu Installer startup");
  set("usage_opt_separate_log", "Use a new log file on each Korvu Installer startup");
  set("usage_opt_email", "Email address to send report to after Korvu Installer finishes");
  set("usage_opt_verbose", "Make help message more verbose");
  set("usage_opt_completion", "Output machine-readable options list instead of help message for a command");
  set("usage_opt_override_os_name", "Override the detected operating system name");
  set("usage_opt_override_os_vendor", "Override the detected operating system vendor");
  set("usage_opt_override_os_version", "Override the detected operating system version");
  set("usage_opt_override_os_arch", "Override the detected operating system architecture");
  set("usage_opt_override_env", "Override the detected environment (possible values: 'dedicated', 'qv')");
  set("usage_opt_list_presets", "Show available installation preset names");
  set("usage_opt_list_components", "Show available components and their installation status");
  set("usage_opt_list_options", "Show available installation settings for each component");
  set("usage_opt_dry_run",
      "Do not actually perform the operation. Instead show packages that will be installed, "
      "updated, or removed, marked with [I], [U], and [R] respectively");
  set("usage_opt_install_preset",
      "Install a predefined set of components. Use the 'list' command with '--presets' option to "
      "check available presets");
  set("usage_opt_install_with", "Add components to the selected preset");
  set("usage_opt_install_without", "Subtract components from the selected preset");
  set("usage_opt_install_components", "Install specified components");
  set("usage_opt_install_options",
      "Change settings for product components. Use the 'list' command with '--options' option to "
      "check available settings");
  set("usage_opt_update_panel_only",
      "Update only Korvu packages, do not update third-party services if possible");
  set("usage_opt_addremove_components", "Add or remove the specified components");

  // Text-mode wizard.
  set("question_continue", "Do you want to continue?");
  set("wizard_current_settings", "Current settings:");
  set("wizard_no_item_num", "There is no item with this number in the list.");
  set("wizard_no_such_file", "There is no such file or directory");
  set("yesno_retry", "Type Y for yes or N for no");
  set("message_press_enter", "(press Enter to continue)");
  set("message_enter_url", "Enter URL: ");
  set("kernel_in_install_list", "The installation of the new kernel is required.\n");
  set("kernel_update_question",
      "Do you want to install the new system kernel?\n"
      "You will need to restart your system after installation of the new kernel.");
  set("wizard_legend_header", "Available actions:");
  set("wizard_legend_f_forward", "(F) Go forward");
  set("wizard_legend_b_back", "(B) Go back");
  set("wizard_legend_q_quit", "(Q) Cancel installation");
  set("wizard_legend_s_advanced_settings", "(S) Show advanced settings");
  set("wizard_legend_a_select_all", "(A) Select all");
  set("wizard_legend_d_deselect_all", "(D) Deselect all");
  set("wizard_legend_f_forward_specify_params", "(F) Go forward and specify parameters for all components");
  set("wizard_legend_f_forward_skip_params", "(F) Go forward and skip parameters specification");
  set("wizard_legend_u_specify_undefined_params", "(U) Go forward and specify undefined parameters only");
  set("wizard_legend_r_redefine_params_all", "(R) Redefine parameters for all components");
  set("wizard_legend_r_redefine_params_one", "(R) Redefine the values I just entered");
  set("wizard_legend_s_show_packages", "(S) Show the list of packages");
  set("wizard_prompt_action", "Select an action");
  set("wizard_prompt_action_retry", "Type one of the characters from the legend above");
  set("wizard_prompt_action_or_number", "Select an action or a number");
  set("wizard_prompt_action_or_number_retry",
      "Type a number or a character of the action from the legend above");
  set("wizard_prompt_number", "Select a number");
  set("wizard_prompt_number_retry", "Type a number from the list above to select an item");
  set("hello_page_hdr",
      "The Korvu Installation and Upgrade Wizard will guide you through\n"
      "the installation or upgrade process.");
  set("hello_page_body",
      "------ IMPORTANT ------\n\n"
      "* A new installation of products should be performed on clean servers only.\n\n"
      "* Back up your data before upgrading Korvu.\n\n"
      "* By using this wizard, you agree to the terms and conditions published at\n"
      "  https://www.example.com/legal/terms\n"
      "  and to the Korvu End User License Agreement.\n");
  set("source_product_source", " Install products from: ");
  set("source_target_dir", " Store downloaded files in: ");
  set("source_from_korvu", "official Korvu updates server");
  set("source_from_network", "other network site");
  set("source_from_local", "local media");
  set("proxy_no_proxy", " Do not use proxy.");
  set("proxy_proxy_host", " Use proxy at (host:port) ");
  set("proxy_no_auth", " Do not use proxy authentication");
  set("proxy_auth", " Authenticate at proxy as user ");
  set("settings_download_retries", " The maximum number of retries during downloading: ");
  set("settings_page_hdr", "Advanced Settings");
  set("settings_page_body",
      "You can set the location of the product packages, the directory for downloaded\n"
      "files, the proxy server and the download settings on the command line or in the\n"
      "configuration file:\n\n"
      " Command line               | Configuration file         | Summary\n"
      " ---------------------------+----------------------------+---------------------\n"
      " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
      " --target <dir>             | TARGET = <dir>             | downloads directory\n"
      " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
      " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
      " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
      " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
      " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n\n"
      "To change the settings, restart the installer with the new settings.\n"
      "The command-line options are described on the page shown by '--help-options'.\n");
  set("settings_page_cfg", "The installer configuration file location: ");
  set("question_show_settings",
      "This may be caused by a problem with the installation source, your connection or the "
      "installer settings.\n"
      "The installer will quit due to an unrecoverable error.\n"
      "Would you like to view the current installer settings and how to change them?");
  set("releases_page_hdr", "Select the products to install and their versions");
  set("releases_page_body", "The following product versions are available:");
  set("releases_no_avail",
      "Installation will not continue because your operating system\n"
      "\"%s\" is not supported.\n\n"
      "Refer to Korvu release notes for the complete list\n"
      "of supported operating systems.\n");
  set("releases_no_selected", "No product version was selected.");
  set("releases_upgrade_request1", "You have the product version ");
  set("releases_upgrade_request2",
      " installed.\n"
      "Do you want to upgrade it?");
  set("insttypes_page_hdr", "Select the installation type");
  set("insttypes_page_hdr1", "Select the installation type for %s");
  set("insttypes_page_body", "Installation types for the product:");
  set("components_page_hdr", "Primary components list");
  set("components_page_hdr1", "Main components list for ");
  set("components_page_body1", "Show components for the product:");
  set("components_page_body2", "Please select the components of %s you want to install:");
  set("components_page_body3", "Select the components you want to install:");
  set("components_page_num_selected", "%s of %s components selected");
  set("components_page_bottom_toggle_components", "Enter a number to toggle the respective component.");
  set("components_page_bottom_toggle_groups",
      "Enter a number to toggle the respective component or view the group (marked with <+>).");
  set("components_toggle_also", "To toggle this component state you also need to");
  set("components_install_also", "install or upgrade the following components: ");
  set("components_remove_also", "remove the following components: ");
  set("components_unmark_also", "deselect the following components: ");
  set("components_install_remove_them", "Do you want to do this?");
  set("components_atleast_one", "To continue, you must select at least one component.");
  set("components_deny_implicit_remove",
      "To remove this component, you need first to remove components that cannot be implicitly removed: ");
  set("need_also_message",
      "The components you selected will require installation of packages from the following components: \n");
  set("need_also_remove_message",
      "The components you selected will require removal of packages from the following components: \n");
  set("options_page_hdr", "Components Parameters Specification");
  set("options_page_body1",
      " components selected for installation require that you specify certain settings.\n");
  set("options_page_body2", "Parameters for %s components require specification.\n");
  set("options_page_body3", "Now you need to define each parameter you will be asked for.\n");
  set("options_page_body4", "Parameters for all components have already been defined.\n");
  set("options_page_body5",
      "\n"
      "Component '%s': all required parameters were defined.\n");
  set("options_page_body6",
      "\n\n"
      "%s) Component: %s\n\n");
  set("options_select_all_IPs", "Use all IP addresses");
  set("packages_page_hdr", "Preparing Your System for Product Installation");
  set("packages_page_body_install",
      "There are %s packages required for the product to function properly which\n"
      "were not found in your system.\n");
  set("packages_page_body_upgrade",
      "There are %s packages that need to be upgraded\n"
      "in order to install the product.\n");
  set("packages_page_body_remove", "There are %s packages that are installed, but will be removed.\n");
  set("packages_install_kernel", "Warning: a new system kernel needs to be installed.");
  set("packages_no_reqpackages",
      "No additional packages are required for installation of the selected components.");
  set("diskspace_page_hdr", "Determining the amount of free disk space");
  set("diskspace_page_required_in_dirs", "The following amount of disk space is required in directories:\n");
  set("diskspace_page_total_required", "Total required: %.2f Mb, available %.2f Mb.\n");
  set("diskspace_page_need_free", "You need to free up %.2f Mb.\n");
  set("diskspace_page_dir_required", "%s: %.2f Mb.\n");
  set("err_no_pagers", "Warning: Unable to find neither 'less' nor 'more' utilities.");
  set("select_item_number", "To select an item, type the respective number");
  set("retype_password", "Retype password: ");
  set("ask_customer_feedback",
      "Would you like to help Korvu make better products by sending information \n"
      "about issues occurred, including installation and upgrade issues?");

  // Program name, progress, status and error reports.
  set("Kitwright", "Korvu Installer");
  set("download_file", "Downloading file ");
  set("download_total_progress", "(%s of %s) ");
  set("download_retry_progress", " (retry %s of %s)");
  set("download_completed", "completed.");
  set("download_done", "was finished.");
  set("download_retry", "%s. Will retry in %s second(s)...");
  set("download_all_done", "All files were downloaded.");
  set("mu_patching_file", "Patching file ");
  set("mu_executing", "Executing     ");
  set("mu_total_progress", "(%s of %s) ");
  set("mu_all_done", "All patches were applied.");
  set("progress_stage_init", "Korvu Installer was started");
  set("progress_stage_prep", "Preparing the system");
  set("progress_stage_resolv", "Resolving package");
  set("progress_stage_download", "Downloading packages");
  set("process_update_yum", "Trying to update the Yum utility...");
  set("process_clean_space", "Removing temporary files...");
  set("process_install_patches", "Installing patches...");
  set("process_patches_installed", "Patches were installed successfully.");
  set("process_done", "done");
  set("process_failed", "failed");
  set("process_collecting_error_details", "Collecting error details into the log file...");
  set("dpkg_register_new_arch", "Registering %s architecture support");
  set("process_apt_get_update", "Synchronizing the Debian APT package index files...");
  set("process_configure_zypper_sources", "Configuring zypper sources...");
  set("process_restore_zypper_sources", "Restoring zypper sources...");
  set("status_not_locked", "Korvu Installer is not running.");
  set("status_locked_by_another", "Update operation was locked by another update process.");
  set("status_daemon_launched", "Korvu Installer daemon was launched.");
  set("status_busy", "Another instance of Korvu Installer is already running.");
  set("status_daemon_launch_error",
      "Unable to launch the web server. Please, check the reason in the Korvu Installer log.");
  set("error_sys_stable", "Not all packages were installed.");
  set("error_sys_unsure",
      "Warning! Not all packages were installed.\n"
      "Please check if your system services are operable.");
  set("error_sys_broken", "Attention! Your software might be inoperable.");
  set("error_rep_none", "");
  set("error_rep_again", "Please try to install packages again later.");
  set("error_supp_none", "Please resolve this issue and try to install the packages again.");
  set("error_supp_maybe",
      "Please resolve this issue and try to install the packages again.\n"
      "If you cannot resolve the issue on your own, contact product technical support for assistance.");
  set("error_supp_need", "Please contact product technical support.");
  set("error_supp_contacts", "You can contact technical support in the following ways:\n\n");
  set("error_supp_contacts_form",
      "- Submit a request through an online form at\n"
      "    %s\n\n");
  set("error_supp_contacts_email",
      "- Send an email message to\n"
      "    %s\n\n");
  set("error_supp_contacts_phone",
      "- Call \n"
      "    %s\n\n");
  set("err_get_free_space", "Warning: Unable to determine the amount of free disk space: ");
  set("err_send_mail", "Warning: Failed to send the installation report by email.");
  set("user_canceled", "Interrupted by user");
  set("warn_signal_after_result",
      "Warning: a termination signal (number %s) came after the run's result was given; that result stands.");
  set("not_canceled_yet", "Unable to stop the process in the background. The task is in progress.");
  set("goto_webinterface_url",
      "\n"
      "Web interface is now started.\n"
      "  Please visit %s in your browser.\n\n");
  set("webinterface_exit_by_timeout", " Korvu Installer was closed because of a long period of inactivity.");
  set("mirroring_mode_is_deprecated",
      "Warning: The mirroring function may be removed from future versions of\n"
      "Korvu Installer. To learn how to set up mirrors with the rsync utility, see\n"
      "the knowledge base article at\n"
      "https://kb.example.com/korvu/mirror-setup");
  set("press_enter_to_exit", "Press ENTER to exit ...");
  set("download_ext_catalog_feed", "Downloading Extensions Catalog feed...");

  // Installation, dependencies and products.
  set("examine_presetup", "Checking Components Before Updating");
  set("examine_postsetup", "Checking Components After Updating");
  set("examine_perform", "Launching component checkers...");
  set("examine_unpassed", "Components validation detected at least one important issue:");
  set("examine_skip_yesno",
      "Proceeding with installation or upgrade without resolving the issues\n"
      "that were found can corrupt your data.\n");
  set("check_system_packages", "Checking for installed packages... ");
  set("read_system_packages", "Retrieving information about the installed packages... ");
  set("hostname_check_failed",
      "Your host name must resolve to the correct IP address of your server, unless you are "
      "using network address translation (NAT).\n\n"
      "Please quit Korvu Installer, fix the host name resolution problem,\n"
      "and then try installing again.\n"
      "You can skip the hostname check and continue the installation, however,\n"
      "in such a case, the installer cannot guarantee successful installation.\n");
  set("releases_reporter_no_updates",
      "There are no updates. You have up-to-date versions of installed components.");
  set("releases_reporter_list_empty", "There are no suitable product versions.");
  set("components_allready_installed",
      "You already have the latest version of product(s) and all the selected components\n"
      "installed. Installation will not continue.");
  set("system_native_pkg_managers_disabled",
      "The use of native package managers (such as yum and zypper) is not supported\n"
      "by the product being installed.\n");
  set("freebsd_configurator_remove_packages", "Removing unnecessary packages from the system...");
  set("install_start", "Applying changes to the system");
  set("install_remove", "Removing the package ");
  set("install_install_package", "Installing the package ");
  set("install_install_port", "Installing the port ");
  set("install_upgrade_port", "Upgrading the port ");
  set("install_ok", "The changes were applied successfully.");
  set("install_error", "Some errors were encountered during installation.");
  set("install_again",
      "Notice: A new product build was released while Korvu Installer was installing the packages.\n"
      "Would you like to install it?");
  set("err_port_mtime", "Failed to retrieve the port creation time from ");
  set("err_stat_file", "Failed to obtain information about the file %s: %s");
  set("err_rm_tmpdir", "Warning: Failed to remove the temporary directory ");
  set("err_read_prodsinfo", "Failed to read product information from the file ");
  set("checking_comps_status", "Detecting installed product components.");
  set("err_set_proxyvar", "Warning: Failed to set the http_proxy environment variable.");
  set("checking_deps", "Checking whether the package dependencies are resolved.");
  set("installling_pkgs", "Installing packages");
  set("searching_need_pkgs", "Determining the packages that need to be installed.");
  set("installing_pkglist", "Installing the following packages:");
  set("err_no_librpm", "Error: Unable to install RPM packages without librpm.");
  set("err_comp_version", "Error: Unable to detect version of the installed component ");
  set("err_apt_reference",
      "Warning: Korvu Installer's configuration file contains a wrong reference\n"
      "to APT packages repository. Therefore, this repository will not be mirrored.");
  set("err_rc_param", "Unknown parameter in the rc file: ");
  set("warn_deprecated_option", "Warning: Command line or configuration file option '%s' is deprecated.");
  set("err_chk_md5", "Failed to calculate a checksum for the file ");
  set("new_build_avail", "Warning: A new product build is available at the server.");
  set("read_dir_pkglist", "Reading a list of packages from the directory ");
  set("read_dir_pkginfo", "Reading the information about the packages from the %s directory...");
  set("qvagent_using", "Qovara containers were detected. Trying to connect to QVAgent...");
  set("err_qvagent_connect_rsn", "Warning: Failed to connect to QVAgent: ");
  set("err_qvagent_connect", "Warning: Failed to connect to QVAgent.");
  set("qvagent_ready", "Connected to QVAgent successfully.");
  set("no_base_ob", "Warning: An OB template for the base component was not found on the node.");
  set("std_tmpl_detected",
      "Warning: Unable to install the product using OB templates because the standard templates "
      "were found inside the Container.");
  set("installing_using_ob", "Installing the selected component using OB templates.");
  set("qvagent_succeed", "QVAgent has installed the packages successfully.");
  set("err_qvagent_resp", "Warning: A malformed response was received from QVAgent.");
  set("reading_node_oblist", "Reading a list of OB templates available on the node...");
  set("err_read_node_oblist", "Warning: Unable to read a list of templates from the node.");
  set("reading_vps_oblist", "Reading a list of templates installed in the Container.");
  set("oblist_to_upgrade", "The following templates in the Container will be upgraded:");
  set("oblist_to_install", "The following templates will be installed in the Container:");
  set("qvagent_new_packages", "The following new packages will be installed in the Container:");
  set("ignored_hostname_chk",
      "Warning: Host name check failed.\n"
      "%s\n"
      "Your host name must resolve to the correct IP address of your server, except for\n"
      "the cases when you use network address translation (NAT).\n"
      "The installer will continue the installation skipping the host name check,\n"
      "however, there are chances that the product will not be installed properly.\n");
  set("added_comps_by_deps",
      "The following components will be installed because they are required by the components you selected:");
  set("removed_comps_by_deps",
      "The following components will be removed because they conflict with the components you "
      "selected to install or require the components you selected to remove:");
  set("err_dep_from_pkg_unresolved",
      "%s: No suitable solutions were found\n"
      "for the \"%s\" dependency.\n");
  set("err_pkg_downgrade",
      "Unable to downgrade '%s' package to version %s:\n"
      "  version %s is currently installed.");
  set("err_pkg_clash", "Packages \"%s\" and \"%s\" cannot be installed at the same time");
  set("err_pkg_fileconfl", "because of the conflict with the file \"%s\"");
  set("err_pkg_depconfl", "because \"%s\" conflicts with \"%s\".");
  set("pkg_select_reason", "The package \"%s\" was chosen because of the following dependencies:");
  set("pkg_select_depend", "    \"%s\" from \"%s\"");
  set("deps_report_head", "The following could cause the installation failure:");
  set("deps_long_report",
      "There were also other problems encountered. For details,\n"
      "refer to the log file: %s.\n");
  set("warn_apt_cdrom_in_source",
      "Warning: The CD/DVD sources were detected in APT sources list.\n"
      "This may cause Korvu Installer to hang when APT tries to install something from the CD/DVD.");
  set("major_updates_skipped",
      "Available updates were not installed because they are major updates, and batch\n"
      "mode installation of such updates is forbidden by the currently applied option\n"
      " --disable-major-updates.\n");
  set("confirm_uninstallation", "Are you sure you want to remove %s?");
  set("confirm_uninstallation_title", "Removal of %s");
  set("cancel_uninstallation", "The removal was canceled by the user.");
  set("confirm_reinstallation_of_old_patch", "Do you want to reinstall an old patch?");
  set("warning_old_patch_is_not_reinstalled",
      "Warning: you have installed a patch which is newer than the one available in the selected "
      "installation source. Reinstalling or not installing the available patch while updating "
      "product components can break the product installation. To ensure the product will be "
      "operational after the update, specify an installation source with latest patches (for "
      "example, the official one). Cancelling installation and switching to installation source "
      "with latest updates is recommended.");
  set("warning_old_patch_is_not_reinstalled_non_interactive",
      "You can use '%s' to force reinstallation of old patch.");
  set("upgrade_from_not_supported_versions",
      "You can upgrade %s only to %s or earlier. If you want to upgrade to the latest version, "
      "refer to the following article: %s");
  set("os_win2003_not_supported",
      "Windows Server 2003 is no longer supported by Korvu. According to the lifecycle policy "
      "(https://www.example.com/legal/lifecycle-policy), we recommend that you use a newer "
      "version of the operating system.");
  set("os_win2008_not_supported_product_installed",
      "Windows Server 2008 is no longer supported by Korvu. According to the lifecycle policy "
      "(https://www.example.com/legal/lifecycle-policy), we recommend that you use a newer "
      "version of the operating system. To move your data to a server with a newer operating "
      "system, follow the migration guide at https://docs.example.com/korvu/migration-guide.");
  set("os_win2008_not_supported_product_not_installed",
      "Windows Server 2008 is no longer supported by Korvu. According to the lifecycle policy "
      "(https://www.example.com/legal/lifecycle-policy), we recommend that you use a newer "
      "version of the operating system.");
  set("comps_no_options", "None of the components have installation settings.");
}
