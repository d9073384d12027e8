#pragma once
// The component tree of every build the run loaded, walked by visitors for
// every operation: the top nodes of each build's components and groups, the
// installation types, the removal requests for single packages and the disk
// space the builds ask for.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/InstTypes.h"
#include "components/ComponentRequest.h"
#include "components/KwCompNode.h"

class ComponentsChangeset;
class KwComponent;
class KwRadioGroup;
class KwSubGroup;
class Package;
class Repository;
class SystemSpecificConfigurator;

class ComponentManager {
 public:
  typedef std::vector<KwCompNodePtr> nodes_t;

  // Walked over every node in tree order by accept().  Visitors that collect
  // or edit may do their work in their destructors; their users destroy them
  // right after the walk.
  class Visitor {
   public:
    virtual ~Visitor() noexcept(false);
    // Every component, radio-group members included.
    virtual void visitComponent(KwComponent& component) = 0;
    virtual void enterRadioGroup(KwRadioGroup& group);
    virtual void enterSubGroup(KwSubGroup& group);
    virtual void leaveSubGroup(KwSubGroup& group);
    virtual void leaveRadioGroup(KwRadioGroup& group);
  };

  // Counts a product's choices (components outside radio groups, and radio
  // groups) and how many of them are chosen.
  class SelectedCounter : public Visitor {
   public:
    explicit SelectedCounter(const std::string& productId);
    void visitComponent(KwComponent& component) override;
    void enterRadioGroup(KwRadioGroup& group) override;
    void leaveRadioGroup(KwRadioGroup& group) override;

    std::string productId;
    int32_t total = 0;
    int32_t selected = 0;
    bool inRadioGroup = false;
  };

  // Decides every component's install mode.
  class CheckInstalled : public Visitor {
   public:
    CheckInstalled(Repository& repository, SystemSpecificConfigurator* configurator);
    void visitComponent(KwComponent& component) override;

   private:
    Repository& repository;
    SystemSpecificConfigurator* configurator;
  };

  // Collects every component's key package names, in walk order.
  class PreparePackagesList : public Visitor {
   public:
    void visitComponent(KwComponent& component) override;
    std::vector<std::string> names;
  };

  // Removes radio groups left without members and replaces each one-member
  // radio group by its member, which takes the group's name; the edits are
  // made by the destructor.
  class ShriveledRadioGroupsRemover : public Visitor {
   public:
    explicit ShriveledRadioGroupsRemover(ComponentManager& manager);
    ~ShriveledRadioGroupsRemover() noexcept(false) override;
    void visitComponent(KwComponent& component) override;
    void enterRadioGroup(KwRadioGroup& group) override;

   private:
    ComponentManager& manager;
    KwRadioGroup* pendingGroup = nullptr;
    std::vector<KwRadioGroup*> groupsToRemove;
    std::vector<std::pair<KwRadioGroup*, KwComponent*>> groupsToReplace;
  };

  // Thrown by find_and_edit once its edit is made.
  struct done {};

  ComponentManager();
  ComponentManager(const ComponentManager&) = delete;
  ComponentManager& operator=(const ComponentManager&) = delete;
  ~ComponentManager();

  void accept(Visitor& visitor);

  bool isAllInstalled();
  bool isAnySelected();
  // "product/name" (or the name alone) of every component requested for install.
  std::vector<std::string> getSelection();
  // Records the current requests of all components in the change set.
  void getCurrentChanges(ComponentsChangeset* changeset);
  // Requires every component of the product (of all products for "").
  void markAllAsRequired(const std::string& productId);

  void setRequestForNodes(nodes_t::const_iterator first, nodes_t::const_iterator last, ComponentRequest request,
                          const std::string& productId, bool skipHidden);
  // The product's top component named "base", else its first top component.
  KwComponent* getBaseComponent(const std::string& productId);
  // Requires the first product's base component unless its build supports uninstalling it.
  void requireBaseComponent();

  InstTypes instTypes;
  nodes_t topNodes;
  std::vector<Package*> packageRemovers;  // not owned
  std::map<std::string, int64_t> diskSpace;

 private:
  void walk(Visitor& visitor, const KwCompNodePtr& node);
};

// Tree edits of the radio-group shrinking.
void edit_components_tree_remove(ComponentManager& manager, KwRadioGroup* group);
void edit_components_tree_replace(ComponentManager& manager, KwRadioGroup* group, KwComponent* component);
// Finds the group in the list or below its sub-groups and edits the list
// holding it; throws ComponentManager::done once the edit is made.
void find_and_edit(ComponentManager& manager, ComponentManager::nodes_t& nodes, KwRadioGroup* group,
                   KwComponent* component);
