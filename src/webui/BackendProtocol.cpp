/*
 * Builds the XML answer of each web UI request and checks the envelope of incoming requests.
 * reset() must run before any sender: it replaces the document with a declaration and a
 * "kitwright" root whose status is "ok", and every sender reaches that root through rootElement,
 * which throws an internal error when there is none. Warnings collect in warnings_ across resets
 * and move into an answer only when getAnswer finds one that may carry them.
 */
#include "webui/BackendProtocol.h"

#include <cstring>

#include "foundation/Log.h"

BackendProtocol::BackendProtocol() = default;
BackendProtocol::~BackendProtocol() = default;

void BackendProtocol::reset() {
  // The previous answer is freed here; warnings_ is left as it is.
  answer_.reset(new TiXmlDocument);
  answer_->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  TiXmlElement* root = new TiXmlElement("kitwright");
  root->SetAttribute("status", "ok");
  answer_->LinkEndChild(root);
}

TiXmlElement& BackendProtocol::rootElement() {
  if (!answer_) throw internalError("BackendProtocol", 60);
  TiXmlElement* root = answer_->RootElement();
  if (!root) throw internalError("BackendProtocol", 62);
  return *root;
}

XmlCursor BackendProtocol::root() { return XmlCursor(xmlbind::Element(&rootElement())); }

void BackendProtocol::setStatus(const char* status) { rootElement().SetAttribute("status", status); }

TiXmlDocument& BackendProtocol::getAnswer() {
  if (!answer_) throw internalError("BackendProtocol", 49);
  appendWarnings();
  return *answer_;
}

void BackendProtocol::appendWarnings() {
  if (warnings_.empty()) return;
  TiXmlElement* root = answer_->RootElement();
  if (!root) return;
  const char* status = root->Attribute("status");
  const std::string s = status ? status : "";
  // An error or any other special status keeps the warnings for a later answer.
  if (s != "ok" && s != "warning") return;
  const TiXmlElement* first = root->FirstChildElement();
  // A page, data or log answer, or one with no content element, keeps them too.
  if (!first) return;
  const std::string name = first->Value();
  if (name == "page" || name == "data" || name == "log") return;
  for (const std::string& text : warnings_) {
    TiXmlElement* w = new TiXmlElement("warning");
    w->LinkEndChild(new TiXmlText(text));
    root->LinkEndChild(w);
  }
  // Once placed they are cleared and the status turns to "warning", so a second getAnswer adds
  // nothing.
  warnings_.clear();
  root->SetAttribute("status", "warning");
}

// Nothing to add: reset already set the status to "ok".
void BackendProtocol::sendOk() {}

void BackendProtocol::sendError(const std::string& message, const std::string& className) {
  Log(Log::LEVEL_DEBUG, true) << "BackendProtocol::sendError: " << message;
  TiXmlElement& root = rootElement();
  // Overwrites any status set before, including "warning"; content already linked stays.
  root.SetAttribute("status", "error");
  root.SetAttribute("error_message", message);
  root.SetAttribute("error_class", className);
}

void BackendProtocol::sendError(const error& e) {
  // The whole text, newest line first, without the final line end.
  std::string text = e.text();
  while (!text.empty() && text.back() == '\n') text.pop_back();
  sendError(text, e.className());
}

void BackendProtocol::sendError(const xmlbind::err& e) { sendError(e.text, "user"); }

void BackendProtocol::sendBadPage(const std::string& page) {
  setStatus("bad_page");
  sendCurrentPage(page);
}

void BackendProtocol::sendCurrentPage(const std::string& page) {
  TiXmlElement* e = new TiXmlElement("page");
  e->SetAttribute("id", page);
  rootElement().LinkEndChild(e);
}

void BackendProtocol::sendPrepareSelfUpgrade() { setStatus("prepare_self_upgrade"); }
void BackendProtocol::sendStartSelfUpgrade() { setStatus("start_self_upgrade"); }

void BackendProtocol::addWarning(const std::string& text) { warnings_.push_back(text); }

void BackendProtocol::queueWarning(const std::string& text) {
  // Called only for its check: it throws when no answer root exists yet.
  rootElement();
  warnings_.push_back(text);
}

std::string BackendProtocol::checkRequest(TiXmlDocument& document, XmlCursor& request) {
  TiXmlElement* root = document.RootElement();
  if (!root) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "no XML root node in request package";
  if (std::strcmp(root->Value(), "request") != 0)
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << "XML root node in request must have named 'request'.";
  request = XmlCursor(xmlbind::Element(root));
  return request.element.child("command").attribute("value");
}
