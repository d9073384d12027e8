#pragma once
// The record read from one build description: what the build installs
// (components, groups, installation types, packages), where its packages come
// from (repositories, header lists, signing key), disk space, the bootstrapper,
// examination scripts and extension packages.  Every text starts empty, every
// flag false, every list and map empty; a field keeps that value when the
// description does not set it.  Read-only once the constructor returned.
//
// Packages made from the description are owned by the lists that hold them
// until a consumer takes them (the build loader hands them to package
// sources); copies of XML elements are owned by the record that holds them.

#include <tinyxml.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/Component.h"
#include "foundation/xmlbind.h"
#include "packages/Package.h"

class ActionsSequence;

class BuildInfFile {
 public:
  typedef std::map<std::string, std::string> port_options_t;
  typedef std::vector<std::unique_ptr<Package>> packages_t;
  typedef std::unique_ptr<TiXmlElement> element_t;

  // One examination entry: scope, name, script, launcher, options and the
  // base directory (set by the build loader), indexed by the names below.
  typedef Component::examine_t examine_t;
  enum ExamineField { EXAMINE_SCOPE = 0, EXAMINE_NAME, EXAMINE_SCRIPT, EXAMINE_LAUNCHER, EXAMINE_OPTIONS, EXAMINE_BASE_DIR };

  // One "keypackages" element of a component; never all three lists empty.
  struct keyset_t {
    std::vector<std::string> keypackages;
    std::vector<std::string> nokeypackages;
    std::vector<std::string> keyprovides;
  };

  struct component_t {
    std::string name;
    // Never empty: an empty attribute becomes name + " (description empty)".
    std::string description;
    std::string environment;
    std::vector<std::string> classes;
    bool legacy = false;
    bool is_component_1 = false;
    bool uninstall_support = false;
    bool hidden = false;
    bool show_installed_hidden = false;
    bool deny_implicit_removal = false;
    std::vector<std::string> requires;
    std::vector<std::string> hardwired_with;
    std::vector<std::string> conflicts;
    std::vector<keyset_t> keypackages;
    std::vector<std::string> expackages;
    std::vector<std::string> rmpackages;
    std::vector<std::string> obtemplates;
    std::map<std::string, port_options_t> port_options;
    packages_t packages;  // type 'b'
    // The "settings" child of the last package that has one.
    element_t settings;
    packages_t bootstrapper_packages;  // type 'b'
    element_t bootstrapper;
    std::vector<examine_t> examines;
  };
  typedef std::shared_ptr<component_t> component_ptr;

  struct insttype_t {
    std::string name;
    std::string description;
    std::vector<std::string> components;
  };

  struct group_t {
    std::string name;
    std::string description;
    bool radio = false;
    std::string default_component;
    std::vector<std::string> components;
    std::vector<group_t> subgroups;
    bool has_switch_rules = false;
    std::vector<std::pair<std::string, std::string>> switch_rules;
  };

  BuildInfFile() = default;
  // An empty record for the description named `config` (tests and callers
  // that fill the build-wide fields themselves).
  explicit BuildInfFile(const std::string& config) : config(config) {}
  // Reads the description at localPath; config is its name in the catalogue.
  // Raises `error`, xmlbind::err or SelfUpgrade::NeedSelfUpgrade.
  BuildInfFile(const std::string& localPath, const std::string& config);
  BuildInfFile(const BuildInfFile&) = delete;
  BuildInfFile& operator=(const BuildInfFile&) = delete;
  virtual ~BuildInfFile();

  // The attribute's value; a missing one is err_missing_attr (1, 1, 1, 3).
  static std::string requiredAttribute(const xmlbind::Element& element, const char* name);
  // Assigns the attribute's value when the attribute exists.
  static void optionalAttribute(std::string& target, const xmlbind::Element& element, const char* name);

  // The description's name as the catalogue gives it; its directory is the
  // base of the build's package directories.
  std::string config;
  std::string product_id;
  std::vector<std::vector<std::string>> product_keypackages;
  std::vector<std::string> upgrade_codes;
  std::vector<std::string> product_codes;
  std::string release_id;
  std::string release_name;
  std::string release_codename;
  std::string release_version;
  std::string upgrade_allowed_from;
  std::string parameters_file;
  std::string os_name;
  std::string os_vendor;
  std::string os_version;
  std::string os_arch;
  std::string environment;
  std::string os_release_name;
  std::string ob_template_prefix;
  std::string ob_template_suffix;
  std::string deprecated;
  bool repodata = false;
  std::string yum_source;
  std::string yum_minimal_version;
  std::string build_dir;
  std::string headers_file;
  std::string apt_repository;
  std::string apt_source;
  bool send_feedback = false;
  bool uninstall_support = false;
  bool gpgcheck = false;
  std::string gpg_public_key;
  std::string updates_dir;
  std::string updates_headers_file;
  packages_t update_packages;  // type 'u'
  std::map<std::string, port_options_t> port_options;
  std::string thirdparty_dir;
  std::string thirdparty_headers_file;
  packages_t thirdparty_packages;  // type 't'
  std::vector<std::string> preferred_packages;
  std::vector<std::string> force_remove_packages;
  std::vector<std::string> removable_packages;
  // Directory to required space in KiB.
  std::map<std::string, int64_t> diskspace;
  std::vector<component_ptr> components;
  std::vector<insttype_t> insttypes;
  std::vector<group_t> groups;
  packages_t bootstrapper_packages;  // type 'b'
  element_t bootstrapper;
  std::vector<examine_t> examines;
  packages_t ext_catalog_packages;  // type 'e'
  // The action sequences of the extension packages ("actions" elements of
  // the package template), owned here for as long as the packages use them.
  std::vector<std::shared_ptr<ActionsSequence>> ext_catalog_actions;

 private:
  void read(const xmlbind::Element& root);
  void readProduct(const xmlbind::Element& root);
  void readBuildAttributes(const xmlbind::Element& root);
  void readComponents(const xmlbind::Element& root);
  void readComponent(const xmlbind::Element& element);
  void readInclude(const xmlbind::Element& element);
  void readInstallationTypes(const xmlbind::Element& root);
  void readComponentGroups(const xmlbind::Element& root);
  void readDiskspace(const xmlbind::Element& root);
  void readUpdates(const xmlbind::Element& root);
  void readThirdparty(const xmlbind::Element& root);
  void readExtCatalog(const xmlbind::Element& root);
  void readRemovablePackages(const xmlbind::Element& root);
  void readForceRemovePackages(const xmlbind::Element& root);
  void readPreferredPackages(const xmlbind::Element& root);
  void readSendFeedback(const xmlbind::Element& root);
  void readUninstallSupport(const xmlbind::Element& root);
  void readGpg(const xmlbind::Element& root);
  void readBuildBootstrapper(const xmlbind::Element& root);

  static void readComponentBootstrapper(const xmlbind::Element& element, component_t& component);
  static void readBootstrapper(const xmlbind::Element& element, packages_t& packages, element_t& copy);
  static void readKeypackages(const xmlbind::Element& element, component_t& component);
  static void readExpackages(const xmlbind::Element& element, component_t& component);
  static void readRmpackages(const xmlbind::Element& element, component_t& component);
  static void readObtemplates(const xmlbind::Element& element, component_t& component);
  static void readRelations(const xmlbind::Element& element, component_t& component);
  static void readPackages(const xmlbind::Element& element, component_t& component);
  static void readExamines(const xmlbind::Element& element, std::vector<examine_t>& list);
  static std::vector<group_t> readGroups(const xmlbind::Element& element);
  std::vector<component_t*> selectUndescribedComponents(const std::vector<component_ptr>& list) const;
};

typedef std::shared_ptr<BuildInfFile> BuildInfFilePtr;
