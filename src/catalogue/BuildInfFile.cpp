/*
 * Reads one build description from an XML file into the public fields of BuildInfFile. The
 * constructor parses the file, checks the root element, then reads the product and build-wide
 * attributes before read() walks the sections in a fixed order. Later steps use earlier results:
 * readBuildAttributes logs release_id from the product section, and readExtCatalog needs
 * release_version and the parsed components. A missing required attribute raises error, while an
 * absent optional section is logged and skipped. XML pieces kept after the parsed document is
 * destroyed are cloned, and packages are built through Package::createFromXml and held in owning
 * lists.
 */
#include "catalogue/BuildInfFile.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "catalogue/ExtCatalog.h"
#include "catalogue/SelfUpgradeHook.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/TerminationRequest.h"
#include "foundation/ValueLists.h"
#include "foundation/XmlCursor.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "messages/Messages.h"
#include "packages/ExtCatalogPackage.h"

namespace {

// Unit name passed to KW_INTERNAL_ERROR when a section breaks one of the reader's internal rules.
const char* const kUnit = "BuildInfFile.cpp";

// Child elements of that name, in document order.
template <class F>
void eachChild(const xmlbind::Element& parent, const char* name, F f) {
  // Both lookups filter by name, so elements with other tags between matching ones are stepped
  // over rather than ending the walk.
  for (TiXmlElement* e = parent.element->FirstChildElement(name); e; e = e->NextSiblingElement(name))
    f(xmlbind::Element(e));
}

// The first child element of that name, or none.
xmlbind::Element firstChild(const xmlbind::Element& parent, const char* name) {
  return xmlbind::Element(parent.element->FirstChildElement(name));
}

bool hasAttribute(const xmlbind::Element& element, const char* name) {
  return element.element->Attribute(name) != nullptr;
}

// Deep clone owned by the returned pointer; it is needed because the parsed document is a local of
// the constructor and is destroyed when that returns, while settings and bootstrapper copies stay
// in the record.
BuildInfFile::element_t copyOf(const xmlbind::Element& element) {
  return BuildInfFile::element_t(element.element->Clone()->ToElement());
}

// Builds the package with no type and then stamps the given one; the ext catalog path instead
// passes TYPE_EXTENSION to createFromXml itself.
std::unique_ptr<Package> makePackage(const xmlbind::Element& element, char type) {
  std::unique_ptr<Package> package(Package::createFromXml(element, Package::TYPE_NONE));
  package->setType(type);
  return package;
}

// A disk-space value in KiB: a decimal number with the unit K, M or G (either
// case) and an optional "B" or "iB" after it, blanks allowed between the number
// and the unit ("10M", "10 MB", "2GiB", "512 kb"), or a bare number of
// megabytes; blanks around it are allowed.  False for anything else ("1T",
// "1.5G", "10B", "big") and for a size out of range.
bool diskSpaceKb(const std::string& value, int64_t& kilobytes) {
  const char* start = value.c_str();
  while (*start == ' ' || *start == '\t') ++start;
  // Requires a digit after an optional sign, so an empty or blank value, or "big", fails here
  // instead of strtoll quietly returning 0; a sign is accepted, so "-5M" gives -5120.
  const char* digits = start + ((*start == '-' || *start == '+') ? 1 : 0);
  if (*digits < '0' || *digits > '9') return false;
  // errno is cleared first because strtoll only sets it on failure; ERANGE means the number does
  // not fit a long long.
  errno = 0;
  char* end = nullptr;
  const long long n = std::strtoll(start, &end, 10);
  if (errno == ERANGE) return false;
  while (*end == ' ' || *end == '\t') ++end;
  // The default scale of 1024 turns megabytes into KiB and serves both the unit M and a bare
  // number, so "10" and "10M" both give 10240.
  int64_t scale = 1024;
  bool unit = true;
  switch (*end) {
    case 'K': case 'k': scale = 1; break;
    case 'M': case 'm': break;
    case 'G': case 'g': scale = 1024 * 1024; break;
    default: unit = false; break;
  }
  if (unit) {
    // Steps past the unit letter; "iB" or "B" may follow, but "i" without B fails, so "2Gi" is
    // rejected. Trace for "2GiB": n = 2, scale 1048576, end skips "iB", result 2097152.
    ++end;
    if (*end == 'i' || *end == 'I') {
      if (end[1] != 'B' && end[1] != 'b') return false;
      end += 2;
    } else if (*end == 'B' || *end == 'b') {
      ++end;
    }
  }
  while (*end == ' ' || *end == '\t') ++end;
  // Anything left over rejects the value, such as ".5G" from "1.5G", or the "B" of "10B", since B
  // is not a unit letter.
  if (*end != '\0') return false;
  // Checks that the product fits int64_t before multiplying, in both directions for signed input;
  // with scale 1 the test cannot fail.
  if (n > std::numeric_limits<int64_t>::max() / scale || n < std::numeric_limits<int64_t>::min() / scale)
    return false;
  kilobytes = n * scale;
  return true;
}

}  // namespace

BuildInfFile::~BuildInfFile() = default;

// A null element counts as a missing attribute, so a lookup on an absent child reports
// err_missing_attr naming the attribute rather than dereferencing null.
std::string BuildInfFile::requiredAttribute(const xmlbind::Element& element, const char* name) {
  const char* value = element.element ? element.element->Attribute(name) : nullptr;
  if (!value) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_missing_attr") % name;
  return value;
}

// Leaves target untouched when the attribute is absent, so the field keeps its default or any
// value set earlier.
void BuildInfFile::optionalAttribute(std::string& target, const xmlbind::Element& element, const char* name) {
  const char* value = element.element ? element.element->Attribute(name) : nullptr;
  if (value) target = value;
}

BuildInfFile::BuildInfFile(const std::string& localPath, const std::string& configName) : config(configName) {
  // An empty path is rejected before any file is opened.
  if (localPath.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage("err_inf_fname");
  Log(Log::LEVEL_DEBUG, true) << "Load and parse component list from " << localPath;
  std::unique_ptr<xmlbind::Document> document;
  try {
    // Both kinds of parser failure are rethrown as err_config_parse naming the file and carrying
    // the parser's text.
    document = std::make_unique<xmlbind::Document>(localPath, FileFetcher::documentLimit());
  } catch (const xmlbind::parse_err& e) {
    // A position is added only when the parser reports a row: row 3, column 7 appends " (row 3,
    // column 7)" to the parser's text.
    std::string where = e.row > 0 ? " (row " + std::to_string(e.row) + ", column " + std::to_string(e.col) + ")" : "";
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_config_parse") % localPath % (e.text + where);
  } catch (const xmlbind::err& e) {
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_config_parse") % localPath % e.text;
  }
  TiXmlElement* rootElement = document->RootElement();
  if (!rootElement) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_inf3_root") % localPath;
  const xmlbind::Element root(rootElement);

  // Runs before the root-name check, so its outcome takes precedence over err_binf3_build.
  SelfUpgradeHook::checkRequiredVersion(root);
  const std::string rootName = root.tag();
  if (rootName != "build" && rootName != "build_1")
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_binf3_build") % localPath;

  // The product section must come first: readBuildAttributes logs release_id, and readExtCatalog
  // inside read() uses release_version.
  readProduct(root);
  readBuildAttributes(root);
  build_dir = requiredAttribute(root, "build_dir");
  optionalAttribute(headers_file, root, "headers_file");
  try {
    // Only errors from the sections read here get the file path appended before being rethrown;
    // errors from the steps above carry no path.
    read(root);
  } catch (error& e) {
    e.append(". Error while parse " + localPath);
    throw;
  }
  optionalAttribute(apt_repository, root, "apt_repository");
  optionalAttribute(apt_source, root, "apt_source");
}

void BuildInfFile::read(const xmlbind::Element& root) {
  // readComponents must run before readExtCatalog, which fills the descriptions of components read
  // here; it also throws when neither a component nor an include is found.
  readComponents(root);
  readInstallationTypes(root);
  readComponentGroups(root);
  readDiskspace(root);
  readUpdates(root);
  readThirdparty(root);
  readExtCatalog(root);
  readRemovablePackages(root);
  readForceRemovePackages(root);
  readPreferredPackages(root);
  readSendFeedback(root);
  readUninstallSupport(root);
  readGpg(root);
  readBuildBootstrapper(root);
  readExamines(root, examines);
}

void BuildInfFile::readProduct(const xmlbind::Element& root) {
  try {
    // Errors in this section are logged and swallowed, so fields assigned before the failure keep
    // their values while later ones stay empty; if reading the release element fails, for example,
    // product_id and the key package lists are kept.
    const xmlbind::Element product = root.child("product");
    product_id = product.attribute("id");
    // Each keypackages set adds one name list, while upgrade and product codes from every set go
    // into single flat lists.
    eachChild(product, "keypackages", [&](const xmlbind::Element& set) {
      std::vector<std::string> names;
      eachChild(set, "keypackage", [&](const xmlbind::Element& e) { names.push_back(e.text()); });
      product_keypackages.push_back(names);
      eachChild(set, "upgrade_code", [&](const xmlbind::Element& e) { upgrade_codes.push_back(e.text()); });
      eachChild(set, "product_code", [&](const xmlbind::Element& e) { product_codes.push_back(e.text()); });
    });
    const xmlbind::Element release = product.child("release");
    release_id = release.attribute("id");
    release_name = release.attribute("name");
    release_codename = release.attribute("codename");
    release_version = release.attribute("version");
    upgrade_allowed_from = release.attribute("upgrade_allowed_from");
    parameters_file = release.attribute("parameters_file");
  } catch (const error& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: There is some error during read optional config section 'product': "
                                  << e.text();
  } catch (const xmlbind::err& e) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: There is some error during read optional config section 'product': "
                                  << e.text;
  }
}

void BuildInfFile::readBuildAttributes(const xmlbind::Element& root) {
  os_name = requiredAttribute(root, "os_name");
  os_vendor = requiredAttribute(root, "os_vendor");
  os_version = requiredAttribute(root, "os_version");
  os_arch = requiredAttribute(root, "os_arch");
  environment = requiredAttribute(root, "environment");
  optionalAttribute(os_release_name, root, "os_release_name");
  optionalAttribute(ob_template_prefix, root, "ob-template-prefix");
  optionalAttribute(ob_template_suffix, root, "ob-template-suffix");
  optionalAttribute(deprecated, root, "deprecated");
  // Only the exact value "yes" turns repodata on.
  repodata = root.attribute("repodata") == "yes";
  // The yum element is optional, but once it is present both source and minimal_version are
  // required.
  if (xmlbind::Element yum = firstChild(root, "yum")) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: release " << release_id
                                << " have facilities for install/update and use yum.";
    yum_source = requiredAttribute(yum, "source");
    yum_minimal_version = requiredAttribute(yum, "minimal_version");
  }
}

void BuildInfFile::readComponents(const xmlbind::Element& root) {
  // Walks every root child in document order, so includes and components keep their relative order
  // in components.
  for (TiXmlElement* e = root.element->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const std::string name = e->Value();
    if (name == "component" || name == "component_1")
      readComponent(xmlbind::Element(e));
    else if (name == "include")
      readInclude(xmlbind::Element(e));
  }
  // Include placeholders count here, so a description made only of includes passes this check.
  if (components.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_binf3_comps") % config;
}

void BuildInfFile::readComponent(const xmlbind::Element& element) {
  auto component = std::make_shared<component_t>();
  component_t& c = *component;
  // Uninstall support defaults to on: only the exact text "false" turns it off, while the flags
  // below need exactly "true" to turn on.
  c.uninstall_support = element.attribute("uninstall_support") != "false";
  c.is_component_1 = std::string(element.tag()) == "component_1";
  c.legacy = element.attribute("legacy") == "true";
  c.name = requiredAttribute(element, "name");
  c.description = requiredAttribute(element, "description");
  // Keeps the description non-empty; selectUndescribedComponents recognises this exact text as
  // undescribed.
  if (c.description.empty()) c.description = c.name + " (description empty)";
  try {
    for (const std::string& item : splitCsv(element.attribute("classes"))) c.classes.push_back(item);
  } catch (error& e) {
    // The parse error gains a line naming the component and is rethrown.
    e.addLine(1, 1, 1, 3) << MessageFormat("Failed to parse list of classes for product component '%s'.") % c.name;
    throw;
  }
  c.hidden = element.attribute("hidden") == "true";
  c.show_installed_hidden = element.attribute("show_installed_hidden") == "true";
  c.deny_implicit_removal = element.attribute("deny_implicit_removal") == "true";
  c.environment = element.attribute("environment");
  readComponentBootstrapper(element, c);
  readKeypackages(element, c);
  readExpackages(element, c);
  readRmpackages(element, c);
  readObtemplates(element, c);
  readRelations(element, c);
  readPackages(element, c);
  readExamines(element, c.examines);
  if (xmlbind::Element ports = firstChild(element, "comp_ports_options")) {
    eachChild(ports, "port", [&](const xmlbind::Element& port) {
      port_options_t options;
      eachChild(port, "option", [&](const xmlbind::Element& option) {
        options[option.attribute("name")] = option.attribute("value");
      });
      c.port_options[port.attribute("name")] = options;
    });
  }
  // Checked after every child was read, so errors inside a dropped component still abort the load;
  // a component with only relations, classes or examines is dropped.
  if (c.packages.empty() && c.keypackages.empty() && c.obtemplates.empty() && c.port_options.empty()) {
    Log(Log::LEVEL_CONSOLE, true) << "Warning: component " << c.name << " have no build or keypackages, ignore.";
    return;
  }
  components.push_back(component);
}

void BuildInfFile::readInclude(const xmlbind::Element& element) {
  auto component = std::make_shared<component_t>();
  // The fixed name marks the entry as an include placeholder; description holds the config
  // attribute, and every other field keeps its default.
  component->name = "dummy_component_name_for_include";
  component->description = requiredAttribute(element, "config");
  components.push_back(component);
}

void BuildInfFile::readKeypackages(const xmlbind::Element& element, component_t& component) {
  eachChild(element, "keypackages", [&](const xmlbind::Element& set) {
    keyset_t keys;
    eachChild(set, "keypackage", [&](const xmlbind::Element& e) { keys.keypackages.push_back(requiredAttribute(e, "name")); });
    eachChild(set, "nokeypackage",
              [&](const xmlbind::Element& e) { keys.nokeypackages.push_back(requiredAttribute(e, "name")); });
    eachChild(set, "keyprovide", [&](const xmlbind::Element& e) { keys.keyprovides.push_back(requiredAttribute(e, "name")); });
    // An empty set is an error rather than a set that silently matches nothing, which upholds
    // keyset_t's rule.
    if (keys.keypackages.empty() && keys.nokeypackages.empty() && keys.keyprovides.empty())
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << formatMessage("err_binf3_compkey") % component.name;
    component.keypackages.push_back(keys);
  });
}

void BuildInfFile::readExpackages(const xmlbind::Element& element, component_t& component) {
  // Without an expackages child the list stays empty; names come from the expackage children of
  // the element the cursor moved to, read with attribute() rather than requiredAttribute.
  XmlCursor cursor(element);
  if (!cursor.child("expackages")) return;
  eachChild(cursor.element, "expackage",
            [&](const xmlbind::Element& e) { component.expackages.push_back(e.attribute("name")); });
}

void BuildInfFile::readRmpackages(const xmlbind::Element& element, component_t& component) {
  XmlCursor cursor(element);
  if (!cursor.child("rmpackages")) return;
  eachChild(cursor.element, "rmpackage",
            [&](const xmlbind::Element& e) { component.rmpackages.push_back(e.attribute("name")); });
}

void BuildInfFile::readObtemplates(const xmlbind::Element& element, component_t& component) {
  eachChild(element, "obtemplate",
            [&](const xmlbind::Element& e) { component.obtemplates.push_back(requiredAttribute(e, "name")); });
}

void BuildInfFile::readRelations(const xmlbind::Element& element, component_t& component) {
  auto texts = [&](const char* name, std::vector<std::string>& list) {
    eachChild(element, name, [&](const xmlbind::Element& e) {
      // Takes only the first text node of each element; the return leaves just this element's
      // lambda, and an element without text adds nothing.
      for (TiXmlNode* n = e.element->FirstChild(); n; n = n->NextSibling())
        if (TiXmlText* text = n->ToText()) {
          list.push_back(text->Value());
          return;
        }
    });
  };
  texts("hardwired_with", component.hardwired_with);
  texts("requires", component.requires);
  texts("conflicts", component.conflicts);
}

void BuildInfFile::readPackages(const xmlbind::Element& element, component_t& component) {
  eachChild(element, "package", [&](const xmlbind::Element& e) {
    component.packages.push_back(makePackage(e, Package::TYPE_BUILD));
    if (xmlbind::Element settings = firstChild(e, "settings")) component.settings = copyOf(settings);
  });
}

void BuildInfFile::readInstallationTypes(const xmlbind::Element& root) {
  xmlbind::Element types = firstChild(root, "installation_types");
  if (!types) return;
  eachChild(types, "type", [&](const xmlbind::Element& type) {
    insttype_t t;
    t.name = type.attribute("name");
    t.description = type.attribute("description");
    eachChild(type, "component", [&](const xmlbind::Element& e) {
      std::string name = e.text();
      // A blank component entry, or a type that lists no component, is reported as an internal
      // error rather than a message naming the file.
      if (name.empty()) throw KW_INTERNAL_ERROR(kUnit);
      t.components.push_back(name);
    });
    if (t.components.empty()) throw KW_INTERNAL_ERROR(kUnit);
    insttypes.push_back(t);
  });
}

void BuildInfFile::readComponentGroups(const xmlbind::Element& root) {
  if (xmlbind::Element groupsElement = firstChild(root, "component_groups")) groups = readGroups(groupsElement);
}

std::vector<BuildInfFile::group_t> BuildInfFile::readGroups(const xmlbind::Element& element) {
  std::vector<group_t> result;
  eachChild(element, "group", [&](const xmlbind::Element& g) {
    group_t group;
    // Only type "radio" marks a radio group; any other value, or none, gives a plain group.
    group.radio = g.attribute("type") == "radio";
    group.description = g.attribute("description");
    group.name = g.attribute("name");
    eachChild(g, "component", [&](const xmlbind::Element& e) {
      std::string name = e.requiredAttribute("name");
      group.components.push_back(name);
      // Several defaults may be marked; the last one marked wins.
      if (e.attribute("default") == "true") group.default_component = name;
    });
    XmlCursor cursor(g);
    // has_switch_rules is set even when there are no allow entries, so an empty rule list is told
    // apart from having no rules.
    if (cursor.child("switch_rules")) {
      group.has_switch_rules = true;
      eachChild(cursor.element, "allow", [&](const xmlbind::Element& allow) {
        group.switch_rules.emplace_back(allow.attribute("from"), allow.attribute("to"));
      });
    }
    // Recursion: group elements directly inside this group become its subgroups, to any depth.
    group.subgroups = readGroups(g);
    result.push_back(group);
  });
  return result;
}

void BuildInfFile::readDiskspace(const xmlbind::Element& root) {
  xmlbind::Element space = firstChild(root, "diskspace");
  if (!space) {
    Log(Log::LEVEL_INFO, true) << "Warning: no 'diskspace' section in config";
    return;
  }
  eachChild(space, "directory_use", [&](const xmlbind::Element& e) {
    const std::string path = requiredAttribute(e, "path");
    const std::string value = requiredAttribute(e, "value");
    int64_t kilobytes = 0;
    // An unparsable value skips only this entry: "1.5G" is logged and the path gets no
    // requirement, while "10M" stores 10240.
    if (!diskSpaceKb(value, kilobytes)) {
      Log(Log::LEVEL_NOTABLE, true) << "Warning: the disk space needed in " << path
                                    << " is not a number of megabytes: '" << value << "'; the entry is ignored";
      return;
    }
    // A repeated path overwrites the earlier value.
    diskspace[path] = kilobytes;
  });
}

void BuildInfFile::readUpdates(const xmlbind::Element& root) {
  xmlbind::Element updates = firstChild(root, "updates");
  if (!updates) {
    Log(Log::LEVEL_NOTABLE, true) << "No updates section in this build";
    return;
  }
  updates_dir = requiredAttribute(updates, "updates_dir");
  optionalAttribute(updates_headers_file, updates, "headers_file");
  eachChild(updates, "package", [&](const xmlbind::Element& p) {
    // A package with a file attribute is an update package; one without is a port whose option
    // children fill port_options under its name, and a later port of the same name replaces the
    // earlier one.
    if (hasAttribute(p, "file")) {
      update_packages.push_back(makePackage(p, Package::TYPE_UPDATE));
      return;
    }
    const std::string port = requiredAttribute(p, "name");
    port_options_t options;
    eachChild(p, "option", [&](const xmlbind::Element& o) {
      std::string name = requiredAttribute(o, "name");
      options[name] = requiredAttribute(o, "value");
    });
    port_options[port] = options;
  });
}

void BuildInfFile::readThirdparty(const xmlbind::Element& root) {
  xmlbind::Element thirdparty = firstChild(root, "thirdparty");
  if (!thirdparty) {
    Log(Log::LEVEL_NOTABLE, true) << "No thirdparty section in this build";
    return;
  }
  thirdparty_dir = requiredAttribute(thirdparty, "thirdparty_dir");
  optionalAttribute(thirdparty_headers_file, thirdparty, "headers_file");
  eachChild(thirdparty, "package",
            [&](const xmlbind::Element& p) { thirdparty_packages.push_back(makePackage(p, Package::TYPE_THIRDPARTY)); });
}

void BuildInfFile::readRemovablePackages(const xmlbind::Element& root) {
  xmlbind::Element section = firstChild(root, "removable_packages");
  if (!section) {
    Log(Log::LEVEL_NOTABLE, true) << "No removers section in this build.";
    return;
  }
  eachChild(section, "package",
            [&](const xmlbind::Element& p) { removable_packages.push_back(requiredAttribute(p, "name")); });
}

void BuildInfFile::readForceRemovePackages(const xmlbind::Element& root) {
  xmlbind::Element section = firstChild(root, "force_remove_packages");
  if (!section) {
    Log(Log::LEVEL_NOTABLE, true) << "No force remove packages list in this build.";
    return;
  }
  eachChild(section, "package", [&](const xmlbind::Element& p) { force_remove_packages.push_back(p.attribute("name")); });
}

void BuildInfFile::readPreferredPackages(const xmlbind::Element& root) {
  xmlbind::Element section = firstChild(root, "preferred_packages");
  if (!section) {
    Log(Log::LEVEL_NOTABLE, true) << "No preferrers section in this build.";
    return;
  }
  eachChild(section, "package",
            [&](const xmlbind::Element& p) { preferred_packages.push_back(requiredAttribute(p, "name")); });
}

void BuildInfFile::readSendFeedback(const xmlbind::Element& root) {
  const std::string value = root.attribute("send_feedback");
  send_feedback = value == "yes" || value == "true";
}

void BuildInfFile::readUninstallSupport(const xmlbind::Element& root) {
  const std::string value = root.attribute("uninstall_support");
  uninstall_support = value == "yes" || value == "true";
}

void BuildInfFile::readGpg(const xmlbind::Element& root) {
  const std::string value = root.attribute("gpgcheck");
  if (value == "yes" || value == "true") {
    gpgcheck = true;
  } else if (value == "deb" || value == "rpm") {
    Opsys os;
    gpgcheck = value == "deb" ? os.isDebianFamily() : os.isRedHatFamily();
  }
  // The key is the text of the first gpg_public_key child only.
  if (xmlbind::Element key = firstChild(root, "gpg_public_key")) gpg_public_key = key.text();
}

void BuildInfFile::readBootstrapper(const xmlbind::Element& element, packages_t& packages, element_t& copy) {
  // The whole element is cloned, package children included, alongside the packages built from
  // those children.
  copy = copyOf(element);
  eachChild(element, "package", [&](const xmlbind::Element& p) {
    packages.push_back(makePackage(p, Package::TYPE_BUILD));
    Log(Log::LEVEL_DEBUG, true) << " add package " << packages.back()->getFileName();
  });
  Log(Log::LEVEL_DEBUG, true) << packages.size() << " build packages added from bootstrapper";
}

void BuildInfFile::readBuildBootstrapper(const xmlbind::Element& root) {
  xmlbind::Element b = firstChild(root, "bootstrapper");
  if (!b) return;
  Log(Log::LEVEL_DEBUG, true) << "parse bootstrapper for build";
  readBootstrapper(b, bootstrapper_packages, bootstrapper);
}

void BuildInfFile::readComponentBootstrapper(const xmlbind::Element& element, component_t& component) {
  xmlbind::Element b = firstChild(element, "bootstrapper");
  if (!b) return;
  Log(Log::LEVEL_DEBUG, true) << "parse bootstrapper for component " << component.name;
  readBootstrapper(b, component.bootstrapper_packages, component.bootstrapper);
}

void BuildInfFile::readExamines(const xmlbind::Element& element, std::vector<examine_t>& list) {
  eachChild(element, "examine", [&](const xmlbind::Element& e) {
    examine_t entry;
    // Fields are stored by ExamineField index; EXAMINE_BASE_DIR is left unset here.
    entry[EXAMINE_SCOPE] = requiredAttribute(e, "scope");
    entry[EXAMINE_NAME] = requiredAttribute(e, "name");
    entry[EXAMINE_SCRIPT] = requiredAttribute(e, "script");
    entry[EXAMINE_LAUNCHER] = e.attribute("launcher");
    entry[EXAMINE_OPTIONS] = e.attribute("options");
    list.push_back(entry);
  });
}

std::vector<BuildInfFile::component_t*> BuildInfFile::selectUndescribedComponents(
    const std::vector<component_ptr>& list) const {
  std::vector<component_t*> result;
  for (const component_ptr& c : list)
    if (c->description.empty() || c->description == c->name + " (description empty)") result.push_back(c.get());
  return result;
}

void BuildInfFile::readExtCatalog(const xmlbind::Element& root) {
  xmlbind::Element section = firstChild(root, "ext_catalog");
  if (!section) {
    Log(Log::LEVEL_DEBUG, true) << "No ext_catalog section in this build";
    return;
  }
  xmlbind::Element templateElement = firstChild(section, "package");
  if (!templateElement) Log(Log::LEVEL_DEBUG, true) << "No package section in ext_catalog section";
  // The configured option, when set, overrides the section's url, which is then not required.
  std::string url = Options::get().extCatalogUrl;
  if (url.empty()) url = requiredAttribute(section, "url");

  try {
    // Needs release_version from readProduct and the component list from readComponents.
    ExtCatalog::FeedItems items = ExtCatalog::readFeed(ExtCatalog::makeCurlFeedDownloader(url), "unix", release_version);
    // Candidates are collected once, and each is removed when named, so one feed item names at
    // most one component and no component is named twice.
    std::vector<component_t*> candidates = selectUndescribedComponents(components);
    for (const auto& entry : items) {
      const std::string& code = entry.first;
      const ExtCatalog::FeedItem& item = entry.second;
      // Each item gets its own copy of the first package template, or a bare package element, with
      // the identifying attributes below overwritten; other template attributes and children are
      // kept.
      element_t element = templateElement ? copyOf(templateElement) : element_t(new TiXmlElement("package"));
      // The package name is "ext-" plus the feed code, so code "abc" gives "ext-abc", the name a
      // component must list as a key package to receive the item's name.
      const std::string packageName = "ext-" + code;
      element->SetAttribute("name", packageName.c_str());
      element->SetAttribute("file", "");
      element->SetAttribute("version", item.version.c_str());
      element->SetAttribute("release", item.release.c_str());
      element->SetAttribute("arch", "noarch");
      std::unique_ptr<Package> package(Package::createFromXml(xmlbind::Element(element.get()), Package::TYPE_EXTENSION));
      ExtCatalogPackage* extension = dynamic_cast<ExtCatalogPackage*>(package.get());
      // Creating with TYPE_EXTENSION must yield an ExtCatalogPackage; anything else is an internal
      // error.
      if (!extension) throw KW_INTERNAL_ERROR(kUnit);
      extension->setCode(code);
      extension->setDisplayName(item.name);
      extension->setDownloadUrl(item.downloadUrl);
      // The template's sequences, made for this package once its code,
      // name and address can be referred to.
      for (TiXmlElement* child = element->FirstChildElement("actions"); child;
           child = child->NextSiblingElement("actions")) {
        // The package is given only a raw pointer; ext_catalog_actions owns the sequence so that
        // it lives as long as this record.
        std::shared_ptr<ActionsSequence> actions(
            static_cast<ActionsSequence*>(createAction(xmlbind::Element(child), package.get())));
        package->addAction(actions.get());
        ext_catalog_actions.push_back(actions);
      }
      ext_catalog_packages.push_back(std::move(package));
      // Items without a name are still added as packages but never describe a component.
      if (item.name.empty()) continue;
      for (auto c = candidates.begin(); c != candidates.end(); ++c) {
        bool listed = false;
        for (const keyset_t& keys : (*c)->keypackages)
          for (const std::string& k : keys.keypackages) listed = listed || k == packageName;
        if (!listed) continue;
        (*c)->description = item.name;
        candidates.erase(c);
        break;
      }
    }
  } catch (const error& e) {
    // A cancelled run goes on being cancelled.
    passCancellation();
    // Any such error ends the loop; packages and descriptions set before it are kept, and the rest
    // of the section is skipped.
    Log(Log::LEVEL_INFO, true) << formatMessage("err_ext_catalog_collect_packages") % e.text();
  }
}
