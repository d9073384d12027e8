# Brazilian Portuguese: the rules every translated locale keeps, as they apply here.
locale pt_BR
edge-blanks free

# Letters of the Portuguese alphabet beyond ASCII, and the one ellipsis of
# web_selfupgrade_prepare.
letters á à â ã ç é ê í ó ô õ ú ü É Ú U+2026

equal diskspace_page_dir_required error_rep_none error_supp_contacts_email web_back web_copyright
equal web_selfupgrade_autorefresh2 web_selfupgrade_autorefresh3 web_warn_server_end

# Re-wrapped texts (the option help puts its lines in the first column).
linefeeds hello_page_body releases_no_avail settings_page_body usage_automation usage_header usage_install
linefeeds usage_list usage_no_warn usage_obsolete usage_override usage_remove usage_selectors
linefeeds err_no_command err_pkg_dwnld err_rc_eqsign
# A line that holds only a blank before the heading.
edges usage_console

# Lines of the command help that end with a tab.
tabs usage_commands usage_cmd_install_tail usage_cmd_list_tail usage_cmd_update_tail usage_cmd_upgrade_tail
tabs usage_selectors usage_upgrade usage_automation usage_list usage_no_warn usage_obsolete

# The values of a yes/no setting and the command word stand in double quotes.
token err_bool_val "'yes'" "\"yes\""
token err_bool_val "'no'" "\"no\""

shared Kitwright web_caption
shared Kitwright web_intro2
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
shared err_define_osarch err_sysarch
shared err_rpm_info_brief err_rpm_info_full_read_done

quoted Kitwright "Instalador do Korvu"
quoted status_busy "Outra instância do Instalador Korvu já está funcionando."
quoted packages_page_hdr "Preparar Seu Sistema para Instalação do Produto"
quoted wizard_prompt_action_or_number "Selecione uma ação ou um número"
quoted select_item_number "Para selecionar um item, digitar o número respectivo;"
quoted yesno_retry "Digite Y para sim ou N para não."
quoted wizard_legend_b_back "(B) Desfazer"
quoted check_system_packages "Verificando pacotes instalados... "
quoted process_done "feito"
quoted download_retry "%s. Nova tentativa em %s segundo(s)..."
quoted mu_executing "Executando "
quoted mu_patching_file "Corrigindo arquivo "
quoted diskspace_page_total_required "Total exigido: %.2f Mb, disponível %.2f Mb.\n"
quoted err_stat_file "Falha em obter informações sobre o arquivo %s: %s"
quoted err_send_mail "Aviso: Falha ao enviar o relatório de instalação por e-mail."
quoted err_get_free_space "Advertência: Não foi possível determinar a quantidade de espaço de disco livre: "
quoted install_ok "Os pacotes foram instalados com sucesso."
quoted goto_webinterface_url "\nA interface web está sendo iniciada.\n  Visitar %s no seu navegador.\n\n"
quoted usage_cmd_prefix "Uso: instalador "
quoted usage_cmd_upgrade_tail "Exemplos: \nFazer upgrade para o Korvu %2% (selecionado por ID ou versão do produto): \nupgrade %1% %2%\t\nFazer upgrade para o Korvu %2% (selecionado pelo ID de liberação): \nupgrade %3%\t\nFazer o upgrade da versão Korvu estável mais recente: \nupgrade %1% stable\n"
quoted usage_help " Opções para obter informações sobre o Instalador Korvu: \n--version Mostra a versão do Instalador Korvu. \n\n--usage, \n--help, \n--help-options Mostra esta página de ajuda. \n\n"
quoted web_releases_no_avail "Não existem produtos para o seu sistema operacional<br>( %s ) disponívels<br> da fonte selecionada.<br><br>Você pode tentar <a href=\"preferences.html\">utilizar outra fonte</a>.<br>"
quoted web_install_cancel_confirm "Instalação do produto não foi concluída.\\nCancelar assim mesmo?"
quoted web_bestwith_outtro "Selecione outras versões do produto, ou clique Continue para prosseguir com as versões do produto selecionadas."
quoted web_back "Back"
quoted err_lock_locked "O Instalador Korvu já está funcionando."
quoted err_not_root "O Instalador Korvu deve ser realizado com os privilégios de administrador."
quoted err_mkdir "Falha em criar o diretório %s: %s"
quoted err_fileread1 "Não foi possível abrir o arquivo %s: %s."
quoted err_pkg_dwnld "Falha ao baixar o arquivo %s: %s"
quoted err_comprem_required "Não é possível remover o componente %s:\nele é um componente exigido."
quoted err_inst_rpms_cmd "Ocorreu um erro durante a instalação dos pacotes."
quoted err_deb_initobj "Erro interno: tipo de configurador de sistema incompatível."
quoted err_opt_requires "A opção '--%s' necessita que a opção '--%s' seja especificada."
quoted err_no_diskspace "Não há espaço em disco suficiente no diretório %s. É necessário liberar até %s megabytes."
quoted err_opt_selector_no_match "O seletor '%s' não corresponde a nenhum ID de produto, ID de liberação, nível de liberação ou versão de liberação. "
quoted err_rel_nocurrent "A versão atualmente instalada do produto com o ID '%s' não está mais disponível na origem da instalação. \nFaça o upgrade para a próxima versão disponível do produto para receber atualizações de software."
quoted err_yum_version_unsupported "Uma versão do Yum não suportada foi detectada (pelo menos 3.2.22 é exigida).\nA instalação não irá continuar.\nInstalar as últimas atualizações no seu sistema e tentar novamente."
quoted err_unkn_arg "Erro de análise da linha de comando: Não deve haver mais argumentos após as opções. \nOs seguintes argumentos foram encontrados após a última opção: \n"
quoted err_rc_param "Parâmetro desconhecido no arquivo rc: "
quoted err_self_upgrade_failed "Incapaz de obter a versão exigida do Instalador Korvu: "
quoted err_sysarch "Falha em detectar o tipo de arquitetura do sistema:"
quoted err_rc_eqsign "'%s'. O sinal de igual (=) está ausente. \nTodas a linhas devem estar no formato 'parameter_name=parameter_value'."
quoted err_lock_get "Falha em travar o arquivo &lt;file name&gt; devido a erro de sistema."
quoted err_ext_catalog_feed_parse "Falha ao analisar o feed de Catálogo de Extensões: %s."
quoted err_post_actions_failed "Ocorreu um erro durante a realização da instalação de ações POST (consultar registro para detalhes)."
quoted param_password_too_short "A senha especificada é muito curta. A senha deve ter no mínimo %s caracteres"
quoted param_path_not_exists "O caminho especificado não existe."
quoted web_kitwright_using "Usando o Instalador Korvu, você concorda com o"
quoted web_terms_conditions "Termos e Condições"
quoted web_works_better " trabalha melhor com "
quoted proxy_auth " Autenticar no proxy como usuário "
quoted download_retry_progress " (tentativa %s de %s)"
