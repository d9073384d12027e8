/*
 * Reports the component tree in one of two forms, chosen by the reporter's XML flag. The text form
 * walks every component with a visitor that prints one line each. With --show-options, it also
 * runs an OptionsPrinter over the whole settings tree per component, and that printer prints only
 * the settings the component owns. The XML form loops over the selected releases and, for each
 * one, walks the component tree again with a visitor that keeps only components whose build
 * belongs to that release. OptionsPrinter keeps its indent and ownership flag across visit,
 * enterBranch and leaveBranch, so its output follows the settings tree's visiting order.
 */
#include "report/ComponentsReporter.h"

#include <tinyxml.h>

#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "components/Param.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "report/ReleasesReporter.h"
#include "report/TextColumns.h"

namespace {

class TextComponentsReporter : public ComponentManager::Visitor {
 public:
  TextComponentsReporter(std::ostream& out, ParamManager* params, bool showOptions)
      : out_(out), params_(params), showOptions_(showOptions) {}
  // Each line holds the name left-aligned in 18 columns, the install mode in brackets and the
  // description. The settings pass runs only with showOptions, since params_ is null otherwise.
  void visitComponent(KwComponent& c) override {
    out_ << "  " << columns::left(c.name, 18) << "[" << c.getInstallModeName() << "]"
         << " - " << c.description << "\n";
    if (!showOptions_) return;
    ComponentsReporter::OptionsPrinter printer(&c, out_);
    params_->accept(printer);
    // Sums the settings printed for all components, so putText can tell when none were shown at
    // all.
    total += printer.count;
  }
  uint64_t total = 0;

 private:
  std::ostream& out_;
  ParamManager* params_;
  bool showOptions_;
};

class CompNodeInserter : public ComponentManager::Visitor {
 public:
  CompNodeInserter(TiXmlElement& components, const ReleasePtr& release) : components_(components), release_(release) {}
  void visitComponent(KwComponent& c) override {
    // A component without a build has no owning release and is skipped. So is one whose release id
    // differs from the release being filled.
    const ReleasePtr& owner = c.build ? c.build->getRelease() : ReleasePtr();
    if (!owner || owner->id != release_->id) return;
    TiXmlElement el(c.component_1 ? "component_1" : "component");
    if (c.legacy) el.SetAttribute("legacy", "true");
    el.SetAttribute("id", c.name);
    std::string classes;
    // Joins class names with commas and no trailing separator: {"a","b"} gives "a,b", and no
    // classes give an empty attribute.
    for (const std::string& name : c.classes) classes += (classes.empty() ? "" : ",") + name;
    el.SetAttribute("classes", classes);
    el.SetAttribute("action", c.getInstallModeName());
    el.SetAttribute("serverbuildtime", std::to_string(c.availableBuildTime));
    el.SetAttribute("localbuildtime", std::to_string(c.installedBuildTime));
    el.SetAttribute("serverversion", c.availableVersion);
    el.SetAttribute("localversion", c.installedVersion);
    el.SetAttribute("kernelupdate", "false");
    if (c.required) el.SetAttribute("required", "true");
    TiXmlElement description("description");
    description.InsertEndChild(TiXmlText(c.description));
    el.InsertEndChild(description);
    TiXmlElement dependencies("dependencies");
    // Adds one dependency element per name, tagged with its kind. The three calls below write
    // hardwired, then required, then conflict entries.
    auto add = [&](const std::vector<std::string>& names, const char* type) {
      for (const std::string& name : names) {
        TiXmlElement d("dependency");
        d.SetAttribute("id", name);
        d.SetAttribute("type", type);
        dependencies.InsertEndChild(d);
      }
    };
    add(c.hardwired_with, "hardwired");
    add(c.requires, "required");
    add(c.conflicts, "conflict");
    el.InsertEndChild(dependencies);
    components_.InsertEndChild(el);
    // The check runs after the element is appended, so with --show-options the error is thrown at
    // the first matching component of the first selected release.
    if (Options::get().showOptions)
      throw error(error::CLASS_INTERNAL, 1, 1, 3)
          << "ComponentsReporter: --show-options with --enable-xml-output is not implemented.";
  }

 private:
  TiXmlElement& components_;
  ReleasePtr release_;
};

}  // namespace

ComponentsReporter::ComponentsReporter(checked_pointer<const BuildManager> buildManager,
                                       checked_pointer<ComponentManager> components,
                                       checked_pointer<ParamManager> params)
    : Reporter(0, std::string(), ""), buildManager_(buildManager), components_(components), params_(params) {}

ComponentsReporter::~ComponentsReporter() = default;

std::ostream& ComponentsReporter::put(std::ostream& out) const { return xmlOutput ? putXml(out) : putText(out); }

std::ostream& ComponentsReporter::putText(std::ostream& out) const {
  const bool showOptions = Options::get().showOptions;
  // The settings manager is dereferenced only when options are shown; otherwise the visitor gets a
  // null pointer and never uses it.
  ParamManager* params = showOptions ? &*params_ : nullptr;
  TextComponentsReporter reporter(out, params, showOptions);
  components_->accept(reporter);
  // The notice goes to the console log rather than to out, and only when every component had zero
  // printable settings.
  if (showOptions && reporter.total == 0) Log(Log::LEVEL_CONSOLE, true) << Messages::getMessage("comps_no_options");
  return out;
}

std::ostream& ComponentsReporter::putXml(std::ostream& out) const {
  TiXmlElement releases("releases");
  for (const ReleasePtr& r : buildManager_->releases) {
    // Unselected releases get no element at all.
    if (!r->selected) continue;
    TiXmlElement release("release");
    release.SetAttribute("id", r->id);
    const std::string version = r->version.getEpochVersion();
    release.SetAttribute("version", version);
    const std::string patch =
        ReleasesReporter::installedPatches(r->prod() ? r->prod()->id : "", version).lastPatch;
    if (!patch.empty()) release.SetAttribute("installed_patch", patch);
    TiXmlElement description("description");
    description.InsertEndChild(TiXmlText(r->name));
    release.InsertEndChild(description);
    TiXmlElement components("components");
    // The inserter appends directly into this release's components element, so a fresh one is made
    // for each release.
    CompNodeInserter inserter(components, r);
    components_->accept(inserter);
    release.InsertEndChild(components);
    releases.InsertEndChild(release);
  }
  return Reporter::putXml(out, &releases);
}

void ComponentsReporter::OptionsPrinter::visit(const ParamPtr& param) {
  const std::vector<KwComponent*>& owners = param->getComponents();
  // A setting belongs only to the first component in its owner list, and a setting with no owners
  // belongs to none. The flag stays set for the enterBranch and leaveBranch calls that follow.
  own = !owners.empty() && owners.front() == component;
  if (!own) return;
  // Subgroup markers and hidden settings are neither printed nor counted. own stays as set above,
  // so their branches are still entered and printed.
  if (param->getId() == "__SUBGROUP" || dynamic_cast<const ParamHidden*>(param.get())) return;
  const std::string pad(indent, ' ');
  out << pad << "Option: " << param->getId() << " - " << param->getDescription() << "\n";
  // Enum settings list each choice as key and label, two spaces deeper than the option line.
  if (auto e = std::dynamic_pointer_cast<const ParamEnum>(param))
    for (const auto& choice : e->getChoices()) out << pad << "  " << choice.first << " - " << choice.second << "\n";
  valueLine(param);
  ++count;
}

void ComponentsReporter::OptionsPrinter::valueLine(const ParamPtr& param) {
  std::string caption, value;
  // A stored value wins over the default. With neither, no value line is printed.
  if (param->isSet()) {
    caption = "Current: ";
    value = param->getStoredValue();
  } else if (param->getHasDefault()) {
    caption = "Default: ";
    value = param->getDefault();
  } else {
    return;
  }
  // Booleans are shown as yes or no; any other stored text for a boolean is an internal error.
  if (dynamic_cast<const ParamBool*>(param.get())) {
    if (value == "true")
      value = "yes";
    else if (value == "false")
      value = "no";
    else
      throw KW_INTERNAL_ERROR("ComponentsReporter");
  } else if (dynamic_cast<const ParamPassword*>(param.get())) {
    // The password is replaced by one asterisk per character, so "abc" becomes "***" and only the
    // length shows.
    value = std::string(value.size(), '*');
  } else if (param->isSecret()) {
    value = param->shownValue(value);  // a secure setting is never shown in the clear
  }
  out << std::string(indent, ' ') << "  " << caption << value << "\n";
}

void ComponentsReporter::OptionsPrinter::enterBranch(const std::shared_ptr<SubParams>& param,
                                                     const std::string& value) {
  if (!own) return;
  const std::string pad(indent, ' ');
  // A subgroup prints a heading. Any other branch names the value that opens it, shown as yes for
  // a boolean setting.
  if (param->getId() == "__SUBGROUP")
    out << pad << "=== " << param->getDescription() << " ===\n";
  else
    out << pad << "For variant '" << (dynamic_cast<const ParamBool*>(param.get()) ? "yes" : value)
        << "' following sub-options available:\n";
  // Children print two columns deeper: from the starting indent of 4, options in one branch print
  // at 6 and those in a nested branch at 8.
  indent += 2;
}

void ComponentsReporter::OptionsPrinter::leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {
  // Takes back the two-column step of enterBranch under the same ownership test.
  if (own) indent -= 2;
}
