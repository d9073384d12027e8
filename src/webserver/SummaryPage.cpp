/*
 * Builds the summary page: one table row per product in the back end's releases answer, plus the
 * state of the three operation links above the table. summaryPage gates access and asks the back
 * end for the releases list. Unless the answer is an error or a self-upgrade notice, it hands the
 * "products" element to renderSummaryRows, which calls renderSummaryRow for each product. Each row
 * adds bits to a shared flags word that decides which of the install/upgrade, add/remove
 * components and update links are live. The rows and those choices become variables of the
 * embedded summary template.
 */
#include <tinyxml.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Version.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// These are the bits of the flags word that renderSummaryRow fills and summaryPage reads to enable
// the operation links. They are distinct powers of two, so one product can set several.
enum : uint32_t {
  canInstallOrUpgrade = 1,
  canUpdate = 2,
  hasComponentsToAdd = 4,
  canRemoveComponents = 8,
};

// Catalogue texts are text in the page, never markup.
std::string html(const std::string& text) { return textToHtml(text); }

bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

// rpm order; a version text the parser refuses compares by its text.
int compareVersions(const std::string& a, const std::string& b) {
  // Version parses and compares in rpm order; if either text fails to parse, the thrown error
  // switches to a plain text comparison.
  try {
    const Version va(a), vb(b);
    return va.compare(&vb);
  } catch (const error&) {
    // Maps the text comparison to -1, 0 or 1: "abc" against "abd" gives -1, equal texts give 0.
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0;
  }
}

// Holds the best release of one kind for a product. present tells an empty slot from a filled one,
// so the first release found always fills it.
struct Offer {
  bool present = false;
  std::string version, codename, detailsUrl;
};

std::string offerLine(const std::string& name, const Offer& o) {
  std::string s = " <span>" + html(name) + " ";
  if (!o.codename.empty()) s += html(o.codename) + " ";
  s += html(o.version);
  // The details link is added only for an http or https address, and it is escaped like the other
  // texts.
  if (!o.detailsUrl.empty() && isWebAddress(o.detailsUrl))
    s += " <a href=\"" + html(o.detailsUrl) + "\" target=\"_blank\">" + Messages::getMessage("web_prodversion_details") +
         "</a>";
  return s + "</span>";
}

// Percent-escapes a value for a query string; callers then also HTML-escape the result because it
// sits inside an attribute.
std::string urlQueryValue(const std::string& v) { return SourceUrl::percentEscaped(v); }

// The catalogue could not be read from the source: the products cannot be
// listed and nothing can be done until it can.  "Try reconnecting" loads the
// page again, which has the back end try the source again.
std::string serverWarning() {
  const auto m = [](const char* key) { return Messages::getMessage(key); };
  return "<div class=\"msg-warning\">" + m("web_warn_server") + "<br /><a href=\"summary.html\">" +
         m("web_try_reconnect") + "</a> " + m("web_warn_server_or") + " <a href=\"preferences.html\">" +
         m("web_check_settings") + "</a>" + m("web_warn_server_end") + "</div>\n";
}

}  // namespace

// Appends one product's row to rows and ORs its operation bits into flags. A product without name
// or id adds neither a row nor bits. So does a product with any release lacking id, action,
// version or codename, because own is merged into flags only after every release was read. The
// highest "upgrade" release is offered. An "update" at the installed version only sets a note;
// otherwise the highest update is offered.
void renderSummaryRow(const TiXmlElement* product, std::string& rows, uint32_t& flags) {
  const char* name = product->Attribute("name");
  const char* id = product->Attribute("id");
  if (name == nullptr || id == nullptr) return;
  const char* cv = product->Attribute("current_version");
  // A product counts as installed only by having a current_version attribute; that value is then
  // compared against every release.
  const bool installed = cv != nullptr;
  const std::string current = cv ? cv : "";
  std::string installedCodename, site;
  Offer upgrade, update;
  bool updateOfInstalled = false;
  uint32_t own = 0;
  for (const TiXmlElement* child = product->FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (std::strcmp(child->Value(), "product_site") == 0) {
      if (const char* src = child->Attribute("src")) site = src;
      continue;
    }
    if (std::strcmp(child->Value(), "releases") != 0) continue;
    for (const TiXmlElement* r = child->FirstChildElement("release"); r; r = r->NextSiblingElement("release")) {
      const char* rid = r->Attribute("id");
      const char* action = r->Attribute("action");
      const char* version = r->Attribute("version");
      const char* codename = r->Attribute("codename");
      if (!rid || !action || !version || !codename) return;  // the whole product is left out
      // Equality is decided by compareVersions, so it uses rpm order, or text order when either
      // version fails to parse.
      const bool isInstalled = installed && compareVersions(version, current) == 0;
      if (isInstalled) installedCodename = codename;
      const char* details = r->Attribute("details_url");
      // offer copies the release's attributes; a missing details_url becomes empty, which
      // offerLine then leaves unlinked.
      auto offer = [&]() { return Offer{true, version, codename, details ? details : ""}; };
      auto installedCheck = [&]() {
        if (!isInstalled) return;
        const char* n = r->Attribute("num_of_not_installed_components");
        // strtol of a non-number gives 0, so only a positive count sets the bit; for an installed
        // release, only "update" and "up2date" actions reach this check.
        if (n && std::strtol(n, nullptr, 10) > 0) own |= hasComponentsToAdd;
        const char* u = r->Attribute("uninstall_support");
        if (u && std::strcmp(u, "true") == 0) own |= canRemoveComponents;
      };
      if (std::strcmp(action, "upgrade") == 0) {
        own |= canInstallOrUpgrade;
        // With upgrades 2.0 then 3.0, the first fills the empty slot and 3.0 replaces it as
        // greater, so the row offers 3.0.
        if (!upgrade.present || compareVersions(version, upgrade.version) > 0) upgrade = offer();
      } else if (std::strcmp(action, "update") == 0) {
        own |= canUpdate;
        // An update at the installed version is not offered as a version but shown as the general
        // update-available note.
        if (isInstalled)
          updateOfInstalled = true;
        else if (!update.present || compareVersions(version, update.version) > 0)
          update = offer();
        installedCheck();
      } else if (std::strcmp(action, "up2date") == 0) {
        installedCheck();
      }
    }
  }
  flags |= own;
  std::string row = "<tr>\n          <th>";
  if (installed) {
    // The product id is percent-escaped for the query and then HTML-escaped for the attribute.
    row += "<div class=\"product\" style=\"background-image: url('/get_enabled_product_icon?prod_id=" +
           html(urlQueryValue(id)) + "');\">" + html(name);
    if (!installedCodename.empty()) row += " " + html(installedCodename);
    row += " <span>" + Messages::getMessage("web_product_version") + " " + html(current);
  } else {
    // Any product that is not installed enables the install link, even with no upgrade release
    // listed.
    flags |= canInstallOrUpgrade;
    row += "<div class=\"product disabled\" style=\"background-image: url('/get_disabled_product_icon?prod_id=" +
           html(urlQueryValue(id)) + "');\">" + html(name) + " <span class=\"status\">" +
           Messages::getMessage("web_product_not_installed");
  }
  row += "</span></div></th>\n          <td>";
  // The heading appears once above both offers; a "<br />" separates them only when both exist.
  if (upgrade.present || update.present)
    row += "<span class=\"note\">" + Messages::getMessage("web_product_upgrade_avail") + "</span>";
  if (upgrade.present) {
    row += offerLine(name, upgrade);
    if (update.present) row += "<br />";
  }
  if (update.present) row += offerLine(name, update);
  if (updateOfInstalled) {
    if (upgrade.present || update.present) row += "<br />";
    row += "<span class=\"note\">" + Messages::getMessage("web_product_update_avail") + "</span>";
  }
  // The product site link is given only for products not installed, and only for an http or https
  // address.
  if (!installed && !site.empty() && isWebAddress(site))
    row += "<a href=\"" + html(site) + "\" target=\"_blank\">" + Messages::getMessage("web_product_details") + "</a>";
  row += "</td>\n        </tr>";
  rows += row;
}

void renderSummaryRows(const TiXmlElement* products, std::string& rows, uint32_t& flags) {
  for (const TiXmlElement* p = products->FirstChildElement("product"); p; p = p->NextSiblingElement("product"))
    renderSummaryRow(p, rows, flags);
}

// Answers "/summary.html". A back-end error is caught and its text becomes the page's error
// message; a repository-class error also adds the reconnect warning.
void summaryPage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  const std::string request = releasesListRequest();

  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  bool unreachable = false;
  try {
    first = exchangeWithBackend(arg, answer, request, status, warnings, nullptr);
  } catch (const error& e) {
    errorText = e.text();
    unreachable = e.errorClass == error::CLASS_REPOSITORY;
  }
  // For these two statuses this handler sends nothing more.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  const bool selfUpgrade = status == "prepare_self_upgrade" || status == "start_self_upgrade";
  if (selfUpgrade) {
    std::string box = "<h2 style=\"margin-top: 10%; margin-bottom: 10%; text-align: center;\">" +
                      Messages::getMessage(status == "prepare_self_upgrade" ? "web_selfupgrade_prepare"
                                                                            : "web_selfupgrade_ready") +
                      "</h2>";
    appendSelfUpgradeNote(box);
    // The self-upgrade box goes out through the warnings list, and no products are listed while it
    // is shown.
    warnings.push_back(box);
    // The language as the list of languages names it ("de_DE", not "de_DE.UTF-8").
    vars["meta_refresh"] = "<meta http-equiv=\"refresh\" content=\"5; url='/summary.html?locale=" +
                           html(urlQueryValue(beforeFirstDot(Messages::getLocale()))) + "'\">";
  }
  setVersionVar(vars);
  uint32_t flags = 0;
  std::string rows;
  // Rows come only from an answer without error, and only the first "products" sibling is read.
  if (errorText.empty() && !selfUpgrade) {
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
      if (std::strcmp(e->Value(), "products") == 0) {
        renderSummaryRows(e, rows, flags);
        break;
      }
    }
    if (!rows.empty()) {
      vars["web_products_summary"] = Messages::getMessage("web_products_summary");
    } else {
      // With no product rows, the system description printed by Opsys replaces the first "%s" of
      // the no-releases message; a message without "%s" is shown unchanged.
      std::ostringstream os;
      Opsys().print(os);
      std::string text = Messages::getMessage("web_releases_no_avail");
      const size_t at = text.find("%s");
      if (at != std::string::npos) text.replace(at, 2, os.str());
      warnings.push_back(text);
    }
  }
  // When a bit is set, the operation gets an opening link and its closing tag; when it is not, the
  // operation gets the " disabled" status text instead.
  if (flags & canInstallOrUpgrade) {
    vars["iu_product_link"] = "<a href=\"iup.html\">";
    vars["iu_operation_link_end"] = "</a>";
  } else {
    vars["iu_operation_status"] = " disabled";
  }
  if (flags & (hasComponentsToAdd | canRemoveComponents)) {
    vars["a_component_link"] = "<a href=\"add_components.html\">";
    vars["ac_operation_link_end"] = "</a>";
  } else {
    vars["ac_operation_status"] = " disabled";
  }
  if (flags & canUpdate) {
    vars["u_component_link"] = "<a href=\"update_components.html\">";
    vars["uc_operation_link_end"] = "</a>";
  } else {
    vars["uc_operation_status"] = " disabled";
  }
  // The remove bit also switches the component labels from add wording to add/remove wording.
  const bool remove = (flags & canRemoveComponents) != 0;
  vars["web_add_remove_components"] = Messages::getMessage(remove ? "web_add_remove_components" : "web_add_components");
  vars["web_add_remove_components_rem"] =
      Messages::getMessage(remove ? "web_add_remove_components_rem" : "web_add_components_rem");
  vars["products_summary"] = rows;
  vars["csrf_token"] = getCsrfToken();
  setErrorMessageVar(vars, warnings, errorText);
  // This is appended after setErrorMessageVar so the reconnect warning follows the error text.
  if (unreachable) vars["error_message"] += serverWarning();
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/summary.html");
  // Without the embedded template, only the headers go out before the output is ended.
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}
