#pragma once
// Checks the selected releases of different products against each other
// while it walks the catalogue: products that cannot share a server (errors)
// and best-with records that name another version of a selected product
// (warnings).  It never raises for a finding; the caller decides.  One walk
// per checker.

#include <memory>
#include <string>
#include <vector>

#include "catalogue/BuildManager.h"

class Repository;

class ReleasesCompatibilityChecker : public BuildManager::Visitor {
 public:
  struct BestWithSuggestion {
    std::string productId;
    std::string productName;
    // Version parts (no epoch, no release part).
    std::string version;
    std::string insteadOf;
  };
  struct BestWithProduct {
    std::string productId;
    std::string productName;
    std::string version;
    std::vector<BestWithSuggestion> suggestions;
  };

  ReleasesCompatibilityChecker(const BuildManager& catalogue, Repository& repository);

  void visit(std::shared_ptr<Release> release) override;
  void visitAddon(const Addon*) override {}
  void visitBuild(const Build*) override {}

  bool isError() const { return !errors.empty(); }
  const std::string& errorText() const { return errors; }
  bool isWarning() const { return !warnings.empty(); }
  // Every line is preceded by a newline.
  const std::string& warningText() const { return warnings; }
  const std::vector<BestWithProduct>& bestWithProducts() const { return bestWith; }

  // Whether a release of r's product holds a best-with record for q's product.
  bool isBestWith(const Release& r, const Release& q) const;
  void reportBest(const Release& r, const Release& q);

 private:
  void reportIncompatible(const Release& r, const Release& q);

  std::string warnings;
  std::vector<BestWithProduct> bestWith;
  std::string errors;
  const BuildManager& catalogue;
  Repository& repository;
};
