// English texts, chunk 3: errors and the checks of component settings.
#include "messages/Messages.h"

// Loads the English error, warning and setting-check texts by calling set once for each err_,
// warn_ or param_ key, in groups headed by comments, with no branches and no call that depends on
// another. Many texts carry several %s slots; err_repodata_entries has five, in the order file,
// package, limit, list, list. Editing a text should therefore keep both the number and the order
// of its slots. Angle brackets in err_no_debpartver and err_lock_get are written as &lt; and &gt;,
// while err_downgrade writes <type> and the other placeholders with bare brackets.
void Messages::messages_rep::load_en_US_3() {
  // System services and packages.
  set("err_csv_no_quote",
      "Malformed comma-separated list.\n"
      "When specifying values containing white spaces,\n"
      "enclose each value in double quotation marks.");
  set("err_no_debpartver", "An internal error occurred in DebVersion, line &lt;line number&gt;");
  set("err_exec_pipefail", "Could not create pipes for internal communication between processes.");
  set("err_exec_forkfail", "Failed to execute an external command: fork operation failed.");
  set("err_exec_systemfail", "Failed to execute an external command: system() operation failed.");
  set("err_exec_execfail", "Failed to execute an external command: exec() operation failed.");
  set("err_exec_pipenoblock",
      "Failed to switch a pipe to the non-blocking mode while reading the output of an external command.");
  set("err_exec_pipenoread", "Failed to read the output of an external command:");
  set("err_exec_signal",
      "The executed process was terminated because of unhandled signal received from the system.");
  set("err_exec_cmd_not_found", "Failed to execute an external command %s: command not found");
  set("err_empty_output", "No data received from the %s utility.");
  set("err_lock_get", "Failed to lock the file &lt;file name&gt; due to system error.");
  set("err_lock_locked", "Korvu Installer is already running.");
  set("err_lock_file", "Failed to lock the file %s due to system error: %s");
  set("err_lock_shutdown", "Unable to unlock the file %s");
  set("err_bad_semnum", "An error occurred during attempt to lock a file. Error in Lock, line ..");
  set("err_lock_failed", "Unable to lock the file %s: %s");
  set("err_unlock_failed", "Unable to unlock the file %s: %s");
  set("err_lock_test", "Unable to check whether the file %s is locked: %s");
  set("err_non_digit", "Invalid number format.");
  set("err_vendor_define", "Unable to determine the operating system vendor.");
  set("err_opsys_define",
      "Unable to determine the operating system type, or the operating system is not supported "
      "by this version of Korvu Installer.");
  set("err_define_osversion", "Unable to determine the operating system version.");
  set("err_define_os_unameversion",
      "Unable to determine the operating system version from the kernel identification.");
  set("err_define_osarch", "Unable to determine the operating system architecture.");
  set("err_bad_pkgtag", "There is an error in Korvu Installer's configuration file.");
  set("err_basepkg_noread", "Internal error: the readInfo() method is not supported by the Package class");
  set("err_cache_pkgvers", "Version number is missing from the package description.");
  set("err_cache_semicolon",
      "Malformed entry in the package description: the second character is not a colon.");
  set("err_cache_shortline",
      "Malformed package description:\n"
      "one of the lines is too short to be a description.");
  set("err_cache_multitag", "Duplicate entries in package description.");
  set("err_cache_descend", "Malformed package description.");
  set("err_cache_unexpend", "The file is incomplete");
  set("err_deps_nochance",
      "Unable to install the selected components because of package dependency problems.");
  set("err_bad_deps", "Unable to install the selected components because of package dependency problems.");
  set("err_deps_badpkg",
      "Unable to proceed with the installation until the package %s is removed from the system.");
  set("err_deps_resolve_build", "Unable to install the \"%s\" package.");
  set("err_deps_install_build",
      "The dependency for \"%s\" required\n"
      " by the \"%s\" package could not be resolved.");
  set("err_bad_regexp", "Unable to compile the regular expression '%s': %s");
  set("err_bad_match_arg",
      "Internal installer error: the NULL argument is specified instead of text string "
      "(Regexp:match(), line 31).");
  set("err_regexp_nomem", "During the search using a regular expression, the system ran out of memory.");
  set("err_bad_subexpr",
      "Failed to call the function getNumSubexpr: This function accepts only regular expressions "
      "containing subexpressions.");
  set("err_bad_subexpr2",
      "Failed to call the function matchSub: This function accepts only regular expressions "
      "containing subexpressions.");
  set("err_regexp_nomem2", "When running a search using a regular expression, the system ran out of memory.");
  set("err_bad_submatch",
      "Failed to call the getMatch function: This function accepts only regular expressions that "
      "support submatches.");
  set("err_badmatch",
      "Failed to call the getMatch function: This function does not support subexpressions. "
      "Subexpressions require using the matchSub function.");
  set("err_rpm_read_config", "Failed to initialize the RPM library.");
  set("err_deb_info_brief",
      "Unable to retrieve the information about the packages installed in the system:\n"
      "Failed to read output from the dpkg-query utility.");
  set("err_deb_info_apt_cache",
      "Failed to retrieve the information about the %s package from the apt repository.");
  set("err_pkg_info_brief",
      "Unable to retrieve the information about the packages installed in the system:\n"
      "Failed to read output from the pkg_info utility.");
  set("err_rpm_info_brief",
      "Unable to retrieve the information about the packages installed in the system:\n"
      "Failed to read output from the rpm utility.");
  set("err_rpm_info_full",
      "Unable to retrieve the detailed information about the packages installed in the system:");
  set("err_rpm_info_full_read",
      "Unable to retrieve the detailed information about the packages installed in the system:\n"
      "Failed to open output of the rpm utility.");
  set("err_rpm_info_full_read_done",
      "Unable to retrieve the detailed information about the packages installed in the system:\n"
      "Failed to read output from the rpm utility.");
  set("err_msi_info_brief",
      "Unable to retrieve the information about the packages installed in the system:\n"
      "Failed to read the list of installed MSI packages.");
  set("err_spsepval",
      "There is a syntax error in the line '%s':\n"
      "you should separate the values with white spaces.");
  set("err_empty_version", "Version is not specified. Error in Version, line 91.");
  set("err_curl_init", "Failed to initialize the 'curl' library.");
  set("err_srcs_empty",
      "Unable to retrieve packages because you did not specify from where to download packages.");
  set("err_curl_setup", "Failed to set up the 'curl' library for downloading the package.");
  set("err_pkg_dwnld",
      "Failed to download the file %s:\n"
      "%s");
  set("err_misfile", "The file %s was not found.");
  set("err_source_name", "The file name '%s' leads outside the installation source %s.");
  set("err_download_limit",
      "The download of %s was stopped: the file is larger than %s bytes, the most that is accepted for it.");
  set("err_mk5check",
      "The MD5 checksum of the %s file does not match the value specified in the configuration file.");
  set("err_malfrm_src", "You specified an additional source incorrectly.");
  set("err_date_get", "Unable to get the system date and time.");
  set("err_no_space", "There is not enough free disk space in the directory %s.");
  set("err_no_space2",
      "File could not be downloaded, probably due to insufficient amount of free disk space.\n");
  set("err_pkgread", "Failed to read the %s package file.");
  set("err_ungzip_repodata_primary", "Unable to extract the file %s:");
  set("err_repodata_badnumber", "Invalid number format in the file %s,  %s.");
  set("err_ungzip_repodata_filelist", "Unable to extract the file %s:");
  set("err_metadata_limit",
      "The repository metadata file %s is larger than %s bytes, the most that is accepted for it; the setting "
      "MAX_METADATA_SIZE in .kitwrightrc raises this limit.");
  set("err_metadata_unpack_limit",
      "The repository metadata file %s unpacks to more than %s bytes, the most that is accepted for it; the setting "
      "MAX_METADATA_SIZE in .kitwrightrc raises this limit.");
  set("err_metadata_xml", "The repository metadata file %s cannot be read: %s.");
  set("err_repodata_sync",
      "The repodata configuration files %s and %s contain lists of packages that do not match.");
  set("err_repodata_checksum", "The file %s of the package source %s does not match its checksum in repomd.xml.");
  set("err_repodata_sync2",
      "The repodata configuration files %s and %s contain lists of packages that do not match.");
  set("err_repodata_depname",
      "Error in repodata repository '%s'.\n"
      "A dependency name is missing.");
  set("err_repodata_badcond",
      "Error in repodata repository '%s': Unknown condition '%s' in dependency description.");
  set("err_repodata_entries",
      "The repository metadata file %s cannot be read: the package '%s' has more than %s entries in its list %s%s, "
      "the most that is accepted for a list of one package.");
  set("err_repodata_entry_bytes",
      "The repository metadata file %s cannot be read: the dependencies of the package '%s' take more than %s bytes, "
      "the most that is accepted for one package; the limit is passed in its list %s%s.");
  set("err_repodata_document_entries",
      "The repository metadata file %s cannot be read: up to the package '%s' it has more than %s dependency entries, "
      "the most that is accepted for one document; the limit is passed in that package's list %s%s.");
  set("err_repodata_document_bytes",
      "The repository metadata file %s cannot be read: up to the package '%s' its dependencies take more than %s "
      "bytes, the most that is accepted for one document; the limit is passed in that package's list %s%s.");
  set("err_repodata_document_files",
      "The repository metadata file %s cannot be read: up to the package '%s' it lists more than %s files%s, the "
      "most that is accepted for one document.");
  set("err_repodata_document_versions",
      "The repository metadata file %s cannot be read: up to the package '%s' its dependencies name more than %s "
      "different versions%s, the most that is accepted for one document.");
  set("err_syscache_open", "Failed to open the file %s.");
  set("err_syscache_read", "Failed to read a description of packages from the file %s.");
  set("err_no_cm", "Internal error in SourceSysStd, line 36: ComponentManager object is missing.");
  set("err_mkdir", "Failed to create the directory %s: %s");
  set("err_rmfile1", "Unable to delete the file %s because it is a directory.");
  set("err_rmfile2", "Unable to delete the file %s: %s");
  set("err_rmdir", "Unable to delete the directory %s: %s");
  set("err_rename", "Unable to rename the file %s to %s: %s");
  set("err_copy1", "Unable to copy the file %s because there is no such a file.");
  set("err_copy2", "Cannot copy the file %s because there is a directory %s, but not the file.");
  set("err_copy3", "Unable to copy the file %s to %s because the file with such name already exists.");
  set("err_opendir", "Failed to open the directory %s: %s");
  set("err_fileread1", "Failed to open the file %s: %s.");
  set("err_filewrite1", "Failed to open the file %s for writing: %s.");
  set("err_fileread2", "Failed to read the file %s: %s.");
  set("err_filewrite2", "Failed to write to the file %s: %s.");
  set("err_open_missingdir", "The directory %s was not found.");
  set("err_prodpkg_read", "Failed to read the information about the product packages.");
  set("err_download_mkdir", "Unable to create the directory %s.");
  set("err_download_dir_unsafe",
      "The directory %s cannot keep downloaded packages safe: %s is not root's own or other users can write it.\n"
      "Choose a directory that only root can write with the --target option.");
  set("err_path_link",
      "The file %s is not written: its path goes through the symbolic link %s, which an account other than root "
      "can have made or moved there.");
  set("err_std_fn_not_match_re", "The package file name %s is incorrect.");
  set("err_util_exec", "Failed to run the %s utility.");
  set("err_file_create", "Unable to create the file %s");

  // Catalogue, releases and components.
  set("err_bad_component", "You did not specify component name in a component's description.");
  set("err_self_upgrade_no_md5sum", "Unable to download the MD5 sum for the new Korvu Installer binary.");
  set("err_selfupg_avail_ver_too_low",
      "The version %s that was downloaded is not suitable for installation of the product you selected.");
  set("err_unable_to_satisfy_version",
      "The required version '%s' was not found on the server.\n"
      "This could happen because of configuration error at the installation source.");
  set("err_self_upgrade_failed", "Unable to obtain the required version of Korvu Installer: ");
  set("err_unkn_comp_status", "unknown code was assigned to the product component.");
  set("err_inf3_parse",
      "Syntax error in file %s:\n"
      "%s");
  set("err_inf3_root", "An XML root element was not found in the file %s");
  set("err_inf3_nonprod",
      "Syntax error in file %s:\n"
      "the root element is incorrectly named.");
  set("err_inf3_noid", "The 'id' attribute of the root element was not found in the file %s");
  set("err_prod_keypkg", "The list of product's key packages was not found in the file %s");
  set("err_inf3_norel", "There is no list of product release versions in the file %s");
  set("err_inf3_relid", "The 'id' release version attribute was not found in file %s, at %s");
  set("err_inf3_relname", "The 'name' release version attribute was not found in file %s, at %s");
  set("err_inf3_relver", "The 'version' release version attribute was not found in file %s, at %s");
  set("err_inf3_upgalw",
      "The 'upgrade_allowed_from' release version attribute was not found in file %s, at %s");
  set("err_inf3_vndr", "The 'os_vendor' build attribute was not found in file %s, at %s");
  set("err_inf3_osname", "The 'os_name' build attribute was not found in file %s, at %s");
  set("err_inf3_osver", "The 'os_version' build attribute was not found in file %s, at %s");
  set("err_inf3_osarch", "The 'os_arch' build attribute was not found in file %s at %s");
  set("err_inf3_bcfg", "The 'config' build attribute was not found in file %s, at %s");
  set("err_missing_attr", "The attribute %s was not found.");
  set("err_inf_fname", "The 'config' build attribute is empty.");
  set("err_config_parse",
      "Syntax error in file %s:\n"
      "%s");
  set("err_binf3_build", "The root element is named incorrectly in the file %s");
  set("err_ports_file", "The list of ports archives was not found in the file %s");
  set("err_binf3_comps", "The list of product components was not found in the file %s");
  set("err_binf3_compkey", "The list of key packages of the component %s is empty.");
  set("err_binf3_nocomps2", "The list of product components is empty.");
  set("err_comp_instalr", "The component %s is already installed.");
  set("err_comp_uninstall_not_supported", "The component %s cannot be removed.");
  set("err_comp_notavail", "The component %s is not available.");
  set("err_comp_required",
      "Unable to exclude the component %s:\n"
      "it is required component.");
  set("err_comprem_required",
      "Unable to remove the component %s:\n"
      "it is required component.");
  set("err_no_comps_selected", "No components were specified for installation.");
  set("err_no_inst_types", "You cannot select installation type for already installed products.");
  set("err_no_diskspace",
      "There is not enough free disk space in the directory %s. You need to free up %s megabytes.");
  set("err_misheaders",
      "The Korvu Installer's configuration files %s and %s contain lists of packages that do not match.");
  set("err_mispkg",
      "The package %s was not found in any of the package repositories and cannot be installed.");
  set("err_incompatible_products", "The products '%s' and '%s' cannot be installed on the same server.");
  set("err_build_incomp", "The build version you tried to install does not suit your operating system.");
  set("err_rel_notfound",
      "The release version you specified is not present on the server.\n"
      "To find out which release versions are available, run the Korvu Installer utility with "
      "the --show-releases option or the 'list' command.");
  set("err_rel_notsuit",
      "The release version you selected cannot be installed because a newer version of the "
      "product is already installed.");
  set("err_rel_notsupp", "The release version you selected is not available for your operating system.");
  set("err_no_prod_rel_id_advice",
      "Run Korvu Installer with the --show-releases option or the 'list' command to get the list "
      "of products and their latest releases available for installation. Use the "
      "--show-all-releases option or the 'list-all' command to get the list of all products and "
      "their releases from the installation source.");
  set("err_no_product_id", "There is no product with ID '%s' at the installation source.");
  set("err_no_release_id", "There is no release with ID '%s' of product '%s' at the installation source.");
  set("err_build_notfound",
      "The specified product build is not available.\n"
      "Specify another build using the --mirror-os option.");
  set("err_mirror_distfiles", "Failed to download the distfiles index.");
  set("err_md5_pre", "Unable to calculate the MD5 checksum for the file %s.");
  set("err_bad_prodverfile", "There is an error in the product description file %s.");
  set("err_bad_keypackages", "Failed to compile a list of key packages of the product component '%s'.");
  set("err_empty_comp", "There are no packages in the %s component.");
  set("err_component_not_resolved", "An internal error occurred in Korvu Installer, component.h, line 47.");
  set("err_radiogroup_multiselect",
      "Components %s and %s belong to the same radiogroup and can not be selected simultaneously.");
  set("err_ext_catalog_collect_packages", "Failed to collect Extension Catalog packages: %s.");

  // Installation and package-manager configuration.
  set("err_get_port_version", "The version of the port %s was not found.");
  set("err_port_makefile", "Unable to read the file %s/Makefile.");
  set("err_pkg_readinfo", "Unable to read the description of the package %s.");
  set("err_open_port_makefile", "The Makefile of the port %s could not be opened.");
  set("err_port_mk_options", "The options of the port %s could not be read.");
  set("err_port_mk_options_file", "The options file of the port %s could not be read.");
  set("err_port_bad_option", "Incorrect option in the options file %s.");
  set("err_options_write", "Error writing the options file %s.");
  set("err_pupgr_no_port", "The portupgrade utility is not installed.");
  set("err_no_portbal", "The ports archive %s was not found.");
  set("err_empty_portbal", "The ports archive %s is empty.");
  set("err_bad_ports_url",
      "Incorrect URL of the ports archive: %s. Specify a URL such as "
      "\"ftp://ftp.example.com/pub/FreeBSD/ports/ports.tar.gz\".");
  set("err_tmp_portsdir", "Unable to create the temporary directory %s for the ports collection.");
  set("err_unpack_ports", "Unable to unpack the ports archive %s.");
  set("err_unpack_noports", "The unpacked ports archive does not contain the 'ports' directory.");
  set("err_ports_makefile", "Unable to create the file korvu.install.mk in the directory %s.");
  set("err_cvsup_create", "Unable to create the cvsup configuration file %s.");
  set("err_backup_mkconf", "Unable to back up the file /etc/make.conf.");
  set("err_mkconf_tune", "Unable to modify the file /etc/make.conf.");
  set("err_mkconf_tmpl_inst", "The make.conf template %s was not found.");
  set("err_sysrelease", "Unable to detect the operating system release number.");
  set("err_sysrelease2", "Unable to detect the operating system release number.");
  set("err_sysarch", "Unable to detect the system architecture.");
  set("err_pktools_tmpl", "pkgtools: The configuration template %s was not found.");
  set("err_pkgtools_wrt", "pkgtools: The configuration file %s is not writable.");
  set("err_pkg_tools_mlt", "pkgtools: The template %s contains several substitutions.");
  set("err_pktools_nosubst", "pkgtools: The template contains no substitutions.");
  set("err_pim_install", "Unable to install the package %s from the port.");
  set("err_cvsuping", "Failed to update the ports collection using the cvsup utility");
  set("err_make_idx", "Failed to build the ports index.");
  set("err_portopt_get", "Unable to read the default options of the port %s.");
  set("err_port_idx", "The port %s was not found in the ports index.");
  set("err_srclist_restore", "Unable to restore the file %s from its backup copy:");
  set("err_srclist_backup", "Unable to back up the file %s:");
  set("err_exec_dpkg_arch_register", "Could not execute command `/usr/bin/dpkg --add-architecture %s`");
  set("err_dpkg_arch_register",
      "Unable to add %s architecture. Please, run command `/usr/bin/dpkg --add-architecture %s` "
      "manually and restart installation or upgrade.");
  set("err_aptget_update_exec", "Failed to update the apt cache.");
  set("err_apt_source_unreadable",
      "apt's download account %s cannot read the product's package repository %s. The installer lets apt "
      "read such a repository as root only when nobody but root can change it, and %s is not root's own or "
      "others can write it.\n"
      "Make the repository readable for %s (for instance, keep the catalogue below /srv), or let only root "
      "own and write %s.");
  set("err_apt_source_link_nowhere",
      "apt's download account %s cannot read the product's package repository %s. The installer lets apt "
      "read such a repository as root only when nobody but root can change it, and the link %s leads "
      "nowhere: apt would read as root whatever comes to be there.\n"
      "Make the repository readable for %s (for instance, keep the catalogue below /srv), or remove the "
      "link %s or let it lead to root's own files.");
  set("warn_apt_source_failed", "Warning: apt could not read the product's package repository %s:\n%s");
  set("err_no_apt", "The 'apt' utility was not found in the system.");
  set("err_debinstall", "An error occurred on attempt to install packages.");
  set("err_deb_inst_exec", "Failed to execute a package installation command.");
  set("err_deb_options", "Unable to pass the default installation options to the packages.");
  set("err_debconf_exec",
      "Unable to execute debconf for passing the default installation options to the packages.");
  set("err_rmhold", "Unable to remove the package %s because you told the system not to do so.");
  set("err_downgrade",
      "You have a newer version of the %s package installed on your system.\n"
      "The installation will not continue.\n"
      " \n"
      "It seems that you installed latest packages from your operating system vendor's\n"
      "site. To install the product packages successfully, you need to point \n"
      "Korvu Installer to the vendor's package repository. To do this, create a text\n"
      "file with name .kitwrightrc in the /root/ directory on the server, and add\n"
      "the following line to the file:\n"
      " \n"
      "ADDITIONAL_SOURCE=\"<type>, <priority>, <url>, <username>, <password>\"\n"
      " \n"
      "where you should replace <type> with \"repomd\" value, <priority> with a number from\n"
      "1 to 999 (999 is the highest priority), and <url> with a URL of the vendor\n"
      "updates source. The values <username> and <password> are required\n"
      "only if your vendor's site requires authentication. Save the file and\n"
      "exit from the text editor. Then run Korvu Installer again.");
  set("err_hold_replace", "Unable to replace the package %s because you told the system not to do so.");
  set("err_kernel_depsproblem", "Unable to install the kernel package.");
  set("err_inst_rpms_cmd", "An error occurred during installation of packages.");
  set("err_inst_rpms_cmd_exec", "Failed to execute a package installation command.");
  set("err_inst_msh", "Unable to install a shell-based package because of a dependency cycle.");
  set("err_inst_shpkg", "An error occurred during installation of the %s package.");
  set("err_exec_shpkg", "Failed to execute a package installation command.");
  set("err_unkn_pkgtype", "Internal error in Installer, line 251: unknown package type.");
  set("err_rpmtrans_pipe",
      "Unable to execute an RPM transaction.\n"
      "Failed to create a pipe: %s");
  set("err_rpmtrans_fork",
      "Unable to execute an RPM transaction.\n"
      "Failed to perform a fork operation: %s");
  set("err_rpmtrans_noblock",
      "Unable to execute an RPM transaction.\n"
      "Failed to switch a pipe to the non-blocking mode:\n"
      "%s");
  set("err_rpmtrans_read",
      "An error occurred during execution of an RPM transaction:\n"
      "failed to read from a pipe.");
  set("err_rpmtrans_sig",
      "An error occurred during execution of an RPM transaction:\n"
      "an unhandled signal was received from the system.");
  set("err_rpmtrans_failed", "An error occurred during installation of packages.");
  set("err_prep_group",
      "Unable to install the requested packages because there are package dependency problems.");
  set("err_port_inst", "Errors occurred during installation of the port %s.");
  set("err_port_inst_exec", "Failed to execute the installation command of the port %s.");
  set("err_unkn_pkgsys", "Internal error in Installer, line 144: unknown package system.");
  set("err_rpmdb_open", "Unable to open RPM database.");
  set("err_pkgopen", "Unable to install the package %s because opening package file failed.");
  set("err_pkgread_rpmts", "Unable to install the package %s because reading the package header failed.");
  set("err_pkg_instadd",
      "Unable to install the package %s because adding the package to RPM transaction failed.");
  set("err_rpmtrans_check",
      "Failed to install packages:\n"
      "Korvu Installer could not resolve package dependencies.");
  set("err_rpmtrans_err", "An error occurred during installation of packages.");
  set("err_pupgr_port_old", "The version %s of the portupgrade utility is too old.");
  set("err_sysports_install", "Failed to install the system ports.");
  set("err_prodports_install", "Failed to install the product ports.");
  set("err_deb_initobj", "Internal error: incompatible system configurator type.");
  set("err_pkginst_up2date", "The up2date utility failed to install the required packages.");
  set("err_pkginst_up2date_exec", "Failed to run the up2date utility.");
  set("err_up2date_configure_failed", "Failed to configure the up2date utility.");
  set("err_yum_not_found", "The Yum utility is not installed in your system.");
  set("err_yum_version_unsupported",
      "An unsupported version of Yum detected (at least 3.2.22 is required).\n"
      "Installation will not continue.\n"
      "Please install the latest updates onto your system and try again.");
  set("err_yum_no_repos", "There are no enabled Yum repositories. Installation is not possible.");
  set("err_pkginst_yum", "The Yum utility failed to install the required packages.");
  set("err_pkginst_yum_exec", "Failed to run the Yum utility.");
  set("err_zypper_not_found", "The Zypper utility is not installed in your system.");
  set("err_zypper_version_unsupported",
      "An unsupported version of Zypper detected (at least 0.11.6 is required).\n"
      "Installation will not continue.\n"
      "Please install the latest updates onto your system and try again.");
  set("err_addrepo_zypper", "Unable to add a repository to Zypper");
  set("err_pkginst_zypper", "The Zypper utility failed to install the required packages.");
  set("err_pkginst_zypper_exec", "Failed to run the Zypper utility.");
  set("err_installation_stopped", "Installation will not continue");
  set("err_installation_stopped_apt_error", "The apg-get failed with the following message:");
  set("err_sysconf_init", "Internal error: improper sequence of called functions.");
  set("err_qvag_emptydta", "QVAgent returned an incorrect answer.");
  set("err_qvag_error", "QVAgent failed to process the request.");
  set("err_qvag_emptysys", "QVAgent returned an incorrect answer.");
  set("err_qvag_sendrq", "Failed to send a request to QVAgent: %s.");
  set("err_qvag_recvans", "Failed to receive an answer from QVAgent: %s.");
  set("err_qvag_parseans", "QVAgent returned an incorrect answer.");
  set("err_qvag_badans", "QVAgent returned an incorrect answer.");
  set("err_qvag_unknans", "QVAgent returned an incorrect answer.");
  set("err_ports_no_template", "The configuration template %s was not found.");
  set("err_no_pkg_local_src", "Installation from local media is not supported under FreeBSD.");
  set("err_timezone_not_configured",
      "The time zone file /etc/localtime was not found. Run tzsetup to set the time zone");
  set("err_prep_actions_failed",
      "An error occurred during performing of installation PREP actions (see log for details). "
      "Installation was rolled back.");
  set("err_post_actions_failed",
      "An error occurred during performing of installation POST actions (see log for details).");
  set("err_examine_launch_failed", "Failed to launch the checking script '%s'.");
  set("err_ext_catalog_feed_dwnld",
      "Failed to download extension catalog feed by URL %s:\n"
      "%s");
  set("err_ext_catalog_feed_parse", "Failed to parse Extensions Catalog feed: %s.");
  set("err_ext_catalog_feed_parse_item", "Failed to parse Extensions Catalog feed item: %s.");

  // Options, command line, wizard input and settings checks.
  set("err_undef_wmode", "Internal error in main, line 348: unknown operation mode.");
  set("err_rel_nocurrent",
      "The currently installed version of the product with ID '%s' is no longer available from "
      "the installation source.\n"
      "Please upgrade to the next available product version to receive software updates.");
  set("err_prod_nocurrent", "The product '%s' is not installed yet.");
  set("err_no_command",
      "No command option was specified.\n"
      "For the list of command options, run the Korvu Installer utility with the --help-options option.");
  set("err_stopped_by_user", "The installation was stopped by a user's request. ");
  set("err_kern_inst",
      "Installation of this product version requires that you enable the installer utility to "
      "install the kernel package.\n"
      "To do this, you need to restart the installation by running the installer utility with "
      "the --allow-kernel-install option.");
  set("err_mirr_src", "Specify a remote server that you want to mirror.");
  set("err_rcfile_open", "Unable to read the installer's configuration file %s.");
  set("err_mirror_order",
      "The options were specified in the wrong order.\n"
      "First, specify the release version using the --select-release-id option, and then specify "
      "which builds to download using the --mirror-os option.");
  set("err_unkn_option",
      "An unknown option was specified. Run Korvu Installer with the --help-options option to "
      "see options available in the option-based interface you are using.");
  set("err_unkn_arg",
      "Command line parse error: There must be no more arguments after the options.\n"
      "The following arguments were found after the last option:\n");
  set("err_cmd_override",
      "A wrong combination of options was specified.\n"
      "The options %s and %s cannot be used together.\n"
      "Refer to the installer's help page for details (run Korvu Installer with the --help-options option).");
  set("err_bool_val",
      "The wrong value '%s' was specified for the parameter '%s'.\n"
      "You can use only 'yes' or 'no' values with this parameter.");
  set("err_rc_syntax", "Syntax error in Korvu Installer's configuration file:");
  set("err_rc_param", "Unknown parameter in the rc file: ");
  set("err_options_ini_line", "Syntax error in the component settings file %s at line %s.");
  set("err_rc_line",
      "'%s'\n"
      "All lines should be in the format 'parameter_name=parameter_value'.");
  set("err_rc_eqsign",
      "'%s'.\n"
      "The equal sign (=) is missing.\n"
      "All lines should be in the format 'parameter_name=parameter_value'.");
  set("err_rc_value",
      "'%s' - parameter value is missing.\n"
      "All lines should be in the format 'parameter_name=parameter_value'.");
  set("err_bad_src_nargs", "You must specify either three or five parameters.");
  set("err_src_args", "Incorrect specification of an additional source: '%s'");
  set("err_source_file_host",
      "The file URL '%s' names the host '%s'. A file URL can only name a place on this server: "
      "file:/PATH, file:///PATH or file://localhost/PATH.");
  set("err_src_priority",
      "An additional source was specified incorrectly using the --add-source option:\n"
      "you need to specify priority in the range from 1 to 999.");
  set("err_src_xmlblist", "The options --enable-xml-output and --show-os-list cannot be used at once.");
  set("err_user_lost", "You have just finished your session by pressing Ctrl + D.");
  set("err_holdpkgs_list",
      "Incorrect values were specified for the HOLD_PACKAGES parameter in the installer's "
      "configuration file.");
  set("err_show_pkglist", "Unable to show a list of packages.");
  set("err_noquote_closed", "A closing quotation mark was not found.");
  set("err_chk_exclusive", "Failed to check whether Korvu Installer is already running.");
  set("err_not_float_number", "The value is not a number. Use only digits and a decimal point.");
  set("err_not_email", "Specify an e-mail address, for example: admin@example.com");
  set("err_not_domain", "Specify a domain name, for example: sub.example.com");
  set("err_not_hostname", "Specify a domain name, for example: host.example.com, or an IP address.");
  set("err_not_url", "Specify a URL of the form protocol://path");
  set("err_passwds_missmatch", "The specified passwords do not match");
  set("err_ssl_strong_recomended",
      "Warning: We recommend that you connect to the Web-based installation\n"
      "wizard over a secure connection so as to prevent your administrative\n"
      "password from being intercepted by a third party. To do this, issue\n"
      "the command installer_file_name --web-interface --ssl-cert\n"
      "/root/my_server_cert.pem, where /root/my_server_cert.pem is the path\n"
      "to the SSL certificate file that you will use for securing connections\n"
      "to Korvu. This should be either a valid SSL certificate\n"
      "purchased from a certificate authority, or a self-signed SSL certificate.\n"
      "If you understand the security risks and do not want to use a secure\n"
      "connection, issue the command installer_file_name --web-interface --without-ssl.\n");
  set("err_param_invalid", "Unable to apply the setting '%s' because of incorrect value ('%s')");
  set("err_params_file_target",
      "The parameters file %s named by the build description is refused: it must be an absolute path without \"..\" that names no directory, symbolic link or special file.");
  set("param_path_not_valid", "The specified path is not valid.");
  set("param_path_not_full", "The specified path is not full. Please specify a full path.");
  set("param_path_not_directory", "The specified path is not a directory.");
  set("param_path_contains_invalid_characters",
      "The specified path contains unsupported characters. Only Latin alphabet characters are supported.");
  set("param_path_not_exists", "The specified path does not exist.");
  set("param_password_too_short",
      "The specified password is too short. The password should be at least %s characters long.");
  set("param_password_too_long",
      "The specified password is too long. The password should be no longer than %s characters.");
  set("param_password_contains_invalid_characters", "The specified password contains unsupported symbols.");
  set("param_password_policy_not_valid", "The specified password is not valid.");
  set("param_password_policy_too_short",
      "The specified password does not meet the password policy: it is too short.");
  set("param_password_policy_too_long",
      "The specified password does not meet the password policy: it is too long.");
  set("param_password_policy_too_simple",
      "The specified password does not meet the password policy: it is not complex enough.");
  set("param_password_validation_failed",
      "The specified password could not be validated for an unknown reason.");
  set("err_examine_stopped",
      "\n"
      " Resolve all found issues and run Korvu Installer again.");
  set("err_custom_installation_in_non_interactive_mode",
      "--installation-type Custom isn't allowed in non interacrive mode. To perform custom "
      "installation use --install-component option.");
  set("err_not_root", "Korvu Installer should be executed with root privileges.");
  set("err_retry_arg", "Incorrect argument for option %s: should be positive integer");
  set("err_no_installed_product",
      "There are no products installed in the system. Installation will not continue.");
  set("err_cmd_upgrade_no_smth", "The 'upgrade' command requires the release to be explicitly specified. ");
  set("err_cmd_upgrade_no_product",
      "Start by adding to the command line the ID of the product you wish to upgrade to from the "
      "table above or from the 'list' command output.");
  set("err_cmd_upgrade_no_release",
      "Make sure that either both product ID and release version, or release ID are present on "
      "the command line. Consult the table above or the output of the 'list' command for possible values.");
  set("err_opt_conflict", "Options '--%s' and '--%s' cannot be specified together");
  set("err_opt_requires", "Option '--%s' requires option '--%s' to be specified");
  set("err_opt_list_requires_exact_release",
      "Options --presets, --components, and --options require exact release to be specified "
      "either as release ID or product ID and version");
  set("err_opt_version_requires_prod_id",
      "A product ID must be specified along with the version '%s' to specify a release");
  set("err_opt_no_rel_for_version_in_prod_id",
      "Cannot find the release with version '%s' in the product '%s'");
  set("err_opt_no_rel_id", "Cannot find release with ID '%s'");
  set("err_opt_only_prod_id_selector", "Only the product ID selector is allowed for the '%s' command.");
  set("err_opt_no_installed_prods",
      "No products are installed yet. Use the 'install' command to install one first.");
  set("err_opt_panel_only_requires_korvu",
      "The --panel-only option requires the product ID selector to be '%s', specified: '%s'");
  set("err_opt_need_prod_id",
      "Specify a product to change by adding product ID selector to the command line. The "
      "following products are currently installed: %s.");
  set("err_opt_unknown_names",
      "The release %s has no component, preset or setting named: %s.\n"
      "Valid names: %s.");
  set("err_pkg_left_installed",
      "The package %s of a component named for removal is still on the system (dpkg state %s).");
  set("err_opt_unknown_command",
      "Unknown command: %s\n"
      "Use the 'help' command without arguments to get the list of available commands.");
  set("err_opt_parse_add",
      "Run Korvu Installer with the 'help %s -v' options for details on the options available "
      "with this command.");
  set("err_opt_selector_no_match",
      "Selector '%s' does not match any product ID, release ID, release tier, or release version. ");
  set("err_opt_selector_ambigous", "Selector '%s' is ambiguous. ");
  set("err_opt_selector_use_list", "Use either 'list' or 'list-all' command to list known entities.");
  set("err_opt_selector_multiple_prod_ids", "Cannot select multiple products at once: %s. ");
  set("err_opt_selector_multiple_rel_ids", "Cannot select multiple release IDs at once: %s. ");
  set("err_opt_selector_multiple_versions", "Cannot select multiple versions at once: %s. ");
  set("err_opt_selector_rel_id_and_version", "Cannot select release ID '%s' and version '%s' at once. ");
  set("err_opt_selector_only_one", "Please specify only one of them on the command line.");
  set("err_opt_show_options_wo_components", "The option --show-options is used only with --show-components");
  set("err_opt_repatch_skip_patch_conflict",
      "Options --reinstall-patch (or --repatch) and --skip-patch are mutually exclusive");
  set("err_opt_int_uninst_wo_rm_everything",
      "The option --interactive-uninstall is used only with --remove-everything");
  set("err_prod_ver_already_installed",
      "Version %s of the product '%s' is already installed. Use the 'update' command to update "
      "it or the 'add' command to install additional components.");

  // The status server.
  set("err_start_remote_monitor_server", "Failed to start the server for reporting the installation status.");
}
