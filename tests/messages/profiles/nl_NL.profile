# Dutch: the rules every translated locale keeps, as they apply here.
locale nl_NL

letters à á é è ë ï ö ü ó É

# The display name, the page title and footer pieces, the details link, the
# settings heading, the one sentence kept in English, and the empty text.
equal Kitwright web_caption web_intro2 web_copyright web_prodversion_details options_page_body6
equal web_selfupgrade_autorefresh2 web_selfupgrade_autorefresh3 web_warn_server_end
equal err_opt_parse_add error_rep_none

# Dutch wraps the option help at 80 columns on lines of its own.
linefeeds usage_download usage_proxy usage_selectors usage_install usage_upgrade usage_no_warn usage_list
linefeeds usage_automation usage_web usage_override usage_feedback usage_logging usage_obsolete

shared Kitwright web_caption
shared web_install_cancel_confirm web_iup_cancel_confirm

# General and usage texts.
quoted Kitwright "Korvu Installer"
quoted usage_header "Gebruik: installer [OPTIES]\n\nVoer Korvu Installer zonder opties uit om deze als interactieve wizard te starten.\n\n"
quoted usage_product "PRODUCT is een productkenmerk-selector, b.v. '%1%'.\nGebruik de opdracht 'list' om te controleren welke kenmerken geldig zijn.\n"
quoted usage_cmd_upgrade_tail "Voorbeelden:\n Upgrade naar Korvu %2% (geselecteerd op productkenmerk en versie):\n   upgrade %1% %2%\n Upgrade naar Korvu %2% (geselecteerd op releasekenmerk):\n   upgrade %3%\n Upgrade naar de meest recente stabiele Korvu-release beschikbaar:\n   upgrade %1% stable\n"
quoted usage_opt_dry_run "De bewerking niet daadwerkelijk uitvoeren. Toon in plaats daarvan pakketten die zullen worden geïnstalleerd (I), bijgewerkt (U) of verwijderd (R), gemarkeerd met de betreffende letter"
quoted usage_opt_override_env "De gedetecteerde omgeving aanpassen (mogelijke waarden: 'dedicated', 'qv')"
quoted wizard_legend_b_back "(B) Terug"
quoted wizard_legend_q_quit "(Q) Installatie annuleren"
quoted yesno_retry "Geef Y op voor ja (yes) of N voor nee (no)"
quoted question_continue "Wilt u doorgaan?"
quoted components_page_num_selected "%s van %s componenten geselecteerd"
quoted diskspace_page_total_required "Totaal vereist: %.2f MB, beschikbaar %.2f MB.\n"
quoted download_file "Bestand downloaden "
quoted download_total_progress "(%s van %s) "
quoted download_retry_progress " (poging %s van %s)"
quoted download_done "gereed."
quoted download_retry "%s. Zal opnieuw proberen over %s seconde(n)..."
quoted goto_webinterface_url "\nDe webinterface is nu opgestart.\n  Ga met uw browser naar %s.\n\n"

# Web texts (\\n is the backslash and n of a script string).
quoted web_language "Taal"
quoted web_interface_language "Schermtaal"
quoted web_login "Gebruikersnaam"
quoted web_password "Wachtwoord"
quoted web_submit_user "Aanmelden"
quoted web_components_group_hint_selected "(#{selected} van #{total} geselecteerd)"
quoted web_selfupgrade_autorefresh1 "Deze pagina zal over enige tijd automatisch worden vernieuwd.<br>Als u tegen problemen aanloopt, volg dan deze "
quoted web_selfupgrade_autorefresh2 "link"
quoted web_selfupgrade_autorefresh3 "."
quoted web_install_cancel_confirm "Installatie van product is niet afgerond.\\nWilt u toch annuleren?"

# Error texts.
quoted err_empty_version "Geen versie opgegeven. Fout in Version, regel 91."
quoted err_rc_param "Onbekende parameter in het rc-bestand: "
quoted err_lock_get "Kan het bestand &lt;file name&gt; niet vergrendelen vanwege een systeemfout."
quoted err_bool_val "Er is een onjuiste waarde '%s' opgegeven voor de parameter '%s'.\nU kunt alleen 'yes' of 'no'-waarden gebruiken voor deze parameter."
quoted err_opt_parse_add "Run Korvu Installer with the 'help %s -v' options for details on the options available with this command."
