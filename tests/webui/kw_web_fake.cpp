// The program with fake installers for the web mode's job tests:
// KW_FAKE_INSTALLER names one (empty: nothing to install; fail: the
// installation fails; block: it runs deaf to termination requests until the
// file KW_FAKE_BLOCK_UNTIL exists, at most KW_FAKE_BLOCK_SECONDS (22), and
// once it holds it writes its thread's id into the file KW_FAKE_BLOCK_AT (if
// named); steps: as block, but every step of its wait is a safe point, as in
// the installer's loops, so a termination request ends it; exit: it asks for
// the program's exit; echo: it writes
// script-like output).  KW_FAKE_CANCEL_WAIT shortens the 20 s that "cancel"
// waits for the job.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include <sys/syscall.h>
#include <unistd.h>

#include "components/ComponentManager.h"
#include "driver/Driver.h"
#include "driver/SelfUpgrade.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "install/Installer.h"
#include "webui/WebUi.h"

extern "C" void kw_link_web_server();

namespace {

int seconds(const char* variable, int fallback) {
  const char* text = std::getenv(variable);
  return text && *text ? std::atoi(text) : fallback;
}

// Tells the scene which thread holds: a signal sent to that thread alone
// reaches the job and leaves the command loop's wait alone.
void sayHolding() {
  const char* at = std::getenv("KW_FAKE_BLOCK_AT");
  if (!at || !*at) return;
  const std::string part = std::string(at) + ".part";
  if (FILE* f = std::fopen(part.c_str(), "w")) {
    std::fprintf(f, "%ld\n", static_cast<long>(::syscall(SYS_gettid)));
    std::fclose(f);
    std::rename(part.c_str(), at);
  }
}

void block(bool safePoints) {
  const char* until = std::getenv("KW_FAKE_BLOCK_UNTIL");
  sayHolding();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds("KW_FAKE_BLOCK_SECONDS", 22));
  for (;;) {
    if (safePoints) checkTerminationSignal();
    if (std::chrono::steady_clock::now() >= end || (until && *until && ::access(until, F_OK) == 0)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

class FakeInstaller : public Installer {
 public:
  FakeInstaller(Repository* r, ComponentManager* c, SystemSpecificConfigurator* s, const std::string& kind)
      : Installer(r, c, s), kind(kind) {}
  const cpkgs_t& resolve() override {
    packages.clear();
    if (kind == "empty") return packages;
    std::vector<Package*> list;
    componentManager->getPackagesToInstall(list, repository.get(), configurator);
    for (Package* p : list) packages.push_back(p);
    return packages;
  }
  void checkPackageSet(const std::vector<std::string>&) override {}
  void install(bool) override {
    if (kind == "fail") throw error(error::CLASS_PACKAGES, 1, 1, 2) << "fake installation failed";
    if (kind == "exit") throw driver::SystemExit{3};
    if (kind == "block" || kind == "steps") block(kind == "steps");
    if (kind == "echo") Log(0, true) << "script says <b>bold</b> & <script>alert(1)</script>";
  }
  std::string kind;
};

}  // namespace

int main(int argc, char** argv) {
  kw_link_web_server();
  const char* kind = std::getenv("KW_FAKE_INSTALLER");
  const std::string k = kind ? kind : "empty";
  driver::webInstallerMaker = [k](Repository* r, ComponentManager* c, SystemSpecificConfigurator* s,
                                  SourceManager*) -> std::unique_ptr<Installer> {
    return std::make_unique<FakeInstaller>(r, c, s, k);
  };
  driver::webCancelWaitSeconds = seconds("KW_FAKE_CANCEL_WAIT", driver::webCancelWaitSeconds);
  SelfUpgrade::installCatalogueCheck();
  try {
    driver::run(argc, argv);
  } catch (const driver::SystemExit& e) {
    return e.code;
  }
  return 1;
}
