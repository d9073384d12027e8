/*
 * Holds a group's name, description and build, checks that the build is set at construction, and
 * answers its text and product id from the description and the build.
 */
#include "components/KwGroup.h"

#include "foundation/error.h"

KwGroup::KwGroup(const std::string& name, const std::string& description, const BuildPtr& build)
    : name(name), description(description), build(build) {
  KW_CHECK(build, "KwGroup.cpp");
}

KwGroup::~KwGroup() = default;

std::string KwGroup::getText() const { return description; }

std::string KwGroup::getProductId() const { return build->getRelease()->prod()->id; }
