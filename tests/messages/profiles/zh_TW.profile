# Traditional Chinese: the Simplified texts in traditional characters with the
# Taiwan terms.  Beyond ASCII only Han characters and eleven full-width marks.
locale zh_TW

letters U+4E00-U+9FFF 。 ， ： ； ？ ！ 、 （ ） “ ”

equal web_copyright web_selfupgrade_autorefresh3 web_warn_server_end error_rep_none

edge-blanks free

# Chinese runs the option help and long paragraphs on fewer lines than English.
linefeeds usage_download usage_selectors usage_install usage_remove usage_upgrade usage_list
linefeeds usage_automation usage_web usage_override usage_console usage_feedback usage_logging
linefeeds usage_obsolete settings_page_body mirroring_mode_is_deprecated
linefeeds system_native_pkg_managers_disabled ignored_hostname_chk err_downgrade err_ssl_strong_recomended
# The missing command and the advice stand on one line.
linefeeds err_no_command

shared Kitwright web_caption
shared web_install_cancel_confirm web_iup_cancel_confirm

# General and usage texts.
quoted Kitwright "Korvu 安裝程式"
quoted usage_cmd_prefix "使用：installer "
quoted usage_opt_dry_run "實際上不執行操作。而是顯示將要被安裝、更新、移除（分別標記為 [I]、[U] 和 [R]）的包。"
quoted usage_opt_override_env "覆蓋檢測到的環境（可能的值：'dedicated'、'qv'）"
quoted wizard_legend_b_back "(B) 返回"
quoted yesno_retry "是鍵入 Y 或否鍵入 N"
quoted question_continue "您想要繼續嗎？"
quoted components_page_num_selected "%s/%s組件已選"
quoted diskspace_page_total_required "總容量：%.2f Mb，可用 %.2f Mb。\n"
quoted diskspace_page_dir_required "%s：%.2f Mb。\n"
quoted download_file "正在下載檔案 "
quoted download_total_progress "（%s/%s）"
quoted download_retry_progress "（重試 %s/%s）"
quoted download_done "完成。"
quoted download_retry "%s。將於 %s 秒後重試..."
quoted options_page_body6 "\n\n%s) 組件: %s\n\n"
quoted source_product_source " 產品安裝自："
quoted source_target_dir " 下載檔案存儲於："
quoted message_enter_url "請輸入 URL："
quoted warn_deprecated_option "警告：命令列或設定檔選項 '%s' 已被棄用。"
quoted err_pkg_clash "無法同時安裝套裝程式“%s”和“%s”"

# Web texts (\\n is the backslash and n of a script string).
quoted web_language "語言"
quoted web_interface_language "介面語言"
quoted web_login "登入名"
quoted web_password "密碼"
quoted web_submit_user "登入"
quoted web_products_summary "產品概要:"
quoted web_instead_of "您已選擇: "
quoted web_progress_waiting "請稍候..."
quoted web_components_group_hint_selected "(#{total} 選 #{selected})"
quoted web_selfupgrade_autorefresh1 "此頁稍後會自動更新。<br>若遇到任何問題，請點按"
quoted web_selfupgrade_autorefresh2 "連結"
quoted web_selfupgrade_autorefresh3 "."
quoted web_install_cancel_confirm "產品安裝未完成。\\n仍要取消？"
quoted web_releases_no_avail "所選來源中沒有<br>( %s )適用於<br>您作業系統的產品。<br><br>請使用<a href=\"preferences.html\">其他來源</a>。<br>"

# Error texts.
quoted err_empty_version "未指定版本。錯誤位於 Version.cpp，第 91 行。"
quoted err_rc_param "rc 文件中的未知參數："
quoted err_lock_get "因系統錯誤導致檔 &lt;file name&gt; 鎖定失敗。"
quoted err_inf3_vndr "未在文件 %s（位於 %s）中找到“os_vendor”內部版本屬性"
quoted err_deb_info_brief "無法檢索系統中所安裝程式包的詳細資訊：\n從 dpkg-query 實用程式讀取輸出失敗。"
