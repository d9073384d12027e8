# Korean: the rules every translated locale keeps, as they apply here.
locale ko_KR
status off  # switched on once the texts are in
edge-blanks free

# Hangul syllables.
letters U+AC00-U+D7A3

equal Kitwright web_caption web_intro2 error_rep_none web_copyright web_copyright_notice
equal web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds releases_no_avail usage_remove
edges error_supp_contacts_form error_supp_contacts_phone
