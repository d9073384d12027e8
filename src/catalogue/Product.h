#pragma once
// A product of the catalogue; all releases of one product share one object.

#include <memory>
#include <string>

class Product {
 public:
  Product(const std::string& id, const std::string& name, bool hiddenToInstall);
  virtual ~Product();

  // The product id (for example "korvu"); compared exactly everywhere.
  std::string id;
  std::string name;
  // Not offered for a clean installation.
  bool hiddenToInstall;
};

typedef std::shared_ptr<Product> ProductPtr;
