// The program's entry point.
#include <cstdio>
#include <exception>

#include "driver/Options.h"
#include "driver/SelfUpgrade.h"
#include "foundation/Log.h"
#include "foundation/error.h"

int main(int argc, char** argv) {
  Options::argc = argc;
  Options::argv = argv;
  SelfUpgrade::installCatalogueCheck();
  try {
    for (int i = 1; i < argc; ++i) {
      std::string a = argv[i];
      if (a == "--version" || a == "-v" || a == "version") {
        std::printf("kitwright %s (built on %s revision %s)\n", buildVersion(), buildTime(), buildRevision());
        return 0;
      }
    }
    std::printf("kitwright %s: the command-line driver is not built yet.\n", buildVersion());
    return 0;
  } catch (const error& e) {
    Log(0, true) << "Error: " << e.report();
    return 1;
  } catch (const std::exception& e) {
    Log(0, true) << "Internal error: unexpected exception caught: " << e.what();
    return 1;
  }
}
