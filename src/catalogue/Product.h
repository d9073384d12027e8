#pragma once
// A product of the catalogue; all releases of one product share one object.

#include <memory>
#include <string>
#include <vector>

class Repository;

class Product {
 public:
  // One group of key package names.
  typedef std::vector<std::string> keypackages_group_t;

  // Answers the installed version of a package by name ("" when not installed).
  class GetSystemPackage {
   public:
    virtual std::string operator()(const std::string& packageName) const = 0;
    virtual ~GetSystemPackage() = default;
  };
  // Asks the system package database directly, through the repository's
  // installed-system source.
  class GetPkgVerDirectlyFromSystem : public GetSystemPackage {
   public:
    explicit GetPkgVerDirectlyFromSystem(Repository* repository) : repository(repository) {}
    std::string operator()(const std::string& packageName) const override;

   private:
    Repository* repository;
  };

  // Every list starts empty and every other text "".
  Product(const std::string& id, const std::string& name, bool hiddenToInstall);
  virtual ~Product();

  // The key packages: the packages whose installed version tells the
  // product's installed version, in groups.  The catalogue reader makes sure
  // there is at least one group and that the first one is not empty.
  const std::vector<keypackages_group_t>& keypackages() const { return _keypackages; }
  // The first non-empty answer of the getter for the key packages, group by
  // group; "" when every answer is empty.
  std::string detectInstalledVersion(const GetSystemPackage& getter) const;

  // The product id (for example "korvu"); compared exactly everywhere.
  std::string id;
  std::string name;
  // Not offered for a clean installation.
  bool hiddenToInstall;
  std::vector<keypackages_group_t> _keypackages;
  std::vector<std::string> upgradeCodes;
  std::vector<std::string> productCodes;
  std::string activeIcon;
  std::string disabledIcon;
  std::string productSite;
  // The article shown for upgrades from versions that are not supported.
  std::string kbArticleUpgradeFromNotSupportedVersions;
  // Ids of the products that cannot be installed together with this one.
  std::vector<std::string> incompatibleWith;
};

typedef std::shared_ptr<Product> ProductPtr;
