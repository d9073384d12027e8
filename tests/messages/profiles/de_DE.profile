# German: the rules every translated locale keeps, as they apply here.
locale de_DE
status off  # switched on once the texts are in
edge-blanks free

# Letters of the German alphabet beyond ASCII, and the two no-break spaces of
# hello_page_body.
letters ä ö ü ß Ä Ö Ü U+00A0

equal Kitwright web_caption web_intro2 error_rep_none web_copyright web_product_version web_prodversion_details
equal web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds diskspace_page_need_free err_apt_reference hello_page_body ignored_hostname_chk install_again
linefeeds major_updates_skipped mirroring_mode_is_deprecated options_page_body5 question_show_settings
linefeeds releases_upgrade_request2 usage_remove web_products_allready_installed err_downgrade
linefeeds err_ssl_strong_recomended
edges diskspace_page_need_free hello_page_body options_page_body5
