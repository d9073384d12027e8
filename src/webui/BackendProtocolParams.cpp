// The component settings answer and the parser of the values a page sends.

#include <map>
#include <utility>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "common/checked_pointer.h"
#include "components/KwComponent.h"
#include "components/Param.h"
#include "components/ParamManager.h"
#include "foundation/Log.h"
#include "webui/BackendProtocol.h"

namespace {

// Builds the settings answer a page receives and reads back the values the page returns.
// sendComponentParams hands a ParamSender to the manager's walk, which calls visit for each
// setting and enter/leave pairs around groups, containers and enumeration branches; the sender
// appends elements to the root as it goes, and appendText adds a named child whose text is left
// out when empty. Each push made in an enter call is matched by a pop in its leave call, or later
// settings land in the wrong parent. parseComponentSettings turns a page's reply into values keyed
// by product id and setting id.
TiXmlElement* appendText(TiXmlElement* parent, const char* name, const std::string& text) {
  TiXmlElement* e = new TiXmlElement(name);
  if (!text.empty()) e->LinkEndChild(new TiXmlText(text));
  parent->LinkEndChild(e);
  return e;
}

// Writes the settings tree under "products": per product, the settings of one
// component under its "component", shared ones under the product's own
// "settings".  The elements the walk is inside (a group, an enumeration's
// setting, the "settings" of a boolean or of a choice) are kept on a stack,
// so every setting is placed in one step and sibling groups keep their own
// settings.
class ParamSender : public ParamManager::Visitor {
 public:
  // The "products" element is linked to the root at once, so it is in the answer even when the
  // walk visits no setting.
  ParamSender(TiXmlElement& root) : root(root) {
    products = new TiXmlElement("products");
    root.LinkEndChild(products);
  }

  void visit(const ParamPtr& param) override {
    // Groups get no setting element here; enterSubParams gives them a "group" instead.
    if (std::dynamic_pointer_cast<ParamGroup>(param)) return;
    TiXmlElement* parent = locateParent(*param);
    TiXmlElement* s = new TiXmlElement("setting");
    s->SetAttribute("id", param->getId());
    s->SetAttribute("type", param->typeName());
    const bool secret = param->isSecret();
    // A container's own value, also while settings of its branch still wait
    // for values (its isSet() would then say no).
    const std::string shown =
        param->isOwnSet() ? param->getStoredValue() : param->getHasDefault() ? param->getDefault() : std::string();
    // A secret's value stays in the back end; the page learns only that it has one.
    s->SetAttribute("value", secret ? std::string() : shown);
    if (secret && !shown.empty()) s->SetAttribute("is_set", "true");
    appendText(s, "name", param->getName());
    appendText(s, "description", param->getDescription());
    const std::string label = param->getErrorLabel();
    appendText(s, "error-message", label);
    // An invalid setting marks the whole answer bad_values, and the page is shown the value it
    // last gave instead of the stored or default one, next to the error.
    if (!param->isValid()) {
      root.SetAttribute("status", "bad_values");
      appendText(s, "error", label);
      if (!secret) s->SetAttribute("value", param->getLastGiven());
    }
    if (auto e = std::dynamic_pointer_cast<ParamEnum>(param)) {
      if (!e->getChoices().empty()) {
        // The default attribute carries the same shown value as "value", blank for a secret.
        s->SetAttribute("default", secret ? std::string() : shown);
        for (const auto& choice : e->getChoices()) {
          TiXmlElement* c = new TiXmlElement("choice");
          c->SetAttribute("id", choice.first);
          appendText(c, "name", choice.second);
          s->LinkEndChild(c);
        }
      }
    }
    parent->LinkEndChild(s);
    // Only containers are remembered, by address, for enterSubParams and enterBranch; the walk has
    // to visit a container before entering it, or settingElement throws.
    if (std::dynamic_pointer_cast<SubParams>(param)) settingOf[param.get()] = s;
  }

  void enterSubParams(const std::shared_ptr<SubParams>& param) override {
    if (std::dynamic_pointer_cast<ParamGroup>(param)) {
      TiXmlElement* g = new TiXmlElement("group");
      appendText(g, "description", param->getDescription());
      // A group goes where a setting at this point would go and is the parent of everything until
      // its leave.
      stack.push_back(static_cast<TiXmlElement*>(locateParent(*param)->LinkEndChild(g)));
      return;
    }
    TiXmlElement* setting = settingElement(*param);
    // A boolean's dependent settings go into a "settings" child of its setting; other containers
    // push the setting itself, and enterBranch then adds a "settings" under the matching choice.
    if (std::dynamic_pointer_cast<ParamBool>(param))
      stack.push_back(static_cast<TiXmlElement*>(setting->LinkEndChild(new TiXmlElement("settings"))));
    else
      stack.push_back(setting);
  }

  void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& key) override {
    if (!std::dynamic_pointer_cast<ParamEnum>(param)) return;
    TiXmlElement* setting = settingElement(*param);
    // Finds the choice whose id equals the branch key; no match, as for an enumeration that got no
    // choice elements in visit, throws.
    TiXmlElement* choice = setting->FirstChildElement("choice");
    for (; choice; choice = choice->NextSiblingElement("choice")) {
      const char* id = choice->Attribute("id");
      if (id && key == id) break;
    }
    if (!choice) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "in iterate tag stack: can't find node <choice[id]='" << key << "'>";
    stack.push_back(static_cast<TiXmlElement*>(choice->LinkEndChild(new TiXmlElement("settings"))));
  }

  // Only enumerations pushed in enterBranch, so only they pop here.
  void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string&) override {
    if (std::dynamic_pointer_cast<ParamEnum>(param)) pop();
  }

  void leaveSubParams(const std::shared_ptr<SubParams>&) override { pop(); }

 private:
  void pop() {
    // The check keeps an unmatched leave from popping an empty vector.
    if (!stack.empty()) stack.pop_back();
  }

  TiXmlElement* settingElement(const Param& param) {
    auto found = settingOf.find(&param);
    if (found == settingOf.end())
      throw error(error::CLASS_INTERNAL, 1, 1, 3) << "in iterate tag stack: can't find node <setting[id]='" << param.getId() << "'>";
    return found->second;
  }

  static TiXmlElement* child(TiXmlElement* parent, const char* name) {
    TiXmlElement* e = parent->FirstChildElement(name);
    if (!e) e = static_cast<TiXmlElement*>(parent->LinkEndChild(new TiXmlElement(name)));
    return e;
  }

  TiXmlElement* locateParent(const Param& param) {
    // Inside a group or branch the innermost open element wins over the owner lookup.
    if (!stack.empty()) return stack.back();
    const std::vector<KwComponent*>& owners = param.getComponents();
    // Settings of one component come one after another.
    if (owners.size() == 1 && owners.front() == lastOwner) return lastSettings;
    checked_pointer<KwComponent> first(owners.front());
    checked_pointer<Build> build(first->build.get());
    checked_pointer<Release> release(build->getRelease().get());
    checked_pointer<Product> product(release->prod().get());
    // Products are keyed by id, so components from several releases of one product share one
    // product element.
    TiXmlElement*& p = productOf[product->id];
    if (!p) {
      p = new TiXmlElement("product");
      p->SetAttribute("id", product->id);
      p->SetAttribute("name", product->name);
      products->LinkEndChild(p);
    }
    TiXmlElement* holder = p;
    // A setting with exactly one owning component goes under that component; one shared by several
    // stays in the product's own "settings".
    if (owners.size() == 1) {
      // Keyed by product id and component name, so same-named components of two products stay
      // apart.
      TiXmlElement*& c = componentOf[std::make_pair(product->id, first->name)];
      if (!c) {
        c = new TiXmlElement("component");
        c->SetAttribute("id", first->name);
        c->SetAttribute("description", first->description);
        TiXmlElement* list = p->FirstChildElement("components");
        if (!list) {
          // "components" comes before the product's shared "settings".
          const TiXmlElement fresh("components");
          TiXmlNode* shared = p->FirstChildElement("settings");
          list = static_cast<TiXmlElement*>(shared ? p->InsertBeforeChild(shared, fresh) : p->InsertEndChild(fresh));
        }
        list->LinkEndChild(c);
      }
      holder = c;
    }
    // Each holder gets one "settings" element, found or created on first use and then cached.
    TiXmlElement*& settings = settingsOf[holder];
    if (!settings) settings = child(holder, "settings");
    // A shared setting clears the cached owner, so the next setting always goes through the
    // lookup.
    lastOwner = owners.size() == 1 ? owners.front() : nullptr;
    lastSettings = settings;
    return settings;
  }

  TiXmlElement& root;
  TiXmlElement* products;
  std::map<std::string, TiXmlElement*> productOf;
  std::map<std::pair<std::string, std::string>, TiXmlElement*> componentOf;
  std::map<const TiXmlElement*, TiXmlElement*> settingsOf;
  std::map<const Param*, TiXmlElement*> settingOf;
  std::vector<TiXmlElement*> stack;
  const KwComponent* lastOwner = nullptr;
  TiXmlElement* lastSettings = nullptr;
};

}  // namespace

void BackendProtocol::sendComponentParams(ParamManager* params) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BackendProtocol::sendComponentParams entry";
  if (!params) throw internalError("BackendProtocol", 971);
  ParamSender sender(rootElement());
  params->accept(sender, ParamPtr(), true);
}

BackendProtocol::settings_t BackendProtocol::parseComponentSettings(const XmlCursor& request) {
  XmlCursor products = request;
  // The reply must hold "products", and each product its "settings", or the whole parse throws.
  if (!products.child("products")) throw internalError("BackendProtocol", 1100);
  settings_t result;
  for (xmlbind::Element p = products.element.firstChild("product"); p; p = p.nextSibling()) {
    const std::string productId = p.attribute("id");
    XmlCursor settings(p);
    if (!settings.child("settings")) throw internalError("BackendProtocol", 1110);
    // A product id given twice merges into one map; a repeated setting id keeps its last value.
    auto& values = result[productId];
    for (xmlbind::Element s = settings.element.firstChild("setting"); s; s = s.nextSibling())
      values[s.attribute("id")] = s.attribute("value");
  }
  return result;
}
