/*
 * Builds carry their catalogue fields, a parent release that can be replaced, and a creation
 * number. The constructor draws that number from nextSeq. isCompatible compares a temporary Opsys
 * made from the build's fields. addPackages extends the package list and swaps the action list.
 */
#include "catalogue/Build.h"

#include <atomic>

#include "foundation/Log.h"
#include "foundation/Opsys.h"

Build::Build(const std::shared_ptr<Release>& parent, const std::string& osName, const std::string& osVendor,
             const std::string& osVersion, const std::string& osArch, const std::string& osReleaseName,
             const std::string& environment, const std::string& config, const std::string& deprecatedText)
    : osName(osName),
      osVendor(osVendor),
      osVersion(osVersion),
      osArch(osArch),
      osReleaseName(osReleaseName),
      environment(environment),
      config(config),
      deprecated(deprecatedText == "true"),
      parent(parent),
      seq(nextSeq()) {}

// One static atomic counter serves every thread, so builds made at the same time still get
// distinct numbers. The pre-increment makes the first build 1, and 0 is never handed out.
uint64_t Build::nextSeq() {
  static std::atomic<uint64_t> counter{0};
  return ++counter;
}

Build::~Build() = default;

void Build::setParent(const std::shared_ptr<Release>& release) {
  // Only replacing an existing parent is logged, so an add-on build's first attachment is silent.
  // A null new release prints as an empty name.
  if (parent) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: Build (addon?) " << *this << " change parent from "
                                << parent->getDisplayName() << " to "
                                << (release ? release->getDisplayName() : std::string());
  }
  parent = release;
}

bool Build::isCompatible(const Opsys& os) const {
  // osReleaseName, config and directory take no part in the match.
  return Opsys(osName, osVendor, osVersion, osArch, environment).matches(os, false);
}

std::ostream& Build::print(std::ostream& out) const {
  out << "build for " << osName << " " << osVendor << " " << osVersion << " " << osArch;
  if (!environment.empty()) out << " under " << environment;
  if (!config.empty()) out << " (" << config << ")";
  return out;
}

void Build::addPackages(const std::vector<const Package*>& bootstrapperPackages,
                        std::vector<std::shared_ptr<Bootstrapper::Action>> buildActions) {
  // Calling twice keeps both package lists, but only the second call's actions remain, because the
  // by-value vector is moved over the old one.
  packages.insert(packages.end(), bootstrapperPackages.begin(), bootstrapperPackages.end());
  actions = std::move(buildActions);
}
