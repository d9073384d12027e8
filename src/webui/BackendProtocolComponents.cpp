// The component tree answer, dependency information and the component selection.

#include <functional>
#include <map>
#include <memory>
#include <set>

#include "catalogue/Build.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "common/checked_pointer.h"
#include "components/ComponentManager.h"
#include "components/ComponentsChangeset.h"
#include "components/KwComponent.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "foundation/Log.h"
#include "foundation/TextUtils.h"
#include "webui/BackendProtocol.h"

namespace {

// Places the tree's nodes under "products": a product's element is made when
// its first node is placed; a node goes into the element of the group being
// walked, else into its product's "components".  The walk's own group
// elements are kept on a stack, so each placement is one step, and a group's
// members land in that group's element even beside a same-named sibling.
class ComponentSender : public ComponentManager::Visitor {
 public:
  // The "products" element is linked to the root at once, so an empty or fully excluded tree still
  // answers with an empty "products".
  ComponentSender(TiXmlElement& root, const std::vector<std::string>& excluded)
      : excluded(excluded.begin(), excluded.end()) {
    products = new TiXmlElement("products");
    root.LinkEndChild(products);
  }

  void visitComponent(KwComponent& component) override {
    // A component of an excluded product is skipped before locateParent could create its product
    // element.
    if (excluded.count(component.getProductId())) return;
    // Hidden components appear only when they are installed and flagged to show when installed.
    if (component.hidden && !(component.show_installed_hidden && component.isInstalled())) return;
    TiXmlElement* parent = locateParent(component.build);
    // Owned here until linked: a state query below may throw.
    std::unique_ptr<TiXmlElement> e(new TiXmlElement("component"));
    e->SetAttribute("id", component.name);
    e->SetAttribute("action", component.getInstallModeName());
    e->SetAttribute("serverbuildtime", std::to_string(component.availableBuildTime));
    e->SetAttribute("localbuildtime", std::to_string(component.installedBuildTime));
    e->SetAttribute("serverversion", component.getServerVersion());
    e->SetAttribute("localversion", component.getLocalVersion());
    e->SetAttribute("kernelupdate", "false");
    e->SetAttribute("markedForInstall", component.request == REQ_INSTALL ? "true" : "false");
    e->SetAttribute("markedForRemove", component.request == REQ_REMOVE ? "true" : "false");
    e->SetAttribute("installed", component.isInstalled() ? "true" : "false");
    e->SetAttribute("uninstall_support", component.uninstall_support ? "true" : "false");
    // Absent rather than "false" when not required.
    if (component.required) e->SetAttribute("required", "true");
    e->SetAttribute("description", component.description);
    // Ownership passes to the parent element here.
    parent->LinkEndChild(e.release());
  }

  void enterRadioGroup(KwRadioGroup& group) override {
    std::unique_ptr<TiXmlElement> e(new TiXmlElement("alternative_components"));
    e->SetAttribute("name", group.name);
    e->SetAttribute("description", group.description);
    e->SetAttribute("selected", group.hasSelected() ? "true" : "false");
    enter(std::move(e), group.build);
  }
  void enterSubGroup(KwSubGroup& group) override {
    std::unique_ptr<TiXmlElement> e(new TiXmlElement("group"));
    e->SetAttribute("name", group.name);
    e->SetAttribute("description", group.description);
    enter(std::move(e), group.build);
  }
  void leaveSubGroup(KwSubGroup&) override { leave(); }
  void leaveRadioGroup(KwRadioGroup&) override { leave(); }

 private:
  // The group element goes into the current parent (the innermost open group, or its product's
  // "components") and is then pushed, so the members visited until the matching leave land inside
  // it.
  void enter(std::unique_ptr<TiXmlElement> e, const BuildPtr& build) {
    TiXmlElement* parent = locateParent(build);
    // LinkEndChild returns the linked node; the cast recovers the element the stack holds.
    groups.push_back(static_cast<TiXmlElement*>(parent->LinkEndChild(e.release())));
  }
  void leave() {
    // An unmatched leave finds the stack empty and does nothing.
    if (!groups.empty()) groups.pop_back();
  }

  // Inside a group the stack top wins; otherwise the build leads through its release to the
  // product, whose "components" element is looked up by id and made on first need. Example: for
  // two top-level components of product P, the first creates product P with its "components" and
  // records it, the second finds that entry and returns it.
  TiXmlElement* locateParent(const BuildPtr& build) {
    if (!groups.empty()) return groups.back();
    checked_pointer<Build> b(build.get());
    checked_pointer<Release> release(b->getRelease().get());
    checked_pointer<Product> product(release->prod().get());
    auto found = components.find(product->id);
    if (found != components.end()) return found->second;
    TiXmlElement* p = new TiXmlElement("product");
    p->SetAttribute("id", product->id);
    p->SetAttribute("name", product->name);
    // The product's attributes come from the release and build of the first node placed for it;
    // later nodes of the same product do not change them.
    p->SetAttribute("action", release->getUpdateKind());
    p->SetAttribute("uninstall_support", b->uninstallSupport ? "true" : "false");
    TiXmlElement* c = new TiXmlElement("components");
    p->LinkEndChild(c);
    products->LinkEndChild(p);
    components[product->id] = c;
    return c;
  }

  std::set<std::string> excluded;
  TiXmlElement* products;
  std::map<std::string, TiXmlElement*> components;  // product id -> its "components"
  // Open group elements, innermost last.
  std::vector<TiXmlElement*> groups;
};

// Adds every component the change set reports as conflicting.
class ConflictingComponentsCollector : public ComponentManager::Visitor {
 public:
  ConflictingComponentsCollector(std::function<void(const KwComponent*)> add, const ComponentsChangeset& changeset)
      : add(std::move(add)), changeset(changeset) {}
  // Asks the change set about each visited component and hands conflicting ones to the callback.
  void visitComponent(KwComponent& component) override {
    if (changeset.isConflicting(&component)) add(&component);
  }

 private:
  std::function<void(const KwComponent*)> add;
  const ComponentsChangeset& changeset;
};

}  // namespace

void BackendProtocol::sendComponents(ComponentManager* components, const std::vector<std::string>& excludedProducts) {
  {
    // The ids go onto one log line; the block bounds the Log object's life.
    Log log(3, true);
    log << "DEBUG: BackendProtocol::sendComponents: show_prod_ids: ";
    for (const std::string& id : excludedProducts) log << " '" << id << "'";
  }
  if (!components) throw internalError("BackendProtocol", 599);
  // The visitor appends under the answer root while accept walks the tree.
  ComponentSender sender(rootElement(), excludedProducts);
  components->accept(sender);
}

void BackendProtocol::appendDependencyComponent(TiXmlElement& info, const KwComponent* component, const char* type) {
  // A null component is ignored; one already listed is not added again, so a component both
  // requested and conflicting keeps the type of its first listing.
  if (!component) return;
  for (const TiXmlElement* c = info.FirstChildElement("component"); c; c = c->NextSiblingElement("component")) {
    const char* id = c->Attribute("id");
    if (id && component->name == id) return;
  }
  TiXmlElement* e = new TiXmlElement("component");
  e->SetAttribute("id", component->name);
  e->SetAttribute("description", component->description);
  e->SetAttribute("type", type);
  info.LinkEndChild(e);
}

void BackendProtocol::sendComponentsDependenciesInfo(ComponentManager* components,
                                                     const ComponentsChangeset& changeset) {
  // The status becomes "warning" even when the list below ends up empty.
  setStatus("warning");
  std::unique_ptr<TiXmlElement> info(new TiXmlElement("dependencies_info"));
  for (const auto& entry : changeset.requests) {
    // Only requests the change set added itself are listed; other request kinds are ignored.
    if (changeset.isUserRequested(entry.first)) continue;
    if (entry.second == REQ_INSTALL)
      appendDependencyComponent(*info, entry.first, "install");
    else if (entry.second == REQ_REMOVE)
      appendDependencyComponent(*info, entry.first, "remove");
  }
  // On this throw info still owns the element and frees it.
  if (!components) throw internalError("BackendProtocol", 1259);
  TiXmlElement* target = info.get();
  ConflictingComponentsCollector collector(
      [this, target](const KwComponent* c) { appendDependencyComponent(*target, c, "conflict"); }, changeset);
  components->accept(collector);
  rootElement().LinkEndChild(info.release());
}

std::vector<ComponentSelection> BackendProtocol::parseComponentSelection(const XmlCursor& request) {
  const xmlbind::Element products = request.element.child("products");
  std::vector<ComponentSelection> result;
  for (xmlbind::Element p = products.firstChild("product"); p; p = p.nextSibling()) {
    ComponentSelection s;
    s.productId = p.attribute("id");
    const xmlbind::Element list = p.child("components");
    for (xmlbind::Element c = list.firstChild("component"); c; c = c.nextSibling()) {
      const std::string id = c.attribute("id");
      const std::string state = c.attribute("state");
      // Any other state is logged and dropped; the product is still returned, possibly with both
      // lists empty.
      if (state == "install")
        s.installIds.push_back(id);
      else if (state == "remove")
        s.removeIds.push_back(id);
      else
        Log(Log::LEVEL_DEBUG, true) << "DEBUG: BackendProtocol::parseComponentSelection : ignored state (" << state
                     << ") of component " << id;
    }
    result.push_back(s);
  }
  return result;
}

bool BackendProtocol::parseConfirmReinstallOldPatch(const XmlCursor& request, bool& confirm) {
  xmlbind::Element e;
  // A missing element is not an error: the request carries no answer, and confirm keeps its value.
  try {
    e = request.element.child("reinstall_old_patch");
  } catch (const xmlbind::notfound&) {
    return false;
  }
  confirm = parseBool(e.attribute("confirm"));
  return true;
}

void BackendProtocol::sendConfirmReinstallOldPatch(bool needsConfirm) {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG : BackendProtocol::sendConfirmReinstallOldPatch : " << (needsConfirm ? "true" : "false");
  TiXmlElement* e = new TiXmlElement("reinstall_old_patch");
  e->SetAttribute("needs_confirm", needsConfirm ? "true" : "false");
  rootElement().LinkEndChild(e);
  // A question is for the page to show: an "ok" sends the browser on.
  if (needsConfirm) setStatus("warning");
}
