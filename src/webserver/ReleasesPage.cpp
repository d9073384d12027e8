/*
 * Builds the release selection page and handles the form it posts. releasesPage sends the releases
 * list request through exchangeWithBackend, passing postReleaseSelection as the callback that
 * turns a posted form into a selection command. Each product of the first "products" element goes
 * to renderProductRow, which keeps only releases newer than the installed version and picks a
 * default. That row's HTML and script fragments are appended to shared TemplateVars keys, and
 * those keys fill the embedded releases.html template. A best-with notice is rendered only when
 * the status is "warning".
 */
#include <tinyxml.h>

#include <cstdio>
#include <cstring>
#include <list>
#include <memory>

#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Version.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// typeNames and typeDescriptions are parallel, and typeCount equals their length. They are filled
// only for products with no installed version.
struct ReleaseEntry {
  std::string id, version, name, displayTag;
  bool selected = false;
  int typeCount = 0;
  std::vector<std::string> typeNames, typeDescriptions;
};

// If either text fails to parse as a Version, the strings are compared in plain character order
// instead. Callers test only the sign of the result.
int compareVersions(const std::string& a, const std::string& b) {
  try {
    const Version va(a), vb(b);
    return va.compare(&vb);
  } catch (const error&) {
    // The fallback yields -1, or a bool converted to 0 or 1.
    return a.compare(b) < 0 ? -1 : a.compare(b) > 0;
  }
}

std::string html(const std::string& text) { return textToHtml(text); }

std::string attr(const TiXmlElement* e, const char* name) {
  const char* v = e->Attribute(name);
  return v ? v : "";
}

// Reads from the posted body. The buffer size caps the value's length, a negative result gives "",
// and the string is cut at its first NUL byte.
std::string formVar(RequestArg* arg, const std::string& name, size_t buffer) {
  std::string value(buffer, '\0');
  if (embhttp::embhttp_get_var(name.c_str(), arg->in.buf, arg->in.len, &value[0], static_cast<int>(buffer)) < 0)
    return "";
  value.resize(std::strlen(value.c_str()));
  return value;
}

std::string releaseLabel(const ReleaseEntry& r) {
  // With no name, version "2.1" and tag "beta", the label is "2.1 (beta)".
  std::string label = r.name.empty() ? r.version : r.name;
  if (!r.displayTag.empty()) label += " (" + r.displayTag + ")";
  return label;
}

}  // namespace

// The content of a single-quoted script string: quotes, backslashes, markup
// characters and line ends as escapes, so the text is safe in a script block
// and in an HTML attribute alike.
std::string jsQuoted(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    // Each listed character becomes a \xHH escape, so "O'Neil" gives O\x27Neil and a line break
    // gives \x0a. Bytes of 0x80 and above are copied unchanged.
    if (c == '\\' || c == '\'' || c == '"' || c == '<' || c == '>' || c == '&' || c < 0x20) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      out += b;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

// Appends to list, so several "releases" elements add up. Entries missing id, version or codename
// are skipped.
void parseReleases(const TiXmlElement* releases, const char* installedVersion, std::vector<ReleaseEntry>& list,
                   std::string& currentCodename) {
  for (const TiXmlElement* r = releases->FirstChildElement("release"); r; r = r->NextSiblingElement("release")) {
    const char* id = r->Attribute("id");
    const char* version = r->Attribute("version");
    const char* codename = r->Attribute("codename");
    if (!id || !version || !codename) continue;
    // With an installed version, only newer releases are kept. For an installed 2.0 and releases
    // 1.9, 2.0 and 2.1, only 2.1 is listed, and currentCodename comes from 2.0.
    if (installedVersion) {
      const int c = compareVersions(installedVersion, version);
      if (c == 0) currentCodename = codename;
      if (c >= 0) continue;
    }
    ReleaseEntry e;
    e.id = id;
    e.version = version;
    e.name = attr(r, "name");
    e.displayTag = attr(r, "display_tag");
    e.selected = attr(r, "selected") == "true";
    if (!installedVersion) {
      if (const TiXmlElement* types = r->FirstChildElement("installation_types")) {
        for (const TiXmlElement* t = types->FirstChildElement("type"); t; t = t->NextSiblingElement("type")) {
          const char* n = t->Attribute("name");
          const char* d = t->Attribute("description");
          // A type missing its name or its description is skipped, which keeps the two vectors in
          // step.
          if (!n || !d) continue;
          e.typeNames.push_back(n);
          e.typeDescriptions.push_back(d);
          ++e.typeCount;
        }
      }
    }
    list.push_back(std::move(e));
  }
}

// The first entry marked selected wins. Otherwise the highest version wins, an earlier entry keeps
// a tie, and an empty list gives null.
const ReleaseEntry* pickDefaultRelease(const std::vector<ReleaseEntry>& list) {
  const ReleaseEntry* best = nullptr;
  for (const ReleaseEntry& r : list)
    if (r.selected) return &r;
  for (const ReleaseEntry& r : list)
    if (best == nullptr || compareVersions(r.version, best->version) > 0) best = &r;
  return best;
}

// The choice is matched by address, so chosen must point into this same list for any option to be
// marked.
std::string renderReleaseOptions(const std::vector<ReleaseEntry>& list, const ReleaseEntry* chosen) {
  std::string out;
  for (const ReleaseEntry& r : list)
    out += "                    <option value=\"" + html(r.id) + "\"" + (&r == chosen ? " selected=\"\"" : "") + " >" +
           html(releaseLabel(r)) + "</option>\n";
  return out;
}

// Adds one switch case per typed release to install_type_choose, keyed by release id. It also adds
// one case per type to install_type_desc_set, keyed by "<release id>_<type name>". Releases
// without types add nothing.
void renderInstallTypeScript(const std::vector<ReleaseEntry>& list, TemplateVars& vars) {
  for (const ReleaseEntry& r : list) {
    if (r.typeCount == 0) continue;
    // operator[] creates the key if missing; releasesPage creates all these keys beforehand.
    std::string& choose = vars["install_type_choose"];
    choose += "\t\tcase '" + jsQuoted(r.id) + "':\n";
    for (const std::string& n : r.typeNames)
      choose += "\t\t\tinstTypes.options[instTypes.options.length] = new Option('" + jsQuoted(n) + "', '" +
                jsQuoted(n) + "');\n";
    choose += "\t\tbreak;\n";
    // The description is the catalogue's plain text: it is shown as text,
    // never parsed as markup (a description is not trusted to be harmless).
    std::string& desc = vars["install_type_desc_set"];
    for (size_t k = 0; k < r.typeNames.size(); ++k)
      desc += "\t\tcase '" + jsQuoted(r.id + "_" + r.typeNames[k]) +
              "':\n\t\t\tdocument.getElementById(prodId + '_itypes_desc').textContent = '" +
              jsQuoted(r.typeDescriptions[k]) + "';\n\t\tbreak;\n";
  }
}

// Renders nothing for a product missing id or name, or with no release newer than its installed
// version. Installed products get an upgrade select. Others get an install-version select, which
// is hidden behind a label when the chosen release has installation types; that case also adds a
// type select, a preview checkbox and a description cell.
void renderProductRow(const TiXmlElement* product, TemplateVars& vars) {
  const char* installed = product->Attribute("current_version");
  const bool selected = attr(product, "selected") == "true";
  const char* name = product->Attribute("name");
  const char* idText = product->Attribute("id");
  if (!idText || !name) return;
  const std::string id = idText;
  std::vector<ReleaseEntry> list;
  std::string currentCodename;
  for (const TiXmlElement* r = product->FirstChildElement("releases"); r; r = r->NextSiblingElement("releases"))
    parseReleases(r, installed, list, currentCodename);
  if (list.empty()) return;
  const ReleaseEntry* chosen = pickDefaultRelease(list);
  // chosen is never null here, because the list was checked for emptiness.
  const bool typed = chosen->typeCount > 0;
  const std::string hid = html(id), jid = jsQuoted(id);
  vars["recheck_calls"] += "\tprodSelect('" + jid + "');\n";
  std::string row = "        <tr id=\"row_" + hid + "\" >\n          <td class=\"select\"><input class=\"chbox\" type=\"checkbox\" ";
  if (selected) row += "checked=\"\" ";
  // When the default release has installation types, the product checkbox starts disabled.
  if (typed) row += "disabled=\"\" ";
  row += "value=\"" + hid + "\" id=\"checker_" + hid + "\" onclick=\"prodSelect('" + jid + "')\" /></td>\n";
  row += "          <td>\n            <div class=\"product\" style=\"background-image: url('" +
         std::string(installed ? "/get_enabled_product_icon" : "/get_disabled_product_icon") + "?prod_id=" +
         jsQuoted(id) + "');\">\n";
  row += "              <div><strong>" + html(name);
  if (!currentCodename.empty()) row += " " + html(currentCodename);
  row += "</strong></div>\n";
  if (installed)
    row += "              <div>" + Messages::getMessage("web_product_version") + " " + html(installed) + "</div>\n";
  row += "            </div>\n            <div class=\"select-product-install\">\n              <table cellspacing=\"0\">\n"
         "                <tr>";
  if (installed) {
    row += "                  <th>" + Messages::getMessage("web_upgrade_to") + "</th>\n                  <td>\n"
           "                    <select disabled=\"\" name=\"rel_" + hid + "\" id=\"rels_" + hid + "\">\n" +
           renderReleaseOptions(list, chosen) + "                    </select>\n                  </td>\n";
  } else {
    row += "                  <th>" + Messages::getMessage("web_install_version") +
           "</th>\n                  <td colspan=\"2\">\n";
    if (typed) row += "                    <label>" + html(releaseLabel(*chosen)) + "</label>\n";
    row += "                    <select disabled=\"\" name=\"rel_" + hid + "\" id=\"rels_" + hid + "\" " +
           (typed ? "hidden=\"\" " : "") + ">\n" + renderReleaseOptions(list, chosen) +
           "                    </select>\n                  </td>\n                </tr>\n";
    if (typed) {
      row += "                <tr>\n                  <th>" + Messages::getMessage("web_installation_type") +
             "</th>\n                  <td>\n                    <select disabled=\"\" name=\"itypes_" + hid +
             "\" id=\"itypes_" + hid + "\" onclick=\"setITypeDesc('" + jid + "')\"></select>\n                  </td>\n";
      // The script cases come from all of this product's releases, not only the chosen one.
      renderInstallTypeScript(list, vars);
      row += "                  <td class=\"preview\">\n                    <label>\n"
             "                      <input class=\"chbox\" type=\"checkbox\" disabled=\"\" value=\"true\" name=\"preview_" +
             hid + "\" id=\"preview_" + hid + "\" />\n                      " +
             Messages::getMessage("web_preview_components") + "\n                    </label>\n                  </td>\n"
             "                </tr>\n                <tr class=\"type-description\">\n                  <th>&nbsp;</th>\n"
             "                  <td colspan=\"2\" id=\"" + hid + "_itypes_desc\">Install the most used components</td>\n";
      // Only typed rows get setInstallationTypes on recheck; every row gets prodSelect.
      vars["recheck_calls"] += "\tsetInstallationTypes('" + jid + "');\n";
    }
  }
  row += "                </tr>\n              </table>\n            </div>\n          </td>\n        </tr>\n";
  vars["products_list"] += row;
  // The script builds a space-separated list of the checked product ids, which
  // postReleaseSelection later splits from "selected_products".
  vars["recheck_submit_code"] += "\tif (document.getElementById('checker_" + jid +
                                 "').checked) {\n\t\tsubmitDisabled = false;\n\t\tif (0 != selectedProducts.length)\n"
                                 "\t\t\tselectedProducts += ' ';\n\t\tselectedProducts += '" + jid + "';\n\t}\n\n";
}

// Products missing a description, a version or a "bestwith" child, or whose child lacks any of its
// three attributes, are left out. The intro and outro are written even when no item is listed.
void renderBestWithNotice(const TiXmlElement* info, TemplateVars& vars) {
  std::string box = "              <div class=\"msg-warning\">\n                <p>\n" +
                    Messages::getMessage("web_bestwith_intro") + "</p>\n              <ul>\n";
  for (const TiXmlElement* p = info->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
    const char* d = p->Attribute("description");
    const char* v = p->Attribute("version");
    const TiXmlElement* b = p->FirstChildElement("bestwith");
    if (!d || !v || !b) continue;
    const char* bd = b->Attribute("description");
    const char* bv = b->Attribute("version");
    const char* bi = b->Attribute("instead_of");
    if (!bd || !bv || !bi) continue;
    box += "                  <li>" + html(d) + " v." + html(v) + Messages::getMessage("web_works_better") + html(bd) +
           " v." + html(bv) + ".<br />" + Messages::getMessage("web_instead_of") + html(bd) + " v." + html(bi) +
           "</li>\n";
  }
  box += "                </ul>\n                " + Messages::getMessage("web_bestwith_outtro") + "\n              </div>\n";
  vars["bestwith_notice"] += box;
}

void postReleaseSelection(RequestArg* arg, std::string& answerText) {
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  root->LinkEndChild(command);
  auto* products = new TiXmlElement("products");
  root->LinkEndChild(products);
  // The feedback attribute is set only when the form posted the required flag as "1". An unchecked
  // box then gives "false".
  if (formVar(arg, "customer_feedback_required", 1024) == "1")
    products->SetAttribute("customer_feedback_enabled",
                           formVar(arg, "customer_feedback_enabled", 1024) == "1" ? "true" : "false");
  bool typed = false;
  // Ids with an empty "rel_<id>" value are skipped. The 1024, 64 and 16 buffer sizes cap each
  // field's length.
  for (const std::string& id : splitSpaceSeparated(formVar(arg, "selected_products", 1024))) {
    const std::string release = formVar(arg, "rel_" + id, 64);
    const std::string type = formVar(arg, "itypes_" + id, 64);
    const std::string preview = formVar(arg, "preview_" + id, 16);
    if (release.empty()) continue;
    auto* p = new TiXmlElement("product");
    p->SetAttribute("id", id);
    p->SetAttribute("release_id", release);
    if (!type.empty()) {
      p->SetAttribute("installation_type", type);
      typed = true;
    }
    p->SetAttribute("customize", preview == "true" ? "true" : "false");
    products->LinkEndChild(p);
  }
  // One product with an installation type switches the whole command to
  // installation_type_selection.
  command->SetAttribute("value", typed ? "installation_type_selection" : "product_selection");
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  request.Accept(&printer);
  // The back end's reply text is handed back through answerText with a newline after the request.
  answerText = askBackend(std::string(printer.CStr()) + "\n");
}

// mode 0 captions the page for product selection and any other mode for installation types. An
// exception from the exchange keeps its text for the error area, and the page is still rendered
// with no products.
void releasesPage(RequestArg* arg, int mode) {
  if (!checkAccess(arg)) return;
  const std::string request = releasesListRequest();

  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  try {
    first = exchangeWithBackend(arg, answer, request, status, warnings, postReleaseSelection);
  } catch (const error& e) {
    errorText = e.text();
    first = nullptr;
  }
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  // Every fragment key starts as an empty string so the template finds a value for each.
  for (const char* v : {"products_list", "recheck_calls", "recheck_submit_code", "install_type_choose",
                        "install_type_desc_set", "bestwith_notice"})
    vars[v] = "";
  setVersionVar(vars);
  if (status == "warning")
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
      if (std::strcmp(e->Value(), "bestwith_info") == 0) {
        renderBestWithNotice(e, vars);
        break;
      }
  bool anyProduct = false, feedback = false;
  // Only the first "products" element is used.
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
    if (std::strcmp(e->Value(), "products") != 0) continue;
    feedback = attr(e, "customer_feedback_required") == "true";
    for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
      anyProduct = true;
      renderProductRow(p, vars);
    }
    break;
  }
  // An empty products list warns that everything is installed when products existed but none
  // rendered a row, and that the list is empty otherwise.
  if (!vars["products_list"].empty())
    vars["page_caption"] = Messages::getMessage(mode == 0 ? "web_select_products" : "web_select_installation_types");
  else
    warnings.push_back(Messages::getMessage(anyProduct ? "web_products_allready_installed" : "releases_reporter_list_empty"));
  vars["csrf_token"] = getCsrfToken();
  setErrorMessageVar(vars, warnings, errorText);
  if (anyProduct && feedback)
    vars["customer_feedback_block"] =
        "<label for=\"customer_feedback_enabled\">\n  <div class=\"customer_feedback_block\">\n"
        "    <input type=\"hidden\" name=\"customer_feedback_required\" value=\"1\" />\n"
        "    <input type=\"checkbox\" id=\"customer_feedback_enabled\" name=\"customer_feedback_enabled\" value=\"1\" "
        "checked /> " + Messages::getMessage("web_customer_feedback") + "\n  </div>\n</label><br/>\n";
  // The text writes its line breaks as "\n" for the script: a real line break here.
  std::string confirmText = Messages::getMessage("web_iup_cancel_confirm");
  // Searching again from at + 1 starts just past the newline that replaced the two characters.
  for (size_t at = confirmText.find("\\n"); at != std::string::npos; at = confirmText.find("\\n", at + 1))
    confirmText.replace(at, 2, "\n");
  // jsQuoted turns each new line break into \x0a for the script string.
  vars["iup_cancel_confirm"] = jsQuoted(confirmText);
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/releases.html");
  // Without the embedded template only the headers go out before the output is marked complete.
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// The two routes differ only in the caption mode passed on.
void releasesPageMode0(RequestArg* arg) { releasesPage(arg, 0); }

void releasesPageMode1(RequestArg* arg) { releasesPage(arg, 1); }
