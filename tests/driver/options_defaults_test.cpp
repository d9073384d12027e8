/*
 * Checks the defaults of an Options built with no arguments, with the target taken from the user
 * database's home and the status cookie from the environment, then checks that Options::get
 * returns one shared object whose fields tests may overwrite.
 */
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "driver/Options.h"
#include "foundation/SysUtils.h"

namespace {

TEST(OptionsDefaults, BuiltInValues) {
  setEnv("KITWRIGHT_STATUS_COOKIE", "cookie-42");
  setEnv("HOME", "/nonexistent-home");  // the home comes from the user database
  Options o;
  std::string home = getpwuid(geteuid())->pw_dir;
  // The target joins the home and "vellacore" with exactly one slash, so a home that already ends
  // in '/' gets no second one.
  if (home.back() != '/') home += '/';
  EXPECT_EQ(o.target, home + "vellacore");
  EXPECT_EQ(o.statusCookie, "cookie-42");
  EXPECT_EQ(o.downloadRetryCount, 3);
  EXPECT_EQ(o.releaseTiers, (std::list<std::string>{"stable", "release", "current"}));
  EXPECT_TRUE(o.releaseTiersDefault);
  EXPECT_EQ(o.proxy.port, 3128);
  EXPECT_EQ(o.useYum, 2);
  EXPECT_EQ(o.workMode, Options::WM_WIZARD);
  EXPECT_TRUE(o.useKorvuUpdates && o.checkDiskSpace && o.allowUp2date && o.openBrowser);
  EXPECT_FALSE(o.debug || o.truncateLog || o.skipGpgCheck);
  EXPECT_FALSE(o.source.empty());
  EXPECT_GT(o.terminalColumns, 0);  // 80 without a terminal

  unsetEnv("KITWRIGHT_STATUS_COOKIE");
  // The cookie is read when an Options is built, so a fresh object made after unsetting it sees an
  // empty value.
  EXPECT_EQ(Options().statusCookie, "");
}

TEST(OptionsDefaults, TheSingletonIsOneObjectThatTestsMaySet) {
  Options& o = Options::get();
  // Two calls return the same address.
  EXPECT_EQ(&o, &Options::get());
  o.downloadRetryCount = 7;
  EXPECT_EQ(Options::get().downloadRetryCount, 7);
}

}  // namespace
