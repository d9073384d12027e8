#include "driver/Options.h"

#include <pwd.h>
#include <unistd.h>

#include "foundation/SysUtils.h"

int Options::argc = 0;
char** Options::argv = nullptr;

namespace {

// The effective user's home from the user database (not $HOME, which sudo may
// leave pointing elsewhere); "/root" for root and "/" for others as fallbacks.
std::string homeDirectory() {
  struct passwd pw, *res = nullptr;
  char buf[16384];
  if (getpwuid_r(geteuid(), &pw, buf, sizeof buf, &res) == 0 && res && res->pw_dir && *res->pw_dir)
    return res->pw_dir;
  return geteuid() == 0 ? "/root" : "/";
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
