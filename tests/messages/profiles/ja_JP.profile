# Japanese: the rules every translated locale keeps, as they apply here.
locale ja_JP
edge-blanks free

# Hiragana, katakana with the long mark and the middle dot, kanji with the
# iteration mark, and the full-width punctuation of Japanese prose: 、。「」！（）：？［］～
letters U+3041-U+3096 U+30A1-U+30FC U+4E00-U+9FFF U+3005 U+3001 U+3002 U+300C U+300D
letters U+FF01 U+FF08 U+FF09 U+FF1A U+FF1F U+FF3B U+FF3D U+FF5E

equal error_rep_none web_warn_server_end web_copyright web_copyright_notice

# The usage block of the console options takes one line where English wraps;
# two texts end without the final line feed so that the next line follows them.
linefeeds usage_console options_page_body2 hostname_check_failed
edges options_page_body2 hostname_check_failed

# Exact texts.
quoted Kitwright "Korvu インストーラ"
quoted usage_header "使用方法：installer [OPTIONS]\n\nKorvu インストーラをインタラクティブウィザードとして起動するには、オプションなしでインストーラを実行します。\n\n"
quoted usage_console " インタラクティブコンソール・ユーザインターフェースのオプション：\n    --no-clear           ウィザードページを移動する際に画面をクリアしません。\n\n"
quoted usage_cmd_upgrade_tail "例：\n  Korvu %2% へアップグレードする（製品 ID とバージョンで選択）：\n    upgrade %1% %2%\n  Korvu %2% へアップグレードする（リリース ID で選択）：\n    upgrade %3%\n  使用可能な最新の「安定」Korvu リリースへアップグレードする：\n    upgrade %1% stable\n"
quoted usage_opt_dry_run "操作を実際には実行しません。代わりに、インストール、更新、削除されるパッケージを、それぞれ [I]、[U]、[R] というマーク付きで表示します。"
quoted wizard_legend_q_quit "(Q) インストールのキャンセル"
quoted yesno_retry "「はい」の場合は Y、「いいえ」の場合は N を入力してください。"
quoted message_press_enter "（ENTER キーを押して続行）"
quoted components_page_num_selected "%s 件（%s 件中）のコンポーネントが選択されています"
quoted diskspace_page_total_required "合計必須領域：%.2f Mb、利用可能：%.2f Mb\n"
quoted download_file "ファイルをダウンロード中 "
quoted download_total_progress "（%s / %s）"
quoted download_retry_progress " （再試行 %s / %s）"
quoted mu_executing "実行中     "
quoted process_done "完了"
quoted process_failed "失敗"
quoted releases_upgrade_request1 "ご使用の製品バージョンは "
quoted releases_upgrade_request2 " です。\nアップグレードしますか？"
quoted goto_webinterface_url "\nウェブインターフェースが開始されました。\nブラウザで %s に進んでください。\n\n"
quoted web_language "言語"
quoted web_components_group_hint_selected "（#{selected} / #{total} 件を選択済み）"
quoted web_install_cancel_confirm "製品インストールは終了していません。\\nキャンセルしますか？"
quoted web_selfupgrade_autorefresh1 "このページは間もなく自動更新されます。<br>更新されない場合は、この"
quoted web_selfupgrade_autorefresh2 "リンク"
quoted web_selfupgrade_autorefresh3 "に進んでください。"
quoted err_pkg_downgrade "'%s' パッケージをバージョン %s にダウングレードできません。\nバージョン %s は現在インストールされています。"
quoted err_opt_conflict "オプション '--%s' と '--%s' を同時に指定することはできません"
quoted err_bool_val "正しくない値 '%s' がパラメータ '%s' に指定されました。\nこのパラメータで使用できる値は 'yes' または 'no' だけです。"
quoted err_src_priority "追加ソースが --add-source オプションを使用して正しく指定されていません。\n優先度は 1～999 の範囲内で指定する必要があります。"
quoted err_rc_param "rc ファイルに不明なパラメータがあります："
quoted err_empty_version "バージョンが指定されていません。 Version、91 行目にエラーがあります。"
quoted question_continue "続行しますか?"
