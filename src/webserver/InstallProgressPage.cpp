/*
 * Serves the install-progress page: after the access check it asks the back end for get_progress,
 * then walks the answer's top-level elements from the first one returned. Each products element
 * gives one table row per product through renderProductProgressRow(), which appends to
 * products_status, and a console element fills console_content. While any product is waiting or in
 * progress, successor_visibility is set to hide that part; the filled variables then go into
 * templates/install_progress.html.
 */
#include <tinyxml.h>

#include <cstring>

#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// An empty string leaves the element shown; otherwise a display:none style hides it.
std::string hidden(bool visible) { return visible ? "" : " style=\"display: none\""; }

}  // namespace

// Returns the row's status ("" when the product is left out).
std::string renderProductProgressRow(const TiXmlElement* product, TemplateVars& vars) {
  const char* id = product->Attribute("id");
  const char* name = product->Attribute("name");
  const char* action = product->Attribute("action");
  const char* version = product->Attribute("version");
  const char* codename = product->Attribute("codename");
  // A product missing any of the five attributes, or with no child node, adds no row and reports
  // "".
  if (!id || !name || !action || !version || !codename || product->FirstChild() == nullptr) return "";
  const TiXmlElement* last = nullptr;
  // Only the last progress element counts: with waiting then started, the row shows started.
  for (const TiXmlElement* p = product->FirstChildElement("progress"); p; p = p->NextSiblingElement("progress"))
    last = p;
  const char* st = last ? last->Attribute("status") : nullptr;
  if (st == nullptr) return "";
  const std::string status = st;
  // Catalogue texts are text in the page; the id also names elements and an address.
  const std::string i = textToHtml(id);
  std::string iconId;
  // Letters, digits and "-_." stay and other bytes become "%" and two uppercase hex digits, so "a
  // b" goes into the icon address as "a%20b".
  for (unsigned char c : std::string(id)) {
    static const char hex[] = "0123456789ABCDEF";
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
      iconId += static_cast<char>(c);
    } else {
      iconId += '%';
      iconId += hex[c >> 4];
      iconId += hex[c & 15];
    }
  }
  std::string row = "        <tr>\n          <th><div class=\"product\" style=\"background-image: url('/get_enabled_product_icon?prod_id=" +
                    iconId + "');\">" + textToHtml(name) + " " + textToHtml(codename) + " <span>" +
                    Messages::getMessage("web_product_version") + " " + textToHtml(version) + "</span></div></th>\n";
  row += "          <td>\n";
  // Five status elements share the id prefix; each is shown only for its own status (waiting,
  // completed, failed, started, in_progress), so any other status shows none of them.
  row += "            <span id=\"" + i + "_waiting\" class=\"note-wait\"" + hidden(status == "waiting") + ">" +
         Messages::getMessage("web_progress_waiting") + "</span>\n";
  row += "            <span id=\"" + i + "_ok\" class=\"note-ok\"" + hidden(status == "completed") + ">&nbsp;</span>\n";
  row += "            <span id=\"" + i + "_error\" class=\"note-error\"" + hidden(status == "failed") + ">&nbsp;</span>\n";
  row += "            <span id=\"" + i + "_inprogress\" class=\"note-wait\"" + hidden(status == "started") + ">" +
         Messages::getMessage("web_inprogress") + "</span>\n";
  // The gauge's ids carry the same prefix; it starts at 0% filled and 100% empty.
  row += "            <table id=\"" + i + "_progress\" class=\"gauge\" width=\"100%\" cellspacing=\"0\"" +
         hidden(status == "in_progress") + "><tr>\n";
  row += "              <td><img id=\"" + i + "_start_image_empty\" src=\"images/gauge/begin-empty.gif\" alt=\"\">"
         "<img id=\"" + i + "_start_image_filled\" src=\"images/gauge/begin-filled.gif\" alt=\"\" style=\"display: none\"></td>\n";
  row += "              <td id=\"" + i + "_filled_part\" class=\"bar-filled\" width=\"0%\"><img id=\"" + i +
         "_empty_half1\" src=\"images/gauge/empty.gif\" alt=\"0% completed\"><img id=\"" + i +
         "_filled_half1\" src=\"images/gauge/fill.gif\" alt=\"0% completed\" style=\"display: none\"></td>\n";
  row += "              <td id=\"" + i + "_empty_part\" class=\"bar-empty\" width=\"100%\"><img id=\"" + i +
         "_empty_half2\" src=\"images/gauge/empty.gif\" alt=\"100% to go\"><img id=\"" + i +
         "_filled_half2\" src=\"images/gauge/fill.gif\" alt=\"100% to go\" style=\"display: none\"></td>\n";
  row += "              <td><img id=\"" + i + "_end_image_empty\" src=\"images/gauge/end-empty.gif\" alt=\"\">"
         "<img id=\"" + i + "_end_image_filled\" src=\"images/gauge/end-filled.gif\" alt=\"\" style=\"display: none\"></td>\n";
  row += "            </tr></table>\n          </td>\n        </tr>\n";
  // Rows build up in products_status in the order the products come.
  vars["products_status"] += row;
  return status;
}

void installProgressPage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  try {
    first = exchangeWithBackend(arg, answer,
                                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request>  <command "
                                "value=\"get_progress\" /></request>",
                                status, warnings, nullptr);
  } catch (const error& e) {
    errorText = e.text();
    first = nullptr;
  }
  // For these two statuses no page is sent here.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  setVersionVar(vars);
  vars["products_status"] = "";
  bool running = false;
  if (first != nullptr) {
    vars["progress_caption"] = Messages::getMessage("web_progress_caption");
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
      if (std::strcmp(e->Value(), "products") == 0) {
        for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
          const std::string s = renderProductProgressRow(p, vars);
          // Every product is rendered even after one is found running; a missing status gives ""
          // and leaves the flag unchanged.
          running = running || s == "waiting" || s == "in_progress";
        }
      } else if (std::strcmp(e->Value(), "console") == 0) {
        const char* text = e->GetText();
        // A console element with no text sets the variable to empty.
        vars["console_content"] = text ? text : "";
      }
    }
  }
  if (running) vars["successor_visibility"] = "style=\"display:none\"";
  setErrorMessageVar(vars, warnings, errorText);
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/install_progress.html");
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}
