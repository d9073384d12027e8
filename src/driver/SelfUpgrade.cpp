#include "driver/SelfUpgrade.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "catalogue/SelfUpgradeHook.h"
#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/Version.h"

namespace SelfUpgrade {

namespace {

std::mutex requirementMutex;
Requirement recorded;

std::vector<std::string> splitDots(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type dot = text.find('.', start);
    parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

std::string joinDots(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
  return out;
}

}  // namespace

std::string computedBinaryName() {
  Opsys os;
  std::string arch = os.arch();
  if (arch == "i486" || arch == "i586" || arch == "i686") arch = "i386";
  std::string version = os.version();
  if (os.name() == "Linux") {
    std::vector<std::string> parts = splitDots(version);
    if (os.isDebianFamily()) {
      parts.resize(os.vendor() == "Debian" ? 1 : std::min<size_t>(parts.size(), 2));
      parts.resize(2, "0");
      version = joinDots(parts);
    } else if (os.isRedHatFamily()) {
      version = parts.front();
    }
  }
  return "vellacore_installer_" + os.vendor() + "_" + version + "_" + arch;
}

void check_required_KW_version(const xmlbind::Element& element) {
  Log(3, true) << "DEBUG: SelfUpgrade::check_required_KW_version entry";
  try {
    if (!element.valid()) return;
    TiXmlElement* demand = element.element->FirstChildElement("exact_required_kitwright");
    if (!demand) return;
    xmlbind::Element d(demand);
    Requirement r;
    r.version = d.attribute("version");
    if (r.version.empty()) return;
    r.binaryDirectory = d.attribute("binary_directory");
    if (r.binaryDirectory.empty()) r.binaryDirectory = "Vellacore_Installer";
    r.binaryName = d.attribute("binary_name");
    if (r.binaryName.empty()) r.binaryName = computedBinaryName();
    r.md5 = d.attribute("md5");
    {
      std::lock_guard<std::mutex> lock(requirementMutex);
      recorded = r;
    }
    const std::string own = buildVersion();
    Log(3, true) << "Current kitwright version '" << own << "', required = '" << r.version << "'";
    if (!(Version(own) == Version(r.version))) {
      if (!Options::get().disableSelfUpgrade) throw NeedSelfUpgrade();
      Log(1, true) << "Current kitwright version '" << own << "', required = '" << r.version
                   << "', but won't upgrade self due --disable-self-upgrade";
    }
    Log(3, true) << "DEBUG: SelfUpgrade::check_required_KW_version out";
  } catch (error& e) {
    e.addLine(0, 0, 0, 0) << Messages::getMessage("err_self_upgrade_failed");
    throw;
  }
}

Requirement requirement() {
  std::lock_guard<std::mutex> lock(requirementMutex);
  return recorded;
}

void clearRequirement() {
  std::lock_guard<std::mutex> lock(requirementMutex);
  recorded = Requirement();
}

void installCatalogueCheck() { SelfUpgradeHook::install(&check_required_KW_version); }

}  // namespace SelfUpgrade
