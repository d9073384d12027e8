// Korean texts (ko_KR): one table per English chunk, in that chunk's key order,
// laid over the English texts by the three loaders.
#include "messages/LocaleTables.h"

namespace {

// Chunk 1: command-line help, wizard pages, progress, status and error-report lines.
const MessageRow chunk1[] = {
    KW_TEXT("usage_header",
            "사용법: installer [OPTIONS] \n"
            "\n"
            "대화식 마법사로 시작하려면 옵션 없이 Korvu Installer를 실행하십시오.\n"
            "\n"),
    KW_TEXT("usage_download",
            " 다운로드 옵션: \n"
            "--source <URL or absolute path> \n"
            "                         지정한 소스에서 설치합니다. 소스는 미러의 URL이거나 \n"
            "                         최상위 products.inf3 파일이 있는 디렉터리의 \n"
            "                         절대 경로입니다. \n"
            "                         예: \n"
            "                         --source https://updates.example.com/ \n"
            "                         --source /root/vellacore/ \n"
            "                         --source https://updates2.example.com/ \n"
            "                         --source C:\\Korvu\\mirror\n"
            "\n"
            "    --target <dir>       임시로 다운로드한 파일을 지정한 디렉터리에 저장합니다. \n"
            "                         예: \n"
            "                         --target /root/vellacore/\n"
            "\n"
            "    --download-retry-count <number> \n"
            "                         다운로드의 최대 재시도 횟수입니다.\n"
            "\n"),
    KW_TEXT("usage_proxy",
            " 프록시 서버 옵션: \n"
            "--proxy-host <host>  HTTP(S) 프록시 서버 도메인 이름 또는 IP 주소입니다.\n"
            "\n"
            "    --proxy-port <port>  프록시 서버 포트 번호입니다.\n"
            "\n"
            "    --proxy-user <user>  프록시 서버 인증에 사용할 사용자 이름을 설정합니다.\n"
            "\n"
            "    --proxy-password <password> \n"
            "                         프록시 서버 인증에 사용할 암호를 설정합니다.\n"
            "\n"),
    KW_TEXT("usage_selectors",
            " 제품 및 버전 선택 옵션: \n"
            "--select-product-id <product id> \n"
            "                         ID로 제품을 선택합니다. 제품 ID 목록을 보려면 \n"
            "                         --show-all-releases 옵션과 함께 설치 프로그램을 \n"
            "                         실행하십시오. 이 옵션은 순서에 영향을 받으며 \n"
            "                         --select-release-id, --select-release-latest 또는 \n"
            "                         --select-release-current보다 앞에 있어야 합니다.\n"
            "\n"
            "    --select-release-id <release id> \n"
            "                         릴리스 ID로 제품 버전을 선택합니다.\n"
            "\n"
            "    --select-release-latest \n"
            "                         선택한 릴리스 계층 안에서 이 운영 체제에 \n"
            "                         사용할 수 있는 최신 제품 버전을 \n"
            "                         선택합니다.\n"
            "\n"
            "    --select-release-current \n"
            "                         설치된 제품 버전을 선택합니다.\n"
            "\n"
            "    --tier <tiers>       쉼표로 구분한 지정된 릴리스 계층의 버전만 \n"
            "                         표시하고 선택합니다. \n"
            "                         예: \n"
            "                         --tier stable,release,testing\n"
            "\n"
            "    --all-versions       릴리스 계층으로 버전을 필터링하지 않습니다. Korvu \n"
            "                         Installer 버전 3.11부터 모든 제품 버전은 하나 \n"
            "                         이상의 릴리스 계층에 속합니다. 기본적으로 \n"
            "                         \"stable,release,current\" 계층의 최신 버전과 \n"
            "                         설치된 버전만 표시됩니다.\n"
            "\n"),
    KW_TEXT("usage_install",
            " 제품 및 구성 요소 설치 옵션: \n"
            "--installation-type <type name> \n"
            "                         미리 정의된 구성 요소 세트를 설치합니다. 제품을 \n"
            "                         처음 설치할 때만 사용하십시오. \n"
            "                         예: \n"
            "                         --select-product-id korvu --select-release-latest \n"
            "                           --installation-type Typical \n"
            "                         --select-product-id korvu --select-release-latest \n"
            "                           --tier stable --installation-type Full\n"
            "\n"
            "    --install-component <component id> \n"
            "                         지정한 구성 요소를 설치합니다. 나열한 모든 구성 \n"
            "                         요소와 함께 제품을 처음 설치하거나, 설치된 \n"
            "                         제품에 구성 요소를 추가할 때 사용합니다. \n"
            "                         예: \n"
            "                         panel, phpgroup, web-hosting 구성 요소와 함께 \n"
            "                         Korvu 12.5.30을 설치합니다. \n"
            "                           --select-release-id KORVU_12_5_30 \n"
            "                           --install-component panel \n"
            "                           --install-component phpgroup \n"
            "                           --install-component web-hosting \n"
            "                         설치된 Korvu에 java 구성 요소를 추가합니다. \n"
            "                           --select-product-id korvu --select-release-current \n"
            "                           --install-component java\n"
            "\n"
            "    --set-option <setting_name>=<setting_value> \n"
            "                         구성 요소의 설정을 변경합니다. 사용 가능한 설정을 \n"
            "                         보려면 --show-options와 함께 실행하십시오.\n"
            "\n"),
    KW_TEXT("usage_remove",
            " 제품 및 구성 요소 제거 옵션: \n"
            "--remove-component <component id> \n"
            "                         지정한 구성 요소를 제거합니다. \n"
            "                         예: \n"
            "                         horde 구성 요소를 제거합니다. \n"
            "                           --select-product-id korvu --select-release-current \n"
            "                           --remove-component horde \n"
            "                         qmail을 postfix로 바꿉니다. \n"
            "                           --select-product-id korvu --select-release-current \n"
            "                           --remove-component qmail --install-component postfix\n"
            "\n"
            "    --remove-everything  선택한 버전의 모든 구성 요소를 제거해 제품을 제거합니다. \n"
            "                         예: \n"
            "                         --select-product-id korvu --select-release-current \n"
            "                           --remove-everything\n"
            "\n"),
    KW_TEXT("usage_upgrade",
            " 제품 업데이트 및 업그레이드 옵션: \n"
            "--upgrade-installed-components \n"
            "                         선택한 제품 버전의 설치된 구성 요소를 업데이트 \n"
            "                         또는 업그레이드합니다. \n"
            "                         예: \n"
            "                         설치된 버전의 최신 업데이트를 설치합니다. \n"
            "                           --select-product-id korvu --select-release-current \n"
            "                           --upgrade-installed-components \n"
            "                         Korvu 12.5.30으로 업그레이드합니다. \n"
            "                           --select-release-id KORVU_12_5_30 \n"
            "                           --upgrade-installed-components\n"
            "\n"
            "    --reinstall-patch    제품을 업데이트하는 동안 선택한 제품의 패치를 \n"
            "                         강제로 다시 설치합니다. \n"
            "                         예: \n"
            "                         --select-product-id korvu --select-release-current \n"
            "                           --upgrade-installed-components --reinstall-patch\n"
            "\n"),
    KW_TEXT("usage_no_warn",
            " 경고 표시 안 함 옵션: \n"
            "--no-space-check     디스크 여유 공간이 부족해도 설치합니다.\n"
            "\n"
            "    --skip-components-check \n"
            "                         업그레이드 전 확인을 포함하여 환경 유효성 검사 \n"
            "                         스크립트를 실행하지 않습니다. 무인 모드에서 사용하십시오.\n"
            "\n"),
    KW_TEXT("usage_list",
            " 설치 소스에서 사용할 수 있는 개체 나열 옵션:  \n"
            "--show-releases      이 운영 체제에서 사용할 수 있는 제품 버전을 \n"
            "                         릴리스 ID, 설명 및 계층과 함께 표시합니다. 첫 번째 \n"
            "                         열은 --select-product-id에 쓸 제품 ID이고, 두 번째 \n"
            "                         열은 --select-release-id에 쓸 릴리스 ID이며, 계층은 \n"
            "                         --tier에 사용할 수 있습니다.\n"
            "\n"
            "    --show-all-releases  설치 소스의 모든 제품 버전을 같은 형식으로 \n"
            "                         표시합니다.\n"
            "\n"
            "    --show-os-list       설치 소스에서 지원하는 운영 체제를 \n"
            "                         표시합니다.\n"
            "\n"
            "    --show-installation-types \n"
            "                         선택한 제품 버전의 설치 유형을 \n"
            "                         표시합니다.\n"
            "\n"
            "    --show-components    구성 요소의 이름, 설치 상태 및 설명을 \n"
            "                         표시합니다. 이 이름은 --install-component 및 \n"
            "                         --remove-component에 사용합니다.\n"
            "\n"
            "    --show-options       --show-components와 함께만 사용합니다. 구성 \n"
            "                         요소의 설치 설정을 표시합니다.\n"
            "\n"
            "    --show-packages      작업을 수행하지 않습니다. 대신 설치, 업데이트 또는 \n"
            "                         제거될 패키지를 각각 [I], [U], [R]로 \n"
            "                         표시합니다.\n"
            "\n"),
    KW_TEXT("usage_automation",
            " 다른 소프트웨어와의 상호 작용 및 업데이트 자동화 옵션: \n"
            "--enable-xml-output  모든 출력을 XML 형식으로 지정합니다. 이 모드에서는 \n"
            "                         종료 코드가 항상 0이며 모든 오류는 XML 안에서 보고됩니다.\n"
            "\n"
            "    --query-status       Korvu Installer가 활성 상태인지 알려 줍니다. 실행 중이면 \n"
            "                         응답이 \"BUSY:\"로 시작하며(XML 상태 \"query_busy\"), \n"
            "                         종료 코드는 어느 경우에나 0입니다.\n"
            "\n"
            "    --check-updates      설치된 버전을 업데이트하거나 업그레이드할 수 있는 \n"
            "                         릴리스를 표시합니다. \n"
            "                         예: \n"
            "                         --select-product-id korvu --check-updates\n"
            "\n"
            "    --no-daemon          설치를 포그라운드에서 실행합니다.\n"
            "\n"),
    KW_TEXT("usage_web",
            " 웹 인터페이스 옵션: \n"
            "--web-interface      웹 브라우저에서 웹 기반 설치 마법사를 엽니다.\n"
            "\n"
            "    --ssl-cert <file.pem> \n"
            "                         지정한 파일에 있는 인증서로 \n"
            "                         연결을 보호합니다.\n"
            "\n"
            "    --without-ssl        웹 기반 마법사에 대한 연결을 보호하지 않습니다.\n"
            "\n"),
    KW_TEXT("usage_override",
            " 감지된 운영 체제 환경 재정의 옵션: \n"
            "--override-os-name <arg> \n"
            "                         감지된 운영 체제 이름을 재정의합니다.\n"
            "\n"
            "    --override-os-vendor <arg> \n"
            "                         감지된 운영 체제 공급업체를 재정의합니다.\n"
            "\n"
            "    --override-os-version <arg> \n"
            "                         감지된 운영 체제 버전을 재정의합니다.\n"
            "\n"
            "    --override-os-arch <arg> \n"
            "                         감지된 운영 체제 아키텍처를 재정의합니다.\n"
            "\n"
            "    --override-environment <arg> \n"
            "                         감지된 환경을 재정의합니다. 가능한 값: \n"
            "                         'dedicated' 및 'qv'.\n"
            "\n"),
    KW_TEXT("usage_console",
            " 대화식 콘솔 사용자 인터페이스 옵션: \n"
            "--no-clear           마법사 페이지 사이를 이동할 \n"
            "때 화면을 지우지 않습니다.\n"
            "\n"),
    KW_TEXT("usage_feedback",
            " 피드백 제어 옵션: \n"
            "--enable-feedback    설치, 업그레이드 및 제품 사용 중에 발생하는 문제에 \n"
            "                         대한 보고서를 자동으로 제출하기 시작합니다. 이후의 \n"
            "                         모든 작업에 적용됩니다.\n"
            "\n"
            "    --disable-feedback  설치, 업그레이드 및 제품 사용 중에 발생하는 문제에 \n"
            "                         대한 보고서의 자동 제출을 중지합니다. 이후의 \n"
            "                         모든 작업에 적용됩니다.\n"
            "\n"),
    KW_TEXT("usage_logging",
            " 로깅 제어 옵션: \n"
            "--notify-email <email> \n"
            "                         Korvu Installer가 작업을 완료한 후 보고서를 받을 \n"
            "                         전자 메일 주소입니다.\n"
            "\n"
            "    --truncate-log       Korvu Installer를 시작할 때마다 로그 파일을 지웁니다.\n"
            "\n"
            "    --separate-log       Korvu Installer를 시작할 때마다 새 로그 파일을 사용합니다.\n"
            "\n"
            "    --debug              로그 파일의 세부 정보 수준을 최대로 높입니다.\n"
            "\n"),
    KW_TEXT("usage_help",
            " Korvu Installer 정보 옵션: \n"
            "--version            Korvu Installer의 버전을 표시합니다.\n"
            "\n"
            "    --usage, \n"
            "    --help, \n"
            "    --help-options       이 도움말 페이지를 표시합니다.\n"
            "\n"),
    KW_TEXT("usage_obsolete",
            " 사용되지 않는 옵션: \n"
            "--disable-korvu-sys-updates \n"
            "                         제품과 함께 제공되는 운영 체제 업데이트를 \n"
            "                         사용하지 않습니다.\n"
            "\n"
            "    --install-everything \n"
            "                         선택한 버전의 모든 구성 요소를 설치합니다. 제품에 \n"
            "                         이 유형이 있으면 대신 '--installation-type Full'을 \n"
            "                         사용하십시오.\n"
            "\n"
            "    --mirror-os <id>     지정한 운영 체제의 패키지를 미러링합니다. 미러를 \n"
            "                         설정하려면 다음에 설명된 도구를 사용하십시오. \n"
            "                         https://kb.example.com/korvu/mirror-setup\n"
            "\n"
            "    --add-source <type,priority,url[,username,environment variable with password]> \n"
            "                         repodata 또는 directory 유형의 패키지 소스를 추가합니다. \n"
            "                         사용되지 않음: 대신 시스템 패키지 관리자를 구성하십시오.\n"
            "\n"
            "    --show-additional-source-types \n"
            "                         추가 패키지 소스의 유형을 표시합니다.\n"
            "\n"
            "    --show-additional-sources \n"
            "                         추가 패키지 소스를 표시합니다.\n"
            "\n"
            "    --disable-major-updates \n"
            "                         일괄 처리 모드에서 패치만 설치합니다. 기본값은 해제이며 \n"
            "                         권장되지 않습니다.\n"
            "\n"
            "    --allow-kernel-install \n"
            "                         기본적으로 수행되지 않는 커널 업그레이드를 허용합니다. \n"
            "                         새 커널은 이전 커널 옆에 설치됩니다.\n"
            "\n"
            "    --install-system-only \n"
            "                         제품에 필요한 시스템 패키지만 설치합니다. \n"
            "                         최신 제품 버전에서는 제품 패키지도 항상 \n"
            "                         설치됩니다.\n"
            "\n"),
    KW_TEXT("usage_end",
            "명령 기반 인터페이스에 대한 정보는 'installer help'를 참조하십시오. \n"
            "이 명령이 실패하면 다음에서 최신 버전의 Korvu Installer를 다운로드하십시오. \n"
            "https://www.example.com/downloads/installer/ \n"),
    KW_TEXT("usage_commands",
            "사용법: installer COMMAND [OPTIONS] \n"
            "\n"
            "Korvu를 설치, 업데이트 또는 업그레이드합니다. \n"
            "명령을 지정하지 않으면 Korvu Installer가 대화식 모드로 시작됩니다. \n"
            "\n"
            "명령: \n"
            "list      사용 가능한 제품, 릴리스, 구성 요소 또는 프리셋을 표시합니다. \n"
            "list-all  모든 제품과 릴리스를 표시합니다. \n"
            "install   제품을 설치합니다. \n"
            "update    설치된 제품을 업데이트합니다. \n"
            "add       설치된 제품에 구성 요소를 추가합니다. \n"
            "remove    설치된 제품에서 구성 요소를 제거합니다. \n"
            "upgrade   설치된 제품을 업그레이드합니다. \n"
            "version   Korvu Installer 버전 정보를 표시합니다. \n"
            "help      지정한 명령의 도움말을 표시하거나 모든 명령을 나열합니다. \n"
            "\n"
            "특정 명령에 대한 자세한 내용은 'installer help COMMAND'를 참조하십시오. \n"
            "확장된 옵션 기반 인터페이스는 'installer --help-options'를 참조하십시오. \n"),
    KW_TEXT("usage_cmd_prefix", "사용법: installer "),
    KW_TEXT("usage_cmd_version", "Korvu Installer 버전 정보를 표시합니다."),
    KW_TEXT("usage_cmd_help", "지정한 명령의 도움말을 표시하거나 모든 명령을 나열합니다."),
    KW_TEXT("usage_cmd_list_all", "설치 소스에서 사용할 수 있는 모든 제품과 릴리스를 나열합니다."),
    KW_TEXT("usage_cmd_list", "현재 OS에서 사용할 수 있는 개체(제품, 릴리스, 구성 요소 또는 프리셋)를 나열합니다."),
    KW_TEXT("usage_cmd_list_tail",
            "예: \n"
            "사용 가능한 제품을 나열합니다. \n"
            "list \n"
            "기본 계층으로 사용 가능한 최신 Korvu 릴리스를 나열합니다. \n"
            "list %1% \n"
            "사용 가능한 모든 Korvu 릴리스를 나열합니다. \n"
            "list %1% all \n"
            "사용 가능한 최신 Korvu 프리뷰 릴리스를 나열합니다('testing' 계층). \n"
            "list %1% testing \n"
            "Korvu %2%의 구성 요소를 나열합니다(제품 ID 및 버전으로 선택). \n"
            "list %1% %2% \n"
            "Korvu %2%의 설치 프리셋을 나열합니다(릴리스 ID로 선택). \n"
            "list %3% --presets \n"),
    KW_TEXT("usage_cmd_install", "특정 구성 요소 세트를 사용하여 제품을 설치합니다."),
    KW_TEXT("usage_cmd_install_tail",
            "예: \n"
            "일반적으로 사용 가능한 최신 Korvu 릴리스의 권장 구성 요소 세트를 \n"
            "설치합니다. \n"
            "install \n"
            "사용 가능한 최신 Korvu 미리 보기 릴리스를 설치합니다. \n"
            "install testing \n"
            "Korvu %2%을(를) 설치합니다(버전으로 선택). \n"
            "install %1% %2% \n"
            "Java 지원 및 Horde 웹 메일을 제외한 전체 Korvu 구성 요소 세트를 설치합니다 \n"
            "(릴리스는 ID로 선택). \n"
            "install %3% --preset Full --without java horde \n"),
    KW_TEXT("usage_cmd_upgrade", "설치된 제품을 업데이트합니다."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "예: \n"
            "Korvu %2%(으)로 업그레이드합니다(제품 ID 및 버전으로 선택): \n"
            "upgrade %1% %2% \n"
            "Korvu %2%(으)로 업그레이드합니다(릴리스 ID로 선택): \n"
            "upgrade %3% \n"
            "사용할 수 있고 안정적인 최신 Korvu 릴리스로 업그레이드합니다: \n"
            "upgrade %1% stable \n"),
    KW_TEXT("usage_cmd_update", "설치된 제품을 업데이트하고 최신 패치 버전을 적용합니다."),
    KW_TEXT("usage_cmd_update_tail",
            "예: \n"
            "설치된 모든 제품에 사용 가능한 최신 업데이트를 설치합니다. \n"
            "update \n"
            "Korvu 설치를 업데이트하고 최신 패치 버전을 적용합니다. \n"
            "update %1% \n"
            "Korvu를 업데이트하고 최신 패치 버전을 다시 설치합니다. \n"
            "update %1% --repatch \n"
            "Korvu 업데이트만 설치하고, 가능하면 Korvu가 관리하는 다른 서비스는 \n"
            "업데이트하지 않습니다('%1%' 제품에만 해당). \n"
            "update --panel-only \n"),
    KW_TEXT("usage_cmd_add", "설치된 제품에 구성 요소를 추가합니다."),
    KW_TEXT("usage_cmd_remove", "설치된 제품에서 구성 요소를 제거합니다."),
    KW_TEXT("usage_cmd_add_remove_tail", "제품이 하나만 설치되어 있지 않으면 PRODUCT를 지정해야 합니다. \n"),
    KW_TEXT("usage_selector",
            "각 SELECTOR는 다음 중 하나입니다. \n"
            "product ID,       예: '%1%' \n"
            "릴리즈 계층,      예: 'stable' 또는 계층 필터를 사용하지 않으려면 'all' \n"
            "릴리즈 버전,      예: '%2%' \n"
            "릴리즈 ID,        예: '%3%' \n"
            "\n"
            "유효한 선택 항목을 확인하려면 'list' 명령을 사용하십시오. \n"),
    KW_TEXT("usage_components",
            "COMPONENTS를 사용하는 옵션에는 여러 값을 지정할 수 있습니다. \n"
            "다음은 모두 유효한 사용 예입니다. \n"
            "--components postfix --components dovecot \n"
            "--components postfix dovecot \n"
            "--components postfix,dovecot \n"),
    KW_TEXT("usage_product",
            "PRODUCT는 제품 ID 선택 항목입니다(예: '%1%'). \n"
            "유효한 제품 ID를 확인하려면 'list' 명령을 사용하십시오. \n"),
    KW_TEXT("usage_verbose", "전체 옵션 목록을 보려면 명령줄에 '--verbose' 또는 '-v'를 추가하십시오."),
    KW_TEXT("usage_hdr_command_opts", "명령 옵션"),
    KW_TEXT("usage_hdr_general_opts", "일반 옵션"),
    KW_TEXT("usage_hdr_download_opts", "다운로드 옵션"),
    KW_TEXT("usage_hdr_proxy_opts", "프록시 옵션"),
    KW_TEXT("usage_hdr_patch_opts", "패치 적용 옵션"),
    KW_TEXT("usage_hdr_skip_opts", "동작 비활성화 옵션"),
    KW_TEXT("usage_hdr_env_opts", "감지된 운영 체제 환경 재정의 옵션"),
    KW_TEXT("usage_opt_source", "설치 소스: 미러 URL 또는 최상위 products.inf3 파일이 있는 디렉터리의 절대 경로"),
    KW_TEXT("usage_opt_target", "임시로 다운로드한 파일을 저장할 디렉터리"),
    KW_TEXT("usage_opt_tries", "다운로드 작업의 최대 재시도 횟수"),
    KW_TEXT("usage_opt_ext", "Korvu 확장 카탈로그 끝점의 URL"),
    KW_TEXT("usage_opt_proxy_host", "HTTP(S) 프록시 서버 도메인 이름 또는 IP 주소"),
    KW_TEXT("usage_opt_proxy_port", "프록시 서버 포트 번호"),
    KW_TEXT("usage_opt_proxy_user", "프록시 서버 사용자 이름"),
    KW_TEXT("usage_opt_proxy_pass", "프록시 서버 사용자 암호"),
    KW_TEXT("usage_opt_repatch", "최신 패치 버전을 강제로 다시 적용합니다."),
    KW_TEXT("usage_opt_skip_patch", "패치를 적용하지 않습니다."),
    KW_TEXT("usage_opt_skip_examine", "환경 및 제품 상태 유효성 검사 스크립트를 실행하지 않습니다."),
    KW_TEXT("usage_opt_skip_gpg", "패키지 GPG 서명을 확인하지 않습니다."),
    KW_TEXT("usage_opt_skip_cleanup", "종료할 때 패키지 리포지토리를 정리하지 않습니다."),
    KW_TEXT("usage_opt_no_self_upgrade", "Korvu Installer의 자체 업그레이드 또는 자체 다운그레이드를 허용하지 않습니다."),
    KW_TEXT("usage_opt_help", "이 도움말 메시지를 표시합니다."),
    KW_TEXT("usage_opt_xml", "출력을 XML 형식으로 지정합니다. 이 모드에서는 종료 코드가 항상 0이며 모든 오류는 XML의 일부로 보고됩니다."),
    KW_TEXT("usage_opt_debug", "로그 파일의 세부 정보 수준을 최대로 높입니다."),
    KW_TEXT("usage_opt_truncate_log", "Korvu Installer를 시작할 때마다 로그 파일을 지웁니다."),
    KW_TEXT("usage_opt_separate_log", "Korvu Installer를 시작할 때마다 새 로그 파일을 사용합니다."),
    KW_TEXT("usage_opt_email", "Korvu Installer가 완료된 후 보고서를 받을 전자 메일 주소"),
    KW_TEXT("usage_opt_verbose", "도움말 메시지를 더 자세히 표시합니다."),
    KW_TEXT("usage_opt_completion", "명령의 도움말 메시지 대신 컴퓨터에서 읽을 수 있는 옵션 목록을 출력합니다."),
    KW_TEXT("usage_opt_override_os_name", "감지된 운영 체제 이름을 재정의합니다."),
    KW_TEXT("usage_opt_override_os_vendor", "감지된 운영 체제 공급업체를 재정의합니다."),
    KW_TEXT("usage_opt_override_os_version", "감지된 운영 체제 버전을 재정의합니다."),
    KW_TEXT("usage_opt_override_os_arch", "감지된 운영 체제 아키텍처를 재정의합니다."),
    KW_TEXT("usage_opt_override_env", "감지된 환경을 재정의합니다(가능한 값: 'dedicated', 'qv')."),
    KW_TEXT("usage_opt_list_presets", "사용할 수 있는 설치 프리셋 이름을 표시합니다."),
    KW_TEXT("usage_opt_list_components", "사용할 수 있는 구성 요소와 해당 설치 상태를 표시합니다."),
    KW_TEXT("usage_opt_list_options", "각 구성 요소에 사용할 수 있는 설치 설정을 표시합니다."),
    KW_TEXT("usage_opt_dry_run", "작업을 실제로 수행하지 않습니다. 대신 설치, 업데이트 또는 제거될 패키지를 각각 [I], [U], [R]로 표시합니다."),
    KW_TEXT("usage_opt_install_preset", "미리 정의된 구성 요소 집합을 설치합니다. 사용 가능한 프리셋을 확인하려면 '--presets' 옵션과 함께 'list' 명령을 사용하십시오."),
    KW_TEXT("usage_opt_install_with", "선택한 프리셋에 구성 요소를 추가합니다."),
    KW_TEXT("usage_opt_install_without", "선택한 프리셋에서 구성 요소를 뺍니다."),
    KW_TEXT("usage_opt_install_components", "지정한 구성 요소를 설치합니다."),
    KW_TEXT("usage_opt_install_options", "제품 구성 요소의 설정을 변경합니다. 사용 가능한 설정을 확인하려면 '--options' 옵션과 함께 'list' 명령을 사용하십시오."),
    KW_TEXT("usage_opt_update_panel_only", "Korvu 패키지만 업데이트하고, 가능하면 타사 서비스는 업데이트하지 않습니다."),
    KW_TEXT("usage_opt_addremove_components", "지정한 구성 요소를 추가하거나 제거합니다."),
    KW_TEXT("question_continue", "계속하시겠습니까?"),
    KW_TEXT("wizard_current_settings", "현재 설정:"),
    KW_TEXT("wizard_no_item_num", "목록에 이 번호의 항목이 없습니다."),
    KW_TEXT("wizard_no_such_file", "해당 파일 또는 디렉터리가 없습니다."),
    KW_TEXT("yesno_retry", "예인 경우 Y 또는 아닌 경우 N을 입력하십시오."),
    KW_TEXT("message_press_enter", "(계속하려면 Enter를 누름)"),
    KW_TEXT("message_enter_url", "URL 입력: "),
    KW_TEXT("kernel_in_install_list", "새 커널을 설치해야 합니다. \n"),
    KW_TEXT("kernel_update_question",
            "새 시스템 커널을 설치하시겠습니까? \n"
            "새 커널을 설치한 후에는 시스템을 다시 시작해야 합니다."),
    KW_TEXT("wizard_legend_header", "사용 가능한 작업:"),
    KW_TEXT("wizard_legend_f_forward", "(F) 앞으로 가기"),
    KW_TEXT("wizard_legend_b_back", "(B) 뒤로 가기"),
    KW_TEXT("wizard_legend_q_quit", "(Q) 설치 취소"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) 고급 설정 표시"),
    KW_TEXT("wizard_legend_a_select_all", "(A) 모두 선택"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) 모두 선택 취소"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) 앞으로 가서 모든 구성 요소의 매개 변수 지정"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) 앞으로 가서 매개 변수 설정 건너뛰기"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) 앞으로 가서 정의되지 않은 매개 변수만 지정"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) 모든 구성 요소의 매개 변수 다시 정의"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) 방금 입력한 값 다시 정의"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) 패키지 목록 표시"),
    KW_TEXT("wizard_prompt_action", "작업을 선택하십시오."),
    KW_TEXT("wizard_prompt_action_retry", "위 범례에 있는 문자 중 하나를 입력하십시오."),
    KW_TEXT("wizard_prompt_action_or_number", "작업 또는 번호를 선택하십시오."),
    KW_TEXT("wizard_prompt_action_or_number_retry", "번호 또는 위 범례에 있는 작업의 문자를 입력하십시오."),
    KW_TEXT("wizard_prompt_number", "번호를 선택하십시오."),
    KW_TEXT("wizard_prompt_number_retry", "항목을 선택하려면 위 목록에 있는 번호를 입력하십시오."),
    KW_TEXT("hello_page_hdr",
            "Korvu 설치 및 업그레이드 마법사가 설치 또는 \n"
            "업그레이드 과정을 안내합니다."),
    KW_TEXT("hello_page_body",
            "------ 중요 ------ \n"
            "\n"
            "* 제품의 새 설치는 깨끗한 서버에서만 수행해야 합니다. \n"
            "\n"
            "* Korvu를 업그레이드하기 전에 데이터를 백업하십시오. \n"
            "\n"
            "* 이 마법사를 사용하면 다음 주소에 게시된 사용 약관과 \n"
            "  https://www.example.com/legal/terms \n"
            "  Korvu 최종 사용자 사용권 계약에 동의하는 것입니다. \n"),
    KW_TEXT("source_product_source", " 다음에서 제품 설치: "),
    KW_TEXT("source_target_dir", " 다운로드한 파일 저장 위치: "),
    KW_TEXT("source_from_korvu", "공식 Korvu 업데이트 서버"),
    KW_TEXT("source_from_network", "기타 네트워크 사이트"),
    KW_TEXT("source_from_local", "로컬 미디어"),
    KW_TEXT("proxy_no_proxy", " 프록시를 사용하지 않습니다."),
    KW_TEXT("proxy_proxy_host", " 다음 위치의 프록시 사용(host:port) "),
    KW_TEXT("proxy_no_auth", " 프록시 인증을 사용하지 않습니다."),
    KW_TEXT("proxy_auth", " 다음 사용자로 프록시에서 인증 "),
    KW_TEXT("settings_download_retries", " 다운로드 중 최대 재시도 횟수: "),
    KW_TEXT("settings_page_hdr", "고급 설정"),
    KW_TEXT("settings_page_body",
            "제품 패키지의 위치, 다운로드한 파일의 디렉터리, 프록시 서버 및 \n"
            "다운로드 설정은 명령줄이나 구성 파일에서 설정할 수 \n"
            "있습니다. \n"
            "\n"
            " 명령줄                     | 구성 파일                  | 요약 \n"
            " ---------------------------+----------------------------+--------------------- \n"
            " --source <URL or path>     | SOURCE = <URL or path>     | 설치 소스 \n"
            " --target <dir>             | TARGET = <dir>             | 다운로드 디렉터리 \n"
            " --proxy-host <host>        | PROXY_HOST = <host>        | 프록시 도메인 또는 IP \n"
            " --proxy-port <port>        | PROXY_PORT = <port>        | 프록시 포트 번호 \n"
            " --proxy-user <user>        | PROXY_USER = <user>        | 프록시 사용자 \n"
            " --proxy-password <pass>    | PROXY_PASSWORD = <pass>    | 프록시 사용자 암호 \n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | 최대 다운로드 재시도 \n"
            "\n"
            "설정을 변경하려면 새 설정으로 설치 프로그램을 다시 시작하십시오. \n"
            "명령줄 옵션은 '--help-options'로 표시되는 페이지에 설명되어 있습니다. \n"),
    KW_TEXT("settings_page_cfg", "설치 프로그램 구성 파일 위치: "),
    KW_TEXT("question_show_settings",
            "설치 소스, 연결 또는 설치 프로그램 설정의 문제로 인해 발생했을 수 있습니다. \n"
            "복구할 수 없는 오류로 인해 설치 프로그램이 종료됩니다. \n"
            "현재 설치 프로그램 설정과 설정 변경 방법을 보시겠습니까?"),
    KW_TEXT("releases_page_hdr", "설치할 제품과 버전을 선택하십시오."),
    KW_TEXT("releases_page_body", "다음 제품 버전을 사용할 수 있습니다."),
    KW_TEXT("releases_no_avail",
            "운영 체제 %s이(가) 지원되지 않으므로 설치를 계속할 수 없습니다. \n"
            "\n"
            "지원되는 운영 체제의 전체 목록은 Korvu 릴리스 \n"
            "정보를 참조하십시오.\n"),
    KW_TEXT("releases_no_selected", "선택한 제품 버전이 없습니다."),
    KW_TEXT("releases_upgrade_request1", "제품 버전이 있습니다. "),
    KW_TEXT("releases_upgrade_request2",
            "이(가) 설치되었습니다. \n"
            "업그레이드하시겠습니까?"),
    KW_TEXT("insttypes_page_hdr", "설치 유형 선택"),
    KW_TEXT("insttypes_page_hdr1", "다음에 대한 설치 유형 선택: %s"),
    KW_TEXT("insttypes_page_body", "제품의 설치 유형:"),
    KW_TEXT("components_page_hdr", "기본 구성 요소 목록"),
    KW_TEXT("components_page_hdr1", "다음에 대한 주 구성 요소 목록: "),
    KW_TEXT("components_page_body1", "다음 제품의 구성 요소 표시:"),
    KW_TEXT("components_page_body2", "설치할 %s 구성 요소를 선택하십시오."),
    KW_TEXT("components_page_body3", "설치할 구성 요소를 선택하십시오."),
    KW_TEXT("components_page_num_selected", "%s/%s개 구성 요소 선택됨"),
    KW_TEXT("components_page_bottom_toggle_components", "해당 구성 요소를 전환하려면 번호를 입력하십시오."),
    KW_TEXT("components_page_bottom_toggle_groups", "해당 구성 요소를 전환하거나 그룹(<+>로 표시됨)을 보려면 번호를 입력하십시오."),
    KW_TEXT("components_toggle_also", "이 구성 요소의 상태를 전환하려면 다음 작업도 수행해야 합니다."),
    KW_TEXT("components_install_also", "다음 구성 요소 설치 또는 업그레이드: "),
    KW_TEXT("components_remove_also", "다음 구성 요소 제거: "),
    KW_TEXT("components_unmark_also", "다음 구성 요소 선택 취소: "),
    KW_TEXT("components_install_remove_them", "이 작업을 수행하시겠습니까?"),
    KW_TEXT("components_atleast_one", "계속하려면 구성 요소를 하나 이상 선택해야 합니다."),
    KW_TEXT("components_deny_implicit_remove", "이 구성 요소를 제거하려면 먼저 암시적으로 제거할 수 없는 다음 구성 요소를 제거해야 합니다: "),
    KW_TEXT("need_also_message", "선택한 구성 요소에는 다음 구성 요소의 패키지 설치가 필요합니다: \n"),
    KW_TEXT("need_also_remove_message", "선택한 구성 요소에는 다음 구성 요소의 패키지 제거가 필요합니다:\n"),
    KW_TEXT("options_page_hdr", "구성 요소 매개 변수 지정"),
    KW_TEXT("options_page_body1", "개의 설치하도록 선택한 구성 요소에는 특정 설정을 지정해야 합니다. \n"),
    KW_TEXT("options_page_body2", "%s개 구성 요소의 매개 변수를 설정해야 합니다. \n"),
    KW_TEXT("options_page_body3", "이제 요청하는 각 매개 변수를 정의해야 합니다. \n"),
    KW_TEXT("options_page_body4", "모든 구성 요소의 매개 변수가 이미 정의되었습니다. \n"),
    KW_TEXT("options_page_body5",
            " \n"
            "'%s' 구성 요소: 필요한 모든 매개 변수가 정의되었습니다. \n"),
    KW_TEXT("options_page_body6",
            " \n"
            "\n"
            "%s) 구성 요소: %s \n"
            "\n"),
    KW_TEXT("options_select_all_IPs", "모든 IP 주소 사용"),
    KW_TEXT("packages_page_hdr", "제품 설치를 위한 시스템 준비"),
    KW_TEXT("packages_page_body_install",
            "제품이 제대로 작동하는 데 필요하지만 시스템에서 찾을 수 없는 \n"
            "패키지가 %s개 있습니다. \n"),
    KW_TEXT("packages_page_body_upgrade",
            "제품을 설치하려면 업그레이드해야 하는 \n"
            "패키지가 %s개 있습니다. \n"),
    KW_TEXT("packages_page_body_remove", "설치되어 있지만 제거될 패키지가 %s개 있습니다. \n"),
    KW_TEXT("packages_install_kernel", "경고: 새 시스템 커널을 설치해야 합니다."),
    KW_TEXT("packages_no_reqpackages", "선택한 구성 요소를 설치하는 데 필요한 추가 패키지가 없습니다."),
    KW_TEXT("diskspace_page_hdr", "디스크 여유 공간 확인"),
    KW_TEXT("diskspace_page_required_in_dirs", "디렉터리에 다음과 같은 디스크 공간이 필요합니다. \n"),
    KW_TEXT("diskspace_page_total_required", "필요한 총 공간: %.2f Mb, 사용 가능한 공간: %.2f Mb. \n"),
    KW_TEXT("diskspace_page_need_free", "%.2f Mb의 공간을 확보해야 합니다. \n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mb. \n"),
    KW_TEXT("err_no_pagers", "경고: 'less' 또는 'more' 유틸리티를 찾을 수 없습니다."),
    KW_TEXT("select_item_number", "항목을 선택하려면 해당 번호를 입력하십시오."),
    KW_TEXT("retype_password", "암호 다시 입력: "),
    KW_TEXT("ask_customer_feedback",
            "설치 및 업그레이드 문제를 포함하여 발생한 문제에 대한 정보를 보내 \n"
            "Korvu가 더 나은 제품을 만들 수 있도록 도와주시겠습니까?"),
    KW_TEXT("Kitwright", "Korvu Installer"),
    KW_TEXT("download_file", " 파일 다운로드 "),
    KW_TEXT("download_total_progress", "(%s/%s) "),
    KW_TEXT("download_retry_progress", "(재시도 %s/%s)"),
    KW_TEXT("download_completed", "완료됨."),
    KW_TEXT("download_done", "완료되었습니다."),
    KW_TEXT("download_retry", "%s. %s초 후에 다시 시도합니다..."),
    KW_TEXT("download_all_done", "모든 파일을 다운로드했습니다."),
    KW_TEXT("mu_patching_file", " 파일에 패치 적용"),
    KW_TEXT("mu_executing", " 실행"),
    KW_TEXT("mu_total_progress", "(%s/%s) "),
    KW_TEXT("mu_all_done", "모든 패치를 적용했습니다."),
    KW_TEXT("progress_stage_init", "Korvu Installer가 시작되었습니다."),
    KW_TEXT("progress_stage_prep", "시스템을 준비하는 중"),
    KW_TEXT("progress_stage_resolv", "패키지를 확인하는 중"),
    KW_TEXT("progress_stage_download", "패키지 다운로드"),
    KW_TEXT("process_update_yum", "Yum 유틸리티를 업데이트하는 중..."),
    KW_TEXT("process_clean_space", "임시 파일을 제거하는 중..."),
    KW_TEXT("process_install_patches", "패치를 설치하는 중..."),
    KW_TEXT("process_patches_installed", "패치를 설치했습니다."),
    KW_TEXT("process_done", "완료"),
    KW_TEXT("process_failed", "실패"),
    KW_TEXT("process_collecting_error_details", "오류 세부 정보를 로그 파일에 수집하는 중..."),
    KW_TEXT("dpkg_register_new_arch", "%s 아키텍처 지원을 등록하는 중"),
    KW_TEXT("process_apt_get_update", "Debian APT 패키지 인덱스 파일을 동기화하는 중..."),
    KW_TEXT("process_configure_zypper_sources", "zypper 소스를 구성하는 중..."),
    KW_TEXT("process_restore_zypper_sources", "zypper 소스를 복원하는 중..."),
    KW_TEXT("status_not_locked", "Korvu Installer가 실행되지 않고 있습니다."),
    KW_TEXT("status_locked_by_another", "다른 업데이트 프로세스가 업데이트 작업을 잠갔습니다."),
    KW_TEXT("status_daemon_launched", "Korvu Installer 데몬이 시작되었습니다."),
    KW_TEXT("status_busy", "Korvu Installer의 다른 인스턴스가 이미 실행 중입니다."),
    KW_TEXT("status_daemon_launch_error", "웹 서버를 시작할 수 없습니다. Korvu Installer 로그에서 원인을 확인하십시오."),
    KW_TEXT("error_sys_stable", "일부 패키지가 설치되지 않았습니다."),
    KW_TEXT("error_sys_unsure",
            "경고! 일부 패키지가 설치되지 않았습니다. \n"
            "시스템 서비스가 작동하는지 확인하십시오."),
    KW_TEXT("error_sys_broken", "주의! 소프트웨어가 작동하지 않을 수 있습니다."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "나중에 다시 패키지 설치를 시도하십시오."),
    KW_TEXT("error_supp_none", "이 문제를 해결하고 패키지를 다시 설치하십시오."),
    KW_TEXT("error_supp_maybe",
            "이 문제를 해결하고 패키지를 다시 설치하십시오. \n"
            "직접 문제를 해결할 수 없으면 제품 기술 지원에 문의하십시오."),
    KW_TEXT("error_supp_need", "제품 기술 지원에 문의하십시오."),
    KW_TEXT("error_supp_contacts",
            "다음 방법으로 기술 지원에 문의할 수 있습니다. \n"
            "\n"),
    KW_TEXT("error_supp_contacts_form",
            "- 다음 주소의 온라인 양식을 통해 요청을 제출하십시오. \n"
            "    %s \n"
            "\n"),
    KW_TEXT("error_supp_contacts_email",
            "- 다음 주소로 전자 메일 메시지를 보내십시오. \n"
            "    %s\n"
            "\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- 다음 번호로 전화하십시오. \n"
            "    %s \n"
            "\n"),
    KW_TEXT("err_get_free_space", "경고: 디스크 여유 공간을 확인할 수 없음: "),
    KW_TEXT("err_send_mail", "경고: 설치 보고서를 전자 메일로 보내지 못했습니다."),
    KW_TEXT("user_canceled", "사용자에 의해 중단됨"),
    KW_TEXT("warn_signal_after_result", "경고: 실행 결과가 출력된 후 종료 신호(번호 %s)를 받았습니다. 해당 결과는 그대로 유효합니다."),
    KW_TEXT("not_canceled_yet", "백그라운드 프로세스를 중지할 수 없습니다. 작업이 진행 중입니다."),
    KW_TEXT("goto_webinterface_url",
            " \n"
            "이제 웹 인터페이스가 시작되었습니다. \n"
            "브라우저에서 %s을(를) 방문하십시오. \n"
            "\n"),
    KW_TEXT("webinterface_exit_by_timeout", " 오랫동안 작업이 없어 Korvu Installer가 닫혔습니다."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "경고: 미러링 기능은 이후 버전의 Korvu Installer에서 제거될 수 있습니다. \n"
            "rsync 유틸리티로 미러를 설정하는 방법은 다음 기술 자료 문서를 \n"
            "참조하십시오. \n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "종료하려면 ENTER를 누르십시오 ..."),
    KW_TEXT("download_ext_catalog_feed", "확장 카탈로그 피드를 다운로드하는 중..."),
    KW_TEXT("examine_presetup", "업데이트 전 구성 요소 확인"),
    KW_TEXT("examine_postsetup", "업데이트 후 구성 요소 확인"),
    KW_TEXT("examine_perform", "구성 요소 검사기를 시작하는 중..."),
    KW_TEXT("examine_unpassed", "구성 요소 유효성 검사에서 중요한 문제가 하나 이상 발견되었습니다."),
    KW_TEXT("examine_skip_yesno",
            "발견된 문제를 해결하지 않고 설치 또는 업그레이드를 진행하면 \n"
            "데이터가 손상될 수 있습니다. \n"),
    KW_TEXT("check_system_packages", "설치된 패키지를 확인하는 중입니다... "),
    KW_TEXT("read_system_packages", "설치된 패키지에 대한 정보를 검색하는 중... "),
    KW_TEXT("hostname_check_failed",
            "NAT(네트워크 주소 변환)를 사용하는 경우가 아니면 호스트 이름이 서버의 올바른 IP 주소로 확인되어야 합니다. \n"
            "\n"
            "Korvu Installer를 종료하고 호스트 이름 확인 문제를 해결한 다음 \n"
            "다시 설치하십시오. \n"
            "호스트 이름 확인을 건너뛰고 설치를 계속할 수 있지만, \n"
            "이 경우 설치 프로그램은 설치 성공을 보장할 수 없습니다. \n"),
    KW_TEXT("releases_reporter_no_updates", "업데이트가 없습니다. 설치된 구성 요소는 최신 버전입니다."),
    KW_TEXT("releases_reporter_list_empty", "적합한 제품 버전이 없습니다."),
    KW_TEXT("components_allready_installed",
            "최신 버전의 제품과 선택한 모든 구성 요소가 이미 \n"
            "설치되어 있습니다. 설치를 계속하지 않습니다."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "설치 중인 제품은 기본 패키지 관리자(예: yum 및 zypper) 사용을 \n"
            "지원하지 않습니다. \n"),
    KW_TEXT("freebsd_configurator_remove_packages", "시스템에서 불필요한 패키지를 제거하는 중..."),
    KW_TEXT("install_start", "시스템에 변경 내용을 적용하는 중"),
    KW_TEXT("install_remove", "패키지를 제거하는 중 "),
    KW_TEXT("install_install_package", "패키지를 설치하는 중 "),
    KW_TEXT("install_install_port", "포트를 설치하는 중 "),
    KW_TEXT("install_upgrade_port", "포트를 업그레이드하는 중 "),
    KW_TEXT("install_ok", "변경 내용이 성공적으로 적용되었습니다."),
    KW_TEXT("install_error", "설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("install_again",
            "알림: Korvu Installer가 패키지를 설치하는 동안 새 제품 빌드가 릴리스되었습니다. \n"
            "새 빌드를 설치하시겠습니까?"),
    KW_TEXT("err_port_mtime", "다음에서 포트 생성 시간을 검색하지 못함: "),
    KW_TEXT("err_stat_file", "%s 파일에 대한 정보를 가져오지 못함: %s"),
    KW_TEXT("err_rm_tmpdir", "경고: 다음 임시 디렉터리를 제거하지 못함:"),
    KW_TEXT("err_read_prodsinfo", "다음 파일에서 제품 정보를 읽지 못했습니다 "),
    KW_TEXT("checking_comps_status", "설치된 제품 구성 요소를 감지하는 중입니다."),
    KW_TEXT("err_set_proxyvar", "경고: http_proxy 환경 변수를 설정하지 못했습니다."),
    KW_TEXT("checking_deps", "패키지 종속성이 확인되었는지 확인하는 중입니다."),
    KW_TEXT("installling_pkgs", "패키지 설치"),
    KW_TEXT("searching_need_pkgs", "설치해야 하는 패키지를 확인하는 중."),
    KW_TEXT("installing_pkglist", "다음 패키지를 설치하는 중:"),
    KW_TEXT("err_no_librpm", "오류: librpm 없이는 RPM 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_comp_version", "오류: 다음 설치된 구성 요소의 버전을 감지할 수 없음:"),
    KW_TEXT("err_apt_reference",
            "경고: Korvu Installer의 구성 파일에 APT 패키지 리포지토리에 대한 \n"
            "잘못된 참조가 있습니다. 따라서 이 리포지토리는 미러링되지 않습니다."),
    KW_TEXT("err_rc_param", "rc 파일의 알 수 없는 매개 변수: "),
    KW_TEXT("warn_deprecated_option", "경고: 명령줄 또는 구성 파일 옵션 '%s'은(는) 사용되지 않습니다."),
    KW_TEXT("err_chk_md5", "다음 파일의 체크섬을 계산하지 못함: "),
    KW_TEXT("new_build_avail", "경고: 서버에서 새 제품 빌드를 사용할 수 있습니다."),
    KW_TEXT("read_dir_pkglist", "다음 디렉터리에서 패키지 목록을 읽는 중: "),
    KW_TEXT("read_dir_pkginfo", "%s 디렉터리에서 패키지에 대한 정보를 읽는 중..."),
    KW_TEXT("qvagent_using", "Qovara 컨테이너가 감지되었습니다. QVAgent에 연결하는 중..."),
    KW_TEXT("err_qvagent_connect_rsn", "경고: QVAgent에 연결하지 못함: "),
    KW_TEXT("err_qvagent_connect", "경고: QVAgent에 연결하지 못했습니다."),
    KW_TEXT("qvagent_ready", "QVAgent에 연결했습니다."),
    KW_TEXT("no_base_ob", "경고: 노드에서 기본 구성 요소의 OB 템플릿을 찾을 수 없습니다."),
    KW_TEXT("std_tmpl_detected", "경고: 컨테이너 안에서 표준 템플릿이 발견되었으므로 OB 템플릿을 사용하여 제품을 설치할 수 없습니다."),
    KW_TEXT("installing_using_ob", "OB 템플릿을 사용하여 선택한 구성 요소를 설치하는 중입니다."),
    KW_TEXT("qvagent_succeed", "QVAgent가 패키지를 설치했습니다."),
    KW_TEXT("err_qvagent_resp", "경고: QVAgent에서 잘못된 형식의 응답을 받았습니다."),
    KW_TEXT("reading_node_oblist", "노드에서 사용할 수 있는 OB 템플릿 목록을 읽는 중..."),
    KW_TEXT("err_read_node_oblist", "경고: 노드에서 템플릿 목록을 읽을 수 없습니다."),
    KW_TEXT("reading_vps_oblist", "컨테이너에 설치된 템플릿 목록을 읽는 중."),
    KW_TEXT("oblist_to_upgrade", "컨테이너의 다음 템플릿이 업그레이드됩니다."),
    KW_TEXT("oblist_to_install", "컨테이너에 다음 템플릿이 설치됩니다."),
    KW_TEXT("qvagent_new_packages", "컨테이너에 다음 새 패키지가 설치됩니다."),
    KW_TEXT("ignored_hostname_chk",
            "경고: 호스트 이름 확인에 실패했습니다. \n"
            "%s \n"
            "NAT(네트워크 주소 변환)를 사용하는 경우를 제외하고 호스트 이름이 서버의 올바른 \n"
            "IP 주소로 확인되어야 합니다. \n"
            "설치 프로그램은 호스트 이름 확인을 건너뛰고 설치를 계속하지만 \n"
            "제품이 제대로 설치되지 않을 수 있습니다. \n"),
    KW_TEXT("added_comps_by_deps", "선택한 구성 요소에 필요하므로 다음 구성 요소가 설치됩니다."),
    KW_TEXT("removed_comps_by_deps", "설치하도록 선택한 구성 요소와 충돌하거나 제거하도록 선택한 구성 요소를 필요로 하므로 다음 구성 요소가 제거됩니다."),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: \"%s\" 종속성에 대한 \n"
            "적합한 해결 방법을 찾을 수 없습니다. \n"),
    KW_TEXT("err_pkg_downgrade",
            "'%s' 패키지를 버전 %s(으)로 다운그레이드할 수 없음: \n"
            "  현재 버전 %s이(가) 설치되어 있습니다."),
    KW_TEXT("err_pkg_clash", "\"%s\" 패키지와 \"%s\" 패키지를 동시에 설치할 수 없습니다."),
    KW_TEXT("err_pkg_fileconfl", "\"%s\" 파일과의 충돌 때문입니다."),
    KW_TEXT("err_pkg_depconfl", "\"%s\"이(가) \"%s\"와(과) 충돌하기 때문입니다."),
    KW_TEXT("pkg_select_reason", "다음 종속성 때문에 \"%s\" 패키지가 선택되었습니다."),
    KW_TEXT("pkg_select_depend", " \"%s\"(\"%s\"에서)"),
    KW_TEXT("deps_report_head", "다음 문제로 인해 설치에 실패했을 수 있습니다."),
    KW_TEXT("deps_long_report",
            "다른 문제도 발생했습니다. 자세한 내용은 \n"
            "로그 파일을 참조하십시오: %s. \n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "경고: APT 소스 목록에서 CD/DVD 소스가 감지되었습니다. \n"
            "APT가 CD/DVD에서 무언가를 설치하려고 할 때 Korvu Installer가 응답하지 않을 수 있습니다."),
    KW_TEXT("major_updates_skipped",
            "사용 가능한 업데이트는 주요 업데이트이므로 설치되지 않았습니다. 현재 적용된 \n"
            "옵션으로 인해 이러한 업데이트의 일괄 처리 모드 설치가 금지되어 있습니다. \n"
            " --disable-major-updates \n"),
    KW_TEXT("confirm_uninstallation", "%s을(를) 제거하시겠습니까?"),
    KW_TEXT("confirm_uninstallation_title", "%s 제거"),
    KW_TEXT("cancel_uninstallation", "사용자가 제거를 취소했습니다."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "이전 패치를 다시 설치하시겠습니까?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled", "경고: 선택한 설치 소스에서 사용할 수 있는 패치보다 최신 패치가 설치되어 있습니다. 제품 구성 요소를 업데이트하는 동안 사용 가능한 패치를 다시 설치하거나 설치하지 않으면 제품 설치가 손상될 수 있습니다. 업데이트 후 제품이 작동하도록 하려면 최신 패치가 있는 설치 소스(예: 공식 소스)를 지정하십시오. 설치를 취소하고 최신 업데이트가 있는 설치 소스로 전환하는 것이 좋습니다."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive", "'%s'을(를) 사용하여 이전 패치를 강제로 다시 설치할 수 있습니다."),
    KW_TEXT("upgrade_from_not_supported_versions", "%s은(는) %s 이하 버전으로만 업그레이드할 수 있습니다. 최신 버전으로 업그레이드하려면 다음 문서를 참조하십시오. %s"),
    KW_TEXT("os_win2003_not_supported", "Windows Server 2003은 더 이상 Korvu에서 지원되지 않습니다. 수명 주기 정책(https://www.example.com/legal/lifecycle-policy)에 따라 당사는 최신 버전의 운영 체제를 사용할 것을 권장합니다."),
    KW_TEXT("os_win2008_not_supported_product_installed", "Windows Server 2008은 더 이상 Korvu에서 지원되지 않습니다. 수명 주기 정책(https://www.example.com/legal/lifecycle-policy)에 따라 당사는 최신 버전의 운영 체제를 사용할 것을 권장합니다. 최신 운영 체제가 있는 서버로 데이터를 옮기려면 https://docs.example.com/korvu/migration-guide의 마이그레이션 가이드를 따르십시오."),
    KW_TEXT("os_win2008_not_supported_product_not_installed", "Windows Server 2008은 더 이상 Korvu에서 지원되지 않습니다. 수명 주기 정책(https://www.example.com/legal/lifecycle-policy)에 따라 당사는 최신 버전의 운영 체제를 사용할 것을 권장합니다."),
    KW_TEXT("comps_no_options", "설치 설정이 있는 구성 요소가 없습니다."),
};

// Chunk 2: the web pages.
const MessageRow chunk2[] = {
    KW_TEXT("web_caption", "Korvu Installer"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "다음을 사용하여 Korvu 설치 및 업데이트:"),
    KW_TEXT("web_intro2", "Korvu Installer"),
    KW_TEXT("web_language", "언어"),
    KW_TEXT("web_user_notice", "운영 체제의 사용자 계정으로 로그인해야 합니다. 이 계정에는 소프트웨어를 설치할 수 있는 권한이 할당되어 있어야 합니다."),
    KW_TEXT("web_login", "로그인 이름"),
    KW_TEXT("web_password", "암호"),
    KW_TEXT("web_submit_user", "로그인"),
    KW_TEXT("web_copyright_notice", "All rights reserved."),
    KW_TEXT("web_bad_login", "로그인할 수 없습니다. 로그인 이름과 암호를 올바르게 입력했는지, 그리고 해당 사용자 계정이 시스템에 있는지 확인하십시오."),
    KW_TEXT("web_login_busy", "사용 중인 네트워크에서 확인을 기다리는 로그인이 너무 많습니다. 몇 초 후에 다시 시도하십시오."),
    KW_TEXT("web_wait_note", "시스템 구성을 로드하는 중... 몇 분 정도 걸릴 수 있습니다."),
    KW_TEXT("web_selfupgrade_prepare", "새 Korvu Installer 버전을 다운로드하는 중..."),
    KW_TEXT("web_selfupgrade_ready", "Korvu Installer가 업데이트되었습니다."),
    KW_TEXT("web_selfupgrade_autorefresh1", "잠시 후 이 페이지가 자동으로 새로 고쳐집니다.<br>문제가 있으면 다음 링크를 사용하십시오."),
    KW_TEXT("web_selfupgrade_autorefresh2", "링크"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Korvu 설치 및 업데이트"),
    KW_TEXT("web_short_or_intro", "Korvu 설치 또는 업그레이드"),
    KW_TEXT("web_summary_page", "요약"),
    KW_TEXT("web_preferences_page", "업데이트 소스 및 설치 설정"),
    KW_TEXT("web_ins_upg_product", "제품 설치 또는 업그레이드"),
    KW_TEXT("web_ins_upg_product_rem", "새 제품을 설치하거나 기존 제품을 업그레이드합니다."),
    KW_TEXT("web_update_components", "구성 요소 업데이트"),
    KW_TEXT("web_update_components_rem", "사용 가능한 업데이트가 있는 구성 요소를 업데이트합니다."),
    KW_TEXT("web_add_components", "구성 요소 추가"),
    KW_TEXT("web_add_components_rem", "설치된 제품에 구성 요소를 추가합니다."),
    KW_TEXT("web_add_remove_components", "구성 요소 추가/제거"),
    KW_TEXT("web_add_remove_components_rem", "설치된 제품의 구성 요소를 추가/제거합니다."),
    KW_TEXT("web_products_summary", "제품 요약:"),
    KW_TEXT("web_product_upgrade_avail", "사용 가능한 최신 버전:"),
    KW_TEXT("web_product_update_avail", "구성 요소 업데이트 사용 가능"),
    KW_TEXT("web_product_not_installed", "설치되지 않음"),
    KW_TEXT("web_prodversion_details", "세부 정보"),
    KW_TEXT("web_product_details", "제품 설명"),
    KW_TEXT("web_product_version", "버전"),
    KW_TEXT("web_releases_no_avail", "선택한 소스에서<br>( %s ) 사용할 수 있는 <br> 운영 체제용 제품이 없습니다.<br><br>다른 소스를 <a href=\"preferences.html\">사용해 볼 수 있습니다</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Korvu Installer를 사용하면 귀하는 다음에 동의하는 것입니다."),
    KW_TEXT("web_terms_conditions", "사용 약관"),
    KW_TEXT("web_warn_server", "현재 업데이트 서버에 액세스할 수 없습니다. 따라서 사용 가능한 제품, 이미 설치된 제품 및 업데이트에 대한 정보를 표시할 수 없고 작업을 수행할 수 없습니다."),
    KW_TEXT("web_try_reconnect", "다시 연결 시도"),
    KW_TEXT("web_warn_server_or", ", 또는"),
    KW_TEXT("web_check_settings", "업데이트 서버 설정 확인"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Korvu 및 업데이트 소스"),
    KW_TEXT("web_download_from", "다음에서 설치 파일 다운로드"),
    KW_TEXT("web_official_server", "공식 Korvu 업데이트 서버"),
    KW_TEXT("web_mirror_server", "미러 서버"),
    KW_TEXT("web_local_media", "로컬 미디어"),
    KW_TEXT("web_storage_directory", "설치 파일 저장 디렉터리"),
    KW_TEXT("web_mirror_url", ".inf3 파일이 있는 디렉터리의 URL "),
    KW_TEXT("web_local_path", ".inf3 파일의 절대 경로 "),
    KW_TEXT("web_proxy_using", "프록시 서버를 사용하여 연결합니다."),
    KW_TEXT("web_proxy_address", "프록시 주소 및 포트"),
    KW_TEXT("web_proxy_auth", "인증 필요"),
    KW_TEXT("web_freebsd_ports", "FreeBSD 포트"),
    KW_TEXT("web_ports_snapshot", "포트 스냅숏 사용"),
    KW_TEXT("web_ports_product_sn", "제품과 함께 제공되는 포트 스냅숏 사용"),
    KW_TEXT("web_ports_tarball", "FreeBSD 포트 컬렉션 tarball의 URL"),
    KW_TEXT("web_ports_unpack_dir", "포트 컬렉션을 압축 해제할 디렉터리"),
    KW_TEXT("web_ports_cvsup", "cvsup 유틸리티를 사용하여 포트 업데이트"),
    KW_TEXT("web_ports_cvsup_url", "다음 URL에서"),
    KW_TEXT("web_mastersite_override", "배포 파일의 기본 위치를 다음으로 재정의"),
    KW_TEXT("web_mastersite_hint", "한 줄에 URL 또는 로컬 경로 하나"),
    KW_TEXT("web_installer_settings", "설치 프로그램 설정"),
    KW_TEXT("web_interface_language", "인터페이스 언어"),
    KW_TEXT("web_save_preferences", "저장"),
    KW_TEXT("web_discard_changes", "변경 내용 취소"),
    KW_TEXT("web_required_preferences", " - 필수 필드"),
    KW_TEXT("web_bad_fields_values", "일부 필드에 부적절한 값이 있습니다. 올바른 값을 지정하십시오."),
    KW_TEXT("web_field_locked_by_vendor", "이 필드는 공급업체가 잠갔습니다."),
    KW_TEXT("web_enable_source_edit_hint", "Korvu Installer 구성 파일에서 SOURCE 옵션을 제거하여 사용하도록 설정하십시오."),
    KW_TEXT("web_source_change_hint", "새로 설치하거나 제품을 다른 버전으로 업데이트하는 경우가 아니면 설치 및 업데이트 소스를 변경하지 않는 것이 좋습니다."),
    KW_TEXT("web_select_products", "설치하거나 업그레이드할 제품을 선택하십시오."),
    KW_TEXT("web_select_installation_types", "제품의 설치 유형을 선택하십시오."),
    KW_TEXT("web_preview_components", "구성 요소 선택 미리 보기"),
    KW_TEXT("web_install_version", "설치 버전:"),
    KW_TEXT("web_installation_type", "설치 유형:"),
    KW_TEXT("web_upgrade_to", "업그레이드 대상:"),
    KW_TEXT("web_continue", "계속"),
    KW_TEXT("web_back", "뒤로"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues", "발견된 문제와 관계없이 계속하겠습니다."),
    KW_TEXT("web_select_checkbox_to_continue", "설치를 계속하려면 확인란을 선택하십시오."),
    KW_TEXT("web_cancel_installation", "설치 취소"),
    KW_TEXT("web_cancel_upgrade", "업그레이드 취소"),
    KW_TEXT("web_products_allready_installed",
            "최신 제품 버전이 이미 \n"
            " 설치되어 있습니다. 설치를 계속하지 않습니다."),
    KW_TEXT("web_products_installed_success", "제품 및 구성 요소에 대한 모든 작업이 완료되었습니다."),
    KW_TEXT("web_bestwith_intro", "선택한 제품 버전은 함께 사용하기에 적합하지 않습니다. 제품 버전을 다음과 같이 선택하는 것이 좋습니다."),
    KW_TEXT("web_bestwith_outtro", "다른 제품 버전을 선택하거나, 선택한 제품 버전으로 진행하려면 계속을 클릭하십시오."),
    KW_TEXT("web_works_better", " 버전은 다음 버전과 더 잘 작동합니다: "),
    KW_TEXT("web_instead_of", "선택한 항목: "),
    KW_TEXT("web_iup_cancel_confirm", "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"),
    KW_TEXT("web_components_intro", "설치하거나 업데이트할 구성 요소를 선택하고, 필요하지 않은 구성 요소의 확인란은 선택을 취소하십시오. 새 제품 버전에서 대체 구성 요소를 제공하는 경우 현재 사용 중인 구성 요소는 별표(*)로 표시됩니다."),
    KW_TEXT("web_components_add", "설치하거나 제거할 구성 요소를 선택하십시오. 구성 요소의 설치 또는 제거를 취소하려면 원래 상태를 선택하십시오."),
    KW_TEXT("web_components_update", "다음은 업데이트를 사용할 수 있는 구성 요소 목록입니다. 업데이트할 구성 요소를 선택하십시오."),
    KW_TEXT("web_components_all_select", "모두 선택"),
    KW_TEXT("web_components_all_deselect", "모두 선택 취소"),
    KW_TEXT("web_show_only_installed", "설치되지 않은 구성 요소만 표시"),
    KW_TEXT("web_add_components_intro", "제품 구성 요소 추가 및 제거"),
    KW_TEXT("web_update_components_intro", "제품 구성 요소 업데이트"),
    KW_TEXT("web_components_deps_intro1", "선택한 구성 요소를 설치하려면 다음 구성 요소도 설치해야 합니다."),
    KW_TEXT("web_components_deps_outtro", "필요한 구성 요소를 모두 설치하려면 계속을 클릭하십시오. 취소하려면 해당 확인란의 선택을 취소하거나 작업 목록에서 해당 옵션을 선택하십시오."),
    KW_TEXT("web_components_deps_remove_intro1", "다음 구성 요소는 제거하려는 구성 요소에 종속되거나 설치하려는 구성 요소와 충돌합니다."),
    KW_TEXT("web_components_deps_remove_outtro", "변경을 완료하려면 종속되거나 충돌하는 구성 요소도 제거하거나, 작업 목록에서 해당 옵션을 선택하여 개별 변경을 취소하십시오."),
    KW_TEXT("web_components_deps_conflict_intro", "다음 구성 요소에 대한 설치 또는 제거 요청이 서로 충돌합니다."),
    KW_TEXT("web_components_deps_conflict_outro", "업데이트를 계속하려면 모든 충돌을 해결해야 합니다. 나열된 구성 요소 중 하나 이상을 선택 취소하십시오. 이 충돌을 해결하고 계속을 클릭하면 다른 충돌이 표시될 수 있습니다."),
    KW_TEXT("web_cancel_modifying", "수정 취소"),
    KW_TEXT("web_cancel_updating", "업데이트 취소"),
    KW_TEXT("web_install_product_legend1", "구성 요소 상태: "),
    KW_TEXT("web_install_product_legend2", "설치됨"),
    KW_TEXT("web_install_product_legend3", "업데이트 사용 가능"),
    KW_TEXT("web_install_product_legend4", "설치되지 않음"),
    KW_TEXT("web_ac_cancel_confirm", "구성 요소 추가 또는 제거가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"),
    KW_TEXT("web_uc_cancel_confirm", "구성 요소 업데이트가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"),
    KW_TEXT("web_components_to_be_installed", "설치"),
    KW_TEXT("web_components_to_be_removed", "제거"),
    KW_TEXT("web_components_dropdown_leave_installed", "설치된 상태로 유지"),
    KW_TEXT("web_components_dropdown_delete", "제거"),
    KW_TEXT("web_components_dropdown_do_not_install", "설치 안 함"),
    KW_TEXT("web_components_dropdown_to_install", "설치"),
    KW_TEXT("web_components_uninstall_not_supported", "제거할 수 없음"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected}/#{total} 선택됨)"),
    KW_TEXT("web_components_params", "설치 또는 업그레이드하도록 선택한 일부 구성 요소에는 특정 매개 변수를 지정해야 합니다. 모든 필드는 필수입니다."),
    KW_TEXT("web_global_params", "선택한 모든 제품의 설정"),
    KW_TEXT("web_bad_param_values", "일부 필드가 비어 있거나 부적절한 값이 있습니다. 올바른 값을 지정하십시오."),
    KW_TEXT("web_params_note", "모든 필드는 필수입니다."),
    KW_TEXT("web_install_cancel_confirm", "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"),
    KW_TEXT("web_progress_waiting", "기다리는 중..."),
    KW_TEXT("web_inprogress", "진행 중..."),
    KW_TEXT("web_progress_caption", "처리된 제품:"),
    KW_TEXT("web_operations_log", "작업 로그:"),
    KW_TEXT("web_progress_inactivity", "참고: 30분 동안 작업이 없으면 Korvu Installer가 자동으로 닫힙니다. 이 경우 설치 프로그램으로 계속 작업하려면 설치 프로그램을 다시 시작해야 합니다."),
    KW_TEXT("web_err_pl_responce", "제품 목록을 검색하지 못했습니다."),
    KW_TEXT("web_err_pl_responce_no_root", "백엔드의 응답이 잘못되었습니다. 루트 요소가 없습니다."),
    KW_TEXT("web_err_pl_responce_wrong_root", "백엔드의 응답이 잘못되었습니다. 루트 요소가 잘못되었습니다."),
    KW_TEXT("web_err_pl_responce_no_status", "백엔드의 응답이 잘못되었습니다. 상태 특성이 없습니다."),
    KW_TEXT("web_err_pl_responce_no_products", "백엔드의 응답이 잘못되었습니다. 제품 목록이 없습니다."),
    KW_TEXT("web_err_pl_responce_no_prodname", "백엔드의 응답이 잘못되었습니다. 제품 이름이 없습니다."),
    KW_TEXT("web_err_pl_responce_no_prodid", "백엔드의 응답이 잘못되었습니다. 제품 식별자가 없습니다."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1", "경고: 이 업그레이드는 귀하가 이전 버전의 Korvu를 설치하여 되돌릴 수 없습니다."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2", "나중에 현재 버전을 복원할 수 있도록 업그레이드하기 전에 전체 서버를 백업하십시오."),
    KW_TEXT("web_customer_feedback", "설치 및 업그레이드 문제와 기타 발생한 문제에 대한 정보를 보내 Korvu가 더 나은 제품을 만들 수 있도록 돕겠습니다."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch", "이전 패치를 다시 설치하겠습니다(이 확인란을 선택 취소하면 패치 재설치를 건너뜀)."),
    KW_TEXT("web_confirm_continue_upgrade", "업그레이드를 계속하겠습니다."),
};

// Chunk 3: errors and the checks of component settings.
const MessageRow chunk3[] = {
    KW_TEXT("err_csv_no_quote",
            "쉼표로 구분된 목록의 형식이 잘못되었습니다. \n"
            "공백이 포함된 값을 지정할 때는 \n"
            "각 값을 큰따옴표로 묶으십시오."),
    KW_TEXT("err_no_debpartver", "DebVersion에서 내부 오류가 발생했습니다. 줄 <줄 번호>"),
    KW_TEXT("err_exec_pipefail", "프로세스 간 내부 통신을 위한 파이프를 만들 수 없습니다."),
    KW_TEXT("err_exec_forkfail", "외부 명령을 실행하지 못함: fork 작업에 실패했습니다."),
    KW_TEXT("err_exec_systemfail", "외부 명령을 실행하지 못함: system() 작업에 실패했습니다."),
    KW_TEXT("err_exec_execfail", "외부 명령을 실행하지 못함: exec() 작업에 실패했습니다."),
    KW_TEXT("err_exec_pipenoblock", "외부 명령의 출력을 읽는 동안 파이프를 비차단 모드로 전환하지 못했습니다."),
    KW_TEXT("err_exec_pipenoread", "외부 명령의 출력을 읽을 수 없음:"),
    KW_TEXT("err_exec_signal", "시스템에서 받은 처리되지 않은 신호 때문에 실행된 프로세스가 종료되었습니다."),
    KW_TEXT("err_exec_cmd_not_found", "외부 명령 %s을(를) 실행하지 못함: 명령을 찾지 못했습니다."),
    KW_TEXT("err_empty_output", "%s 유틸리티에서 받은 데이터가 없습니다."),
    KW_TEXT("err_lock_get", "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다."),
    KW_TEXT("err_lock_locked", "Korvu Installer가 이미 실행 중입니다."),
    KW_TEXT("err_lock_file", "시스템 오류로 인해 %s 파일을 잠그지 못함: %s"),
    KW_TEXT("err_lock_shutdown", "다음 파일의 잠금을 해제할 수 없음: %s"),
    KW_TEXT("err_bad_semnum", "파일을 잠그는 동안 오류가 발생했습니다. Lock, 줄 ..에서 오류."),
    KW_TEXT("err_lock_failed", "%s 파일을 잠글 수 없음: %s"),
    KW_TEXT("err_unlock_failed", "%s 파일의 잠금을 해제할 수 없음: %s"),
    KW_TEXT("err_lock_test", "%s 파일이 잠겨 있는지 확인할 수 없음: %s"),
    KW_TEXT("err_non_digit", "잘못된 숫자 형식."),
    KW_TEXT("err_vendor_define", "운영 체제 공급업체를 확인할 수 없습니다."),
    KW_TEXT("err_opsys_define", "운영 체제 유형을 확인할 수 없거나 이 버전의 Korvu Installer에서 운영 체제를 지원하지 않습니다."),
    KW_TEXT("err_define_osversion", "운영 체제 버전을 확인할 수 없습니다."),
    KW_TEXT("err_define_os_unameversion", "커널 식별 정보에서 운영 체제 버전을 확인할 수 없습니다."),
    KW_TEXT("err_define_osarch", "시스템 아키텍처 유형을 감지하지 못함:"),
    KW_TEXT("err_bad_pkgtag", "Korvu Installer의 구성 파일에 오류가 있습니다."),
    KW_TEXT("err_basepkg_noread", "내부 오류: Package 클래스에서 readInfo() 메서드를 지원하지 않습니다."),
    KW_TEXT("err_cache_pkgvers", "패키지 설명에 버전 번호가 없습니다."),
    KW_TEXT("err_cache_semicolon", "패키지 설명의 항목 형식이 잘못되었습니다. 두 번째 문자가 콜론이 아닙니다."),
    KW_TEXT("err_cache_shortline",
            "패키지 설명의 형식이 잘못됨: \n"
            "줄 중 하나가 너무 짧아 설명이 될 수 없습니다."),
    KW_TEXT("err_cache_multitag", "패키지 설명에 중복된 항목이 있습니다."),
    KW_TEXT("err_cache_descend", "잘못된 형식의 패키지 설명."),
    KW_TEXT("err_cache_unexpend", "파일이 불완전합니다."),
    KW_TEXT("err_deps_nochance", "패키지 종속성 문제 때문에 선택한 구성 요소를 설치할 수 없습니다."),
    KW_TEXT("err_bad_deps", "패키지 종속성 문제 때문에 선택한 구성 요소를 설치할 수 없습니다."),
    KW_TEXT("err_deps_badpkg", "시스템에서 %s 패키지를 제거할 때까지 설치를 진행할 수 없습니다."),
    KW_TEXT("err_deps_resolve_build", "\"%s\" 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_deps_install_build",
            "\"%s\"에 대한 종속성을 \n"
            "확인할 수 없습니다. 이 종속성은 \"%s\" 패키지에 필요합니다."),
    KW_TEXT("err_bad_regexp", "정규식 '%s'을(를) 컴파일할 수 없음: %s"),
    KW_TEXT("err_bad_match_arg", "내부 설치 프로그램 오류: 텍스트 문자열 대신 NULL 인수가 지정되었습니다(Regexp:match(), 줄 31)."),
    KW_TEXT("err_regexp_nomem", "정규식을 사용하여 검색하는 동안 시스템 메모리가 부족해졌습니다."),
    KW_TEXT("err_bad_subexpr", "getNumSubexpr 함수 호출 실패: 이 함수는 하위식이 포함된 정규식만 허용합니다."),
    KW_TEXT("err_bad_subexpr2", "matchSub 함수 호출 실패: 이 함수는 하위식이 포함된 정규식만 허용합니다."),
    KW_TEXT("err_regexp_nomem2", "정규식을 사용하여 검색을 실행하는 동안 시스템 메모리가 부족해졌습니다."),
    KW_TEXT("err_bad_submatch", "getMatch 함수 호출 실패: 이 함수는 하위 일치를 지원하는 정규식만 허용합니다."),
    KW_TEXT("err_badmatch", "getMatch 함수 호출 실패: 이 함수는 하위식을 지원하지 않습니다. 하위식을 사용하려면 matchSub 함수를 사용해야 합니다."),
    KW_TEXT("err_rpm_read_config", "RPM 라이브러리를 초기화하지 못했습니다."),
    KW_TEXT("err_deb_info_brief",
            "시스템에 설치된 패키지에 대한 정보를 검색할 수 없음: \n"
            "dpkg-query 유틸리티의 출력을 읽지 못했습니다."),
    KW_TEXT("err_deb_info_apt_cache", "apt 리포지토리에서 %s 패키지에 대한 정보를 검색하지 못했습니다."),
    KW_TEXT("err_pkg_info_brief",
            "시스템에 설치된 패키지에 대한 정보를 검색할 수 없음: \n"
            "pkg_info 유틸리티의 출력을 읽지 못했습니다."),
    KW_TEXT("err_rpm_info_brief",
            "시스템에 설치된 패키지에 대한 정보를 검색할 수 없음: \n"
            "rpm 유틸리티의 출력을 읽지 못했습니다."),
    KW_TEXT("err_rpm_info_full", "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없음:"),
    KW_TEXT("err_rpm_info_full_read",
            "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없음: \n"
            "rpm 유틸리티의 출력을 열지 못했습니다."),
    KW_TEXT("err_rpm_info_full_read_done",
            "시스템에 설치된 패키지에 대한 자세한 정보를 검색할 수 없음: \n"
            "rpm 유틸리티의 출력을 읽지 못했습니다."),
    KW_TEXT("err_msi_info_brief",
            "시스템에 설치된 패키지에 대한 정보를 검색할 수 없음: \n"
            "설치된 MSI 패키지 목록을 읽지 못했습니다."),
    KW_TEXT("err_spsepval",
            "'%s' 줄에 구문 오류가 있음: \n"
            "값을 공백으로 구분해야 합니다."),
    KW_TEXT("err_empty_version", "버전이 지정되지 않았습니다. Version, 줄 91에서 오류."),
    KW_TEXT("err_curl_init", "'curl' 라이브러리를 초기화하지 못했습니다."),
    KW_TEXT("err_srcs_empty", "패키지를 다운로드할 위치를 지정하지 않았으므로 패키지를 검색할 수 없습니다."),
    KW_TEXT("err_curl_setup", "패키지를 다운로드하기 위해 'curl' 라이브러리를 설정하지 못했습니다."),
    KW_TEXT("err_pkg_dwnld",
            "%s 파일을 다운로드하지 못했습니다: \n"
            "%s"),
    KW_TEXT("err_misfile", "%s 파일을 찾을 수 없습니다."),
    KW_TEXT("err_source_name", "파일 이름 '%s'이(가) 설치 소스 %s 밖을 가리킵니다."),
    KW_TEXT("err_download_limit", "%s 다운로드가 중지되었습니다: 파일이 허용되는 최대 크기인 %s 바이트보다 큽니다."),
    KW_TEXT("err_mk5check", "%s 파일의 MD5 체크섬이 구성 파일에 지정된 값과 일치하지 않습니다."),
    KW_TEXT("err_malfrm_src", "추가 소스를 잘못 지정했습니다."),
    KW_TEXT("err_date_get", "시스템 날짜와 시간을 가져올 수 없습니다."),
    KW_TEXT("err_no_space", "%s 디렉터리에 디스크 여유 공간이 부족합니다."),
    KW_TEXT("err_no_space2", "여유 디스크 공간이 부족하여 파일을 다운로드하지 못했을 수 있습니다. \n"),
    KW_TEXT("err_pkgread", "%s 패키지 파일을 읽지 못했습니다."),
    KW_TEXT("err_ungzip_repodata_primary", "%s 파일의 압축을 풀 수 없음:"),
    KW_TEXT("err_repodata_badnumber", "%s 파일의 숫자 형식이 잘못됨:  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "%s 파일의 압축을 풀 수 없음:"),
    KW_TEXT("err_metadata_limit", "리포지토리 메타데이터 파일 %s이(가) 허용되는 최대 크기인 %s 바이트보다 큽니다. 이 한도는 .kitwrightrc의 MAX_METADATA_SIZE 설정으로 늘릴 수 있습니다."),
    KW_TEXT("err_metadata_unpack_limit", "리포지토리 메타데이터 파일 %s의 압축을 풀면 허용되는 최대 크기인 %s 바이트보다 큽니다. 이 한도는 .kitwrightrc의 MAX_METADATA_SIZE 설정으로 늘릴 수 있습니다."),
    KW_TEXT("err_metadata_xml", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: %s."),
    KW_TEXT("err_repodata_sync", "repodata 구성 파일 %s과(와) %s에 서로 일치하지 않는 패키지 목록이 있습니다."),
    KW_TEXT("err_repodata_checksum", "%s 파일(패키지 소스 %s)이 repomd.xml의 체크섬과 일치하지 않습니다."),
    KW_TEXT("err_repodata_sync2", "repodata 구성 파일 %s과(와) %s에 서로 일치하지 않는 패키지 목록이 있습니다."),
    KW_TEXT("err_repodata_depname",
            "repodata 리포지토리 '%s'에 오류가 있습니다. \n"
            "종속성 이름이 없습니다."),
    KW_TEXT("err_repodata_badcond", "repodata 리포지토리 '%s'의 오류: 종속성 설명에 알 수 없는 조건('%s')이 있습니다."),
    KW_TEXT("err_repodata_entries", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'의 목록에 항목이 %s개를 초과합니다(목록 %s%s). 이는 한 패키지의 목록에 허용되는 최대값입니다."),
    KW_TEXT("err_repodata_entry_bytes", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'의 종속성이 %s바이트를 초과합니다(목록 %s%s). 이는 한 패키지에 허용되는 최대값입니다."),
    KW_TEXT("err_repodata_document_entries", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'까지 종속성 항목이 %s개를 초과합니다(그 패키지의 목록 %s%s). 이는 한 문서에 허용되는 최대값입니다."),
    KW_TEXT("err_repodata_document_bytes", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'까지 종속성이 %s바이트를 초과합니다(그 패키지의 목록 %s%s). 이는 한 문서에 허용되는 최대값입니다."),
    KW_TEXT("err_repodata_document_files", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'까지 파일이 %s개를 초과하여 나열되어 있습니다%s. 이는 한 문서에 허용되는 최대값입니다."),
    KW_TEXT("err_repodata_document_versions", "리포지토리 메타데이터 파일 %s을(를) 읽을 수 없습니다: 패키지 '%s'까지 종속성이 서로 다른 버전을 %s개 넘게 지정합니다%s. 이는 한 문서에 허용되는 최대값입니다."),
    KW_TEXT("err_syscache_open", "%s 파일을 열지 못했습니다."),
    KW_TEXT("err_syscache_read", "%s 파일에서 패키지 설명을 읽지 못했습니다."),
    KW_TEXT("err_no_cm", "SourceSysStd, 줄 36에서 내부 오류: ComponentManager 개체가 없습니다."),
    KW_TEXT("err_mkdir", "%s 디렉터리를 만들지 못함: %s"),
    KW_TEXT("err_rmfile1", "%s 파일은 디렉터리이므로 삭제할 수 없습니다."),
    KW_TEXT("err_rmfile2", "%s 파일을 삭제할 수 없음: %s"),
    KW_TEXT("err_rmdir", "%s 디렉터리를 삭제할 수 없음: %s"),
    KW_TEXT("err_rename", "%s 파일 이름을 %s(으)로 변경할 수 없음: %s"),
    KW_TEXT("err_copy1", "해당 파일이 없으므로 %s 파일을 복사할 수 없습니다."),
    KW_TEXT("err_copy2", "%s 파일을 복사할 수 없습니다. 파일이 아니라 %s 디렉터리가 있습니다."),
    KW_TEXT("err_copy3", "같은 이름의 파일이 이미 있으므로 %s 파일을 %s(으)로 복사할 수 없습니다."),
    KW_TEXT("err_opendir", "%s 디렉터리를 열지 못함: %s"),
    KW_TEXT("err_fileread1", "%s 파일을 열지 못함: %s."),
    KW_TEXT("err_filewrite1", "쓰기 위해 %s 파일을 열지 못함: %s."),
    KW_TEXT("err_fileread2", "%s 파일을 읽지 못함: %s."),
    KW_TEXT("err_filewrite2", "%s 파일에 쓰지 못함: %s."),
    KW_TEXT("err_open_missingdir", "%s 디렉터리를 찾을 수 없습니다."),
    KW_TEXT("err_prodpkg_read", "제품 패키지에 대한 정보를 읽지 못했습니다."),
    KW_TEXT("err_download_mkdir", "%s 디렉터리를 만들 수 없습니다."),
    KW_TEXT("err_download_dir_unsafe",
            "%s 디렉터리에는 다운로드한 패키지를 안전하게 보관할 수 없습니다: %s의 소유자가 root가 아니거나 다른 사용자가 쓸 수 있습니다.\n"
            "--target 옵션으로 root만 쓸 수 있는 디렉터리를 선택하십시오."),
    KW_TEXT("err_path_link",
            "%s 파일을 쓰지 않습니다: 경로가 root가 아닌 계정이 만들었거나 옮겼을 수 있는 심볼릭 링크 %s을(를) 거칩니다."),
    KW_TEXT("err_std_fn_not_match_re", "패키지 파일 이름 %s이(가) 올바르지 않습니다."),
    KW_TEXT("err_util_exec", "%s 유틸리티를 실행하지 못했습니다."),
    KW_TEXT("err_file_create", "다음 파일을 만들 수 없음 %s"),
    KW_TEXT("err_bad_component", "구성 요소 설명에 구성 요소 이름을 지정하지 않았습니다."),
    KW_TEXT("err_self_upgrade_no_md5sum", "새 Korvu Installer 바이너리의 MD5 sum을 다운로드할 수 없습니다."),
    KW_TEXT("err_selfupg_avail_ver_too_low", "다운로드한 버전 %s은(는) 선택한 제품을 설치하는 데 적합하지 않습니다."),
    KW_TEXT("err_unable_to_satisfy_version",
            "필요한 버전 '%s'을(를) 서버에서 찾을 수 없습니다. \n"
            "설치 소스의 구성 오류 때문일 수 있습니다."),
    KW_TEXT("err_self_upgrade_failed", "필요한 버전의 Korvu Installer를 가져올 수 없음: "),
    KW_TEXT("err_unkn_comp_status", "제품 구성 요소에 알 수 없는 코드가 할당되었습니다."),
    KW_TEXT("err_inf3_parse",
            "%s 파일의 구문 오류: \n"
            "%s"),
    KW_TEXT("err_inf3_root", "XML 루트 요소를 다음 파일에서 찾을 수 없음 %s"),
    KW_TEXT("err_inf3_nonprod",
            "%s 파일의 구문 오류: \n"
            "루트 요소의 이름이 올바르지 않습니다."),
    KW_TEXT("err_inf3_noid", "루트 요소의 'id' 특성을 다음 파일에서 찾지 못했습니다. %s"),
    KW_TEXT("err_prod_keypkg", "제품의 주요 패키지 목록을 다음 파일에서 찾을 수 없음 %s"),
    KW_TEXT("err_inf3_norel", "제품 릴리스 버전 목록이 다음 파일에 없습니다. %s"),
    KW_TEXT("err_inf3_relid", "%s 파일의 %s에서 'id' 릴리스 버전 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_relname", "%s 파일의 %s에서 'name' 릴리스 버전 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_relver", "%s 파일의 %s에서 'version' 릴리스 버전 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_upgalw", "%s 파일의 %s에서 'upgrade_allowed_from' 릴리스 버전 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_vndr", "%s 파일의 %s에서 'os_vendor' 빌드 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_osname", "%s 파일의 %s에서 'os_name' 빌드 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_osver", "%s 파일의 %s에서 'os_version' 빌드 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_osarch", "%s 파일의 %s에서 'os_arch' 빌드 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf3_bcfg", "%s 파일의 %s에서 'config' 빌드 특성을 찾을 수 없습니다."),
    KW_TEXT("err_missing_attr", "%s 특성을 찾을 수 없습니다."),
    KW_TEXT("err_inf_fname", "'config' 빌드 특성이 비어 있습니다."),
    KW_TEXT("err_config_parse",
            "%s 파일의 구문 오류: \n"
            "%s"),
    KW_TEXT("err_binf3_build", "루트 요소의 이름이 다음 파일에서 올바르지 않습니다. %s"),
    KW_TEXT("err_ports_file", "포트 아카이브 목록을 다음 파일에서 찾을 수 없음 %s"),
    KW_TEXT("err_binf3_comps", "제품 구성 요소 목록을 다음 파일에서 찾을 수 없습니다. %s"),
    KW_TEXT("err_binf3_compkey", "%s 구성 요소의 주요 패키지 목록이 비어 있습니다."),
    KW_TEXT("err_binf3_nocomps2", "제품 구성 요소 목록이 비어 있습니다."),
    KW_TEXT("err_comp_instalr", "%s 구성 요소가 이미 설치되어 있습니다."),
    KW_TEXT("err_comp_uninstall_not_supported", "%s 구성 요소는 제거할 수 없습니다."),
    KW_TEXT("err_comp_notavail", "%s 구성 요소를 사용할 수 없습니다."),
    KW_TEXT("err_comp_required",
            "%s 구성 요소를 제외할 수 없음: \n"
            "필수 구성 요소입니다."),
    KW_TEXT("err_comprem_required",
            "%s 구성 요소를 제거할 수 없음: \n"
            "필수 구성 요소입니다."),
    KW_TEXT("err_no_comps_selected", "설치할 구성 요소를 지정하지 않았습니다."),
    KW_TEXT("err_no_inst_types", "이미 설치된 제품의 설치 유형은 선택할 수 없습니다."),
    KW_TEXT("err_no_diskspace", "%s 디렉터리에 디스크 여유 공간이 부족합니다. %sMB의 공간을 확보해야 합니다."),
    KW_TEXT("err_misheaders", "Korvu Installer의 구성 파일 %s과(와) %s에 서로 일치하지 않는 패키지 목록이 있습니다."),
    KW_TEXT("err_mispkg", "%s 패키지를 어떤 패키지 리포지토리에서도 찾을 수 없으므로 설치할 수 없습니다."),
    KW_TEXT("err_incompatible_products", "'%s' 제품과 '%s' 제품은 같은 서버에 설치할 수 없습니다."),
    KW_TEXT("err_build_incomp", "설치하려는 빌드 버전이 운영 체제에 맞지 않습니다."),
    KW_TEXT("err_rel_notfound",
            "지정한 릴리스 버전이 서버에 없습니다. \n"
            "사용할 수 있는 릴리스 버전을 확인하려면 --show-releases 옵션 또는 'list' 명령과 함께 Korvu Installer 유틸리티를 실행하십시오."),
    KW_TEXT("err_rel_notsuit", "최신 버전의 제품이 이미 설치되어 있으므로 선택한 릴리스 버전을 설치할 수 없습니다."),
    KW_TEXT("err_rel_notsupp", "선택한 릴리스 버전은 운영 체제에서 사용할 수 없습니다."),
    KW_TEXT("err_no_prod_rel_id_advice", "설치할 수 있는 제품 및 최신 릴리스의 목록을 보려면 --show-releases 옵션 또는 'list' 명령과 함께 Korvu Installer를 실행하십시오. 설치 소스의 모든 제품 및 릴리스의 목록을 보려면 --show-all-releases 옵션 또는 'list-all' 명령을 사용하십시오."),
    KW_TEXT("err_no_product_id", "설치 소스에 ID가 '%s'인 제품이 없습니다."),
    KW_TEXT("err_no_release_id", "설치 소스에 ID가 '%s'인 '%s' 제품의 릴리스가 없습니다."),
    KW_TEXT("err_build_notfound",
            "지정한 제품 빌드를 사용할 수 없습니다. \n"
            "--mirror-os 옵션을 사용하여 다른 빌드를 지정하십시오."),
    KW_TEXT("err_mirror_distfiles", "distfiles 인덱스를 다운로드하지 못했습니다."),
    KW_TEXT("err_md5_pre", "%s 파일의 MD5 체크섬을 계산할 수 없습니다."),
    KW_TEXT("err_bad_prodverfile", "%s 제품 설명 파일의 오류."),
    KW_TEXT("err_bad_keypackages", "제품 구성 요소 '%s'의 주요 패키지 목록을 작성하지 못했습니다."),
    KW_TEXT("err_empty_comp", "%s 구성 요소에 패키지가 없습니다."),
    KW_TEXT("err_component_not_resolved", "Korvu Installer, component.h, 줄 47에서 내부 오류가 발생했습니다."),
    KW_TEXT("err_radiogroup_multiselect", "%s 구성 요소와 %s 구성 요소는 같은 radiogroup에 속하므로 동시에 선택할 수 없습니다."),
    KW_TEXT("err_ext_catalog_collect_packages", "확장 카탈로그 패키지를 수집하지 못함: %s."),
    KW_TEXT("err_get_port_version", "%s 포트의 버전을 찾을 수 없습니다."),
    KW_TEXT("err_port_makefile", "다음 파일을 읽을 수 없음 %s/Makefile"),
    KW_TEXT("err_pkg_readinfo", "%s 패키지의 설명을 읽을 수 없습니다."),
    KW_TEXT("err_open_port_makefile", "다음 포트의 Makefile을 열 수 없음 %s"),
    KW_TEXT("err_port_mk_options", "%s 포트의 옵션을 읽을 수 없습니다."),
    KW_TEXT("err_port_mk_options_file", "다음 포트의 옵션 파일을 읽을 수 없음 %s"),
    KW_TEXT("err_port_bad_option", "%s 옵션 파일에 잘못된 옵션이 있습니다."),
    KW_TEXT("err_options_write", "옵션 파일을 쓰는 동안 오류가 발생했습니다. %s"),
    KW_TEXT("err_pupgr_no_port", "portupgrade 유틸리티가 설치되어 있지 않습니다."),
    KW_TEXT("err_no_portbal", "%s 포트 아카이브를 찾을 수 없습니다."),
    KW_TEXT("err_empty_portbal", "%s 포트 아카이브가 비어 있습니다."),
    KW_TEXT("err_bad_ports_url", "포트 아카이브의 URL이 올바르지 않음: %s. \"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"와(과) 같은 URL을 지정하십시오."),
    KW_TEXT("err_tmp_portsdir", "포트 수집을 위한 임시 디렉터리 %s을(를) 만들 수 없습니다."),
    KW_TEXT("err_unpack_ports", "%s 포트 아카이브의 압축을 풀 수 없습니다."),
    KW_TEXT("err_unpack_noports", "압축을 푼 포트 아카이브에 'ports' 디렉터리가 없습니다."),
    KW_TEXT("err_ports_makefile", "%s 디렉터리에 korvu.install.mk 파일을 만들 수 없습니다."),
    KW_TEXT("err_cvsup_create", "cvsup 구성 파일 %s을(를) 만들 수 없습니다."),
    KW_TEXT("err_backup_mkconf", "/etc/make.conf 파일을 백업할 수 없습니다."),
    KW_TEXT("err_mkconf_tune", "/etc/make.conf 파일을 수정할 수 없습니다."),
    KW_TEXT("err_mkconf_tmpl_inst", "make.conf 템플릿을 찾을 수 없습니다. %s"),
    KW_TEXT("err_sysrelease", "운영 체제 릴리스 번호를 감지할 수 없습니다."),
    KW_TEXT("err_sysrelease2", "운영 체제 릴리스 번호를 감지할 수 없습니다."),
    KW_TEXT("err_sysarch", "시스템 아키텍처를 감지할 수 없습니다."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: %s 구성 템플릿을 찾을 수 없습니다."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: %s 구성 파일에 쓸 수 없습니다."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: %s 템플릿에 여러 개의 대체 항목이 있습니다."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: 템플릿에 대체 항목이 없습니다."),
    KW_TEXT("err_pim_install", "포트에서 %s 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_cvsuping", "cvsup 유틸리티를 사용하여 포트 수집을 업데이트하지 못했습니다."),
    KW_TEXT("err_make_idx", "포트 색인을 빌드하지 못했습니다."),
    KW_TEXT("err_portopt_get", "다음 포트의 기본 옵션을 읽을 수 없음 %s"),
    KW_TEXT("err_port_idx", "포트 색인에서 %s 포트를 찾을 수 없습니다."),
    KW_TEXT("err_srclist_restore", "백업 복사본에서 %s 파일을 복원할 수 없음:"),
    KW_TEXT("err_srclist_backup", "%s 파일을 백업할 수 없음:"),
    KW_TEXT("err_exec_dpkg_arch_register", "`/usr/bin/dpkg --add-architecture %s` 명령을 실행할 수 없습니다."),
    KW_TEXT("err_dpkg_arch_register", "%s 아키텍처를 추가할 수 없습니다. `/usr/bin/dpkg --add-architecture %s` 명령을 수동으로 실행하고 설치 또는 업그레이드를 다시 시작하십시오."),
    KW_TEXT("err_aptget_update_exec", "apt 캐시를 업데이트하지 못했습니다."),
    KW_TEXT("err_apt_source_unreadable",
            "apt의 다운로드 계정 %s이(가) 제품의 패키지 리포지토리 %s을(를) 읽을 수 없습니다. 설치 "
            "프로그램은 root 외에는 아무도 변경할 수 없는 경우에만 apt가 이러한 리포지토리를 root로 읽도록 "
            "허용하는데, %s의 소유자가 root가 아니거나 다른 사용자가 쓸 수 있습니다.\n"
            "%s이(가) 리포지토리를 읽을 수 있도록 하거나(예: 카탈로그를 /srv 아래에 보관), %s을(를) "
            "root만 소유하고 쓸 수 있도록 하십시오."),
    KW_TEXT("err_apt_source_link_nowhere",
            "apt의 다운로드 계정 %s이(가) 제품의 패키지 리포지토리 %s을(를) 읽을 수 없습니다. 설치 "
            "프로그램은 root 외에는 아무도 변경할 수 없는 경우에만 apt가 이러한 리포지토리를 root로 읽도록 "
            "허용하는데, 링크 %s이(가) 가리키는 대상이 없습니다. 나중에 그곳에 생기는 것을 apt가 root로 "
            "읽게 됩니다.\n"
            "%s이(가) 리포지토리를 읽을 수 있도록 하거나(예: 카탈로그를 /srv 아래에 보관), 링크 %s을(를) "
            "제거하거나 root의 파일을 가리키도록 하십시오."),
    KW_TEXT("warn_apt_source_failed", "경고: apt가 제품의 패키지 리포지토리 %s을(를) 읽지 못했습니다:\n%s"),
    KW_TEXT("err_no_apt", "시스템에서 'apt' 유틸리티를 찾을 수 없습니다."),
    KW_TEXT("err_debinstall", "패키지를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_deb_inst_exec", "패키지 설치 명령을 실행하지 못했습니다."),
    KW_TEXT("err_deb_options", "기본 설치 옵션을 패키지에 전달할 수 없습니다."),
    KW_TEXT("err_debconf_exec", "기본 설치 옵션을 패키지에 전달하기 위해 debconf를 실행할 수 없습니다."),
    KW_TEXT("err_rmhold", "시스템에서 하지 않도록 지정했으므로 %s 패키지를 제거할 수 없습니다."),
    KW_TEXT("err_downgrade",
            "시스템에 %s 패키지의 최신 버전이 설치되어 있습니다. \n"
            "설치를 계속하지 않습니다. \n"
            " \n"
            "운영 체제 공급업체의 사이트에서 최신 패키지를 설치한 것으로 보입니다. \n"
            "제품 패키지를 설치하려면 Korvu Installer가 공급업체의 \n"
            "패키지 리포지토리를 가리키도록 해야 합니다. 이렇게 하려면 서버의 /root/ 디렉터리에 \n"
            ".kitwrightrc라는 이름의 텍스트 파일을 만들고 \n"
            "파일에 다음 줄을 추가합니다. \n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "여기서 <type>은 \"repomd\" 값으로, <priority>는 1 ~ 999의 숫자로 \n"
            "바꾸고(999가 가장 높은 우선 순위), <url>은 공급업체 \n"
            "업데이트 소스의 URL로 바꿉니다. <username> 및 <password> 값은 \n"
            "공급업체 사이트에서 인증을 요구하는 경우에만 필요합니다. 파일을 저장하고 \n"
            "텍스트 편집기를 종료합니다. 그런 다음 Korvu Installer를 다시 실행합니다."),
    KW_TEXT("err_hold_replace", "시스템에서 하지 않도록 지정했으므로 %s 패키지를 교체할 수 없습니다."),
    KW_TEXT("err_kernel_depsproblem", "커널 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_inst_rpms_cmd", "패키지를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_inst_rpms_cmd_exec", "패키지 설치 명령을 실행하지 못했습니다."),
    KW_TEXT("err_inst_msh", "종속성 순환 때문에 셸 기반 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_inst_shpkg", "%s 패키지를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_exec_shpkg", "패키지 설치 명령을 실행하지 못했습니다."),
    KW_TEXT("err_unkn_pkgtype", "Installer, 줄 251에서 내부 오류: 알 수 없는 패키지 유형입니다."),
    KW_TEXT("err_rpmtrans_pipe",
            "RPM 트랜잭션을 실행할 수 없습니다. \n"
            "파이프를 만들지 못함: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "RPM 트랜잭션을 실행할 수 없습니다. \n"
            "fork 작업을 수행하지 못함: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "RPM 트랜잭션을 실행할 수 없습니다. \n"
            "파이프를 비차단 모드로 전환하지 못함: \n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "RPM 트랜잭션을 실행하는 동안 오류 발생: \n"
            "파이프에서 읽지 못했습니다."),
    KW_TEXT("err_rpmtrans_sig",
            "RPM 트랜잭션을 실행하는 동안 오류 발생: \n"
            "시스템에서 처리되지 않은 신호를 받았습니다."),
    KW_TEXT("err_rpmtrans_failed", "패키지를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_prep_group", "패키지 종속성 문제가 있으므로 요청한 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_port_inst", "%s 포트를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_port_inst_exec", "%s 포트의 설치 명령을 실행하지 못함"),
    KW_TEXT("err_unkn_pkgsys", "Installer, 줄 144에서 내부 오류: 알 수 없는 패키지 시스템입니다."),
    KW_TEXT("err_rpmdb_open", "RPM 데이터베이스를 열 수 없습니다."),
    KW_TEXT("err_pkgopen", "패키지 파일을 열지 못했으므로 %s 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_pkgread_rpmts", "패키지 헤더를 읽지 못했으므로 %s 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_pkg_instadd", "패키지를 RPM 트랜잭션에 추가하지 못했으므로 %s 패키지를 설치할 수 없습니다."),
    KW_TEXT("err_rpmtrans_check",
            "패키지를 설치하지 못함: \n"
            "Korvu Installer가 패키지 종속성을 확인할 수 없습니다."),
    KW_TEXT("err_rpmtrans_err", "패키지를 설치하는 동안 오류가 발생했습니다."),
    KW_TEXT("err_pupgr_port_old", "portupgrade 유틸리티의 %s 버전이 너무 오래되었습니다."),
    KW_TEXT("err_sysports_install", "시스템 포트를 설치하지 못했습니다."),
    KW_TEXT("err_prodports_install", "제품 포트를 설치하지 못했습니다."),
    KW_TEXT("err_deb_initobj", "내부 오류: 시스템 구성자 유형이 호환되지 않습니다."),
    KW_TEXT("err_pkginst_up2date", "up2date 유틸리티가 필요한 패키지를 설치하지 못했습니다."),
    KW_TEXT("err_pkginst_up2date_exec", "up2date 유틸리티를 실행하지 못했습니다."),
    KW_TEXT("err_up2date_configure_failed", "up2date 유틸리티를 구성하지 못했습니다."),
    KW_TEXT("err_yum_not_found", "시스템에 Yum 유틸리티가 설치되어 있지 않습니다."),
    KW_TEXT("err_yum_version_unsupported",
            "지원되지 않는 Yum 버전이 감지되었습니다(최소 3.2.22가 필요합니다). \n"
            "설치를 계속하지 않습니다. \n"
            "시스템에 최신 업데이트를 설치한 후 다시 시도하십시오."),
    KW_TEXT("err_yum_no_repos", "사용하도록 설정된 Yum 리포지토리가 없습니다. 설치할 수 없습니다."),
    KW_TEXT("err_pkginst_yum", "Yum 유틸리티가 필요한 패키지를 설치하지 못했습니다."),
    KW_TEXT("err_pkginst_yum_exec", "Yum 유틸리티를 실행하지 못했습니다."),
    KW_TEXT("err_zypper_not_found", "시스템에 Zypper 유틸리티가 설치되어 있지 않습니다."),
    KW_TEXT("err_zypper_version_unsupported",
            "지원되지 않는 Zypper 버전이 감지되었습니다(최소 0.11.6이 필요합니다). \n"
            "설치를 계속하지 않습니다. \n"
            "시스템에 최신 업데이트를 설치한 후 다시 시도하십시오."),
    KW_TEXT("err_addrepo_zypper", "지퍼에 리포지토리를 추가할 수 없음"),
    KW_TEXT("err_pkginst_zypper", "Zypper 유틸리티가 필요한 패키지를 설치하지 못했습니다."),
    KW_TEXT("err_pkginst_zypper_exec", "Zypper 유틸리티를 실행하지 못했습니다."),
    KW_TEXT("err_installation_stopped", "설치를 계속하지 않습니다."),
    KW_TEXT("err_installation_stopped_apt_error", "apg-get이 실패하고 다음 메시지를 표시했습니다:"),
    KW_TEXT("err_sysconf_init", "내부 오류: 호출된 함수의 순서가 올바르지 않습니다."),
    KW_TEXT("err_qvag_emptydta", "QVAgent가 잘못된 응답을 반환했습니다."),
    KW_TEXT("err_qvag_error", "QVAgent가 요청을 처리하지 못했습니다."),
    KW_TEXT("err_qvag_emptysys", "QVAgent가 잘못된 응답을 반환했습니다."),
    KW_TEXT("err_qvag_sendrq", "QVAgent에 요청을 보내지 못함: %s."),
    KW_TEXT("err_qvag_recvans", "QVAgent에서 응답을 받지 못함: %s."),
    KW_TEXT("err_qvag_parseans", "QVAgent가 잘못된 응답을 반환했습니다."),
    KW_TEXT("err_qvag_badans", "QVAgent가 잘못된 응답을 반환했습니다."),
    KW_TEXT("err_qvag_unknans", "QVAgent가 잘못된 응답을 반환했습니다."),
    KW_TEXT("err_ports_no_template", "%s 구성 템플릿을 찾을 수 없습니다."),
    KW_TEXT("err_no_pkg_local_src", "FreeBSD에서는 로컬 미디어에서 설치하는 것을 지원하지 않습니다."),
    KW_TEXT("err_timezone_not_configured", "표준 시간대 파일 /etc/localtime을 찾을 수 없습니다. tzsetup을 실행하여 표준 시간대를 설정하십시오."),
    KW_TEXT("err_prep_actions_failed", "설치 PREP 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조). 설치가 롤백되었습니다."),
    KW_TEXT("err_post_actions_failed", "설치 POST 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조)."),
    KW_TEXT("err_examine_launch_failed", "검사 스크립트 '%s'을(를) 시작하지 못했습니다."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "URL %s에서 확장 카탈로그 피드를 다운로드하지 못함:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "확장 카탈로그 피드 구문 분석 실패: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item", "확장 카탈로그 피드 항목 구문 분석 실패: %s."),
    KW_TEXT("err_undef_wmode", "main, 줄 348에서 내부 오류: 알 수 없는 작업 모드입니다."),
    KW_TEXT("err_rel_nocurrent",
            "ID가 '%s'인 제품의 현재 설치된 버전을 더 이상 설치 소스에서 사용할 수 없습니다. \n"
            "소프트웨어 업데이트를 받으려면 사용 가능한 다음 제품 버전으로 업그레이드하십시오."),
    KW_TEXT("err_prod_nocurrent", "'%s' 제품이 아직 설치되지 않았습니다."),
    KW_TEXT("err_no_command",
            "명령 옵션을 지정하지 않았습니다. \n"
            "명령 옵션 목록을 보려면 Korvu Installer 유틸리티를 --help 옵션과 함께 실행하십시오."),
    KW_TEXT("err_stopped_by_user", "사용자 요청에 의해 설치가 중지되었습니다. "),
    KW_TEXT("err_kern_inst",
            "이 제품 버전을 설치하려면 설치 프로그램 유틸리티가 커널 패키지를 설치할 수 있도록 허용해야 합니다. \n"
            "이렇게 하려면 --allow-kernel-install 옵션과 함께 설치 프로그램 유틸리티를 실행하여 설치를 다시 시작해야 합니다."),
    KW_TEXT("err_mirr_src", "미러링할 원격 서버를 지정하십시오."),
    KW_TEXT("err_rcfile_open", "설치 프로그램의 구성 파일 %s을(를) 읽을 수 없습니다."),
    KW_TEXT("err_mirror_order",
            "옵션을 잘못된 순서로 지정했습니다. \n"
            "먼저 --select-release-id 옵션을 사용하여 릴리스 버전을 지정한 다음 --mirror-os 옵션을 사용하여 다운로드할 빌드를 지정하십시오."),
    KW_TEXT("err_unkn_option", "알 수 없는 옵션을 지정했습니다. 사용 중인 옵션 기반 인터페이스에서 사용할 수 있는 옵션을 보려면 --help-options 옵션과 함께 Korvu 설치 Installer를 실행하십시오."),
    KW_TEXT("err_unkn_arg",
            "명령줄 구문 분석 오류: 옵션 다음에 더 이상 인수가 없어야 합니다. \n"
            "마지막 옵션 뒤에 다음 인수가 발견되었습니다: \n"),
    KW_TEXT("err_cmd_override",
            "잘못된 옵션 조합을 지정했습니다. \n"
            "%s 옵션과 %s 옵션은 함께 사용할 수 없습니다. \n"
            "자세한 내용은 설치 프로그램의 도움말 페이지를 참조하십시오(--help-options 옵션과 함께 Korvu Installer 실행)."),
    KW_TEXT("err_bool_val",
            "잘못된 값 '%s'을(를) 매개 변수 '%s'에 대해 지정했습니다. \n"
            "이 매개 변수에는 'yes' 또는 'no' 값만 사용할 수 있습니다."),
    KW_TEXT("err_rc_syntax", "Korvu Installer의 구성 파일에 구문 오류가 있음:"),
    KW_TEXT("err_rc_param", "rc 파일의 알 수 없는 매개 변수: "),
    KW_TEXT("err_rc_line",
            "'%s' \n"
            "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."),
    KW_TEXT("err_options_ini_line", "구성 요소 설정 파일 %s의 %s번째 줄에 구문 오류가 있습니다."),
    KW_TEXT("err_rc_eqsign",
            "'%s'. \n"
            "등호(=)가 없습니다. \n"
            "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."),
    KW_TEXT("err_rc_value",
            "'%s' - 매개 변수 값이 없습니다. \n"
            "모든 줄은 'parameter_name=parameter_value' 형식이어야 합니다."),
    KW_TEXT("err_bad_src_nargs", "3 또는 5개 매개 변수를 지정해야 합니다."),
    KW_TEXT("err_src_args", "추가 소스의 정의가 올바르지 않음: '%s'"),
    KW_TEXT("err_source_file_host", "파일 URL '%s'이(가) 호스트 '%s'을(를) 지정합니다. 파일 URL은 이 서버의 위치만 지정할 수 있습니다: file:/PATH, file:///PATH 또는 file://localhost/PATH."),
    KW_TEXT("err_src_priority",
            "--add-source 옵션을 사용하여 추가 소스를 잘못 지정했습니다: \n"
            "1 ~ 999 범위에서 우선 순위를 지정해야 합니다."),
    KW_TEXT("err_src_xmlblist", "--enable-xml-output 옵션과 --show-os-list 옵션은 동시에 사용할 수 없습니다."),
    KW_TEXT("err_user_lost", "Ctrl + D를 눌러 세션을 종료했습니다."),
    KW_TEXT("err_holdpkgs_list", "설치 프로그램의 구성 파일에서 HOLD_PACKAGES 매개 변수에 잘못된 값을 지정했습니다."),
    KW_TEXT("err_show_pkglist", "패키지 목록을 표시할 수 없습니다."),
    KW_TEXT("err_noquote_closed", "닫는 따옴표를 찾을 수 없습니다."),
    KW_TEXT("err_chk_exclusive", "Korvu Installer가 이미 실행 중인지 확인하지 못했습니다."),
    KW_TEXT("err_not_float_number", "값이 숫자가 아닙니다. 숫자와 소수점만 사용하십시오."),
    KW_TEXT("err_not_email", "전자 메일 주소를 지정하십시오(예: admin@example.com)"),
    KW_TEXT("err_not_domain", "도메인 이름을 지정하십시오(예: sub.example.com)"),
    KW_TEXT("err_not_hostname", "도메인 이름(예: host.example.com) 또는 IP 주소를 지정하십시오."),
    KW_TEXT("err_not_url", "protocol://path 형식의 URL을 지정하십시오."),
    KW_TEXT("err_passwds_missmatch", "지정한 암호가 일치하지 않습니다"),
    KW_TEXT("err_ssl_strong_recomended",
            "경고: 관리자 암호가 제3자에게 가로채이지 않도록 보안 연결을 통해 웹 기반 설치 \n"
            "마법사에 연결하는 것이 좋습니다. 이렇게 하려면 다음 명령을 실행합니다. \n"
            "installer_file_name --web-interface --ssl-cert \n"
            "/root/my_server_cert.pem \n"
            "여기서 /root/my_server_cert.pem은 패널에 대한 연결을 보호하는 데 사용할 \n"
            "SSL 인증서 파일의 경로입니다. \n"
            "이 인증서는 인증 기관에서 구입한 유효한 SSL 인증서이거나 \n"
            "자체 서명된 SSL 인증서여야 합니다. \n"
            "보안 위험을 이해하고 보안 연결을 사용하지 않으려면 \n"
            "다음 명령을 실행합니다. installer_file_name --web-interface --without-ssl \n"),
    KW_TEXT("err_param_invalid", "'%s' 설정을 잘못된 값('%s')으로 적용할 수 없습니다."),
    KW_TEXT("err_params_file_target", "빌드 설명에 지정된 매개 변수 파일 %s이(가) 거부되었습니다. 이 파일은 \"..\"이 없는 절대 경로여야 하며 디렉터리, 심볼 링크 또는 특수 파일이 아니어야 합니다."),
    KW_TEXT("param_path_not_valid", "잘못된 경로 이름을 지정했습니다."),
    KW_TEXT("param_path_not_full", "지정한 경로가 전체 경로가 아닙니다. 전체 경로를 지정하십시오."),
    KW_TEXT("param_path_not_directory", "지정된 경로가 디렉터리가 아닙니다."),
    KW_TEXT("param_path_contains_invalid_characters", "지정한 경로에 지원되지 않는 문자가 있습니다. 라틴 문자만 지원됩니다."),
    KW_TEXT("param_path_not_exists", "지정한 경로가 없습니다."),
    KW_TEXT("param_password_too_short", "지정한 암호가 너무 짧습니다. 암호는 %s자 이상이어야 합니다."),
    KW_TEXT("param_password_too_long", "지정한 암호가 너무 깁니다. 암호는 %s자 이하여야 합니다."),
    KW_TEXT("param_password_contains_invalid_characters", "지정한 암호에 지원되지 않는 기호가 있습니다."),
    KW_TEXT("param_password_policy_not_valid", "잘못된 암호 이름을 지정했습니다."),
    KW_TEXT("param_password_policy_too_short", "지정한 암호가 너무 짧아서 암호 정책 요구 사항을 충족하지 못합니다."),
    KW_TEXT("param_password_policy_too_long", "지정한 암호가 너무 길어서 암호 정책 요구 사항을 충족하지 못합니다."),
    KW_TEXT("param_password_policy_too_simple", "지정한 암호가 충분히 복잡하지 않아서 암호 정책 요구 사항을 충족하지 못합니다."),
    KW_TEXT("param_password_validation_failed", "알 수 없는 이유로 지정한 암호의 유효성을 검사할 수 없습니다."),
    KW_TEXT("err_examine_stopped",
            " \n"
            "발견된 모든 문제를 해결하고 Korvu Installer를 다시 실행하십시오."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode", "--installation-type Custom은 비대화식 모드에서 허용되지 않습니다. 사용자 지정 설치를 수행하려면 --install-component 옵션을 사용하십시오."),
    KW_TEXT("err_not_root", "Korvu Installer는 루트 권한으로 실행해야 합니다."),
    KW_TEXT("err_retry_arg", "%s 옵션의 인수가 잘못됨: 양의 정수여야 함"),
    KW_TEXT("err_no_installed_product", "시스템에 설치된 제품이 없습니다. 설치를 계속하지 않습니다."),
    KW_TEXT("err_cmd_upgrade_no_smth", "'upgrade' 명령을 사용하려면 릴리스를 명시적으로 지정해야 합니다. "),
    KW_TEXT("err_cmd_upgrade_no_product", "먼저 위 표나 'list' 명령 출력에서 업그레이드할 제품의 ID를 명령줄에 추가하십시오."),
    KW_TEXT("err_cmd_upgrade_no_release", "명령줄에 제품 ID와 릴리스 버전이 모두 있거나 릴리스 ID가 있어야 합니다. 가능한 값은 위 표나 'list' 명령의 출력을 참조하십시오."),
    KW_TEXT("err_opt_conflict", "'--%s' 옵션과 '--%s' 옵션은 함께 지정할 수 없습니다."),
    KW_TEXT("err_opt_requires", "'--%s' 옵션을 사용하려면 '--%s' 옵션을 지정해야 합니다."),
    KW_TEXT("err_opt_list_requires_exact_release", "--presets, --components 및 --options 옵션을 사용하려면 릴리스 ID나 제품 ID 및 버전으로 정확한 릴리스를 지정해야 합니다."),
    KW_TEXT("err_opt_version_requires_prod_id", "릴리스를 지정하려면 버전 '%s'과(와) 함께 제품 ID를 지정해야 합니다."),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "'%s' 버전의 릴리스를 '%s' 제품에서 찾을 수 없습니다."),
    KW_TEXT("err_opt_no_rel_id", "ID가 '%s'인 릴리스를 찾을 수 없습니다."),
    KW_TEXT("err_opt_only_prod_id_selector", "'%s' 명령에는 제품 ID 선택 항목만 허용됩니다."),
    KW_TEXT("err_opt_no_installed_prods", "아직 설치된 제품이 없습니다. 먼저 'install' 명령을 사용하여 제품을 설치하십시오."),
    KW_TEXT("err_opt_panel_only_requires_korvu", "--panel-only 옵션을 사용하려면 제품 ID 선택 항목이 '%s'이어야 합니다. 지정한 값: '%s'"),
    KW_TEXT("err_opt_need_prod_id", "명령줄에 제품 ID 선택 항목을 추가하여 변경할 제품을 지정하십시오. 현재 설치된 제품은 다음과 같습니다: %s."),
    KW_TEXT("err_opt_unknown_names", "릴리스 %s에는 다음 이름의 구성 요소, 사전 설정 또는 설정이 없습니다: %s.\n유효한 이름: %s."),
    KW_TEXT("err_pkg_left_installed", "제거하도록 지정한 구성 요소의 패키지 %s이(가) 아직 시스템에 남아 있습니다(dpkg 상태 %s)."),
    KW_TEXT("err_opt_unknown_command",
            "알 수 없는 명령: %s \n"
            "사용 가능한 명령 목록을 보려면 인수 없이 'help' 명령을 사용하십시오."),
    KW_TEXT("err_opt_parse_add", "이 명령에 사용할 수 있는 옵션에 대한 자세한 내용을 보려면 'help %s -v' 옵션과 함께 Korvu Installer를 실행하십시오."),
    KW_TEXT("err_opt_selector_no_match", "'%s' 선택 항목이 어떤 제품 ID, 릴리스 ID, 릴리스 계층 또는 릴리스 버전과도 일치하지 않습니다. "),
    KW_TEXT("err_opt_selector_ambigous", "'%s' 선택 항목이 불분명합니다. "),
    KW_TEXT("err_opt_selector_use_list", "알려진 개체를 나열하려면 'list' 또는 'list-all' 명령을 사용하십시오."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "여러 제품을 한 번에 선택할 수 없습니다: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "여러 릴리스 ID를 한 번에 선택할 수 없습니다: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "여러 버전을 한 번에 선택할 수 없습니다: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version", "릴리스 ID '%s'과(와) 버전 '%s'을(를) 동시에 선택할 수 없습니다. "),
    KW_TEXT("err_opt_selector_only_one", "명령줄에 그중 하나만 지정하십시오."),
    KW_TEXT("err_opt_show_options_wo_components", "--show-options 옵션은 --show-components에만 사용할 수 있습니다."),
    KW_TEXT("err_opt_repatch_skip_patch_conflict", "--reinstall-patch(또는 --repatch)와 --skip-patch 옵션은 함께 사용할 수 없습니다."),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything", "--interactive-uninstall 옵션은 --remove-everything에만 사용할 수 있습니다."),
    KW_TEXT("err_prod_ver_already_installed", "%s 버전의 '%s' 제품이 이미 설치되어 있습니다. 제품을 업데이트하려면 'update' 명령을 사용하고, 추가 구성 요소를 설치하려면 'add' 명령을 사용하십시오."),
    KW_TEXT("err_start_remote_monitor_server", "설치 상태를 보고하는 서버를 시작하지 못했습니다."),
};

}  // namespace

// Builds the first exported table from the array chunk1 and its row count. The count, sizeof
// chunk1 / sizeof chunk1[0], is worked out at compile time from the array itself, so adding or
// deleting a KW_TEXT row updates it with no other edit. The division only gives a row count while
// chunk1 is a real array; on a pointer it would measure the pointer instead. chunk1 sits in the
// anonymous namespace with static storage, so it lasts for the whole program, and this table is
// the only way code outside this file can reach its rows.
const MessageTable locale_tables::ko_KR_1{chunk1, sizeof chunk1 / sizeof chunk1[0]};
// Uses the same pattern for the web-page texts in chunk2. C++ does not allow a zero-length array,
// so each chunk must keep at least one row for these lines to compile. Several chunk2 rows, such
// as web_iup_cancel_confirm and web_ac_cancel_confirm, write the escape with a doubled backslash.
// Their stored strings therefore hold a backslash followed by the letter n rather than a line
// break, unlike the single-backslash newlines used in the other chunks.
const MessageTable locale_tables::ko_KR_2{chunk2, sizeof chunk2 / sizeof chunk2[0]};
// Uses the same pattern for chunk3, which holds the error texts and the checks of component
// settings. The key err_rc_param appears both here and in chunk1 with identical Korean text. Its
// wording is therefore the same whichever of the two tables supplies it.
const MessageTable locale_tables::ko_KR_3{chunk3, sizeof chunk3 / sizeof chunk3[0]};

// This member of the nested messages_rep type passes the first Korean table to overlay and does
// nothing else. Each loader names exactly one table, so chunks can be applied one at a time.
// Nothing in these functions links the three loads together or fixes the order in which they run.
void Messages::messages_rep::load_ko_KR_1() { overlay(locale_tables::ko_KR_1); }
// Applies the web-page texts from chunk2. Like the other two loaders, it returns void and does no
// work beyond the single overlay call.
void Messages::messages_rep::load_ko_KR_2() { overlay(locale_tables::ko_KR_2); }
// Applies the error and setting-check texts from chunk3. The table objects and the loaders are
// defined side by side in this file. To change which chunk a loader applies, change the
// locale_tables member named in its body.
void Messages::messages_rep::load_ko_KR_3() { overlay(locale_tables::ko_KR_3); }
