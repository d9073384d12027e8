#pragma once
// The installation back end: turns the selection into the resolved list of
// packages, checks it against the hold list, downloads the package files,
// runs the "prep" actions, installs the packages group by group in
// dependency order, runs the "post" actions and handles extension packages.
//
// Callers go through resolve (once), getPackages, checkPackageSet and
// install (once).  The base's group loop hands every group to the rpm
// installation of one group; back ends with a package manager that orders
// its own work replace the loop.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/checked_pointer.h"
#include "packages/Package.h"

class ComponentManager;
class ProductsProgress;
class Repository;
class SystemSpecificConfigurator;

class Installer {
 public:
  Installer(Repository* repository, ComponentManager* componentManager, SystemSpecificConfigurator* configurator);
  Installer(const Installer&) = delete;
  Installer& operator=(const Installer&) = delete;
  virtual ~Installer();

  // Computes packages (and bootstrapperPackages) and returns packages.
  virtual const cpkgs_t& resolve() = 0;
  const cpkgs_t& getPackages() const { return packages; }
  // True when a package of the list that is not installed yet is a kernel package.
  bool hasKernelPackages() const;
  // True when the list puts a package onto the system: false when it only
  // removes packages (and keeps installed ones).
  bool installsPackages() const;
  // Refuses removing a held name, a downgrade (unless the package manager
  // judges downgrades itself) and replacing a held installed package by
  // another version.  Patterns are unanchored POSIX extended expressions.
  virtual void checkPackageSet(const std::vector<std::string>& holdPatterns);
  // Download, "prep", extension removals, the groups, "post", extension
  // installs.  systemOnly leaves the steps and the product distribution
  // packages out (the steps stay when alwaysRunSteps is set).
  virtual void install(bool systemOnly);

  // Installs one group with rpm: the test run, then the run; a group that
  // also removes packages goes through one rpm transaction.
  virtual void installPackages(const cpkgs_t& installGroup);
  virtual void installPrep();
  // The group loop over the list.
  virtual void installPackages(const cpkgs_t& list, bool skipBuildPackages);
  virtual void installPost();
  virtual void downloadPackages();

  // The next group of installList that can be installed on what is installed.
  void prepareInstallStep(cpkgs_t& installGroup, const cpkgs_t& installList, Repository& tiny);
  // Marks the group installed in the run's repository and what it replaced removed.
  void updateSystemRepository(const cpkgs_t& installGroup);
  // Runs the group as one rpm transaction in a child process.
  void installWithRpmTransaction(const cpkgs_t& installGroup);

  // Runs the package's first action sequence of that name (none: nothing);
  // a failure is an error naming the package, the code and the sequence.
  void runPackageAction(const Package* package, const std::string& sequence);
  // The package's "remove" sequence.
  void runPackageRemoveAction(const Package* package);
  // The sequence an installation of the package runs: "install" (none of
  // its name installed), "update" (the same version), "upgrade" (an older
  // one) or "nothing" (a newer one).
  std::string getChangeKind(const Package* package);
  // One line telling what the package's installation (or, for an installed
  // package, its removal) changes.
  std::string getChangeDescription(const Package* package);
  // The extension packages that the list's removers remove: each one's
  // "remove" sequence, then the extension tool.
  void removeExtensions(const cpkgs_t& list);
  // The list's extension packages to install: the extension tool, then
  // each one's sequence of its change kind.
  void installExtensions(const cpkgs_t& list);

  // An extension package, or a remover of an installed one: the extension
  // tool installs and removes them, the group loop leaves them out.
  bool isExtensionWork(const Package* package);
  static bool isRemover(const Package* package);
  static bool isDummyRequirer(const Package* package);

  checked_pointer<Repository> repository;
  checked_pointer<ComponentManager> componentManager;
  SystemSpecificConfigurator* configurator;
  cpkgs_t bootstrapperPackages;
  cpkgs_t packages;
  uint64_t downloadSizeKb = 0;
  std::unique_ptr<ProductsProgress> productsProgress;
  bool alwaysRunSteps = false;
  // Resolver runs of the group loop (for the benchmark).
  uint64_t groupResolverRuns = 0;
};
