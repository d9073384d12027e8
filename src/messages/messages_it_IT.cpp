// Texts of the it_IT locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    // Command-line help.
    KW_TEXT("usage_header",
            "Usage: installer [OPZIONI]\n\n"
            "Esegui Korvu Installer senza opzioni per avviarlo come procedura guidata interattiva.\n\n"),
    KW_TEXT("usage_download",
            " Opzioni di download:\n"
            "    --source <URL o percorso assoluto>\n"
            "                         Installa dall'origine indicata: l'URL di un mirror o il\n"
            "                         percorso assoluto di una directory che contiene il file\n"
            "                         products.inf3 di primo livello.\n"
            "                         Esempi:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <dir>       Directory di archiviazione dei file temporanei scaricati.\n"
            "                         Esempio:\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <numero>\n"
            "                         Numero massimo di tentativi di un download.\n\n"),
    KW_TEXT("usage_proxy",
            " Opzioni del server proxy:\n"
            "    --proxy-host <host>  Nome di dominio o indirizzo IP del server proxy HTTP(S).\n\n"
            "    --proxy-port <port>  Numero di porta del server proxy.\n\n"
            "    --proxy-user <user>  Nome utente per l'autorizzazione sul server proxy.\n\n"
            "    --proxy-password <password>\n"
            "                         Password per l'autorizzazione sul server proxy.\n\n"),
    KW_TEXT("usage_selectors",
            " Opzioni per selezionare un prodotto e la sua versione:\n"
            "    --select-product-id <ID prodotto>\n"
            "                         Seleziona il prodotto in base al suo ID. Esegui l'Installer con\n"
            "                         --show-all-releases per visualizzare l'elenco degli ID prodotto.\n"
            "                         L'opzione dipende dall'ordine: deve precedere\n"
            "                         --select-release-id, --select-release-latest o\n"
            "                         --select-release-current.\n\n"
            "    --select-release-id <ID release>\n"
            "                         Seleziona la versione del prodotto in base al suo ID release.\n\n"
            "    --select-release-latest\n"
            "                         Seleziona la versione più recente del prodotto disponibile\n"
            "                         per questo sistema operativo all'interno dei livelli della\n"
            "                         release selezionati.\n\n"
            "    --select-release-current\n"
            "                         Seleziona la versione del prodotto installata.\n\n"
            "    --tier <diramazioni> Mostra e seleziona solo le versioni delle diramazioni\n"
            "                         della release indicate, separate da virgole.\n"
            "                         Esempio:\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       Non filtrare le versioni per livello della release. Dalla versione\n"
            "                         3.11 di Korvu Installer, ogni versione del prodotto appartiene a\n"
            "                         uno o più livelli della release. Per impostazione predefinita, vengono mostrate solo\n"
            "                         le versioni più recenti dei livelli \"stable,release,current\" e la\n"
            "                         versione installata.\n\n"),
    KW_TEXT("usage_install",
            " Opzioni di installazione di prodotti e componenti:\n"
            "    --installation-type <nome tipo>\n"
            "                         Installa un set predefinito di componenti. Da usare solo per\n"
            "                         la prima installazione di un prodotto.\n"
            "                         Esempi:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <id-componente>\n"
            "                         Installa il componente indicato. Da usare per la prima\n"
            "                         installazione di un prodotto con tutti i componenti elencati\n"
            "                         o per aggiungere componenti a un prodotto installato.\n"
            "                         Esempi:\n"
            "                           Installa Korvu 12.5.30 con i componenti panel,\n"
            "                           phpgroup e web-hosting:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Aggiungi il componente java al Korvu installato:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         Modifica un'impostazione di un componente. Esegui l'installer con\n"
            "                         --show-options per visualizzare le impostazioni disponibili.\n\n"),
    KW_TEXT("usage_remove",
            " Opzioni di rimozione di prodotti e componenti:\n"
            "    --remove-component <id-componente>\n"
            "                         Rimuove il componente indicato.\n"
            "                         Esempi:\n"
            "                           Rimuovi il componente horde:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           Sostituisci qmail con postfix:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  Rimuove tutti i componenti della versione selezionata, il che\n"
            "                         disinstalla il prodotto.\n"
            "                         Esempio:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " Opzioni per l'aggiornamento e l'upgrade di un prodotto:\n"
            "    --upgrade-installed-components\n"
            "                         Aggiorna i componenti installati della versione del\n"
            "                         prodotto selezionata.\n"
            "                         Esempi:\n"
            "                           Installa gli aggiornamenti più recenti della versione installata:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Aggiorna a Korvu 12.5.30:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    Forza la reinstallazione della patch dei prodotti\n"
            "                         selezionati durante il loro aggiornamento.\n"
            "                         Esempio:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " Opzioni per sopprimere gli avvisi:\n"
            "    --no-space-check     Installa anche se lo spazio libero su disco non è sufficiente.\n\n"
            "    --skip-components-check\n"
            "                         Non eseguire gli script di convalida dell'ambiente, compresa\n"
            "                         la verifica precedente all'aggiornamento. Da usare in modalità non presidiata.\n\n"),
    KW_TEXT("usage_list",
            " Opzioni per elencare le entità disponibili nell'origine dell'installazione:\n"
            "    --show-releases      Mostra le versioni del prodotto disponibili per questo sistema\n"
            "                         operativo: i loro ID release, le descrizioni e i livelli. La\n"
            "                         prima colonna è un ID prodotto per --select-product-id, la\n"
            "                         seconda è un ID release per --select-release-id e\n"
            "                         i livelli sono adatti a --tier.\n\n"
            "    --show-all-releases  Mostra tutte le versioni del prodotto dell'origine dell'installazione,\n"
            "                         nello stesso formato.\n\n"
            "    --show-os-list       Mostra i sistemi operativi supportati dall'origine\n"
            "                         dell'installazione.\n\n"
            "    --show-installation-types\n"
            "                         Mostra le tipologie d'installazione della versione del prodotto\n"
            "                         selezionata.\n\n"
            "    --show-components    Mostra i nomi, lo stato di installazione e le descrizioni dei\n"
            "                         componenti. Usa questi nomi con --install-component\n"
            "                         e --remove-component.\n\n"
            "    --show-options       Da usare solo insieme a --show-components: mostra le\n"
            "                         impostazioni di installazione dei componenti.\n\n"
            "    --show-packages      Non eseguire l'operazione. Mostra invece i pacchetti\n"
            "                         che verrebbero installati, aggiornati o rimossi, contrassegnati\n"
            "                         rispettivamente con [I], [U] e [R].\n\n"),
    KW_TEXT("usage_automation",
            " Opzioni per l'interazione con altri software e l'automazione degli aggiornamenti:\n"
            "    --enable-xml-output  Formatta tutto l'output come XML. In questa modalità, il codice di uscita\n"
            "                         è sempre zero e tutti gli errori sono riportati all'interno dell'XML.\n\n"
            "    --query-status       Indica se Korvu Installer è attivo: mentre è in esecuzione la risposta\n"
            "                         inizia con \"BUSY:\" (stato XML \"query_busy\"), e il codice di uscita\n"
            "                         è 0 in entrambi i casi.\n\n"
            "    --check-updates      Mostra le release a cui la versione installata può essere\n"
            "                         aggiornata.\n"
            "                         Esempio:\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          Esegui l'installazione in primo piano.\n\n"),
    KW_TEXT("usage_web",
            " Opzioni dell'interfaccia Web:\n"
            "    --web-interface      Apri la procedura guidata di installazione Web in un browser.\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         Proteggi le connessioni con il certificato contenuto nel file\n"
            "                         indicato.\n\n"
            "    --without-ssl        Non proteggere le connessioni alla procedura guidata Web.\n\n"),
    KW_TEXT("usage_override",
            " Opzioni per sovrascrivere l'ambiente del sistema operativo rilevato:\n"
            "    --override-os-name <arg>\n"
            "                         Sovrascrivi il nome del sistema operativo rilevato.\n\n"
            "    --override-os-vendor <arg>\n"
            "                         Sovrascrivi il fornitore del sistema operativo rilevato.\n\n"
            "    --override-os-version <arg>\n"
            "                         Sovrascrivi la versione del sistema operativo rilevato.\n\n"
            "    --override-os-arch <arg>\n"
            "                         Sovrascrivi l'architettura del sistema operativo rilevato.\n\n"
            "    --override-environment <arg>\n"
            "                         Sovrascrivi l'ambiente rilevato. Valori possibili:\n"
            "                         'dedicated' e 'qv'.\n\n"),
    KW_TEXT("usage_console",
            " Opzioni dell'interfaccia utente della console interattiva:\n"
            "    --no-clear           Non cancellare lo schermo nel passaggio tra le pagine\n"
            "                         della procedura guidata.\n\n"),
    KW_TEXT("usage_feedback",
            " Opzioni di controllo del feedback:\n"
            "    --enable-feedback    Avvia l'invio automatico di report sui problemi\n"
            "                         che si verificano durante l'installazione, l'aggiornamento e l'uso del\n"
            "                         prodotto. Si applica a tutte le operazioni successive.\n\n"
            "    --disable-feedback   Interrompi l'invio automatico di report sui problemi\n"
            "                         che si verificano durante l'installazione, l'aggiornamento e l'uso del\n"
            "                         prodotto. Si applica a tutte le operazioni successive.\n\n"),
    KW_TEXT("usage_logging",
            " Opzioni di controllo del registro:\n"
            "    --notify-email <email>\n"
            "                         Indirizzo e-mail a cui inviare i report dopo che Korvu Installer\n"
            "                         ha completato un'attività.\n\n"
            "    --truncate-log       Svuota il file di registro a ogni avvio di Korvu Installer.\n\n"
            "    --separate-log       Usa un nuovo file di registro a ogni avvio di Korvu Installer.\n\n"
            "    --debug              Massimizza il livello di dettaglio del file di registro.\n\n"),
    KW_TEXT("usage_help",
            " Opzioni per ottenere informazioni su Korvu Installer:\n"
            "    --version            Mostra la versione di Korvu Installer.\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Mostra questa pagina di aiuto.\n\n"),
    KW_TEXT("usage_obsolete",
            " Opzioni obsolete:\n"
            "    --disable-korvu-sys-updates\n"
            "                         Non usare gli aggiornamenti del sistema operativo forniti con i\n"
            "                         prodotti.\n\n"
            "    --install-everything\n"
            "                         Installa tutti i componenti della versione selezionata. Usa invece\n"
            "                         '--installation-type Full' se il prodotto dispone di\n"
            "                         questa tipologia.\n\n"
            "    --mirror-os <id>     Crea il mirror dei pacchetti per il sistema operativo indicato. Per\n"
            "                         configurare un mirror, usa il Korvu Mirror Setup Tool descritto in:\n"
            "                           https://kb.example.com/it/korvu/mirror-setup\n\n"
            "    --add-source <tipo,priorità,url[,nome utente,ambiente variabile con password]>\n"
            "                         Aggiungi una sorgente di pacchetti di tipo repodata o directory.\n"
            "                         Obsoleta: configura invece il gestore di pacchetti del sistema.\n\n"
            "    --show-additional-source-types\n"
            "                         Mostra i tipi di sorgenti di pacchetti aggiuntive.\n\n"
            "    --show-additional-sources\n"
            "                         Mostra le sorgenti di pacchetti aggiuntive.\n\n"
            "    --disable-major-updates\n"
            "                         Installa solo le patch in modalità batch. Disattivata per impostazione\n"
            "                         predefinita. Non consigliata.\n\n"
            "    --allow-kernel-install\n"
            "                         Consenti gli aggiornamenti del kernel, che per impostazione predefinita non\n"
            "                         vengono eseguiti. Il nuovo kernel viene installato accanto a quello precedente.\n\n"
            "    --install-system-only\n"
            "                         Installa solo i pacchetti di sistema necessari al prodotto.\n"
            "                         Per le versioni recenti del prodotto, vengono installati\n"
            "                         sempre anche i pacchetti del prodotto.\n\n"),
    KW_TEXT("usage_end",
            "Vedi 'installer help' per informazioni sull'interfaccia basata sui comandi.\n"
            "Se questo comando non riesce, scarica la versione più recente di Korvu Installer da\n"
            "https://www.example.com/it/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Utilizzo: installer COMANDO [OPZIONI]\n\n"
            "Installa o aggiorna Korvu, oppure esegui l'upgrade.\n"
            "Se non viene indicato alcun comando, Korvu Installer si avvia in modalità interattiva.\n\n"
            "Comandi:\n"
            "   list Mostra i prodotti, le release, i componenti o le preimpostazioni disponibili\n"
            "   list-all Mostra tutti i prodotti e tutte le release\n"
            "   install Installa un prodotto\n"
            "   update Aggiorna un prodotto installato\n"
            "   add Aggiunge componenti a un prodotto installato\n"
            "   remove Rimuove componenti da un prodotto installato\n"
            "   upgrade Esegue l'upgrade di un prodotto installato\n"
            "   version Mostra le informazioni sulla versione di Korvu Installer\n"
            "   help Mostra l'aiuto di un comando o elenca tutti i comandi\n\n"
            "Vedi 'installer help COMANDO' per ulteriori informazioni su un comando.\n"
            "Vedi 'installer --help-options' per l'interfaccia estesa basata sulle opzioni.\n"),
    KW_TEXT("usage_cmd_prefix", "Utilizzo: installer "),
    KW_TEXT("usage_cmd_version", "Mostra le informazioni sulla versione di Korvu Installer."),
    KW_TEXT("usage_cmd_help", "Mostra l'aiuto di un comando o elenca tutti i comandi."),
    KW_TEXT("usage_cmd_list_all",
            "Elenca tutti i prodotti e tutte le release disponibili nell'origine dell'installazione."),
    KW_TEXT("usage_cmd_list",
            "Elenca le entità disponibili per il SO corrente: prodotti, release, componenti o preimpostazioni."),
    KW_TEXT("usage_cmd_list_tail",
            "Esempi:\n"
            " Elenca i prodotti disponibili:\n"
            "   list\n"
            " Elenca le release più recenti di Korvu disponibili con i livelli predefiniti:\n"
            "   list %1%\n"
            " Elenca tutte le release di Korvu disponibili:\n"
            "   list %1% all\n"
            " Elenca la release di anteprima di Korvu più recente (con il livello 'testing'):\n"
            "   list %1% testing\n"
            " Elenca i componenti di Korvu %2% (selezionato per ID prodotto e versione):\n"
            "   list %1% %2%\n"
            " Elenca le preimpostazioni di installazione di Korvu %2% (selezionato per ID release):\n"
            "   list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Installa un prodotto con un set specifico di componenti."),
    KW_TEXT("usage_cmd_install_tail",
            "Esempi:\n"
            " Installa il set consigliato di componenti della release di Korvu più recente\n"
            " disponibile per tutti:\n"
            "   install\n"
            " Installa la release di anteprima di Korvu più recente:\n"
            "   install testing\n"
            " Installa Korvu %2% (selezionato per versione):\n"
            "   install %1% %2%\n"
            " Installa il set completo di componenti di Korvu senza il supporto Java e la webmail Horde\n"
            " (release selezionata per ID):\n"
            "   install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Esegue l'upgrade di un prodotto installato."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Esempi:\n"
            " Aggiorna a Korvu %2% (selezionato per ID prodotto e versione):\n"
            "   upgrade %1% %2%\n"
            " Aggiorna a Korvu %2% (selezionato per ID release):\n"
            "   upgrade %3%\n"
            " Aggiorna alla release stabile di Korvu più recente:\n"
            "   upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Aggiorna un prodotto installato e applica la versione più recente della patch."),
    KW_TEXT("usage_cmd_update_tail",
            "Esempi:\n"
            " Installa gli aggiornamenti più recenti di tutti i prodotti installati:\n"
            "   update\n"
            " Aggiorna l'installazione di Korvu e applica la versione più recente della patch:\n"
            "   update %1%\n"
            " Aggiorna Korvu e reinstalla la versione più recente della patch:\n"
            "   update %1% --repatch\n"
            " Installa solo gli aggiornamenti di Korvu, senza aggiornare gli altri servizi gestiti da Korvu\n"
            " se possibile (valido solo per il prodotto '%1%'):\n"
            "   update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Aggiunge componenti a un prodotto installato."),
    KW_TEXT("usage_cmd_remove", "Rimuove componenti da un prodotto installato."),
    KW_TEXT("usage_cmd_add_remove_tail", "Il prodotto deve essere indicato, a meno che non sia installato un solo prodotto.\n"),
    KW_TEXT("usage_selector",
            "Ogni SELETTORE è uno dei seguenti:\n"
            "   ID prodotto, ad es. '%1%'\n"
            "   livello della release, ad es. 'stable' o 'all' per nessun filtro di livello\n"
            "   versione della release, ad es. '%2%'\n"
            "   ID release, ad es. '%3%'\n\n"
            "Usa il comando 'list' per verificare quali selettori sono validi.\n"),
    KW_TEXT("usage_components",
            "Le opzioni che accettano COMPONENTI ammettono più valori.\n"
            "Tutti i seguenti esempi di utilizzo sono validi:\n"
            "   --components postfix --components dovecot\n"
            "   --components postfix dovecot\n"
            "   --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODOTTO è un selettore dell'ID prodotto, ad es. '%1%'.\n"
            "Usa il comando 'list' per verificare quali ID prodotto sono validi.\n"),
    KW_TEXT("usage_verbose",
            "Per visualizzare l'elenco completo delle opzioni disponibili, aggiungi '--verbose' o '-v' alla riga "
            "di comando."),
    KW_TEXT("usage_hdr_command_opts", "Opzioni del comando"),
    KW_TEXT("usage_hdr_general_opts", "Opzioni generali"),
    KW_TEXT("usage_hdr_download_opts", "Opzioni di download"),
    KW_TEXT("usage_hdr_proxy_opts", "Opzioni proxy"),
    KW_TEXT("usage_hdr_patch_opts", "Opzioni delle patch"),
    KW_TEXT("usage_hdr_skip_opts", "Opzioni per disattivare alcuni comportamenti"),
    KW_TEXT("usage_hdr_env_opts", "Opzioni per sovrascrivere l'ambiente del sistema operativo rilevato"),
    KW_TEXT("usage_opt_source",
            "Origine dell'installazione: l'URL di un mirror o il percorso assoluto di una directory che contiene il "
            "file products.inf3 di primo livello"),
    KW_TEXT("usage_opt_target", "Directory di archiviazione dei file temporanei scaricati"),
    KW_TEXT("usage_opt_tries", "Numero massimo di tentativi per le operazioni di download"),
    KW_TEXT("usage_opt_ext", "URL dell'endpoint del catalogo delle estensioni di Korvu"),
    KW_TEXT("usage_opt_proxy_host", "Nome di dominio o indirizzo IP del server proxy HTTP(S)"),
    KW_TEXT("usage_opt_proxy_port", "Numero di porta del server proxy"),
    KW_TEXT("usage_opt_proxy_user", "Nome utente del server proxy"),
    KW_TEXT("usage_opt_proxy_pass", "Password dell'utente del server proxy"),
    KW_TEXT("usage_opt_repatch", "Forza la nuova applicazione della versione più recente della patch"),
    KW_TEXT("usage_opt_skip_patch", "Non applicare la patch"),
    KW_TEXT("usage_opt_skip_examine", "Non eseguire gli script di convalida dell'ambiente e dello stato del prodotto"),
    KW_TEXT("usage_opt_skip_gpg", "Non verificare le firme GPG dei pacchetti"),
    KW_TEXT("usage_opt_skip_cleanup", "Non ripulire gli archivi dei pacchetti all'uscita"),
    KW_TEXT("usage_opt_no_self_upgrade",
            "Non consentire a Korvu Installer di eseguire l'upgrade o il downgrade di se stesso"),
    KW_TEXT("usage_opt_help", "Mostra questo messaggio di aiuto"),
    KW_TEXT("usage_opt_xml",
            "Formatta l'output come XML. In questa modalità il codice di uscita è sempre zero e tutti gli errori "
            "sono riportati all'interno dell'XML"),
    KW_TEXT("usage_opt_debug", "Massimizza il livello di dettaglio del file di registro"),
    KW_TEXT("usage_opt_truncate_log", "Svuota il file di registro a ogni avvio di Korvu Installer"),
    KW_TEXT("usage_opt_separate_log", "Usa un nuovo file di registro a ogni avvio di Korvu Installer"),
    KW_TEXT("usage_opt_email", "Indirizzo e-mail a cui inviare il report al termine di Korvu Installer"),
    KW_TEXT("usage_opt_verbose", "Rendi più dettagliato il messaggio di aiuto"),
    KW_TEXT("usage_opt_completion",
            "Mostra l'elenco delle opzioni in formato leggibile dalla macchina invece del messaggio di aiuto di un "
            "comando"),
    KW_TEXT("usage_opt_override_os_name", "Sovrascrivi il nome del sistema operativo rilevato"),
    KW_TEXT("usage_opt_override_os_vendor", "Sovrascrivi il fornitore del sistema operativo rilevato"),
    KW_TEXT("usage_opt_override_os_version", "Sovrascrivi la versione del sistema operativo rilevato"),
    KW_TEXT("usage_opt_override_os_arch", "Sovrascrivi l'architettura del sistema operativo rilevato"),
    KW_TEXT("usage_opt_override_env", "Sovrascrivi l'ambiente rilevato (valori possibili: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "Mostra i nomi delle preimpostazioni di installazione disponibili"),
    KW_TEXT("usage_opt_list_components", "Mostra i componenti disponibili e il loro stato di installazione"),
    KW_TEXT("usage_opt_list_options", "Mostra le impostazioni di installazione disponibili per ogni componente"),
    KW_TEXT("usage_opt_dry_run",
            "Non eseguire effettivamente l'operazione. Mostra invece i pacchetti che verranno installati, "
            "aggiornati o rimossi, contrassegnati rispettivamente con [I], [U] e [R]"),
    KW_TEXT("usage_opt_install_preset",
            "Installa un set predefinito di componenti. Usa il comando 'list' con l'opzione '--presets' per "
            "verificare le preimpostazioni disponibili"),
    KW_TEXT("usage_opt_install_with", "Aggiungi componenti alla preimpostazione selezionata"),
    KW_TEXT("usage_opt_install_without", "Sottrai componenti dalla preimpostazione selezionata"),
    KW_TEXT("usage_opt_install_components", "Installa i componenti indicati"),
    KW_TEXT("usage_opt_install_options",
            "Modifica le impostazioni dei componenti del prodotto. Usa il comando 'list' con l'opzione '--options' "
            "per verificare le impostazioni disponibili"),
    KW_TEXT("usage_opt_update_panel_only",
            "Aggiorna solo i pacchetti di Korvu, senza aggiornare i servizi di terze parti se possibile"),
    KW_TEXT("usage_opt_addremove_components", "Aggiungi o rimuovi i componenti indicati"),

    // Text-mode wizard.
    KW_TEXT("question_continue", "Continuare?"),
    KW_TEXT("wizard_current_settings", "Impostazioni correnti:"),
    KW_TEXT("wizard_no_item_num", "Nell'elenco non è presente alcun elemento con questo numero."),
    KW_TEXT("wizard_no_such_file", "File o directory inesistente"),
    KW_TEXT("yesno_retry", "Digita Y per sì o N per no"),
    KW_TEXT("message_press_enter", "(premi Invio per continuare)"),
    KW_TEXT("message_enter_url", "Inserisci l'URL: "),
    KW_TEXT("kernel_in_install_list", "È necessaria l'installazione del nuovo kernel.\n"),
    KW_TEXT("kernel_update_question",
            "Vuoi installare il nuovo kernel di sistema?\n"
            "Dopo l'installazione del nuovo kernel sarà necessario riavviare il sistema."),
    KW_TEXT("wizard_legend_header", "Azioni disponibili:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Avanti"),
    KW_TEXT("wizard_legend_b_back", "(B) Indietro"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Annulla installazione"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Mostra impostazioni avanzate"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Seleziona tutto"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Deseleziona tutto"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Avanti e specifica i parametri per tutti i componenti"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Avanti e salta la specifica dei parametri"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Avanti e specifica solo i parametri non definiti"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Ridefinisci i parametri per tutti i componenti"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Ridefinisci i valori appena inseriti"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Mostra l'elenco dei pacchetti"),
    KW_TEXT("wizard_prompt_action", "Seleziona un'azione"),
    KW_TEXT("wizard_prompt_action_retry", "Digita uno dei caratteri dalla legenda di cui sopra"),
    KW_TEXT("wizard_prompt_action_or_number", "Seleziona un'azione o un numero"),
    KW_TEXT("wizard_prompt_action_or_number_retry",
            "Digita un numero o il carattere di un'azione dalla legenda di cui sopra"),
    KW_TEXT("wizard_prompt_number", "Seleziona un numero"),
    KW_TEXT("wizard_prompt_number_retry", "Digita un numero dell'elenco di cui sopra per selezionare un elemento"),
    KW_TEXT("hello_page_hdr",
            "La procedura guidata di installazione e aggiornamento di Korvu ti guiderà\n"
            "nel processo di installazione o aggiornamento."),
    KW_TEXT("hello_page_body",
            "------ IMPORTANTE ------\n\n"
            "* Una nuova installazione dei prodotti deve essere eseguita solo su server puliti.\n\n"
            "* Esegui il backup dei dati prima di aggiornare Korvu.\n\n"
            "* Usando questa procedura guidata accetti i termini e le condizioni pubblicati su\n"
            "  https://www.example.com/it/legal/terms\n"
            "  e il Contratto di licenza con l'utente finale di Korvu.\n"),
    KW_TEXT("source_product_source", " Installa i prodotti da: "),
    KW_TEXT("source_target_dir", " Archivia i file scaricati in: "),
    KW_TEXT("source_from_korvu", "Server Ufficiale di Aggiornamenti Korvu"),
    KW_TEXT("source_from_network", "altro sito di rete"),
    KW_TEXT("source_from_local", "supporto locale"),
    KW_TEXT("proxy_no_proxy", " Non usare il proxy."),
    KW_TEXT("proxy_proxy_host", " Usa il proxy su (host:porta) "),
    KW_TEXT("proxy_no_auth", " Non usare l'autenticazione del proxy"),
    KW_TEXT("proxy_auth", " Autenticazione sul proxy come utente "),
    KW_TEXT("settings_download_retries", " Numero massimo di tentativi durante il download: "),
    KW_TEXT("settings_page_hdr", "Impostazioni avanzate"),
    KW_TEXT("settings_page_body",
            "Puoi impostare la posizione dei pacchetti del prodotto, la directory dei file\n"
            "scaricati, il server proxy e le impostazioni di download dalla riga di comando o nel\n"
            "file di configurazione del programma di installazione:\n\n"
            " Riga di comando            | File di configurazione     | Riepilogo\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL o percorso>  | SOURCE = <URL o percorso>  | origine dell'installazione\n"
            " --target <dir>             | TARGET = <dir>             | directory dei download\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | dominio o IP del proxy\n"
            " --proxy-port <porta>       | PROXY_PORT = <porta>       | porta del proxy\n"
            " --proxy-user <utente>      | PROXY_USER = <utente>      | utente del proxy\n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | password dell'utente del proxy\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | tentativi massimi di download\n\n"
            "Per modificare le impostazioni, riavvia il programma di installazione con le nuove impostazioni.\n"
            "Le opzioni della riga di comando sono descritte nella pagina mostrata da '--help-options'.\n"),
    KW_TEXT("settings_page_cfg", "Posizione del file di configurazione del programma di installazione: "),
    KW_TEXT("question_show_settings",
            "Ciò può essere causato da un problema con l'origine dell'installazione, con la connessione o con le "
            "impostazioni del programma di installazione.\n"
            "Il programma di installazione verrà chiuso a causa di un errore irreversibile.\n"
            "Vuoi visualizzare le impostazioni correnti del programma di installazione e come modificarle?"),
    KW_TEXT("releases_page_hdr", "Seleziona i prodotti da installare e le loro versioni"),
    KW_TEXT("releases_page_body", "Sono disponibili le seguenti versioni del prodotto:"),
    KW_TEXT("releases_no_avail",
            "L'installazione non proseguirà perché il sistema operativo\n"
            "\"%s\" non è supportato.\n\n"
            "Consulta le note sulla release di Korvu per l'elenco completo\n"
            "dei sistemi operativi supportati.\n"),
    KW_TEXT("releases_no_selected", "Non è stata selezionata alcuna versione del prodotto."),
    KW_TEXT("releases_upgrade_request1", "Hai la versione del prodotto "),
    KW_TEXT("releases_upgrade_request2", " installato.\nVuoi aggiornarlo?"),
    KW_TEXT("insttypes_page_hdr", "Seleziona la tipologia d'installazione"),
    KW_TEXT("insttypes_page_hdr1", "Seleziona la tipologia d'installazione per %s"),
    KW_TEXT("insttypes_page_body", "Tipologie d'installazione del prodotto:"),
    KW_TEXT("components_page_hdr", "Elenco dei componenti principali"),
    KW_TEXT("components_page_hdr1", "Elenco dei componenti principali per "),
    KW_TEXT("components_page_body1", "Mostra i componenti del prodotto:"),
    KW_TEXT("components_page_body2", "Seleziona i componenti di %s che vuoi installare:"),
    KW_TEXT("components_page_body3", "Seleziona i componenti che vuoi installare:"),
    KW_TEXT("components_page_num_selected", "%s di %s componenti selezionati"),
    KW_TEXT("components_page_bottom_toggle_components",
            "Inserire un numero per cambiare lo stato del componente corrispondente."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Inserire un numero per cambiare lo stato del componente corrispondente o visualizzare il gruppo "
            "(contrassegnato con <+>)."),
    KW_TEXT("components_toggle_also", "Per cambiare lo stato di questo componente devi anche"),
    KW_TEXT("components_install_also", "installa o aggiorna i seguenti componenti: "),
    KW_TEXT("components_remove_also", "rimuovi i seguenti componenti: "),
    KW_TEXT("components_unmark_also", "deseleziona i seguenti componenti: "),
    KW_TEXT("components_install_remove_them", "Vuoi procedere?"),
    KW_TEXT("components_atleast_one", "Per continuare, devi selezionare almeno un componente."),
    KW_TEXT("components_deny_implicit_remove",
            "Per rimuovere questo componente, devi prima rimuovere i componenti che non possono essere rimossi "
            "implicitamente: "),
    KW_TEXT("need_also_message",
            "I componenti selezionati richiedono l'installazione di pacchetti dei seguenti componenti:\n"),
    KW_TEXT("need_also_remove_message",
            "I componenti selezionati richiedono la rimozione di pacchetti dei seguenti componenti:\n"),
    KW_TEXT("options_page_hdr", "Definizione dei parametri dei componenti"),
    KW_TEXT("options_page_body1",
            " i componenti selezionati per l'installazione richiedono la definizione di alcune impostazioni.\n"),
    KW_TEXT("options_page_body2", "I parametri per %s componenti devono essere impostati.\n"),
    KW_TEXT("options_page_body3", "Ora devi definire ogni parametro che ti verrà richiesto.\n"),
    KW_TEXT("options_page_body4", "I parametri per tutti i componenti sono già stati definiti.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Componente '%s': tutti i parametri obbligatori sono stati definiti.\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Componente: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Usa tutti gli indirizzi IP"),
    KW_TEXT("packages_page_hdr", "Preparazione del sistema per l'installazione del prodotto"),
    KW_TEXT("packages_page_body_install",
            "Ci sono %s pacchetti necessari al corretto funzionamento del prodotto che\n"
            "non sono stati trovati nel sistema.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "Ci sono %s pacchetti che devono essere aggiornati\n"
            "per poter installare il prodotto.\n"),
    KW_TEXT("packages_page_body_remove", "Ci sono %s pacchetti installati che verranno rimossi.\n"),
    KW_TEXT("packages_install_kernel", "Attenzione: è necessario installare un nuovo kernel di sistema."),
    KW_TEXT("packages_no_reqpackages",
            "Non sono necessari pacchetti aggiuntivi per l'installazione dei componenti selezionati."),
    KW_TEXT("diskspace_page_hdr", "Determinazione dello spazio libero su disco"),
    KW_TEXT("diskspace_page_required_in_dirs", "Nelle directory è necessario il seguente spazio su disco:\n"),
    KW_TEXT("diskspace_page_total_required", "Totale richiesto: %.2f Mb, disponibile %.2f Mb.\n"),
    KW_TEXT("diskspace_page_need_free", "Devi liberare %.2f Mb.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mb.\n"),
    KW_TEXT("err_no_pagers", "Attenzione: impossibile trovare le utility 'less' o 'more'."),
    KW_TEXT("select_item_number", "Per selezionare un elemento, digita il numero corrispondente"),
    KW_TEXT("retype_password", "Digita di nuovo la password: "),
    KW_TEXT("ask_customer_feedback",
            "Vuoi aiutare Korvu a migliorare i prodotti inviando informazioni \n"
            "sui problemi verificatisi, compresi quelli di installazione e aggiornamento?"),

    // Program name, progress, status and error reports.
    KW_TEXT("Kitwright", "Korvu Installer"),
    KW_TEXT("download_file", "Download in corso del file "),
    KW_TEXT("download_total_progress", "(%s di %s) "),
    KW_TEXT("download_retry_progress", " (tentativo %s di %s)"),
    KW_TEXT("download_completed", "completato."),
    KW_TEXT("download_done", "è terminato."),
    KW_TEXT("download_retry", "%s. Il tentativo verrà ripetuto entro %s secondo/i..."),
    KW_TEXT("download_all_done", "Tutti i file sono stati scaricati."),
    KW_TEXT("mu_patching_file", "Applicazione della patch al file "),
    KW_TEXT("mu_executing", "Esecuzione in corso "),
    KW_TEXT("mu_total_progress", "(%s di %s) "),
    KW_TEXT("mu_all_done", "Tutte le patch sono state applicate."),
    KW_TEXT("progress_stage_init", "Korvu Installer è stato avviato"),
    KW_TEXT("progress_stage_prep", "Preparazione del sistema in corso"),
    KW_TEXT("progress_stage_resolv", "Risoluzione del pacchetto in corso"),
    KW_TEXT("progress_stage_download", "Download dei pacchetti in corso"),
    KW_TEXT("process_update_yum", "Tentativo di aggiornamento dell'utility Yum in corso..."),
    KW_TEXT("process_clean_space", "Rimozione dei file temporanei in corso..."),
    KW_TEXT("process_install_patches", "Installazione delle patch in corso..."),
    KW_TEXT("process_patches_installed", "Le patch sono state installate correttamente."),
    KW_TEXT("process_done", "fatto"),
    KW_TEXT("process_failed", "non riuscito"),
    KW_TEXT("process_collecting_error_details", "Raccolta dei dettagli dell'errore nel file di registro in corso..."),
    KW_TEXT("dpkg_register_new_arch", "Registrazione del supporto per l'architettura %s"),
    KW_TEXT("process_apt_get_update", "Sincronizzazione dei file di indice dei pacchetti Debian APT in corso..."),
    KW_TEXT("process_configure_zypper_sources", "Configurazione delle sorgenti di zypper in corso..."),
    KW_TEXT("process_restore_zypper_sources", "Ripristino delle sorgenti di zypper in corso..."),
    KW_TEXT("status_not_locked", "Korvu Installer non è in esecuzione."),
    KW_TEXT("status_locked_by_another",
            "L'operazione di aggiornamento è stata bloccata da un altro processo di aggiornamento."),
    KW_TEXT("status_daemon_launched", "Il daemon di Korvu Installer è stato avviato."),
    KW_TEXT("status_busy", "È già in esecuzione un'altra istanza di Korvu Installer."),
    KW_TEXT("status_daemon_launch_error",
            "Impossibile avviare il server Web. Verifica il motivo nel registro di Korvu Installer."),
    KW_TEXT("error_sys_stable", "Non tutti i pacchetti sono stati installati."),
    KW_TEXT("error_sys_unsure",
            "Attenzione! Non tutti i pacchetti sono stati installati.\n"
            "Verifica che i servizi del sistema siano funzionanti."),
    KW_TEXT("error_sys_broken", "Attenzione! Il software potrebbe non essere funzionante."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Prova a installare di nuovo i pacchetti più tardi."),
    KW_TEXT("error_supp_none", "Risolvi questo problema e prova a installare di nuovo i pacchetti."),
    KW_TEXT("error_supp_maybe",
            "Risolvi questo problema e prova a installare di nuovo i pacchetti.\n"
            "Se non riesci a risolvere il problema da solo, contatta il supporto tecnico del prodotto per "
            "ricevere assistenza."),
    KW_TEXT("error_supp_need", "Contatta il supporto tecnico del prodotto."),
    KW_TEXT("error_supp_contacts", "Puoi contattare il supporto tecnico nei modi seguenti:\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Invia una richiesta tramite il modulo online all'indirizzo\n"
            "%s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Invia un messaggio e-mail a\n"
            "   %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Chiama il numero\n"
            "%s\n\n"),
    KW_TEXT("err_get_free_space", "Avviso: impossibile determinare lo spazio libero su disco: "),
    KW_TEXT("err_send_mail", "Avviso: impossibile inviare il report di installazione tramite e-mail."),
    KW_TEXT("user_canceled", "Interrotto dall'utente"),
    KW_TEXT("warn_signal_after_result", "Avviso: è arrivato un segnale di terminazione (numero %s) dopo che il risultato dell'esecuzione era stato dato; tale risultato resta valido."),
    KW_TEXT("not_canceled_yet", "Impossibile arrestare il processo in background. L'attività è in corso."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "L'interfaccia Web è stata avviata.\n"
            "Visitare %s tramite il browser.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout",
            " Korvu Installer è stato chiuso a causa di un lungo periodo di inattività."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Avviso: la funzione di mirroring potrebbe essere rimossa dalle versioni future di\n"
            "Korvu Installer. Per sapere come configurare i mirror con l'utility rsync, consulta\n"
            "l'articolo della knowledge base all'indirizzo\n"
            "https://kb.example.com/it/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Premere INVIO per uscire ..."),
    KW_TEXT("download_ext_catalog_feed", "Download del feed del catalogo delle estensioni in corso..."),

    // Installation, dependencies and products.
    KW_TEXT("examine_presetup", "Verifica dei componenti prima dell'aggiornamento"),
    KW_TEXT("examine_postsetup", "Verifica dei componenti dopo l'aggiornamento"),
    KW_TEXT("examine_perform", "Avvio dei controlli di componenti in corso..."),
    KW_TEXT("examine_unpassed", "La convalida dei componenti ha rilevato almeno un problema importante:"),
    KW_TEXT("examine_skip_yesno",
            "Procedere con l'installazione o l'aggiornamento senza risolvere i problemi\n"
            "rilevati può danneggiare i dati.\n"),
    KW_TEXT("check_system_packages", "Verifica dei pacchetti installati..."),
    KW_TEXT("read_system_packages", "Recupero delle informazioni sui pacchetti installati..."),
    KW_TEXT("hostname_check_failed",
            "Il nome host deve essere risolto nell'indirizzo IP corretto del server, a meno che non si usi "
            "la traduzione degli indirizzi di rete (NAT).\n\n"
            "Chiudi Korvu Installer, risolvi il problema di risoluzione del nome host\n"
            "e prova di nuovo a eseguire l'installazione.\n"
            "Puoi saltare il controllo del nome host e proseguire con l'installazione; tuttavia,\n"
            "in questo caso, l'installer non può garantire che l'installazione vada a buon fine.\n"),
    KW_TEXT("releases_reporter_no_updates",
            "Non ci sono aggiornamenti. Le versioni dei componenti installati sono aggiornate."),
    KW_TEXT("releases_reporter_list_empty", "Non ci sono versioni del prodotto adatte."),
    KW_TEXT("components_allready_installed",
            "La versione più recente del prodotto o dei prodotti e tutti i componenti selezionati sono\n"
            "già installati. L'installazione non proseguirà."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "L'uso dei gestori di pacchetti nativi (come yum e zypper) non è supportato\n"
            "dal prodotto in fase di installazione.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Rimozione dei pacchetti non necessari dal sistema in corso..."),
    KW_TEXT("install_start", "Applicazione delle modifiche al sistema"),
    KW_TEXT("install_remove", "Rimozione del pacchetto "),
    KW_TEXT("install_install_package", "Installazione del pacchetto "),
    KW_TEXT("install_install_port", "Installazione del port "),
    KW_TEXT("install_upgrade_port", "Aggiornamento del port "),
    KW_TEXT("install_ok", "Le modifiche sono state applicate correttamente."),
    KW_TEXT("install_error", "Si sono verificati alcuni errori durante l'installazione."),
    KW_TEXT("install_again",
            "Notifica: è stata rilasciata una nuova versione del prodotto mentre Korvu Installer installava i "
            "pacchetti.\n"
            "Vuoi installarla?"),
    KW_TEXT("err_port_mtime", "Impossibile recuperare l'ora di creazione del port da "),
    KW_TEXT("err_stat_file", "Impossibile ottenere informazioni sul file %s: %s"),
    KW_TEXT("err_rm_tmpdir", "Avviso: impossibile rimuovere la directory temporanea "),
    KW_TEXT("err_read_prodsinfo", "Impossibile leggere le informazioni sul prodotto dal file "),
    KW_TEXT("checking_comps_status", "Rilevamento dei componenti del prodotto installati."),
    KW_TEXT("err_set_proxyvar", "Avviso: impossibile impostare la variabile di ambiente http_proxy."),
    KW_TEXT("checking_deps", "Verifica della risoluzione delle dipendenze dei pacchetti."),
    KW_TEXT("installling_pkgs", "Installazione dei pacchetti in corso"),
    KW_TEXT("searching_need_pkgs", "Determinazione dei pacchetti da installare."),
    KW_TEXT("installing_pkglist", "Installazione dei seguenti pacchetti:"),
    KW_TEXT("err_no_librpm", "Errore: impossibile installare i pacchetti RPM senza librpm."),
    KW_TEXT("err_comp_version", "Errore: impossibile rilevare la versione del componente installato "),
    KW_TEXT("err_apt_reference",
            "Avviso: il file di configurazione di Korvu Installer contiene un riferimento errato\n"
            "all'archivio di pacchetti APT. Pertanto, non verrà creato il mirror di questo archivio."),
    KW_TEXT("err_rc_param", "Parametro non noto nel file rc: "),
    KW_TEXT("warn_deprecated_option",
            "Avviso: l'opzione '%s' della riga di comando o del file di configurazione è deprecata."),
    KW_TEXT("err_chk_md5", "Impossibile calcolare il checksum del file "),
    KW_TEXT("new_build_avail", "Attenzione: È disponibile una nuova versione del prodotto sul server."),
    KW_TEXT("read_dir_pkglist", "Lettura dell'elenco dei pacchetti dalla directory "),
    KW_TEXT("read_dir_pkginfo", "Lettura delle informazioni sui pacchetti dalla directory %s ..."),
    KW_TEXT("qvagent_using", "Qovara container rilevati. Tentativo di connessione a QVAgent in corso..."),
    KW_TEXT("err_qvagent_connect_rsn", "Attenzione: impossibile connettersi a QVAgent: "),
    KW_TEXT("err_qvagent_connect", "Attenzione: impossibile connettersi a QVAgent."),
    KW_TEXT("qvagent_ready", "Connessione a QVAgent riuscita."),
    KW_TEXT("no_base_ob", "Attenzione: nel nodo non è stato trovato alcun modello OB per il componente di base."),
    KW_TEXT("std_tmpl_detected",
            "Attenzione: impossibile installare il prodotto usando i modelli OB perché all'interno del container "
            "sono stati trovati i modelli standard."),
    KW_TEXT("installing_using_ob", "Installazione del componente selezionato usando i modelli OB."),
    KW_TEXT("qvagent_succeed", "QVAgent ha installato correttamente i pacchetti."),
    KW_TEXT("err_qvagent_resp", "Attenzione: è stata ricevuta una risposta non valida da QVAgent."),
    KW_TEXT("reading_node_oblist", "Lettura dell'elenco dei modelli OB disponibili nel nodo in corso..."),
    KW_TEXT("err_read_node_oblist", "Attenzione: impossibile leggere l'elenco dei modelli dal nodo."),
    KW_TEXT("reading_vps_oblist", "Lettura dell'elenco dei modelli installati nel container."),
    KW_TEXT("oblist_to_upgrade", "I seguenti modelli del container verranno aggiornati:"),
    KW_TEXT("oblist_to_install", "I seguenti modelli verranno installati nel container:"),
    KW_TEXT("qvagent_new_packages", "I seguenti nuovi pacchetti verranno installati nel container:"),
    KW_TEXT("ignored_hostname_chk",
            "Avvertenza: il controllo del nome host non è riuscito.\n"
            "%s\n"
            "Il nome host deve essere risolto nell'indirizzo IP corretto del server, tranne nei\n"
            "casi in cui si usi la traduzione degli indirizzi di rete (NAT).\n"
            "L'installer proseguirà con l'installazione saltando il controllo del nome host;\n"
            "tuttavia, è possibile che il prodotto non venga installato correttamente.\n"),
    KW_TEXT("added_comps_by_deps",
            "I seguenti componenti verranno installati perché sono richiesti dai componenti selezionati:"),
    KW_TEXT("removed_comps_by_deps",
            "I seguenti componenti verranno rimossi perché sono in conflitto con i componenti selezionati per "
            "l'installazione o richiedono i componenti selezionati per la rimozione:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: non è stata trovata alcuna soluzione adatta\n"
            "per la dipendenza \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "Impossibile eseguire il downgrade del pacchetto '%s' alla versione %s:\n"
            "  è attualmente installata la versione %s."),
    KW_TEXT("err_pkg_clash", "I pacchetti \"%s\" e \"%s\" non possono essere installati contemporaneamente"),
    KW_TEXT("err_pkg_fileconfl", "a causa del conflitto con il file \"%s\""),
    KW_TEXT("err_pkg_depconfl", "perché \"%s\" è in conflitto con \"%s\"."),
    KW_TEXT("pkg_select_reason", "Il pacchetto \"%s\" è stato scelto a causa delle seguenti dipendenze:"),
    KW_TEXT("pkg_select_depend", " \"%s\" da \"%s\""),
    KW_TEXT("deps_report_head", "Quanto segue potrebbe aver causato l'errore di installazione:"),
    KW_TEXT("deps_long_report",
            "Si sono verificati anche altri problemi. Per ulteriori dettagli,\n"
            "consulta il file di registro: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Avviso: nell'elenco delle sorgenti APT sono state rilevate sorgenti CD/DVD.\n"
            "Ciò può causare il blocco di Korvu Installer quando APT tenta di installare qualcosa dal CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "Gli aggiornamenti disponibili non sono stati installati perché si tratta di aggiornamenti principali,\n"
            "e l'installazione di tali aggiornamenti in modalità batch è vietata dall'opzione attualmente applicata\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Rimuovere %s?"),
    KW_TEXT("confirm_uninstallation_title", "Rimozione di %s"),
    KW_TEXT("cancel_uninstallation", "La rimozione è stata annullata dall'utente."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Vuoi reinstallare una patch precedente?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "Attenzione: hai installato una patch più recente di quella disponibile nell'origine dell'installazione "
            "selezionata. Reinstallare o non installare la patch disponibile durante l'aggiornamento dei "
            "componenti del prodotto può danneggiare l'installazione del prodotto. Per garantire che il prodotto "
            "funzioni dopo l'aggiornamento, indica un'origine dell'installazione con le patch più recenti (ad "
            "esempio, quella ufficiale). Si consiglia di annullare l'installazione e di passare a un'origine "
            "dell'installazione con gli aggiornamenti più recenti."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "È possibile usare '%s' per forzare la reinstallazione della patch precedente."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "Puoi aggiornare %s solo alla versione %s o precedente. Se vuoi aggiornare alla versione più recente, "
            "consulta il seguente articolo: %s"),
    KW_TEXT("os_win2003_not_supported",
            "Windows Server 2003 non è più supportato da Korvu. In base ai criteri del ciclo di vita "
            "(https://www.example.com/it/legal/lifecycle-policy), ti consigliamo di usare una versione più "
            "recente del sistema operativo."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Windows Server 2008 non è più supportato da Korvu. In base ai criteri del ciclo di vita "
            "(https://www.example.com/it/legal/lifecycle-policy), ti consigliamo di usare una versione più "
            "recente del sistema operativo. Per trasferire i dati su un server con un sistema operativo più "
            "recente, segui la guida alla migrazione all'indirizzo https://docs.example.com/it/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Windows Server 2008 non è più supportato da Korvu. In base ai criteri del ciclo di vita "
            "(https://www.example.com/it/legal/lifecycle-policy), ti consigliamo di usare una versione più "
            "recente del sistema operativo."),
    KW_TEXT("comps_no_options", "Nessuno dei componenti dispone di impostazioni di installazione."),
};

// Chunk 2: the web interface.  The cancel confirmations go into a script
// string, so their "\\n" is a backslash and n that the browser turns into a line
// break, and their apostrophes are written "\\'".
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Korvu Installer"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Installare e aggiornare Korvu con"),
    KW_TEXT("web_intro2", "Korvu Installer"),
    KW_TEXT("web_language", "Lingua"),
    KW_TEXT("web_user_notice",
            "È necessario accedere con l'account utente del sistema operativo. All'account deve essere assegnato "
            "il diritto di installare software."),
    KW_TEXT("web_login", "Nome utente"),
    KW_TEXT("web_password", "Password"),
    KW_TEXT("web_submit_user", "Accesso"),
    KW_TEXT("web_copyright_notice", "Tutti i diritti riservati."),
    KW_TEXT("web_bad_login",
            "Impossibile effettuare il login. Verificare di aver inserito il nome utente e la password corretti e "
            "che l'account utente esista nel sistema."),
    KW_TEXT("web_login_busy",
            "Troppi accessi dalla rete in uso sono in attesa di verifica. Riprovare tra qualche secondo."),
    KW_TEXT("web_wait_note", "Caricamento della configurazione del sistema in corso... Potrebbero essere necessari alcuni minuti"),
    KW_TEXT("web_selfupgrade_prepare", "Download della nuova versione di Korvu Installer in corso..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu Installer è stato aggiornato."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Questa pagina verrà automaticamente aggiornata tra poco. <br>Se si rilevano difficoltà, seguire "
            "questo "),
    KW_TEXT("web_selfupgrade_autorefresh2", "link"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Installare e aggiornare Korvu"),
    KW_TEXT("web_short_or_intro", "Installare o aggiornare Korvu"),
    KW_TEXT("web_summary_page", "Riepilogo"),
    KW_TEXT("web_preferences_page", "Sorgente degli aggiornamenti e impostazioni di installazione"),
    KW_TEXT("web_ins_upg_product", "Installa o aggiorna il prodotto"),
    KW_TEXT("web_ins_upg_product_rem", "Installa un nuovo prodotto o aggiorna un prodotto esistente"),
    KW_TEXT("web_update_components", "Aggiorna i componenti"),
    KW_TEXT("web_update_components_rem", "Aggiorna i componenti per i quali sono disponibili aggiornamenti"),
    KW_TEXT("web_add_components", "Aggiungi componenti"),
    KW_TEXT("web_add_components_rem", "Aggiungi componenti a un prodotto installato"),
    KW_TEXT("web_add_remove_components", "Aggiungi/Rimuovi componenti"),
    KW_TEXT("web_add_remove_components_rem", "Aggiungi o rimuovi componenti di un prodotto installato"),
    KW_TEXT("web_products_summary", "Riepilogo dei prodotti:"),
    KW_TEXT("web_product_upgrade_avail", "Ultima versione disponibile:"),
    KW_TEXT("web_product_update_avail", "Sono disponibili aggiornamenti dei componenti"),
    KW_TEXT("web_product_not_installed", "Non installato"),
    KW_TEXT("web_prodversion_details", "Dettagli"),
    KW_TEXT("web_product_details", "Descrizione del prodotto"),
    KW_TEXT("web_product_version", "Versione"),
    KW_TEXT("web_releases_no_avail",
            "Non ci sono prodotti disponibili per il tuo sistema operativo<br>( %s )<br> dalla sorgente "
            "selezionata. <br><br>Puoi provare ad <a href=\"preferences.html\">usare un'altra sorgente</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Utilizzando Korvu Installer, si accetta:"),
    KW_TEXT("web_terms_conditions", "Termini e Condizioni"),
    KW_TEXT("web_warn_server",
            "Il server di aggiornamenti non è al momento accessibile. Pertanto non è possibile mostrare alcuna "
            "informazione sui prodotti e sugli aggiornamenti disponibili e già installati, né eseguire alcuna "
            "operazione."),
    KW_TEXT("web_try_reconnect", "Provare a riconnettere"),
    KW_TEXT("web_warn_server_or", ", oppure"),
    KW_TEXT("web_check_settings", "verificare le impostazioni del server di aggiornamenti"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Sorgente di Korvu e degli aggiornamenti"),
    KW_TEXT("web_download_from", "Scarica i file di installazione da"),
    KW_TEXT("web_official_server", "Server Ufficiale di Aggiornamenti Korvu"),
    KW_TEXT("web_mirror_server", "Server mirror"),
    KW_TEXT("web_local_media", "Supporto locale"),
    KW_TEXT("web_storage_directory", "Archivia i file di installazione nella directory"),
    KW_TEXT("web_mirror_url", "URL alla directory con il file .inf3 "),
    KW_TEXT("web_local_path", "Percorso assoluto del file .inf3 "),
    KW_TEXT("web_proxy_using", "Connetti tramite un server proxy"),
    KW_TEXT("web_proxy_address", "Indirizzo e porta del proxy"),
    KW_TEXT("web_proxy_auth", "Richiedi l'autenticazione"),
    KW_TEXT("web_freebsd_ports", "Porte FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Usa l'istantanea delle porte"),
    KW_TEXT("web_ports_product_sn", "Usa l'istantanea delle porte fornita con il prodotto"),
    KW_TEXT("web_ports_tarball", "URL del tarball della raccolta di porte FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Decomprimi la raccolta di porte in una directory"),
    KW_TEXT("web_ports_cvsup", "Aggiorna le porte con l'utility cvsup"),
    KW_TEXT("web_ports_cvsup_url", "dall'URL"),
    KW_TEXT("web_mastersite_override",
            "Sostituisci la posizione predefinita dei file di distribuzione con la seguente"),
    KW_TEXT("web_mastersite_hint", "Un URL o un percorso locale per riga"),
    KW_TEXT("web_installer_settings", "Impostazioni dell'installer"),
    KW_TEXT("web_interface_language", "Lingua dell'interfaccia"),
    KW_TEXT("web_save_preferences", "Salva"),
    KW_TEXT("web_discard_changes", "Annulla le modifiche"),
    KW_TEXT("web_required_preferences", " - campi obbligatori"),
    KW_TEXT("web_bad_fields_values", "Alcuni campi contengono valori non validi. Specificare valori corretti."),
    KW_TEXT("web_field_locked_by_vendor", "Questo campo è stato bloccato dal fornitore."),
    KW_TEXT("web_enable_source_edit_hint",
            "Abilitarlo rimuovendo l'opzione SOURCE dal file di configurazione Korvu Installer."),
    KW_TEXT("web_source_change_hint",
            "Non è consigliabile modificare la sorgente dell'installazione e degli aggiornamenti, a meno che non si "
            "stia eseguendo un'installazione pulita o l'aggiornamento di un prodotto a un'altra versione."),
    KW_TEXT("web_select_products", "Seleziona i prodotti che vuoi installare o aggiornare:"),
    KW_TEXT("web_select_installation_types", "Seleziona i tipi di installazione dei prodotti:"),
    KW_TEXT("web_preview_components", "Anteprima della selezione dei componenti"),
    KW_TEXT("web_install_version", "Versione da installare:"),
    KW_TEXT("web_installation_type", "Tipologia d'installazione:"),
    KW_TEXT("web_upgrade_to", "Aggiorna a:"),
    KW_TEXT("web_continue", "Continua"),
    KW_TEXT("web_back", "Indietro"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Confermo di voler continuare, nonostante i problemi rilevati."),
    KW_TEXT("web_select_checkbox_to_continue", "Scegli la casella di controllo per continuare l'installazione."),
    KW_TEXT("web_cancel_installation", "Annulla l'installazione"),
    KW_TEXT("web_cancel_upgrade", "Annulla l'aggiornamento"),
    KW_TEXT("web_products_allready_installed",
            "Le versioni più recenti dei prodotti sono già installate.\n"
            "L'installazione non proseguirà."),
    KW_TEXT("web_products_installed_success",
            "Tutte le operazioni con i prodotti e i componenti sono state completate correttamente."),
    KW_TEXT("web_bestwith_intro",
            "Le versioni dei prodotti selezionate non funzionano bene insieme. Ti consigliamo di selezionare le "
            "versioni dei prodotti come segue:"),
    KW_TEXT("web_bestwith_outtro",
            "Seleziona altre versioni dei prodotti oppure fai clic su Continua per proseguire con le versioni "
            "selezionate."),
    KW_TEXT("web_works_better", " funziona meglio con "),
    KW_TEXT("web_instead_of", "Hai selezionato: "),
    KW_TEXT("web_iup_cancel_confirm", "L\\'installazione del prodotto non è stata completata.\\nAnnullare comunque?"),
    KW_TEXT("web_components_intro",
            "Seleziona i componenti che vuoi installare o aggiornare e deseleziona le caselle di controllo dei "
            "componenti che non ti servono. Se una nuova versione del prodotto offre componenti alternativi, il "
            "componente usato attualmente è contrassegnato con un asterisco (*)."),
    KW_TEXT("web_components_add",
            "Seleziona i componenti che vuoi installare o rimuovere. Per annullare l'installazione o la rimozione "
            "di un componente, seleziona il suo stato originale."),
    KW_TEXT("web_components_update",
            "Di seguito è riportata la lista dei componenti per i quali sono disponibili aggiornamenti. Seleziona "
            "i componenti che vuoi aggiornare."),
    KW_TEXT("web_components_all_select", "Seleziona tutto"),
    KW_TEXT("web_components_all_deselect", "Deseleziona tutto"),
    KW_TEXT("web_show_only_installed", "Mostra solo i componenti non installati"),
    KW_TEXT("web_add_components_intro", "Aggiungi e rimuovi componenti del prodotto"),
    KW_TEXT("web_update_components_intro", "Aggiorna i componenti del prodotto"),
    KW_TEXT("web_components_deps_intro1",
            "L'installazione dei componenti selezionati richiede che vengano installati anche i seguenti "
            "componenti:"),
    KW_TEXT("web_components_deps_outtro",
            "Fai clic su Continua per installare tutti i componenti richiesti. Per annullare, deseleziona le "
            "relative caselle di controllo o scegli l'opzione corrispondente nella lista delle azioni."),
    KW_TEXT("web_components_deps_remove_intro1",
            "I seguenti componenti dipendono dai componenti che stai per rimuovere o sono in conflitto con i "
            "componenti che stai per installare:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Per completare la modifica, rimuovi anche i componenti dipendenti o in conflitto, oppure annulla le "
            "singole modifiche scegliendo l'opzione corrispondente nella lista delle azioni."),
    KW_TEXT("web_components_deps_conflict_intro",
            "Le richieste di installazione o rimozione dei seguenti componenti sono in conflitto tra loro:"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Tutti i conflitti devono essere risolti prima che l'aggiornamento possa continuare: deseleziona uno o "
            "più dei componenti elencati. Dopo aver risolto questo conflitto e aver fatto clic su Continua, "
            "potrebbero essere mostrati altri conflitti."),
    KW_TEXT("web_cancel_modifying", "Annulla la modifica"),
    KW_TEXT("web_cancel_updating", "Annulla l'aggiornamento"),
    KW_TEXT("web_install_product_legend1", "Stato dei componenti: "),
    KW_TEXT("web_install_product_legend2", "installato"),
    KW_TEXT("web_install_product_legend3", "aggiornamenti disponibili"),
    KW_TEXT("web_install_product_legend4", "non installato"),
    KW_TEXT("web_ac_cancel_confirm",
            "L\\'aggiunta o la rimozione dei componenti non è stata completata.\\nAnnullare comunque?"),
    KW_TEXT("web_uc_cancel_confirm", "L\\'aggiornamento dei componenti non è stato completato.\\nAnnullare comunque?"),
    KW_TEXT("web_components_to_be_installed", "installa"),
    KW_TEXT("web_components_to_be_removed", "rimuovi"),
    KW_TEXT("web_components_dropdown_leave_installed", "Mantenere installato"),
    KW_TEXT("web_components_dropdown_delete", "Rimuovi"),
    KW_TEXT("web_components_dropdown_do_not_install", "Non installare"),
    KW_TEXT("web_components_dropdown_to_install", "Installa"),
    KW_TEXT("web_components_uninstall_not_supported", "Non può essere rimosso"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} su #{total} selezionati)"),
    KW_TEXT("web_components_params",
            "Alcuni componenti selezionati per l'installazione o l'aggiornamento richiedono la specifica di "
            "determinati parametri. Tutti i campi sono obbligatori."),
    KW_TEXT("web_global_params", "Impostazioni per tutti i prodotti selezionati"),
    KW_TEXT("web_bad_param_values",
            "Alcuni campi sono vuoti o contengono valori non validi. Specificare valori corretti."),
    KW_TEXT("web_params_note", "Tutti i campi sono obbligatori"),
    KW_TEXT("web_install_cancel_confirm",
            "L\\'installazione del prodotto non è stata completata.\\nAnnullare comunque?"),
    KW_TEXT("web_progress_waiting", "In attesa..."),
    KW_TEXT("web_inprogress", "In corso..."),
    KW_TEXT("web_progress_caption", "Prodotti elaborati:"),
    KW_TEXT("web_operations_log", "Registro delle operazioni:"),
    KW_TEXT("web_progress_inactivity",
            "Nota: Korvu Installer si chiude automaticamente dopo 30 minuti di inattività. In tal caso, per "
            "continuare a lavorare con l'Installer, sarà necessario avviarlo di nuovo."),
    KW_TEXT("web_err_pl_responce", "Impossibile recuperare la lista dei prodotti."),
    KW_TEXT("web_err_pl_responce_no_root", "Risposta non valida dal backend: manca l'elemento root."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Risposta non valida dal backend: elemento root errato."),
    KW_TEXT("web_err_pl_responce_no_status", "Risposta non valida dal backend: manca l'attributo di stato."),
    KW_TEXT("web_err_pl_responce_no_products", "Risposta non valida dal backend: manca la lista dei prodotti."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Risposta non valida dal backend: manca il nome del prodotto."),
    KW_TEXT("web_err_pl_responce_no_prodid",
            "Risposta non valida dal backend: manca l'identificatore del prodotto."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Attenzione: questo aggiornamento non può essere annullato installando una versione precedente di "
            "Korvu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Per poter ripristinare in seguito la versione attuale, esegui il backup dell'intero server prima "
            "dell'aggiornamento."),
    KW_TEXT("web_customer_feedback",
            "Desidero aiutare Korvu a migliorare ancora i suoi prodotti inviando informazioni sui problemi di "
            "installazione e aggiornamento e su altri problemi, se si verificano."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Desidero reinstallare la patch precedente (deselezionando questa casella di controllo la "
            "reinstallazione della patch verrà saltata)"),
    KW_TEXT("web_confirm_continue_upgrade", "Confermo di voler continuare l'aggiornamento."),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    // System services and packages.
    KW_TEXT("err_csv_no_quote",
            "Lista separata da virgole non valida.\n"
            "Quando si specificano valori che contengono spazi,\n"
            "racchiudere ogni valore tra virgolette doppie."),
    KW_TEXT("err_no_debpartver", "Si è verificato un errore interno in DebVersion, linea &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "Impossibile creare le pipe per la comunicazione interna tra i processi."),
    KW_TEXT("err_exec_forkfail",
            "Non è stato possibile eseguire un comando esterno: operazione di fork non riuscita."),
    KW_TEXT("err_exec_systemfail",
            "Non è stato possibile eseguire un comando esterno: operazione system() non riuscita."),
    KW_TEXT("err_exec_execfail",
            "Non è stato possibile eseguire un comando esterno: operazione exec() non riuscita."),
    KW_TEXT("err_exec_pipenoblock",
            "Non è stato possibile impostare una pipe in modalità non bloccante durante la lettura dell'output di "
            "un comando esterno."),
    KW_TEXT("err_exec_pipenoread", "Non è stato possibile leggere l'output di un comando esterno:"),
    KW_TEXT("err_exec_signal",
            "Il processo eseguito è stato terminato a causa di un segnale non gestito ricevuto dal sistema."),
    KW_TEXT("err_exec_cmd_not_found",
            "Non è stato possibile eseguire il comando esterno %s: comando non trovato"),
    KW_TEXT("err_empty_output", "Nessun dato ricevuto dall'utility %s."),
    KW_TEXT("err_lock_get",
            "Non è stato possibile bloccare il file &lt;file name&gt; a causa di un errore di sistema."),
    KW_TEXT("err_lock_locked", "Korvu Installer è già in esecuzione."),
    KW_TEXT("err_lock_file", "Non è stato possibile bloccare il file %s a causa di un errore di sistema: %s"),
    KW_TEXT("err_lock_shutdown", "Impossibile sbloccare il file %s"),
    KW_TEXT("err_bad_semnum",
            "Si è verificato un errore durante il tentativo di bloccare un file. Errore in Lock, linea .."),
    KW_TEXT("err_lock_failed", "Impossibile bloccare il file %s: %s"),
    KW_TEXT("err_unlock_failed", "Impossibile sbloccare il file %s: %s"),
    KW_TEXT("err_lock_test", "Impossibile verificare se il file %s è bloccato: %s"),
    KW_TEXT("err_non_digit", "Formato numerico non valido."),
    KW_TEXT("err_vendor_define", "Impossibile determinare il fornitore del sistema operativo."),
    KW_TEXT("err_opsys_define",
            "Impossibile determinare il tipo di sistema operativo, oppure il sistema operativo non è supportato "
            "da questa versione di Korvu Installer."),
    KW_TEXT("err_define_osversion", "Impossibile determinare la versione del sistema operativo."),
    KW_TEXT("err_define_os_unameversion",
            "Impossibile determinare la versione del sistema operativo dall'identificazione del kernel."),
    KW_TEXT("err_define_osarch", "Impossibile determinare l'architettura del sistema operativo."),
    KW_TEXT("err_bad_pkgtag", "Si è verificato un errore nel file di configurazione di Korvu Installer."),
    KW_TEXT("err_basepkg_noread", "Errore interno: il metodo readInfo() non è supportato dalla classe Package"),
    KW_TEXT("err_cache_pkgvers", "Il numero di versione non è presente nella descrizione del pacchetto."),
    KW_TEXT("err_cache_semicolon",
            "Voce non valida nella descrizione del pacchetto: il secondo carattere non è un segno di due punti."),
    KW_TEXT("err_cache_shortline",
            "Descrizione del pacchetto non valida:\n"
            "una delle linee è troppo corta per essere una descrizione."),
    KW_TEXT("err_cache_multitag", "Voci duplicate nella descrizione del pacchetto."),
    KW_TEXT("err_cache_descend", "Descrizione del pacchetto non valida."),
    KW_TEXT("err_cache_unexpend", "Il file è incompleto"),
    KW_TEXT("err_deps_nochance",
            "Impossibile installare i componenti selezionati a causa di problemi di dipendenza dei pacchetti."),
    KW_TEXT("err_bad_deps",
            "Impossibile installare i componenti selezionati a causa di problemi con le dipendenze dei pacchetti."),
    KW_TEXT("err_deps_badpkg",
            "Impossibile procedere con l'installazione finché il pacchetto %s non viene rimosso dal sistema."),
    KW_TEXT("err_deps_resolve_build", "Impossibile installare il pacchetto \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "Non è stato possibile risolvere la dipendenza per \"%s\" richiesta dal pacchetto \"%s\"."),
    KW_TEXT("err_bad_regexp", "Impossibile compilare l'espressione regolare '%s': %s"),
    KW_TEXT("err_bad_match_arg",
            "Errore interno dell'installer: è stato specificato l'argomento NULL invece di una stringa di testo "
            "(Regexp:match(), line 31)."),
    KW_TEXT("err_regexp_nomem", "Durante la ricerca con un'espressione regolare il sistema ha esaurito la memoria."),
    KW_TEXT("err_bad_subexpr",
            "Non è stato possibile chiamare la funzione getNumSubexpr: questa funzione accetta solo espressioni "
            "regolari che contengono sottoespressioni."),
    KW_TEXT("err_bad_subexpr2",
            "Non è stato possibile chiamare la funzione matchSub: questa funzione accetta solo espressioni "
            "regolari che contengono sottoespressioni."),
    KW_TEXT("err_regexp_nomem2",
            "Durante l'esecuzione di una ricerca con un'espressione regolare il sistema ha esaurito la memoria."),
    KW_TEXT("err_bad_submatch",
            "Non è stato possibile chiamare la funzione getMatch: questa funzione accetta solo espressioni "
            "regolari che supportano le corrispondenze parziali."),
    KW_TEXT("err_badmatch",
            "Non è stato possibile chiamare la funzione getMatch: questa funzione non supporta le "
            "sottoespressioni. Le sottoespressioni richiedono l'uso della funzione matchSub."),
    KW_TEXT("err_rpm_read_config", "Non è stato possibile inizializzare la libreria RPM."),
    KW_TEXT("err_deb_info_brief",
            "Impossibile ripristinare le informazioni sui pacchetti installati nel sistema:\n"
            "non è stato possibile leggere l'output dell'utility dpkg-query."),
    KW_TEXT("err_deb_info_apt_cache",
            "Non è stato possibile ripristinare le informazioni sul pacchetto %s dall'archivio apt."),
    KW_TEXT("err_pkg_info_brief",
            "Impossibile ripristinare le informazioni sui pacchetti installati nel sistema:\n"
            "non è stato possibile leggere l'output dell'utility pkg_info."),
    KW_TEXT("err_rpm_info_brief",
            "Impossibile ripristinare le informazioni sui pacchetti installati nel sistema:\n"
            "non è stato possibile leggere l'output dell'utility rpm."),
    KW_TEXT("err_rpm_info_full",
            "Impossibile ripristinare le informazioni dettagliate sui pacchetti installati nel sistema:"),
    KW_TEXT("err_rpm_info_full_read",
            "Impossibile ripristinare le informazioni dettagliate sui pacchetti installati nel sistema:\n"
            "non è stato possibile aprire l'output dell'utility rpm."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Impossibile ripristinare le informazioni dettagliate sui pacchetti installati nel sistema:\n"
            "non è stato possibile leggere l'output dell'utility rpm."),
    KW_TEXT("err_msi_info_brief",
            "Impossibile ripristinare le informazioni sui pacchetti installati nel sistema:\n"
            "non è stato possibile leggere la lista dei pacchetti MSI installati."),
    KW_TEXT("err_spsepval",
            "Si è verificato un errore di sintassi nella riga '%s':\n"
            "separare i valori con degli spazi."),
    KW_TEXT("err_empty_version", "La versione non è specificata. Errore in Version, linea 91."),
    KW_TEXT("err_curl_init", "Non è stato possibile inizializzare la libreria 'curl'."),
    KW_TEXT("err_srcs_empty",
            "Impossibile recuperare i pacchetti perché non hai specificato da dove scaricarli."),
    KW_TEXT("err_curl_setup",
            "Non è stato possibile configurare la libreria 'curl' per il download del pacchetto."),
    KW_TEXT("err_pkg_dwnld",
            "Non è stato possibile scaricare il file %s:\n"
            "%s"),
    KW_TEXT("err_misfile", "Il file %s non è stato trovato."),
    KW_TEXT("err_source_name", "Il nome di file '%s' porta fuori dalla sorgente di installazione %s."),
    KW_TEXT("err_download_limit", "Il download di %s è stato interrotto: il file supera i %s byte, il massimo accettato per esso."),
    KW_TEXT("err_mk5check",
            "La somma di controllo MD5 del file %s non corrisponde al valore specificato nel file di "
            "configurazione."),
    KW_TEXT("err_malfrm_src", "Hai specificato una sorgente aggiuntiva in modo errato."),
    KW_TEXT("err_date_get", "Impossibile ripristinare la data e l'ora di sistema."),
    KW_TEXT("err_no_space", "Lo spazio libero su disco nella directory %s non è sufficiente."),
    KW_TEXT("err_no_space2",
            "Impossibile scaricare il file, probabilmente perché lo spazio libero su disco è insufficiente."),
    KW_TEXT("err_pkgread", "Non è stato possibile leggere il file del pacchetto %s."),
    KW_TEXT("err_ungzip_repodata_primary", "Impossibile estrarre il file %s:"),
    KW_TEXT("err_repodata_badnumber", "Formato numerico non valido nel file %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Impossibile estrarre il file %s:"),
    KW_TEXT("err_metadata_limit", "Il file di metadati del repository %s supera i %s byte, il massimo accettato per esso; l'impostazione MAX_METADATA_SIZE in .kitwrightrc alza questo limite."),
    KW_TEXT("err_metadata_unpack_limit", "Il file di metadati del repository %s supera i %s byte una volta estratto, il massimo accettato per esso; l'impostazione MAX_METADATA_SIZE in .kitwrightrc alza questo limite."),
    KW_TEXT("err_metadata_xml", "Impossibile leggere il file di metadati del repository %s: %s."),
    KW_TEXT("err_repodata_sync",
            "I file di configurazione repodata %s e %s contengono liste di pacchetti che non corrispondono."),
    KW_TEXT("err_repodata_checksum",
            "Il file %s della sorgente di pacchetti %s non corrisponde alla sua somma di controllo in repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "I file di configurazione repodata %s e %s contengono liste di pacchetti che non corrispondono."),
    KW_TEXT("err_repodata_depname",
            "Errore nell'archivio repodata '%s'.\n"
            "Manca il nome di una dipendenza."),
    KW_TEXT("err_repodata_badcond",
            "Errore nell'archivio repodata '%s': condizione sconosciuta '%s' nella descrizione della dipendenza."),
    KW_TEXT("err_repodata_entries", "Impossibile leggere il file di metadati del repository %s: il pacchetto '%s' ha più di %s voci nel suo elenco %s%s, il massimo accettato per un elenco di un pacchetto."),
    KW_TEXT("err_repodata_entry_bytes", "Impossibile leggere il file di metadati del repository %s: le dipendenze del pacchetto '%s' occupano più di %s byte, il massimo accettato per un pacchetto; il limite è superato nel suo elenco %s%s."),
    KW_TEXT("err_repodata_document_entries", "Impossibile leggere il file di metadati del repository %s: fino al pacchetto '%s' ha più di %s voci di dipendenze, il massimo accettato per un documento; il limite è superato nell'elenco %s di quel pacchetto%s."),
    KW_TEXT("err_repodata_document_bytes", "Impossibile leggere il file di metadati del repository %s: fino al pacchetto '%s' le sue dipendenze occupano più di %s byte, il massimo accettato per un documento; il limite è superato nell'elenco %s di quel pacchetto%s."),
    KW_TEXT("err_repodata_document_files", "Impossibile leggere il file di metadati del repository %s: fino al pacchetto '%s' elenca più di %s file%s, il massimo accettato per un documento."),
    KW_TEXT("err_repodata_document_versions", "Impossibile leggere il file di metadati del repository %s: fino al pacchetto '%s' le sue dipendenze nominano più di %s versioni diverse%s, il massimo accettato per un documento."),
    KW_TEXT("err_syscache_open", "Non è stato possibile aprire il file %s."),
    KW_TEXT("err_syscache_read", "Non è stato possibile leggere una descrizione dei pacchetti dal file %s."),
    KW_TEXT("err_no_cm", "Errore interno in SourceSysStd, linea 36: l'oggetto ComponentManager non è presente."),
    KW_TEXT("err_mkdir", "Non è stato possibile creare la directory %s: %s"),
    KW_TEXT("err_rmfile1", "Impossibile eliminare il file %s perché si tratta di una directory."),
    KW_TEXT("err_rmfile2", "Impossibile eliminare il file %s: %s"),
    KW_TEXT("err_rmdir", "Impossibile eliminare la directory %s: %s"),
    KW_TEXT("err_rename", "Impossibile rinominare il file %s in %s: %s"),
    KW_TEXT("err_copy1", "Impossibile copiare il file %s perché il file non esiste."),
    KW_TEXT("err_copy2", "Non è possibile copiare il file %s perché al suo posto esiste una directory %s."),
    KW_TEXT("err_copy3", "Impossibile copiare il file %s in %s perché esiste già un file con questo nome."),
    KW_TEXT("err_opendir", "Non è stato possibile aprire la directory %s: %s"),
    KW_TEXT("err_fileread1", "Non è stato possibile aprire il file %s: %s."),
    KW_TEXT("err_filewrite1", "Non è stato possibile aprire il file %s in scrittura: %s."),
    KW_TEXT("err_fileread2", "Non è stato possibile leggere il file %s: %s."),
    KW_TEXT("err_filewrite2", "Non è stato possibile scrivere nel file %s: %s."),
    KW_TEXT("err_open_missingdir", "La directory %s non è stata trovata."),
    KW_TEXT("err_prodpkg_read", "Non è stato possibile leggere le informazioni sui pacchetti del prodotto."),
    KW_TEXT("err_download_mkdir", "Impossibile creare la directory %s."),
    KW_TEXT("err_download_dir_unsafe",
            "La directory %s non può conservare in modo sicuro i pacchetti scaricati: %s non appartiene a root oppure altri utenti possono scriverci.\n"
            "Scegliere con l'opzione --target una directory in cui solo root può scrivere."),
    KW_TEXT("err_path_link",
            "Il file %s non viene scritto: il suo percorso passa per il collegamento simbolico %s, che un account diverso da root può aver creato o spostato lì."),
    KW_TEXT("err_std_fn_not_match_re", "Il nome file del pacchetto %s non è corretto."),
    KW_TEXT("err_util_exec", "Non è stato possibile eseguire l'utility %s."),
    KW_TEXT("err_file_create", "Impossibile creare il file %s"),

    // Catalogue, releases and components.
    KW_TEXT("err_bad_component", "Non hai specificato il nome del componente nella descrizione di un componente."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "Impossibile scaricare la MD5 sum per il nuovo file binario di Korvu Installer."),
    KW_TEXT("err_selfupg_avail_ver_too_low",
            "La versione %s scaricata non è adatta all'installazione del prodotto selezionato."),
    KW_TEXT("err_unable_to_satisfy_version",
            "La versione richiesta '%s' non è stata trovata sul server.\n"
            "Ciò potrebbe essere dovuto a un errore di configurazione nell'origine dell'installazione."),
    KW_TEXT("err_self_upgrade_failed", "Impossibile ottenere la versione richiesta di Korvu Installer: "),
    KW_TEXT("err_unkn_comp_status", "al componente del prodotto è stato assegnato un codice sconosciuto."),
    KW_TEXT("err_inf3_parse",
            "Errore di sintassi nel file %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "Nel file %s non è stato trovato un elemento root XML"),
    KW_TEXT("err_inf3_nonprod",
            "Errore di sintassi nel file %s:\n"
            "il nome dell'elemento root non è corretto."),
    KW_TEXT("err_inf3_noid", "L'attributo 'id' dell'elemento root non è stato trovato nel file %s"),
    KW_TEXT("err_prod_keypkg", "La lista dei pacchetti chiave del prodotto non è stata trovata nel file %s"),
    KW_TEXT("err_inf3_norel", "Nel file %s non è presente la lista delle versioni di release del prodotto"),
    KW_TEXT("err_inf3_relid", "L'attributo della versione di release 'id' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_relname",
            "L'attributo della versione di release 'name' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_relver",
            "L'attributo della versione di release 'version' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_upgalw",
            "L'attributo della versione di release 'upgrade_allowed_from' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_vndr", "L'attributo della versione 'os_vendor' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_osname", "L'attributo della versione 'os_name' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_osver", "L'attributo della versione 'os_version' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_inf3_osarch", "L'attributo della versione 'os_arch' non è stato trovato nel file %s su %s"),
    KW_TEXT("err_inf3_bcfg", "L'attributo della versione 'config' non è stato trovato nel file %s, su %s"),
    KW_TEXT("err_missing_attr", "L'attributo %s non è stato trovato."),
    KW_TEXT("err_inf_fname", "L'attributo della versione 'config' è vuoto."),
    KW_TEXT("err_config_parse",
            "Errore di sintassi nel file %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Il nome dell'elemento root non è corretto nel file %s"),
    KW_TEXT("err_ports_file", "La lista degli archivi di porte non è stata trovata nel file %s"),
    KW_TEXT("err_binf3_comps", "La lista dei componenti del prodotto non è stata trovata nel file %s"),
    KW_TEXT("err_binf3_compkey", "La lista dei pacchetti chiave del componente %s è vuota."),
    KW_TEXT("err_binf3_nocomps2", "La lista dei componenti del prodotto è vuota."),
    KW_TEXT("err_comp_instalr", "Il componente %s è già installato."),
    KW_TEXT("err_comp_uninstall_not_supported", "Il componente %s non può essere rimosso."),
    KW_TEXT("err_comp_notavail", "Il componente %s non è disponibile."),
    KW_TEXT("err_comp_required",
            "Impossibile escludere il componente %s:\n"
            "è un componente richiesto."),
    KW_TEXT("err_comprem_required",
            "Impossibile rimuovere il componente %s:\n"
            "È un componente richiesto."),
    KW_TEXT("err_no_comps_selected", "Non è stato specificato alcun componente per l'installazione."),
    KW_TEXT("err_no_inst_types", "Non è possibile selezionare il tipo di installazione per prodotti già installati."),
    KW_TEXT("err_no_diskspace",
            "Lo spazio libero su disco nella directory %s non è sufficiente. È necessario liberare %s megabyte."),
    KW_TEXT("err_misheaders",
            "I file di configurazione di Korvu Installer %s e %s contengono liste di pacchetti che non "
            "corrispondono."),
    KW_TEXT("err_mispkg",
            "Il pacchetto %s non è stato trovato in nessuno degli archivi di pacchetti e non può essere "
            "installato."),
    KW_TEXT("err_incompatible_products", "I prodotti '%s' e '%s' non possono essere installati sullo stesso server."),
    KW_TEXT("err_build_incomp",
            "La versione che hai tentato di installare non è adatta al tuo sistema operativo."),
    KW_TEXT("err_rel_notfound",
            "La versione di release specificata non è presente sul server.\n"
            "Per sapere quali versioni di release sono disponibili, eseguire l'utility Korvu Installer con "
            "l'opzione --show-releases o il comando 'list'."),
    KW_TEXT("err_rel_notsuit",
            "La versione di release selezionata non può essere installata perché è già installata una versione "
            "più recente del prodotto."),
    KW_TEXT("err_rel_notsupp",
            "La versione di release selezionata non è disponibile per il tuo sistema operativo."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Eseguire Korvu Installer con l'opzione --show-releases o il comando 'list' per ottenere la lista "
            "dei prodotti e delle ultime release disponibili per l'installazione. Utilizzare l'opzione "
            "--show-all-releases o il comando 'list-all' per ottenere la lista di tutti i prodotti e delle "
            "loro release nell'origine dell'installazione."),
    KW_TEXT("err_no_product_id", "Non esistono prodotti con ID '%s' nell'origine dell'installazione."),
    KW_TEXT("err_no_release_id",
            "Non esistono release con ID '%s' del prodotto '%s' nell'origine dell'installazione."),
    KW_TEXT("err_build_notfound",
            "La versione del prodotto specificata non è disponibile.\n"
            "Specificare un'altra versione tramite l'opzione --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Non è stato possibile scaricare l'indice di distfiles."),
    KW_TEXT("err_md5_pre", "Non è stato possibile calcolare la somma di controllo di MD5 per il file %s."),
    KW_TEXT("err_bad_prodverfile", "Si è verificato un errore nel file di descrizione del prodotto %s."),
    KW_TEXT("err_bad_keypackages",
            "Non è stato possibile compilare una lista di pacchetti chiave del componente del prodotto '%s'."),
    KW_TEXT("err_empty_comp", "Non sono presenti pacchetti nel componente %s."),
    KW_TEXT("err_component_not_resolved",
            "Si è verificato un errore interno in Korvu Installer, component.h, riga 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "I componenti %s e %s appartengono allo stesso radiogroup e non possono essere selezionati "
            "contemporaneamente."),
    KW_TEXT("err_ext_catalog_collect_packages",
            "Raccolta dei pacchetti del catalogo delle estensioni non riuscita: %s."),

    // Installation and package-manager configuration.
    KW_TEXT("err_get_port_version", "La versione della porta %s non è stata trovata."),
    KW_TEXT("err_port_makefile", "Impossibile leggere il file %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "Impossibile leggere la descrizione del pacchetto %s."),
    KW_TEXT("err_open_port_makefile", "Non è stato possibile aprire il Makefile della porta %s."),
    KW_TEXT("err_port_mk_options", "Non è stato possibile leggere le opzioni della porta %s."),
    KW_TEXT("err_port_mk_options_file", "Non è stato possibile leggere il file delle opzioni della porta %s."),
    KW_TEXT("err_port_bad_option", "Opzione non corretta nel file delle opzioni %s."),
    KW_TEXT("err_options_write", "Errore durante la scrittura del file delle opzioni %s."),
    KW_TEXT("err_pupgr_no_port", "L'utility portupgrade non è installata."),
    KW_TEXT("err_no_portbal", "L'archivio di porte %s non è stato trovato."),
    KW_TEXT("err_empty_portbal", "L'archivio di porte %s è vuoto."),
    KW_TEXT("err_bad_ports_url",
            "URL dell'archivio delle porte non corretto: %s. Specificare un URL come "
            "\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Impossibile creare la directory temporanea %s per la raccolta di porte."),
    KW_TEXT("err_unpack_ports", "Impossibile decomprimere l'archivio di porte %s."),
    KW_TEXT("err_unpack_noports", "L'archivio di porte decompresso non contiene la directory 'ports'."),
    KW_TEXT("err_ports_makefile", "Impossibile creare il file korvu.install.mk nella directory %s."),
    KW_TEXT("err_cvsup_create", "Impossibile creare il file di configurazione di cvsup %s."),
    KW_TEXT("err_backup_mkconf", "Impossibile eseguire il backup del file /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Impossibile modificare il file /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "Il modello di make.conf %s non è stato trovato."),
    KW_TEXT("err_sysrelease", "Impossibile rilevare il numero di release del sistema operativo."),
    KW_TEXT("err_sysrelease2", "Impossibile rilevare il numero di versione del sistema operativo."),
    KW_TEXT("err_sysarch", "Impossibile rilevare l'architettura del sistema."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: il modello di configurazione %s non è stato trovato."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: il file di configurazione %s non è scrivibile."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: il modello %s contiene più sostituzioni."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: il modello non contiene sostituzioni."),
    KW_TEXT("err_pim_install", "Impossibile copiare il file korvu.install.mk alla directory di destinazione %s."),
    KW_TEXT("err_cvsuping", "Non è stato possibile aggiornare la raccolta di porte tramite l'utility cvsup"),
    KW_TEXT("err_make_idx", "Non è stato possibile generare l'indice delle porte."),
    KW_TEXT("err_portopt_get", "Impossibile leggere le opzioni predefinite della porta %s."),
    KW_TEXT("err_port_idx", "La porta %s non è stata trovata nell'indice delle porte."),
    KW_TEXT("err_srclist_restore", "Impossibile ripristinare il file %s dalla sua copia di backup:"),
    KW_TEXT("err_srclist_backup", "Impossibile eseguire il backup del file %s:"),
    KW_TEXT("err_exec_dpkg_arch_register",
            "Non è stato possibile eseguire il comando `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register",
            "Impossibile aggiungere l'architettura %s. Esegui manualmente il comando "
            "`/usr/bin/dpkg --add-architecture %s` e riavvia l'installazione o l'aggiornamento."),
    KW_TEXT("err_aptget_update_exec", "Non è stato possibile aggiornare la cache di apt."),
    KW_TEXT("err_apt_source_unreadable",
            "L'account di download di apt, %s, non può leggere l'archivio dei pacchetti del prodotto %s. Il "
            "programma di installazione consente ad apt di leggere un tale archivio come root solo se nessuno "
            "tranne root può modificarlo, e %s non appartiene a root oppure altri utenti possono scriverci.\n"
            "Rendere l'archivio leggibile per %s (ad esempio, tenendo il catalogo sotto /srv) oppure fare in "
            "modo che solo root possieda %s e possa scriverci."),
    KW_TEXT("err_apt_source_link_nowhere",
            "L'account di download di apt, %s, non può leggere l'archivio dei pacchetti del prodotto %s. Il "
            "programma di installazione consente ad apt di leggere un tale archivio come root solo se nessuno "
            "tranne root può modificarlo, e il collegamento %s non porta da nessuna parte: apt leggerebbe come "
            "root qualunque cosa vi comparisse.\n"
            "Rendere l'archivio leggibile per %s (ad esempio, tenendo il catalogo sotto /srv) oppure rimuovere "
            "il collegamento %s o farlo puntare a file di root."),
    KW_TEXT("warn_apt_source_failed", "Avviso: apt non è riuscito a leggere l'archivio dei pacchetti del prodotto %s:\n%s"),
    KW_TEXT("err_no_apt", "L'utility 'apt' non è stata trovata nel sistema."),
    KW_TEXT("err_debinstall", "Si è verificato un errore durante il tentativo di installare i pacchetti."),
    KW_TEXT("err_deb_inst_exec", "Non è stato possibile eseguire un comando di installazione dei pacchetti."),
    KW_TEXT("err_deb_options", "Impossibile passare ai pacchetti le opzioni di installazione predefinite."),
    KW_TEXT("err_debconf_exec",
            "Impossibile eseguire debconf per passare ai pacchetti le opzioni di installazione predefinite."),
    KW_TEXT("err_rmhold", "Impossibile rimuovere il pacchetto %s perché hai indicato al sistema di non farlo."),
    KW_TEXT("err_downgrade",
            "Nel tuo sistema è installata una versione più recente del pacchetto %s.\n"
            "L'installazione non proseguirà.\n"
            " \n"
            "Sembra che tu abbia installato i pacchetti più recenti dal sito del fornitore del sistema operativo. "
            "Per installare correttamente i pacchetti del prodotto, devi indicare a Korvu Installer l'archivio "
            "di pacchetti del fornitore. Per farlo, crea un file di testo con il nome .kitwrightrc nella "
            "directory /root/ del server e aggiungi al file la seguente riga:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<tipo>, <priorità>, <url>, <nome utente>, <password>\"\n"
            " \n"
            "dove devi sostituire <tipo> con il valore \"repomd\", <priorità> con un numero da\n"
            "1 a 999 (999 è la priorità più alta) e <url> con l'URL della sorgente degli aggiornamenti del "
            "fornitore. I valori <nome utente> e <password> sono richiesti solo se il sito del fornitore "
            "richiede l'autenticazione. Salva il file ed esci dall'editor di testo. Quindi esegui di nuovo "
            "Korvu Installer."),
    KW_TEXT("err_hold_replace", "Impossibile sostituire il pacchetto %s perché hai indicato al sistema di non farlo."),
    KW_TEXT("err_kernel_depsproblem", "Impossibile installare il pacchetto del kernel."),
    KW_TEXT("err_inst_rpms_cmd", "Si è verificato un errore durante l'installazione dei pacchetti."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Non è stato possibile eseguire un comando di installazione dei pacchetti."),
    KW_TEXT("err_inst_msh",
            "Impossibile installare un pacchetto basato su shell a causa di una dipendenza circolare."),
    KW_TEXT("err_inst_shpkg", "Si è verificato un errore durante l'installazione del pacchetto %s."),
    KW_TEXT("err_exec_shpkg", "Esecuzione di un comando di installazione dei pacchetti non riuscita."),
    KW_TEXT("err_unkn_pkgtype", "Errore interno in Installer, linea 251: tipo di pacchetto sconosciuto."),
    KW_TEXT("err_rpmtrans_pipe",
            "Impossibile eseguire una transazione RPM.\n"
            "Non è stato possibile creare una pipe: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Impossibile eseguire una transazione RPM.\n"
            "Non è stato possibile eseguire un'operazione di fork: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Impossibile eseguire una transazione RPM.\n"
            "Non è stato possibile impostare una pipe in modalità non bloccante:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Si è verificato un errore durante l'esecuzione di una transazione RPM:\n"
            "non è stato possibile leggere da una pipe."),
    KW_TEXT("err_rpmtrans_sig",
            "Si è verificato un errore durante l'esecuzione di una transazione RPM:\n"
            "dal sistema è stato ricevuto un segnale non gestito."),
    KW_TEXT("err_rpmtrans_failed", "Si è verificato un errore durante l'installazione dei pacchetti."),
    KW_TEXT("err_prep_group",
            "Impossibile installare i pacchetti richiesti perché sono presenti problemi di dipendenza dei "
            "pacchetti."),
    KW_TEXT("err_port_inst", "Si sono verificati errori durante l'installazione della porta %s."),
    KW_TEXT("err_port_inst_exec", "Non è stato possibile eseguire il comando di installazione della porta %s."),
    KW_TEXT("err_unkn_pkgsys", "Errore interno in Installer, linea 144: sistema di pacchetti sconosciuto."),
    KW_TEXT("err_rpmdb_open", "Impossibile aprire il database RPM."),
    KW_TEXT("err_pkgopen",
            "Impossibile installare il pacchetto %s perché non è stato possibile aprire il file del pacchetto."),
    KW_TEXT("err_pkgread_rpmts",
            "Impossibile installare il pacchetto %s perché non è stato possibile leggere l'intestazione del "
            "pacchetto."),
    KW_TEXT("err_pkg_instadd",
            "Impossibile installare il pacchetto %s perché non è stato possibile aggiungerlo alla transazione RPM."),
    KW_TEXT("err_rpmtrans_check",
            "Installazione dei pacchetti non riuscita:\n"
            "Korvu Installer non è riuscito a risolvere le dipendenze dei pacchetti."),
    KW_TEXT("err_rpmtrans_err", "Si è verificato un errore durante l'installazione dei pacchetti."),
    KW_TEXT("err_pupgr_port_old", "La versione %s dell'utility portupgrade è troppo vecchia."),
    KW_TEXT("err_sysports_install", "Non è stato possibile installare le porte di sistema."),
    KW_TEXT("err_prodports_install", "Non è stato possibile installare le porte del prodotto."),
    KW_TEXT("err_deb_initobj", "Errore interno: tipo di configuratore di sistema incompatibile."),
    KW_TEXT("err_pkginst_up2date", "L'utility up2date non è riuscita a installare i pacchetti richiesti."),
    KW_TEXT("err_pkginst_up2date_exec", "Non è stato possibile eseguire l'utility up2date."),
    KW_TEXT("err_up2date_configure_failed", "Non è stato possibile configurare l'utility up2date."),
    KW_TEXT("err_yum_not_found", "L'utility Yum non è installata nel sistema."),
    KW_TEXT("err_yum_version_unsupported",
            "È stata rilevata una versione di Yum non supportata (è richiesta almeno la 3.2.22).\n"
            "L'installazione non proseguirà.\n"
            "Installa gli aggiornamenti più recenti nel sistema e riprova."),
    KW_TEXT("err_yum_no_repos", "Non sono presenti repository Yum abilitati. L'installazione non è possibile."),
    KW_TEXT("err_pkginst_yum", "L'utility Yum non è riuscita a installare i pacchetti richiesti."),
    KW_TEXT("err_pkginst_yum_exec", "Non è stato possibile eseguire l'utility Yum."),
    KW_TEXT("err_zypper_not_found", "L'utility Zypper non è installata nel sistema."),
    KW_TEXT("err_zypper_version_unsupported",
            "È stata rilevata una versione di Zypper non supportata (è richiesta almeno la 0.11.6).\n"
            "L'installazione non proseguirà.\n"
            "Installare gli aggiornamenti più recenti nel sistema e riprovare."),
    KW_TEXT("err_addrepo_zypper", "Impossibile aggiungere un archivio a Zypper"),
    KW_TEXT("err_pkginst_zypper", "L'utility Zypper non è riuscita a installare i pacchetti richiesti."),
    KW_TEXT("err_pkginst_zypper_exec", "Non è stato possibile eseguire l'utility Zypper."),
    KW_TEXT("err_installation_stopped", "L'installazione non proseguirà"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get non è riuscito con il seguente messaggio:"),
    KW_TEXT("err_sysconf_init", "Errore interno: sequenza non corretta delle funzioni chiamate."),
    KW_TEXT("err_qvag_emptydta", "Risposta errata da QVAgent."),
    KW_TEXT("err_qvag_error", "QVAgent non è riuscito a elaborare la richiesta."),
    KW_TEXT("err_qvag_emptysys", "Risposta errata da QVAgent."),
    KW_TEXT("err_qvag_sendrq", "Non è stato possibile inviare una richiesta a QVAgent: %s."),
    KW_TEXT("err_qvag_recvans", "Non è stato possibile ricevere una risposta da QVAgent: %s."),
    KW_TEXT("err_qvag_parseans", "Risposta errata da QVAgent."),
    KW_TEXT("err_qvag_badans", "Risposta errata da QVAgent."),
    KW_TEXT("err_qvag_unknans", "Risposta errata da QVAgent."),
    KW_TEXT("err_ports_no_template", "Il modello di configurazione %s non è stato trovato."),
    KW_TEXT("err_no_pkg_local_src", "L'installazione da supporti locali non è supportata su FreeBSD."),
    KW_TEXT("err_timezone_not_configured",
            "Il file del fuso orario /etc/localtime non è stato trovato. Eseguire tzsetup per impostare il fuso "
            "orario"),
    KW_TEXT("err_prep_actions_failed",
            "Si è verificato un errore durante l'esecuzione delle azioni PREP dell'installazione (consultare il "
            "registro per i dettagli). È stato eseguito il rollback dell'installazione."),
    KW_TEXT("err_post_actions_failed",
            "Si è verificato un errore durante l'esecuzione delle azioni POST dell'installazione (consultare il "
            "registro per i dettagli)."),
    KW_TEXT("err_examine_launch_failed", "Non è stato possibile avviare lo script di verifica '%s'."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Non è stato possibile scaricare il feed del catalogo delle estensioni dall'URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Analisi del feed del catalogo delle estensioni non riuscita: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item",
            "Analisi di un elemento del feed del catalogo delle estensioni non riuscita: %s."),

    // Options, command line, wizard input and settings checks.
    KW_TEXT("err_undef_wmode", "Errore interno in main, linea 348: modalità operativa sconosciuta."),
    KW_TEXT("err_rel_nocurrent",
            "La versione attualmente installata del prodotto con ID '%s' non è più disponibile nell'origine "
            "dell'installazione.\n"
            "Aggiorna alla successiva versione disponibile del prodotto per ricevere gli aggiornamenti del "
            "software."),
    KW_TEXT("err_prod_nocurrent", "Il prodotto '%s' non è ancora installato."),
    KW_TEXT("err_no_command",
            "Nessuna opzione di comando specificata.\n"
            "Per visualizzare la lista di opzioni di comando, esegui l'utility Korvu Installer con l'opzione "
            "--help-options."),
    KW_TEXT("err_stopped_by_user", "L'installazione è stata arrestata dalla richiesta di un utente. "),
    KW_TEXT("err_kern_inst",
            "L'installazione di questa versione del prodotto richiede di consentire all'utility dell'installer di "
            "installare il pacchetto del kernel.\n"
            "Per farlo, è necessario riavviare l'installazione eseguendo l'utility dell'installer con l'opzione "
            "--allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Specificare un server remoto di cui si desidera creare il mirror."),
    KW_TEXT("err_rcfile_open", "Impossibile leggere il file di configurazione dell'installer %s."),
    KW_TEXT("err_mirror_order",
            "Le opzioni sono state specificate nell'ordine errato.\n"
            "Specificare prima la versione di release tramite l'opzione --select-release-id, quindi specificare "
            "quali versioni scaricare tramite l'opzione --mirror-os."),
    KW_TEXT("err_unkn_option",
            "È stata specificata un'opzione sconosciuta. Esegui Korvu Installer con l'opzione --help-options per "
            "visualizzare le opzioni disponibili nell'interfaccia basata sulle opzioni in uso."),
    KW_TEXT("err_unkn_arg",
            "Errore di analisi della riga di comando: Non è consentito aggiungere argomenti dopo le opzioni.\n"
            "I seguenti argomenti sono stati trovati dopo l'ultima opzione:\n"),
    KW_TEXT("err_cmd_override",
            "È stata specificata una combinazione di opzioni errata.\n"
            "Le opzioni %s e %s non possono essere utilizzate insieme.\n"
            "Consultare la pagina di aiuto dell'installer per i dettagli (eseguire Korvu Installer con l'opzione "
            "--help-options)."),
    KW_TEXT("err_bool_val",
            "È stato specificato il valore errato '%s' per il parametro '%s'.\n"
            "Con questo parametro è possibile utilizzare solo i valori 'yes' o 'no'."),
    KW_TEXT("err_rc_syntax", "Errore di sintassi nel file di configurazione di Korvu Installer:"),
    KW_TEXT("err_rc_param", "Parametro non noto nel file rc: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Tutte le linee dovrebbero presentare il formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_options_ini_line", "Errore di sintassi nel file delle impostazioni dei componenti %s alla linea %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Il segno uguale (=) non è presente.\n"
            "Tutte le righe devono presentare il formato 'nome_parametro=valore_parametro'."),
    KW_TEXT("err_rc_value",
            "'%s': il valore del parametro non è presente.\n"
            "Tutte le linee dovrebbero presentare il formato 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "È necessario specificare tre o cinque parametri."),
    KW_TEXT("err_src_args", "Definizione non corretta di una sorgente addizionale: '%s'"),
    KW_TEXT("err_source_file_host", "L'URL di file '%s' indica l'host '%s'. Un URL di file può indicare solo una posizione su questo server: file:/PERCORSO, file:///PERCORSO o file://localhost/PERCORSO."),
    KW_TEXT("err_src_priority",
            "Un'origine aggiuntiva è stata specificata scorrettamente tramite l'opzione --add-source:\n"
            "è necessario specificare la priorità nell'intervallo da 1 a 999."),
    KW_TEXT("err_src_xmlblist",
            "Le opzioni --enable-xml-output e --show-os-list non possono essere utilizzate contemporaneamente."),
    KW_TEXT("err_user_lost", "Hai appena concluso la sessione premendo Ctrl + D."),
    KW_TEXT("err_holdpkgs_list",
            "I valori specificati per il parametro HOLD_PACKAGES non sono corretti nel file di configurazione "
            "dell'installer."),
    KW_TEXT("err_show_pkglist", "Impossibile mostrare una lista di pacchetti."),
    KW_TEXT("err_noquote_closed", "Non è stata trovata una virgoletta di chiusura."),
    KW_TEXT("err_chk_exclusive", "Non è stato possibile verificare se Korvu Installer è già in esecuzione."),
    KW_TEXT("err_not_float_number", "Il valore non è un numero. Utilizzare solo cifre e un separatore decimale."),
    KW_TEXT("err_not_email", "Specificare un indirizzo e-mail, ad esempio: admin@example.com"),
    KW_TEXT("err_not_domain", "Specificare un nome di dominio, ad esempio: sub.example.com"),
    KW_TEXT("err_not_hostname", "Specificare un nome di dominio, ad esempio: host.example.com, o un indirizzo IP."),
    KW_TEXT("err_not_url", "Specificare un URL nel formato protocollo://percorso"),
    KW_TEXT("err_passwds_missmatch", "Le password specificate non corrispondono"),
    KW_TEXT("err_ssl_strong_recomended",
            "Attenzione: ti consigliamo di connetterti alla procedura guidata di\n"
            "installazione Web tramite una connessione protetta, per evitare che la\n"
            "password di amministratore venga intercettata da terzi. Per farlo, esegui\n"
            "il comando installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem, dove /root/my_server_cert.pem è il percorso\n"
            "del file del certificato SSL che userai per proteggere le connessioni\n"
            "a Korvu. Deve trattarsi di un certificato SSL valido acquistato da\n"
            "un'autorità di certificazione oppure di un certificato SSL autofirmato.\n"
            "Se sei consapevole dei rischi e non vuoi usare una connessione protetta,\n"
            "esegui il comando installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "Impossibile applicare l'impostazione '%s' a causa di un valore non corretto ('%s')"),
    KW_TEXT("err_params_file_target",
            "Il file dei parametri %s indicato dalla descrizione della versione è stato rifiutato: deve essere un "
            "percorso assoluto senza \"..\" che non indichi una directory, un collegamento simbolico o un file "
            "speciale."),
    KW_TEXT("param_path_not_valid", "Il percorso specificato non è valido."),
    KW_TEXT("param_path_not_full", "Il percorso specificato non è completo. Specificare un percorso completo."),
    KW_TEXT("param_path_not_directory", "Il percorso specificato non è una directory."),
    KW_TEXT("param_path_contains_invalid_characters",
            "Il percorso specificato contiene caratteri non supportati. Solo i caratteri dell'alfabeto latino "
            "sono supportati."),
    KW_TEXT("param_path_not_exists", "Il percorso specificato non esiste."),
    KW_TEXT("param_password_too_short",
            "La password specificata è troppo breve. La password deve almeno contenere %s caratteri."),
    KW_TEXT("param_password_too_long",
            "La password specificata è troppo lunga. La password non deve superare %s caratteri."),
    KW_TEXT("param_password_contains_invalid_characters", "La password specificata contiene simboli non supportati."),
    KW_TEXT("param_password_policy_not_valid", "La password specificata non è valida."),
    KW_TEXT("param_password_policy_too_short",
            "La password specificata non rispetta i criteri delle password: è troppo breve."),
    KW_TEXT("param_password_policy_too_long",
            "La password specificata non rispetta i criteri delle password: è troppo lunga."),
    KW_TEXT("param_password_policy_too_simple",
            "La password specificata non rispetta i criteri delle password: non è abbastanza complessa."),
    KW_TEXT("param_password_validation_failed",
            "Non è stato possibile convalidare la password specificata per un motivo sconosciuto."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Risolvi tutti i problemi riscontrati ed esegui Korvu Installer nuovamente."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom non è consentito nella modalità non interattiva. Per eseguire "
            "un'installazione personalizzata, utilizzare l'opzione --install-component."),
    KW_TEXT("err_not_root", "Korvu Installer deve essere eseguito con privilegi root."),
    KW_TEXT("err_retry_arg", "Argomento inappropriato per l'opzione %s: deve essere un numero intero positivo"),
    KW_TEXT("err_no_installed_product",
            "Nel sistema non è installato alcun prodotto. L'installazione non proseguirà."),
    KW_TEXT("err_cmd_upgrade_no_smth",
            "Il comando 'upgrade' richiede di specificare esplicitamente la release. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Iniziare aggiungendo alla riga di comando l'ID del prodotto a cui si desidera aggiornare, preso dalla "
            "tabella precedente o dall'output del comando 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Assicurarsi che nella riga di comando siano presenti l'ID prodotto e la versione della release, oppure "
            "l'ID release. Consultare la tabella precedente o l'output del comando 'list' per i valori possibili."),
    KW_TEXT("err_opt_conflict", "Le opzioni '--%s' e '--%s' non possono essere specificate insieme"),
    KW_TEXT("err_opt_requires", "L'opzione '--%s' richiede di specificare l'opzione '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "Le opzioni --presets, --components e --options richiedono di specificare una release esatta, tramite "
            "l'ID release oppure tramite l'ID prodotto e la versione"),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Per specificare una release è necessario indicare un ID prodotto insieme alla versione '%s'"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id",
            "Impossibile trovare la release con la versione '%s' nel prodotto '%s'"),
    KW_TEXT("err_opt_no_rel_id", "Impossibile trovare la release con ID '%s'"),
    KW_TEXT("err_opt_only_prod_id_selector", "Con il comando '%s' è consentito solo il selettore dell'ID prodotto."),
    KW_TEXT("err_opt_no_installed_prods",
            "Non è ancora installato alcun prodotto. Utilizzare prima il comando 'install' per installarne uno."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "L'opzione --panel-only richiede il selettore dell'ID prodotto '%s'; è stato specificato: '%s'"),
    KW_TEXT("err_opt_need_prod_id",
            "Specificare il prodotto da modificare aggiungendo il selettore dell'ID prodotto alla riga di comando. "
            "Attualmente sono installati i seguenti prodotti: %s."),
    KW_TEXT("err_opt_unknown_names", "La release %s non ha componenti, preimpostazioni o impostazioni con il nome: %s.\nNomi validi: %s."),
    KW_TEXT("err_pkg_left_installed", "Il pacchetto %s di un componente indicato per la rimozione è ancora nel sistema (stato dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Comando sconosciuto: %s\n"
            "Utilizzare il comando 'help' senza argomenti per ottenere la lista dei comandi disponibili."),
    KW_TEXT("err_opt_parse_add",
            "Per informazioni dettagliate sulle opzioni disponibili con questo comando, esegui Korvu Installer con "
            "le opzioni 'help %s -v'."),
    KW_TEXT("err_opt_selector_no_match",
            "Il selettore '%s' non corrisponde ad alcun ID prodotto, ID release, livello della release o versione "
            "della release. "),
    KW_TEXT("err_opt_selector_ambigous", "Il selettore '%s' è ambiguo. "),
    KW_TEXT("err_opt_selector_use_list",
            "Utilizzare il comando 'list' o 'list-all' per elencare le entità note."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Impossibile selezionare più prodotti contemporaneamente: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Impossibile selezionare più ID release contemporaneamente: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Impossibile selezionare più versioni contemporaneamente: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version",
            "Impossibile selezionare contemporaneamente l'ID release '%s' e la versione '%s'. "),
    KW_TEXT("err_opt_selector_only_one", "Specificare solo una voce nella riga di comando."),
    KW_TEXT("err_opt_show_options_wo_components",
            "L'opzione --show-options si utilizza solo insieme a --show-components"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "Le opzioni --reinstall-patch (o --repatch) e --skip-patch si escludono a vicenda"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "L'opzione --interactive-uninstall si utilizza solo insieme a --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed",
            "La versione %s del prodotto '%s' è già installata. Utilizzare il comando 'update' per aggiornarla o il "
            "comando 'add' per installare componenti aggiuntivi."),

    // The status server.
    KW_TEXT("err_start_remote_monitor_server",
            "Non è stato possibile avviare il server che segnala lo stato dell'installazione."),
};

// Binds chunk 1 (help, wizard, progress, status and report lines) to the exported table it_IT_1 as
// a pointer to the first row plus a row count. The count is worked out at compile time, so adding
// or removing a KW_TEXT row needs no other edit. For example, if a MessageRow took 16 bytes and
// general held 3 rows, 48 / 16 gives 3. The division only works on the array name itself; it would
// give a wrong count if general were ever turned into a pointer.
const MessageTable locale_tables::it_IT_1{general, sizeof general / sizeof *general};
// Binds chunk 2, the web interface texts, to it_IT_2 in the same way. The rows point into a static
// array whose storage lasts as long as the program, so the table stays valid whenever it is
// loaded. The texts are used unchanged, so the script-string escapes in the cancel confirmations
// must be kept exactly as they are written in the rows.
const MessageTable locale_tables::it_IT_2{web, sizeof web / sizeof *web};
// Binds chunk 3, the errors and checks of component settings, to it_IT_3. The key err_rc_param
// appears here and also in chunk 1, with the same Italian text in both. Whichever chunk is laid
// over last, that key ends up with the same wording. If either copy is edited, both should be
// changed together.
const MessageTable locale_tables::it_IT_3{errors, sizeof errors / sizeof *errors};

// Loads chunk 1 by passing its table to overlay. The table carries its own row count, so this
// loader never has to change when rows are added. Each loader is matched to its table by the
// number suffix, so a renumbered chunk must be changed in both the table definition and its
// loader.
void Messages::messages_rep::load_it_IT_1() { overlay(locale_tables::it_IT_1); }
// Loads the web interface chunk through the same overlay call used for the other two chunks. This
// loader and the other two only differ in which table they pass, so a chunk can be loaded on its
// own without the others.
void Messages::messages_rep::load_it_IT_2() { overlay(locale_tables::it_IT_2); }
// Loads the errors chunk, the last table in this file. Since err_rc_param is also in chunk 1 with
// the same text, loading this chunk after chunk 1 leaves that message's wording unchanged.
void Messages::messages_rep::load_it_IT_3() { overlay(locale_tables::it_IT_3); }
