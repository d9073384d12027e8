#pragma once
// The products of the catalogue, each once at its first release, as a text
// table or XML.  For the `upgrade` command without a product it ends with a
// user error that points to the table.

#include <ostream>

#include "common/checked_pointer.h"
#include "report/Reporter.h"

class BuildManager;

class ProductsReporter : public Reporter {
 public:
  explicit ProductsReporter(checked_pointer<const BuildManager> buildManager);
  ~ProductsReporter() override;

  std::ostream& put(std::ostream& out) const override;

 private:
  checked_pointer<const BuildManager> buildManager_;
};
