// Polish texts (pl_PL): one table per English chunk, in that chunk's key order,
// laid over the English texts by the three loaders.
#include "messages/LocaleTables.h"

namespace {

// Chunk 1: command-line help, wizard pages, progress, status and error-report lines.
const MessageRow chunk1[] = {
    KW_TEXT("usage_header",
            "Użycie: instalator [OPCJE]\n"
            "\n"
            "Uruchom Korvu Installer bez opcji, aby uruchomić go jako interaktywny kreator Wizard.\n"
            "\n"),
    KW_TEXT("usage_download",
            " Opcje pobierania:\n"
            "    --source <URL lub ścieżka>\n"
            "                         Instaluj z podanego źródła: adresu URL serwera lustrzanego lub\n"
            "                         ścieżki bezwzględnej do katalogu, który zawiera plik products.inf3 najwyższego poziomu.\n"
            "                         Przykłady:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n"
            "\n"
            "    --target <dir>       Przechowuj tymczasowo pobrane pliki w podanym katalogu.\n"
            "                         Przykład:\n"
            "                           --target /root/vellacore/\n"
            "\n"
            "    --download-retry-count <number>\n"
            "                         Maksymalna liczba ponownych prób pobierania.\n"
            "\n"),
    KW_TEXT("usage_proxy",
            " Opcje serwera proxy:\n"
            "    --proxy-host <host>  Nazwa domeny lub adres IP serwera proxy HTTP(S).\n"
            "\n"
            "    --proxy-port <port>  Numer portu serwera proxy.\n"
            "\n"
            "    --proxy-user <user>  Ustaw nazwę użytkownika do autoryzacji na serwerze proxy.\n"
            "\n"
            "    --proxy-password <password> Ustaw hasło do autoryzacji na serwerze proxy.\n"
            "\n"),
    KW_TEXT("usage_selectors",
            " Opcje wyboru produktu i jego wersji:\n"
            "    --select-product-id <product id>\n"
            "                         Wybierz produkt według jego ID. Uruchom instalator z opcją\n"
            "                         --show-all-releases option, aby zobaczyć listę ID produktów. Ta\n"
            "                         opcja zależy od kolejności: musi wystąpić przed\n"
            "                         --select-release-id, --select-release-latest lub\n"
            "                         --select-release-current.\n"
            "\n"
            "    --select-release-id <release id>\n"
            "                         Wybierz wersję produktu według ID wydania.\n"
            "\n"
            "    --select-release-latest\n"
            "                         Wybierz najnowszą wersję produktu, która jest\n"
            "                         dostępna dla tego systemu operacyjnego w ramach wybranych\n"
            "                         zakresów wydań.\n"
            "\n"
            "    --select-release-current\n"
            "                         Wybierz zainstalowaną wersję produktu.\n"
            "\n"
            "    --tier <tiers>       Pokazuj i wybieraj tylko wersje podanych,\n"
            "                         oddzielonych przecinkami poziomów wydania.\n"
            "                         Przykład:\n"
            "                           --tier stable,release,testing\n"
            "\n"
            "    --all-versions       Nie filtruj wersji według poziomów wydania. Od wersji 3.11\n"
            "                         Instalatora Korvu każda wersja produktu należy do\n"
            "                         jednego lub więcej progów wydania. Domyślnie wyświetlane są tylko najnowsze\n"
            "                         wersje poziomów \"stable,release,current\" oraz\n"
            "                         zainstalowana wersja.\n"
            "\n"),
    KW_TEXT("usage_install",
            " Opcje instalacji produktu i komponentów:\n"
            "    --installation-type <type name>\n"
            "                         Zainstaluj uprzednio określony zestaw komponentów. Używaj tylko przy\n"
            "                         pierwszej instalacji produktu.\n"
            "                         Przykłady:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n"
            "\n"
            "    --install-component <id komponentu>\n"
            "                         Zainstaluj podany komponent. Używaj przy pierwszej\n"
            "                         instalacji produktu ze wszystkimi wymienionymi komponentami\n"
            "                         lub aby dodać komponenty do zainstalowanego produktu.\n"
            "                         Przykłady:\n"
            "                           Zainstaluj Korvu 12.5.30 z komponentami panel,\n"
            "                           phpgroup i web-hosting:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Dodaj komponent java do zainstalowanego Korvu:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n"
            "\n"
            "    --set-option <setting_name>=<setting_value>\n"
            "                         Zmień ustawienie komponentu. Uruchom instalator z opcją\n"
            "                         --show-options, aby zobaczyć dostępne ustawienia.\n"
            "\n"),
    KW_TEXT("usage_remove",
            " Opcje usuwania produktu i komponentów:\n"
            "    --remove-component <komponent id>\n"
            "                         Usuń podany komponent.\n"
            "                         Przykłady:\n"
            "                           Usuń komponent horde:\n"
            "                             --select-product-id korvu --select-release-current --remove-component horde\n"
            "                           Zastąp qmail Postfiksem:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n"
            "\n"
            "    --remove-everything  Usuń wszystkie komponenty wybranej wersji, co odinstalowuje produkt.\n"
            "                         Przykład:\n"
            "                           --select-product-id korvu --select-release-current --remove-everything\n"
            "\n"),
    KW_TEXT("usage_upgrade",
            " opcje aktualizacji i podnoszenia parametrów produktu:\n"
            "    --upgrade-installed-components\n"
            "                         Zaktualizuj lub podnieś parametry zainstalowanych komponentów\n"
            "                         wybranej wersji produktu.\n"
            "                         Przykłady:\n"
            "                           Zainstaluj najnowsze aktualizacje zainstalowanej wersji:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Podnieś do Korvu 12.5.30:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n"
            "\n"
            "     --reinstall-patch   Wymuś ponowną instalację łatki wybranych\n"
            "                         produktów podczas ich aktualizacji.\n"
            "                         Przykład:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n"
            "\n"),
    KW_TEXT("usage_no_warn",
            " opcje wyłączania ostrzeżeń:\n"
            "    --no-space-check     Instaluj nawet wtedy, gdy brakuje wolnej przestrzeni dyskowej.\n"
            "\n"
            "    --skip-components-check\n"
            "                         Nie uruchamiaj skryptów zatwierdzania środowiska, w tym sprawdzenia przed podniesieniem parametrów.\n"
            "                         Używaj w trybie nienadzorowanym.\n"
            "\n"),
    KW_TEXT("usage_list",
            " Opcje wyświetlania elementów dostępnych w źródle instalacji:\n"
            "    --show-releases option Pokaż wersje produktu dostępne dla tego systemu operacyjnego:\n"
            "                         ich ID wydania, opisy i poziomy. Pierwsza kolumna to ID produktu dla --select-product-id,\n"
            "                         druga to ID wydania dla --select-release-id, a poziomy pasują do --tier.\n"
            "\n"
            "    --show-all-releases  Pokaż wszystkie wersje produktu w źródle instalacji, w\n"
            "                         tym samym formacie.\n"
            "\n"
            "    --show-os-list       Pokaż systemy operacyjne obsługiwane przez źródło\n"
            "                         instalacji.\n"
            "\n"
            "    --show-installation-types\n"
            "                         Pokaż typy instalacji wybranej wersji\n"
            "                         produktu.\n"
            "\n"
            "    --show-components    Pokaż nazwy, stan instalacji i opisy\n"
            "                         komponentów. Używaj tych nazw z --install-component\n"
            "                         i --remove-component.\n"
            "\n"
            "    --show-options       Używaj tylko razem z --show-components: pokaż\n"
            "                         ustawienia instalacji komponentów.\n"
            "\n"
            "    --show-packages      Nie przeprowadzaj operacji. Zamiast tego pokaż pakiety,\n"
            "                         które zostałyby zainstalowane, zaktualizowane lub usunięte, oznaczone kolejno\n"
            "                         [I], [U] i [R].\n"
            "\n"),
    KW_TEXT("usage_automation",
            " Opcje współpracy z innym oprogramowaniem i automatyzacji uaktualnień:\n"
            "    --enable-xml-output  Formatuj wszystkie dane wyjściowe jako XML. W tym trybie kod wyjścia jest zawsze równy zero,\n"
            "                         a wszystkie błędy są zgłaszane wewnątrz XML.\n"
            "\n"
            "    --query-status       Powiedz, czy Instalator Korvu jest aktywny: gdy działa, odpowiedź zaczyna się od \"BUSY:\"\n"
            "                         (status XML \"query_busy\"), a kod wyjścia w obu przypadkach wynosi 0.\n"
            "\n"
            "    --check-updates      Pokaż publikacje, do których możesz zaktualizować lub podnieść zainstalowaną wersję.\n"
            "                         Przykład:\n"
            "                           --select-product-id korvu --check-updates\n"
            "\n"
            "    --no-daemon          Uruchom instalację na pierwszym planie.\n"
            "\n"),
    KW_TEXT("usage_web",
            " opcje interfejsu WWW:\n"
            "    --web-interface      Otwórz kreator Wizard instalacji przez WWW w przeglądarce internetowej.\n"
            "\n"
            "    --ssl-cert <file.pem>\n"
            "                         Zabezpiecz połączenia certyfikatem z podanego\n"
            "                         pliku.\n"
            "\n"
            "    --without-ssl        Nie zabezpieczaj połączeń z kreatorem przez WWW.\n"
            "\n"),
    KW_TEXT("usage_override",
            " opcje nadpisywania wykrytego środowiska systemu operacyjnego:\n"
            "    --override-os-name <arg>\n"
            "                         Nadpisz wykrytą nazwę systemu operacyjnego.\n"
            "\n"
            "    --override-os-vendor <arg>\n"
            "                         Nadpisz wykrytego dostawcę systemu operacyjnego.\n"
            "\n"
            "    --override-os-version <arg>\n"
            "                         Nadpisz wykrytą wersję systemu operacyjnego.\n"
            "\n"
            "    --override-os-arch <arg>\n"
            "                         Nadpisz wykrytą architekturę systemu operacyjnego.\n"
            "\n"
            "    --override-environment <arg>\n"
            "                         Nadpisz wykryte środowisko. Możliwe wartości:\n"
            "                         'dedicated' i 'qv'.\n"
            "\n"),
    KW_TEXT("usage_console",
            " Opcje interfejsu użytkownika interaktywnej konsoli:\n"
            "    --no-clear Nie czyść ekranu, kiedy przełączasz się pomiędzy \n"
            "    stronami instalatora.\n"
            "\n"),
    KW_TEXT("usage_feedback",
            " Opcje informacji zwrotnej:\n"
            "    --enable-feedback    Rozpocznij automatyczne wysyłanie raportów o problemach, które występują podczas instalacji,\n"
            "                         podnoszenia parametrów i używania produktu. Dotyczy wszystkich dalszych operacji.\n"
            "\n"
            "    --disable-feedback   Zatrzymaj automatyczne wysyłanie raportów o problemach, które występują podczas instalacji,\n"
            "                         podnoszenia parametrów i używania produktu. Dotyczy wszystkich dalszych operacji.\n"
            "\n"),
    KW_TEXT("usage_logging",
            " Opcje kontroli logowania:\n"
            "    --notify-email <email>\n"
            "                         Adres e-mail, na który wysyłane są raporty po tym, jak Korvu Installer\n"
            "                         zakończy zadanie.\n"
            "\n"
            "    --truncate-log       Wyczyść plik logu przy każdym uruchomieniu Korvu Installera.\n"
            "\n"
            "    --separate-log       Używaj nowego pliku logu przy każdym uruchomieniu Korvu Installera.\n"
            "\n"
            "    --debug              Ustaw najwyższy poziom szczegółowości pliku logu.\n"
            "\n"),
    KW_TEXT("usage_help",
            " Opcje uzyskiwania informacji o instalatorze Korvu:\n"
            "    --version            Pokaż wersję Korvu Installera.\n"
            "\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Pokaż tę stronę pomocy.\n"
            "\n"),
    KW_TEXT("usage_obsolete",
            " Przestarzałe opcje:\n"
            "    --disable-korvu-sys-updates\n"
            "                         Nie używaj uaktualnień systemu operacyjnego dostarczanych razem z\n"
            "                         produktami.\n"
            "\n"
            "    --install-everything\n"
            "                         Zainstaluj wszystkie komponenty wybranej wersji. Zamiast tego używaj\n"
            "                         '--installation-type Full', jeśli produkt ma\n"
            "                         ten typ.\n"
            "\n"
            "    --mirror-os <id>     Duplikuj pakiety dla podanego systemu operacyjnego. Aby\n"
            "                         skonfigurować serwer lustrzany, użyj narzędzia opisanego na stronie:\n"
            "                           https://kb.example.com/korvu/mirror-setup\n"
            "\n"
            "    --add-source <type,priority,url[,username,environment variable with password]>\n"
            "                         Dodaj źródło pakietów typu repodata lub directory.\n"
            "                         Przestarzałe: zamiast tego skonfiguruj systemowego menedżera pakietów.\n"
            "\n"
            "    --show-additional-source-types\n"
            "                         Pokaż typy dodatkowych źródeł pakietów.\n"
            "\n"
            "    --show-additional-sources\n"
            "                         Pokaż dodatkowe źródła pakietów.\n"
            "\n"
            "    --disable-major-updates\n"
            "                         Instaluj w trybie wsadowym tylko łaty. Domyślnie wyłączone.\n"
            "                         Niezalecane.\n"
            "\n"
            "    --allow-kernel-install\n"
            "                         Zezwól na podnoszenie jądra, które domyślnie nie jest wykonywane. Nowe\n"
            "                         jądro jest instalowane obok starego.\n"
            "\n"
            "    --install-system-only\n"
            "                         Instaluj tylko pakiety systemowe, których potrzebuje produkt.\n"
            "                         W nowoczesnych wersjach produktu pakiety produktu są\n"
            "                         zawsze instalowane również.\n"
            "\n"),
    KW_TEXT("usage_end",
            "Zobacz 'installer help', aby uzyskać informacje o interfejsie opartym na poleceniach.\n"
            "Jeśli to polecenie się nie powiedzie, pobierz najnowszą wersję Instalatora Korvu ze strony\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Użycie: instalator POLECENIE [OPCJE]\n"
            "\n"
            "Zainstaluj, zaktualizuj lub podnieś Korvu.\n"
            "Jeśli nie podano polecenia, Korvu Installer uruchomi się w trybie interaktywnym.\n"
            "\n"
            "Polecenia:\n"
            "    list  Pokaż dostępne produkty, wydania, komponenty lub ustawienia\n"
            "    list-all  Pokaż wszystkie produkty i wydania\n"
            "    install  Zainstaluj produkt\n"
            "    update  Zaktualizuj zainstalowany produkt\n"
            "    add  Dodaj komponenty do zainstalowanego produktu\n"
            "    remove  Usuń komponenty z zainstalowanego produktu\n"
            "    upgrade  Podnieś zainstalowany produkt\n"
            "    version  Pokaż informacje o wersji Korvu Installera\n"
            "    help  Pokaż pomoc dla podanego polecenia lub wyświetl wszystkie polecenia\n"
            "\n"
            "Zobacz 'installer help COMMAND', aby uzyskać więcej informacji o konkretnym poleceniu.\n"
            "Zobacz 'installer --help-options', aby poznać rozszerzony interfejs oparty na opcjach.\n"),
    KW_TEXT("usage_cmd_prefix", "Użycie: instalator "),
    KW_TEXT("usage_cmd_version", "Pokaż informacje o wersji Korvu Installera."),
    KW_TEXT("usage_cmd_help", "Pokaż pomoc dla podanej komendy lub wyświetl wszystkie komendy."),
    KW_TEXT("usage_cmd_list_all", "Wyświetl wszystkie produkty i wydania dostępne w źródle instalacji."),
    KW_TEXT("usage_cmd_list", "Wyświetl elementy dostępne dla bieżącego systemu operacyjnego: produkty, wydania, komponenty lub ustawienia."),
    KW_TEXT("usage_cmd_list_tail",
            "Przykłady:\n"
            "Wyświetl dostępne produkty:\n"
            "list\n"
            "Wyświetl najnowsze dostępne wydania Korvu z domyślnymi poziomami:\n"
            "list %1%\n"
            "Wyświetl wszystkie dostępne wydania Korvu:\n"
            "list %1% all\n"
            "Wyświetl najnowsze dostępne wydanie testowe Korvu (z poziomem 'testing'):\n"
            "list %1% testing\n"
            "Wyświetl komponenty w Korvu %2% (wybranym według ID i wersji produktu):\n"
            "list %1% %2%\n"
            "Wyświetl ustawienia instalacji w Korvu %2% (wybranym według ID wydania):\n"
            "list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Zainstaluj produkt, używając określonego zestawu komponentów."),
    KW_TEXT("usage_cmd_install_tail",
            "Przykłady:\n"
            "Zainstaluj zalecany zestaw komponentów najnowszego ogólnodostępnego\n"
            "wydania Korvu:\n"
            "install\n"
            "Zainstaluj najnowsze dostępne wydanie testowe Korvu:\n"
            "install testing\n"
            "Zainstaluj Korvu %2% (wybrane według wersji):\n"
            "install %1% %2%\n"
            "Zainstaluj pełny zestaw komponentów Korvu bez obsługi Javy i poczty Horde\n"
            "(wydanie wybrane według ID):\n"
            "install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Podnieś zainstalowany produkt."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Przykłady:\n"
            "Podnieś do Korvu %2% (wybrany według ID i wersji produktu):\n"
            "upgrade %1% %2%\n"
            "Podnieś do Korvu %2% (wybrany według ID wydania):\n"
            "upgrade %3%\n"
            "Podnieś do najnowszego dostępnego stabilnego wydania Korvu:\n"
            "upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Zaktualizuj zainstalowany produkt i zastosuj najnowszą wersję łatki."),
    KW_TEXT("usage_cmd_update_tail",
            "Przykłady:\n"
            "Zainstaluj najnowsze dostępne aktualizacje wszystkich zainstalowanych produktów:\n"
            "update\n"
            "Zaktualizuj instalację Korvu i zastosuj najnowszą wersję łatki:\n"
            "update %1%\n"
            "Zaktualizuj Korvu i zainstaluj ponownie najnowszą wersję łatki:\n"
            "update %1% --repatch\n"
            "Zainstaluj tylko aktualizacje Korvu, nie aktualizuj innych usług zarządzanych przez Korvu,\n"
            "jeśli to możliwe (dotyczy tylko produktu '%1%'):\n"
            "update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Dodaj komponenty do zainstalowanego produktu."),
    KW_TEXT("usage_cmd_remove", "Usuń komponenty z zainstalowanego produktu."),
    KW_TEXT("usage_cmd_add_remove_tail", "PRODUKT musi być podany, chyba że zainstalowany jest tylko jeden produkt.\n"),
    KW_TEXT("usage_selector",
            "Każdy SELEKTOR jest jednym z poniższych:\n"
            "ID produktu,       np. '%1%'\n"
            "poziom wydania,    np. 'stable' lub 'all' bez filtra poziomów\n"
            "wersja wydania,   np. '%2%'\n"
            "ID wydania,       np. '%3%'\n"
            "\n"
            "Użyj polecenia 'list', aby sprawdzić, które selektory są poprawne.\n"),
    KW_TEXT("usage_components",
            "Opcje, które przyjmują KOMPONENTY, akceptują wiele wartości.\n"
            "Wszystkie poniższe przykłady użycia są poprawne:\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUKT to selektor ID produktu, np. '%1%'.\n"
            "Użyj polecenia 'list', aby sprawdzić, które ID produktów są poprawne.\n"),
    KW_TEXT("usage_verbose", "Aby zobaczyć pełną listę dostępnych opcji, dodaj '--verbose' lub '-v' do linii polecenia."),
    KW_TEXT("usage_hdr_command_opts", "Opcje polecenia"),
    KW_TEXT("usage_hdr_general_opts", "Opcje ogólne"),
    KW_TEXT("usage_hdr_download_opts", "Opcje pobierania"),
    KW_TEXT("usage_hdr_proxy_opts", "Opcje proxy"),
    KW_TEXT("usage_hdr_patch_opts", "Opcje łatek"),
    KW_TEXT("usage_hdr_skip_opts", "Opcje wyłączania wybranych zachowań"),
    KW_TEXT("usage_hdr_env_opts", "Opcje nadpisywania wykrytego środowiska systemu operacyjnego"),
    KW_TEXT("usage_opt_source", "Źródło instalacji: lustrzany URL lub ścieżka bezwzględna do katalogu zawierającego plik products.inf3 najwyższego poziomu"),
    KW_TEXT("usage_opt_target", "Katalog do przechowywania tymczasowo pobranych plików"),
    KW_TEXT("usage_opt_tries", "Maksymalna liczba ponownych prób operacji pobierania"),
    KW_TEXT("usage_opt_ext", "URL punktu końcowego katalogu rozszerzeń Korvu"),
    KW_TEXT("usage_opt_proxy_host", "Nazwa domeny lub adres IP serwera proxy HTTP(S)"),
    KW_TEXT("usage_opt_proxy_port", "Numer portu serwera proxy"),
    KW_TEXT("usage_opt_proxy_user", "Nazwa użytkownika serwera proxy"),
    KW_TEXT("usage_opt_proxy_pass", "Hasło użytkownika serwera proxy"),
    KW_TEXT("usage_opt_repatch", "Wymuś ponowne zastosowanie najnowszej wersji łatki"),
    KW_TEXT("usage_opt_skip_patch", "Nie stosuj łatki"),
    KW_TEXT("usage_opt_skip_examine", "Nie uruchamiaj skryptów walidacji środowiska i stanu produktu"),
    KW_TEXT("usage_opt_skip_gpg", "Nie weryfikuj podpisów GPG pakietów"),
    KW_TEXT("usage_opt_skip_cleanup", "Nie czyść repozytoriów pakietów przy zakończeniu"),
    KW_TEXT("usage_opt_no_self_upgrade", "Nie pozwalaj Korvu Installerowi na auto-podnoszenie ani auto-obniżanie wersji"),
    KW_TEXT("usage_opt_help", "Pokaż ten komunikat pomocy"),
    KW_TEXT("usage_opt_xml", "Formatuj dane wyjściowe jako XML. W tym trybie kod wyjścia jest zawsze równy zero, a wszystkie błędy są zgłaszane jako część XML"),
    KW_TEXT("usage_opt_debug", "Ustaw najwyższy poziom szczegółowości pliku logu"),
    KW_TEXT("usage_opt_truncate_log", "Wyczyść plik logu przy każdym uruchomieniu Korvu Installera"),
    KW_TEXT("usage_opt_separate_log", "Używaj nowego pliku logu przy każdym uruchomieniu Korvu Installera"),
    KW_TEXT("usage_opt_email", "Adres e-mail, na który zostanie wysłany raport po zakończeniu pracy Korvu Installera"),
    KW_TEXT("usage_opt_verbose", "Uczyń komunikat pomocy bardziej szczegółowym"),
    KW_TEXT("usage_opt_completion", "Wypisz listę opcji czytelną dla maszyn zamiast komunikatu pomocy dla polecenia"),
    KW_TEXT("usage_opt_override_os_name", "Nadpisz wykrytą nazwę systemu operacyjnego"),
    KW_TEXT("usage_opt_override_os_vendor", "Nadpisz wykrytego dostawcę systemu operacyjnego"),
    KW_TEXT("usage_opt_override_os_version", "Nadpisz wykrytą wersję systemu operacyjnego"),
    KW_TEXT("usage_opt_override_os_arch", "Nadpisz wykrytą architekturę systemu operacyjnego"),
    KW_TEXT("usage_opt_override_env", "Nadpisz wykryte środowisko (możliwe wartości: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "Pokaż nazwy dostępnych ustawień instalacji"),
    KW_TEXT("usage_opt_list_components", "Pokaż dostępne komponenty i ich stan instalacji"),
    KW_TEXT("usage_opt_list_options", "Pokaż dostępne ustawienia instalacji dla każdego komponentu"),
    KW_TEXT("usage_opt_dry_run", "Nie przeprowadzaj operacji. Zamiast tego pokaż pakiety, które będą zainstalowane,zaktualizowane lub usunięte, oznaczone kolejno[I], [U], i [R]"),
    KW_TEXT("usage_opt_install_preset", "Zainstaluj uprzednio określony zestaw komponentów. Użyj polecenia 'list' z opcją '--presets', aby sprawdzić dostępne ustawienia"),
    KW_TEXT("usage_opt_install_with", "Dodaj komponenty do wybranych wcześniej określonych ustawień"),
    KW_TEXT("usage_opt_install_without", "Odejmij komponenty od wybranych wcześniej określonych ustawień"),
    KW_TEXT("usage_opt_install_components", "Zainstaluj podane komponenty"),
    KW_TEXT("usage_opt_install_options", "Zmień ustawienia komponentów produktu. Użyj polecenia 'list' z opcją '--options', aby sprawdzić dostępne ustawienia"),
    KW_TEXT("usage_opt_update_panel_only", "Aktualizuj tylko pakiety Korvu, nie aktualizuj usług innych firm, jeśli to możliwe"),
    KW_TEXT("usage_opt_addremove_components", "Dodaj lub usuń podane komponenty"),
    KW_TEXT("question_continue", "Czy chcesz kontynuować?"),
    KW_TEXT("wizard_current_settings", "Bieżące ustawienia:"),
    KW_TEXT("wizard_no_item_num", "Na liście nie ma elementu o tym numerze."),
    KW_TEXT("wizard_no_such_file", "Nie ma takiego pliku ani katalogu"),
    KW_TEXT("yesno_retry", "Wpisz Y, aby odpowiedzieć tak, lub N, aby odpowiedzieć nie"),
    KW_TEXT("message_press_enter", "(naciśnij Enter, aby kontynuować)"),
    KW_TEXT("message_enter_url", "Wpisz URL: "),
    KW_TEXT("kernel_in_install_list", "Wymagana jest instalacja nowego jądra.\n"),
    KW_TEXT("kernel_update_question",
            "Czy chcesz zainstalować nowe jądro systemu?\n"
            "Po instalacji nowego jądra będziesz musiał ponownie uruchomić system."),
    KW_TEXT("wizard_legend_header", "Dostępne akcje:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Idź dalej"),
    KW_TEXT("wizard_legend_b_back", "(B) Wróć"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Anuluj instalację"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Pokaż zaawansowane ustawienia"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Zaznacz wszystkie"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Odznacz wszystkie"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Idź dalej i podaj parametry dla wszystkich komponentów"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Idź dalej i pomiń ustawianie parametrów"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Idź dalej i podaj tylko nieokreślone parametry"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Określ ponownie parametry dla wszystkich komponentów"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Określ ponownie wartości, które właśnie wpisałem"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Pokaż listę pakietów"),
    KW_TEXT("wizard_prompt_action", "Wybierz akcję"),
    KW_TEXT("wizard_prompt_action_retry", "Wpisz jeden ze znaków z legendy powyżej"),
    KW_TEXT("wizard_prompt_action_or_number", "Wybierz akcję lub numer"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "Wpisz numer lub znak akcji z legendy powyżej"),
    KW_TEXT("wizard_prompt_number", "Wybierz numer"),
    KW_TEXT("wizard_prompt_number_retry", "Wpisz numer z listy powyżej, aby wybrać element"),
    KW_TEXT("hello_page_hdr",
            "Wizard instalacji i podnoszenia parametrów Korvu przeprowadzi Cię przez\n"
            "proces instalacji lub podnoszenia parametrów."),
    KW_TEXT("hello_page_body",
            "------ WAŻNE ------\n"
            "\n"
            "* Nowa instalacja produktów powinna być przeprowadzana tylko na czystych serwerach.\n"
            "\n"
            "* Zrób kopię zapasową danych przed podniesieniem parametrów Korvu.\n"
            "\n"
            "* Korzystając z tego kreatora, akceptujesz warunki opublikowane pod adresem\n"
            "  https://www.example.com/legal/terms\n"
            "  oraz umowę licencyjną użytkownika końcowego Korvu.\n"),
    KW_TEXT("source_product_source", " Instaluj produkty z: "),
    KW_TEXT("source_target_dir", " Przechowuj pobrane pliki w: "),
    KW_TEXT("source_from_korvu", "oficjalny serwer aktualizacji Korvu"),
    KW_TEXT("source_from_network", "inna lokalizacja sieciowa"),
    KW_TEXT("source_from_local", "nośnik lokalny"),
    KW_TEXT("proxy_no_proxy", " Nie używaj proxy."),
    KW_TEXT("proxy_proxy_host", " Używaj proxy pod adresem (host:port) "),
    KW_TEXT("proxy_no_auth", " Nie używaj uwierzytelniania proxy"),
    KW_TEXT("proxy_auth", " Uwierzytelniaj na proxy jako użytkownik "),
    KW_TEXT("settings_download_retries", " Maksymalna liczba ponownych prób podczas pobierania: "),
    KW_TEXT("settings_page_hdr", "Zaawansowane ustawienia"),
    KW_TEXT("settings_page_body",
            "Możesz ustawić lokalizację pakietów produktu, katalog dla pobranych\n"
            "plików, serwer proxy oraz ustawienia pobierania w linii polecenia lub w\n"
            "pliku konfiguracyjnym:\n"
            "\n"
            " Linia polecenia            | Plik konfiguracyjny        | Opis\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL lub ścieżka>     | SOURCE = <URL lub ścieżka>     | źródło instalacji\n"
            " --target <katalog>             | TARGET = <katalog>             | katalog pobierania\n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | domena lub IP proxy\n"
            " --proxy-port <port>        | PROXY_PORT = <port>        | numer portu proxy\n"
            " --proxy-user <użytkownik>        | PROXY_USER = <użytkownik>        | użytkownik proxy\n"
            " --proxy-password <hasło>    | PROXY_PASSWORD = <hasło>    | hasło użytkownika proxy\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | maks. liczba ponownych prób\n"
            "\n"
            "Aby zmienić ustawienia, uruchom ponownie instalator z nowymi ustawieniami.\n"
            "Opcje linii polecenia są opisane na stronie wyświetlanej przez '--help-options'.\n"),
    KW_TEXT("settings_page_cfg", "Lokalizacja pliku konfiguracyjnego instalatora: "),
    KW_TEXT("question_show_settings",
            "Może to być spowodowane problemem ze źródłem instalacji, twoim połączeniem lub ustawieniami instalatora.\n"
            "Instalator zakończy pracę z powodu nienaprawialnego błędu.\n"
            "Czy chciałbyś zobaczyć bieżące ustawienia instalatora i dowiedzieć się, jak je zmienić?"),
    KW_TEXT("releases_page_hdr", "Wybierz produkty do zainstalowania i ich wersje"),
    KW_TEXT("releases_page_body", "Dostępne są następujące wersje produktu:"),
    KW_TEXT("releases_no_avail",
            "Instalacja nie będzie kontynuowana, ponieważ twój system operacyjny\n"
            "%s nie jest obsługiwany.\n"
            "\n"
            "Pełną listę obsługiwanych systemów operacyjnych znajdziesz\n"
            "w informacjach o wydaniu Korvua.\n"),
    KW_TEXT("releases_no_selected", "Nie wybrano żadnej wersji produktu."),
    KW_TEXT("releases_upgrade_request1", "Masz wersję produktu "),
    KW_TEXT("releases_upgrade_request2",
            " zainstalowaną.\n"
            "Czy chcesz ją podnieść?"),
    KW_TEXT("insttypes_page_hdr", "Wybierz typ instalacji"),
    KW_TEXT("insttypes_page_hdr1", "Wybierz typ instalacji dla %s"),
    KW_TEXT("insttypes_page_body", "Typy instalacji produktu:"),
    KW_TEXT("components_page_hdr", "Lista podstawowych komponentów"),
    KW_TEXT("components_page_hdr1", "Lista głównych komponentów dla "),
    KW_TEXT("components_page_body1", "Pokaż komponenty produktu:"),
    KW_TEXT("components_page_body2", "Wybierz komponenty %s, które chcesz zainstalować:"),
    KW_TEXT("components_page_body3", "Wybierz komponenty, które chcesz zainstalować:"),
    KW_TEXT("components_page_num_selected", "%s z %s wybranych komponentów"),
    KW_TEXT("components_page_bottom_toggle_components", "Wpisz numer, aby przełączyć odpowiedni komponent."),
    KW_TEXT("components_page_bottom_toggle_groups", "Wpisz numer, aby przełączyć odpowiedni komponent lub wyświetlić grupę (oznaczoną <+>)."),
    KW_TEXT("components_toggle_also", "Aby przełączyć stan tego komponentu, musisz także"),
    KW_TEXT("components_install_also", "zainstalować lub podnieść następujące komponenty: "),
    KW_TEXT("components_remove_also", "usunąć następujące komponenty: "),
    KW_TEXT("components_unmark_also", "odznaczyć następujące komponenty: "),
    KW_TEXT("components_install_remove_them", "Czy chcesz to zrobić?"),
    KW_TEXT("components_atleast_one", "Aby kontynuować, musisz wybrać co najmniej jeden komponent."),
    KW_TEXT("components_deny_implicit_remove", "Aby usunąć ten komponent, musisz najpierw usunąć komponenty, których nie można usunąć pośrednio: "),
    KW_TEXT("need_also_message", "Wybrane komponenty będą wymagały instalacji pakietów z następujących komponentów: \n"),
    KW_TEXT("need_also_remove_message", "Wybrane komponenty będą wymagały usunięcia pakietów z następujących komponentów: \n"),
    KW_TEXT("options_page_hdr", "Określanie parametrów komponentów"),
    KW_TEXT("options_page_body1", " komponenty wybrane do instalacji wymagają podania pewnych ustawień.\n"),
    KW_TEXT("options_page_body2", "Parametry dla %s komponentów muszą zostać ustawione.\n"),
    KW_TEXT("options_page_body3", "Teraz musisz określić każdy parametr, o który zostaniesz zapytany.\n"),
    KW_TEXT("options_page_body4", "Parametry dla wszystkich komponentów zostały już określone.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Komponent '%s': wszystkie wymagane parametry zostały określone.\n"),
    KW_TEXT("options_page_body6",
            "\n"
            "\n"
            "%s) Komponent: %s\n"
            "\n"),
    KW_TEXT("options_select_all_IPs", "Użyj wszystkich adresów IP"),
    KW_TEXT("packages_page_hdr", "Przygotowywanie systemu do instalacji produktu"),
    KW_TEXT("packages_page_body_install",
            "Jest %s pakietów wymaganych do poprawnego działania produktu, których\n"
            "nie znaleziono w twoim systemie.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "Jest %s pakietów, których parametry trzeba podnieść,\n"
            "aby zainstalować produkt.\n"),
    KW_TEXT("packages_page_body_remove", "Jest %s pakietów, które są zainstalowane, ale zostaną usunięte.\n"),
    KW_TEXT("packages_install_kernel", "Ostrzeżenie: należy zainstalować nowe jądro systemu."),
    KW_TEXT("packages_no_reqpackages", "Do instalacji wybranych komponentów nie są wymagane żadne dodatkowe pakiety."),
    KW_TEXT("diskspace_page_hdr", "Określanie ilości wolnej przestrzeni dyskowej"),
    KW_TEXT("diskspace_page_required_in_dirs", "W katalogach wymagana jest następująca ilość przestrzeni dyskowej:\n"),
    KW_TEXT("diskspace_page_total_required", "Wymagania w sumie: %.2f Mb, dostępne %.2f Mb.\n"),
    KW_TEXT("diskspace_page_need_free", "Musisz zwolnić %.2f Mb.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mb.\n"),
    KW_TEXT("err_no_pagers", "Ostrzeżenie: Nie udało się znaleźć ani narzędzia 'less', ani 'more'."),
    KW_TEXT("select_item_number", "Aby wybrać element, wpisz odpowiedni numer"),
    KW_TEXT("retype_password", "Wpis hasło ponownie: "),
    KW_TEXT("ask_customer_feedback",
            "Czy chciałbyś pomóc Korvu tworzyć lepsze produkty, wysyłając informacje \n"
            "o napotkanych problemach, w tym o problemach z instalacją i podnoszeniem parametrów?"),
    KW_TEXT("Kitwright", "Instalator Korvua"),
    KW_TEXT("download_file", "Pobieranie pliku "),
    KW_TEXT("download_total_progress", "(%s z %s) "),
    KW_TEXT("download_retry_progress", " (ponowna próba %s z %s)"),
    KW_TEXT("download_completed", "zakończone."),
    KW_TEXT("download_done", "zostało ukończone."),
    KW_TEXT("download_retry", "%s. Spróbuję ponownie za %s sekundę(y)..."),
    KW_TEXT("download_all_done", "Wszystkie pliki zostały pobrane."),
    KW_TEXT("mu_patching_file", "Łatanie pliku "),
    KW_TEXT("mu_executing", "Wykonywanie "),
    KW_TEXT("mu_total_progress", "(%s z %s) "),
    KW_TEXT("mu_all_done", "Wszystkie łatki zostały zastosowane."),
    KW_TEXT("progress_stage_init", "Uruchomiono Instalator Korvu"),
    KW_TEXT("progress_stage_prep", "Przygotowywanie systemu"),
    KW_TEXT("progress_stage_resolv", "Rozwiązywanie pakietu"),
    KW_TEXT("progress_stage_download", "Pobieranie pakietów"),
    KW_TEXT("process_update_yum", "Próba aktualizacji narzędzia Yum..."),
    KW_TEXT("process_clean_space", "Usuwanie plików tymczasowych..."),
    KW_TEXT("process_install_patches", "Instalowanie łat..."),
    KW_TEXT("process_patches_installed", "Zainstalowano łaty."),
    KW_TEXT("process_done", "gotowe"),
    KW_TEXT("process_failed", "niepowodzenie"),
    KW_TEXT("process_collecting_error_details", "Zbieranie szczegółów błędu do pliku logu..."),
    KW_TEXT("dpkg_register_new_arch", "Rejestrowanie obsługi architektury %s"),
    KW_TEXT("process_apt_get_update", "Synchronizowanie plików indeksu pakietów Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Konfiguracja źródeł zypper..."),
    KW_TEXT("process_restore_zypper_sources", "Przywracanie źródeł zypper..."),
    KW_TEXT("status_not_locked", "Instalator Korvu nie jest uruchomiony."),
    KW_TEXT("status_locked_by_another", "Operacja aktualizacji została zablokowana przez inny proces aktualizacji."),
    KW_TEXT("status_daemon_launched", "Uruchomiono demona Instalatora Korvu."),
    KW_TEXT("status_busy", "Inna instancja Instalatora Korvu jest już uruchomiona."),
    KW_TEXT("status_daemon_launch_error", "Nie można uruchomić serwera WWW. Proszę sprawdzić przyczynę w logu Instalatora Korvu."),
    KW_TEXT("error_sys_stable", "Nie wszystkie pakiety zostały zainstalowane."),
    KW_TEXT("error_sys_unsure",
            "Uwaga! Nie wszystkie pakiety zostały zainstalowane.\n"
            "Sprawdź, czy usługi twojego systemu działają."),
    KW_TEXT("error_sys_broken", "Uwaga! Twoje oprogramowanie może nie działać."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Proszę spróbować zainstalować pakiety ponownie później."),
    KW_TEXT("error_supp_none", "Proszę rozwiązać ten problem i spróbować zainstalować pakiety ponownie."),
    KW_TEXT("error_supp_maybe",
            "Proszę rozwiązać ten problem i spróbować zainstalować pakiety ponownie.\n"
            "Jeśli nie możesz samodzielnie rozwiązać problemu, skontaktuj się z pomocą techniczną produktu."),
    KW_TEXT("error_supp_need", "Proszę skontaktować się z pomocą techniczną produktu."),
    KW_TEXT("error_supp_contacts",
            "Możesz skontaktować się z pomocą techniczną w następujący sposób:\n"
            "\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Wyślij zgłoszenie przez formularz internetowy pod adresem\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Wyślij wiadomość e-mail na adres\n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Zadzwoń pod numer\n"
            "    %s\n"
            "\n"),
    KW_TEXT("err_get_free_space", "Uwaga: Nie udało się określić ilości wolnej przestrzeni dyskowej: "),
    KW_TEXT("err_send_mail", "Uwaga: Nie udało się wysłać raportu z instalacji pocztą e-mail."),
    KW_TEXT("user_canceled", "Przerwane przez użytkownika"),
    KW_TEXT("warn_signal_after_result", "Ostrzeżenie: sygnał zakończenia (numer %s) nadszedł po podaniu wyniku uruchomienia; ten wynik pozostaje ważny."),
    KW_TEXT("not_canceled_yet", "Nie można zatrzymać procesu działającego w tle. Zadanie jest w toku."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "Interfejs sieciowy jest uruchomiony.\n"
            "  Odwiedź %s w twojej przeglądarce.\n"
            "\n"),
    KW_TEXT("webinterface_exit_by_timeout", " Instalator Korvu został zamknięty z powodu długiego okresu bezczynności."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Uwaga: Funkcja duplikacji może zostać usunięta z przyszłych wersji\n"
            "instalatora Korvu. Aby dowiedzieć się, jak skonfigurować serwery lustrzane za pomocą narzędzia rsync, zobacz\n"
            "artykuł w bazie wiedzy pod adresem\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Naciśnij ENTER, aby wyjść ..."),
    KW_TEXT("download_ext_catalog_feed", "Pobieranie kanału katalogu rozszerzeń..."),
    KW_TEXT("examine_presetup", "Sprawdzanie komponentów przed aktualizacją"),
    KW_TEXT("examine_postsetup", "Sprawdzanie komponentów po aktualizacji"),
    KW_TEXT("examine_perform", "Uruchamianie testów komponentów..."),
    KW_TEXT("examine_unpassed", "Zatwierdzanie komponentów wykryło co najmniej jeden istotny problem:"),
    KW_TEXT("examine_skip_yesno",
            "Kontynuowanie instalacji lub podnoszenia parametrów bez rozwiązania znalezionych problemów\n"
            "może uszkodzić Twoje dane.\n"),
    KW_TEXT("check_system_packages", "Sprawdzanie zainstalowanych pakietów..."),
    KW_TEXT("read_system_packages", "Pobieranie informacji o zainstalowanych pakietach... "),
    KW_TEXT("hostname_check_failed",
            "Nazwa twojego hosta musi wskazywać na poprawny adres IP twojego serwera, chyba że używasz translacji adresów sieciowych (NAT).\n"
            "\n"
            "Proszę zakończyć pracę instalatora Korvu, naprawić problem z rozwiązywaniem nazwy hosta,\n"
            "a następnie spróbować zainstalować ponownie.\n"
            "Możesz pominąć sprawdzanie nazwy hosta i kontynuować instalację, jednak\n"
            "w takim przypadku instalator nie może zagwarantować pomyślnej instalacji.\n"),
    KW_TEXT("releases_reporter_no_updates", "Brak aktualizacji. Masz aktualne wersje zainstalowanych komponentów."),
    KW_TEXT("releases_reporter_list_empty", "Brak odpowiednich wersji produktu."),
    KW_TEXT("components_allready_installed",
            "Masz już zainstalowaną najnowszą wersję produktu(ów) i wszystkie wybrane komponenty.\n"
            "Instalacja nie będzie kontynuowana."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "Używanie natywnych menedżerów pakietów (takich jak yum i zypper) nie jest obsługiwane\n"
            "przez instalowany produkt.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Usuwanie niepotrzebnych pakietów z systemu..."),
    KW_TEXT("install_start", "Wprowadzanie zmian w systemie"),
    KW_TEXT("install_remove", "Usuwanie pakietu "),
    KW_TEXT("install_install_package", "Instalowanie pakietu "),
    KW_TEXT("install_install_port", "Instalowanie portu "),
    KW_TEXT("install_upgrade_port", "Podnoszenie portu "),
    KW_TEXT("install_ok", "Zmiany zostały wprowadzone pomyślnie."),
    KW_TEXT("install_error", "Podczas instalacji napotkano błędy."),
    KW_TEXT("install_again", "Uwaga: Podczas instalowania pakietów przez Instalator Korvu została wydana nowa kompilacja produktu. Czy chcesz ją zainstalować?"),
    KW_TEXT("err_port_mtime", "Nie udało się pobrać czasu utworzenia portu z "),
    KW_TEXT("err_stat_file", "Nie udało się uzyskać informacji o pliku %s: %s"),
    KW_TEXT("err_rm_tmpdir", "Uwaga: Nie udało się usunąć katalogu tymczasowego "),
    KW_TEXT("err_read_prodsinfo", "Nie udało się odczytać informacji o produkcie z pliku "),
    KW_TEXT("checking_comps_status", "Wykrywanie zainstalowanych komponentów produktu."),
    KW_TEXT("err_set_proxyvar", "Ostrzeżenie: Nie udało się ustawić zmiennej środowiskowej http_proxy."),
    KW_TEXT("checking_deps", "Sprawdzanie, czy zależności pakietów są rozwiązane."),
    KW_TEXT("installling_pkgs", "Instalowanie pakietów"),
    KW_TEXT("searching_need_pkgs", "Określanie pakietów, które należy zainstalować."),
    KW_TEXT("installing_pkglist", "Instalowanie następujących pakietów:"),
    KW_TEXT("err_no_librpm", "Błąd: Nie można zainstalować pakietów RPM bez librpm."),
    KW_TEXT("err_comp_version", "Błąd: Nie udało się wykryć wersji zainstalowanego komponentu "),
    KW_TEXT("err_apt_reference",
            "Ostrzeżenie: Plik konfiguracyjny Instalatora Korvu zawiera błędne odwołanie\n"
            "do repozytorium pakietów APT. Dlatego to repozytorium nie będzie duplikowane."),
    KW_TEXT("err_rc_param", "Nieznany parametr w pliku rc: "),
    KW_TEXT("warn_deprecated_option", "Ostrzeżenie: Opcja linii polecenia lub pliku konfiguracyjnego '%s' jest przestarzała."),
    KW_TEXT("err_chk_md5", "Nie udało się obliczyć sumy kontrolnej pliku "),
    KW_TEXT("new_build_avail", "Ostrzeżenie: Na serwerze dostępna jest nowa kompilacja produktu."),
    KW_TEXT("read_dir_pkglist", "Odczytywanie listy pakietów z katalogu "),
    KW_TEXT("read_dir_pkginfo", "Odczytywanie informacji o pakietach z katalogu %s ..."),
    KW_TEXT("qvagent_using", "Wykryto kontenery Qovara. Próbuję połączyć się z QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "Uwaga: Nie udało się połączyć z QVAgent: "),
    KW_TEXT("err_qvagent_connect", "Ostrzeżenie: Nie udało się połączyć z QVAgent."),
    KW_TEXT("qvagent_ready", "Połączono z QVAgent."),
    KW_TEXT("no_base_ob", "Uwaga: Na węźle nie znaleziono szablonu OB dla komponentu podstawowego."),
    KW_TEXT("std_tmpl_detected", "Uwaga: Nie można zainstalować produktu za pomocą szablonów OB, ponieważ wewnątrz kontenera znaleziono szablony standardowe."),
    KW_TEXT("installing_using_ob", "Instalowanie wybranego komponentu za pomocą szablonów OB."),
    KW_TEXT("qvagent_succeed", "QVAgent pomyślnie zainstalował pakiety."),
    KW_TEXT("err_qvagent_resp", "Uwaga: Otrzymano zniekształconą odpowiedź od QVAgent."),
    KW_TEXT("reading_node_oblist", "Odczytywanie listy szablonów OB dostępnych na węźle..."),
    KW_TEXT("err_read_node_oblist", "Uwaga: Nie udało się odczytać listy szablonów z węzła."),
    KW_TEXT("reading_vps_oblist", "Odczytywanie listy szablonów zainstalowanych w kontenerze."),
    KW_TEXT("oblist_to_upgrade", "Następujące szablony w kontenerze zostaną podniesione:"),
    KW_TEXT("oblist_to_install", "Następujące szablony zostaną zainstalowane w kontenerze:"),
    KW_TEXT("qvagent_new_packages", "Następujące nowe pakiety zostaną zainstalowane w kontenerze:"),
    KW_TEXT("ignored_hostname_chk",
            "Ostrzeżenie: Sprawdzanie nazwy hosta nie powiodło się.\n"
            "%s\n"
            "Nazwa twojego hosta musi wskazywać na poprawny adres IP twojego serwera, z wyjątkiem przypadków, gdy używasz translacji adresów sieciowych (NAT).\n"
            "Instalator będzie kontynuował instalację z pominięciem sprawdzania nazwy hosta, jednak istnieje ryzyko, że produkt nie zostanie zainstalowany poprawnie.\n"
            "\n"),
    KW_TEXT("added_comps_by_deps", "Następujące komponenty zostaną zainstalowane, ponieważ są wymagane przez wybrane przez ciebie komponenty:"),
    KW_TEXT("removed_comps_by_deps", "Następujące komponenty zostaną usunięte, ponieważ są w konflikcie z komponentami wybranymi przez ciebie do instalacji lub wymagają komponentów wybranych przez ciebie do usunięcia:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: Nie znaleziono odpowiednich rozwiązań\n"
            "dla zależności \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "Nie udało się obniżyć parametrów pakietu '%s' do wersji %s:\n"
            "  obecnie zainstalowana jest wersja %s."),
    KW_TEXT("err_pkg_clash", "Pakiety \"%s\" i \"%s\" nie mogą być zainstalowane jednocześnie"),
    KW_TEXT("err_pkg_fileconfl", "z powodu konfliktu z plikiem \"%s\""),
    KW_TEXT("err_pkg_depconfl", "ponieważ \"%s\" jest w konflikcie z \"%s\"."),
    KW_TEXT("pkg_select_reason", "Pakiet \"%s\" został wybrany z powodu następujących zależności:"),
    KW_TEXT("pkg_select_depend", "    \"%s\" z \"%s\""),
    KW_TEXT("deps_report_head", "Następujące elementy mogły spowodować niepowodzenie instalacji:"),
    KW_TEXT("deps_long_report", "Napotkano także inne problemy. Szczegóły znajdziesz w pliku logu: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Uwaga: Na liście źródeł APT wykryto źródła CD/DVD.\n"
            "Może to spowodować zawieszenie się Instalatora Korvu, gdy APT spróbuje zainstalować coś z CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "Dostępne aktualizacje nie zostały zainstalowane, ponieważ są to główne aktualizacje, a instalacja\n"
            "takich aktualizacji w trybie wsadowym jest zabroniona przez obecnie zastosowaną opcję\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Czy na pewno chcesz usunąć %s?"),
    KW_TEXT("confirm_uninstallation_title", "Usunięcie %s"),
    KW_TEXT("cancel_uninstallation", "Usuwanie zostało anulowane przez użytkownika."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Czy chcesz ponownie zainstalować starą łatkę?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled", "Uwaga: zainstalowałeś łatę, która jest nowsza niż ta dostępna w wybranym źródle instalacji. Ponowna instalacja lub pominięcie instalacji dostępnego pakietu z poprawkami podczas aktualizacji komponentów produktu może uszkodzić instalację produktu. Aby produkt działał poprawnie po aktualizacji, określ źródło instalacji z najnowszymi łatami (na przykład oficjalne). Zalecamy anulowanie instalacji i przełączenie się na źródło instalacji z najnowszymi aktualizacjami."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "Możesz użyć '%s', aby wymusić ponowną instalację starej łatki."),
    KW_TEXT("upgrade_from_not_supported_versions", "Możesz podnieść %s tylko do %s lub wcześniejszej. Jeśli chcesz podnieść do najnowszej wersji, zapoznaj się z następującym artykułem: %s"),
    KW_TEXT("os_win2003_not_supported", "Windows Serwer 2003 nie jest już obsługiwany przez Korvu. Zgodnie z polityką cyklu życia (https://www.example.com/legal/lifecycle-policy) zalecamy użycie nowszej wersji systemu operacyjnego."),
    KW_TEXT("os_win2008_not_supported_product_installed", "Windows Serwer 2008 nie jest już obsługiwany przez Korvu. Zgodnie z polityką cyklu życia (https://www.example.com/legal/lifecycle-policy) zalecamy użycie nowszej wersji systemu operacyjnego. Aby przenieść dane na serwer z nowszym systemem operacyjnym, postępuj zgodnie z przewodnikiem migracji pod adresem https://docs.example.com/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed", "Windows Serwer 2008 nie jest już obsługiwany przez Korvu. Zgodnie z polityką cyklu życia (https://www.example.com/legal/lifecycle-policy) zalecamy użycie nowszej wersji systemu operacyjnego."),
    KW_TEXT("comps_no_options", "Żaden z komponentów nie ma ustawień instalacji."),
};

// Chunk 2: the web pages.
const MessageRow chunk2[] = {
    KW_TEXT("web_caption", "Instalator Korvua"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Zainstaluj i zaktualizuj Korvu"),
    KW_TEXT("web_intro2", "Instalator Korvua"),
    KW_TEXT("web_language", "Język"),
    KW_TEXT("web_user_notice", "Musisz zalogować się na konto użytkownika systemu operacyjnego. Konto musi mieć przypisane prawo do instalowania oprogramowania."),
    KW_TEXT("web_login", "Login"),
    KW_TEXT("web_password", "Hasło"),
    KW_TEXT("web_submit_user", "Zaloguj się"),
    KW_TEXT("web_copyright_notice", "Wszelkie prawa zastrzeżone."),
    KW_TEXT("web_bad_login", "Nie można Cię zalogować. Sprawdź, czy wpisałeś poprawny login i hasło oraz czy konto użytkownika istnieje w systemie."),
    KW_TEXT("web_login_busy", "Zbyt wiele logowań z Twojej sieci czeka na sprawdzenie. Spróbuj ponownie za kilka sekund."),
    KW_TEXT("web_wait_note", "Wczytywanie konfiguracji systemu... Może to potrwać kilka minut"),
    KW_TEXT("web_selfupgrade_prepare", "Pobieranie nowej wersji Instalatora Korvu..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu Installer został zaktualizowany."),
    KW_TEXT("web_selfupgrade_autorefresh1", "Ta strona automatycznie odświeży się za chwilę.<br>W razie trudności, wykonaj "),
    KW_TEXT("web_selfupgrade_autorefresh2", "Link"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Zainstaluj i zaktualizuj Korvu"),
    KW_TEXT("web_short_or_intro", "Zainstaluj lub podnieś Korvu"),
    KW_TEXT("web_summary_page", "Podsumowanie"),
    KW_TEXT("web_preferences_page", "Źródło aktualizacji i ustawienia instalacji"),
    KW_TEXT("web_ins_upg_product", "Zainstaluj lub podnieś produkt"),
    KW_TEXT("web_ins_upg_product_rem", "Zainstaluj nowy produkt lub podnieś parametry istniejącego"),
    KW_TEXT("web_update_components", "Zaktualizuj komponenty"),
    KW_TEXT("web_update_components_rem", "Zaktualizuj komponenty, dla których dostępne są aktualizacje"),
    KW_TEXT("web_add_components", "Dodaj komponenty"),
    KW_TEXT("web_add_components_rem", "Dodaj komponenty do zainstalowanego produktu"),
    KW_TEXT("web_add_remove_components", "Dodaj/Usuń komponenty"),
    KW_TEXT("web_add_remove_components_rem", "Dodaj/usuń komponenty zainstalowanego produktu"),
    KW_TEXT("web_products_summary", "Podsumowanie produktów:"),
    KW_TEXT("web_product_upgrade_avail", "Dostępna najnowsza wersja:"),
    KW_TEXT("web_product_update_avail", "Dostępne są aktualizacje komponentów"),
    KW_TEXT("web_product_not_installed", "Niezainstalowany"),
    KW_TEXT("web_prodversion_details", "Szczegóły"),
    KW_TEXT("web_product_details", "Opis produktu"),
    KW_TEXT("web_product_version", "Wersja"),
    KW_TEXT("web_releases_no_avail", "Brak produktów dla twojego systemu operacyjnego<br>( %s )<br> dostępnych w wybranym źródle.<br><br>Możesz spróbować <a href=\"preferences.html\">użyć innego źródła</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Korzystając z Instalatora Korvu, akceptujesz"),
    KW_TEXT("web_terms_conditions", "Warunki korzystania"),
    KW_TEXT("web_warn_server", "Serwer aktualizacji jest obecnie niedostępny. Dlatego nie można wyświetlić informacji o dostępnych i już zainstalowanych produktach i aktualizacjach ani wykonać żadnych operacji."),
    KW_TEXT("web_try_reconnect", "Spróbuj połączyć się ponownie"),
    KW_TEXT("web_warn_server_or", ", lub"),
    KW_TEXT("web_check_settings", "sprawdź ustawienia serwera aktualizacji"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Źródło Korvu i aktualizacji"),
    KW_TEXT("web_download_from", "Pobierz pliki instalacyjne z"),
    KW_TEXT("web_official_server", "Oficjalny serwer aktualizacji Korvu"),
    KW_TEXT("web_mirror_server", "Serwer lustrzany"),
    KW_TEXT("web_local_media", "Nośnik lokalny"),
    KW_TEXT("web_storage_directory", "Przechowuj pliki instalacyjne w katalogu"),
    KW_TEXT("web_mirror_url", "URL katalogu z plikiem .inf3 "),
    KW_TEXT("web_local_path", "Ścieżka bezwzględna do pliku .inf3 "),
    KW_TEXT("web_proxy_using", "Połącz przez serwer proxy"),
    KW_TEXT("web_proxy_address", "Adres i port proxy"),
    KW_TEXT("web_proxy_auth", "Wymagaj uwierzytelniania"),
    KW_TEXT("web_freebsd_ports", "Porty FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Użyj migawki portów"),
    KW_TEXT("web_ports_product_sn", "Użyj migawki portów dostarczonej z produktem"),
    KW_TEXT("web_ports_tarball", "URL do archiwum tarball kolekcji portów FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Rozpakuj kolekcję portów do katalogu"),
    KW_TEXT("web_ports_cvsup", "Aktualizuj porty za pomocą narzędzia cvsup"),
    KW_TEXT("web_ports_cvsup_url", "z adresu URL"),
    KW_TEXT("web_mastersite_override", "Zastąp domyślną lokalizację plików dystrybucyjnych następującymi"),
    KW_TEXT("web_mastersite_hint", "Jeden URL lub ścieżka lokalna w każdej linii"),
    KW_TEXT("web_installer_settings", "Ustawienia instalatora"),
    KW_TEXT("web_interface_language", "Język interfejsu"),
    KW_TEXT("web_save_preferences", "Zapisz"),
    KW_TEXT("web_discard_changes", "Odrzuć zmiany"),
    KW_TEXT("web_required_preferences", " - wymagane pola"),
    KW_TEXT("web_bad_fields_values", "Niektóre pola zawierają niepoprawne wartości. Proszę podać poprawne wartości."),
    KW_TEXT("web_field_locked_by_vendor", "To pole zostało zablokowane przez dostawcę."),
    KW_TEXT("web_enable_source_edit_hint", "Włącz je, usuwając opcję SOURCE z pliku konfiguracyjnego Korvu Installera."),
    KW_TEXT("web_source_change_hint", "Zmiana źródła instalacji i aktualizacji nie jest zalecana, chyba że przeprowadzasz czystą instalację lub aktualizujesz produkt do innej wersji."),
    KW_TEXT("web_select_products", "Wybierz produkty, które chcesz zainstalować lub podnieść:"),
    KW_TEXT("web_select_installation_types", "Wybierz typy instalacji produktów:"),
    KW_TEXT("web_preview_components", "Podgląd wyboru komponentów"),
    KW_TEXT("web_install_version", "Zainstaluj wersję:"),
    KW_TEXT("web_installation_type", "Typ instalacji:"),
    KW_TEXT("web_upgrade_to", "Podnieś do:"),
    KW_TEXT("web_continue", "Kontynuuj"),
    KW_TEXT("web_back", "Wstecz"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "Potwierdzam, że chcę kontynuować pomimo znalezionych problemów."),
    KW_TEXT("web_select_checkbox_to_continue", "Zaznacz pole wyboru, aby kontynuować instalację."),
    KW_TEXT("web_cancel_installation", "Anuluj instalację"),
    KW_TEXT("web_cancel_upgrade", "Anuluj ulepszanie"),
    KW_TEXT("web_products_allready_installed",
            "Masz już zainstalowane najnowsze wersje produktów.\n"
            " Instalacja nie będzie kontynuowana."),
    KW_TEXT("web_products_installed_success", "Wszystkie operacje na produktach i komponentach zostały zakończone pomyślnie."),
    KW_TEXT("web_bestwith_intro", "Wybrane przez ciebie wersje produktów nie współpracują dobrze ze sobą. Zalecamy wybranie następujących wersji produktów:"),
    KW_TEXT("web_bestwith_outtro", "Wybierz inne wersje produktów lub kliknij Kontynuuj, aby kontynuować z wybranymi wersjami produktów."),
    KW_TEXT("web_works_better", " pracuje lepiej z "),
    KW_TEXT("web_instead_of", "Wybrałeś: "),
    KW_TEXT("web_iup_cancel_confirm", "Instalacja produktu nie została zakończona. Anulować pomimo to?"),
    KW_TEXT("web_components_intro", "Wybierz komponenty, które chcesz zainstalować lub zaktualizować, i odznacz pola wyboru komponentów, których nie potrzebujesz. Jeśli nowa wersja produktu oferuje komponenty alternatywne, komponent, którego używasz obecnie, jest oznaczony gwiazdką (*)."),
    KW_TEXT("web_components_add", "Wybierz komponenty, które chcesz zainstalować lub usunąć. Aby anulować instalację lub usunięcie komponentu, wybierz jego pierwotny stan."),
    KW_TEXT("web_components_update", "Poniżej znajduje się lista komponentów, dla których dostępne są aktualizacje. Wybierz komponenty, które chcesz zaktualizować."),
    KW_TEXT("web_components_all_select", "Zaznacz wszystkie"),
    KW_TEXT("web_components_all_deselect", "Odznacz wszystkie"),
    KW_TEXT("web_show_only_installed", "Pokaż tylko niezainstalowane komponenty"),
    KW_TEXT("web_add_components_intro", "Dodaj i usuń komponenty produktu"),
    KW_TEXT("web_update_components_intro", "Zaktualizuj komponenty produktu"),
    KW_TEXT("web_components_deps_intro1", "Instalacja wybranych komponentów wymaga zainstalowania również następujących komponentów:"),
    KW_TEXT("web_components_deps_outtro", "Kliknij Kontynuuj, aby zainstalować wszystkie wymagane komponenty. Aby anulować, odznacz ich pola wyboru lub wybierz odpowiednią opcję z listy akcji."),
    KW_TEXT("web_components_deps_remove_intro1", "Następujące komponenty zależą od komponentów, które zamierzasz usunąć, lub są w konflikcie z komponentami, które zamierzasz zainstalować:"),
    KW_TEXT("web_components_deps_remove_outtro", "Aby dokończyć zmianę, usuń również zależne lub konfliktujące komponenty albo anuluj pojedyncze zmiany, wybierając odpowiednią opcję z listy akcji."),
    KW_TEXT("web_components_deps_conflict_intro", "Żądania instalacji lub usunięcia następujących komponentów są ze sobą w konflikcie:"),
    KW_TEXT("web_components_deps_conflict_outro", "Wszystkie konflikty muszą zostać rozwiązane, zanim aktualizacja będzie mogła być kontynuowana: odznacz jeden lub więcej z wymienionych komponentów. Po rozwiązaniu tego konfliktu i kliknięciu \"kontynuuj\" mogą zostać pokazane kolejne konflikty."),
    KW_TEXT("web_cancel_modifying", "Anuluj modyfikowanie"),
    KW_TEXT("web_cancel_updating", "Anuluj aktualizowanie"),
    KW_TEXT("web_install_product_legend1", "Status komponentów: "),
    KW_TEXT("web_install_product_legend2", "zainstalowany"),
    KW_TEXT("web_install_product_legend3", "dostępne aktualizacje"),
    KW_TEXT("web_install_product_legend4", "niezainstalowany"),
    KW_TEXT("web_ac_cancel_confirm", "Dodawanie lub usuwanie komponentów nie zostało zakończone.\\nAnulować mimo to?"),
    KW_TEXT("web_uc_cancel_confirm", "Aktualizowanie komponentów nie zostało zakończone.\\nAnulować mimo to?"),
    KW_TEXT("web_components_to_be_installed", "zainstaluj"),
    KW_TEXT("web_components_to_be_removed", "usuń"),
    KW_TEXT("web_components_dropdown_leave_installed", "Pozostaw zainstalowany"),
    KW_TEXT("web_components_dropdown_delete", "Usuń"),
    KW_TEXT("web_components_dropdown_do_not_install", "Nie instaluj"),
    KW_TEXT("web_components_dropdown_to_install", "Zainstaluj"),
    KW_TEXT("web_components_uninstall_not_supported", "Nie można usunąć"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} z #{total} wybranych)"),
    KW_TEXT("web_components_params", "Niektóre komponenty wybrane do instalacji lub podniesienia parametrów wymagają podania pewnych parametrów. Wszystkie pola są wymagane."),
    KW_TEXT("web_global_params", "Ustawienia dla wszystkich wybranych produktów"),
    KW_TEXT("web_bad_param_values", "Niektóre pola są puste lub zawierają niepoprawne wartości. Proszę podać poprawne wartości."),
    KW_TEXT("web_params_note", "Wszystkie pola są wymagane"),
    KW_TEXT("web_install_cancel_confirm", "Instalacja produktu nie została zakończona. Anulować mimo to?"),
    KW_TEXT("web_progress_waiting", "Oczekiwanie..."),
    KW_TEXT("web_inprogress", "W toku..."),
    KW_TEXT("web_progress_caption", "Przetworzone produkty:"),
    KW_TEXT("web_operations_log", "Log operacji:"),
    KW_TEXT("web_progress_inactivity", "Uwaga: Instalator Korvu zamyka się automatycznie po 30 minutach bezczynności. W takim przypadku, aby kontynuować pracę z instalatorem, będziesz musiał uruchomić instalator ponownie."),
    KW_TEXT("web_err_pl_responce", "Nie udało się pobrać listy produktów."),
    KW_TEXT("web_err_pl_responce_no_root", "Błędna odpowiedź z końcowego stadium: brak elementu root."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Błędna odpowiedź z końcowego stadium: niewłaściwy element root."),
    KW_TEXT("web_err_pl_responce_no_status", "Błędna odpowiedź z końcowego stadium: brak atrybutu status."),
    KW_TEXT("web_err_pl_responce_no_products", "Błędna odpowiedź z części końcowej: brak listy produktów."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Błędna odpowiedź z końcowego stadium: brak nazwy produktu."),
    KW_TEXT("web_err_pl_responce_no_prodid", "Błędna odpowiedź z końcowego stadium: brak identyfikatora produktu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "Uwaga: Tego podniesienia parametrów w Korvuu nie można cofnąć przez zainstalowanie wcześniejszej wersji."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "Aby móc później przywrócić obecną wersję, przed podniesieniem parametrów zrób kopię zapasową całego serwera."),
    KW_TEXT("web_customer_feedback", "Chciałbym pomóc Korvu tworzyć jeszcze lepsze produkty, wysyłając informacje o problemach z instalacją i podnoszeniem parametrów oraz o innych problemach, jeśli wystąpią."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "Chcę ponownie zainstalować starą łatkę (odznaczenie tego pola wyboru spowoduje pominięcie ponownej instalacji łatki)"),
    KW_TEXT("web_confirm_continue_upgrade", "Potwierdzam, że chcę kontynuować podnoszenie parametrów."),
};

// Chunk 3: errors and the checks of component settings.
const MessageRow chunk3[] = {
    KW_TEXT("err_csv_no_quote",
            "Zniekształcona lista rozdzielona przecinkami. \n"
            "Podając wartości zawierające znaki niedrukowalne, \n"
            "ujmij każdą wartość w podwójny cudzysłów."),
    KW_TEXT("err_no_debpartver", "Wystąpił wewnętrzny błąd w DebVersion, linia &lt;numer linii&gt;"),
    KW_TEXT("err_exec_pipefail", "Nie udało się utworzyć kanałów do wewnętrznej komunikacji między procesami."),
    KW_TEXT("err_exec_forkfail", "Nie udało się wykonać zewnętrznej komendy: operacja fork nie powiodła się."),
    KW_TEXT("err_exec_systemfail", "Nie udało się wykonać zewnętrznej komendy: operacja systemu() nie powiodła się."),
    KW_TEXT("err_exec_execfail", "Nie udało się wykonać zewnętrznego polecenia: operacja exec() nie powiodła się."),
    KW_TEXT("err_exec_pipenoblock", "Nie udało się przełączyć kanału w tryb nieblokujący podczas odczytu danych wyjściowych zewnętrznego polecenia."),
    KW_TEXT("err_exec_pipenoread", "Nie udało się odczytać danych wyjściowych zewnętrznego polecenia:"),
    KW_TEXT("err_exec_signal", "Wykonywany proces został zakończony z powodu nieobsłużonego sygnału otrzymanego od systemu."),
    KW_TEXT("err_exec_cmd_not_found", "Nie udało się wykonać zewnętrznej komendy %s: nie znaleziono komendy"),
    KW_TEXT("err_empty_output", "Nie otrzymano danych od narzędzia %s."),
    KW_TEXT("err_lock_get", "Nie udało się zablokować pliku &lt;file name&gt; z powodu błędu w systemie."),
    KW_TEXT("err_lock_locked", "Instalator Korvu jest już uruchomiony."),
    KW_TEXT("err_lock_file", "Nie udało się zablokować pliku %s z powodu błędu w systemie: %s"),
    KW_TEXT("err_lock_shutdown", "Nie udało się odblokować pliku %s"),
    KW_TEXT("err_bad_semnum", "Pojawił się błąd podczas próby zablokowania pliku. Błąd w Lock, linia .."),
    KW_TEXT("err_lock_failed", "Nie udało się zablokować pliku %s: %s"),
    KW_TEXT("err_unlock_failed", "Nie udało się odblokować pliku %s: %s"),
    KW_TEXT("err_lock_test", "Nie udało się sprawdzić, czy plik %s jest zablokowany: %s"),
    KW_TEXT("err_non_digit", "Nieporawna forma liczby."),
    KW_TEXT("err_vendor_define", "Nie udało się określić dostawcy systemu operacyjnego."),
    KW_TEXT("err_opsys_define", "Nie udało się określić typu systemu operacyjnego. Twój system operacyjny może nie być obsługiwany przez tę wersję instalatora Korvu."),
    KW_TEXT("err_define_osversion", "Nie udało się określić wersji systemu operacyjnego."),
    KW_TEXT("err_define_os_unameversion", "Nie udało się określić wersji systemu operacyjnego na podstawie identyfikacji jądra"),
    KW_TEXT("err_define_osarch", "Nie udało się wykryć architektury systemu:"),
    KW_TEXT("err_bad_pkgtag", "W pliku konfiguracyjnym instalatora Korvu jest błąd."),
    KW_TEXT("err_basepkg_noread", "Błąd wewnętrzny: metoda readInfo() nie jest obsługiwana przez klasę Pakiet (Package)"),
    KW_TEXT("err_cache_pkgvers", "W opisie pakietu brak numeru wersji."),
    KW_TEXT("err_cache_semicolon", "Zniekształcony wpis w opisie pakietu: drugi znak nie jest dwukropkiem."),
    KW_TEXT("err_cache_shortline",
            "Zniekształcony opis pakietu:\n"
            "jedna z linii jest zbyt krótka, aby była opisem."),
    KW_TEXT("err_cache_multitag", "Zduplikowane wpisy w opisie pakietu."),
    KW_TEXT("err_cache_descend", "Zniekształcony opis pakietu"),
    KW_TEXT("err_cache_unexpend", "Plik jest niekompletny"),
    KW_TEXT("err_deps_nochance", "Nie udało się zainstalować wybranych komponentów z powodu problemów zależności pakietu."),
    KW_TEXT("err_bad_deps", "Nie udało się zainstalować wybranych komponentów z powodu problemów zależności pakietu."),
    KW_TEXT("err_deps_badpkg", "Nie udało się kontynuować instalacji, dopóki pakiet %s nie zostanie usunięty z systemu."),
    KW_TEXT("err_deps_resolve_build", "Nie udało się zainstalować pakietu \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "Zależność dla \"%s\" wymagana przez \n"
            "pakiet \"%s\" nie mogła zostać rozwiązana."),
    KW_TEXT("err_bad_regexp", "Nie udało się skompilować wyrażenia regularnego '%s': %s"),
    KW_TEXT("err_bad_match_arg", "Wewnętrzny błąd instalatora: zamiast ciągu tekstowego podano argument NULL (Regexp:match(), linia 31)."),
    KW_TEXT("err_regexp_nomem", "Podczas wyszukiwania za pomocą wyrażenia regularnego w systemie zabrakło pamięci."),
    KW_TEXT("err_bad_subexpr", "Nie udało się wywołać funkcji getNumSubexpr: Ta funkcja akceptuje tylko wyrażenia regularne zawierające podwyrażenia."),
    KW_TEXT("err_bad_subexpr2", "Nie udało się wywołać funkcji matchSub: Ta funkcja akceptuje tylko wyrażenia regularne zawierające podwyrażenia."),
    KW_TEXT("err_regexp_nomem2", "Podczas wyszukiwania za pomocą wyrażenia regularnego w systemie zabrakło pamięci."),
    KW_TEXT("err_bad_submatch", "Nie udało się wywołać funkcji getMatch: Ta funkcja akceptuje tylko wyrażenia regularne, które obsługują submatches."),
    KW_TEXT("err_badmatch", "Nie udało się wywołać funkcji getMatch: Ta funkcja nie obsługuje podwyrażeń. Podwyrażenia wymagają użycia funkcji matchSub."),
    KW_TEXT("err_rpm_read_config", "Nie udało się zainicjować biblioteki RPM."),
    KW_TEXT("err_deb_info_brief",
            "Nie udało się odzyskać informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się odczytać danych wyjściowych narzędzia dpkg-query."),
    KW_TEXT("err_deb_info_apt_cache", "Nie udało się odzyskać informacji o pakiecie %s z repozytorium systemu zarządzania pakietami (APT)."),
    KW_TEXT("err_pkg_info_brief",
            "Nie udało się odzyskać informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się odczytać danych wyjściowych narzędzia pkg_info."),
    KW_TEXT("err_rpm_info_brief",
            "Nie udało się odzyskać informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się odczytać danych wyjściowych narzędzia rpm."),
    KW_TEXT("err_rpm_info_full", "Nie udało się odzyskać szczegółowych informacji o pakietach zainstalowanych w systemie:"),
    KW_TEXT("err_rpm_info_full_read",
            "Nie udało się odzyskać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się otworzyć danych wyjściowych narzędzia rpm.."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Nie udało się odzyskać szczegółowych informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się odczytać danych wyjściowych narzędzia rpm."),
    KW_TEXT("err_msi_info_brief",
            "Nie udało się odzyskać informacji o pakietach zainstalowanych w systemie:\n"
            "Nie udało się odczytać listy zainstalowanych pakietów MSI."),
    KW_TEXT("err_spsepval",
            "W linii '%s' jest błąd składni:\n"
            "powinieneś rozdzielić wartości znakami niedrukowalnymi."),
    KW_TEXT("err_empty_version", "Nie podano wersji. Błąd w Version, linia 91."),
    KW_TEXT("err_curl_init", "Nie udało się zainicjować biblioteki cURL."),
    KW_TEXT("err_srcs_empty", "Nie udało się pobrać pakietów, ponieważ nie określiłeś, skąd je pobrać."),
    KW_TEXT("err_curl_setup", "Nie udało się skonfigurować biblioteki 'curl' do pobrania pakietu."),
    KW_TEXT("err_pkg_dwnld",
            "Nie udało się pobrać pliku %s:\n"
            "%s"),
    KW_TEXT("err_misfile", "Plik %s nie został znaleziony."),
    KW_TEXT("err_source_name", "Nazwa pliku '%s' prowadzi poza źródło instalacji %s."),
    KW_TEXT("err_download_limit", "Pobieranie %s zostało przerwane: plik jest większy niż %s bajtów, czyli maksimum dopuszczalne dla niego."),
    KW_TEXT("err_mk5check", "Suma kontrolna MD5 checksum pliku %s nie jest zgodna z wartością określoną w pliku konfiguracyjnym."),
    KW_TEXT("err_malfrm_src", "Niepoprawnie określiłeś dodatkowe źródło."),
    KW_TEXT("err_date_get", "Nie udało się pobrać daty i godziny systemu."),
    KW_TEXT("err_no_space", "Brak wystarczającej ilości wolnego miejsca na dysku w katalogu %s."),
    KW_TEXT("err_no_space2", "Nie udało się pobrać pliku, prawdopodobnie z powodu niewystarczającej ilości wolnego miejsca na dysku.\n"),
    KW_TEXT("err_pkgread", "Nie udało się odczytać pliku pakietu %s."),
    KW_TEXT("err_ungzip_repodata_primary", "Nie udało się rozpakować pliku %s::"),
    KW_TEXT("err_repodata_badnumber", "Niepoprawna forma liczby w pliku %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Nie udało się rozpakować pliku %s::"),
    KW_TEXT("err_metadata_limit", "Plik metadanych repozytorium %s jest większy niż %s bajtów, czyli maksimum dopuszczalne dla niego; ustawienie MAX_METADATA_SIZE w .kitwrightrc podnosi ten limit."),
    KW_TEXT("err_metadata_unpack_limit", "Plik metadanych repozytorium %s po rozpakowaniu jest większy niż %s bajtów, czyli maksimum dopuszczalne dla niego; ustawienie MAX_METADATA_SIZE w .kitwrightrc podnosi ten limit."),
    KW_TEXT("err_metadata_xml", "Nie można odczytać pliku metadanych repozytorium %s: %s."),
    KW_TEXT("err_repodata_sync", "Pliki konfiguracyjne repodata %s i %s zawierają listy pakietów, które nie są zgodne.."),
    KW_TEXT("err_repodata_checksum", "Plik %s źródła pakietów %s nie jest zgodny ze swoją sumą kontrolną w repomd.xml."),
    KW_TEXT("err_repodata_sync2", "Pliki konfiguracyjne repodata %s i %s zawierają listy pakietów, które nie są zgodne.."),
    KW_TEXT("err_repodata_depname",
            "Błąd w repozytorium repodata '%s'. \n"
            "Brak nazwy zależności."),
    KW_TEXT("err_repodata_badcond", "Błąd w repozytorium repodata '%s': Nieznany warunek '%s' w opisie zależności."),
    KW_TEXT("err_repodata_entries", "Nie można odczytać pliku metadanych repozytorium %s: pakiet '%s' ma ponad %s wpisów na liście %s%s, czyli więcej, niż przyjmuje się dla jednej listy pakietu."),
    KW_TEXT("err_repodata_entry_bytes", "Nie można odczytać pliku metadanych repozytorium %s: zależności pakietu '%s' zajmują ponad %s bajtów, czyli więcej, niż przyjmuje się dla jednego pakietu; limit przekroczono na liście %s%s."),
    KW_TEXT("err_repodata_document_entries", "Nie można odczytać pliku metadanych repozytorium %s: do pakietu '%s' ma ponad %s wpisów zależności, czyli więcej, niż przyjmuje się dla jednego dokumentu; limit przekroczono na liście %s tego pakietu%s."),
    KW_TEXT("err_repodata_document_bytes", "Nie można odczytać pliku metadanych repozytorium %s: do pakietu '%s' zależności zajmują ponad %s bajtów, czyli więcej, niż przyjmuje się dla jednego dokumentu; limit przekroczono na liście %s tego pakietu%s."),
    KW_TEXT("err_repodata_document_files", "Nie można odczytać pliku metadanych repozytorium %s: do pakietu '%s' wymienia ponad %s plików%s, czyli więcej, niż przyjmuje się dla jednego dokumentu."),
    KW_TEXT("err_repodata_document_versions", "Nie można odczytać pliku metadanych repozytorium %s: do pakietu '%s' jego zależności podają ponad %s różnych wersji%s, czyli więcej, niż przyjmuje się dla jednego dokumentu."),
    KW_TEXT("err_syscache_open", "Nie udało się otworzyć pliku %s:"),
    KW_TEXT("err_syscache_read", "Nie udało się odczytać opisu pakietów z pliku %s."),
    KW_TEXT("err_no_cm", "Wewnętrzny błąd w SourceSysStd, linia 36: brak obiektu ComponentManager."),
    KW_TEXT("err_mkdir", "Nie udało się utworzyć katalogu %s: %s"),
    KW_TEXT("err_rmfile1", "Nie udało się usunąć pliku %s, ponieważ jest on katalogiem."),
    KW_TEXT("err_rmfile2", "Nie udało się usunąć pliku %s: %s"),
    KW_TEXT("err_rmdir", "Nie udało się usunąć katalogu %s: %s"),
    KW_TEXT("err_rename", "Nie udało się zmienić nazwy pliku %s na %s: %s"),
    KW_TEXT("err_copy1", "Nie udało się skopiować pliku %s, ponieważ taki plik nie istnieje."),
    KW_TEXT("err_copy2", "Nie można skopiować pliku %s, ponieważ istnieje katologu %s, a nie plik."),
    KW_TEXT("err_copy3", "Nie udało się skopiować pliku %s do %s, ponieważ plik o takiej nazwie już istnieje."),
    KW_TEXT("err_opendir", "Nie udało się otworzyć katalogu %s: %s"),
    KW_TEXT("err_fileread1", "Nie udało się otworzyć pliku %s: %s."),
    KW_TEXT("err_filewrite1", "Nie udało się otworzyć pliku %s do zapisu: %s."),
    KW_TEXT("err_fileread2", "Nie udało się odczytać pliku %s: %s."),
    KW_TEXT("err_filewrite2", "Nie udało się zapisać do pliku %s: %s."),
    KW_TEXT("err_open_missingdir", "Katalog %s nie został odnaleziony."),
    KW_TEXT("err_prodpkg_read", "Nie udało się odczytać informacji o pakietach produktu."),
    KW_TEXT("err_download_mkdir", "Nie udało się utworzyć katalogu %s."),
    KW_TEXT("err_download_dir_unsafe",
            "Katalog %s nie może bezpiecznie przechowywać pobranych pakietów: %s nie należy do użytkownika root lub inni użytkownicy mogą w nim zapisywać.\n"
            "Wybierz za pomocą opcji --target katalog, w którym tylko root może zapisywać."),
    KW_TEXT("err_path_link",
            "Plik %s nie zostanie zapisany: jego ścieżka prowadzi przez dowiązanie symboliczne %s, które mogło zostać utworzone lub przeniesione przez konto inne niż root."),
    KW_TEXT("err_std_fn_not_match_re", "Niepoprawna nazwa pliku pakietu %s."),
    KW_TEXT("err_util_exec", "Nie udało się uruchomić narzędzia %s."),
    KW_TEXT("err_file_create", "Nie udało się utworzyć pliku %s"),
    KW_TEXT("err_bad_component", "Nie podałeś nazwy komponentu w opisie komponentu."),
    KW_TEXT("err_self_upgrade_no_md5sum", "Nie udało się pobrać sumy MD5 dla nowego pliku binarnego Instalatora Korvu."),
    KW_TEXT("err_selfupg_avail_ver_too_low", "Pobrana wersja %s nie nadaje się do instalacji wybranego przez ciebie produktu."),
    KW_TEXT("err_unable_to_satisfy_version",
            "Wymagana wersja '%s' nie została znaleziona na serwerze.\n"
            "Mogło się tak stać z powodu błędu konfiguracji w źródle instalacji."),
    KW_TEXT("err_self_upgrade_failed", "Nie udało się uzyskać wymaganej wersji Instalatora Korvu: "),
    KW_TEXT("err_unkn_comp_status", "komponentowi produktu przypisano nieznany kod."),
    KW_TEXT("err_inf3_parse",
            "Błąd składni w pliku %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "Element root XML nie został znaleziony w pliku %s"),
    KW_TEXT("err_inf3_nonprod",
            "Błąd składni w pliku %s:\n"
            "element root ma niepoprawną nazwę."),
    KW_TEXT("err_inf3_noid", "Atrybut 'id' elementu root nie został znaleziony w pliku %s"),
    KW_TEXT("err_prod_keypkg", "Lista kluczowych pakietów produktu nie została znaleziona w pliku %s"),
    KW_TEXT("err_inf3_norel", "Brak listy wersji publikacji produktu w pliku %s"),
    KW_TEXT("err_inf3_relid", "Atrybut 'id' wersji publikacji nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_relname", "Atrybut 'name' wersji publikacji nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_relver", "Atrybut 'version' wersji publikacji nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_upgalw", "Atrybut 'upgrade_allowed_from' wersji publikacji nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_vndr", "Atrybut komplilacji 'os_vendor' nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_osname", "Atrybut kompilacji 'os_name' nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_osver", "Atrybut kompilacji 'os_version' nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_inf3_osarch", "Atrybut kompilacji 'os_arch' nie został znaleziony w pliku %s na %s"),
    KW_TEXT("err_inf3_bcfg", "Atrybut kompilacji 'config' nie został znaleziony w pliku %s, na %s"),
    KW_TEXT("err_missing_attr", "Atrybut %s nie został znaleziony."),
    KW_TEXT("err_inf_fname", "Atrybut kompilacji 'config' jest pusty."),
    KW_TEXT("err_config_parse",
            "Błąd składni w pliku %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Element root ma niepoprawną nazwę w pliku %s"),
    KW_TEXT("err_ports_file", "Lista archiwów portów nie została znaleziona w pliku %s"),
    KW_TEXT("err_binf3_comps", "Lista komponentów produktu nie została znaleziona w pliku %s"),
    KW_TEXT("err_binf3_compkey", "Lista kluczowych pakietów komponentu %s jest pusta."),
    KW_TEXT("err_binf3_nocomps2", "Lista komponentów produktu jest pusta."),
    KW_TEXT("err_comp_instalr", "Komponent %s jest już zainstalowany."),
    KW_TEXT("err_comp_uninstall_not_supported", "Komponentu %s nie można usunąć."),
    KW_TEXT("err_comp_notavail", "Komponent %s jest niedostępny."),
    KW_TEXT("err_comp_required",
            "Nie udało się wyłączyć komponentu %s:\n"
            "jest to wymagany komponent."),
    KW_TEXT("err_comprem_required",
            "Nie udało się usunąć komponentu %s:\n"
            "jest to wymagany komponent."),
    KW_TEXT("err_no_comps_selected", "Nie podałeś komponentów do instalacji."),
    KW_TEXT("err_no_inst_types", "Nie możesz wybrać typu instalacji dla już zainstalowanych produktów."),
    KW_TEXT("err_no_diskspace", "Brak wystarczającej ilości wolnego miejsca na dysku w katalogu %s. Musisz zwolnić %s megabajtów."),
    KW_TEXT("err_misheaders", "Pliki konfiguracyjne %s i %s Instalatora Korvu zawierają listy pakietów, które nie są zgodne."),
    KW_TEXT("err_mispkg", "Pakiet %s nie został znaleziony w żadnym repozytorium pakietów i nie może zostać zainstalowany."),
    KW_TEXT("err_incompatible_products", "Produkty '%s' i '%s' nie mogą być zainstalowane na tym samym serwerze."),
    KW_TEXT("err_build_incomp", "Wersja kompilacji, którą próbowałeś zainstalować, nie pasuje do twojego systemu operacyjnego."),
    KW_TEXT("err_rel_notfound",
            "Podanej wersji nie ma na serwerze.\n"
            "Aby dowiedzieć się, które wersje wydania są dostępne, uruchom Korvu Installer z opcją --show-releases lub poleceniem 'list'."),
    KW_TEXT("err_rel_notsuit", "Wybranej wersji nie można zainstalować, ponieważ nowsza wersja produktu jest już zainstalowana."),
    KW_TEXT("err_rel_notsupp", "Wybrana wersja nie jest dostępna dla twojego systemu operacyjnego."),
    KW_TEXT("err_no_prod_rel_id_advice", "Uruchom Korvu Installer z opcją --show-releases lub poleceniem 'list', aby uzyskać listę produktów i ich najnowszych wydań dostępnych do instalacji. Użyj opcji --show-all-releases lub polecenia 'list-all', aby uzyskać listę wszystkich produktów i ich wydań ze źródła instalacji."),
    KW_TEXT("err_no_product_id", "W źródle instalacji nie ma produktu o ID '%s'."),
    KW_TEXT("err_no_release_id", "W źródle instalacji nie ma wydania o ID '%s' produktu '%s'."),
    KW_TEXT("err_build_notfound",
            "Podana budowa produktu jest niedostępna.\n"
            "Podaj inną budowę, używając opcji --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Nie udało się pobrać indeksu plików dist."),
    KW_TEXT("err_md5_pre", "Nie można obliczyć sumy kontrolnej MD5 pliku %s."),
    KW_TEXT("err_bad_prodverfile", "W pliku opisu produktu %s jest błąd."),
    KW_TEXT("err_bad_keypackages", "Nie udało się sporządzić listy kluczowych pakietów komponnetu produktu '%s'."),
    KW_TEXT("err_empty_comp", "Brak pakietów w komponencie %s."),
    KW_TEXT("err_component_not_resolved", "Wystąpił wewnętrzny błąd w Instalatorze Korvu, component.h, linia 47."),
    KW_TEXT("err_radiogroup_multiselect", "Komponenty %s i %s należą do tej samej grupy wyboru i nie mogą zostać wybrane jednocześnie."),
    KW_TEXT("err_ext_catalog_collect_packages", "Nie udało się zebrać pakietów katalogu rozszerzeń: %s."),
    KW_TEXT("err_get_port_version", "Wersja portu %s nie została odnaleziona."),
    KW_TEXT("err_port_makefile", "Nie udało się odczytać pliku %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "Nie udało się odczytać opisu pakietu %s."),
    KW_TEXT("err_open_port_makefile", "Nie udało się otworzyć pliku Makefile portu %s."),
    KW_TEXT("err_port_mk_options", "Nie udało się odczytać opcji portu %s."),
    KW_TEXT("err_port_mk_options_file", "Nie udało się odczytać pliku opcji portu %s."),
    KW_TEXT("err_port_bad_option", "Niepoprawna opcja w pliku opcji %s."),
    KW_TEXT("err_options_write", "Błąd podczas zapisu pliku opcji %s."),
    KW_TEXT("err_pupgr_no_port", "Narzędzie portupgrade nie jest zainstalowane."),
    KW_TEXT("err_no_portbal", "Nie znaleziono pliku archiwum portów %s."),
    KW_TEXT("err_empty_portbal", "Archiwum portów %s jest puste."),
    KW_TEXT("err_bad_ports_url", "Niepoprawny URL archiwum portów: %s. Podaj URL taki jak \"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Nie udało się utworzyć katalogu tymczasowego %s dla kolekcji portów."),
    KW_TEXT("err_unpack_ports", "Nie udało się rozpakować archiwum portów %s."),
    KW_TEXT("err_unpack_noports", "Rozpakowane archiwum portów nie zawiera katalogu 'ports'."),
    KW_TEXT("err_ports_makefile", "Nie udało się utworzyć pliku korvu.install.mk w katalogu %s."),
    KW_TEXT("err_cvsup_create", "Nie udało się utworzyć konfiguracji pliku CVSup %s."),
    KW_TEXT("err_backup_mkconf", "Nie udało się utworzyć kopii zapasowej pliku /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Nie udało się zmodyfikować pliku /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "Szablon make.conf %s nie został znaleziony."),
    KW_TEXT("err_sysrelease", "Nie udało się wykryć numeru publikacji systemu operacyjnego."),
    KW_TEXT("err_sysrelease2", "Nie udało się wykryć numeru publikacji systemu operacyjnego."),
    KW_TEXT("err_sysarch", "Nie udało się wykryć architektury systemu:"),
    KW_TEXT("err_pktools_tmpl", "pkgtools: Szablon konfiguracji %s nie został znaleziony."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: Plik konfiguracyjny %s nie jest zapisywalny."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools:Szablon %s zawiera kilka podstawień."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: Szablon nie zawiera podstawień."),
    KW_TEXT("err_pim_install", "Nie udało się zainstalować pakietu %s z portu."),
    KW_TEXT("err_cvsuping", "Nie udało się zaktualizować kolekcji portów za pomocą narzędzia CVSup."),
    KW_TEXT("err_make_idx", "Nie udało się zbudować indeksu portów."),
    KW_TEXT("err_portopt_get", "Nie udało się przywrócić domyślnych opcji portu %s."),
    KW_TEXT("err_port_idx", "Port %s nie został znaleziony w indeksie portów."),
    KW_TEXT("err_srclist_restore", "Nie udało się przywrócić pliku %s z jego kopii zapasowej:"),
    KW_TEXT("err_srclist_backup", "Nie udało się utworzyć kopii zapasowej pliku %s:"),
    KW_TEXT("err_exec_dpkg_arch_register", "Nie można wykonać polecenia `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register", "Nie udało się dodać architektury %s. Uruchom ręcznie polecenie `/usr/bin/dpkg --add-architecture %s` i ponownie uruchom instalację lub podnoszenie parametrów."),
    KW_TEXT("err_aptget_update_exec", "Nie udało sie zaktualizować art-cache."),
    KW_TEXT("err_apt_source_unreadable",
            "Konto pobierania apt, %s, nie może odczytać repozytorium pakietów produktu %s. Instalator pozwala "
            "apt odczytać takie repozytorium jako root tylko wtedy, gdy nikt poza rootem nie może go zmienić, a "
            "%s nie należy do roota lub inni użytkownicy mogą w nim zapisywać.\n"
            "Udostępnij repozytorium do odczytu dla %s (na przykład przechowuj katalog w /srv) albo spraw, aby "
            "tylko root był właścicielem %s i mógł w nim zapisywać."),
    KW_TEXT("err_apt_source_link_nowhere",
            "Konto pobierania apt, %s, nie może odczytać repozytorium pakietów produktu %s. Instalator pozwala "
            "apt odczytać takie repozytorium jako root tylko wtedy, gdy nikt poza rootem nie może go zmienić, a "
            "dowiązanie %s prowadzi donikąd: apt odczytałby jako root wszystko, co się tam później pojawi.\n"
            "Udostępnij repozytorium do odczytu dla %s (na przykład przechowuj katalog w /srv) albo usuń "
            "dowiązanie %s lub skieruj je na pliki roota."),
    KW_TEXT("warn_apt_source_failed", "Uwaga: apt nie mógł odczytać repozytorium pakietów produktu %s:\n%s"),
    KW_TEXT("err_no_apt", "Narzędzie apt nie zostało znalezione w systemie."),
    KW_TEXT("err_debinstall", "Wystąpił błąd podczas próby zainstalowania pakietów."),
    KW_TEXT("err_deb_inst_exec", "Nie udało się wykonać komendy instalacji pakietu"),
    KW_TEXT("err_deb_options", "Nie udało się przekazać pakietom domyślnych opcji instalacji."),
    KW_TEXT("err_debconf_exec", "Nie udało się uruchomić debconf w celu przekazania pakietom domyślnych opcji instalacji."),
    KW_TEXT("err_rmhold", "Nie udało się usunąć pakietu %s, ponieważ poleciłeś systemowi tego nie robić.."),
    KW_TEXT("err_downgrade",
            "Masz w systemie zainstalowaną nowszą wersję pakietu %s.\n"
            "Instalacja nie będzie kontynuowana.\n"
            " \n"
            "Wygląda na to, że zainstalowałeś najnowsze pakiety ze strony sprzedawcy twojego systemu operacyjnego.\n"
            "Aby pomyślnie zainstalować pakiety produktu, musisz wskazać instalatorowi Korvu repozytorium pakietów sprzedawcy.\n"
            "W tym celu utwórz plik tekstowy o nazwie .kitwrightrc w katalogu /root/ na serwerze i dodaj do pliku następującą linię:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "gdzie należy zastąpić <type> wartością \"repomd\", <priority> liczbą od 1 do 999 (999 to najwyższy priorytet),\n"
            "a <url> adresem URL źródła aktualizacji sprzedawcy.\n"
            "Wartości <username> i <password> są wymagane tylko wtedy,\n"
            "gdy strona sprzedawcy wymaga uwierzytelnienia.\n"
            "Zapisz plik i zamknij edytor tekstu.\n"
            "Następnie uruchom ponownie instalator Korvu."),
    KW_TEXT("err_hold_replace", "Nie udało się zastąpić pakietu %s, ponieważ poleciłeś systemowi tego nie robić."),
    KW_TEXT("err_kernel_depsproblem", "Nie udało się zainstalować pakietu jądra systemu operacyjnego."),
    KW_TEXT("err_inst_rpms_cmd", "Wystąpił błąd podczas instalacji pakietów."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Nie udało się wykonać komendy instalacji pakietu"),
    KW_TEXT("err_inst_msh", "Nie udał się zainstalować pakietu opartego na powłoce z powodu cyklu zależności."),
    KW_TEXT("err_inst_shpkg", "Wystąpił błąd podczas instalacji pakietu %s."),
    KW_TEXT("err_exec_shpkg", "Nie udało się wykonać komendy instalacji pakietu"),
    KW_TEXT("err_unkn_pkgtype", "Wewnętrzny błąd w Installer, linia 251: nieznany typ pakietu."),
    KW_TEXT("err_rpmtrans_pipe",
            "Nie udało się wykonać transakcji RPM.\n"
            "Nie udało się utworzyć kanału: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Nie udało się wykonać transakcji RPM.\n"
            "Nie udało się wykonać operacji fork: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Nie udało się wykonać transakcji RPM.\n"
            "Nie udało się przełączyć kanału w tryb nieblokujący:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Wystąpił błąd podczas wykonywania transakcji RPM:\n"
            "nie udało się odczytać z kanału."),
    KW_TEXT("err_rpmtrans_sig",
            "Wystąpił błąd podczas wykonywania transakcji RPM:\n"
            "otrzymano nieobsłużony sygnał od systemu."),
    KW_TEXT("err_rpmtrans_failed", "Wystąpił błąd podczas instalacji pakietów."),
    KW_TEXT("err_prep_group", "Nie udało się zainstalować żądanych pakietów z powodu problemów zależności pakietów."),
    KW_TEXT("err_port_inst", "Pojawiły się błędy podczas instalacji portu %s."),
    KW_TEXT("err_port_inst_exec", "Nie udało się wykonać komendy instalacji portu %s."),
    KW_TEXT("err_unkn_pkgsys", "Wewnętrzny błąd w Installer, linia 144: nieznany system pakietów."),
    KW_TEXT("err_rpmdb_open", "Nie można otworzyć bazy danych RPM."),
    KW_TEXT("err_pkgopen", "Nie udało się zainstalować pakietu %s, ponieważ otwarcie pliku pakietu nie powiodło się."),
    KW_TEXT("err_pkgread_rpmts", "Nie udało się zainstalować pakietu %s, ponieważ odczyt nagłówka pakietu nie powiódł się."),
    KW_TEXT("err_pkg_instadd", "Nie udało się zainstalować pakietu %s, ponieważ dodanie pakietu do transakcji RPM nie powiodło się."),
    KW_TEXT("err_rpmtrans_check",
            "Nie udało się zainstalować pakietów:\n"
            "Instalator Korvu nie mógł rozwiązać zależności pakietów."),
    KW_TEXT("err_rpmtrans_err", "Wystąpił błąd podczas instalacji pakietów."),
    KW_TEXT("err_pupgr_port_old", "Wersja %s narzędzia portupgrade jest zbyt stara."),
    KW_TEXT("err_sysports_install", "Nie udało się zainstalować portów systemowych."),
    KW_TEXT("err_prodports_install", "Nie udało się zainstalować portów produktu."),
    KW_TEXT("err_deb_initobj", "Błąd wewnętrzny: niezgodny typ konfiguratora systemu"),
    KW_TEXT("err_pkginst_up2date", "Narzędziu up2date nie udało się zainstalować wymaganych pakietów."),
    KW_TEXT("err_pkginst_up2date_exec", "Nie udało się uruchomić narzędzia up2date."),
    KW_TEXT("err_up2date_configure_failed", "Nie udało się skonfigurować narzędzia up2date."),
    KW_TEXT("err_yum_not_found", "Narzędzie Yum nie jest zainstalowane w twoim systemie."),
    KW_TEXT("err_yum_version_unsupported",
            "Wykryto nieobsługiwaną wersję Yum (wymagana to co najmniej 3.2.22).\n"
            "Instalacja nie będzie kontynuowana.\n"
            "Proszę zainstalować aktualizacje w systemie i spróbować ponownie."),
    KW_TEXT("err_yum_no_repos", "Brak włączonych repozytoriów Yum. Instalacja nie jest możliwa."),
    KW_TEXT("err_pkginst_yum", "Narzędziu Yum nie udało się zainstalować wymaganych pakietów.."),
    KW_TEXT("err_pkginst_yum_exec", "Nie udało się uruchomić narzędzia Yum."),
    KW_TEXT("err_zypper_not_found", "Narzędzie Zypper nie jest zainstalowane w twoim systemie."),
    KW_TEXT("err_zypper_version_unsupported",
            "Wykryto nieobsługiwaną wersję Zypper (wymagana to co najmniej 0.11.6). \n"
            "Instalacja nie będzie kontynuowana. \n"
            "Proszę zainstalować najnowsze aktualizacje w systemie i spróbować ponownie."),
    KW_TEXT("err_addrepo_zypper", "Unable Nie udało się dodać repozytorium do zyppera."),
    KW_TEXT("err_pkginst_zypper", "Narzędziu Zypper nie udało się zainstalować wymaganych pakietów."),
    KW_TEXT("err_pkginst_zypper_exec", "Nie udało się uruchomić narzędzia Zypper."),
    KW_TEXT("err_installation_stopped", "Instalacja nie będzie kontynuowana"),
    KW_TEXT("err_installation_stopped_apt_error", "Apg-get zakończył się niepowodzeniem z następującym komunikatem:"),
    KW_TEXT("err_sysconf_init", "Błąd wewnętrzny: niepoprawna sekwencja wywoływanych funkcji."),
    KW_TEXT("err_qvag_emptydta", "Niepoprawna odpowiedź od QVAgent."),
    KW_TEXT("err_qvag_error", "QVAgent nie zdołał przetworzyć żądania."),
    KW_TEXT("err_qvag_emptysys", "Niepoprawna odpowiedź od QVAgent."),
    KW_TEXT("err_qvag_sendrq", "Nie udało się wysłać żądania do QVAgent: %s."),
    KW_TEXT("err_qvag_recvans", "Nie udało się otrzymać odpowiedzi od QVAgent: %s."),
    KW_TEXT("err_qvag_parseans", "Niepoprawna odpowiedź od QVAgent."),
    KW_TEXT("err_qvag_badans", "Niepoprawna odpowiedź od QVAgent."),
    KW_TEXT("err_qvag_unknans", "Niepoprawna odpowiedź od QVAgent."),
    KW_TEXT("err_ports_no_template", "Szablon konfiguracji %s nie został znaleziony."),
    KW_TEXT("err_no_pkg_local_src", "Instalacja z lokalnego nośnika nie jest obsługiwana w FreeBSD."),
    KW_TEXT("err_timezone_not_configured", "Plik strefy czasowej /etc/localtime nie został znaleziony. Uruchom tzsetup, aby ustawić strefę czasową."),
    KW_TEXT("err_prep_actions_failed", "Wystąpił błąd podczas wykonywania operacji PREP instalacji (zobacz szczegóły w logu). Instalacja została wycofana."),
    KW_TEXT("err_post_actions_failed", "Wystąpił błąd podczas wykonywania operacji POST instalacji (zobacz szczegóły w logu)."),
    KW_TEXT("err_examine_launch_failed", "Nie udało się uruchomić skryptu sprawdzającego '%s'."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Nie udało się pobrać katalogu rozszerzeń z adresu URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Nie udało się przeanalizować kanału katalogu rozszerzeń: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item", "Nie udało się przeanalizować elementu kanału katalogu rozszerzeń: %s."),
    KW_TEXT("err_undef_wmode", "Wewnętrzny błąd w main, linia 348: nieznany tryb działania."),
    KW_TEXT("err_rel_nocurrent",
            "Obecnie zainstalowana wersja produktu o ID '%s' nie jest już dostępna w źródle instalacji.\n"
            "Proszę podnieść parametry do następnej dostępnej wersji produktu, aby otrzymywać aktualizacje oprogramowania."),
    KW_TEXT("err_prod_nocurrent", "Produkt '%s' nie jest jeszcze zainstalowany."),
    KW_TEXT("err_no_command",
            "Nie podano opcji polecenia.\n"
            "Aby uzyskać listę opcji komendy, uruchom Instalator Korvu z opcją --help-options."),
    KW_TEXT("err_stopped_by_user", "Instalacja została zatrzymana na życzenie użytkownika. "),
    KW_TEXT("err_kern_inst",
            "Instalacja tej wersji produktu wymaga zezwolenia narzędziu instalatora na instalację pakietu jądra systemu operacyjnego.\n"
            "W tym celu musisz ponownie uruchomić instalację, uruchamiając narzędzie instalatora z opcją --allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Podaj zdalny serwer, którego lustrzany obraz chcesz utworzyć."),
    KW_TEXT("err_rcfile_open", "Nie udało się odczytać pliku konfiguracyjnego Instalatora %s."),
    KW_TEXT("err_mirror_order",
            "Opcje zostały podane w złej kolejności.\n"
            "Najpierw podaj wersję wydania, używając --select-release-id id option, a następnie określ, które budowy pobrać, używając --mirror-os option."),
    KW_TEXT("err_unkn_option", "Podano nieznaną opcję. Uruchom Korvu Installer z opcją --help-options, aby zobaczyć opcje dostępne w używanym przez ciebie interfejsie opartym na opcjach."),
    KW_TEXT("err_unkn_arg",
            "Błąd analizy linii polecenia: Po opcjach nie może być więcej argumentów.\n"
            "Po ostatniej opcji znaleziono następujące argumenty:\n"),
    KW_TEXT("err_cmd_override",
            "Podano błędne połączenie opcji.\n"
            "Opcje %s i %s nie moga być używane razem.\n"
            "Zobacz w dziale pomocy Installera jeśli potrzebujesz szczegółów (uruchom Korvu Installer z opcją --help-options)."),
    KW_TEXT("err_bool_val",
            "Podano błędną wartość '%s' dla parametru '%s'.\n"
            "Z tym parametrem możesz używać tylko wartości 'yes' lub 'no'."),
    KW_TEXT("err_rc_syntax", "Jest błąd w składni w pliku konfiguracyjnym instalatora Korvu:"),
    KW_TEXT("err_rc_param", "Nieznany parametr w pliku rc: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Wszystkie linie powinny być w formacie 'parameter_name=parameter_value."),
    KW_TEXT("err_options_ini_line", "Błąd składni w pliku ustawień komponentów %s w linii %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Brak znaku równości (=).\n"
            "Wszystkie linie powinny być w formacie 'parametr_nazwa=parametr_wartość'."),
    KW_TEXT("err_rc_value",
            "'%s' - brak wartości parametru.\n"
            "Wszystkie linie powinny być w formacie 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "Musisz podać albo trzy albo pięć parametrów."),
    KW_TEXT("err_src_args", "Niepoprawna definicja dodatkowego źródła: '%s'"),
    KW_TEXT("err_source_file_host", "Adres URL pliku '%s' wskazuje host '%s'. Adres URL pliku może wskazywać tylko miejsce na tym serwerze: file:/ŚCIEŻKA, file:///ŚCIEŻKA lub file://localhost/ŚCIEŻKA."),
    KW_TEXT("err_src_priority",
            "Dodatkowe źródło zostało niepoprawnie określone za pomocą --add-source option:\n"
            "musisz podać priorytet z zakresu od 1 do 999."),
    KW_TEXT("err_src_xmlblist", "Opcje --enable-xml-output i --show-os-list nie mogą być używane jednocześnie."),
    KW_TEXT("err_user_lost", "Właśnie zakończyłeś sesję, naciskając Ctrl + D."),
    KW_TEXT("err_holdpkgs_list", "W pliku konfiguracyjnym instalatora podano niepoprawne wartości parametru HOLD_PACKAGES."),
    KW_TEXT("err_show_pkglist", "Nie udało się wyświetlić listy pakietów."),
    KW_TEXT("err_noquote_closed", "Nie znaleziono zamykającego cudzysłowu."),
    KW_TEXT("err_chk_exclusive", "Nie udało się sprawdzić, czy Instalator Korvu jest już uruchomiony."),
    KW_TEXT("err_not_float_number", "Wartość nie jest liczbą. Proszę używać tylko cyfr i kropki dziesiętnej."),
    KW_TEXT("err_not_email", "Proszę podać adres e-mail address, na przykład: admin@example.com"),
    KW_TEXT("err_not_domain", "Proszę podać nazwę domeny, na przykład: sub.example.com"),
    KW_TEXT("err_not_hostname", "Proszę podać nazwę domeny, na przykład: host.example.com, lub adres IP."),
    KW_TEXT("err_not_url", "Proszę podać URL w formie protocol://path"),
    KW_TEXT("err_passwds_missmatch", "Podane hasła nie są zgodne."),
    KW_TEXT("err_ssl_strong_recomended",
            "Ostrzeżenie: Zalecamy łączenie się z kreatorem instalacji przez WWW\n"
            "za pomocą bezpiecznego połączenia, aby zapobiec przechwyceniu twojego\n"
            "hasła administracyjnego przez osoby trzecie. W tym celu wydaj\n"
            "komendę installer_file_name --web-interface --ssl-cert /root/my_server_cert.pem,\n"
            "where /root/my_server_cert.pem to ścieżka do pliku certyfikatu SSL, którego użyjesz do zabezpieczenia połączeń\n"
            "z Korvu. Powinien to być ważny certyfikat SSL\n"
            "kupiony od urzędu certyfikacji lub samopodpisany certyfikat SSL.\n"
            "Jeśli rozumiesz zagrożenia bezpieczeństwa i nie chcesz używać bezpiecznego\n"
            "połączenia, wydaj komendę\n"
            "installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "Nie udało się zastosować ustawienia '%s' z powodu niepoprawnej wartości ('%s')"),
    KW_TEXT("err_params_file_target", "Plik parametrów %s wskazany w opisie kompilacji został odrzucony: musi to być ścieżka bezwzględna bez \"..\", która nie wskazuje katalogu, dowiązania symbolicznego ani pliku specjalnego."),
    KW_TEXT("param_path_not_valid", "Podana ścieżka jest niepoprawna."),
    KW_TEXT("param_path_not_full", "Podana ścieżka jest niepełna. Proszę podać pełną ścieżkę."),
    KW_TEXT("param_path_not_directory", "Podana ścieżka nie jest katalogiem."),
    KW_TEXT("param_path_contains_invalid_characters", "Podana ścieżka zawiera nieobsługiwane znaki. Obsługiwane są tylko znaki alfabetu łacińskiego."),
    KW_TEXT("param_path_not_exists", "Podana ścieżka nie istnieje."),
    KW_TEXT("param_password_too_short", "Podane hasło jest za krótkie. Hasło powinno mieć co najmniej %s znaki/ów."),
    KW_TEXT("param_password_too_long", "Podane hasło jest za długie. Hasło nie powinno być dłuższe niż %s znaki/ów."),
    KW_TEXT("param_password_contains_invalid_characters", "Podane hasło zawiera nieobsługiwane symbole."),
    KW_TEXT("param_password_policy_not_valid", "Podane hasło jest niepoprawne."),
    KW_TEXT("param_password_policy_too_short", "Podane hasło nie spełnia wymagań regulaminu haseł: jest za krótkie."),
    KW_TEXT("param_password_policy_too_long", "Podane hasło nie spełnia wymagań regulaminu haseł: jest za długie."),
    KW_TEXT("param_password_policy_too_simple", "Podane hasło nie spełnia wymagań regulaminu haseł: nie jest wystarczająco złożone."),
    KW_TEXT("param_password_validation_failed", "Podane hasło nie mogło być zatwierdzone z nieznanego powodu."),
    KW_TEXT("err_examine_stopped",
            "\n"
            "Rozwiąż wszystkie znalezione problemy i uruchom Instalator Korvu ponownie."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode", "--installation-type Custom nie jest dozwolony w trybie nieinteraktywnym. Aby przeprowadzić instalację niestandardową, użyj opcji --install-component."),
    KW_TEXT("err_not_root", "Instalator Korvu powinien być uruchamiany z uprawnieniami administratora (root)."),
    KW_TEXT("err_retry_arg", "Błędny argument dla opcji %s: powinna to być dodatnia liczba całkowita"),
    KW_TEXT("err_no_installed_product", "W systemie nie ma zainstalowanych produktów. Instalacja nie będzie kontynuowana."),
    KW_TEXT("err_cmd_upgrade_no_smth", "Polecenie 'upgrade' wymaga jawnego podania wydania. "),
    KW_TEXT("err_cmd_upgrade_no_product", "Zacznij od dodania do linii polecenia ID produktu, który chcesz podnieść, z tabeli powyżej lub z wyniku polecenia 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release", "Upewnij się, że w linii polecenia podano albo zarówno ID produktu, jak i wersję wydania, albo ID wydania. Możliwe wartości znajdziesz w tabeli powyżej lub w wyniku polecenia ''list'."),
    KW_TEXT("err_opt_conflict", "opcje '--%s' i '--%s' nie mogą być podane razem"),
    KW_TEXT("err_opt_requires", "Opcja '--%s' wymaga podania opcji '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release", "Opcje --presets, --components i --options wymagają podania dokładnego wydania jako ID wydania albo jako ID i wersji produktu"),
    KW_TEXT("err_opt_version_requires_prod_id", "Aby określić wydanie, wraz z wersją '%s' musi zostać podane ID produktu"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "Nie można znaleźć wydania z wersją '%s' w produkcie '%s'"),
    KW_TEXT("err_opt_no_rel_id", "Nie można znaleźć wydania o ID '%s'"),
    KW_TEXT("err_opt_only_prod_id_selector", "Dla polecenia '%s' dozwolony jest tylko selektor ID produktu."),
    KW_TEXT("err_opt_no_installed_prods", "Nie zainstalowano jeszcze żadnych produktów. Najpierw użyj polecenia 'install', aby zainstalować produkt."),
    KW_TEXT("err_opt_panel_only_requires_korvu", "--panel-only opcja wymaga, aby selektorem ID produktu był '%s', podano: '%s'"),
    KW_TEXT("err_opt_need_prod_id", "Określ produkt do zmiany, dodając selektor ID produktu do linii polecenia. Obecnie zainstalowane są następujące produkty: %s."),
    KW_TEXT("err_opt_unknown_names", "Wydanie %s nie ma komponentu, ustawienia wstępnego ani ustawienia o nazwie: %s.\nPrawidłowe nazwy: %s."),
    KW_TEXT("err_pkg_left_installed", "Pakiet %s komponentu wskazanego do usunięcia nadal jest w systemie (stan dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Nieznane polecenie: '%s'\n"
            "Użyj polecenia 'help' bez argumentów, aby uzyskać listę dostępnych poleceń."),
    KW_TEXT("err_opt_parse_add", "Uruchom Korvu Installer z opcjami 'help %s -v', aby uzyskać szczegóły dotyczące opcji dostępnych dla tego polecenia."),
    KW_TEXT("err_opt_selector_no_match", "Selektor '%s' nie pasuje do żadnego ID produktu, ID wydania, poziomu ani wersji wydania. "),
    KW_TEXT("err_opt_selector_ambigous", "Selektor '%s' jest dwuznaczny. "),
    KW_TEXT("err_opt_selector_use_list", "Użyj polecenia 'list' lub 'list-all', aby wyświetlić znane elementy."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Nie można wybrać wielu produktów jednocześnie: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Nie można wybrać wielu ID wydań jednocześnie: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Nie można wybrać wielu wersji jednocześnie: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version", "Nie można wybrać jednocześnie ID wydania '%s' i wersji '%s'. "),
    KW_TEXT("err_opt_selector_only_one", "Proszę podać tylko jedną z nich w linii polecenia."),
    KW_TEXT("err_opt_show_options_wo_components", "Opcja --show-options jest używana tylko z --show-components"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "Opcje --reinstall-patch (lub --repatch) i --skip-patch wzajemnie się wykluczają"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "Opcja --interactive-uninstall jest używana tylko z --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed", "Wersja %s produktu '%s' jest już zainstalowana. Użyj polecenia 'update' by zaktualizować lub polecenia 'add' by zainstalować dodatkowe komponenty."),
    KW_TEXT("err_start_remote_monitor_server", "Nie udało się uruchomić serwera raportującego stan instalacji."),
};

}  // namespace

// Wraps the chunk1 array in a table object with external linkage under locale_tables. The array
// itself sits in the unnamed namespace and cannot be named from other files, so this table is the
// only way other code reaches it. The row count is computed at compile time: sizeof of the whole
// array divided by sizeof of one row. For example, an array of three rows is three times the size
// of one row, so the quotient is 3. Adding or removing a KW_TEXT row therefore changes the count
// with no further edit. The division only gives a count while chunk1 is still an array, not a
// pointer.
const MessageTable locale_tables::pl_PL_1{chunk1, sizeof chunk1 / sizeof chunk1[0]};
// Builds the web-page table the same way, from chunk2 and its compile-time row count. Several
// chunk2 rows carry markup that the table stores exactly as written. Examples are the <br> tags
// and the anchor in web_releases_no_avail, the #{selected} and #{total} markers in
// web_components_group_hint_selected, and the escaped backslash-n pairs in web_ac_cancel_confirm
// and web_uc_cancel_confirm. Those pairs are a backslash followed by n, not a newline character.
// When editing a translation, keep these pieces intact, because the text around them is the only
// part meant to change.
const MessageTable locale_tables::pl_PL_2{chunk2, sizeof chunk2 / sizeof chunk2[0]};
// Builds the error and settings-check table from chunk3, again counting rows as the array size
// divided by the size of one row. Many chunk3 texts contain printf-style %s slots; some rows have
// four or five, such as the err_repodata_entries family. Each slot is filled in order by the code
// that formats the message, so removing, adding or reordering a %s changes which argument lands
// where. Rows in chunk1 also use numbered %1% to %3% slots and a %.2f slot. Those follow their own
// numbering and must not be mixed with the %s form.
const MessageTable locale_tables::pl_PL_3{chunk3, sizeof chunk3 / sizeof chunk3[0]};

// Loads the first Polish chunk by passing its table to overlay on the shared messages_rep state.
// Per the file's header comment, this lays the Polish texts over the English ones already held for
// the same keys. The loader takes no arguments and touches only the chunk1 table. The command-line
// help, wizard, progress, status and error-report texts can therefore be loaded on their own,
// independently of the web and error chunks. Each of the three loaders is a single call, so
// keeping any order between them is up to the code that calls them.
void Messages::messages_rep::load_pl_PL_1() { overlay(locale_tables::pl_PL_1); }
// Loads the second Polish chunk, the web-page texts, by handing the chunk2 table to the same
// overlay member. Because chunk2 shares no loader with the other chunks, a change to one table's
// contents cannot affect what this call loads. Calling it only affects keys that appear in chunk2.
// Any web key missing from chunk2 keeps whatever text the messages_rep already held for it, per
// the file's header comment that these tables are laid over the English texts.
void Messages::messages_rep::load_pl_PL_2() { overlay(locale_tables::pl_PL_2); }
// Loads the third Polish chunk, the error and component-setting check texts, by passing the chunk3
// table to overlay. This chunk is the largest of the three. It is where rows with several
// positional %s slots appear, so a wrong slot count in a translation shows up when the matching
// error is formatted rather than when this loader runs. This loader only hands over the prebuilt
// table. All row counting was already done when locale_tables::pl_PL_3 was built from the
// compile-time size of chunk3.
void Messages::messages_rep::load_pl_PL_3() { overlay(locale_tables::pl_PL_3); }
