#pragma once
// The record of first installations whose package stage did not end, in
// "~/.kitwright/unfinished_installations" (one line a product: its id and the
// version of the release being installed).  A run cut short there leaves the
// product's key package installed with components of the request missing; the
// record lets the next `install` of that release complete it instead of
// refusing an installed product.

#include <string>

class BuildManager;

class UnfinishedInstallations {
 public:
  // Before the packages change: the selected releases installed for the
  // first time are recorded.
  static void begin(const BuildManager& catalogue);
  // After a package stage that ended well: the products of the selected
  // releases are no longer unfinished.
  static void end(const BuildManager& catalogue);
  // The version of the product's unfinished installation, "" for none.
  static std::string version(const std::string& productId);
  // The record's path.
  static std::string path();
};
