# French: the rules every translated locale keeps, as they apply here.
locale fr_FR

# Letters of French beyond ASCII, and the no-break space of French typography.
letters à â ä ç é è ê ë î ï ô ö ù û ü ÿ œ æ À Â Ç É È Ê Ë Î Ï Ô Ù Û Œ U+00A0

# Only the empty text, the version label, the footer notice and the two closing
# full stops are the English texts.
equal error_rep_none web_copyright web_product_version web_selfupgrade_autorefresh3 web_warn_server_end

# The upgrade question is one line; the long error paragraph has its own layout.
linefeeds releases_upgrade_request2 err_downgrade

shared Kitwright web_caption
shared Kitwright web_intro2

# The blank before ":", "?" and "!" is a no-break space in the help texts (but
# the option description of --source) and in these rows; an ordinary blank
# elsewhere.
nbsp-before-punct usage_header usage_download usage_proxy usage_selectors usage_install usage_remove
nbsp-before-punct usage_upgrade usage_no_warn usage_list usage_automation usage_web usage_override
nbsp-before-punct usage_console usage_feedback usage_logging usage_help usage_obsolete usage_end
nbsp-before-punct usage_commands usage_cmd_prefix usage_cmd_version usage_cmd_help usage_cmd_list_all
nbsp-before-punct usage_cmd_list usage_cmd_list_tail usage_cmd_install usage_cmd_install_tail
nbsp-before-punct usage_cmd_upgrade usage_cmd_upgrade_tail usage_cmd_update usage_cmd_update_tail
nbsp-before-punct usage_cmd_add usage_cmd_remove usage_cmd_add_remove_tail usage_selector usage_components
nbsp-before-punct usage_product usage_verbose usage_hdr_command_opts usage_hdr_general_opts
nbsp-before-punct usage_hdr_download_opts usage_hdr_proxy_opts usage_hdr_patch_opts usage_hdr_skip_opts
nbsp-before-punct usage_hdr_env_opts usage_opt_target usage_opt_tries usage_opt_ext usage_opt_proxy_host
nbsp-before-punct usage_opt_proxy_port usage_opt_proxy_user usage_opt_proxy_pass usage_opt_repatch
nbsp-before-punct usage_opt_skip_patch usage_opt_skip_examine usage_opt_skip_gpg usage_opt_skip_cleanup
nbsp-before-punct usage_opt_no_self_upgrade usage_opt_help usage_opt_xml usage_opt_debug
nbsp-before-punct usage_opt_truncate_log usage_opt_separate_log usage_opt_email usage_opt_verbose
nbsp-before-punct usage_opt_completion usage_opt_override_os_name usage_opt_override_os_vendor
nbsp-before-punct usage_opt_override_os_version usage_opt_override_os_arch usage_opt_override_env
nbsp-before-punct usage_opt_list_presets usage_opt_list_components usage_opt_list_options usage_opt_dry_run
nbsp-before-punct usage_opt_install_preset usage_opt_install_with usage_opt_install_without
nbsp-before-punct usage_opt_install_components usage_opt_install_options usage_opt_update_panel_only
nbsp-before-punct usage_opt_addremove_components wizard_legend_header source_product_source source_target_dir err_opt_unknown_names
nbsp-before-punct settings_page_cfg question_show_settings components_install_also components_remove_also
nbsp-before-punct components_unmark_also components_deny_implicit_remove need_also_remove_message
nbsp-before-punct options_page_body5 err_send_mail err_rm_tmpdir err_apt_reference warn_deprecated_option warn_signal_after_result
nbsp-before-punct err_qvagent_connect_rsn no_base_ob std_tmpl_detected err_qvagent_resp err_read_node_oblist
nbsp-before-punct removed_comps_by_deps warn_apt_cdrom_in_source ask_customer_feedback confirm_uninstallation
nbsp-before-punct confirm_reinstallation_of_old_patch warning_old_patch_is_not_reinstalled
nbsp-before-punct upgrade_from_not_supported_versions
nbsp-before-punct web_product_upgrade_avail web_select_products web_select_installation_types
nbsp-before-punct web_install_version web_components_deps_remove_intro1 web_progress_caption
nbsp-before-punct web_progress_inactivity
nbsp-before-punct err_downgrade err_ext_catalog_collect_packages err_ext_catalog_feed_dwnld
nbsp-before-punct err_ext_catalog_feed_parse err_ext_catalog_feed_parse_item
nbsp-before-punct err_installation_stopped_apt_error warn_apt_source_failed err_opt_need_prod_id err_opt_panel_only_requires_korvu
nbsp-before-punct err_opt_selector_multiple_prod_ids err_opt_selector_multiple_rel_ids
nbsp-before-punct err_opt_selector_multiple_versions err_opt_unknown_command err_pkg_dwnld err_rc_param
nbsp-before-punct err_rc_syntax err_retry_arg err_rpmtrans_check err_self_upgrade_failed err_src_priority
nbsp-before-punct err_ssl_strong_recomended err_unkn_arg
# Before the colon only, not before the question.
nbsp-before-colon install_again

quoted wizard_legend_header "Actions disponibles\u00A0:"
quoted wizard_legend_f_forward "(F) Avancer"
quoted wizard_legend_b_back "(B) Précédent"
quoted wizard_legend_q_quit "(Q) Annuler l'installation"
quoted wizard_legend_s_advanced_settings "(S) Voir les paramètres avancés"
quoted wizard_legend_a_select_all "(A) Sélectionner tout"
quoted wizard_legend_d_deselect_all "(D) Désélectionner tout"
quoted wizard_legend_f_forward_specify_params "(F) Avancer et définir les paramètres de tous les composants"
quoted wizard_legend_f_forward_skip_params "(F) Avancer et sauter la définition de paramètre"
quoted wizard_legend_u_specify_undefined_params "(U) Avancer et définir uniquement les paramètres non définis"
quoted wizard_legend_r_redefine_params_all "(R) Redéfinir les paramètres de tous les composants"
quoted wizard_legend_r_redefine_params_one "(R) Redéfinir les valeurs que je viens de saisir"
quoted wizard_legend_s_show_packages "(S) Afficher la liste des packs"
quoted usage_cmd_prefix "Utilisation\u00A0: Programme d'installation "
quoted usage_cmd_add_remove_tail "PRODUCT (PRODUIT) doit être indiqué sauf si un seul est installé.\n"
quoted usage_product "PRODUCT est un sélecteur d'ID de produit, par ex. '%1%'.\nUtilisez la commande 'list' pour identifier les ID produit valides.\n"
quoted usage_verbose "Pour voir la liste complète des options disponibles, ajoutez '--verbose' ou '-v' à la ligne de commande."
quoted usage_opt_proxy_port "Numéro de port du serveur proxy."
quoted usage_opt_override_env "Remplacer l'environnement détecté (valeurs possibles\u00A0: 'dedicated', 'qv')."
quoted diskspace_page_dir_required "%s : %.2f Mo.\n"
quoted diskspace_page_total_required "Total requis : %.2f Mo, disponible : %.2f Mo.\n"
quoted download_total_progress "(%s sur %s) "
quoted download_retry_progress " (essai %s sur %s)"
quoted download_retry "%s. Nouvel essai dans %s\u00A0seconde(s)..."
quoted mu_executing "Exécution     "
quoted releases_upgrade_request2 " déjà installée. Voulez-vous la mettre à jour ?"
quoted packages_page_body_upgrade "%s\u00A0packs doivent être mis à niveau\npour installer le produit.\n"
quoted warn_deprecated_option "Avertissement\u00A0: l'option ligne de commande ou fichier de configuration '%s' est obsolète."
quoted press_enter_to_exit "Appuyez sur ENTRER pour quitter ..."
quoted components_page_bottom_toggle_groups "Entrez un nombre pour basculer sur le composant voulu ou voir le groupe (marqué par <+>)."
quoted error_supp_contacts_email "- Envoyer un mail à\n    %s\n\n"
quoted goto_webinterface_url "\nL'interface Web est maintenant lancée.\n  Veuillez consulter %s dans votre navigateur.\n\n"
quoted web_caption "Programme d'installation de Korvu"
quoted web_intro1 "Installer et mettre à niveau Korvu avec"
quoted web_short_or_intro "Installer ou mettre à niveau Korvu"
quoted web_selfupgrade_ready "Le Programme d'installation de Korvu a bien été mis à jour."
quoted web_product_version "Version"
quoted web_summary_page "Récapitulatif"
quoted web_products_summary "Récapitulatif des produits :"
quoted web_preferences_page "Paramètres d'installation et source des mises à jour"
quoted web_official_server "Serveur officiel de mises à jour de Korvu"
quoted web_mirror_server "Serveur miroir"
quoted web_local_media "Support local"
quoted web_mirror_url "URL vers le répertoire avec le fichier .inf3 "
quoted web_required_preferences " - champs requis"
quoted web_login "Nom d'utilisateur"
quoted web_password "Mot de passe"
quoted web_submit_user "Se connecter"
quoted web_continue "Continuer"
quoted web_back "Retour"
quoted web_cancel_installation "Annuler l'installation"
quoted web_cancel_upgrade "Annuler"
quoted web_installation_type "Type d'installation :"
quoted web_install_version "Installer la version\u00A0:"
quoted web_upgrade_to "Mettre à niveau vers :"
quoted web_components_group_hint_selected "(#{selected} sur #{total} sélectionnés)"
quoted web_components_to_be_installed "installer"
quoted web_components_to_be_removed "supprimer"
quoted web_components_dropdown_to_install "Installer"
quoted web_components_dropdown_do_not_install "Ne pas installer"
quoted web_components_uninstall_not_supported "Impossible de supprimer"
quoted web_show_only_installed "Voir uniquement les composants non installés"
quoted web_install_product_legend1 "Statut des composants : "
quoted web_works_better " fonctionne mieux avec "
quoted web_instead_of "Vous avez sélectionné : "
quoted web_try_reconnect "Essayer de se reconnecter"
quoted web_warn_server_or ", ou"
quoted web_selfupgrade_autorefresh2 "lien"
quoted web_err_pl_responce_wrong_root "Réponse incorrecte du backend : élément root incorrect."
quoted web_operations_log "Log d'opérations :"
quoted web_installer_settings "Paramètres du programme d'installation"
quoted err_lock_locked "Le Programme d'installation de Korvu est déjà en cours d'exécution."
quoted err_not_root "Le Programme d'installation de Korvu doit être exécuté avec des privilèges root."
quoted err_bool_val "La valeur '%s' du paramètre '%s' est incorrecte.\nCe paramètre n'accepte que les valeurs 'yes' ou 'no'."
quoted err_no_release_id "La source d'installation n'inclut pas de révision avec l'ID '%s' pour le produit '%s'."
quoted err_opt_conflict "Les options '--%s' et '--%s' ne peuvent être définies ensemble."
quoted err_opt_selector_ambigous "Le sélecteur '%s' est ambigu. "
quoted err_opt_selector_use_list "Utilisez la commande 'list' ou 'list-all' pour répertorier les entités connues."
quoted err_opt_selector_multiple_versions "Impossible de sélectionner plusieurs versions à la fois\u00A0: %s. "
quoted err_opt_selector_only_one "Indiquez-en un seul dans la ligne de commande."
quoted err_cmd_upgrade_no_smth "La commande 'upgrade' requiert une version de révision clairement indiquée. "
quoted err_stopped_by_user "L'installation a été arrêtée à la demande d'un utilisateur. "
quoted err_examine_stopped "\n Résolvez tous les problèmes détectés et relancez le Programme d'installation de Korvu."
quoted err_rc_param "Paramètre inconnu dans le fichier rc\u00A0: "
quoted err_self_upgrade_failed "Impossible d'obtenir la version requise du Programme d'installation de Korvu\u00A0: "
quoted err_unkn_arg "Erreur d'analyse de la ligne de commande\u00A0: il ne doit plus y avoir d'arguments après les options.\nLes arguments suivants ont été trouvés après la dernière option\u00A0:\n"
quoted err_rc_syntax "Erreur de syntaxe dans le fichier de configuration du Programme d'installation de Korvu\u00A0:"
quoted err_rc_value "'%s' - la valeur du paramètre manque.\nToutes les lignes doivent être au format 'parameter_name=parameter_value'."
quoted err_src_priority "Une source supplémentaire incorrecte a été indiquée avec l'option --add-source\u00A0:\nindiquez un niveau de priorité allant de\u00A01 à\u00A0999."
quoted err_build_notfound "Le build du produit indiqué n'est pas disponible.\nUtilisez l'option --mirror-os pour indiquer un autre build."
quoted err_inf3_osarch "L'attribut 'os_arch' du build est introuvable dans le fichier %s à %s"
quoted err_holdpkgs_list "Les valeurs définies pour le paramètre HOLD_PACKAGES dans le fichier de configuration du programme d'installation sont incorrectes."
quoted err_rmhold "Impossible de supprimer le package %s parce que vous avez interdit au système de le faire."
quoted err_hold_replace "Impossible de remplacer le pack %s parce que vous avez interdit au système de le faire."
quoted err_yum_no_repos "Il n'y a aucun répertoire Yum activé. L'installation est impossible."
quoted err_repodata_depname "Erreur dans le référentiel repodata '%s'.\nLe nom d'une dépendance manque."
quoted err_exec_cmd_not_found "Impossible d'exécuter une commande externe %s: commande introuvable"
quoted err_mkdir "Echec de la création du répertoire %s : %s"
quoted err_pkg_dwnld "Échec de téléchargement du fichier %s\u00A0:\n%s"
quoted err_opt_unknown_command "Commande inconnue\u00A0: %s\nUtilisez la commande 'help' sans argument pour lister les commandes disponibles."
quoted err_installation_stopped "L'installation va s'arrêter"
quoted err_no_space2 "Impossible de télécharger le fichier, probablement en raison d'un total insuffisant d'espace disque libre.\n"
quoted err_yum_version_unsupported "Une version non prise en charge de Yum a été détectée (la version 3.2.22 minimum est requise).\nL'installation va s'arrêter.\nVeuillez installer les dernières mises à jour dans votre système et réessayer."
quoted err_lock_get "Le verrouillage du fichier &lt;file name&gt; a échoué suite à une erreur système."
quoted err_not_url "Veuillez indiquer une URL au format protocol://path"
quoted err_user_lost "Vous venez de terminer votre session en appuyant sur Ctrl+D."
quoted err_qvag_badans "La réponse de QVAgent est incorrecte."
quoted err_param_invalid "Impossible d'appliquer le paramètre '%s' à cause d'une valeur incorrecte ('%s')"
quoted param_password_too_short "Le mot de passe indiqué est trop court. Le mot de passe doit contenir au moins %s caractères."
quoted Kitwright "Programme d'installation de Korvu"
