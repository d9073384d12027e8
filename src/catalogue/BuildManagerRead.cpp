// The catalogue readers of BuildManager: the root file, product files with
// their release and build elements, add-on files, and a single build
// description read as the whole catalogue.

#include <tinyxml.h>

#include <memory>

#include "catalogue/BuildInfFile.h"
#include "catalogue/BuildManager.h"
#include "catalogue/SelfUpgradeHook.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SourceUrl.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "foundation/xmlbind.h"
#include "messages/Messages.h"

namespace {

// The part of a reference before its last "/"; "" without one.
std::string catalogueDirectory(const std::string& reference) {
  // Example: "p/q/prod.inf3" gives "p/q"; "prod.inf3" gives "".
  const std::string::size_type slash = reference.rfind('/');
  return slash == std::string::npos ? std::string() : reference.substr(0, slash);
}

// The directory joined in front of a path the catalogue names.
std::string inDirectory(const std::string& directory, const std::string& path) {
  // Example: "p/q" and "x.cfg" give "p/q/x.cfg"; an empty directory leaves the path unchanged.
  return directory.empty() ? path : directory + "/" + path;
}

// Tests presence rather than value, so an attribute given as an empty string still counts as
// present.
bool hasAttribute(const xmlbind::Element& element, const char* name) {
  return element.element->Attribute(name) != nullptr;
}

// Every child element of that name, in document order.
template <class F>
void eachChild(const xmlbind::Element& parent, const char* name, F f) {
  for (xmlbind::Element child = parent.firstChild(name); child; child = child.nextSibling()) f(child);
}

// The result tests false when there is no such child, which the if-statements below rely on.
xmlbind::Element firstChildOrNone(const xmlbind::Element& parent, const char* name) {
  return parent.firstChild(name);
}

// A name that the catalogue gives for another of its files (a product or
// add-on file, a build description, a patch catalogue) is relative to the
// catalogue: an absolute one is refused, as the fetcher refuses names that
// climb out of the source.
void checkCatalogueName(const std::string& name, const std::string& source) {
  // Only a leading "/" is refused; an empty name passes.
  if (!name.empty() && name[0] == '/')
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_source_name") % name % source;
}

}  // namespace

// All reading happens here; on failure no object exists and the exception reaches the caller after
// the cleanup below.
BuildManager::BuildManager(FileFetcher& fetcher, const std::string& sourceFileName) {
  Log(Log::LEVEL_DEBUG, true) << "BuildManager::BuildManager: source_filename=" << sourceFileName;
  try {
    readCatalogue(fetcher, sourceFileName);
  } catch (...) {
    // No destructor runs for a constructor that throws: break the cycles of
    // the releases read so far here, or they outlive the catalogue.
    for (const ReleasePtr& release : releases) release->builds.clear();
    for (const ReleasePtr& release : dropped) release->builds.clear();
    throw;
  }
}

// Fetches the root file, which is either the given name or the first of two default names that can
// be fetched. The root tag decides the layout: a vendors list yields product and add-on rows, a
// product file is its own single row, and a build description becomes the whole catalogue. Product
// files are then fetched and parsed, followed by add-on files.
void BuildManager::readCatalogue(FileFetcher& fetcher, const std::string& sourceFileName) {
  // Only the first source is recorded, with its userinfo masked so it does not appear in messages
  // that quote it.
  sourceLocation = maskUrlUserinfo(fetcher.sources.front());
  std::vector<std::string> candidates;
  if (!sourceFileName.empty())
    candidates.push_back(sourceFileName);
  else
    candidates = {"products.inf3", "versions.inf3"};

  std::string rootPath;
  std::string failures;
  // Every candidate refused for the user's own setting (a download directory
  // that is not safe, say): the user's error, not the repository's, and
  // nothing of the catalogue is to blame: that error alone is the answer.
  bool usersOwn = true;
  std::unique_ptr<error> first;
  for (const std::string& candidate : candidates) {
    try {
      // The first candidate fetched wins; later ones are not tried.
      rootPath = fetcher.getFile(candidate);
      break;
    } catch (const error& e) {
      passCancellation();
      usersOwn = usersOwn && e.errorClass == error::CLASS_USER;
      // A copy of the first failure is kept so it can be thrown as-is below.
      if (!first) first.reset(new error(e));
      std::string text = e.text();
      // Each failure ends in a newline so the joined text lists one candidate per line.
      if (text.empty() || text.back() != '\n') text += '\n';
      failures += "Can't process " + candidate + ": " + text;
    }
  }
  // usersOwn stays true only if every candidate failed with CLASS_USER.
  if (rootPath.empty() && usersOwn && first) throw *first;
  // The key's text ends where the name of the file goes: the catalogue's
  // first root file at its source.
  if (rootPath.empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 2)
        << Messages::getMessage("err_read_prodsinfo") << sourceLocation << candidates.front() << ": " << failures;

  try {
    xmlbind::Document document(rootPath, FileFetcher::documentLimit());
    const xmlbind::Element root = document.root();
    const std::string rootName = root.tag();
    entries_t productRows;
    entries_t addonRows;
    if (rootName == "vendors") {
      SelfUpgradeHook::checkRequiredVersion(root);
      productRows = parseVendors(root, addonRows);
    } else if (rootName == "product") {
      SelfUpgradeHook::checkRequiredVersion(root);
      CatalogueEntry row;
      row.id = root.attribute("id");
      row.name = root.attribute("name");
      // The product file is its own reference, by leaf name, so its releases resolve paths with an
      // empty directory.
      row.reference = fileops::leaf(rootPath);
      row.hiddenToInstall = parseBool(root.attribute("hidden_to_install"));
      productRows.push_back(row);
    } else if (rootName == "build" || rootName == "build_1") {
      // A build description fills releases directly; both row lists stay empty, so the loops below
      // do nothing.
      loadSingleBuild(rootPath);
    } else {
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "Unsupported config file";
    }

    // A product file that fails stops the whole read. Parse errors inside an add-on file are
    // logged by parseAddon instead, but a failed add-on fetch still ends the read.
    for (const CatalogueEntry& row : productRows) {
      checkCatalogueName(row.reference, sourceLocation);
      parseProductFile(row, fetcher.getFile(row.reference));
    }
    for (const CatalogueEntry& row : addonRows) {
      checkCatalogueName(row.reference, sourceLocation);
      parseAddon(row, fetcher.getFile(row.reference));
    }
  } catch (const xmlbind::parse_err& e) {
    error failure(1, 1, 1, 2);
    failure << "Can't parse " << rootPath << ": " << e.text;
    // The position is appended only when the parser reports a row.
    if (e.row > 0) failure << " (row " << e.row << ", col " << e.col << ")";
    throw failure;
  } catch (const xmlbind::err& e) {
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "Can't parse " << rootPath << ": " << e.text;
  }
}

// Walks the items under each vendor's products element: product items become product rows with
// their incompatible_with ids, addon and lazy_addon items become add-on rows, and other tags are
// ignored. hidden_to_install is kept for products only.
BuildManager::entries_t BuildManager::parseVendors(const xmlbind::Element& root, entries_t& addonRows) {
  entries_t productRows;
  eachChild(root, "vendor", [&](const xmlbind::Element& vendor) {
    const xmlbind::Element products = vendor.child("products");
    eachChild(products, "", [&](const xmlbind::Element& item) {
      CatalogueEntry row;
      row.id = item.attribute("id");
      row.name = item.attribute("name");
      row.reference = item.attribute("reference");
      const bool hidden = parseBool(item.attribute("hidden_to_install"));
      const std::string kind = item.tag();
      if (kind == "product") {
        row.hiddenToInstall = hidden;
        parseIncompatibleWith(item, row);
        productRows.push_back(row);
      } else if (kind == "addon" || kind == "lazy_addon") {
        row.lazy = kind == "lazy_addon";
        addonRows.push_back(row);
      }
    });
  });
  return productRows;
}

void BuildManager::parseIncompatibleWith(const xmlbind::Element& product, CatalogueEntry& row) {
  eachChild(product, "incompatible_with", [&](const xmlbind::Element& item) {
    // Each incompatible_with element must carry prod_id.
    row.incompatibleWith.push_back(item.requiredAttribute("prod_id"));
  });
}

void BuildManager::parseProductFile(const CatalogueEntry& row, const std::string& path) {
  // Set first so that errors raised by parseRelease and parseBuild name this file.
  currentFile = path;
  Log(Log::LEVEL_DEBUG, true) << "Try to read and parse " << path;

  TiXmlDocument document(path.c_str());
  bool loaded = false;
  try {
    // Two failure paths share one message: the checked loader throws parse_err with a position, or
    // it returns false and leaves TinyXML's description in the document.
    loaded = xmlbind::loadFileChecked(document, path, FileFetcher::documentLimit());
  } catch (const xmlbind::parse_err& e) {
    const std::string description =
        e.text + " (row " + std::to_string(e.row) + ", col " + std::to_string(e.col) + ")";
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_parse") % path % description).str();
  }
  if (!loaded) {
    // ErrorDesc may be null; the position is added only when a row is known.
    std::string description = document.ErrorDesc() ? document.ErrorDesc() : "";
    if (document.ErrorRow() > 0)
      description += " (row " + std::to_string(document.ErrorRow()) + ", col " + std::to_string(document.ErrorCol()) + ")";
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_parse") % path % description).str();
  }
  TiXmlElement* rootElement = document.RootElement();
  if (!rootElement) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_root") % path).str();
  if (std::string(rootElement->Value()) != "product")
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_nonprod") % path).str();
  const xmlbind::Element root(rootElement);
  // The file's id is only checked for presence; the Product takes its id and name from the
  // catalogue row.
  if (root.attribute("id").empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_noid") % path).str();

  SelfUpgradeHook::checkRequiredVersion(root);

  // Each keypackages element makes one group, while upgrade and product codes from all groups are
  // pooled into single lists.
  std::vector<Product::keypackages_group_t> groups;
  std::vector<std::string> upgradeCodes;
  std::vector<std::string> productCodes;
  eachChild(root, "keypackages", [&](const xmlbind::Element& group) {
    groups.emplace_back();
    eachChild(group, "keypackage", [&](const xmlbind::Element& item) { groups.back().push_back(item.text()); });
    eachChild(group, "upgrade_code", [&](const xmlbind::Element& item) { upgradeCodes.push_back(item.text()); });
    eachChild(group, "product_code", [&](const xmlbind::Element& item) { productCodes.push_back(item.text()); });
  });
  // Only the first group must hold a key package; later groups may be empty.
  if (groups.empty() || groups.front().empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_prod_keypkg") % path).str();

  auto product = std::make_shared<Product>(row.id, row.name, row.hiddenToInstall);
  product->_keypackages = groups;
  product->upgradeCodes = upgradeCodes;
  product->productCodes = productCodes;
  product->incompatibleWith = row.incompatibleWith;

  // Member pointers let one loop fill four string fields from the src attribute of the first child
  // with each name; an absent element leaves its field unchanged.
  const std::pair<const char*, std::string Product::*> icons[] = {
      {"active_icon", &Product::activeIcon},
      {"disabled_icon", &Product::disabledIcon},
      {"product_site", &Product::productSite},
      {"kb_article_upgrade_from_not_supported_versions", &Product::kbArticleUpgradeFromNotSupportedVersions},
  };
  for (const auto& icon : icons)
    if (const xmlbind::Element element = firstChildOrNone(root, icon.first)) (*product).*icon.second = element.attribute("src");

  // Build paths resolve against the directory of the row's reference, e.g. "p/prod.inf3" gives
  // "p".
  if (parseReleases(root, product, catalogueDirectory(row.reference)) == 0)
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_inf3_norel") % path).str();
}

// Counts every release or release_1 child, including releases that parseRelease then discards for
// having no builds.
int BuildManager::parseReleases(const xmlbind::Element& root, const ProductPtr& product, const std::string& directory) {
  int count = 0;
  eachChild(root, "", [&](const xmlbind::Element& element) {
    const std::string name = element.tag();
    if (name != "release" && name != "release_1") return;
    ++count;
    parseRelease(element, product, directory);
  });
  return count;
}

void BuildManager::parseRelease(const xmlbind::Element& element, const ProductPtr& product,
                                const std::string& directory) {
  const std::string position =
      " (row " + std::to_string(element.row()) + ", col " + std::to_string(element.column()) + ")";
  const std::pair<const char*, const char*> required[] = {
      {"id", "err_inf3_relid"},
      {"name", "err_inf3_relname"},
      {"version", "err_inf3_relver"},
      {"upgrade_allowed_from", "err_inf3_upgalw"},
  };
  // All four attributes are checked before anything is created, each with its own message.
  for (const auto& attribute : required)
    if (!hasAttribute(element, attribute.first))
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage(attribute.second) % currentFile % position).str();

  auto release = std::make_shared<Release>(product, element.attribute("id"), element.attribute("name"),
                                           element.attribute("codename"), element.attribute("version"),
                                           element.attribute("upgrade_allowed_from"));
  // Optional attributes are applied only when present; otherwise the values set by the Release
  // constructor remain.
  if (hasAttribute(element, "details_url")) release->detailsUrl = element.attribute("details_url");
  if (hasAttribute(element, "tags")) release->tiers.parse(element.attribute("tags"));
  if (hasAttribute(element, "hide_tags")) release->hideTags = parseHideTags(element.attribute("hide_tags"));
  if (hasAttribute(element, "whp_api_version")) release->whpApiVersion = element.attribute("whp_api_version");
  if (hasAttribute(element, "dispatcher_api_version"))
    release->dispatcherApiVersion = element.attribute("dispatcher_api_version");
  if (const xmlbind::Element caution = firstChildOrNone(element, "caution")) {
    // Only a text node that is the first child of caution is taken; any other content leaves
    // caution unset.
    const TiXmlNode* first = caution.element->FirstChild();
    if (first && first->ToText()) release->caution = first->Value();
  }

  // A release without builds is logged and not added to releases, though parseReleases has already
  // counted it.
  if (!firstChildOrNone(element, "build")) {
    Log(Log::LEVEL_NOTABLE, true) << "In release " << release->id << " no builds";
    return;
  }
  try {
    eachChild(element, "build",
              [&](const xmlbind::Element& build) { release->addBuild(parseBuild(build, release, directory)); });
    parseBestWith(element, *release);
  } catch (...) {
    release->builds.clear();  // each build holds its release
    throw;
  }
  // Only a release whose builds and best_with entries all parsed reaches the list.
  releases.push_back(release);
}

BuildPtr BuildManager::parseBuild(const xmlbind::Element& element, const ReleasePtr& release,
                                  const std::string& directory) {
  // Unlike parseRelease, the position text here includes the file name.
  const std::string position = " (" + currentFile + ": row " + std::to_string(element.row()) + ", col " +
                               std::to_string(element.column()) + ")";
  const std::pair<const char*, const char*> required[] = {
      {"os_name", "err_inf3_osname"}, {"os_vendor", "err_inf3_vndr"}, {"os_version", "err_inf3_osver"},
      {"os_arch", "err_inf3_osarch"}, {"config", "err_inf3_bcfg"},
  };
  for (const auto& attribute : required)
    if (!hasAttribute(element, attribute.first))
      throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage(attribute.second) % currentFile % position).str();
  // The config and patches names are checked before being joined to the directory.
  checkCatalogueName(element.attribute("config"), sourceLocation);
  if (hasAttribute(element, "patches")) checkCatalogueName(element.attribute("patches"), sourceLocation);

  // The OS release name is left empty; environment and deprecated are optional and may be empty.
  auto build = std::make_shared<Build>(release, element.attribute("os_name"), element.attribute("os_vendor"),
                                       element.attribute("os_version"), element.attribute("os_arch"), "",
                                       element.attribute("environment"),
                                       inDirectory(directory, element.attribute("config")),
                                       element.attribute("deprecated"));
  build->directory = directory;
  // A build gets at most one patch catalogue from here.
  if (hasAttribute(element, "patches")) build->patches.push_back(inDirectory(directory, element.attribute("patches")));
  return build;
}

// Records (product id, version) pairs from compatibility_info/best_with/version. A missing
// compatibility_info is only logged, while an empty product_id or version throws, which makes
// parseRelease clear its builds and rethrow.
void BuildManager::parseBestWith(const xmlbind::Element& element, Release& release) {
  const xmlbind::Element info = firstChildOrNone(element, "compatibility_info");
  if (!info) {
    Log(Log::LEVEL_DEBUG, true) << "parseBestWith: no compatibility info in " << release.name;
    return;
  }
  eachChild(info, "best_with", [&](const xmlbind::Element& bestWith) {
    const std::string productId = bestWith.attribute("product_id");
    if (productId.empty()) throw error(error::CLASS_NONE, 0, 0, 0) << "Empty prod_id in best_with";
    eachChild(bestWith, "version", [&](const xmlbind::Element& version) {
      const std::string text = version.text();
      if (text.empty()) throw error(error::CLASS_NONE, 0, 0, 0) << "Empty version in prod_id=" << productId << " in best_with";
      Log(Log::LEVEL_DEBUG, true) << "parseBestWith: product " << release.name << " best with " << productId << " "
                                  << text;
      release.bestWith.emplace(productId, text);
    });
  });
}

// Splits text on commas or spaces and ORs the bits of known words. Example: "cli web" gives 1|2 =
// 3, and "all filtered" gives 15|0x100 = 0x10F. "cli, web" also yields an empty word between the
// two separators, which is logged as unrecognized and adds nothing.
int32_t BuildManager::parseHideTags(const std::string& text) {
  static const std::pair<const char*, int32_t> words[] = {
      {"none", 0},          {"cli", 1},          {"web", 2},           {"interactive", 3},
      {"query", 4},         {"other", 8},        {"all", 15},          {"filtered", 0x100},
      {"nonfiltered", 0x200}, {"autoassigned", 0x400}, {"inanycase", 0x700},
  };
  int32_t mask = 0;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type end = text.find_first_of(", ", start);
    const std::string word = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    bool known = false;
    for (const auto& entry : words) {
      if (word == entry.first) {
        mask |= entry.second;
        known = true;
        Log(Log::LEVEL_DEBUG, true) << "Added control word '" << word << "' to display tag hide policy";
        break;
      }
    }
    if (!known)
      Log(Log::LEVEL_INFO, true) << "Unrecognized control word '" << word
                                 << "' in display tag hide policy (hide_tags attribute)";
    // After the last word find_first_of gives npos, ending the loop.
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return mask;
}

// Parses one add-on file. Every error and xmlbind::err is logged and swallowed, so a broken add-on
// file never fails the catalogue, and add-ons pushed before the failure stay in addons.
void BuildManager::parseAddon(const CatalogueEntry& row, const std::string& path) {
  currentFile = path;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BuildManager::parseAddon: " << path;
  try {
    xmlbind::Document document(path, FileFetcher::documentLimit());
    const xmlbind::Element root = document.root("addon");
    eachChild(root, "release", [&](const xmlbind::Element& element) {
      auto addon = std::make_shared<Addon>(element.attribute("id"), element.attribute("name"),
                                           element.attribute("version"), row.lazy);
      const xmlbind::Element info = firstChildOrNone(element, "compatibility_info");
      // Each release needs compatibility_info with at least one usable compatible range, checked
      // after all ranges are added.
      if (!info) throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "Absent compatibility_info in addon";
      eachChild(info, "compatible", [&](const xmlbind::Element& range) {
        addon->addCompatible(range.attribute("product_id"), range.attribute("from_version"),
                             range.attribute("to_version"));
      });
      if (!addon->hasCompatibilityInfo())
        throw error(error::CLASS_REPOSITORY, 1, 1, 3)
            << "Absent compatibility info in addon " << element.attribute("id");
      // The add-on is stored before its builds parse, so one whose build fails keeps the builds
      // read so far.
      addons.push_back(addon);
      if (!firstChildOrNone(element, "build")) {
        Log(Log::LEVEL_NOTABLE, true) << "In Addon " << addon->id << " no builds";
        return;
      }
      eachChild(element, "build", [&](const xmlbind::Element& buildElement) {
        // Add-on builds have no release; their paths resolve against the add-on reference's
        // directory.
        BuildPtr build = parseBuild(buildElement, nullptr, catalogueDirectory(row.reference));
        addon->builds.push_back(build);
        Log(Log::LEVEL_DEBUG, true) << "Addon add " << *build;
      });
    });
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "Error in parse " << path << ": " << e.text();
  } catch (const xmlbind::err& e) {
    Log(Log::LEVEL_INFO, true) << "Error in parse " << path << ": " << e.text;
  }
}

// Treats one build description as the whole catalogue: one product, one release and one build,
// with the path's leaf name as config.
void BuildManager::loadSingleBuild(const std::string& path) {
  const std::string config = fileops::leaf(path);
  const BuildInfFile description(path, config);
  // A catalogue without key packages could never tell the installed version.
  if (description.product_keypackages.empty() || description.product_keypackages.front().empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << (formatMessage("err_prod_keypkg") % path).str();
  const std::string& id = description.product_id;
  // A few known ids get a fixed display name; any other id serves as its own name.
  const std::string name = id == "korvu" ? "Korvu" : id == "quillmark" ? "Quillmark" : id == "vrn" ? "VRN" : id;
  auto product = std::make_shared<Product>(id, name, false);
  product->_keypackages = description.product_keypackages;
  product->upgradeCodes = description.upgrade_codes;
  product->productCodes = description.product_codes;
  auto release = std::make_shared<Release>(product, description.release_id, description.release_name,
                                           description.release_codename, description.release_version,
                                           description.upgrade_allowed_from);
  // Unlike parseBuild, the OS release name comes from the description, and the config is the bare
  // leaf without a directory.
  release->addBuild(std::make_shared<Build>(release, description.os_name, description.os_vendor,
                                            description.os_version, description.os_arch,
                                            description.os_release_name, description.environment, config,
                                            description.deprecated));
  releases.push_back(release);
}
