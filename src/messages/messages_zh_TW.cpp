// Texts of the zh_TW locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    KW_TEXT("usage_header",
            "使用：installer [OPTIONS]\n\n"
            "不帶選項執行 Korvu 安裝程式，即以互動式嚮導啟動。\n\n"),
    KW_TEXT("usage_download",
            " 下載選項：\n"
            "    --source <URL or absolute path>\n"
            "                         從指定的源安裝：鏡像的 URL，或者存放頂層 products.inf3\n"
            "                         檔案的目錄的絕對路徑。\n"
            "                         範例：\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <dir>       將下載的暫存檔案存儲在指定目錄中。\n"
            "                         範例：\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <number>\n"
            "                         下載的最大重試次數。\n\n"),
    KW_TEXT("usage_proxy",
            " 代理伺服器選項：\n"
            "    --proxy-host <host>  HTTP(S) 代理伺服器的網域名稱或 IP 位址。\n\n"
            "    --proxy-port <port>  代理伺服器的埠號。\n\n"
            "    --proxy-user <user>  設定在代理伺服器上進行授權的使用者名稱。\n\n"
            "    --proxy-password <password>\n"
            "                         設定在代理伺服器上進行授權的密碼。\n\n"),
    KW_TEXT("usage_selectors",
            " 選擇產品及其版本的選項：\n"
            "    --select-product-id <product id>\n"
            "                         按產品 ID 選擇產品。使用 --show-all-releases 執行安裝程\n"
            "                         式可查看產品 ID 清單。此選項與順序有關：它必須位於\n"
            "                         --select-release-id、--select-release-latest 或\n"
            "                         --select-release-current 之前。\n\n"
            "    --select-release-id <release id>\n"
            "                         按版本 ID 選擇產品版本。\n\n"
            "    --select-release-latest\n"
            "                         在所選的版本層級中，選擇適用於此作業系統的最新產品版本。\n\n"
            "    --select-release-current\n"
            "                         選擇已安裝的產品版本。\n\n"
            "    --tier <tiers>       僅顯示並選擇指定的版本層級（以逗號分隔）中的版本。\n"
            "                         範例：\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       不按版本層級篩選版本。從 Korvu 安裝程式 3.11 版本起，每\n"
            "                         個產品版本都屬於一個或多個版本層級。預設僅顯示層級\n"
            "                         \"stable,release,current\" 的最新版本和已安裝的版本。\n\n"),
    KW_TEXT("usage_install",
            " 產品和元件安裝選項：\n"
            "    --installation-type <type name>\n"
            "                         安裝一組預先定義的元件。僅在首次安裝產品時使用。\n"
            "                         範例：\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <component id>\n"
            "                         安裝指定的元件。用於首次安裝產品及所列出的全部元件，或\n"
            "                         向已安裝的產品新增元件。\n"
            "                         範例：\n"
            "                           安裝 Korvu 12.5.30 及元件 panel、phpgroup 和\n"
            "                           web-hosting：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           向已安裝的 Korvu 新增元件 java：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         變更元件的設定。使用 --show-options 執行安裝程式可查看\n"
            "                         可用的設定。\n\n"),
    KW_TEXT("usage_remove",
            " 產品和元件移除選項：\n"
            "    --remove-component <component id>\n"
            "                         移除指定的元件。\n"
            "                         範例：\n"
            "                           移除元件 horde：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           用 postfix 取代 qmail：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  移除所選版本的全部元件，即解除安裝該產品。\n"
            "                         範例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " 產品更新和升級選項：\n"
            "    --upgrade-installed-components\n"
            "                         更新或升級所選產品版本中已安裝的元件。\n"
            "                         範例：\n"
            "                           安裝已安裝版本的最新更新：\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           升級到 Korvu 12.5.30：\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    在更新所選產品時強制重新安裝其補丁。\n"
            "                         範例：\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " 禁止警告的選項：\n"
            "    --no-space-check     即使磁碟可用空間不足也進行安裝。\n\n"
            "    --skip-components-check\n"
            "                         不執行環境驗證指令碼，包括升級前的檢查。在無人值守模式\n"
            "                         下使用。\n\n"),
    KW_TEXT("usage_list",
            " 列出安裝源中可用實體的選項：\n"
            "    --show-releases      顯示適用於此作業系統的產品版本：版本 ID、描述和層級。第\n"
            "                         一欄是用於 --select-product-id 的產品 ID，第二欄是用於\n"
            "                         --select-release-id 的版本 ID，層級適用於 --tier。\n\n"
            "    --show-all-releases  以相同格式顯示安裝源中的所有產品版本。\n\n"
            "    --show-os-list       顯示安裝源支援的作業系統。\n\n"
            "    --show-installation-types\n"
            "                         顯示所選產品版本的安裝類型。\n\n"
            "    --show-components    顯示元件的名稱、安裝狀態和描述。請將這些名稱用於\n"
            "                         --install-component 和 --remove-component。\n\n"
            "    --show-options       僅與 --show-components 一起使用：顯示元件的安裝設定。\n\n"
            "    --show-packages      不執行操作，而是顯示將要安裝、更新或移除的套裝程式，分\n"
            "                         別標記為 [I]、[U] 和 [R]。\n\n"),
    KW_TEXT("usage_automation",
            " 與其他軟體互動和自動更新的選項：\n"
            "    --enable-xml-output  以 XML 格式輸出所有內容。在此模式下，結束代碼始終為零，\n"
            "                         所有錯誤都在 XML 中報告。\n\n"
            "    --query-status       報告 Korvu 安裝程式是否處於活動狀態：執行時答覆以 \"BUSY:\" 開頭\n"
            "                         XML 狀態為 \"query_busy\"；兩種情況下結束代碼均為 0。\n\n"
            "    --check-updates      顯示已安裝版本可以更新或升級到的發行版本。\n"
            "                         範例：\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          在前景執行安裝。\n\n"),
    KW_TEXT("usage_web",
            " Web 介面選項：\n"
            "    --web-interface      在 Web 瀏覽器中開啟基於 Web 的安裝嚮導。\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         使用指定檔案中的憑證保護連線。\n\n"
            "    --without-ssl        不保護與基於 Web 的嚮導之間的連線。\n\n"),
    KW_TEXT("usage_override",
            " 覆蓋檢測到的作業系統環境的選項：\n"
            "    --override-os-name <arg>\n"
            "                         覆蓋檢測到的作業系統名稱。\n\n"
            "    --override-os-vendor <arg>\n"
            "                         覆蓋檢測到的作業系統供應商。\n\n"
            "    --override-os-version <arg>\n"
            "                         覆蓋檢測到的作業系統版本。\n\n"
            "    --override-os-arch <arg>\n"
            "                         覆蓋檢測到的作業系統架構。\n\n"
            "    --override-environment <arg>\n"
            "                         覆蓋檢測到的環境。可能的值：'dedicated' 和 'qv'。\n\n"),
    KW_TEXT("usage_console",
            " 互動式主控台使用者介面選項：\n"
            "    --no-clear           在嚮導頁面之間切換時不清除螢幕。\n\n"),
    KW_TEXT("usage_feedback",
            " 意見回饋控制選項：\n"
            "    --enable-feedback    開始自動提交在產品安裝、升級和使用過程中所發生問題的報\n"
            "                         告。適用於之後的所有操作。\n\n"
            "    --disable-feedback   停止自動提交在產品安裝、升級和使用過程中所發生問題的報\n"
            "                         告。適用於之後的所有操作。\n\n"),
    KW_TEXT("usage_logging",
            " 日誌控制選項：\n"
            "    --notify-email <email>\n"
            "                         Korvu 安裝程式完成任務後接收報告的電子郵件位址。\n\n"
            "    --truncate-log       每次啟動 Korvu 安裝程式時清空日誌檔案。\n\n"
            "    --separate-log       每次啟動 Korvu 安裝程式時使用新的日誌檔案。\n\n"
            "    --debug              使日誌檔案記錄最詳細的資訊。\n\n"),
    KW_TEXT("usage_help",
            " 取得 Korvu 安裝程式資訊的選項：\n"
            "    --version            顯示 Korvu 安裝程式的版本。\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       顯示此說明頁面。\n\n"),
    KW_TEXT("usage_obsolete",
            " 已過時的選項：\n"
            "    --disable-korvu-sys-updates\n"
            "                         不使用隨產品提供的作業系統更新。\n\n"
            "    --install-everything\n"
            "                         安裝所選版本的全部元件。如果產品有\n"
            "                         '--installation-type Full' 類型，請改用該選項。\n\n"
            "    --mirror-os <id>     為指定的作業系統鏡像套裝程式。要設定鏡像，請使用以下位\n"
            "                         置所述的工具：\n"
            "                           https://kb.example.com/korvu/mirror-setup\n\n"
            "    --add-source <type,priority,url[,username,environment variable with password]>\n"
            "                         新增 repodata 或 directory 類型的套裝程式源。已過時：請\n"
            "                         改為設定系統的套裝程式管理員。\n\n"
            "    --show-additional-source-types\n"
            "                         顯示附加套裝程式源的類型。\n\n"
            "    --show-additional-sources\n"
            "                         顯示附加套裝程式源。\n\n"
            "    --disable-major-updates\n"
            "                         在批次處理模式下僅安裝補丁。預設關閉。不建議使用。\n\n"
            "    --allow-kernel-install\n"
            "                         允許升級核心（預設不升級）。新核心與舊核心並存安裝。\n\n"
            "    --install-system-only\n"
            "                         僅安裝產品所需的系統套裝程式。對於較新的產品版本，產品\n"
            "                         套裝程式也總是會被安裝。\n\n"),
    KW_TEXT("usage_end",
            "有關基於命令的介面的資訊，請參閱 'installer help'。\n"
            "如果此命令失敗，請從以下位置下載最新版本的 Korvu 安裝程式：\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "使用：installer COMMAND [OPTIONS]\n\n"
            "安裝、更新或升級 Korvu。\n"
            "如果未指定命令，Korvu 安裝程式將以互動模式啟動。\n\n"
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
            "有關某個命令的詳細資訊，請參閱 'installer help COMMAND'。\n"
            "有關基於選項的擴充介面，請參閱 'installer --help-options'。\n"),
    KW_TEXT("usage_cmd_prefix", "使用：installer "),
    KW_TEXT("usage_cmd_version", "顯示 Korvu 安裝程式的版本資訊。"),
    KW_TEXT("usage_cmd_help", "顯示指定命令的說明，或列出所有命令。"),
    KW_TEXT("usage_cmd_list_all", "列出安裝源中所有可用的產品和發行版本。"),
    KW_TEXT("usage_cmd_list", "列出目前作業系統可用的實體：產品、發行版本、元件或預設置。"),
    KW_TEXT("usage_cmd_list_tail",
            "範例：\n"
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
    KW_TEXT("usage_cmd_install", "使用特定的元件集安裝產品。"),
    KW_TEXT("usage_cmd_install_tail",
            "範例：\n"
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
    KW_TEXT("usage_cmd_upgrade", "升級已安裝的產品。"),
    KW_TEXT("usage_cmd_upgrade_tail",
            "範例：\n"
            "  Upgrade to Korvu %2% (selected by product ID and version):\n"
            "    upgrade %1% %2%\n"
            "  Upgrade to Korvu %2% (selected by release ID):\n"
            "    upgrade %3%\n"
            "  Upgrade to the latest available stable Korvu release:\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "更新已安裝的產品並套用最新版本的補丁。"),
    KW_TEXT("usage_cmd_update_tail",
            "範例：\n"
            "  Install latest available updates for all installed products:\n"
            "    update\n"
            "  Update Korvu installation and apply latest patch version:\n"
            "    update %1%\n"
            "  Update Korvu and reinstall latest patch version:\n"
            "    update %1% --repatch\n"
            "  Install only Korvu updates, don't update other services managed by Korvu\n"
            "  if possible (applicable only to the '%1%' product):\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "向已安裝的產品新增元件。"),
    KW_TEXT("usage_cmd_remove", "從已安裝的產品中移除元件。"),
    KW_TEXT("usage_cmd_add_remove_tail", "除非只安裝了一個產品，否則必須指定 PRODUCT。\n"),
    KW_TEXT("usage_selector",
            "每個 SELECTOR 為以下之一：\n"
            "  產品 ID，例如 '%1%'\n"
            "  版本層級，例如 'stable'，或 'all' 表示不按層級篩選\n"
            "  發行版本，例如 '%2%'\n"
            "  版本 ID，例如 '%3%'\n\n"
            "使用 'list' 命令檢查哪些選擇符有效。\n"),
    KW_TEXT("usage_components",
            "接受 COMPONENTS 的選項可以有多個值。\n"
            "以下用法範例均有效：\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT 是產品 ID 選擇符，例如 '%1%'。\n"
            "使用 'list' 命令檢查哪些產品 ID 有效。\n"),
    KW_TEXT("usage_verbose", "要查看可用選項的完整清單，請在命令列中加上 '--verbose' 或 '-v'。"),
    KW_TEXT("usage_hdr_command_opts", "命令選項"),
    KW_TEXT("usage_hdr_general_opts", "一般選項"),
    KW_TEXT("usage_hdr_download_opts", "下載選項"),
    KW_TEXT("usage_hdr_proxy_opts", "代理選項"),
    KW_TEXT("usage_hdr_patch_opts", "補丁選項"),
    KW_TEXT("usage_hdr_skip_opts", "停用某些行為的選項"),
    KW_TEXT("usage_hdr_env_opts", "覆蓋檢測到的作業系統環境的選項"),
    KW_TEXT("usage_opt_source", "安裝源：鏡像 URL，或者包含頂層 products.inf3 檔案的目錄的絕對路徑"),
    KW_TEXT("usage_opt_target", "存儲下載的暫存檔案的目錄"),
    KW_TEXT("usage_opt_tries", "下載操作的最大重試次數"),
    KW_TEXT("usage_opt_ext", "Korvu 擴充目錄端點的 URL"),
    KW_TEXT("usage_opt_proxy_host", "HTTP(S) 代理伺服器的網域名稱或 IP 位址"),
    KW_TEXT("usage_opt_proxy_port", "代理伺服器的埠號"),
    KW_TEXT("usage_opt_proxy_user", "代理伺服器的使用者名稱"),
    KW_TEXT("usage_opt_proxy_pass", "代理伺服器使用者的密碼"),
    KW_TEXT("usage_opt_repatch", "強制重新套用最新版本的補丁"),
    KW_TEXT("usage_opt_skip_patch", "不套用補丁"),
    KW_TEXT("usage_opt_skip_examine", "不執行環境和產品狀態驗證指令碼"),
    KW_TEXT("usage_opt_skip_gpg", "不驗證套裝程式的 GPG 簽章"),
    KW_TEXT("usage_opt_skip_cleanup", "結束時不清理套裝程式庫"),
    KW_TEXT("usage_opt_no_self_upgrade", "不允許 Korvu 安裝程式自行升級或降級"),
    KW_TEXT("usage_opt_help", "顯示此說明資訊"),
    KW_TEXT("usage_opt_xml", "以 XML 格式輸出。在此模式下，結束代碼始終為零，所有錯誤都作為 XML 的一部分報告"),
    KW_TEXT("usage_opt_debug", "使日誌檔案記錄最詳細的資訊"),
    KW_TEXT("usage_opt_truncate_log", "每次啟動 Korvu 安裝程式時清空日誌檔案"),
    KW_TEXT("usage_opt_separate_log", "每次啟動 Korvu 安裝程式時使用新的日誌檔案"),
    KW_TEXT("usage_opt_email", "Korvu 安裝程式完成後接收報告的電子郵件位址"),
    KW_TEXT("usage_opt_verbose", "使說明資訊更詳細"),
    KW_TEXT("usage_opt_completion", "輸出機器可讀的選項清單，而不是命令的說明資訊"),
    KW_TEXT("usage_opt_override_os_name", "覆蓋檢測到的作業系統名稱"),
    KW_TEXT("usage_opt_override_os_vendor", "覆蓋檢測到的作業系統供應商"),
    KW_TEXT("usage_opt_override_os_version", "覆蓋檢測到的作業系統版本"),
    KW_TEXT("usage_opt_override_os_arch", "覆蓋檢測到的作業系統架構"),
    KW_TEXT("usage_opt_override_env", "覆蓋檢測到的環境（可能的值：'dedicated'、'qv'）"),
    KW_TEXT("usage_opt_list_presets", "顯示可用的安裝預設置名稱"),
    KW_TEXT("usage_opt_list_components", "顯示可用的元件及其安裝狀態"),
    KW_TEXT("usage_opt_list_options", "顯示每個元件可用的安裝設定"),
    KW_TEXT("usage_opt_dry_run", "實際上不執行操作。而是顯示將要被安裝、更新、移除（分別標記為 [I]、[U] 和 [R]）的包。"),
    KW_TEXT("usage_opt_install_preset", "安裝一組預先定義的元件。使用帶 '--presets' 選項的 'list' 命令檢查可用的預設置"),
    KW_TEXT("usage_opt_install_with", "向所選預設置新增元件"),
    KW_TEXT("usage_opt_install_without", "從所選預設置中減去元件"),
    KW_TEXT("usage_opt_install_components", "安裝指定的元件"),
    KW_TEXT("usage_opt_install_options", "變更產品元件的設定。使用帶 '--options' 選項的 'list' 命令檢查可用的設定"),
    KW_TEXT("usage_opt_update_panel_only", "僅更新 Korvu 套裝程式，盡可能不更新第三方服務"),
    KW_TEXT("usage_opt_addremove_components", "新增或移除指定的元件"),
    KW_TEXT("question_continue", "您想要繼續嗎？"),
    KW_TEXT("wizard_current_settings", "目前設定："),
    KW_TEXT("wizard_no_item_num", "清單中沒有此編號的項目。"),
    KW_TEXT("wizard_no_such_file", "沒有此檔案或目錄"),
    KW_TEXT("yesno_retry", "是鍵入 Y 或否鍵入 N"),
    KW_TEXT("message_press_enter", "（按 Enter 鍵繼續）"),
    KW_TEXT("message_enter_url", "請輸入 URL："),
    KW_TEXT("kernel_in_install_list", "需要安裝新核心。\n"),
    KW_TEXT("kernel_update_question",
            "您想要安裝新的系統核心嗎？\n"
            "安裝新核心後，您需要重新啟動系統。"),
    KW_TEXT("wizard_legend_header", "可用操作："),
    KW_TEXT("wizard_legend_f_forward", "(F) 前進"),
    KW_TEXT("wizard_legend_b_back", "(B) 返回"),
    KW_TEXT("wizard_legend_q_quit", "(Q) 取消安裝"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) 顯示進階設定"),
    KW_TEXT("wizard_legend_a_select_all", "(A) 全選"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) 全部取消選擇"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) 前進並為所有元件指定參數"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) 前進並略過參數指定"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) 前進並僅指定未定義的參數"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) 為所有元件重新定義參數"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) 重新定義剛才輸入的值"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) 顯示套裝程式清單"),
    KW_TEXT("wizard_prompt_action", "請選擇操作"),
    KW_TEXT("wizard_prompt_action_retry", "請鍵入上方圖例中的一個字元"),
    KW_TEXT("wizard_prompt_action_or_number", "請選擇操作或編號"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "請鍵入編號，或上方圖例中操作的字元"),
    KW_TEXT("wizard_prompt_number", "請選擇編號"),
    KW_TEXT("wizard_prompt_number_retry", "請鍵入上方清單中的編號以選擇項目"),
    KW_TEXT("hello_page_hdr",
            "Korvu 安裝和升級嚮導將引導您\n"
            "完成安裝或升級過程。"),
    KW_TEXT("hello_page_body",
            "------ 重要 ------\n\n"
            "* 新安裝產品只能在乾淨的伺服器上進行。\n\n"
            "* 升級 Korvu 之前請備份您的資料。\n\n"
            "* 使用此嚮導即表示您同意以下位置發佈的條款和條件\n"
            "  https://www.example.com/legal/terms\n"
            "  以及 Korvu 終端使用者授權合約。\n"),
    KW_TEXT("source_product_source", " 產品安裝自："),
    KW_TEXT("source_target_dir", " 下載檔案存儲於："),
    KW_TEXT("source_from_korvu", "Korvu 官方更新伺服器"),
    KW_TEXT("source_from_network", "其他網路站點"),
    KW_TEXT("source_from_local", "本機媒體"),
    KW_TEXT("proxy_no_proxy", " 不使用代理。"),
    KW_TEXT("proxy_proxy_host", " 使用代理 (host:port) "),
    KW_TEXT("proxy_no_auth", " 不使用代理身分驗證"),
    KW_TEXT("proxy_auth", " 在代理上以使用者身分驗證："),
    KW_TEXT("settings_download_retries", " 下載時的最大重試次數："),
    KW_TEXT("settings_page_hdr", "進階設定"),
    KW_TEXT("settings_page_body",
            "您可以在命令列或設定檔中設定產品套裝程式的位置、下載檔案的目錄、\n"
            "代理伺服器和下載設定：\n\n"
            " Command line               | Configuration file         | Summary\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL or path>     | SOURCE = <URL or path>     | installation source\n"
            " --target <dir>             | TARGET = <dir>             | downloads directory\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | proxy domain or IP\n"
            " --proxy-port <port>        | PROXY_PORT = <port>        | proxy port number\n"
            " --proxy-user <user>        | PROXY_USER = <user>        | proxy user\n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | proxy user password\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max download retries\n\n"
            "要變更設定，請使用新設定重新啟動安裝程式。\n"
            "命令列選項在 '--help-options' 顯示的頁面中有說明。\n"),
    KW_TEXT("settings_page_cfg", "安裝程式設定檔的位置："),
    KW_TEXT("question_show_settings",
            "這可能是由安裝源、網路連線或安裝程式設定的問題引起的。\n"
            "由於發生無法復原的錯誤，安裝程式將結束。\n"
            "您想要查看目前的安裝程式設定以及如何變更它們嗎？"),
    KW_TEXT("releases_page_hdr", "選擇要安裝的產品及其版本"),
    KW_TEXT("releases_page_body", "以下產品版本可用："),
    KW_TEXT("releases_no_avail",
            "由於不支援您的作業系統\n"
            "“%s”，安裝將不會繼續。\n\n"
            "有關受支援作業系統的完整清單，\n"
            "請參閱 Korvu 發行說明。\n"),
    KW_TEXT("releases_no_selected", "未選擇任何產品版本。"),
    KW_TEXT("releases_upgrade_request1", "您已安裝了版本為 "),
    KW_TEXT("releases_upgrade_request2",
            "的產品。\n"
            "您想要升級此產品嗎？"),
    KW_TEXT("insttypes_page_hdr", "選擇安裝類型"),
    KW_TEXT("insttypes_page_hdr1", "為 %s 選擇安裝類型"),
    KW_TEXT("insttypes_page_body", "產品的安裝類型："),
    KW_TEXT("components_page_hdr", "主要元件清單"),
    KW_TEXT("components_page_hdr1", "主要元件清單："),
    KW_TEXT("components_page_body1", "顯示產品的元件："),
    KW_TEXT("components_page_body2", "請選擇要安裝的 %s 元件："),
    KW_TEXT("components_page_body3", "選擇要安裝的元件："),
    KW_TEXT("components_page_num_selected", "%s/%s組件已選"),
    KW_TEXT("components_page_bottom_toggle_components", "輸入編號以切換相應元件的狀態。"),
    KW_TEXT("components_page_bottom_toggle_groups", "輸入編號以切換相應元件的狀態，或查看組（標有 <+>）。"),
    KW_TEXT("components_toggle_also", "要切換此元件的狀態，您還需要"),
    KW_TEXT("components_install_also", "安裝或升級以下元件："),
    KW_TEXT("components_remove_also", "移除以下元件："),
    KW_TEXT("components_unmark_also", "取消選擇以下元件："),
    KW_TEXT("components_install_remove_them", "您想要執行此操作嗎？"),
    KW_TEXT("components_atleast_one", "要繼續，您必須至少選擇一個元件。"),
    KW_TEXT("components_deny_implicit_remove", "要移除此元件，您需要先移除無法隱式移除的元件："),
    KW_TEXT("need_also_message", "您所選的元件需要安裝以下元件中的套裝程式：\n"),
    KW_TEXT("need_also_remove_message", "您所選的元件需要移除以下元件中的套裝程式：\n"),
    KW_TEXT("options_page_hdr", "元件參數指定"),
    KW_TEXT("options_page_body1", " 個選定安裝的元件要求您指定某些設定。\n"),
    KW_TEXT("options_page_body2", "需要為 %s 個元件指定參數。\n"),
    KW_TEXT("options_page_body3", "現在您需要定義系統要求的每個參數。\n"),
    KW_TEXT("options_page_body4", "已定義所有元件的參數。\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "元件 '%s'：已定義所有必需的參數。\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) 組件: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "使用所有 IP 位址"),
    KW_TEXT("packages_page_hdr", "為產品安裝準備系統"),
    KW_TEXT("packages_page_body_install",
            "產品正常執行所需的 %s 個套裝程式\n"
            "在您的系統中未找到。\n"),
    KW_TEXT("packages_page_body_upgrade",
            "為安裝產品，需要升級\n"
            "%s 個套裝程式。\n"),
    KW_TEXT("packages_page_body_remove", "有 %s 個已安裝的套裝程式將被移除。\n"),
    KW_TEXT("packages_install_kernel", "警告：需要安裝新的系統核心。"),
    KW_TEXT("packages_no_reqpackages", "安裝所選元件不需要額外的套裝程式。"),
    KW_TEXT("diskspace_page_hdr", "正在確定可用磁碟空間"),
    KW_TEXT("diskspace_page_required_in_dirs", "各目錄中所需的磁碟空間如下：\n"),
    KW_TEXT("diskspace_page_total_required", "總容量：%.2f Mb，可用 %.2f Mb。\n"),
    KW_TEXT("diskspace_page_need_free", "您需要釋放 %.2f Mb。\n"),
    KW_TEXT("diskspace_page_dir_required", "%s：%.2f Mb。\n"),
    KW_TEXT("err_no_pagers", "警告：找不到 'less' 和 'more' 實用程式。"),
    KW_TEXT("select_item_number", "要選擇項目，請鍵入相應的編號"),
    KW_TEXT("retype_password", "請重新鍵入密碼："),
    KW_TEXT("ask_customer_feedback",
            "您願意傳送有關所發生問題（包括安裝和升級問題）的資訊，\n"
            "幫助 Korvu 改進產品嗎？"),
    KW_TEXT("Kitwright", "Korvu 安裝程式"),
    KW_TEXT("download_file", "正在下載檔案 "),
    KW_TEXT("download_total_progress", "（%s/%s）"),
    KW_TEXT("download_retry_progress", "（重試 %s/%s）"),
    KW_TEXT("download_completed", "已完成。"),
    KW_TEXT("download_done", "完成。"),
    KW_TEXT("download_retry", "%s。將於 %s 秒後重試..."),
    KW_TEXT("download_all_done", "所有檔案均已下載。"),
    KW_TEXT("mu_patching_file", "正在修補檔案 "),
    KW_TEXT("mu_executing", "正在執行 "),
    KW_TEXT("mu_total_progress", "（%s/%s）"),
    KW_TEXT("mu_all_done", "所有補丁均已套用。"),
    KW_TEXT("progress_stage_init", "Korvu 安裝程式已啟動"),
    KW_TEXT("progress_stage_prep", "正在準備系統"),
    KW_TEXT("progress_stage_resolv", "正在解析套裝程式"),
    KW_TEXT("progress_stage_download", "正在下載套裝程式"),
    KW_TEXT("process_update_yum", "正在嘗試更新 Yum 實用程式..."),
    KW_TEXT("process_clean_space", "正在刪除暫存檔案..."),
    KW_TEXT("process_install_patches", "正在安裝補丁..."),
    KW_TEXT("process_patches_installed", "補丁已成功安裝。"),
    KW_TEXT("process_done", "完成"),
    KW_TEXT("process_failed", "失敗"),
    KW_TEXT("process_collecting_error_details", "正在將錯誤詳細資訊收集到日誌檔案中..."),
    KW_TEXT("dpkg_register_new_arch", "正在註冊 %s 架構支援"),
    KW_TEXT("process_apt_get_update", "正在同步 Debian APT 套裝程式索引檔案..."),
    KW_TEXT("process_configure_zypper_sources", "正在設定 zypper 源..."),
    KW_TEXT("process_restore_zypper_sources", "正在還原 zypper 源..."),
    KW_TEXT("status_not_locked", "Korvu 安裝程式未在執行。"),
    KW_TEXT("status_locked_by_another", "更新操作已被另一個更新處理程序鎖定。"),
    KW_TEXT("status_daemon_launched", "Korvu 安裝程式常駐程式已啟動。"),
    KW_TEXT("status_busy", "另一個 Korvu 安裝程式執行個體已在執行。"),
    KW_TEXT("status_daemon_launch_error", "無法啟動 Web 伺服器。請在 Korvu 安裝程式日誌中查看原因。"),
    KW_TEXT("error_sys_stable", "並非所有套裝程式都已安裝。"),
    KW_TEXT("error_sys_unsure",
            "警告！並非所有套裝程式都已安裝。\n"
            "請檢查您的系統服務是否可以執行。"),
    KW_TEXT("error_sys_broken", "注意！您的軟體可能無法執行。"),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "請稍後再次嘗試安裝套裝程式。"),
    KW_TEXT("error_supp_none", "請解決此問題，然後再次嘗試安裝套裝程式。"),
    KW_TEXT("error_supp_maybe",
            "請解決此問題，然後再次嘗試安裝套裝程式。\n"
            "如果您無法自行解決此問題，請聯絡產品技術支援以獲得協助。"),
    KW_TEXT("error_supp_need", "請聯絡產品技術支援。"),
    KW_TEXT("error_supp_contacts", "您可以透過以下方式聯絡技術支援：\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- 透過以下位置的線上表單提交請求：\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- 傳送電子郵件至\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- 致電\n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space", "警告：無法確定可用磁碟空間："),
    KW_TEXT("err_send_mail", "警告：無法透過電子郵件傳送安裝報告。"),
    KW_TEXT("user_canceled", "已被使用者中斷"),
    KW_TEXT("warn_signal_after_result", "警告：在給出執行結果之後收到終止訊號（編號 %s）；該結果仍然有效。"),
    KW_TEXT("not_canceled_yet", "無法停止背景處理程序。任務正在進行中。"),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "Web 介面現已啟動。\n"
            "  請在瀏覽器中存取 %s。\n\n"),
    KW_TEXT("webinterface_exit_by_timeout", " 由於長時間無活動，Korvu 安裝程式已關閉。"),
    KW_TEXT("mirroring_mode_is_deprecated",
            "警告：鏡像功能可能會在 Korvu 安裝程式的未來版本中移除。\n"
            "要瞭解如何使用 rsync 實用程式設定鏡像，請參閱以下知識庫文章：\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "按 ENTER 鍵結束..."),
    KW_TEXT("download_ext_catalog_feed", "正在下載擴充目錄來源..."),
    KW_TEXT("examine_presetup", "更新前檢查元件"),
    KW_TEXT("examine_postsetup", "更新後檢查元件"),
    KW_TEXT("examine_perform", "正在啟動元件檢查程式..."),
    KW_TEXT("examine_unpassed", "元件驗證至少發現一個重要問題："),
    KW_TEXT("examine_skip_yesno",
            "不解決所發現的問題就繼續安裝或升級\n"
            "可能會損壞您的資料。\n"),
    KW_TEXT("check_system_packages", "正在檢查已安裝的套裝程式... "),
    KW_TEXT("read_system_packages", "正在擷取已安裝套裝程式的資訊... "),
    KW_TEXT("hostname_check_failed",
            "除非您使用網路位址轉譯 (NAT)，否則您的主機名稱必須解析為伺服器的正確 IP 位址。\n\n"
            "請結束 Korvu 安裝程式，解決主機名稱解析問題，\n"
            "然後再次嘗試安裝。\n"
            "您可以略過主機名稱檢查並繼續安裝，但是\n"
            "在這種情況下，安裝程式無法保證安裝成功。\n"),
    KW_TEXT("releases_reporter_no_updates", "沒有更新。已安裝元件的版本均為最新。"),
    KW_TEXT("releases_reporter_list_empty", "沒有合適的產品版本。"),
    KW_TEXT("components_allready_installed",
            "您已安裝產品的最新版本以及所有選定的元件。\n"
            "安裝將不會繼續。"),
    KW_TEXT("system_native_pkg_managers_disabled", "要安裝的產品不支援使用系統內建的套裝程式管理員（例如 yum 和 zypper）。\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "正在從系統中刪除不需要的套裝程式..."),
    KW_TEXT("install_start", "正在將變更套用到系統"),
    KW_TEXT("install_remove", "正在移除套裝程式 "),
    KW_TEXT("install_install_package", "正在安裝套裝程式 "),
    KW_TEXT("install_install_port", "正在安裝埠 "),
    KW_TEXT("install_upgrade_port", "正在升級埠 "),
    KW_TEXT("install_ok", "變更已成功套用。"),
    KW_TEXT("install_error", "安裝過程中遇到一些錯誤。"),
    KW_TEXT("install_again",
            "注意：Korvu 安裝程式安裝套裝程式期間發佈了新的產品內部版本。\n"
            "您想要安裝它嗎？"),
    KW_TEXT("err_port_mtime", "無法擷取埠的建立時間，來源："),
    KW_TEXT("err_stat_file", "無法取得檔案 %s 的資訊：%s"),
    KW_TEXT("err_rm_tmpdir", "警告：無法移除暫存目錄 "),
    KW_TEXT("err_read_prodsinfo", "無法從以下檔案讀取產品資訊："),
    KW_TEXT("checking_comps_status", "正在檢測已安裝的產品元件。"),
    KW_TEXT("err_set_proxyvar", "警告：無法設定 http_proxy 環境變數。"),
    KW_TEXT("checking_deps", "正在檢查套裝程式相依性是否已解析。"),
    KW_TEXT("installling_pkgs", "正在安裝套裝程式"),
    KW_TEXT("searching_need_pkgs", "正在確定需要安裝的套裝程式。"),
    KW_TEXT("installing_pkglist", "正在安裝以下套裝程式："),
    KW_TEXT("err_no_librpm", "錯誤：沒有 librpm 無法安裝 RPM 套裝程式。"),
    KW_TEXT("err_comp_version", "錯誤：無法檢測已安裝元件的版本："),
    KW_TEXT("err_apt_reference",
            "警告：Korvu 安裝程式的設定檔包含對 APT 套裝程式庫的錯誤參照。\n"
            "因此，不會鏡像此套裝程式庫。"),
    KW_TEXT("err_rc_param", "rc 文件中的未知參數："),
    KW_TEXT("warn_deprecated_option", "警告：命令列或設定檔選項 '%s' 已被棄用。"),
    KW_TEXT("err_chk_md5", "無法計算以下檔案的總和檢查碼："),
    KW_TEXT("new_build_avail", "警告：伺服器上有新的產品內部版本可用。"),
    KW_TEXT("read_dir_pkglist", "正在從以下目錄讀取套裝程式清單："),
    KW_TEXT("read_dir_pkginfo", "正在從 %s 目錄讀取套裝程式資訊..."),
    KW_TEXT("qvagent_using", "檢測到 Qovara containers。正在嘗試連線到 QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "警告：無法連線到 QVAgent："),
    KW_TEXT("err_qvagent_connect", "警告：無法連線到 QVAgent。"),
    KW_TEXT("qvagent_ready", "已成功連線到 QVAgent。"),
    KW_TEXT("no_base_ob", "警告：在節點上找不到基本元件的 OB 範本。"),
    KW_TEXT("std_tmpl_detected", "警告：由於在容器內找到了標準範本，無法使用 OB 範本安裝產品。"),
    KW_TEXT("installing_using_ob", "正在使用 OB 範本安裝所選元件。"),
    KW_TEXT("qvagent_succeed", "QVAgent 已成功安裝套裝程式。"),
    KW_TEXT("err_qvagent_resp", "警告：從 QVAgent 收到格式錯誤的回應。"),
    KW_TEXT("reading_node_oblist", "正在讀取節點上可用的 OB 範本清單..."),
    KW_TEXT("err_read_node_oblist", "警告：無法從節點讀取範本清單。"),
    KW_TEXT("reading_vps_oblist", "正在讀取容器中已安裝的範本清單。"),
    KW_TEXT("oblist_to_upgrade", "容器中的以下範本將被升級："),
    KW_TEXT("oblist_to_install", "以下範本將被安裝到容器中："),
    KW_TEXT("qvagent_new_packages", "以下新套裝程式將被安裝到容器中："),
    KW_TEXT("ignored_hostname_chk",
            "警告：主機名稱檢查失敗。\n"
            "%s\n"
            "除非您使用網路位址轉譯 (NAT)，否則您的主機名稱必須解析為伺服器的正確 IP 位址。\n"
            "安裝程式將略過主機名稱檢查繼續安裝，\n"
            "但產品有可能無法正確安裝。\n"),
    KW_TEXT("added_comps_by_deps", "將安裝以下元件，因為您所選的元件需要它們："),
    KW_TEXT("removed_comps_by_deps", "將移除以下元件，因為它們與您選擇安裝的元件衝突，或者需要您選擇移除的元件："),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s：找不到適合\n"
            "“%s”相依性的解決方案。\n"),
    KW_TEXT("err_pkg_downgrade",
            "無法將套裝程式 '%s' 降級到版本 %s：\n"
            "  目前已安裝版本 %s。"),
    KW_TEXT("err_pkg_clash", "無法同時安裝套裝程式“%s”和“%s”"),
    KW_TEXT("err_pkg_fileconfl", "因為與檔案“%s”衝突"),
    KW_TEXT("err_pkg_depconfl", "因為“%s”與“%s”衝突。"),
    KW_TEXT("pkg_select_reason", "由於以下相依性，選擇了套裝程式“%s”："),
    KW_TEXT("pkg_select_depend", "    “%s”來自“%s”"),
    KW_TEXT("deps_report_head", "以下情況可能導致安裝失敗："),
    KW_TEXT("deps_long_report",
            "還遇到了其他問題。有關詳細資訊，\n"
            "請參閱日誌檔案：%s。\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "警告：在 APT 源清單中檢測到 CD/DVD 源。\n"
            "當 APT 嘗試從 CD/DVD 安裝內容時，這可能導致 Korvu 安裝程式停止回應。"),
    KW_TEXT("major_updates_skipped",
            "可用更新未安裝，因為它們是主要更新，而目前套用的選項\n"
            "禁止在批次處理模式下安裝此類更新：\n"
            " --disable-major-updates。\n"),
    KW_TEXT("confirm_uninstallation", "您確定要移除 %s 嗎？"),
    KW_TEXT("confirm_uninstallation_title", "移除 %s"),
    KW_TEXT("cancel_uninstallation", "使用者已取消移除。"),
    KW_TEXT("confirm_reinstallation_of_old_patch", "您想要重新安裝舊補丁嗎？"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "警告：您已安裝的補丁比所選安裝源中可用的補丁更新。在更新產品元件時重新安裝或不安裝可用的補丁可能會破壞產品安裝。為確保更新後產品可以執行，請指定具有最新補丁的安裝源（例如官方安裝源）。建議取消安裝並切換到具有最新更新的安裝源。"),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "您可以使用 '%s' 強制重新安裝舊補丁。"),
    KW_TEXT("upgrade_from_not_supported_versions", "您只能將 %s 升級到 %s 或更早的版本。如果您想要升級到最新版本，請參閱以下文章：%s"),
    KW_TEXT("os_win2003_not_supported",
            "Korvu 不再支援 Windows Server 2003。根據生命週期原則 (https://www.example.com/legal/lifecycle-policy)，建議您使用較新版本的作業系統。"),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Korvu 不再支援 Windows Server 2008。根據生命週期原則 (https://www.example.com/legal/lifecycle-policy)，建議您使用較新版本的作業系統。要將資料移轉到具有較新作業系統的伺服器，請按照 https://docs.example.com/korvu/migration-guide 上的移轉指南進行操作。"),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Korvu 不再支援 Windows Server 2008。根據生命週期原則 (https://www.example.com/legal/lifecycle-policy)，建議您使用較新版本的作業系統。"),
    KW_TEXT("comps_no_options", "所有元件都沒有安裝設定。"),
};

// Chunk 2: the web pages.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Korvu 安裝程式"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "安裝和更新 Korvu，使用"),
    KW_TEXT("web_intro2", "Korvu 安裝程式"),
    KW_TEXT("web_language", "語言"),
    KW_TEXT("web_user_notice", "您必須登入到作業系統中的使用者帳戶。該帳戶必須具有安裝軟體的權限。"),
    KW_TEXT("web_login", "登入名"),
    KW_TEXT("web_password", "密碼"),
    KW_TEXT("web_submit_user", "登入"),
    KW_TEXT("web_copyright_notice", "保留所有權利。"),
    KW_TEXT("web_bad_login", "無法登入。請檢查您輸入的登入名和密碼是否正確，以及該使用者帳戶是否存在於系統中。"),
    KW_TEXT("web_login_busy", "來自您網路的等待驗證的登入過多。請幾秒鐘後重試。"),
    KW_TEXT("web_wait_note", "正在載入您的系統設定...這可能需要幾分鐘"),
    KW_TEXT("web_selfupgrade_prepare", "正在下載新版本的 Korvu 安裝程式..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu 安裝程式已更新。"),
    KW_TEXT("web_selfupgrade_autorefresh1", "此頁稍後會自動更新。<br>若遇到任何問題，請點按"),
    KW_TEXT("web_selfupgrade_autorefresh2", "連結"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "安裝和更新 Korvu"),
    KW_TEXT("web_short_or_intro", "安裝或升級 Korvu"),
    KW_TEXT("web_summary_page", "概要"),
    KW_TEXT("web_preferences_page", "更新源和安裝設定"),
    KW_TEXT("web_ins_upg_product", "安裝或升級產品"),
    KW_TEXT("web_ins_upg_product_rem", "安裝新產品或升級現有產品"),
    KW_TEXT("web_update_components", "更新元件"),
    KW_TEXT("web_update_components_rem", "更新有可用更新的元件"),
    KW_TEXT("web_add_components", "新增元件"),
    KW_TEXT("web_add_components_rem", "為已安裝的產品新增元件"),
    KW_TEXT("web_add_remove_components", "新增/移除元件"),
    KW_TEXT("web_add_remove_components_rem", "為已安裝的產品新增/移除元件"),
    KW_TEXT("web_products_summary", "產品概要:"),
    KW_TEXT("web_product_upgrade_avail", "可用的最新版本："),
    KW_TEXT("web_product_update_avail", "有可用的元件更新"),
    KW_TEXT("web_product_not_installed", "未安裝"),
    KW_TEXT("web_prodversion_details", "詳細資訊"),
    KW_TEXT("web_product_details", "產品描述"),
    KW_TEXT("web_product_version", "版本"),
    KW_TEXT("web_releases_no_avail",
            "所選來源中沒有<br>( %s )適用於<br>您作業系統的產品。<br><br>請使用<a href=\"preferences.html\">其他來源</a>。<br>"),
    KW_TEXT("web_kitwright_using", "使用 Korvu 安裝程式，即表示您同意"),
    KW_TEXT("web_terms_conditions", "條款和條件"),
    KW_TEXT("web_warn_server", "更新伺服器目前無法存取。因此，無法顯示有關可用和已安裝的產品及更新的資訊，也無法執行任何操作。"),
    KW_TEXT("web_try_reconnect", "嘗試重新連線"),
    KW_TEXT("web_warn_server_or", "，或"),
    KW_TEXT("web_check_settings", "檢查更新伺服器設定"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Korvu 和更新源"),
    KW_TEXT("web_download_from", "從以下位置下載安裝檔案"),
    KW_TEXT("web_official_server", "Korvu 官方更新伺服器"),
    KW_TEXT("web_mirror_server", "鏡像伺服器"),
    KW_TEXT("web_local_media", "本機媒體"),
    KW_TEXT("web_storage_directory", "將安裝檔案存儲在目錄中"),
    KW_TEXT("web_mirror_url", "包含 .inf3 檔案的目錄的 URL"),
    KW_TEXT("web_local_path", ".inf3 檔案的絕對路徑"),
    KW_TEXT("web_proxy_using", "使用代理伺服器連線"),
    KW_TEXT("web_proxy_address", "代理位址和埠"),
    KW_TEXT("web_proxy_auth", "需要身分驗證"),
    KW_TEXT("web_freebsd_ports", "FreeBSD 埠"),
    KW_TEXT("web_ports_snapshot", "使用埠快照"),
    KW_TEXT("web_ports_product_sn", "使用隨產品提供的埠快照"),
    KW_TEXT("web_ports_tarball", "FreeBSD 埠集合壓縮檔的 URL"),
    KW_TEXT("web_ports_unpack_dir", "將埠集合解壓縮到目錄"),
    KW_TEXT("web_ports_cvsup", "使用 cvsup 實用程式更新埠"),
    KW_TEXT("web_ports_cvsup_url", "來自 URL"),
    KW_TEXT("web_mastersite_override", "使用以下位置覆蓋分發檔案的預設位置"),
    KW_TEXT("web_mastersite_hint", "每行一個 URL 或本機路徑"),
    KW_TEXT("web_installer_settings", "安裝程式設定"),
    KW_TEXT("web_interface_language", "介面語言"),
    KW_TEXT("web_save_preferences", "儲存"),
    KW_TEXT("web_discard_changes", "捨棄變更"),
    KW_TEXT("web_required_preferences", " - 必填欄位"),
    KW_TEXT("web_bad_fields_values", "某些欄位包含不正確的值。請指定正確的值。"),
    KW_TEXT("web_field_locked_by_vendor", "此欄位已被供應商鎖定。"),
    KW_TEXT("web_enable_source_edit_hint", "從 Korvu 安裝程式設定檔中移除 SOURCE 選項即可啟用。"),
    KW_TEXT("web_source_change_hint", "除非您要進行全新安裝或將產品更新到其他版本，否則不建議變更安裝和更新源。"),
    KW_TEXT("web_select_products", "選擇要安裝或升級的產品："),
    KW_TEXT("web_select_installation_types", "為產品選擇安裝類型："),
    KW_TEXT("web_preview_components", "預覽元件選擇"),
    KW_TEXT("web_install_version", "安裝版本："),
    KW_TEXT("web_installation_type", "安裝類型："),
    KW_TEXT("web_upgrade_to", "升級到："),
    KW_TEXT("web_continue", "繼續"),
    KW_TEXT("web_back", "返回"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "我確認要繼續，不管發現了什麼問題。"),
    KW_TEXT("web_select_checkbox_to_continue", "選取核取方塊以繼續安裝。"),
    KW_TEXT("web_cancel_installation", "取消安裝"),
    KW_TEXT("web_cancel_upgrade", "取消升級"),
    KW_TEXT("web_products_allready_installed",
            "您已安裝最新的產品版本。\n"
            "安裝將不會繼續。"),
    KW_TEXT("web_products_installed_success", "對產品和元件的所有操作均已成功完成。"),
    KW_TEXT("web_bestwith_intro", "您所選的產品版本不能很好地協同工作。建議您按如下方式選擇產品版本："),
    KW_TEXT("web_bestwith_outtro", "選擇其他產品版本，或點按“繼續”以使用所選的產品版本繼續操作。"),
    KW_TEXT("web_works_better", " 建議搭配 "),
    KW_TEXT("web_instead_of", "您已選擇: "),
    KW_TEXT("web_iup_cancel_confirm", "產品安裝未完成。\\n仍要取消？"),
    KW_TEXT("web_components_intro", "選擇要安裝或更新的元件，並清除不需要的元件的核取方塊。如果新的產品版本提供了替代元件，則您現在使用的元件標有星號 (*)。"),
    KW_TEXT("web_components_add", "選擇要安裝或移除的元件。要取消元件的安裝或移除，請選擇其原始狀態。"),
    KW_TEXT("web_components_update", "以下是有可用更新的元件清單。選擇要更新的元件。"),
    KW_TEXT("web_components_all_select", "全選"),
    KW_TEXT("web_components_all_deselect", "全部取消選擇"),
    KW_TEXT("web_show_only_installed", "僅顯示未安裝的元件"),
    KW_TEXT("web_add_components_intro", "新增和移除產品元件"),
    KW_TEXT("web_update_components_intro", "更新產品元件"),
    KW_TEXT("web_components_deps_intro1", "安裝所選元件還需要安裝以下元件："),
    KW_TEXT("web_components_deps_outtro", "點按“繼續”以安裝所有必需的元件。要取消，請清除其核取方塊，或在操作清單中選擇相應的選項。"),
    KW_TEXT("web_components_deps_remove_intro1", "以下元件相依於您要移除的元件，或與您要安裝的元件衝突："),
    KW_TEXT("web_components_deps_remove_outtro", "要完成變更，請同時移除相依元件或衝突元件，或者在操作清單中選擇相應的選項以取消單項變更。"),
    KW_TEXT("web_components_deps_conflict_intro", "以下元件的安裝或移除請求相互衝突："),
    KW_TEXT("web_components_deps_conflict_outro", "必須先解決所有衝突才能繼續更新：取消選擇一個或多個所列元件。解決此衝突並點按“繼續”後，可能還會顯示更多衝突。"),
    KW_TEXT("web_cancel_modifying", "取消修改"),
    KW_TEXT("web_cancel_updating", "取消更新"),
    KW_TEXT("web_install_product_legend1", "元件狀態："),
    KW_TEXT("web_install_product_legend2", "已安裝"),
    KW_TEXT("web_install_product_legend3", "有可用更新"),
    KW_TEXT("web_install_product_legend4", "未安裝"),
    KW_TEXT("web_ac_cancel_confirm", "元件的新增或移除未完成。\\n仍要取消？"),
    KW_TEXT("web_uc_cancel_confirm", "元件更新未完成。\\n仍要取消？"),
    KW_TEXT("web_components_to_be_installed", "安裝"),
    KW_TEXT("web_components_to_be_removed", "移除"),
    KW_TEXT("web_components_dropdown_leave_installed", "保持已安裝"),
    KW_TEXT("web_components_dropdown_delete", "移除"),
    KW_TEXT("web_components_dropdown_do_not_install", "不安裝"),
    KW_TEXT("web_components_dropdown_to_install", "安裝"),
    KW_TEXT("web_components_uninstall_not_supported", "無法移除"),
    KW_TEXT("web_components_group_hint_selected", "(#{total} 選 #{selected})"),
    KW_TEXT("web_components_params", "某些選定安裝或升級的元件要求您指定某些參數。所有欄位均為必填。"),
    KW_TEXT("web_global_params", "所有選定產品的設定"),
    KW_TEXT("web_bad_param_values", "某些欄位為空或包含不正確的值。請指定正確的值。"),
    KW_TEXT("web_params_note", "所有欄位均為必填"),
    KW_TEXT("web_install_cancel_confirm", "產品安裝未完成。\\n仍要取消？"),
    KW_TEXT("web_progress_waiting", "請稍候..."),
    KW_TEXT("web_inprogress", "正在進行..."),
    KW_TEXT("web_progress_caption", "已處理的產品："),
    KW_TEXT("web_operations_log", "操作日誌："),
    KW_TEXT("web_progress_inactivity", "注意：Korvu 安裝程式在 30 分鐘無活動後會自動關閉。在這種情況下，要繼續使用安裝程式，您需要再次啟動安裝程式。"),
    KW_TEXT("web_err_pl_responce", "無法擷取產品清單。"),
    KW_TEXT("web_err_pl_responce_no_root", "後臺的回應錯誤：沒有根元素。"),
    KW_TEXT("web_err_pl_responce_wrong_root", "後臺的回應錯誤：根元素錯誤。"),
    KW_TEXT("web_err_pl_responce_no_status", "後臺的回應錯誤：缺少狀態屬性。"),
    KW_TEXT("web_err_pl_responce_no_products", "後臺的回應錯誤：缺少產品清單。"),
    KW_TEXT("web_err_pl_responce_no_prodname", "後臺的回應錯誤：缺少產品名稱。"),
    KW_TEXT("web_err_pl_responce_no_prodid", "後臺的回應錯誤：缺少產品識別字。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "警告：無法透過安裝較早版本的 Korvu 來復原此次升級。"),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "為了以後能夠還原目前版本，請在升級前備份整個伺服器。"),
    KW_TEXT("web_customer_feedback", "我願意傳送有關安裝和升級問題以及其他所發生問題的資訊，幫助 Korvu 進一步改進產品。"),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "我要重新安裝舊補丁（取消選取此核取方塊將略過補丁的重新安裝）"),
    KW_TEXT("web_confirm_continue_upgrade", "我確認要繼續升級。"),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    KW_TEXT("err_csv_no_quote",
            "逗號分隔的清單格式錯誤。\n"
            "指定包含空格的值時，\n"
            "請用雙引號將每個值括起來。"),
    KW_TEXT("err_no_debpartver", "DebVersion 中發生內部錯誤，行 &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "無法建立用於處理程序間內部通訊的管道。"),
    KW_TEXT("err_exec_forkfail", "無法執行外部命令：fork 操作失敗。"),
    KW_TEXT("err_exec_systemfail", "無法執行外部命令：system() 操作失敗。"),
    KW_TEXT("err_exec_execfail", "無法執行外部命令：exec() 操作失敗。"),
    KW_TEXT("err_exec_pipenoblock", "讀取外部命令的輸出時，無法將管道切換到非封鎖模式。"),
    KW_TEXT("err_exec_pipenoread", "無法讀取外部命令的輸出："),
    KW_TEXT("err_exec_signal", "由於收到來自系統的未處理訊號，所執行的處理程序已終止。"),
    KW_TEXT("err_exec_cmd_not_found", "無法執行外部命令 %s：找不到命令"),
    KW_TEXT("err_empty_output", "未從 %s 實用程式收到任何資料。"),
    KW_TEXT("err_lock_get", "因系統錯誤導致檔 &lt;file name&gt; 鎖定失敗。"),
    KW_TEXT("err_lock_locked", "Korvu 安裝程式已在執行。"),
    KW_TEXT("err_lock_file", "因系統錯誤導致檔案 %s 鎖定失敗：%s"),
    KW_TEXT("err_lock_shutdown", "無法解除鎖定檔案 %s"),
    KW_TEXT("err_bad_semnum", "嘗試鎖定檔案時發生錯誤。錯誤位於 Lock，行 .."),
    KW_TEXT("err_lock_failed", "無法鎖定檔案 %s：%s"),
    KW_TEXT("err_unlock_failed", "無法解除鎖定檔案 %s：%s"),
    KW_TEXT("err_lock_test", "無法檢查檔案 %s 是否已鎖定：%s"),
    KW_TEXT("err_non_digit", "數字格式無效。"),
    KW_TEXT("err_vendor_define", "無法確定作業系統供應商。"),
    KW_TEXT("err_opsys_define", "無法確定作業系統類型，或者此版本的 Korvu 安裝程式不支援該作業系統。"),
    KW_TEXT("err_define_osversion", "無法確定作業系統版本。"),
    KW_TEXT("err_define_os_unameversion", "無法根據核心識別確定作業系統版本。"),
    KW_TEXT("err_define_osarch", "無法確定作業系統架構。"),
    KW_TEXT("err_bad_pkgtag", "Korvu 安裝程式的設定檔中有錯誤。"),
    KW_TEXT("err_basepkg_noread", "內部錯誤：Package 類別不支援 readInfo() 方法"),
    KW_TEXT("err_cache_pkgvers", "套裝程式描述中缺少版本號。"),
    KW_TEXT("err_cache_semicolon", "套裝程式描述中的項目格式錯誤：第二個字元不是冒號。"),
    KW_TEXT("err_cache_shortline",
            "套裝程式描述格式錯誤：\n"
            "其中一行太短，不能作為描述。"),
    KW_TEXT("err_cache_multitag", "套裝程式描述中有重複的項目。"),
    KW_TEXT("err_cache_descend", "套裝程式描述格式錯誤。"),
    KW_TEXT("err_cache_unexpend", "檔案不完整"),
    KW_TEXT("err_deps_nochance", "由於套裝程式相依性問題，無法安裝所選元件。"),
    KW_TEXT("err_bad_deps", "由於存在套裝程式相依性問題，無法安裝所選的元件。"),
    KW_TEXT("err_deps_badpkg", "必須從系統中移除套裝程式 %s 後才能繼續安裝。"),
    KW_TEXT("err_deps_resolve_build", "無法安裝“%s”套裝程式。"),
    KW_TEXT("err_deps_install_build",
            "無法解析“%s”的相依性，\n"
            "該相依性為“%s”套裝程式所需。"),
    KW_TEXT("err_bad_regexp", "無法編譯規則運算式 '%s'：%s"),
    KW_TEXT("err_bad_match_arg", "安裝程式內部錯誤：指定了 NULL 參數而不是文字字串 (Regexp:match(), line 31)。"),
    KW_TEXT("err_regexp_nomem", "使用規則運算式搜尋期間，系統記憶體不足。"),
    KW_TEXT("err_bad_subexpr", "無法呼叫函式 getNumSubexpr：此函式僅接受包含子運算式的規則運算式。"),
    KW_TEXT("err_bad_subexpr2", "無法呼叫函式 matchSub：此函式僅接受包含子運算式的規則運算式。"),
    KW_TEXT("err_regexp_nomem2", "在使用規則運算式執行搜尋時，系統記憶體不足。"),
    KW_TEXT("err_bad_submatch", "無法呼叫 getMatch 函式：此函式僅接受支援子比對的規則運算式。"),
    KW_TEXT("err_badmatch", "無法呼叫 getMatch 函式：此函式不支援子運算式。子運算式需要使用 matchSub 函式。"),
    KW_TEXT("err_rpm_read_config", "無法初始化 RPM 程式庫。"),
    KW_TEXT("err_deb_info_brief",
            "無法檢索系統中所安裝程式包的詳細資訊：\n"
            "從 dpkg-query 實用程式讀取輸出失敗。"),
    KW_TEXT("err_deb_info_apt_cache", "無法從 apt 程式庫擷取 %s 套裝程式的資訊。"),
    KW_TEXT("err_pkg_info_brief",
            "無法擷取系統中所安裝套裝程式的資訊：\n"
            "從 pkg_info 實用程式讀取輸出失敗。"),
    KW_TEXT("err_rpm_info_brief",
            "無法擷取系統中所安裝套裝程式的資訊：\n"
            "從 rpm 實用程式讀取輸出失敗。"),
    KW_TEXT("err_rpm_info_full", "無法擷取系統中所安裝套裝程式的詳細資訊："),
    KW_TEXT("err_rpm_info_full_read",
            "無法擷取系統中所安裝套裝程式的詳細資訊：\n"
            "開啟 rpm 實用程式的輸出失敗。"),
    KW_TEXT("err_rpm_info_full_read_done",
            "無法擷取系統中所安裝套裝程式的詳細資訊：\n"
            "從 rpm 實用程式讀取輸出失敗。"),
    KW_TEXT("err_msi_info_brief",
            "無法擷取系統中所安裝套裝程式的資訊：\n"
            "讀取已安裝 MSI 套裝程式的清單失敗。"),
    KW_TEXT("err_spsepval",
            "行 '%s' 中有語法錯誤：\n"
            "應使用空格分隔各個值。"),
    KW_TEXT("err_empty_version", "未指定版本。錯誤位於 Version.cpp，第 91 行。"),
    KW_TEXT("err_curl_init", "無法初始化 'curl' 程式庫。"),
    KW_TEXT("err_srcs_empty", "無法擷取套裝程式，因為您未指定從何處下載套裝程式。"),
    KW_TEXT("err_curl_setup", "無法設定用於下載套裝程式的 'curl' 程式庫。"),
    KW_TEXT("err_pkg_dwnld",
            "無法下載檔案 %s：\n"
            "%s"),
    KW_TEXT("err_misfile", "找不到檔案 %s。"),
    KW_TEXT("err_source_name", "檔案名稱 '%s' 指向安裝來源 %s 之外。"),
    KW_TEXT("err_download_limit", "已停止下載 %s：檔案大於允許的上限 %s 位元組。"),
    KW_TEXT("err_mk5check", "%s 檔案的 MD5 總和檢查碼與設定檔中指定的值不相符。"),
    KW_TEXT("err_malfrm_src", "您指定的附加源不正確。"),
    KW_TEXT("err_date_get", "無法取得系統日期和時間。"),
    KW_TEXT("err_no_space", "目錄 %s 中沒有足夠的可用磁碟空間。"),
    KW_TEXT("err_no_space2", "無法下載檔案，可能是由於可用磁碟空間不足。\n"),
    KW_TEXT("err_pkgread", "無法讀取 %s 套裝程式檔案。"),
    KW_TEXT("err_ungzip_repodata_primary", "無法解壓縮檔案 %s："),
    KW_TEXT("err_repodata_badnumber", "檔案 %s 中的數字格式無效，%s。"),
    KW_TEXT("err_ungzip_repodata_filelist", "無法擷取檔案 %s："),
    KW_TEXT("err_metadata_limit", "存放庫中繼資料檔案 %s 大於允許的上限 %s 位元組；可透過 .kitwrightrc 中的 MAX_METADATA_SIZE 設定提高此上限。"),
    KW_TEXT("err_metadata_unpack_limit", "存放庫中繼資料檔案 %s 解壓縮後大於允許的上限 %s 位元組；可透過 .kitwrightrc 中的 MAX_METADATA_SIZE 設定提高此上限。"),
    KW_TEXT("err_metadata_xml", "無法讀取存放庫中繼資料檔案 %s：%s。"),
    KW_TEXT("err_repodata_sync", "repodata 設定檔 %s 和 %s 包含的套裝程式清單不相符。"),
    KW_TEXT("err_repodata_checksum", "檔案 %s（套裝程式源 %s）與 repomd.xml 中的總和檢查碼不相符。"),
    KW_TEXT("err_repodata_sync2", "repodata 設定檔 %s 與 %s 中的套裝程式清單不一致。"),
    KW_TEXT("err_repodata_depname",
            "repodata 程式庫 '%s' 中有錯誤。\n"
            "缺少相依性名稱。"),
    KW_TEXT("err_repodata_badcond", "repodata 程式庫 '%s' 中有錯誤：相依性描述中有未知條件 '%s'。"),
    KW_TEXT("err_repodata_entries", "無法讀取存放庫中繼資料檔案 %s：套裝程式 '%s' 的清單中有超過 %s 個項目（清單 %s%s），這是一個套裝程式的一個清單所接受的最大數目。"),
    KW_TEXT("err_repodata_entry_bytes", "無法讀取存放庫中繼資料檔案 %s：套裝程式 '%s' 的相依性超過 %s 位元組（清單 %s%s），這是一個套裝程式所接受的最大值。"),
    KW_TEXT("err_repodata_document_entries", "無法讀取存放庫中繼資料檔案 %s：到套裝程式 '%s' 為止，相依性項目超過 %s 個（該套裝程式的清單 %s%s），這是一個文件所接受的最大數目。"),
    KW_TEXT("err_repodata_document_bytes", "無法讀取存放庫中繼資料檔案 %s：到套裝程式 '%s' 為止，相依性超過 %s 位元組（該套裝程式的清單 %s%s），這是一個文件所接受的最大值。"),
    KW_TEXT("err_repodata_document_files", "無法讀取存放庫中繼資料檔案 %s：到套裝程式 '%s' 為止，列出的檔案超過 %s 個 %s，這是一個文件所接受的最大數目。"),
    KW_TEXT("err_repodata_document_versions", "無法讀取存放庫中繼資料檔案 %s：到套裝程式 '%s' 為止，相依性指定的不同版本超過 %s 個 %s，這是一個文件所接受的最大數目。"),
    KW_TEXT("err_syscache_open", "無法開啟檔案 %s。"),
    KW_TEXT("err_syscache_read", "無法從檔案 %s 讀取套裝程式描述。"),
    KW_TEXT("err_no_cm", "SourceSysStd 中發生內部錯誤，行 36：缺少 ComponentManager 物件。"),
    KW_TEXT("err_mkdir", "無法建立目錄 %s：%s"),
    KW_TEXT("err_rmfile1", "無法刪除檔案 %s，因為它是目錄。"),
    KW_TEXT("err_rmfile2", "無法刪除檔案 %s：%s"),
    KW_TEXT("err_rmdir", "無法刪除目錄 %s：%s"),
    KW_TEXT("err_rename", "無法將檔案 %s 重新命名為 %s：%s"),
    KW_TEXT("err_copy1", "無法複製檔案 %s，因為沒有此檔案。"),
    KW_TEXT("err_copy2", "無法複製檔案 %s，因為 %s 是目錄而不是檔案。"),
    KW_TEXT("err_copy3", "無法將檔案 %s 複製到 %s，因為同名檔案已存在。"),
    KW_TEXT("err_opendir", "無法開啟目錄 %s：%s"),
    KW_TEXT("err_fileread1", "無法開啟檔案 %s：%s。"),
    KW_TEXT("err_filewrite1", "無法開啟檔案 %s 進行寫入：%s。"),
    KW_TEXT("err_fileread2", "無法讀取檔案 %s：%s。"),
    KW_TEXT("err_filewrite2", "無法寫入檔案 %s：%s。"),
    KW_TEXT("err_open_missingdir", "找不到目錄 %s。"),
    KW_TEXT("err_prodpkg_read", "無法讀取產品套裝程式的資訊。"),
    KW_TEXT("err_download_mkdir", "無法建立目錄 %s。"),
    KW_TEXT("err_download_dir_unsafe",
            "目錄 %s 無法安全保存下載的套裝程式：%s 不屬於 root，或者其他使用者可以寫入。\n"
            "請使用 --target 選項選擇只有 root 可以寫入的目錄。"),
    KW_TEXT("err_path_link",
            "未寫入檔案 %s：其路徑經過符號連結 %s，而該連結可能由 root 以外的帳戶建立或移至該處。"),
    KW_TEXT("err_std_fn_not_match_re", "套裝程式檔案名稱 %s 不正確。"),
    KW_TEXT("err_util_exec", "無法執行 %s 實用程式。"),
    KW_TEXT("err_file_create", "無法建立檔案 %s"),
    KW_TEXT("err_bad_component", "您未在元件描述中指定元件名稱。"),
    KW_TEXT("err_self_upgrade_no_md5sum", "無法下載新的 Korvu 安裝程式二進位檔的 MD5 總和檢查碼。"),
    KW_TEXT("err_selfupg_avail_ver_too_low", "下載的版本 %s 不適合安裝您所選的產品。"),
    KW_TEXT("err_unable_to_satisfy_version",
            "在伺服器上找不到所需的版本 '%s'。\n"
            "這可能是由於安裝源的設定錯誤造成的。"),
    KW_TEXT("err_self_upgrade_failed", "無法取得所需版本的 Korvu 安裝程式："),
    KW_TEXT("err_unkn_comp_status", "為產品元件指派了未知的代碼。"),
    KW_TEXT("err_inf3_parse",
            "檔案 %s 中有語法錯誤：\n"
            "%s"),
    KW_TEXT("err_inf3_root", "在檔案 %s 中找不到 XML 根元素"),
    KW_TEXT("err_inf3_nonprod",
            "檔案 %s 中有語法錯誤：\n"
            "根元素的名稱不正確。"),
    KW_TEXT("err_inf3_noid", "未在檔案 %s 中找到根元素的“id”屬性"),
    KW_TEXT("err_prod_keypkg", "未在檔案 %s 中找到產品的關鍵套裝程式清單"),
    KW_TEXT("err_inf3_norel", "檔案 %s 中沒有產品發行版本的清單"),
    KW_TEXT("err_inf3_relid", "未在文件 %s（位於 %s）中找到“id”發行版本屬性"),
    KW_TEXT("err_inf3_relname", "未在文件 %s（位於 %s）中找到“name”發行版本屬性"),
    KW_TEXT("err_inf3_relver", "未在文件 %s（位於 %s）中找到“version”發行版本屬性"),
    KW_TEXT("err_inf3_upgalw", "未在文件 %s（位於 %s）中找到“upgrade_allowed_from”發行版本屬性"),
    KW_TEXT("err_inf3_vndr", "未在文件 %s（位於 %s）中找到“os_vendor”內部版本屬性"),
    KW_TEXT("err_inf3_osname", "未在文件 %s（位於 %s）中找到“os_name”內部版本屬性"),
    KW_TEXT("err_inf3_osver", "未在文件 %s（位於 %s）中找到“os_version”內部版本屬性"),
    KW_TEXT("err_inf3_osarch", "未在文件 %s（位於 %s）中找到“os_arch”內部版本屬性"),
    KW_TEXT("err_inf3_bcfg", "未在文件 %s（位於 %s）中找到“config”內部版本屬性"),
    KW_TEXT("err_missing_attr", "找不到屬性 %s。"),
    KW_TEXT("err_inf_fname", "“config”內部版本屬性為空。"),
    KW_TEXT("err_config_parse",
            "檔案 %s 中有語法錯誤：\n"
            "%s"),
    KW_TEXT("err_binf3_build", "檔案 %s 中的根元素名稱不正確"),
    KW_TEXT("err_ports_file", "未在檔案 %s 中找到埠封存清單"),
    KW_TEXT("err_binf3_comps", "未在檔案 %s 中找到產品元件清單"),
    KW_TEXT("err_binf3_compkey", "元件 %s 的關鍵套裝程式清單為空。"),
    KW_TEXT("err_binf3_nocomps2", "產品元件清單為空。"),
    KW_TEXT("err_comp_instalr", "元件 %s 已安裝。"),
    KW_TEXT("err_comp_uninstall_not_supported", "無法移除元件 %s。"),
    KW_TEXT("err_comp_notavail", "元件 %s 無法使用。"),
    KW_TEXT("err_comp_required",
            "無法排除元件 %s：\n"
            "它是必需的元件。"),
    KW_TEXT("err_comprem_required",
            "無法移除元件 %s：\n"
            "它是必需的元件。"),
    KW_TEXT("err_no_comps_selected", "未指定要安裝的元件。"),
    KW_TEXT("err_no_inst_types", "您不能為已安裝的產品選擇安裝類型。"),
    KW_TEXT("err_no_diskspace", "目錄 %s 中沒有足夠的可用磁碟空間。您需要釋放 %s MB。"),
    KW_TEXT("err_misheaders", "Korvu 安裝程式的設定檔 %s 和 %s 包含的套裝程式清單不相符。"),
    KW_TEXT("err_mispkg", "在任何套裝程式庫中都找不到套裝程式 %s，無法安裝。"),
    KW_TEXT("err_incompatible_products", "產品 '%s' 和 '%s' 不能安裝在同一台伺服器上。"),
    KW_TEXT("err_build_incomp", "您嘗試安裝的內部版本不適合您的作業系統。"),
    KW_TEXT("err_rel_notfound",
            "伺服器上沒有您指定的發行版本。\n"
            "要瞭解有哪些發行版本可用，請使用 --show-releases 選項或 'list' 命令執行 Korvu 安裝程式。"),
    KW_TEXT("err_rel_notsuit", "無法安裝您所選的發行版本，因為已安裝了更新版本的產品。"),
    KW_TEXT("err_rel_notsupp", "您所選的發行版本不適用於您的作業系統。"),
    KW_TEXT("err_no_prod_rel_id_advice",
            "使用 --show-releases 選項或 'list' 命令執行 Korvu 安裝程式，可取得可供安裝的產品及其最新發行版本的清單。使用 --show-all-releases 選項或 'list-all' 命令，可取得安裝源中所有產品及其發行版本的清單。"),
    KW_TEXT("err_no_product_id", "安裝源中沒有 ID 為 '%s' 的產品。"),
    KW_TEXT("err_no_release_id", "安裝源中沒有 ID 為 '%s' 的發行版本（產品 '%s'）。"),
    KW_TEXT("err_build_notfound",
            "指定的產品內部版本無法使用。\n"
            "請使用 --mirror-os 選項指定其他內部版本。"),
    KW_TEXT("err_mirror_distfiles", "無法下載 distfiles 索引。"),
    KW_TEXT("err_md5_pre", "無法計算檔案 %s 的 MD5 總和檢查碼。"),
    KW_TEXT("err_bad_prodverfile", "產品描述檔案 %s 中有錯誤。"),
    KW_TEXT("err_bad_keypackages", "無法編製產品元件 '%s' 的關鍵套裝程式清單。"),
    KW_TEXT("err_empty_comp", "%s 元件中沒有套裝程式。"),
    KW_TEXT("err_component_not_resolved", "Korvu 安裝程式中發生內部錯誤，component.h，行 47。"),
    KW_TEXT("err_radiogroup_multiselect", "元件 %s 和 %s 屬於同一個選項按鈕群組，不能同時選擇。"),
    KW_TEXT("err_ext_catalog_collect_packages", "無法收集擴充目錄套裝程式：%s。"),
    KW_TEXT("err_get_port_version", "找不到埠 %s 的版本。"),
    KW_TEXT("err_port_makefile", "無法讀取檔案 %s/Makefile。"),
    KW_TEXT("err_pkg_readinfo", "無法讀取套裝程式 %s 的描述。"),
    KW_TEXT("err_open_port_makefile", "無法開啟埠 %s 的 Makefile。"),
    KW_TEXT("err_port_mk_options", "無法讀取埠 %s 的選項。"),
    KW_TEXT("err_port_mk_options_file", "無法讀取埠 %s 的選項檔案。"),
    KW_TEXT("err_port_bad_option", "選項檔案 %s 中的選項不正確。"),
    KW_TEXT("err_options_write", "寫入選項檔案 %s 時出錯。"),
    KW_TEXT("err_pupgr_no_port", "未安裝 portupgrade 實用程式。"),
    KW_TEXT("err_no_portbal", "找不到埠封存 %s。"),
    KW_TEXT("err_empty_portbal", "埠封存 %s 為空。"),
    KW_TEXT("err_bad_ports_url",
            "埠封存的 URL 不正確：%s。請指定如下的 URL：“ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz”。"),
    KW_TEXT("err_tmp_portsdir", "無法為埠集合建立暫存目錄 %s。"),
    KW_TEXT("err_unpack_ports", "無法解壓縮埠封存 %s。"),
    KW_TEXT("err_unpack_noports", "解壓縮後的埠封存不包含 'ports' 目錄。"),
    KW_TEXT("err_ports_makefile", "無法在目錄 %s 中建立檔案 korvu.install.mk。"),
    KW_TEXT("err_cvsup_create", "無法建立 cvsup 設定檔 %s。"),
    KW_TEXT("err_backup_mkconf", "無法備份檔案 /etc/make.conf。"),
    KW_TEXT("err_mkconf_tune", "無法修改檔案 /etc/make.conf。"),
    KW_TEXT("err_mkconf_tmpl_inst", "找不到 make.conf 範本 %s。"),
    KW_TEXT("err_sysrelease", "無法檢測作業系統的發行版本號。"),
    KW_TEXT("err_sysrelease2", "無法確定作業系統的發行版本號。"),
    KW_TEXT("err_sysarch", "無法檢測系統架構。"),
    KW_TEXT("err_pktools_tmpl", "pkgtools：找不到設定範本 %s。"),
    KW_TEXT("err_pkgtools_wrt", "pkgtools：設定檔 %s 不可寫入。"),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools：範本 %s 包含多個取代項。"),
    KW_TEXT("err_pktools_nosubst", "pkgtools：範本不包含取代項。"),
    KW_TEXT("err_pim_install", "無法從埠安裝套裝程式 %s。"),
    KW_TEXT("err_cvsuping", "無法使用 cvsup 實用程式更新埠集合"),
    KW_TEXT("err_make_idx", "無法建置埠索引。"),
    KW_TEXT("err_portopt_get", "無法讀取埠 %s 的預設選項。"),
    KW_TEXT("err_port_idx", "在埠索引中找不到埠 %s。"),
    KW_TEXT("err_srclist_restore", "無法從備份複本還原檔案 %s："),
    KW_TEXT("err_srclist_backup", "無法備份檔案 %s："),
    KW_TEXT("err_exec_dpkg_arch_register", "無法執行命令 `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register", "無法新增 %s 架構。請手動執行命令 `/usr/bin/dpkg --add-architecture %s`，然後重新開始安裝或升級。"),
    KW_TEXT("err_aptget_update_exec", "無法更新 apt 快取。"),
    KW_TEXT("err_apt_source_unreadable",
            "apt 的下載帳戶 %s 無法讀取產品的套裝程式庫 %s。只有當除 root "
            "外無人能夠變更這樣的套裝程式庫時，安裝程式才允許 apt 以 root 身分讀取它，而 %s 不屬於 "
            "root，或者其他使用者可以寫入。\n"
            "請讓 %s 能夠讀取該套裝程式庫（例如將目錄放在 /srv 下），或者讓 %s 只屬於 root 並且只有 root "
            "可以寫入。"),
    KW_TEXT("err_apt_source_link_nowhere",
            "apt 的下載帳戶 %s 無法讀取產品的套裝程式庫 %s。只有當除 root "
            "外無人能夠變更這樣的套裝程式庫時，安裝程式才允許 apt 以 root 身分讀取它，而連結 %s "
            "指向的目標不存在：以後出現在那裡的任何內容都會被 apt 以 root 身分讀取。\n"
            "請讓 %s 能夠讀取該套裝程式庫（例如將目錄放在 /srv 下），或者刪除連結 %s，或者讓它指向 root "
            "的檔案。"),
    KW_TEXT("warn_apt_source_failed", "警告：apt 無法讀取產品的套裝程式庫 %s：\n%s"),
    KW_TEXT("err_no_apt", "系統中找不到 'apt' 實用程式。"),
    KW_TEXT("err_debinstall", "嘗試安裝套裝程式時出錯。"),
    KW_TEXT("err_deb_inst_exec", "無法執行套裝程式安裝命令。"),
    KW_TEXT("err_deb_options", "無法將預設安裝選項傳遞給套裝程式。"),
    KW_TEXT("err_debconf_exec", "無法執行 debconf 將預設安裝選項傳遞給套裝程式。"),
    KW_TEXT("err_rmhold", "無法移除套裝程式 %s，因為您已告訴系統不要這樣做。"),
    KW_TEXT("err_downgrade",
            "您的系統中已安裝更新版本的 %s 套裝程式。\n"
            "安裝將不會繼續。\n"
            " \n"
            "您似乎從作業系統供應商的網站安裝了最新的套裝程式。要成功安裝產品套裝程式，\n"
            "您需要讓 Korvu 安裝程式指向供應商的套裝程式庫。為此，請在伺服器的\n"
            "/root/ 目錄中建立名為 .kitwrightrc 的文字檔案，並在該檔案中新增以下行：\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "其中，<type> 應取代為值 \"repomd\"，<priority> 取代為 1 到 999 之間的數字\n"
            "（999 為最高優先順序），<url> 取代為供應商更新源的 URL。僅當供應商的網站\n"
            "需要身分驗證時，才需要 <username> 和 <password> 值。儲存檔案並結束\n"
            "文字編輯器。然後再次執行 Korvu 安裝程式。"),
    KW_TEXT("err_hold_replace", "無法取代套裝程式 %s，因為您已告訴系統不要這樣做。"),
    KW_TEXT("err_kernel_depsproblem", "無法安裝核心套裝程式。"),
    KW_TEXT("err_inst_rpms_cmd", "安裝套裝程式期間出錯。"),
    KW_TEXT("err_inst_rpms_cmd_exec", "無法執行套裝程式安裝命令。"),
    KW_TEXT("err_inst_msh", "由於相依性循環，無法安裝基於 shell 的套裝程式。"),
    KW_TEXT("err_inst_shpkg", "安裝 %s 套裝程式期間出錯。"),
    KW_TEXT("err_exec_shpkg", "無法執行套裝程式的安裝命令。"),
    KW_TEXT("err_unkn_pkgtype", "Installer 中發生內部錯誤，行 251：未知的套裝程式類型。"),
    KW_TEXT("err_rpmtrans_pipe",
            "無法執行 RPM 交易。\n"
            "無法建立管道：%s"),
    KW_TEXT("err_rpmtrans_fork",
            "無法執行 RPM 交易。\n"
            "無法執行 fork 操作：%s"),
    KW_TEXT("err_rpmtrans_noblock",
            "無法執行 RPM 交易。\n"
            "無法將管道切換到非封鎖模式：\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "執行 RPM 交易期間出錯：\n"
            "無法從管道讀取。"),
    KW_TEXT("err_rpmtrans_sig",
            "執行 RPM 交易期間出錯：\n"
            "收到來自系統的未處理訊號。"),
    KW_TEXT("err_rpmtrans_failed", "在安裝套裝程式的過程中出錯。"),
    KW_TEXT("err_prep_group", "由於存在套裝程式相依性問題，無法安裝請求的套裝程式。"),
    KW_TEXT("err_port_inst", "安裝埠 %s 期間出錯。"),
    KW_TEXT("err_port_inst_exec", "無法執行埠 %s 的安裝命令。"),
    KW_TEXT("err_unkn_pkgsys", "Installer 中發生內部錯誤，行 144：未知的套裝程式系統。"),
    KW_TEXT("err_rpmdb_open", "無法開啟 RPM 資料庫。"),
    KW_TEXT("err_pkgopen", "無法安裝套裝程式 %s，因為開啟套裝程式檔案失敗。"),
    KW_TEXT("err_pkgread_rpmts", "無法安裝套裝程式 %s，因為讀取套裝程式標頭失敗。"),
    KW_TEXT("err_pkg_instadd", "無法安裝套裝程式 %s，因為將套裝程式新增到 RPM 交易失敗。"),
    KW_TEXT("err_rpmtrans_check",
            "無法安裝套裝程式：\n"
            "Korvu 安裝程式無法解析套裝程式相依性。"),
    KW_TEXT("err_rpmtrans_err", "安裝套裝程式時發生錯誤。"),
    KW_TEXT("err_pupgr_port_old", "portupgrade 實用程式的版本 %s 太舊。"),
    KW_TEXT("err_sysports_install", "無法安裝系統埠。"),
    KW_TEXT("err_prodports_install", "無法安裝產品埠。"),
    KW_TEXT("err_deb_initobj", "內部錯誤：系統設定器類型不相容。"),
    KW_TEXT("err_pkginst_up2date", "up2date 實用程式無法安裝所需的套裝程式。"),
    KW_TEXT("err_pkginst_up2date_exec", "無法執行 up2date 實用程式。"),
    KW_TEXT("err_up2date_configure_failed", "無法設定 up2date 實用程式。"),
    KW_TEXT("err_yum_not_found", "您的系統中未安裝 Yum 實用程式。"),
    KW_TEXT("err_yum_version_unsupported",
            "檢測到不受支援的 Yum 版本（至少需要 3.2.22）。\n"
            "安裝將不會繼續。\n"
            "請在系統上安裝最新的更新，然後重試。"),
    KW_TEXT("err_yum_no_repos", "沒有啟用的 Yum 程式庫。無法安裝。"),
    KW_TEXT("err_pkginst_yum", "Yum 實用程式無法安裝所需的套裝程式。"),
    KW_TEXT("err_pkginst_yum_exec", "無法執行 Yum 實用程式。"),
    KW_TEXT("err_zypper_not_found", "您的系統中未安裝 Zypper 實用程式。"),
    KW_TEXT("err_zypper_version_unsupported",
            "檢測到不受支援的 Zypper 版本（至少需要 0.11.6）。\n"
            "安裝將不會繼續。\n"
            "請在系統上安裝最新的更新，然後重試。"),
    KW_TEXT("err_addrepo_zypper", "無法向 Zypper 新增程式庫"),
    KW_TEXT("err_pkginst_zypper", "Zypper 實用程式無法安裝所需的套裝程式。"),
    KW_TEXT("err_pkginst_zypper_exec", "無法執行 Zypper 實用程式。"),
    KW_TEXT("err_installation_stopped", "安裝將不會繼續"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get 失敗，訊息如下："),
    KW_TEXT("err_sysconf_init", "內部錯誤：函式呼叫順序不正確。"),
    KW_TEXT("err_qvag_emptydta", "QVAgent 傳回了錯誤的應答。"),
    KW_TEXT("err_qvag_error", "QVAgent 無法處理請求。"),
    KW_TEXT("err_qvag_emptysys", "QVAgent 傳回了錯誤的應答。"),
    KW_TEXT("err_qvag_sendrq", "無法向 QVAgent 傳送請求：%s。"),
    KW_TEXT("err_qvag_recvans", "無法從 QVAgent 接收應答：%s。"),
    KW_TEXT("err_qvag_parseans", "QVAgent 傳回了錯誤的應答。"),
    KW_TEXT("err_qvag_badans", "QVAgent 傳回了錯誤的應答。"),
    KW_TEXT("err_qvag_unknans", "QVAgent 傳回了錯誤的應答。"),
    KW_TEXT("err_ports_no_template", "找不到設定範本 %s。"),
    KW_TEXT("err_no_pkg_local_src", "在 FreeBSD 下不支援從本機媒體安裝。"),
    KW_TEXT("err_timezone_not_configured", "找不到時區檔案 /etc/localtime。請執行 tzsetup 設定時區"),
    KW_TEXT("err_prep_actions_failed", "執行安裝 PREP 操作期間出錯（有關詳細資訊，請參閱日誌）。安裝已回復。"),
    KW_TEXT("err_post_actions_failed", "執行安裝 POST 操作期間出錯（有關詳細資訊，請參閱日誌）。"),
    KW_TEXT("err_examine_launch_failed", "無法啟動檢查指令碼 '%s'。"),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "無法透過 URL %s 下載擴充目錄來源：\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "無法解析擴充目錄來源：%s。"),
    KW_TEXT("err_ext_catalog_feed_parse_item", "無法解析擴充目錄來源的項目：%s。"),
    KW_TEXT("err_undef_wmode", "main 中發生內部錯誤，行 348：未知的操作模式。"),
    KW_TEXT("err_rel_nocurrent",
            "安裝源中已不再提供目前安裝的 ID 為 '%s' 的產品版本。\n"
            "請升級到下一個可用的產品版本以接收軟體更新。"),
    KW_TEXT("err_prod_nocurrent", "尚未安裝產品 '%s'。"),
    KW_TEXT("err_no_command", "未指定命令選項。要取得命令選項清單，請使用 --help-options 選項執行 Korvu 安裝程式實用程式。"),
    KW_TEXT("err_stopped_by_user", "安裝已按使用者的請求停止。"),
    KW_TEXT("err_kern_inst",
            "安裝此產品版本需要您允許安裝程式實用程式安裝核心套裝程式。\n"
            "為此，您需要使用 --allow-kernel-install 選項執行安裝程式實用程式以重新開始安裝。"),
    KW_TEXT("err_mirr_src", "請指定要鏡像的遠端伺服器。"),
    KW_TEXT("err_rcfile_open", "無法讀取安裝程式的設定檔 %s。"),
    KW_TEXT("err_mirror_order",
            "選項的指定順序錯誤。\n"
            "請先使用 --select-release-id 選項指定發行版本，然後使用 --mirror-os 選項指定要下載哪些內部版本。"),
    KW_TEXT("err_unkn_option", "指定了未知選項。請使用 --help-options 選項執行 Korvu 安裝程式，查看您所用的基於選項的介面中可用的選項。"),
    KW_TEXT("err_unkn_arg",
            "命令列解析錯誤：選項之後不能再有參數。\n"
            "在最後一個選項之後發現以下參數：\n"),
    KW_TEXT("err_cmd_override",
            "指定的選項組合錯誤。\n"
            "選項 %s 和 %s 不能在一起使用。\n"
            "有關詳細資訊，請參閱安裝程式的說明頁面（使用 --help-options 選項執行 Korvu 安裝程式）。"),
    KW_TEXT("err_bool_val",
            "指定的值 '%s' 對參數 '%s' 無效。\n"
            "此參數只能使用 'yes' 或 'no' 值。"),
    KW_TEXT("err_rc_syntax", "Korvu 安裝程式的設定檔中有語法錯誤："),
    KW_TEXT("err_rc_param", "rc 文件中的未知參數："),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "所有行都應採用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_options_ini_line", "元件設定檔 %s 的第 %s 行有語法錯誤。"),
    KW_TEXT("err_rc_eqsign",
            "'%s'。\n"
            "缺少等號 (=)。\n"
            "所有行都應採用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_rc_value",
            "'%s' - 缺少參數值。\n"
            "所有行都應採用 'parameter_name=parameter_value' 格式。"),
    KW_TEXT("err_bad_src_nargs", "您必須指定三個或五個參數。"),
    KW_TEXT("err_src_args", "附加源的指定不正確：'%s'"),
    KW_TEXT("err_source_file_host", "檔案 URL '%s' 指定了主機 '%s'。檔案 URL 只能指定本伺服器上的位置：file:/PATH、file:///PATH 或 file://localhost/PATH。"),
    KW_TEXT("err_src_priority",
            "使用 --add-source 選項指定的附加源不正確：\n"
            "您需要指定 1 到 999 範圍內的優先順序。"),
    KW_TEXT("err_src_xmlblist", "選項 --enable-xml-output 和 --show-os-list 不能同時使用。"),
    KW_TEXT("err_user_lost", "您剛剛按 Ctrl + D 結束了工作階段。"),
    KW_TEXT("err_holdpkgs_list", "安裝程式的設定檔中為 HOLD_PACKAGES 參數指定的值不正確。"),
    KW_TEXT("err_show_pkglist", "無法顯示套裝程式清單。"),
    KW_TEXT("err_noquote_closed", "找不到右引號。"),
    KW_TEXT("err_chk_exclusive", "無法檢查 Korvu 安裝程式是否已在執行。"),
    KW_TEXT("err_not_float_number", "該值不是數字。請僅使用數字和小數點。"),
    KW_TEXT("err_not_email", "請指定電子郵件位址，例如：admin@example.com"),
    KW_TEXT("err_not_domain", "請指定網域名稱，例如：sub.example.com"),
    KW_TEXT("err_not_hostname", "請指定網域名稱（例如：host.example.com）或 IP 位址。"),
    KW_TEXT("err_not_url", "請指定格式為 protocol://path 的 URL"),
    KW_TEXT("err_passwds_missmatch", "指定的密碼不相符"),
    KW_TEXT("err_ssl_strong_recomended",
            "警告：建議您透過安全連線連線到基於 Web 的安裝嚮導，以防您的管理員密碼\n"
            "被第三方攔截。為此，請執行命令\n"
            "installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem，其中 /root/my_server_cert.pem 是用於保護\n"
            "與 Korvu 之間連線的 SSL 憑證檔案的路徑。它應當是從憑證授權單位購買的\n"
            "有效 SSL 憑證，或者是自我簽署 SSL 憑證。\n"
            "如果您瞭解安全風險並且不想使用安全連線，\n"
            "請執行命令 installer_file_name --web-interface --without-ssl。\n"),
    KW_TEXT("err_param_invalid", "無法套用設定 '%s'，因為值不正確（'%s'）"),
    KW_TEXT("err_params_file_target", "建置描述指定的參數檔案 %s 被拒絕：它必須是不含 \"..\" 的絕對路徑，且不能指向目錄、符號連結或特殊檔案。"),
    KW_TEXT("param_path_not_valid", "指定的路徑無效。"),
    KW_TEXT("param_path_not_full", "指定的路徑不完整。請指定完整路徑。"),
    KW_TEXT("param_path_not_directory", "指定的路徑不是目錄。"),
    KW_TEXT("param_path_contains_invalid_characters", "指定的路徑包含不受支援的字元。僅支援拉丁字母字元。"),
    KW_TEXT("param_path_not_exists", "指定的路徑不存在。"),
    KW_TEXT("param_password_too_short", "指定的密碼太短。密碼長度至少應為 %s 個字元。"),
    KW_TEXT("param_password_too_long", "指定的密碼太長。密碼長度不應超過 %s 個字元。"),
    KW_TEXT("param_password_contains_invalid_characters", "指定的密碼包含不受支援的符號。"),
    KW_TEXT("param_password_policy_not_valid", "指定的密碼無效。"),
    KW_TEXT("param_password_policy_too_short", "指定的密碼不符合密碼原則：密碼太短。"),
    KW_TEXT("param_password_policy_too_long", "指定的密碼不符合密碼原則：密碼太長。"),
    KW_TEXT("param_password_policy_too_simple", "指定的密碼不符合密碼原則：複雜度不夠。"),
    KW_TEXT("param_password_validation_failed", "由於未知原因，無法驗證指定的密碼。"),
    KW_TEXT("err_examine_stopped",
            "\n"
            " 請解決所有發現的問題，然後再次執行 Korvu 安裝程式。"),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "非互動模式下不允許使用 --installation-type Custom。要執行自訂安裝，請使用 --install-component 選項。"),
    KW_TEXT("err_not_root", "Korvu 安裝程式應以 root 權限執行。"),
    KW_TEXT("err_retry_arg", "選項 %s 的參數不正確：應為正整數"),
    KW_TEXT("err_no_installed_product", "系統中未安裝任何產品。安裝將不會繼續。"),
    KW_TEXT("err_cmd_upgrade_no_smth", "'upgrade' 命令要求明確指定發行版本。"),
    KW_TEXT("err_cmd_upgrade_no_product", "首先，在命令列中新增要升級到的產品的 ID，該 ID 可從上表或 'list' 命令的輸出中取得。"),
    KW_TEXT("err_cmd_upgrade_no_release", "請確保命令列中包含產品 ID 和發行版本，或者包含版本 ID。有關可能的值，請參閱上表或 'list' 命令的輸出。"),
    KW_TEXT("err_opt_conflict", "選項 '--%s' 和 '--%s' 不能一起指定"),
    KW_TEXT("err_opt_requires", "選項 '--%s' 要求指定選項 '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "選項 --presets、--components 和 --options 要求以版本 ID 或者產品 ID 和版本的形式指定確切的發行版本"),
    KW_TEXT("err_opt_version_requires_prod_id", "必須將產品 ID 與版本 '%s' 一起指定才能確定發行版本"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "找不到版本為 '%s' 的發行版本（產品 '%s'）"),
    KW_TEXT("err_opt_no_rel_id", "找不到 ID 為 '%s' 的發行版本"),
    KW_TEXT("err_opt_only_prod_id_selector", "'%s' 命令只允許使用產品 ID 選擇符。"),
    KW_TEXT("err_opt_no_installed_prods", "尚未安裝任何產品。請先使用 'install' 命令安裝一個產品。"),
    KW_TEXT("err_opt_panel_only_requires_korvu", "--panel-only 選項要求產品 ID 選擇符為 '%s'，指定的是：'%s'"),
    KW_TEXT("err_opt_need_prod_id", "請在命令列中新增產品 ID 選擇符，指定要變更的產品。目前已安裝以下產品：%s。"),
    KW_TEXT("err_opt_unknown_names", "版本 %s 中沒有名為以下名稱的元件、預設或設定：%s。\n有效名稱：%s。"),
    KW_TEXT("err_pkg_left_installed", "指定移除的元件的套件 %s 仍在系統中（dpkg 狀態 %s）。"),
    KW_TEXT("err_opt_unknown_command",
            "未知命令：%s\n"
            "使用不帶參數的 'help' 命令取得可用命令的清單。"),
    KW_TEXT("err_opt_parse_add", "使用 'help %s -v' 選項執行 Korvu 安裝程式，可取得此命令可用選項的詳細資訊。"),
    KW_TEXT("err_opt_selector_no_match", "選擇符 '%s' 與任何產品 ID、版本 ID、版本層級或發行版本都不相符。"),
    KW_TEXT("err_opt_selector_ambigous", "選擇符 '%s' 不明確。"),
    KW_TEXT("err_opt_selector_use_list", "使用 'list' 或 'list-all' 命令列出已知實體。"),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "不能同時選擇多個產品：%s。"),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "不能同時選擇多個版本 ID：%s。"),
    KW_TEXT("err_opt_selector_multiple_versions", "不能同時選擇多個版本：%s。"),
    KW_TEXT("err_opt_selector_rel_id_and_version", "不能同時選擇版本 ID '%s' 和版本 '%s'。"),
    KW_TEXT("err_opt_selector_only_one", "請在命令列中僅指定其中一個。"),
    KW_TEXT("err_opt_show_options_wo_components", "選項 --show-options 只能與 --show-components 一起使用"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "選項 --reinstall-patch（或 --repatch）和 --skip-patch 互相排斥"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "選項 --interactive-uninstall 只能與 --remove-everything 一起使用"),
    KW_TEXT("err_prod_ver_already_installed", "版本 %s（產品 '%s'）已安裝。使用 'update' 命令進行更新，或使用 'add' 命令安裝其他元件。"),
    KW_TEXT("err_start_remote_monitor_server", "無法啟動用於報告安裝狀態的伺服器。"),
};

// Builds the descriptor for the first chunk from the general array's address and its row count.
// The division yields rows, not bytes: if a MessageRow took 16 bytes and the array held 3 rows,
// sizeof general would be 48 and 48 / 16 gives 3. The compiler works the count out again whenever
// rows are added or removed, so the count needs no manual upkeep. The count is right only while
// general stays a true array in this file. Through a pointer, sizeof would measure the pointer
// instead. Because the array is static, this descriptor is the only way code outside this file can
// reach these rows.
const MessageTable locale_tables::zh_TW_1{general, sizeof general / sizeof *general};
// Same pattern for the web-page chunk: the web array and its row count, computed by the same
// sizeof division. The web array is defined earlier in this file, so its initialization comes
// before this object's in the file's order. Texts in this chunk carry HTML fragments, escaped
// "\\n" sequences and a "#{total}"-style placeholder exactly as written. Nothing here checks or
// converts them, so a maintainer editing a row must keep whatever form the English text uses.
const MessageTable locale_tables::zh_TW_2{web, sizeof web / sizeof *web};
// Descriptor for the third chunk, built from the errors array the same way. A key such as
// "err_rc_param" appears both here and in the general array. Each descriptor covers only its own
// array, so the row in each chunk is passed on separately with its own table. Rows here mix
// printf-style placeholders such as %s with fixed text. The count includes every row regardless of
// its content.
const MessageTable locale_tables::zh_TW_3{errors, sizeof errors / sizeof *errors};

// Loads chunk 1 for this locale by handing the general-chunk descriptor to overlay. It does no
// lookup or copying of its own, so what happens to keys, duplicates or missing rows is decided
// entirely by overlay. The suffix pairs load_zh_TW_1 with zh_TW_1 and the general array. Moving a
// row between arrays changes which of these loaders supplies it.
void Messages::messages_rep::load_zh_TW_1() { overlay(locale_tables::zh_TW_1); }
// Loads chunk 2, the web texts, through the same single overlay call. Nothing in this file links
// the three loaders to each other: each one reads only its own const descriptor and keeps no
// state. In this code, calling one does not require that another was called first.
void Messages::messages_rep::load_zh_TW_2() { overlay(locale_tables::zh_TW_2); }
// Loads chunk 3, the error and setting-check texts, by passing zh_TW_3 to overlay. The descriptor
// and the array it points to are const and defined in this file. Calling this loader again passes
// overlay the same unchanged rows.
void Messages::messages_rep::load_zh_TW_3() { overlay(locale_tables::zh_TW_3); }
