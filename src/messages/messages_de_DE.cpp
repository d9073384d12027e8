// German texts (de_DE): one table per English chunk, in that chunk's key order,
// laid over the English texts by the three loaders.
#include "messages/LocaleTables.h"

namespace {

// Chunk 1: command-line help, wizard pages, progress, status and error-report lines.
const MessageRow chunk1[] = {
    KW_TEXT("usage_header",
            "Verwendung: installer [OPTIONEN]\n"
            "\n"
            "Starten Sie den Korvu-Installer ohne Optionen, um ihn als interaktiven Assistenten auszuführen.\n"
            "\n"),
    KW_TEXT("usage_download",
            " Download-Optionen:\n"
            "     --source <URL oder absoluter Pfad>\n"
            "                         Installiert aus der angegebenen Quelle: der Spiegel-URL eines Mirrors\n"
            "                         oder dem absoluten Pfad zu einem Verzeichnis, das die oberste Datei\n"
            "                         products.inf3 enthält.\n"
            "                         Beispiele:\n"
            "                          --source https://updates.example.com/\n"
            "                          --source /root/vellacore/\n"
            "                          --source https://updates2.example.com/\n"
            "                          --source C:\\Korvu\\mirror\n"
            "\n"
            "     --target <dir>      Speichert temporär heruntergeladene Dateien im angegebenen Verzeichnis.\n"
            "                         Beispiel:\n"
            "                          --target /root/vellacore/\n"
            "\n"
            "     --download-retry-count <Zahl>\n"
            "                         Maximale Anzahl der Wiederholungen eines Downloads.\n"
            "\n"),
    KW_TEXT("usage_proxy",
            " Proxyserver-Optionen:\n"
            "    --proxy-host <host>  Domainname oder IP-Adresse des HTTP(S)-Proxyservers.\n"
            "\n"
            "    --proxy-port <port>  Portnummer des Proxyservers.\n"
            "\n"
            "    --proxy-user <user>  Legt den Nutzernamen für die Autorisierung beim Proxyserver fest.\n"
            "\n"
            "    --proxy-password <password>\n"
            "                         Legt das Passwort für die Autorisierung beim Proxyserver fest.\n"
            "\n"),
    KW_TEXT("usage_selectors",
            " Optionen zur Auswahl eines Produkts und seiner Version:\n"
            "    --select-product-id <produkt-id>\n"
            "                         Wählt das Produkt anhand seiner ID aus. Führen Sie das Installationsprogramm mit\n"
            "                         --show-all-releases aus, um die Liste der Produkt-IDs anzuzeigen. Die\n"
            "                         Reihenfolge der Option ist wichtig: Sie muss vor\n"
            "                         --select-release-id, --select-release-latest oder\n"
            "                         --select-release-current stehen.\n"
            "\n"
            "    --select-release-id <versions-id>\n"
            "                         Wählt die Produktversion anhand ihrer Versions-ID aus.\n"
            "\n"
            "    --select-release-latest\n"
            "                         Wählt die neueste Version des Produkts aus, die für dieses Betriebssystem\n"
            "                         innerhalb der ausgewählten\n"
            "                         Release-Stufen verfügbar ist.\n"
            "\n"
            "    --select-release-current\n"
            "                         Wählt die installierte Version des Produkts aus.\n"
            "\n"
            "    --tier <Stufen>      Zeigt nur Versionen der angegebenen, durch Kommas getrennten\n"
            "                         Release-Stufen an und wählt nur diese aus.\n"
            "                         Beispiel:\n"
            "                          --tier stable,release,testing\n"
            "\n"
            "    --all-versions       Filtert die Versionen nicht nach Release-Stufen. Seit Version 3.11 des Korvu Installers\n"
            "                         gehört jede Produktversion zu\n"
            "                         einer oder mehreren Release-Stufen. Standardmäßig werden nur die neuesten\n"
            "                         Versionen der Stufen 'stable,release,current' und die\n"
            "                         installierte Version angezeigt.\n"
            "\n"),
    KW_TEXT("usage_install",
            " Optionen für die Installation von Produkten und Komponenten:\n"
            "    --installation-type <typenname>\n"
            "                         Installiert einen vordefinierten Satz von Komponenten. Verwenden Sie diese Option nur für\n"
            "                         die Erstinstallation eines Produkts.\n"
            "                         Beispiele:\n"
            "                          --select-product-id korvu --select-release-latest\n"
            "                            --installation-type Typical (Typisch)\n"
            "                          --select-product-id korvu --select-release-latest\n"
            "                            --tier stable --installation-type Full (Vollständig)\n"
            "\n"
            "    --install-component <komponenten-id>\n"
            "                         Installiert die angegebene Komponente. Verwenden Sie diese Option für die Erstinstallation\n"
            "                         eines Produkts mit allen aufgeführten Komponenten oder um einem installierten\n"
            "                         Produkt Komponenten hinzuzufügen.\n"
            "                         Beispiele:\n"
            "                          Korvu 12.5.30 mit den Komponenten panel,\n"
            "                          phpgroup und web-hosting installieren:\n"
            "                            --select-release-id KORVU_12_5_30\n"
            "                            --install-component panel\n"
            "                            --install-component phpgroup\n"
            "                            --install-component web-hosting\n"
            "                          Die Komponente java zum installierten Korvu hinzufügen:\n"
            "                            --select-product-id korvu --select-release-current\n"
            "                            --install-component java\n"
            "\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         Ändert eine Einstellung einer Komponente. Führen Sie den Installer mit\n"
            "                         --show-options aus, um die verfügbaren Einstellungen anzuzeigen.\n"
            "\n"),
    KW_TEXT("usage_remove",
            " Optionen für das Entfernen von Produkten und Komponenten:\n"
            "    --remove-component <komponenten-id>\n"
            "                         Entfernt die angegebene Komponente.\n"
            "                         Beispiele:\n"
            "                          Die Komponente horde entfernen:\n"
            "                            --select-product-id korvu --select-release-current --remove-component horde\n"
            "                          qmail durch postfix ersetzen:\n"
            "                            --select-product-id korvu --select-release-current\n"
            "                            --remove-component qmail --install-component postfix\n"
            "\n"
            "    --remove-everything  Entfernt alle Komponenten der ausgewählten Version und deinstalliert damit das Produkt.\n"
            "                         Beispiel:\n"
            "                          --select-product-id korvu --select-release-current --remove-everything\n"
            "\n"),
    KW_TEXT("usage_upgrade",
            " Optionen für Updates und Upgrades eines Produkts:\n"
            "    --upgrade-installed-components\n"
            "                         Aktualisiert die installierten Komponenten der\n"
            "                         ausgewählten Produktversion oder führt ein Upgrade durch.\n"
            "                         Beispiele:\n"
            "                          Die neuesten Updates der installierten Version installieren:\n"
            "                            --select-product-id korvu --select-release-current\n"
            "                            --upgrade-installed-components\n"
            "                          Upgrade auf Korvu 12.5.30:\n"
            "                            --select-release-id KORVU_12_5_30\n"
            "                            --upgrade-installed-components\n"
            "\n"
            "    --reinstall-patch    Erzwingt die Neuinstallation des Patches der ausgewählten\n"
            "                         Produkte bei deren Aktualisierung.\n"
            "                         Beispiel:\n"
            "                          --select-product-id korvu --select-release-current\n"
            "                            --upgrade-installed-components --reinstall-patch\n"
            "\n"),
    KW_TEXT("usage_no_warn",
            " Optionen zum Unterdrücken von Warnungen:\n"
            "    --no-space-check     Installiert auch dann, wenn nicht genügend freier Festplattenplatz vorhanden ist.\n"
            "\n"
            " --skip-components-check\n"
            "                         Führt die Skripte zur Überprüfung der Umgebung des Korvu Installer nicht aus, einschl.\n"
            "                         der Prüfung vor dem Upgrade. Verwenden Sie diese Option im unbeaufsichtigten Modus.\n"
            "\n"),
    KW_TEXT("usage_list",
            " Optionen zum Auflisten der in der Installationsquelle verfügbaren Einträge:\n"
            " --show-releases         Zeigt die für dieses Betriebssystem verfügbaren Produktversionen an:\n"
            "                         ihre Versions-IDs, Beschreibungen und Stufen. Die\n"
            "                         erste Spalte ist eine Produkt-ID für --select-product-id, die\n"
            "                         zweite eine Versions-ID für --select-release-id, und\n"
            "                         die Stufen passen zu --tier.\n"
            "\n"
            "    --show-all-releases  Zeigt alle Produktversionen der Installationsquelle im\n"
            "                         selben Format an.\n"
            "\n"
            "    --show-os-list       Zeigt die von der Installationsquelle unterstützten\n"
            "                         Betriebssysteme an.\n"
            "\n"
            "    --show-installation-types\n"
            "                         Zeigt die Installationstypen der ausgewählten\n"
            "                         Produktversion an.\n"
            "\n"
            "    --show-components    Zeigt Namen, Installationsstatus und Beschreibungen\n"
            "                         der Komponenten an. Verwenden Sie diese Namen mit --install-component\n"
            "                         und --remove-component.\n"
            "\n"
            "    --show-options       Nur zusammen mit --show-components verwenden: Zeigt die\n"
            "                         Installationseinstellungen der Komponenten an.\n"
            "\n"
            "    --show-packages      Führt den Vorgang nicht aus. Zeigt stattdessen die Pakete an,\n"
            "                         die installiert, aktualisiert oder entfernt würden, jeweils markiert mit\n"
            "                         [I], [U] und [R].\n"
            "\n"),
    KW_TEXT("usage_automation",
            " Optionen für die Zusammenarbeit mit anderer Software und die Automatisierung von Updates:\n"
            "    --enable-xml-output  Gibt die gesamte Ausgabe als XML aus. In diesem Modus ist der Exit-Code\n"
            "                         immer Null, und alle Fehler werden innerhalb des XML gemeldet.\n"
            "\n"
            "    --query-status       Gibt an, ob der Korvu\n"
            "                         Installer aktiv ist: Während er läuft, beginnt die Antwort mit \"BUSY:\" (XML-Status \"query_busy\"),\n"
            "                         und der Exitcode ist in beiden Fällen 0.\n"
            "\n"
            "    --check-updates      Zeigt die Versionen an, auf die die installierte Version aktualisiert\n"
            "                         oder für die ein Upgrade durchgeführt werden kann.\n"
            "                         Beispiel:\n"
            "                          --select-product-id korvu --check-updates\n"
            "\n"
            " --no-daemon             Führt die Installation im Vordergrund aus.\n"
            "\n"),
    KW_TEXT("usage_web",
            " Optionen der Weboberfläche:\n"
            "    --web-interface      Öffnet den webbasierten Installationsassistenten in einem Webbrowser.\n"
            "\n"
            "    --ssl-cert <file.pem>\n"
            "                         Sichert die Verbindungen mit dem Zertifikat in der angegebenen\n"
            "                         Datei.\n"
            "\n"
            "    --without-ssl        Sichert die Verbindungen zum webbasierten Assistenten nicht.\n"
            "\n"),
    KW_TEXT("usage_override",
            " Optionen zum Überschreiben der erkannten Betriebssystemumgebung:\n"
            "    --override-os-name <arg>\n"
            "                         Überschreibt den erkannten Namen des Betriebssystems.\n"
            "\n"
            "    --override-os-vendor <arg>\n"
            "                         Überschreibt den erkannten Hersteller des Betriebssystems.\n"
            "\n"
            "    --override-os-version <arg>\n"
            "                         Überschreibt die erkannte Version des Betriebssystems.\n"
            "\n"
            "    --override-os-arch <arg>\n"
            "                         Überschreibt die erkannte Architektur des Betriebssystems.\n"
            "\n"
            "    --override-environment <arg>\n"
            "                         Überschreibt die erkannte Umgebung. Mögliche Werte:\n"
            "                         'dedicated' und 'qv'.\n"
            "\n"),
    KW_TEXT("usage_console",
            " Optionen der interaktiven Konsolenoberfläche:\n"
            "     --no-clear          Löscht den Bildschirm nicht beim Wechsel zwischen\n"
            "                         den Seiten des Assistenten.\n"
            "\n"),
    KW_TEXT("usage_feedback",
            " Optionen für das Feedback:\n"
            " --enable-feedback       Startet das automatische Senden von Berichten über Probleme,\n"
            "                         die bei der Installation, beim Upgrade und bei der Verwendung des\n"
            "                         Produkts auftreten. Gilt für alle weiteren Vorgänge.\n"
            "\n"
            " --disable-feedback      Beendet das automatische Senden von Berichten über Probleme,\n"
            "                         die bei der Installation, beim Upgrade und bei der Verwendung des\n"
            "                         Produkts auftreten. Gilt für alle weiteren Vorgänge.\n"
            "\n"),
    KW_TEXT("usage_logging",
            " Optionen für die Protokollierung:\n"
            "    --notify-email <email>\n"
            "                         E-Mail-Adresse, an die Berichte gesendet werden, nachdem der Korvu-Installer\n"
            "                         eine Aufgabe abgeschlossen hat.\n"
            "\n"
            "    --truncate-log       Leert die Protokolldatei bei jedem Start des Korvu-Installers.\n"
            "\n"
            "    --separate-log       Verwendet bei jedem Start des Korvu-Installers eine neue Protokolldatei.\n"
            "\n"
            "    --debug              Maximiert die Ausführlichkeit der Protokolldatei.\n"
            "\n"),
    KW_TEXT("usage_help",
            " Optionen für Informationen über den Korvu-Installer:\n"
            "    --version            Zeigt die Version des Korvu Installer an.\n"
            "\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Zeigt diese Hilfeseite an.\n"
            "\n"),
    KW_TEXT("usage_obsolete",
            " Veraltete Optionen:\n"
            "    --disable-korvu-sys-updates\n"
            "                         Verwendet nicht die mit den Produkten gelieferten Updates des\n"
            "                         Betriebssystems.\n"
            "\n"
            "    --install-everything\n"
            "                         Installiert alle Komponenten der ausgewählten Version. Verwenden Sie\n"
            "                         stattdessen --installation-type mit der Installationsart 'Full' (Vollständig), wenn das Produkt\n"
            "                         diesen Typ hat.\n"
            "\n"
            "    --mirror-os <id>     Spiegelt die Pakete für das angegebene Betriebssystem. Um einen Mirror\n"
            "                         einzurichten, verwenden Sie das Werkzeug, das hier beschrieben ist (Spiegel-Funktion):\n"
            "                          https://kb.example.com/de/korvu/mirror-setup\n"
            "\n"
            "    --add-source <typ,priorität,url[,benutzername,umgebungsvariable mit passwort]>\n"
            "                         Fügt eine Paketquelle vom Typ repodata oder directory hinzu.\n"
            "                         Veraltet: Konfigurieren Sie stattdessen den Paketmanager des Systems.\n"
            "\n"
            "    --show-additional-source-types\n"
            "                         Zeigt die Typen zusätzlicher Paketquellen an.\n"
            "\n"
            "    --show-additional-sources\n"
            "                         Zeigt die zusätzlichen Paketquellen an.\n"
            "\n"
            "    --disable-major-updates\n"
            "                         Installiert im Batchmodus nur Patches. Standardmäßig deaktiviert. Nicht\n"
            "                         empfohlen.\n"
            "\n"
            "    --allow-kernel-install\n"
            "                         Erlaubt Kernel-Upgrades, die standardmäßig nicht durchgeführt werden. Ein\n"
            "                         neuer Kernel wird neben dem alten installiert.\n"
            "\n"
            "    --install-system-only\n"
            "                         Installiert nur die Systempakete, die das Produkt benötigt.\n"
            "                         Bei modernen Produktversionen werden die Produktpakete\n"
            "                         immer ebenfalls installiert.\n"
            "\n"),
    KW_TEXT("usage_end",
            "Unter 'installer help' finden Sie Informationen zur befehlsbasierten Oberfläche.\n"
            "Wenn dieser Befehl fehlschlägt, laden Sie die neueste Version des Korvu-Installers herunter:\n"
            "https://www.example.com/de/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Verwendung: installer BEFEHL [OPTIONEN]\n"
            "\n"
            "Korvu installieren, aktualisieren oder hochrüsten.\n"
            "Wenn kein Befehl angegeben ist, startet der Korvu-Installer im interaktiven Modus.\n"
            "\n"
            "Befehle:\n"
            "     list Verfügbare Produkte, Releases, Komponenten oder Voreinstellungen anzeigen\n"
            "     list-all Alle Produkte und Releases anzeigen\n"
            "     install Ein Produkt installieren\n"
            "     update Ein installiertes Produkt aktualisieren\n"
            "     add Komponenten zu einem installierten Produkt hinzufügen\n"
            "     remove Komponenten aus einem installierten Produkt entfernen\n"
            "     upgrade Ein installiertes Produkt hochrüsten\n"
            "     version Versionsinformationen des Korvu-Installers anzeigen\n"
            "     help Hilfe zu einem Befehl anzeigen oder alle Befehle auflisten\n"
            "\n"
            "Weitere Informationen zu einem bestimmten Befehl erhalten Sie mit 'installer help BEFEHL'.\n"
            "Die erweiterte optionsbasierte Oberfläche beschreibt 'installer --help-options'.\n"),
    KW_TEXT("usage_cmd_prefix", "Verwendung: installer "),
    KW_TEXT("usage_cmd_version", "Versionsinformationen des Korvu-Installers anzeigen."),
    KW_TEXT("usage_cmd_help", "Zeigen Sie die Hilfe zu einem Befehl an oder listen Sie alle Befehle auf."),
    KW_TEXT("usage_cmd_list_all", "Alle Produkte und Releases auflisten, die in der Installationsquelle verfügbar sind."),
    KW_TEXT("usage_cmd_list", "Für das aktuelle Betriebssystem verfügbare Einträge auflisten: Produkte, Releases, Komponenten oder Voreinstellungen."),
    KW_TEXT("usage_cmd_list_tail",
            "Beispiele:\n"
            "  Verfügbare Produkte auflisten:\n"
            "    list\n"
            "  Neueste verfügbare Korvu-Releases mit den Standardstufen auflisten:\n"
            "    list %1%\n"
            "  Alle verfügbaren Korvu-Releases auflisten:\n"
            "     list %1% all\n"
            "  Neueste verfügbare Korvu-Vorschauversion auflisten (mit der Stufe 'testing'):\n"
            "     list %1% testing\n"
            "  Komponenten in Korvu %2% auflisten (Auswahl nach Produkt-ID und Version):\n"
            "     list %1% %2%\n"
            "  Installationsvoreinstellungen in Korvu %2% auflisten (Auswahl nach Versions-ID):\n"
            "     list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Ein Produkt mit einem bestimmten Satz von Komponenten installieren."),
    KW_TEXT("usage_cmd_install_tail",
            "Beispiele:\n"
            "  Den empfohlenen Satz von Komponenten der neuesten allgemein verfügbaren\n"
            "  Korvu-Version installieren:\n"
            "   install\n"
            "  Die neueste verfügbare Korvu-Vorschauversion installieren:\n"
            "   install testing\n"
            "  Korvu %2% installieren (Auswahl nach Version):\n"
            "   install %1% %2%\n"
            "  Den vollständigen Satz von Korvu-Komponenten ohne Java-Unterstützung und Horde-Webmail installieren\n"
            "  (Auswahl der Version nach ID):\n"
            "   install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Upgrade eines installierten Produkts durchführen."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Beispiele:\n"
            "  Upgrade auf Korvu %2% (Auswahl nach Produkt-ID und Version):\n"
            "     upgrade %1% %2%\n"
            "  Upgrade auf Korvu %2% (Auswahl nach Versions-ID):\n"
            "     upgrade %3%\n"
            "  Upgrade auf die neueste stabile Korvu-Version:\n"
            "     upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Aktualisierung eines installierten Produkts und Anwendung der neuesten Patch-Version."),
    KW_TEXT("usage_cmd_update_tail",
            "Beispiele:\n"
            "  Die neuesten verfügbaren Updates für alle installierten Produkte installieren:\n"
            "     update\n"
            "  Aktualisierung der Korvu-Installation und Anwendung der neuesten Patch-Version:\n"
            "     update %1%\n"
            "  Aktualisierung von Korvu und Neuinstallation der neuesten Patch-Version:\n"
            "     update %1% --repatch\n"
            "  Nur Korvu-Updates installieren und andere von Korvu verwaltete Dienste nach Möglichkeit nicht aktualisieren\n"
            "  (nur für das Produkt '%1%' anwendbar):\n"
            "     update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Komponenten zu einem installierten Produkt hinzufügen."),
    KW_TEXT("usage_cmd_remove", "Komponenten aus einem installierten Produkt entfernen."),
    KW_TEXT("usage_cmd_add_remove_tail", "PRODUKT muss angegeben werden, sofern nicht nur ein Produkt installiert ist.\n"),
    KW_TEXT("usage_selector",
            "Jeder SELEKTOR entspricht einer der folgenden Optionen:\n"
            "  Produkt-ID (z.B. '%1%')\n"
            "  Versionsstufe (z.B. 'stable' oder 'all' für keinen Stufenfilter)\n"
            "  Release-Version (z.B. '%2%')\n"
            "  Release-ID (z.B. '%3%')\n"
            "\n"
            "Verwenden Sie den Befehl 'list', um zu überprüfen, welche Selektoren gültig sind.\n"),
    KW_TEXT("usage_components",
            "Optionen, die KOMPONENTEN akzeptieren, nehmen mehrere Werte an.\n"
            "Alle folgenden Beispiele sind gültig:\n"
            "     --components postfix --components dovecot\n"
            "     --components postfix dovecot\n"
            "     --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUKT ist ein Produkt-ID-Selektor, z.B. '%1%'.\n"
            "Verwenden Sie den Befehl 'list', um zu überprüfen, welche Produkt-IDs gültig sind.\n"),
    KW_TEXT("usage_verbose", "Um die vollständige Liste der verfügbaren Optionen anzuzeigen, fügen Sie der Befehlszeile '--verbose' oder '-v' hinzu."),
    KW_TEXT("usage_hdr_command_opts", "Befehlsoptionen"),
    KW_TEXT("usage_hdr_general_opts", "Allgemeine Optionen"),
    KW_TEXT("usage_hdr_download_opts", "Download-Optionen"),
    KW_TEXT("usage_hdr_proxy_opts", "Proxy-Optionen"),
    KW_TEXT("usage_hdr_patch_opts", "Patch-Optionen"),
    KW_TEXT("usage_hdr_skip_opts", "Optionen zum Deaktivieren bestimmter Verhaltensweisen"),
    KW_TEXT("usage_hdr_env_opts", "Optionen zum Überschreiben der erkannten Betriebssystemumgebung"),
    KW_TEXT("usage_opt_source", "Installationsquelle: eine Spiegel-URL oder ein absoluter Pfad zu einem Verzeichnis mit der obersten Datei products.inf3"),
    KW_TEXT("usage_opt_target", "Verzeichnis zum Speichern temporär heruntergeladener Dateien"),
    KW_TEXT("usage_opt_tries", "Maximale Anzahl der Wiederholungen bei Downloads"),
    KW_TEXT("usage_opt_ext", "URL des Endpunkts des Korvu-Erweiterungskatalogs"),
    KW_TEXT("usage_opt_proxy_host", "Domainname oder IP-Adresse des HTTP(S)-Proxyservers"),
    KW_TEXT("usage_opt_proxy_port", "Portnummer des Proxyservers"),
    KW_TEXT("usage_opt_proxy_user", "Benutzername für den Proxyserver"),
    KW_TEXT("usage_opt_proxy_pass", "Benutzerpasswort für den Proxyserver"),
    KW_TEXT("usage_opt_repatch", "Erneutes Anwenden der neuesten Patch-Version erzwingen"),
    KW_TEXT("usage_opt_skip_patch", "Patch nicht anwenden"),
    KW_TEXT("usage_opt_skip_examine", "Skripte zur Überprüfung von Umgebung und Produktzustand nicht ausführen"),
    KW_TEXT("usage_opt_skip_gpg", "GPG-Signaturen der Pakete nicht überprüfen"),
    KW_TEXT("usage_opt_skip_cleanup", "Paket-Repositories beim Beenden nicht bereinigen"),
    KW_TEXT("usage_opt_no_self_upgrade", "Selbst-Upgrade oder Selbst-Downgrade des Korvu-Installers nicht zulassen"),
    KW_TEXT("usage_opt_help", "Zeigt diese Hilfemeldung an"),
    KW_TEXT("usage_opt_xml", "Ausgabe als XML formatieren. Der Exitcode ist in diesem Modus immer Null, und alle Fehler werden als Teil des XML gemeldet"),
    KW_TEXT("usage_opt_debug", "Ausführlichkeit der Protokolldatei maximieren"),
    KW_TEXT("usage_opt_truncate_log", "Protokolldatei bei jedem Start des Korvu-Installers leeren"),
    KW_TEXT("usage_opt_separate_log", "Bei jedem Start des Korvu-Installers eine neue Protokolldatei verwenden"),
    KW_TEXT("usage_opt_email", "E-Mail-Adresse, an die nach Abschluss des Korvu-Installers ein Bericht gesendet wird"),
    KW_TEXT("usage_opt_verbose", "Hilfemeldung ausführlicher gestalten"),
    KW_TEXT("usage_opt_completion", "Statt der Hilfemeldung für einen Befehl eine maschinenlesbare Optionsliste ausgeben"),
    KW_TEXT("usage_opt_override_os_name", "Überschreibt den erkannten Betriebssystemnamen"),
    KW_TEXT("usage_opt_override_os_vendor", "Überschreibt den erkannten Betriebssystemhersteller"),
    KW_TEXT("usage_opt_override_os_version", "Überschreibt die erkannte Betriebssystemversion"),
    KW_TEXT("usage_opt_override_os_arch", "Überschreibt die erkannte Betriebssystemarchitektur"),
    KW_TEXT("usage_opt_override_env", "Überschreibt die erkannte Umgebung (mögliche Werte: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "Namen der verfügbaren Installationsvoreinstellungen anzeigen"),
    KW_TEXT("usage_opt_list_components", "Verfügbare Komponenten und ihren Installationsstatus anzeigen"),
    KW_TEXT("usage_opt_list_options", "Verfügbare Installationseinstellungen für jede Komponente anzeigen"),
    KW_TEXT("usage_opt_dry_run", "Vorgang nicht tatsächlich ausführen. Stattdessen die Pakete anzeigen, die installiert, aktualisiert oder entfernt werden, jeweils markiert mit [I], [U] und [R]"),
    KW_TEXT("usage_opt_install_preset", "Einen vordefinierten Satz von Komponenten installieren. Verwenden Sie den Befehl 'list' mit der Option '--presets', um die verfügbaren Voreinstellungen zu überprüfen"),
    KW_TEXT("usage_opt_install_with", "Komponenten zur ausgewählten Voreinstellung hinzufügen"),
    KW_TEXT("usage_opt_install_without", "Komponenten von der ausgewählten Voreinstellung abziehen"),
    KW_TEXT("usage_opt_install_components", "Angegebene Komponenten installieren"),
    KW_TEXT("usage_opt_install_options", "Einstellungen für Produktkomponenten ändern. Verwenden Sie den Befehl 'list' mit der Option '--options', um die verfügbaren Einstellungen zu überprüfen"),
    KW_TEXT("usage_opt_update_panel_only", "Nur Korvu-Pakete aktualisieren, Dienste von Drittanbietern nach Möglichkeit nicht aktualisieren"),
    KW_TEXT("usage_opt_addremove_components", "Angegebene Komponenten hinzufügen oder entfernen"),
    KW_TEXT("question_continue", "Möchten Sie fortfahren?"),
    KW_TEXT("wizard_current_settings", "Aktuelle Einstellungen:"),
    KW_TEXT("wizard_no_item_num", "In der Liste gibt es kein Element mit dieser Nummer."),
    KW_TEXT("wizard_no_such_file", "Datei oder Verzeichnis nicht vorhanden"),
    KW_TEXT("yesno_retry", "Geben Sie Y für Ja und N für Nein ein."),
    KW_TEXT("message_press_enter", "(Drücken Sie die Eingabetaste, um fortzufahren)"),
    KW_TEXT("message_enter_url", "Geben Sie eine URL ein: "),
    KW_TEXT("kernel_in_install_list", "Die Installation des neuen Kernels ist erforderlich.\n"),
    KW_TEXT("kernel_update_question",
            "Möchten Sie den neuen System-Kernel installieren?\n"
            "Nach der Installation des neuen Kernels müssen Sie Ihr System neu starten."),
    KW_TEXT("wizard_legend_header", "Verfügbare Aktionen:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Weiter"),
    KW_TEXT("wizard_legend_b_back", "(B) Zurück"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Installation abbrechen"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Erweiterte Einstellungen anzeigen"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Alle auswählen"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Auswahl aufheben"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Weiter und Parameter für alle Komponenten angeben"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Weiter und Festlegen der Parameter überspringen"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Weiter und nur nicht definierte Parameter angeben"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Parameter für alle Komponenten neu definieren"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Die soeben eingegebenen Werte neu definieren"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Paketliste anzeigen"),
    KW_TEXT("wizard_prompt_action", "Aktion auswählen"),
    KW_TEXT("wizard_prompt_action_retry", "Geben Sie eines der Zeichen aus der Legende oben ein."),
    KW_TEXT("wizard_prompt_action_or_number", "Aktion oder Nummer auswählen"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "Geben Sie eine Nummer oder das entsprechende Zeichen für die Aktion aus der Legende oben ein."),
    KW_TEXT("wizard_prompt_number", "Nummer auswählen"),
    KW_TEXT("wizard_prompt_number_retry", "Geben Sie eine Nummer aus der Liste oben ein, um ein Element auszuwählen."),
    KW_TEXT("hello_page_hdr",
            "Der Korvu Installations- und Upgrade-Assistent führt Sie durch\n"
            "den Installations- oder Upgrade-Vorgang."),
    KW_TEXT("hello_page_body",
            "------ WICHTIG ------\n"
            "\n"
            "* Eine Neuinstallation von Produkten sollte nur auf sauberen Servern durchgeführt werden.\n"
            "\n"
            "*\u00a0Sichern Sie Ihre Daten, bevor Sie ein Upgrade von Korvu durchführen.\n"
            "\n"
            "*\u00a0Durch die Verwendung dieses Assistenten stimmen Sie den Geschäftsbedingungen unter\n"
            "  https://www.example.com/de/legal/terms\n"
            "  und dem Korvu-Endbenutzer-Lizenzvertrag zu. "),
    KW_TEXT("source_product_source", " Produkte installieren von: "),
    KW_TEXT("source_target_dir", " Heruntergeladene Dateien speichern in: "),
    KW_TEXT("source_from_korvu", "Offizieller Korvu Update-Server"),
    KW_TEXT("source_from_network", "Andere Netzwerkadresse"),
    KW_TEXT("source_from_local", "Lokale Medien"),
    KW_TEXT("proxy_no_proxy", " Keinen Proxy verwenden."),
    KW_TEXT("proxy_proxy_host", " Proxy (Host:Port) verwenden "),
    KW_TEXT("proxy_no_auth", " Keine Proxy-Authentifizierung verwenden"),
    KW_TEXT("proxy_auth", " Am Proxy authentifizieren als Benutzer "),
    KW_TEXT("settings_download_retries", " Maximale Anzahl der Wiederholungen beim Herunterladen: "),
    KW_TEXT("settings_page_hdr", "Erweiterte Einstellungen"),
    KW_TEXT("settings_page_body",
            "Sie können den Speicherort der Produktpakete, das Verzeichnis für heruntergeladene\n"
            "Dateien, den Proxyserver und die Download-Einstellungen in der Befehlszeile oder in der\n"
            "Konfigurationsdatei festlegen:\n"
            "\n"
            "Befehlszeile                      | Konfigurationsdatei                 | Beschreibung\n"
            "\n"
            "---------------------------+----------------------------+---------------------\n"
            "--source <URL oder Pfad>     | SOURCE = <URL oder Pfad>     | Installationsquelle\n"
            "--target <Verzeichnis>     | TARGET = <Verzeichnis>     | Download-Verzeichnis\n"
            "--proxy-host <Host>        | PROXY_HOST = <Host>        | Proxy-Domain oder IP\n"
            "--proxy-port <Port>        | PROXY_PORT = <Port>        | Proxy-Portnummer\n"
            "--proxy-user <Benutzer>        | PROXY_USER = <Benutzer>        | Proxy-Benutzer\n"
            "--proxy-password <Passwort>    | PROXY_PASSWORD = <Passwort>    | Proxy-Benutzerpasswort\n"
            "--download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. Download-Wiederholungen\n"
            "Um die Einstellungen zu ändern, starten Sie Installer mit den neuen Einstellungen neu.\n"
            "Sie können Details zu den Befehlszeilenoptionen aufrufen, indem Sie Installer mit der Option \"--help\" ausführen. \n"),
    KW_TEXT("settings_page_cfg", "Speicherort der Installer-Konfigurationsdatei: "),
    KW_TEXT("question_show_settings",
            "Dies kann durch ein Problem mit der Installationsquelle, Ihrer Verbindung oder den Einstellungen des Installers verursacht worden sein.\n"
            "Der Installer wird aufgrund eines nicht behebbaren Fehlers beendet.\n"
            "Möchten Sie die aktuellen Einstellungen des Installers anzeigen und erfahren, wie Sie diese ändern können?"),
    KW_TEXT("releases_page_hdr", "Wählen Sie die zu installierenden Produkte und deren Versionen aus"),
    KW_TEXT("releases_page_body", "Die folgenden Produktversionen sind verfügbar:"),
    KW_TEXT("releases_no_avail",
            "Die Installation wird nicht fortgesetzt, da Ihr Betriebssystem\n"
            "\"%s\" nicht unterstützt wird.\n"
            "\n"
            "Die vollständige Liste der unterstützten Betriebssysteme finden Sie\n"
            "in den Release Notes von Korvu.\n"),
    KW_TEXT("releases_no_selected", "Es wurde keine Produktversion ausgewählt."),
    KW_TEXT("releases_upgrade_request1", "Sie haben die Produktversion "),
    KW_TEXT("releases_upgrade_request2", " installiert. Möchten Sie ein Upgrade durchführen?"),
    KW_TEXT("insttypes_page_hdr", "Wählen Sie den Installationstyp aus"),
    KW_TEXT("insttypes_page_hdr1", "Wählen Sie den Installationstyp für %s aus"),
    KW_TEXT("insttypes_page_body", "Installationstypen für das Produkt:"),
    KW_TEXT("components_page_hdr", "Liste der primären Komponenten"),
    KW_TEXT("components_page_hdr1", "Liste der Hauptkomponenten für "),
    KW_TEXT("components_page_body1", "Komponenten für das Produkt anzeigen:"),
    KW_TEXT("components_page_body2", "Bitte wählen Sie die Komponenten von %s aus, die Sie installieren möchten:"),
    KW_TEXT("components_page_body3", "Bitte wählen Sie die zu installierenden Komponenten aus:"),
    KW_TEXT("components_page_num_selected", "%s von %s Komponenten ausgewählt"),
    KW_TEXT("components_page_bottom_toggle_components", "Geben Sie eine Nummer ein, um die entsprechende Komponente umzuschalten."),
    KW_TEXT("components_page_bottom_toggle_groups", "Geben Sie eine Nummer ein, um die entsprechende Komponente umzuschalten oder die Gruppe (mit <+> markiert) anzuzeigen."),
    KW_TEXT("components_toggle_also", "Um den Zustand dieser Komponente umzuschalten, müssen Sie außerdem:"),
    KW_TEXT("components_install_also", "die folgenden Komponenten installieren oder upgraden: "),
    KW_TEXT("components_remove_also", "die folgenden Komponenten entfernen: "),
    KW_TEXT("components_unmark_also", "die folgenden Komponenten aus der Auswahl entfernen: "),
    KW_TEXT("components_install_remove_them", "Möchten Sie dies tun?"),
    KW_TEXT("components_atleast_one", "Um fortzufahren, müssen Sie mindestens eine Komponente auswählen."),
    KW_TEXT("components_deny_implicit_remove", "Um diese Komponente zu entfernen, müssen Sie zuerst Komponenten entfernen, die nicht implizit entfernt werden können: "),
    KW_TEXT("need_also_message", "Die ausgewählten Komponenten erfordern die Installation von Paketen aus den folgenden Komponenten: \n"),
    KW_TEXT("need_also_remove_message", "Die ausgewählten Komponenten erfordern das Entfernen von Paketen aus den folgenden Komponenten: \n"),
    KW_TEXT("options_page_hdr", "Eingabe der Komponenten-Parameter"),
    KW_TEXT("options_page_body1", " für die Installation ausgewählte Komponenten erfordern die Angabe bestimmter Einstellungen.\n"),
    KW_TEXT("options_page_body2", "Die Parameter für %s Komponenten müssen festgelegt werden.\n"),
    KW_TEXT("options_page_body3", "Jetzt müssen Sie jeden Parameter definieren, nach dem Sie gefragt werden.\n"),
    KW_TEXT("options_page_body4", "Die Parameter für alle Komponenten wurden bereits definiert.\n"),
    KW_TEXT("options_page_body5", " Komponente \"%s\": Alle erforderlichen Parameter wurden definiert. \n"),
    KW_TEXT("options_page_body6",
            "\n"
            "\n"
            "%s) Komponente: %s\n"
            "\n"),
    KW_TEXT("options_select_all_IPs", "Alle IP-Adressen verwenden"),
    KW_TEXT("packages_page_hdr", "System wird zur Produktinstallation vorbereitet"),
    KW_TEXT("packages_page_body_install",
            "Es gibt %s Pakete, die für die ordnungsgemäße Funktion des Produkts erforderlich sind und\n"
            "auf Ihrem System nicht gefunden wurden. \n"),
    KW_TEXT("packages_page_body_upgrade",
            "Es gibt %s Pakete, für die ein Upgrade durchgeführt werden muss,\n"
            "um das Produkt zu installieren. \n"),
    KW_TEXT("packages_page_body_remove", "Es gibt %s Pakete, die installiert sind, aber entfernt werden. \n"),
    KW_TEXT("packages_install_kernel", "Warnung: Ein neuer System-Kernel muss installiert werden."),
    KW_TEXT("packages_no_reqpackages", "Für die Installation der ausgewählten Komponenten sind keine zusätzlichen Pakete erforderlich."),
    KW_TEXT("diskspace_page_hdr", "Freier Speicherplatz wird ermittelt"),
    KW_TEXT("diskspace_page_required_in_dirs", "In den folgenden Verzeichnissen wird so viel Festplattenspeicher benötigt:\n"),
    KW_TEXT("diskspace_page_total_required", "Benötigt gesamt: %.2f MB, vorhanden %.2f MB.\n"),
    KW_TEXT("diskspace_page_need_free", "Sie müssen %.2f MB freigeben."),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f MB.\n"),
    KW_TEXT("err_no_pagers", "Warnung: Weder das Dienstprogramm 'less' noch 'more' wurde gefunden."),
    KW_TEXT("select_item_number", "Um ein Element auszuwählen, geben Sie die entsprechende Nummer ein"),
    KW_TEXT("retype_password", "Passwort neu eingeben: "),
    KW_TEXT("ask_customer_feedback",
            "Möchten Sie Korvu helfen, bessere Produkte zu entwickeln, indem Sie Informationen \n"
            "über aufgetretene Probleme senden, einschließlich Problemen bei Installation und Upgrade?"),
    KW_TEXT("Kitwright", "Korvu Installer"),
    KW_TEXT("download_file", "Datei wird heruntergeladen "),
    KW_TEXT("download_total_progress", "(%s von %s) "),
    KW_TEXT("download_retry_progress", " (Wiederholung %s von %s)"),
    KW_TEXT("download_completed", "abgeschlossen."),
    KW_TEXT("download_done", "wurde beendet."),
    KW_TEXT("download_retry", "%s. Wird erneut versucht in %s Sekunde(n)..."),
    KW_TEXT("download_all_done", "Alle Dateien wurden heruntergeladen."),
    KW_TEXT("mu_patching_file", "Datei wird gepatcht "),
    KW_TEXT("mu_executing", "Wird ausgeführt "),
    KW_TEXT("mu_total_progress", "(%s von %s) "),
    KW_TEXT("mu_all_done", "Alle Patches wurden angewendet."),
    KW_TEXT("progress_stage_init", "Der Korvu Installer wurde gestartet"),
    KW_TEXT("progress_stage_prep", "Das System wird vorbereitet"),
    KW_TEXT("progress_stage_resolv", "Paket auflösen"),
    KW_TEXT("progress_stage_download", "Pakete werden heruntergeladen"),
    KW_TEXT("process_update_yum", "Das Dienstprogramm Yum wird aktualisiert..."),
    KW_TEXT("process_clean_space", "Temporäre Dateien werden gelöscht..."),
    KW_TEXT("process_install_patches", "Patches werden installiert..."),
    KW_TEXT("process_patches_installed", "Die Patches wurden erfolgreich installiert."),
    KW_TEXT("process_done", "fertig"),
    KW_TEXT("process_failed", "fehlgeschlagen"),
    KW_TEXT("process_collecting_error_details", "Fehlerdetails werden in der Protokolldatei gesammelt..."),
    KW_TEXT("dpkg_register_new_arch", "Unterstützung der %s-Architektur registrieren"),
    KW_TEXT("process_apt_get_update", "Synchronisierung der Paketindexdateien von Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Die zypper-Quellen werden konfiguriert..."),
    KW_TEXT("process_restore_zypper_sources", "Die zypper-Quellen werden wiederhergestellt..."),
    KW_TEXT("status_not_locked", "Der Korvu Installer wird nicht ausgeführt."),
    KW_TEXT("status_locked_by_another", "Der Update-Vorgang wurde von einem anderen Update-Prozess gesperrt."),
    KW_TEXT("status_daemon_launched", "Der Daemon des Korvu Installers wurde gestartet."),
    KW_TEXT("status_busy", "Eine andere Instanz des Korvu Installers wird bereits ausgeführt."),
    KW_TEXT("status_daemon_launch_error", "Der Webserver kann nicht gestartet werden. Bitte prüfen Sie den Grund im Protokoll des Korvu Installers."),
    KW_TEXT("error_sys_stable", "Es wurden nicht alle Pakete installiert."),
    KW_TEXT("error_sys_unsure",
            "Warnung! Es wurden nicht alle Pakete installiert.\n"
            "Bitte prüfen Sie, ob Ihre Systemdienste funktionsfähig sind."),
    KW_TEXT("error_sys_broken", "Achtung! Ihre Software ist möglicherweise nicht funktionsfähig."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Bitte versuchen Sie später erneut, die Pakete zu installieren."),
    KW_TEXT("error_supp_none", "Bitte beheben Sie dieses Problem und versuchen Sie erneut, die Pakete zu installieren."),
    KW_TEXT("error_supp_maybe",
            "Bitte beheben Sie dieses Problem und versuchen Sie erneut, die Pakete zu installieren.\n"
            "Wenn Sie das Problem nicht selbst beheben können, wenden Sie sich an den technischen Support des Produkts."),
    KW_TEXT("error_supp_need", "Bitte wenden Sie sich an den technischen Support des Produkts."),
    KW_TEXT("error_supp_contacts",
            "Sie können den technischen Support auf folgende Weise erreichen:\n"
            "\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Senden Sie eine Anfrage über das Online-Formular unter\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Senden Sie eine E-Mail an\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Rufen Sie an unter\n"
            "    %s\n"
            "\n"),
    KW_TEXT("err_get_free_space", "Achtung: Der freie Speicherplatz kann nicht ermittelt werden: "),
    KW_TEXT("err_send_mail", "Achtung: Senden des Installationsberichts per E-Mail fehlgeschlagen."),
    KW_TEXT("user_canceled", "Vom Benutzer unterbrochen"),
    KW_TEXT("warn_signal_after_result", "Warnung: Ein Beendigungssignal (Nummer %s) traf ein, nachdem das Ergebnis des Laufs ausgegeben war; dieses Ergebnis gilt."),
    KW_TEXT("not_canceled_yet", "Der Prozess im Hintergrund kann nicht angehalten werden. Die Aufgabe wird ausgeführt."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "Die Weboberfläche ist jetzt gestartet.\n"
            "  Bitte öffnen Sie %s in Ihrem Browser.\n"
            "\n"),
    KW_TEXT("webinterface_exit_by_timeout", " Der Korvu Installer wurde wegen längerer Inaktivität geschlossen."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Warnung: Die Spiegelungsfunktion wird möglicherweise aus künftigen Versionen des Korvu Installers entfernt.\n"
            "Wie Sie Mirrors mit dem Dienstprogramm rsync einrichten, erfahren Sie im Knowledge-Base-Artikel unter\n"
            "https://kb.example.com/de/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Zum Beenden ENTER drücken ..."),
    KW_TEXT("download_ext_catalog_feed", "Feed des Erweiterungskatalogs wird heruntergeladen..."),
    KW_TEXT("examine_presetup", "Überprüfung der Komponenten vor dem Update"),
    KW_TEXT("examine_postsetup", "Überprüfung der Komponenten nach dem Update"),
    KW_TEXT("examine_perform", "Komponentenprüfungen werden gestartet..."),
    KW_TEXT("examine_unpassed", "Bei der Komponentenvalidierung wurde mindestens 1 wichtiges Problem gefunden:"),
    KW_TEXT("examine_skip_yesno",
            "Wenn Sie mit der Installation oder dem Upgrade fortfahren, ohne die gefundenen Probleme zu beheben,\n"
            "können Ihre Daten beschädigt werden. \n"),
    KW_TEXT("check_system_packages", "Installierte Pakete überprüfen... "),
    KW_TEXT("read_system_packages", "Informationen über die installierten Pakete abrufen... "),
    KW_TEXT("hostname_check_failed",
            "Ihr Hostname muss zur korrekten IP-Adresse Ihres Servers aufgelöst werden, es sei denn, Sie verwenden Netzwerkadressübersetzung (NAT).\n"
            "\n"
            "Schließen Sie Korvu Installer, beheben Sie das Problem mit der Auflösung des Hostnamens\n"
            "und versuchen Sie die Installation erneut.\n"
            "Sie können die Prüfung des Hostnamens überspringen und die Installation fortsetzen,\n"
            "in diesem Fall kann der Installer jedoch keine erfolgreiche Installation garantieren. \n"),
    KW_TEXT("releases_reporter_no_updates", "Es gibt keine Updates. Die installierten Komponenten sind auf dem neuesten Stand."),
    KW_TEXT("releases_reporter_list_empty", "Es gibt keine passenden Produktversionen."),
    KW_TEXT("components_allready_installed",
            "Sie haben bereits die neueste Version des Produkts bzw. der Produkte und alle ausgewählten Komponenten\n"
            "installiert. Die Installation wird nicht fortgesetzt."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "Die Verwendung nativer Paketmanager (wie yum und zypper) wird von dem zu installierenden\n"
            "Produkt nicht unterstützt.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Nicht benötigte Pakete werden aus dem System entfernt..."),
    KW_TEXT("install_start", "Änderungen werden auf das System angewendet"),
    KW_TEXT("install_remove", "Paket wird entfernt "),
    KW_TEXT("install_install_package", "Paket wird installiert "),
    KW_TEXT("install_install_port", "Port wird installiert "),
    KW_TEXT("install_upgrade_port", "Port wird aktualisiert "),
    KW_TEXT("install_ok", "Die Änderungen wurden erfolgreich angewendet."),
    KW_TEXT("install_error", "Bei der Installation sind Fehler aufgetreten."),
    KW_TEXT("install_again", "Hinweis: Während der Korvu Installer die Pakete installiert hat, wurde ein neuer Produkt-Build veröffentlicht. Möchten Sie ihn installieren?"),
    KW_TEXT("err_port_mtime", "Abrufen der Erstellungszeit des Ports fehlgeschlagen "),
    KW_TEXT("err_stat_file", "Abrufen der Informationen über die Datei %s fehlgeschlagen: %s"),
    KW_TEXT("err_rm_tmpdir", "Achtung: Fehler beim Entfernen des temporären Verzeichnisses "),
    KW_TEXT("err_read_prodsinfo", "Fehler! Lesen der Produktinformationen aus der Datei fehlgeschlagen "),
    KW_TEXT("checking_comps_status", "Installierte Produktkomponenten werden ermittelt."),
    KW_TEXT("err_set_proxyvar", "Warnung: Setzen der Umgebungsvariablen http_proxy fehlgeschlagen."),
    KW_TEXT("checking_deps", "Es wird geprüft, ob die Paketabhängigkeiten aufgelöst sind."),
    KW_TEXT("installling_pkgs", "Pakete werden installiert"),
    KW_TEXT("searching_need_pkgs", "Die zu installierenden Pakete werden ermittelt."),
    KW_TEXT("installing_pkglist", "Die folgenden Pakete werden installiert:"),
    KW_TEXT("err_no_librpm", "Fehler: RPM-Pakete können ohne librpm nicht installiert werden."),
    KW_TEXT("err_comp_version", "Fehler: Die Version der installierten Komponente kann nicht ermittelt werden "),
    KW_TEXT("err_apt_reference", "Warnung: Die Konfigurationsdatei des Korvu Installers enthält einen falschen Verweis auf das APT-Paket-Repository. Daher wird dieses Repository nicht gespiegelt."),
    KW_TEXT("err_rc_param", "Unbekannter Parameter in der rc-Datei: "),
    KW_TEXT("warn_deprecated_option", "Achtung: Die Option '%s' der Befehlszeile oder der Konfigurationsdatei ist veraltet."),
    KW_TEXT("err_chk_md5", "Berechnung der Prüfsumme fehlgeschlagen für die Datei "),
    KW_TEXT("new_build_avail", "Warnung: Ein neuer Produkt-Build ist beim Server verfügbar."),
    KW_TEXT("read_dir_pkglist", "Paketliste wird gelesen aus dem Verzeichnis "),
    KW_TEXT("read_dir_pkginfo", "Informationen über die Pakete vom %s-Verzeichnis werden gelesen..."),
    KW_TEXT("qvagent_using", "Qovara containers wurden erkannt. Baue Verbindung zu QVAgent auf..."),
    KW_TEXT("err_qvagent_connect_rsn", "Achtung: Verbindung zu QVAgent fehlgeschlagen: "),
    KW_TEXT("err_qvagent_connect", "Warnung: Verbindung zu QVAgent fehlgeschlagen."),
    KW_TEXT("qvagent_ready", "Die Verbindung zu QVAgent wurde erfolgreich hergestellt."),
    KW_TEXT("no_base_ob", "Achtung: Auf dem Node wurde kein OB-Template für die Basiskomponente gefunden."),
    KW_TEXT("std_tmpl_detected", "Achtung: Das Produkt kann nicht mit OB-Templates installiert werden, da im Container die Standard-Templates gefunden wurden."),
    KW_TEXT("installing_using_ob", "Die ausgewählte Komponente wird mit OB-Templates installiert."),
    KW_TEXT("qvagent_succeed", "QVAgent hat die Pakete erfolgreich installiert."),
    KW_TEXT("err_qvagent_resp", "Achtung: Von QVAgent wurde eine fehlerhafte Antwort empfangen."),
    KW_TEXT("reading_node_oblist", "Die Liste der auf dem Node verfügbaren OB-Templates wird gelesen..."),
    KW_TEXT("err_read_node_oblist", "Achtung: Die Liste der Templates kann nicht vom Node gelesen werden."),
    KW_TEXT("reading_vps_oblist", "Die Liste der im Container installierten Templates wird gelesen."),
    KW_TEXT("oblist_to_upgrade", "Die folgenden Templates im Container werden aktualisiert:"),
    KW_TEXT("oblist_to_install", "Die folgenden Templates werden im Container installiert:"),
    KW_TEXT("qvagent_new_packages", "Die folgenden neuen Pakete werden im Container installiert:"),
    KW_TEXT("ignored_hostname_chk",
            "Warnung! Die Prüfung des Hostnamens ist fehlgeschlagen.\n"
            "%s\n"
            "Ihr Hostname muss zur korrekten IP-Adresse Ihres Servers aufgelöst werden, außer wenn Sie Network Address Translation (NAT) verwenden.\n"
            "Das Installationsprogramm setzt die Installation ohne Prüfung des Hostnamens fort,\n"
            "es besteht jedoch die Möglichkeit, dass das Produkt nicht ordnungsgemäß installiert wird.\n"),
    KW_TEXT("added_comps_by_deps", "Die folgenden Komponenten werden installiert, da sie von den ausgewählten Komponenten benötigt werden:"),
    KW_TEXT("removed_comps_by_deps", "Die folgenden Komponenten werden entfernt, da sie mit den zur Installation ausgewählten Komponenten in Konflikt stehen oder die zum Entfernen ausgewählten Komponenten benötigen:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: Es wurden keine passenden Lösungen\n"
            "für die \"%s\"-Abhängigkeit gefunden.\n"),
    KW_TEXT("err_pkg_downgrade",
            "Downgrade des Pakets '%s' auf Version %s nicht möglich:\n"
            "  Version %s ist derzeit installiert."),
    KW_TEXT("err_pkg_clash", "Pakete \"%s\" und \"%s\" können nicht gleichzeitig installiert werden"),
    KW_TEXT("err_pkg_fileconfl", "aufgrund des Konflikts mit der Datei \"%s\""),
    KW_TEXT("err_pkg_depconfl", "weil \"%s\" mit \"%s\" in Konflikt steht."),
    KW_TEXT("pkg_select_reason", "Das Paket \"%s\" wurde aufgrund der folgenden Abhängigkeiten ausgewählt:"),
    KW_TEXT("pkg_select_depend", "    \"%s\" von \"%s\""),
    KW_TEXT("deps_report_head", "Folgendes könnte den Fehlschlag der Installation verursachen:"),
    KW_TEXT("deps_long_report",
            "Es sind außerdem weitere Probleme aufgetreten. Details finden Sie\n"
            "in der Protokolldatei: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Warnung: In der Liste der APT-Quellen wurden CD/DVD-Quellen erkannt.\n"
            "Dies kann dazu führen, dass der Korvu Installer hängen bleibt, wenn APT versucht, etwas von der CD/DVD zu installieren."),
    KW_TEXT("major_updates_skipped",
            "Die verfügbaren Updates wurden nicht installiert, da es sich um Haupt-Updates handelt und die Installation solcher Updates im Batchmodus\n"
            "durch die derzeit angewendete Option --disable-major-updates verboten ist.\n"),
    KW_TEXT("confirm_uninstallation", "Möchten Sie %s wirklich entfernen?"),
    KW_TEXT("confirm_uninstallation_title", "Entfernen von %s"),
    KW_TEXT("cancel_uninstallation", "Das Entfernen wurde vom Nutzer abgebrochen."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Möchten Sie einen alten Patch erneut installieren?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled", "Achtung: Sie haben einen Patch installiert, der neuer ist als der in der ausgewählten Installationsquelle verfügbare. Wenn Sie den verfügbaren Patch bei der Aktualisierung der Produktkomponenten erneut installieren oder nicht installieren, kann die Produktinstallation beschädigt werden. Damit das Produkt nach der Aktualisierung funktionsfähig ist, geben Sie eine Installationsquelle mit den neuesten Patches an (z. B. die offizielle). Es wird empfohlen, die Installation abzubrechen und zu einer Installationsquelle mit den neuesten Updates zu wechseln."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "Mit '%s' können Sie die Neuinstallation eines alten Patches erzwingen."),
    KW_TEXT("upgrade_from_not_supported_versions", "Sie können %s nur auf %s oder eine frühere Version upgraden. Wenn Sie auf die neueste Version upgraden möchten, lesen Sie den folgenden Artikel: %s"),
    KW_TEXT("os_win2003_not_supported", "Windows Server 2003 wird von Korvu nicht mehr unterstützt. Gemäß der Lebenszyklusrichtlinie (https://www.example.com/de/legal/lifecycle-policy) empfehlen wir Ihnen, eine neuere Version des Betriebssystems zu verwenden."),
    KW_TEXT("os_win2008_not_supported_product_installed", "Windows Server 2008 wird von Korvu nicht mehr unterstützt. Gemäß der Lebenszyklusrichtlinie (https://www.example.com/de/legal/lifecycle-policy) empfehlen wir Ihnen, eine neuere Version des Betriebssystems zu verwenden. Um Ihre Daten auf einen Server mit einem neueren Betriebssystem zu übertragen, folgen Sie dem Migrationshandbuch unter https://docs.example.com/de/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed", "Windows Server 2008 wird von Korvu nicht mehr unterstützt. Gemäß der Lebenszyklusrichtlinie (https://www.example.com/de/legal/lifecycle-policy) empfehlen wir Ihnen, eine neuere Version des Betriebssystems zu verwenden."),
    KW_TEXT("comps_no_options", "Keine der Komponenten hat Installationseinstellungen."),
};

// Chunk 2: the web pages.
const MessageRow chunk2[] = {
    KW_TEXT("web_caption", "Korvu Installer"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Korvu installieren und aktualisieren mit"),
    KW_TEXT("web_intro2", "Korvu Installer"),
    KW_TEXT("web_language", "Sprache"),
    KW_TEXT("web_user_notice", "Sie müssen sich mit einem Benutzerkonto des Betriebssystems anmelden. Dem Konto muss das Recht zum Installieren von Software zugewiesen sein."),
    KW_TEXT("web_login", "Login-Name"),
    KW_TEXT("web_password", "Passwort"),
    KW_TEXT("web_submit_user", "Anmelden"),
    KW_TEXT("web_copyright_notice", "Alle Rechte vorbehalten."),
    KW_TEXT("web_bad_login", "Sie können nicht angemeldet werden. Prüfen Sie, ob Sie den richtigen Login-Namen und das richtige Passwort eingegeben haben und ob das Benutzerkonto im System vorhanden ist."),
    KW_TEXT("web_login_busy", "Zu viele Anmeldungen aus Ihrem Netzwerk warten auf ihre Prüfung. Versuchen Sie es in einigen Sekunden erneut."),
    KW_TEXT("web_wait_note", "Ihre Systemkonfiguration wird geladen... Dies kann einige Minuten dauern"),
    KW_TEXT("web_selfupgrade_prepare", "Lade die neue Version des Korvu Installers herunter..."),
    KW_TEXT("web_selfupgrade_ready", "Der Korvu Installer wurde aktualisiert."),
    KW_TEXT("web_selfupgrade_autorefresh1", "Diese Seite wird in Kürze automatisch aktualisiert.<br>Wenn Probleme auftreten, besuchen Sie diesen "),
    KW_TEXT("web_selfupgrade_autorefresh2", "Link"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Korvu installieren und aktualisieren"),
    KW_TEXT("web_short_or_intro", "Korvu installieren oder ein Upgrade durchführen"),
    KW_TEXT("web_summary_page", "Übersicht"),
    KW_TEXT("web_preferences_page", "Update-Quelle und Installationseinstellungen"),
    KW_TEXT("web_ins_upg_product", "Produkt installieren oder aktualisieren"),
    KW_TEXT("web_ins_upg_product_rem", "Ein neues Produkt installieren oder ein vorhandenes aktualisieren"),
    KW_TEXT("web_update_components", "Komponenten aktualisieren"),
    KW_TEXT("web_update_components_rem", "Die Komponenten aktualisieren, für die Updates verfügbar sind"),
    KW_TEXT("web_add_components", "Komponenten hinzufügen"),
    KW_TEXT("web_add_components_rem", "Komponenten zu einem installierten Produkt hinzufügen"),
    KW_TEXT("web_add_remove_components", "Komponenten hinzufügen/entfernen"),
    KW_TEXT("web_add_remove_components_rem", "Komponenten eines installierten Produkts hinzufügen/entfernen"),
    KW_TEXT("web_products_summary", "Produktübersicht:"),
    KW_TEXT("web_product_upgrade_avail", "Neueste verfügbare Version:"),
    KW_TEXT("web_product_update_avail", "Komponenten-Updates sind verfügbar"),
    KW_TEXT("web_product_not_installed", "Nicht installiert"),
    KW_TEXT("web_prodversion_details", "Details"),
    KW_TEXT("web_product_details", "Produktbeschreibung"),
    KW_TEXT("web_product_version", "Version"),
    KW_TEXT("web_releases_no_avail", "Für Ihr Betriebssystem <br>( %s ) sind keine Produkte<br> von der ausgewählten Quelle verfügbar.<br><br>Sie können <a href=\"preferences.html\">versuchen, eine andere Quelle zu verwenden</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Durch die Verwendung des Korvu Installers stimmen Sie Folgendem zu:"),
    KW_TEXT("web_terms_conditions", "Geschäftsbedingungen"),
    KW_TEXT("web_warn_server", "Der Update-Server ist derzeit nicht erreichbar. Daher können keine Informationen über verfügbare und bereits installierte Produkte und Updates angezeigt und keine Vorgänge ausgeführt werden."),
    KW_TEXT("web_try_reconnect", "Erneut verbinden"),
    KW_TEXT("web_warn_server_or", "oder"),
    KW_TEXT("web_check_settings", "die Einstellungen des Update-Servers prüfen"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Quelle für Korvu und Updates"),
    KW_TEXT("web_download_from", "Installationsdateien herunterladen von"),
    KW_TEXT("web_official_server", "Offizieller Korvu Update-Server"),
    KW_TEXT("web_mirror_server", "Mirror-Server"),
    KW_TEXT("web_local_media", "Lokale Medien"),
    KW_TEXT("web_storage_directory", "Installationsdateien speichern in Verz."),
    KW_TEXT("web_mirror_url", "URL zum Verzeichnis mit der .inf3-Datei "),
    KW_TEXT("web_local_path", "Absoluter Pfad zur .inf3-Datei "),
    KW_TEXT("web_proxy_using", "Verbindung über einen Proxy-Server herstellen"),
    KW_TEXT("web_proxy_address", "Proxyadresse und Port"),
    KW_TEXT("web_proxy_auth", "Authentifizierung erforderlich"),
    KW_TEXT("web_freebsd_ports", "FreeBSD-Ports"),
    KW_TEXT("web_ports_snapshot", "Ports-Snapshot verwenden"),
    KW_TEXT("web_ports_product_sn", "Den mit dem Produkt gelieferten Ports-Snapshot verwenden"),
    KW_TEXT("web_ports_tarball", "URL zum Tarball der FreeBSD-Ports-Sammlung"),
    KW_TEXT("web_ports_unpack_dir", "Ports-Sammlung in ein Verzeichnis entpacken"),
    KW_TEXT("web_ports_cvsup", "Ports mit dem Dienstprogramm cvsup aktualisieren"),
    KW_TEXT("web_ports_cvsup_url", "von URL"),
    KW_TEXT("web_mastersite_override", "Den Standardort für Distributionsdateien durch Folgendes überschreiben"),
    KW_TEXT("web_mastersite_hint", "Eine URL oder ein lokaler Pfad pro Zeile"),
    KW_TEXT("web_installer_settings", "Einstellungen des Installationsprogramms"),
    KW_TEXT("web_interface_language", "Sprache der Oberfläche"),
    KW_TEXT("web_save_preferences", "Speichern"),
    KW_TEXT("web_discard_changes", "Änderungen verwerfen"),
    KW_TEXT("web_required_preferences", " - Pflichtfelder"),
    KW_TEXT("web_bad_fields_values", "Einige Felder enthalten ungültige Werte. Bitte geben Sie gültige Werte an."),
    KW_TEXT("web_field_locked_by_vendor", "Dieses Feld wurde vom Hersteller gesperrt."),
    KW_TEXT("web_enable_source_edit_hint", "Aktivieren Sie es, indem Sie die Option 'SOURCE' aus der Konfigurationsdatei des Korvu Installers entfernen."),
    KW_TEXT("web_source_change_hint", "Es wird nicht empfohlen, die Installations- und Update-Quelle zu ändern, es sei denn, Sie führen eine Neuinstallation durch oder aktualisieren ein Produkt auf eine andere Version."),
    KW_TEXT("web_select_products", "Wählen Sie die Produkte aus, die Sie installieren oder aktualisieren möchten:"),
    KW_TEXT("web_select_installation_types", "Wählen Sie die Installationstypen für die Produkte aus:"),
    KW_TEXT("web_preview_components", "Komponentenauswahl anzeigen"),
    KW_TEXT("web_install_version", "Version installieren:"),
    KW_TEXT("web_installation_type", "Installationstyp:"),
    KW_TEXT("web_upgrade_to", "Upgrade auf:"),
    KW_TEXT("web_continue", "Fortfahren"),
    KW_TEXT("web_back", "Zurück"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "Ich bestätige, dass ich ungeachtet der gefundenen Probleme fortfahren will."),
    KW_TEXT("web_select_checkbox_to_continue", "Aktivieren Sie die Checkbox, um mit der Installation fortzufahren."),
    KW_TEXT("web_cancel_installation", "Installation abbrechen"),
    KW_TEXT("web_cancel_upgrade", "Upgrade abbrechen"),
    KW_TEXT("web_products_allready_installed", "Sie haben bereits die neuesten Produktversionen installiert. Die Installation wird nicht fortgesetzt."),
    KW_TEXT("web_products_installed_success", "Alle Vorgänge mit Produkten und Komponenten wurden erfolgreich abgeschlossen."),
    KW_TEXT("web_bestwith_intro", "Die ausgewählten Produktversionen arbeiten nicht gut zusammen. Wir empfehlen, die Produktversionen wie folgt auszuwählen:"),
    KW_TEXT("web_bestwith_outtro", "Wählen Sie andere Produktversionen aus oder klicken Sie auf Fortfahren, um mit den ausgewählten Produktversionen fortzufahren."),
    KW_TEXT("web_works_better", " arbeitet besser mit "),
    KW_TEXT("web_instead_of", "Ihre Auswahl: "),
    KW_TEXT("web_iup_cancel_confirm", "Die Produktinstallation ist noch nicht abgeschlossen.\\nDennoch abbrechen?"),
    KW_TEXT("web_components_intro", "Wählen Sie die Komponenten aus, die Sie installieren oder aktualisieren möchten, und deaktivieren Sie die Kontrollkästchen der Komponenten, die Sie nicht benötigen. Wenn eine neue Produktversion alternative Komponenten bietet, ist die Komponente, die Sie derzeit verwenden, mit einem Sternchen (*) markiert."),
    KW_TEXT("web_components_add", "Wählen Sie die Komponenten aus, die Sie installieren oder entfernen möchten. Um die Installation oder das Entfernen einer Komponente abzubrechen, wählen Sie ihren ursprünglichen Zustand aus."),
    KW_TEXT("web_components_update", "Unten finden Sie eine Liste der Komponenten, für die Updates verfügbar sind. Wählen Sie die Komponenten aus, die Sie aktualisieren möchten:"),
    KW_TEXT("web_components_all_select", "Alle auswählen"),
    KW_TEXT("web_components_all_deselect", "Auswahl aufheben"),
    KW_TEXT("web_show_only_installed", "Nur nicht installierte Komponenten anzeigen"),
    KW_TEXT("web_add_components_intro", "Produktkomponenten hinzufügen und entfernen"),
    KW_TEXT("web_update_components_intro", "Produktkomponenten aktualisieren"),
    KW_TEXT("web_components_deps_intro1", "Die Installation der ausgewählten Komponenten erfordert, dass auch die folgenden Komponenten installiert werden:"),
    KW_TEXT("web_components_deps_outtro", "Klicken Sie auf \"Fortfahren\", um alle erforderlichen Komponenten zu installieren. Zum Abbrechen deaktivieren Sie deren Kontrollkästchen oder wählen Sie die entsprechende Option in der Aktionsliste."),
    KW_TEXT("web_components_deps_remove_intro1", "Die folgenden Komponenten hängen von den Komponenten ab, die Sie entfernen möchten, oder stehen in Konflikt mit Komponenten, die Sie installieren möchten:"),
    KW_TEXT("web_components_deps_remove_outtro", "Um die Änderung abzuschließen, entfernen Sie auch die abhängigen oder in Konflikt stehenden Komponenten, oder brechen Sie einzelne Änderungen ab, indem Sie die entsprechende Option in der Aktionsliste wählen."),
    KW_TEXT("web_components_deps_conflict_intro", "Die Anforderungen zur Installation oder Entfernung der folgenden Komponenten stehen miteinander in Konflikt:"),
    KW_TEXT("web_components_deps_conflict_outro", "Alle Konflikte müssen gelöst werden, bevor das Update fortgesetzt werden kann: Wählen Sie eine oder mehrere der aufgeführten Komponenten ab. Nachdem Sie diesen Konflikt gelöst und auf \"Fortfahren\" geklickt haben, werden möglicherweise weitere Konflikte angezeigt."),
    KW_TEXT("web_cancel_modifying", "Änderung abbrechen"),
    KW_TEXT("web_cancel_updating", "Aktualisierung abbrechen"),
    KW_TEXT("web_install_product_legend1", "Status der Komponenten: "),
    KW_TEXT("web_install_product_legend2", "installiert"),
    KW_TEXT("web_install_product_legend3", "Updates verfügbar"),
    KW_TEXT("web_install_product_legend4", "nicht installiert"),
    KW_TEXT("web_ac_cancel_confirm", "Das Hinzufügen oder Entfernen von Komponenten ist noch nicht abgeschlossen.\\nWollen Sie den Vorgang dennoch abbrechen?"),
    KW_TEXT("web_uc_cancel_confirm", "Die Aktualisierung der Komponenten ist noch nicht abgeschlossen.\\nWollen Sie den Vorgang dennoch abbrechen?"),
    KW_TEXT("web_components_to_be_installed", "installieren"),
    KW_TEXT("web_components_to_be_removed", "entfernen"),
    KW_TEXT("web_components_dropdown_leave_installed", "Installiert lassen"),
    KW_TEXT("web_components_dropdown_delete", "Entfernen"),
    KW_TEXT("web_components_dropdown_do_not_install", "Nicht installieren"),
    KW_TEXT("web_components_dropdown_to_install", "Installieren"),
    KW_TEXT("web_components_uninstall_not_supported", "Kann nicht entfernt werden"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} von #{total} ausgewählt)"),
    KW_TEXT("web_components_params", "Einige für die Installation oder Aktualisierung ausgewählte Komponenten erfordern die Angabe bestimmter Parameter. Alle Felder sind Pflichtfelder."),
    KW_TEXT("web_global_params", "Einstellungen für alle ausgewählten Produkte"),
    KW_TEXT("web_bad_param_values", "Einige Felder sind leer oder enthalten ungültige Werte. Bitte geben Sie gültige Werte an."),
    KW_TEXT("web_params_note", "Alle Felder sind Pflichtfelder"),
    KW_TEXT("web_install_cancel_confirm", "Die Produktinstallation ist noch nicht abgeschlossen.\\nDennoch abbrechen?"),
    KW_TEXT("web_progress_waiting", "Warten..."),
    KW_TEXT("web_inprogress", "Wird ausgeführt..."),
    KW_TEXT("web_progress_caption", "Verarbeitete Produkte:"),
    KW_TEXT("web_operations_log", "Vorgangsprotokoll:"),
    KW_TEXT("web_progress_inactivity", "Hinweis: Der Korvu Installer wird nach 30 Minuten Inaktivität automatisch geschlossen. Um in diesem Fall weiter mit dem Installer zu arbeiten, müssen Sie den Installer erneut starten."),
    KW_TEXT("web_err_pl_responce", "Abrufen der Produktliste fehlgeschlagen."),
    KW_TEXT("web_err_pl_responce_no_root", "Ungültige Antwort vom Backend: kein Stammelement."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Ungültige Antwort vom Backend: falsches Stammelement."),
    KW_TEXT("web_err_pl_responce_no_status", "Ungültige Antwort vom Backend: Das Statusattribut fehlt."),
    KW_TEXT("web_err_pl_responce_no_products", "Ungültige Antwort vom Backend: Die Produktliste fehlt."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Ungültige Antwort vom Backend: Der Produktname fehlt."),
    KW_TEXT("web_err_pl_responce_no_prodid", "Ungültige Antwort vom Backend: Die Produkt-ID fehlt."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "WICHTIG: Dieses Upgrade kann nicht durch die Installation einer früheren Korvu-Version rückgängig gemacht werden."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "Um die aktuelle Version später wiederherstellen zu können, erstellen Sie vor dem Upgrade ein Backup des gesamten Servers."),
    KW_TEXT("web_customer_feedback", "Ich möchte Korvu helfen, noch bessere Produkte zu entwickeln, indem ich Informationen über Probleme bei Installation und Upgrade sowie über andere auftretende Probleme sende."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "Ich möchte den alten Patch erneut installieren (wenn ich dieses Kontrollkästchen deaktiviere, wird die Neuinstallation des Patches übersprungen)"),
    KW_TEXT("web_confirm_continue_upgrade", "Ich bestätige, dass ich mit dem Upgrade fortfahren will."),
};

// Chunk 3: errors and the checks of component settings.
const MessageRow chunk3[] = {
    KW_TEXT("err_csv_no_quote",
            "Falsch erstellte kommagetrennte Liste. \n"
            "Wenn Sie Werte angeben, die Leerstellen enthalten, \n"
            "setzen Sie jeden Wert in doppelte Anführungszeichen."),
    KW_TEXT("err_no_debpartver", "Ein interner Fehler ist in DebVersion, Zeile &lt;Zeile Nummer&gt;, aufgetreten."),
    KW_TEXT("err_exec_pipefail", "Die Pipes für die interne Kommunikation zwischen Prozessen konnten nicht erstellt werden."),
    KW_TEXT("err_exec_forkfail", "Ausführung eines externen Befehls fehlgeschlagen: Fork-Operation fehlgeschlagen."),
    KW_TEXT("err_exec_systemfail", "Ein externer Befehl konnte nicht ausgeführt werden: Die System()-Operation ist fehlgeschlagen."),
    KW_TEXT("err_exec_execfail", "Ein externer Befehl konnte nicht ausgeführt werden: Die exec()-Operation ist fehlgeschlagen."),
    KW_TEXT("err_exec_pipenoblock", "Umschalten einer Pipe in den Non-Blocking-Modus beim Lesen der Ausgabe eines externen Befehls fehlgeschlagen."),
    KW_TEXT("err_exec_pipenoread", "Die Ausgabe eines externen Befehls konnte nicht gelesen werden:"),
    KW_TEXT("err_exec_signal", "Der ausgeführte Prozess wurde aufgrund eines nicht behandelten Signals vom System beendet."),
    KW_TEXT("err_exec_cmd_not_found", "Der externe Befehl %s konnte nicht ausgeführt werden: Befehl nicht gefunden"),
    KW_TEXT("err_empty_output", "Vom Dienstprogramm %s wurden keine Daten empfangen."),
    KW_TEXT("err_lock_get", "Sperrung der Datei &lt;file name&gt; aufgrund eines Systemfehlers fehlgeschlagen."),
    KW_TEXT("err_lock_locked", "Der Korvu Installer wird bereits ausgeführt."),
    KW_TEXT("err_lock_file", "Sperrung der Datei %s aufgrund eines Systemfehlers fehlgeschlagen: %s"),
    KW_TEXT("err_lock_shutdown", "Die Datei %s kann nicht entsperrt werden"),
    KW_TEXT("err_bad_semnum", "Ein Fehler trat beim Versuch auf, eine Datei zu sperren. Fehler in Lock, Zeile .."),
    KW_TEXT("err_lock_failed", "Sperrung der Datei %s: %s fehlgeschlagen"),
    KW_TEXT("err_unlock_failed", "Entsperrung der Datei %s: %s fehlgeschlagen"),
    KW_TEXT("err_lock_test", "Es kann nicht geprüft werden, ob die Datei %s gesperrt ist: %s"),
    KW_TEXT("err_non_digit", "Ungültiges Zahlenformat."),
    KW_TEXT("err_vendor_define", "Der Hersteller des Betriebssystems kann nicht ermittelt werden."),
    KW_TEXT("err_opsys_define", "Der Typ des Betriebssystems kann nicht ermittelt werden, oder das Betriebssystem wird von dieser Version des Korvu Installers nicht unterstützt."),
    KW_TEXT("err_define_osversion", "Die Version des Betriebssystems kann nicht ermittelt werden."),
    KW_TEXT("err_define_os_unameversion", "Die Version des Betriebssystems kann nicht anhand der Kernel-Kennung ermittelt werden."),
    KW_TEXT("err_define_osarch", "Die Architektur des Betriebssystems kann nicht ermittelt werden."),
    KW_TEXT("err_bad_pkgtag", "Die Konfigurationsdatei des Korvu Installers enthält einen Fehler."),
    KW_TEXT("err_basepkg_noread", "Interner Fehler: Die readInfo()-Methode wird von der Klasse Package nicht unterstützt"),
    KW_TEXT("err_cache_pkgvers", "In der Paketbeschreibung fehlt die Versionsnummer."),
    KW_TEXT("err_cache_semicolon", "Falsch erstellter Eintrag in der Paketbeschreibung: Das zweite Zeichen ist kein Doppelpunkt."),
    KW_TEXT("err_cache_shortline",
            "Falsch erstellte Paketbeschreibung:\n"
            "Eine Zeile ist zu kurz, um eine Beschreibung zu sein."),
    KW_TEXT("err_cache_multitag", "Doppelte Einträge in der Paketbeschreibung."),
    KW_TEXT("err_cache_descend", "Falsch erstellte Paketbeschreibung."),
    KW_TEXT("err_cache_unexpend", "Die Datei ist unvollständig"),
    KW_TEXT("err_deps_nochance", "Die ausgewählten Komponenten können aufgrund von Problemen mit Paketabhängigkeiten nicht installiert werden."),
    KW_TEXT("err_bad_deps", "Die ausgewählten Komponenten können aufgrund von Problemen mit Paketabhängigkeiten nicht installiert werden."),
    KW_TEXT("err_deps_badpkg", "Mit der Installation kann erst fortgefahren werden, wenn das Paket %s vom System entfernt wurde."),
    KW_TEXT("err_deps_resolve_build", "Das Paket \"%s\" kann nicht installiert werden."),
    KW_TEXT("err_deps_install_build",
            "Die Abhängigkeit für \"%s\", die\n"
            " vom Paket \"%s\" benötigt wird, konnte nicht aufgelöst werden."),
    KW_TEXT("err_bad_regexp", "Der reguläre Ausdruck '%s' konnte nicht kompiliert werden: %s"),
    KW_TEXT("err_bad_match_arg", "Interner Fehler im Installer: Das Argument NULL wurde anstelle einer Zeichenkette angegeben (Regexp:match(), Zeile 31)."),
    KW_TEXT("err_regexp_nomem", "Bei der Suche mit einem regulären Ausdruck war nicht genügend Arbeitsspeicher im System vorhanden."),
    KW_TEXT("err_bad_subexpr", "Aufruf der Funktion getNumSubexpr fehlgeschlagen: Diese Funktion akzeptiert nur reguläre Ausdrücke, die Teilausdrücke enthalten."),
    KW_TEXT("err_bad_subexpr2", "Aufruf der Funktion matchSub fehlgeschlagen: Diese Funktion akzeptiert nur reguläre Ausdrücke, die Teilausdrücke enthalten."),
    KW_TEXT("err_regexp_nomem2", "Bei der Suche mit einem regulären Ausdruck war nicht genügend Arbeitsspeicher im System vorhanden."),
    KW_TEXT("err_bad_submatch", "Aufruf der Funktion getMatch fehlgeschlagen: Diese Funktion akzeptiert nur reguläre Ausdrücke, die Teilübereinstimmungen unterstützen."),
    KW_TEXT("err_badmatch", "Aufruf der Funktion getMatch fehlgeschlagen: Diese Funktion unterstützt keine Teilausdrücke. Teilausdrücke erfordern die Funktion matchSub."),
    KW_TEXT("err_rpm_read_config", "Initialisierung der RPM-Bibliothek fehlgeschlagen."),
    KW_TEXT("err_deb_info_brief",
            "Die Informationen über die im System installierten Pakete können nicht abgerufen werden:\n"
            "Lesen der Ausgabe des Dienstprogramms dpkg-query fehlgeschlagen."),
    KW_TEXT("err_deb_info_apt_cache", "Die Informationen über das Paket %s konnten nicht aus dem apt-Repository abgefragt werden."),
    KW_TEXT("err_pkg_info_brief",
            "Die Informationen über die im System installierten Pakete können nicht abgerufen werden:\n"
            "Lesen der Ausgabe des Dienstprogramms pkg_info fehlgeschlagen."),
    KW_TEXT("err_rpm_info_brief",
            "Die Informationen über die im System installierten Pakete können nicht abgerufen werden:\n"
            "Lesen der Ausgabe des Dienstprogramms rpm fehlgeschlagen."),
    KW_TEXT("err_rpm_info_full", "Die detaillierten Informationen über die im System installierten Pakete können nicht abgerufen werden:"),
    KW_TEXT("err_rpm_info_full_read",
            "Die detaillierten Informationen über die im System installierten Pakete können nicht abgerufen werden:\n"
            "Öffnen der Ausgabe des Dienstprogramms rpm fehlgeschlagen."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Die detaillierten Informationen über die im System installierten Pakete können nicht abgerufen werden:\n"
            "Lesen der Ausgabe des Dienstprogramms rpm fehlgeschlagen."),
    KW_TEXT("err_msi_info_brief",
            "Die Informationen über die im System installierten Pakete konnten nicht abgerufen werden: \n"
            "Lesen der Liste der installierten MSI-Pakete fehlgeschlagen."),
    KW_TEXT("err_spsepval",
            "In der Zeile '%s' liegt ein Syntaxfehler vor:\n"
            "Sie sollten die Werte durch Leerstellen trennen."),
    KW_TEXT("err_empty_version", "Die Version ist nicht angegeben. Fehler in Version, Zeile 91."),
    KW_TEXT("err_curl_init", "Initialisierung der 'curl'-Bibliothek fehlgeschlagen."),
    KW_TEXT("err_srcs_empty", "Die Pakete konnten nicht abgerufen werden, da Sie nicht angegeben haben, woher die Pakete heruntergeladen werden sollen."),
    KW_TEXT("err_curl_setup", "Einrichtung der 'curl'-Bibliothek für das Herunterladen des Pakets fehlgeschlagen."),
    KW_TEXT("err_pkg_dwnld",
            "Fehler beim Herunterladen der Datei %s: \n"
            "%s"),
    KW_TEXT("err_misfile", "Die Datei %s wurde nicht gefunden."),
    KW_TEXT("err_source_name", "Der Dateiname '%s' führt aus der Installationsquelle %s hinaus."),
    KW_TEXT("err_download_limit", "Das Herunterladen von %s wurde abgebrochen: Die Datei ist größer als %s Bytes, das Höchste, was für sie angenommen wird."),
    KW_TEXT("err_mk5check", "Die MD5-Prüfsumme der Datei %s stimmt nicht mit dem in der Konfigurationsdatei angegebenen Wert überein."),
    KW_TEXT("err_malfrm_src", "Sie haben eine zusätzliche Quelle unkorrekt angegeben."),
    KW_TEXT("err_date_get", "Systemdatum und -uhrzeit können nicht abgerufen werden."),
    KW_TEXT("err_no_space", "Im Verzeichnis %s ist nicht genügend freier Speicherplatz vorhanden."),
    KW_TEXT("err_no_space2", "Die Datei konnte nicht heruntergeladen werden, vermutlich wegen unzureichenden freien Speicherplatzes.\n"),
    KW_TEXT("err_pkgread", "Die Paketdatei %s konnte nicht gelesen werden."),
    KW_TEXT("err_ungzip_repodata_primary", "Die Datei %s kann nicht entpackt werden:"),
    KW_TEXT("err_repodata_badnumber", "Ungültiges Zahlenformat in der Datei %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Die Datei %s kann nicht entpackt werden:"),
    KW_TEXT("err_metadata_limit", "Die Repository-Metadatendatei %s ist größer als %s Bytes, das Höchste, was für sie angenommen wird; die Einstellung MAX_METADATA_SIZE in .kitwrightrc hebt diese Grenze an."),
    KW_TEXT("err_metadata_unpack_limit", "Die Repository-Metadatendatei %s ergibt entpackt mehr als %s Bytes, das Höchste, was für sie angenommen wird; die Einstellung MAX_METADATA_SIZE in .kitwrightrc hebt diese Grenze an."),
    KW_TEXT("err_metadata_xml", "Die Repository-Metadatendatei %s kann nicht gelesen werden: %s."),
    KW_TEXT("err_repodata_sync", "Die Repodata-Konfigurationsdateien %s und %s enthalten Paketlisten, die nicht übereinstimmen."),
    KW_TEXT("err_repodata_checksum", "Die Datei %s der Paketquelle %s stimmt nicht mit ihrer Prüfsumme in repomd.xml überein."),
    KW_TEXT("err_repodata_sync2", "Die Repodata-Konfigurationsdateien %s und %s enthalten Paketlisten, die nicht übereinstimmen."),
    KW_TEXT("err_repodata_depname",
            "Fehler im Repodata-Repository '%s'.\n"
            "Ein Abhängigkeitsname fehlt."),
    KW_TEXT("err_repodata_badcond", "Fehler im Repodata-Repository '%s': Unbekannte Bedingung '%s' in der Abhängigkeitsbeschreibung."),
    KW_TEXT("err_repodata_entries", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Das Paket '%s' hat mehr als %s Einträge in seiner Liste %s%s, das Höchste, was für eine Liste eines Pakets angenommen wird."),
    KW_TEXT("err_repodata_entry_bytes", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Die Abhängigkeiten des Pakets '%s' umfassen mehr als %s Bytes, das Höchste, was für ein Paket angenommen wird; die Grenze wird in seiner Liste %s%s überschritten."),
    KW_TEXT("err_repodata_document_entries", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Bis zum Paket '%s' hat sie mehr als %s Abhängigkeitseinträge, das Höchste, was für ein Dokument angenommen wird; die Grenze wird in der Liste %s dieses Pakets%s überschritten."),
    KW_TEXT("err_repodata_document_bytes", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Bis zum Paket '%s' umfassen ihre Abhängigkeiten mehr als %s Bytes, das Höchste, was für ein Dokument angenommen wird; die Grenze wird in der Liste %s dieses Pakets%s überschritten."),
    KW_TEXT("err_repodata_document_files", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Bis zum Paket '%s' führt sie mehr als %s Dateien auf%s, das Höchste, was für ein Dokument angenommen wird."),
    KW_TEXT("err_repodata_document_versions", "Die Repository-Metadatendatei %s kann nicht gelesen werden: Bis zum Paket '%s' nennen ihre Abhängigkeiten mehr als %s verschiedene Versionen%s, das Höchste, was für ein Dokument angenommen wird."),
    KW_TEXT("err_syscache_open", "Öffnen der Datei %s fehlgeschlagen."),
    KW_TEXT("err_syscache_read", "Lesen einer Paketbeschreibung aus der Datei %s fehlgeschlagen."),
    KW_TEXT("err_no_cm", "Interner Fehler in SourceSysStd, Zeile 36: Das ComponentManager-Objekt fehlt."),
    KW_TEXT("err_mkdir", "Erstellung des Verzeichnisses %s: %s fehlgeschlagen"),
    KW_TEXT("err_rmfile1", "Die Datei %s kann nicht gelöscht werden, da es sich um ein Verzeichnis handelt."),
    KW_TEXT("err_rmfile2", "Löschen der Datei %s: %s fehlgeschlagen"),
    KW_TEXT("err_rmdir", "Löschen des Verzeichnisses %s: %s fehlgeschlagen"),
    KW_TEXT("err_rename", "Die Datei %s konnte nicht in %s umbenannt werden: %s"),
    KW_TEXT("err_copy1", "Die Datei %s kann nicht kopiert werden, da keine solche Datei vorhanden ist."),
    KW_TEXT("err_copy2", "Die Datei %s kann nicht kopiert werden, da ein Verzeichnis %s vorhanden ist, aber keine Datei."),
    KW_TEXT("err_copy3", "Die Datei %s kann nicht nach %s kopiert werden, da bereits eine Datei mit diesem Namen vorhanden ist."),
    KW_TEXT("err_opendir", "Öffnen des Verzeichnisses %s: %s fehlgeschlagen"),
    KW_TEXT("err_fileread1", "Öffnen der Datei %s: %s fehlgeschlagen."),
    KW_TEXT("err_filewrite1", "Öffnen der Datei %s zum Schreiben: %s fehlgeschlagen."),
    KW_TEXT("err_fileread2", "Lesen der Datei %s: %s fehlgeschlagen."),
    KW_TEXT("err_filewrite2", "Schreiben in die Datei %s: %s fehlgeschlagen."),
    KW_TEXT("err_open_missingdir", "Das Verzeichnis %s wurde nicht gefunden."),
    KW_TEXT("err_prodpkg_read", "Lesen der Informationen über die Produktpakete fehlgeschlagen."),
    KW_TEXT("err_download_mkdir", "Das Verzeichnis %s kann nicht erstellt werden."),
    KW_TEXT("err_download_dir_unsafe",
            "Das Verzeichnis %s kann heruntergeladene Pakete nicht sicher aufbewahren: %s gehört nicht root oder andere Benutzer können darin schreiben.\n"
            "Wählen Sie mit der Option --target ein Verzeichnis, in das nur root schreiben kann."),
    KW_TEXT("err_path_link",
            "Die Datei %s wird nicht geschrieben: Ihr Pfad führt über den symbolischen Link %s, den ein anderes Konto als root angelegt oder dorthin verschoben haben kann."),
    KW_TEXT("err_std_fn_not_match_re", "Der Name der Paketdatei %s ist unkorrekt."),
    KW_TEXT("err_util_exec", "Ausführung des Dienstprogramms %s fehlgeschlagen."),
    KW_TEXT("err_file_create", "Die Datei %s konnte nicht erstellt werden"),
    KW_TEXT("err_bad_component", "Sie haben in der Beschreibung einer Komponente keinen Komponentennamen angegeben."),
    KW_TEXT("err_self_upgrade_no_md5sum", "Die MD5-Prüfsumme für die neue Binärdatei des Korvu Installers konnte nicht heruntergeladen werden."),
    KW_TEXT("err_selfupg_avail_ver_too_low", "Die heruntergeladene Version %s ist für die Installation des ausgewählten Produkts nicht geeignet"),
    KW_TEXT("err_unable_to_satisfy_version",
            "Die erforderliche Version '%s' konnte nicht auf dem Server gefunden werden.\n"
            "Dies kann an einem Konfigurationsfehler der Installationsquelle liegen."),
    KW_TEXT("err_self_upgrade_failed", "Die erforderliche Version von Korvu Installer konnte nicht abgerufen werden: "),
    KW_TEXT("err_unkn_comp_status", "Der Produktkomponente wurde ein unbekannter Code zugewiesen."),
    KW_TEXT("err_inf3_parse",
            "Syntaxfehler in der Datei %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "In der Datei %s wurde kein XML-Stammelement gefunden"),
    KW_TEXT("err_inf3_nonprod",
            "Syntaxfehler in der Datei %s:\n"
            "Das Stammelement ist falsch benannt."),
    KW_TEXT("err_inf3_noid", "Das Attribut 'id' des Stammelements wurde in der Datei %s nicht gefunden"),
    KW_TEXT("err_prod_keypkg", "Die Liste der Hauptpakete des Produkts wurde in der Datei %s nicht gefunden"),
    KW_TEXT("err_inf3_norel", "In der Datei %s gibt es keine Liste der Produktrelease-Versionen"),
    KW_TEXT("err_inf3_relid", "Das Releaseversions-Attribut 'id' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_relname", "Das Releaseversions-Attribut 'name' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_relver", "Das Releaseversions-Attribut 'version' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_upgalw", "Das Releaseversions-Attribut 'upgrade_allowed_from' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_vndr", "Das Build-Attribut 'os_vendor' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_osname", "Das Build-Attribut 'os_name' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_osver", "Das Build-Attribut 'os_version' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_osarch", "Das Build-Attribut 'os_arch' wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_inf3_bcfg", "Das 'config'-Build-Attribut wurde in der Datei %s nicht gefunden, bei %s"),
    KW_TEXT("err_missing_attr", "Das Attribut %s wurde nicht gefunden."),
    KW_TEXT("err_inf_fname", "Das 'config'-Build-Attribut ist leer."),
    KW_TEXT("err_config_parse",
            "Syntaxfehler in der Datei %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Das Stammelement in der Datei %s ist falsch benannt"),
    KW_TEXT("err_ports_file", "Die Liste der Ports-Archive wurde in der Datei %s nicht gefunden"),
    KW_TEXT("err_binf3_comps", "Die Liste der Produktkomponenten wurde in der Datei %s nicht gefunden"),
    KW_TEXT("err_binf3_compkey", "Die Liste der Hauptpakete der Komponente %s ist leer."),
    KW_TEXT("err_binf3_nocomps2", "Die Liste der Produktkomponenten ist leer."),
    KW_TEXT("err_comp_instalr", "Die Komponente %s ist bereits installiert."),
    KW_TEXT("err_comp_uninstall_not_supported", "Die Komponente %s kann nicht entfernt werden."),
    KW_TEXT("err_comp_notavail", "Die Komponente %s ist nicht verfügbar."),
    KW_TEXT("err_comp_required",
            "Die Komponente %s kann nicht ausgeschlossen werden:\n"
            "Es handelt sich um eine erforderliche Komponente."),
    KW_TEXT("err_comprem_required",
            "Die Komponente %s kann nicht entfernt werden:\n"
            "Es handelt sich um eine erforderliche Komponente."),
    KW_TEXT("err_no_comps_selected", "Es wurden keine Komponenten für die Installation angegeben."),
    KW_TEXT("err_no_inst_types", "Für bereits installierte Produkte können Sie keinen Installationstyp auswählen."),
    KW_TEXT("err_no_diskspace", "Es ist nicht genügend freier Speicherplatz im Verzeichnis %s vorhanden. Sie müssen %s Megabyte freigeben."),
    KW_TEXT("err_misheaders", "Die Konfigurationsdateien %s und %s des Korvu Installers enthalten Paketlisten, die nicht übereinstimmen."),
    KW_TEXT("err_mispkg", "Das Paket %s wurde in keinem der Paket-Repositories gefunden und kann nicht installiert werden."),
    KW_TEXT("err_incompatible_products", "Die Produkte '%s' und '%s' können nicht auf demselben Server installiert werden."),
    KW_TEXT("err_build_incomp", "Die Build-Version, die Sie installieren wollten, ist für Ihr Betriebssystem nicht geeignet."),
    KW_TEXT("err_rel_notfound",
            "Die angegebene Release-Version ist auf dem Server nicht vorhanden.\n"
            "Um festzustellen, welche Release-Versionen verfügbar sind, müssen Sie den Korvu Installer mit der Option --show-releases oder mit dem Befehl 'list' starten."),
    KW_TEXT("err_rel_notsuit", "Die ausgewählte Release-Version kann nicht installiert werden, da bereits eine neuere Version des Produkts installiert ist."),
    KW_TEXT("err_rel_notsupp", "Die ausgewählte Release-Version ist für Ihr Betriebssystem nicht verfügbar."),
    KW_TEXT("err_no_prod_rel_id_advice", "Führen Sie den Korvu Installer mit der Option --show-releases oder dem Befehl 'list' aus, um die Liste der Produkte und ihrer neuesten zur Installation verfügbaren Produktversionen zu erhalten. Verwenden Sie die Option --show-all-releases oder den Befehl 'list-all', um die Liste aller Produkte und ihrer Release-Versionen aus der Installationsquelle zu erhalten."),
    KW_TEXT("err_no_product_id", "In der Installationsquelle gibt es kein Produkt mit der ID '%s'."),
    KW_TEXT("err_no_release_id", "In der Installationsquelle gibt es keine Version mit der ID '%s' des Produkts '%s'."),
    KW_TEXT("err_build_notfound",
            "Das angegebene Produkt-Build ist nicht verfügbar.\n"
            "Geben Sie mit der Option --mirror-os einen anderen Build an."),
    KW_TEXT("err_mirror_distfiles", "Herunterladen des distfiles-Index fehlgeschlagen."),
    KW_TEXT("err_md5_pre", "Die MD5-Prüfsumme für die Datei %s kann nicht berechnet werden."),
    KW_TEXT("err_bad_prodverfile", "Die Produktbeschreibungsdatei %s enthält einen Fehler."),
    KW_TEXT("err_bad_keypackages", "Erstellung einer Liste der Hauptpakete der Produktkomponente '%s' fehlgeschlagen."),
    KW_TEXT("err_empty_comp", "Die Komponente %s enthält keine Pakete."),
    KW_TEXT("err_component_not_resolved", "Im Korvu Installer, component.h, Zeile 47, ist ein interner Fehler aufgetreten."),
    KW_TEXT("err_radiogroup_multiselect", "Die Komponenten %s und %s gehören zur selben Optionsgruppe und können nicht gleichzeitig ausgewählt werden."),
    KW_TEXT("err_ext_catalog_collect_packages", "Die Pakete des Erweiterungskatalogs konnten nicht gesammelt werden: %s."),
    KW_TEXT("err_get_port_version", "Die Version des Ports %s wurde nicht gefunden."),
    KW_TEXT("err_port_makefile", "Die Datei %s/Makefile kann nicht gelesen werden. "),
    KW_TEXT("err_pkg_readinfo", "Die Beschreibung des Pakets %s konnte nicht gelesen werden."),
    KW_TEXT("err_open_port_makefile", "Das Makefile des Ports %s konnte nicht geöffnet werden."),
    KW_TEXT("err_port_mk_options", "Die Optionen des Ports %s konnten nicht gelesen werden."),
    KW_TEXT("err_port_mk_options_file", "Die Optionsdatei des Ports %s konnte nicht gelesen werden."),
    KW_TEXT("err_port_bad_option", "Unkorrekte Option in der Optionsdatei %s."),
    KW_TEXT("err_options_write", "Fehler beim Schreiben der Optionsdatei %s."),
    KW_TEXT("err_pupgr_no_port", "Das Portupgrade-Dienstprogramm konnte nicht gefunden werden, es ist nicht installiert."),
    KW_TEXT("err_no_portbal", "Das Ports-Archiv %s konnte nicht gefunden werden."),
    KW_TEXT("err_empty_portbal", "Das Ports-Archiv %s ist leer."),
    KW_TEXT("err_bad_ports_url", "Falsche URL des Ports-Archivs: %s. Geben Sie eine URL wie \"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\" an."),
    KW_TEXT("err_tmp_portsdir", "Das temporäre Verzeichnis %s für die Ports-Sammlung kann nicht erstellt werden."),
    KW_TEXT("err_unpack_ports", "Das Ports-Archiv %s kann nicht entpackt werden."),
    KW_TEXT("err_unpack_noports", "Das entpackte Ports-Archiv enthält das Verzeichnis 'ports' nicht."),
    KW_TEXT("err_ports_makefile", "Die Datei korvu.install.mk kann im Verzeichnis %s nicht erstellt werden."),
    KW_TEXT("err_cvsup_create", "Die cvsup-Konfigurationsdatei %s kann nicht erstellt werden."),
    KW_TEXT("err_backup_mkconf", "Von der Datei /etc/make.conf kann kein Backup erstellt werden."),
    KW_TEXT("err_mkconf_tune", "Die Datei /etc/make.conf kann nicht geändert werden."),
    KW_TEXT("err_mkconf_tmpl_inst", "Das make.conf-Template %s wurde nicht gefunden."),
    KW_TEXT("err_sysrelease", "Die System-Release-Nr. des Betriebssystems kann nicht ermittelt werden."),
    KW_TEXT("err_sysrelease2", "Die System-Release-Nr. des Betriebssystems kann nicht ermittelt werden."),
    KW_TEXT("err_sysarch", "Die Systemarchitektur kann nicht ermittelt werden."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: Das Konfigurations-Template %s wurde nicht gefunden."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: Die Konfigurationsdatei %s ist nicht beschreibbar."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: Die Vorlage %s enthält mehrere Ersetzungen."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: Die Vorlage enthält keine Ersetzungen."),
    KW_TEXT("err_pim_install", "Das Paket %s kann nicht aus dem Port installiert werden."),
    KW_TEXT("err_cvsuping", "Aktualisierung der Ports-Sammlung mit dem Dienstprogramm cvsup fehlgeschlagen"),
    KW_TEXT("err_make_idx", "Erstellung des Ports-Index fehlgeschlagen."),
    KW_TEXT("err_portopt_get", "Die Standardoptionen des Ports %s können nicht gelesen werden."),
    KW_TEXT("err_port_idx", "Der Port %s wurde im Ports-Index nicht gefunden."),
    KW_TEXT("err_srclist_restore", "Die Datei %s kann nicht aus ihrer Backup-Kopie wiederhergestellt werden:"),
    KW_TEXT("err_srclist_backup", "Von der Datei %s kann kein Backup erstellt werden:"),
    KW_TEXT("err_exec_dpkg_arch_register", "Der Befehl `/usr/bin/dpkg --add-architecture %s` konnte nicht ausgeführt werden"),
    KW_TEXT("err_dpkg_arch_register", "Das Hinzufügen der %s-Architektur ist nicht möglich. Bitte führen Sie den Befehl `/usr/bin/dpkg --add-architecture %s` manuell aus und starten Sie die Installation oder das Upgrade erneut."),
    KW_TEXT("err_aptget_update_exec", "Aktualisierung des apt-Cache fehlgeschlagen."),
    KW_TEXT("err_apt_source_unreadable",
            "Das Download-Konto %s von apt kann das Paket-Repository %s des Produkts nicht lesen. Der Installer "
            "lässt apt ein solches Repository nur dann als root lesen, wenn niemand außer root es ändern kann, "
            "und %s gehört nicht root oder andere Benutzer können darin schreiben.\n"
            "Machen Sie das Repository für %s lesbar (legen Sie den Katalog zum Beispiel unter /srv ab), oder "
            "sorgen Sie dafür, dass nur root %s besitzt und darin schreiben kann."),
    KW_TEXT("err_apt_source_link_nowhere",
            "Das Download-Konto %s von apt kann das Paket-Repository %s des Produkts nicht lesen. Der Installer "
            "lässt apt ein solches Repository nur dann als root lesen, wenn niemand außer root es ändern kann, "
            "und der Link %s führt ins Leere: apt würde als root lesen, was auch immer später dort entsteht.\n"
            "Machen Sie das Repository für %s lesbar (legen Sie den Katalog zum Beispiel unter /srv ab), oder "
            "entfernen Sie den Link %s oder lassen Sie ihn auf Dateien führen, die nur root gehören."),
    KW_TEXT("warn_apt_source_failed", "Warnung: apt konnte das Paket-Repository %s des Produkts nicht lesen:\n%s"),
    KW_TEXT("err_no_apt", "Das Dienstprogramm 'apt' wurde im System nicht gefunden."),
    KW_TEXT("err_debinstall", "Ein Fehler ist aufgetreten bei dem Versuch, Pakete zu installieren."),
    KW_TEXT("err_deb_inst_exec", "Ausführung eines Paketinstallationsbefehls fehlgeschlagen."),
    KW_TEXT("err_deb_options", "Die Standardoptionen für die Installation können nicht an die Pakete übergeben werden."),
    KW_TEXT("err_debconf_exec", "Die Ausführung von debconf zur Übergabe der Standardoptionen für die Installation an die Pakete ist nicht möglich."),
    KW_TEXT("err_rmhold", "Das Paket %s kann nicht entfernt werden, da Sie das System angewiesen haben, dies nicht zu tun."),
    KW_TEXT("err_downgrade",
            "Auf Ihrem System ist eine neuere Version des Pakets %s installiert. \n"
            "Die Installation wird nicht fortgesetzt. \n"
            " \n"
            "Offenbar haben Sie die neuesten Pakete von der Website des Herstellers Ihres Betriebssystems installiert. \n"
            "Um die Produktpakete erfolgreich zu installieren, müssen Sie den Korvu Installer auf das Paket-Repository \n"
            "des Herstellers verweisen. Erstellen Sie dazu auf dem Server im /root/-Verzeichnis eine Textdatei mit dem \n"
            "Namen .kitwrightrc und fügen Sie der Datei \n"
            "die folgende Zeile hinzu: \n"
            " \n"
            "ADDITIONAL_SOURCE=\"<typ>, <priorität>, <url>, <benutzername>, <passwort>\"\n"
            " \n"
            "Dabei ersetzen Sie <typ> durch den Wert \"repomd\", <priorität> durch eine Zahl zwischen 1 und 999 \n"
            "(999 ist die höchste Priorität) und <url> durch die URL der Updatequelle des Herstellers. \n"
            "Die Werte <benutzername> und <passwort> sind nur erforderlich, \n"
            "wenn die Website des Herstellers eine Authentifizierung verlangt. \n"
            "Speichern Sie die Datei und beenden Sie den Texteditor. \n"
            "Starten Sie dann den Korvu Installer erneut."),
    KW_TEXT("err_hold_replace", "Das Paket %s kann nicht ersetzt werden, da Sie das System angewiesen haben, dies nicht zu tun."),
    KW_TEXT("err_kernel_depsproblem", "Das Kernel-Paket kann nicht installiert werden."),
    KW_TEXT("err_inst_rpms_cmd", "Ein Fehler ist während der Installation der Pakete aufgetreten."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Ausführung eines Paketinstallationsbefehls fehlgeschlagen."),
    KW_TEXT("err_inst_msh", "Ein Shell-basiertes Paket kann aufgrund eines Abhängigkeitszyklus nicht installiert werden."),
    KW_TEXT("err_inst_shpkg", "Ein Fehler ist während der Installation des %s-Pakets aufgetreten."),
    KW_TEXT("err_exec_shpkg", "Ausführung eines Paketinstallationsbefehls fehlgeschlagen."),
    KW_TEXT("err_unkn_pkgtype", "Interner Fehler in Installer, Zeile 251: unbekannter Pakettyp."),
    KW_TEXT("err_rpmtrans_pipe",
            "Ausführung einer RPM-Transaktion ist nicht möglich.\n"
            "Erstellung einer Pipe fehlgeschlagen: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Ausführung einer RPM-Transaktion ist nicht möglich.\n"
            "Ausführung einer Fork-Operation fehlgeschlagen: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Ausführung einer RPM-Transaktion ist nicht möglich.\n"
            "Umschalten einer Pipe in den Non-Blocking-Modus fehlgeschlagen:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Ein Fehler ist bei der Ausführung einer RPM-Transaktion aufgetreten:\n"
            "Lesen aus einer Pipe fehlgeschlagen."),
    KW_TEXT("err_rpmtrans_sig",
            "Ein Fehler ist bei der Ausführung einer RPM-Transaktion aufgetreten:\n"
            "Ein nicht behandeltes Signal wurde vom System empfangen."),
    KW_TEXT("err_rpmtrans_failed", "Ein Fehler ist während der Installation der Pakete aufgetreten."),
    KW_TEXT("err_prep_group", "Die angeforderten Pakete können nicht installiert werden, da Probleme mit Paketabhängigkeiten bestehen."),
    KW_TEXT("err_port_inst", "Bei der Installation des Ports %s sind Fehler aufgetreten."),
    KW_TEXT("err_port_inst_exec", "Ausführung des Installationsbefehls des Ports %s fehlgeschlagen."),
    KW_TEXT("err_unkn_pkgsys", "Interner Fehler in Installer, Zeile 144: unbekanntes Paketsystem."),
    KW_TEXT("err_rpmdb_open", "Öffnen der RPM-Datenbank nicht möglich."),
    KW_TEXT("err_pkgopen", "Das Paket %s kann nicht installiert werden, da das Öffnen der Paketdatei fehlgeschlagen ist."),
    KW_TEXT("err_pkgread_rpmts", "Das Paket %s kann nicht installiert werden, da das Lesen des Paket-Headers fehlgeschlagen ist."),
    KW_TEXT("err_pkg_instadd", "Das Paket %s kann nicht installiert werden, da das Hinzufügen des Pakets zur RPM-Transaktion fehlgeschlagen ist."),
    KW_TEXT("err_rpmtrans_check",
            "Die Pakete konnten nicht installiert werden:\n"
            "Der Korvu Installer konnte die Paketabhängigkeiten nicht auflösen."),
    KW_TEXT("err_rpmtrans_err", "Ein Fehler ist während der Installation der Pakete aufgetreten."),
    KW_TEXT("err_pupgr_port_old", "Die Version %s des Portupgrade-Dienstprogramms ist zu alt."),
    KW_TEXT("err_sysports_install", "Installation der System-Ports fehlgeschlagen."),
    KW_TEXT("err_prodports_install", "Installation der Produkt-Ports fehlgeschlagen."),
    KW_TEXT("err_deb_initobj", "Interner Fehler: Inkompatibler Typ des Systemkonfigurators."),
    KW_TEXT("err_pkginst_up2date", "Das up2date-Dienstprogramm konnte die erforderlichen Pakete nicht installieren."),
    KW_TEXT("err_pkginst_up2date_exec", "Ausführung des up2date-Dienstprogramms fehlgeschlagen."),
    KW_TEXT("err_up2date_configure_failed", "Das up2date-Dienstprogramm konnte nicht konfiguriert werden."),
    KW_TEXT("err_yum_not_found", "Das Dienstprogramm Yum ist auf Ihrem System nicht installiert."),
    KW_TEXT("err_yum_version_unsupported",
            "Es wurde eine nicht unterstützte Version von Yum entdeckt (mindestens 3.2.22 ist erforderlich).\n"
            "Die Installation wird nicht fortgesetzt.\n"
            "Bitte installieren Sie die neuesten Updates auf Ihrem System und versuchen Sie es erneut."),
    KW_TEXT("err_yum_no_repos", "Es gibt keine aktivierten Yum-Repositories. Die Installation ist nicht möglich."),
    KW_TEXT("err_pkginst_yum", "Das Dienstprogramm Yum konnte die erforderlichen Pakete nicht installieren."),
    KW_TEXT("err_pkginst_yum_exec", "Das Dienstprogramm Yum konnte nicht ausgeführt werden."),
    KW_TEXT("err_zypper_not_found", "Das Dienstprogramm Zypper ist auf Ihrem System nicht installiert."),
    KW_TEXT("err_zypper_version_unsupported",
            "Es wurde eine nicht unterstützte Version von Zypper entdeckt (mindestens 0.11.6 ist erforderlich).\n"
            "Die Installation wird nicht fortgesetzt.\n"
            "Installieren Sie die neuesten Updates auf Ihrem System und versuchen Sie es erneut."),
    KW_TEXT("err_addrepo_zypper", "Zu Zypper kann kein Repository hinzugefügt werden"),
    KW_TEXT("err_pkginst_zypper", "Das Dienstprogramm Zypper konnte die erforderlichen Pakete nicht installieren."),
    KW_TEXT("err_pkginst_zypper_exec", "Das Dienstprogramm Zypper konnte nicht ausgeführt werden."),
    KW_TEXT("err_installation_stopped", "Die Installation wird nicht fortgesetzt"),
    KW_TEXT("err_installation_stopped_apt_error", "apg-get ist mit der folgenden Meldung fehlgeschlagen:"),
    KW_TEXT("err_sysconf_init", "Interner Fehler: unzulässige Reihenfolge der aufgerufenen Funktionen."),
    KW_TEXT("err_qvag_emptydta", "Unkorrekte Antwort von QVAgent."),
    KW_TEXT("err_qvag_error", "QVAgent konnte die Anfrage nicht verarbeiten."),
    KW_TEXT("err_qvag_emptysys", "Unkorrekte Antwort von QVAgent."),
    KW_TEXT("err_qvag_sendrq", "Senden einer Anfrage an QVAgent fehlgeschlagen: %s."),
    KW_TEXT("err_qvag_recvans", "Empfang einer Antwort von QVAgent fehlgeschlagen: %s."),
    KW_TEXT("err_qvag_parseans", "Unkorrekte Antwort von QVAgent."),
    KW_TEXT("err_qvag_badans", "Unkorrekte Antwort von QVAgent."),
    KW_TEXT("err_qvag_unknans", "Unkorrekte Antwort von QVAgent."),
    KW_TEXT("err_ports_no_template", "Das Konfigurations-Template %s wurde nicht gefunden."),
    KW_TEXT("err_no_pkg_local_src", "Die Installation von lokalen Medien wird unter FreeBSD nicht unterstützt."),
    KW_TEXT("err_timezone_not_configured", "Die Zeitzonendatei /etc/localtime wurde nicht gefunden. Führen Sie tzsetup aus, um die Zeitzone festzulegen"),
    KW_TEXT("err_prep_actions_failed", "Während der PREP-Installationsaktionen ist ein Fehler aufgetreten (Details siehe Protokoll). Die Installation wurde rückgängig gemacht."),
    KW_TEXT("err_post_actions_failed", "Während der POST-Installation ist ein Fehler aufgetreten (Details siehe Protokoll)."),
    KW_TEXT("err_examine_launch_failed", "Das Prüfskript '%s' konnte nicht gestartet werden."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Die Daten des Erweiterungskatalogs konnten nicht von der URL %s heruntergeladen werden:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Die Erweiterungskatalogdaten konnten nicht analysiert werden: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item", "Ein Element der Erweiterungskatalogdaten konnte nicht analysiert werden: %s."),
    KW_TEXT("err_undef_wmode", "Interner Fehler in main, Zeile 348: unbekannter Betriebsmodus."),
    KW_TEXT("err_rel_nocurrent",
            "Die derzeit installierte Version des Produkts mit der ID '%s' ist in der Installationsquelle nicht mehr verfügbar.\n"
            "Bitte führen Sie ein Upgrade auf die nächste verfügbare Produktversion durch, um Softwareupdates zu erhalten."),
    KW_TEXT("err_prod_nocurrent", "Das Produkt '%s' ist noch nicht installiert."),
    KW_TEXT("err_no_command",
            "Es wurde keine Befehlsoption angegeben. \n"
            "Für die Liste der Befehlsoptionen führen Sie Korvu Installer mit der Option --help-options aus."),
    KW_TEXT("err_stopped_by_user", "Die Installation wurde auf Anfrage eines Benutzers angehalten. "),
    KW_TEXT("err_kern_inst",
            "Für die Installation dieser Produktversion müssen Sie dem Installationsprogramm erlauben, das Kernel-Paket zu installieren.\n"
            "Starten Sie dazu die Installation neu, indem Sie das Installationsprogramm mit der Option --allow-kernel-install ausführen."),
    KW_TEXT("err_mirr_src", "Geben Sie einen Remote-Server an, den Sie spiegeln möchten."),
    KW_TEXT("err_rcfile_open", "Die Konfigurationsdatei %s des Installationsprogramms kann nicht gelesen werden."),
    KW_TEXT("err_mirror_order",
            "Die Optionen wurden in der falschen Reihenfolge angegeben.\n"
            "Geben Sie zuerst die Release-Version mit der Option --select-release-id an und anschließend mit der Option --mirror-os, welche Builds heruntergeladen werden sollen."),
    KW_TEXT("err_unkn_option", "Es wurde eine unbekannte Option angegeben. Führen Sie Korvu Installer mit der Option --help-options aus, um die in der verwendeten optionsbasierten Oberfläche verfügbaren Optionen anzuzeigen."),
    KW_TEXT("err_unkn_arg",
            "Fehler beim Analysieren der Kommandozeile: Nach den Optionen dürfen keine weiteren Argumente stehen.\n"
            "Die folgenden Argumente wurden nach der letzten Option gefunden:\n"),
    KW_TEXT("err_cmd_override",
            "Es wurde eine falsche Kombination von Optionen angegeben.\n"
            "Die Optionen %s und %s können nicht zusammen verwendet werden.\n"
            "Details finden Sie auf der Hilfeseite des Installers (führen Sie den Korvu Installer mit der Option --help-options aus)."),
    KW_TEXT("err_bool_val",
            "Der falsche Wert '%s' wurde für den Parameter '%s' angegeben.\n"
            "Für diesen Parameter können Sie nur 'yes'- oder 'no'-Werte verwenden."),
    KW_TEXT("err_rc_syntax", "Syntaxfehler in der Konfigurationsdatei des Korvu Installers:"),
    KW_TEXT("err_rc_param", "Unbekannter Parameter in der rc-Datei: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Alle Zeilen sollten folgendes Format aufweisen: 'parameter_name=parameter_value'."),
    KW_TEXT("err_options_ini_line", "Syntaxfehler in der Einstellungsdatei der Komponenten %s in Zeile %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Das Gleichheitszeichen (=) fehlt.\n"
            "Alle Zeilen müssen folgendes Format aufweisen: 'parameter_name=parameter_value'."),
    KW_TEXT("err_rc_value",
            "'%s' - Der Parameterwert fehlt.\n"
            "Alle Zeilen sollten folgendes Format aufweisen: 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "Sie müssen entweder drei oder fünf Parameter angeben."),
    KW_TEXT("err_src_args", "Falsche Definition einer zusätzlichen Quelle: '%s'"),
    KW_TEXT("err_source_file_host", "Die file-URL '%s' nennt den Host '%s'. Eine file-URL kann nur einen Ort auf diesem Server angeben: file:/PFAD, file:///PFAD oder file://localhost/PFAD."),
    KW_TEXT("err_src_priority",
            "Eine zusätzliche Quelle wurde mit der Option --add-source fehlerhaft angegeben:\n"
            "Sie müssen eine Priorität im Bereich von 1 bis 999 angeben."),
    KW_TEXT("err_src_xmlblist", "Die Optionen --enable-xml-output und --show-os-list können nicht gleichzeitig verwendet werden."),
    KW_TEXT("err_user_lost", "Ende der Benutzereingabe durch das Drücken der Tasten Strg + D."),
    KW_TEXT("err_holdpkgs_list", "Für den HOLD_PACKAGES-Parameter in der Konfigurationsdatei des Installationsprogramms wurden unkorrekte Werte angegeben."),
    KW_TEXT("err_show_pkglist", "Die Paketliste kann nicht angezeigt werden."),
    KW_TEXT("err_noquote_closed", "Ein schließendes Anführungszeichen wurde nicht gefunden."),
    KW_TEXT("err_chk_exclusive", "Die Prüfung, ob der Korvu Installer bereits ausgeführt wird, ist fehlgeschlagen."),
    KW_TEXT("err_not_float_number", "Der Wert ist keine Zahl. Bitte verwenden Sie nur Ziffern und einen Dezimalpunkt."),
    KW_TEXT("err_not_email", "Bitte geben Sie eine E-Mail-Adresse an, zum Beispiel: admin@example.com"),
    KW_TEXT("err_not_domain", "Bitte geben Sie einen Domainnamen im Subdomain-Format an, zum Beispiel: .example.com"),
    KW_TEXT("err_not_hostname", "Bitte geben Sie einen Domainnamen, z.B. host.example.com, oder eine IP-Adresse an."),
    KW_TEXT("err_not_url", "Bitte geben Sie eine URL im Format protocol://path an"),
    KW_TEXT("err_passwds_missmatch", "Die angegebenen Passwörter stimmen nicht überein"),
    KW_TEXT("err_ssl_strong_recomended",
            "Warnung: Wir empfehlen, dass Sie über eine sichere Verbindung auf den webbasierten \n"
            "Installationsassistenten zugreifen, damit Ihr Administratorpasswort nicht von Dritten \n"
            "abgefangen werden kann. Führen Sie dazu den folgenden Befehl aus: \n"
            "installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem \n"
            "Dabei ist /root/my_server_cert.pem der Pfad zur SSL-Zertifikatsdatei, die Sie zur \n"
            "Sicherung der Verbindungen zu Korvu verwenden. Dabei sollte es sich entweder um ein \n"
            "gültiges SSL-Zertifikat handeln, das bei einer Zertifizierungsstelle erworben wurde, \n"
            "oder um ein selbstsigniertes SSL-Zertifikat. \n"
            "Wenn Sie sich der Sicherheitsrisiken bewusst sind und keine sichere \n"
            "Verbindung verwenden möchten, \n"
            "führen Sie den folgenden Befehl aus: \n"
            "installer_file_name --web-interface --without-ssl\n"),
    KW_TEXT("err_param_invalid", "Die Einstellung '%s' kann aufgrund eines falschen Werts ('%s') nicht angewendet werden"),
    KW_TEXT("err_params_file_target", "Die in der Build-Beschreibung genannte Parameterdatei %s wird abgelehnt: Sie muss ein absoluter Pfad ohne \"..\" sein, der kein Verzeichnis, keinen symbolischen Link und keine Spezialdatei bezeichnet."),
    KW_TEXT("param_path_not_valid", "Der angegebene Pfad ist ungültig."),
    KW_TEXT("param_path_not_full", "Der angegebene Pfad ist unvollständig. Bitte geben Sie den vollständigen Pfad an."),
    KW_TEXT("param_path_not_directory", "Der angegebene Pfad ist kein Verzeichnis."),
    KW_TEXT("param_path_contains_invalid_characters", "Der angegebene Pfad enthält nicht unterstützte Zeichen. Es werden nur Zeichen des lateinischen Alphabets unterstützt."),
    KW_TEXT("param_path_not_exists", "Der angegebene Pfad ist nicht vorhanden."),
    KW_TEXT("param_password_too_short", "Das eingegebene Passwort ist zu kurz. Das Passwort muss aus mindestens %s Zeichen bestehen."),
    KW_TEXT("param_password_too_long", "Das eingegebene Passwort ist zu lang. Das Passwort darf nicht länger als %s Zeichen sein."),
    KW_TEXT("param_password_contains_invalid_characters", "Das eingegebene Passwort enthält nicht unterstützte Zeichen."),
    KW_TEXT("param_password_policy_not_valid", "Das eingegebene Passwort ist nicht gültig."),
    KW_TEXT("param_password_policy_too_short", "Das eingegebene Passwort stimmt nicht mit den Passwortrichtlinien überein, da es zu kurz ist."),
    KW_TEXT("param_password_policy_too_long", "Das eingegebene Passwort stimmt nicht mit den Passwortrichtlinien überein, da es zu lang ist."),
    KW_TEXT("param_password_policy_too_simple", "Das eingegebene Passwort stimmt nicht mit den Passwortrichtlinien überein, da es nicht komplex genug ist."),
    KW_TEXT("param_password_validation_failed", "Das angegebene Passwort konnte aus einem unbekannten Grund nicht überprüft werden."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Beheben Sie alle gefundenen Probleme und führen Sie den Korvu Installer erneut aus."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode", "--installation-type Custom ist im nicht interaktiven Modus nicht zulässig. Verwenden Sie für eine benutzerdefinierte Installation die Option --install-component."),
    KW_TEXT("err_not_root", "Der Korvu Installer muss mit Root-Rechten ausgeführt werden."),
    KW_TEXT("err_retry_arg", "Falsches Argument für die Option %s: Es muss eine positive ganze Zahl sein"),
    KW_TEXT("err_no_installed_product", "Im System sind keine Produkte installiert. Die Installation wird nicht fortgesetzt."),
    KW_TEXT("err_cmd_upgrade_no_smth", "Beim Befehl 'upgrade' muss die Release-Version explizit angegeben werden. "),
    KW_TEXT("err_cmd_upgrade_no_product", "Fügen Sie zunächst der Befehlszeile die ID des Produkts hinzu, auf das Sie ein Upgrade durchführen möchten, aus der Tabelle oben oder aus der Ausgabe des Befehls 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release", "Stellen Sie sicher, dass in der Befehlszeile entweder sowohl die Produkt-ID als auch die Release-Version oder die Versions-ID angegeben sind. Mögliche Werte finden Sie in der Tabelle oben oder in der Ausgabe des Befehls 'list'."),
    KW_TEXT("err_opt_conflict", "Die Optionen '--%s' und '--%s' können nicht zusammen angegeben werden"),
    KW_TEXT("err_opt_requires", "Die Option '--%s' erfordert die Angabe der Option '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release", "Die Optionen --presets, --components und --options erfordern die genaue Angabe der Release-Version, entweder als Versions-ID oder als Produkt-ID und Version"),
    KW_TEXT("err_opt_version_requires_prod_id", "Zusammen mit der Version '%s' muss eine Produkt-ID angegeben werden, um eine Version festzulegen."),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "Es wurde kein Eintrag für das Release mit der Version '%s' im Produkt '%s' gefunden."),
    KW_TEXT("err_opt_no_rel_id", "Es wurde kein Eintrag für die Version mit der ID '%s' gefunden"),
    KW_TEXT("err_opt_only_prod_id_selector", "Für den Befehl '%s' ist nur der Produkt-ID-Selektor zulässig."),
    KW_TEXT("err_opt_no_installed_prods", "Es sind noch keine Produkte installiert. Verwenden Sie zuerst den Befehl 'install', um eines zu installieren."),
    KW_TEXT("err_opt_panel_only_requires_korvu", "Die Option --panel-only erfordert den Produkt-ID-Selektor '%s', angegeben: '%s'"),
    KW_TEXT("err_opt_need_prod_id", "Geben Sie das zu ändernde Produkt an, indem Sie der Befehlszeile einen Produkt-ID-Selektor hinzufügen. Die folgenden Produkte sind derzeit installiert: %s."),
    KW_TEXT("err_opt_unknown_names", "Das Release %s hat keine Komponente, Voreinstellung oder Einstellung mit dem Namen: %s.\nGültige Namen: %s."),
    KW_TEXT("err_pkg_left_installed", "Das Paket %s einer zum Entfernen angegebenen Komponente ist noch auf dem System (dpkg-Status %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Unbekannter Befehl: %s\n"
            "Verwenden Sie den Befehl 'help' ohne Argumente, um die Liste der verfügbaren Befehle zu erhalten."),
    KW_TEXT("err_opt_parse_add", "Führen Sie Korvu Installer mit den Optionen 'help %s -v' aus, um Details zu den mit diesem Befehl verfügbaren Optionen zu erhalten."),
    KW_TEXT("err_opt_selector_no_match", "Der Selektor '%s' entspricht keiner Produkt-ID, Release-ID, Versionsstufe oder Release-Version. "),
    KW_TEXT("err_opt_selector_ambigous", "Der Selektor '%s' ist nicht eindeutig. "),
    KW_TEXT("err_opt_selector_use_list", "Verwenden Sie den Befehl 'list' oder 'list-all', um die bekannten Einträge aufzulisten."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Die gleichzeitige Auswahl mehrerer Produkte ist nicht möglich: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Die gleichzeitige Auswahl mehrerer Versions-IDs ist nicht möglich: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Die gleichzeitige Auswahl mehrerer Versionen ist nicht möglich: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version", "Die gleichzeitige Auswahl der Versions-ID '%s' und der Version '%s' ist nicht möglich. "),
    KW_TEXT("err_opt_selector_only_one", "Bitte geben Sie in der Befehlszeile nur eine davon an."),
    KW_TEXT("err_opt_show_options_wo_components", "Die Option --show-options wird nur zusammen mit --show-components verwendet"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "Die Optionen --reinstall-patch (oder --repatch) und --skip-patch schließen sich gegenseitig aus"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "Die Option --interactive-uninstall wird nur zusammen mit --remove-everything verwendet"),
    KW_TEXT("err_prod_ver_already_installed", "Die Version %s des Produkts '%s' ist bereits installiert. Verwenden Sie den Befehl 'update', um das Produkt zu aktualisieren oder den Befehl 'add', um zusätzliche Komponenten zu installieren."),
    KW_TEXT("err_start_remote_monitor_server", "Start des Servers für die Meldung des Installationsstatus fehlgeschlagen."),
};

}  // namespace

// Hands the first German table out under locale_tables::de_DE_1 by pairing the start of chunk1
// with its row count. The count is computed at compile time: sizeof chunk1 is the size of the
// whole array, and sizeof chunk1[0] is the size of one MessageRow, so the quotient is exactly the
// number of rows. For example, an array of 300 rows gives 300 regardless of how large a MessageRow
// is. Adding or removing a KW_TEXT row in chunk1 changes the count with no edit here. This only
// works because chunk1 is a real array and not a pointer; behind a pointer, the division would
// measure the pointer instead.
const MessageTable locale_tables::de_DE_1{chunk1, sizeof chunk1 / sizeof chunk1[0]};
// Pairs the web-page table chunk2 with its row count in the same way. chunk2 sits in the unnamed
// namespace, so no other translation unit can name it; this object is the only way its rows are
// reached outside this file. The array has static storage duration, so the pointer stays valid for
// the whole run. Some rows in chunk2 are written with "\\n". In C++ that is a backslash followed
// by the letter n, not a line break, so those texts hold the two characters as written. A real
// newline typed in their place would change the text handed to whatever shows it.
const MessageTable locale_tables::de_DE_2{chunk2, sizeof chunk2 / sizeof chunk2[0]};
// Pairs chunk3, the error and setting-check texts, with its row count, computed as for the other
// two tables. The same key, err_rc_param, appears both here and in chunk1. Each table is therefore
// its own unit and does not merge with the others. What a lookup returns for that key depends on
// how overlay handles a key that more than one loaded table provides. Many rows here carry
// printf-style %s markers; the number and order of those markers in a German row should stay the
// same as the values the formatting code passes in.
const MessageTable locale_tables::de_DE_3{chunk3, sizeof chunk3 / sizeof chunk3[0]};

// Applies the German texts of chunk 1 by handing de_DE_1 to overlay, so the result depends
// entirely on what overlay does with each row. This loader touches only chunk 1. Usage help,
// wizard pages, progress, status and error-report lines change, while web-page and error texts
// from chunks 2 and 3 stay as they were until their own loaders run. Rows here use several marker
// styles: numbered %1%, %2% and %3% in the command examples, %s and %.2f in progress and
// disk-space lines. A translated row therefore needs the same markers as the text it is laid over.
void Messages::messages_rep::load_de_DE_1() { overlay(locale_tables::de_DE_1); }
// Applies only the web-page table, de_DE_2, through overlay. This leaves the texts of chunks 1 and
// 3 untouched, so the three loaders can be called separately and each covers only the keys of its
// own chunk. The rows in chunk2 include HTML fragments such as <br> and an <a href> link, and a
// #{selected} of #{total} counter. These are passed through unchanged as part of the text, so any
// markup or marker removed from a German row disappears from the page that shows it.
void Messages::messages_rep::load_de_DE_2() { overlay(locale_tables::de_DE_2); }
// Applies the third German table, errors and checks of component settings, through overlay. Some
// texts in chunk3 come back with no translation of their own once this loader runs. For example,
// several entries for failed reads of installed packages and the QVAgent "Unkorrekte Antwort"
// entries share wording across different keys, so the German cannot tell those cases apart even
// where their keys differ. Because err_rc_param is also present in chunk1, running this loader
// after load_de_DE_1 passes overlay that key a second time. This file shows nothing that fixes the
// order in which the three loaders are called.
void Messages::messages_rep::load_de_DE_3() { overlay(locale_tables::de_DE_3); }
