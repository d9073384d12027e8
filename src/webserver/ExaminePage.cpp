/*
 * Serves the pre-examine page: after the access check it asks the back end for get_pre_examine and
 * fills templates/examine.html with each returned warning's name and error text.
 * postExamineAnswer() is handed to exchangeWithBackend() as its callback; on a POST it sends
 * set_pre_examine with ignore true only when the field strong_yes is exactly "true". A back-end
 * error becomes the page's error text rather than ending the request.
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

// TinyXML's LinkEndChild gives each new element to the document, which deletes them; the request
// sent is the stream-printed XML plus a newline, and the back end's reply lands in answerText.
void sendPreExamineAnswer(bool ignore, std::string& answerText) {
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "set_pre_examine");
  root->LinkEndChild(command);
  auto* examine = new TiXmlElement("examine");
  examine->SetAttribute("ignore", ignore ? "true" : "false");
  root->LinkEndChild(examine);
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  request.Accept(&printer);
  answerText = askBackend(std::string(printer.CStr()) + "\n");
}

void postExamineAnswer(RequestArg* arg, std::string& answerText) {
  const char* method = getRequestEnv(arg, "REQUEST_METHOD");
  if (method == nullptr || std::strcmp(method, "POST") != 0) return;
  char value[1024] = "";
  const int n = embhttp::embhttp_get_var("strong_yes", arg->in.buf, arg->in.len, value, sizeof value);
  // An absent field (n < 0) or any value but "true" sends ignore false.
  sendPreExamineAnswer(n >= 0 && std::strcmp(value, "true") == 0, answerText);
}

void examinePage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  TiXmlDocument answer;
  std::string status, errorText;
  std::vector<std::string> warnings;
  const TiXmlElement* examine = nullptr;
  try {
    examine = exchangeWithBackend(arg, answer,
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request>  <command "
                                  "value=\"get_pre_examine\" /></request>",
                                  status, warnings, postExamineAnswer);
  } catch (const error& e) {
    errorText = e.text();
    examine = nullptr;
  }
  // For these two statuses no page is sent here.
  if (status == "redirect" || status == "bad_page") return;
  TemplateVars vars;
  setErrorMessageVar(vars, warnings, errorText);
  setVersionVar(vars);
  std::string box = "          <div class=\"msg-warning\">\n";
  const TiXmlElement* list = examine ? examine->FirstChildElement("warnings") : nullptr;
  // Without an answer or a warnings list the box stays an empty warning div; a warning whose error
  // text renders empty shows its name alone.
  for (const TiXmlElement* w = list ? list->FirstChildElement("warning") : nullptr; w;
       w = w->NextSiblingElement("warning")) {
    box += "            <div class=\"warning-name\">" + textToHtml(attrOrEmpty(w, "name")) + "</div>\n";
    const TiXmlElement* e = w->FirstChildElement("error");
    const char* text = e ? e->GetText() : nullptr;
    const std::string shown = text ? textToLinkedHtml(text) : "";
    if (!shown.empty()) box += "            <div>" + shown + "</div>\n";
  }
  box += "          </div>\n";
  vars["examine_answer"] = box;
  // A "warning" status marks the label as a form error and adds the catalogue text asking to tick
  // the box.
  if (status == "warning") {
    vars["status"] = "label form-error";
    vars["must_checked_errmsg"] =
        "<div class=\"error-description\">" + Messages::getMessage("web_select_checkbox_to_continue") + "</div>\n";
  } else {
    vars["status"] = "label";
  }
  vars["csrf_token"] = getCsrfToken();
  sendHtmlHeaders(arg);
  const EmbeddedFile* t = findEmbeddedFile("templates/examine.html");
  if (t) send_html_chunk(arg, t->begin, t->size(), vars);
  arg->flags |= embhttp::END_OF_OUTPUT;
}
