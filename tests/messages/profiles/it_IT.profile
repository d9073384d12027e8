# Italian: the rules every translated locale keeps, as they apply here.
locale it_IT

letters à è é ì ò ù È

# The display name, the page title and footer pieces, two English words that
# Italian uses as they are, and the empty text.
equal Kitwright diskspace_page_dir_required error_rep_none
equal web_caption web_intro2 web_copyright web_password web_selfupgrade_autorefresh2
equal web_selfupgrade_autorefresh3 web_warn_server_end

# The long paragraph keeps its paragraphs without the hard wraps; the unresolved
# dependency is one line; the download failure ends at its full stop.
linefeeds err_downgrade err_deps_install_build err_no_space2
# Progress steps end with their ellipsis; the patch line with one blank; the
# dependency line is indented by one blank.
edges check_system_packages read_system_packages mu_executing need_also_message need_also_remove_message
edges pkg_select_depend err_no_space2

shared Kitwright web_caption
shared web_install_cancel_confirm web_iup_cancel_confirm

# General and usage texts.
quoted wizard_legend_f_forward "(F) Avanti"
quoted wizard_legend_b_back "(B) Indietro"
quoted wizard_legend_q_quit "(Q) Annulla installazione"
quoted wizard_prompt_action "Seleziona un'azione"
quoted wizard_prompt_action_retry "Digita uno dei caratteri dalla legenda di cui sopra"
quoted question_continue "Continuare?"
quoted message_press_enter "(premi Invio per continuare)"
quoted press_enter_to_exit "Premere INVIO per uscire ..."
quoted status_daemon_launched "Il daemon di Korvu Installer è stato avviato."
quoted qvagent_using "Qovara container rilevati. Tentativo di connessione a QVAgent in corso..."
quoted installing_using_ob "Installazione del componente selezionato usando i modelli OB."
quoted source_from_korvu "Server Ufficiale di Aggiornamenti Korvu"
quoted usage_opt_override_env "Sovrascrivi l'ambiente rilevato (valori possibili: 'dedicated', 'qv')"
quoted usage_product "PRODOTTO è un selettore dell'ID prodotto, ad es. '%1%'.\nUsa il comando 'list' per verificare quali ID prodotto sono validi.\n"
quoted usage_cmd_prefix "Utilizzo: installer "
quoted usage_hdr_proxy_opts "Opzioni proxy"
quoted usage_opt_help "Mostra questo messaggio di aiuto"
quoted download_total_progress "(%s di %s) "
quoted components_install_also "installa o aggiorna i seguenti componenti: "
quoted download_retry_progress " (tentativo %s di %s)"
quoted options_page_body1 " i componenti selezionati per l'installazione richiedono la definizione di alcune impostazioni.\n"
quoted goto_webinterface_url "\nL'interfaccia Web è stata avviata.\nVisitare %s tramite il browser.\n\n"
quoted check_system_packages "Verifica dei pacchetti installati..."
quoted releases_upgrade_request1 "Hai la versione del prodotto "
quoted releases_upgrade_request2 " installato.\nVuoi aggiornarlo?"
quoted warning_old_patch_is_not_reinstalled_non_interactive "È possibile usare '%s' per forzare la reinstallazione della patch precedente."
quoted download_file "Download in corso del file "
quoted examine_perform "Avvio dei controlli di componenti in corso..."
quoted new_build_avail "Attenzione: È disponibile una nuova versione del prodotto sul server."
quoted diskspace_page_total_required "Totale richiesto: %.2f Mb, disponibile %.2f Mb.\n"
quoted download_retry "%s. Il tentativo verrà ripetuto entro %s secondo/i..."
quoted components_page_bottom_toggle_groups "Inserire un numero per cambiare lo stato del componente corrispondente o visualizzare il gruppo (contrassegnato con <+>)."
quoted err_rc_param "Parametro non noto nel file rc: "

# Web texts (\\n is the backslash and n of a script string).
quoted web_caption "Korvu Installer"
quoted web_password "Password"
quoted web_login "Nome utente"
quoted web_submit_user "Accesso"
quoted web_continue "Continua"
quoted web_intro1 "Installare e aggiornare Korvu con"
quoted web_kitwright_using "Utilizzando Korvu Installer, si accetta:"
quoted web_terms_conditions "Termini e Condizioni"
quoted web_try_reconnect "Provare a riconnettere"
quoted web_warn_server_or ", oppure"
quoted web_check_settings "verificare le impostazioni del server di aggiornamenti"
quoted web_selfupgrade_autorefresh1 "Questa pagina verrà automaticamente aggiornata tra poco. <br>Se si rilevano difficoltà, seguire questo "
quoted web_selfupgrade_autorefresh2 "link"
quoted web_works_better " funziona meglio con "
quoted web_instead_of "Hai selezionato: "
quoted web_install_product_legend1 "Stato dei componenti: "
quoted web_required_preferences " - campi obbligatori"
quoted web_mirror_url "URL alla directory con il file .inf3 "
quoted web_enable_source_edit_hint "Abilitarlo rimuovendo l'opzione SOURCE dal file di configurazione Korvu Installer."
quoted web_releases_no_avail "Non ci sono prodotti disponibili per il tuo sistema operativo<br>( %s )<br> dalla sorgente selezionata. <br><br>Puoi provare ad <a href=\"preferences.html\">usare un'altra sorgente</a>.<br>"
quoted web_components_group_hint_selected "(#{selected} su #{total} selezionati)"
quoted web_components_to_be_installed "installa"
quoted web_components_to_be_removed "rimuovi"
quoted web_components_dropdown_leave_installed "Mantenere installato"
quoted web_cancel_installation "Annulla l'installazione"
quoted web_official_server "Server Ufficiale di Aggiornamenti Korvu"
quoted web_freebsd_ports "Porte FreeBSD"
quoted web_product_version "Versione"

# Error texts.
quoted err_no_release_id "Non esistono release con ID '%s' del prodotto '%s' nell'origine dell'installazione."
quoted err_prod_ver_already_installed "La versione %s del prodotto '%s' è già installata. Utilizzare il comando 'update' per aggiornarla o il comando 'add' per installare componenti aggiuntivi."
quoted err_inf3_osarch "L'attributo della versione 'os_arch' non è stato trovato nel file %s su %s"
quoted err_inf3_relid "L'attributo della versione di release 'id' non è stato trovato nel file %s, su %s"
quoted err_opt_conflict "Le opzioni '--%s' e '--%s' non possono essere specificate insieme"
quoted err_opt_requires "L'opzione '--%s' richiede di specificare l'opzione '--%s'"
quoted err_opt_panel_only_requires_korvu "L'opzione --panel-only richiede il selettore dell'ID prodotto '%s'; è stato specificato: '%s'"
quoted err_opt_selector_ambigous "Il selettore '%s' è ambiguo. "
quoted err_opt_selector_use_list "Utilizzare il comando 'list' o 'list-all' per elencare le entità note."
quoted err_opt_selector_only_one "Specificare solo una voce nella riga di comando."
quoted err_cmd_upgrade_no_smth "Il comando 'upgrade' richiede di specificare esplicitamente la release. "
quoted err_stopped_by_user "L'installazione è stata arrestata dalla richiesta di un utente. "
quoted err_examine_stopped "\n Risolvi tutti i problemi riscontrati ed esegui Korvu Installer nuovamente."
quoted err_self_upgrade_failed "Impossibile ottenere la versione richiesta di Korvu Installer: "
quoted err_rc_syntax "Errore di sintassi nel file di configurazione di Korvu Installer:"
quoted err_ungzip_repodata_filelist "Impossibile estrarre il file %s:"
quoted err_unkn_arg "Errore di analisi della riga di comando: Non è consentito aggiungere argomenti dopo le opzioni.\nI seguenti argomenti sono stati trovati dopo l'ultima opzione:\n"
quoted err_no_space2 "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è insufficiente."
quoted err_installation_stopped "L'installazione non proseguirà"
quoted err_rc_line "'%s'\nTutte le linee dovrebbero presentare il formato 'parameter_name=parameter_value'."
quoted err_rc_eqsign "'%s'.\nIl segno uguale (=) non è presente.\nTutte le righe devono presentare il formato 'nome_parametro=valore_parametro'."
quoted err_lock_get "Non è stato possibile bloccare il file &lt;file name&gt; a causa di un errore di sistema."
quoted err_src_priority "Un'origine aggiuntiva è stata specificata scorrettamente tramite l'opzione --add-source:\nè necessario specificare la priorità nell'intervallo da 1 a 999."
quoted err_retry_arg "Argomento inappropriato per l'opzione %s: deve essere un numero intero positivo"
quoted err_holdpkgs_list "I valori specificati per il parametro HOLD_PACKAGES non sono corretti nel file di configurazione dell'installer."
quoted err_opt_parse_add "Per informazioni dettagliate sulle opzioni disponibili con questo comando, esegui Korvu Installer con le opzioni 'help %s -v'."
quoted err_no_command "Nessuna opzione di comando specificata.\nPer visualizzare la lista di opzioni di comando, esegui l'utility Korvu Installer con l'opzione --help-options."
quoted err_user_lost "Hai appena concluso la sessione premendo Ctrl + D."
quoted err_not_root "Korvu Installer deve essere eseguito con privilegi root."
quoted err_pim_install "Impossibile copiare il file korvu.install.mk alla directory di destinazione %s."
quoted err_empty_output "Nessun dato ricevuto dall'utility %s."
quoted err_md5_pre "Non è stato possibile calcolare la somma di controllo di MD5 per il file %s."
quoted err_qvag_badans "Risposta errata da QVAgent."
quoted err_qvag_recvans "Non è stato possibile ricevere una risposta da QVAgent: %s."
quoted param_password_too_short "La password specificata è troppo breve. La password deve almeno contenere %s caratteri."
quoted param_path_contains_invalid_characters "Il percorso specificato contiene caratteri non supportati. Solo i caratteri dell'alfabeto latino sono supportati."
quoted err_empty_version "La versione non è specificata. Errore in Version, linea 91."
