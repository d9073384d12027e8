// Texts of the nl_NL locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    KW_TEXT("usage_header",
            "Gebruik: installer [OPTIES]\n\n"
            "Voer Korvu Installer zonder opties uit om deze als interactieve wizard te starten.\n\n"),
    KW_TEXT("usage_download",
            " Downloadopties:\n"
            "    --source <URL of absoluut pad>\n"
            "                         Installeren vanaf de opgegeven bron: de URL van een\n"
            "                         mirror of het absolute pad naar een map die het bestand\n"
            "                         products.inf3 van het hoogste niveau bevat.\n"
            "                         Voorbeelden:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <map>       Tijdelijke gedownloade bestanden in de opgegeven map\n"
            "                         opslaan.\n"
            "                         Voorbeeld:\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <getal>\n"
            "                         Maximaal aantal nieuwe pogingen voor een download.\n\n"),
    KW_TEXT("usage_proxy",
            " Opties voor de proxyserver:\n"
            "    --proxy-host <host>  Domeinnaam of IP-adres van de HTTP(S)-proxyserver.\n\n"
            "    --proxy-port <poort> Poortnummer van de proxyserver.\n\n"
            "    --proxy-user <gebruiker>\n"
            "                         Gebruikersnaam voor aanmelding bij de proxyserver.\n\n"
            "    --proxy-password <wachtwoord>\n"
            "                         Wachtwoord voor aanmelding bij de proxyserver.\n\n"),
    KW_TEXT("usage_selectors",
            " Opties om een product en de versie ervan te selecteren:\n"
            "    --select-product-id <productkenmerk>\n"
            "                         Het product selecteren op kenmerk. Voer de installer uit\n"
            "                         met --show-all-releases om de lijst met productkenmerken\n"
            "                         te zien. De volgorde van de opties is van belang: deze\n"
            "                         optie moet vóór --select-release-id,\n"
            "                         --select-release-latest of --select-release-current\n"
            "                         staan.\n\n"
            "    --select-release-id <releasekenmerk>\n"
            "                         De productversie selecteren op releasekenmerk.\n\n"
            "    --select-release-latest\n"
            "                         De nieuwste versie van het product selecteren die voor\n"
            "                         dit besturingssysteem beschikbaar is binnen de\n"
            "                         geselecteerde releaseniveaus.\n\n"
            "    --select-release-current\n"
            "                         De geïnstalleerde versie van het product selecteren.\n\n"
            "    --tier <niveaus>     Alleen versies van de opgegeven, door komma's\n"
            "                         gescheiden releaseniveaus tonen en selecteren.\n"
            "                         Voorbeeld:\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       Versies niet op releaseniveau filteren. Sinds versie\n"
            "                         3.11 van Korvu Installer hoort elke productversie bij\n"
            "                         een of meer releaseniveaus. Standaard worden alleen de\n"
            "                         nieuwste versies van de niveaus\n"
            "                         \"stable,release,current\" en de geïnstalleerde versie\n"
            "                         getoond.\n\n"),
    KW_TEXT("usage_install",
            " Opties voor de installatie van producten en componenten:\n"
            "    --installation-type <type-naam>\n"
            "                         Een vooraf bepaalde set componenten installeren.\n"
            "                         Gebruik dit alleen bij de eerste installatie van een\n"
            "                         product.\n"
            "                         Voorbeelden:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <componentkenmerk>\n"
            "                         Het opgegeven component installeren. Gebruik dit bij de\n"
            "                         eerste installatie van een product met alle componenten\n"
            "                         die u opgeeft, of om componenten aan een geïnstalleerd\n"
            "                         product toe te voegen.\n"
            "                         Voorbeelden:\n"
            "                           Korvu 12.5.30 installeren met de componenten panel,\n"
            "                           phpgroup en web-hosting:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Het component java aan de geïnstalleerde Korvu\n"
            "                           toevoegen:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <instellingsnaam>=<instellingswaarde>\n"
            "                         Een instelling van een component wijzigen. Voer de\n"
            "                         installer uit met --show-options om de beschikbare\n"
            "                         instellingen te zien.\n\n"),
    KW_TEXT("usage_remove",
            " Opties voor het verwijderen van producten en componenten:\n"
            "    --remove-component <componentkenmerk>\n"
            "                         Het opgegeven component verwijderen.\n"
            "                         Voorbeelden:\n"
            "                           Het component horde verwijderen:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           qmail door postfix vervangen:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  Alle componenten van de geselecteerde versie\n"
            "                         verwijderen, waarmee het product wordt verwijderd.\n"
            "                         Voorbeeld:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " Opties voor het bijwerken en upgraden van een product:\n"
            "    --upgrade-installed-components\n"
            "                         De geïnstalleerde componenten van de geselecteerde\n"
            "                         productversie bijwerken of upgraden.\n"
            "                         Voorbeelden:\n"
            "                           De nieuwste updates van de geïnstalleerde versie\n"
            "                           installeren:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Upgraden naar Korvu 12.5.30:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    De patch van de geselecteerde producten bij het\n"
            "                         bijwerken opnieuw installeren, ook als deze al\n"
            "                         geïnstalleerd is.\n"
            "                         Voorbeeld:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " Opties om waarschuwingen te onderdrukken:\n"
            "    --no-space-check     Ook installeren als er niet genoeg vrije schijfruimte\n"
            "                         is.\n\n"
            "    --skip-components-check\n"
            "                         De scripts die de omgeving controleren niet uitvoeren,\n"
            "                         ook niet de controle vóór een upgrade. Voor onbewaakt\n"
            "                         gebruik.\n\n"),
    KW_TEXT("usage_list",
            " Opties om te tonen wat de installatiebron aanbiedt:\n"
            "    --show-releases      De productversies tonen die voor dit besturingssysteem\n"
            "                         beschikbaar zijn: hun releasekenmerken, beschrijvingen\n"
            "                         en niveaus. De eerste kolom is een productkenmerk voor\n"
            "                         --select-product-id, de tweede een releasekenmerk voor\n"
            "                         --select-release-id, en de niveaus passen bij --tier.\n\n"
            "    --show-all-releases  Alle productversies van de installatiebron tonen, in\n"
            "                         dezelfde opmaak.\n\n"
            "    --show-os-list       De besturingssystemen tonen die de installatiebron\n"
            "                         ondersteunt.\n\n"
            "    --show-installation-types\n"
            "                         De installatietypen van de geselecteerde productversie\n"
            "                         tonen.\n\n"
            "    --show-components    De namen, installatiestatus en beschrijvingen van de\n"
            "                         componenten tonen. Gebruik deze namen met\n"
            "                         --install-component en --remove-component.\n\n"
            "    --show-options       Alleen samen met --show-components te gebruiken: de\n"
            "                         installatie-instellingen van de componenten tonen.\n\n"
            "    --show-packages      De bewerking niet uitvoeren, maar de pakketten tonen\n"
            "                         die zouden worden geïnstalleerd, bijgewerkt of\n"
            "                         verwijderd, gemarkeerd met respectievelijk [I], [U] en\n"
            "                         [R].\n\n"),
    KW_TEXT("usage_automation",
            " Opties voor samenwerking met andere software en automatisch bijwerken:\n"
            "    --enable-xml-output  Alle uitvoer als XML opmaken. In deze modus is de\n"
            "                         afsluitcode altijd nul en worden alle fouten in de XML\n"
            "                         gemeld.\n\n"
            "    --query-status       Melden of Korvu Installer actief is: zolang hij bezig is,\n"
            "                         begint het antwoord met \"BUSY:\" (XML-status \"query_busy\"),\n"
            "                         en de afsluitcode is in beide gevallen 0.\n\n"
            "    --check-updates      De releases tonen waarnaar de geïnstalleerde versie kan\n"
            "                         worden bijgewerkt of geüpgraded.\n"
            "                         Voorbeeld:\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          De installatie op de voorgrond uitvoeren.\n\n"),
    KW_TEXT("usage_web",
            " Opties voor de webinterface:\n"
            "    --web-interface      De webgebaseerde installatiewizard in een webbrowser\n"
            "                         openen.\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         De verbindingen beveiligen met het certificaat in het\n"
            "                         opgegeven bestand.\n\n"
            "    --without-ssl        De verbindingen met de webgebaseerde wizard niet\n"
            "                         beveiligen.\n\n"),
    KW_TEXT("usage_override",
            " Opties om de gedetecteerde omgeving van het besturingssysteem aan te passen:\n"
            "    --override-os-name <arg>\n"
            "                         De gedetecteerde naam van het besturingssysteem\n"
            "                         aanpassen.\n\n"
            "    --override-os-vendor <arg>\n"
            "                         De gedetecteerde leverancier van het besturingssysteem\n"
            "                         aanpassen.\n\n"
            "    --override-os-version <arg>\n"
            "                         De gedetecteerde versie van het besturingssysteem\n"
            "                         aanpassen.\n\n"
            "    --override-os-arch <arg>\n"
            "                         De gedetecteerde architectuur van het besturingssysteem\n"
            "                         aanpassen.\n\n"
            "    --override-environment <arg>\n"
            "                         De gedetecteerde omgeving aanpassen. Mogelijke waarden:\n"
            "                         'dedicated' en 'qv'.\n\n"),
    KW_TEXT("usage_console",
            " Opties voor de interactieve console-interface:\n"
            "    --no-clear           Het scherm niet wissen bij het wisselen tussen de\n"
            "                         pagina's van de wizard.\n\n"),
    KW_TEXT("usage_feedback",
            " Opties voor feedback:\n"
            "    --enable-feedback    Het automatisch verzenden starten van rapporten over\n"
            "                         problemen die optreden bij de installatie, de upgrade\n"
            "                         en het gebruik van het product. Geldt voor alle\n"
            "                         volgende bewerkingen.\n\n"
            "    --disable-feedback   Het automatisch verzenden stoppen van rapporten over\n"
            "                         problemen die optreden bij de installatie, de upgrade\n"
            "                         en het gebruik van het product. Geldt voor alle\n"
            "                         volgende bewerkingen.\n\n"),
    KW_TEXT("usage_logging",
            " Opties voor het logbestand:\n"
            "    --notify-email <e-mail>\n"
            "                         E-mailadres waarnaar rapporten worden gestuurd nadat\n"
            "                         Korvu Installer een taak heeft voltooid.\n\n"
            "    --truncate-log       Het logbestand bij elke start van Korvu Installer\n"
            "                         legen.\n\n"
            "    --separate-log       Bij elke start van Korvu Installer een nieuw logbestand\n"
            "                         gebruiken.\n\n"
            "    --debug              Het logbestand zo uitgebreid mogelijk maken.\n\n"),
    KW_TEXT("usage_help",
            " Opties voor informatie over Korvu Installer:\n"
            "    --version            De versie van Korvu Installer tonen.\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Deze helppagina tonen.\n\n"),
    KW_TEXT("usage_obsolete",
            " Verouderde opties:\n"
            "    --disable-korvu-sys-updates\n"
            "                         De updates van het besturingssysteem die met de\n"
            "                         producten worden meegeleverd niet gebruiken.\n\n"
            "    --install-everything\n"
            "                         Alle componenten van de geselecteerde versie\n"
            "                         installeren. Gebruik in plaats daarvan\n"
            "                         '--installation-type Full' als het product dit type\n"
            "                         heeft.\n\n"
            "    --mirror-os <kenmerk>\n"
            "                         De pakketten voor het opgegeven besturingssysteem\n"
            "                         spiegelen. Gebruik voor het opzetten van een mirror het\n"
            "                         hulpprogramma dat hier wordt beschreven:\n"
            "                           https://kb.example.com/korvu/mirror-setup\n\n"
            "    --add-source <type,prioriteit,url[,gebruikersnaam,omgevingsvariabele met wachtwoord]>\n"
            "                         Een pakketbron van het type repodata of directory\n"
            "                         toevoegen. Verouderd: configureer in plaats daarvan de\n"
            "                         pakketbeheerder van het systeem.\n\n"
            "    --show-additional-source-types\n"
            "                         De typen van extra pakketbronnen tonen.\n\n"
            "    --show-additional-sources\n"
            "                         De extra pakketbronnen tonen.\n\n"
            "    --disable-major-updates\n"
            "                         In batchmodus alleen patches installeren. Standaard\n"
            "                         uit. Niet aanbevolen.\n\n"
            "    --allow-kernel-install\n"
            "                         Kernelupgrades toestaan, die standaard niet worden\n"
            "                         uitgevoerd. Een nieuwe kernel wordt naast de oude\n"
            "                         geïnstalleerd.\n\n"
            "    --install-system-only\n"
            "                         Alleen de systeempakketten installeren die het product\n"
            "                         nodig heeft. Bij moderne productversies worden de\n"
            "                         productpakketten altijd ook geïnstalleerd.\n\n"),
    KW_TEXT("usage_end",
            "Zie 'installer help' voor informatie over een interface met opdrachten.\n"
            "Als deze opdracht mislukt, download dan de nieuwste versie van Korvu\n"
            "Installer van https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Gebruik: installer OPDRACHT [OPTIES]\n\n"
            "Korvu installeren, bijwerken of upgraden.\n"
            "Als er geen opdracht is opgegeven, start Korvu Installer in interactieve modus.\n\n"
            "Opdrachten:\n"
            "    list      Producten, releases, componenten of voorinstellingen tonen\n"
            "    list-all  Alle producten en releases tonen\n"
            "    install   Een product installeren\n"
            "    update    Een geïnstalleerd product bijwerken\n"
            "    add       Componenten aan een geïnstalleerd product toevoegen\n"
            "    remove    Componenten van een geïnstalleerd product verwijderen\n"
            "    upgrade   Een geïnstalleerd product upgraden\n"
            "    version   Versie-informatie van Korvu Installer tonen\n"
            "    help      Help voor een opdracht tonen of alle opdrachten opsommen\n\n"
            "Zie 'installer help OPDRACHT' voor meer informatie over een bepaalde opdracht.\n"
            "Zie 'installer --help-options' voor de uitgebreide interface met opties.\n"),
    KW_TEXT("usage_cmd_prefix", "Gebruik: installer "),
    KW_TEXT("usage_cmd_version", "Versie-informatie van Korvu Installer tonen."),
    KW_TEXT("usage_cmd_help", "Help voor een opdracht tonen of alle opdrachten opsommen."),
    KW_TEXT("usage_cmd_list_all", "Alle producten en releases van de installatiebron opsommen."),
    KW_TEXT("usage_cmd_list",
            "Opsommen wat voor het huidige besturingssysteem beschikbaar is: producten, releases, componenten of voorinstellingen."),
    KW_TEXT("usage_cmd_list_tail",
            "Voorbeelden:\n"
            "  Beschikbare producten opsommen:\n"
            "    list\n"
            "  De nieuwste beschikbare Korvu-releases met de standaardniveaus opsommen:\n"
            "    list %1%\n"
            "  Alle beschikbare Korvu-releases opsommen:\n"
            "    list %1% all\n"
            "  De nieuwste beschikbare preview-release van Korvu opsommen (niveau 'testing'):\n"
            "    list %1% testing\n"
            "  De componenten van Korvu %2% opsommen (op productkenmerk en versie):\n"
            "    list %1% %2%\n"
            "  De installatievoorinstellingen van Korvu %2% opsommen (op releasekenmerk):\n"
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Een product installeren met een bepaalde set componenten."),
    KW_TEXT("usage_cmd_install_tail",
            "Voorbeelden:\n"
            "  De aanbevolen set componenten installeren van de nieuwste algemeen beschikbare\n"
            "  release van Korvu:\n"
            "    install\n"
            "  De nieuwste beschikbare preview-release van Korvu installeren:\n"
            "    install testing\n"
            "  Korvu %2% installeren (geselecteerd op versie):\n"
            "    install %1% %2%\n"
            "  De volledige set Korvu-componenten zonder Java-ondersteuning en Horde-webmail\n"
            "  installeren (release geselecteerd op kenmerk):\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Een geïnstalleerd product upgraden."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Voorbeelden:\n"
            " Upgrade naar Korvu %2% (geselecteerd op productkenmerk en versie):\n"
            "   upgrade %1% %2%\n"
            " Upgrade naar Korvu %2% (geselecteerd op releasekenmerk):\n"
            "   upgrade %3%\n"
            " Upgrade naar de meest recente stabiele Korvu-release beschikbaar:\n"
            "   upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Een geïnstalleerd product bijwerken en de nieuwste patchversie toepassen."),
    KW_TEXT("usage_cmd_update_tail",
            "Voorbeelden:\n"
            "  De nieuwste updates voor alle geïnstalleerde producten installeren:\n"
            "    update\n"
            "  De Korvu-installatie bijwerken en de nieuwste patchversie toepassen:\n"
            "    update %1%\n"
            "  Korvu bijwerken en de nieuwste patchversie opnieuw installeren:\n"
            "    update %1% --repatch\n"
            "  Alleen Korvu-updates installeren en andere door Korvu beheerde services zo\n"
            "  mogelijk niet bijwerken (alleen van toepassing op het product '%1%'):\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Componenten aan een geïnstalleerd product toevoegen."),
    KW_TEXT("usage_cmd_remove", "Componenten van een geïnstalleerd product verwijderen."),
    KW_TEXT("usage_cmd_add_remove_tail",
            "PRODUCT moet worden opgegeven, tenzij er maar één product is geïnstalleerd.\n"),
    KW_TEXT("usage_selector",
            "Elke SELECTOR is een van de volgende:\n"
            "  productkenmerk,   b.v. '%1%'\n"
            "  releaseniveau,    b.v. 'stable', of 'all' voor geen niveaufilter\n"
            "  releaseversie,    b.v. '%2%'\n"
            "  releasekenmerk,   b.v. '%3%'\n\n"
            "Gebruik de opdracht 'list' om te controleren welke selectors geldig zijn.\n"),
    KW_TEXT("usage_components",
            "Opties die COMPONENTS accepteren, nemen meerdere waarden aan.\n"
            "Dit zijn allemaal geldige voorbeelden:\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT is een productkenmerk-selector, b.v. '%1%'.\n"
            "Gebruik de opdracht 'list' om te controleren welke kenmerken geldig zijn.\n"),
    KW_TEXT("usage_verbose",
            "Voeg '--verbose' of '-v' aan de opdrachtregel toe om de volledige lijst met beschikbare opties te zien."),
    KW_TEXT("usage_hdr_command_opts", "Opdrachtopties"),
    KW_TEXT("usage_hdr_general_opts", "Algemene opties"),
    KW_TEXT("usage_hdr_download_opts", "Downloadopties"),
    KW_TEXT("usage_hdr_proxy_opts", "Proxyopties"),
    KW_TEXT("usage_hdr_patch_opts", "Patchopties"),
    KW_TEXT("usage_hdr_skip_opts", "Opties om onderdelen van het gedrag uit te schakelen"),
    KW_TEXT("usage_hdr_env_opts", "Opties om de gedetecteerde omgeving van het besturingssysteem aan te passen"),
    KW_TEXT("usage_opt_source",
            "Installatiebron: een mirror-URL of een absoluut pad naar een map met het bestand products.inf3 van het hoogste niveau"),
    KW_TEXT("usage_opt_target", "Map voor tijdelijke gedownloade bestanden"),
    KW_TEXT("usage_opt_tries", "Maximaal aantal nieuwe pogingen bij downloaden"),
    KW_TEXT("usage_opt_ext", "URL van het eindpunt van de Korvu-extensiecatalogus"),
    KW_TEXT("usage_opt_proxy_host", "Domeinnaam of IP-adres van de HTTP(S)-proxyserver"),
    KW_TEXT("usage_opt_proxy_port", "Poortnummer van de proxyserver"),
    KW_TEXT("usage_opt_proxy_user", "Gebruikersnaam voor de proxyserver"),
    KW_TEXT("usage_opt_proxy_pass", "Wachtwoord voor de proxyserver"),
    KW_TEXT("usage_opt_repatch", "De nieuwste patchversie geforceerd opnieuw toepassen"),
    KW_TEXT("usage_opt_skip_patch", "Geen patch toepassen"),
    KW_TEXT("usage_opt_skip_examine",
            "De scripts die de omgeving en de staat van het product controleren niet uitvoeren"),
    KW_TEXT("usage_opt_skip_gpg", "De GPG-handtekeningen van pakketten niet controleren"),
    KW_TEXT("usage_opt_skip_cleanup", "De pakketopslagen bij het afsluiten niet opruimen"),
    KW_TEXT("usage_opt_no_self_upgrade", "Korvu Installer niet toestaan zichzelf te upgraden of te downgraden"),
    KW_TEXT("usage_opt_help", "Dit helpbericht tonen"),
    KW_TEXT("usage_opt_xml",
            "Uitvoer als XML opmaken. In deze modus is de afsluitcode altijd nul en worden alle fouten in de XML gemeld"),
    KW_TEXT("usage_opt_debug", "Het logbestand zo uitgebreid mogelijk maken"),
    KW_TEXT("usage_opt_truncate_log", "Het logbestand bij elke start van Korvu Installer legen"),
    KW_TEXT("usage_opt_separate_log", "Bij elke start van Korvu Installer een nieuw logbestand gebruiken"),
    KW_TEXT("usage_opt_email", "E-mailadres waarnaar een rapport wordt gestuurd als Korvu Installer klaar is"),
    KW_TEXT("usage_opt_verbose", "Het helpbericht uitgebreider maken"),
    KW_TEXT("usage_opt_completion",
            "In plaats van het helpbericht van een opdracht een machineleesbare lijst met opties tonen"),
    KW_TEXT("usage_opt_override_os_name", "De gedetecteerde naam van het besturingssysteem aanpassen"),
    KW_TEXT("usage_opt_override_os_vendor", "De gedetecteerde leverancier van het besturingssysteem aanpassen"),
    KW_TEXT("usage_opt_override_os_version", "De gedetecteerde versie van het besturingssysteem aanpassen"),
    KW_TEXT("usage_opt_override_os_arch", "De gedetecteerde architectuur van het besturingssysteem aanpassen"),
    KW_TEXT("usage_opt_override_env", "De gedetecteerde omgeving aanpassen (mogelijke waarden: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "De namen van de beschikbare installatievoorinstellingen tonen"),
    KW_TEXT("usage_opt_list_components", "De beschikbare componenten en hun installatiestatus tonen"),
    KW_TEXT("usage_opt_list_options", "De beschikbare installatie-instellingen van elk component tonen"),
    KW_TEXT("usage_opt_dry_run",
            "De bewerking niet daadwerkelijk uitvoeren. Toon in plaats daarvan pakketten die zullen worden geïnstalleerd (I), bijgewerkt (U) of verwijderd (R), gemarkeerd met de betreffende letter"),
    KW_TEXT("usage_opt_install_preset",
            "Een vooraf bepaalde set componenten installeren. Gebruik de opdracht 'list' met de optie '--presets' om de beschikbare voorinstellingen te zien"),
    KW_TEXT("usage_opt_install_with", "Componenten aan de geselecteerde voorinstelling toevoegen"),
    KW_TEXT("usage_opt_install_without", "Componenten uit de geselecteerde voorinstelling weglaten"),
    KW_TEXT("usage_opt_install_components", "De opgegeven componenten installeren"),
    KW_TEXT("usage_opt_install_options",
            "Instellingen van productcomponenten wijzigen. Gebruik de opdracht 'list' met de optie '--options' om de beschikbare instellingen te zien"),
    KW_TEXT("usage_opt_update_panel_only",
            "Alleen Korvu-pakketten bijwerken en services van derden zo mogelijk niet bijwerken"),
    KW_TEXT("usage_opt_addremove_components", "De opgegeven componenten toevoegen of verwijderen"),
    KW_TEXT("question_continue", "Wilt u doorgaan?"),
    KW_TEXT("wizard_current_settings", "Huidige instellingen:"),
    KW_TEXT("wizard_no_item_num", "Er staat geen item met dit nummer in de lijst."),
    KW_TEXT("wizard_no_such_file", "Dit bestand of deze map bestaat niet"),
    KW_TEXT("yesno_retry", "Geef Y op voor ja (yes) of N voor nee (no)"),
    KW_TEXT("message_press_enter", "(druk op Enter om door te gaan)"),
    KW_TEXT("message_enter_url", "Voer de URL in: "),
    KW_TEXT("kernel_in_install_list", "De installatie van de nieuwe kernel is vereist.\n"),
    KW_TEXT("kernel_update_question",
            "Wilt u de nieuwe systeemkernel installeren?\n"
            "Na de installatie van de nieuwe kernel moet u het systeem opnieuw opstarten."),
    KW_TEXT("wizard_legend_header", "Beschikbare acties:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Verder"),
    KW_TEXT("wizard_legend_b_back", "(B) Terug"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Installatie annuleren"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Geavanceerde instellingen tonen"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Alles selecteren"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Alles deselecteren"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Verder en de parameters van alle componenten opgeven"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Verder zonder parameters op te geven"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Verder en alleen de ontbrekende parameters opgeven"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) De parameters van alle componenten opnieuw opgeven"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) De zojuist ingevoerde waarden opnieuw opgeven"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) De lijst met pakketten tonen"),
    KW_TEXT("wizard_prompt_action", "Kies een actie"),
    KW_TEXT("wizard_prompt_action_retry", "Typ een van de tekens uit de legenda hierboven"),
    KW_TEXT("wizard_prompt_action_or_number", "Kies een actie of een nummer"),
    KW_TEXT("wizard_prompt_action_or_number_retry",
            "Typ een nummer of het teken van een actie uit de legenda hierboven"),
    KW_TEXT("wizard_prompt_number", "Kies een nummer"),
    KW_TEXT("wizard_prompt_number_retry", "Typ een nummer uit de lijst hierboven om een item te kiezen"),
    KW_TEXT("hello_page_hdr",
            "De installatie- en upgradewizard van Korvu begeleidt u bij\n"
            "het installeren of upgraden."),
    KW_TEXT("hello_page_body",
            "------ BELANGRIJK ------\n\n"
            "* Een nieuwe installatie van producten mag alleen op schone servers worden uitgevoerd.\n\n"
            "* Maak een back-up van uw gegevens voordat u Korvu upgradet.\n\n"
            "* Door deze wizard te gebruiken, gaat u akkoord met de voorwaarden op\n"
            "  https://www.example.com/legal/terms\n"
            "  en met de licentieovereenkomst voor eindgebruikers van Korvu.\n"),
    KW_TEXT("source_product_source", " Producten installeren vanaf: "),
    KW_TEXT("source_target_dir", " Gedownloade bestanden opslaan in: "),
    KW_TEXT("source_from_korvu", "officiële updateserver van Korvu"),
    KW_TEXT("source_from_network", "andere netwerklocatie"),
    KW_TEXT("source_from_local", "lokale media"),
    KW_TEXT("proxy_no_proxy", " Geen proxy gebruiken."),
    KW_TEXT("proxy_proxy_host", " Proxy gebruiken op (host:poort) "),
    KW_TEXT("proxy_no_auth", " Geen proxy-authenticatie gebruiken"),
    KW_TEXT("proxy_auth", " Bij de proxy aanmelden als gebruiker "),
    KW_TEXT("settings_download_retries", " Het maximale aantal nieuwe pogingen bij downloaden: "),
    KW_TEXT("settings_page_hdr", "Geavanceerde instellingen"),
    KW_TEXT("settings_page_body",
            "U kunt de locatie van de productpakketten, de map voor gedownloade bestanden,\n"
            "de proxyserver en de downloadinstellingen opgeven op de opdrachtregel of in het\n"
            "configuratiebestand:\n\n"
            " Opdrachtregel              | Configuratiebestand        | Omschrijving\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL of pad>      | SOURCE = <URL of pad>      | installatiebron\n"
            " --target <map>             | TARGET = <map>             | downloadmap\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | proxydomein of IP\n"
            " --proxy-port <poort>       | PROXY_PORT = <poort>       | proxypoortnummer\n"
            " --proxy-user <gebr>        | PROXY_USER = <gebr>        | proxygebruiker\n"
            " --proxy-password <ww>      | PROXY_PASSWORD = <ww>      | proxywachtwoord\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | max. nieuwe pogingen\n\n"
            "Start de installer opnieuw met de nieuwe instellingen om ze te wijzigen.\n"
            "De opdrachtregelopties staan beschreven op de pagina die '--help-options' toont.\n"),
    KW_TEXT("settings_page_cfg", "Locatie van het configuratiebestand van de installer: "),
    KW_TEXT("question_show_settings",
            "Dit kan worden veroorzaakt door een probleem met de installatiebron, uw verbinding of de instellingen van de installer.\n"
            "De installer wordt afgesloten vanwege een onherstelbare fout.\n"
            "Wilt u de huidige instellingen van de installer bekijken en zien hoe u ze kunt wijzigen?"),
    KW_TEXT("releases_page_hdr", "Selecteer de te installeren producten en hun versies"),
    KW_TEXT("releases_page_body", "De volgende productversies zijn beschikbaar:"),
    KW_TEXT("releases_no_avail",
            "De installatie gaat niet verder omdat uw besturingssysteem\n"
            "\"%s\" niet wordt ondersteund.\n\n"
            "Raadpleeg de releaseopmerkingen van Korvu voor de volledige lijst\n"
            "met ondersteunde besturingssystemen.\n"),
    KW_TEXT("releases_no_selected", "Er is geen productversie geselecteerd."),
    KW_TEXT("releases_upgrade_request1", "U hebt de productversie "),
    KW_TEXT("releases_upgrade_request2",
            " geïnstalleerd.\n"
            "Wilt u deze upgraden?"),
    KW_TEXT("insttypes_page_hdr", "Selecteer het installatietype"),
    KW_TEXT("insttypes_page_hdr1", "Selecteer het installatietype voor %s"),
    KW_TEXT("insttypes_page_body", "Installatietypen voor het product:"),
    KW_TEXT("components_page_hdr", "Lijst met primaire componenten"),
    KW_TEXT("components_page_hdr1", "Lijst met hoofdcomponenten voor "),
    KW_TEXT("components_page_body1", "Componenten tonen voor het product:"),
    KW_TEXT("components_page_body2", "Selecteer de componenten van %s die u wilt installeren:"),
    KW_TEXT("components_page_body3", "Selecteer de componenten die u wilt installeren:"),
    KW_TEXT("components_page_num_selected", "%s van %s componenten geselecteerd"),
    KW_TEXT("components_page_bottom_toggle_components",
            "Voer een nummer in om het betreffende component aan of uit te zetten."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Voer een nummer in om het betreffende component aan of uit te zetten of de groep (gemarkeerd met <+>) te bekijken."),
    KW_TEXT("components_toggle_also", "Om de status van dit component te wijzigen, moet u ook"),
    KW_TEXT("components_install_also", "de volgende componenten installeren of upgraden: "),
    KW_TEXT("components_remove_also", "de volgende componenten verwijderen: "),
    KW_TEXT("components_unmark_also", "de volgende componenten deselecteren: "),
    KW_TEXT("components_install_remove_them", "Wilt u dit doen?"),
    KW_TEXT("components_atleast_one", "Selecteer ten minste één component om door te gaan."),
    KW_TEXT("components_deny_implicit_remove",
            "Om dit component te verwijderen, moet u eerst componenten verwijderen die niet impliciet kunnen worden verwijderd: "),
    KW_TEXT("need_also_message",
            "Voor de componenten die u hebt geselecteerd, moeten pakketten van de volgende componenten worden geïnstalleerd: \n"),
    KW_TEXT("need_also_remove_message",
            "Voor de componenten die u hebt geselecteerd, moeten pakketten van de volgende componenten worden verwijderd: \n"),
    KW_TEXT("options_page_hdr", "Parameters van de componenten opgeven"),
    KW_TEXT("options_page_body1",
            " componenten die voor installatie zijn geselecteerd, vereisen dat u bepaalde instellingen opgeeft.\n"),
    KW_TEXT("options_page_body2", "Parameters van %s componenten moeten worden opgegeven.\n"),
    KW_TEXT("options_page_body3", "U moet nu elke parameter opgeven waarnaar wordt gevraagd.\n"),
    KW_TEXT("options_page_body4", "De parameters van alle componenten zijn al opgegeven.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Component '%s': alle vereiste parameters zijn opgegeven.\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Component: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Alle IP-adressen gebruiken"),
    KW_TEXT("packages_page_hdr", "Uw systeem voorbereiden op de installatie van het product"),
    KW_TEXT("packages_page_body_install",
            "Er zijn %s pakketten nodig om het product goed te laten werken die\n"
            "niet op uw systeem zijn gevonden.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "Er zijn %s pakketten die moeten worden geüpgraded\n"
            "om het product te kunnen installeren.\n"),
    KW_TEXT("packages_page_body_remove", "Er zijn %s pakketten geïnstalleerd die zullen worden verwijderd.\n"),
    KW_TEXT("packages_install_kernel", "Waarschuwing: er moet een nieuwe systeemkernel worden geïnstalleerd."),
    KW_TEXT("packages_no_reqpackages",
            "Voor de installatie van de geselecteerde componenten zijn geen extra pakketten nodig."),
    KW_TEXT("diskspace_page_hdr", "De hoeveelheid vrije schijfruimte bepalen"),
    KW_TEXT("diskspace_page_required_in_dirs", "De volgende hoeveelheid schijfruimte is vereist in de mappen:\n"),
    KW_TEXT("diskspace_page_total_required", "Totaal vereist: %.2f MB, beschikbaar %.2f MB.\n"),
    KW_TEXT("diskspace_page_need_free", "U moet %.2f MB vrijmaken.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f MB.\n"),
    KW_TEXT("err_no_pagers", "Waarschuwing: de hulpprogramma's 'less' en 'more' zijn geen van beide gevonden."),
    KW_TEXT("select_item_number", "Typ het betreffende nummer om een item te selecteren"),
    KW_TEXT("retype_password", "Typ het wachtwoord opnieuw: "),
    KW_TEXT("ask_customer_feedback",
            "Wilt u Korvu helpen betere producten te maken door informatie te sturen \n"
            "over opgetreden problemen, waaronder problemen bij installatie en upgrade?"),
    KW_TEXT("Kitwright", "Korvu Installer"),
    KW_TEXT("download_file", "Bestand downloaden "),
    KW_TEXT("download_total_progress", "(%s van %s) "),
    KW_TEXT("download_retry_progress", " (poging %s van %s)"),
    KW_TEXT("download_completed", "voltooid."),
    KW_TEXT("download_done", "gereed."),
    KW_TEXT("download_retry", "%s. Zal opnieuw proberen over %s seconde(n)..."),
    KW_TEXT("download_all_done", "Alle bestanden zijn gedownload."),
    KW_TEXT("mu_patching_file", "Bestand patchen "),
    KW_TEXT("mu_executing", "Uitvoeren     "),
    KW_TEXT("mu_total_progress", "(%s van %s) "),
    KW_TEXT("mu_all_done", "Alle patches zijn toegepast."),
    KW_TEXT("progress_stage_init", "Korvu Installer is gestart"),
    KW_TEXT("progress_stage_prep", "Het systeem voorbereiden"),
    KW_TEXT("progress_stage_resolv", "Pakketafhankelijkheden oplossen"),
    KW_TEXT("progress_stage_download", "Pakketten downloaden"),
    KW_TEXT("process_update_yum", "Proberen het hulpprogramma Yum bij te werken..."),
    KW_TEXT("process_clean_space", "Tijdelijke bestanden verwijderen..."),
    KW_TEXT("process_install_patches", "Patches installeren..."),
    KW_TEXT("process_patches_installed", "De patches zijn met succes geïnstalleerd."),
    KW_TEXT("process_done", "gereed"),
    KW_TEXT("process_failed", "mislukt"),
    KW_TEXT("process_collecting_error_details", "Foutgegevens verzamelen in het logbestand..."),
    KW_TEXT("dpkg_register_new_arch", "Ondersteuning voor de architectuur %s registreren"),
    KW_TEXT("process_apt_get_update", "De indexbestanden van de Debian APT-pakketten synchroniseren..."),
    KW_TEXT("process_configure_zypper_sources", "Bronnen van zypper configureren..."),
    KW_TEXT("process_restore_zypper_sources", "Bronnen van zypper herstellen..."),
    KW_TEXT("status_not_locked", "Korvu Installer is niet actief."),
    KW_TEXT("status_locked_by_another", "De bijwerking is vergrendeld door een ander bijwerkproces."),
    KW_TEXT("status_daemon_launched", "De daemon van Korvu Installer is gestart."),
    KW_TEXT("status_busy", "Er is al een ander exemplaar van Korvu Installer actief."),
    KW_TEXT("status_daemon_launch_error",
            "Kan de webserver niet starten. Zoek de oorzaak in het logbestand van Korvu Installer."),
    KW_TEXT("error_sys_stable", "Niet alle pakketten zijn geïnstalleerd."),
    KW_TEXT("error_sys_unsure",
            "Waarschuwing! Niet alle pakketten zijn geïnstalleerd.\n"
            "Controleer of de services van uw systeem werken."),
    KW_TEXT("error_sys_broken", "Let op! Uw software werkt mogelijk niet."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Probeer de pakketten later opnieuw te installeren."),
    KW_TEXT("error_supp_none", "Los dit probleem op en probeer de pakketten opnieuw te installeren."),
    KW_TEXT("error_supp_maybe",
            "Los dit probleem op en probeer de pakketten opnieuw te installeren.\n"
            "Als u het probleem niet zelf kunt oplossen, neem dan contact op met de technische ondersteuning van het product."),
    KW_TEXT("error_supp_need", "Neem contact op met de technische ondersteuning van het product."),
    KW_TEXT("error_supp_contacts", "U kunt de technische ondersteuning op de volgende manieren bereiken:\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Dien een verzoek in via het onlineformulier op\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Stuur een e-mail naar\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Bel \n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space", "Waarschuwing: kan de hoeveelheid vrije schijfruimte niet bepalen: "),
    KW_TEXT("err_send_mail", "Waarschuwing: het installatierapport kon niet per e-mail worden verzonden."),
    KW_TEXT("user_canceled", "Onderbroken door de gebruiker"),
    KW_TEXT("warn_signal_after_result", "Waarschuwing: er kwam een beëindigingssignaal (nummer %s) nadat het resultaat van de uitvoering was gegeven; dat resultaat blijft geldig."),
    KW_TEXT("not_canceled_yet", "Kan het proces op de achtergrond niet stoppen. De taak is nog bezig."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "De webinterface is nu opgestart.\n"
            "  Ga met uw browser naar %s.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout", " Korvu Installer is afgesloten na een lange periode van inactiviteit."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Waarschuwing: de mirrorfunctie kan uit toekomstige versies van Korvu Installer\n"
            "worden verwijderd. Lees hoe u mirrors met het hulpprogramma rsync opzet in\n"
            "het artikel van de kennisbank op\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Druk op ENTER om af te sluiten ..."),
    KW_TEXT("download_ext_catalog_feed", "De feed van de extensiecatalogus downloaden..."),
    KW_TEXT("examine_presetup", "Componenten controleren voor het bijwerken"),
    KW_TEXT("examine_postsetup", "Componenten controleren na het bijwerken"),
    KW_TEXT("examine_perform", "Controles van de componenten starten..."),
    KW_TEXT("examine_unpassed", "De controle van de componenten heeft ten minste één belangrijk probleem gevonden:"),
    KW_TEXT("examine_skip_yesno",
            "Doorgaan met de installatie of upgrade zonder de gevonden problemen op te\n"
            "lossen kan uw gegevens beschadigen.\n"),
    KW_TEXT("check_system_packages", "Controleren op geïnstalleerde pakketten... "),
    KW_TEXT("read_system_packages", "Informatie over de geïnstalleerde pakketten ophalen... "),
    KW_TEXT("hostname_check_failed",
            "Uw hostnaam moet worden omgezet in het juiste IP-adres van uw server, tenzij u netwerkadresvertaling (NAT) gebruikt.\n\n"
            "Sluit Korvu Installer af, los het probleem met de omzetting van de hostnaam op\n"
            "en probeer de installatie daarna opnieuw.\n"
            "U kunt de controle van de hostnaam overslaan en doorgaan met de installatie, maar\n"
            "in dat geval kan de installer een geslaagde installatie niet garanderen.\n"),
    KW_TEXT("releases_reporter_no_updates",
            "Er zijn geen updates. U hebt de nieuwste versies van de geïnstalleerde componenten."),
    KW_TEXT("releases_reporter_list_empty", "Er zijn geen geschikte productversies."),
    KW_TEXT("components_allready_installed",
            "U hebt de nieuwste versie van het product (de producten) en alle geselecteerde componenten\n"
            "al geïnstalleerd. De installatie gaat niet verder."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "Het gebruik van de eigen pakketbeheerders van het systeem (zoals yum en zypper) wordt niet\n"
            "ondersteund door het product dat wordt geïnstalleerd.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Overbodige pakketten van het systeem verwijderen..."),
    KW_TEXT("install_start", "Wijzigingen op het systeem toepassen"),
    KW_TEXT("install_remove", "Het pakket verwijderen "),
    KW_TEXT("install_install_package", "Het pakket installeren "),
    KW_TEXT("install_install_port", "De port installeren "),
    KW_TEXT("install_upgrade_port", "De port upgraden "),
    KW_TEXT("install_ok", "De wijzigingen zijn met succes toegepast."),
    KW_TEXT("install_error", "Tijdens de installatie zijn enkele fouten opgetreden."),
    KW_TEXT("install_again",
            "Let op: er is een nieuwe productbuild uitgebracht terwijl Korvu Installer de pakketten installeerde.\n"
            "Wilt u deze installeren?"),
    KW_TEXT("err_port_mtime", "Kan de aanmaaktijd van de port niet ophalen uit "),
    KW_TEXT("err_stat_file", "Kan geen informatie over het bestand %s verkrijgen: %s"),
    KW_TEXT("err_rm_tmpdir", "Waarschuwing: kan de tijdelijke map niet verwijderen: "),
    KW_TEXT("err_read_prodsinfo", "Kan de productinformatie niet lezen uit het bestand "),
    KW_TEXT("checking_comps_status", "Geïnstalleerde productcomponenten bepalen."),
    KW_TEXT("err_set_proxyvar", "Waarschuwing: kan de omgevingsvariabele http_proxy niet instellen."),
    KW_TEXT("checking_deps", "Controleren of de pakketafhankelijkheden zijn opgelost."),
    KW_TEXT("installling_pkgs", "Pakketten installeren"),
    KW_TEXT("searching_need_pkgs", "Bepalen welke pakketten moeten worden geïnstalleerd."),
    KW_TEXT("installing_pkglist", "De volgende pakketten installeren:"),
    KW_TEXT("err_no_librpm", "Fout: kan geen RPM-pakketten installeren zonder librpm."),
    KW_TEXT("err_comp_version", "Fout: kan de versie van het geïnstalleerde component niet bepalen: "),
    KW_TEXT("err_apt_reference",
            "Waarschuwing: het configuratiebestand van Korvu Installer bevat een onjuiste verwijzing\n"
            "naar een APT-pakketopslag. Deze opslag wordt daarom niet gespiegeld."),
    KW_TEXT("err_rc_param", "Onbekende parameter in het rc-bestand: "),
    KW_TEXT("warn_deprecated_option",
            "Waarschuwing: de optie '%s' van de opdrachtregel of het configuratiebestand is verouderd."),
    KW_TEXT("err_chk_md5", "Kan geen controlesom berekenen voor het bestand "),
    KW_TEXT("new_build_avail", "Waarschuwing: er is een nieuwe productbuild beschikbaar op de server."),
    KW_TEXT("read_dir_pkglist", "Een lijst met pakketten lezen uit de map "),
    KW_TEXT("read_dir_pkginfo", "De informatie over de pakketten in de map %s lezen..."),
    KW_TEXT("qvagent_using", "Qovara-containers gedetecteerd. Proberen verbinding te maken met QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "Waarschuwing: kan geen verbinding maken met QVAgent: "),
    KW_TEXT("err_qvagent_connect", "Waarschuwing: kan geen verbinding maken met QVAgent."),
    KW_TEXT("qvagent_ready", "De verbinding met QVAgent is gemaakt."),
    KW_TEXT("no_base_ob", "Waarschuwing: er is op de node geen OB-sjabloon voor het basiscomponent gevonden."),
    KW_TEXT("std_tmpl_detected",
            "Waarschuwing: kan het product niet met OB-sjablonen installeren, omdat in de container de standaardsjablonen zijn gevonden."),
    KW_TEXT("installing_using_ob", "Het geselecteerde component wordt met OB-sjablonen geïnstalleerd."),
    KW_TEXT("qvagent_succeed", "QVAgent heeft de pakketten met succes geïnstalleerd."),
    KW_TEXT("err_qvagent_resp", "Waarschuwing: er is een onjuist antwoord van QVAgent ontvangen."),
    KW_TEXT("reading_node_oblist", "De lijst met OB-sjablonen lezen die op de node beschikbaar zijn..."),
    KW_TEXT("err_read_node_oblist", "Waarschuwing: kan de lijst met sjablonen niet van de node lezen."),
    KW_TEXT("reading_vps_oblist", "De lijst met in de container geïnstalleerde sjablonen lezen."),
    KW_TEXT("oblist_to_upgrade", "De volgende sjablonen in de container worden geüpgraded:"),
    KW_TEXT("oblist_to_install", "De volgende sjablonen worden in de container geïnstalleerd:"),
    KW_TEXT("qvagent_new_packages", "De volgende nieuwe pakketten worden in de container geïnstalleerd:"),
    KW_TEXT("ignored_hostname_chk",
            "Waarschuwing: de controle van de hostnaam is mislukt.\n"
            "%s\n"
            "Uw hostnaam moet worden omgezet in het juiste IP-adres van uw server, behalve\n"
            "wanneer u netwerkadresvertaling (NAT) gebruikt.\n"
            "De installer zet de installatie voort zonder de hostnaam te controleren,\n"
            "maar het is mogelijk dat het product dan niet goed wordt geïnstalleerd.\n"),
    KW_TEXT("added_comps_by_deps",
            "De volgende componenten worden geïnstalleerd omdat de componenten die u hebt geselecteerd ze nodig hebben:"),
    KW_TEXT("removed_comps_by_deps",
            "De volgende componenten worden verwijderd omdat ze conflicteren met de componenten die u wilt installeren of de componenten nodig hebben die u wilt verwijderen:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: er is geen geschikte oplossing gevonden\n"
            "voor de afhankelijkheid \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "Kan het pakket '%s' niet downgraden naar versie %s:\n"
            "  versie %s is momenteel geïnstalleerd."),
    KW_TEXT("err_pkg_clash", "De pakketten \"%s\" en \"%s\" kunnen niet tegelijk worden geïnstalleerd"),
    KW_TEXT("err_pkg_fileconfl", "vanwege het conflict met het bestand \"%s\""),
    KW_TEXT("err_pkg_depconfl", "omdat \"%s\" conflicteert met \"%s\"."),
    KW_TEXT("pkg_select_reason", "Het pakket \"%s\" is gekozen vanwege de volgende afhankelijkheden:"),
    KW_TEXT("pkg_select_depend", "    \"%s\" van \"%s\""),
    KW_TEXT("deps_report_head", "Het volgende kan de oorzaak zijn van het mislukken van de installatie:"),
    KW_TEXT("deps_long_report",
            "Er zijn ook andere problemen opgetreden. Raadpleeg voor meer\n"
            "informatie het logbestand: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Waarschuwing: in de lijst met APT-bronnen zijn cd/dvd-bronnen gevonden.\n"
            "Hierdoor kan Korvu Installer blijven hangen wanneer APT iets van de cd/dvd probeert te installeren."),
    KW_TEXT("major_updates_skipped",
            "De beschikbare updates zijn niet geïnstalleerd, omdat het grote updates zijn en het\n"
            "installeren van zulke updates in batchmodus is verboden door de opgegeven optie\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Weet u zeker dat u %s wilt verwijderen?"),
    KW_TEXT("confirm_uninstallation_title", "Verwijderen van %s"),
    KW_TEXT("cancel_uninstallation", "Het verwijderen is door de gebruiker geannuleerd."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Wilt u een oude patch opnieuw installeren?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "Waarschuwing: u hebt een patch geïnstalleerd die nieuwer is dan de patch in de geselecteerde installatiebron. Als u de beschikbare patch bij het bijwerken van productcomponenten opnieuw installeert of niet installeert, kan de productinstallatie beschadigd raken. Geef een installatiebron met de nieuwste patches op (bijvoorbeeld de officiële) om zeker te zijn dat het product na de update werkt. Het wordt aanbevolen de installatie te annuleren en over te stappen op een installatiebron met de nieuwste updates."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "U kunt '%s' gebruiken om de oude patch geforceerd opnieuw te installeren."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "U kunt %s alleen upgraden naar %s of een eerdere versie. Raadpleeg het volgende artikel als u naar de nieuwste versie wilt upgraden: %s"),
    KW_TEXT("os_win2003_not_supported",
            "Windows Server 2003 wordt niet meer ondersteund door Korvu. Volgens het levenscyclusbeleid (https://www.example.com/legal/lifecycle-policy) raden wij u aan een nieuwere versie van het besturingssysteem te gebruiken."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Windows Server 2008 wordt niet meer ondersteund door Korvu. Volgens het levenscyclusbeleid (https://www.example.com/legal/lifecycle-policy) raden wij u aan een nieuwere versie van het besturingssysteem te gebruiken. Volg de migratiegids op https://docs.example.com/korvu/migration-guide om uw gegevens naar een server met een nieuwer besturingssysteem te verplaatsen."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Windows Server 2008 wordt niet meer ondersteund door Korvu. Volgens het levenscyclusbeleid (https://www.example.com/legal/lifecycle-policy) raden wij u aan een nieuwere versie van het besturingssysteem te gebruiken."),
    KW_TEXT("comps_no_options", "Geen van de componenten heeft installatie-instellingen."),
};

// Chunk 2: the web pages.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Korvu Installer"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Korvu installeren en bijwerken met"),
    KW_TEXT("web_intro2", "Korvu Installer"),
    KW_TEXT("web_language", "Taal"),
    KW_TEXT("web_user_notice",
            "U moet zich aanmelden met een gebruikersaccount van het besturingssysteem. Dit account moet het recht hebben om software te installeren."),
    KW_TEXT("web_login", "Gebruikersnaam"),
    KW_TEXT("web_password", "Wachtwoord"),
    KW_TEXT("web_submit_user", "Aanmelden"),
    KW_TEXT("web_copyright_notice", "Alle rechten voorbehouden."),
    KW_TEXT("web_bad_login",
            "Kan u niet aanmelden. Controleer of u de juiste gebruikersnaam en het juiste wachtwoord hebt ingevoerd en of het gebruikersaccount op het systeem bestaat."),
    KW_TEXT("web_login_busy", "Te veel aanmeldingen vanuit uw netwerk wachten op controle. Probeer het over enkele seconden opnieuw."),
    KW_TEXT("web_wait_note", "Uw systeemconfiguratie wordt geladen... Dit kan enkele minuten duren"),
    KW_TEXT("web_selfupgrade_prepare", "Nieuwe versie van Korvu Installer downloaden..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu Installer is bijgewerkt."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Deze pagina zal over enige tijd automatisch worden vernieuwd.<br>Als u tegen problemen aanloopt, volg dan deze "),
    KW_TEXT("web_selfupgrade_autorefresh2", "link"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Korvu installeren en bijwerken"),
    KW_TEXT("web_short_or_intro", "Korvu installeren of upgraden"),
    KW_TEXT("web_summary_page", "Overzicht"),
    KW_TEXT("web_preferences_page", "Updatebron en installatie-instellingen"),
    KW_TEXT("web_ins_upg_product", "Product installeren of upgraden"),
    KW_TEXT("web_ins_upg_product_rem", "Een nieuw product installeren of een bestaand product upgraden"),
    KW_TEXT("web_update_components", "Componenten bijwerken"),
    KW_TEXT("web_update_components_rem", "De componenten bijwerken waarvoor updates beschikbaar zijn"),
    KW_TEXT("web_add_components", "Componenten toevoegen"),
    KW_TEXT("web_add_components_rem", "Componenten toevoegen aan een geïnstalleerd product"),
    KW_TEXT("web_add_remove_components", "Componenten toevoegen/verwijderen"),
    KW_TEXT("web_add_remove_components_rem", "Componenten van een geïnstalleerd product toevoegen of verwijderen"),
    KW_TEXT("web_products_summary", "Overzicht van de producten:"),
    KW_TEXT("web_product_upgrade_avail", "Nieuwste beschikbare versie:"),
    KW_TEXT("web_product_update_avail", "Er zijn updates van componenten beschikbaar"),
    KW_TEXT("web_product_not_installed", "Niet geïnstalleerd"),
    KW_TEXT("web_prodversion_details", "Details"),
    KW_TEXT("web_product_details", "Productbeschrijving"),
    KW_TEXT("web_product_version", "Versie"),
    KW_TEXT("web_releases_no_avail",
            "Er zijn geen producten voor uw besturingssysteem<br>( %s ) beschikbaar<br> vanaf de geselecteerde bron.<br><br>U kunt een <a href=\"preferences.html\">andere bron</a> proberen.<br>"),
    KW_TEXT("web_kitwright_using", "Door Korvu Installer te gebruiken, gaat u akkoord met de"),
    KW_TEXT("web_terms_conditions", "Algemene voorwaarden"),
    KW_TEXT("web_warn_server",
            "De updateserver is op dit moment niet bereikbaar. Daarom kan geen informatie over beschikbare en al geïnstalleerde producten en updates worden getoond en kunnen geen bewerkingen worden uitgevoerd."),
    KW_TEXT("web_try_reconnect", "Opnieuw verbinding maken"),
    KW_TEXT("web_warn_server_or", ", of"),
    KW_TEXT("web_check_settings", "de instellingen van de updateserver controleren"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Bron van Korvu en de updates"),
    KW_TEXT("web_download_from", "Installatiebestanden downloaden van"),
    KW_TEXT("web_official_server", "Officiële updateserver van Korvu"),
    KW_TEXT("web_mirror_server", "Mirrorserver"),
    KW_TEXT("web_local_media", "Lokale media"),
    KW_TEXT("web_storage_directory", "Installatiebestanden opslaan in de map"),
    KW_TEXT("web_mirror_url", "URL van de map met het .inf3-bestand "),
    KW_TEXT("web_local_path", "Absoluut pad naar het .inf3-bestand "),
    KW_TEXT("web_proxy_using", "Verbinding maken via een proxyserver"),
    KW_TEXT("web_proxy_address", "Adres en poort van de proxy"),
    KW_TEXT("web_proxy_auth", "Authenticatie vereist"),
    KW_TEXT("web_freebsd_ports", "FreeBSD-ports"),
    KW_TEXT("web_ports_snapshot", "Momentopname van de ports gebruiken"),
    KW_TEXT("web_ports_product_sn", "De momentopname van de ports gebruiken die met het product wordt meegeleverd"),
    KW_TEXT("web_ports_tarball", "URL van het tar-archief met de FreeBSD-portscollectie"),
    KW_TEXT("web_ports_unpack_dir", "De portscollectie uitpakken in een map"),
    KW_TEXT("web_ports_cvsup", "De ports bijwerken met het hulpprogramma cvsup"),
    KW_TEXT("web_ports_cvsup_url", "van URL"),
    KW_TEXT("web_mastersite_override", "De standaardlocatie van distributiebestanden vervangen door het volgende"),
    KW_TEXT("web_mastersite_hint", "Eén URL of lokaal pad per regel"),
    KW_TEXT("web_installer_settings", "Instellingen van de installer"),
    KW_TEXT("web_interface_language", "Schermtaal"),
    KW_TEXT("web_save_preferences", "Opslaan"),
    KW_TEXT("web_discard_changes", "Wijzigingen negeren"),
    KW_TEXT("web_required_preferences", " - verplichte velden"),
    KW_TEXT("web_bad_fields_values", "Sommige velden bevatten onjuiste waarden. Geef juiste waarden op."),
    KW_TEXT("web_field_locked_by_vendor", "Dit veld is door de leverancier vergrendeld."),
    KW_TEXT("web_enable_source_edit_hint",
            "Schakel het in door de optie SOURCE uit het configuratiebestand van Korvu Installer te verwijderen."),
    KW_TEXT("web_source_change_hint",
            "Het wordt afgeraden de installatie- en updatebron te wijzigen, tenzij u een schone installatie uitvoert of een product naar een andere versie bijwerkt."),
    KW_TEXT("web_select_products", "Selecteer de producten die u wilt installeren of upgraden:"),
    KW_TEXT("web_select_installation_types", "Selecteer de installatietypen voor de producten:"),
    KW_TEXT("web_preview_components", "Voorbeeld van de componentselectie"),
    KW_TEXT("web_install_version", "Versie installeren:"),
    KW_TEXT("web_installation_type", "Installatietype:"),
    KW_TEXT("web_upgrade_to", "Upgraden naar:"),
    KW_TEXT("web_continue", "Doorgaan"),
    KW_TEXT("web_back", "Terug"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Ik bevestig dat ik wil doorgaan, ondanks de gevonden problemen."),
    KW_TEXT("web_select_checkbox_to_continue", "Schakel het selectievakje in om met de installatie door te gaan."),
    KW_TEXT("web_cancel_installation", "Installatie annuleren"),
    KW_TEXT("web_cancel_upgrade", "Upgrade annuleren"),
    KW_TEXT("web_products_allready_installed",
            "U hebt de nieuwste productversies al\n"
            " geïnstalleerd. De installatie gaat niet verder."),
    KW_TEXT("web_products_installed_success",
            "Alle bewerkingen met producten en componenten zijn met succes voltooid."),
    KW_TEXT("web_bestwith_intro",
            "De productversies die u hebt geselecteerd, werken niet goed samen. Wij raden u aan de productversies als volgt te selecteren:"),
    KW_TEXT("web_bestwith_outtro",
            "Selecteer andere productversies of klik op Doorgaan om met de geselecteerde productversies verder te gaan."),
    KW_TEXT("web_works_better", " werkt beter met "),
    KW_TEXT("web_instead_of", "U hebt geselecteerd: "),
    KW_TEXT("web_iup_cancel_confirm", "Installatie van product is niet afgerond.\\nWilt u toch annuleren?"),
    KW_TEXT("web_components_intro",
            "Selecteer de componenten die u wilt installeren of bijwerken, en schakel de selectievakjes uit van de componenten die u niet nodig hebt. Als een nieuwe productversie alternatieve componenten biedt, is het component dat u nu gebruikt gemarkeerd met een sterretje (*)."),
    KW_TEXT("web_components_add",
            "Selecteer de componenten die u wilt installeren of verwijderen. Kies de oorspronkelijke status van een component om de installatie of verwijdering ervan te annuleren."),
    KW_TEXT("web_components_update",
            "Hieronder staat een lijst met componenten waarvoor updates beschikbaar zijn. Selecteer de componenten die u wilt bijwerken."),
    KW_TEXT("web_components_all_select", "Alles selecteren"),
    KW_TEXT("web_components_all_deselect", "Alles deselecteren"),
    KW_TEXT("web_show_only_installed", "Alleen niet-geïnstalleerde componenten tonen"),
    KW_TEXT("web_add_components_intro", "Productcomponenten toevoegen en verwijderen"),
    KW_TEXT("web_update_components_intro", "Productcomponenten bijwerken"),
    KW_TEXT("web_components_deps_intro1",
            "Voor de installatie van de geselecteerde componenten moeten ook de volgende componenten worden geïnstalleerd:"),
    KW_TEXT("web_components_deps_outtro",
            "Klik op Doorgaan om alle vereiste componenten te installeren. Schakel hun selectievakjes uit of kies de betreffende optie in de lijst met acties om te annuleren."),
    KW_TEXT("web_components_deps_remove_intro1",
            "De volgende componenten zijn afhankelijk van de componenten die u gaat verwijderen, of conflicteren met componenten die u gaat installeren:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Verwijder ook de afhankelijke of conflicterende componenten om de wijziging te voltooien, of annuleer afzonderlijke wijzigingen door de betreffende optie in de lijst met acties te kiezen."),
    KW_TEXT("web_components_deps_conflict_intro",
            "De verzoeken om de volgende componenten te installeren of te verwijderen conflicteren met elkaar:"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Alle conflicten moeten zijn opgelost voordat het bijwerken kan doorgaan: deselecteer een of meer van de genoemde componenten. Nadat u dit conflict hebt opgelost en op Doorgaan hebt geklikt, kunnen er nog meer conflicten worden getoond."),
    KW_TEXT("web_cancel_modifying", "Wijzigen annuleren"),
    KW_TEXT("web_cancel_updating", "Bijwerken annuleren"),
    KW_TEXT("web_install_product_legend1", "Status van de componenten: "),
    KW_TEXT("web_install_product_legend2", "geïnstalleerd"),
    KW_TEXT("web_install_product_legend3", "updates beschikbaar"),
    KW_TEXT("web_install_product_legend4", "niet geïnstalleerd"),
    KW_TEXT("web_ac_cancel_confirm",
            "Het toevoegen of verwijderen van componenten is niet afgerond.\\nToch annuleren?"),
    KW_TEXT("web_uc_cancel_confirm", "Het bijwerken van componenten is niet afgerond.\\nToch annuleren?"),
    KW_TEXT("web_components_to_be_installed", "installeren"),
    KW_TEXT("web_components_to_be_removed", "verwijderen"),
    KW_TEXT("web_components_dropdown_leave_installed", "Geïnstalleerd laten"),
    KW_TEXT("web_components_dropdown_delete", "Verwijderen"),
    KW_TEXT("web_components_dropdown_do_not_install", "Niet installeren"),
    KW_TEXT("web_components_dropdown_to_install", "Installeren"),
    KW_TEXT("web_components_uninstall_not_supported", "Kan niet worden verwijderd"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} van #{total} geselecteerd)"),
    KW_TEXT("web_components_params",
            "Voor sommige componenten die voor installatie of upgrade zijn geselecteerd, moet u bepaalde parameters opgeven. Alle velden zijn verplicht."),
    KW_TEXT("web_global_params", "Instellingen voor alle geselecteerde producten"),
    KW_TEXT("web_bad_param_values", "Sommige velden zijn leeg of bevatten onjuiste waarden. Geef juiste waarden op."),
    KW_TEXT("web_params_note", "Alle velden zijn verplicht"),
    KW_TEXT("web_install_cancel_confirm", "Installatie van product is niet afgerond.\\nWilt u toch annuleren?"),
    KW_TEXT("web_progress_waiting", "Wachten..."),
    KW_TEXT("web_inprogress", "Bezig..."),
    KW_TEXT("web_progress_caption", "Verwerkte producten:"),
    KW_TEXT("web_operations_log", "Logboek van de bewerkingen:"),
    KW_TEXT("web_progress_inactivity",
            "Let op: Korvu Installer sluit automatisch af na 30 minuten inactiviteit. In dat geval moet u de installer opnieuw starten om verder te werken."),
    KW_TEXT("web_err_pl_responce", "Kan de lijst met producten niet ophalen."),
    KW_TEXT("web_err_pl_responce_no_root", "Onjuist antwoord van de backend: geen hoofdelement."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Onjuist antwoord van de backend: verkeerd hoofdelement."),
    KW_TEXT("web_err_pl_responce_no_status", "Onjuist antwoord van de backend: het statuskenmerk ontbreekt."),
    KW_TEXT("web_err_pl_responce_no_products", "Onjuist antwoord van de backend: de lijst met producten ontbreekt."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Onjuist antwoord van de backend: de productnaam ontbreekt."),
    KW_TEXT("web_err_pl_responce_no_prodid", "Onjuist antwoord van de backend: het productkenmerk ontbreekt."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Waarschuwing: deze upgrade kan niet ongedaan worden gemaakt door een eerdere versie van Korvu te installeren."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Maak voor de upgrade een back-up van de hele server, zodat u de huidige versie later kunt herstellen."),
    KW_TEXT("web_customer_feedback",
            "Ik wil Korvu helpen nog betere producten te maken door informatie te sturen over problemen bij installatie en upgrade, en over andere problemen als die optreden."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Ik wil de oude patch opnieuw installeren (als u dit selectievakje uitschakelt, wordt de patch niet opnieuw geïnstalleerd)"),
    KW_TEXT("web_confirm_continue_upgrade", "Ik bevestig dat ik met de upgrade wil doorgaan."),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    KW_TEXT("err_csv_no_quote",
            "Onjuist opgemaakte door komma's gescheiden lijst.\n"
            "Zet bij het opgeven van waarden met spaties\n"
            "elke waarde tussen dubbele aanhalingstekens."),
    KW_TEXT("err_no_debpartver", "Er is een interne fout opgetreden in DebVersion, regel &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "Kan geen pipes maken voor de interne communicatie tussen processen."),
    KW_TEXT("err_exec_forkfail", "Kan een externe opdracht niet uitvoeren: de fork-bewerking is mislukt."),
    KW_TEXT("err_exec_systemfail", "Kan een externe opdracht niet uitvoeren: de bewerking system() is mislukt."),
    KW_TEXT("err_exec_execfail", "Kan een externe opdracht niet uitvoeren: de bewerking exec() is mislukt."),
    KW_TEXT("err_exec_pipenoblock",
            "Kan een pipe niet in de niet-blokkerende modus zetten bij het lezen van de uitvoer van een externe opdracht."),
    KW_TEXT("err_exec_pipenoread", "Kan de uitvoer van een externe opdracht niet lezen:"),
    KW_TEXT("err_exec_signal", "Het uitgevoerde proces is beëindigd door een onverwerkt signaal van het systeem."),
    KW_TEXT("err_exec_cmd_not_found", "Kan de externe opdracht %s niet uitvoeren: opdracht niet gevonden"),
    KW_TEXT("err_empty_output", "Geen gegevens ontvangen van het hulpprogramma %s."),
    KW_TEXT("err_lock_get", "Kan het bestand &lt;file name&gt; niet vergrendelen vanwege een systeemfout."),
    KW_TEXT("err_lock_locked", "Korvu Installer is al actief."),
    KW_TEXT("err_lock_file", "Kan het bestand %s niet vergrendelen vanwege een systeemfout: %s"),
    KW_TEXT("err_lock_shutdown", "Kan het bestand %s niet ontgrendelen"),
    KW_TEXT("err_bad_semnum",
            "Er is een fout opgetreden bij een poging een bestand te vergrendelen. Fout in Lock, regel .."),
    KW_TEXT("err_lock_failed", "Kan het bestand %s niet vergrendelen: %s"),
    KW_TEXT("err_unlock_failed", "Kan het bestand %s niet ontgrendelen: %s"),
    KW_TEXT("err_lock_test", "Kan niet controleren of het bestand %s is vergrendeld: %s"),
    KW_TEXT("err_non_digit", "Ongeldige getalnotatie."),
    KW_TEXT("err_vendor_define", "Kan de leverancier van het besturingssysteem niet bepalen."),
    KW_TEXT("err_opsys_define",
            "Kan het type besturingssysteem niet bepalen, of het besturingssysteem wordt niet ondersteund door deze versie van Korvu Installer."),
    KW_TEXT("err_define_osversion", "Kan de versie van het besturingssysteem niet bepalen."),
    KW_TEXT("err_define_os_unameversion",
            "Kan de versie van het besturingssysteem niet bepalen uit de identificatie van de kernel."),
    KW_TEXT("err_define_osarch", "Kan de architectuur van het besturingssysteem niet bepalen."),
    KW_TEXT("err_bad_pkgtag", "Er staat een fout in het configuratiebestand van Korvu Installer."),
    KW_TEXT("err_basepkg_noread",
            "Interne fout: de methode readInfo() wordt niet ondersteund door de klasse Package"),
    KW_TEXT("err_cache_pkgvers", "Het versienummer ontbreekt in de pakketbeschrijving."),
    KW_TEXT("err_cache_semicolon", "Onjuiste regel in de pakketbeschrijving: het tweede teken is geen dubbele punt."),
    KW_TEXT("err_cache_shortline",
            "Onjuiste pakketbeschrijving:\n"
            "een van de regels is te kort voor een beschrijving."),
    KW_TEXT("err_cache_multitag", "Dubbele regels in de pakketbeschrijving."),
    KW_TEXT("err_cache_descend", "Onjuiste pakketbeschrijving."),
    KW_TEXT("err_cache_unexpend", "Het bestand is onvolledig"),
    KW_TEXT("err_deps_nochance",
            "Kan de geselecteerde componenten niet installeren vanwege problemen met pakketafhankelijkheden."),
    KW_TEXT("err_bad_deps",
            "Kan de geselecteerde componenten niet installeren door problemen met de afhankelijkheden van pakketten."),
    KW_TEXT("err_deps_badpkg", "De installatie kan pas doorgaan als het pakket %s van het systeem is verwijderd."),
    KW_TEXT("err_deps_resolve_build", "Kan het pakket \"%s\" niet installeren."),
    KW_TEXT("err_deps_install_build",
            "De afhankelijkheid voor \"%s\" die het pakket\n"
            " \"%s\" vereist, kon niet worden opgelost."),
    KW_TEXT("err_bad_regexp", "Kan de reguliere expressie '%s' niet compileren: %s"),
    KW_TEXT("err_bad_match_arg",
            "Interne fout van de installer: het argument NULL is opgegeven in plaats van een tekenreeks (Regexp:match(), line 31)."),
    KW_TEXT("err_regexp_nomem",
            "Tijdens het zoeken met een reguliere expressie had het systeem onvoldoende geheugen."),
    KW_TEXT("err_bad_subexpr",
            "Kan de functie getNumSubexpr niet aanroepen: deze functie accepteert alleen reguliere expressies met subexpressies."),
    KW_TEXT("err_bad_subexpr2",
            "Kan de functie matchSub niet aanroepen: deze functie accepteert alleen reguliere expressies met subexpressies."),
    KW_TEXT("err_regexp_nomem2",
            "Bij het uitvoeren van een zoekopdracht met een reguliere expressie had het systeem onvoldoende geheugen."),
    KW_TEXT("err_bad_submatch",
            "Kan de functie getMatch niet aanroepen: deze functie accepteert alleen reguliere expressies die deelovereenkomsten ondersteunen."),
    KW_TEXT("err_badmatch",
            "Kan de functie getMatch niet aanroepen: deze functie ondersteunt geen subexpressies. Voor subexpressies is de functie matchSub nodig."),
    KW_TEXT("err_rpm_read_config", "Kan de RPM-bibliotheek niet initialiseren."),
    KW_TEXT("err_deb_info_brief",
            "Kan geen informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de uitvoer van het hulpprogramma dpkg-query niet lezen."),
    KW_TEXT("err_deb_info_apt_cache", "Kan geen informatie over het pakket %s ophalen uit de apt-pakketopslag."),
    KW_TEXT("err_pkg_info_brief",
            "Kan geen informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de uitvoer van het hulpprogramma pkg_info niet lezen."),
    KW_TEXT("err_rpm_info_brief",
            "Kan geen informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de uitvoer van het hulpprogramma rpm niet lezen."),
    KW_TEXT("err_rpm_info_full",
            "Kan geen gedetailleerde informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:"),
    KW_TEXT("err_rpm_info_full_read",
            "Kan geen gedetailleerde informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de uitvoer van het hulpprogramma rpm niet openen."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Kan geen gedetailleerde informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de uitvoer van het hulpprogramma rpm niet lezen."),
    KW_TEXT("err_msi_info_brief",
            "Kan geen informatie ophalen over de pakketten die op het systeem zijn geïnstalleerd:\n"
            "kan de lijst met geïnstalleerde MSI-pakketten niet lezen."),
    KW_TEXT("err_spsepval",
            "Er staat een syntaxisfout in de regel '%s':\n"
            "u moet de waarden door spaties scheiden."),
    KW_TEXT("err_empty_version", "Geen versie opgegeven. Fout in Version, regel 91."),
    KW_TEXT("err_curl_init", "Kan de bibliotheek 'curl' niet initialiseren."),
    KW_TEXT("err_srcs_empty",
            "Kan geen pakketten ophalen, omdat u niet hebt opgegeven waar de pakketten vandaan moeten worden gedownload."),
    KW_TEXT("err_curl_setup", "Kan de bibliotheek 'curl' niet instellen voor het downloaden van het pakket."),
    KW_TEXT("err_pkg_dwnld",
            "Kan het bestand %s niet downloaden:\n"
            "%s"),
    KW_TEXT("err_misfile", "Het bestand %s is niet gevonden."),
    KW_TEXT("err_source_name", "De bestandsnaam '%s' leidt buiten de installatiebron %s."),
    KW_TEXT("err_download_limit", "Het downloaden van %s is gestopt: het bestand is groter dan %s bytes, het maximum dat ervoor wordt aanvaard."),
    KW_TEXT("err_mk5check",
            "De MD5-controlesom van het bestand %s komt niet overeen met de waarde in het configuratiebestand."),
    KW_TEXT("err_malfrm_src", "U hebt een extra bron onjuist opgegeven."),
    KW_TEXT("err_date_get", "Kan de systeemdatum en -tijd niet ophalen."),
    KW_TEXT("err_no_space", "Er is niet genoeg vrije schijfruimte in de map %s."),
    KW_TEXT("err_no_space2",
            "Het bestand kon niet worden gedownload, waarschijnlijk door onvoldoende vrije schijfruimte.\n"),
    KW_TEXT("err_pkgread", "Kan het pakketbestand %s niet lezen."),
    KW_TEXT("err_ungzip_repodata_primary", "Kan het bestand %s niet uitpakken:"),
    KW_TEXT("err_repodata_badnumber", "Ongeldige getalnotatie in het bestand %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Kan het bestand %s niet uitpakken:"),
    KW_TEXT("err_metadata_limit", "Het metadatabestand %s van de repository is groter dan %s bytes, het maximum dat ervoor wordt aanvaard; de instelling MAX_METADATA_SIZE in .kitwrightrc verhoogt deze grens."),
    KW_TEXT("err_metadata_unpack_limit", "Het metadatabestand %s van de repository is uitgepakt groter dan %s bytes, het maximum dat ervoor wordt aanvaard; de instelling MAX_METADATA_SIZE in .kitwrightrc verhoogt deze grens."),
    KW_TEXT("err_metadata_xml", "Het metadatabestand %s van de repository kan niet worden gelezen: %s."),
    KW_TEXT("err_repodata_sync",
            "De repodata-configuratiebestanden %s en %s bevatten pakketlijsten die niet overeenkomen."),
    KW_TEXT("err_repodata_checksum",
            "Het bestand %s van de pakketbron %s komt niet overeen met de controlesom in repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "De repodata-configuratiebestanden %s en %s bevatten lijsten met pakketten die niet overeenkomen."),
    KW_TEXT("err_repodata_depname",
            "Fout in de repodata-pakketopslag '%s'.\n"
            "Er ontbreekt een naam van een afhankelijkheid."),
    KW_TEXT("err_repodata_badcond",
            "Fout in de repodata-pakketopslag '%s': onbekende voorwaarde '%s' in de beschrijving van een afhankelijkheid."),
    KW_TEXT("err_repodata_entries", "Het metadatabestand %s van de repository kan niet worden gelezen: het pakket '%s' heeft meer dan %s items in zijn lijst %s%s, het maximum dat voor een lijst van één pakket wordt aanvaard."),
    KW_TEXT("err_repodata_entry_bytes", "Het metadatabestand %s van de repository kan niet worden gelezen: de afhankelijkheden van het pakket '%s' beslaan meer dan %s bytes, het maximum dat voor één pakket wordt aanvaard; de grens wordt overschreden in zijn lijst %s%s."),
    KW_TEXT("err_repodata_document_entries", "Het metadatabestand %s van de repository kan niet worden gelezen: tot en met het pakket '%s' heeft het meer dan %s afhankelijkheidsitems, het maximum dat voor één document wordt aanvaard; de grens wordt overschreden in de lijst %s van dat pakket%s."),
    KW_TEXT("err_repodata_document_bytes", "Het metadatabestand %s van de repository kan niet worden gelezen: tot en met het pakket '%s' beslaan de afhankelijkheden meer dan %s bytes, het maximum dat voor één document wordt aanvaard; de grens wordt overschreden in de lijst %s van dat pakket%s."),
    KW_TEXT("err_repodata_document_files", "Het metadatabestand %s van de repository kan niet worden gelezen: tot en met het pakket '%s' somt het meer dan %s bestanden op%s, het maximum dat voor één document wordt aanvaard."),
    KW_TEXT("err_repodata_document_versions", "Het metadatabestand %s van de repository kan niet worden gelezen: tot en met het pakket '%s' noemen de afhankelijkheden meer dan %s verschillende versies%s, het maximum dat voor één document wordt aanvaard."),
    KW_TEXT("err_syscache_open", "Kan het bestand %s niet openen."),
    KW_TEXT("err_syscache_read", "Kan geen beschrijving van pakketten lezen uit het bestand %s."),
    KW_TEXT("err_no_cm", "Interne fout in SourceSysStd, regel 36: het object ComponentManager ontbreekt."),
    KW_TEXT("err_mkdir", "Kan de map %s niet maken: %s"),
    KW_TEXT("err_rmfile1", "Kan het bestand %s niet verwijderen, omdat het een map is."),
    KW_TEXT("err_rmfile2", "Kan het bestand %s niet verwijderen: %s"),
    KW_TEXT("err_rmdir", "Kan de map %s niet verwijderen: %s"),
    KW_TEXT("err_rename", "Kan de naam van het bestand %s niet wijzigen in %s: %s"),
    KW_TEXT("err_copy1", "Kan het bestand %s niet kopiëren, omdat het niet bestaat."),
    KW_TEXT("err_copy2", "Kan het bestand %s niet kopiëren, omdat er een map %s is en geen bestand."),
    KW_TEXT("err_copy3", "Kan het bestand %s niet naar %s kopiëren, omdat er al een bestand met die naam bestaat."),
    KW_TEXT("err_opendir", "Kan de map %s niet openen: %s"),
    KW_TEXT("err_fileread1", "Kan het bestand %s niet openen: %s."),
    KW_TEXT("err_filewrite1", "Kan het bestand %s niet openen om te schrijven: %s."),
    KW_TEXT("err_fileread2", "Kan het bestand %s niet lezen: %s."),
    KW_TEXT("err_filewrite2", "Kan niet naar het bestand %s schrijven: %s."),
    KW_TEXT("err_open_missingdir", "De map %s is niet gevonden."),
    KW_TEXT("err_prodpkg_read", "Kan de informatie over de productpakketten niet lezen."),
    KW_TEXT("err_download_mkdir", "Kan de map %s niet maken."),
    KW_TEXT("err_download_dir_unsafe",
            "De map %s kan gedownloade pakketten niet veilig bewaren: %s is niet van root of andere gebruikers kunnen erin schrijven.\n"
            "Kies met de optie --target een map waarin alleen root kan schrijven."),
    KW_TEXT("err_path_link",
            "Het bestand %s wordt niet geschreven: het pad loopt via de symbolische koppeling %s, die een ander account dan root gemaakt of daarheen verplaatst kan hebben."),
    KW_TEXT("err_std_fn_not_match_re", "De bestandsnaam %s van het pakket is onjuist."),
    KW_TEXT("err_util_exec", "Kan het hulpprogramma %s niet uitvoeren."),
    KW_TEXT("err_file_create", "Kan het bestand %s niet maken"),
    KW_TEXT("err_bad_component", "U hebt in de beschrijving van een component geen componentnaam opgegeven."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "Kan de MD5-som voor het nieuwe programmabestand van Korvu Installer niet downloaden."),
    KW_TEXT("err_selfupg_avail_ver_too_low",
            "De gedownloade versie %s is niet geschikt voor de installatie van het product dat u hebt geselecteerd."),
    KW_TEXT("err_unable_to_satisfy_version",
            "De vereiste versie '%s' is niet op de server gevonden.\n"
            "Dit kan komen door een configuratiefout in de installatiebron."),
    KW_TEXT("err_self_upgrade_failed", "Kan de vereiste versie van Korvu Installer niet verkrijgen: "),
    KW_TEXT("err_unkn_comp_status", "aan het productcomponent is een onbekende code toegewezen."),
    KW_TEXT("err_inf3_parse",
            "Syntaxisfout in het bestand %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "Er is geen XML-hoofdelement gevonden in het bestand %s"),
    KW_TEXT("err_inf3_nonprod",
            "Syntaxisfout in het bestand %s:\n"
            "het hoofdelement heeft een onjuiste naam."),
    KW_TEXT("err_inf3_noid", "Het kenmerk 'id' van het hoofdelement is niet gevonden in het bestand %s"),
    KW_TEXT("err_prod_keypkg", "De lijst met sleutelpakketten van het product is niet gevonden in het bestand %s"),
    KW_TEXT("err_inf3_norel", "Er staat geen lijst met releaseversies van het product in het bestand %s"),
    KW_TEXT("err_inf3_relid", "Het kenmerk 'id' van de releaseversie is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_relname", "Het kenmerk 'name' van de releaseversie is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_relver",
            "Het kenmerk 'version' van de releaseversie is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_upgalw",
            "Het kenmerk 'upgrade_allowed_from' van de releaseversie is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_vndr", "Het kenmerk 'os_vendor' van de build is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_osname", "Het kenmerk 'os_name' van de build is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_osver", "Het kenmerk 'os_version' van de build is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_inf3_osarch", "Het kenmerk 'os_arch' van de build is niet gevonden in het bestand %s op %s"),
    KW_TEXT("err_inf3_bcfg", "Het kenmerk 'config' van de build is niet gevonden in het bestand %s, op %s"),
    KW_TEXT("err_missing_attr", "Het kenmerk %s is niet gevonden."),
    KW_TEXT("err_inf_fname", "Het kenmerk 'config' van de build is leeg."),
    KW_TEXT("err_config_parse",
            "Syntaxisfout in het bestand %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Het hoofdelement in het bestand %s heeft een onjuiste naam"),
    KW_TEXT("err_ports_file", "De lijst met portsarchieven is niet gevonden in het bestand %s"),
    KW_TEXT("err_binf3_comps", "De lijst met productcomponenten is niet gevonden in het bestand %s"),
    KW_TEXT("err_binf3_compkey", "De lijst met sleutelpakketten van het component %s is leeg."),
    KW_TEXT("err_binf3_nocomps2", "De lijst met productcomponenten is leeg."),
    KW_TEXT("err_comp_instalr", "Het component %s is al geïnstalleerd."),
    KW_TEXT("err_comp_uninstall_not_supported", "Het component %s kan niet worden verwijderd."),
    KW_TEXT("err_comp_notavail", "Het component %s is niet beschikbaar."),
    KW_TEXT("err_comp_required",
            "Kan het component %s niet uitsluiten:\n"
            "het is een vereist component."),
    KW_TEXT("err_comprem_required",
            "Kan het component %s niet verwijderen:\n"
            "het is een vereist component."),
    KW_TEXT("err_no_comps_selected", "Er zijn geen componenten voor installatie opgegeven."),
    KW_TEXT("err_no_inst_types", "U kunt geen installatietype kiezen voor producten die al geïnstalleerd zijn."),
    KW_TEXT("err_no_diskspace", "Er is niet genoeg vrije schijfruimte in de map %s. U moet %s megabyte vrijmaken."),
    KW_TEXT("err_misheaders",
            "De configuratiebestanden %s en %s van Korvu Installer bevatten pakketlijsten die niet overeenkomen."),
    KW_TEXT("err_mispkg", "Het pakket %s is in geen enkele pakketopslag gevonden en kan niet worden geïnstalleerd."),
    KW_TEXT("err_incompatible_products",
            "De producten '%s' en '%s' kunnen niet op dezelfde server worden geïnstalleerd."),
    KW_TEXT("err_build_incomp", "De buildversie die u probeerde te installeren, past niet bij uw besturingssysteem."),
    KW_TEXT("err_rel_notfound",
            "De opgegeven releaseversie staat niet op de server.\n"
            "Voer het hulpprogramma Korvu Installer uit met de optie --show-releases of de opdracht 'list' om te zien welke releaseversies beschikbaar zijn."),
    KW_TEXT("err_rel_notsuit",
            "De geselecteerde releaseversie kan niet worden geïnstalleerd, omdat er al een nieuwere versie van het product is geïnstalleerd."),
    KW_TEXT("err_rel_notsupp", "De geselecteerde releaseversie is niet beschikbaar voor uw besturingssysteem."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Voer Korvu Installer uit met de optie --show-releases of de opdracht 'list' voor de lijst met producten en hun nieuwste releases die voor installatie beschikbaar zijn. Gebruik de optie --show-all-releases of de opdracht 'list-all' voor de lijst met alle producten en hun releases in de installatiebron."),
    KW_TEXT("err_no_product_id", "Er is geen product met het kenmerk '%s' in de installatiebron."),
    KW_TEXT("err_no_release_id",
            "Er is geen release met het kenmerk '%s' van het product '%s' in de installatiebron."),
    KW_TEXT("err_build_notfound",
            "De opgegeven productbuild is niet beschikbaar.\n"
            "Geef een andere build op met de optie --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Kan de index van de distfiles niet downloaden."),
    KW_TEXT("err_md5_pre", "Kan de MD5-controlesom van het bestand %s niet berekenen."),
    KW_TEXT("err_bad_prodverfile", "Er staat een fout in het productbeschrijvingsbestand %s."),
    KW_TEXT("err_bad_keypackages", "Kan geen lijst maken met de sleutelpakketten van het productcomponent '%s'."),
    KW_TEXT("err_empty_comp", "Het component %s bevat geen pakketten."),
    KW_TEXT("err_component_not_resolved",
            "Er is een interne fout opgetreden in Korvu Installer, component.h, regel 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "De componenten %s en %s horen bij dezelfde keuzegroep en kunnen niet tegelijk worden geselecteerd."),
    KW_TEXT("err_ext_catalog_collect_packages", "Kan de pakketten van de extensiecatalogus niet verzamelen: %s."),
    KW_TEXT("err_get_port_version", "De versie van de port %s is niet gevonden."),
    KW_TEXT("err_port_makefile", "Kan het bestand %s/Makefile niet lezen."),
    KW_TEXT("err_pkg_readinfo", "Kan de beschrijving van het pakket %s niet lezen."),
    KW_TEXT("err_open_port_makefile", "Het Makefile van de port %s kon niet worden geopend."),
    KW_TEXT("err_port_mk_options", "De opties van de port %s konden niet worden gelezen."),
    KW_TEXT("err_port_mk_options_file", "Het optiebestand van de port %s kon niet worden gelezen."),
    KW_TEXT("err_port_bad_option", "Onjuiste optie in het optiebestand %s."),
    KW_TEXT("err_options_write", "Fout bij het schrijven van het optiebestand %s."),
    KW_TEXT("err_pupgr_no_port", "Het hulpprogramma portupgrade is niet geïnstalleerd."),
    KW_TEXT("err_no_portbal", "Het portsarchief %s is niet gevonden."),
    KW_TEXT("err_empty_portbal", "Het portsarchief %s is leeg."),
    KW_TEXT("err_bad_ports_url",
            "Onjuiste URL van het portsarchief: %s. Geef een URL op zoals \"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Kan de tijdelijke map %s voor de portscollectie niet maken."),
    KW_TEXT("err_unpack_ports", "Kan het portsarchief %s niet uitpakken."),
    KW_TEXT("err_unpack_noports", "Het uitgepakte portsarchief bevat geen map 'ports'."),
    KW_TEXT("err_ports_makefile", "Kan het bestand korvu.install.mk niet maken in de map %s."),
    KW_TEXT("err_cvsup_create", "Kan het configuratiebestand %s van cvsup niet maken."),
    KW_TEXT("err_backup_mkconf", "Kan geen back-up maken van het bestand /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Kan het bestand /etc/make.conf niet wijzigen."),
    KW_TEXT("err_mkconf_tmpl_inst", "Het sjabloon %s voor make.conf is niet gevonden."),
    KW_TEXT("err_sysrelease", "Kan het releasenummer van het besturingssysteem niet bepalen."),
    KW_TEXT("err_sysrelease2", "Kan het releasenummer van het besturingssysteem niet vaststellen."),
    KW_TEXT("err_sysarch", "Kan de systeemarchitectuur niet bepalen."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: het configuratiesjabloon %s is niet gevonden."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: het configuratiebestand %s is niet beschrijfbaar."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: het sjabloon %s bevat meerdere vervangingen."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: het sjabloon bevat geen vervangingen."),
    KW_TEXT("err_pim_install", "Kan het pakket %s niet vanuit de port installeren."),
    KW_TEXT("err_cvsuping", "Kan de portscollectie niet bijwerken met het hulpprogramma cvsup"),
    KW_TEXT("err_make_idx", "Kan de index van de ports niet opbouwen."),
    KW_TEXT("err_portopt_get", "Kan de standaardopties van de port %s niet lezen."),
    KW_TEXT("err_port_idx", "De port %s is niet gevonden in de index van de ports."),
    KW_TEXT("err_srclist_restore", "Kan het bestand %s niet herstellen uit de reservekopie:"),
    KW_TEXT("err_srclist_backup", "Kan geen back-up maken van het bestand %s:"),
    KW_TEXT("err_exec_dpkg_arch_register", "Kan de opdracht `/usr/bin/dpkg --add-architecture %s` niet uitvoeren"),
    KW_TEXT("err_dpkg_arch_register",
            "Kan de architectuur %s niet toevoegen. Voer de opdracht `/usr/bin/dpkg --add-architecture %s` handmatig uit en start de installatie of upgrade opnieuw."),
    KW_TEXT("err_aptget_update_exec", "Kan de apt-cache niet bijwerken."),
    KW_TEXT("err_apt_source_unreadable",
            "Het downloadaccount van apt, %s, kan de pakketrepository %s van het product niet lezen. Het "
            "installatieprogramma laat apt zo'n repository alleen als root lezen wanneer niemand behalve root "
            "hem kan wijzigen, en %s is niet van root of anderen kunnen erin schrijven.\n"
            "Maak de repository leesbaar voor %s (bewaar de catalogus bijvoorbeeld onder /srv), of zorg dat "
            "alleen root eigenaar is van %s en erin kan schrijven."),
    KW_TEXT("err_apt_source_link_nowhere",
            "Het downloadaccount van apt, %s, kan de pakketrepository %s van het product niet lezen. Het "
            "installatieprogramma laat apt zo'n repository alleen als root lezen wanneer niemand behalve root "
            "hem kan wijzigen, en de koppeling %s leidt nergens heen: apt zou als root lezen wat daar later "
            "komt te staan.\n"
            "Maak de repository leesbaar voor %s (bewaar de catalogus bijvoorbeeld onder /srv), of verwijder de "
            "koppeling %s of laat hem naar bestanden van root leiden."),
    KW_TEXT("warn_apt_source_failed", "Waarschuwing: apt kon de pakketrepository %s van het product niet lezen:\n%s"),
    KW_TEXT("err_no_apt", "Het hulpprogramma 'apt' is niet op het systeem gevonden."),
    KW_TEXT("err_debinstall", "Er is een fout opgetreden bij een poging pakketten te installeren."),
    KW_TEXT("err_deb_inst_exec", "Kan een opdracht voor de installatie van pakketten niet uitvoeren."),
    KW_TEXT("err_deb_options", "Kan de standaardinstallatieopties niet aan de pakketten doorgeven."),
    KW_TEXT("err_debconf_exec",
            "Kan debconf niet uitvoeren om de standaardinstallatieopties aan de pakketten door te geven."),
    KW_TEXT("err_rmhold",
            "Kan het pakket %s niet verwijderen, omdat u het systeem hebt opgedragen dat niet te doen."),
    KW_TEXT("err_downgrade",
            "Er is een nieuwere versie van het pakket %s op uw systeem geïnstalleerd.\n"
            "De installatie gaat niet verder.\n"
            " \n"
            "Het lijkt erop dat u de nieuwste pakketten van de site van de leverancier van uw\n"
            "besturingssysteem hebt geïnstalleerd. Om de productpakketten goed te installeren,\n"
            "moet u Korvu Installer naar de pakketopslag van de leverancier laten wijzen. Maak\n"
            "daarvoor een tekstbestand met de naam .kitwrightrc in de map /root/ op de server\n"
            "en voeg de volgende regel aan het bestand toe:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "waarbij u <type> vervangt door de waarde \"repomd\", <priority> door een getal van\n"
            "1 tot 999 (999 is de hoogste prioriteit) en <url> door een URL van de updatebron\n"
            "van de leverancier. De waarden <username> en <password> zijn alleen nodig\n"
            "als de site van uw leverancier authenticatie vereist. Sla het bestand op en sluit\n"
            "de teksteditor af. Voer Korvu Installer daarna opnieuw uit."),
    KW_TEXT("err_hold_replace",
            "Kan het pakket %s niet vervangen, omdat u het systeem hebt opgedragen dat niet te doen."),
    KW_TEXT("err_kernel_depsproblem", "Kan het kernelpakket niet installeren."),
    KW_TEXT("err_inst_rpms_cmd", "Er is een fout opgetreden bij de installatie van pakketten."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Kan een opdracht voor de installatie van pakketten niet uitvoeren."),
    KW_TEXT("err_inst_msh", "Kan een shell-pakket niet installeren vanwege een kringafhankelijkheid."),
    KW_TEXT("err_inst_shpkg", "Er is een fout opgetreden bij de installatie van het pakket %s."),
    KW_TEXT("err_exec_shpkg", "Kan een installatieopdracht voor het pakket niet uitvoeren."),
    KW_TEXT("err_unkn_pkgtype", "Interne fout in Installer, regel 251: onbekend pakkettype."),
    KW_TEXT("err_rpmtrans_pipe",
            "Kan een RPM-transactie niet uitvoeren.\n"
            "Kan geen pipe maken: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Kan een RPM-transactie niet uitvoeren.\n"
            "De fork-bewerking is mislukt: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Kan een RPM-transactie niet uitvoeren.\n"
            "Kan een pipe niet in de niet-blokkerende modus zetten:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Er is een fout opgetreden bij het uitvoeren van een RPM-transactie:\n"
            "kan niet uit een pipe lezen."),
    KW_TEXT("err_rpmtrans_sig",
            "Er is een fout opgetreden bij het uitvoeren van een RPM-transactie:\n"
            "er is een onverwerkt signaal van het systeem ontvangen."),
    KW_TEXT("err_rpmtrans_failed", "Er is een fout opgetreden tijdens de installatie van pakketten."),
    KW_TEXT("err_prep_group",
            "Kan de gevraagde pakketten niet installeren, omdat er problemen zijn met pakketafhankelijkheden."),
    KW_TEXT("err_port_inst", "Er zijn fouten opgetreden bij de installatie van de port %s."),
    KW_TEXT("err_port_inst_exec", "Kan de installatieopdracht van de port %s niet uitvoeren."),
    KW_TEXT("err_unkn_pkgsys", "Interne fout in Installer, regel 144: onbekend pakketsysteem."),
    KW_TEXT("err_rpmdb_open", "Kan de RPM-database niet openen."),
    KW_TEXT("err_pkgopen", "Kan het pakket %s niet installeren, omdat het pakketbestand niet kon worden geopend."),
    KW_TEXT("err_pkgread_rpmts",
            "Kan het pakket %s niet installeren, omdat de pakketheader niet kon worden gelezen."),
    KW_TEXT("err_pkg_instadd",
            "Kan het pakket %s niet installeren, omdat het pakket niet aan de RPM-transactie kon worden toegevoegd."),
    KW_TEXT("err_rpmtrans_check",
            "Kan de pakketten niet installeren:\n"
            "Korvu Installer kon de pakketafhankelijkheden niet oplossen."),
    KW_TEXT("err_rpmtrans_err", "Er is een fout opgetreden bij het installeren van pakketten."),
    KW_TEXT("err_pupgr_port_old", "Versie %s van het hulpprogramma portupgrade is te oud."),
    KW_TEXT("err_sysports_install", "Kan de systeemports niet installeren."),
    KW_TEXT("err_prodports_install", "Kan de productports niet installeren."),
    KW_TEXT("err_deb_initobj", "Interne fout: onverenigbaar type systeemconfigurator."),
    KW_TEXT("err_pkginst_up2date", "Het hulpprogramma up2date kon de vereiste pakketten niet installeren."),
    KW_TEXT("err_pkginst_up2date_exec", "Kan het hulpprogramma up2date niet uitvoeren."),
    KW_TEXT("err_up2date_configure_failed", "Kan het hulpprogramma up2date niet configureren."),
    KW_TEXT("err_yum_not_found", "Het hulpprogramma Yum is niet op uw systeem geïnstalleerd."),
    KW_TEXT("err_yum_version_unsupported",
            "Er is een niet-ondersteunde versie van Yum gevonden (ten minste 3.2.22 is vereist).\n"
            "De installatie gaat niet verder.\n"
            "Installeer de nieuwste updates op uw systeem en probeer het opnieuw."),
    KW_TEXT("err_yum_no_repos", "Er zijn geen ingeschakelde Yum-pakketopslagen. Installeren is niet mogelijk."),
    KW_TEXT("err_pkginst_yum", "Het hulpprogramma Yum kon de vereiste pakketten niet installeren."),
    KW_TEXT("err_pkginst_yum_exec", "Kan het hulpprogramma Yum niet uitvoeren."),
    KW_TEXT("err_zypper_not_found", "Het hulpprogramma Zypper is niet op uw systeem geïnstalleerd."),
    KW_TEXT("err_zypper_version_unsupported",
            "Er is een niet-ondersteunde versie van Zypper gevonden (ten minste 0.11.6 is vereist).\n"
            "De installatie gaat niet verder.\n"
            "Installeer de nieuwste updates op uw systeem en probeer het opnieuw."),
    KW_TEXT("err_addrepo_zypper", "Kan geen pakketopslag aan Zypper toevoegen"),
    KW_TEXT("err_pkginst_zypper", "Het hulpprogramma Zypper kon de vereiste pakketten niet installeren."),
    KW_TEXT("err_pkginst_zypper_exec", "Kan het hulpprogramma Zypper niet uitvoeren."),
    KW_TEXT("err_installation_stopped", "De installatie gaat niet verder"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get is mislukt met het volgende bericht:"),
    KW_TEXT("err_sysconf_init", "Interne fout: onjuiste volgorde van aangeroepen functies."),
    KW_TEXT("err_qvag_emptydta", "QVAgent heeft een onjuist antwoord gegeven."),
    KW_TEXT("err_qvag_error", "QVAgent kon het verzoek niet verwerken."),
    KW_TEXT("err_qvag_emptysys", "QVAgent heeft een onjuist antwoord gegeven."),
    KW_TEXT("err_qvag_sendrq", "Kan geen verzoek naar QVAgent sturen: %s."),
    KW_TEXT("err_qvag_recvans", "Kan geen antwoord van QVAgent ontvangen: %s."),
    KW_TEXT("err_qvag_parseans", "QVAgent heeft een onjuist antwoord gegeven."),
    KW_TEXT("err_qvag_badans", "QVAgent heeft een onjuist antwoord gegeven."),
    KW_TEXT("err_qvag_unknans", "QVAgent heeft een onjuist antwoord gegeven."),
    KW_TEXT("err_ports_no_template", "Het configuratiesjabloon %s is niet gevonden."),
    KW_TEXT("err_no_pkg_local_src", "Installeren vanaf lokale media wordt onder FreeBSD niet ondersteund."),
    KW_TEXT("err_timezone_not_configured",
            "Het tijdzonebestand /etc/localtime is niet gevonden. Voer tzsetup uit om de tijdzone in te stellen"),
    KW_TEXT("err_prep_actions_failed",
            "Er is een fout opgetreden bij het uitvoeren van de PREP-acties van de installatie (zie het logbestand voor details). De installatie is teruggedraaid."),
    KW_TEXT("err_post_actions_failed",
            "Er is een fout opgetreden bij het uitvoeren van de POST-acties van de installatie (zie het logbestand voor details)."),
    KW_TEXT("err_examine_launch_failed", "Kan het controlescript '%s' niet starten."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Kan de feed van de extensiecatalogus niet downloaden van URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Kan de feed van de extensiecatalogus niet verwerken: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item",
            "Kan een item van de feed van de extensiecatalogus niet verwerken: %s."),
    KW_TEXT("err_undef_wmode", "Interne fout in main, regel 348: onbekende werkmodus."),
    KW_TEXT("err_rel_nocurrent",
            "De momenteel geïnstalleerde versie van het product met het kenmerk '%s' is niet meer beschikbaar in de installatiebron.\n"
            "Upgrade naar de volgende beschikbare productversie om software-updates te blijven ontvangen."),
    KW_TEXT("err_prod_nocurrent", "Het product '%s' is nog niet geïnstalleerd."),
    KW_TEXT("err_no_command",
            "Er is geen opdrachtoptie opgegeven.\n"
            "Voer het hulpprogramma Korvu Installer uit met de optie --help-options voor de lijst met opdrachtopties."),
    KW_TEXT("err_stopped_by_user", "De installatie is op verzoek van een gebruiker gestopt. "),
    KW_TEXT("err_kern_inst",
            "Voor de installatie van deze productversie moet u het installatieprogramma toestaan het kernelpakket te installeren.\n"
            "Start daarvoor de installatie opnieuw door het installatieprogramma uit te voeren met de optie --allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Geef een externe server op die u wilt spiegelen."),
    KW_TEXT("err_rcfile_open", "Kan het configuratiebestand %s van de installer niet lezen."),
    KW_TEXT("err_mirror_order",
            "De opties zijn in de verkeerde volgorde opgegeven.\n"
            "Geef eerst de releaseversie op met de optie --select-release-id en geef daarna met de optie --mirror-os op welke builds moeten worden gedownload."),
    KW_TEXT("err_unkn_option",
            "Er is een onbekende optie opgegeven. Voer Korvu Installer uit met de optie --help-options om de opties te zien die in de gebruikte optie-interface beschikbaar zijn."),
    KW_TEXT("err_unkn_arg",
            "Fout bij het verwerken van de opdrachtregel: na de opties mogen geen argumenten meer volgen.\n"
            "De volgende argumenten zijn na de laatste optie gevonden:\n"),
    KW_TEXT("err_cmd_override",
            "Er is een verkeerde combinatie van opties opgegeven.\n"
            "De opties %s en %s kunnen niet samen worden gebruikt.\n"
            "Raadpleeg de helppagina van de installer voor details (voer Korvu Installer uit met de optie --help-options)."),
    KW_TEXT("err_bool_val",
            "Er is een onjuiste waarde '%s' opgegeven voor de parameter '%s'.\n"
            "U kunt alleen 'yes' of 'no'-waarden gebruiken voor deze parameter."),
    KW_TEXT("err_rc_syntax", "Syntaxisfout in het configuratiebestand van Korvu Installer:"),
    KW_TEXT("err_rc_param", "Onbekende parameter in het rc-bestand: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Alle regels moeten de vorm 'parameter_name=parameter_value' hebben."),
    KW_TEXT("err_options_ini_line", "Syntaxisfout in het instellingenbestand van de componenten %s op regel %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Het gelijkteken (=) ontbreekt.\n"
            "Alle regels moeten de vorm 'parameter_name=parameter_value' hebben."),
    KW_TEXT("err_rc_value",
            "'%s' - de parameterwaarde ontbreekt.\n"
            "Alle regels moeten de vorm 'parameter_name=parameter_value' hebben."),
    KW_TEXT("err_bad_src_nargs", "U moet drie of vijf parameters opgeven."),
    KW_TEXT("err_src_args", "Onjuiste opgave van een extra bron: '%s'"),
    KW_TEXT("err_source_file_host", "De bestands-URL '%s' noemt de host '%s'. Een bestands-URL kan alleen een plaats op deze server noemen: file:/PAD, file:///PAD of file://localhost/PAD."),
    KW_TEXT("err_src_priority",
            "Er is met de optie --add-source een extra bron onjuist opgegeven:\n"
            "u moet een prioriteit opgeven in het bereik van 1 tot 999."),
    KW_TEXT("err_src_xmlblist",
            "De opties --enable-xml-output en --show-os-list kunnen niet tegelijk worden gebruikt."),
    KW_TEXT("err_user_lost", "U hebt uw sessie zojuist beëindigd door op Ctrl + D te drukken."),
    KW_TEXT("err_holdpkgs_list",
            "Er zijn onjuiste waarden opgegeven voor de parameter HOLD_PACKAGES in het configuratiebestand van de installer."),
    KW_TEXT("err_show_pkglist", "Kan geen lijst met pakketten tonen."),
    KW_TEXT("err_noquote_closed", "Er is geen sluitend aanhalingsteken gevonden."),
    KW_TEXT("err_chk_exclusive", "Kan niet controleren of Korvu Installer al actief is."),
    KW_TEXT("err_not_float_number", "De waarde is geen getal. Gebruik alleen cijfers en een decimale punt."),
    KW_TEXT("err_not_email", "Geef een e-mailadres op, bijvoorbeeld: beheer@example.com"),
    KW_TEXT("err_not_domain", "Geef een domeinnaam op, bijvoorbeeld: winkel.example.com"),
    KW_TEXT("err_not_hostname", "Geef een domeinnaam op, bijvoorbeeld: webserver.example.com, of een IP-adres."),
    KW_TEXT("err_not_url", "Geef een URL op in de vorm protocol://pad"),
    KW_TEXT("err_passwds_missmatch", "De opgegeven wachtwoorden komen niet overeen"),
    KW_TEXT("err_ssl_strong_recomended",
            "Waarschuwing: wij raden u aan verbinding te maken met de webgebaseerde\n"
            "installatiewizard via een beveiligde verbinding, zodat uw beheerderswachtwoord\n"
            "niet door derden kan worden onderschept. Geef daarvoor de opdracht\n"
            "installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem, waarbij /root/my_server_cert.pem het pad is\n"
            "naar het SSL-certificaatbestand waarmee u de verbindingen met Korvu\n"
            "beveiligt. Dit moet een geldig SSL-certificaat zijn dat is gekocht\n"
            "bij een certificeringsinstantie, of een zelfondertekend SSL-certificaat.\n"
            "Als u de beveiligingsrisico's begrijpt en geen beveiligde verbinding wilt\n"
            "gebruiken, geef dan de opdracht installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "Kan de instelling '%s' niet toepassen vanwege een onjuiste waarde ('%s')"),
    KW_TEXT("err_params_file_target",
            "Het parameterbestand %s dat de buildbeschrijving noemt, wordt geweigerd: het moet een absoluut pad zonder \"..\" zijn dat geen map, symbolische koppeling of speciaal bestand aanduidt."),
    KW_TEXT("param_path_not_valid", "Het opgegeven pad is ongeldig."),
    KW_TEXT("param_path_not_full", "Het opgegeven pad is niet volledig. Geef een volledig pad op."),
    KW_TEXT("param_path_not_directory", "Het opgegeven pad is geen map."),
    KW_TEXT("param_path_contains_invalid_characters",
            "Het opgegeven pad bevat niet-ondersteunde tekens. Alleen tekens uit het Latijnse alfabet worden ondersteund."),
    KW_TEXT("param_path_not_exists", "Het opgegeven pad bestaat niet."),
    KW_TEXT("param_password_too_short",
            "Het opgegeven wachtwoord is te kort. Het wachtwoord moet ten minste %s tekens lang zijn."),
    KW_TEXT("param_password_too_long",
            "Het opgegeven wachtwoord is te lang. Het wachtwoord mag niet langer zijn dan %s tekens."),
    KW_TEXT("param_password_contains_invalid_characters",
            "Het opgegeven wachtwoord bevat niet-ondersteunde symbolen."),
    KW_TEXT("param_password_policy_not_valid", "Het opgegeven wachtwoord is ongeldig."),
    KW_TEXT("param_password_policy_too_short",
            "Het opgegeven wachtwoord voldoet niet aan het wachtwoordbeleid: het is te kort."),
    KW_TEXT("param_password_policy_too_long",
            "Het opgegeven wachtwoord voldoet niet aan het wachtwoordbeleid: het is te lang."),
    KW_TEXT("param_password_policy_too_simple",
            "Het opgegeven wachtwoord voldoet niet aan het wachtwoordbeleid: het is niet complex genoeg."),
    KW_TEXT("param_password_validation_failed",
            "Het opgegeven wachtwoord kon om een onbekende reden niet worden gevalideerd."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Los alle gevonden problemen op en voer Korvu Installer opnieuw uit."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom is niet toegestaan in niet-interactieve modus. Gebruik de optie --install-component voor een aangepaste installatie."),
    KW_TEXT("err_not_root", "Korvu Installer moet met rootrechten worden uitgevoerd."),
    KW_TEXT("err_retry_arg", "Onjuist argument voor de optie %s: moet een positief geheel getal zijn"),
    KW_TEXT("err_no_installed_product",
            "Er zijn geen producten op het systeem geïnstalleerd. De installatie gaat niet verder."),
    KW_TEXT("err_cmd_upgrade_no_smth", "Voor de opdracht 'upgrade' moet de release uitdrukkelijk worden opgegeven. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Voeg eerst aan de opdrachtregel het kenmerk toe van het product waarnaar u wilt upgraden, uit de tabel hierboven of uit de uitvoer van de opdracht 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Zorg dat op de opdrachtregel ofwel het productkenmerk en de releaseversie, ofwel het releasekenmerk staan. Raadpleeg de tabel hierboven of de uitvoer van de opdracht 'list' voor mogelijke waarden."),
    KW_TEXT("err_opt_conflict", "De opties '--%s' en '--%s' kunnen niet samen worden opgegeven"),
    KW_TEXT("err_opt_requires", "Voor de optie '--%s' moet ook de optie '--%s' worden opgegeven"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "Voor de opties --presets, --components en --options moet een precieze release worden opgegeven, als releasekenmerk of als productkenmerk en versie"),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Naast de versie '%s' moet een productkenmerk worden opgegeven om een release aan te duiden"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id",
            "Kan de release met versie '%s' niet vinden in het product '%s'"),
    KW_TEXT("err_opt_no_rel_id", "Kan de release met het kenmerk '%s' niet vinden"),
    KW_TEXT("err_opt_only_prod_id_selector",
            "Voor de opdracht '%s' is alleen de productkenmerk-selector toegestaan."),
    KW_TEXT("err_opt_no_installed_prods",
            "Er zijn nog geen producten geïnstalleerd. Gebruik eerst de opdracht 'install' om er een te installeren."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "Voor de optie --panel-only moet de productkenmerk-selector '%s' zijn, opgegeven: '%s'"),
    KW_TEXT("err_opt_need_prod_id",
            "Geef het te wijzigen product op door een productkenmerk-selector aan de opdrachtregel toe te voegen. De volgende producten zijn momenteel geïnstalleerd: %s."),
    KW_TEXT("err_opt_unknown_names", "De release %s heeft geen component, voorinstelling of instelling met de naam: %s.\nGeldige namen: %s."),
    KW_TEXT("err_pkg_left_installed", "Het pakket %s van een component die voor verwijdering is opgegeven staat nog op het systeem (dpkg-status %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Onbekende opdracht: %s\n"
            "Gebruik de opdracht 'help' zonder argumenten voor de lijst met beschikbare opdrachten."),
    KW_TEXT("err_opt_parse_add",
            "Run Korvu Installer with the 'help %s -v' options for details on the options available with this command."),
    KW_TEXT("err_opt_selector_no_match",
            "De selector '%s' komt niet overeen met een productkenmerk, releasekenmerk, releaseniveau of releaseversie. "),
    KW_TEXT("err_opt_selector_ambigous", "De selector '%s' is niet eenduidig. "),
    KW_TEXT("err_opt_selector_use_list",
            "Gebruik de opdracht 'list' of 'list-all' om de bekende items op te sommen."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Kan niet meerdere producten tegelijk selecteren: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Kan niet meerdere releasekenmerken tegelijk selecteren: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Kan niet meerdere versies tegelijk selecteren: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version",
            "Kan releasekenmerk '%s' en versie '%s' niet tegelijk selecteren. "),
    KW_TEXT("err_opt_selector_only_one", "Geef er slechts één op de opdrachtregel op."),
    KW_TEXT("err_opt_show_options_wo_components",
            "De optie --show-options wordt alleen samen met --show-components gebruikt"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "De opties --reinstall-patch (of --repatch) en --skip-patch sluiten elkaar uit"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "De optie --interactive-uninstall wordt alleen samen met --remove-everything gebruikt"),
    KW_TEXT("err_prod_ver_already_installed",
            "Versie %s van het product '%s' is al geïnstalleerd. Gebruik de opdracht 'update' om het bij te werken of de opdracht 'add' om extra componenten te installeren."),
    KW_TEXT("err_start_remote_monitor_server",
            "Kan de server voor het melden van de installatiestatus niet starten."),
};

// Binds the first chunk (help, wizard, progress, status and report lines) to a named table. The
// count comes from the array's total size divided by the size of one row. For example, three rows
// of s bytes each give 3s / s = 3. This works only because general is a real array here and not a
// pointer, so the count follows automatically when rows are added or removed. The static array has
// internal linkage, so this table is its only route out of this translation unit.
const MessageTable locale_tables::nl_NL_1{general, sizeof general / sizeof *general};
// Binds the web-page chunk in the same way, with a row count of sizeof web / sizeof *web. web is
// defined earlier in this file. Namespace-scope objects in one translation unit are initialized in
// order of definition, so the array is ready before this table takes its address. Keep rows inside
// this array rather than moving them to general or errors. Each exported table stands for exactly
// one chunk, and nl_NL_2 must match the web chunk.
const MessageTable locale_tables::nl_NL_2{web, sizeof web / sizeof *web};
// Binds the errors and component-setting checks chunk, the third of the three tables this file
// exports. Its count is computed like the other two, so a row appended to errors is picked up with
// no edit here. Keys in errors are not checked for clashes against the other two arrays. For
// example, err_rc_param also appears in general, and each copy lives in its own table.
const MessageTable locale_tables::nl_NL_3{errors, sizeof errors / sizeof *errors};

// Loads chunk 1 of nl_NL by passing nl_NL_1 to overlay. The method holds no state of its own, and
// its whole result is whatever overlay does with the general rows and their count. The numeric
// suffix pairs this loader with the table of the same suffix. Swapping the table it passes would
// lay a different chunk's texts in place of this one.
void Messages::messages_rep::load_nl_NL_1() { overlay(locale_tables::nl_NL_1); }
// Loads chunk 2, the web texts, through the same overlay call as the other loaders, with nl_NL_2
// as its argument. Only the table passed differs between the three loaders, so each chunk can be
// loaded on its own without touching the other two.
void Messages::messages_rep::load_nl_NL_2() { overlay(locale_tables::nl_NL_2); }
// Loads chunk 3, the error and setting-check texts, by handing nl_NL_3 to overlay. Like the other
// two loaders, it depends only on the namespace-scope table above. It has no branches and returns
// nothing, so any failure handling belongs to overlay.
void Messages::messages_rep::load_nl_NL_3() { overlay(locale_tables::nl_NL_3); }
