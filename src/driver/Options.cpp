#include "driver/Options.h"

#include <pwd.h>
#include <unistd.h>

#include <memory>
#include <mutex>

#include "foundation/SysUtils.h"

int Options::argc = 0;
char** Options::argv = nullptr;

namespace {

std::string homeDirectory() {
  std::string home = getEnv("HOME");
  if (!home.empty()) return home;
  struct passwd pw, *res = nullptr;
  char buf[4096];
  if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &res) == 0 && res) return res->pw_dir;
  return "/root";
}

}  // namespace

const char* Options::defaultSource() { return "https://updates.example.com/"; }

Options::Options() {
  source = defaultSource();
  setDefaults();
}

void Options::setDefaults() {
  std::string home = homeDirectory();
  if (home.empty() || home.back() != '/') home += '/';
  target = home + "vellacore";
  releaseTiers = {"stable", "release", "current"};
  releaseTiersDefault = true;
  proxy = Proxy();
  useKorvuUpdates = true;
  checkDiskSpace = true;
  allowUp2date = true;
  openBrowser = true;
  useYum = 2;
  downloadRetryCount = 3;
  statusCookie = getEnv("KITWRIGHT_STATUS_COOKIE");
  int cols = ::terminalColumns();
  terminalColumns = cols > 0 ? cols : 80;
}

Options& Options::get() {
  // The command-line sources are added by the driver; until then the object
  // holds the built-in defaults and the environment's status cookie.
  static Options* instance = new Options;
  return *instance;
}
