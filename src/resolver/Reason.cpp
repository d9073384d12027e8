// Why the resolver gave up on a package: the base of the reasons.

#include "resolver/Reason.h"

Reason::~Reason() = default;
