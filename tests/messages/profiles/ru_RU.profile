# Russian: the rules every translated locale keeps, as they apply here.  Beyond
# ASCII only the Cyrillic letters А to я (no ё; single_width_texts_test lints the rest).
locale ru_RU

letters U+0410-U+044F

# The empty text, the page footer and the two full stops after a link.
equal error_rep_none web_copyright web_selfupgrade_autorefresh3 web_warn_server_end

# One line where English breaks the downgrade failure; the removal list ends with
# a blank, not a line feed; the patch line's command follows one blank.
linefeeds err_pkg_downgrade need_also_remove_message
# The option help is wrapped at 80 columns on lines of its own.
linefeeds usage_selectors usage_install usage_no_warn usage_list usage_automation usage_web usage_logging
linefeeds usage_obsolete
edges need_also_remove_message mu_executing

# The "<br>" breaks of the page text fall where Russian wants them.
markup-breaks web_releases_no_avail

shared Kitwright web_caption
shared web_install_cancel_confirm web_iup_cancel_confirm

# General and usage texts.
quoted Kitwright "Установщик Korvu"
quoted usage_header "Использование: installer [ОПЦИИ]\n\nВызовите установщик Korvu без опций, чтобы запустить его в интерактивном режиме.\n\n"
quoted usage_cmd_prefix "Использование: installer "
quoted usage_product "ПРОДУКТ представляет собой выбор кодов продуктов, например, '%1%'.\nИспользуйте команду 'list', чтобы посмотреть действительные коды продуктов.\n"
quoted download_file "Скачивается файл "
quoted download_total_progress "(%s из %s) "
quoted download_retry_progress " (повторная попытка %s из %s)"
quoted mu_executing "Выполняется "
quoted progress_stage_init "Установщик Korvu запущен"
quoted components_page_num_selected "Выбрано компонентов: %s из %s"
quoted packages_page_body_remove "%s пакетов установлены, но будут удалены.\n"
quoted download_retry "%s. Повторная попытка через %s секунд..."
quoted diskspace_page_total_required "Всего требуется: %.2f Mб, доступно %.2f Mб.\n"
quoted kernel_update_question "Установить новое ядро системы?\nПосле установки нового ядра потребуется перезапуск системы."
quoted goto_webinterface_url "\nВеб-интерфейс был запущен.\n  Откройте в браузере страницу %s.\n\n"
quoted yesno_retry "Введите Y в значении \"да\" или N в значении \"нет\""
quoted wizard_legend_q_quit "(Q) Отменить установку"
quoted qvagent_using "Обнаружены контейнеры Qovara. Попытка подключиться к QVAgent..."

# Web texts (\\n is the backslash and n of a script string).
quoted web_caption "Установщик Korvu"
quoted web_language "Язык"
quoted web_submit_user "Вход"
quoted web_releases_no_avail "Выбранный источник не содержит продуктов<br> для вашей операционной системы (%s).<br><br>Вы можете проверить <a href=\"preferences.html\">другой источник</a>.<br>"
quoted web_intro1 "Установить и обновить Korvu при помощи"
quoted web_intro2 "Установщика Korvu"
quoted web_selfupgrade_autorefresh1 "Эта страница автоматически обновится через некоторое время. <br>Если у вас возникли какие-либо сложности, воспользуйтесь этой "
quoted web_selfupgrade_autorefresh2 "ссылкой"
quoted web_selfupgrade_autorefresh3 "."
quoted web_components_group_hint_selected "(выбрано #{selected} из #{total})"
quoted web_install_cancel_confirm "Установка продукта не завершена.\\nОтменить операцию?"
quoted web_bestwith_outtro "Выберите другие версии продуктов или нажмите кнопку \"Продолжить\" для продолжения операции с выбранными версиями продуктов."

# Error texts.
quoted err_pkg_downgrade "Не удалось понизить версию пакета '%s' до %s: версия %s является текущей."
quoted err_empty_version "Версия не указана. Ошибка в Version, строка 91."
quoted err_rc_param "Неизвестный параметр в файле rc: "
quoted err_bool_val "Неверное значение '%s' было указано для параметра '%s'.\nМожно использовать только значения 'yes' или 'no' для этого параметра."
quoted err_lock_get "Не удалось заблокировать файл &lt;file name&gt; из-за системной ошибки."
