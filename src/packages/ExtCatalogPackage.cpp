/*
 * Builds an extension package whose version is parsed from the given text.
 */
#include "packages/ExtCatalogPackage.h"

ExtCatalogPackage::ExtCatalogPackage(const std::string& name, const std::string& versionText)
    : Package(name, new Version(versionText)) {}

ExtCatalogPackage::~ExtCatalogPackage() = default;
