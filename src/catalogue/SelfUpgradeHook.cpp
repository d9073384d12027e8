/*
 * Holds one process-wide check pointer in an atomic, so install and checkRequiredVersion may run
 * on different threads.
 */
#include "catalogue/SelfUpgradeHook.h"

#include <atomic>

#include "foundation/error.h"

namespace SelfUpgradeHook {

namespace {
std::atomic<check_t> installed{nullptr};
}

void install(check_t check) { installed = check; }

void checkRequiredVersion(const xmlbind::Element& element) {
  // The pointer is read once, so the null test and the call use the same check even if install
  // runs meanwhile.
  check_t check = installed;
  if (check) {
    check(element);
    return;
  }
  if (!element.valid()) return;
  TiXmlElement* demand = element.element->FirstChildElement("exact_required_kitwright");
  if (demand && demand->Attribute("version") && *demand->Attribute("version"))
    throw KW_INTERNAL_ERROR("SelfUpgradeHook.cpp");
}

}  // namespace SelfUpgradeHook
