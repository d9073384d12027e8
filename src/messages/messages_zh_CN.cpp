// Texts of the zh_CN locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    KW_TEXT("usage_header",
            "使用：installer [OPTIONS]\n\n"
            "不带选项运行 Korvu 安装程序，即以交互式向导启动。\n\n"),
    KW_TEXT("usage_download",
            " 下载选项：\n"
            "    --source <URL or absolute path>\n"
            "                         从指定的源安装：镜像的 URL，或者存放顶层 products.inf3\n"
            "                         文件的目录的绝对路径。\n"
            "                         示例：\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <dir>       将下载的临时文件存储在指定目录中。\n"
            "                         示例：\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <number>\n"
            "                         下载的最大重试次数。\n\n"),
    KW_TEXT("usage_proxy",
            " 代理服务器选项：\n"
            "    --proxy-host <host>  HTTP(S) 代理服务器的域名或 IP 地址。\n\n"
            "    --proxy-port <port>  代理服务器的端口号。\n\n"
            "    --proxy-user <user>  设置在代理服务器上进行授权的用户名。\n\n"
            "    --proxy-password <password>\n"
            "                         设置在代理服务器上进行授权的密码。\n\n"),
    KW_TEXT("usage_selectors",
            " 选择产品及其版本的选项：\n"
            "    --select-product-id <product id>\n"
            "                         按产品 ID 选择产品。使用 --show-all-releases 运行安装程\n"
            "                         序可查看产品 ID 列表。此选项与顺序有关：它必须位于\n"
            "                         --select-release-id、--select-release-latest 或\n"
            "                         --select-release-current 之前。\n\n"
            "    --select-release-id <release id>\n"
            "                         按版本 ID 选择产品版本。\n\n"
            "    --select-release-latest\n"
            "                         在所选的版本层级中，选择适用于此操作系统的最新产品版本。\n\n"
            "    --select-release-current\n"
            "                         选择已安装的产品版本。\n\n"
            "    --tier <tiers>       仅显示并选择指定的版本层级（以逗号分隔）中的版本。\n"
            "                         示例：\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       不按版本层级筛选版本。从 Korvu 安装程序 3.11 版本起，每\n"
            "                         个产品版本都属于一个或多个版本层级。默认仅显示层级\n"
            "                         \"stable,release,current\" 的最新版本和已安装的版本。\n\n"),
    KW_TEXT("usage_install",
            " 产品和组件安装选项：\n"
            "    --installation-type <type name>\n"
            "                         安装一组预定义的组件。仅在首次安装产品时使用。\n"
            "                         示例：\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <component id>\n"
            "                         安装指定的组件。用于首次安装产品及所列出的全部组件，或\n"
            "                         向已安装的产品添加组件。\n"
            "                         示例：\n"
            "                           安装 Korvu 12.5.30 及组件 panel、phpgroup 和\n"
            "                           web-hosting：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           向已安装的 Korvu 添加组件 java：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         更改组件的设置。使用 --show-options 运行安装程序可查看\n"
            "                         可用的设置。\n\n"),
    KW_TEXT("usage_remove",
            " 产品和组件移除选项：\n"
            "    --remove-component <component id>\n"
            "                         移除指定的组件。\n"
            "                         示例：\n"
            "                           移除组件 horde：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           用 postfix 替换 qmail：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  移除所选版本的全部组件，即卸载该产品。\n"
            "                         示例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " 产品更新和升级选项：\n"
            "    --upgrade-installed-components\n"
            "                         更新或升级所选产品版本中已安装的组件。\n"
            "                         示例：\n"
            "                           安装已安装版本的最新更新：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           升级到 Korvu 12.5.30：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    在更新所选产品时强制重新安装其补丁。\n"
            "                         示例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " 禁止警告的选项：\n"
            "    --no-space-check     即使磁盘可用空间不足也进行安装。\n\n"
            "    --skip-components-check\n"
            "                         不运行环境验证脚本，包括升级前的检查。在无人值守模式下\n"
            "                         使用。\n\n"),
    KW_TEXT("usage_list",
            " 列出安装源中可用实体的选项：\n"
            "    --show-releases      显示适用于此操作系统的产品版本：版本 ID、描述和层级。第\n"
            "                         一列是用于 --select-product-id 的产品 ID，第二列是用于\n"
            "                         --select-release-id 的版本 ID，层级适用于 --tier。\n\n"
            "    --show-all-releases  以相同格式显示安装源中的所有产品版本。\n\n"
            "    --show-os-list       显示安装源支持的操作系统。\n\n"
            "    --show-installation-types\n"
            "                         显示所选产品版本的安装类型。\n\n"
            "    --show-components    显示组件的名称、安装状态和描述。请将这些名称用于\n"
            "                         --install-component 和 --remove-component。\n\n"
            "    --show-options       仅与 --show-components 一起使用：显示组件的安装设置。\n\n"
            "    --show-packages      不执行操作，而是显示将要安装、更新或移除的程序包，分别\n"
            "                         标记为 [I]、[U] 和 [R]。\n\n"),
    KW_TEXT("usage_automation",
            " 与其他软件交互和自动更新的选项：\n"
            "    --enable-xml-output  以 XML 格式输出所有内容。在此模式下，退出代码始终为零，\n"
            "                         所有错误都在 XML 中报告。\n\n"
            "    --query-status       报告 Korvu 安装程序是否处于活动状态：运行时答复以 \"BUSY:\" 开头\n"
            "                         XML 状态为 \"query_busy\"；两种情况下退出代码均为 0。\n\n"
            "    --check-updates      显示已安装版本可以更新或升级到的发行版本。\n"
            "                         示例：\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          在前台运行安装。\n\n"),
    KW_TEXT("usage_web",
            " Web 界面选项：\n"
            "    --web-interface      在 Web 浏览器中打开基于 Web 的安装向导。\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         使用指定文件中的证书保护连接。\n\n"
            "    --without-ssl        不保护与基于 Web 的向导之间的连接。\n\n"),
    KW_TEXT("usage_override",
            " 覆盖检测到的操作系统环境的选项：\n"
            "    --override-os-name <arg>\n"
            "                         覆盖检测到的操作系统名称。\n\n"
            "    --override-os-vendor <arg>\n"
            "                         覆盖检测到的操作系统供应商。\n\n"
            "    --override-os-version <arg>\n"
            "                         覆盖检测到的操作系统版本。\n\n"
            "    --override-os-arch <arg>\n"
            "                         覆盖检测到的操作系统架构。\n\n"
            "    --override-environment <arg>\n"
            "                         覆盖检测到的环境。可能的值：'dedicated' 和 'qv'。\n\n"),
    KW_TEXT("usage_console",
            " 交互式控制台用户界面选项：\n"
            "    --no-clear           在向导页面之间切换时不清屏。\n\n"),
    KW_TEXT("usage_feedback",
            " 反馈控制选项：\n"
            "    --enable-feedback    开始自动提交在产品安装、升级和使用过程中所发生问题的报\n"
            "                         告。适用于之后的所有操作。\n\n"
            "    --disable-feedback   停止自动提交在产品安装、升级和使用过程中所发生问题的报\n"
            "                         告。适用于之后的所有操作。\n\n"),
    KW_TEXT("usage_logging",
            " 日志控制选项：\n"
            "    --notify-email <email>\n"
            "                         Korvu 安装程序完成任务后接收报告的电子邮件地址。\n\n"
            "    --truncate-log       每次启动 Korvu 安装程序时清空日志文件。\n\n"
            "    --separate-log       每次启动 Korvu 安装程序时使用新的日志文件。\n\n"
            "    --debug              使日志文件记录最详细的信息。\n\n"),
    KW_TEXT("usage_help",
            " 获取 Korvu 安装程序信息的选项：\n"
            "    --version            显示 Korvu 安装程序的版本。\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       显示此帮助页面。\n\n"),
    KW_TEXT("usage_obsolete",
            " 已过时的选项：\n"
            "    --disable-korvu-sys-updates\n"
            "                         不使用随产品提供的操作系统更新。\n\n"
            "    --install-everything\n"
            "                         安装所选版本的全部组件。如果产品有\n"
            "                         '--installation-type Full' 类型，请改用该选项。\n\n"
            "    --mirror-os <id>     为指定的操作系统镜像程序包。要设置镜像，请使用以下位置\n"
            "                         所述的工具：\n"
            "                           https://kb.example.com/korvu/mirror-setup\n\n"
            "    --add-source <type,priority,url[,username,environment variable with password]>\n"
            "                         添加 repodata 或 directory 类型的程序包源。已过时：请改\n"
            "                         为配置系统的程序包管理器。\n\n"
            "    --show-additional-source-types\n"
            "                         显示附加程序包源的类型。\n\n"
            "    --show-additional-sources\n"
            "                         显示附加程序包源。\n\n"
            "    --disable-major-updates\n"
            "                         在批处理模式下仅安装补丁。默认关闭。不推荐使用。\n\n"
            "    --allow-kernel-install\n"
            "                         允许升级内核（默认不升级）。新内核与旧内核并存安装。\n\n"
            "    --install-system-only\n"
            "                         仅安装产品所需的系统程序包。对于较新的产品版本，产品程\n"
            "                         序包也总是会被安装。\n\n"),
    KW_TEXT("usage_end",
            "有关基于命令的界面的信息，请参阅 'installer help'。\n"
            "如果此命令失败，请从以下位置下载最新版本的 Korvu 安装程序：\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "使用：installer COMMAND [OPTIONS]\n\n"
            "安装、更新或升级 Korvu。\n"
            "如果未指定命令，Korvu 安装程序将以交互模式启动。\n\n"
            "命令：\n"
            "    list      Show available products, releases, components, or presets\n"
            "    list-all  Show all products and releases\n"
            "    install   Install a product\n"
            "    update    Update an installed product\n"
            "    add       Add components to an installed product\n"
            "    remove    Remove components from an installed product\n"
            "    upgrade   Upgrade an installed product\n"
            "    version   Show Korvu Installer version information\n"
            "    help      Show help for a given command or list all commands\n\n"
            "有关某个命令的详细信息，请参阅 'installer help COMMAND'。\n"
            "有关基于选项的扩展界面，请参阅 'installer --help-options'。\n"),
    KW_TEXT("usage_cmd_prefix", "使用：installer "),
    KW_TEXT("usage_cmd_version", "显示 Korvu 安装程序的版本信息。"),
    KW_TEXT("usage_cmd_help", "显示指定命令的帮助，或列出所有命令。"),
    KW_TEXT("usage_cmd_list_all", "列出安装源中所有可用的产品和发行版本。"),
    KW_TEXT("usage_cmd_list", "列出当前操作系统可用的实体：产品、发行版本、组件或预设置。"),
    KW_TEXT("usage_cmd_list_tail",
            "示例：\n"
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
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "使用特定的组件集安装产品。"),
    KW_TEXT("usage_cmd_install_tail",
            "示例：\n"
            "  Install recommended set of components of the latest generally available\n"
            "  release of Korvu:\n"
            "    install\n"
            "  Install latest available preview release of Korvu:\n"
            "    install testing\n"
            "  Install Korvu %2% (selected by version):\n"
            "    install %1% %2%\n"
            "  Install full set of Korvu components without Java support and Horde webmail\n"
            "  (release is selected by ID):\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "升级已安装的产品。"),
    KW_TEXT("usage_cmd_upgrade_tail",
            "示例：\n"
            "  Upgrade to Korvu %2% (selected by product ID and version):\n"
            "    upgrade %1% %2%\n"
            "  Upgrade to Korvu %2% (selected by release ID):\n"
            "    upgrade %3%\n"
            "  Upgrade to the latest available stable Korvu release:\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "更新已安装的产品并应用最新版本的补丁。"),
    KW_TEXT("usage_cmd_update_tail",
            "示例：\n"
            "  Install latest available updates for all installed products:\n"
            "    update\n"
            "  Update Korvu installation and apply latest patch version:\n"
            "    update %1%\n"
            "  Update Korvu and reinstall latest patch version:\n"
            "    update %1% --repatch\n"
            "  Install only Korvu updates, don't update other services managed by Korvu\n"
            "  if possible (applicable only to the '%1%' product):\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "向已安装的产品添加组件。"),
    KW_TEXT("usage_cmd_remove", "从已安装的产品中移除组件。"),
    KW_TEXT("usage_cmd_add_remove_tail", "除非只安装了一个产品，否则必须指定 PRODUCT。\n"),
    KW_TEXT("usage_selector",
            "每个 SELECTOR 为以下之一：\n"
            "  产品 ID，例如 '%1%'\n"
            "  版本层级，例如 'stable'，或 'all' 表示不按层级筛选\n"
            "  发行版本，例如 '%2%'\n"
            "  版本 ID，例如 '%3%'\n\n"
            "使用 'list' 命令检查哪些选择符有效。\n"),
    KW_TEXT("usage_components",
            "接受 COMPONENTS 的选项可以有多个值。\n"
            "以下用法示例均有效：\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT 是产品 ID 选择符，例如 '%1%'。\n"
            "使用 'list' 命令检查哪些产品 ID 有效。\n"),
    KW_TEXT("usage_verbose", "要查看可用选项的完整列表，请在命令行中添加 '--verbose' 或 '-v'。"),
    KW_TEXT("usage_hdr_command_opts", "命令选项"),
    KW_TEXT("usage_hdr_general_opts", "常规选项"),
    KW_TEXT("usage_hdr_download_opts", "下载选项"),
    KW_TEXT("usage_hdr_proxy_opts", "代理选项"),
    KW_TEXT("usage_hdr_patch_opts", "补丁选项"),
    KW_TEXT("usage_hdr_skip_opts", "禁用某些行为的选项"),
    KW_TEXT("usage_hdr_env_opts", "覆盖检测到的操作系统环境的选项"),
    KW_TEXT("usage_opt_source", "安装源：镜像 URL，或者包含顶层 products.inf3 文件的目录的绝对路径"),
    KW_TEXT("usage_opt_target", "存储下载的临时文件的目录"),
    KW_TEXT("usage_opt_tries", "下载操作的最大重试次数"),
    KW_TEXT("usage_opt_ext", "Korvu 扩展目录端点的 URL"),
    KW_TEXT("usage_opt_proxy_host", "HTTP(S) 代理服务器的域名或 IP 地址"),
    KW_TEXT("usage_opt_proxy_port", "代理服务器的端口号"),
    KW_TEXT("usage_opt_proxy_user", "代理服务器的用户名"),
    KW_TEXT("usage_opt_proxy_pass", "代理服务器用户的密码"),
    KW_TEXT("usage_opt_repatch", "强制重新应用最新版本的补丁"),
    KW_TEXT("usage_opt_skip_patch", "不应用补丁"),
    KW_TEXT("usage_opt_skip_examine", "不运行环境和产品状态验证脚本"),
    KW_TEXT("usage_opt_skip_gpg", "不验证程序包的 GPG 签名"),
    KW_TEXT("usage_opt_skip_cleanup", "退出时不清理程序包库"),
    KW_TEXT("usage_opt_no_self_upgrade", "不允许 Korvu 安装程序自行升级或降级"),
    KW_TEXT("usage_opt_help", "显示此帮助信息"),
    KW_TEXT("usage_opt_xml", "以 XML 格式输出。在此模式下，退出代码始终为零，所有错误都作为 XML 的一部分报告"),
    KW_TEXT("usage_opt_debug", "使日志文件记录最详细的信息"),
    KW_TEXT("usage_opt_truncate_log", "每次启动 Korvu 安装程序时清空日志文件"),
    KW_TEXT("usage_opt_separate_log", "每次启动 Korvu 安装程序时使用新的日志文件"),
    KW_TEXT("usage_opt_email", "Korvu 安装程序完成后接收报告的电子邮件地址"),
    KW_TEXT("usage_opt_verbose", "使帮助信息更详细"),
    KW_TEXT("usage_opt_completion", "输出机器可读的选项列表，而不是命令的帮助信息"),
    KW_TEXT("usage_opt_override_os_name", "覆盖检测到的操作系统名称"),
    KW_TEXT("usage_opt_override_os_vendor", "覆盖检测到的操作系统供应商"),
    KW_TEXT("usage_opt_override_os_version", "覆盖检测到的操作系统版本"),
    KW_TEXT("usage_opt_override_os_arch", "覆盖检测到的操作系统架构"),
    KW_TEXT("usage_opt_override_env", "覆盖检测到的环境（可能的值：'dedicated'、'qv'）"),
    KW_TEXT("usage_opt_list_presets", "显示可用的安装预设置名称"),
    KW_TEXT("usage_opt_list_components", "显示可用的组件及其安装状态"),
    KW_TEXT("usage_opt_list_options", "显示每个组件可用的安装设置"),
    KW_TEXT("usage_opt_dry_run", "实际上不执行操作。而是显示将要被安装、更新、移除（分别标记为 [I]、[U] 和 [R]）的包。"),
    KW_TEXT("usage_opt_install_preset", "安装一组预定义的组件。使用带 '--presets' 选项的 'list' 命令检查可用的预设置"),
    KW_TEXT("usage_opt_install_with", "向所选预设置添加组件"),
    KW_TEXT("usage_opt_install_without", "从所选预设置中减去组件"),
    KW_TEXT("usage_opt_install_components", "安装指定的组件"),
    KW_TEXT("usage_opt_install_options", "更改产品组件的设置。使用带 '--options' 选项的 'list' 命令检查可用的设置"),
    KW_TEXT("usage_opt_update_panel_only", "仅更新 Korvu 程序包，尽可能不更新第三方服务"),
    KW_TEXT("usage_opt_addremove_components", "添加或移除指定的组件"),
    KW_TEXT("question_continue", "您想要继续吗？"),
    KW_TEXT("wizard_current_settings", "当前设置："),
    KW_TEXT("wizard_no_item_num", "列表中没有此编号的项目。"),
    KW_TEXT("wizard_no_such_file", "没有此文件或目录"),
    KW_TEXT("yesno_retry", "是键入 Y 或否键入 N"),
    KW_TEXT("message_press_enter", "（按 Enter 键继续）"),
    KW_TEXT("message_enter_url", "请输入 URL："),
    KW_TEXT("kernel_in_install_list", "需要安装新内核。\n"),
    KW_TEXT("kernel_update_question",
            "您想要安装新的系统内核吗？\n"
            "安装新内核后，您需要重新启动系统。"),
    KW_TEXT("wizard_legend_header", "可用操作："),
    KW_TEXT("wizard_legend_f_forward", "(F) 前进"),
    KW_TEXT("wizard_legend_b_back", "(B) 返回"),
    KW_TEXT("wizard_legend_q_quit", "(Q) 取消安装"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) 显示高级设置"),
    KW_TEXT("wizard_legend_a_select_all", "(A) 全选"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) 全部取消选择"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) 前进并为所有组件指定参数"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) 前进并跳过参数指定"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) 前进并仅指定未定义的参数"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) 为所有组件重新定义参数"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) 重新定义刚才输入的值"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) 显示程序包列表"),
    KW_TEXT("wizard_prompt_action", "请选择操作"),
    KW_TEXT("wizard_prompt_action_retry", "请键入上方图例中的一个字符"),
    KW_TEXT("wizard_prompt_action_or_number", "请选择操作或编号"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "请键入编号，或上方图例中操作的字符"),
    KW_TEXT("wizard_prompt_number", "请选择编号"),
    KW_TEXT("wizard_prompt_number_retry", "请键入上方列表中的编号以选择项目"),
    KW_TEXT("hello_page_hdr",
            "Korvu 安装和升级向导将引导您\n"
            "完成安装或升级过程。"),
    KW_TEXT("hello_page_body",
            "------ 重要 ------\n\n"
            "* 新安装产品只能在干净的服务器上进行。\n\n"
            "* 升级 Korvu 之前请备份您的数据。\n\n"
            "* 使用此向导即表示您同意以下位置发布的条款和条件\n"
            "  https://www.example.com/legal/terms\n"
            "  以及 Korvu 最终用户许可协议。\n"),
    KW_TEXT("source_product_source", " 产品安装自："),
    KW_TEXT("source_target_dir", " 下载文件存储于："),
    KW_TEXT("source_from_korvu", "Korvu 官方更新服务器"),
    KW_TEXT("source_from_network", "其他网络站点"),
    KW_TEXT("source_from_local", "本地介质"),
    KW_TEXT("proxy_no_proxy", " 不使用代理。"),
    KW_TEXT("proxy_proxy_host", " 使用代理 (host:port) "),
    KW_TEXT("proxy_no_auth", " 不使用代理身份验证"),
    KW_TEXT("proxy_auth", " 在代理上以用户身份验证："),
    KW_TEXT("settings_download_retries", " 下载时的最大重试次数："),
    KW_TEXT("settings_page_hdr", "高级设置"),
    KW_TEXT("settings_page_body",
            "您可以在命令行或配置文件中设置产品程序包的位置、下载文件的目录、\n"
            "代理服务器和下载设置：\n\n"
            " Command line               | Configuration file         | Summary\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
            " --target <dir>             | TARGET = <dir>             | downloads directory\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
            " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
            " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n\n"
            "要更改设置，请使用新设置重新启动安装程序。\n"
            "命令行选项在 '--help-options' 显示的页面中有说明。\n"),
    KW_TEXT("settings_page_cfg", "安装程序配置文件的位置："),
    KW_TEXT("question_show_settings",
            "这可能是由安装源、网络连接或安装程序设置的问题引起的。\n"
            "由于发生不可恢复的错误，安装程序将退出。\n"
            "您想要查看当前的安装程序设置以及如何更改它们吗？"),
    KW_TEXT("releases_page_hdr", "选择要安装的产品及其版本"),
    KW_TEXT("releases_page_body", "以下产品版本可用："),
    KW_TEXT("releases_no_avail",
            "由于不支持您的操作系统\n"
            "“%s”，安装将不会继续。\n\n"
            "有关受支持操作系统的完整列表，\n"
            "请参阅 Korvu 发行说明。\n"),
    KW_TEXT("releases_no_selected", "未选择任何产品版本。"),
    KW_TEXT("releases_upgrade_request1", "您已安装了版本为 "),
    KW_TEXT("releases_upgrade_request2",
            "的产品。\n"
            "您想要升级此产品吗？"),
    KW_TEXT("insttypes_page_hdr", "选择安装类型"),
    KW_TEXT("insttypes_page_hdr1", "为 %s 选择安装类型"),
    KW_TEXT("insttypes_page_body", "产品的安装类型："),
    KW_TEXT("components_page_hdr", "主要组件列表"),
    KW_TEXT("components_page_hdr1", "主要组件列表："),
    KW_TEXT("components_page_body1", "显示产品的组件："),
    KW_TEXT("components_page_body2", "请选择要安装的 %s 组件："),
    KW_TEXT("components_page_body3", "选择要安装的组件："),
    KW_TEXT("components_page_num_selected", "%s/%s组件已选"),
    KW_TEXT("components_page_bottom_toggle_components", "输入编号以切换相应组件的状态。"),
    KW_TEXT("components_page_bottom_toggle_groups", "输入编号以切换相应组件的状态，或查看组（标有 <+>）。"),
    KW_TEXT("components_toggle_also", "要切换此组件的状态，您还需要"),
    KW_TEXT("components_install_also", "安装或升级以下组件："),
    KW_TEXT("components_remove_also", "移除以下组件："),
    KW_TEXT("components_unmark_also", "取消选择以下组件："),
    KW_TEXT("components_install_remove_them", "您想要执行此操作吗？"),
    KW_TEXT("components_atleast_one", "要继续，您必须至少选择一个组件。"),
    KW_TEXT("components_deny_implicit_remove", "要移除此组件，您需要先移除无法隐式移除的组件："),
    KW_TEXT("need_also_message", "您所选的组件需要安装以下组件中的程序包：\n"),
    KW_TEXT("need_also_remove_message", "您所选的组件需要移除以下组件中的程序包：\n"),
    KW_TEXT("options_page_hdr", "组件参数指定"),
    KW_TEXT("options_page_body1", " 个选定安装的组件要求您指定某些设置。\n"),
    KW_TEXT("options_page_body2", "需要为 %s 个组件指定参数。\n"),
    KW_TEXT("options_page_body3", "现在您需要定义系统要求的每个参数。\n"),
    KW_TEXT("options_page_body4", "已定义所有组件的参数。\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "组件 '%s'：已定义所有必需的参数。\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) 组件: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "使用所有 IP 地址"),
    KW_TEXT("packages_page_hdr", "为产品安装准备系统"),
    KW_TEXT("packages_page_body_install",
            "产品正常运行所需的 %s 个程序包\n"
            "在您的系统中未找到。\n"),
    KW_TEXT("packages_page_body_upgrade",
            "为安装产品，需要升级\n"
            "%s 个程序包。\n"),
    KW_TEXT("packages_page_body_remove", "有 %s 个已安装的程序包将被移除。\n"),
    KW_TEXT("packages_install_kernel", "警告：需要安装新的系统内核。"),
    KW_TEXT("packages_no_reqpackages", "安装所选组件不需要额外的程序包。"),
    KW_TEXT("diskspace_page_hdr", "正在确定可用磁盘空间"),
    KW_TEXT("diskspace_page_required_in_dirs", "各目录中所需的磁盘空间如下：\n"),
    KW_TEXT("diskspace_page_total_required", "总容量：%.2f Mb，可用 %.2f Mb。\n"),
    KW_TEXT("diskspace_page_need_free", "您需要释放 %.2f Mb。\n"),
    KW_TEXT("diskspace_page_dir_required", "%s：%.2f Mb。\n"),
    KW_TEXT("err_no_pagers", "警告：找不到 'less' 和 'more' 实用程序。"),
    KW_TEXT("select_item_number", "要选择项目，请键入相应的编号"),
    KW_TEXT("retype_password", "请重新键入密码："),
    KW_TEXT("ask_customer_feedback",
            "您愿意发送有关所发生问题（包括安装和升级问题）的信息，\n"
            "帮助 Korvu 改进产品吗？"),
    KW_TEXT("Kitwright", "Korvu 安装程序"),
    KW_TEXT("download_file", "正在下载文件 "),
    KW_TEXT("download_total_progress", "（%s/%s）"),
    KW_TEXT("download_retry_progress", "（重试 %s/%s）"),
    KW_TEXT("download_completed", "已完成。"),
    KW_TEXT("download_done", "完成。"),
    KW_TEXT("download_retry", "%s。将于 %s 秒后重试..."),
    KW_TEXT("download_all_done", "所有文件均已下载。"),
    KW_TEXT("mu_patching_file", "正在修补文件 "),
    KW_TEXT("mu_executing", "正在执行 "),
    KW_TEXT("mu_total_progress", "（%s/%s）"),
    KW_TEXT("mu_all_done", "所有补丁均已应用。"),
    KW_TEXT("progress_stage_init", "Korvu 安装程序已启动"),
    KW_TEXT("progress_stage_prep", "正在准备系统"),
    KW_TEXT("progress_stage_resolv", "正在解析程序包"),
    KW_TEXT("progress_stage_download", "正在下载程序包"),
    KW_TEXT("process_update_yum", "正在尝试更新 Yum 实用程序..."),
    KW_TEXT("process_clean_space", "正在删除临时文件..."),
    KW_TEXT("process_install_patches", "正在安装补丁..."),
    KW_TEXT("process_patches_installed", "补丁已成功安装。"),
    KW_TEXT("process_done", "完成"),
    KW_TEXT("process_failed", "失败"),
    KW_TEXT("process_collecting_error_details", "正在将错误详细信息收集到日志文件中..."),
    KW_TEXT("dpkg_register_new_arch", "正在注册 %s 架构支持"),
    KW_TEXT("process_apt_get_update", "正在同步 Debian APT 程序包索引文件..."),
    KW_TEXT("process_configure_zypper_sources", "正在配置 zypper 源..."),
    KW_TEXT("process_restore_zypper_sources", "正在恢复 zypper 源..."),
    KW_TEXT("status_not_locked", "Korvu 安装程序未在运行。"),
    KW_TEXT("status_locked_by_another", "更新操作已被另一个更新进程锁定。"),
    KW_TEXT("status_daemon_launched", "Korvu 安装程序守护进程已启动。"),
    KW_TEXT("status_busy", "另一个 Korvu 安装程序实例已在运行。"),
    KW_TEXT("status_daemon_launch_error", "无法启动 Web 服务器。请在 Korvu 安装程序日志中查看原因。"),
    KW_TEXT("error_sys_stable", "并非所有程序包都已安装。"),
    KW_TEXT("error_sys_unsure",
            "警告！并非所有程序包都已安装。\n"
            "请检查您的系统服务是否可以运行。"),
    KW_TEXT("error_sys_broken", "注意！您的软件可能无法运行。"),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "请稍后再次尝试安装程序包。"),
    KW_TEXT("error_supp_none", "请解决此问题，然后再次尝试安装程序包。"),
    KW_TEXT("error_supp_maybe",
            "请解决此问题，然后再次尝试安装程序包。\n"
            "如果您无法自行解决此问题，请联系产品技术支持以获得帮助。"),
    KW_TEXT("error_supp_need", "请联系产品技术支持。"),
    KW_TEXT("error_supp_contacts", "您可以通过以下方式联系技术支持：\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- 通过以下位置的在线表单提交请求：\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- 发送电子邮件至\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- 致电\n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space", "警告：无法确定可用磁盘空间："),
    KW_TEXT("err_send_mail", "警告：无法通过电子邮件发送安装报告。"),
    KW_TEXT("user_canceled", "已被用户中断"),
    KW_TEXT("warn_signal_after_result", "警告：在给出运行结果之后收到终止信号（编号 %s）；该结果仍然有效。"),
    KW_TEXT("not_canceled_yet", "无法停止后台进程。任务正在进行中。"),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "Web 界面现已启动。\n"
            "  请在浏览器中访问 %s。\n\n"),
    KW_TEXT("webinterface_exit_by_timeout", " 由于长时间无活动，Korvu 安装程序已关闭。"),
    KW_TEXT("mirroring_mode_is_deprecated",
            "警告：镜像功能可能会在 Korvu 安装程序的未来版本中移除。\n"
            "要了解如何使用 rsync 实用程序设置镜像，请参阅以下知识库文章：\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "按 ENTER 键退出..."),
    KW_TEXT("download_ext_catalog_feed", "正在下载扩展目录源..."),
    KW_TEXT("examine_presetup", "更新前检查组件"),
    KW_TEXT("examine_postsetup", "更新后检查组件"),
    KW_TEXT("examine_perform", "正在启动组件检查程序..."),
    KW_TEXT("examine_unpassed", "组件验证至少发现一个重要问题："),
    KW_TEXT("examine_skip_yesno",
            "不解决所发现的问题就继续安装或升级\n"
            "可能会损坏您的数据。\n"),
    KW_TEXT("check_system_packages", "正在检查已安装的程序包... "),
    KW_TEXT("read_system_packages", "正在检索已安装程序包的信息... "),
    KW_TEXT("hostname_check_failed",
            "除非您使用网络地址转换 (NAT)，否则您的主机名必须解析为服务器的正确 IP 地址。\n\n"
            "请退出 Korvu 安装程序，解决主机名解析问题，\n"
            "然后再次尝试安装。\n"
            "您可以跳过主机名检查并继续安装，但是\n"
            "在这种情况下，安装程序无法保证安装成功。\n"),
    KW_TEXT("releases_reporter_no_updates", "没有更新。已安装组件的版本均为最新。"),
    KW_TEXT("releases_reporter_list_empty", "没有合适的产品版本。"),
    KW_TEXT("components_allready_installed",
            "您已安装产品的最新版本以及所有选定的组件。\n"
            "安装将不会继续。"),
    KW_TEXT("system_native_pkg_managers_disabled", "要安装的产品不支持使用系统自带的程序包管理器（例如 yum 和 zypper）。\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "正在从系统中删除不需要的程序包..."),
    KW_TEXT("install_start", "正在将更改应用到系统"),
    KW_TEXT("install_remove", "正在移除程序包 "),
    KW_TEXT("install_install_package", "正在安装程序包 "),
    KW_TEXT("install_install_port", "正在安装端口 "),
    KW_TEXT("install_upgrade_port", "正在升级端口 "),
    KW_TEXT("install_ok", "更改已成功应用。"),
    KW_TEXT("install_error", "安装过程中遇到一些错误。"),
    KW_TEXT("install_again",
            "注意：Korvu 安装程序安装程序包期间发布了新的产品内部版本。\n"
            "您想要安装它吗？"),
    KW_TEXT("err_port_mtime", "无法检索端口的创建时间，来源："),
    KW_TEXT("err_stat_file", "无法获取文件 %s 的信息：%s"),
    KW_TEXT("err_rm_tmpdir", "警告：无法移除临时目录 "),
    KW_TEXT("err_read_prodsinfo", "无法从以下文件读取产品信息："),
    KW_TEXT("checking_comps_status", "正在检测已安装的产品组件。"),
    KW_TEXT("err_set_proxyvar", "警告：无法设置 http_proxy 环境变量。"),
    KW_TEXT("checking_deps", "正在检查程序包依赖项是否已解析。"),
    KW_TEXT("installling_pkgs", "正在安装程序包"),
    KW_TEXT("searching_need_pkgs", "正在确定需要安装的程序包。"),
    KW_TEXT("installing_pkglist", "正在安装以下程序包："),
    KW_TEXT("err_no_librpm", "错误：没有 librpm 无法安装 RPM 程序包。"),
    KW_TEXT("err_comp_version", "错误：无法检测已安装组件的版本："),
    KW_TEXT("err_apt_reference",
            "警告：Korvu 安装程序的配置文件包含对 APT 程序包库的错误引用。\n"
            "因此，不会镜像此程序包库。"),
    KW_TEXT("err_rc_param", "rc 文件中的未知参数："),
    KW_TEXT("warn_deprecated_option", "警告：命令行或配置文件选项 '%s' 已被弃用。"),
    KW_TEXT("err_chk_md5", "无法计算以下文件的校验和："),
    KW_TEXT("new_build_avail", "警告：服务器上有新的产品内部版本可用。"),
    KW_TEXT("read_dir_pkglist", "正在从以下目录读取程序包列表："),
    KW_TEXT("read_dir_pkginfo", "正在从 %s 目录读取程序包信息..."),
    KW_TEXT("qvagent_using", "检测到 Qovara containers。正在尝试连接到 QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "警告：无法连接到 QVAgent："),
    KW_TEXT("err_qvagent_connect", "警告：无法连接到 QVAgent。"),
    KW_TEXT("qvagent_ready", "已成功连接到 QVAgent。"),
    KW_TEXT("no_base_ob", "警告：在节点上找不到基本组件的 OB 模板。"),
    KW_TEXT("std_tmpl_detected", "警告：由于在容器内找到了标准模板，无法使用 OB 模板安装产品。"),
    KW_TEXT("installing_using_ob", "正在使用 OB 模板安装所选组件。"),
    KW_TEXT("qvagent_succeed", "QVAgent 已成功安装程序包。"),
    KW_TEXT("err_qvagent_resp", "警告：从 QVAgent 收到格式错误的响应。"),
    KW_TEXT("reading_node_oblist", "正在读取节点上可用的 OB 模板列表..."),
    KW_TEXT("err_read_node_oblist", "警告：无法从节点读取模板列表。"),
    KW_TEXT("reading_vps_oblist", "正在读取容器中已安装的模板列表。"),
    KW_TEXT("oblist_to_upgrade", "容器中的以下模板将被升级："),
    KW_TEXT("oblist_to_install", "以下模板将被安装到容器中："),
    KW_TEXT("qvagent_new_packages", "以下新程序包将被安装到容器中："),
    KW_TEXT("ignored_hostname_chk",
            "警告：主机名检查失败。\n"
            "%s\n"
            "除非您使用网络地址转换 (NAT)，否则您的主机名必须解析为服务器的正确 IP 地址。\n"
            "Installer 将跳过主机名检查继续安装，\n"
            "但产品有可能无法正确安装。\n"),
    KW_TEXT("added_comps_by_deps", "将安装以下组件，因为您所选的组件需要它们："),
    KW_TEXT("removed_comps_by_deps", "将移除以下组件，因为它们与您选择安装的组件冲突，或者需要您选择移除的组件："),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s：找不到适合\n"
            "“%s”依赖项的解决方案。\n"),
    KW_TEXT("err_pkg_downgrade",
            "无法将程序包 '%s' 降级到版本 %s：\n"
            "  当前已安装版本 %s。"),
    KW_TEXT("err_pkg_clash", "无法同时安装程序包“%s”和“%s”"),
    KW_TEXT("err_pkg_fileconfl", "因为与文件“%s”冲突"),
    KW_TEXT("err_pkg_depconfl", "因为“%s”与“%s”冲突。"),
    KW_TEXT("pkg_select_reason", "由于以下依赖项，选择了程序包“%s”："),
    KW_TEXT("pkg_select_depend", "    “%s”来自“%s”"),
    KW_TEXT("deps_report_head", "以下情况可能导致安装失败："),
    KW_TEXT("deps_long_report",
            "还遇到了其他问题。有关详细信息，\n"
            "请参阅日志文件：%s。\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "警告：在 APT 源列表中检测到 CD/DVD 源。\n"
            "当 APT 尝试从 CD/DVD 安装内容时，这可能导致 Korvu 安装程序停止响应。"),
    KW_TEXT("major_updates_skipped",
            "可用更新未安装，因为它们是主要更新，而当前应用的选项\n"
            "禁止在批处理模式下安装此类更新：\n"
            " --disable-major-updates。\n"),
    KW_TEXT("confirm_uninstallation", "您确定要移除 %s 吗？"),
    KW_TEXT("confirm_uninstallation_title", "移除 %s"),
    KW_TEXT("cancel_uninstallation", "用户已取消移除。"),
    KW_TEXT("confirm_reinstallation_of_old_patch", "您想要重新安装旧补丁吗？"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "警告：您已安装的补丁比所选安装源中可用的补丁更新。在更新产品组件时重新安装或不安装可用的补丁可能会破坏产品安装。为确保更新后产品可以运行，请指定具有最新补丁的安装源（例如官方安装源）。建议取消安装并切换到具有最新更新的安装源。"),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "您可以使用 '%s' 强制重新安装旧补丁。"),
    KW_TEXT("upgrade_from_not_supported_versions", "您只能将 %s 升级到 %s 或更早的版本。如果您想要升级到最新版本，请参阅以下文章：%s"),
    KW_TEXT("os_win2003_not_supported",
            "Korvu 不再支持 Windows Server 2003。根据生命周期策略 (https://www.example.com/legal/lifecycle-policy)，建议您使用较新版本的操作系统。"),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Korvu 不再支持 Windows Server 2008。根据生命周期策略 (https://www.example.com/legal/lifecycle-policy)，建议您使用较新版本的操作系统。要将数据迁移到具有较新操作系统的服务器，请按照 https://docs.example.com/korvu/migration-guide 上的迁移指南进行操作。"),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Korvu 不再支持 Windows Server 2008。根据生命周期策略 (https://www.example.com/legal/lifecycle-policy)，建议您使用较新版本的操作系统。"),
    KW_TEXT("comps_no_options", "所有组件都没有安装设置。"),
};

// Chunk 2: the web pages.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Korvu 安装程序"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "安装和更新 Korvu，使用"),
    KW_TEXT("web_intro2", "Korvu 安装程序"),
    KW_TEXT("web_language", "语言"),
    KW_TEXT("web_user_notice", "您必须登录到操作系统中的用户帐户。该帐户必须具有安装软件的权限。"),
    KW_TEXT("web_login", "登录名"),
    KW_TEXT("web_password", "密码"),
    KW_TEXT("web_submit_user", "登录"),
    KW_TEXT("web_copyright_notice", "保留所有权利。"),
    KW_TEXT("web_bad_login", "无法登录。请检查您输入的登录名和密码是否正确，以及该用户帐户是否存在于系统中。"),
    KW_TEXT("web_login_busy", "来自您网络的等待验证的登录过多。请几秒钟后重试。"),
    KW_TEXT("web_wait_note", "正在加载您的系统配置...这可能需要几分钟"),
    KW_TEXT("web_selfupgrade_prepare", "正在下载新版本的 Korvu 安装程序..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu 安装程序已更新。"),
    KW_TEXT("web_selfupgrade_autorefresh1", "此页稍后会自动更新。<br>若遇到任何问题，请点击"),
    KW_TEXT("web_selfupgrade_autorefresh2", "链接"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "安装和更新 Korvu"),
    KW_TEXT("web_short_or_intro", "安装或升级 Korvu"),
    KW_TEXT("web_summary_page", "概要"),
    KW_TEXT("web_preferences_page", "更新源和安装设置"),
    KW_TEXT("web_ins_upg_product", "安装或升级产品"),
    KW_TEXT("web_ins_upg_product_rem", "安装新产品或升级现有产品"),
    KW_TEXT("web_update_components", "更新组件"),
    KW_TEXT("web_update_components_rem", "更新有可用更新的组件"),
    KW_TEXT("web_add_components", "添加组件"),
    KW_TEXT("web_add_components_rem", "为已安装的产品添加组件"),
    KW_TEXT("web_add_remove_components", "添加/移除组件"),
    KW_TEXT("web_add_remove_components_rem", "为已安装的产品添加/移除组件"),
    KW_TEXT("web_products_summary", "产品概要:"),
    KW_TEXT("web_product_upgrade_avail", "可用的最新版本："),
    KW_TEXT("web_product_update_avail", "有可用的组件更新"),
    KW_TEXT("web_product_not_installed", "未安装"),
    KW_TEXT("web_prodversion_details", "详细信息"),
    KW_TEXT("web_product_details", "产品描述"),
    KW_TEXT("web_product_version", "版本"),
    KW_TEXT("web_releases_no_avail",
            "所选来源中没有<br>( %s )适用于<br>您操作系统的产品。<br><br>请使用<a href=\"preferences.html\">其他来源</a>。<br>"),
    KW_TEXT("web_kitwright_using", "使用 Korvu 安装程序，即表示您同意"),
    KW_TEXT("web_terms_conditions", "条款和条件"),
    KW_TEXT("web_warn_server", "更新服务器目前无法访问。因此，无法显示有关可用和已安装的产品及更新的信息，也无法执行任何操作。"),
    KW_TEXT("web_try_reconnect", "尝试重新连接"),
    KW_TEXT("web_warn_server_or", "，或"),
    KW_TEXT("web_check_settings", "检查更新服务器设置"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Korvu 和更新源"),
    KW_TEXT("web_download_from", "从以下位置下载安装文件"),
    KW_TEXT("web_official_server", "Korvu 官方更新服务器"),
    KW_TEXT("web_mirror_server", "镜像服务器"),
    KW_TEXT("web_local_media", "本地介质"),
    KW_TEXT("web_storage_directory", "将安装文件存储在目录中"),
    KW_TEXT("web_mirror_url", "包含 .inf3 文件的目录的 URL"),
    KW_TEXT("web_local_path", ".inf3 文件的绝对路径"),
    KW_TEXT("web_proxy_using", "使用代理服务器连接"),
    KW_TEXT("web_proxy_address", "代理地址和端口"),
    KW_TEXT("web_proxy_auth", "需要身份验证"),
    KW_TEXT("web_freebsd_ports", "FreeBSD 端口"),
    KW_TEXT("web_ports_snapshot", "使用端口快照"),
    KW_TEXT("web_ports_product_sn", "使用随产品提供的端口快照"),
    KW_TEXT("web_ports_tarball", "FreeBSD 端口集合压缩包的 URL"),
    KW_TEXT("web_ports_unpack_dir", "将端口集合解压到目录"),
    KW_TEXT("web_ports_cvsup", "使用 cvsup 实用程序更新端口"),
    KW_TEXT("web_ports_cvsup_url", "来自 URL"),
    KW_TEXT("web_mastersite_override", "使用以下位置覆盖分发文件的默认位置"),
    KW_TEXT("web_mastersite_hint", "每行一个 URL 或本地路径"),
    KW_TEXT("web_installer_settings", "安装程序设置"),
    KW_TEXT("web_interface_language", "界面语言"),
    KW_TEXT("web_save_preferences", "保存"),
    KW_TEXT("web_discard_changes", "放弃更改"),
    KW_TEXT("web_required_preferences", " - 必填字段"),
    KW_TEXT("web_bad_fields_values", "某些字段包含不正确的值。请指定正确的值。"),
    KW_TEXT("web_field_locked_by_vendor", "此字段已被供应商锁定。"),
    KW_TEXT("web_enable_source_edit_hint", "从 Korvu 安装程序配置文件中移除 SOURCE 选项即可启用。"),
    KW_TEXT("web_source_change_hint", "除非您要进行全新安装或将产品更新到其他版本，否则不建议更改安装和更新源。"),
    KW_TEXT("web_select_products", "选择要安装或升级的产品："),
    KW_TEXT("web_select_installation_types", "为产品选择安装类型："),
    KW_TEXT("web_preview_components", "预览组件选择"),
    KW_TEXT("web_install_version", "安装版本："),
    KW_TEXT("web_installation_type", "安装类型："),
    KW_TEXT("web_upgrade_to", "升级到："),
    KW_TEXT("web_continue", "继续"),
    KW_TEXT("web_back", "返回"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "我确认要继续，不管发现了什么问题。"),
    KW_TEXT("web_select_checkbox_to_continue", "选中复选框以继续安装。"),
    KW_TEXT("web_cancel_installation", "取消安装"),
    KW_TEXT("web_cancel_upgrade", "取消升级"),
    KW_TEXT("web_products_allready_installed",
            "您已安装最新的产品版本。\n"
            "安装将不会继续。"),
    KW_TEXT("web_products_installed_success", "对产品和组件的所有操作均已成功完成。"),
    KW_TEXT("web_bestwith_intro", "您所选的产品版本不能很好地协同工作。建议您按如下方式选择产品版本："),
    KW_TEXT("web_bestwith_outtro", "选择其他产品版本，或点击“继续”以使用所选的产品版本继续操作。"),
    KW_TEXT("web_works_better", " 建议搭配 "),
    KW_TEXT("web_instead_of", "您已选择: "),
    KW_TEXT("web_iup_cancel_confirm", "产品安装未完成。\\n仍要取消？"),
    KW_TEXT("web_components_intro", "选择要安装或更新的组件，并清除不需要的组件的复选框。如果新的产品版本提供了替代组件，则您现在使用的组件标有星号 (*)。"),
    KW_TEXT("web_components_add", "选择要安装或移除的组件。要取消组件的安装或移除，请选择其原始状态。"),
    KW_TEXT("web_components_update", "以下是有可用更新的组件列表。选择要更新的组件。"),
    KW_TEXT("web_components_all_select", "全选"),
    KW_TEXT("web_components_all_deselect", "全部取消选择"),
    KW_TEXT("web_show_only_installed", "仅显示未安装的组件"),
    KW_TEXT("web_add_components_intro", "添加和移除产品组件"),
    KW_TEXT("web_update_components_intro", "更新产品组件"),
    KW_TEXT("web_components_deps_intro1", "安装所选组件还需要安装以下组件："),
    KW_TEXT("web_components_deps_outtro", "点击“继续”以安装所有必需的组件。要取消，请清除其复选框，或在操作列表中选择相应的选项。"),
    KW_TEXT("web_components_deps_remove_intro1", "以下组件依赖于您要移除的组件，或与您要安装的组件冲突："),
    KW_TEXT("web_components_deps_remove_outtro", "要完成更改，请同时移除依赖组件或冲突组件，或者在操作列表中选择相应的选项以取消单项更改。"),
    KW_TEXT("web_components_deps_conflict_intro", "以下组件的安装或移除请求相互冲突："),
    KW_TEXT("web_components_deps_conflict_outro", "必须先解决所有冲突才能继续更新：取消选择一个或多个所列组件。解决此冲突并点击“继续”后，可能还会显示更多冲突。"),
    KW_TEXT("web_cancel_modifying", "取消修改"),
    KW_TEXT("web_cancel_updating", "取消更新"),
    KW_TEXT("web_install_product_legend1", "组件状态："),
    KW_TEXT("web_install_product_legend2", "已安装"),
    KW_TEXT("web_install_product_legend3", "有可用更新"),
    KW_TEXT("web_install_product_legend4", "未安装"),
    KW_TEXT("web_ac_cancel_confirm", "组件的添加或移除未完成。\\n仍要取消？"),
    KW_TEXT("web_uc_cancel_confirm", "组件更新未完成。\\n仍要取消？"),
    KW_TEXT("web_components_to_be_installed", "安装"),
    KW_TEXT("web_components_to_be_removed", "移除"),
    KW_TEXT("web_components_dropdown_leave_installed", "保持已安装"),
    KW_TEXT("web_components_dropdown_delete", "移除"),
    KW_TEXT("web_components_dropdown_do_not_install", "不安装"),
    KW_TEXT("web_components_dropdown_to_install", "安装"),
    KW_TEXT("web_components_uninstall_not_supported", "无法移除"),
    KW_TEXT("web_components_group_hint_selected", "（#{total} 选 #{selected}）"),
    KW_TEXT("web_components_params", "某些选定安装或升级的组件要求您指定某些参数。所有字段均为必填。"),
    KW_TEXT("web_global_params", "所有选定产品的设置"),
    KW_TEXT("web_bad_param_values", "某些字段为空或包含不正确的值。请指定正确的值。"),
    KW_TEXT("web_params_note", "所有字段均为必填"),
    KW_TEXT("web_install_cancel_confirm", "产品安装未完成。\\n仍要取消？"),
    KW_TEXT("web_progress_waiting", "请稍候..."),
    KW_TEXT("web_inprogress", "正在进行..."),
    KW_TEXT("web_progress_caption", "已处理的产品："),
    KW_TEXT("web_operations_log", "操作日志："),
    KW_TEXT("web_progress_inactivity", "注意：Korvu 安装程序在 30 分钟无活动后会自动关闭。在这种情况下，要继续使用安装程序，您需要再次启动安装程序。"),
    KW_TEXT("web_err_pl_responce", "无法检索产品列表。"),
    KW_TEXT("web_err_pl_responce_no_root", "后台的响应错误：没有根元素。"),
    KW_TEXT("web_err_pl_responce_wrong_root", "后台的响应错误：根元素错误。"),
    KW_TEXT("web_err_pl_responce_no_status", "后台的响应错误：缺少状态属性。"),
    KW_TEXT("web_err_pl_responce_no_products", "后台的响应错误：缺少产品列表。"),
    KW_TEXT("web_err_pl_responce_no_prodname", "后台的响应错误：缺少产品名称。"),
    KW_TEXT("web_err_pl_responce_no_prodid", "后台的响应错误：缺少产品标识符。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "警告：无法通过安装较早版本的 Korvu 来撤消此次升级。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "为了以后能够恢复当前版本，请在升级前备份整个服务器。"),
    KW_TEXT("web_customer_feedback", "我愿意发送有关安装和升级问题以及其他所发生问题的信息，帮助 Korvu 进一步改进产品。"),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "我要重新安装旧补丁（取消选中此复选框将跳过补丁的重新安装）"),
    KW_TEXT("web_confirm_continue_upgrade", "我确认要继续升级。"),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    KW_TEXT("err_csv_no_quote",
            "逗号分隔的列表格式错误。\n"
            "指定包含空格的值时，\n"
            "请用双引号将每个值括起来。"),
    KW_TEXT("err_no_debpartver", "DebVersion 中发生内部错误，行 &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "无法创建用于进程间内部通信的管道。"),
    KW_TEXT("err_exec_forkfail", "无法执行外部命令：fork 操作失败。"),
    KW_TEXT("err_exec_systemfail", "无法执行外部命令：system() 操作失败。"),
    KW_TEXT("err_exec_execfail", "无法执行外部命令：exec() 操作失败。"),
    KW_TEXT("err_exec_pipenoblock", "读取外部命令的输出时，无法将管道切换到非阻塞模式。"),
    KW_TEXT("err_exec_pipenoread", "无法读取外部命令的输出："),
    KW_TEXT("err_exec_signal", "由于收到来自系统的未处理信号，所执行的进程已终止。"),
    KW_TEXT("err_exec_cmd_not_found", "无法执行外部命令 %s：找不到命令"),
    KW_TEXT("err_empty_output", "未从 %s 实用程序收到任何数据。"),
    KW_TEXT("err_lock_get", "因系统错误导致文件 &lt;file name&gt; 锁定失败。"),
    KW_TEXT("err_lock_locked", "Korvu 安装程序已在运行。"),
    KW_TEXT("err_lock_file", "因系统错误导致文件 %s 锁定失败：%s"),
    KW_TEXT("err_lock_shutdown", "无法解锁文件 %s"),
    KW_TEXT("err_bad_semnum", "尝试锁定文件时发生错误。错误位于 Lock，行 .."),
    KW_TEXT("err_lock_failed", "无法锁定文件 %s：%s"),
    KW_TEXT("err_unlock_failed", "无法解锁文件 %s：%s"),
    KW_TEXT("err_lock_test", "无法检查文件 %s 是否已锁定：%s"),
    KW_TEXT("err_non_digit", "数字格式无效。"),
    KW_TEXT("err_vendor_define", "无法确定操作系统供应商。"),
    KW_TEXT("err_opsys_define", "无法确定操作系统类型，或者此版本的 Korvu 安装程序不支持该操作系统。"),
    KW_TEXT("err_define_osversion", "无法确定操作系统版本。"),
    KW_TEXT("err_define_os_unameversion", "无法根据内核标识确定操作系统版本。"),
    KW_TEXT("err_define_osarch", "无法确定操作系统架构。"),
    KW_TEXT("err_bad_pkgtag", "Korvu 安装程序的配置文件中有错误。"),
    KW_TEXT("err_basepkg_noread", "内部错误：Package 类不支持 readInfo() 方法"),
    KW_TEXT("err_cache_pkgvers", "程序包描述中缺少版本号。"),
    KW_TEXT("err_cache_semicolon", "程序包描述中的条目格式错误：第二个字符不是冒号。"),
    KW_TEXT("err_cache_shortline",
            "程序包描述格式错误：\n"
            "其中一行太短，不能作为描述。"),
    KW_TEXT("err_cache_multitag", "程序包描述中有重复的条目。"),
    KW_TEXT("err_cache_descend", "程序包描述格式错误。"),
    KW_TEXT("err_cache_unexpend", "文件不完整"),
    KW_TEXT("err_deps_nochance", "由于程序包依赖项问题，无法安装所选组件。"),
    KW_TEXT("err_bad_deps", "由于存在程序包依赖项问题，无法安装所选的组件。"),
    KW_TEXT("err_deps_badpkg", "必须从系统中移除程序包 %s 后才能继续安装。"),
    KW_TEXT("err_deps_resolve_build", "无法安装“%s”程序包。"),
    KW_TEXT("err_deps_install_build",
            "无法解析“%s”的依赖项，\n"
            "该依赖项为“%s”程序包所需。"),
    KW_TEXT("err_bad_regexp", "无法编译正则表达式 '%s'：%s"),
    KW_TEXT("err_bad_match_arg", "安装程序内部错误：指定了 NULL 参数而不是文本字符串 (Regexp:match(), line 31)。"),
    KW_TEXT("err_regexp_nomem", "使用正则表达式搜索期间，系统内存不足。"),
    KW_TEXT("err_bad_subexpr", "无法调用函数 getNumSubexpr：此函数仅接受包含子表达式的正则表达式。"),
    KW_TEXT("err_bad_subexpr2", "无法调用函数 matchSub：此函数仅接受包含子表达式的正则表达式。"),
    KW_TEXT("err_regexp_nomem2", "在使用正则表达式运行搜索时，系统内存不足。"),
    KW_TEXT("err_bad_submatch", "无法调用 getMatch 函数：此函数仅接受支持子匹配的正则表达式。"),
    KW_TEXT("err_badmatch", "无法调用 getMatch 函数：此函数不支持子表达式。子表达式需要使用 matchSub 函数。"),
    KW_TEXT("err_rpm_read_config", "无法初始化 RPM 库。"),
    KW_TEXT("err_deb_info_brief",
            "无法检索系统中所安装程序包的详细信息：\n"
            "从 dpkg-query 实用程序读取输出失败。"),
    KW_TEXT("err_deb_info_apt_cache", "无法从 apt 库检索 %s 程序包的信息。"),
    KW_TEXT("err_pkg_info_brief",
            "无法检索系统中所安装程序包的信息：\n"
            "从 pkg_info 实用程序读取输出失败。"),
    KW_TEXT("err_rpm_info_brief",
            "无法检索系统中所安装程序包的信息：\n"
            "从 rpm 实用程序读取输出失败。"),
    KW_TEXT("err_rpm_info_full", "无法检索系统中所安装程序包的详细信息："),
    KW_TEXT("err_rpm_info_full_read",
            "无法检索系统中所安装程序包的详细信息：\n"
            "打开 rpm 实用程序的输出失败。"),
    KW_TEXT("err_rpm_info_full_read_done",
            "无法检索系统中所安装程序包的详细信息：\n"
            "从 rpm 实用程序读取输出失败。"),
    KW_TEXT("err_msi_info_brief",
            "无法检索系统中所安装程序包的信息：\n"
            "读取已安装 MSI 程序包的列表失败。"),
    KW_TEXT("err_spsepval",
            "行 '%s' 中有语法错误：\n"
            "应使用空格分隔各个值。"),
    KW_TEXT("err_empty_version", "未指定版本。错误位于 Version.cpp，第 91 行。"),
    KW_TEXT("err_curl_init", "无法初始化 'curl' 库。"),
    KW_TEXT("err_srcs_empty", "无法检索程序包，因为您未指定从何处下载程序包。"),
    KW_TEXT("err_curl_setup", "无法设置用于下载程序包的 'curl' 库。"),
    KW_TEXT("err_pkg_dwnld",
            "无法下载文件 %s：\n"
            "%s"),
    KW_TEXT("err_misfile", "找不到文件 %s。"),
    KW_TEXT("err_source_name", "文件名 '%s' 指向安装源 %s 之外。"),
    KW_TEXT("err_download_limit", "已停止下载 %s：文件大于允许的上限 %s 字节。"),
    KW_TEXT("err_mk5check", "%s 文件的 MD5 校验和与配置文件中指定的值不匹配。"),
    KW_TEXT("err_malfrm_src", "您指定的附加源不正确。"),
    KW_TEXT("err_date_get", "无法获取系统日期和时间。"),
    KW_TEXT("err_no_space", "目录 %s 中没有足够的可用磁盘空间。"),
    KW_TEXT("err_no_space2", "无法下载文件，可能是由于可用磁盘空间不足。\n"),
    KW_TEXT("err_pkgread", "无法读取 %s 程序包文件。"),
    KW_TEXT("err_ungzip_repodata_primary", "无法解压文件 %s："),
    KW_TEXT("err_repodata_badnumber", "文件 %s 中的数字格式无效，%s。"),
    KW_TEXT("err_ungzip_repodata_filelist", "无法提取文件 %s："),
    KW_TEXT("err_metadata_limit", "存储库元数据文件 %s 大于允许的上限 %s 字节；可通过 .kitwrightrc 中的 MAX_METADATA_SIZE 设置提高此上限。"),
    KW_TEXT("err_metadata_unpack_limit", "存储库元数据文件 %s 解压后大于允许的上限 %s 字节；可通过 .kitwrightrc 中的 MAX_METADATA_SIZE 设置提高此上限。"),
    KW_TEXT("err_metadata_xml", "无法读取存储库元数据文件 %s：%s。"),
    KW_TEXT("err_repodata_sync", "repodata 配置文件 %s 和 %s 包含的程序包列表不匹配。"),
    KW_TEXT("err_repodata_checksum", "文件 %s（程序包源 %s）与 repomd.xml 中的校验和不匹配。"),
    KW_TEXT("err_repodata_sync2", "repodata 配置文件 %s 与 %s 中的程序包列表不一致。"),
    KW_TEXT("err_repodata_depname",
            "repodata 库 '%s' 中有错误。\n"
            "缺少依赖项名称。"),
    KW_TEXT("err_repodata_badcond", "repodata 库 '%s' 中有错误：依赖项描述中有未知条件 '%s'。"),
    KW_TEXT("err_repodata_entries", "无法读取存储库元数据文件 %s：程序包 '%s' 的列表中有超过 %s 个条目（列表 %s%s），这是一个程序包的一个列表所接受的最大数目。"),
    KW_TEXT("err_repodata_entry_bytes", "无法读取存储库元数据文件 %s：程序包 '%s' 的依赖项超过 %s 字节（列表 %s%s），这是一个程序包所接受的最大值。"),
    KW_TEXT("err_repodata_document_entries", "无法读取存储库元数据文件 %s：到程序包 '%s' 为止，依赖项条目超过 %s 个（该程序包的列表 %s%s），这是一个文档所接受的最大数目。"),
    KW_TEXT("err_repodata_document_bytes", "无法读取存储库元数据文件 %s：到程序包 '%s' 为止，依赖项超过 %s 字节（该程序包的列表 %s%s），这是一个文档所接受的最大值。"),
    KW_TEXT("err_repodata_document_files", "无法读取存储库元数据文件 %s：到程序包 '%s' 为止，列出的文件超过 %s 个 %s，这是一个文档所接受的最大数目。"),
    KW_TEXT("err_repodata_document_versions", "无法读取存储库元数据文件 %s：到程序包 '%s' 为止，依赖项指定的不同版本超过 %s 个 %s，这是一个文档所接受的最大数目。"),
    KW_TEXT("err_syscache_open", "无法打开文件 %s。"),
    KW_TEXT("err_syscache_read", "无法从文件 %s 读取程序包描述。"),
    KW_TEXT("err_no_cm", "SourceSysStd 中发生内部错误，行 36：缺少 ComponentManager 对象。"),
    KW_TEXT("err_mkdir", "无法创建目录 %s：%s"),
    KW_TEXT("err_rmfile1", "无法删除文件 %s，因为它是目录。"),
    KW_TEXT("err_rmfile2", "无法删除文件 %s：%s"),
    KW_TEXT("err_rmdir", "无法删除目录 %s：%s"),
    KW_TEXT("err_rename", "无法将文件 %s 重命名为 %s：%s"),
    KW_TEXT("err_copy1", "无法复制文件 %s，因为没有此文件。"),
    KW_TEXT("err_copy2", "无法复制文件 %s，因为 %s 是目录而不是文件。"),
    KW_TEXT("err_copy3", "无法将文件 %s 复制到 %s，因为同名文件已存在。"),
    KW_TEXT("err_opendir", "无法打开目录 %s：%s"),
    KW_TEXT("err_fileread1", "无法打开文件 %s：%s。"),
    KW_TEXT("err_filewrite1", "无法打开文件 %s 进行写入：%s。"),
    KW_TEXT("err_fileread2", "无法读取文件 %s：%s。"),
    KW_TEXT("err_filewrite2", "无法写入文件 %s：%s。"),
    KW_TEXT("err_open_missingdir", "找不到目录 %s。"),
    KW_TEXT("err_prodpkg_read", "无法读取产品程序包的信息。"),
    KW_TEXT("err_download_mkdir", "无法创建目录 %s。"),
    KW_TEXT("err_download_dir_unsafe",
            "目录 %s 无法安全保存下载的程序包：%s 不属于 root，或者其他用户可以写入。\n"
            "请使用 --target 选项选择只有 root 可以写入的目录。"),
    KW_TEXT("err_path_link",
            "未写入文件 %s：其路径经过符号链接 %s，而该链接可能由 root 以外的帐户创建或移至该处。"),
    KW_TEXT("err_std_fn_not_match_re", "程序包文件名 %s 不正确。"),
    KW_TEXT("err_util_exec", "无法运行 %s 实用程序。"),
    KW_TEXT("err_file_create", "无法创建文件 %s"),
    KW_TEXT("err_bad_component", "您未在组件描述中指定组件名称。"),
    KW_TEXT("err_self_upgrade_no_md5sum", "无法下载新的 Korvu 安装程序二进制文件的 MD5 校验和。"),
    KW_TEXT("err_selfupg_avail_ver_too_low", "下载的版本 %s 不适合安装您所选的产品。"),
    KW_TEXT("err_unable_to_satisfy_version",
            "在服务器上找不到所需的版本 '%s'。\n"
            "这可能是由于安装源的配置错误造成的。"),
    KW_TEXT("err_self_upgrade_failed", "无法获取所需版本的 Korvu 安装程序："),
    KW_TEXT("err_unkn_comp_status", "为产品组件分配了未知的代码。"),
    KW_TEXT("err_inf3_parse",
            "文件 %s 中有语法错误：\n"
            "%s"),
    KW_TEXT("err_inf3_root", "在文件 %s 中找不到 XML 根元素"),
    KW_TEXT("err_inf3_nonprod",
            "文件 %s 中有语法错误：\n"
            "根元素的名称不正确。"),
    KW_TEXT("err_inf3_noid", "未在文件 %s 中找到根元素的“id”属性"),
    KW_TEXT("err_prod_keypkg", "未在文件 %s 中找到产品的关键程序包列表"),
    KW_TEXT("err_inf3_norel", "文件 %s 中没有产品发行版本的列表"),
    KW_TEXT("err_inf3_relid", "未在文件 %s（位于 %s）中找到“id”发行版本属性"),
    KW_TEXT("err_inf3_relname", "未在文件 %s（位于 %s）中找到“name”发行版本属性"),
    KW_TEXT("err_inf3_relver", "未在文件 %s（位于 %s）中找到“version”发行版本属性"),
    KW_TEXT("err_inf3_upgalw", "未在文件 %s（位于 %s）中找到“upgrade_allowed_from”发行版本属性"),
    KW_TEXT("err_inf3_vndr", "未在文件 %s（位于 %s）中找到“os_vendor”内部版本属性"),
    KW_TEXT("err_inf3_osname", "未在文件 %s（位于 %s）中找到“os_name”内部版本属性"),
    KW_TEXT("err_inf3_osver", "未在文件 %s（位于 %s）中找到“os_version”内部版本属性"),
    KW_TEXT("err_inf3_osarch", "未在文件 %s（位于 %s）中找到“os_arch”内部版本属性"),
    KW_TEXT("err_inf3_bcfg", "未在文件 %s（位于 %s）中找到“config”内部版本属性"),
    KW_TEXT("err_missing_attr", "找不到属性 %s。"),
    KW_TEXT("err_inf_fname", "“config”内部版本属性为空。"),
    KW_TEXT("err_config_parse",
            "文件 %s 中有语法错误：\n"
            "%s"),
    KW_TEXT("err_binf3_build", "文件 %s 中的根元素名称不正确"),
    KW_TEXT("err_ports_file", "未在文件 %s 中找到端口存档列表"),
    KW_TEXT("err_binf3_comps", "未在文件 %s 中找到产品组件列表"),
    KW_TEXT("err_binf3_compkey", "组件 %s 的关键程序包列表为空。"),
    KW_TEXT("err_binf3_nocomps2", "产品组件列表为空。"),
    KW_TEXT("err_comp_instalr", "组件 %s 已安装。"),
    KW_TEXT("err_comp_uninstall_not_supported", "无法移除组件 %s。"),
    KW_TEXT("err_comp_notavail", "组件 %s 不可用。"),
    KW_TEXT("err_comp_required",
            "无法排除组件 %s：\n"
            "它是必需的组件。"),
    KW_TEXT("err_comprem_required",
            "无法移除组件 %s：\n"
            "它是必需的组件。"),
    KW_TEXT("err_no_comps_selected", "未指定要安装的组件。"),
    KW_TEXT("err_no_inst_types", "您不能为已安装的产品选择安装类型。"),
    KW_TEXT("err_no_diskspace", "目录 %s 中没有足够的可用磁盘空间。您需要释放 %s MB。"),
    KW_TEXT("err_misheaders", "Korvu 安装程序的配置文件 %s 和 %s 包含的程序包列表不匹配。"),
    KW_TEXT("err_mispkg", "在任何程序包库中都找不到程序包 %s，无法安装。"),
    KW_TEXT("err_incompatible_products", "产品 '%s' 和 '%s' 不能安装在同一台服务器上。"),
    KW_TEXT("err_build_incomp", "您尝试安装的内部版本不适合您的操作系统。"),
    KW_TEXT("err_rel_notfound",
            "服务器上没有您指定的发行版本。\n"
            "要了解有哪些发行版本可用，请使用 --show-releases 选项或 'list' 命令运行 Korvu 安装程序。"),
    KW_TEXT("err_rel_notsuit", "无法安装您所选的发行版本，因为已安装了更新版本的产品。"),
    KW_TEXT("err_rel_notsupp", "您所选的发行版本不适用于您的操作系统。"),
    KW_TEXT("err_no_prod_rel_id_advice",
            "使用 --show-releases 选项或 'list' 命令运行 Korvu 安装程序，可获取可供安装的产品及其最新发行版本的列表。使用 --show-all-releases 选项或 'list-all' 命令，可获取安装源中所有产品及其发行版本的列表。"),
    KW_TEXT("err_no_product_id", "安装源中没有 ID 为 '%s' 的产品。"),
    KW_TEXT("err_no_release_id", "安装源中没有 ID 为 '%s' 的发行版本（产品 '%s'）。"),
    KW_TEXT("err_build_notfound",
            "指定的产品内部版本不可用。\n"
            "请使用 --mirror-os 选项指定其他内部版本。"),
    KW_TEXT("err_mirror_distfiles", "无法下载 distfiles 索引。"),
    KW_TEXT("err_md5_pre", "无法计算文件 %s 的 MD5 校验和。"),
    KW_TEXT("err_bad_prodverfile", "产品描述文件 %s 中有错误。"),
    KW_TEXT("err_bad_keypackages", "无法编制产品组件 '%s' 的关键程序包列表。"),
    KW_TEXT("err_empty_comp", "%s 组件中没有程序包。"),
    KW_TEXT("err_component_not_resolved", "Korvu 安装程序中发生内部错误，component.h，行 47。"),
    KW_TEXT("err_radiogroup_multiselect", "组件 %s 和 %s 属于同一个单选组，不能同时选择。"),
    KW_TEXT("err_ext_catalog_collect_packages", "无法收集扩展目录程序包：%s。"),
    KW_TEXT("err_get_port_version", "找不到端口 %s 的版本。"),
    KW_TEXT("err_port_makefile", "无法读取文件 %s/Makefile。"),
    KW_TEXT("err_pkg_readinfo", "无法读取程序包 %s 的描述。"),
    KW_TEXT("err_open_port_makefile", "无法打开端口 %s 的 Makefile。"),
    KW_TEXT("err_port_mk_options", "无法读取端口 %s 的选项。"),
    KW_TEXT("err_port_mk_options_file", "无法读取端口 %s 的选项文件。"),
    KW_TEXT("err_port_bad_option", "选项文件 %s 中的选项不正确。"),
    KW_TEXT("err_options_write", "写入选项文件 %s 时出错。"),
    KW_TEXT("err_pupgr_no_port", "未安装 portupgrade 实用程序。"),
    KW_TEXT("err_no_portbal", "找不到端口存档 %s。"),
    KW_TEXT("err_empty_portbal", "端口存档 %s 为空。"),
    KW_TEXT("err_bad_ports_url",
            "端口存档的 URL 不正确：%s。请指定如下的 URL：“ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz”。"),
    KW_TEXT("err_tmp_portsdir", "无法为端口集合创建临时目录 %s。"),
    KW_TEXT("err_unpack_ports", "无法解压端口存档 %s。"),
    KW_TEXT("err_unpack_noports", "解压后的端口存档不包含 'ports' 目录。"),
    KW_TEXT("err_ports_makefile", "无法在目录 %s 中创建文件 korvu.install.mk。"),
    KW_TEXT("err_cvsup_create", "无法创建 cvsup 配置文件 %s。"),
    KW_TEXT("err_backup_mkconf", "无法备份文件 /etc/make.conf。"),
    KW_TEXT("err_mkconf_tune", "无法修改文件 /etc/make.conf。"),
    KW_TEXT("err_mkconf_tmpl_inst", "找不到 make.conf 模板 %s。"),
    KW_TEXT("err_sysrelease", "无法检测操作系统的发行版本号。"),
    KW_TEXT("err_sysrelease2", "无法确定操作系统的发行版本号。"),
    KW_TEXT("err_sysarch", "无法检测系统架构。"),
    KW_TEXT("err_pktools_tmpl", "pkgtools：找不到配置模板 %s。"),
    KW_TEXT("err_pkgtools_wrt", "pkgtools：配置文件 %s 不可写。"),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools：模板 %s 包含多个替换项。"),
    KW_TEXT("err_pktools_nosubst", "pkgtools：模板不包含替换项。"),
    KW_TEXT("err_pim_install", "无法从端口安装程序包 %s。"),
    KW_TEXT("err_cvsuping", "无法使用 cvsup 实用程序更新端口集合"),
    KW_TEXT("err_make_idx", "无法构建端口索引。"),
    KW_TEXT("err_portopt_get", "无法读取端口 %s 的默认选项。"),
    KW_TEXT("err_port_idx", "在端口索引中找不到端口 %s。"),
    KW_TEXT("err_srclist_restore", "无法从备份副本恢复文件 %s："),
    KW_TEXT("err_srclist_backup", "无法备份文件 %s："),
    KW_TEXT("err_exec_dpkg_arch_register", "无法执行命令 `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register", "无法添加 %s 架构。请手动运行命令 `/usr/bin/dpkg --add-architecture %s`，然后重新开始安装或升级。"),
    KW_TEXT("err_aptget_update_exec", "无法更新 apt 缓存。"),
    KW_TEXT("err_apt_source_unreadable",
            "apt 的下载帐户 %s 无法读取产品的程序包库 %s。只有当除 root "
            "外无人能够更改这样的程序包库时，安装程序才允许 apt 以 root 身份读取它，而 %s 不属于 "
            "root，或者其他用户可以写入。\n"
            "请让 %s 能够读取该程序包库（例如将目录放在 /srv 下），或者让 %s 只属于 root 并且只有 root "
            "可以写入。"),
    KW_TEXT("err_apt_source_link_nowhere",
            "apt 的下载帐户 %s 无法读取产品的程序包库 %s。只有当除 root "
            "外无人能够更改这样的程序包库时，安装程序才允许 apt 以 root 身份读取它，而链接 %s "
            "指向的目标不存在：以后出现在那里的任何内容都会被 apt 以 root 身份读取。\n"
            "请让 %s 能够读取该程序包库（例如将目录放在 /srv 下），或者删除链接 %s，或者让它指向 root "
            "的文件。"),
    KW_TEXT("warn_apt_source_failed", "警告：apt 无法读取产品的程序包库 %s：\n%s"),
    KW_TEXT("err_no_apt", "系统中找不到 'apt' 实用程序。"),
    KW_TEXT("err_debinstall", "尝试安装程序包时出错。"),
    KW_TEXT("err_deb_inst_exec", "无法执行程序包安装命令。"),
    KW_TEXT("err_deb_options", "无法将默认安装选项传递给程序包。"),
    KW_TEXT("err_debconf_exec", "无法执行 debconf 将默认安装选项传递给程序包。"),
    KW_TEXT("err_rmhold", "无法移除程序包 %s，因为您已告诉系统不要这样做。"),
    KW_TEXT("err_downgrade",
            "您的系统中已安装更新版本的 %s 程序包。\n"
            "安装将不会继续。\n"
            " \n"
            "您似乎从操作系统供应商的站点安装了最新的程序包。要成功安装产品程序包，\n"
            "您需要让 Korvu 安装程序指向供应商的程序包库。为此，请在服务器的\n"
            "/root/ 目录中创建名为 .kitwrightrc 的文本文件，并在该文件中添加以下行：\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "其中，<type> 应替换为值 \"repomd\"，<priority> 替换为 1 到 999 之间的数字\n"
            "（999 为最高优先级），<url> 替换为供应商更新源的 URL。仅当供应商的站点\n"
            "需要身份验证时，才需要 <username> 和 <password> 值。保存文件并退出\n"
            "文本编辑器。然后再次运行 Korvu 安装程序。"),
    KW_TEXT("err_hold_replace", "无法替换程序包 %s，因为您已告诉系统不要这样做。"),
    KW_TEXT("err_kernel_depsproblem", "无法安装内核程序包。"),
    KW_TEXT("err_inst_rpms_cmd", "安装程序包期间出错。"),
    KW_TEXT("err_inst_rpms_cmd_exec", "无法执行程序包安装命令。"),
    KW_TEXT("err_inst_msh", "由于依赖项循环，无法安装基于 shell 的程序包。"),
    KW_TEXT("err_inst_shpkg", "安装 %s 程序包期间出错。"),
    KW_TEXT("err_exec_shpkg", "无法执行程序包的安装命令。"),
    KW_TEXT("err_unkn_pkgtype", "Installer 中发生内部错误，行 251：未知的程序包类型。"),
    KW_TEXT("err_rpmtrans_pipe",
            "无法执行 RPM 事务。\n"
            "无法创建管道：%s"),
    KW_TEXT("err_rpmtrans_fork",
            "无法执行 RPM 事务。\n"
            "无法执行 fork 操作：%s"),
    KW_TEXT("err_rpmtrans_noblock",
            "无法执行 RPM 事务。\n"
            "无法将管道切换到非阻塞模式：\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "执行 RPM 事务期间出错：\n"
            "无法从管道读取。"),
    KW_TEXT("err_rpmtrans_sig",
            "执行 RPM 事务期间出错：\n"
            "收到来自系统的未处理信号。"),
    KW_TEXT("err_rpmtrans_failed", "在安装程序包的过程中出错。"),
    KW_TEXT("err_prep_group", "由于存在程序包依赖项问题，无法安装请求的程序包。"),
    KW_TEXT("err_port_inst", "安装端口 %s 期间出错。"),
    KW_TEXT("err_port_inst_exec", "无法执行端口 %s 的安装命令。"),
    KW_TEXT("err_unkn_pkgsys", "Installer 中发生内部错误，行 144：未知的程序包系统。"),
    KW_TEXT("err_rpmdb_open", "无法打开 RPM 数据库。"),
    KW_TEXT("err_pkgopen", "无法安装程序包 %s，因为打开程序包文件失败。"),
    KW_TEXT("err_pkgread_rpmts", "无法安装程序包 %s，因为读取程序包头失败。"),
    KW_TEXT("err_pkg_instadd", "无法安装程序包 %s，因为将程序包添加到 RPM 事务失败。"),
    KW_TEXT("err_rpmtrans_check",
            "无法安装程序包：\n"
            "Korvu 安装程序无法解析程序包依赖项。"),
    KW_TEXT("err_rpmtrans_err", "安装程序包时发生错误。"),
    KW_TEXT("err_pupgr_port_old", "portupgrade 实用程序的版本 %s 太旧。"),
    KW_TEXT("err_sysports_install", "无法安装系统端口。"),
    KW_TEXT("err_prodports_install", "无法安装产品端口。"),
    KW_TEXT("err_deb_initobj", "内部错误：系统配置器类型不兼容。"),
    KW_TEXT("err_pkginst_up2date", "up2date 实用程序无法安装所需的程序包。"),
    KW_TEXT("err_pkginst_up2date_exec", "无法运行 up2date 实用程序。"),
    KW_TEXT("err_up2date_configure_failed", "无法配置 up2date 实用程序。"),
    KW_TEXT("err_yum_not_found", "您的系统中未安装 Yum 实用程序。"),
    KW_TEXT("err_yum_version_unsupported",
            "检测到不受支持的 Yum 版本（至少需要 3.2.22）。\n"
            "安装将不会继续。\n"
            "请在系统上安装最新的更新，然后重试。"),
    KW_TEXT("err_yum_no_repos", "没有启用的 Yum 库。无法安装。"),
    KW_TEXT("err_pkginst_yum", "Yum 实用程序无法安装所需的程序包。"),
    KW_TEXT("err_pkginst_yum_exec", "无法运行 Yum 实用程序。"),
    KW_TEXT("err_zypper_not_found", "您的系统中未安装 Zypper 实用程序。"),
    KW_TEXT("err_zypper_version_unsupported",
            "检测到不受支持的 Zypper 版本（至少需要 0.11.6）。\n"
            "安装将不会继续。\n"
            "请在系统上安装最新的更新，然后重试。"),
    KW_TEXT("err_addrepo_zypper", "无法向 Zypper 添加库"),
    KW_TEXT("err_pkginst_zypper", "Zypper 实用程序无法安装所需的程序包。"),
    KW_TEXT("err_pkginst_zypper_exec", "无法运行 Zypper 实用程序。"),
    KW_TEXT("err_installation_stopped", "安装将不会继续"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get 失败，消息如下："),
    KW_TEXT("err_sysconf_init", "内部错误：函数调用顺序不正确。"),
    KW_TEXT("err_qvag_emptydta", "QVAgent 返回了错误的应答。"),
    KW_TEXT("err_qvag_error", "QVAgent 无法处理请求。"),
    KW_TEXT("err_qvag_emptysys", "QVAgent 返回了错误的应答。"),
    KW_TEXT("err_qvag_sendrq", "无法向 QVAgent 发送请求：%s。"),
    KW_TEXT("err_qvag_recvans", "无法从 QVAgent 接收应答：%s。"),
    KW_TEXT("err_qvag_parseans", "QVAgent 返回了错误的应答。"),
    KW_TEXT("err_qvag_badans", "QVAgent 返回了错误的应答。"),
    KW_TEXT("err_qvag_unknans", "QVAgent 返回了错误的应答。"),
    KW_TEXT("err_ports_no_template", "找不到配置模板 %s。"),
    KW_TEXT("err_no_pkg_local_src", "在 FreeBSD 下不支持从本地介质安装。"),
    KW_TEXT("err_timezone_not_configured", "找不到时区文件 /etc/localtime。请运行 tzsetup 设置时区"),
    KW_TEXT("err_prep_actions_failed", "执行安装 PREP 操作期间出错（有关详细信息，请参阅日志）。安装已回滚。"),
    KW_TEXT("err_post_actions_failed", "执行安装 POST 操作期间出错（有关详细信息，请参阅日志）。"),
    KW_TEXT("err_examine_launch_failed", "无法启动检查脚本 '%s'。"),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "无法通过 URL %s 下载扩展目录源：\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "无法解析扩展目录源：%s。"),
    KW_TEXT("err_ext_catalog_feed_parse_item", "无法解析扩展目录源的项目：%s。"),
    KW_TEXT("err_undef_wmode", "main 中发生内部错误，行 348：未知的操作模式。"),
    KW_TEXT("err_rel_nocurrent",
            "安装源中已不再提供当前安装的 ID 为 '%s' 的产品版本。\n"
            "请升级到下一个可用的产品版本以接收软件更新。"),
    KW_TEXT("err_prod_nocurrent", "尚未安装产品 '%s'。"),
    KW_TEXT("err_no_command",
            "未指定命令选项。\n"
            "要获取命令选项列表，请使用 --help-options 选项运行 Korvu 安装程序实用程序。"),
    KW_TEXT("err_stopped_by_user", "安装已按用户的请求停止。"),
    KW_TEXT("err_kern_inst",
            "安装此产品版本需要您允许 Installer 实用程序安装内核程序包。\n"
            "为此，您需要使用 --allow-kernel-install 选项运行 Installer 实用程序以重新开始安装。"),
    KW_TEXT("err_mirr_src", "请指定要镜像的远程服务器。"),
    KW_TEXT("err_rcfile_open", "无法读取安装程序的配置文件 %s。"),
    KW_TEXT("err_mirror_order",
            "选项的指定顺序错误。\n"
            "请先使用 --select-release-id 选项指定发行版本，然后使用 --mirror-os 选项指定要下载哪些内部版本。"),
    KW_TEXT("err_unkn_option", "指定了未知选项。请使用 --help-options 选项运行 Korvu 安装程序，查看您所用的基于选项的界面中可用的选项。"),
    KW_TEXT("err_unkn_arg",
            "命令行解析错误：选项之后不能再有参数。\n"
            "在最后一个选项之后发现以下参数：\n"),
    KW_TEXT("err_cmd_override",
            "指定的选项组合错误。\n"
            "选项 %s 和 %s 不能在一起使用。\n"
            "有关详细信息，请参阅安装程序的帮助页面（使用 --help-options 选项运行 Korvu 安装程序）。"),
    KW_TEXT("err_bool_val",
            "指定的值 '%s' 对参数 '%s' 无效。\n"
            "此参数只能使用 'yes' 或 'no' 值。"),
    KW_TEXT("err_rc_syntax", "Korvu 安装程序的配置文件中有语法错误："),
    KW_TEXT("err_rc_param", "rc 文件中的未知参数："),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "所有行都应采用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_options_ini_line", "组件设置文件 %s 的第 %s 行有语法错误。"),
    KW_TEXT("err_rc_eqsign",
            "'%s'。\n"
            "缺少等号 (=)。\n"
            "所有行都应采用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_rc_value",
            "'%s' - 缺少参数值。\n"
            "所有行都应采用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_bad_src_nargs", "您必须指定三个或五个参数。"),
    KW_TEXT("err_src_args", "附加源的指定不正确：'%s'"),
    KW_TEXT("err_source_file_host", "文件 URL '%s' 指定了主机 '%s'。文件 URL 只能指定本服务器上的位置：file:/PATH、file:///PATH 或 file://localhost/PATH。"),
    KW_TEXT("err_src_priority",
            "使用 --add-source 选项指定的附加源不正确：\n"
            "您需要指定 1 到 999 范围内的优先级。"),
    KW_TEXT("err_src_xmlblist", "选项 --enable-xml-output 和 --show-os-list 不能同时使用。"),
    KW_TEXT("err_user_lost", "您刚刚按 Ctrl + D 结束了会话。"),
    KW_TEXT("err_holdpkgs_list", "安装程序的配置文件中为 HOLD_PACKAGES 参数指定的值不正确。"),
    KW_TEXT("err_show_pkglist", "无法显示程序包列表。"),
    KW_TEXT("err_noquote_closed", "找不到右引号。"),
    KW_TEXT("err_chk_exclusive", "无法检查 Korvu 安装程序是否已在运行。"),
    KW_TEXT("err_not_float_number", "该值不是数字。请仅使用数字和小数点。"),
    KW_TEXT("err_not_email", "请指定电子邮件地址，例如：admin@example.com"),
    KW_TEXT("err_not_domain", "请指定域名，例如：sub.example.com"),
    KW_TEXT("err_not_hostname", "请指定域名（例如：host.example.com）或 IP 地址。"),
    KW_TEXT("err_not_url", "请指定格式为 protocol://path 的 URL"),
    KW_TEXT("err_passwds_missmatch", "指定的密码不匹配"),
    KW_TEXT("err_ssl_strong_recomended",
            "警告：建议您通过安全连接连接到基于 Web 的安装向导，以防您的管理员密码\n"
            "被第三方截获。为此，请执行命令\n"
            "installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem，其中 /root/my_server_cert.pem 是用于保护\n"
            "与 Korvu 之间连接的 SSL 证书文件的路径。它应当是从证书颁发机构购买的\n"
            "有效 SSL 证书，或者是自签名 SSL 证书。\n"
            "如果您了解安全风险并且不想使用安全连接，\n"
            "请执行命令 installer_file_name --web-interface --without-ssl。\n"),
    KW_TEXT("err_param_invalid", "无法应用设置 '%s'，因为值不正确（'%s'）"),
    KW_TEXT("err_params_file_target", "构建描述指定的参数文件 %s 被拒绝：它必须是不含 \"..\" 的绝对路径，且不能指向目录、符号链接或特殊文件。"),
    KW_TEXT("param_path_not_valid", "指定的路径无效。"),
    KW_TEXT("param_path_not_full", "指定的路径不完整。请指定完整路径。"),
    KW_TEXT("param_path_not_directory", "指定的路径不是目录。"),
    KW_TEXT("param_path_contains_invalid_characters", "指定的路径包含不受支持的字符。仅支持拉丁字母字符。"),
    KW_TEXT("param_path_not_exists", "指定的路径不存在。"),
    KW_TEXT("param_password_too_short", "指定的密码太短。密码长度至少应为 %s 个字符。"),
    KW_TEXT("param_password_too_long", "指定的密码太长。密码长度不应超过 %s 个字符。"),
    KW_TEXT("param_password_contains_invalid_characters", "指定的密码包含不受支持的符号。"),
    KW_TEXT("param_password_policy_not_valid", "指定的密码无效。"),
    KW_TEXT("param_password_policy_too_short", "指定的密码不符合密码策略：密码太短。"),
    KW_TEXT("param_password_policy_too_long", "指定的密码不符合密码策略：密码太长。"),
    KW_TEXT("param_password_policy_too_simple", "指定的密码不符合密码策略：复杂度不够。"),
    KW_TEXT("param_password_validation_failed", "由于未知原因，无法验证指定的密码。"),
    KW_TEXT("err_examine_stopped",
            "\n"
            " 请解决所有发现的问题，然后再次运行 Korvu 安装程序。"),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "非交互模式下不允许使用 --installation-type Custom。要执行自定义安装，请使用 --install-component 选项。"),
    KW_TEXT("err_not_root", "Korvu 安装程序应以 root 权限执行。"),
    KW_TEXT("err_retry_arg", "选项 %s 的参数不正确：应为正整数"),
    KW_TEXT("err_no_installed_product", "系统中未安装任何产品。安装将不会继续。"),
    KW_TEXT("err_cmd_upgrade_no_smth", "'upgrade' 命令要求明确指定发行版本。"),
    KW_TEXT("err_cmd_upgrade_no_product", "首先，在命令行中添加要升级到的产品的 ID，该 ID 可从上表或 'list' 命令的输出中获取。"),
    KW_TEXT("err_cmd_upgrade_no_release", "请确保命令行中包含产品 ID 和发行版本，或者包含版本 ID。有关可能的值，请参阅上表或 'list' 命令的输出。"),
    KW_TEXT("err_opt_conflict", "选项 '--%s' 和 '--%s' 不能一起指定"),
    KW_TEXT("err_opt_requires", "选项 '--%s' 要求指定选项 '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "选项 --presets、--components 和 --options 要求以版本 ID 或者产品 ID 和版本的形式指定确切的发行版本"),
    KW_TEXT("err_opt_version_requires_prod_id", "必须将产品 ID 与版本 '%s' 一起指定才能确定发行版本"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "找不到版本为 '%s' 的发行版本（产品 '%s'）"),
    KW_TEXT("err_opt_no_rel_id", "找不到 ID 为 '%s' 的发行版本"),
    KW_TEXT("err_opt_only_prod_id_selector", "'%s' 命令只允许使用产品 ID 选择符。"),
    KW_TEXT("err_opt_no_installed_prods", "尚未安装任何产品。请先使用 'install' 命令安装一个产品。"),
    KW_TEXT("err_opt_panel_only_requires_korvu", "--panel-only 选项要求产品 ID 选择符为 '%s'，指定的是：'%s'"),
    KW_TEXT("err_opt_need_prod_id", "请在命令行中添加产品 ID 选择符，指定要更改的产品。当前已安装以下产品：%s。"),
    KW_TEXT("err_opt_unknown_names", "版本 %s 中没有名为以下名称的组件、预设或设置：%s。\n有效名称：%s。"),
    KW_TEXT("err_pkg_left_installed", "指定删除的组件的软件包 %s 仍在系统中（dpkg 状态 %s）。"),
    KW_TEXT("err_opt_unknown_command",
            "未知命令：%s\n"
            "使用不带参数的 'help' 命令获取可用命令的列表。"),
    KW_TEXT("err_opt_parse_add", "使用 'help %s -v' 选项运行 Korvu 安装程序，可获取此命令可用选项的详细信息。"),
    KW_TEXT("err_opt_selector_no_match", "选择符 '%s' 与任何产品 ID、版本 ID、版本层级或发行版本都不匹配。"),
    KW_TEXT("err_opt_selector_ambigous", "选择符 '%s' 不明确。"),
    KW_TEXT("err_opt_selector_use_list", "使用 'list' 或 'list-all' 命令列出已知实体。"),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "不能同时选择多个产品：%s。"),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "不能同时选择多个版本 ID：%s。"),
    KW_TEXT("err_opt_selector_multiple_versions", "不能同时选择多个版本：%s。"),
    KW_TEXT("err_opt_selector_rel_id_and_version", "不能同时选择版本 ID '%s' 和版本 '%s'。"),
    KW_TEXT("err_opt_selector_only_one", "请在命令行中仅指定其中一个。"),
    KW_TEXT("err_opt_show_options_wo_components", "选项 --show-options 只能与 --show-components 一起使用"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "选项 --reinstall-patch（或 --repatch）和 --skip-patch 互相排斥"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "选项 --interactive-uninstall 只能与 --remove-everything 一起使用"),
    KW_TEXT("err_prod_ver_already_installed", "版本 %s（产品 '%s'）已安装。使用 'update' 命令进行更新，或使用 'add' 命令安装其他组件。"),
    KW_TEXT("err_start_remote_monitor_server", "无法启动用于报告安装状态的服务器。"),
};

// Publishes the first chunk's table (help, wizard, progress, status and report lines) under
// locale_tables so code outside this file can reach it, because the array itself is static and has
// internal linkage. The row count is worked out at compile time: the byte size of the whole array
// divided by the byte size of one MessageRow. For example, 300 rows of 16 bytes would give 4800 /
// 16 = 300. Rows can therefore be added or removed without touching a hand-kept count. This only
// works while general is a real array in this scope. C++ forbids zero-length arrays, so the table
// needs at least one row.
const MessageTable locale_tables::zh_CN_1{general, sizeof general / sizeof *general};
// Publishes the second chunk's table, the texts of the web pages, using the same compile-time
// count. Some of these rows carry HTML or script text, such as the <br> tags, the <a href> link,
// the escaped \\n in the cancel confirmations and the #{total}/#{selected} markers. The table
// stores these bytes exactly as written. Whatever renders them receives that markup and those
// escapes unchanged, so edits here have to keep them intact. The table points into the static
// array rather than holding its own copy, which is fine because both have static storage duration.
const MessageTable locale_tables::zh_CN_2{web, sizeof web / sizeof *web};
// Publishes the third chunk's table: error messages and the checks on component settings. Its
// count also comes from sizeof, so it always matches the rows actually listed. The table passes on
// the placeholders in these texts untouched: %s in order, %.2f for sizes, and single-% positional
// forms such as %1%. A translator who reorders or drops a placeholder changes what the formatting
// code receives for that key. The key err_rc_param also appears in the first chunk's table. Each
// table is still a separate array with its own count.
const MessageTable locale_tables::zh_CN_3{errors, sizeof errors / sizeof *errors};

// Lays the first zh_CN chunk over the texts already held by this messages_rep, using overlay, the
// same call all three loaders use. Each loader passes only its own chunk's table, so loading one
// chunk does not bring in the other two. A caller that wants every zh_CN text has to call all
// three loaders. The function reads the namespace-scope table defined above. That table refers to
// static arrays, so nothing is allocated or freed here, and calling the loader again passes the
// same table once more.
void Messages::messages_rep::load_zh_CN_1() { overlay(locale_tables::zh_CN_1); }
// Lays the second zh_CN chunk, the web page texts, over this messages_rep through the same overlay
// call. It does not depend on whether the first or third chunk has been loaded, because it only
// touches the rows listed in the web table.
void Messages::messages_rep::load_zh_CN_2() { overlay(locale_tables::zh_CN_2); }
// Lays the third zh_CN chunk, the errors and setting checks, over this messages_rep through the
// same overlay call. It behaves the same way as the other two loaders. It only passes the errors
// table, so the usage and web texts come from their own loaders.
void Messages::messages_rep::load_zh_CN_3() { overlay(locale_tables::zh_CN_3); }
