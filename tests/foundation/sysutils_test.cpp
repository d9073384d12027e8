/*
 * Tests helpers from SysUtils: MD5 digests of files and memory, checked against the md5sum tool
 * and fixed test vectors, plus text trimming, string helpers, environment variables and Timer.
 * MD5File has two ownership paths: given a 33-byte buffer it fills and returns it; given null it
 * returns a new[] array the caller must delete[]. Unreadable input gives an empty string from
 * fileMd5 and null from MD5File.
 */
#include "foundation/SysUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <random>

#include "support/TestSupport.h"

using test_support::TempDir;

namespace {

// The first 32 characters of md5sum's output are the hex digest before the file name; on failure a
// marker that no digest can equal is returned.
std::string md5sumOf(const std::string& path) {
  std::string cmd = "md5sum '" + path + "'";
  FILE* p = ::popen(cmd.c_str(), "r");
  char buf[128] = {0};
  if (!p || !std::fgets(buf, sizeof buf, p)) return "<md5sum failed>";
  ::pclose(p);
  return std::string(buf, 32);
}

TEST(Md5, FileDigestsEqualMd5sumAroundTheReadBlockSize) {
  TempDir dir;
  // A fixed seed gives the same bytes on every run.
  std::mt19937 rng(1321);
  // Sizes around 8192, with 0 and 1 MiB as the ends, cover a last read that is empty, exactly full
  // or one byte over.
  for (size_t size : {size_t(0), size_t(1), size_t(8191), size_t(8192), size_t(8193), size_t(1) << 20}) {
    SCOPED_TRACE(size);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    std::string path = dir.file("f" + std::to_string(size));
    test_support::writeFile(path, bytes);
    std::string expected = md5sumOf(path);
    EXPECT_EQ(fileMd5(path), expected);
    EXPECT_EQ(md5Hex(bytes.data(), bytes.size()), expected);
    char buf[33];
    // Given a buffer, MD5File writes 32 hex digits and a terminator and returns that same pointer.
    ASSERT_EQ(MD5File(path.c_str(), buf), buf);
    EXPECT_EQ(std::string(buf), expected);
  }
}

TEST(Md5, Rfc1321TestSuite) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  TempDir dir;
  for (const auto& v : vectors) {
    SCOPED_TRACE(v.first);
    test_support::writeFile(dir.file("v"), v.first);
    char* own = MD5File(dir.file("v").c_str(), nullptr);  // allocated for the caller
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own, v.second);
    delete[] own;
  }
}

TEST(Md5, UnreadableInputGivesNoDigest) {
  TempDir dir;
  // A missing file, a directory and a file of the proc tree each give an empty digest and a null
  // result.
  for (const std::string& path : {dir.file("missing"), dir.path(), std::string("/proc/self/mem")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(fileMd5(path), "");
    EXPECT_EQ(MD5File(path.c_str(), nullptr), nullptr);
  }
}

TEST(SysUtils, InPlaceTextHelpers) {
  const std::pair<const char*, const char*> trims[] = {
      {" \t\n\v\f\r", ""}, {"abc", "abc"}, {"x", "x"}, {"  a b \r\n", "a b"}, {"", ""},
  };
  for (const auto& t : trims) {
    char buf[32];
    std::strcpy(buf, t.first);
    trim(buf);
    EXPECT_STREQ(buf, t.second) << '"' << t.first << '"';
    // trimWhitespace returns a trimmed copy and must agree with the in-place trim.
    EXPECT_EQ(trimWhitespace(t.first), t.second);
  }
  trim(nullptr);  // does nothing

  char twoLines[] = "text\n\n";
  // Only one trailing line feed is removed, so the second stays.
  chomp(twoLines);
  EXPECT_STREQ(twoLines, "text\n");
  char none[] = "text";
  chomp(none);
  EXPECT_STREQ(none, "text");
}

TEST(SysUtils, StringHelpers) {
  EXPECT_FALSE(endsWith("rpm", ".rpm"));
  EXPECT_TRUE(endsWith("korvu-base-1.0.rpm", ".rpm"));
  EXPECT_TRUE(endsWith("anything", ""));
  EXPECT_EQ(beforeFirstDot("el7.4"), "el7");
  EXPECT_EQ(beforeFirstDot("8"), "8");
  // A leading dot gives an empty result.
  EXPECT_EQ(beforeFirstDot(".hidden"), "");
  EXPECT_EQ(trimWhitespace(" inner  space\n"), "inner  space");
  std::string s = "MiXeD-123_\xc3\x84Z";
  toLower(s);
  EXPECT_EQ(s, "mixed-123_\xc3\x84z");  // only A to Z change
}

TEST(SysUtils, EnvironmentAndTime) {
  // getEnv gives "" for both an empty and an unset variable, so this test cannot tell them apart.
  EXPECT_EQ(setEnv("KW_TEST_EMPTY", ""), 0);
  EXPECT_EQ(getEnv("KW_TEST_EMPTY"), "");
  EXPECT_EQ(setEnv("KW_TEST_VALUE", "v1"), 0);
  EXPECT_EQ(setEnv("KW_TEST_VALUE", "v2"), 0);
  EXPECT_EQ(getEnv("KW_TEST_VALUE"), "v2");
  EXPECT_EQ(unsetEnv("KW_TEST_VALUE"), 0);
  EXPECT_EQ(getEnv("KW_TEST_VALUE"), "");

  Timer t;
  // -1 marks a Timer that was never begun.
  EXPECT_EQ(t.elapsed(), -1);  // never started
  t.begin();
  EXPECT_EQ(t.start, t.last);
  sleepMilliseconds(10);
  double e = t.elapsed();
  // elapsed yields whole numbers here: the 10 ms sleep reads 0, or 1 if a unit boundary falls
  // within it.
  EXPECT_TRUE(e == 0 || e == 1) << e;
}

}  // namespace
