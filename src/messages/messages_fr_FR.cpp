// Texts of the fr_FR locale: one table per English chunk, in the chunk's key
// order, laid over the English texts.  French puts a blank before ":", "?" and
// "!"; where it must not break (the help texts and the rows that ask for it) it
// is a no-break space, written "\u00A0".
#include "messages/LocaleTables.h"

// Chunk 1: help, wizard, progress, status and report lines.
static const MessageRow general[] = {
    // Command-line help.
    KW_TEXT("usage_header",
            "Utilisation\u00A0: [OPTIONS] du Programme d'installation\n\n"
            "Lancez le Programme d'installation de Korvu sans option pour le démarrer en assistant interactif.\n\n"),
    KW_TEXT("usage_download",
            " Options de téléchargement\u00A0:\n"
            "    --source <URL ou chemin absolu>\n"
            "                         Installer depuis la source indiquée\u00A0: l'URL d'un miroir ou le\n"
            "                         chemin absolu d'un répertoire contenant le fichier products.inf3\n"
            "                         de premier niveau.\n"
            "                         Exemples\u00A0:\n"
            "                           --source https://updates.example.com/\n"
            "                           --source /root/vellacore/\n"
            "                           --source https://updates2.example.com/\n"
            "                           --source C:\\Korvu\\mirror\n\n"
            "    --target <rep>       Répertoire de stockage temporaire des fichiers téléchargés.\n"
            "                         Exemple\u00A0:\n"
            "                           --target /root/vellacore/\n\n"
            "    --download-retry-count <nombre>\n"
            "                         Nombre maximal de nouveaux essais d'un téléchargement.\n\n"),
    KW_TEXT("usage_proxy",
            " Options du serveur proxy\u00A0:\n"
            "    --proxy-host <host>  Nom de domaine ou adresse IP du serveur proxy HTTP(S).\n\n"
            "    --proxy-port <port>  Numéro de port du serveur proxy.\n\n"
            "    --proxy-user <user>  Nom d'utilisateur pour l'autorisation sur le serveur proxy.\n\n"
            "    --proxy-password <password>\n"
            "                         Mot de passe pour l'autorisation sur le serveur proxy.\n\n"),
    KW_TEXT("usage_selectors",
            " Options de sélection d'un produit et de sa version\u00A0:\n"
            "    --select-product-id <id du produit>\n"
            "                         Sélectionner le produit par son ID. Lancez le Programme d'installation avec\n"
            "                         --show-all-releases pour voir la liste des ID de produit. L'option\n"
            "                         dépend de l'ordre\u00A0: elle doit précéder\n"
            "                         --select-release-id, --select-release-latest ou\n"
            "                         --select-release-current.\n\n"
            "    --select-release-id <id de la révision>\n"
            "                         Sélectionner la version du produit par son ID de révision.\n\n"
            "    --select-release-latest\n"
            "                         Sélectionner la dernière version du produit disponible\n"
            "                         pour ce système d'exploitation dans les niveaux de révision\n"
            "                         sélectionnés.\n\n"
            "    --select-release-current\n"
            "                         Sélectionner la version du produit qui est installée.\n\n"
            "    --tier <niveaux>     Afficher et sélectionner uniquement les versions des niveaux de\n"
            "                         révision indiqués, séparés par des virgules.\n"
            "                         Exemple\u00A0:\n"
            "                           --tier stable,release,testing\n\n"
            "    --all-versions       Ne pas filtrer les versions par niveau de révision. Depuis la\n"
            "                         version\u00A03.11 du Programme d'installation, chaque version de produit appartient à\n"
            "                         un ou plusieurs niveaux de révision. Par défaut, seules les dernières\n"
            "                         versions des niveaux \"stable,release,current\" et la version\n"
            "                         installée sont affichées.\n\n"),
    KW_TEXT("usage_install",
            " Options d'installation des produits et des composants\u00A0:\n"
            "    --installation-type <nom du type>\n"
            "                         Installer un jeu prédéfini de composants. À utiliser uniquement pour\n"
            "                         la première installation d'un produit.\n"
            "                         Exemples\u00A0:\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --installation-type Typical\n"
            "                           --select-product-id korvu --select-release-latest\n"
            "                             --tier stable --installation-type Full\n\n"
            "    --install-component <component id>\n"
            "                         Installer le composant indiqué. À utiliser pour la première\n"
            "                         installation d'un produit avec tous les composants que vous\n"
            "                         indiquez, ou pour ajouter des composants à un produit installé.\n"
            "                         Exemples\u00A0:\n"
            "                           Installer Korvu\u00A012.5.30 avec les composants panel,\n"
            "                           phpgroup et web-hosting\u00A0:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --install-component panel\n"
            "                             --install-component phpgroup\n"
            "                             --install-component web-hosting\n"
            "                           Ajouter le composant java au Korvu installé\u00A0:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --install-component java\n\n"
            "    --set-option <setting_name>=<valeur_paramètre>\n"
            "                         Modifier un paramètre d'un composant. Lancez le Programme d'installation avec\n"
            "                         --show-options pour voir les paramètres disponibles.\n\n"),
    KW_TEXT("usage_remove",
            " Options de suppression des produits et des composants\u00A0:\n"
            "    --remove-component <component id>\n"
            "                         Supprimer le composant indiqué.\n"
            "                         Exemples\u00A0:\n"
            "                           Supprimer le composant horde\u00A0:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component horde\n"
            "                           Remplacer qmail par postfix\u00A0:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --remove-component qmail --install-component postfix\n\n"
            "    --remove-everything  Supprimer tous les composants de la version sélectionnée, ce qui\n"
            "                         désinstalle le produit.\n"
            "                         Exemple (désinstallation de Korvu)\u00A0:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --remove-everything\n\n"),
    KW_TEXT("usage_upgrade",
            " Options de mise à jour et de mise à niveau d'un produit\u00A0:\n"
            "    --upgrade-installed-components\n"
            "                         Mettre à jour ou à niveau les composants installés de la\n"
            "                         version de produit sélectionnée.\n"
            "                         Exemples\u00A0:\n"
            "                           Installer les dernières mises à jour de la version installée\u00A0:\n"
            "                             --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components\n"
            "                           Mettre à niveau vers Korvu\u00A012.5.30\u00A0:\n"
            "                             --select-release-id KORVU_12_5_30\n"
            "                             --upgrade-installed-components\n\n"
            "    --reinstall-patch    Forcer la réinstallation du correctif des produits\n"
            "                         sélectionnés lors de leur mise à jour.\n"
            "                         Exemple\u00A0:\n"
            "                           --select-product-id korvu --select-release-current\n"
            "                             --upgrade-installed-components --reinstall-patch\n\n"),
    KW_TEXT("usage_no_warn",
            " Options de suppression des avertissements\u00A0:\n"
            "    --no-space-check     Installer même si l'espace disque libre est insuffisant.\n\n"
            "    --skip-components-check\n"
            "                         Ne pas lancer les scripts de validation de l'environnement, y compris\n"
            "                         la vérification avant mise à niveau. À utiliser en mode sans surveillance.\n\n"),
    KW_TEXT("usage_list",
            " Options d'affichage des entités disponibles dans la source d'installation\u00A0:\n"
            "    --show-releases      Afficher les versions du produit disponibles pour ce système\n"
            "                         d'exploitation\u00A0: leurs ID de révision, descriptions et niveaux. La\n"
            "                         première colonne est un ID de produit pour --select-product-id, la\n"
            "                         deuxième un ID de révision pour --select-release-id, et\n"
            "                         les niveaux conviennent à --tier.\n\n"
            "    --show-all-releases  Afficher toutes les versions de produit de la source d'installation, dans\n"
            "                         le même format.\n\n"
            "    --show-os-list       Afficher les systèmes d'exploitation pris en charge par la source\n"
            "                         d'installation.\n\n"
            "    --show-installation-types\n"
            "                         Afficher les types d'installation de la version de produit\n"
            "                         sélectionnée.\n\n"
            "    --show-components    Afficher les noms, l'état d'installation et les descriptions des\n"
            "                         composants. Utilisez ces noms avec --install-component\n"
            "                         et --remove-component.\n\n"
            "    --show-options       À utiliser uniquement avec --show-components\u00A0: affiche les\n"
            "                         paramètres d'installation des composants.\n\n"
            "    --show-packages      Ne pas effectuer l'opération, mais afficher les packs\n"
            "                         qui seraient installés, mis à jour ou supprimés, marqués\n"
            "                         respectivement [I], [U] et [R].\n\n"),
    KW_TEXT("usage_automation",
            " Options d'interaction avec d'autres logiciels et d'automatisation des mises à jour\u00A0:\n"
            "    --enable-xml-output  Produire toute la sortie en XML. Dans ce mode, le code de sortie est\n"
            "                         toujours zéro et toutes les erreurs sont signalées dans le XML.\n\n"
            "    --query-status       Indiquer si le Programme d'installation de Korvu est actif\u00A0: pendant son exécution,\n"
            "                         la réponse commence par \"BUSY:\" (statut XML \"query_busy\"), et le code de\n"
            "                         sortie est 0 dans les deux cas.\n\n"
            "    --check-updates      Afficher les révisions vers lesquelles la version installée peut être\n"
            "                         mise à jour ou à niveau.\n"
            "                         Exemple\u00A0:\n"
            "                           --select-product-id korvu --check-updates\n\n"
            "    --no-daemon          Exécuter l'installation au premier plan.\n\n"),
    KW_TEXT("usage_web",
            " Options de l'interface Web\u00A0:\n"
            "    --web-interface      Ouvrir l'assistant d'installation Web dans un navigateur Web.\n\n"
            "    --ssl-cert <file.pem>\n"
            "                         Sécuriser les connexions avec le certificat du fichier\n"
            "                         indiqué.\n\n"
            "    --without-ssl        Ne pas sécuriser les connexions à l'assistant Web.\n\n"),
    KW_TEXT("usage_override",
            " Options de remplacement de l'environnement du système d'exploitation détecté\u00A0:\n"
            "    --override-os-name <arg>\n"
            "                         Remplacer le nom du système d'exploitation détecté.\n\n"
            "    --override-os-vendor <arg>\n"
            "                         Remplacer l'éditeur du système d'exploitation détecté.\n\n"
            "    --override-os-version <arg>\n"
            "                         Remplacer la version du système d'exploitation détecté.\n\n"
            "    --override-os-arch <arg>\n"
            "                         Remplacer l'architecture du système d'exploitation détecté.\n\n"
            "    --override-environment <arg>\n"
            "                         Remplacer l'environnement détecté. Valeurs possibles\u00A0:\n"
            "                         'dedicated' et 'qv'.\n\n"),
    KW_TEXT("usage_console",
            " Options de l'interface utilisateur de la console interactive\u00A0:\n"
            "    --no-clear           Ne pas effacer l'écran lors du passage d'une page de\n"
            "                         l'assistant à l'autre.\n\n"),
    KW_TEXT("usage_feedback",
            " Options de contrôle du feedback\u00A0:\n"
            "    --enable-feedback    Démarrer l'envoi automatique de rapports sur les problèmes\n"
            "                         survenus pendant l'installation, la mise à niveau et l'utilisation du\n"
            "                         produit. S'applique à toutes les opérations suivantes.\n\n"
            "    --disable-feedback   Arrêter l'envoi automatique de rapports sur les problèmes\n"
            "                         survenus pendant l'installation, la mise à niveau et l'utilisation du\n"
            "                         produit. S'applique à toutes les opérations suivantes.\n\n"),
    KW_TEXT("usage_logging",
            " Options de contrôle de la journalisation\u00A0:\n"
            "    --notify-email <email>\n"
            "                         Adresse e-mail à laquelle envoyer les rapports une fois que le Programme\n"
            "                         d'installation a terminé une tâche.\n\n"
            "    --truncate-log       Vider le fichier de log à chaque démarrage du Programme d'installation.\n\n"
            "    --separate-log       Utiliser un nouveau fichier de log à chaque démarrage du Programme d'installation.\n\n"
            "    --debug              Rendre le fichier de log le plus détaillé possible.\n\n"),
    KW_TEXT("usage_help",
            " Options d'information sur le Programme d'installation de Korvu\u00A0:\n"
            "    --version            Afficher la version du Programme d'installation de Korvu.\n\n"
            "    --usage,\n"
            "    --help,\n"
            "    --help-options       Affiche cette page d'aide.\n\n"),
    KW_TEXT("usage_obsolete",
            " Options obsolètes\u00A0:\n"
            "    --disable-korvu-sys-updates\n"
            "                         Ne pas utiliser les mises à jour du système d'exploitation fournies avec les\n"
            "                         produits.\n\n"
            "    --install-everything\n"
            "                         Installer tous les composants de la version sélectionnée. Utilisez plutôt\n"
            "                         '--installation-type Full' si le produit propose\n"
            "                         le type 'Full' (Complète).\n\n"
            "    --mirror-os <id>     Créer un miroir des packs du système d'exploitation indiqué. Pour\n"
            "                         configurer un miroir, utilisez l'outil décrit à l'adresse\u00A0:\n"
            "                           https://kb.example.com/korvu/mirror-setup\n\n"
            "    --add-source <type,priority,url[,nom d'utilisateur,environnement variable avec mot de passe]>\n"
            "                         Ajouter une source de packs de type repodata ou directory.\n"
            "                         Obsolète\u00A0: configurez plutôt le gestionnaire de packs du système.\n\n"
            "    --show-additional-source-types\n"
            "                         Afficher les types de sources de packs supplémentaires.\n\n"
            "    --show-additional-sources\n"
            "                         Afficher les sources de packs supplémentaires.\n\n"
            "    --disable-major-updates\n"
            "                         N'installer que les correctifs en mode batch. Désactivée par défaut. Non\n"
            "                         recommandée.\n\n"
            "    --allow-kernel-install\n"
            "                         Autoriser les mises à niveau du noyau, qui ne sont pas faites par défaut. Le\n"
            "                         nouveau noyau est installé à côté de l'ancien.\n\n"
            "    --install-system-only\n"
            "                         N'installer que les packs système dont le produit a besoin.\n"
            "                         Pour les versions récentes du produit, les packs du produit sont\n"
            "                         toujours installés également.\n\n"),
    KW_TEXT("usage_end",
            "Voir 'installer help' pour en savoir plus sur l'interface basée sur les commandes.\n"
            "Si cette commande échoue, téléchargez la dernière version du Programme d'installation de Korvu depuis\n"
            "https://www.example.com/downloads/installer/\n"),
    KW_TEXT("usage_commands",
            "Utilisation\u00A0: COMMAND [OPTIONS] du Programme d'installation\n\n"
            "Installer, mettre à jour ou mettre à niveau Korvu.\n"
            "Si aucune commande n'est indiquée, le Programme d'installation démarre en mode interactif.\n\n"
            "Commandes\u00A0:\n"
            "    list      Présente les produits, révisions, composants ou paramètres prédéfinis disponibles.\n"
            "    list-all  Présente tous les produits et révisions.\n"
            "    install   Installe un produit.\n"
            "    update    Met à jour un produit installé.\n"
            "    add       Ajoute des composants à un produit installé.\n"
            "    remove    Supprime des composants d'un produit installé.\n"
            "    upgrade   Met à niveau un produit installé.\n"
            "    version   Affiche les informations de version du Programme d'installation.\n"
            "    help      Affiche l'aide d'une commande ou la liste de toutes les commandes.\n\n"
            "Voir 'installer help COMMAND' pour en savoir plus sur une commande.\n"
            "Voir 'installer --help-options' pour l'interface étendue basée sur les options.\n"),
    KW_TEXT("usage_cmd_prefix", "Utilisation\u00A0: Programme d'installation "),
    KW_TEXT("usage_cmd_version", "Affiche les informations de version du Programme d'installation de Korvu."),
    KW_TEXT("usage_cmd_help", "Affiche l'aide d'une commande ou la liste de toutes les commandes."),
    KW_TEXT("usage_cmd_list_all", "Présente tous les produits et révisions disponibles dans la source d'installation."),
    KW_TEXT("usage_cmd_list",
            "Présente les entités disponibles pour l'OS actuel\u00A0: produits, révisions, composants ou paramètres "
            "prédéfinis."),
    KW_TEXT("usage_cmd_list_tail",
            "Exemples\u00A0:\n"
            "  Afficher les produits disponibles\u00A0:\n"
            "    list\n"
            "  Afficher les dernières révisions de Korvu disponibles avec les niveaux par défaut\u00A0:\n"
            "    list %1%\n"
            "  Afficher toutes les révisions de Korvu disponibles\u00A0:\n"
            "    list %1% all\n"
            "  Afficher la dernière révision (aperçu) de Korvu disponible (niveau 'testing')\u00A0:\n"
            "    list %1% testing\n"
            "  Afficher les composants de Korvu\u00A0%2% (sélectionné par ID de produit et version)\u00A0:\n"
            "    list %1% %2%\n"
            "  Afficher les paramètres prédéfinis d'installation de Korvu\u00A0%2% (sélectionné par ID de révision)\u00A0:\n"
            "    list %3% --presets\n"),
    KW_TEXT("usage_cmd_install", "Installe un produit avec un jeu déterminé de composants."),
    KW_TEXT("usage_cmd_install_tail",
            "Exemples\u00A0:\n"
            "  Installer le jeu de composants recommandé de la dernière révision de Korvu\n"
            "  disponible pour tous\u00A0:\n"
            "    install\n"
            "  Installer la dernière révision (aperçu) de Korvu disponible\u00A0:\n"
            "    install testing\n"
            "  Installer Korvu\u00A0%2% (sélectionné par version)\u00A0:\n"
            "    install %1% %2%\n"
            "  Installer le jeu complet de composants de Korvu sans la prise en charge de Java ni le webmail Horde\n"
            "  (révision sélectionnée par ID)\u00A0:\n"
            "    install %3% --preset Full --without java horde\n"),
    KW_TEXT("usage_cmd_upgrade", "Met à jour un produit installé vers une nouvelle version."),
    KW_TEXT("usage_cmd_upgrade_tail",
            "Exemples\u00A0:\n"
            "  Mettre à niveau vers Korvu\u00A0%2% (sélectionné par ID de produit et version)\u00A0:\n"
            "    upgrade %1% %2%\n"
            "  Mettre à niveau vers Korvu\u00A0%2% (sélectionné par ID de révision)\u00A0:\n"
            "    upgrade %3%\n"
            "  Mettre à niveau vers la dernière révision stable de Korvu disponible\u00A0:\n"
            "    upgrade %1% stable\n"),
    KW_TEXT("usage_cmd_update", "Met à jour un produit installé et applique la dernière version du correctif."),
    KW_TEXT("usage_cmd_update_tail",
            "Exemples\u00A0:\n"
            "  Installer les dernières mises à jour disponibles de tous les produits installés\u00A0:\n"
            "    update\n"
            "  Mettre à jour l'installation de Korvu et appliquer la dernière version du correctif\u00A0:\n"
            "    update %1%\n"
            "  Mettre à jour Korvu et réinstaller la dernière version du correctif\u00A0:\n"
            "    update %1% --repatch\n"
            "  Installer uniquement les mises à jour de Korvu, sans mettre à jour les autres services gérés par Korvu\n"
            "  si possible (uniquement pour le produit '%1%')\u00A0:\n"
            "    update --panel-only\n"),
    KW_TEXT("usage_cmd_add", "Ajoute des composants à un produit installé."),
    KW_TEXT("usage_cmd_remove", "Supprime des composants d'un produit installé."),
    KW_TEXT("usage_cmd_add_remove_tail", "PRODUCT (PRODUIT) doit être indiqué sauf si un seul est installé.\n"),
    KW_TEXT("usage_selector",
            "Chaque SELECTOR est l'un des suivants\u00A0:\n"
            "  ID de produit,             par ex. '%1%'\n"
            "  niveau de révision,        par ex. 'stable' ou 'all' (tout) pour ne pas filtrer par niveau\n"
            "  version de la révision,    par ex. '%2%'\n"
            "  ID de révision,            par ex. '%3%'\n\n"
            "Utilisez la commande 'list' pour identifier les sélecteurs valides.\n"),
    KW_TEXT("usage_components",
            "Les options qui acceptent COMPONENTS prennent plusieurs valeurs.\n"
            "Tous les exemples d'utilisation suivants sont valides\u00A0:\n"
            "  --components postfix --components dovecot\n"
            "  --components postfix dovecot\n"
            "  --components postfix,dovecot\n"),
    KW_TEXT("usage_product",
            "PRODUCT est un sélecteur d'ID de produit, par ex. '%1%'.\n"
            "Utilisez la commande 'list' pour identifier les ID produit valides.\n"),
    KW_TEXT("usage_verbose",
            "Pour voir la liste complète des options disponibles, ajoutez '--verbose' ou '-v' à la ligne de "
            "commande."),
    KW_TEXT("usage_hdr_command_opts", "Options de la commande"),
    KW_TEXT("usage_hdr_general_opts", "Options générales"),
    KW_TEXT("usage_hdr_download_opts", "Options de téléchargement"),
    KW_TEXT("usage_hdr_proxy_opts", "Options de proxy"),
    KW_TEXT("usage_hdr_patch_opts", "Options des correctifs"),
    KW_TEXT("usage_hdr_skip_opts", "Options de désactivation de certains comportements"),
    KW_TEXT("usage_hdr_env_opts", "Options de remplacement de l'environnement du système d'exploitation détecté"),
    KW_TEXT("usage_opt_source",
            "Source d'installation : l'URL d'un miroir ou le chemin absolu d'un répertoire contenant le fichier "
            "products.inf3 de premier niveau."),
    KW_TEXT("usage_opt_target", "Répertoire de stockage temporaire des fichiers téléchargés."),
    KW_TEXT("usage_opt_tries", "Nombre maximal de nouveaux essais des téléchargements."),
    KW_TEXT("usage_opt_ext", "URL du point d'accès du catalogue d'extensions de Korvu."),
    KW_TEXT("usage_opt_proxy_host", "Nom de domaine ou adresse IP du serveur proxy HTTP(S)."),
    KW_TEXT("usage_opt_proxy_port", "Numéro de port du serveur proxy."),
    KW_TEXT("usage_opt_proxy_user", "Nom d'utilisateur du serveur proxy."),
    KW_TEXT("usage_opt_proxy_pass", "Mot de passe de l'utilisateur du serveur proxy."),
    KW_TEXT("usage_opt_repatch", "Forcer une nouvelle application de la dernière version du correctif."),
    KW_TEXT("usage_opt_skip_patch", "Ne pas appliquer de correctif."),
    KW_TEXT("usage_opt_skip_examine",
            "Ne pas lancer les scripts de validation de l'environnement et de l'état du produit."),
    KW_TEXT("usage_opt_skip_gpg", "Ne pas vérifier les signatures GPG des packs."),
    KW_TEXT("usage_opt_skip_cleanup", "Ne pas nettoyer les répertoires de packs à la sortie."),
    KW_TEXT("usage_opt_no_self_upgrade",
            "Ne pas autoriser le Programme d'installation à se mettre à niveau ou à revenir à une version "
            "antérieure."),
    KW_TEXT("usage_opt_help", "Afficher ce message d'aide."),
    KW_TEXT("usage_opt_xml",
            "Produire la sortie en XML. Dans ce mode, le code de sortie est toujours zéro et toutes les erreurs "
            "sont signalées dans le XML."),
    KW_TEXT("usage_opt_debug", "Rendre le fichier de log le plus détaillé possible."),
    KW_TEXT("usage_opt_truncate_log", "Vider le fichier de log à chaque démarrage du Programme d'installation."),
    KW_TEXT("usage_opt_separate_log",
            "Utiliser un nouveau fichier de log à chaque démarrage du Programme d'installation."),
    KW_TEXT("usage_opt_email",
            "Adresse e-mail à laquelle envoyer le rapport une fois le Programme d'installation terminé."),
    KW_TEXT("usage_opt_verbose", "Rendre le message d'aide plus détaillé."),
    KW_TEXT("usage_opt_completion",
            "Afficher la liste des options dans un format lisible par machine au lieu du message d'aide d'une "
            "commande."),
    KW_TEXT("usage_opt_override_os_name", "Remplacer le nom du système d'exploitation détecté."),
    KW_TEXT("usage_opt_override_os_vendor", "Remplacer l'éditeur du système d'exploitation détecté."),
    KW_TEXT("usage_opt_override_os_version", "Remplacer la version du système d'exploitation détecté."),
    KW_TEXT("usage_opt_override_os_arch", "Remplacer l'architecture du système d'exploitation détecté."),
    KW_TEXT("usage_opt_override_env",
            "Remplacer l'environnement détecté (valeurs possibles\u00A0: 'dedicated', 'qv')."),
    KW_TEXT("usage_opt_list_presets", "Afficher les noms des paramètres prédéfinis d'installation disponibles."),
    KW_TEXT("usage_opt_list_components", "Afficher les composants disponibles et leur état d'installation."),
    KW_TEXT("usage_opt_list_options", "Afficher les paramètres d'installation disponibles pour chaque composant."),
    KW_TEXT("usage_opt_dry_run",
            "Ne pas effectuer réellement l'opération, mais afficher les packs qui seront installés, mis à jour ou "
            "supprimés, marqués respectivement [I], [U] et [R]."),
    KW_TEXT("usage_opt_install_preset",
            "Installer un jeu prédéfini de composants. Utilisez la commande 'list' avec l'option '--presets' pour "
            "voir les paramètres prédéfinis disponibles."),
    KW_TEXT("usage_opt_install_with", "Ajouter des composants aux paramètres prédéfinis sélectionnés."),
    KW_TEXT("usage_opt_install_without", "Retirer des composants des paramètres prédéfinis sélectionnés."),
    KW_TEXT("usage_opt_install_components", "Installer les composants indiqués."),
    KW_TEXT("usage_opt_install_options",
            "Modifier les paramètres des composants du produit. Utilisez la commande 'list' avec l'option "
            "'--options' pour voir les paramètres disponibles."),
    KW_TEXT("usage_opt_update_panel_only",
            "Mettre à jour uniquement les packs de Korvu, sans mettre à jour les services tiers si possible."),
    KW_TEXT("usage_opt_addremove_components", "Ajouter ou supprimer les composants indiqués."),

    // Text-mode wizard.
    KW_TEXT("question_continue", "Voulez-vous continuer ?"),
    KW_TEXT("wizard_current_settings", "Paramètres actuels :"),
    KW_TEXT("wizard_no_item_num", "Aucun élément de la liste ne porte ce numéro."),
    KW_TEXT("wizard_no_such_file", "Fichier ou répertoire inexistant"),
    KW_TEXT("yesno_retry", "Taper Y pour oui ou N pour Non"),
    KW_TEXT("message_press_enter", "(appuyez sur Entrée pour continuer)"),
    KW_TEXT("message_enter_url", "Saisissez l'URL : "),
    KW_TEXT("kernel_in_install_list", "L'installation du nouveau noyau est requise.\n"),
    KW_TEXT("kernel_update_question",
            "Voulez-vous installer le nouveau noyau du système ?\n"
            "Vous devrez redémarrer le système après l'installation du nouveau noyau."),
    KW_TEXT("wizard_legend_header", "Actions disponibles\u00A0:"),
    KW_TEXT("wizard_legend_f_forward", "(F) Avancer"),
    KW_TEXT("wizard_legend_b_back", "(B) Précédent"),
    KW_TEXT("wizard_legend_q_quit", "(Q) Annuler l'installation"),
    KW_TEXT("wizard_legend_s_advanced_settings", "(S) Voir les paramètres avancés"),
    KW_TEXT("wizard_legend_a_select_all", "(A) Sélectionner tout"),
    KW_TEXT("wizard_legend_d_deselect_all", "(D) Désélectionner tout"),
    KW_TEXT("wizard_legend_f_forward_specify_params", "(F) Avancer et définir les paramètres de tous les composants"),
    KW_TEXT("wizard_legend_f_forward_skip_params", "(F) Avancer et sauter la définition de paramètre"),
    KW_TEXT("wizard_legend_u_specify_undefined_params", "(U) Avancer et définir uniquement les paramètres non définis"),
    KW_TEXT("wizard_legend_r_redefine_params_all", "(R) Redéfinir les paramètres de tous les composants"),
    KW_TEXT("wizard_legend_r_redefine_params_one", "(R) Redéfinir les valeurs que je viens de saisir"),
    KW_TEXT("wizard_legend_s_show_packages", "(S) Afficher la liste des packs"),
    KW_TEXT("wizard_prompt_action", "Sélectionner une action"),
    KW_TEXT("wizard_prompt_action_retry", "Saisir l'un des caractères de la liste ci-dessus"),
    KW_TEXT("wizard_prompt_action_or_number", "Sélectionner une action ou un numéro"),
    KW_TEXT("wizard_prompt_action_or_number_retry",
            "Saisir un numéro ou le caractère d'une action de la liste ci-dessus"),
    KW_TEXT("wizard_prompt_number", "Sélectionner un numéro"),
    KW_TEXT("wizard_prompt_number_retry", "Saisir un numéro de la liste ci-dessus pour sélectionner un élément"),
    KW_TEXT("hello_page_hdr",
            "L'assistant d'installation et de mise à niveau de Korvu va vous guider tout au long\n"
            "de l'installation ou de la mise à niveau."),
    KW_TEXT("hello_page_body",
            "------ IMPORTANT ------\n\n"
            "* Une nouvelle installation de produits ne doit être effectuée que sur des serveurs vierges.\n\n"
            "* Sauvegardez vos données avant de mettre Korvu à niveau.\n\n"
            "* En utilisant cet assistant, vous acceptez les conditions générales publiées à l'adresse\n"
            "  https://www.example.com/legal/terms\n"
            "  ainsi que le contrat de licence utilisateur final de Korvu.\n"),
    KW_TEXT("source_product_source", " Installer les produits depuis\u00A0: "),
    KW_TEXT("source_target_dir", " Stocker les fichiers téléchargés dans\u00A0: "),
    KW_TEXT("source_from_korvu", "Serveur officiel de mises à jour de Korvu"),
    KW_TEXT("source_from_network", "autre site réseau"),
    KW_TEXT("source_from_local", "support local"),
    KW_TEXT("proxy_no_proxy", " Ne pas utiliser de proxy."),
    KW_TEXT("proxy_proxy_host", " Utiliser le proxy à l'adresse (host:port) "),
    KW_TEXT("proxy_no_auth", " Ne pas utiliser l'authentification du proxy"),
    KW_TEXT("proxy_auth", " S'authentifier sur le proxy en tant qu'utilisateur "),
    KW_TEXT("settings_download_retries", " Nombre maximal de nouveaux essais pendant le téléchargement : "),
    KW_TEXT("settings_page_hdr", "Paramètres avancés"),
    KW_TEXT("settings_page_body",
            "Vous pouvez définir l'emplacement des packs du produit, le répertoire des fichiers\n"
            "téléchargés, le serveur proxy et les paramètres de téléchargement sur la ligne de commande ou dans\n"
            "le fichier de configuration :\n\n"
            " Ligne de commande               | Fichier de configuration        | Résumé\n"
            " --------------------------------+---------------------------------+------------------------------\n"
            " --source <URL ou chemin>        | SOURCE = <URL ou path>          | source d'installation\n"
            " --target <dir>                  | TARGET = <dir>                  | répertoire des téléchargements\n"
            " --proxy-host <hôte>             | PROXY_HOST = <hôte>             | domaine ou IP du proxy\n"
            " --proxy-port <port>             | PROXY_PORT = <port>             | numéro de port du proxy\n"
            " --proxy-user <utilisateur>      | PROXY_USER = <utilisateur>      | utilisateur du proxy\n"
            " --proxy-password <mot de passe> | PROXY_PASSWORD = <mot de passe> | mot de passe du proxy\n"
            " --download-retry-count <N>      | DOWNLOAD_RETRY_COUNT = <N>      | nombre max. de nouveaux essais\n\n"
            "Pour modifier les paramètres, relancez le Programme d'installation avec les nouveaux paramètres.\n"
            "Les options de la ligne de commande sont décrites sur la page qu'affiche '--help-options'.\n"),
    KW_TEXT("settings_page_cfg", "Emplacement du fichier de configuration du Programme d'installation\u00A0: "),
    KW_TEXT("question_show_settings",
            "Cela peut être dû à un problème de source d'installation, de connexion ou de paramètres du "
            "Programme d'installation.\n"
            "Le Programme d'installation va se fermer en raison d'une erreur irrécupérable.\n"
            "Voulez-vous voir les paramètres actuels du Programme d'installation et comment les modifier\u00A0?"),
    KW_TEXT("releases_page_hdr", "Sélectionnez les produits à installer et leurs versions"),
    KW_TEXT("releases_page_body", "Les versions de produit suivantes sont disponibles :"),
    KW_TEXT("releases_no_avail",
            "L'installation ne va pas se poursuivre car votre système d'exploitation\n"
            "\"%s\" n'est pas pris en charge.\n\n"
            "Consultez les notes de révision de Korvu pour la liste complète\n"
            "des systèmes d'exploitation pris en charge.\n"),
    KW_TEXT("releases_no_selected", "Aucune version de produit n'a été sélectionnée."),
    KW_TEXT("releases_upgrade_request1", "La version du produit "),
    KW_TEXT("releases_upgrade_request2", " déjà installée. Voulez-vous la mettre à jour ?"),
    KW_TEXT("insttypes_page_hdr", "Sélectionnez le type d'installation"),
    KW_TEXT("insttypes_page_hdr1", "Sélectionnez le type d'installation de %s"),
    KW_TEXT("insttypes_page_body", "Types d'installation du produit :"),
    KW_TEXT("components_page_hdr", "Liste des composants principaux"),
    KW_TEXT("components_page_hdr1", "Liste des composants principaux de "),
    KW_TEXT("components_page_body1", "Afficher les composants du produit :"),
    KW_TEXT("components_page_body2", "Sélectionnez les composants de %s que vous voulez installer :"),
    KW_TEXT("components_page_body3", "Sélectionnez les composants que vous voulez installer :"),
    KW_TEXT("components_page_num_selected", "%s composants sélectionnés sur %s"),
    KW_TEXT("components_page_bottom_toggle_components", "Entrez un nombre pour basculer sur le composant voulu."),
    KW_TEXT("components_page_bottom_toggle_groups",
            "Entrez un nombre pour basculer sur le composant voulu ou voir le groupe (marqué par <+>)."),
    KW_TEXT("components_toggle_also", "Pour changer l'état de ce composant, vous devez aussi"),
    KW_TEXT("components_install_also", "installer ou mettre à niveau les composants suivants\u00A0: "),
    KW_TEXT("components_remove_also", "supprimer les composants suivants\u00A0: "),
    KW_TEXT("components_unmark_also", "désélectionner les composants suivants\u00A0: "),
    KW_TEXT("components_install_remove_them", "Voulez-vous le faire ?"),
    KW_TEXT("components_atleast_one", "Pour continuer, vous devez sélectionner au moins un composant."),
    KW_TEXT("components_deny_implicit_remove",
            "Pour supprimer ce composant, vous devez d'abord supprimer les composants qui ne peuvent pas être "
            "supprimés implicitement\u00A0: "),
    KW_TEXT("need_also_message",
            "Les composants sélectionnés nécessitent l'installation de packs des composants suivants : \n"),
    KW_TEXT("need_also_remove_message",
            "Les composants sélectionnés nécessitent la suppression de packs des composants suivants\u00A0: \n"),
    KW_TEXT("options_page_hdr", "Définition des paramètres des composants"),
    KW_TEXT("options_page_body1",
            " composants sélectionnés pour l'installation nécessitent la définition de certains paramètres.\n"),
    KW_TEXT("options_page_body2", "Les paramètres de %s composants doivent être définis.\n"),
    KW_TEXT("options_page_body3", "Vous devez maintenant définir chaque paramètre demandé.\n"),
    KW_TEXT("options_page_body4", "Les paramètres de tous les composants ont déjà été définis.\n"),
    KW_TEXT("options_page_body5",
            "\n"
            "Composant '%s'\u00A0: tous les paramètres requis ont été définis.\n"),
    KW_TEXT("options_page_body6",
            "\n\n"
            "%s) Composant : %s\n\n"),
    KW_TEXT("options_select_all_IPs", "Utiliser toutes les adresses IP"),
    KW_TEXT("packages_page_hdr", "Préparation de votre système pour l'installation du produit"),
    KW_TEXT("packages_page_body_install",
            "%s\u00A0packs requis pour le bon fonctionnement du produit\n"
            "n'ont pas été trouvés sur votre système.\n"),
    KW_TEXT("packages_page_body_upgrade",
            "%s\u00A0packs doivent être mis à niveau\n"
            "pour installer le produit.\n"),
    KW_TEXT("packages_page_body_remove", "%s\u00A0packs sont installés mais vont être supprimés.\n"),
    KW_TEXT("packages_install_kernel", "Attention ! Un nouveau noyau système doit être installé."),
    KW_TEXT("packages_no_reqpackages",
            "Aucun pack supplémentaire n'est requis pour l'installation des composants sélectionnés."),
    KW_TEXT("diskspace_page_hdr", "Calcul de l'espace disque libre"),
    KW_TEXT("diskspace_page_required_in_dirs", "L'espace disque suivant est requis dans les répertoires :\n"),
    KW_TEXT("diskspace_page_total_required", "Total requis : %.2f Mo, disponible : %.2f Mo.\n"),
    KW_TEXT("diskspace_page_need_free", "Vous devez libérer %.2f Mo.\n"),
    KW_TEXT("diskspace_page_dir_required", "%s : %.2f Mo.\n"),
    KW_TEXT("err_no_pagers", "Attention ! Impossible de trouver les utilitaires 'less' ou 'more'."),
    KW_TEXT("select_item_number", "Pour sélectionner un élément, tapez le numéro correspondant"),
    KW_TEXT("retype_password", "Confirmez le mot de passe : "),
    KW_TEXT("ask_customer_feedback",
            "Voulez-vous aider Korvu à améliorer ses produits en envoyant des informations \n"
            "sur les problèmes survenus, y compris lors de l'installation et de la mise à niveau\u00A0?"),

    // Program name, progress, status and error reports.
    KW_TEXT("Kitwright", "Programme d'installation de Korvu"),
    KW_TEXT("download_file", "Téléchargement du fichier "),
    KW_TEXT("download_total_progress", "(%s sur %s) "),
    KW_TEXT("download_retry_progress", " (essai %s sur %s)"),
    KW_TEXT("download_completed", "terminé."),
    KW_TEXT("download_done", "est terminé."),
    KW_TEXT("download_retry", "%s. Nouvel essai dans %s\u00A0seconde(s)..."),
    KW_TEXT("download_all_done", "Tous les fichiers ont été téléchargés."),
    KW_TEXT("mu_patching_file", "Correction du fichier "),
    KW_TEXT("mu_executing", "Exécution     "),
    KW_TEXT("mu_total_progress", "(%s sur %s) "),
    KW_TEXT("mu_all_done", "Tous les correctifs ont été appliqués."),
    KW_TEXT("progress_stage_init", "Le Programme d'installation de Korvu a démarré"),
    KW_TEXT("progress_stage_prep", "Préparation du système"),
    KW_TEXT("progress_stage_resolv", "Résolution du pack"),
    KW_TEXT("progress_stage_download", "Téléchargement des packs"),
    KW_TEXT("process_update_yum", "Tentative de mise à jour de l'utilitaire Yum..."),
    KW_TEXT("process_clean_space", "Suppression des fichiers temporaires..."),
    KW_TEXT("process_install_patches", "Installation des correctifs..."),
    KW_TEXT("process_patches_installed", "Les correctifs ont été installés."),
    KW_TEXT("process_done", "terminé"),
    KW_TEXT("process_failed", "échec"),
    KW_TEXT("process_collecting_error_details", "Collecte des détails de l'erreur dans le fichier de log..."),
    KW_TEXT("dpkg_register_new_arch", "Enregistrement de la prise en charge de l'architecture %s"),
    KW_TEXT("process_apt_get_update", "Synchronisation des fichiers d'index des packs Debian APT..."),
    KW_TEXT("process_configure_zypper_sources", "Configuration des sources zypper..."),
    KW_TEXT("process_restore_zypper_sources", "Restauration des sources zypper..."),
    KW_TEXT("status_not_locked", "Le Programme d'installation de Korvu n'est pas en cours d'exécution."),
    KW_TEXT("status_locked_by_another",
            "L'opération de mise à jour a été verrouillée par un autre processus de mise à jour."),
    KW_TEXT("status_daemon_launched", "Le daemon du Programme d'installation de Korvu a été lancé."),
    KW_TEXT("status_busy", "Une autre instance du Programme d'installation de Korvu est déjà en cours d'exécution."),
    KW_TEXT("status_daemon_launch_error",
            "Impossible de lancer le serveur Web. Consultez la raison dans le log du Programme d'installation de "
            "Korvu."),
    KW_TEXT("error_sys_stable", "Certains packages n'ont pas été installés."),
    KW_TEXT("error_sys_unsure",
            "Attention ! Certains packages n'ont pas été installés.\n"
            "Vérifiez que les services de votre système fonctionnent."),
    KW_TEXT("error_sys_broken", "Attention ! Vos logiciels risquent de ne pas fonctionner."),
    KW_TEXT("error_rep_none", ""),
    KW_TEXT("error_rep_again", "Essayez d'installer les packages à nouveau plus tard."),
    KW_TEXT("error_supp_none", "Résolvez ce problème et essayez d'installer les packs à nouveau."),
    KW_TEXT("error_supp_maybe",
            "Résolvez ce problème et essayez d'installer les packs à nouveau.\n"
            "Si vous ne pouvez pas résoudre le problème vous-même, contactez l'assistance technique du produit."),
    KW_TEXT("error_supp_need", "Contactez l'assistance technique du produit."),
    KW_TEXT("error_supp_contacts", "Vous pouvez contacter l'assistance technique des façons suivantes :\n\n"),
    KW_TEXT("error_supp_contacts_form",
            "- Envoyer une demande via un formulaire en ligne à\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_email",
            "- Envoyer un mail à\n"
            "    %s\n\n"),
    KW_TEXT("error_supp_contacts_phone",
            "- Appeler le \n"
            "    %s\n\n"),
    KW_TEXT("err_get_free_space", "Attention ! Impossible de déterminer l'espace disque libre : "),
    KW_TEXT("err_send_mail", "Avertissement\u00A0: échec de l'envoi du rapport d'installation par mail."),
    KW_TEXT("user_canceled", "Interrompu par l'utilisateur"),
    KW_TEXT("warn_signal_after_result", "Avertissement\u00A0: un signal d'arrêt (numéro %s) est arrivé après que le résultat de l'exécution a été donné\u00A0; ce résultat reste valable."),
    KW_TEXT("not_canceled_yet", "Impossible d'arrêter le processus en arrière-plan. La tâche est en cours."),
    KW_TEXT("goto_webinterface_url",
            "\n"
            "L'interface Web est maintenant lancée.\n"
            "  Veuillez consulter %s dans votre navigateur.\n\n"),
    KW_TEXT("webinterface_exit_by_timeout",
            " Le Programme d'installation de Korvu a été fermé après une longue période d'inactivité."),
    KW_TEXT("mirroring_mode_is_deprecated",
            "Attention ! La fonction de miroir pourra être supprimée des futures versions du\n"
            "Programme d'installation de Korvu. Pour savoir comment configurer des miroirs avec l'utilitaire rsync,\n"
            "consultez l'article de la base de connaissances à l'adresse\n"
            "https://kb.example.com/korvu/mirror-setup"),
    KW_TEXT("press_enter_to_exit", "Appuyez sur ENTRER pour quitter ..."),
    KW_TEXT("download_ext_catalog_feed", "Téléchargement du flux du catalogue d'extensions..."),

    // Installation, dependencies and products.
    KW_TEXT("examine_presetup", "Vérification des composants avant la mise à jour"),
    KW_TEXT("examine_postsetup", "Vérification des composants après la mise à jour"),
    KW_TEXT("examine_perform", "Lancement des vérificateurs de composants..."),
    KW_TEXT("examine_unpassed", "La validation des composants a détecté au moins un problème important :"),
    KW_TEXT("examine_skip_yesno",
            "Poursuivre l'installation ou la mise à niveau sans résoudre les problèmes\n"
            "détectés peut endommager vos données.\n"),
    KW_TEXT("check_system_packages", "Vérification des packages installés... "),
    KW_TEXT("read_system_packages", "Récupération des informations sur les packages installés... "),
    KW_TEXT("hostname_check_failed",
            "Le nom d'hôte doit correspondre à l'adresse IP correcte de votre serveur, sauf si vous "
            "utilisez la traduction d'adresses réseau (NAT).\n\n"
            "Quittez le Programme d'installation de Korvu, corrigez le problème de résolution du nom d'hôte,\n"
            "puis réessayez l'installation.\n"
            "Vous pouvez ignorer la vérification du nom d'hôte et poursuivre l'installation ; dans ce cas,\n"
            "le Programme d'installation ne peut cependant pas garantir la réussite de l'installation.\n"),
    KW_TEXT("releases_reporter_no_updates",
            "Aucune mise à jour. Les versions des composants installés sont à jour."),
    KW_TEXT("releases_reporter_list_empty", "Aucune version de produit ne convient."),
    KW_TEXT("components_allready_installed",
            "La dernière version du ou des produits et tous les composants sélectionnés sont déjà\n"
            "installés. L'installation ne va pas se poursuivre."),
    KW_TEXT("system_native_pkg_managers_disabled",
            "L'utilisation des gestionnaires de packs natifs (tels que yum et zypper) n'est pas prise en charge\n"
            "par le produit en cours d'installation.\n"),
    KW_TEXT("freebsd_configurator_remove_packages", "Suppression des packs inutiles du système..."),
    KW_TEXT("install_start", "Application des modifications au système"),
    KW_TEXT("install_remove", "Suppression du pack "),
    KW_TEXT("install_install_package", "Installation du pack "),
    KW_TEXT("install_install_port", "Installation du port "),
    KW_TEXT("install_upgrade_port", "Mise à jour du port "),
    KW_TEXT("install_ok", "Les modifications ont été appliquées."),
    KW_TEXT("install_error", "Des erreurs sont survenues pendant l'installation."),
    KW_TEXT("install_again",
            "Remarque\u00A0: un nouveau build du produit a été publié pendant que le Programme d'installation "
            "installait les packs.\n"
            "Voulez-vous l'installer ?"),
    KW_TEXT("err_port_mtime", "Impossible de récupérer l'heure de création du port depuis "),
    KW_TEXT("err_stat_file", "Impossible d'obtenir des informations sur le fichier %s : %s"),
    KW_TEXT("err_rm_tmpdir", "Avertissement\u00A0: impossible de supprimer le répertoire temporaire "),
    KW_TEXT("err_read_prodsinfo", "Impossible de lire les informations sur le produit dans le fichier "),
    KW_TEXT("checking_comps_status", "Détection des composants du produit installés."),
    KW_TEXT("err_set_proxyvar", "Attention ! Impossible de définir la variable d'environnement http_proxy."),
    KW_TEXT("checking_deps", "Vérification de la résolution des dépendances des packages."),
    KW_TEXT("installling_pkgs", "Installation des packages"),
    KW_TEXT("searching_need_pkgs", "Identification des packages à installer."),
    KW_TEXT("installing_pkglist", "Installation des packs suivants :"),
    KW_TEXT("err_no_librpm", "Erreur : impossible d'installer des packs RPM sans librpm."),
    KW_TEXT("err_comp_version", "Erreur : impossible de détecter la version du composant installé "),
    KW_TEXT("err_apt_reference",
            "ATTENTION\u00A0: le fichier de configuration du Programme d'installation contient une référence\n"
            "incorrecte au répertoire de packs APT. Ce répertoire ne sera donc pas mis en miroir."),
    KW_TEXT("err_rc_param", "Paramètre inconnu dans le fichier rc\u00A0: "),
    KW_TEXT("warn_deprecated_option",
            "Avertissement\u00A0: l'option ligne de commande ou fichier de configuration '%s' est obsolète."),
    KW_TEXT("err_chk_md5", "Impossible de calculer la somme de contrôle du fichier "),
    KW_TEXT("new_build_avail", "Attention ! Un nouveau build du produit est disponible sur le serveur."),
    KW_TEXT("read_dir_pkglist", "Lecture de la liste des packages du répertoire "),
    KW_TEXT("read_dir_pkginfo", "Lecture des informations sur les packages du répertoire %s..."),
    KW_TEXT("qvagent_using", "Des conteneurs Qovara ont été détectés. Tentative de connexion à QVAgent..."),
    KW_TEXT("err_qvagent_connect_rsn", "Attention\u00A0! Impossible de se connecter à QVAgent\u00A0: "),
    KW_TEXT("err_qvagent_connect", "Attention ! Impossible de se connecter à QVAgent."),
    KW_TEXT("qvagent_ready", "Connexion à QVAgent établie."),
    KW_TEXT("no_base_ob", "Attention\u00A0! Aucun template OB du composant de base n'a été trouvé sur le node."),
    KW_TEXT("std_tmpl_detected",
            "Attention\u00A0! Impossible d'installer le produit à l'aide de templates OB car des templates "
            "standard ont été trouvés dans le conteneur."),
    KW_TEXT("installing_using_ob", "Le composant sélectionné est en cours d'installation à l'aide de templates OB."),
    KW_TEXT("qvagent_succeed", "QVAgent a installé les packages."),
    KW_TEXT("err_qvagent_resp", "Attention\u00A0! Une réponse incorrecte a été reçue de QVAgent."),
    KW_TEXT("reading_node_oblist", "Lecture de la liste des templates OB disponibles sur le node..."),
    KW_TEXT("err_read_node_oblist", "Attention\u00A0! Impossible de lire la liste des templates du node."),
    KW_TEXT("reading_vps_oblist", "Lecture de la liste des templates installés dans le conteneur."),
    KW_TEXT("oblist_to_upgrade", "Les templates suivants du conteneur vont être mis à jour :"),
    KW_TEXT("oblist_to_install", "Les templates suivants vont être installés dans le conteneur :"),
    KW_TEXT("qvagent_new_packages", "Les nouveaux packs suivants vont être installés dans le conteneur :"),
    KW_TEXT("ignored_hostname_chk",
            "Attention ! La vérification du nom d'hôte a échoué.\n"
            "%s\n"
            "Le nom d'hôte doit correspondre à l'adresse IP correcte de votre serveur, sauf\n"
            "si vous utilisez la traduction d'adresses réseau (NAT).\n"
            "Le Programme d'installation va poursuivre l'installation sans vérifier le nom d'hôte,\n"
            "mais il est possible que le produit ne soit pas installé correctement.\n"),
    KW_TEXT("added_comps_by_deps",
            "Les composants suivants vont être installés car ils sont requis par les composants que vous avez "
            "sélectionnés :"),
    KW_TEXT("removed_comps_by_deps",
            "Les composants suivants vont être supprimés car ils sont en conflit avec les composants que vous avez "
            "sélectionnés pour l'installation ou nécessitent les composants que vous avez sélectionnés pour la "
            "suppression\u00A0:"),
    KW_TEXT("err_dep_from_pkg_unresolved",
            "%s : aucune solution adaptée n'a été trouvée\n"
            "pour la dépendance \"%s\".\n"),
    KW_TEXT("err_pkg_downgrade",
            "Impossible de rétrograder le pack '%s' vers la version %s :\n"
            "  la version %s est actuellement installée."),
    KW_TEXT("err_pkg_clash", "Les packages \"%s\" et \"%s\" ne peuvent pas être installés en même temps"),
    KW_TEXT("err_pkg_fileconfl", "en raison du conflit avec le fichier \"%s\""),
    KW_TEXT("err_pkg_depconfl", "car \"%s\" est en conflit avec \"%s\"."),
    KW_TEXT("pkg_select_reason", "Le pack \"%s\" a été choisi en raison des dépendances suivantes :"),
    KW_TEXT("pkg_select_depend", "    \"%s\" de \"%s\""),
    KW_TEXT("deps_report_head", "Les éléments suivants pourraient être à l'origine de l'échec de l'installation :"),
    KW_TEXT("deps_long_report",
            "D'autres problèmes ont également été rencontrés. Pour plus de détails,\n"
            "consultez le fichier de log : %s.\n"),
    KW_TEXT("warn_apt_cdrom_in_source",
            "Avertissement\u00A0: des sources CD/DVD ont été détectées dans la liste des sources APT.\n"
            "Cela peut bloquer le Programme d'installation quand APT essaie d'installer quelque chose depuis le "
            "CD/DVD."),
    KW_TEXT("major_updates_skipped",
            "Les mises à jour disponibles n'ont pas été installées car ce sont des mises à jour majeures, et\n"
            "l'installation de ces mises à jour en mode batch est interdite par l'option actuellement appliquée\n"
            " --disable-major-updates.\n"),
    KW_TEXT("confirm_uninstallation", "Voulez-vous vraiment supprimer %s\u00A0?"),
    KW_TEXT("confirm_uninstallation_title", "Suppression de %s"),
    KW_TEXT("cancel_uninstallation", "La suppression a été annulée par l'utilisateur."),
    KW_TEXT("confirm_reinstallation_of_old_patch", "Voulez-vous réinstaller un ancien correctif\u00A0?"),
    KW_TEXT("warning_old_patch_is_not_reinstalled",
            "ATTENTION\u00A0: vous avez installé un correctif plus récent que celui qui est disponible dans la "
            "source d'installation sélectionnée. Réinstaller ou ne pas installer le correctif disponible lors de la "
            "mise à jour des composants du produit peut endommager l'installation du produit. Pour que le produit "
            "fonctionne après la mise à jour, indiquez une source d'installation contenant les derniers correctifs "
            "(par exemple, la source officielle). Il est recommandé d'annuler l'installation et de passer à une "
            "source d'installation contenant les dernières mises à jour."),
    KW_TEXT("warning_old_patch_is_not_reinstalled_non_interactive",
            "Vous pouvez utiliser '%s' pour forcer la réinstallation de l'ancien correctif."),
    KW_TEXT("upgrade_from_not_supported_versions",
            "Vous pouvez uniquement mettre à niveau %s vers la version %s ou une version antérieure. Pour mettre à "
            "niveau vers la dernière version, consultez l'article suivant\u00A0: %s"),
    KW_TEXT("os_win2003_not_supported",
            "Windows Server\u00A02003 n'est plus pris en charge par Korvu. Conformément à la politique de cycle de "
            "vie (https://www.example.com/fr/legal/lifecycle-policy), nous vous recommandons d'utiliser une version "
            "plus récente du système d'exploitation."),
    KW_TEXT("os_win2008_not_supported_product_installed",
            "Windows Server\u00A02008 n'est plus pris en charge par Korvu. Conformément à la politique de cycle de "
            "vie (https://www.example.com/fr/legal/lifecycle-policy), nous vous recommandons d'utiliser une version "
            "plus récente du système d'exploitation. Pour transférer vos données vers un serveur doté d'un système "
            "d'exploitation plus récent, suivez le guide de migration à l'adresse "
            "https://docs.example.com/fr/korvu/migration-guide."),
    KW_TEXT("os_win2008_not_supported_product_not_installed",
            "Windows Server\u00A02008 n'est plus pris en charge par Korvu. Conformément à la politique de cycle de "
            "vie (https://www.example.com/fr/legal/lifecycle-policy), nous vous recommandons d'utiliser une version "
            "plus récente du système d'exploitation."),
    KW_TEXT("comps_no_options", "Aucun des composants ne possède de paramètres d'installation."),
};

// Chunk 2: the web interface.  The cancel confirmations go into a script
// string, so their "\\n" is a backslash and n that the browser turns into a line
// break, and every apostrophe is written "\\'".
static const MessageRow web[] = {
    KW_TEXT("web_caption", "Programme d'installation de Korvu"),
    KW_TEXT("web_copyright", "2026 The Korvu Project."),
    KW_TEXT("web_intro1", "Installer et mettre à niveau Korvu avec"),
    KW_TEXT("web_intro2", "Programme d'installation de Korvu"),
    KW_TEXT("web_language", "Langue"),
    KW_TEXT("web_user_notice",
            "Vous devez vous connecter au compte utilisateur du système d'exploitation. Le compte doit disposer "
            "du droit d'installer des logiciels."),
    KW_TEXT("web_login", "Nom d'utilisateur"),
    KW_TEXT("web_password", "Mot de passe"),
    KW_TEXT("web_submit_user", "Se connecter"),
    KW_TEXT("web_copyright_notice", "Tous droits réservés."),
    KW_TEXT("web_bad_login",
            "Impossible de vous connecter. Vérifiez que vous avez saisi le bon nom d'utilisateur et le bon mot de "
            "passe, et que le compte utilisateur existe dans le système."),
    KW_TEXT("web_login_busy",
            "Trop de connexions depuis votre réseau attendent d'être vérifiées. Réessayez dans quelques secondes."),
    KW_TEXT("web_wait_note", "Chargement de la configuration de votre système... Cela peut prendre plusieurs minutes"),
    KW_TEXT("web_selfupgrade_prepare", "Téléchargement de la nouvelle version du Programme d'installation de Korvu..."),
    KW_TEXT("web_selfupgrade_ready", "Le Programme d'installation de Korvu a bien été mis à jour."),
    KW_TEXT("web_selfupgrade_autorefresh1",
            "Cette page va s'actualiser automatiquement dans quelques instants.<br>En cas de difficulté, suivez ce "),
    KW_TEXT("web_selfupgrade_autorefresh2", "lien"),
    KW_TEXT("web_selfupgrade_autorefresh3", "."),
    KW_TEXT("web_short_intro", "Installer et mettre à niveau Korvu"),
    KW_TEXT("web_short_or_intro", "Installer ou mettre à niveau Korvu"),
    KW_TEXT("web_summary_page", "Récapitulatif"),
    KW_TEXT("web_preferences_page", "Paramètres d'installation et source des mises à jour"),
    KW_TEXT("web_ins_upg_product", "Installer ou mettre à niveau un produit"),
    KW_TEXT("web_ins_upg_product_rem", "Installer un nouveau produit ou mettre à niveau un produit existant"),
    KW_TEXT("web_update_components", "Mettre à jour les composants"),
    KW_TEXT("web_update_components_rem", "Mettre à jour les composants pour lesquels des mises à jour sont disponibles"),
    KW_TEXT("web_add_components", "Ajouter des composants"),
    KW_TEXT("web_add_components_rem", "Ajouter des composants à un produit installé"),
    KW_TEXT("web_add_remove_components", "Ajouter/Supprimer des composants"),
    KW_TEXT("web_add_remove_components_rem", "Ajouter ou supprimer des composants d'un produit installé"),
    KW_TEXT("web_products_summary", "Récapitulatif des produits :"),
    KW_TEXT("web_product_upgrade_avail", "Dernière version disponible\u00A0:"),
    KW_TEXT("web_product_update_avail", "Des mises à jour de composants sont disponibles"),
    KW_TEXT("web_product_not_installed", "Non installé"),
    KW_TEXT("web_prodversion_details", "Détails"),
    KW_TEXT("web_product_details", "Description du produit"),
    KW_TEXT("web_product_version", "Version"),
    KW_TEXT("web_releases_no_avail",
            "Il n'y a aucun produit pour votre système d'exploitation<br>( %s ) disponible<br> à partir de la "
            "source sélectionnée.<br><br>Vous pouvez essayer <a href=\"preferences.html\">à l'aide d'une autre "
            "source</a>.<br>"),
    KW_TEXT("web_kitwright_using", "En utilisant le Programme d'installation de Korvu, vous acceptez les"),
    KW_TEXT("web_terms_conditions", "Conditions générales"),
    KW_TEXT("web_warn_server",
            "Le serveur de mises à jour n'est pas accessible pour le moment. Aucune information sur les produits "
            "et mises à jour disponibles ou déjà installés ne peut donc être affichée, et aucune opération ne "
            "peut être effectuée."),
    KW_TEXT("web_try_reconnect", "Essayer de se reconnecter"),
    KW_TEXT("web_warn_server_or", ", ou"),
    KW_TEXT("web_check_settings", "vérifier les paramètres du serveur de mises à jour"),
    KW_TEXT("web_warn_server_end", "."),
    KW_TEXT("web_product_source", "Source de Korvu et des mises à jour"),
    KW_TEXT("web_download_from", "Télécharger les fichiers d'installation depuis"),
    KW_TEXT("web_official_server", "Serveur officiel de mises à jour de Korvu"),
    KW_TEXT("web_mirror_server", "Serveur miroir"),
    KW_TEXT("web_local_media", "Support local"),
    KW_TEXT("web_storage_directory", "Stocker les fichiers d'installation dans le répertoire"),
    KW_TEXT("web_mirror_url", "URL vers le répertoire avec le fichier .inf3 "),
    KW_TEXT("web_local_path", "Chemin d'accès absolu au fichier .inf3 "),
    KW_TEXT("web_proxy_using", "Se connecter via un serveur proxy"),
    KW_TEXT("web_proxy_address", "Adresse et port du proxy"),
    KW_TEXT("web_proxy_auth", "Authentification requise"),
    KW_TEXT("web_freebsd_ports", "Ports FreeBSD"),
    KW_TEXT("web_ports_snapshot", "Utiliser un snapshot des ports"),
    KW_TEXT("web_ports_product_sn", "Utiliser le snapshot des ports fourni avec le produit"),
    KW_TEXT("web_ports_tarball", "URL du tarball de la collection de ports FreeBSD"),
    KW_TEXT("web_ports_unpack_dir", "Décompresser la collection de ports dans un répertoire"),
    KW_TEXT("web_ports_cvsup", "Mettre à jour les ports avec l'utilitaire cvsup"),
    KW_TEXT("web_ports_cvsup_url", "depuis l'URL"),
    KW_TEXT("web_mastersite_override",
            "Remplacer l'emplacement par défaut des fichiers de distribution par le suivant"),
    KW_TEXT("web_mastersite_hint", "Une URL ou un chemin d'accès local par ligne"),
    KW_TEXT("web_installer_settings", "Paramètres du programme d'installation"),
    KW_TEXT("web_interface_language", "Langue de l'interface"),
    KW_TEXT("web_save_preferences", "Enregistrer"),
    KW_TEXT("web_discard_changes", "Annuler les modifications"),
    KW_TEXT("web_required_preferences", " - champs requis"),
    KW_TEXT("web_bad_fields_values", "Certains champs contiennent des valeurs incorrectes. Indiquez des valeurs correctes."),
    KW_TEXT("web_field_locked_by_vendor", "Ce champ a été verrouillé par l'éditeur."),
    KW_TEXT("web_enable_source_edit_hint",
            "Pour l'activer, supprimez l'option SOURCE du fichier de configuration du Programme d'installation de "
            "Korvu."),
    KW_TEXT("web_source_change_hint",
            "Il n'est pas recommandé de modifier la source d'installation et de mises à jour, sauf si vous "
            "effectuez une installation propre ou mettez un produit à niveau vers une autre version."),
    KW_TEXT("web_select_products", "Sélectionnez les produits à installer ou à mettre à niveau\u00A0:"),
    KW_TEXT("web_select_installation_types", "Sélectionnez les types d'installation des produits\u00A0:"),
    KW_TEXT("web_preview_components", "Aperçu de la sélection de composants"),
    KW_TEXT("web_install_version", "Installer la version\u00A0:"),
    KW_TEXT("web_installation_type", "Type d'installation :"),
    KW_TEXT("web_upgrade_to", "Mettre à niveau vers :"),
    KW_TEXT("web_continue", "Continuer"),
    KW_TEXT("web_back", "Retour"),
    KW_TEXT("web_confirm_continue_setup_ignore_issues",
            "Je confirme vouloir poursuivre, malgré les problèmes détectés."),
    KW_TEXT("web_select_checkbox_to_continue", "Cochez la case pour poursuivre l'installation."),
    KW_TEXT("web_cancel_installation", "Annuler l'installation"),
    KW_TEXT("web_cancel_upgrade", "Annuler"),
    KW_TEXT("web_products_allready_installed",
            "Les dernières versions du produit sont déjà\n"
            "installées. L'installation va s'arrêter."),
    KW_TEXT("web_products_installed_success",
            "Toutes les opérations sur les produits et les composants ont été effectuées."),
    KW_TEXT("web_bestwith_intro",
            "Les versions de produit que vous avez sélectionnées ne fonctionnent pas bien ensemble. Nous vous "
            "recommandons de sélectionner les versions de produit suivantes :"),
    KW_TEXT("web_bestwith_outtro",
            "Sélectionnez d'autres versions de produit, ou cliquez sur Continuer pour poursuivre avec les versions "
            "sélectionnées."),
    KW_TEXT("web_works_better", " fonctionne mieux avec "),
    KW_TEXT("web_instead_of", "Vous avez sélectionné : "),
    KW_TEXT("web_iup_cancel_confirm",
            "L\\'installation du produit n\\'est pas terminée.\\nVoulez-vous quand même l\\'annuler ?"),
    KW_TEXT("web_components_intro",
            "Sélectionnez les composants que vous voulez installer ou mettre à jour, et décochez les cases des "
            "composants dont vous n'avez pas besoin. Si une nouvelle version du produit propose des composants "
            "alternatifs, le composant que vous utilisez actuellement est marqué d'un astérisque (*)."),
    KW_TEXT("web_components_add",
            "Sélectionnez les composants que vous voulez installer ou supprimer. Pour annuler l'installation ou la "
            "suppression d'un composant, sélectionnez son état d'origine."),
    KW_TEXT("web_components_update",
            "Voici la liste des composants pour lesquels des mises à jour sont disponibles. Sélectionnez les "
            "composants que vous voulez mettre à jour."),
    KW_TEXT("web_components_all_select", "Sélectionner tout"),
    KW_TEXT("web_components_all_deselect", "Désélectionner tout"),
    KW_TEXT("web_show_only_installed", "Voir uniquement les composants non installés"),
    KW_TEXT("web_add_components_intro", "Ajouter et supprimer des composants du produit"),
    KW_TEXT("web_update_components_intro", "Mettre à jour les composants du produit"),
    KW_TEXT("web_components_deps_intro1",
            "L'installation des composants sélectionnés exige que les composants suivants soient également "
            "installés"),
    KW_TEXT("web_components_deps_outtro",
            "Cliquez sur Continuer pour installer tous les composants requis. Pour annuler, décochez leurs cases ou "
            "choisissez l'option correspondante dans la liste des actions."),
    KW_TEXT("web_components_deps_remove_intro1",
            "Les composants suivants dépendent des composants que vous allez supprimer ou sont en conflit avec des "
            "composants que vous allez installer\u00A0:"),
    KW_TEXT("web_components_deps_remove_outtro",
            "Pour terminer la modification, supprimez aussi les composants dépendants ou en conflit, ou annulez "
            "certaines modifications en choisissant l'option correspondante dans la liste des actions."),
    KW_TEXT("web_components_deps_conflict_intro",
            "Les demandes d'installation ou de suppression des composants suivants sont en conflit entre elles :"),
    KW_TEXT("web_components_deps_conflict_outro",
            "Tous les conflits doivent être résolus pour que la mise à jour puisse continuer. Décochez un ou "
            "plusieurs des composants indiqués. D'autres conflits peuvent apparaître une fois celui-ci résolu et "
            "après avoir cliqué sur Continuer."),
    KW_TEXT("web_cancel_modifying", "Annuler la modification"),
    KW_TEXT("web_cancel_updating", "Annuler la mise à jour"),
    KW_TEXT("web_install_product_legend1", "Statut des composants : "),
    KW_TEXT("web_install_product_legend2", "installé"),
    KW_TEXT("web_install_product_legend3", "mises à jour disponibles"),
    KW_TEXT("web_install_product_legend4", "non installé"),
    KW_TEXT("web_ac_cancel_confirm",
            "L\\'ajout ou la suppression de composants n\\'est pas terminé.\\nVoulez-vous quand même l\\'annuler ?"),
    KW_TEXT("web_uc_cancel_confirm",
            "La mise à jour des composants n\\'est pas terminée.\\nVoulez-vous quand même l\\'annuler ?"),
    KW_TEXT("web_components_to_be_installed", "installer"),
    KW_TEXT("web_components_to_be_removed", "supprimer"),
    KW_TEXT("web_components_dropdown_leave_installed", "Laisser installé"),
    KW_TEXT("web_components_dropdown_delete", "Supprimer"),
    KW_TEXT("web_components_dropdown_do_not_install", "Ne pas installer"),
    KW_TEXT("web_components_dropdown_to_install", "Installer"),
    KW_TEXT("web_components_uninstall_not_supported", "Impossible de supprimer"),
    KW_TEXT("web_components_group_hint_selected", "(#{selected} sur #{total} sélectionnés)"),
    KW_TEXT("web_components_params",
            "Certains composants sélectionnés pour l'installation ou la mise à niveau nécessitent la définition de "
            "certains paramètres. Tous les champs sont requis."),
    KW_TEXT("web_global_params", "Paramètres de tous les produits sélectionnés"),
    KW_TEXT("web_bad_param_values",
            "Certains champs sont vides ou contiennent des valeurs incorrectes. Indiquez des valeurs correctes."),
    KW_TEXT("web_params_note", "Tous les champs sont requis"),
    KW_TEXT("web_install_cancel_confirm",
            "L\\'installation du produit n\\'est pas terminée.\\nVoulez-vous quand même l\\'annuler ?"),
    KW_TEXT("web_progress_waiting", "En attente..."),
    KW_TEXT("web_inprogress", "En cours..."),
    KW_TEXT("web_progress_caption", "Produits traités\u00A0:"),
    KW_TEXT("web_operations_log", "Log d'opérations :"),
    KW_TEXT("web_progress_inactivity",
            "Remarque\u00A0: le Programme d'installation de Korvu se ferme automatiquement après 30 minutes "
            "d'inactivité. Dans ce cas, pour continuer à travailler avec le programme, vous devrez le relancer."),
    KW_TEXT("web_err_pl_responce", "Impossible de récupérer la liste des produits."),
    KW_TEXT("web_err_pl_responce_no_root", "Réponse incorrecte du backend : élément root absent."),
    KW_TEXT("web_err_pl_responce_wrong_root", "Réponse incorrecte du backend : élément root incorrect."),
    KW_TEXT("web_err_pl_responce_no_status", "Réponse incorrecte du backend : l'attribut de statut est absent."),
    KW_TEXT("web_err_pl_responce_no_products", "Réponse incorrecte du backend : la liste des produits est absente."),
    KW_TEXT("web_err_pl_responce_no_prodname", "Réponse incorrecte du backend : le nom du produit est absent."),
    KW_TEXT("web_err_pl_responce_no_prodid",
            "Réponse incorrecte du backend : l'identifiant du produit est absent."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line1",
            "Attention ! Cette mise à niveau ne peut pas être annulée en installant une version antérieure de "
            "Korvu."),
    KW_TEXT("web_downgrade_warning_for_korvu_10_line2",
            "Pour pouvoir restaurer la version actuelle plus tard, sauvegardez tout le serveur avant la mise à "
            "niveau."),
    KW_TEXT("web_customer_feedback",
            "Je souhaite aider Korvu à améliorer encore ses produits en envoyant des informations sur les "
            "problèmes d'installation et de mise à niveau, ainsi que sur les autres problèmes éventuels."),
    KW_TEXT("web_confirm_reinstallation_of_old_patch",
            "Je veux réinstaller l'ancien correctif (si vous décochez cette case, la réinstallation du correctif "
            "sera ignorée)"),
    KW_TEXT("web_confirm_continue_upgrade", "Je confirme vouloir poursuivre la mise à niveau."),
};

// Chunk 3: errors and the checks of component settings.
static const MessageRow errors[] = {
    // System services and packages.
    KW_TEXT("err_csv_no_quote",
            "Liste séparée par des virgules mal formée.\n"
            "Si vous indiquez des valeurs contenant des espaces,\n"
            "placez chaque valeur entre guillemets doubles."),
    KW_TEXT("err_no_debpartver", "Une erreur interne est survenue dans DebVersion, ligne &lt;line number&gt;"),
    KW_TEXT("err_exec_pipefail",
            "Impossible de créer les canaux de communication interne entre les processus."),
    KW_TEXT("err_exec_forkfail", "Impossible d'exécuter une commande externe : l'opération fork a échoué."),
    KW_TEXT("err_exec_systemfail", "Impossible d'exécuter une commande externe : l'opération system() a échoué."),
    KW_TEXT("err_exec_execfail", "Impossible d'exécuter une commande externe : l'opération exec() a échoué."),
    KW_TEXT("err_exec_pipenoblock",
            "Impossible de passer un canal en mode non bloquant pendant la lecture de la sortie d'une commande "
            "externe."),
    KW_TEXT("err_exec_pipenoread", "Impossible de lire la sortie d'une commande externe :"),
    KW_TEXT("err_exec_signal",
            "Le processus exécuté a été arrêté suite à la réception d'un signal non géré provenant du système."),
    KW_TEXT("err_exec_cmd_not_found", "Impossible d'exécuter une commande externe %s: commande introuvable"),
    KW_TEXT("err_empty_output", "Aucune donnée reçue de l'utilitaire %s."),
    KW_TEXT("err_lock_get", "Le verrouillage du fichier &lt;file name&gt; a échoué suite à une erreur système."),
    KW_TEXT("err_lock_locked", "Le Programme d'installation de Korvu est déjà en cours d'exécution."),
    KW_TEXT("err_lock_file", "Le verrouillage du fichier %s a échoué suite à une erreur système : %s"),
    KW_TEXT("err_lock_shutdown", "Impossible de déverrouiller le fichier %s"),
    KW_TEXT("err_bad_semnum",
            "Une erreur est survenue lors d'une tentative de verrouillage d'un fichier. Erreur dans Lock, ligne .."),
    KW_TEXT("err_lock_failed", "Impossible de verrouiller le fichier %s : %s"),
    KW_TEXT("err_unlock_failed", "Impossible de déverrouiller le fichier %s : %s"),
    KW_TEXT("err_lock_test", "Impossible de vérifier si le fichier %s est verrouillé : %s"),
    KW_TEXT("err_non_digit", "Format de nombre non valide."),
    KW_TEXT("err_vendor_define", "Impossible de déterminer l'éditeur du système d'exploitation."),
    KW_TEXT("err_opsys_define",
            "Impossible de déterminer le type de système d'exploitation, ou le système d'exploitation n'est pas pris "
            "en charge par cette version du Programme d'installation de Korvu."),
    KW_TEXT("err_define_osversion", "Impossible de déterminer la version du système d'exploitation."),
    KW_TEXT("err_define_os_unameversion",
            "Impossible de déterminer la version du système d'exploitation à partir de l'identification du noyau."),
    KW_TEXT("err_define_osarch", "Impossible de déterminer l'architecture du système d'exploitation."),
    KW_TEXT("err_bad_pkgtag", "Le fichier de configuration du Programme d'installation de Korvu contient une erreur."),
    KW_TEXT("err_basepkg_noread", "Erreur interne : la méthode readInfo() n'est pas prise en charge par la classe Package"),
    KW_TEXT("err_cache_pkgvers", "Le numéro de version est absent de la description du pack."),
    KW_TEXT("err_cache_semicolon",
            "Erreur de syntaxe dans la description du pack : le deuxième caractère n'est pas un deux-points."),
    KW_TEXT("err_cache_shortline",
            "Erreur de syntaxe dans la description du pack :\n"
            "une des lignes est trop courte pour être une description."),
    KW_TEXT("err_cache_multitag", "Entrées en double dans la description du pack."),
    KW_TEXT("err_cache_descend", "Erreur de syntaxe dans la description du pack."),
    KW_TEXT("err_cache_unexpend", "Le fichier est incomplet"),
    KW_TEXT("err_deps_nochance",
            "Impossible d'installer les composants sélectionnés en raison de problèmes de dépendances entre packs."),
    KW_TEXT("err_bad_deps",
            "Impossible d'installer les composants sélectionnés en raison de problèmes de dépendances des packs."),
    KW_TEXT("err_deps_badpkg",
            "Impossible de poursuivre l'installation tant que le pack %s n'est pas retiré du système."),
    KW_TEXT("err_deps_resolve_build", "Impossible d'installer le pack \"%s\"."),
    KW_TEXT("err_deps_install_build",
            "La dépendance de \"%s\" requise\n"
            " par le pack \"%s\" n'a pas pu être résolue."),
    KW_TEXT("err_bad_regexp", "Impossible de compiler l'expression régulière '%s': %s"),
    KW_TEXT("err_bad_match_arg",
            "Erreur interne du programme d'installation : l'argument NULL est indiqué au lieu d'une chaîne de "
            "texte (Regexp:match(), ligne 31)."),
    KW_TEXT("err_regexp_nomem",
            "Pendant la recherche à l'aide d'une expression régulière, le système a manqué de mémoire."),
    KW_TEXT("err_bad_subexpr",
            "Impossible d'appeler la fonction getNumSubexpr : cette fonction n'accepte que les expressions "
            "régulières contenant des sous-expressions."),
    KW_TEXT("err_bad_subexpr2",
            "Impossible d'appeler la fonction matchSub : cette fonction n'accepte que les expressions régulières "
            "contenant des sous-expressions."),
    KW_TEXT("err_regexp_nomem2",
            "Lors d'une recherche à l'aide d'une expression régulière, le système a manqué de mémoire."),
    KW_TEXT("err_bad_submatch",
            "Impossible d'appeler la fonction getMatch : cette fonction n'accepte que les expressions régulières "
            "qui prennent en charge les submatches."),
    KW_TEXT("err_badmatch",
            "Impossible d'appeler la fonction getMatch : cette fonction ne prend pas en charge les "
            "sous-expressions. Les sous-expressions requièrent l'utilisation de la fonction matchSub."),
    KW_TEXT("err_rpm_read_config", "Echec de l'initialisation de la bibliothèque RPM."),
    KW_TEXT("err_deb_info_brief",
            "Impossible de récupérer les informations sur les packs installés dans le système :\n"
            "la lecture de la sortie de l'utilitaire dpkg-query a échoué."),
    KW_TEXT("err_deb_info_apt_cache",
            "Impossible de récupérer les informations sur le pack %s depuis le répertoire apt."),
    KW_TEXT("err_pkg_info_brief",
            "Impossible de récupérer les informations sur les packs installés dans le système :\n"
            "la lecture de la sortie de l'utilitaire pkg_info a échoué."),
    KW_TEXT("err_rpm_info_brief",
            "Impossible de récupérer les informations sur les packs installés dans le système :\n"
            "la lecture de la sortie de l'utilitaire rpm a échoué."),
    KW_TEXT("err_rpm_info_full",
            "Impossible de récupérer les informations détaillées sur les packs installés dans le système :"),
    KW_TEXT("err_rpm_info_full_read",
            "Impossible de récupérer les informations détaillées sur les packs installés dans le système :\n"
            "l'ouverture de la sortie de l'utilitaire rpm a échoué."),
    KW_TEXT("err_rpm_info_full_read_done",
            "Impossible de récupérer les informations détaillées sur les packs installés dans le système :\n"
            "la lecture de la sortie de l'utilitaire rpm a échoué."),
    KW_TEXT("err_msi_info_brief",
            "Impossible de récupérer les informations sur les packs installés dans le système :\n"
            "la lecture de la liste des packs MSI installés a échoué."),
    KW_TEXT("err_spsepval",
            "Erreur de syntaxe dans la ligne '%s':\n"
            "vous devez séparer les valeurs par des espaces."),
    KW_TEXT("err_empty_version", "La version n'est pas indiquée. Erreur dans Version, ligne 91."),
    KW_TEXT("err_curl_init", "Echec de l'initialisation de la bibliothèque 'curl'."),
    KW_TEXT("err_srcs_empty",
            "Impossible de récupérer les packs car vous n'avez pas indiqué d'où les télécharger."),
    KW_TEXT("err_curl_setup", "Echec de la configuration de la bibliothèque 'curl' pour le téléchargement du pack."),
    KW_TEXT("err_pkg_dwnld",
            "Échec de téléchargement du fichier %s\u00A0:\n"
            "%s"),
    KW_TEXT("err_misfile", "Le fichier %s est introuvable."),
    KW_TEXT("err_source_name", "Le nom de fichier '%s' mène hors de la source d'installation %s."),
    KW_TEXT("err_download_limit", "Le téléchargement de %s a été arrêté, car le fichier dépasse %s octets, le maximum accepté pour lui."),
    KW_TEXT("err_mk5check",
            "La somme de contrôle MD5 du fichier %s ne correspond pas à la valeur indiquée dans le fichier de "
            "configuration."),
    KW_TEXT("err_malfrm_src", "Vous avez indiqué une source supplémentaire incorrecte."),
    KW_TEXT("err_date_get", "Impossible d'obtenir la date et l'heure du système."),
    KW_TEXT("err_no_space", "L'espace disque libre est insuffisant dans le répertoire %s."),
    KW_TEXT("err_no_space2",
            "Impossible de télécharger le fichier, probablement en raison d'un total insuffisant d'espace disque "
            "libre.\n"),
    KW_TEXT("err_pkgread", "Echec de la lecture du fichier du pack %s."),
    KW_TEXT("err_ungzip_repodata_primary", "Impossible d'extraire le fichier %s :"),
    KW_TEXT("err_repodata_badnumber", "Format de nombre non valide dans le fichier %s,  %s."),
    KW_TEXT("err_ungzip_repodata_filelist", "Impossible d'extraire le fichier %s :"),
    KW_TEXT("err_metadata_limit", "Le fichier de métadonnées de dépôt %s dépasse %s octets, le maximum accepté pour lui ; le paramètre MAX_METADATA_SIZE de .kitwrightrc relève cette limite."),
    KW_TEXT("err_metadata_unpack_limit", "Le fichier de métadonnées de dépôt %s dépasse %s octets une fois décompressé, le maximum accepté pour lui ; le paramètre MAX_METADATA_SIZE de .kitwrightrc relève cette limite."),
    KW_TEXT("err_metadata_xml", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : %s."),
    KW_TEXT("err_repodata_sync",
            "Les fichiers de configuration repodata %s et %s contiennent des listes de packs qui ne correspondent "
            "pas."),
    KW_TEXT("err_repodata_checksum",
            "Le fichier %s de la source de packs %s ne correspond pas à sa somme de contrôle dans repomd.xml."),
    KW_TEXT("err_repodata_sync2",
            "Les fichiers de configuration repodata %s et %s contiennent des listes de packs qui ne correspondent "
            "pas."),
    KW_TEXT("err_repodata_depname",
            "Erreur dans le référentiel repodata '%s'.\n"
            "Le nom d'une dépendance manque."),
    KW_TEXT("err_repodata_badcond",
            "Erreur dans le référentiel repodata '%s': condition inconnue '%s' dans la description de la "
            "dépendance."),
    KW_TEXT("err_repodata_entries", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : le paquet '%s' a plus de %s entrées dans sa liste %s%s, le maximum accepté pour une liste d'un paquet."),
    KW_TEXT("err_repodata_entry_bytes", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : les dépendances du paquet '%s' occupent plus de %s octets, le maximum accepté pour un paquet ; la limite est dépassée dans sa liste %s%s."),
    KW_TEXT("err_repodata_document_entries", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : jusqu'au paquet '%s' il a plus de %s entrées de dépendances, le maximum accepté pour un document ; la limite est dépassée dans la liste %s de ce paquet%s."),
    KW_TEXT("err_repodata_document_bytes", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : jusqu'au paquet '%s' ses dépendances occupent plus de %s octets, le maximum accepté pour un document ; la limite est dépassée dans la liste %s de ce paquet%s."),
    KW_TEXT("err_repodata_document_files", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : jusqu'au paquet '%s' il énumère plus de %s fichiers%s, le maximum accepté pour un document."),
    KW_TEXT("err_repodata_document_versions", "Le fichier de métadonnées de dépôt %s ne peut pas être lu : jusqu'au paquet '%s' ses dépendances nomment plus de %s versions différentes%s, le maximum accepté pour un document."),
    KW_TEXT("err_syscache_open", "Echec de l'ouverture du fichier %s."),
    KW_TEXT("err_syscache_read", "Echec de la lecture d'une description de packs dans le fichier %s."),
    KW_TEXT("err_no_cm", "Erreur interne dans SourceSysStd, ligne 36 : l'objet ComponentManager est absent."),
    KW_TEXT("err_mkdir", "Echec de la création du répertoire %s : %s"),
    KW_TEXT("err_rmfile1", "Impossible de supprimer le fichier %s car il s'agit d'un répertoire."),
    KW_TEXT("err_rmfile2", "Impossible de supprimer le fichier %s : %s"),
    KW_TEXT("err_rmdir", "Impossible de supprimer le répertoire %s : %s"),
    KW_TEXT("err_rename", "Impossible de renommer le fichier %s en %s : %s"),
    KW_TEXT("err_copy1", "Impossible de copier le fichier %s car ce fichier n'existe pas."),
    KW_TEXT("err_copy2", "Impossible de copier le fichier %s car il existe un répertoire %s, et non le fichier."),
    KW_TEXT("err_copy3", "Impossible de copier le fichier %s vers %s car un fichier de ce nom existe déjà."),
    KW_TEXT("err_opendir", "Echec de l'ouverture du répertoire %s : %s"),
    KW_TEXT("err_fileread1", "Echec de l'ouverture du fichier %s : %s."),
    KW_TEXT("err_filewrite1", "Echec de l'ouverture du fichier %s en écriture : %s."),
    KW_TEXT("err_fileread2", "Echec de la lecture du fichier %s : %s."),
    KW_TEXT("err_filewrite2", "Echec de l'écriture dans le fichier %s : %s."),
    KW_TEXT("err_open_missingdir", "Le répertoire %s est introuvable."),
    KW_TEXT("err_prodpkg_read", "Echec de la lecture des informations sur les packs du produit."),
    KW_TEXT("err_download_mkdir", "Impossible de créer le répertoire %s."),
    KW_TEXT("err_download_dir_unsafe",
            "Le répertoire %s ne peut pas conserver les packs téléchargés en sécurité, car %s n'appartient pas à root ou d'autres utilisateurs peuvent y écrire.\n"
            "Choisissez avec l'option --target un répertoire dans lequel seul root peut écrire."),
    KW_TEXT("err_path_link",
            "Le fichier %s n'est pas écrit : son chemin passe par le lien symbolique %s, qu'un compte autre que root peut avoir créé ou déplacé là."),
    KW_TEXT("err_std_fn_not_match_re", "Le nom de fichier du pack %s est incorrect."),
    KW_TEXT("err_util_exec", "Echec de l'exécution de l'utilitaire %s."),
    KW_TEXT("err_file_create", "Impossible de créer le fichier %s"),

    // Catalogue, releases and components.
    KW_TEXT("err_bad_component", "Vous n'avez pas indiqué le nom du composant dans la description d'un composant."),
    KW_TEXT("err_self_upgrade_no_md5sum",
            "Impossible de télécharger la somme MD5 du nouveau binaire du Programme d'installation de Korvu."),
    KW_TEXT("err_selfupg_avail_ver_too_low",
            "La version %s téléchargée ne convient pas à l'installation du produit que vous avez sélectionné."),
    KW_TEXT("err_unable_to_satisfy_version",
            "La version requise '%s' est introuvable sur le serveur.\n"
            "Cela peut être dû à une erreur de configuration de la source d'installation."),
    KW_TEXT("err_self_upgrade_failed",
            "Impossible d'obtenir la version requise du Programme d'installation de Korvu\u00A0: "),
    KW_TEXT("err_unkn_comp_status", "un code inconnu a été attribué au composant du produit."),
    KW_TEXT("err_inf3_parse",
            "Erreur de syntaxe dans le fichier %s :\n"
            "%s"),
    KW_TEXT("err_inf3_root", "Aucun élément racine XML n'a été trouvé dans le fichier %s"),
    KW_TEXT("err_inf3_nonprod",
            "Erreur de syntaxe dans le fichier %s :\n"
            "le nom de l'élément racine est incorrect."),
    KW_TEXT("err_inf3_noid", "L'attribut 'id' de l'élément racine est introuvable dans le fichier %s"),
    KW_TEXT("err_prod_keypkg", "La liste des packs de clés du produit est introuvable dans le fichier %s"),
    KW_TEXT("err_inf3_norel", "Le fichier %s ne contient aucune liste de versions de révision du produit"),
    KW_TEXT("err_inf3_relid", "L'attribut 'id' de la version de révision est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_relname",
            "L'attribut 'name' de la version de révision est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_relver",
            "L'attribut 'version' de la version de révision est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_upgalw",
            "L'attribut 'upgrade_allowed_from' de la version de révision est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_vndr", "L'attribut 'os_vendor' du build est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_osname", "L'attribut 'os_name' du build est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_osver", "L'attribut 'os_version' du build est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_inf3_osarch", "L'attribut 'os_arch' du build est introuvable dans le fichier %s à %s"),
    KW_TEXT("err_inf3_bcfg", "L'attribut 'config' du build est introuvable dans le fichier %s, à %s"),
    KW_TEXT("err_missing_attr", "L'attribut %s est introuvable."),
    KW_TEXT("err_inf_fname", "L'attribut 'config' du build est vide."),
    KW_TEXT("err_config_parse",
            "Erreur de syntaxe dans le fichier %s:\n"
            "%s"),
    KW_TEXT("err_binf3_build", "Le nom de l'élément racine est incorrect dans le fichier %s"),
    KW_TEXT("err_ports_file", "La liste des archives de ports est introuvable dans le fichier %s"),
    KW_TEXT("err_binf3_comps", "La liste des composants du produit est introuvable dans le fichier %s"),
    KW_TEXT("err_binf3_compkey", "La liste des packs de clés du composant %s est vide."),
    KW_TEXT("err_binf3_nocomps2", "La liste des composants du produit est vide."),
    KW_TEXT("err_comp_instalr", "Le composant %s est déjà installé."),
    KW_TEXT("err_comp_uninstall_not_supported", "Le composant %s ne peut pas être supprimé."),
    KW_TEXT("err_comp_notavail", "Le composant %s n'est pas disponible."),
    KW_TEXT("err_comp_required",
            "Impossible d'exclure le composant %s :\n"
            "c'est un composant requis."),
    KW_TEXT("err_comprem_required",
            "Impossible de supprimer le composant %s :\n"
            "c'est un composant requis."),
    KW_TEXT("err_no_comps_selected", "Aucun composant n'a été indiqué pour l'installation."),
    KW_TEXT("err_no_inst_types",
            "Vous ne pouvez pas sélectionner le type d'installation de produits déjà installés."),
    KW_TEXT("err_no_diskspace",
            "L'espace disque libre est insuffisant dans le répertoire %s. Vous devez libérer %s mégaoctets."),
    KW_TEXT("err_misheaders",
            "Les fichiers de configuration %s et %s du Programme d'installation de Korvu contiennent des listes de "
            "packs qui ne correspondent pas."),
    KW_TEXT("err_mispkg",
            "Le pack %s est introuvable dans les référentiels de packs et ne peut pas être installé."),
    KW_TEXT("err_incompatible_products", "Les produits '%s' et '%s' ne peuvent pas être installés sur le même serveur."),
    KW_TEXT("err_build_incomp",
            "La version du build que vous avez tenté d'installer ne convient pas à votre système d'exploitation."),
    KW_TEXT("err_rel_notfound",
            "La version de révision indiquée n'existe pas sur le serveur.\n"
            "Pour savoir quelles versions de révision sont disponibles, lancez le Programme d'installation de Korvu "
            "avec l'option --show-releases ou la commande 'list'."),
    KW_TEXT("err_rel_notsuit",
            "La version de révision sélectionnée ne peut pas être installée car une version plus récente du "
            "produit est déjà installée."),
    KW_TEXT("err_rel_notsupp",
            "La version de révision sélectionnée n'est pas disponible pour votre système d'exploitation."),
    KW_TEXT("err_no_prod_rel_id_advice",
            "Lancez le Programme d'installation de Korvu avec l'option --show-releases ou la commande 'list' pour "
            "obtenir la liste des produits et de leurs dernières révisions disponibles pour l'installation. "
            "Utilisez l'option --show-all-releases ou la commande 'list-all' pour obtenir la liste de tous les "
            "produits et de leurs révisions dans la source d'installation."),
    KW_TEXT("err_no_product_id", "La source d'installation n'inclut pas de produit avec l'ID '%s'."),
    KW_TEXT("err_no_release_id",
            "La source d'installation n'inclut pas de révision avec l'ID '%s' pour le produit '%s'."),
    KW_TEXT("err_build_notfound",
            "Le build du produit indiqué n'est pas disponible.\n"
            "Utilisez l'option --mirror-os pour indiquer un autre build."),
    KW_TEXT("err_mirror_distfiles", "Echec du téléchargement de l'index distfiles."),
    KW_TEXT("err_md5_pre", "Impossible de calculer la somme de contrôle MD5 du fichier %s."),
    KW_TEXT("err_bad_prodverfile", "Le fichier de description du produit %s contient une erreur."),
    KW_TEXT("err_bad_keypackages",
            "Impossible de dresser la liste des packages de clés du composant du produit '%s'."),
    KW_TEXT("err_empty_comp", "Le composant %s ne contient aucun pack."),
    KW_TEXT("err_component_not_resolved",
            "Une erreur interne est survenue dans le Programme d'installation de Korvu, component.h, ligne 47."),
    KW_TEXT("err_radiogroup_multiselect",
            "Les composants %s et %s appartiennent au même groupe d'options et ne peuvent pas être sélectionnés "
            "en même temps."),
    KW_TEXT("err_ext_catalog_collect_packages",
            "Échec de la collecte des packs du catalogue d'extensions\u00A0: %s."),

    // Installation and package-manager configuration.
    KW_TEXT("err_get_port_version", "La version du port %s est introuvable."),
    KW_TEXT("err_port_makefile", "Impossible de lire le fichier %s/Makefile."),
    KW_TEXT("err_pkg_readinfo", "Impossible de lire la description du pack %s."),
    KW_TEXT("err_open_port_makefile", "Le Makefile du port %s n'a pas pu être ouvert."),
    KW_TEXT("err_port_mk_options", "Les options du port %s n'ont pas pu être lues."),
    KW_TEXT("err_port_mk_options_file", "Le fichier d'options du port %s n'a pas pu être lu."),
    KW_TEXT("err_port_bad_option", "Option incorrecte dans le fichier d'options %s."),
    KW_TEXT("err_options_write", "Erreur lors de l'écriture du fichier d'options %s."),
    KW_TEXT("err_pupgr_no_port", "L'utilitaire portupgrade n'est pas installé."),
    KW_TEXT("err_no_portbal", "L'archive de ports %s est introuvable."),
    KW_TEXT("err_empty_portbal", "L'archive de ports %s est vide."),
    KW_TEXT("err_bad_ports_url",
            "URL de l'archive de ports incorrecte : %s. Indiquez une URL telle que "
            "\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\"."),
    KW_TEXT("err_tmp_portsdir", "Impossible de créer le répertoire temporaire %s pour la collection de ports."),
    KW_TEXT("err_unpack_ports", "Impossible de décompresser l'archive de ports %s."),
    KW_TEXT("err_unpack_noports", "L'archive de ports décompressée ne contient pas le répertoire 'ports'."),
    KW_TEXT("err_ports_makefile", "Impossible de créer le fichier korvu.install.mk dans le répertoire %s."),
    KW_TEXT("err_cvsup_create", "Impossible de créer le fichier de configuration cvsup %s."),
    KW_TEXT("err_backup_mkconf", "Impossible de sauvegarder le fichier /etc/make.conf."),
    KW_TEXT("err_mkconf_tune", "Impossible de modifier le fichier /etc/make.conf."),
    KW_TEXT("err_mkconf_tmpl_inst", "Le template make.conf %s est introuvable."),
    KW_TEXT("err_sysrelease", "Impossible de détecter le numéro de version du système."),
    KW_TEXT("err_sysrelease2", "Impossible de détecter le numéro de version du système d'exploitation."),
    KW_TEXT("err_sysarch", "Impossible de détecter l'architecture du système."),
    KW_TEXT("err_pktools_tmpl", "pkgtools : le template de configuration %s est introuvable."),
    KW_TEXT("err_pkgtools_wrt", "pkgtools : le fichier de configuration %s n'est pas accessible en écriture."),
    KW_TEXT("err_pkg_tools_mlt", "pkgtools : le template %s contient plusieurs substitutions."),
    KW_TEXT("err_pktools_nosubst", "pkgtools : le template ne contient aucune substitution."),
    KW_TEXT("err_pim_install", "Impossible d'installer le pack %s depuis le port."),
    KW_TEXT("err_cvsuping", "Echec de la mise à jour de la collection de ports avec l'utilitaire cvsup"),
    KW_TEXT("err_make_idx", "Echec de la création de l'index des ports."),
    KW_TEXT("err_portopt_get", "Impossible de lire les options par défaut du port %s."),
    KW_TEXT("err_port_idx", "Le port %s est introuvable dans l'index des ports."),
    KW_TEXT("err_srclist_restore", "Impossible de restaurer le fichier %s depuis sa copie de sauvegarde :"),
    KW_TEXT("err_srclist_backup", "Impossible de sauvegarder le fichier %s :"),
    KW_TEXT("err_exec_dpkg_arch_register", "La commande `/usr/bin/dpkg --add-architecture %s` n'a pas pu être exécutée"),
    KW_TEXT("err_dpkg_arch_register",
            "Impossible d'ajouter l'architecture %s. Exécutez manuellement la commande "
            "`/usr/bin/dpkg --add-architecture %s` et relancez l'installation ou la mise à niveau."),
    KW_TEXT("err_aptget_update_exec", "Impossible d'actualiser le cache apt."),
    KW_TEXT("err_apt_source_unreadable",
            "Le compte de téléchargement d'apt, %s, ne peut pas lire le dépôt de packs du produit %s. "
            "L'installateur ne laisse apt lire un tel dépôt en tant que root que si personne d'autre que root ne "
            "peut le modifier, or %s n'appartient pas à root ou d'autres utilisateurs peuvent y écrire.\n"
            "Rendez le dépôt lisible pour %s (par exemple, placez le catalogue sous /srv), ou faites en sorte "
            "que seul root possède %s et puisse y écrire."),
    KW_TEXT("err_apt_source_link_nowhere",
            "Le compte de téléchargement d'apt, %s, ne peut pas lire le dépôt de packs du produit %s. "
            "L'installateur ne laisse apt lire un tel dépôt en tant que root que si personne d'autre que root ne "
            "peut le modifier, or le lien %s ne mène nulle part : apt lirait en tant que root tout ce qui "
            "viendrait à s'y trouver.\n"
            "Rendez le dépôt lisible pour %s (par exemple, placez le catalogue sous /srv), ou supprimez le lien "
            "%s ou faites-le mener à des fichiers appartenant à root."),
    KW_TEXT("warn_apt_source_failed", "Avertissement\u00A0: apt n'a pas pu lire le dépôt de packs du produit %s\u00A0:\n%s"),
    KW_TEXT("err_no_apt", "L'utilitaire 'apt' est introuvable dans le système."),
    KW_TEXT("err_debinstall", "Une erreur est survenue lors de la tentative d'installation des packs."),
    KW_TEXT("err_deb_inst_exec", "L'exécution d'une commande d'installation de packs a échoué."),
    KW_TEXT("err_deb_options", "Impossible de transmettre les options d'installation par défaut aux packs."),
    KW_TEXT("err_debconf_exec",
            "Impossible d'exécuter debconf pour transmettre les options d'installation par défaut aux packs."),
    KW_TEXT("err_rmhold", "Impossible de supprimer le package %s parce que vous avez interdit au système de le faire."),
    KW_TEXT("err_downgrade",
            "Une version plus récente du pack %s est installée sur votre système.\n"
            "L'installation va s'arrêter.\n"
            " \n"
            "Il semble que vous ayez installé les derniers packs depuis le site de l'éditeur de votre système\n"
            "d'exploitation. Pour installer correctement les packs du produit, vous devez indiquer au Programme\n"
            "d'installation de Korvu le répertoire de packs de l'éditeur. Pour cela, créez le fichier texte .kitwrightrc dans le répertoire /root/ du serveur et ajoutez-y la ligne suivante\u00A0:\n"
            "\n"
            "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
            " \n"
            "où vous devez remplacer <type> par la valeur \"repomd\", <priority> par un nombre de 1 à 999 (999 étant la\n"
            "priorité la plus haute) et <url> par l'adresse de la source de mises à jour de l'éditeur. Les valeurs\n"
            "<username> et <password> ne sont requises que si le site de l'éditeur demande une authentification.\n"
            "Enregistrez le fichier et quittez l'éditeur de texte. Relancez ensuite le Programme d'installation de Korvu."),
    KW_TEXT("err_hold_replace", "Impossible de remplacer le pack %s parce que vous avez interdit au système de le faire."),
    KW_TEXT("err_kernel_depsproblem", "Impossible d'installer le pack du noyau."),
    KW_TEXT("err_inst_rpms_cmd", "Une erreur est survenue pendant l'installation des packs."),
    KW_TEXT("err_inst_rpms_cmd_exec", "L'exécution d'une commande d'installation de packs a échoué."),
    KW_TEXT("err_inst_msh", "Impossible d'installer un pack basé sur le shell en raison d'une dépendance circulaire."),
    KW_TEXT("err_inst_shpkg", "Une erreur est survenue pendant l'installation du pack %s."),
    KW_TEXT("err_exec_shpkg", "L'exécution d'une commande d'installation de packs a échoué."),
    KW_TEXT("err_unkn_pkgtype", "Erreur interne dans Installer, ligne 251 : type de pack inconnu."),
    KW_TEXT("err_rpmtrans_pipe",
            "Impossible d'exécuter une transaction RPM.\n"
            "Echec de la création d'un canal de communication : %s"),
    KW_TEXT("err_rpmtrans_fork",
            "Impossible d'exécuter une transaction RPM.\n"
            "Echec de l'opération fork : %s"),
    KW_TEXT("err_rpmtrans_noblock",
            "Impossible d'exécuter une transaction RPM.\n"
            "Impossible de passer un canal en mode non bloquant :\n"
            "%s"),
    KW_TEXT("err_rpmtrans_read",
            "Une erreur est survenue pendant l'exécution d'une transaction RPM :\n"
            "la lecture depuis un canal a échoué."),
    KW_TEXT("err_rpmtrans_sig",
            "Une erreur est survenue pendant l'exécution d'une transaction RPM :\n"
            "un signal non géré a été reçu du système."),
    KW_TEXT("err_rpmtrans_failed", "Une erreur est survenue pendant l'installation des packs."),
    KW_TEXT("err_prep_group",
            "Impossible d'installer les packs demandés en raison de problèmes de dépendances entre packs."),
    KW_TEXT("err_port_inst", "Des erreurs sont survenues pendant l'installation du port %s."),
    KW_TEXT("err_port_inst_exec", "L'exécution de la commande d'installation du port %s a échoué."),
    KW_TEXT("err_unkn_pkgsys", "Erreur interne dans Installer, ligne 144 : système de packs inconnu."),
    KW_TEXT("err_rpmdb_open", "Impossible d'ouvrir la base de données RPM."),
    KW_TEXT("err_pkgopen", "Impossible d'installer le pack %s car l'ouverture du fichier du pack a échoué."),
    KW_TEXT("err_pkgread_rpmts", "Impossible d'installer le pack %s car la lecture de l'en-tête du pack a échoué."),
    KW_TEXT("err_pkg_instadd",
            "Impossible d'installer le pack %s car l'ajout du pack à la transaction RPM a échoué."),
    KW_TEXT("err_rpmtrans_check",
            "Échec de l'installation des packs\u00A0:\n"
            "le Programme d'installation de Korvu n'a pas pu résoudre les dépendances des packs."),
    KW_TEXT("err_rpmtrans_err", "Une erreur est survenue pendant l'installation des packs."),
    KW_TEXT("err_pupgr_port_old", "La version %s de l'utilitaire portupgrade est trop ancienne."),
    KW_TEXT("err_sysports_install", "Echec de l'installation des ports système."),
    KW_TEXT("err_prodports_install", "Echec de l'installation des ports du produit."),
    KW_TEXT("err_deb_initobj", "Erreur interne : type de configurateur système incompatible."),
    KW_TEXT("err_pkginst_up2date", "L'utilitaire up2date n'a pas pu installer les packs requis."),
    KW_TEXT("err_pkginst_up2date_exec", "Le lancement de l'utilitaire up2date a échoué."),
    KW_TEXT("err_up2date_configure_failed", "La configuration de l'utilitaire up2date a échoué."),
    KW_TEXT("err_yum_not_found", "L'utilitaire Yum n'est pas installé sur votre système."),
    KW_TEXT("err_yum_version_unsupported",
            "Une version non prise en charge de Yum a été détectée (la version 3.2.22 minimum est requise).\n"
            "L'installation va s'arrêter.\n"
            "Veuillez installer les dernières mises à jour dans votre système et réessayer."),
    KW_TEXT("err_yum_no_repos", "Il n'y a aucun répertoire Yum activé. L'installation est impossible."),
    KW_TEXT("err_pkginst_yum", "yum n'a pas pu installer les packs requis."),
    KW_TEXT("err_pkginst_yum_exec", "Le lancement de yum a échoué."),
    KW_TEXT("err_zypper_not_found", "L'utilitaire Zypper n'est pas installé sur votre système."),
    KW_TEXT("err_zypper_version_unsupported",
            "Une version non prise en charge de Zypper a été détectée (la version 0.11.6 minimum est requise).\n"
            "L'installation va s'arrêter.\n"
            "Veuillez installer les dernières mises à jour dans votre système et réessayer."),
    KW_TEXT("err_addrepo_zypper", "Impossible d'ajouter un répertoire à Zypper"),
    KW_TEXT("err_pkginst_zypper", "Zypper n'a pas pu installer les packs requis."),
    KW_TEXT("err_pkginst_zypper_exec", "Le lancement de Zypper a échoué."),
    KW_TEXT("err_installation_stopped", "L'installation va s'arrêter"),
    KW_TEXT("err_installation_stopped_apt_error", "apt-get a échoué avec le message suivant\u00A0:"),
    KW_TEXT("err_sysconf_init", "Erreur interne : séquence incorrecte d'appels de fonctions."),
    KW_TEXT("err_qvag_emptydta", "La réponse de QVAgent est incorrecte."),
    KW_TEXT("err_qvag_error", "QVAgent n'a pas pu traiter la demande."),
    KW_TEXT("err_qvag_emptysys", "La réponse de QVAgent est incorrecte."),
    KW_TEXT("err_qvag_sendrq", "Echec de l'envoi d'une demande à QVAgent : %s."),
    KW_TEXT("err_qvag_recvans", "Echec de la réception d'une réponse de QVAgent : %s."),
    KW_TEXT("err_qvag_parseans", "La réponse de QVAgent est incorrecte."),
    KW_TEXT("err_qvag_badans", "La réponse de QVAgent est incorrecte."),
    KW_TEXT("err_qvag_unknans", "La réponse de QVAgent est incorrecte."),
    KW_TEXT("err_ports_no_template", "Le template de configuration %s est introuvable."),
    KW_TEXT("err_no_pkg_local_src", "L'installation depuis un support local n'est pas prise en charge sous FreeBSD."),
    KW_TEXT("err_timezone_not_configured",
            "Le fichier de fuseau horaire /etc/localtime est introuvable. Exécutez tzsetup pour définir le fuseau "
            "horaire"),
    KW_TEXT("err_prep_actions_failed",
            "Une erreur est survenue pendant l'exécution des actions PREP de l'installation (consultez le log pour "
            "plus de détails). L'installation a été annulée."),
    KW_TEXT("err_post_actions_failed",
            "Une erreur est survenue pendant l'exécution des actions POST de l'installation (consultez le log pour "
            "plus de détails)."),
    KW_TEXT("err_examine_launch_failed", "Le lancement du script de vérification '%s' a échoué."),
    KW_TEXT("err_ext_catalog_feed_dwnld",
            "Échec du téléchargement du flux du catalogue d'extensions depuis l'URL %s\u00A0:\n"
            "%s"),
    KW_TEXT("err_ext_catalog_feed_parse", "Échec de l'analyse du flux du catalogue d'extensions\u00A0: %s."),
    KW_TEXT("err_ext_catalog_feed_parse_item",
            "Échec de l'analyse d'un élément des données du catalogue d'extensions\u00A0: %s."),

    // Options, command line, wizard input and settings checks.
    KW_TEXT("err_undef_wmode", "Erreur interne dans main, ligne 348 : mode de fonctionnement inconnu."),
    KW_TEXT("err_rel_nocurrent",
            "La version actuellement installée du produit avec l'ID '%s' n'est plus disponible dans la source "
            "d'installation.\n"
            "Veuillez mettre à niveau vers la version du produit disponible suivante pour recevoir les mises à jour "
            "logicielles."),
    KW_TEXT("err_prod_nocurrent", "Le produit '%s' n'est pas encore installé."),
    KW_TEXT("err_no_command",
            "Aucune option de commande n'a été indiquée.\n"
            "Pour obtenir la liste des options de commande, lancez le Programme d'installation de Korvu avec "
            "l'option --help-options."),
    KW_TEXT("err_stopped_by_user", "L'installation a été arrêtée à la demande d'un utilisateur. "),
    KW_TEXT("err_kern_inst",
            "L'installation de cette version du produit requiert que vous autorisiez le programme d'installation à "
            "installer le pack du noyau.\n"
            "Pour cela, vous devez relancer l'installation en exécutant le programme d'installation avec l'option "
            "--allow-kernel-install."),
    KW_TEXT("err_mirr_src", "Indiquez un serveur distant que vous voulez mettre en miroir."),
    KW_TEXT("err_rcfile_open", "Impossible de lire le fichier de configuration %s du programme d'installation."),
    KW_TEXT("err_mirror_order",
            "Les options ont été indiquées dans le mauvais ordre.\n"
            "Indiquez d'abord la version de révision à l'aide de l'option --select-release-id, puis les builds à "
            "télécharger à l'aide de l'option --mirror-os."),
    KW_TEXT("err_unkn_option",
            "Une option inconnue a été indiquée. Lancez le Programme d'installation de Korvu avec l'option "
            "\"--help-options\" pour voir les options disponibles dans l'interface basée sur les options que vous "
            "utilisez."),
    KW_TEXT("err_unkn_arg",
            "Erreur d'analyse de la ligne de commande\u00A0: il ne doit plus y avoir d'arguments après les options.\n"
            "Les arguments suivants ont été trouvés après la dernière option\u00A0:\n"),
    KW_TEXT("err_cmd_override",
            "Une combinaison d'options incorrecte a été indiquée.\n"
            "Les options %s et %s ne peuvent pas être utilisées ensemble.\n"
            "Pour plus de détails, consultez la page d'aide du Programme d'installation (lancez le Programme avec "
            "l'option --help-options)."),
    KW_TEXT("err_bool_val",
            "La valeur '%s' du paramètre '%s' est incorrecte.\n"
            "Ce paramètre n'accepte que les valeurs 'yes' ou 'no'."),
    KW_TEXT("err_rc_syntax",
            "Erreur de syntaxe dans le fichier de configuration du Programme d'installation de Korvu\u00A0:"),
    KW_TEXT("err_rc_param", "Paramètre inconnu dans le fichier rc\u00A0: "),
    KW_TEXT("err_rc_line",
            "'%s'\n"
            "Toutes les lignes doivent être au format 'parameter_name=parameter_value'."),
    KW_TEXT("err_options_ini_line", "Erreur de syntaxe dans le fichier de paramètres des composants %s à la ligne %s."),
    KW_TEXT("err_rc_eqsign",
            "'%s'.\n"
            "Le signe égal (=) est absent.\n"
            "Toutes les lignes doivent être au format 'parameter_name=parameter_value'."),
    KW_TEXT("err_rc_value",
            "'%s' - la valeur du paramètre manque.\n"
            "Toutes les lignes doivent être au format 'parameter_name=parameter_value'."),
    KW_TEXT("err_bad_src_nargs", "Vous devez indiquer trois ou cinq paramètres."),
    KW_TEXT("err_src_args", "Définition incorrecte d'une source supplémentaire : '%s'"),
    KW_TEXT("err_source_file_host", "L'URL de fichier '%s' désigne l'hôte '%s'. Une URL de fichier ne peut désigner qu'un emplacement de ce serveur : file:/CHEMIN, file:///CHEMIN ou file://localhost/CHEMIN."),
    KW_TEXT("err_src_priority",
            "Une source supplémentaire incorrecte a été indiquée avec l'option --add-source\u00A0:\n"
            "indiquez un niveau de priorité allant de\u00A01 à\u00A0999."),
    KW_TEXT("err_src_xmlblist",
            "Les options --enable-xml-output et --show-os-list ne peuvent pas être utilisées en même temps."),
    KW_TEXT("err_user_lost", "Vous venez de terminer votre session en appuyant sur Ctrl+D."),
    KW_TEXT("err_holdpkgs_list",
            "Les valeurs définies pour le paramètre HOLD_PACKAGES dans le fichier de configuration du programme "
            "d'installation sont incorrectes."),
    KW_TEXT("err_show_pkglist", "Impossible d'afficher une liste de packs."),
    KW_TEXT("err_noquote_closed", "Un guillemet fermant est introuvable."),
    KW_TEXT("err_chk_exclusive",
            "Échec de la vérification de l'exécution du Programme d'installation de Korvu."),
    KW_TEXT("err_not_float_number", "La valeur n'est pas un nombre. Utilisez uniquement des chiffres et un point décimal."),
    KW_TEXT("err_not_email", "Indiquez une adresse e-mail, par exemple : admin@example.com"),
    KW_TEXT("err_not_domain", "Indiquez un nom de domaine, par exemple : sub.example.com"),
    KW_TEXT("err_not_hostname", "Indiquez un nom de domaine, par exemple : host.example.com, ou une adresse IP."),
    KW_TEXT("err_not_url", "Veuillez indiquer une URL au format protocol://path"),
    KW_TEXT("err_passwds_missmatch", "Les mots de passe indiqués ne correspondent pas"),
    KW_TEXT("err_ssl_strong_recomended",
            "Avertissement\u00A0: nous vous recommandons de vous connecter à l'assistant d'installation Web\n"
            "par une connexion sécurisée afin d'éviter que votre mot de passe d'administrateur\n"
            "ne soit intercepté par un tiers. Pour cela, lancez la commande\n"
            "installer_file_name --web-interface --ssl-cert\n"
            "/root/my_server_cert.pem, où /root/my_server_cert.pem est le chemin d'accès\n"
            "au fichier du certificat SSL que vous utiliserez pour sécuriser les connexions\n"
            "à Korvu. Il doit s'agir d'un certificat SSL valide acheté auprès d'une autorité\n"
            "de certification, ou d'un certificat SSL auto-signé.\n"
            "Si vous comprenez les risques de sécurité et ne voulez pas utiliser de connexion\n"
            "sécurisée, lancez la commande installer_file_name --web-interface --without-ssl.\n"),
    KW_TEXT("err_param_invalid", "Impossible d'appliquer le paramètre '%s' à cause d'une valeur incorrecte ('%s')"),
    KW_TEXT("err_params_file_target",
            "Le fichier de paramètres %s indiqué par la description du build est refusé : il doit s'agir d'un "
            "chemin d'accès absolu sans \"..\" qui ne désigne ni un répertoire, ni un lien symbolique, ni un fichier "
            "spécial."),
    KW_TEXT("param_path_not_valid", "Le chemin d'accès indiqué n'est pas valide."),
    KW_TEXT("param_path_not_full", "Le chemin d'accès indiqué n'est pas complet. Indiquez un chemin d'accès complet."),
    KW_TEXT("param_path_not_directory", "Le chemin d'accès indiqué n'est pas un répertoire."),
    KW_TEXT("param_path_contains_invalid_characters",
            "Le chemin d'accès indiqué contient des caractères non pris en charge. Seuls les caractères de "
            "l'alphabet latin sont pris en charge."),
    KW_TEXT("param_path_not_exists", "Le chemin d'accès indiqué n'existe pas."),
    KW_TEXT("param_password_too_short",
            "Le mot de passe indiqué est trop court. Le mot de passe doit contenir au moins %s caractères."),
    KW_TEXT("param_password_too_long",
            "Le mot de passe indiqué est trop long. Le mot de passe ne doit pas dépasser %s caractères."),
    KW_TEXT("param_password_contains_invalid_characters",
            "Le mot de passe indiqué contient des symboles non pris en charge."),
    KW_TEXT("param_password_policy_not_valid", "Le mot de passe indiqué n'est pas valide."),
    KW_TEXT("param_password_policy_too_short",
            "Le mot de passe indiqué ne respecte pas la politique de mots de passe : il est trop court."),
    KW_TEXT("param_password_policy_too_long",
            "Le mot de passe indiqué ne respecte pas la politique de mots de passe : il est trop long."),
    KW_TEXT("param_password_policy_too_simple",
            "Le mot de passe indiqué ne respecte pas la politique de mots de passe : il n'est pas assez complexe."),
    KW_TEXT("param_password_validation_failed",
            "Le mot de passe indiqué n'a pas pu être validé pour une raison inconnue."),
    KW_TEXT("err_examine_stopped",
            "\n"
            " Résolvez tous les problèmes détectés et relancez le Programme d'installation de Korvu."),
    KW_TEXT("err_custom_installation_in_non_interactive_mode",
            "--installation-type Custom n'est pas autorisé en mode non interactif. Pour effectuer une installation "
            "personnalisée, utilisez l'option --install-component."),
    KW_TEXT("err_not_root", "Le Programme d'installation de Korvu doit être exécuté avec des privilèges root."),
    KW_TEXT("err_retry_arg",
            "Argument incorrect pour l'option %s\u00A0: il doit s'agir d'un nombre entier positif"),
    KW_TEXT("err_no_installed_product",
            "Aucun produit n'est installé sur le système. L'installation va s'arrêter."),
    KW_TEXT("err_cmd_upgrade_no_smth",
            "La commande 'upgrade' requiert une version de révision clairement indiquée. "),
    KW_TEXT("err_cmd_upgrade_no_product",
            "Commencez par ajouter à la ligne de commande l'ID du produit vers lequel vous voulez effectuer la mise à "
            "niveau, pris dans le tableau ci-dessus ou dans la sortie de la commande 'list'."),
    KW_TEXT("err_cmd_upgrade_no_release",
            "Vérifiez que la ligne de commande contient soit l'ID de produit et la version de révision, soit l'ID de "
            "révision. Consultez le tableau ci-dessus ou la sortie de la commande 'list' pour connaître les valeurs "
            "possibles."),
    KW_TEXT("err_opt_conflict", "Les options '--%s' et '--%s' ne peuvent être définies ensemble."),
    KW_TEXT("err_opt_requires", "L'option '--%s' requiert que l'option '--%s' soit indiquée."),
    KW_TEXT("err_opt_list_requires_exact_release",
            "Les options --presets, --components et --options requièrent l'indication d'une révision exacte, soit "
            "par son ID de révision, soit par l'ID du produit et la version"),
    KW_TEXT("err_opt_version_requires_prod_id",
            "Un ID de produit doit être indiqué avec la version '%s' pour désigner une révision"),
    KW_TEXT("err_opt_no_rel_for_version_in_prod_id",
            "Impossible de trouver la révision de version '%s' dans le produit '%s'"),
    KW_TEXT("err_opt_no_rel_id", "Impossible de trouver la révision avec l'ID '%s'"),
    KW_TEXT("err_opt_only_prod_id_selector",
            "Seul le sélecteur d'ID de produit est autorisé pour la commande '%s'."),
    KW_TEXT("err_opt_no_installed_prods",
            "Aucun produit n'est encore installé. Utilisez d'abord la commande 'install' pour en installer un."),
    KW_TEXT("err_opt_panel_only_requires_korvu",
            "L'option --panel-only requiert que le sélecteur d'ID de produit soit '%s'\u00A0; sélecteur indiqué\u00A0: '%s'"),
    KW_TEXT("err_opt_need_prod_id",
            "Indiquez le produit à modifier en ajoutant le sélecteur d'ID de produit à la ligne de commande. Les "
            "produits suivants sont actuellement installés\u00A0: %s."),
    KW_TEXT("err_opt_unknown_names", "La version %s n'a aucun composant, préréglage ou paramètre nommé\u00A0: %s.\nNoms valides\u00A0: %s."),
    KW_TEXT("err_pkg_left_installed", "Le paquet %s d'un composant indiqué pour la suppression est toujours présent sur le système (état dpkg %s)."),
    KW_TEXT("err_opt_unknown_command",
            "Commande inconnue\u00A0: %s\n"
            "Utilisez la commande 'help' sans argument pour lister les commandes disponibles."),
    KW_TEXT("err_opt_parse_add",
            "Pour plus de détails sur les options disponibles avec cette commande, lancez le Programme "
            "d'installation de Korvu avec les options \"help %s -v\"."),
    KW_TEXT("err_opt_selector_no_match",
            "Le sélecteur '%s' ne correspond à aucun ID de produit, ID de révision, niveau de révision ou version "
            "de révision. "),
    KW_TEXT("err_opt_selector_ambigous", "Le sélecteur '%s' est ambigu. "),
    KW_TEXT("err_opt_selector_use_list",
            "Utilisez la commande 'list' ou 'list-all' pour répertorier les entités connues."),
    KW_TEXT("err_opt_selector_multiple_prod_ids",
            "Impossible de sélectionner plusieurs produits à la fois\u00A0: %s. "),
    KW_TEXT("err_opt_selector_multiple_rel_ids",
            "Impossible de sélectionner plusieurs ID de révision à la fois\u00A0: %s. "),
    KW_TEXT("err_opt_selector_multiple_versions",
            "Impossible de sélectionner plusieurs versions à la fois\u00A0: %s. "),
    KW_TEXT("err_opt_selector_rel_id_and_version",
            "Impossible de sélectionner à la fois l'ID de révision '%s' et la version '%s'. "),
    KW_TEXT("err_opt_selector_only_one", "Indiquez-en un seul dans la ligne de commande."),
    KW_TEXT("err_opt_show_options_wo_components",
            "L'option --show-options ne s'utilise qu'avec --show-components"),
    KW_TEXT("err_opt_repatch_skip_patch_conflict",
            "Les options --reinstall-patch (ou --repatch) et --skip-patch s'excluent mutuellement"),
    KW_TEXT("err_opt_int_uninst_wo_rm_everything",
            "L'option --interactive-uninstall ne s'utilise qu'avec --remove-everything"),
    KW_TEXT("err_prod_ver_already_installed",
            "La version %s du produit '%s' est déjà installée. Utilisez la commande 'update' pour la mettre à jour "
            "ou la commande 'add' pour installer d'autres composants."),

    // The status server.
    KW_TEXT("err_start_remote_monitor_server",
            "Impossible de démarrer le serveur qui signale l'état de l'installation."),
};

// Publishes chunk 1 as a table built from the `general` row array and its row count. The array is
// file-static, so this table is the only way code elsewhere reaches these rows. The array has
// static storage duration, so the pointer the table holds stays valid for the whole run. `sizeof
// general / sizeof *general` divides the array's total byte size by the size of one `MessageRow`;
// with three rows of S bytes each, that is 3S / S = 3. The compiler computes this count, so it
// follows any row added or removed. The division only works while `general` is an array: a pointer
// would give its own size instead.
const MessageTable locale_tables::fr_FR_1{general, sizeof general / sizeof *general};
// Publishes chunk 2, the web-interface rows, with the same element-count division as chunk 1:
// total bytes of `web` divided by the bytes of its first row. The strings are stored exactly as
// written above. The escaped quotes and "\\n" in the cancel confirmations reach the table as a
// backslash followed by the character, and nothing here unescapes them. Keeping `web` a true
// array, rather than a pointer or a parameter, is what keeps the count equal to the number of
// rows.
const MessageTable locale_tables::fr_FR_2{web, sizeof web / sizeof *web};
// Publishes chunk 3, the error and settings-check rows, counted the same way as the other chunks.
// Each chunk's count covers only its own array. A key written in more than one chunk, such as
// "err_rc_param" in both chunk 1 and chunk 3, is counted once in each chunk's own table. The two
// entries are not merged here. Whatever happens to such a key is up to the code that applies the
// tables.
const MessageTable locale_tables::fr_FR_3{errors, sizeof errors / sizeof *errors};

// Lays the chunk-1 table over the current texts by handing it to `overlay`. It touches only that
// chunk's rows, so a caller can load the help, wizard and report texts without loading the web or
// error chunks. The function reads `locale_tables::fr_FR_1` on each call and keeps no state of its
// own here. Calling it again hands the same table to `overlay` a second time.
void Messages::messages_rep::load_fr_FR_1() { overlay(locale_tables::fr_FR_1); }
// Same as the chunk-1 loader, but for the web-interface table. It passes `locale_tables::fr_FR_2`,
// whose strings include the script-escaped cancel confirmations unchanged, to `overlay`. This
// function does not tie its call to the other two loaders; any order between chunks comes from the
// caller.
void Messages::messages_rep::load_fr_FR_2() { overlay(locale_tables::fr_FR_2); }
// Same as the other loaders, for the error and settings-check table. It passes
// `locale_tables::fr_FR_3` to `overlay`. Because chunk 3 repeats the "err_rc_param" key from chunk
// 1, the text that ends up under that key can depend on the order in which the caller runs the
// chunk-1 and chunk-3 loaders, and on how `overlay` treats keys it has already set.
void Messages::messages_rep::load_fr_FR_3() { overlay(locale_tables::fr_FR_3); }
