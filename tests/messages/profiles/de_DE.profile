# German: the rules every translated locale keeps, as they apply here.
locale de_DE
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

# The settings page names --help, which shows the same help as --help-options.
token settings_page_body "--help-options" "--help"

# Keys whose English texts are one text share one German text, and so do the
# two out-of-memory errors.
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
shared err_regexp_nomem err_regexp_nomem2

# Exact texts.
quoted Kitwright "Korvu Installer"
quoted status_busy "Eine andere Instanz des Korvu Installers wird bereits ausgeführt."
quoted usage_cmd_version "Versionsinformationen des Korvu-Installers anzeigen."
quoted source_from_korvu "Offizieller Korvu Update-Server"
quoted releases_page_hdr "Wählen Sie die zu installierenden Produkte und deren Versionen aus"
quoted wizard_prompt_action_or_number "Aktion oder Nummer auswählen"
quoted wizard_prompt_action_or_number_retry "Geben Sie eine Nummer oder das entsprechende Zeichen für die Aktion aus der Legende oben ein."
quoted wizard_legend_q_quit "(Q) Installation abbrechen"
quoted yesno_retry "Geben Sie Y für Ja und N für Nein ein."
quoted message_enter_url "Geben Sie eine URL ein: "
quoted install_install_package "Paket wird installiert "
quoted download_retry "%s. Wird erneut versucht in %s Sekunde(n)..."
quoted read_dir_pkginfo "Informationen über die Pakete vom %s-Verzeichnis werden gelesen..."
quoted new_build_avail "Warnung: Ein neuer Produkt-Build ist beim Server verfügbar."
quoted err_rm_tmpdir "Achtung: Fehler beim Entfernen des temporären Verzeichnisses "
quoted examine_unpassed "Bei der Komponentenvalidierung wurde mindestens 1 wichtiges Problem gefunden:"
quoted usage_cmd_upgrade_tail "Beispiele:\n  Upgrade auf Korvu %2% (Auswahl nach Produkt-ID und Version):\n     upgrade %1% %2%\n  Upgrade auf Korvu %2% (Auswahl nach Versions-ID):\n     upgrade %3%\n  Upgrade auf die neueste stabile Korvu-Version:\n     upgrade %1% stable\n"
quoted usage_proxy " Proxyserver-Optionen:\n    --proxy-host <host>  Domainname oder IP-Adresse des HTTP(S)-Proxyservers.\n\n    --proxy-port <port>  Portnummer des Proxyservers.\n\n    --proxy-user <user>  Legt den Nutzernamen für die Autorisierung beim Proxyserver fest.\n\n    --proxy-password <password>\n                         Legt das Passwort für die Autorisierung beim Proxyserver fest.\n\n"
quoted web_releases_no_avail "Für Ihr Betriebssystem <br>( %s ) sind keine Produkte<br> von der ausgewählten Quelle verfügbar.<br><br>Sie können <a href=\"preferences.html\">versuchen, eine andere Quelle zu verwenden</a>.<br>"
quoted web_iup_cancel_confirm "Die Produktinstallation ist noch nicht abgeschlossen.\\nDennoch abbrechen?"
quoted web_components_group_hint_selected "(#{selected} von #{total} ausgewählt)"
quoted err_lock_locked "Der Korvu Installer wird bereits ausgeführt."
quoted err_aptget_update_exec "Aktualisierung des apt-Cache fehlgeschlagen."
quoted err_fileread1 "Öffnen der Datei %s: %s fehlgeschlagen."
quoted err_download_mkdir "Das Verzeichnis %s kann nicht erstellt werden."
quoted err_deb_info_apt_cache "Die Informationen über das Paket %s konnten nicht aus dem apt-Repository abgefragt werden."
quoted err_rpmtrans_pipe "Ausführung einer RPM-Transaktion ist nicht möglich.\nErstellung einer Pipe fehlgeschlagen: %s"
quoted err_inst_shpkg "Ein Fehler ist während der Installation des %s-Pakets aufgetreten."
quoted err_opt_conflict "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden"
quoted err_rel_notfound "Die angegebene Release-Version ist auf dem Server nicht vorhanden.\nUm festzustellen, welche Release-Versionen verfügbar sind, müssen Sie den Korvu Installer mit der Option --show-releases oder mit dem Befehl 'list' starten."
quoted err_cmd_upgrade_no_smth "Beim Befehl 'upgrade' muss die Release-Version explizit angegeben werden. "
quoted err_opt_selector_ambigous "Der Selektor '%s' ist nicht eindeutig. "
quoted err_rc_eqsign "'%s'.\nDas Gleichheitszeichen (=) fehlt.\nAlle Zeilen müssen folgendes Format aufweisen: 'parameter_name=parameter_value'."
quoted err_no_diskspace "Es ist nicht genügend freier Speicherplatz im Verzeichnis %s vorhanden. Sie müssen %s Megabyte freigeben."
quoted err_lock_get "Sperrung der Datei &lt;file name&gt; aufgrund eines Systemfehlers fehlgeschlagen."
quoted err_user_lost "Ende der Benutzereingabe durch das Drücken der Tasten Strg + D."
quoted err_yum_version_unsupported "Es wurde eine nicht unterstützte Version von Yum entdeckt (mindestens 3.2.22 ist erforderlich).\nDie Installation wird nicht fortgesetzt.\nBitte installieren Sie die neuesten Updates auf Ihrem System und versuchen Sie es erneut."
quoted err_prod_ver_already_installed "Die Version %s des Produkts '%s' ist bereits installiert. Verwenden Sie den Befehl 'update', um das Produkt zu aktualisieren oder den Befehl 'add', um zusätzliche Komponenten zu installieren."
quoted err_qvag_badans "Unkorrekte Antwort von QVAgent."
quoted err_pkg_dwnld "Fehler beim Herunterladen der Datei %s: \n%s"
quoted param_password_too_short "Das eingegebene Passwort ist zu kurz. Das Passwort muss aus mindestens %s Zeichen bestehen."
quoted param_path_not_full "Der angegebene Pfad ist unvollständig. Bitte geben Sie den vollständigen Pfad an."
