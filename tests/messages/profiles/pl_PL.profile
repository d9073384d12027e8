# Polish: the rules every translated locale keeps, as they apply here.
locale pl_PL
edge-blanks free

letters ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż

equal diskspace_page_dir_required error_rep_none web_copyright web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds deps_long_report ignored_hostname_chk install_again usage_automation usage_download usage_feedback
linefeeds usage_list usage_no_warn usage_proxy usage_remove err_downgrade err_pkg_tools_mlt
edges ignored_hostname_chk

# Keys whose English texts are one text share one Polish text; so do two pairs
# whose English texts differ.
shared err_bad_deps err_deps_nochance
shared err_config_parse err_inf3_parse
shared err_deb_inst_exec err_exec_shpkg
shared err_deb_inst_exec err_inst_rpms_cmd_exec
shared err_inst_rpms_cmd err_rpmtrans_err
shared err_inst_rpms_cmd err_rpmtrans_failed
shared err_repodata_sync err_repodata_sync2
shared err_sysrelease err_sysrelease2
shared err_ungzip_repodata_filelist err_ungzip_repodata_primary
shared err_qvag_badans err_qvag_emptydta
shared err_qvag_badans err_qvag_emptysys
shared err_qvag_badans err_qvag_parseans
shared err_qvag_badans err_qvag_unknans
shared err_define_osarch err_sysarch
shared err_regexp_nomem err_regexp_nomem2

# Exact texts.
quoted Kitwright "Instalator Korvua"
quoted packages_page_hdr "Przygotowywanie systemu do instalacji produktu"
quoted wizard_prompt_action_or_number "Wybierz akcję lub numer"
quoted wizard_legend_f_forward "(F) Idź dalej"
quoted retype_password "Wpis hasło ponownie: "
quoted question_continue "Czy chcesz kontynuować?"
quoted download_retry "%s. Spróbuję ponownie za %s sekundę(y)..."
quoted mu_executing "Wykonywanie "
quoted process_clean_space "Usuwanie plików tymczasowych..."
quoted components_page_num_selected "%s z %s wybranych komponentów"
quoted diskspace_page_total_required "Wymagania w sumie: %.2f Mb, dostępne %.2f Mb.\n"
quoted usage_cmd_upgrade_tail "Przykłady:\nPodnieś do Korvu %2% (wybrany według ID i wersji produktu):\nupgrade %1% %2%\nPodnieś do Korvu %2% (wybrany według ID wydania):\nupgrade %3%\nPodnieś do najnowszego dostępnego stabilnego wydania Korvu:\nupgrade %1% stable\n"
quoted usage_console " Opcje interfejsu użytkownika interaktywnej konsoli:\n    --no-clear Nie czyść ekranu, kiedy przełączasz się pomiędzy \n    stronami instalatora.\n\n"
quoted usage_opt_dry_run "Nie przeprowadzaj operacji. Zamiast tego pokaż pakiety, które będą zainstalowane,zaktualizowane lub usunięte, oznaczone kolejno[I], [U], i [R]"
quoted usage_cmd_prefix "Użycie: instalator "
quoted err_stat_file "Nie udało się uzyskać informacji o pliku %s: %s"
quoted err_get_free_space "Uwaga: Nie udało się określić ilości wolnej przestrzeni dyskowej: "
quoted goto_webinterface_url "\nInterfejs sieciowy jest uruchomiony.\n  Odwiedź %s w twojej przeglądarce.\n\n"
quoted web_continue "Kontynuuj"
quoted web_add_components "Dodaj komponenty"
quoted web_confirm_continue_upgrade "Potwierdzam, że chcę kontynuować podnoszenie parametrów."
quoted web_selfupgrade_autorefresh1 "Ta strona automatycznie odświeży się za chwilę.<br>W razie trudności, wykonaj "
quoted web_components_group_hint_selected "(#{selected} z #{total} wybranych)"
quoted web_works_better " pracuje lepiej z "
quoted err_lock_locked "Instalator Korvu jest już uruchomiony."
quoted err_component_not_resolved "Wystąpił wewnętrzny błąd w Instalatorze Korvu, component.h, linia 47."
quoted err_cmd_override "Podano błędne połączenie opcji.\nOpcje %s i %s nie moga być używane razem.\nZobacz w dziale pomocy Installera jeśli potrzebujesz szczegółów (uruchom Korvu Installer z opcją --help-options)."
quoted err_fileread1 "Nie udało się otworzyć pliku %s: %s."
quoted err_opt_no_rel_for_version_in_prod_id "Nie można znaleźć wydania z wersją '%s' w produkcie '%s'"
quoted err_inst_shpkg "Wystąpił błąd podczas instalacji pakietu %s."
quoted err_sysconf_init "Błąd wewnętrzny: niepoprawna sekwencja wywoływanych funkcji."
quoted err_bad_src_nargs "Musisz podać albo trzy albo pięć parametrów."
quoted err_no_comps_selected "Nie podałeś komponentów do instalacji."
quoted err_opt_selector_only_one "Proszę podać tylko jedną z nich w linii polecenia."
quoted err_opt_selector_ambigous "Selektor '%s' jest dwuznaczny. "
quoted err_stopped_by_user "Instalacja została zatrzymana na życzenie użytkownika. "
quoted err_examine_stopped "\nRozwiąż wszystkie znalezione problemy i uruchom Instalator Korvu ponownie."
quoted err_opt_int_uninst_wo_rm_everything "Opcja --interactive-uninstall jest używana tylko z --remove-everything"
quoted err_prod_ver_already_installed "Wersja %s produktu '%s' jest już zainstalowana. Użyj polecenia 'update' by zaktualizować lub polecenia 'add' by zainstalować dodatkowe komponenty."
quoted err_inf3_relid "Atrybut 'id' wersji publikacji nie został znaleziony w pliku %s, na %s"
quoted err_rc_eqsign "'%s'.\nBrak znaku równości (=).\nWszystkie linie powinny być w formacie 'parametr_nazwa=parametr_wartość'."
quoted err_lock_get "Nie udało się zablokować pliku &lt;file name&gt; z powodu błędu w systemie."
quoted err_yum_version_unsupported "Wykryto nieobsługiwaną wersję Yum (wymagana to co najmniej 3.2.22).\nInstalacja nie będzie kontynuowana.\nProszę zainstalować aktualizacje w systemie i spróbować ponownie."
quoted err_qvag_recvans "Nie udało się otrzymać odpowiedzi od QVAgent: %s."
quoted err_pkg_dwnld "Nie udało się pobrać pliku %s:\n%s"
quoted param_password_too_short "Podane hasło jest za krótkie. Hasło powinno mieć co najmniej %s znaki/ów."
quoted param_path_not_full "Podana ścieżka jest niepełna. Proszę podać pełną ścieżkę."
