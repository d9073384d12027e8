#pragma once
// The components of the component tree with their install state and, with
// --show-options, their settings (text form); in XML form the components of
// each selected release with versions, build times and dependencies.  The
// settings have no XML form: asked together they are an internal error.

#include <ostream>
#include <string>

#include "common/checked_pointer.h"
#include "components/ParamManager.h"
#include "report/Reporter.h"

class BuildManager;
class ComponentManager;
class KwComponent;

class ComponentsReporter : public Reporter {
 public:
  ComponentsReporter(checked_pointer<const BuildManager> buildManager, checked_pointer<ComponentManager> components,
                     checked_pointer<ParamManager> params);
  ~ComponentsReporter() override;

  std::ostream& put(std::ostream& out) const override;

  // Prints the settings that belong to one component, indented, with their
  // choices and current or default values; counts what it printed.
  class OptionsPrinter : public ParamManager::Visitor {
   public:
    OptionsPrinter(const KwComponent* component, std::ostream& out) : component(component), out(out) {}
    void visit(const ParamPtr& param) override;
    void enterBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;
    void leaveBranch(const std::shared_ptr<SubParams>& param, const std::string& value) override;

    const KwComponent* component;
    std::ostream& out;
    int32_t indent = 4;
    bool own = false;
    uint64_t count = 0;

   private:
    void valueLine(const ParamPtr& param);
  };

 private:
  std::ostream& putText(std::ostream& out) const;
  std::ostream& putXml(std::ostream& out) const;

  checked_pointer<const BuildManager> buildManager_;
  checked_pointer<ComponentManager> components_;
  checked_pointer<ParamManager> params_;
};
