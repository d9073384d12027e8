/*
 * Writes the installation plan as text by walking the catalogue and the component manager with two
 * visitors, one line per release and per component under fixed headers. Each line is built in its
 * own string stream and written in one piece, so an error raised while making it leaves no half
 * line in the output. The visitors then either print the error text in its place or let the error
 * end the report.
 */
#include "report/ToInstallReporter.h"

#include <iomanip>
#include <sstream>
#include <string>

#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "foundation/error.h"

namespace {

// "STATE     product         release         [mode]" for every release that is
// selected or installed.
class BuildReporter : public BuildManager::Visitor {
 public:
  explicit BuildReporter(std::ostream& out) : out(out) {}
  ~BuildReporter() override = default;

  void visit(std::shared_ptr<Release> release) override {
    std::string word;
    try {
      if (release->selected) {
        word = "Selected  ";
      } else if (release->isCurrent()) {
        word = "Installed ";
      } else {
        return;
      }
      // A listed release that is not actual keeps its line but gets the warning note.
      const std::string note = release->isActual() ? "" : " (release not installable!)";
      std::ostringstream line;
      start(line, word, *release) << "[" << release->getUpdateModeName() << "]" << note << "\n";
      out << line.str();
    } catch (const error& e) {
      // Still undecided whether it is listed at all: asking again raises the
      // same error, which ends the report.
      if (word.empty() && !release->isCurrent()) return;
      std::ostringstream line;
      start(line, word, *release) << "< " << e.text() << " >\n";
      out << line.str();
    }
  }
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

 private:
  // setw(15) pads the product and the release id to 15 characters and never cuts a longer one.
  static std::ostream& start(std::ostream& line, const std::string& word, const Release& release) {
    return line << word << std::left << std::setw(15) << (release.prod() ? release.prod()->id : std::string()) << " "
                << std::setw(15) << release.id << " ";
  }

  std::ostream& out;
};

// One row per component under the header of put().
class ComponentsReporter : public ComponentManager::Visitor {
 public:
  explicit ComponentsReporter(std::ostream& out) : out(out) {}
  ~ComponentsReporter() noexcept(false) override = default;

  void visitComponent(KwComponent& component) override {
    // Any request other than install or remove shows as 'L'.
    const char letter = component.request == REQ_INSTALL ? 'I' : component.request == REQ_REMOVE ? 'R' : 'L';
    std::ostringstream line;
    line << std::left;
    try {
      const std::string modeName = component.getInstallModeName();
      std::string mode;
      // In the mode column, a removal shows "remove" unless the mode name is "install", in which
      // case it stays blank. An install shows the mode name. Any other request shows the mode name
      // only when it is neither "install" nor "upgrade".
      if (component.request == REQ_REMOVE) {
        if (modeName != "install") mode = "remove";
      } else if (component.request == REQ_INSTALL) {
        mode = modeName;
      } else if (modeName != "install" && modeName != "upgrade") {
        mode = modeName;
      }
      const std::string versions = "'" + component.installedVersion + " => " + component.availableVersion + "'";
      line << letter << " [" << component.getMark() << "] " << std::setw(25) << component.name << "["
           << std::setw(7) << mode << "] " << std::setw(70) << versions << " - " << component.description << "\n";
    } catch (const error& e) {
      // The mark of a component never checked raises again and ends the report.
      line.str("");
      line << letter << " [" << component.getMark() << "] " << std::setw(25) << component.name << "< " << e.text()
           << " >\n";
    }
    out << line.str();
  }

 private:
  std::ostream& out;
};

}  // namespace

ToInstallReporter::ToInstallReporter(checked_pointer<BuildManager> buildManager,
                                     checked_pointer<ComponentManager> componentManager)
    : Reporter(0, std::string(), ""), buildManager_(buildManager), componentManager_(componentManager) {}

ToInstallReporter::~ToInstallReporter() = default;

std::ostream& ToInstallReporter::put(std::ostream& out) const {
  BuildManager& catalogue = *buildManager_;
  ComponentManager& components = *componentManager_;

  // Each header is flushed, so it is out before a row's error can end the report.
  out << "==== Releases ======================\n" << std::flush;
  {
    // The braces end each visitor before the next section starts.
    BuildReporter releases(out);
    catalogue.accept(releases);
  }
  out << "==== Components ====================\n" << std::flush;
  // std::right restores right alignment, which setw fields otherwise default to, for whatever the
  // caller writes next.
  out << std::left << std::setw(6) << "chked" << std::setw(25) << "component" << std::setw(10) << "mode"
      << std::setw(70) << "'from => to' versions (use only as a hint)" << "   description\n"
      << std::right;
  {
    ComponentsReporter rows(out);
    components.accept(rows);
  }
  return out;
}
