#pragma once
// The installation types of the loaded products, as the component manager
// holds them: per product (in the order the products were first added) the
// named presets of the component choice, in the order they were added.  The
// build loader fills the table; the work modes and reports look types up by
// product id and type name.

#include <string>
#include <vector>

class Build;

// One preset.  Kinds: 0 from the build description (request the listed
// components), 1 "Full" (every component), 2 "Custom" (the user chooses).
struct InstallationType {
  enum Kind { FROM_DESCRIPTION = 0, FULL = 1, CUSTOM = 2 };
  std::string name;
  std::string description;
  int kind = FROM_DESCRIPTION;
  std::vector<std::string> components;
};

struct ProductInstTypes {
  // The first type whose name equals `name` ignoring the case of ASCII
  // letters; an internal error for an empty name or none found.
  const InstallationType& getInstallationType(const std::string& name) const;

  std::string productId;
  std::string productName;
  std::vector<InstallationType> types;
};

class InstTypes {
 public:
  typedef std::vector<ProductInstTypes> table_t;

  InstTypes() = default;
  virtual ~InstTypes() = default;

  // Appends the type to the entry of the product of the build's release,
  // creating the entry first when there is none.
  void add(const Build& build, const InstallationType& type);
  // The entry of the product (exact comparison), or end().
  table_t::const_iterator findProduct(const std::string& productId) const;
  table_t::const_iterator end() const { return products.end(); }
  // The entry of the product; an internal error when there is none.
  const ProductInstTypes& getProduct(const std::string& productId) const;

  table_t products;
};
