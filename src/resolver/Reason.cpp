#include "resolver/Reason.h"

Reason::~Reason() = default;
