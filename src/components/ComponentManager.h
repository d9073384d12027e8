#pragma once
// The component tree of every build the run loaded, walked by visitors for
// every operation: the top nodes of each build's components and groups, the
// installation types, the removal requests for single packages and the disk
// space the builds ask for.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/InstTypes.h"
#include "common/checked_pointer.h"
#include "components/ComponentRequest.h"
#include "components/KwCompNode.h"

class ComponentsChangeset;
class KwComponent;
class KwRadioGroup;
class KwSubGroup;
class Package;
class Repository;
class Source;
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

  // Applies a request to the components and radio groups named in the list,
  // restricted to one product unless the product id is "".  The destructor
  // logs the names that matched nothing.
  class MarkSpecifiedNamesComponents : public Visitor {
   public:
    MarkSpecifiedNamesComponents(ComponentManager& manager, const std::string& productId,
                                 const std::vector<std::string>& names, ComponentRequest request);
    ~MarkSpecifiedNamesComponents() noexcept(false) override;
    void visitComponent(KwComponent& component) override;
    void enterRadioGroup(KwRadioGroup& group) override;

   private:
    bool take(const KwCompNode& node, const std::string& name);

    ComponentManager& manager;
    std::string productId;
    ComponentRequest request;
    std::set<std::string> names;
  };

  // Request the installation of what every selected (MarkNeedForChecked) or
  // required (MarkNeedForRequired) component needs, directly or not.
  class MarkNeedForChecked : public Visitor {
   public:
    explicit MarkNeedForChecked(ComponentManager* manager) : manager(manager) {}
    void visitComponent(KwComponent& component) override;

   protected:
    void markNeeds(KwComponent& component, const char* label);
    checked_pointer<ComponentManager> manager;
  };
  class MarkNeedForRequired : public MarkNeedForChecked {
   public:
    explicit MarkNeedForRequired(ComponentManager* manager) : MarkNeedForChecked(manager) {}
    void visitComponent(KwComponent& component) override;
  };

  // Collects the upgrades of installed components of the given classes (of
  // every class for an empty list); apply() resolves and applies them.
  class MarkComponentsForUpgrade : public Visitor {
   public:
    explicit MarkComponentsForUpgrade(const std::vector<std::string>& classNames);
    ~MarkComponentsForUpgrade() override;
    void visitComponent(KwComponent& component) override;
    void apply(ComponentManager& manager);

   private:
    std::vector<std::string> classNames;
    std::unique_ptr<ComponentsChangeset> changeset;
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

  // Requests and their resolution.  resolveComponents propagates the change
  // set's requests through radio groups, needs, conflicts and hardwired
  // relations and checks it; false (with a logged warning and the two names
  // recorded as conflicting) when a conflict remains.
  bool resolveComponents(ComponentsChangeset* changeset);
  // Sets the components' requests from a resolved change set, product by product.
  void applyChangeset(const ComponentsChangeset& changeset);
  void changeComponentRequest(KwComponent* component, ComponentRequest request);
  void resolveAndApply(ComponentsChangeset& changeset);
  // Names of the components the target needs, directly or not, that are not
  // installed and not yet requested for installation, breadth first.
  std::vector<std::string> getComponentsForCheckWith(KwComponent* target);
  // Refuses installing a radio-group member while another member was selected by the user.
  void checkRadioGroups(const ComponentsChangeset& changeset);

  // Package lists of the selection, appended to `list` (the repository owns
  // the packages): build and key packages of the components to install,
  // removers for the components to remove and for the packages named for
  // removal; and the bootstrapper packages of the components to install and
  // of their products' builds.  The configurator may be null.
  void getPackagesToInstall(std::vector<Package*>& list, Repository* repository,
                            SystemSpecificConfigurator* configurator);
  void getBootstrapperPackagesToInstall(std::vector<Package*>& list, Repository* repository);
  // Adds the size to the directory's total (the build descriptions' needs).
  void addDiskSpace(const std::string& directory, int64_t size) { diskSpace[directory] += size; }
  // Adds the builds' non-zero disk-space needs (KiB, as the build descriptions give
  // them) for directories not yet in the map.
  void getDiskSpaceRequirements(std::map<std::string, int64_t>& space) const;
  // The builds' positive needs per directory in KiB, the unit the disk-space
  // page takes: what the command line, the wizard and the web mode report.
  std::map<std::string, uint64_t> requiredDiskSpaceKb() const;

  // After package resolution: the not-selected components whose product
  // packages the resolved list brings (names, sorted), and the installed
  // components whose key packages its removers take away.  With `deniedOnly`
  // given, only the components denying implicit removal are returned when
  // there are any, and *deniedOnly tells which answer it is.
  std::vector<std::string> needAlsoInstall(const std::vector<Package*>& resolved);
  std::vector<KwComponent*> needAlsoRemove(const std::vector<Package*>& resolved, Repository& repository,
                                           bool* deniedOnly = nullptr);

  InstTypes instTypes;
  nodes_t topNodes;
  std::vector<Package*> packageRemovers;  // not owned
  std::map<std::string, int64_t> diskSpace;
  // What the build loader leaves beside the tree: the sources of the
  // descriptions' own package lists (the components' packages stay registered
  // under them, so they live as long as the tree) and the components it
  // replaced by an add-on's, which settings made from them still name.
  std::vector<std::shared_ptr<Source>> loadedSources;
  std::vector<std::shared_ptr<KwComponent>> replacedComponents;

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
