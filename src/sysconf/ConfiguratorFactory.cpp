/*
 * Picks and builds the package-manager configurator for a run. Up2date is chosen when RHN is
 * configured on a legacy Red Hat and options allow it. Otherwise yum is chosen when yumChosen
 * accepts the vendor, version and options, APT when the base component is Debian, and null is
 * returned when none fits. Each call records a six-character signature of the deciding flags in a
 * process-wide string, and a change of signature drops the kept warning. Yum preparation goes
 * through a replaceable function object and is retried once after a logged error.
 */
#include "sysconf/ConfiguratorFactory.h"

#include "components/ComponentManager.h"
#include "components/KwComponent.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/SourceManager.h"
#include "sysconf/DebianAPTConfigurator.h"
#include "sysconf/RHNChecker.h"
#include "sysconf/Up2dateSourceList.h"
#include "sysconf/Up2dateConfigurator.h"
#include "sysconf/YumConfigurator.h"

namespace driver {

namespace {

std::string& signatureText() {
  // The string is never deleted, so the returned reference stays usable for the whole process,
  // exit included.
  static std::string* text = new std::string;
  return *text;
}

// Whether the yum table picks yum for this system.
bool yumChosen(const Opsys& os, const SourceManager& sources, int useYum) {
  const std::string& vendor = os.vendor();
  const bool native = sources.useRepodata;
  const bool candidate =
      native && (vendor == "CentOS" || vendor == "RedHat" || vendor == "CloudLinux" || vendor == "QVLinux");
  // CloudLinux and QVLinux take yum whenever repodata is on, with no version check.
  if (vendor == "CloudLinux" || vendor == "QVLinux") return candidate;
  if (vendor != "CentOS" && vendor != "RedHat") return false;
  // Only the first character of the version decides; an empty version gives 0.
  const signed char c = os.version().empty() ? 0 : static_cast<signed char>(os.version()[0]);
  // A first character at or below '4', an empty version included, refuses yum.
  if (c <= '4') return false;
  // On a '5' release with a yum source, useYum 1 forces yum and 0 forbids it. Any other value
  // follows useRepodata; for example, useYum 2 with repodata gives true.
  if (c == '5' && !sources.yumSource.empty()) return useYum == 1 || (native && useYum != 0);
  return candidate;
}

}  // namespace

std::function<void(YumConfigurator&)> yum_preparation = [](YumConfigurator& yum) { yum.prepareYum(); };

std::optional<std::string>& kept_sysconf_warning() {
  static std::optional<std::string>* kept = new std::optional<std::string>;
  return *kept;
}

const std::string& last_configuration_signature() { return signatureText(); }

std::unique_ptr<SystemSpecificConfigurator> create_system_configurator(Repository* repository,
                                                                       const std::string& sourceUrl,
                                                                       ComponentManager* componentManager,
                                                                       SourceManager* sourceManager) {
  KW_CHECK(componentManager && sourceManager, "ConfiguratorFactory.cpp");
  const Options& options = Options::get();
  // The Debian flag is computed first because it is part of the signature; the look-up's errors
  // reach the caller.
  const bool debianBase = componentManager->getBaseComponent(std::string())->isDebian();
  std::string signature;
  // Flags in fixed order; for example, up2date allowed, repodata on, useYum 2, a yum source set
  // and no Debian base give "110000".
  for (bool flag : {options.allowUp2date, sourceManager->useRepodata, options.useYum == 1, options.useYum == 0,
                    sourceManager->yumSource.empty(), debianBase})
    signature += flag ? '1' : '0';
  // No six-character signature equals the initial empty text, so the first call also resets the
  // warning.
  if (signature != signatureText()) {
    kept_sysconf_warning().reset();
    signatureText() = signature;
  }

  RHNChecker rhn;
  if (rhn.configured && RHNChecker::isLegacyRedHat() && options.allowUp2date)
    return std::make_unique<Up2dateConfigurator>(sourceUrl, sourceManager, repository);

  if (!sourceManager->useRepodata)
    Log(Log::LEVEL_INFO, true) << Messages::getMessage("system_native_pkg_managers_disabled");

  if (yumChosen(Opsys(), *sourceManager, options.useYum)) {
    auto yum = std::make_unique<YumConfigurator>(sourceUrl, sourceManager, repository);
    try {
      // A first failure is logged and preparation runs once more; an error from the second attempt
      // reaches the caller.
      yum_preparation(*yum);
    } catch (const error& e) {
      passCancellation();
      Log(Log::LEVEL_INFO, true) << e.text();
      yum_preparation(*yum);
    }
    return yum;
  }

  // Reached only when neither up2date nor yum was chosen.
  if (debianBase) return std::make_unique<DebianAPTConfigurator>(sourceUrl, sourceManager, repository);
  return nullptr;
}

void remove_leftover_configuration() {
  DebianAPTConfigurator::removeLeftovers();
  YumConfigurator::removeLeftovers();
  Up2dateSourceList::removeLeftovers();
}

}  // namespace driver
