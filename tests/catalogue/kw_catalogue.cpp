// kw-catalogue: reads a catalogue through the real classes and prints what a
// run would see of it.  See README ("Catalogue files").
//
//   kw-catalogue --source SRC [--installed FILE]... [--system]
//                [--os NAME:VENDOR:VERSION:ARCH[:ENV]] [--target DIR]
//                [--tiers LIST] [--keep ID]... [--select PRODUCT:RELEASE]...
//                [--mirror RELEASE:CONFIG]... [--load]
//
// Output: one line per release in catalogue order, then one per add-on:
//   release ID product=P version=V state=S mode=M tiers=T build=CONFIG
//   addon ID version=V lazy=0|1 ranges=P:FROM-TO[,...]
// With --tiers, --keep or --select the releases are narrowed down as a run
// does it (upgrade warnings, removal of releases that are not actual and of
// hidden ones, crop by tiers, selection, compatibility check); the release
// lines then end in ` label="L" selected=0|1`, and after the add-on lines come
// one `upgrade-warning TEXT` line per upgrade warning and one `warning TEXT` or
// `error TEXT` line per finding of the compatibility check.
// With --mirror (a network source and --target DIR) the catalogue is read
// into DIR and the requested builds (release id, description file name) are
// mirrored there, with the add-on builds that suit them; no state is computed
// and nothing is filtered.  One `mirrored RELEASE:CONFIG` line per request.
// With --load the build loader runs after the selection (no package manager
// is involved) and the lines above are followed by the component tree, one
// line per node, children indented by two blanks:
//   component PRODUCT/NAME packages=FILE,... keys=SET;SET  (a set: +pos,-neg,~provide)
//   group NAME             radio NAME default=D
// then one `insttype PRODUCT NAME kind=K components=C,...` line per
// installation type and one `source TEXT` line per source of the source manager.
// Exit 0; a failure prints the error's class name and text and exits 1; bad
// arguments print the usage line and exit 2.

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildLoader.h"
#include "catalogue/BuildManager.h"
#include "catalogue/Mirror.h"
#include "catalogue/ReleasesCompatibilityChecker.h"
#include "components/ComponentManager.h"
#include "components/KwRadioGroup.h"
#include "components/KwSubGroup.h"
#include "components/ParamManager.h"
#include "driver/Options.h"
#include "driver/SelfUpgrade.h"
#include "foundation/FileFetcher.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/SourceUrl.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "packages/Repository.h"
#include "packages/SourceManager.h"
#include "packages/SourceSysDeb.h"
#include "packages/SourceSysRPM.h"

namespace {

const char* const usage =
    "usage: kw-catalogue --source SRC [--installed FILE]... [--system] [--os NAME:VENDOR:VERSION:ARCH[:ENV]] "
    "[--target DIR] [--tiers LIST] [--keep ID]... [--select PRODUCT:RELEASE]... [--mirror RELEASE:CONFIG]... "
    "[--load]";

struct Arguments {
  std::string source;
  bool sourceGiven = false;
  std::vector<std::string> installed;
  bool system = false;
  std::string os;
  std::string target;
  bool narrow = false;
  std::list<std::string> tiers = {"stable", "release", "current"};
  std::list<std::string> keep;
  std::vector<std::pair<std::string, std::string>> selects;
  Mirror::requests_t mirror;
  bool load = false;
};

std::list<std::string> commaList(const std::string& text) {
  std::list<std::string> items;
  std::string::size_type start = 0;
  while (!text.empty()) {
    const std::string::size_type comma = text.find(',', start);
    items.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return items;
}

bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--source") {
      if (!value(args.source)) return false;
      args.sourceGiven = true;
    } else if (a == "--installed") {
      if (!value(v)) return false;
      args.installed.push_back(v);
    } else if (a == "--system") {
      args.system = true;
    } else if (a == "--os") {
      if (!value(args.os)) return false;
    } else if (a == "--target") {
      if (!value(args.target)) return false;
    } else if (a == "--tiers") {
      if (!value(v)) return false;
      args.tiers = commaList(v);
      args.narrow = true;
    } else if (a == "--keep") {
      if (!value(v)) return false;
      args.keep.push_back(v);
      args.narrow = true;
    } else if (a == "--select") {
      if (!value(v) || v.find(':') == std::string::npos) return false;
      args.selects.emplace_back(v.substr(0, v.find(':')), v.substr(v.find(':') + 1));
      args.narrow = true;
    } else if (a == "--load") {
      args.load = true;
      args.narrow = true;
    } else if (a == "--mirror") {
      if (!value(v) || v.find(':') == std::string::npos) return false;
      args.mirror.emplace_back(v.substr(0, v.find(':')), v.substr(v.find(':') + 1));
    } else {
      return false;
    }
  }
  if (!args.mirror.empty() && (args.target.empty() || args.narrow)) return false;
  return args.sourceGiven;
}

// NAME:VENDOR:VERSION:ARCH[:ENV] into the Opsys overrides.
bool applyOs(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  if (parts.size() != 4 && parts.size() != 5) return false;
  Opsys::overrideName = parts[0];
  Opsys::overrideVendor = parts[1];
  Opsys::overrideVersion = parts[2];
  Opsys::overrideArch = parts[3];
  if (parts.size() == 5) Opsys::overrideEnvironment = parts[4];
  return true;
}

// A private download directory, removed at the end.
struct PrivateTarget {
  PrivateTarget() {
    char name[] = "/tmp/kw-catalogue.XXXXXX";
    if (mkdtemp(name)) path = name;
  }
  ~PrivateTarget() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::string path;
};

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

void printNode(const KwCompNode& node, int depth) {
  const std::string indent(2 * depth, ' ');
  if (const auto* c = dynamic_cast<const KwComponent*>(&node)) {
    std::vector<std::string> packages, sets;
    for (Package* p : c->packages) packages.push_back(p->getFileName());
    for (const Component::KeypackagesSet& set : c->keypackages) {
      std::vector<std::string> names;
      for (const std::string& n : set.positive) names.push_back("+" + n);
      for (const std::string& n : set.negative) names.push_back("-" + n);
      for (const std::string& n : set.keyprovide) names.push_back("~" + n);
      sets.push_back(joined(names));
    }
    std::string keys;
    for (const std::string& set : sets) keys += (keys.empty() ? "" : ";") + set;
    std::cout << indent << "component " << c->getProductId() << "/" << c->name << " packages=" << joined(packages)
              << " keys=" << keys << "\n";
  } else if (const auto* r = dynamic_cast<const KwRadioGroup*>(&node)) {
    std::cout << indent << "radio " << r->name << " default=" << r->defaultName << "\n";
    for (const KwComponent* member : r->members) printNode(*member, depth + 1);
  } else if (const auto* g = dynamic_cast<const KwSubGroup*>(&node)) {
    std::cout << indent << "group " << g->name << "\n";
    for (const auto& child : g->children) printNode(*child, depth + 1);
  }
}

// Runs the build loader over the selection and prints the tree, the
// installation types and the sources.
void loadSelection(BuildManager& bm, Repository& repository, FileFetcher& fetcher, const std::string& target) {
  ComponentManager components;
  SourceManager sources(&repository);
  ParamManager params;
  params.settingsFile = target + "/options.ini";
  MicroUpdateManager microUpdates(fetcher, &components);
  std::vector<ProductInf3FileGuardPtr> guards;
  {
    BuildLoader loader(&repository, &components, &fetcher, &sources, &params, &microUpdates, &guards);
    loader.standaloneQuillmarkSelected = bm.isProductSelected("quillmark");
    bm.accept(loader);
    loader.commit();
  }
  for (const KwCompNodePtr& node : components.topNodes) printNode(*node, 0);
  for (const ProductInstTypes& product : components.instTypes.products)
    for (const InstallationType& type : product.types)
      std::cout << "insttype " << product.productId << " " << type.name << " kind=" << type.kind
                << " components=" << joined(type.components) << "\n";
  for (const auto& source : sources.sources) std::cout << "source " << *source << "\n";
}

void printCatalogue(const BuildManager& bm, bool narrowed) {
  const Opsys os;
  for (const ReleasePtr& r : bm.releases) {
    const BuildPtr best = r->builds.getBestBuild(os);
    std::cout << "release " << r->id << " product=" << (r->prod() ? r->prod()->id : "")
              << " version=" << r->version.toString() << " state=" << (r->isActual() ? "actual" : "not_actual")
              << " mode=" << (r->isActual() ? r->getUpdateModeName() : "-") << " tiers=" << r->tiers.join()
              << " build=" << (best ? best->config : "-");
    if (narrowed) std::cout << " label=\"" << r->getTierLabel() << "\" selected=" << (r->selected ? 1 : 0);
    std::cout << "\n";
  }
  for (const AddonPtr& a : bm.addons) {
    std::cout << "addon " << a->id << " version=" << a->version << " lazy=" << (a->lazy ? 1 : 0) << " ranges=";
    for (size_t i = 0; i < a->compatibility.size(); ++i) {
      const Addon::CompatRange& range = a->compatibility[i];
      std::cout << (i ? "," : "") << range.productId << ":" << range.from.toString() << "-" << range.to.toString();
    }
    std::cout << "\n";
  }
}

int run(const Arguments& args) {
  PrivateTarget privateTarget;
  const std::string target = args.target.empty() ? privateTarget.path : args.target;
  const SourceUrl source(args.source);

  Repository repository;
  std::unique_ptr<Source> system;
  if (args.system) {
    if (Opsys().isDebianFamily())
      system = std::make_unique<SourceSysDeb>(&repository);
    else
      system = std::make_unique<SourceSysRPM>(&repository);
    system->getBrief();
  }
  for (const std::string& file : args.installed) {
    FILE* in = std::fopen(file.c_str(), "r");
    if (!in) throw error(4, 0, 0, 0) << "Can't open " << file;
    try {
      repository.addFromCache(in, Package::TYPE_SYSTEM, Repository::DUPS_APPEND, nullptr);
    } catch (...) {
      std::fclose(in);
      throw;
    }
    std::fclose(in);
  }

  FileFetcher fetcher(source, target);
  fetcher.renderer->quiet = true;  // standard output carries only the listing
  if (!args.mirror.empty()) {
    if (SourceUrl::isAbsolutePath(source)) throw error(2, 1, 1, 2) << Messages::getMessage("err_mirr_src");
    BuildManager bm(fetcher, SourceUrl::lastComponent(source));
    Mirror mirror(fetcher, args.mirror);
    bm.accept(mirror);
    mirror.mirrorAll();
    for (const auto& [release, config] : args.mirror) std::cout << "mirrored " << release << ":" << config << "\n";
    return 0;
  }
  BuildManager bm(fetcher, SourceUrl::lastComponent(source));
  bm.calculateReleasesState(&repository);
  if (!args.narrow) {
    printCatalogue(bm, false);
    return 0;
  }
  Options::get().releaseTiers = args.tiers;
  Options::get().releaseIds = args.keep;
  bm.getUpgradeWarnings(args.tiers);
  bm.removeNotActualReleases();
  bm.removeReleasesHiddenForCleanInstall();
  bm.cropReleasesByTags(args.tiers, args.keep);
  for (const auto& [product, release] : args.selects) bm.selectRelease(product, release);
  ReleasesCompatibilityChecker checker(bm, repository);
  bm.accept(checker);
  printCatalogue(bm, true);
  for (const std::string& text : bm.upgradeWarnings) std::cout << "upgrade-warning " << text << "\n";
  auto lines = [](const std::string& kind, const std::string& text) {
    std::string::size_type start = 0;
    while (start <= text.size()) {
      std::string::size_type end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      if (end > start) std::cout << kind << " " << text.substr(start, end - start) << "\n";
      start = end + 1;
    }
  };
  lines("warning", checker.warningText());
  lines("error", checker.errorText());
  if (args.load) loadSelection(bm, repository, fetcher, target);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SelfUpgrade::installCatalogueCheck();
  Arguments args;
  if (!parseArguments(argc, argv, args) || (!args.os.empty() && !applyOs(args.os))) {
    std::cerr << usage << "\n";
    return 2;
  }
  try {
    return run(args);
  } catch (const error& e) {
    std::cout << e.className() << ": " << e.text();
    std::cout.flush();
    return 1;
  }
}
