// The settings documents: the components' settings the pages post, read as the loader
// must read them, and requests as the debug log may show them.
#include "webui/WebUiBackend.h"

namespace driver {
namespace web_backend {

namespace {

// The posted settings as the loader must read them: an unchecked box posts
// "" (false), and pages never show a password, so an empty one keeps the
// value the setting has.
class PostedSettingsFixer : public ParamManager::Visitor {
 public:
  explicit PostedSettingsFixer(BackendProtocol::settings_t& settings) : settings(settings) {}
  void visit(const ParamPtr& param) override {
    if (!param->carriesValue() || param->getComponents().empty() || !param->getComponents().front()) return;
    auto product = settings.find(param->getComponents().front()->getProductId());
    if (product == settings.end()) return;
    auto value = product->second.find(param->getId());
    if (value == product->second.end() || !value->second.empty()) return;
    if (param->typeName() == "boolean")
      value->second = "false";
    else if (param->isSecret())
      product->second.erase(value);
  }
  BackendProtocol::settings_t& settings;
};

// The request as the debug log may show it: passwords, session ids and
// every setting's value (any of them may be a password) as "***".
void maskElement(TiXmlElement* element) {
  for (TiXmlAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
    const std::string name = a->Name();
    if (name.find("password") != std::string::npos || name == "session_id" ||
        (name == "value" && std::string(element->Value()) == "setting"))
      a->SetValue("***");
  }
  for (TiXmlElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) maskElement(c);
}

}  // namespace

std::string maskedRequest(const std::string& text) {
  TiXmlDocument document;
  if (!xmlbind::parseChecked(document, text) || !document.RootElement())
    return "(" + std::to_string(text.size()) + " bytes, not XML)";
  maskElement(document.RootElement());
  TiXmlPrinter printer;
  document.Accept(&printer);
  return printer.Str();
}

void WebUiBackend::step10() {
  if (!components || componentSettings.empty()) return;
  try {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: apply 'component_params' values from user.";
    PostedSettingsFixer fixer(componentSettings);
    need(params)->accept(fixer);
    Options values = options;
    values.componentOptions = componentSettings;
    componentSettings.clear();
    ParamManager::ParamLoader loader(values);
    need(params)->accept(loader);
    if (loader.errorText.empty()) {
      installationPending = true;
      answer->sendOk();
    } else {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: web_ui: error while processing component_params, stay on params page.";
      answer->sendComponentParams(params.get());
    }
  } catch (const error& e) {
    componentSettings.clear();
    workFailure(e, true, true);
  }
}

}  // namespace web_backend
}  // namespace driver
