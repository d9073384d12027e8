#include "catalogue/Release.h"

Release::Release(const std::string& name) : name(name) {}

Release::~Release() = default;
