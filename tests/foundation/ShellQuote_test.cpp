#include "foundation/ShellQuote.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <random>

#include "foundation/error.h"

namespace {

// Runs the command line through /bin/sh and returns its standard output.
std::string shellOutput(const std::string& commandLine) {
  FILE* p = popen(commandLine.c_str(), "r");
  if (!p) return "<popen failed>";
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  int status = pclose(p);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << commandLine;
  return out;
}

TEST(ShellQuote, Forms) {
  EXPECT_EQ(shellQuote(""), "''");
  EXPECT_EQ(shellQuote("abc"), "'abc'");
  EXPECT_EQ(shellQuote("it's"), "'it'\\''s'");
  EXPECT_EQ(shellQuote("''"), "''\\'''\\'''");
  EXPECT_THROW(shellQuote(std::string("a\0b", 3)), error);
}

TEST(ShellQuote, RoundTripThroughShell) {
  const std::string nasty[] = {"",        "'",         "\\'",        "$(touch /tmp/kw_pwned)", "`id`",
                               "$HOME",   "a\nb\n",    "-n",         "\"quoted\" ${x:-y}",     "*",
                               "; exit 3", "\xff\xfe\x80 bytes", "\\", "!event", "~root"};
  for (const std::string& s : nasty) {
    EXPECT_EQ(shellOutput("printf %s " + shellQuote(s)), s);
  }

  // Random bytes (no NUL), several words on one command line.
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> byte(1, 255);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 50; ++round) {
    std::string a, b;
    for (int i = length(rng); i > 0; --i) a += static_cast<char>(byte(rng));
    for (int i = length(rng); i > 0; --i) b += static_cast<char>("'$`\"\\\n "[byte(rng) % 7]);
    std::string got = shellOutput("printf '%s|%s' " + shellQuote(a) + " " + shellQuote(b));
    EXPECT_EQ(got, a + "|" + b) << "round " << round;
  }
  EXPECT_NE(access("/tmp/kw_pwned", F_OK), 0);
}

}  // namespace
