// The program's entry point: the driver inside one try block.
#include <cstdio>
#include <iostream>

#include "driver/Driver.h"
#include "driver/SelfUpgrade.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "report/Reporter.h"

// The web mode's server (src/webserver), set before the run.
extern "C" void kw_link_web_server();

int main(int argc, char** argv) {
  kw_link_web_server();
  SelfUpgrade::installCatalogueCheck();
  int code = 1;
  try {
    driver::run(argc, argv);
  } catch (const driver::SystemExit& e) {
    code = e.code;
  } catch (...) {
    const char* text = "Internal error: unexpected exception caught";
    Log(Log::LEVEL_NOTABLE, true) << text;
    Reporter(1, text).put(std::cout);
  }
  // A signal that came once the run's result was given (while its document
  // was printed, its mail sent or its objects taken down) is said, not lost;
  // the result stands.
  noteTerminationAfterEnd();
  return code;
}
