// The selectors of the command syntax, interpreted against the catalogue:
// product ids, release tiers, release ids and versions.
#include <algorithm>
#include <set>

#include "catalogue/BuildManager.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// Sorts the free words of the command line into product ids, release tiers, release ids and
// versions by matching them against the values the catalogue actually holds. It then fills the
// selector fields and dispatches to a per-command method that turns them into query commands,
// product actions and release selectors. interpretSelectors is the entry point: it must run after
// the tier settings are known, and the select methods read prod_id_selector, rel_id_selector,
// version_selector and releaseTiersDefault as it leaves them. resolveVersionSelector turns a
// version into a release id for the commands that need an exact release.
const char kMainProduct[] = "korvu";

// Renders each item quoted and preceded by a space, for debug logs; for example {"a","b"} gives "
// 'a' 'b'" and an empty set gives "".
template <class C>
std::string quotedItems(const C& items) {
  std::string out;
  for (const std::string& item : items) out += " '" + item + "'";
  return out;
}

// Joins items with ", " for error texts; for example {"x","y"} gives "x, y".
template <class C>
std::string joined(const C& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// A user error of two lines: the already formatted first text, then the catalogue message named by
// secondKey, usually a hint on how to fix the selectors.
error selectorError(const std::string& first, const char* secondKey) {
  return error(error::CLASS_USER, 1, 1, 2) << first << Messages::getMessage(secondKey);
}

error userError(const std::string& text) { return error(error::CLASS_USER, 1, 1, 2) << text; }

// True only when the option exists, holds a value and that value is a true bool; an absent switch
// counts as off.
bool switchOn(const boost::program_options::variables_map& vm, const char* name) {
  auto it = vm.find(name);
  return it != vm.end() && !it->second.empty() && it->second.as<bool>();
}

// True only when the option was given explicitly; a value filled in from its default does not
// count.
bool present(const boost::program_options::variables_map& vm, const char* name) {
  auto it = vm.find(name);
  return it != vm.end() && !it->second.defaulted();
}

// Releases without a product yield the empty id, so they add "" to the valid product ids.
std::string productOf(const ReleasePtr& release) { return release->prod() ? release->prod()->id : std::string(); }

}  // namespace

// Replaces the tier filter wholesale and clears releaseTiersDefault, which the select methods test
// to decide whether the user asked for specific tiers.
void Options::setReleaseTierList(const std::list<std::string>& tiers) {
  releaseTiers = tiers;
  releaseTiersDefault = false;
}

// Builds the sets of valid values from every catalogue release, classifies each selector, enforces
// at most one product id, one release id and one version, and that a release id and a version are
// never given together. It then applies the tiers and runs the command's selection.
void Options::interpretSelectors(const BuildManager& catalogue) {
  std::set<std::string> productIds, tiers, releaseIdSet, versions;
  for (const ReleasePtr& release : catalogue.releases) {
    productIds.insert(productOf(release));
    releaseIdSet.insert(release->id);
    versions.insert(release->version.toString());
    // A release with no tiers is listed under the default tier, so naming the default tier still
    // matches it.
    if (release->tiers.getNames().empty()) tiers.insert(ReleaseTiers::defaultTier);
    for (const std::string& tier : release->tiers.getNames()) tiers.insert(tier);
  }
  const std::string prefix = "Options::interpretSelectors(): ";
  Log(Log::LEVEL_DEBUG, true) << prefix << "valid product ids:" << quotedItems(productIds);
  Log(Log::LEVEL_DEBUG, true) << prefix << "valid tags (tiers):" << quotedItems(tiers);
  Log(Log::LEVEL_DEBUG, true) << prefix << "valid release ids:" << quotedItems(releaseIdSet);
  Log(Log::LEVEL_DEBUG, true) << prefix << "valid versions:" << quotedItems(versions);

  std::list<std::string> prodIds, tags, relIds, vers;
  for (const std::string& selector : selectors) {
    const bool isProduct = productIds.count(selector) > 0;
    // "all" is always accepted as a tier even when no release carries it; it is handled as a
    // filter reset below.
    const bool isTier = tiers.count(selector) > 0 || selector == "all";
    const bool isRelease = releaseIdSet.count(selector) > 0;
    const bool isVersion = versions.count(selector) > 0;
    // Each selector must name exactly one kind; for example, a word that is both a release id and
    // a version is ambiguous and fails here.
    const int kinds = isProduct + isTier + isRelease + isVersion;
    if (kinds == 0)
      throw selectorError((formatMessage("err_opt_selector_no_match") % selector).str(), "err_opt_selector_use_list");
    if (kinds > 1)
      throw selectorError((formatMessage("err_opt_selector_ambigous") % selector).str(), "err_opt_selector_use_list");
    (isProduct ? prodIds : isTier ? tags : isRelease ? relIds : vers).push_back(selector);
  }
  Log(Log::LEVEL_DEBUG, true) << prefix << "classified selectors: "
                              << "prod_ids = (" << quotedItems(prodIds) << "), tags = (" << quotedItems(tags) << "), "
                              << "rel_ids = (" << quotedItems(relIds) << "), versions = (" << quotedItems(vers) << ")";

  // Several tags are allowed and kept together as a list, but the other three kinds may each
  // appear only once.
  if (prodIds.size() > 1)
    throw selectorError((formatMessage("err_opt_selector_multiple_prod_ids") % joined(prodIds)).str(),
                        "err_opt_selector_only_one");
  if (relIds.size() > 1)
    throw selectorError((formatMessage("err_opt_selector_multiple_rel_ids") % joined(relIds)).str(),
                        "err_opt_selector_only_one");
  if (vers.size() > 1)
    throw selectorError((formatMessage("err_opt_selector_multiple_versions") % joined(vers)).str(),
                        "err_opt_selector_only_one");
  // A version is itself turned into a release id later, so giving both would leave two competing
  // exact releases.
  if (!relIds.empty() && !vers.empty())
    throw selectorError((formatMessage("err_opt_selector_rel_id_and_version") % relIds.front() % vers.front()).str(),
                        "err_opt_selector_only_one");
  if (prodIds.size() == 1) prod_id_selector = prodIds.front();
  if (relIds.size() == 1) rel_id_selector = relIds.front();
  if (vers.size() == 1) version_selector = vers.front();
  Log(Log::LEVEL_DEBUG, true) << prefix << "prod_id_selector=" << prod_id_selector << ", "
                              << "rel_id_selector=" << rel_id_selector << ", "
                              << "version_selector=" << version_selector;

  // "all" wins over any other tags given with it and clears the tier filter; otherwise the tags
  // replace it, which also marks the tiers as user-chosen before the select methods run.
  if (std::find(tags.begin(), tags.end(), "all") != tags.end())
    setReleaseTiers("");
  else if (!tags.empty())
    setReleaseTierList(tags);

  // Commands other than these five get no selection here, but still pass through the adjustment
  // and check below.
  if (command == "list")
    selectList(catalogue);
  else if (command == "install")
    selectInstall(catalogue);
  else if (command == "upgrade")
    selectUpgrade(catalogue);
  else if (command == "update")
    selectUpdate(catalogue);
  else if (command == "add" || command == "remove")
    selectAddRemove(catalogue);

  if (!command.empty()) {
    adjustTiersForWebService();
    checkConsistency();
  }
}

// Turns version_selector into rel_id_selector by looking the version up within the selected
// product; it does nothing when no version was given.
void Options::resolveVersionSelector(const BuildManager& catalogue) {
  if (version_selector.empty()) return;
  // Versions are only unique within one product, so a version without a product id is refused
  // rather than guessed.
  if (prod_id_selector.empty())
    throw userError((formatMessage("err_opt_version_requires_prod_id") % version_selector).str());
  ReleasePtr release = catalogue.getRelease(prod_id_selector, version_selector);
  if (!release)
    throw userError(
        (formatMessage("err_opt_no_rel_for_version_in_prod_id") % version_selector % prod_id_selector).str());
  // Overwriting is harmless because interpretSelectors has already refused a release id together
  // with a version.
  rel_id_selector = release->id;
}

namespace {

// The only installed product, "" with several; none is the error.
std::string onlyInstalledProduct(const std::vector<std::string>& installed, bool severalIsError) {
  if (installed.empty()) throw userError(Messages::getMessage("err_opt_no_installed_prods"));
  if (installed.size() == 1) return installed.front();
  if (severalIsError) throw userError((formatMessage("err_opt_need_prod_id") % joined(installed)).str());
  return "";
}

}  // namespace

// add and remove work on the currently installed release of one product, so version, release id
// and tier selectors are all refused.
void Options::selectAddRemove(const BuildManager& catalogue) {
  if (!version_selector.empty() || !rel_id_selector.empty() || !releaseTiersDefault)
    throw userError((formatMessage("err_opt_only_prod_id_selector") % command).str());
  // Without a product id the single installed product is used; several installed products make the
  // choice an error that lists them.
  if (prod_id_selector.empty()) prod_id_selector = onlyInstalledProduct(catalogue.getInstalledProductIds(), true);
  setProductAction(prod_id_selector, command, PA_COMPONENTS);
  addReleaseSelector(command, RS_CURRENT, prod_id_selector, "");
  ProductRequest& request = productRequests[prod_id_selector];
  (command == "add" ? request.installComponents : request.removeComponents) =
      getListOption(parsedOptions, "components");
}

// Updates installed products in place; with panel-only it is restricted to kMainProduct and to its
// components of the class "aspect=panel".
void Options::selectUpdate(const BuildManager& catalogue) {
  const bool panelOnly = switchOn(parsedOptions, "panel-only");
  if (panelOnly) {
    // panel-only fills in kMainProduct when no product was named, and refuses any other named
    // product.
    if (prod_id_selector.empty() || prod_id_selector == kMainProduct)
      prod_id_selector = kMainProduct;
    else
      throw userError((formatMessage("err_opt_panel_only_requires_korvu") % kMainProduct % prod_id_selector).str());
  }
  if (!version_selector.empty() || !rel_id_selector.empty() || !releaseTiersDefault)
    throw userError((formatMessage("err_opt_only_prod_id_selector") % command).str());
  const std::vector<std::string> installed = catalogue.getInstalledProductIds();
  // Passing false means several installed products yield "", which below selects all of them; for
  // example, with "a" and "b" installed and no product id, both are updated.
  if (prod_id_selector.empty()) prod_id_selector = onlyInstalledProduct(installed, false);
  const std::vector<std::string> products =
      prod_id_selector.empty() ? installed : std::vector<std::string>{prod_id_selector};
  for (const std::string& product : products) {
    setProductAction(product, command, PA_UPGRADE_INSTALLED);
    addReleaseSelector(command, RS_CURRENT, product, "");
    if (panelOnly) productRequests[product].componentClasses = {"aspect=panel"};
  }
}

// Upgrades to an exact release when one is named by id or by version, otherwise to the latest
// release of the chosen tiers; with no tiers chosen it only lists what is available.
void Options::selectUpgrade(const BuildManager& catalogue) {
  const std::vector<std::string> installed = catalogue.getInstalledProductIds();
  std::string product = prod_id_selector;
  // The single installed product stands in for a missing product id, but only locally:
  // prod_id_selector itself is left unchanged.
  if (product.empty() && installed.size() == 1) product = installed.front();

  ReleasePtr release;
  if (!rel_id_selector.empty()) {
    release = catalogue.getRelease(rel_id_selector);
    if (!release) throw userError((formatMessage("err_opt_no_rel_id") % rel_id_selector).str());
  } else if (!version_selector.empty() && !product.empty()) {
    release = catalogue.getRelease(product, version_selector);
    if (!release)
      throw userError((formatMessage("err_opt_no_rel_for_version_in_prod_id") % version_selector % product).str());
  }
  if (release) {
    setQueryCommand(command, QC_INSTALL);
    // The product comes from the release itself, so a release id upgrades its own product even
    // when another product id was given.
    setProductAction(productOf(release), command, PA_UPGRADE_INSTALLED);
    addReleaseSelector(command, RS_ID, productOf(release), release->id);
    releaseIds.push_back(release->id);
  } else if (releaseTiersDefault) {
    if (!product.empty()) {
      setQueryCommand(command, QC_RELEASES);
      addReleaseSelector(command, RS_CURRENT, product, "");
    } else {
      setQueryCommand(command, QC_PRODUCTS);
    }
  } else if (!product.empty()) {
    // User-chosen tiers with a known product mean upgrading to the newest release within those
    // tiers.
    setQueryCommand(command, QC_INSTALL);
    setProductAction(product, command, PA_UPGRADE_INSTALLED);
    addReleaseSelector(command, RS_LATEST, product, "");
  } else {
    setQueryCommand(command, QC_PRODUCTS);
  }
  // dry-run changes only an install query into a package listing; listing queries stay as they
  // are.
  if (switchOn(parsedOptions, "dry-run") && queryCommand == QC_INSTALL) queryCommand = QC_SHOW_PACKAGES;
}

// Installs an exact release when one was named, otherwise the latest release of the product, by
// preset, by component list, or as a "Custom" installation.
void Options::selectInstall(const BuildManager& catalogue) {
  // This runs before the product defaults to kMainProduct, so a version selector still needs an
  // explicit product id.
  resolveVersionSelector(catalogue);
  if (prod_id_selector.empty()) prod_id_selector = kMainProduct;
  if (!rel_id_selector.empty()) {
    addReleaseSelector(command, RS_ID, prod_id_selector, rel_id_selector);
    releaseIds.push_back(rel_id_selector);
  } else {
    addReleaseSelector(command, RS_LATEST, prod_id_selector, "");
  }
  // A preset picks the installation type, and with and without adjust its component set.
  if (present(parsedOptions, "preset")) {
    setProductAction(prod_id_selector, command, PA_INSTALL_TYPE);
    ProductRequest& request = productRequests[prod_id_selector];
    request.installationType = parsedOptions["preset"].as<std::string>();
    request.installComponents = getListOption(parsedOptions, "with");
    request.removeComponents = getListOption(parsedOptions, "without");
  } else if (!present(parsedOptions, "components")) {
    setProductAction(prod_id_selector, command, PA_INSTALL_TYPE);
    productRequests[prod_id_selector].installationType = "Custom";
  } else {
    setProductAction(prod_id_selector, command, PA_COMPONENTS);
    productRequests[prod_id_selector].installComponents = getListOption(parsedOptions, "components");
  }
  // Each word of options is parsed as a setting line such as "name=value" and stored under the
  // selected product.
  auto words = parsedOptions.find("options");
  if (words != parsedOptions.end())
    for (const std::string& word : words->second.as<std::vector<std::string>>())
      setComponentOption(prod_id_selector, word);
}

// Lists the components or presets of one exact release, or else the releases of a product, or the
// products.
void Options::selectList(const BuildManager& catalogue) {
  if (!rel_id_selector.empty() || !version_selector.empty()) {
    // A release id passes through unchanged; a version becomes a release id and needs a product
    // id.
    resolveVersionSelector(catalogue);
    addReleaseSelector(command, RS_ID, prod_id_selector, rel_id_selector);
    releaseIds.push_back(rel_id_selector);
    setQueryCommand(command, switchOn(parsedOptions, "presets") ? QC_INSTALL_TYPES : QC_COMPONENTS);
    return;
  }
  // These switches describe the contents of a single release, so without an exact release they are
  // an error.
  if (switchOn(parsedOptions, "presets") || switchOn(parsedOptions, "components") || switchOn(parsedOptions, "options"))
    throw userError(Messages::getMessage("err_opt_list_requires_exact_release"));
  // Chosen tiers only make sense for a product's releases, so kMainProduct is listed when no
  // product was named.
  if (!releaseTiersDefault && prod_id_selector.empty()) prod_id_selector = kMainProduct;
  if (prod_id_selector.empty()) {
    setQueryCommand(command, QC_PRODUCTS);
  } else {
    setQueryCommand(command, QC_RELEASES);
    addReleaseSelector(command, RS_CURRENT, prod_id_selector, "");
  }
}
