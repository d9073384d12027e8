// The release list, release selection, preferences and locale.

#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "common/checked_pointer.h"
#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "progress/Feedback.h"
#include "webui/BackendProtocol.h"

// Writes the release list, best-with warnings and preferences a page shows, and reads back its
// release choices and edited preferences. sendReleases walks the catalogue's releases in order and
// opens a product element whenever the product id changes, so releases of one product have to come
// one after another or the product is listed twice; appendReleaseInstallTypes adds installation
// types to selected releases. sendPreferences and parsePreferences mirror each other over source
// type, target path, proxy and auth, and the proxy password is kept out of every answer.
// defaultSource is what both compare with to tell the "korvu" type from a mirror or local path.
std::string BackendProtocol::defaultSource() { return Options::defaultSource(); }

void BackendProtocol::sendReleases(BuildManager* catalogue, ComponentManager* components) {
  checked_pointer<BuildManager> manager(catalogue);
  const Opsys os;
  std::unique_ptr<TiXmlElement> products(new TiXmlElement("products"));
  std::unique_ptr<TiXmlElement> product;
  std::unique_ptr<TiXmlElement> releases;
  std::string productId;
  // Links the finished product with its releases into the list; does nothing before the first
  // product.
  auto finishProduct = [&] {
    if (!product) return;
    product->LinkEndChild(releases.release());
    products->LinkEndChild(product.release());
  };
  // The flag opens the first product even when its id equals the initial empty productId.
  bool first = true;
  for (const ReleasePtr& entry : manager->releases) {
    const Release& rel = *checked_pointer<Release>(entry.get());
    const Release* release = &rel;
    const Product& prod = *checked_pointer<Product>(release->prod().get());
    if (first || prod.id != productId) {
      first = false;
      finishProduct();
      productId = prod.id;
      product.reset(new TiXmlElement("product"));
      product->SetAttribute("name", prod.name);
      product->SetAttribute("id", prod.id);
      const std::string installed = manager->getInstalledVersion(prod.id);
      if (!installed.empty()) product->SetAttribute("current_version", installed);
      if (manager->isProductSelected(prod.id)) product->SetAttribute("selected", "true");
      if (!prod.productSite.empty()) {
        TiXmlElement* site = new TiXmlElement("product_site");
        site->SetAttribute("src", prod.productSite);
        product->LinkEndChild(site);
      }
      releases.reset(new TiXmlElement("releases"));
    }
    // This check comes after the product is opened, so a product none of whose releases has a
    // usable build here still appears, with an empty "releases".
    if (!release->hasUsableBuildFor(os)) continue;
    std::unique_ptr<TiXmlElement> r(new TiXmlElement("release"));
    r->SetAttribute("id", release->id);
    r->SetAttribute("version", release->version.toString());
    r->SetAttribute("name", release->name);
    r->SetAttribute("codename", release->codename);
    // Only releases visible in the web context get their tier label.
    if (release->isVisibleFor(Release::CONTEXT_WEB)) r->SetAttribute("display_tag", release->getTierLabel());
    if (release->selected) r->SetAttribute("selected", "true");
    r->SetAttribute("action", release->getUpdateKind());
    // Counts and uninstall support go out only for the current release; uninstall_support is set
    // when any of its builds supports it.
    if (release->isCurrent()) {
      r->SetAttribute("num_of_not_installed_components", static_cast<int>(release->notInstalledComponents.size()));
      bool uninstall = false;
      for (const BuildPtr& b : release->builds)
        if (b && b->uninstallSupport) uninstall = true;
      if (uninstall) r->SetAttribute("uninstall_support", "true");
    }
    const std::string details = release->getDetailsText();
    if (!details.empty()) r->SetAttribute("details_url", details);
    if (release->selected && components) {
      try {
        // Only selected releases get installation types, and only when a component manager is
        // given.
        appendReleaseInstallTypes(*r, release, components);
      } catch (const error& e) {
        passCancellation();
        std::string text = e.text();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        Log(Log::LEVEL_CONSOLE, true) << "Can't get installation types for " << release->id << "\n: " << text;
        continue;
      }
    }
    releases->LinkEndChild(r.release());
  }
  finishProduct();
  // The page is asked for a feedback decision only while Feedback reports none made.
  if (Feedback::is_undecided()) products->SetAttribute("customer_feedback_required", "true");
  rootElement().LinkEndChild(products.release());
}

void BackendProtocol::appendReleaseInstallTypes(TiXmlElement& releaseElement, const Release* release,
                                                ComponentManager* components) {
  if (!release) throw internalError("BackendProtocol", 390);
  if (!components) throw internalError("BackendProtocol", 391);
  // A release with no product uses the empty id, which then goes through the same lookup.
  const std::string productId = release->prod() ? release->prod()->id : std::string();
  // No entry, or an empty type list, leaves the release element unchanged.
  if (components->instTypes.findProduct(productId) == components->instTypes.end()) return;
  const ProductInstTypes& types = components->instTypes.getProduct(productId);
  if (types.types.empty()) return;
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: BackendProtocol::appendReleaseInstallTypes: release " << release->id
               << " has filled in installation types, appending them to response.";
  TiXmlElement* list = new TiXmlElement("installation_types");
  for (const InstallationType& t : types.types) {
    TiXmlElement* type = new TiXmlElement("type");
    type->SetAttribute("name", t.name);
    type->SetAttribute("description", t.description);
    list->LinkEndChild(type);
  }
  releaseElement.LinkEndChild(list);
}

void BackendProtocol::sendBestWithInfo(const std::vector<ReleasesCompatibilityChecker::BestWithProduct>& records) {
  // The status becomes warning whenever this list is sent, even with no records.
  setStatus("warning");
  TiXmlElement* info = new TiXmlElement("bestwith_info");
  for (const auto& record : records) {
    TiXmlElement* p = new TiXmlElement("product");
    p->SetAttribute("id", record.productId);
    p->SetAttribute("description", record.productName);
    p->SetAttribute("version", record.version);
    for (const auto& s : record.suggestions) {
      TiXmlElement* b = new TiXmlElement("bestwith");
      b->SetAttribute("id", s.productId);
      b->SetAttribute("description", s.productName);
      b->SetAttribute("version", s.version);
      b->SetAttribute("instead_of", s.insteadOf);
      p->LinkEndChild(b);
    }
    info->LinkEndChild(p);
  }
  rootElement().LinkEndChild(info);
}

std::vector<ReleaseSelection> BackendProtocol::parseReleasesSelection(const XmlCursor& request) {
  const xmlbind::Element products = request.element.child("products");
  // Feedback changes only when the page sends the attribute; without it the earlier choice stays.
  if (products.element->Attribute("customer_feedback_enabled"))
    Feedback::set_enabled(XmlCursor(products).boolAttribute("customer_feedback_enabled"));
  std::vector<ReleaseSelection> result;
  for (xmlbind::Element p = products.firstChild("product"); p; p = p.nextSibling()) {
    ReleaseSelection s;
    s.productId = p.attribute("id");
    s.releaseId = p.attribute("release_id");
    s.installationType = p.attribute("installation_type");
    // Without the attribute, customize keeps the default of ReleaseSelection.
    if (p.element->Attribute("customize")) s.customize = XmlCursor(p).boolAttribute("customize");
    result.push_back(s);
  }
  return result;
}

void BackendProtocol::sendPreferences(const std::string& source, bool locked, const std::string& target,
                                      const Downloader::Proxy& proxy) {
  TiXmlElement* prefs = new TiXmlElement("preferences");
  TiXmlElement* src = new TiXmlElement("source");
  // Example: the default source gives "korvu", an absolute path such as "/mnt/pkgs" gives "local",
  // and anything else, a URL included, gives "mirror".
  const char* type = source == defaultSource() ? "korvu" : SourceUrl::isAbsolutePath(source) ? "local" : "mirror";
  src->SetAttribute("type", type);
  if (locked) src->SetAttribute("locked", "true");
  if (std::string(type) == "mirror") {
    TiXmlElement* m = new TiXmlElement("mirror");
    m->SetAttribute("src", source);
    src->LinkEndChild(m);
  } else if (std::string(type) == "local") {
    // A local path goes in an inner "source" element, the name parsePreferences reads it back
    // from.
    TiXmlElement* inner = new TiXmlElement("source");
    inner->SetAttribute("path", source);
    src->LinkEndChild(inner);
  }
  // The target sits inside the source element, where parsePreferences looks for it.
  TiXmlElement* t = new TiXmlElement("target");
  t->SetAttribute("path", target);
  src->LinkEndChild(t);
  prefs->LinkEndChild(src);

  TiXmlElement* p = new TiXmlElement("proxy");
  // An empty host means no proxy; host, port and auth are sent only with use="true".
  if (!proxy.host.empty()) {
    p->SetAttribute("use", "true");
    p->SetAttribute("host", proxy.host);
    p->SetAttribute("port", proxy.port);
    if (!proxy.user.empty()) {
      // The password stays in the back end: the page would carry it in its source.
      TiXmlElement* auth = new TiXmlElement("auth");
      auth->SetAttribute("user", proxy.user);
      if (!proxy.password.empty()) auth->SetAttribute("has_password", "true");
      p->LinkEndChild(auth);
    }
  } else {
    p->SetAttribute("use", "false");
  }
  prefs->LinkEndChild(p);
  rootElement().LinkEndChild(prefs);
}

namespace {

// Attaches the message to the request's own element and counts it, so the copy sent back shows
// each error at its field.
void markError(TiXmlElement* element, const std::string& text, int& count) {
  TiXmlElement* e = new TiXmlElement("error");
  e->LinkEndChild(new TiXmlText(text));
  element->LinkEndChild(e);
  ++count;
}

}  // namespace

// Fills record from the sections present and returns true when none had an error; otherwise it
// answers bad_values with the page's own preferences and their error notes and returns false,
// while fields already read stay set in record.
bool BackendProtocol::parsePreferences(PreferencesRecord& record, const xmlbind::Element& preferences) {
  int errors = 0;
  XmlCursor cursor(preferences);
  // Each section has its own try, so an XML error in one is noted at that section and the others
  // are still read.
  if (XmlCursor source = XmlCursor(cursor).child("source")) {
    try {
      const std::string type = source.element.attribute("type");
      if (type == "korvu")
        record.source = defaultSource();
      else if (type == "mirror")
        record.source = source.element.child("mirror").attribute("src");
      else if (type == "local")
        record.source = source.element.child("source").attribute("path");
      else if (type.empty())
        markError(source.element.element, "Attribute 'type' is empty", errors);
      else
        markError(source.element.element, "Invalid source type: " + type, errors);
      // The target is read even after an invalid type, which leaves record.source as it was.
      record.target = source.element.child("target").attribute("path");
      // A file URL naming another host is refused at its field.
      if (type == "mirror" || type == "local") {
        try {
          std::string path;
          // Only the throw matters; the path is discarded, and the error's last line becomes the
          // note at the mirror or source field.
          SourceUrl::fileUrlPath(record.source, path);
        } catch (const error& e) {
          markError(source.element.child(type == "mirror" ? "mirror" : "source").element, e.lines.back(), errors);
        }
      }
    } catch (const xmlbind::err& e) {
      markError(source.element.element, "XML error: " + e.text, errors);
    }
  }
  if (XmlCursor proxy = XmlCursor(cursor).child("proxy")) {
    try {
      // Any use other than "true" leaves the stored proxy fields unchanged.
      if (proxy.element.attribute("use") == "true") {
        record.proxyHost = proxy.element.attribute("host");
        record.proxyPort = static_cast<int>(parseNumber(proxy.element.attribute("port")));
        XmlCursor auth = XmlCursor(proxy).child("auth");
        // The auth element counts only with use="true"; otherwise the stored user stays.
        if (auth && auth.element.attribute("use") == "true") {
          record.proxyUser = auth.element.attribute("user");
          // A page that shows no password sends none back: the stored one stays.
          if (auth.element.element->Attribute("password")) record.proxyPassword = auth.element.attribute("password");
        }
      }
    } catch (const xmlbind::err& e) {
      markError(proxy.element.element, "XML error: " + e.text, errors);
    }
  }
  if (XmlCursor ports = XmlCursor(cursor).child("ports")) {
    try {
      record.portsUse = ports.element.attribute("use");
      // Any ports use other than "custom" clears the tarball.
      if (record.portsUse == "custom")
        record.portsTarball = ports.element.child("tarball").attribute("src");
      else
        record.portsTarball.clear();
      const xmlbind::Element cvsup = ports.element.child("cvsup");
      // The cvsup source changes only while cvsup is in use; otherwise the earlier value stays.
      if (cvsup.attribute("use") == "true") record.cvsupFrom = cvsup.attribute("from");
      record.masterSiteOverride = ports.element.child("master_site_override").text(true);
      record.portsTarget = ports.element.child("target").attribute("path");
    } catch (const xmlbind::err& e) {
      markError(ports.element.element, "XML error: " + e.text, errors);
    }
  }
  if (errors == 0) return true;
  setStatus("bad_values");
  // The clone already holds the error elements markError added to the request.
  TiXmlNode* copy = preferences.element->Clone();
  // The copy goes back to the page: never with the proxy password in it.
  if (TiXmlElement* proxy = copy->FirstChildElement("proxy"))
    for (TiXmlElement* auth = proxy->FirstChildElement("auth"); auth; auth = auth->NextSiblingElement("auth"))
      auth->RemoveAttribute("password");
  rootElement().LinkEndChild(copy);
  return false;
}

std::string BackendProtocol::parseLocale(const XmlCursor& request) {
  XmlCursor locale = request;
  // The request must hold a "locale" child; the cursor's error text tells why it did not.
  if (!locale.child("locale")) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Invalid 'set_locale' request: " << locale.errorText;
  return locale.element.attribute("name");
}
