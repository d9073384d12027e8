// kw-vercmp against python3-apt and python3-rpm over the real version texts of
// the machine's Debian package lists (see vercmp_oracle.py).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

TEST(VercmpOracle, AgreesWithAptAndRpmOnRealVersions) {
  const std::string cmd = std::string("/usr/bin/python3 ") + KW_SOURCE_DIR + "/tests/packages/vercmp_oracle.py " +
                          KW_BIN_DIR + "/kw-vercmp 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = pclose(p);
  std::printf("%s", out.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << out;
}

}  // namespace
