// The component selection pages: "/select_components.html" (mode 0),
// "/update_components.html" (1) and "/add_components.html" (2).  The back
// end's component tree goes into the page as a script object literal that the
// page's own script turns into the interactive tree; the posted form becomes
// the "component_selection" request.

#include <tinyxml.h>

#include <cctype>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/TextUtils.h"
#include "foundation/ValueLists.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// Gives the attribute's value passed through escapeHtml; a missing attribute gives an empty value.
std::string quoted(const TiXmlElement* e, const char* name) { return escapeHtml(attrOrEmpty(e, name)); }

// A bare true or false literal for the script object.
const char* boolText(const TiXmlElement* e, const char* name) { return attrIsTrue(e, name) ? "true" : "false"; }

bool named(const TiXmlElement* e, const char* name) { return std::strcmp(e->Value(), name) == 0; }

// The first element of that name among `first` and its following siblings.
const TiXmlElement* findAmongSiblings(const TiXmlElement* first, const char* name) {
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement())
    if (named(e, name)) return e;
  return nullptr;
}

// The posted form, parsed once: a page with thousands of components reads
// thousands of fields.  Names are URL-decoded and matched without regard to
// case; the first field of a name counts.  Values are whole: a field is never
// cut to a buffer, so a long component list reaches the back end entire.
class PostedForm {
 public:
  explicit PostedForm(const RequestArg* arg) {
    const char* p = arg->in.buf;
    // A length of zero or less leaves the form empty.
    const char* end = p + (arg->in.len > 0 ? arg->in.len : 0);
    while (p < end) {
      // Segments run up to each "&"; a segment without "=" is ignored. For example "a=1&A=2&b"
      // keeps only a = "1", because emplace does not replace the first field of a name.
      const char* amp = static_cast<const char*>(std::memchr(p, '&', static_cast<size_t>(end - p)));
      const char* segEnd = amp ? amp : end;
      const char* eq = static_cast<const char*>(std::memchr(p, '=', static_cast<size_t>(segEnd - p)));
      if (eq != nullptr) {
        std::string name = decode(p, eq);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        fields_.emplace(std::move(name), decode(eq + 1, segEnd));
      }
      p = segEnd + 1;
    }
  }

  // Lowercases the name the same way as the stored keys; a missing field gives "".
  std::string get(const std::string& name) const {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto found = fields_.find(key);
    return found == fields_.end() ? std::string() : found->second;
  }

 private:
  static int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }
  static std::string decode(const char* p, const char* end) {
    std::string out;
    out.reserve(static_cast<size_t>(end - p));
    for (; p < end; ++p) {
      int a, b;
      // "%" is decoded only when two hex digits follow inside the segment: "%41" gives "A", while
      // "%4" at the end stays "%4".
      if (*p == '%' && end - p > 2 && (a = hexValue(p[1])) >= 0 && (b = hexValue(p[2])) >= 0) {
        out += static_cast<char>((a << 4) | b);
        p += 2;
      } else if (*p == '+') {
        out += ' ';
      } else {
        out += *p;
      }
    }
    // What a C string field would hold: up to the first NUL.
    out.resize(std::strlen(out.c_str()));
    return out;
  }

  std::unordered_map<std::string, std::string> fields_;
};

// One row per mode, indexed by the mode number; the key fields name Messages entries, and the
// others go into template variables as they are.
struct ModeTexts {
  const char* intro;
  const char* backVisibility;
  const char* headerClass;
  const char* cancelKey;
  const char* confirmKey;
  const char* showLegend;
  const char* updateMode;
  const char* updateByDefault;
  const char* captionKey;
};

// The rows must stay in mode order: 0 select, 1 update, 2 add.
const ModeTexts kModes[] = {
    {"web_short_or_intro", "inline", "install_upgrade_product", "web_cancel_installation", "web_iup_cancel_confirm",
     "yes", "false", "true", "web_components_intro"},
    {"web_update_components_intro", "none", "update_components", "web_cancel_updating", "web_uc_cancel_confirm", "no",
     "true", "true", "web_components_update"},
    {"web_add_components_intro", "none", "add_remove_components", "web_cancel_modifying", "web_ac_cancel_confirm",
     "yes", "false", "false", "web_components_add"},
};

}  // namespace

// The separator goes only between parts; an empty vector gives "".
std::string joinStrings(const std::vector<std::string>& parts, const std::string& separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

// Groups, alternative components and components recurse into one another; an element of any other
// name produces an empty text and is dropped.
std::vector<std::string> childConfigTexts(const TiXmlElement* element) {
  std::vector<std::string> texts;
  for (const TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) {
    std::string text;
    if (named(c, "group"))
      text = groupConfigText(c);
    else if (named(c, "alternative_components"))
      text = radioGroupConfigText(c);
    else if (named(c, "component"))
      text = componentConfigText(c);
    if (!text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

// One object literal per component; each boolean field is false when its attribute does not read
// as true.
std::string componentConfigText(const TiXmlElement* c) {
  return "    { type: 'component', id: " + quoted(c, "id") + ", name: " + quoted(c, "description") +
         ", action: " + quoted(c, "action") + ", installed: " + boolText(c, "installed") +
         ", required: " + boolText(c, "required") + ", uninstallSupport: " + boolText(c, "uninstall_support") +
         ", markedForInstall: " + boolText(c, "markedForInstall") + ", markedForRemove: " +
         boolText(c, "markedForRemove") + "}";
}

std::string groupConfigText(const TiXmlElement* g) {
  return "  { type: 'group', id: " + quoted(g, "name") + ", name: " + quoted(g, "description") +
         ", components: [\n" + joinStrings(childConfigTexts(g), ",\n") + "  ]\n  }";
}

std::string radioGroupConfigText(const TiXmlElement* g) {
  return "   { type: 'radiogroup', id: " + quoted(g, "name") + ", name: " + quoted(g, "description") +
         ", selected: " + boolText(g, "selected") + ", components: [\n" + joinStrings(childConfigTexts(g), ",\n") +
         "  ]\n   }";
}

// The texts of all the product's "components" elements are merged into one array, under a property
// keyed by the product id.
std::string productConfigText(const TiXmlElement* p) {
  std::vector<std::string> children;
  for (const TiXmlElement* c = p->FirstChildElement("components"); c; c = c->NextSiblingElement("components")) {
    std::vector<std::string> more = childConfigTexts(c);
    children.insert(children.end(), more.begin(), more.end());
  }
  return quoted(p, "id") + ": {\n name: " + quoted(p, "name") + ",\n uninstall: " + boolText(p, "uninstall_support") +
         ",\n components: [\n" + joinStrings(children, ",\n") + " ]\n}\n";
}

void renderDependenciesWarning(const TiXmlElement* info, TemplateVars& vars) {
  std::vector<std::string> add, remove, conflict;
  for (const TiXmlElement* c = info->FirstChildElement("component"); c; c = c->NextSiblingElement("component")) {
    const std::string description = attrOrEmpty(c, "description");
    // A component without a description is left out of every list.
    if (description.empty()) continue;
    const std::string type = attrOrEmpty(c, "type");
    // The descriptions are catalogue text shown in the page: text, not markup.
    if (type == "install")
      add.push_back(textToHtml(description));
    else if (type == "remove")
      remove.push_back(textToHtml(description));
    else if (type == "conflict")
      conflict.push_back(textToHtml(description));
  }
  const struct {
    const std::vector<std::string>& list;
    const char* var;
  } lists[] = {{add, "dependencies_also_add_list"},
               {remove, "dependencies_also_remove_list"},
               {conflict, "dependencies_conflict_list"}};
  // Any non-empty list sets show_dependencies_warning; types other than install, remove and
  // conflict are ignored.
  for (const auto& l : lists) {
    if (l.list.empty()) continue;
    vars[l.var] = joinStrings(l.list, ", ");
    vars["show_dependencies_warning"] = "yes";
  }
}

void postComponentSelection(RequestArg* arg, std::string& answerText) {
  // The form is parsed once here and then read for every product and component.
  const PostedForm form(arg);
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "component_selection");
  root->LinkEndChild(command);
  // The reinstall element is sent only when the mark field is present; confirm is "true" only when
  // force_old_patch is exactly "true".
  if (!form.get("force_old_patch_mark").empty()) {
    auto* patch = new TiXmlElement("reinstall_old_patch");
    patch->SetAttribute("confirm", form.get("force_old_patch") == "true" ? "true" : "false");
    root->LinkEndChild(patch);
  }
  auto* products = new TiXmlElement("products");
  root->LinkEndChild(products);
  for (const std::string& productId : splitSpaceSeparated(form.get("product_list"))) {
    auto* product = new TiXmlElement("product");
    product->SetAttribute("id", productId);
    products->LinkEndChild(product);
    auto* components = new TiXmlElement("components");
    product->LinkEndChild(components);
    for (const std::string& componentId : splitSpaceSeparated(form.get(productId + "_components"))) {
      const std::string state = form.get(productId + "_" + componentId);
      // A component without a posted state is left out of the request.
      if (state.empty()) continue;
      auto* component = new TiXmlElement("component");
      component->SetAttribute("id", componentId);
      component->SetAttribute("state", state);
      components->LinkEndChild(component);
    }
  }
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  request.Accept(&printer);
  answerText = askBackend(std::string(printer.CStr()) + "\n");
}

void componentsPage(RequestArg* arg, int mode) {
  // An out-of-range mode falls back to 0, which keeps the kModes index in range.
  if (mode < 0 || mode > 2) mode = 0;
  if (!checkAccess(arg)) return;
  // Mode 0 asks for the component list; modes 1 and 2 both ask for the components for update.
  const std::string request = commandRequest(mode == 0 ? "get_components_list" : "get_components_for_update");

  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  bool failed = false;
  try {
    first = exchangeWithBackend(arg, answer, request, status, warnings, postComponentSelection);
  } catch (const error& e) {
    errorText = e.text();
    first = nullptr;
    failed = true;
  }
  // Both statuses have already been answered with a redirect.
  if (status == "redirect" || status == "bad_page") return;

  TemplateVars vars;
  setVersionVar(vars);
  // The dependency lists are read only when the status is "warning"; a null payload finds nothing.
  if (status == "warning")
    if (const TiXmlElement* info = findAmongSiblings(first, "dependencies_info")) renderDependenciesWarning(info, vars);

  const ModeTexts& m = kModes[mode];
  vars["select_components_intro"] = Messages::getMessage(m.intro);
  vars["back_button_visibility"] = m.backVisibility;
  vars["header_class"] = m.headerClass;
  vars["web_cancel_something"] = Messages::getMessage(m.cancelKey);
  // The text writes its line breaks as "\n" for a script string: here it goes
  // into a single-quoted script string inside an attribute.
  std::string confirmText = Messages::getMessage(m.confirmKey);
  for (size_t at = confirmText.find("\\n"); at != std::string::npos; at = confirmText.find("\\n", at + 1))
    confirmText.replace(at, 2, "\n");
  vars["cancel_confirm"] = jsQuoted(confirmText);
  vars["show_legend"] = m.showLegend;
  // Only the selection page shows the legend for updates.
  if (mode == 0) vars["show_legend_updates"] = "yes";
  vars["var_updateComponentsMode"] = m.updateMode;
  vars["var_updateComponentsByDefault"] = m.updateByDefault;
  // A failed exchange leaves the caption unset and, further down, disables submit.
  if (!failed) vars["web_components_caption"] = Messages::getMessage(m.captionKey);

  std::vector<std::string> products;
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
    if (!named(e, "products")) continue;
    for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product"))
      products.push_back(productConfigText(p));
  }
  // With no products this is an empty object literal, "{\n}".
  vars["var_products_config"] = "{\n" + joinStrings(products, ",\n") + "}";
  if (failed) vars["allow_submit"] = "disabled";

  const TiXmlElement* patch = findAmongSiblings(first, "reinstall_old_patch");
  // The confirmation shows only when a reinstall_old_patch element is present and its
  // needs_confirm attribute parses as true.
  vars["show_unsafe_patch_confirm"] = patch != nullptr && parseBool(patch->Attribute("needs_confirm")) ? "yes" : "no";

  vars["csrf_token"] = getCsrfToken();
  setErrorMessageVar(vars, warnings, errorText);
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/components.html");
  // Without the template, only the headers are sent before output is ended.
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

// Mode 0, "/select_components.html".
void selectComponentsPage(RequestArg* arg) { componentsPage(arg, 0); }

// Mode 1, "/update_components.html".
void updateComponentsPage(RequestArg* arg) { componentsPage(arg, 1); }

// Mode 2, "/add_components.html".
void addComponentsPage(RequestArg* arg) { componentsPage(arg, 2); }
