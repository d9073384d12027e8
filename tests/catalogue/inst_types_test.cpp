// The installation-types table: per product in order of first addition, types
// in order of addition, lookups by exact product id and by type name without
// regard to ASCII case.

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "CatalogueFixture.h"
#include "catalogue/InstTypes.h"
#include "foundation/error.h"

namespace {

using catfix::Catalogue;

std::string failure(const std::function<void()>& f) {
  try {
    f();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    return e.text();
  }
  return "no error";
}

TEST(InstTypes, TableAndLookups) {
  Catalogue c;
  auto k = c.release("korvu", "k1", "1.0");
  auto v = c.release("vop", "v1", "1.0");
  auto kb = c.build(k, "k.inf3");
  auto vb = c.build(v, "v.inf3");
  InstTypes table;
  table.add(*vb, {"Typical", "Base", InstallationType::FROM_DESCRIPTION, {"base", "lib"}});
  table.add(*kb, {"full", "Everything listed", InstallationType::FROM_DESCRIPTION, {"base"}});
  table.add(*kb, {"Full", "Install all components.", InstallationType::FULL, {}});
  table.add(*kb, {"Custom", "Custom components selection. Recommended only for experienced users.",
                  InstallationType::CUSTOM, {}});

  ASSERT_EQ(table.products.size(), 2u);
  EXPECT_EQ(table.products[0].productId, "vop");  // the order products were first added
  EXPECT_EQ(table.products[1].productName, "korvu name");
  EXPECT_EQ(table.findProduct("korvu"), table.products.begin() + 1);
  EXPECT_EQ(table.findProduct("Korvu"), table.end());

  const ProductInstTypes& korvu = table.getProduct("korvu");
  std::vector<std::string> names;
  for (const auto& t : korvu.types) names.push_back(t.name);
  EXPECT_EQ(names, (std::vector<std::string>{"full", "Full", "Custom"}));
  // "Full" in any case finds the description's "full", which comes first.
  for (const char* name : {"Full", "FULL", "full"}) {
    EXPECT_EQ(korvu.getInstallationType(name).kind, InstallationType::FROM_DESCRIPTION) << name;
    EXPECT_EQ(korvu.getInstallationType(name).components, std::vector<std::string>{"base"});
  }
  EXPECT_EQ(korvu.getInstallationType("custom").kind, InstallationType::CUSTOM);
  EXPECT_EQ(table.getProduct("vop").getInstallationType("TYPICAL").components,
            (std::vector<std::string>{"base", "lib"}));

  EXPECT_EQ(failure([&] { table.getProduct("web"); }), "InstTypes data: can't get product by id='web'\n");
  EXPECT_EQ(failure([&] { korvu.getInstallationType(""); }), "InstTypes data: tname is empty in request\n");
  EXPECT_EQ(failure([&] { korvu.getInstallationType("Typical"); }),
            "InstTypes data: can't get install type from product: korvu/Typical\n");
  // Not a case-folding beyond ASCII.
  EXPECT_EQ(failure([&] { korvu.getInstallationType("Fu\xc3\x8cL"); }),
            "InstTypes data: can't get install type from product: korvu/Fu\xc3\x8cL\n");
}

}  // namespace
