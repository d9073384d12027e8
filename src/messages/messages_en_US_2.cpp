// English texts, chunk 2: the web interface.  The texts are HTML fragments; the
// cancel confirmations go into a script string, so their "\\n" is a literal
// backslash and n that the browser turns into a line break.
#include "messages/Messages.h"

// Loads the English texts of the web interface by calling set once for each web_ key, straight
// through, with no branches or checks, so each literal is passed exactly as written. What set does
// with a key is decided inside set, including a key that another chunk also sets. Some texts hold
// a %s slot, such as web_releases_no_avail, and that slot stays in the text as written here.
// Several texts are built from pieces, such as web_selfupgrade_autorefresh1 to 3 or the
// web_warn_server group, so rewording one piece should keep the whole sentence reading right.
void Messages::messages_rep::load_en_US_2() {
  set("web_caption", "Korvu Installer");
  set("web_copyright", "2026 The Korvu Project.");
  set("web_intro1", "Install and update Korvu with");
  set("web_intro2", "Korvu Installer");
  set("web_language", "Language");
  set("web_user_notice",
      "You must log in to the user account in the operating system. The account must be assigned "
      "the right to install software.");
  set("web_login", "Login name");
  set("web_password", "Password");
  set("web_submit_user", "Log In");
  set("web_copyright_notice", "All rights reserved.");
  set("web_bad_login",
      "Unable to log you in. Check whether you entered the right login name and password, and "
      "that the user account exists in the system.");
  set("web_login_busy",
      "Too many logins from your network are waiting to be checked. Try again in a few seconds.");
  set("web_wait_note", "Loading your system configuration... It might take several minutes");
  set("web_selfupgrade_prepare", "Downloading new Korvu Installer version...");
  set("web_selfupgrade_ready", "Korvu Installer was updated.");
  set("web_selfupgrade_autorefresh1",
      "This page will automatically refresh in a while.<br>If you experience any difficulties, follow this ");
  set("web_selfupgrade_autorefresh2", "link");
  set("web_selfupgrade_autorefresh3", ".");
  set("web_short_intro", "Install and Update Korvu");
  set("web_short_or_intro", "Install or Upgrade Korvu");
  set("web_summary_page", "Summary");
  set("web_preferences_page", "Updates source and installation settings");
  set("web_ins_upg_product", "Install or Upgrade Product");
  set("web_ins_upg_product_rem", "Install a new product or upgrade an existing one");
  set("web_update_components", "Update Components");
  set("web_update_components_rem", "Update the components for which there are available updates");
  set("web_add_components", "Add Components");
  set("web_add_components_rem", "Add components for an installed product");
  set("web_add_remove_components", "Add/Remove Components");
  set("web_add_remove_components_rem", "Add/Remove components for an installed product");
  set("web_products_summary", "Products summary:");
  set("web_product_upgrade_avail", "Latest version available:");
  set("web_product_update_avail", "Component updates are available");
  set("web_product_not_installed", "Not installed");
  set("web_prodversion_details", "Details");
  set("web_product_details", "Product description");
  set("web_product_version", "Version");
  set("web_releases_no_avail",
      "There are no products for your operating system<br>( %s ) available<br> from the selected "
      "source.<br><br>You can try <a href=\"preferences.html\">using another source</a>.<br>");
  set("web_kitwright_using", "By using Korvu Installer, you agree to the");
  set("web_terms_conditions", "Terms and Conditions");
  set("web_warn_server",
      "The Updates server is not accessible at the moment. Therefore, no information about "
      "available and already installed products and updates can be shown, and no operations can "
      "be performed.");
  set("web_try_reconnect", "Try reconnecting");
  set("web_warn_server_or", ", or");
  set("web_check_settings", "check the Updates server settings");
  set("web_warn_server_end", ".");
  set("web_product_source", "Korvu and updates source");
  set("web_download_from", "Download installation files from");
  set("web_official_server", "Official Korvu Updates server");
  set("web_mirror_server", "Mirror server");
  set("web_local_media", "Local media");
  set("web_storage_directory", "Store installation files in directory");
  set("web_mirror_url", "URL to the directory with .inf3 file ");
  set("web_local_path", "Absolute path to the .inf3 file ");
  set("web_proxy_using", "Connect using a proxy server");
  set("web_proxy_address", "Proxy address and port");
  set("web_proxy_auth", "Require authentication");
  set("web_freebsd_ports", "FreeBSD ports");
  set("web_ports_snapshot", "Use ports snapshot");
  set("web_ports_product_sn", "Use the ports snapshot shipped with the product");
  set("web_ports_tarball", "URL to the FreeBSD ports collection tarball");
  set("web_ports_unpack_dir", "Unpack the ports collection to a directory");
  set("web_ports_cvsup", "Update ports using the cvsup utility");
  set("web_ports_cvsup_url", "from URL");
  set("web_mastersite_override", "Override the default location for distribution files with the following");
  set("web_mastersite_hint", "One URL or local path per line");
  set("web_installer_settings", "Installer settings");
  set("web_interface_language", "Interface language");
  set("web_save_preferences", "Save");
  set("web_discard_changes", "Discard changes");
  set("web_required_preferences", " - required fields");
  set("web_bad_fields_values", "Some fields contain improper values. Please specify proper values.");
  set("web_field_locked_by_vendor", "This field was locked by vendor.");
  set("web_enable_source_edit_hint",
      "Enable it by removing the SOURCE option from the Korvu Installer configuration file.");
  set("web_source_change_hint",
      "Changing the installation and updates source is not recommended unless you are doing a "
      "clean installation or update a product to another version.");
  set("web_select_products", "Select the products you want to install or upgrade:");
  set("web_select_installation_types", "Select installation types for the products:");
  set("web_preview_components", "Preview components selection");
  set("web_install_version", "Install version:");
  set("web_installation_type", "Installation type:");
  set("web_upgrade_to", "Upgrade to:");
  set("web_continue", "Continue");
  set("web_back", "Back");
  set("web_confirm_continue_setup_ignore_issues",
      "I confirm that I want to continue, regardless of the issues found.");
  set("web_select_checkbox_to_continue", "Select the checkbox to continue the installation.");
  set("web_cancel_installation", "Cancel installation");
  set("web_cancel_upgrade", "Cancel upgrade");
  set("web_products_allready_installed",
      "You already have the latest product versions\n"
      " installed. Installation will not continue.");
  set("web_products_installed_success",
      "All operations with products and components have been successfully completed.");
  set("web_bestwith_intro",
      "The product versions you selected do not work well together. We recommend that you select "
      "the product versions as follows:");
  set("web_bestwith_outtro",
      "Select other product versions, or click Continue to proceed with the selected product versions.");
  set("web_works_better", " works better with ");
  set("web_instead_of", "You have selected: ");
  set("web_iup_cancel_confirm", "Product installation was not finished.\\nCancel anyway?");
  set("web_components_intro",
      "Select the components that you want to install or update, and clear the check boxes of "
      "the components that you do not need. Where a new product version offers alternative "
      "components, the component that you use now is marked with an asterisk (*).");
  set("web_components_add",
      "Select the components that you want to install or remove. To cancel the installation or "
      "removal of a component, select its original state.");
  set("web_components_update",
      "Below is a list of components for which updates are available. Select the components that "
      "you want to update.");
  set("web_components_all_select", "Select all");
  set("web_components_all_deselect", "Deselect all");
  set("web_show_only_installed", "Show only not installed components");
  set("web_add_components_intro", "Add and Remove Product Components");
  set("web_update_components_intro", "Update Product Components");
  set("web_components_deps_intro1",
      "Installation of the selected components requires that the following components be also installed:");
  set("web_components_deps_outtro",
      "Click Continue to install all the required components. To cancel, clear their check boxes "
      "or choose the corresponding option in the actions list.");
  set("web_components_deps_remove_intro1",
      "The following components depend on the components you are going to remove or conflict "
      "with components you are going to install:");
  set("web_components_deps_remove_outtro",
      "To complete the change, remove the dependent or conflicting components as well, or cancel "
      "single changes by choosing the corresponding option in the actions list.");
  set("web_components_deps_conflict_intro",
      "Installation or removal requests for the following components conflict with each other:");
  set("web_components_deps_conflict_outro",
      "All conflicts must be resolved before the update can continue: deselect one or more of "
      "the listed components. More conflicts may be shown after you resolve this one and click Continue.");
  set("web_cancel_modifying", "Cancel modifying");
  set("web_cancel_updating", "Cancel updating");
  set("web_install_product_legend1", "Status of components: ");
  set("web_install_product_legend2", "installed");
  set("web_install_product_legend3", "updates available");
  set("web_install_product_legend4", "not installed");
  set("web_ac_cancel_confirm", "The addition or removal of components was not finished.\\nCancel anyway?");
  set("web_uc_cancel_confirm", "The updating of components was not finished.\\nCancel anyway?");
  set("web_components_to_be_installed", "install");
  set("web_components_to_be_removed", "remove");
  set("web_components_dropdown_leave_installed", "Leave It Installed");
  set("web_components_dropdown_delete", "Remove");
  set("web_components_dropdown_do_not_install", "Do Not Install");
  set("web_components_dropdown_to_install", "Install");
  set("web_components_uninstall_not_supported", "Cannot be removed");
  set("web_components_group_hint_selected", "(#{selected} of #{total} selected)");
  set("web_components_params",
      "Some components selected for installation or upgrade require that you specify certain "
      "parameters. All fields are required.");
  set("web_global_params", "Settings for all selected products");
  set("web_bad_param_values",
      "Some fields are empty or contain improper values. Please specify proper values.");
  set("web_params_note", "All fields are required");
  set("web_install_cancel_confirm", "Product installation was not finished.\\nCancel anyway?");
  set("web_progress_waiting", "Waiting...");
  set("web_inprogress", "In progress...");
  set("web_progress_caption", "Processed products:");
  set("web_operations_log", "Operations log:");
  set("web_progress_inactivity",
      "Note: Korvu Installer closes automatically after 30 minutes of inactivity. In such a "
      "case, to continue working with Installer, you will need to start the Installer again.");
  set("web_err_pl_responce", "Failed to retrieve the list of products.");
  set("web_err_pl_responce_no_root", "Bad response from backend: no root element.");
  set("web_err_pl_responce_wrong_root", "Bad response from backend: wrong root element.");
  set("web_err_pl_responce_no_status", "Bad response from backend: the status attribute is missing.");
  set("web_err_pl_responce_no_products", "Bad response from backend: the list of products is missing.");
  set("web_err_pl_responce_no_prodname", "Bad response from backend: product name is missing.");
  set("web_err_pl_responce_no_prodid", "Bad response from backend: product identifier is missing.");
  set("web_downgrade_warning_for_korvu_10_line1",
      "Warning: This upgrade cannot be undone by installing an earlier version of Korvu.");
  set("web_downgrade_warning_for_korvu_10_line2",
      "To be able to restore the present version later, back up the whole server before upgrading.");
  set("web_customer_feedback",
      "I would like to help Korvu make even better products by sending information about "
      "installation and upgrade issues, and other issues if such occur.");
  set("web_confirm_reinstallation_of_old_patch",
      "I want to reinstall the old patch (deselecting this checkbox will skip patch reinstallation)");

  // Confirmation of going on with an upgrade; the translations carry it as well.
  set("web_confirm_continue_upgrade", "I confirm that I want to continue the upgrade.");
}
