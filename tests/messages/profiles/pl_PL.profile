# Polish: the rules every translated locale keeps, as they apply here.
locale pl_PL
status off  # switched on once the texts are in
edge-blanks free

letters ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż

equal diskspace_page_dir_required error_rep_none web_copyright web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds deps_long_report ignored_hostname_chk install_again usage_automation usage_download usage_feedback
linefeeds usage_list usage_no_warn usage_proxy usage_remove err_downgrade err_pkg_tools_mlt
edges ignored_hostname_chk
