#pragma once
// A release of a product in the catalogue; always held through shared
// pointers and told apart by object identity.

#include <memory>
#include <string>

class Release {
 public:
  explicit Release(const std::string& name);
  virtual ~Release();

  // The display name.
  std::string name;
};
