# Korean: the rules every translated locale keeps, as they apply here.
locale ko_KR
edge-blanks free

# Hangul syllables; no Hanja, no full-width marks.
letters U+AC00-U+D7A3

equal Kitwright web_caption web_intro2 error_rep_none web_copyright web_copyright_notice
equal web_selfupgrade_autorefresh3 web_warn_server_end

linefeeds releases_no_avail usage_remove

# Tokens that Korean writes otherwise: the program accepts --help as well, the
# two descriptive names stand in plain angle brackets, zypper is written in Hangul.
token err_no_command "--help-options" "--help"
token err_lock_get "&lt;file name&gt;" "<파일 이름>"
token err_no_debpartver "&lt;line number&gt;" "<줄 번호>"
token err_addrepo_zypper "Zypper" "지퍼"

# Exact texts.
quoted Kitwright "Korvu Installer"
quoted insttypes_page_hdr "설치 유형 선택"
quoted releases_page_hdr "설치할 제품과 버전을 선택하십시오."
quoted wizard_prompt_action_or_number "작업 또는 번호를 선택하십시오."
quoted wizard_legend_f_forward "(F) 앞으로 가기"
quoted yesno_retry "예인 경우 Y 또는 아닌 경우 N을 입력하십시오."
quoted retype_password "암호 다시 입력: "
quoted message_press_enter "(계속하려면 Enter를 누름)"
quoted progress_stage_prep "시스템을 준비하는 중"
quoted read_dir_pkginfo "%s 디렉터리에서 패키지에 대한 정보를 읽는 중..."
quoted download_file " 파일 다운로드 "
quoted download_total_progress "(%s/%s) "
quoted diskspace_page_total_required "필요한 총 공간: %.2f Mb, 사용 가능한 공간: %.2f Mb. \n"
quoted warn_deprecated_option "경고: 명령줄 또는 구성 파일 옵션 '%s'은(는) 사용되지 않습니다."
quoted goto_webinterface_url " \n이제 웹 인터페이스가 시작되었습니다. \n브라우저에서 %s을(를) 방문하십시오. \n\n"
quoted releases_upgrade_request1 "제품 버전이 있습니다. "
quoted releases_upgrade_request2 "이(가) 설치되었습니다. \n업그레이드하시겠습니까?"
quoted status_not_locked "Korvu Installer가 실행되지 않고 있습니다."
quoted usage_opt_list_presets "사용할 수 있는 설치 프리셋 이름을 표시합니다."
quoted usage_console " 대화식 콘솔 사용자 인터페이스 옵션: \n--no-clear           마법사 페이지 사이를 이동할 \n때 화면을 지우지 않습니다.\n\n"
quoted usage_cmd_upgrade_tail "예: \nKorvu %2%(으)로 업그레이드합니다(제품 ID 및 버전으로 선택): \nupgrade %1% %2% \nKorvu %2%(으)로 업그레이드합니다(릴리스 ID로 선택): \nupgrade %3% \n사용할 수 있고 안정적인 최신 Korvu 릴리스로 업그레이드합니다: \nupgrade %1% stable \n"
quoted web_releases_no_avail "선택한 소스에서<br>( %s ) 사용할 수 있는 <br> 운영 체제용 제품이 없습니다.<br><br>다른 소스를 <a href=\"preferences.html\">사용해 볼 수 있습니다</a>.<br>"
quoted web_install_cancel_confirm "제품 설치가 완료되지 않았습니다.\\n그래도 취소하시겠습니까?"
quoted web_components_group_hint_selected "(#{selected}/#{total} 선택됨)"
quoted web_confirm_continue_upgrade "업그레이드를 계속하겠습니다."
quoted err_lock_locked "Korvu Installer가 이미 실행 중입니다."
quoted err_download_mkdir "%s 디렉터리를 만들 수 없습니다."
quoted err_pkginst_yum_exec "Yum 유틸리티를 실행하지 못했습니다."
quoted err_inst_rpms_cmd "패키지를 설치하는 동안 오류가 발생했습니다."
quoted err_lock_failed "%s 파일을 잠글 수 없음: %s"
quoted err_define_osarch "시스템 아키텍처 유형을 감지하지 못함:"
quoted err_ext_catalog_feed_parse "확장 카탈로그 피드 구문 분석 실패: %s."
quoted err_exec_cmd_not_found "외부 명령 %s을(를) 실행하지 못함: 명령을 찾지 못했습니다."
quoted err_rename "%s 파일 이름을 %s(으)로 변경할 수 없음: %s"
quoted err_std_fn_not_match_re "패키지 파일 이름 %s이(가) 올바르지 않습니다."
quoted err_bool_val "잘못된 값 '%s'을(를) 매개 변수 '%s'에 대해 지정했습니다. \n이 매개 변수에는 'yes' 또는 'no' 값만 사용할 수 있습니다."
quoted err_inf3_noid "루트 요소의 'id' 특성을 다음 파일에서 찾지 못했습니다. %s"
quoted err_opt_int_uninst_wo_rm_everything "--interactive-uninstall 옵션은 --remove-everything에만 사용할 수 있습니다."
quoted err_opt_selector_use_list "알려진 개체를 나열하려면 'list' 또는 'list-all' 명령을 사용하십시오."
quoted err_no_command "명령 옵션을 지정하지 않았습니다. \n명령 옵션 목록을 보려면 Korvu Installer 유틸리티를 --help 옵션과 함께 실행하십시오."
quoted err_examine_stopped " \n발견된 모든 문제를 해결하고 Korvu Installer를 다시 실행하십시오."
quoted err_opt_selector_ambigous "'%s' 선택 항목이 불분명합니다. "
quoted err_unkn_arg "명령줄 구문 분석 오류: 옵션 다음에 더 이상 인수가 없어야 합니다. \n마지막 옵션 뒤에 다음 인수가 발견되었습니다: \n"
quoted err_src_priority "--add-source 옵션을 사용하여 추가 소스를 잘못 지정했습니다: \n1 ~ 999 범위에서 우선 순위를 지정해야 합니다."
quoted err_bad_src_nargs "3 또는 5개 매개 변수를 지정해야 합니다."
quoted err_lock_get "시스템 오류로 인해 <파일 이름> 파일을 잠글 수 없습니다."
quoted err_post_actions_failed "설치 POST 작업을 수행하는 동안 오류가 발생했습니다(자세한 내용은 로그 참조)."
quoted param_password_too_short "지정한 암호가 너무 짧습니다. 암호는 %s자 이상이어야 합니다."
quoted param_path_not_full "지정한 경로가 전체 경로가 아닙니다. 전체 경로를 지정하십시오."
