#include "catalogue/Build.h"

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
      parent(parent) {}

Build::~Build() = default;
