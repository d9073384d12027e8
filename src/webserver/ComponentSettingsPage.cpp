// "/cp.html": the settings that the components chosen for installation ask
// for.  The form is built here from the back end's settings answer: the
// fields, their frames and the small scripts that switch dependent fields on
// and off; the page posts every listed setting of every product back.
//
// Every back-end text is escaped for where it goes: values and names in
// attributes, names in text, ids in script strings; the generated function
// names carry the field name in an identifier-safe form.  Field names stay
// product id + "_" + setting id.  A password field never shows a value.

#include <tinyxml.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/FormFields.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// Caps passed to formField: kListLimit for the product list, kValueLimit for each parameter list
// and each setting value.
const size_t kListLimit = 1023;
const size_t kValueLimit = 2045;

// The first text of the first child element of that name; null without one.
const char* childText(const TiXmlElement* e, const char* name) {
  // GetText() also returns null when the child's first node is not text.
  const TiXmlElement* c = e->FirstChildElement(name);
  return c ? c->GetText() : nullptr;
}

bool isTextType(const std::string& type) {
  // These types get a plain text input; a type outside every branch of renderSetting renders
  // nothing, though its id is still added to the posted list.
  static const char* const types[] = {"integer", "string", "float", "email", "domain-name", "host-name", "path", "url"};
  for (const char* t : types)
    if (type == t) return true;
  return false;
}

class SettingsRenderer {
 public:
  // The renderer appends straight into the template variables held by `vars`, so it is only used
  // while `vars` lives.
  SettingsRenderer(TemplateVars& vars, const std::string& productId)
      : body(vars["components_settings"]), vars(vars), productId(productId), listed(vars["parameter_lists"]) {}

  // The children of a settings element in order; a group's children stand in its place.
  void renderList(const TiXmlElement* settings, std::string& out) {
    // A group has no frame of its own: its settings appear in line, in document order, at any
    // depth.
    for (const TiXmlElement* e = settings->FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (std::strcmp(e->Value(), "setting") == 0)
        renderSetting(e, out);
      else if (std::strcmp(e->Value(), "group") == 0)
        renderList(e, out);
    }
  }

  std::string& body;

 private:
  // For example, product "db" and setting "port" give "db_port", the same name that
  // postComponentSettings reads back.
  std::string fieldName(const std::string& id) const { return productId + "_" + id; }
  // scriptIdentifier turns the field name into a form that can appear inside a function name.
  std::string handlerName(const std::string& field) const { return "handleClick_" + scriptIdentifier(field); }

  static void frame(std::string& out, const std::string& name, const std::string& control, const TiXmlElement* s,
                    bool showError) {
    // When showError is set, an error child marks the frame with "form-error" even if it has no
    // text; the description line only appears when there is text.
    const TiXmlElement* error = showError ? s->FirstChildElement("error") : nullptr;
    const char* errorText = error ? error->GetText() : nullptr;
    out += "<div class=\"" + std::string(error ? "label form-error" : "label") + "\"><span class=\"field-name\">" +
           textToHtml(name) + "</span><span class=\"field-value\">" + control + "</span></div>\n";
    if (errorText && *errorText)
      out += "<div class=\"form-error-description\">" + textToHtml(errorText) + "</div>\n";
  }

  void renderSetting(const TiXmlElement* s, std::string& out) {
    const char* typeText = s->Attribute("type");
    const char* idText = s->Attribute("id");
    // A setting without a type or an id is skipped entirely and is not listed for posting.
    if (!typeText || !idText) return;
    const std::string type = typeText, id = idText;
    // The ids go into the value of the product's hidden "_parameters" input that
    // renderProductSettings opened, so they are escaped as attribute text; the settings nested
    // under booleans and enums are listed too, because renderList reuses this renderer.
    if (type != "static-text") listed += htmlAttr(id) + " ";
    const char* nameText = childText(s, "name");
    // Without a name child, the id is shown as the label.
    const std::string name = nameText ? nameText : id;
    const std::string value = attrOrEmpty(s, "value");
    const std::string field = fieldName(id), af = htmlAttr(field);
    if (isTextType(type)) {
      frame(out, name,
            "<input class=\"input-text\" type=\"text\" name=\"" + af + "\" id=\"" + af + "\" value=\"" + htmlAttr(value) +
                "\" />",
            s, true);
    } else if (type == "password") {
      // The page never carries a password; an empty one posted keeps the stored value.
      frame(out, name, "<input class=\"input-text\" type=\"password\" name=\"" + af + "\" id=\"" + af +
                           "\" value=\"\" autocomplete=\"new-password\" />",
            s, true);
    } else if (type == "static-text") {
      frame(out, name, "<span class=\"param\">" + textToHtml(value) + "</span>", s, false);
    } else if (type == "hidden") {
      // A hidden setting has no frame, but its id is listed, so its value is posted back.
      out += "<input type=\"hidden\" name=\"" + af + "\" value=\"" + htmlAttr(value) + "\" />\n";
    } else if (type == "boolean") {
      renderBoolean(s, name, value, field, out);
    } else if (type == "enum") {
      renderEnum(s, name, value, field, out);
    }
  }

  // The ids of the setting children of a settings list and of the groups in it, at any depth.
  static void dependentIds(const TiXmlElement* settings, std::vector<std::string>& ids) {
    for (const TiXmlElement* e = settings->FirstChildElement(); e; e = e->NextSiblingElement()) {
      if (std::strcmp(e->Value(), "setting") == 0) {
        if (const char* id = e->Attribute("id")) ids.push_back(id);
      } else if (std::strcmp(e->Value(), "group") == 0) {
        dependentIds(e, ids);
      }
    }
  }

  void renderBoolean(const TiXmlElement* s, const std::string& name, const std::string& value,
                     const std::string& field, std::string& out) {
    // Nested settings make the checkbox control them: the handler disables them when the box is
    // unticked, and the initial recheck code calls the handler on load so the page starts in that
    // state.
    const TiXmlElement* nested = s->FirstChildElement("settings");
    const std::string handler = handlerName(field), af = htmlAttr(field);
    // A ticked box posts "true"; an unticked one is left out of the browser's form data.
    std::string control = "<input class=\"chbox\" type=\"checkbox\" name=\"" + af + "\" id=\"" + af + "\" value=\"true\"";
    if (value == "true") control += " checked=\"\"";
    if (nested) control += " onclick=\"" + handler + "(this)\"";
    control += " />";
    frame(out, name, control, s, true);
    if (!nested) return;
    std::vector<std::string> ids;
    // Only settings directly inside the nested list or inside its groups are disabled; settings
    // nested under a further boolean or enum are left to that setting's own handler.
    dependentIds(nested, ids);
    std::string& code = vars["checking_code"];
    code += "function " + handler + "(ctl)\n{\n\tvar dstatus = !ctl.checked;\n\tvar el;\n";
    for (const std::string& id : ids)
      code += "\tel = document.getElementById('" + jsQuoted(fieldName(id)) + "');\n\tif (el) el.disabled = dstatus;\n";
    code += "}\n";
    vars["initial_recheck_code"] += "\t" + handler + "(document.getElementById('" + jsQuoted(field) + "'));\n";
    // The dependent settings are rendered right after the checkbox, in the same frame sequence.
    renderList(nested, out);
  }

  void renderEnum(const TiXmlElement* s, const std::string& name, const std::string& value, const std::string& field,
                  std::string& out) {
    // A choice without an id leaves the whole setting off the page.
    for (const TiXmlElement* c = s->FirstChildElement("choice"); c; c = c->NextSiblingElement("choice"))
      if (!c->Attribute("id")) return;
    const std::string handler = handlerName(field), af = htmlAttr(field);
    // Both click and change call the handler, so the visible block follows the selection.
    std::string control = "<select name=\"" + af + "\" id=\"" + af + "\" onclick=\"" + handler + "()\" onchange=\"" +
                          handler + "()\">";
    std::vector<const TiXmlElement*> withBlocks;
    for (const TiXmlElement* c = s->FirstChildElement("choice"); c; c = c->NextSiblingElement("choice")) {
      const std::string id = c->Attribute("id");
      const char* label = childText(c, "name");
      // The option whose id equals the current value is selected; a choice without a name child
      // gets an empty label.
      control += "<option value=\"" + htmlAttr(id) + "\"" + (id == value ? " selected=\"true\"" : "") + ">" +
                 textToHtml(label ? label : "") + "</option>";
      if (c->FirstChildElement("settings")) withBlocks.push_back(c);
    }
    control += "</select>";
    frame(out, name, control, s, true);
    // The handler is always defined, even with an empty body, because the initial recheck code
    // calls it for every enum.
    std::string code = "function " + handler + "()\n{\n";
    if (!withBlocks.empty()) {
      code += "\tvar ctl = document.getElementById('" + jsQuoted(field) + "');\n\tif (!ctl) return;\n"
              "\tvar ctlval = ctl.value;\n\tvar el;\n";
      for (const TiXmlElement* c : withBlocks) {
        // A block's id is the field name, "_" and the choice id, for example "db_mode" and
        // "remote" give "db_mode_remote", matching the div written below.
        const std::string block = jsQuoted(field + "_" + c->Attribute("id"));
        // Shows the block of the selected choice and hides the blocks of the others.
        code += "\tel = document.getElementById('" + block + "');\n\tif (el) el.style.display = (ctlval == '" +
                jsQuoted(c->Attribute("id")) + "') ? 'block' : 'none';\n";
      }
    }
    code += "}\n";
    vars["checking_code"] += code;
    vars["initial_recheck_code"] += "\t" + handler + "();\n";
    for (const TiXmlElement* c : withBlocks) {
      // Every block starts hidden; the initial recheck shows the one for the current value. The
      // blocks follow the select's frame, in choice order.
      out += "<div style=\"display: none\" id=\"" + htmlAttr(field + "_" + c->Attribute("id")) + "\">\n";
      renderList(c->FirstChildElement("settings"), out);
      out += "</div>\n";
    }
  }

  TemplateVars& vars;
  std::string productId;
  std::string& listed;
};

// False when the product has no name (the page must end).
bool renderProductSettings(const TiXmlElement* product, TemplateVars& vars) {
  const char* id = product->Attribute("id");
  const char* name = product->Attribute("name");
  // The name is checked first, so a product without a name fails the page even when it also lacks
  // an id; a product with a name but no id is skipped quietly.
  if (!name) return false;
  if (!id) return true;
  const std::string productId = id;
  SettingsRenderer r(vars, productId);
  r.body += "<h3>" + textToHtml(name) + "</h3>\n";
  // A space-separated list, escaped as a whole only once every product has been added.
  vars["product_list"] += productId + " ";
  // Opens the hidden input whose value collects the setting ids of this product, both its own and
  // its components'; it is closed after the components are rendered.
  vars["parameter_lists"] += "<input type=\"hidden\" name=\"" + htmlAttr(productId + "_parameters") + "\" value=\"";
  if (const TiXmlElement* settings = product->FirstChildElement("settings")) {
    r.body += "<fieldset class=\"no-legend\">\n";
    r.renderList(settings, r.body);
    r.body += "</fieldset>\n";
  }
  if (const TiXmlElement* components = product->FirstChildElement("components")) {
    for (const TiXmlElement* c = components->FirstChildElement("component"); c; c = c->NextSiblingElement("component")) {
      const char* cid = c->Attribute("id");
      const TiXmlElement* settings = c->FirstChildElement("settings");
      // A component without an id or without settings gets no fieldset.
      if (!cid || !settings) continue;
      const std::string description = attrOrEmpty(c, "description");
      // The legend is the component's description, or its id when the description is empty.
      r.body += "<fieldset>\n<legend>" + textToHtml(description.empty() ? cid : description) + "</legend>\n";
      r.renderList(settings, r.body);
      r.body += "</fieldset>\n";
    }
  }
  vars["parameter_lists"] += "\" />\n";
  return true;
}

}  // namespace

// Builds the "set_component_params" request from the form: each id in product_list, each setting
// id in that product's "_parameters" field, and each value from the field named product id + "_" +
// setting id. The document owns the elements linked into it.
void postComponentSettings(RequestArg* arg, std::string& answerText) {
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "set_component_params");
  root->LinkEndChild(command);
  auto* products = new TiXmlElement("products");
  root->LinkEndChild(products);
  for (const std::string& productId : splitSpaceSeparated(formField(arg, "product_list", kListLimit))) {
    auto* product = new TiXmlElement("product");
    product->SetAttribute("id", productId);
    products->LinkEndChild(product);
    auto* settings = new TiXmlElement("settings");
    product->LinkEndChild(settings);
    for (const std::string& id : splitSpaceSeparated(formField(arg, productId + "_parameters", kValueLimit))) {
      auto* setting = new TiXmlElement("setting");
      setting->SetAttribute("id", id);
      setting->SetAttribute("value", formField(arg, productId + "_" + id, kValueLimit));
      settings->LinkEndChild(setting);
    }
  }
  TiXmlPrinter printer;
  // Stream printing writes the document without indentation; a line break is added after it.
  printer.SetStreamPrinting();
  request.Accept(&printer);
  answerText = askBackend(std::string(printer.CStr()) + "\n");
}

void componentSettingsPage(RequestArg* arg) {
  // When access is refused, nothing more is written here.
  if (!checkAccess(arg)) return;
  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  bool failed = false;
  try {
    first = exchangeWithBackend(arg, answer, commandRequest("get_components_settings"), status, warnings,
                                postComponentSettings);
  } catch (const error& e) {
    errorText = e.text();
    failed = true;
    first = nullptr;
  }
  // Both statuses have already been answered with a redirect.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  // Each variable is set to empty first, so it exists in vars even when no product is rendered.
  for (const char* v : {"components_settings", "product_list", "parameter_lists", "checking_code", "initial_recheck_code"})
    vars[v] = "";
  setVersionVar(vars);
  // Only the first "products" element among the payload's siblings is rendered.
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
    if (std::strcmp(e->Value(), "products") != 0) continue;
    for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
      // A product without a name replaces the whole page with an internal error, and whatever was
      // rendered so far is dropped.
      if (!renderProductSettings(p, vars)) {
        sendInternalError(arg, Messages::getMessage("web_err_pl_responce_no_prodname"));
        return;
      }
    }
    break;
  }
  // Escaped now because the list goes into an attribute value.
  vars["product_list"] = htmlAttr(vars["product_list"]);
  if (!failed) {
    vars["web_params_caption"] = Messages::getMessage("web_components_params");
    vars["web_params_note"] = Messages::getMessage("web_params_note");
  } else {
    // A failed exchange gets no caption or note, and its submit is disabled.
    vars["allow_submit"] = "disabled";
  }
  // The text writes its line breaks as "\n" for the script: a real line break here.
  std::string confirmText = Messages::getMessage("web_install_cancel_confirm");
  // Each two-character "\n" becomes one newline and the search resumes after it; for example
  // "Stop?\nSure" in the text becomes two lines before jsQuoted encodes it for the script.
  for (size_t at = confirmText.find("\\n"); at != std::string::npos; at = confirmText.find("\\n", at + 1))
    confirmText.replace(at, 2, "\n");
  vars["cancel_confirm"] = jsQuoted(confirmText);
  vars["csrf_token"] = getCsrfToken();
  setErrorMessageVar(vars, warnings, errorText);
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/component_settings.html");
  // Without the template, only the headers are sent before output is ended.
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}
