# Simplified Chinese: the rules every translated locale keeps, as they apply
# here.  Beyond ASCII only Han characters and eleven full-width marks and quotes.
locale zh_CN

letters U+4E00-U+9FFF 。 ， ： ； ？ ！ 、 （ ） “ ”

# The page footer, the two full stops after a link, and the empty text.
equal web_copyright web_selfupgrade_autorefresh3 web_warn_server_end error_rep_none

# A blank that English ends with before the value that follows is dropped after
# a full-width mark; only the line feeds at the edges must match English.
edge-blanks free

# Chinese runs the option help and long paragraphs on fewer lines than English.
linefeeds usage_download usage_selectors usage_install usage_remove usage_upgrade usage_list
linefeeds usage_automation usage_web usage_override usage_console usage_feedback usage_logging
linefeeds usage_obsolete settings_page_body mirroring_mode_is_deprecated
linefeeds system_native_pkg_managers_disabled ignored_hostname_chk err_downgrade err_ssl_strong_recomended

shared Kitwright web_caption
shared web_install_cancel_confirm web_iup_cancel_confirm

# General and usage texts.
quoted Kitwright "Korvu 安装程序"
quoted usage_cmd_prefix "使用：installer "
quoted usage_opt_dry_run "实际上不执行操作。而是显示将要被安装、更新、移除（分别标记为 [I]、[U] 和 [R]）的包。"
quoted usage_opt_override_env "覆盖检测到的环境（可能的值：'dedicated'、'qv'）"
quoted wizard_legend_b_back "(B) 返回"
quoted yesno_retry "是键入 Y 或否键入 N"
quoted question_continue "您想要继续吗？"
quoted components_page_num_selected "%s/%s组件已选"
quoted diskspace_page_total_required "总容量：%.2f Mb，可用 %.2f Mb。\n"
quoted diskspace_page_dir_required "%s：%.2f Mb。\n"
quoted download_file "正在下载文件 "
quoted download_total_progress "（%s/%s）"
quoted download_retry_progress "（重试 %s/%s）"
quoted download_done "完成。"
quoted download_retry "%s。将于 %s 秒后重试..."
quoted options_page_body6 "\n\n%s) 组件: %s\n\n"
quoted source_product_source " 产品安装自："
quoted source_target_dir " 下载文件存储于："
quoted message_enter_url "请输入 URL："
quoted pkg_select_depend "    “%s”来自“%s”"
quoted warn_deprecated_option "警告：命令行或配置文件选项 '%s' 已被弃用。"
quoted err_pkg_clash "无法同时安装程序包“%s”和“%s”"

# Web texts (\\n is the backslash and n of a script string).
quoted web_language "语言"
quoted web_interface_language "界面语言"
quoted web_login "登录名"
quoted web_password "密码"
quoted web_submit_user "登录"
quoted web_products_summary "产品概要:"
quoted web_instead_of "您已选择: "
quoted web_progress_waiting "请稍候..."
quoted web_components_group_hint_selected "（#{total} 选 #{selected}）"
quoted web_selfupgrade_autorefresh1 "此页稍后会自动更新。<br>若遇到任何问题，请点击"
quoted web_selfupgrade_autorefresh2 "链接"
quoted web_selfupgrade_autorefresh3 "."
quoted web_install_cancel_confirm "产品安装未完成。\\n仍要取消？"
quoted web_releases_no_avail "所选来源中没有<br>( %s )适用于<br>您操作系统的产品。<br><br>请使用<a href=\"preferences.html\">其他来源</a>。<br>"

# Error texts.
quoted err_empty_version "未指定版本。错误位于 Version.cpp，第 91 行。"
quoted err_rc_param "rc 文件中的未知参数："
quoted err_lock_get "因系统错误导致文件 &lt;file name&gt; 锁定失败。"
quoted err_inf3_vndr "未在文件 %s（位于 %s）中找到“os_vendor”内部版本属性"
quoted err_inf3_noid "未在文件 %s 中找到根元素的“id”属性"
quoted err_deps_resolve_build "无法安装“%s”程序包。"
quoted err_opt_selector_ambigous "选择符 '%s' 不明确。"
quoted err_opt_selector_use_list "使用 'list' 或 'list-all' 命令列出已知实体。"
quoted err_deb_info_brief "无法检索系统中所安装程序包的详细信息：\n从 dpkg-query 实用程序读取输出失败。"
