// "/preferences.html": where installation files come from and where they are
// kept, the proxy, the ports settings where the back end offers them, and the
// interface language.
//
// Every value goes into the page escaped.  The proxy password is never
// written into the page: its field is a password field that starts empty,
// and an empty one posted keeps the stored password (the back end's rule).
// A locked source shows disabled controls, which the browser does not post:
// the page carries the current source in hidden fields and sends that, so a
// save never moves a locked source.

#include <tinyxml.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/FormFields.h"
#include "webserver/HtmlTemplate.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// The length limit passed to every formField read on this page.
const size_t kFieldLimit = 1023;

// One input's value and whether the back end flagged it; `error` already holds escaped HTML, ready
// for the template.
struct Field {
  std::string value;
  bool valid = true;
  std::string error;  // HTML
};

// Filled either from the back end's answer (readPreferences) or from the posted form
// (postPreferences). `valid` turns false as soon as any field gets an error element, and portsMode
// 3 both hides the ports controls and keeps the ports element out of a save.
struct PreferencesForm {
  bool valid = true;
  int sourceType = 0;  // 0 official, 1 mirror, 2 local
  bool locked = false;
  Field mirror, sourcePath, target;
  bool useProxy = false;
  Field proxy;  // value: the host
  std::string proxyPort;
  bool proxyAuth = false;
  Field auth;  // value: the user
  std::string proxyPassword;
  int portsMode = 3;  // 0 system, 1 product, 2 custom, 3 not supported
  Field tarball, portsDir, cvsup, masterSite;
  bool portsDirReadOnly = true;
  bool useCvsup = false;
};

// Indexed by sourceType: the names posted by the page and used in template variable names. The
// back end names type 0 differently, and readPreferences and sendSetPreferences map that name.
const char* const kSourceTypes[] = {"official", "mirror", "local"};

// Any other text, empty or unknown, falls back to 0.
int sourceTypeOfForm(const std::string& text) { return text == "mirror" ? 1 : text == "local" ? 2 : 0; }

// The field's error from the element's first "error" child: an empty one
// still marks the field (and the form) invalid.
void readError(const TiXmlElement* element, Field& field, PreferencesForm& form) {
  // A missing element is allowed, so callers can pass the result of FirstChildElement unchecked.
  const TiXmlElement* e = element ? element->FirstChildElement("error") : nullptr;
  if (!e) return;
  field.valid = false;
  form.valid = false;
  const char* text = e->GetText();
  // Appends, so a field that readError is called on twice (its own error and its source's) shows
  // both descriptions.
  if (text && *text) field.error += "<div class=\"form-error-description\">" + textToHtml(text) + "</div>";
}

// Leaves `into` unchanged when the element or the attribute is missing, so the form's defaults
// stay.
void readAttr(const TiXmlElement* e, const char* name, std::string& into) {
  if (const char* v = e ? e->Attribute(name) : nullptr) into = v;
}

void readPreferences(const TiXmlElement* preferences, PreferencesForm& form) {
  // Reset so that an answer without a ports element reads as not supported.
  form.portsMode = 3;
  for (const TiXmlElement* e = preferences->FirstChildElement(); e; e = e->NextSiblingElement()) {
    const std::string tag = e->Value();
    if (tag == "source") {
      const char* type = e->Attribute("type");
      // A source element without a type is skipped whole: neither its lock nor its fields are
      // read.
      if (!type) continue;
      const std::string t = type;
      // An unknown type keeps the previous sourceType.
      if (t == "korvu") form.sourceType = 0;
      else if (t == "mirror") form.sourceType = 1;
      else if (t == "local") form.sourceType = 2;
      form.locked = parseBool(e->Attribute("locked"));
      const TiXmlElement* mirror = e->FirstChildElement("mirror");
      readAttr(mirror, "src", form.mirror.value);
      readError(mirror, form.mirror, form);
      // The nested element named "source" carries the local path.
      const TiXmlElement* path = e->FirstChildElement("source");
      readAttr(path, "path", form.sourcePath.value);
      readError(path, form.sourcePath, form);
      const TiXmlElement* target = e->FirstChildElement("target");
      readAttr(target, "path", form.target.value);
      readError(target, form.target, form);
      // An error of the source itself (its type) shows at the field of that type.
      readError(e, form.sourceType == 1 ? form.mirror : form.sourceType == 2 ? form.sourcePath : form.target, form);
    } else if (tag == "proxy") {
      // Only the exact text "true" turns the proxy on; a missing attribute leaves useProxy as it
      // was.
      if (const char* use = e->Attribute("use")) form.useProxy = std::strcmp(use, "true") == 0;
      readAttr(e, "host", form.proxy.value);
      readAttr(e, "port", form.proxyPort);
      if (const TiXmlElement* auth = e->FirstChildElement("auth")) {
        // The back end names a user only when authentication is on.
        const char* use = auth->Attribute("use");
        form.proxyAuth = use ? std::strcmp(use, "true") == 0 : auth->Attribute("user") != nullptr;
        readAttr(auth, "user", form.auth.value);
        readError(auth, form.auth, form);
      }
      readError(e, form.proxy, form);
    } else if (tag == "ports") {
      // A missing "use" reads as empty, and an unrecognised value keeps portsMode 3.
      const std::string use = e->Attribute("use") ? e->Attribute("use") : "";
      if (use == "system") form.portsMode = 0;
      else if (use == "product") form.portsMode = 1;
      else if (use == "custom") form.portsMode = 2;
      else if (use == "not_supported") form.portsMode = 3;
      const TiXmlElement* tarball = e->FirstChildElement("tarball");
      readAttr(tarball, "src", form.tarball.value);
      readError(tarball, form.tarball, form);
      if (const TiXmlElement* target = e->FirstChildElement("target")) {
        readAttr(target, "path", form.portsDir.value);
        // Read-only unless the attribute is exactly "false"; with no attribute the directory stays
        // read-only.
        if (const char* ro = target->Attribute("readonly")) form.portsDirReadOnly = std::strcmp(ro, "false") != 0;
        readError(target, form.portsDir, form);
      }
      if (const TiXmlElement* cvsup = e->FirstChildElement("cvsup")) {
        if (const char* use = cvsup->Attribute("use")) form.useCvsup = std::strcmp(use, "true") == 0;
        readAttr(cvsup, "from", form.cvsup.value);
        readError(cvsup, form.cvsup, form);
      }
      if (const TiXmlElement* mso = e->FirstChildElement("master_site_override")) {
        const char* text = mso->GetText();
        // An empty element gives an empty override.
        form.masterSite.value = text ? text : "";
        readError(mso, form.masterSite, form);
      }
    }
  }
}

// The locked source as the page carried it; warns about posted values that differ.
void keepLockedSource(RequestArg* arg, PreferencesForm& form, bool& typeSent, bool& mirrorSent, bool& pathSent) {
  // The hidden fields exist only on a page rendered with a locked source, so an unlocked save
  // returns here untouched.
  if (!formFieldSent(arg, "locked_srctype")) return;
  const int lockedType = sourceTypeOfForm(formField(arg, "locked_srctype", kFieldLimit));
  const std::string lockedMirror = formField(arg, "locked_mirror_url", kFieldLimit);
  const std::string lockedPath = formField(arg, "locked_source_path", kFieldLimit);
  auto warn = [](const char* what) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: User changed locked source URL settings (" << what
                                    << "). You've been warned!";
  };
  // Only values the browser actually posted are compared. Disabled controls are not posted, so a
  // page used normally warns about nothing.
  if (typeSent && form.sourceType != lockedType) warn("source type");
  if (mirrorSent && form.mirror.value != lockedMirror) warn("remote URL");
  if (pathSent && form.sourcePath.value != lockedPath) warn("local path");
  // The hidden values win over anything posted for the source.
  form.sourceType = lockedType;
  form.mirror.value = lockedMirror;
  form.sourcePath.value = lockedPath;
  typeSent = mirrorSent = pathSent = true;
}

// Builds one set_preferences request and returns the back end's answer text. Every source field
// goes out whatever the source type. Each node made with new is linked into the document, which
// owns and frees it when `request` goes out of scope.
std::string sendSetPreferences(const PreferencesForm& form) {
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "set_preferences");
  root->LinkEndChild(command);
  auto* prefs = new TiXmlElement("preferences");
  root->LinkEndChild(prefs);

  auto* source = new TiXmlElement("source");
  // Maps sourceType back to the back end's names; any value other than 0 or 1 goes out as "local".
  source->SetAttribute("type", form.sourceType == 0 ? "korvu" : form.sourceType == 1 ? "mirror" : "local");
  auto* mirror = new TiXmlElement("mirror");
  mirror->SetAttribute("src", form.mirror.value);
  source->LinkEndChild(mirror);
  auto* path = new TiXmlElement("source");
  path->SetAttribute("path", form.sourcePath.value);
  source->LinkEndChild(path);
  auto* target = new TiXmlElement("target");
  target->SetAttribute("path", form.target.value);
  source->LinkEndChild(target);
  prefs->LinkEndChild(source);

  auto* proxy = new TiXmlElement("proxy");
  proxy->SetAttribute("use", form.useProxy ? "true" : "false");
  proxy->SetAttribute("host", form.proxy.value);
  proxy->SetAttribute("port", form.proxyPort);
  auto* auth = new TiXmlElement("auth");
  auth->SetAttribute("use", form.proxyAuth ? "true" : "false");
  auth->SetAttribute("user", form.auth.value);
  auth->SetAttribute("password", form.proxyPassword);
  proxy->LinkEndChild(auth);
  prefs->LinkEndChild(proxy);

  if (form.portsMode != 3) {
    auto* ports = new TiXmlElement("ports");
    // Mode 1, or any value other than 0 and 2, is sent as "product".
    ports->SetAttribute("use", form.portsMode == 0 ? "system" : form.portsMode == 2 ? "custom" : "product");
    // Only the custom mode sends a tarball.
    if (form.portsMode == 2) {
      auto* tarball = new TiXmlElement("tarball");
      tarball->SetAttribute("src", form.tarball.value);
      ports->LinkEndChild(tarball);
    }
    auto* dir = new TiXmlElement("target");
    dir->SetAttribute("path", form.portsDir.value);
    ports->LinkEndChild(dir);
    auto* cvsup = new TiXmlElement("cvsup");
    cvsup->SetAttribute("use", form.useCvsup ? "true" : "false");
    cvsup->SetAttribute("from", form.cvsup.value);
    ports->LinkEndChild(cvsup);
    auto* mso = new TiXmlElement("master_site_override");
    // An empty override is still sent, as an empty element.
    if (!form.masterSite.value.empty()) mso->LinkEndChild(new TiXmlText(form.masterSite.value));
    ports->LinkEndChild(mso);
    prefs->LinkEndChild(ports);
  }
  TiXmlPrinter printer;
  // Stream printing writes the document without line breaks or indentation, and a single newline
  // is appended before sending.
  printer.SetStreamPrinting();
  request.Accept(&printer);
  return askBackend(std::string(printer.CStr()) + "\n");
}

void setFieldVars(TemplateVars& vars, const char* name, const Field& f) {
  // An invalid field gets the form-error class and its collected descriptions; a valid one gets an
  // empty message.
  vars[std::string(name) + "_status"] = f.valid ? "label" : "label form-error";
  vars[std::string(name) + "_errmsg"] = f.valid ? "" : f.error;
}

}  // namespace

// Handed to exchangeWithBackend as the POST handler: it turns the posted form into a
// set_preferences request and leaves the back end's answer in answerText.
void postPreferences(RequestArg* arg, std::string& answerText) {
  PreferencesForm form;
  bool typeSent = formFieldSent(arg, "srctype");
  bool mirrorSent = formFieldSent(arg, "mirror_url");
  bool pathSent = formFieldSent(arg, "source_path");
  // The source fields are read only when posted. A locked page posts none from its disabled
  // controls, and keepLockedSource then fills all three.
  if (typeSent) form.sourceType = sourceTypeOfForm(formField(arg, "srctype", kFieldLimit));
  if (mirrorSent) form.mirror.value = formField(arg, "mirror_url", kFieldLimit);
  if (pathSent) form.sourcePath.value = formField(arg, "source_path", kFieldLimit);
  keepLockedSource(arg, form, typeSent, mirrorSent, pathSent);
  form.target.value = formField(arg, "target_path", kFieldLimit);
  form.useProxy = formField(arg, "use_proxy", kFieldLimit) == "true";
  form.proxy.value = formField(arg, "proxy_host", kFieldLimit);
  form.proxyPort = formField(arg, "proxy_port", kFieldLimit);
  form.proxyAuth = formField(arg, "proxy_auth", kFieldLimit) == "true";
  form.auth.value = formField(arg, "proxy_user", kFieldLimit);
  form.proxyPassword = formField(arg, "proxy_pwd", kFieldLimit);
  const std::string snapshot = formField(arg, "snapshot", kFieldLimit);
  // Any other snapshot value gives mode 3, so no ports element is sent.
  form.portsMode = snapshot == "system_ports" ? 0 : snapshot == "custom_ports" ? 2 : snapshot == "product_ports" ? 1 : 3;
  form.tarball.value = formField(arg, "tarball_url", kFieldLimit);
  form.portsDir.value = formField(arg, "ports_dir", kFieldLimit);
  form.useCvsup = formField(arg, "cvsup", kFieldLimit) == "true";
  form.cvsup.value = formField(arg, "cvsup_url", kFieldLimit);
  form.masterSite.value = formField(arg, "master_site_override", kFieldLimit);

  // The language switches before the preferences go out, whatever their outcome.
  const std::string locale = beforeFirstDot(formField(arg, "login_locale", kFieldLimit));
  // Switches only when the posted language differs from the current one after beforeFirstDot, and
  // before the save, so the answer page already uses it.
  if (!locale.empty() && locale != beforeFirstDot(Messages::getLocale())) setWebLocale(locale);

  // Trimming comes after keepLockedSource, so the lock warning compares the untrimmed posted
  // values. The port, the proxy password and the flags are never trimmed.
  for (Field* f : {&form.mirror, &form.sourcePath, &form.target, &form.proxy, &form.tarball, &form.portsDir,
                   &form.cvsup, &form.masterSite})
    f->value = trimWhitespace(f->value);
  answerText = sendSetPreferences(form);
}

void preferencesPage(RequestArg* arg) {
  // Without access nothing more is written here.
  if (!checkAccess(arg)) return;
  PreferencesForm form;
  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  try {
    first = exchangeWithBackend(
        arg, answer,
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request>  <command value=\"get_preferences\" "
        "/></request>",
        status, warnings, postPreferences);
  } catch (const error& e) {
    // A failed exchange still renders the page, with the error text and no preferences.
    errorText = e.text();
    first = nullptr;
  }
  // For these statuses the page is not written here.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  setVersionVar(vars);
  const TiXmlElement* preferences = nullptr;
  // The preferences element may be the first element returned or any sibling after it.
  for (const TiXmlElement* e = first; e && !preferences; e = e->NextSiblingElement())
    if (std::strcmp(e->Value(), "preferences") == 0) preferences = e;
  if (preferences) {
    readPreferences(preferences, form);
    // A refused save answers with the posted preferences, which do not say
    // that the source is locked: the page that posted them did.
    const char* method = getRequestEnv(arg, "REQUEST_METHOD");
    if (method && std::strcmp(method, "POST") == 0 && formFieldSent(arg, "locked_srctype")) form.locked = true;
  } else {
    // Without preferences the ports controls are hidden and the form cannot be submitted.
    form.portsMode = 3;
    vars["submit_disabled"] = "disabled";
  }
  std::string selector;
  buildLanguageSelector(selector, false);
  vars["language_selector"] = selector;
  // Exactly one of the three source_type_*_selected variables is "selected", since sourceType is
  // always 0 to 2.
  for (int t = 0; t < 3; ++t)
    vars[std::string("source_type_") + kSourceTypes[t] + "_selected"] =
        form.sourceType == t ? "selected" : "";
  vars["show_validation_warning"] = form.valid ? "no" : "yes";
  vars["source_controls_disabled"] = form.locked ? "disabled" : "";
  vars["source_locked"] = form.locked ? "yes" : "no";
  // These hidden fields are what keepLockedSource reads on the next post; values are escaped by
  // htmlAttr like the visible ones.
  if (form.locked)
    vars["locked_source_fields"] =
        "<input type=\"hidden\" name=\"locked_srctype\" value=\"" + std::string(kSourceTypes[form.sourceType]) +
        "\">\n    <input type=\"hidden\" name=\"locked_mirror_url\" value=\"" + htmlAttr(form.mirror.value) +
        "\">\n    <input type=\"hidden\" name=\"locked_source_path\" value=\"" + htmlAttr(form.sourcePath.value) + "\">";
  vars["mirror_url"] = htmlAttr(form.mirror.value);
  vars["source_path"] = htmlAttr(form.sourcePath.value);
  vars["target_path"] = htmlAttr(form.target.value);
  vars["proxy_host"] = htmlAttr(form.proxy.value);
  vars["proxy_port"] = htmlAttr(form.proxyPort);
  vars["proxy_user"] = htmlAttr(form.auth.value);
  vars["tarball_url"] = htmlAttr(form.tarball.value);
  vars["ports_dir"] = htmlAttr(form.portsDir.value);
  vars["cvsup_url"] = htmlAttr(form.cvsup.value);
  vars["master_site_override"] = htmlAttr(form.masterSite.value);
  vars["use_proxy"] = form.useProxy ? "checked" : "";
  vars["proxy_auth"] = form.proxyAuth ? "checked" : "";
  vars["do_cvsup"] = form.useCvsup ? "checked" : "";
  // The template gets "disabled" for a read-only ports directory.
  vars["readonly_ports_dir"] = form.portsDirReadOnly ? "disabled" : "";
  setFieldVars(vars, "mirror_url", form.mirror);
  setFieldVars(vars, "source_path", form.sourcePath);
  setFieldVars(vars, "target_path", form.target);
  setFieldVars(vars, "proxy", form.proxy);
  setFieldVars(vars, "proxy_auth", form.auth);
  setFieldVars(vars, "tarball_url", form.tarball);
  setFieldVars(vars, "ports_dir", form.portsDir);
  setFieldVars(vars, "cvsup", form.cvsup);
  setFieldVars(vars, "mso", form.masterSite);
  vars["show_freebsd_specific_controls"] = form.portsMode == 3 ? "no" : "yes";
  vars["use_system_ports"] = form.portsMode == 0 ? "checked" : "";
  vars["use_product_ports"] = form.portsMode == 1 ? "checked" : "";
  vars["use_custom_ports"] = form.portsMode == 2 ? "checked" : "";
  // The page carries the current CSRF token with its form.
  vars["csrf_token"] = getCsrfToken();
  setErrorMessageVar(vars, warnings, errorText);
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/preferences.html");
  // If the template is missing, only the headers go out, and the output is still ended below.
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}
