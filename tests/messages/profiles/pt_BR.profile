# Brazilian Portuguese: the rules every translated locale keeps, as they apply here.
locale pt_BR
status off  # switched on once the texts are in
edge-blanks free

# Letters of the Portuguese alphabet beyond ASCII, and the one ellipsis of
# web_selfupgrade_prepare.
letters á à â ã ç é ê í ó ô õ ú ü Á À Â Ã Ç É Ê Í Ó Ô Õ Ú U+2026

equal diskspace_page_dir_required error_rep_none error_supp_contacts_email web_back web_copyright
equal web_selfupgrade_autorefresh2 web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds hello_page_body releases_no_avail settings_page_body usage_automation usage_header usage_install
linefeeds usage_list usage_no_warn usage_obsolete usage_override usage_remove usage_selectors
linefeeds err_no_command err_pkg_dwnld err_rc_eqsign
edges usage_console
