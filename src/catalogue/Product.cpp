#include "catalogue/Product.h"

Product::Product(const std::string& id, const std::string& name, bool hiddenToInstall)
    : id(id), name(name), hiddenToInstall(hiddenToInstall) {}

Product::~Product() = default;
