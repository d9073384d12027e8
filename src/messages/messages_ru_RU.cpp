// Texts of the ru_RU locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    KW_TEXT("usage_header",
            "Использование: installer [ОПЦИИ]\n\n"
            "Вызовите установщик Korvu без опций, чтобы запустить его в интерактивном режиме.\n\n"),
    KW_TEXT("usage_download",
            " Опции скачивания:\n"
            "    --source <URL или абсолютный путь>\n"
            "                         Устанавливать из указанного источника: URL зеркала или\n"
            "                         абсолютный путь к папке, в которой находится файл\n"
            "                         products.inf3 верхнего уровня.\n"
            "                         Примеры:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <папка>     Хранить временные скачанные файлы в указанной папке.\n"
            "                         Пример:\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <число>\n"
            "                         Максимальное число повторных попыток скачивания.\n\n"),
    KW_TEXT("usage_proxy",
            " Опции прокси-сервера:\n"
            "    --proxy-host <host>  Доменное имя или IP-адрес прокси-сервера HTTP(S).\n\n"
            "    --proxy-port <port>  Номер порта прокси-сервера.\n\n"
            "    --proxy-user <user>  Имя пользователя для авторизации на прокси-сервере.\n\n"
            "    --proxy-password <password>\n"
            "                         Пароль для авторизации на прокси-сервере.\n\n"),
    KW_TEXT("usage_selectors",
            " Опции выбора продукта и его версии:\n"
            "    --select-product-id <код продукта>\n"
            "                         Выбрать продукт по его коду. Чтобы увидеть список кодов\n"
            "                         продуктов, запустите установщик с опцией\n"
            "                         --show-all-releases. Порядок опций важен: эта опция\n"
            "                         должна стоять перед --select-release-id,\n"
            "                         --select-release-latest или --select-release-current.\n\n"
            "    --select-release-id <код выпуска>\n"
            "                         Выбрать версию продукта по коду выпуска.\n\n"
            "    --select-release-latest\n"
            "                         Выбрать последнюю версию продукта, доступную для этой\n"
            "                         операционной системы в выбранных уровнях выпусков.\n\n"
            "    --select-release-current\n"
            "                         Выбрать установленную версию продукта.\n\n"
            "    --tier <tiers>       Показывать и выбирать только версии указанных через\n"
            "                         запятую уровней выпусков.\n"
            "                         Пример:\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       Не отбирать версии по уровням выпусков. Начиная с\n"
            "                         версии 3.11 установщика Korvu каждая версия продукта\n"
            "                         относится к одному или нескольким уровням выпусков. По\n"
            "                         умолчанию показываются только последние версии уровней\n"
            "                         \"stable,release,current\" и установленная версия.\n\n"),
    KW_TEXT("usage_install",
            " Опции установки продуктов и компонентов:\n"
            "    --installation-type <type name>\n"
            "                         Установить заранее определенный набор компонентов.\n"
            "                         Используйте эту опцию только при первой установке\n"
            "                         продукта.\n"
            "                         Примеры:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <код компонента>\n"
            "                         Установить указанный компонент. Используйте эту опцию\n"
            "                         при первой установке продукта со всеми перечисленными\n"
            "                         компонентами или чтобы добавить компоненты к\n"
            "                         установленному продукту.\n"
            "                         Примеры:\n"
            "                           Установить Korvu 12.5.30 с компонентами panel,\n"
            "                           phpgroup и web-hosting:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Добавить компонент java к установленному Korvu:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <имя_параметра>=<значение_параметра>\n"
            "                         Изменить параметр компонента. Чтобы увидеть доступные\n"
            "                         параметры, запустите установщик с опцией\n"
            "                         --show-options.\n\n"),
    KW_TEXT("usage_remove",
            " Опции удаления продуктов и компонентов:\n"
            "    --remove-component <код компонента>\n"
            "                         Удалить указанный компонент.\n"
            "                         Примеры:\n"
            "                           Удалить компонент horde:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           Заменить qmail на postfix:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  Удалить все компоненты выбранной версии, то есть\n"
            "                         удалить продукт.\n"
            "                         Пример:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " Опции обновления и перехода на новую версию продукта:\n"
            "    --upgrade-installed-components\n"
            "                         Обновить установленные компоненты выбранной версии\n"
            "                         продукта или перевести их на новую версию.\n"
            "                         Примеры:\n"
            "                           Установить последние обновления установленной версии:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Перейти на Korvu 12.5.30:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    Принудительно переустановить исправление выбранных\n"
            "                         продуктов при их обновлении.\n"
            "                         Пример:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " Опции подавления предупреждений:\n"
            "    --no-space-check     Устанавливать, даже если не хватает свободного места на\n"
            "                         диске.\n\n"
            "    --skip-components-check\n"
            "                         Не запускать сценарии проверки окружения, включая\n"
            "                         проверку перед переходом на новую версию. Используйте в\n"
            "                         автоматическом режиме.\n\n"),
    KW_TEXT("usage_list",
            " Опции вывода сведений о содержимом источника установки:\n"
            "    --show-releases      Показать версии продуктов, доступные для этой\n"
            "                         операционной системы: коды выпусков, описания и уровни.\n"
            "                         Первый столбец - код продукта для --select-product-id,\n"
            "                         второй - код выпуска для --select-release-id, а уровни\n"
            "                         подходят для --tier.\n\n"
            "    --show-all-releases  Показать все версии продуктов в источнике установки в\n"
            "                         том же формате.\n\n"
            "    --show-os-list       Показать операционные системы, которые поддерживает\n"
            "                         источник установки.\n\n"
            "    --show-installation-types\n"
            "                         Показать типы установки выбранной версии продукта.\n\n"
            "    --show-components    Показать имена, состояние установки и описания\n"
            "                         компонентов. Используйте эти имена с опциями\n"
            "                         --install-component и --remove-component.\n\n"
            "    --show-options       Использовать только вместе с --show-components:\n"
            "                         показать параметры установки компонентов.\n\n"
            "    --show-packages      Не выполнять операцию, а показать пакеты, которые будут\n"
            "                         установлены, обновлены или удалены, с пометками [I],\n"
            "                         [U] и [R] соответственно.\n\n"),
    KW_TEXT("usage_automation",
            " Опции взаимодействия с другими программами и автоматического обновления:\n"
            "    --enable-xml-output  Выводить все в формате XML. В этом режиме код\n"
            "                         завершения всегда равен нулю, а все ошибки сообщаются\n"
            "                         внутри XML.\n\n"
            "    --query-status       Сообщить, работает ли установщик Korvu: пока он работает,\n"
            "                         ответ начинается с \"BUSY:\" (статус XML \"query_busy\"),\n"
            "                         а код завершения в обоих случаях равен 0.\n\n"
            "    --check-updates      Показать выпуски, до которых можно обновить\n"
            "                         установленную версию.\n"
            "                         Пример:\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          Выполнять установку в активном режиме, а не в фоне.\n\n"),
    KW_TEXT("usage_web",
            " Опции веб-интерфейса:\n"
            "    --web-interface      Открыть веб-помощник установки в браузере.\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         Защищать соединения сертификатом из указанного файла.\n\n"
            "    --without-ssl        Не защищать соединения с веб-помощником.\n\n"),
    KW_TEXT("usage_override",
            " Опции замены определенных параметров операционной системы:\n"
            "    --override-os-name <arg>\n"
            "                         Заменить определенное имя операционной системы.\n\n"
            "    --override-os-vendor <arg>\n"
            "                         Заменить определенного поставщика операционной системы.\n\n"
            "    --override-os-version <arg>\n"
            "                         Заменить определенную версию операционной системы.\n\n"
            "    --override-os-arch <arg>\n"
            "                         Заменить определенную архитектуру операционной системы.\n\n"
            "    --override-environment <arg>\n"
            "                         Заменить определенное окружение. Возможные значения:\n"
            "                         'dedicated' и 'qv'.\n\n"),
    KW_TEXT("usage_console",
            " Опции интерактивного консольного интерфейса:\n"
            "    --no-clear           Не очищать экран при переходе между страницами\n"
            "                         помощника.\n\n"),
    KW_TEXT("usage_feedback",
            " Опции обратной связи:\n"
            "    --enable-feedback    Включить автоматическую отправку отчетов о проблемах,\n"
            "                         возникающих при установке, обновлении и использовании\n"
            "                         продукта. Действует для всех последующих операций.\n\n"
            "    --disable-feedback   Отключить автоматическую отправку отчетов о проблемах,\n"
            "                         возникающих при установке, обновлении и использовании\n"
            "                         продукта. Действует для всех последующих операций.\n\n"),
    KW_TEXT("usage_logging",
            " Опции журнала:\n"
            "    --notify-email <email>\n"
            "                         Адрес электронной почты, на который отправляются отчеты\n"
            "                         после того, как установщик Korvu завершит задачу.\n\n"
            "    --truncate-log       Очищать файл журнала при каждом запуске установщика\n"
            "                         Korvu.\n\n"
            "    --separate-log       Использовать новый файл журнала при каждом запуске\n"
            "                         установщика Korvu.\n\n"
            "    --debug              Записывать в файл журнала как можно больше\n"
            "                         подробностей.\n\n"),
    KW_TEXT("usage_help",
            " Опции получения сведений об установщике Korvu:\n"
            "    --version            Показать версию установщика Korvu.\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Показать эту страницу справки.\n\n"),
    KW_TEXT("usage_obsolete",
            " Устаревшие опции:\n"
            "    --disable-korvu-sys-updates\n"
            "                         Не использовать обновления операционной системы,\n"
            "                         поставляемые с продуктами.\n\n"
            "    --install-everything\n"
            "                         Установить все компоненты выбранной версии. Вместо\n"
            "                         этого используйте '--installation-type Full', если у\n"
            "                         продукта есть такой тип.\n\n"
            "    --mirror-os <id>     Создать зеркало пакетов для указанной операционной\n"
            "                         системы. Чтобы настроить зеркало, используйте\n"
            "                         инструмент, описанный здесь:\n"
            "                           https://kb.example.com/korvu/mirror-setup\n\n"
            "    --add-source <type,priority,url[,username,environment variable with password]>\n"
            "                         Добавить источник пакетов типа repodata или directory.\n"
            "                         Устарело: вместо этого настройте системный менеджер\n"
            "                         пакетов.\n\n"
            "    --show-additional-source-types\n"
            "                         Показать типы дополнительных источников пакетов.\n\n"
            "    --show-additional-sources\n"
            "                         Показать дополнительные источники пакетов.\n\n"
            "    --disable-major-updates\n"
            "                         В пакетном режиме устанавливать только исправления. По\n"
            "                         умолчанию выключено. Не рекомендуется.\n\n"
            "    --allow-kernel-install\n"
            "                         Разрешить обновление ядра, которое по умолчанию не\n"
            "                         выполняется. Новое ядро устанавливается рядом со\n"
            "                         старым.\n\n"
            "    --install-system-only\n"
            "                         Установить только системные пакеты, которые нужны\n"
            "                         продукту. Для современных версий продукта пакеты\n"
            "                         продукта всегда устанавливаются тоже.\n\n"),
    KW_TEXT("usage_end",
            "Справку по интерфейсу на основе команд можно получить командой 'installer help'.\n"
            "Если эта команда не выполняется, скачайте последнюю версию установщика Korvu с\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Использование: installer КОМАНДА [ОПЦИИ]\n\n"
            "Установка, обновление или переход на новую версию Korvu.\n"
            "Если команда не указана, установщик Korvu запускается в интерактивном режиме.\n\n"
            "Команды:\n"
            "    list      Показать доступные продукты, выпуски, компоненты или шаблоны\n"
            "    list-all  Показать все продукты и выпуски\n"
            "    install   Установить продукт\n"
            "    update    Обновить установленный продукт\n"
            "    add       Добавить компоненты к установленному продукту\n"
            "    remove    Удалить компоненты из установленного продукта\n"
            "    upgrade   Перевести установленный продукт на новую версию\n"
            "    version   Показать сведения о версии установщика Korvu\n"
            "    help      Показать справку по команде или список всех команд\n\n"
            "Подробнее о конкретной команде: 'installer help КОМАНДА'.\n"
            "Расширенный интерфейс на основе опций: 'installer --help-options'.\n"),
    KW_TEXT("usage_cmd_prefix", "Использование: installer "),
    KW_TEXT("usage_cmd_version", "Показать сведения о версии установщика Korvu."),
    KW_TEXT("usage_cmd_help", "Показать справку по команде или список всех команд."),
    KW_TEXT("usage_cmd_list_all", "Показать все продукты и выпуски, доступные в источнике установки."),
    KW_TEXT("usage_cmd_list", "Показать доступное для текущей ОС: продукты, выпуски, компоненты или шаблоны."),
    KW_TEXT("usage_cmd_list_tail",
            "Примеры:\n"
            "  Показать доступные продукты:\n"
            "    list\n"
            "  Показать последние доступные выпуски Korvu с уровнями по умолчанию:\n"
            "    list %1%\n"
            "  Показать все доступные выпуски Korvu:\n"
            "    list %1% all\n"
            "  Показать последний доступный предварительный выпуск Korvu (уровень 'testing'):\n"
            "    list %1% testing\n"
            "  Показать компоненты Korvu %2% (выбор по коду продукта и версии):\n"
            "    list %1% %2%\n"
            "  Показать шаблоны установки Korvu %2% (выбор по коду выпуска):\n"
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Установить продукт с определенным набором компонентов."),
    KW_TEXT("usage_cmd_install_tail",
            "Примеры:\n"
            "  Установить рекомендуемый набор компонентов последнего общедоступного\n"
            "  выпуска Korvu:\n"
            "    install\n"
            "  Установить последний доступный предварительный выпуск Korvu:\n"
            "    install testing\n"
            "  Установить Korvu %2% (выбор по версии):\n"
            "    install %1% %2%\n"
            "  Установить полный набор компонентов Korvu без поддержки Java и веб-почты Horde\n"
            "  (выпуск выбран по коду):\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Перевести установленный продукт на новую версию."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Примеры:\n"
            "  Перейти на Korvu %2% (выбор по коду продукта и версии):\n"
            "    upgrade %1% %2%\n"
            "  Перейти на Korvu %2% (выбор по коду выпуска):\n"
            "    upgrade %3%\n"
            "  Перейти на последний доступный стабильный выпуск Korvu:\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Обновить установленный продукт и применить последнюю версию исправления."),
    KW_TEXT("usage_cmd_update_tail",
            "Примеры:\n"
            "  Установить последние доступные обновления для всех установленных продуктов:\n"
            "    update\n"
            "  Обновить установленный Korvu и применить последнюю версию исправления:\n"
            "    update %1%\n"
            "  Обновить Korvu и переустановить последнюю версию исправления:\n"
            "    update %1% --repatch\n"
            "  Установить только обновления Korvu и по возможности не обновлять другие\n"
            "  службы, которыми управляет Korvu (только для продукта '%1%'):\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Добавить компоненты к установленному продукту."),
    KW_TEXT("usage_cmd_remove", "Удалить компоненты из установленного продукта."),
    KW_TEXT("usage_cmd_add_remove_tail", "ПРОДУКТ нужно указать, если установлено больше одного продукта.\n"),
    KW_TEXT("usage_selector",
            "Каждый ПЕРЕКЛЮЧАТЕЛЬ - одно из следующего:\n"
            "  код продукта,     например, '%1%'\n"
            "  уровень выпуска,  например, 'stable' или 'all' без отбора по уровню\n"
            "  версия выпуска,   например, '%2%'\n"
            "  код выпуска,      например, '%3%'\n\n"
            "Используйте команду 'list', чтобы посмотреть допустимые значения.\n"),
    KW_TEXT("usage_components",
            "Опции, принимающие КОМПОНЕНТЫ, допускают несколько значений.\n"
            "Все следующие примеры допустимы:\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "ПРОДУКТ представляет собой выбор кодов продуктов, например, '%1%'.\n"
            "Используйте команду 'list', чтобы посмотреть действительные коды продуктов.\n"),
    KW_TEXT("usage_verbose",
            "Чтобы увидеть полный список доступных опций, добавьте в командную строку '--verbose' или '-v'."),
    KW_TEXT("usage_hdr_command_opts", "Опции команды"),
    KW_TEXT("usage_hdr_general_opts", "Общие параметры"),
    KW_TEXT("usage_hdr_download_opts", "Опции скачивания"),
    KW_TEXT("usage_hdr_proxy_opts", "Опции прокси"),
    KW_TEXT("usage_hdr_patch_opts", "Опции исправлений"),
    KW_TEXT("usage_hdr_skip_opts", "Опции отключения отдельных действий"),
    KW_TEXT("usage_hdr_env_opts", "Опции замены определенных параметров операционной системы"),
    KW_TEXT("usage_opt_source",
            "Источник установки: URL зеркала или абсолютный путь к папке с файлом products.inf3 верхнего уровня"),
    KW_TEXT("usage_opt_target", "Папка для временных скачанных файлов"),
    KW_TEXT("usage_opt_tries", "Максимальное число повторных попыток скачивания"),
    KW_TEXT("usage_opt_ext", "URL каталога расширений Korvu"),
    KW_TEXT("usage_opt_proxy_host", "Доменное имя или IP-адрес прокси-сервера HTTP(S)"),
    KW_TEXT("usage_opt_proxy_port", "Номер порта прокси-сервера"),
    KW_TEXT("usage_opt_proxy_user", "Имя пользователя прокси-сервера"),
    KW_TEXT("usage_opt_proxy_pass", "Пароль пользователя прокси-сервера"),
    KW_TEXT("usage_opt_repatch", "Принудительно применить последнюю версию исправления заново"),
    KW_TEXT("usage_opt_skip_patch", "Не применять исправление"),
    KW_TEXT("usage_opt_skip_examine", "Не запускать сценарии проверки окружения и состояния продукта"),
    KW_TEXT("usage_opt_skip_gpg", "Не проверять подписи GPG пакетов"),
    KW_TEXT("usage_opt_skip_cleanup", "Не очищать репозитории пакетов при выходе"),
    KW_TEXT("usage_opt_no_self_upgrade",
            "Запретить установщику Korvu обновлять себя или возвращаться к более старой версии"),
    KW_TEXT("usage_opt_help", "Показать эту справку"),
    KW_TEXT("usage_opt_xml",
            "Выводить в формате XML. В этом режиме код завершения всегда равен нулю, а все ошибки сообщаются внутри XML"),
    KW_TEXT("usage_opt_debug", "Записывать в файл журнала как можно больше подробностей"),
    KW_TEXT("usage_opt_truncate_log", "Очищать файл журнала при каждом запуске установщика Korvu"),
    KW_TEXT("usage_opt_separate_log", "Использовать новый файл журнала при каждом запуске установщика Korvu"),
    KW_TEXT("usage_opt_email",
            "Адрес электронной почты, на который отправляется отчет после завершения работы установщика Korvu"),
    KW_TEXT("usage_opt_verbose", "Сделать справку более подробной"),
    KW_TEXT("usage_opt_completion", "Вывести список опций в машиночитаемом виде вместо справки по команде"),
    KW_TEXT("usage_opt_override_os_name", "Заменить определенное имя операционной системы"),
    KW_TEXT("usage_opt_override_os_vendor", "Заменить определенного поставщика операционной системы"),
    KW_TEXT("usage_opt_override_os_version", "Заменить определенную версию операционной системы"),
    KW_TEXT("usage_opt_override_os_arch", "Заменить определенную архитектуру операционной системы"),
    KW_TEXT("usage_opt_override_env", "Заменить определенное окружение (возможные значения: 'dedicated', 'qv')"),
    KW_TEXT("usage_opt_list_presets", "Показать имена доступных шаблонов установки"),
    KW_TEXT("usage_opt_list_components", "Показать доступные компоненты и состояние их установки"),
    KW_TEXT("usage_opt_list_options", "Показать доступные параметры установки каждого компонента"),
    KW_TEXT("usage_opt_dry_run",
            "Не выполнять операцию, а показать пакеты, которые будут установлены, обновлены или удалены, с пометками [I], [U] и [R] соответственно"),
    KW_TEXT("usage_opt_install_preset",
            "Установить заранее определенный набор компонентов. Чтобы посмотреть доступные шаблоны, используйте команду 'list' с опцией '--presets'"),
    KW_TEXT("usage_opt_install_with", "Добавить компоненты к выбранному шаблону"),
    KW_TEXT("usage_opt_install_without", "Исключить компоненты из выбранного шаблона"),
    KW_TEXT("usage_opt_install_components", "Установить указанные компоненты"),
    KW_TEXT("usage_opt_install_options",
            "Изменить параметры компонентов продукта. Чтобы посмотреть доступные параметры, используйте команду 'list' с опцией '--options'"),
    KW_TEXT("usage_opt_update_panel_only",
            "Обновить только пакеты Korvu и по возможности не обновлять сторонние службы"),
    KW_TEXT("usage_opt_addremove_components", "Добавить или удалить указанные компоненты"),
    KW_TEXT("question_continue", "Продолжить?"),
    KW_TEXT("wizard_current_settings", "Текущие настройки:"),
    KW_TEXT("wizard_no_item_num", "В списке нет элемента с таким номером."),
    KW_TEXT("wizard_no_such_file", "Нет такого файла или папки"),
    KW_TEXT("yesno_retry", "Введите Y в значении \"да\" или N в значении \"нет\""),
    KW_TEXT("message_press_enter", "(нажмите Enter, чтобы продолжить)"),
    KW_TEXT("message_enter_url", "Введите URL: "),
    KW_TEXT("kernel_in_install_list", "Требуется установка нового ядра.\n"),
    KW_TEXT("kernel_update_question",
            "Установить новое ядро системы?\n"
            "После установки нового ядра потребуется перезапуск системы."),
    KW_TEXT("wizard_legend_header", "Доступные действия:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Далее"),
    KW_TEXT("wizard_legend_b_back", "(B) Назад"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Отменить установку"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Показать дополнительные настройки"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Выбрать все"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Снять выбор со всех"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Далее с указанием параметров всех компонентов"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Далее без указания параметров"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Далее с указанием только незаданных параметров"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Заново задать параметры всех компонентов"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Заново задать только что введенные значения"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Показать список пакетов"),
    KW_TEXT("wizard_prompt_action", "Выберите действие"),
    KW_TEXT("wizard_prompt_action_retry", "Введите один из символов, указанных выше"),
    KW_TEXT("wizard_prompt_action_or_number", "Выберите действие или номер"),
    KW_TEXT("wizard_prompt_action_or_number_retry", "Введите номер или символ действия, указанный выше"),
    KW_TEXT("wizard_prompt_number", "Выберите номер"),
    KW_TEXT("wizard_prompt_number_retry", "Чтобы выбрать элемент, введите номер из списка выше"),
    KW_TEXT("hello_page_hdr",
            "Помощник установки и обновления Korvu проведет вас\n"
            "через процесс установки или обновления."),
    KW_TEXT("hello_page_body",
            "------ ВАЖНО ------\n\n"
            "* Новую установку продуктов следует выполнять только на чистых серверах.\n\n"
            "* Перед обновлением Korvu сделайте резервную копию данных.\n\n"
            "* Используя этого помощника, вы соглашаетесь с условиями, опубликованными по адресу\n"
            "  https://www.example.com/legal/terms\n"
            "  и с лицензионным соглашением с конечным пользователем Korvu.\n"),
    KW_TEXT("source_product_source", " Устанавливать продукты из: "),
    KW_TEXT("source_target_dir", " Хранить скачанные файлы в: "),
    KW_TEXT("source_from_korvu", "официальный сервер обновлений Korvu"),
    KW_TEXT("source_from_network", "другой сетевой ресурс"),
    KW_TEXT("source_from_local", "локальный носитель"),
    KW_TEXT("proxy_no_proxy", " Не использовать прокси."),
    KW_TEXT("proxy_proxy_host", " Использовать прокси по адресу (host:port) "),
    KW_TEXT("proxy_no_auth", " Не использовать авторизацию на прокси"),
    KW_TEXT("proxy_auth", " Авторизоваться на прокси как пользователь "),
    KW_TEXT("settings_download_retries", " Максимальное число повторных попыток скачивания: "),
    KW_TEXT("settings_page_hdr", "Дополнительные настройки"),
    KW_TEXT("settings_page_body",
            "Расположение пакетов продукта, папку для скачанных файлов, прокси-сервер и\n"
            "настройки скачивания можно задать в командной строке или в файле\n"
            "конфигурации:\n\n"
            " Командная строка           | Файл конфигурации          | Назначение\n"
            " ---------------------------+----------------------------+---------------------\n"
            " --source <URL или путь>    | SOURCE = <URL или путь>    | источник установки\n"
            " --target <папка>           | TARGET = <папка>           | папка для загрузок\n"
            " --proxy-host <хост>        | PROXY_HOST = <хост>        | домен или IP прокси\n"
            " --proxy-port <порт>        | PROXY_PORT = <порт>        | порт прокси\n"
            " --proxy-user <имя>         | PROXY_USER = <имя>         | пользователь прокси\n"
            " --proxy-password <пароль>  | PROXY_PASSWORD = <пароль>  | пароль прокси\n"
            " --download-retry-count <N> | DOWNLOAD_RETRY_COUNT = <N> | число повторов\n\n"
            "Чтобы изменить настройки, перезапустите установщик с новыми настройками.\n"
            "Опции командной строки описаны на странице, которую выводит '--help-options'.\n"),
    KW_TEXT("settings_page_cfg", "Расположение файла конфигурации установщика: "),
    KW_TEXT("question_show_settings",
            "Возможно, причина в проблеме с источником установки, соединением или настройками установщика.\n"
            "Установщик завершит работу из-за неустранимой ошибки.\n"
            "Просмотреть текущие настройки установщика и узнать, как их изменить?"),
    KW_TEXT("releases_page_hdr", "Выберите продукты для установки и их версии"),
    KW_TEXT("releases_page_body", "Доступны следующие версии продуктов:"),
    KW_TEXT("releases_no_avail",
            "Установка не будет продолжена, так как ваша операционная система\n"
            "\"%s\" не поддерживается.\n\n"
            "Полный список поддерживаемых операционных систем\n"
            "приведен в примечаниях к выпуску Korvu.\n"),
    KW_TEXT("releases_no_selected", "Не выбрана ни одна версия продукта."),
    KW_TEXT("releases_upgrade_request1", "Версия продукта "),
    KW_TEXT("releases_upgrade_request2",
            " уже установлена.\n"
            "Обновить ее до новой версии?"),
    KW_TEXT("insttypes_page_hdr", "Выберите тип установки"),
    KW_TEXT("insttypes_page_hdr1", "Выберите тип установки для %s"),
    KW_TEXT("insttypes_page_body", "Типы установки продукта:"),
    KW_TEXT("components_page_hdr", "Список основных компонентов"),
    KW_TEXT("components_page_hdr1", "Список основных компонентов для "),
    KW_TEXT("components_page_body1", "Показать компоненты продукта:"),
    KW_TEXT("components_page_body2", "Выберите компоненты %s, которые нужно установить:"),
    KW_TEXT("components_page_body3", "Выберите компоненты, которые нужно установить:"),
    KW_TEXT("components_page_num_selected", "Выбрано компонентов: %s из %s"),
    KW_TEXT("components_page_bottom_toggle_components",
            "Введите номер, чтобы переключить соответствующий компонент."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Введите номер, чтобы переключить соответствующий компонент или открыть группу (помечена <+>)."),
    KW_TEXT("components_toggle_also", "Чтобы переключить состояние этого компонента, нужно также"),
    KW_TEXT("components_install_also", "установить или обновить следующие компоненты: "),
    KW_TEXT("components_remove_also", "удалить следующие компоненты: "),
    KW_TEXT("components_unmark_also", "снять выбор со следующих компонентов: "),
    KW_TEXT("components_install_remove_them", "Выполнить это?"),
    KW_TEXT("components_atleast_one", "Чтобы продолжить, выберите хотя бы один компонент."),
    KW_TEXT("components_deny_implicit_remove",
            "Чтобы удалить этот компонент, сначала нужно удалить компоненты, которые не могут быть удалены неявно: "),
    KW_TEXT("need_also_message", "Для выбранных компонентов потребуется установить пакеты следующих компонентов: \n"),
    KW_TEXT("need_also_remove_message",
            "Для выбранных компонентов потребуется удалить пакеты следующих компонентов: "),
    KW_TEXT("options_page_hdr", "Задание параметров компонентов"),
    KW_TEXT("options_page_body1", " компонентов, выбранных для установки, требуют задать некоторые параметры.\n"),
    KW_TEXT("options_page_body2", "Требуется задать параметры компонентов (%s).\n"),
    KW_TEXT("options_page_body3", "Теперь нужно задать каждый запрашиваемый параметр.\n"),
    KW_TEXT("options_page_body4", "Параметры всех компонентов уже заданы.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Компонент '%s': все обязательные параметры заданы.\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Компонент: %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Использовать все IP-адреса"),
    KW_TEXT("packages_page_hdr", "Подготовка системы к установке продукта"),
    KW_TEXT("packages_page_body_install",
            "Для правильной работы продукта требуется %s пакетов, которые\n"
            "не найдены в системе.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "Для установки продукта нужно обновить %s пакетов\n"
            "до новых версий.\n"),
    KW_TEXT("packages_page_body_remove", "%s пакетов установлены, но будут удалены.\n"),
    KW_TEXT("packages_install_kernel", "Предупреждение: требуется установить новое ядро системы."),
    KW_TEXT("packages_no_reqpackages", "Для установки выбранных компонентов дополнительные пакеты не требуются."),
    KW_TEXT("diskspace_page_hdr", "Определение объема свободного места на диске"),
    KW_TEXT("diskspace_page_required_in_dirs", "В папках требуется следующий объем места на диске:\n"),
    KW_TEXT("diskspace_page_total_required", "Всего требуется: %.2f Mб, доступно %.2f Mб.\n"),
    KW_TEXT("diskspace_page_need_free", "Нужно освободить %.2f Mб.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s: %.2f Mб.\n"),
    KW_TEXT("err_no_pagers", "Предупреждение: не найдена ни программа 'less', ни программа 'more'."),
    KW_TEXT("select_item_number", "Чтобы выбрать элемент, введите его номер"),
    KW_TEXT("retype_password", "Повторите пароль: "),
    KW_TEXT("ask_customer_feedback",
            "Хотите помочь Korvu делать продукты лучше, отправляя сведения \n"
            "о возникших проблемах, в том числе при установке и обновлении?"),
    KW_TEXT("Kitwright", "Установщик Korvu"),
    KW_TEXT("download_file", "Скачивается файл "),
    KW_TEXT("download_total_progress", "(%s из %s) "),
    KW_TEXT("download_retry_progress", " (повторная попытка %s из %s)"),
    KW_TEXT("download_completed", "завершено."),
    KW_TEXT("download_done", "готово."),
    KW_TEXT("download_retry", "%s. Повторная попытка через %s секунд..."),
    KW_TEXT("download_all_done", "Все файлы скачаны."),
    KW_TEXT("mu_patching_file", "Исправляется файл "),
    KW_TEXT("mu_executing", "Выполняется "),
    KW_TEXT("mu_total_progress", "(%s из %s) "),
    KW_TEXT("mu_all_done", "Все исправления применены."),
    KW_TEXT("progress_stage_init", "Установщик Korvu запущен"),
    KW_TEXT("progress_stage_prep", "Подготовка системы"),
    KW_TEXT("progress_stage_resolv", "Разрешение зависимостей пакетов"),
    KW_TEXT("progress_stage_download", "Скачивание пакетов"),
    KW_TEXT("process_update_yum", "Попытка обновить программу Yum..."),
    KW_TEXT("process_clean_space", "Удаление временных файлов..."),
    KW_TEXT("process_install_patches", "Установка исправлений..."),
    KW_TEXT("process_patches_installed", "Исправления успешно установлены."),
    KW_TEXT("process_done", "готово"),
    KW_TEXT("process_failed", "ошибка"),
    KW_TEXT("process_collecting_error_details", "Сбор сведений об ошибке в файл журнала..."),
    KW_TEXT("dpkg_register_new_arch", "Регистрация поддержки архитектуры %s"),
    KW_TEXT("process_apt_get_update", "Синхронизация индексных файлов пакетов Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Настройка источников zypper..."),
    KW_TEXT("process_restore_zypper_sources", "Восстановление источников zypper..."),
    KW_TEXT("status_not_locked", "Установщик Korvu не запущен."),
    KW_TEXT("status_locked_by_another", "Операция обновления заблокирована другим процессом обновления."),
    KW_TEXT("status_daemon_launched", "Демон установщика Korvu запущен."),
    KW_TEXT("status_busy", "Уже запущен другой экземпляр установщика Korvu."),
    KW_TEXT("status_daemon_launch_error",
            "Не удалось запустить веб-сервер. Причину можно найти в журнале установщика Korvu."),
    KW_TEXT("error_sys_stable", "Установлены не все пакеты."),
    KW_TEXT("error_sys_unsure",
            "Предупреждение! Установлены не все пакеты.\n"
            "Проверьте, работают ли службы системы."),
    KW_TEXT("error_sys_broken", "Внимание! Ваше программное обеспечение может не работать."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Попробуйте установить пакеты еще раз позже."),
    KW_TEXT("error_supp_none", "Устраните эту проблему и попробуйте установить пакеты еще раз."),
    KW_TEXT("error_supp_maybe",
            "Устраните эту проблему и попробуйте установить пакеты еще раз.\n"
            "Если вы не можете устранить проблему самостоятельно, обратитесь за помощью в службу технической поддержки продукта."),
    KW_TEXT("error_supp_need", "Обратитесь в службу технической поддержки продукта."),
    KW_TEXT("error_supp_contacts", "Связаться со службой технической поддержки можно следующими способами:\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Отправить запрос через веб-форму по адресу\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Отправить письмо по адресу\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Позвонить по телефону \n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space", "Предупреждение: не удалось определить объем свободного места на диске: "),
    KW_TEXT("err_send_mail", "Предупреждение: не удалось отправить отчет об установке по электронной почте."),
    KW_TEXT("user_canceled", "Прервано пользователем"),
    KW_TEXT("warn_signal_after_result", "Предупреждение: сигнал завершения (номер %s) получен после того, как был выдан результат выполнения; этот результат остается в силе."),
    KW_TEXT("not_canceled_yet", "Не удалось остановить фоновый процесс. Задача выполняется."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "Веб-интерфейс был запущен.\n"
            "  Откройте в браузере страницу %s.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout", " Установщик Korvu был закрыт из-за длительного бездействия."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Предупреждение: функция создания зеркал может быть удалена из будущих версий\n"
            "установщика Korvu. О том, как настроить зеркала с помощью программы rsync, см.\n"
            "статью базы знаний по адресу\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Нажмите ENTER для выхода..."),
    KW_TEXT("download_ext_catalog_feed", "Скачивание ленты каталога расширений..."),
    KW_TEXT("examine_presetup", "Проверка компонентов перед обновлением"),
    KW_TEXT("examine_postsetup", "Проверка компонентов после обновления"),
    KW_TEXT("examine_perform", "Запуск проверок компонентов..."),
    KW_TEXT("examine_unpassed", "При проверке компонентов обнаружена как минимум одна важная проблема:"),
    KW_TEXT("examine_skip_yesno",
            "Продолжение установки или обновления без устранения найденных\n"
            "проблем может повредить ваши данные.\n"),
    KW_TEXT("check_system_packages", "Проверка установленных пакетов... "),
    KW_TEXT("read_system_packages", "Получение сведений об установленных пакетах... "),
    KW_TEXT("hostname_check_failed",
            "Имя вашего хоста должно разрешаться в правильный IP-адрес сервера, если только вы не используете трансляцию сетевых адресов (NAT).\n\n"
            "Закройте установщик Korvu, устраните проблему с разрешением имени хоста\n"
            "и попробуйте выполнить установку еще раз.\n"
            "Можно пропустить проверку имени хоста и продолжить установку, однако\n"
            "в этом случае установщик не может гарантировать успешную установку.\n"),
    KW_TEXT("releases_reporter_no_updates", "Обновлений нет. У вас установлены последние версии компонентов."),
    KW_TEXT("releases_reporter_list_empty", "Подходящих версий продуктов нет."),
    KW_TEXT("components_allready_installed",
            "У вас уже установлены последние версии продукта(ов) и все выбранные компоненты.\n"
            "Установка не будет продолжена."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "Устанавливаемый продукт не поддерживает использование системных менеджеров пакетов\n"
            "(таких как yum и zypper).\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Удаление ненужных пакетов из системы..."),
    KW_TEXT("install_start", "Применение изменений к системе"),
    KW_TEXT("install_remove", "Удаляется пакет "),
    KW_TEXT("install_install_package", "Устанавливается пакет "),
    KW_TEXT("install_install_port", "Устанавливается порт "),
    KW_TEXT("install_upgrade_port", "Обновляется порт "),
    KW_TEXT("install_ok", "Изменения успешно применены."),
    KW_TEXT("install_error", "При установке возникли ошибки."),
    KW_TEXT("install_again",
            "Уведомление: пока установщик Korvu устанавливал пакеты, была выпущена новая сборка продукта.\n"
            "Установить ее?"),
    KW_TEXT("err_port_mtime", "Не удалось получить время создания порта из "),
    KW_TEXT("err_stat_file", "Не удалось получить сведения о файле %s: %s"),
    KW_TEXT("err_rm_tmpdir", "Предупреждение: не удалось удалить временную папку "),
    KW_TEXT("err_read_prodsinfo", "Не удалось прочитать сведения о продуктах из файла "),
    KW_TEXT("checking_comps_status", "Определение установленных компонентов продукта."),
    KW_TEXT("err_set_proxyvar", "Предупреждение: не удалось задать переменную окружения http_proxy."),
    KW_TEXT("checking_deps", "Проверка разрешения зависимостей пакетов."),
    KW_TEXT("installling_pkgs", "Установка пакетов"),
    KW_TEXT("searching_need_pkgs", "Определение пакетов, которые нужно установить."),
    KW_TEXT("installing_pkglist", "Устанавливаются следующие пакеты:"),
    KW_TEXT("err_no_librpm", "Ошибка: невозможно установить пакеты RPM без librpm."),
    KW_TEXT("err_comp_version", "Ошибка: не удалось определить версию установленного компонента "),
    KW_TEXT("err_apt_reference",
            "Предупреждение: файл конфигурации установщика Korvu содержит неверную ссылку\n"
            "на репозиторий пакетов APT. Поэтому зеркало этого репозитория создано не будет."),
    KW_TEXT("err_rc_param", "Неизвестный параметр в файле rc: "),
    KW_TEXT("warn_deprecated_option", "Предупреждение: опция командной строки или файла конфигурации '%s' устарела."),
    KW_TEXT("err_chk_md5", "Не удалось вычислить контрольную сумму файла "),
    KW_TEXT("new_build_avail", "Предупреждение: на сервере доступна новая сборка продукта."),
    KW_TEXT("read_dir_pkglist", "Чтение списка пакетов из папки "),
    KW_TEXT("read_dir_pkginfo", "Чтение сведений о пакетах из папки %s..."),
    KW_TEXT("qvagent_using", "Обнаружены контейнеры Qovara. Попытка подключиться к QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "Предупреждение: не удалось подключиться к QVAgent: "),
    KW_TEXT("err_qvagent_connect", "Предупреждение: не удалось подключиться к QVAgent."),
    KW_TEXT("qvagent_ready", "Подключение к QVAgent выполнено."),
    KW_TEXT("no_base_ob", "Предупреждение: на узле не найден шаблон OB для базового компонента."),
    KW_TEXT("std_tmpl_detected",
            "Предупреждение: невозможно установить продукт с помощью шаблонов OB, так как в контейнере найдены стандартные шаблоны."),
    KW_TEXT("installing_using_ob", "Установка выбранного компонента с помощью шаблонов OB."),
    KW_TEXT("qvagent_succeed", "QVAgent успешно установил пакеты."),
    KW_TEXT("err_qvagent_resp", "Предупреждение: от QVAgent получен неверно сформированный ответ."),
    KW_TEXT("reading_node_oblist", "Чтение списка шаблонов OB, доступных на узле..."),
    KW_TEXT("err_read_node_oblist", "Предупреждение: не удалось прочитать список шаблонов с узла."),
    KW_TEXT("reading_vps_oblist", "Чтение списка шаблонов, установленных в контейнере."),
    KW_TEXT("oblist_to_upgrade", "В контейнере будут обновлены следующие шаблоны:"),
    KW_TEXT("oblist_to_install", "В контейнер будут установлены следующие шаблоны:"),
    KW_TEXT("qvagent_new_packages", "В контейнер будут установлены следующие новые пакеты:"),
    KW_TEXT("ignored_hostname_chk",
            "Предупреждение: проверка имени хоста не пройдена.\n"
            "%s\n"
            "Имя вашего хоста должно разрешаться в правильный IP-адрес сервера, кроме\n"
            "случаев, когда вы используете трансляцию сетевых адресов (NAT).\n"
            "Установщик продолжит установку без проверки имени хоста,\n"
            "однако есть вероятность, что продукт будет установлен неправильно.\n"),
    KW_TEXT("added_comps_by_deps",
            "Следующие компоненты будут установлены, так как они нужны выбранным компонентам:"),
    KW_TEXT("removed_comps_by_deps",
            "Следующие компоненты будут удалены, так как они конфликтуют с компонентами, выбранными для установки, или требуют компоненты, выбранные для удаления:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s: не найдено подходящих решений\n"
            "для зависимости \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade", "Не удалось понизить версию пакета '%s' до %s: версия %s является текущей."),
    KW_TEXT("err_pkg_clash", "Пакеты \"%s\" и \"%s\" нельзя установить одновременно"),
    KW_TEXT("err_pkg_fileconfl", "из-за конфликта с файлом \"%s\""),
    KW_TEXT("err_pkg_depconfl", "так как \"%s\" конфликтует с \"%s\"."),
    KW_TEXT("pkg_select_reason", "Пакет \"%s\" выбран из-за следующих зависимостей:"),
    KW_TEXT("pkg_select_depend", "    \"%s\" из \"%s\""),
    KW_TEXT("deps_report_head", "Причиной сбоя установки может быть следующее:"),
    KW_TEXT("deps_long_report",
            "Обнаружены и другие проблемы. Подробности\n"
            "см. в файле журнала: %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Предупреждение: в списке источников APT обнаружены источники CD/DVD.\n"
            "Из-за этого установщик Korvu может зависнуть, когда APT попытается установить что-либо с CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "Доступные обновления не установлены, так как это крупные обновления, а их установка\n"
            "в пакетном режиме запрещена примененной опцией\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Вы действительно хотите удалить %s?"),
    KW_TEXT("confirm_uninstallation_title", "Удаление %s"),
    KW_TEXT("cancel_uninstallation", "Удаление отменено пользователем."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Переустановить старое исправление?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "Предупреждение: у вас установлено исправление новее, чем доступное в выбранном источнике установки. Переустановка или отказ от установки доступного исправления при обновлении компонентов продукта может нарушить работу продукта. Чтобы продукт работал после обновления, укажите источник установки с последними исправлениями (например, официальный). Рекомендуется отменить установку и перейти на источник установки с последними обновлениями."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "Чтобы принудительно переустановить старое исправление, можно использовать '%s'."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "%s можно обновить только до %s или более ранней версии. Если вы хотите перейти на последнюю версию, прочитайте следующую статью: %s"),
    KW_TEXT("os_win2003_not_supported",
            "Windows Server 2003 больше не поддерживается Korvu. Согласно политике жизненного цикла (https://www.example.com/legal/lifecycle-policy) рекомендуется использовать более новую версию операционной системы."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Windows Server 2008 больше не поддерживается Korvu. Согласно политике жизненного цикла (https://www.example.com/legal/lifecycle-policy) рекомендуется использовать более новую версию операционной системы. Чтобы перенести данные на сервер с более новой операционной системой, воспользуйтесь руководством по миграции: https://docs.example.com/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Windows Server 2008 больше не поддерживается Korvu. Согласно политике жизненного цикла (https://www.example.com/legal/lifecycle-policy) рекомендуется использовать более новую версию операционной системы."),
    KW_TEXT("comps_no_options", "Ни у одного из компонентов нет параметров установки."),
};

// Chunk 2: the web pages.
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Установщик Korvu"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Установить и обновить Korvu при помощи"),
    KW_TEXT("web_intro2", "Установщика Korvu"),
    KW_TEXT("web_language", "Язык"),
    KW_TEXT("web_user_notice",
            "Необходимо войти под учетной записью пользователя операционной системы. У этой учетной записи должно быть право на установку программ."),
    KW_TEXT("web_login", "Имя пользователя"),
    KW_TEXT("web_password", "Пароль"),
    KW_TEXT("web_submit_user", "Вход"),
    KW_TEXT("web_copyright_notice", "Все права защищены."),
    KW_TEXT("web_bad_login",
            "Не удалось выполнить вход. Проверьте, правильно ли введены имя пользователя и пароль и существует ли учетная запись в системе."),
    KW_TEXT("web_login_busy", "Слишком много входов из вашей сети ожидают проверки. Повторите попытку через несколько секунд."),
    KW_TEXT("web_wait_note", "Загрузка конфигурации системы... Это может занять несколько минут"),
    KW_TEXT("web_selfupgrade_prepare", "Скачивание новой версии установщика Korvu..."),
    KW_TEXT("web_selfupgrade_ready", "Установщик Korvu обновлен."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Эта страница автоматически обновится через некоторое время. <br>Если у вас возникли какие-либо сложности, воспользуйтесь этой "),
    KW_TEXT("web_selfupgrade_autorefresh2", "ссылкой"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Установка и обновление Korvu"),
    KW_TEXT("web_short_or_intro", "Установка Korvu или переход на новую версию"),
    KW_TEXT("web_summary_page", "Сводка"),
    KW_TEXT("web_preferences_page", "Источник обновлений и настройки установки"),
    KW_TEXT("web_ins_upg_product", "Установить продукт или перейти на новую версию"),
    KW_TEXT("web_ins_upg_product_rem", "Установить новый продукт или перевести существующий на новую версию"),
    KW_TEXT("web_update_components", "Обновить компоненты"),
    KW_TEXT("web_update_components_rem", "Обновить компоненты, для которых доступны обновления"),
    KW_TEXT("web_add_components", "Добавить компоненты"),
    KW_TEXT("web_add_components_rem", "Добавить компоненты к установленному продукту"),
    KW_TEXT("web_add_remove_components", "Добавить или удалить компоненты"),
    KW_TEXT("web_add_remove_components_rem", "Добавить или удалить компоненты установленного продукта"),
    KW_TEXT("web_products_summary", "Сводка по продуктам:"),
    KW_TEXT("web_product_upgrade_avail", "Последняя доступная версия:"),
    KW_TEXT("web_product_update_avail", "Доступны обновления компонентов"),
    KW_TEXT("web_product_not_installed", "Не установлен"),
    KW_TEXT("web_prodversion_details", "Подробнее"),
    KW_TEXT("web_product_details", "Описание продукта"),
    KW_TEXT("web_product_version", "Версия"),
    KW_TEXT("web_releases_no_avail",
            "Выбранный источник не содержит продуктов<br> для вашей операционной системы (%s).<br><br>Вы можете проверить <a href=\"preferences.html\">другой источник</a>.<br>"),
    KW_TEXT("web_kitwright_using", "Используя установщик Korvu, вы соглашаетесь с"),
    KW_TEXT("web_terms_conditions", "Условиями использования"),
    KW_TEXT("web_warn_server",
            "Сервер обновлений сейчас недоступен. Поэтому нельзя показать сведения о доступных и уже установленных продуктах и обновлениях, и нельзя выполнить никакие операции."),
    KW_TEXT("web_try_reconnect", "Попробуйте подключиться еще раз"),
    KW_TEXT("web_warn_server_or", ", или"),
    KW_TEXT("web_check_settings", "проверьте настройки сервера обновлений"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Источник Korvu и обновлений"),
    KW_TEXT("web_download_from", "Скачивать установочные файлы из"),
    KW_TEXT("web_official_server", "Официальный сервер обновлений Korvu"),
    KW_TEXT("web_mirror_server", "Сервер-зеркало"),
    KW_TEXT("web_local_media", "Локальный носитель"),
    KW_TEXT("web_storage_directory", "Хранить установочные файлы в папке"),
    KW_TEXT("web_mirror_url", "URL папки с файлом .inf3 "),
    KW_TEXT("web_local_path", "Абсолютный путь к файлу .inf3 "),
    KW_TEXT("web_proxy_using", "Подключаться через прокси-сервер"),
    KW_TEXT("web_proxy_address", "Адрес и порт прокси"),
    KW_TEXT("web_proxy_auth", "Требуется авторизация"),
    KW_TEXT("web_freebsd_ports", "Порты FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Использовать снимок портов"),
    KW_TEXT("web_ports_product_sn", "Использовать снимок портов, поставляемый с продуктом"),
    KW_TEXT("web_ports_tarball", "URL архива коллекции портов FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Распаковать коллекцию портов в папку"),
    KW_TEXT("web_ports_cvsup", "Обновить порты с помощью программы cvsup"),
    KW_TEXT("web_ports_cvsup_url", "с URL"),
    KW_TEXT("web_mastersite_override", "Заменить расположение файлов дистрибутивов по умолчанию следующим"),
    KW_TEXT("web_mastersite_hint", "Один URL или локальный путь на строку"),
    KW_TEXT("web_installer_settings", "Настройки установщика"),
    KW_TEXT("web_interface_language", "Язык интерфейса"),
    KW_TEXT("web_save_preferences", "Сохранить"),
    KW_TEXT("web_discard_changes", "Отменить изменения"),
    KW_TEXT("web_required_preferences", " - обязательные поля"),
    KW_TEXT("web_bad_fields_values", "Некоторые поля содержат неверные значения. Укажите правильные значения."),
    KW_TEXT("web_field_locked_by_vendor", "Это поле заблокировано поставщиком."),
    KW_TEXT("web_enable_source_edit_hint",
            "Чтобы включить его, удалите опцию SOURCE из файла конфигурации установщика Korvu."),
    KW_TEXT("web_source_change_hint",
            "Менять источник установки и обновлений не рекомендуется, если только вы не выполняете чистую установку или переход продукта на другую версию."),
    KW_TEXT("web_select_products", "Выберите продукты, которые нужно установить или перевести на новую версию:"),
    KW_TEXT("web_select_installation_types", "Выберите типы установки продуктов:"),
    KW_TEXT("web_preview_components", "Просмотр выбора компонентов"),
    KW_TEXT("web_install_version", "Установить версию:"),
    KW_TEXT("web_installation_type", "Тип установки:"),
    KW_TEXT("web_upgrade_to", "Перейти на:"),
    KW_TEXT("web_continue", "Продолжить"),
    KW_TEXT("web_back", "Назад"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Я подтверждаю, что хочу продолжить, несмотря на найденные проблемы."),
    KW_TEXT("web_select_checkbox_to_continue", "Чтобы продолжить установку, установите флажок."),
    KW_TEXT("web_cancel_installation", "Отменить установку"),
    KW_TEXT("web_cancel_upgrade", "Отменить переход на новую версию"),
    KW_TEXT("web_products_allready_installed",
            "У вас уже установлены последние версии продуктов.\n"
            " Установка не будет продолжена."),
    KW_TEXT("web_products_installed_success", "Все операции с продуктами и компонентами успешно завершены."),
    KW_TEXT("web_bestwith_intro",
            "Выбранные версии продуктов плохо работают вместе. Рекомендуется выбрать версии продуктов следующим образом:"),
    KW_TEXT("web_bestwith_outtro",
            "Выберите другие версии продуктов или нажмите кнопку \"Продолжить\" для продолжения операции с выбранными версиями продуктов."),
    KW_TEXT("web_works_better", " лучше работает с "),
    KW_TEXT("web_instead_of", "Вы выбрали: "),
    KW_TEXT("web_iup_cancel_confirm", "Установка продукта не завершена.\\nОтменить операцию?"),
    KW_TEXT("web_components_intro",
            "Выберите компоненты, которые нужно установить или обновить, и снимите флажки с ненужных компонентов. Если новая версия продукта предлагает альтернативные компоненты, компонент, который используется сейчас, помечен звездочкой (*)."),
    KW_TEXT("web_components_add",
            "Выберите компоненты, которые нужно установить или удалить. Чтобы отменить установку или удаление компонента, выберите его исходное состояние."),
    KW_TEXT("web_components_update",
            "Ниже приведен список компонентов, для которых доступны обновления. Выберите компоненты, которые нужно обновить."),
    KW_TEXT("web_components_all_select", "Выбрать все"),
    KW_TEXT("web_components_all_deselect", "Снять выбор со всех"),
    KW_TEXT("web_show_only_installed", "Показать только неустановленные компоненты"),
    KW_TEXT("web_add_components_intro", "Добавление и удаление компонентов продукта"),
    KW_TEXT("web_update_components_intro", "Обновление компонентов продукта"),
    KW_TEXT("web_components_deps_intro1",
            "Для установки выбранных компонентов нужно также установить следующие компоненты:"),
    KW_TEXT("web_components_deps_outtro",
            "Нажмите кнопку \"Продолжить\", чтобы установить все нужные компоненты. Для отмены снимите их флажки или выберите соответствующий вариант в списке действий."),
    KW_TEXT("web_components_deps_remove_intro1",
            "Следующие компоненты зависят от удаляемых компонентов или конфликтуют с устанавливаемыми компонентами:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Чтобы завершить изменение, удалите также зависимые или конфликтующие компоненты либо отмените отдельные изменения, выбрав соответствующий вариант в списке действий."),
    KW_TEXT("web_components_deps_conflict_intro",
            "Запросы на установку или удаление следующих компонентов конфликтуют друг с другом:"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Прежде чем продолжить обновление, нужно разрешить все конфликты: снимите выбор с одного или нескольких перечисленных компонентов. После разрешения этого конфликта и нажатия кнопки \"Продолжить\" могут быть показаны другие конфликты."),
    KW_TEXT("web_cancel_modifying", "Отменить изменение"),
    KW_TEXT("web_cancel_updating", "Отменить обновление"),
    KW_TEXT("web_install_product_legend1", "Состояние компонентов: "),
    KW_TEXT("web_install_product_legend2", "установлен"),
    KW_TEXT("web_install_product_legend3", "доступны обновления"),
    KW_TEXT("web_install_product_legend4", "не установлен"),
    KW_TEXT("web_ac_cancel_confirm", "Добавление или удаление компонентов не завершено.\\nОтменить операцию?"),
    KW_TEXT("web_uc_cancel_confirm", "Обновление компонентов не завершено.\\nОтменить операцию?"),
    KW_TEXT("web_components_to_be_installed", "установить"),
    KW_TEXT("web_components_to_be_removed", "удалить"),
    KW_TEXT("web_components_dropdown_leave_installed", "Оставить установленным"),
    KW_TEXT("web_components_dropdown_delete", "Удалить"),
    KW_TEXT("web_components_dropdown_do_not_install", "Не устанавливать"),
    KW_TEXT("web_components_dropdown_to_install", "Установить"),
    KW_TEXT("web_components_uninstall_not_supported", "Нельзя удалить"),
    KW_TEXT("web_components_group_hint_selected", "(выбрано #{selected} из #{total})"),
    KW_TEXT("web_components_params",
            "Для некоторых компонентов, выбранных для установки или перехода на новую версию, нужно задать определенные параметры. Все поля обязательны."),
    KW_TEXT("web_global_params", "Настройки всех выбранных продуктов"),
    KW_TEXT("web_bad_param_values",
            "Некоторые поля пусты или содержат неверные значения. Укажите правильные значения."),
    KW_TEXT("web_params_note", "Все поля обязательны"),
    KW_TEXT("web_install_cancel_confirm", "Установка продукта не завершена.\\nОтменить операцию?"),
    KW_TEXT("web_progress_waiting", "Ожидание..."),
    KW_TEXT("web_inprogress", "Выполняется..."),
    KW_TEXT("web_progress_caption", "Обработанные продукты:"),
    KW_TEXT("web_operations_log", "Журнал операций:"),
    KW_TEXT("web_progress_inactivity",
            "Примечание: установщик Korvu автоматически закрывается после 30 минут бездействия. В этом случае, чтобы продолжить работу, нужно запустить установщик снова."),
    KW_TEXT("web_err_pl_responce", "Не удалось получить список продуктов."),
    KW_TEXT("web_err_pl_responce_no_root", "Неверный ответ серверной части: нет корневого элемента."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Неверный ответ серверной части: неверный корневой элемент."),
    KW_TEXT("web_err_pl_responce_no_status", "Неверный ответ серверной части: отсутствует атрибут состояния."),
    KW_TEXT("web_err_pl_responce_no_products", "Неверный ответ серверной части: отсутствует список продуктов."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Неверный ответ серверной части: отсутствует имя продукта."),
    KW_TEXT("web_err_pl_responce_no_prodid", "Неверный ответ серверной части: отсутствует идентификатор продукта."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Предупреждение: этот переход нельзя отменить установкой более ранней версии Korvu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Чтобы позже можно было восстановить текущую версию, перед переходом сделайте резервную копию всего сервера."),
    KW_TEXT("web_customer_feedback",
            "Я хочу помочь Korvu делать продукты еще лучше, отправляя сведения о проблемах при установке и обновлении, а также о других проблемах, если они возникнут."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Я хочу переустановить старое исправление (если снять этот флажок, переустановка исправления будет пропущена)"),
    KW_TEXT("web_confirm_continue_upgrade", "Я подтверждаю, что хочу продолжить переход на новую версию."),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    KW_TEXT("err_csv_no_quote",
            "Неверно сформирован список, разделенный запятыми.\n"
            "Если значения содержат пробелы,\n"
            "заключайте каждое значение в двойные кавычки."),
    KW_TEXT("err_no_debpartver", "Внутренняя ошибка в DebVersion, строка &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail", "Не удалось создать каналы для взаимодействия между процессами."),
    KW_TEXT("err_exec_forkfail", "Не удалось выполнить внешнюю команду: ошибка операции fork."),
    KW_TEXT("err_exec_systemfail", "Не удалось выполнить внешнюю команду: ошибка операции system()."),
    KW_TEXT("err_exec_execfail", "Не удалось выполнить внешнюю команду: ошибка операции exec()."),
    KW_TEXT("err_exec_pipenoblock",
            "Не удалось перевести канал в неблокирующий режим при чтении вывода внешней команды."),
    KW_TEXT("err_exec_pipenoread", "Не удалось прочитать вывод внешней команды:"),
    KW_TEXT("err_exec_signal", "Выполняемый процесс завершен из-за необработанного сигнала, полученного от системы."),
    KW_TEXT("err_exec_cmd_not_found", "Не удалось выполнить внешнюю команду %s: команда не найдена"),
    KW_TEXT("err_empty_output", "Программа %s не вернула данных."),
    KW_TEXT("err_lock_get", "Не удалось заблокировать файл &lt;file name&gt; из-за системной ошибки."),
    KW_TEXT("err_lock_locked", "Установщик Korvu уже запущен."),
    KW_TEXT("err_lock_file", "Не удалось заблокировать файл %s из-за системной ошибки: %s"),
    KW_TEXT("err_lock_shutdown", "Не удалось разблокировать файл %s"),
    KW_TEXT("err_bad_semnum", "Ошибка при попытке заблокировать файл. Ошибка в Lock, строка .."),
    KW_TEXT("err_lock_failed", "Не удалось заблокировать файл %s: %s"),
    KW_TEXT("err_unlock_failed", "Не удалось разблокировать файл %s: %s"),
    KW_TEXT("err_lock_test", "Не удалось проверить, заблокирован ли файл %s: %s"),
    KW_TEXT("err_non_digit", "Неверный формат числа."),
    KW_TEXT("err_vendor_define", "Не удалось определить поставщика операционной системы."),
    KW_TEXT("err_opsys_define",
            "Не удалось определить тип операционной системы, или операционная система не поддерживается этой версией установщика Korvu."),
    KW_TEXT("err_define_osversion", "Не удалось определить версию операционной системы."),
    KW_TEXT("err_define_os_unameversion",
            "Не удалось определить версию операционной системы по идентификатору ядра."),
    KW_TEXT("err_define_osarch", "Не удалось определить архитектуру операционной системы."),
    KW_TEXT("err_bad_pkgtag", "В файле конфигурации установщика Korvu есть ошибка."),
    KW_TEXT("err_basepkg_noread", "Внутренняя ошибка: метод readInfo() не поддерживается классом Package"),
    KW_TEXT("err_cache_pkgvers", "В описании пакета отсутствует номер версии."),
    KW_TEXT("err_cache_semicolon",
            "Неверно сформирована запись в описании пакета: второй символ не является двоеточием."),
    KW_TEXT("err_cache_shortline",
            "Неверно сформировано описание пакета:\n"
            "одна из строк слишком короткая для описания."),
    KW_TEXT("err_cache_multitag", "Повторяющиеся записи в описании пакета."),
    KW_TEXT("err_cache_descend", "Неверно сформировано описание пакета."),
    KW_TEXT("err_cache_unexpend", "Файл неполный"),
    KW_TEXT("err_deps_nochance", "Не удалось установить выбранные компоненты из-за проблем с зависимостями пакетов."),
    KW_TEXT("err_bad_deps", "Невозможно установить выбранные компоненты из-за проблем с зависимостями пакетов."),
    KW_TEXT("err_deps_badpkg", "Установка не может быть продолжена, пока из системы не удален пакет %s."),
    KW_TEXT("err_deps_resolve_build", "Не удалось установить пакет \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "Не удалось разрешить зависимость для \"%s\",\n"
            " которую требует пакет \"%s\"."),
    KW_TEXT("err_bad_regexp", "Не удалось скомпилировать регулярное выражение '%s': %s"),
    KW_TEXT("err_bad_match_arg",
            "Внутренняя ошибка установщика: вместо текстовой строки указан аргумент NULL (Regexp:match(), line 31)."),
    KW_TEXT("err_regexp_nomem", "При поиске по регулярному выражению системе не хватило памяти."),
    KW_TEXT("err_bad_subexpr",
            "Не удалось вызвать функцию getNumSubexpr: эта функция принимает только регулярные выражения с подвыражениями."),
    KW_TEXT("err_bad_subexpr2",
            "Не удалось вызвать функцию matchSub: эта функция принимает только регулярные выражения с подвыражениями."),
    KW_TEXT("err_regexp_nomem2", "При выполнении поиска по регулярному выражению системе не хватило памяти."),
    KW_TEXT("err_bad_submatch",
            "Не удалось вызвать функцию getMatch: эта функция принимает только регулярные выражения, поддерживающие частичные совпадения."),
    KW_TEXT("err_badmatch",
            "Не удалось вызвать функцию getMatch: эта функция не поддерживает подвыражения. Для подвыражений нужна функция matchSub."),
    KW_TEXT("err_rpm_read_config", "Не удалось инициализировать библиотеку RPM."),
    KW_TEXT("err_deb_info_brief",
            "Не удалось получить сведения о пакетах, установленных в системе:\n"
            "не удалось прочитать вывод программы dpkg-query."),
    KW_TEXT("err_deb_info_apt_cache", "Не удалось получить сведения о пакете %s из репозитория apt."),
    KW_TEXT("err_pkg_info_brief",
            "Не удалось получить сведения о пакетах, установленных в системе:\n"
            "не удалось прочитать вывод программы pkg_info."),
    KW_TEXT("err_rpm_info_brief",
            "Не удалось получить сведения о пакетах, установленных в системе:\n"
            "не удалось прочитать вывод программы rpm."),
    KW_TEXT("err_rpm_info_full", "Не удалось получить подробные сведения о пакетах, установленных в системе:"),
    KW_TEXT("err_rpm_info_full_read",
            "Не удалось получить подробные сведения о пакетах, установленных в системе:\n"
            "не удалось открыть вывод программы rpm."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Не удалось получить подробные сведения о пакетах, установленных в системе:\n"
            "не удалось прочитать вывод программы rpm."),
    KW_TEXT("err_msi_info_brief",
            "Не удалось получить сведения о пакетах, установленных в системе:\n"
            "не удалось прочитать список установленных пакетов MSI."),
    KW_TEXT("err_spsepval",
            "Синтаксическая ошибка в строке '%s':\n"
            "значения нужно разделять пробелами."),
    KW_TEXT("err_empty_version", "Версия не указана. Ошибка в Version, строка 91."),
    KW_TEXT("err_curl_init", "Не удалось инициализировать библиотеку 'curl'."),
    KW_TEXT("err_srcs_empty", "Не удалось получить пакеты, так как не указано, откуда их скачивать."),
    KW_TEXT("err_curl_setup", "Не удалось настроить библиотеку 'curl' для скачивания пакета."),
    KW_TEXT("err_pkg_dwnld",
            "Не удалось скачать файл %s:\n"
            "%s"),
    KW_TEXT("err_misfile", "Файл %s не найден."),
    KW_TEXT("err_source_name", "Имя файла '%s' ведет за пределы источника установки %s."),
    KW_TEXT("err_download_limit", "Загрузка %s остановлена: файл больше %s байт, максимума, допустимого для него."),
    KW_TEXT("err_mk5check",
            "Контрольная сумма MD5 файла %s не совпадает со значением, указанным в файле конфигурации."),
    KW_TEXT("err_malfrm_src", "Дополнительный источник указан неверно."),
    KW_TEXT("err_date_get", "Не удалось получить системные дату и время."),
    KW_TEXT("err_no_space", "В папке %s недостаточно свободного места на диске."),
    KW_TEXT("err_no_space2", "Не удалось скачать файл, вероятно, из-за нехватки свободного места на диске.\n"),
    KW_TEXT("err_pkgread", "Не удалось прочитать файл пакета %s."),
    KW_TEXT("err_ungzip_repodata_primary", "Не удалось распаковать файл %s:"),
    KW_TEXT("err_repodata_badnumber", "Неверный формат числа в файле %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Не удалось извлечь файл %s:"),
    KW_TEXT("err_metadata_limit", "Файл метаданных репозитория %s больше %s байт, максимума, допустимого для него; параметр MAX_METADATA_SIZE в .kitwrightrc повышает этот предел."),
    KW_TEXT("err_metadata_unpack_limit", "Файл метаданных репозитория %s в распакованном виде больше %s байт, максимума, допустимого для него; параметр MAX_METADATA_SIZE в .kitwrightrc повышает этот предел."),
    KW_TEXT("err_metadata_xml", "Не удается прочитать файл метаданных репозитория %s: %s."),
    KW_TEXT("err_repodata_sync", "Файлы конфигурации repodata %s и %s содержат несовпадающие списки пакетов."),
    KW_TEXT("err_repodata_checksum",
            "Файл %s источника пакетов %s не совпадает со своей контрольной суммой в repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "Файлы конфигурации repodata %s и %s содержат списки пакетов, которые не совпадают."),
    KW_TEXT("err_repodata_depname",
            "Ошибка в репозитории repodata '%s'.\n"
            "Отсутствует имя зависимости."),
    KW_TEXT("err_repodata_badcond",
            "Ошибка в репозитории repodata '%s': неизвестное условие '%s' в описании зависимости."),
    KW_TEXT("err_repodata_entries", "Не удается прочитать файл метаданных репозитория %s: у пакета '%s' больше %s записей в списке %s%s, это наибольшее число, допустимое для одного списка пакета."),
    KW_TEXT("err_repodata_entry_bytes", "Не удается прочитать файл метаданных репозитория %s: зависимости пакета '%s' занимают больше %s байт, это наибольший объем, допустимый для одного пакета; предел превышен в списке %s%s."),
    KW_TEXT("err_repodata_document_entries", "Не удается прочитать файл метаданных репозитория %s: до пакета '%s' в нем больше %s записей зависимостей, это наибольшее число, допустимое для одного документа; предел превышен в списке %s этого пакета%s."),
    KW_TEXT("err_repodata_document_bytes", "Не удается прочитать файл метаданных репозитория %s: до пакета '%s' его зависимости занимают больше %s байт, это наибольший объем, допустимый для одного документа; предел превышен в списке %s этого пакета%s."),
    KW_TEXT("err_repodata_document_files", "Не удается прочитать файл метаданных репозитория %s: до пакета '%s' в нем перечислено больше %s файлов%s, это наибольшее число, допустимое для одного документа."),
    KW_TEXT("err_repodata_document_versions", "Не удается прочитать файл метаданных репозитория %s: до пакета '%s' его зависимости называют больше %s разных версий%s, это наибольшее число, допустимое для одного документа."),
    KW_TEXT("err_syscache_open", "Не удалось открыть файл %s."),
    KW_TEXT("err_syscache_read", "Не удалось прочитать описание пакетов из файла %s."),
    KW_TEXT("err_no_cm", "Внутренняя ошибка в SourceSysStd, строка 36: отсутствует объект ComponentManager."),
    KW_TEXT("err_mkdir", "Не удалось создать папку %s: %s"),
    KW_TEXT("err_rmfile1", "Не удалось удалить файл %s, так как это папка."),
    KW_TEXT("err_rmfile2", "Не удалось удалить файл %s: %s"),
    KW_TEXT("err_rmdir", "Не удалось удалить папку %s: %s"),
    KW_TEXT("err_rename", "Не удалось переименовать файл %s в %s: %s"),
    KW_TEXT("err_copy1", "Не удалось скопировать файл %s, так как такого файла нет."),
    KW_TEXT("err_copy2", "Не удалось скопировать файл %s, так как %s - это папка, а не файл."),
    KW_TEXT("err_copy3", "Не удалось скопировать файл %s в %s, так как файл с таким именем уже существует."),
    KW_TEXT("err_opendir", "Не удалось открыть папку %s: %s"),
    KW_TEXT("err_fileread1", "Не удалось открыть файл %s: %s."),
    KW_TEXT("err_filewrite1", "Не удалось открыть файл %s для записи: %s."),
    KW_TEXT("err_fileread2", "Не удалось прочитать файл %s: %s."),
    KW_TEXT("err_filewrite2", "Не удалось записать в файл %s: %s."),
    KW_TEXT("err_open_missingdir", "Папка %s не найдена."),
    KW_TEXT("err_prodpkg_read", "Не удалось прочитать сведения о пакетах продукта."),
    KW_TEXT("err_download_mkdir", "Не удалось создать папку %s."),
    KW_TEXT("err_download_dir_unsafe",
            "Папка %s не может надежно хранить загруженные пакеты: %s не принадлежит root или другие пользователи могут в нее писать.\n"
            "Выберите с помощью опции --target папку, в которую может писать только root."),
    KW_TEXT("err_path_link",
            "Файл %s не записывается: его путь проходит через символическую ссылку %s, которую могла создать или переместить туда учетная запись, отличная от root."),
    KW_TEXT("err_std_fn_not_match_re", "Неверное имя файла пакета %s."),
    KW_TEXT("err_util_exec", "Не удалось запустить программу %s."),
    KW_TEXT("err_file_create", "Не удалось создать файл %s"),
    KW_TEXT("err_bad_component", "В описании компонента не указано имя компонента."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "Не удалось скачать сумму MD5 для нового исполняемого файла установщика Korvu."),
    KW_TEXT("err_selfupg_avail_ver_too_low", "Скачанная версия %s не подходит для установки выбранного продукта."),
    KW_TEXT("err_unable_to_satisfy_version",
            "Требуемая версия '%s' не найдена на сервере.\n"
            "Возможно, это вызвано ошибкой конфигурации источника установки."),
    KW_TEXT("err_self_upgrade_failed", "Не удалось получить требуемую версию установщика Korvu: "),
    KW_TEXT("err_unkn_comp_status", "компоненту продукта присвоен неизвестный код."),
    KW_TEXT("err_inf3_parse",
            "Синтаксическая ошибка в файле %s:\n"
            "%s"),
    KW_TEXT("err_inf3_root", "В файле %s не найден корневой элемент XML"),
    KW_TEXT("err_inf3_nonprod",
            "Синтаксическая ошибка в файле %s:\n"
            "корневой элемент назван неверно."),
    KW_TEXT("err_inf3_noid", "В файле %s не найден атрибут 'id' корневого элемента"),
    KW_TEXT("err_prod_keypkg", "В файле %s не найден список ключевых пакетов продукта"),
    KW_TEXT("err_inf3_norel", "В файле %s нет списка версий выпусков продукта"),
    KW_TEXT("err_inf3_relid", "Атрибут версии выпуска 'id' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_relname", "Атрибут версии выпуска 'name' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_relver", "Атрибут версии выпуска 'version' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_upgalw", "Атрибут версии выпуска 'upgrade_allowed_from' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_vndr", "Атрибут сборки 'os_vendor' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_osname", "Атрибут сборки 'os_name' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_osver", "Атрибут сборки 'os_version' не найден в файле %s, в %s"),
    KW_TEXT("err_inf3_osarch", "Атрибут сборки 'os_arch' не найден в файле %s в %s"),
    KW_TEXT("err_inf3_bcfg", "Атрибут сборки 'config' не найден в файле %s, в %s"),
    KW_TEXT("err_missing_attr", "Атрибут %s не найден."),
    KW_TEXT("err_inf_fname", "Атрибут сборки 'config' пуст."),
    KW_TEXT("err_config_parse",
            "Синтаксическая ошибка в файле %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Корневой элемент в файле %s назван неверно"),
    KW_TEXT("err_ports_file", "В файле %s не найден список архивов портов"),
    KW_TEXT("err_binf3_comps", "В файле %s не найден список компонентов продукта"),
    KW_TEXT("err_binf3_compkey", "Список ключевых пакетов компонента %s пуст."),
    KW_TEXT("err_binf3_nocomps2", "Список компонентов продукта пуст."),
    KW_TEXT("err_comp_instalr", "Компонент %s уже установлен."),
    KW_TEXT("err_comp_uninstall_not_supported", "Компонент %s нельзя удалить."),
    KW_TEXT("err_comp_notavail", "Компонент %s недоступен."),
    KW_TEXT("err_comp_required",
            "Невозможно исключить компонент %s:\n"
            "это обязательный компонент."),
    KW_TEXT("err_comprem_required",
            "Невозможно удалить компонент %s:\n"
            "это обязательный компонент."),
    KW_TEXT("err_no_comps_selected", "Не указаны компоненты для установки."),
    KW_TEXT("err_no_inst_types", "Для уже установленных продуктов нельзя выбрать тип установки."),
    KW_TEXT("err_no_diskspace", "В папке %s недостаточно свободного места на диске. Нужно освободить %s мегабайт."),
    KW_TEXT("err_misheaders", "Файлы конфигурации установщика Korvu %s и %s содержат несовпадающие списки пакетов."),
    KW_TEXT("err_mispkg", "Пакет %s не найден ни в одном репозитории пакетов и не может быть установлен."),
    KW_TEXT("err_incompatible_products", "Продукты '%s' и '%s' нельзя установить на один сервер."),
    KW_TEXT("err_build_incomp",
            "Версия сборки, которую вы пытались установить, не подходит для вашей операционной системы."),
    KW_TEXT("err_rel_notfound",
            "Указанная версия выпуска отсутствует на сервере.\n"
            "Чтобы узнать, какие версии выпусков доступны, запустите установщик Korvu с опцией --show-releases или командой 'list'."),
    KW_TEXT("err_rel_notsuit",
            "Выбранную версию выпуска нельзя установить, так как уже установлена более новая версия продукта."),
    KW_TEXT("err_rel_notsupp", "Выбранная версия выпуска недоступна для вашей операционной системы."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Чтобы получить список продуктов и их последних выпусков, доступных для установки, запустите установщик Korvu с опцией --show-releases или командой 'list'. Чтобы получить список всех продуктов и их выпусков в источнике установки, используйте опцию --show-all-releases или команду 'list-all'."),
    KW_TEXT("err_no_product_id", "В источнике установки нет продукта с кодом '%s'."),
    KW_TEXT("err_no_release_id", "В источнике установки нет выпуска с кодом '%s' продукта '%s'."),
    KW_TEXT("err_build_notfound",
            "Указанная сборка продукта недоступна.\n"
            "Укажите другую сборку с помощью опции --mirror-os."),
    KW_TEXT("err_mirror_distfiles", "Не удалось скачать индекс distfiles."),
    KW_TEXT("err_md5_pre", "Не удалось вычислить контрольную сумму MD5 файла %s."),
    KW_TEXT("err_bad_prodverfile", "В файле описания продукта %s есть ошибка."),
    KW_TEXT("err_bad_keypackages", "Не удалось составить список ключевых пакетов компонента продукта '%s'."),
    KW_TEXT("err_empty_comp", "В компоненте %s нет пакетов."),
    KW_TEXT("err_component_not_resolved", "Внутренняя ошибка установщика Korvu, component.h, строка 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "Компоненты %s и %s входят в одну группу выбора и не могут быть выбраны одновременно."),
    KW_TEXT("err_ext_catalog_collect_packages", "Не удалось собрать пакеты каталога расширений: %s."),
    KW_TEXT("err_get_port_version", "Версия порта %s не найдена."),
    KW_TEXT("err_port_makefile", "Не удалось прочитать файл %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "Не удалось прочитать описание пакета %s."),
    KW_TEXT("err_open_port_makefile", "Не удалось открыть Makefile порта %s."),
    KW_TEXT("err_port_mk_options", "Не удалось прочитать опции порта %s."),
    KW_TEXT("err_port_mk_options_file", "Не удалось прочитать файл опций порта %s."),
    KW_TEXT("err_port_bad_option", "Неверная опция в файле опций %s."),
    KW_TEXT("err_options_write", "Ошибка записи файла опций %s."),
    KW_TEXT("err_pupgr_no_port", "Программа portupgrade не установлена."),
    KW_TEXT("err_no_portbal", "Архив портов %s не найден."),
    KW_TEXT("err_empty_portbal", "Архив портов %s пуст."),
    KW_TEXT("err_bad_ports_url",
            "Неверный URL архива портов: %s. Укажите URL вида \"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Не удалось создать временную папку %s для коллекции портов."),
    KW_TEXT("err_unpack_ports", "Не удалось распаковать архив портов %s."),
    KW_TEXT("err_unpack_noports", "Распакованный архив портов не содержит папку 'ports'."),
    KW_TEXT("err_ports_makefile", "Не удалось создать файл korvu.install.mk в папке %s."),
    KW_TEXT("err_cvsup_create", "Не удалось создать файл конфигурации cvsup %s."),
    KW_TEXT("err_backup_mkconf", "Не удалось создать резервную копию файла /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Не удалось изменить файл /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "Шаблон make.conf %s не найден."),
    KW_TEXT("err_sysrelease", "Не удалось определить номер выпуска операционной системы."),
    KW_TEXT("err_sysrelease2", "Невозможно определить номер выпуска операционной системы."),
    KW_TEXT("err_sysarch", "Не удалось определить архитектуру системы."),
    KW_TEXT("err_pktools_tmpl", "pkgtools: шаблон конфигурации %s не найден."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools: файл конфигурации %s недоступен для записи."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools: шаблон %s содержит несколько подстановок."),
    KW_TEXT("err_pktools_nosubst", "pkgtools: шаблон не содержит подстановок."),
    KW_TEXT("err_pim_install", "Не удалось установить пакет %s из порта."),
    KW_TEXT("err_cvsuping", "Не удалось обновить коллекцию портов с помощью программы cvsup"),
    KW_TEXT("err_make_idx", "Не удалось построить индекс портов."),
    KW_TEXT("err_portopt_get", "Не удалось прочитать опции порта %s по умолчанию."),
    KW_TEXT("err_port_idx", "Порт %s не найден в индексе портов."),
    KW_TEXT("err_srclist_restore", "Не удалось восстановить файл %s из резервной копии:"),
    KW_TEXT("err_srclist_backup", "Не удалось создать резервную копию файла %s:"),
    KW_TEXT("err_exec_dpkg_arch_register", "Не удалось выполнить команду `/usr/bin/dpkg --add-architecture %s`"),
    KW_TEXT("err_dpkg_arch_register",
            "Не удалось добавить архитектуру %s. Выполните команду `/usr/bin/dpkg --add-architecture %s` вручную и перезапустите установку или обновление."),
    KW_TEXT("err_aptget_update_exec", "Не удалось обновить кеш apt."),
    KW_TEXT("err_apt_source_unreadable",
            "Учетная запись загрузки apt, %s, не может прочитать репозиторий пакетов продукта %s. Установщик "
            "позволяет apt читать такой репозиторий от имени root, только если никто, кроме root, не может его "
            "изменить, а %s не принадлежит root или другие пользователи могут в него писать.\n"
            "Откройте репозиторий для чтения учетной записи %s (например, храните каталог в /srv) или сделайте "
            "так, чтобы %s принадлежал root и писать в него мог только root."),
    KW_TEXT("err_apt_source_link_nowhere",
            "Учетная запись загрузки apt, %s, не может прочитать репозиторий пакетов продукта %s. Установщик "
            "позволяет apt читать такой репозиторий от имени root, только если никто, кроме root, не может его "
            "изменить, а ссылка %s никуда не ведет: apt прочитал бы от имени root все, что там появится позже.\n"
            "Откройте репозиторий для чтения учетной записи %s (например, храните каталог в /srv) или удалите "
            "ссылку %s либо направьте ее на файлы root."),
    KW_TEXT("warn_apt_source_failed", "Предупреждение: apt не смог прочитать репозиторий пакетов продукта %s:\n%s"),
    KW_TEXT("err_no_apt", "Программа 'apt' не найдена в системе."),
    KW_TEXT("err_debinstall", "Ошибка при попытке установить пакеты."),
    KW_TEXT("err_deb_inst_exec", "Не удалось выполнить команду установки пакетов."),
    KW_TEXT("err_deb_options", "Не удалось передать пакетам параметры установки по умолчанию."),
    KW_TEXT("err_debconf_exec",
            "Не удалось запустить debconf для передачи пакетам параметров установки по умолчанию."),
    KW_TEXT("err_rmhold", "Невозможно удалить пакет %s, так как вы запретили системе это делать."),
    KW_TEXT("err_downgrade",
            "В вашей системе установлена более новая версия пакета %s.\n"
            "Установка не будет продолжена.\n"
            " \n"
            "Похоже, вы установили последние пакеты с сайта поставщика вашей операционной\n"
            "системы. Чтобы успешно установить пакеты продукта, нужно указать установщику\n"
            "Korvu репозиторий пакетов поставщика. Для этого создайте на сервере текстовый\n"
            "файл с именем .kitwrightrc в папке /root/ и добавьте в него следующую\n"
            "строку:\n"
            " \n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "где <type> нужно заменить значением \"repomd\", <priority> - числом от\n"
            "1 до 999 (999 - наивысший приоритет), а <url> - URL источника обновлений\n"
            "поставщика. Значения <username> и <password> нужны, только\n"
            "если сайт поставщика требует авторизации. Сохраните файл и закройте\n"
            "текстовый редактор. Затем снова запустите установщик Korvu."),
    KW_TEXT("err_hold_replace", "Невозможно заменить пакет %s, так как вы запретили системе это делать."),
    KW_TEXT("err_kernel_depsproblem", "Не удалось установить пакет ядра."),
    KW_TEXT("err_inst_rpms_cmd", "Ошибка при установке пакетов."),
    KW_TEXT("err_inst_rpms_cmd_exec", "Не удалось выполнить команду установки пакетов."),
    KW_TEXT("err_inst_msh", "Невозможно установить пакет на основе оболочки из-за циклической зависимости."),
    KW_TEXT("err_inst_shpkg", "Ошибка при установке пакета %s."),
    KW_TEXT("err_exec_shpkg", "Не удалось выполнить команду установки пакета."),
    KW_TEXT("err_unkn_pkgtype", "Внутренняя ошибка в Installer, строка 251: неизвестный тип пакета."),
    KW_TEXT("err_rpmtrans_pipe",
            "Не удалось выполнить транзакцию RPM.\n"
            "Не удалось создать канал: %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Не удалось выполнить транзакцию RPM.\n"
            "Ошибка операции fork: %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Не удалось выполнить транзакцию RPM.\n"
            "Не удалось перевести канал в неблокирующий режим:\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Ошибка при выполнении транзакции RPM:\n"
            "не удалось прочитать данные из канала."),
    KW_TEXT("err_rpmtrans_sig",
            "Ошибка при выполнении транзакции RPM:\n"
            "от системы получен необработанный сигнал."),
    KW_TEXT("err_rpmtrans_failed", "Ошибка во время установки пакетов."),
    KW_TEXT("err_prep_group", "Невозможно установить запрошенные пакеты из-за проблем с зависимостями пакетов."),
    KW_TEXT("err_port_inst", "При установке порта %s возникли ошибки."),
    KW_TEXT("err_port_inst_exec", "Не удалось выполнить команду установки порта %s."),
    KW_TEXT("err_unkn_pkgsys", "Внутренняя ошибка в Installer, строка 144: неизвестная система пакетов."),
    KW_TEXT("err_rpmdb_open", "Не удалось открыть базу данных RPM."),
    KW_TEXT("err_pkgopen", "Невозможно установить пакет %s, так как не удалось открыть файл пакета."),
    KW_TEXT("err_pkgread_rpmts", "Невозможно установить пакет %s, так как не удалось прочитать заголовок пакета."),
    KW_TEXT("err_pkg_instadd", "Невозможно установить пакет %s, так как не удалось добавить пакет в транзакцию RPM."),
    KW_TEXT("err_rpmtrans_check",
            "Не удалось установить пакеты:\n"
            "установщик Korvu не смог разрешить зависимости пакетов."),
    KW_TEXT("err_rpmtrans_err", "Произошла ошибка при установке пакетов."),
    KW_TEXT("err_pupgr_port_old", "Версия %s программы portupgrade слишком старая."),
    KW_TEXT("err_sysports_install", "Не удалось установить системные порты."),
    KW_TEXT("err_prodports_install", "Не удалось установить порты продукта."),
    KW_TEXT("err_deb_initobj", "Внутренняя ошибка: несовместимый тип конфигуратора системы."),
    KW_TEXT("err_pkginst_up2date", "Программе up2date не удалось установить нужные пакеты."),
    KW_TEXT("err_pkginst_up2date_exec", "Не удалось запустить программу up2date."),
    KW_TEXT("err_up2date_configure_failed", "Не удалось настроить программу up2date."),
    KW_TEXT("err_yum_not_found", "Программа Yum не установлена в вашей системе."),
    KW_TEXT("err_yum_version_unsupported",
            "Обнаружена неподдерживаемая версия Yum (требуется как минимум 3.2.22).\n"
            "Установка не будет продолжена.\n"
            "Установите в систему последние обновления и повторите попытку."),
    KW_TEXT("err_yum_no_repos", "Нет включенных репозиториев Yum. Установка невозможна."),
    KW_TEXT("err_pkginst_yum", "Программе Yum не удалось установить нужные пакеты."),
    KW_TEXT("err_pkginst_yum_exec", "Не удалось запустить программу Yum."),
    KW_TEXT("err_zypper_not_found", "Программа Zypper не установлена в вашей системе."),
    KW_TEXT("err_zypper_version_unsupported",
            "Обнаружена неподдерживаемая версия Zypper (требуется как минимум 0.11.6).\n"
            "Установка не будет продолжена.\n"
            "Установите в систему последние обновления и повторите попытку."),
    KW_TEXT("err_addrepo_zypper", "Не удалось добавить репозиторий в Zypper"),
    KW_TEXT("err_pkginst_zypper", "Программе Zypper не удалось установить нужные пакеты."),
    KW_TEXT("err_pkginst_zypper_exec", "Не удалось запустить программу Zypper."),
    KW_TEXT("err_installation_stopped", "Установка не будет продолжена"),
    KW_TEXT("err_installation_stopped_apt_error", "Ошибка apt-get с таким сообщением:"),
    KW_TEXT("err_sysconf_init", "Внутренняя ошибка: неверная последовательность вызова функций."),
    KW_TEXT("err_qvag_emptydta", "QVAgent вернул неверный ответ."),
    KW_TEXT("err_qvag_error", "QVAgent не смог обработать запрос."),
    KW_TEXT("err_qvag_emptysys", "QVAgent вернул неверный ответ."),
    KW_TEXT("err_qvag_sendrq", "Не удалось отправить запрос к QVAgent: %s."),
    KW_TEXT("err_qvag_recvans", "Не удалось получить ответ от QVAgent: %s."),
    KW_TEXT("err_qvag_parseans", "QVAgent вернул неверный ответ."),
    KW_TEXT("err_qvag_badans", "QVAgent вернул неверный ответ."),
    KW_TEXT("err_qvag_unknans", "QVAgent вернул неверный ответ."),
    KW_TEXT("err_ports_no_template", "Шаблон конфигурации %s не найден."),
    KW_TEXT("err_no_pkg_local_src", "Установка с локального носителя не поддерживается в FreeBSD."),
    KW_TEXT("err_timezone_not_configured",
            "Файл часового пояса /etc/localtime не найден. Чтобы задать часовой пояс, запустите tzsetup"),
    KW_TEXT("err_prep_actions_failed",
            "Ошибка при выполнении действий установки PREP (подробности см. в журнале). Установка откачена."),
    KW_TEXT("err_post_actions_failed", "Ошибка при выполнении действий установки POST (подробности см. в журнале)."),
    KW_TEXT("err_examine_launch_failed", "Не удалось запустить сценарий проверки '%s'."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Не удалось скачать ленту каталога расширений по URL %s:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Не удалось разобрать ленту каталога расширений: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item", "Не удалось разобрать элемент ленты каталога расширений: %s."),
    KW_TEXT("err_undef_wmode", "Внутренняя ошибка в main, строка 348: неизвестный режим работы."),
    KW_TEXT("err_rel_nocurrent",
            "Установленная версия продукта с кодом '%s' больше не доступна в источнике установки.\n"
            "Чтобы получать обновления, перейдите на следующую доступную версию продукта."),
    KW_TEXT("err_prod_nocurrent", "Продукт '%s' еще не установлен."),
    KW_TEXT("err_no_command",
            "Не указана опция команды.\n"
            "Чтобы получить список опций команд, запустите установщик Korvu с опцией --help-options."),
    KW_TEXT("err_stopped_by_user", "Установка остановлена по запросу пользователя. "),
    KW_TEXT("err_kern_inst",
            "Для установки этой версии продукта нужно разрешить установщику устанавливать пакет ядра.\n"
            "Для этого перезапустите установку, запустив установщик с опцией --allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Укажите удаленный сервер, зеркало которого нужно создать."),
    KW_TEXT("err_rcfile_open", "Не удалось прочитать файл конфигурации установщика %s."),
    KW_TEXT("err_mirror_order",
            "Опции указаны в неверном порядке.\n"
            "Сначала укажите версию выпуска с помощью опции --select-release-id, а затем укажите, какие сборки скачать, с помощью опции --mirror-os."),
    KW_TEXT("err_unkn_option",
            "Указана неизвестная опция. Чтобы увидеть опции, доступные в используемом интерфейсе на основе опций, запустите установщик Korvu с опцией --help-options."),
    KW_TEXT("err_unkn_arg",
            "Ошибка разбора командной строки: после опций не должно быть других аргументов.\n"
            "После последней опции найдены следующие аргументы:\n"),
    KW_TEXT("err_cmd_override",
            "Указано неверное сочетание опций.\n"
            "Опции %s и %s нельзя использовать вместе.\n"
            "Подробности см. на странице справки установщика (запустите установщик Korvu с опцией --help-options)."),
    KW_TEXT("err_bool_val",
            "Неверное значение '%s' было указано для параметра '%s'.\n"
            "Можно использовать только значения 'yes' или 'no' для этого параметра."),
    KW_TEXT("err_rc_syntax", "Синтаксическая ошибка в файле конфигурации установщика Korvu:"),
    KW_TEXT("err_rc_param", "Неизвестный параметр в файле rc: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Все строки должны иметь формат 'parameter_name=parameter_value'."),
    KW_TEXT("err_options_ini_line", "Синтаксическая ошибка в файле настроек компонентов %s в строке %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Отсутствует знак равенства (=).\n"
            "Все строки должны иметь формат 'parameter_name=parameter_value'."),
    KW_TEXT("err_rc_value",
            "'%s' - отсутствует значение параметра.\n"
            "Все строки должны иметь формат 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "Нужно указать три или пять параметров."),
    KW_TEXT("err_src_args", "Неверно указан дополнительный источник: '%s'"),
    KW_TEXT("err_source_file_host", "URL файла '%s' указывает узел '%s'. URL файла может указывать только место на этом сервере: file:/ПУТЬ, file:///ПУТЬ или file://localhost/ПУТЬ."),
    KW_TEXT("err_src_priority",
            "Дополнительный источник неверно указан в опции --add-source:\n"
            "нужно указать приоритет в диапазоне от 1 до 999."),
    KW_TEXT("err_src_xmlblist", "Опции --enable-xml-output и --show-os-list нельзя использовать одновременно."),
    KW_TEXT("err_user_lost", "Вы только что завершили сеанс, нажав Ctrl + D."),
    KW_TEXT("err_holdpkgs_list",
            "Для параметра HOLD_PACKAGES в файле конфигурации установщика указаны неверные значения."),
    KW_TEXT("err_show_pkglist", "Не удалось показать список пакетов."),
    KW_TEXT("err_noquote_closed", "Не найдена закрывающая кавычка."),
    KW_TEXT("err_chk_exclusive", "Не удалось проверить, запущен ли уже установщик Korvu."),
    KW_TEXT("err_not_float_number", "Значение не является числом. Используйте только цифры и десятичную точку."),
    KW_TEXT("err_not_email", "Укажите адрес электронной почты, например: admin@example.com"),
    KW_TEXT("err_not_domain", "Укажите доменное имя, например: sub.example.com"),
    KW_TEXT("err_not_hostname", "Укажите доменное имя, например: host.example.com, или IP-адрес."),
    KW_TEXT("err_not_url", "Укажите URL вида протокол://путь"),
    KW_TEXT("err_passwds_missmatch", "Указанные пароли не совпадают"),
    KW_TEXT("err_ssl_strong_recomended",
            "Предупреждение: рекомендуется подключаться к веб-помощнику установки\n"
            "по защищенному соединению, чтобы третьи лица не могли перехватить\n"
            "пароль администратора. Для этого выполните команду\n"
            "installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem, где /root/my_server_cert.pem - путь\n"
            "к файлу сертификата SSL, которым будут защищаться соединения\n"
            "с Korvu. Это должен быть действительный сертификат SSL,\n"
            "приобретенный у центра сертификации, или самоподписанный сертификат SSL.\n"
            "Если вы понимаете риски безопасности и не хотите использовать защищенное\n"
            "соединение, выполните команду installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "Не удалось применить параметр '%s' из-за неверного значения ('%s')"),
    KW_TEXT("err_params_file_target",
            "Файл параметров %s, указанный в описании сборки, отклонен: это должен быть абсолютный путь без \"..\", который не указывает на папку, символическую ссылку или специальный файл."),
    KW_TEXT("param_path_not_valid", "Указан недопустимый путь."),
    KW_TEXT("param_path_not_full", "Указан неполный путь. Укажите полный путь."),
    KW_TEXT("param_path_not_directory", "Указанный путь не является папкой."),
    KW_TEXT("param_path_contains_invalid_characters",
            "Указанный путь содержит неподдерживаемые символы. Поддерживаются только символы латинского алфавита."),
    KW_TEXT("param_path_not_exists", "Указанный путь не существует."),
    KW_TEXT("param_password_too_short",
            "Указанный пароль слишком короткий. Длина пароля должна быть не менее %s символов."),
    KW_TEXT("param_password_too_long",
            "Указанный пароль слишком длинный. Длина пароля должна быть не более %s символов."),
    KW_TEXT("param_password_contains_invalid_characters", "Указанный пароль содержит неподдерживаемые символы."),
    KW_TEXT("param_password_policy_not_valid", "Указанный пароль недопустим."),
    KW_TEXT("param_password_policy_too_short",
            "Указанный пароль не соответствует политике паролей: он слишком короткий."),
    KW_TEXT("param_password_policy_too_long",
            "Указанный пароль не соответствует политике паролей: он слишком длинный."),
    KW_TEXT("param_password_policy_too_simple",
            "Указанный пароль не соответствует политике паролей: он недостаточно сложный."),
    KW_TEXT("param_password_validation_failed", "Не удалось проверить указанный пароль по неизвестной причине."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Устраните все найденные проблемы и снова запустите установщик Korvu."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom не допускается в неинтерактивном режиме. Для выборочной установки используйте опцию --install-component."),
    KW_TEXT("err_not_root", "Установщик Korvu нужно запускать с правами root."),
    KW_TEXT("err_retry_arg", "Неверный аргумент опции %s: требуется целое положительное число"),
    KW_TEXT("err_no_installed_product",
            "В системе не установлено ни одного продукта. Установка не будет продолжена."),
    KW_TEXT("err_cmd_upgrade_no_smth", "Для команды 'upgrade' нужно явно указать выпуск. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Для начала добавьте в командную строку код продукта, на который нужно перейти, из таблицы выше или из вывода команды 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Убедитесь, что в командной строке указаны либо код продукта и версия выпуска, либо код выпуска. Возможные значения см. в таблице выше или в выводе команды 'list'."),
    KW_TEXT("err_opt_conflict", "Опции '--%s' и '--%s' нельзя указывать вместе"),
    KW_TEXT("err_opt_requires", "Для опции '--%s' нужно указать опцию '--%s'"),
    KW_TEXT("err_opt_list_requires_exact_release",
            "Для опций --presets, --components и --options нужно указать точный выпуск: код выпуска или код продукта и версию"),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Чтобы указать выпуск, вместе с версией '%s' нужно указать код продукта"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id", "Не удалось найти выпуск с версией '%s' в продукте '%s'"),
    KW_TEXT("err_opt_no_rel_id", "Не удалось найти выпуск с кодом '%s'"),
    KW_TEXT("err_opt_only_prod_id_selector", "Для команды '%s' допускается только переключатель кода продукта."),
    KW_TEXT("err_opt_no_installed_prods",
            "Продукты еще не установлены. Сначала установите продукт командой 'install'."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "Для опции --panel-only переключатель кода продукта должен быть '%s', указан: '%s'"),
    KW_TEXT("err_opt_need_prod_id",
            "Укажите изменяемый продукт, добавив в командную строку переключатель кода продукта. Сейчас установлены следующие продукты: %s."),
    KW_TEXT("err_opt_unknown_names", "В выпуске %s нет компонента, предустановки или параметра с именем: %s.\nДопустимые имена: %s."),
    KW_TEXT("err_pkg_left_installed", "Пакет %s компонента, указанного для удаления, все еще есть в системе (состояние dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Неизвестная команда: %s\n"
            "Чтобы получить список доступных команд, используйте команду 'help' без аргументов."),
    KW_TEXT("err_opt_parse_add",
            "Подробнее об опциях, доступных с этой командой, можно узнать, запустив установщик Korvu с опциями 'help %s -v'."),
    KW_TEXT("err_opt_selector_no_match",
            "Переключатель '%s' не соответствует ни одному коду продукта, коду выпуска, уровню выпуска или версии выпуска. "),
    KW_TEXT("err_opt_selector_ambigous", "Переключатель '%s' неоднозначен. "),
    KW_TEXT("err_opt_selector_use_list",
            "Чтобы вывести список известных объектов, используйте команду 'list' или 'list-all'."),
    KW_TEXT("err_opt_selector_multiple_prod_ids", "Нельзя выбрать несколько продуктов одновременно: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids", "Нельзя выбрать несколько кодов выпусков одновременно: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions", "Нельзя выбрать несколько версий одновременно: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version", "Нельзя одновременно выбрать код выпуска '%s' и версию '%s'. "),
    KW_TEXT("err_opt_selector_only_one", "Укажите в командной строке только один из них."),
    KW_TEXT("err_opt_show_options_wo_components",
            "Опция --show-options используется только вместе с --show-components"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "Опции --reinstall-patch (или --repatch) и --skip-patch взаимоисключающие"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "Опция --interactive-uninstall используется только вместе с --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed",
            "Версия %s продукта '%s' уже установлена. Чтобы обновить ее, используйте команду 'update', а чтобы установить дополнительные компоненты - команду 'add'."),
    KW_TEXT("err_start_remote_monitor_server", "Не удалось запустить сервер для сообщения о состоянии установки."),
};

// Wraps the chunk 1 rows in a MessageTable that the loaders below pass to overlay. The row count
// is sizeof general / sizeof *general, worked out at compile time: the total byte size of the
// array divided by the size of one MessageRow. For an array of 12 rows this gives 12 *
// sizeof(MessageRow) / sizeof(MessageRow) = 12, so adding or removing a KW_TEXT row above changes
// the count with no other edit. The division only counts rows because general is a real array here
// and not a pointer. The row arrays are static, so these tables are the only way other files can
// reach them.
const MessageTable locale_tables::ru_RU_1{general, sizeof general / sizeof *general};
// Builds the chunk 2 table from the web rows, counted the same way as chunk 1. Some texts in that
// table write "\\n", which in C++ stays a backslash followed by n in the string and is not a line
// break, unlike the "\n" used in the console texts of chunk 1. Other texts hold HTML such as <br>
// and an <a href> link, and one holds a #{selected} of #{total} pattern. These characters are part
// of the stored string and go out exactly as written.
const MessageTable locale_tables::ru_RU_2{web, sizeof web / sizeof *web};
// Builds the chunk 3 table from the errors rows. It holds the error texts and the results of
// checking component settings and passwords. A few of these rows contain &lt; and &gt; written out
// as HTML entities, and these stay in the string as literal characters. As with the other two
// tables, the second value is the number of rows, so it must be taken from this same array.
// Pairing one array with another array's count would let a reader walk past the end of the shorter
// one.
const MessageTable locale_tables::ru_RU_3{errors, sizeof errors / sizeof *errors};

// Loads the Russian texts for chunk 1 by handing the first table to overlay, which takes the whole
// table as its only argument. It touches only the help, wizard, progress, status and report texts,
// so a caller can load this chunk without chunks 2 and 3. The table is a namespace-scope constant
// built from static data, so each call passes the same rows and the same count.
void Messages::messages_rep::load_ru_RU_1() { overlay(locale_tables::ru_RU_1); }
// Loads the Russian texts for the web pages by passing the second table to overlay. It is separate
// from the other two loaders, so it reads only the web rows and neither adds nor changes console
// or error texts. Because it only forwards a constant table, calling it again hands overlay
// exactly the same rows a second time.
void Messages::messages_rep::load_ru_RU_2() { overlay(locale_tables::ru_RU_2); }
// Loads the Russian error and setting-check texts by passing the third table to overlay, in the
// same way as the chunk 1 and chunk 2 loaders. The key err_rc_param appears both in this table and
// in the chunk 1 table, with the same text in each. After both chunks are loaded, that key
// therefore ends up with this text whichever of the two loaders runs last.
void Messages::messages_rep::load_ru_RU_3() { overlay(locale_tables::ru_RU_3); }
