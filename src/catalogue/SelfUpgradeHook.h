#pragma once
// The catalogue's readers hand every root element that may demand an exact
// program version (a child "exact_required_kitwright") to this check before
// they read anything else of it.  The check itself belongs to the program's
// self-upgrade, which installs it at start-up (SelfUpgrade::installCatalogueCheck);
// it may raise SelfUpgrade::NeedSelfUpgrade, which the readers let pass.

#include "foundation/xmlbind.h"

namespace SelfUpgradeHook {

typedef void (*check_t)(const xmlbind::Element& element);

// Installs the check (null removes it).
void install(check_t check);

// Runs the installed check on the element.  Without one, an element that
// demands a version is an internal error: a requirement is never ignored.
void checkRequiredVersion(const xmlbind::Element& element);

}  // namespace SelfUpgradeHook
