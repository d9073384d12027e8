// Setters whose subsystems are not built yet.
#include "webserver/embhttp/defs.h"
namespace embhttp {
void set_ports(embhttp_ctx*, const char*) {}
void set_threads(embhttp_ctx*, const char*) {}
void set_cfg_uri(embhttp_ctx*, const char*) {}
void set_inetd(embhttp_ctx*, const char*) {}
}  // namespace embhttp
