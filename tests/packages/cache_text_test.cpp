// Package cache text: record reading, line rules and the keyed errors.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "CacheTextFile.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/Package.h"
#include "packages/RPMPackage.h"

namespace {

using TextFile = CacheTextFile;

// Parses one record from the text. If lines is given, it reports how many lines createFromCache
// counted. The caller owns the returned package.
std::unique_ptr<Package> readOne(const std::string& text, int* lines = nullptr) {
  TextFile file(text);
  int lineNumber = 0;
  std::unique_ptr<Package> p(Package::createFromCache(file.get(), lineNumber));
  if (lines) *lines = lineNumber;
  return p;
}

// Dependencies are compared by their printed text, such as "bar >= 2.0".
std::string printed(const std::shared_ptr<Dependency>& d) {
  std::ostringstream out;
  d->print(out);
  return out.str();
}

TEST(CacheText, FullRecordReadsEveryTag) {
  const std::string text =
      "F:system_installed_foo-1.0-2.x86_64.rpm\nN:foo\nE:1\nV:1.0\nL:2\nA:x86_64\nf:86400\nB:3600\n"
      "s:2048\nM:0123456789abcdef0123456789ABCDEF\nS:ignored\n"
      "R:libc.so.6()(64bit)\nR:bar >= 2.0\nR:rpmlib(PayloadIsXz) <= 5.2-1\n"
      "P:foo = 1:1.0-2\nP:/usr/share/foo\nm:16384\n5:\n"
      "P:/usr/bin/foo\nm:33261\n5:00112233445566778899aabbccddeeff\n"
      "P:/usr/lib/libfoo.so\nm:41471\n5:libfoo.so.1\n"
      "C:baz < 1.0\nO:foo-old\nX:\n";
  int lines = 0;
  auto p = readOne(text, &lines);
  // All 27 lines, up to and including X:, are counted.
  EXPECT_EQ(lines, 27);
  ASSERT_NE(dynamic_cast<RPMPackage*>(p.get()), nullptr);
  EXPECT_STREQ(p->getName(), "foo");
  // The version joins E, V and L: epoch 1, version 1.0 and release 2 give "1:1.0-2".
  EXPECT_EQ(p->getVersion()->toString(), "1:1.0-2");
  EXPECT_STREQ(p->getArch(), "x86_64");
  EXPECT_EQ(p->getFileName(), "system_installed_foo-1.0-2.x86_64.rpm");
  EXPECT_EQ(p->getFileTime(), 86400);
  EXPECT_EQ(p->getBuildTime(), 3600);
  EXPECT_EQ(p->getSize(), 2048);
  // The M line mixes upper and lower case, but the stored digest prints in lower case.
  EXPECT_EQ(p->getMd5().hex(), "0123456789abcdef0123456789abcdef");
  // A record read from cache has neither a type nor a source.
  EXPECT_EQ(p->getType(), Package::TYPE_NONE);
  EXPECT_EQ(p->getSource(), nullptr);

  // Three R lines give two requires, because the rpmlib( one is dropped. The kept "bar >= 2.0" is
  // at index 1, after the library require.
  ASSERT_EQ(p->getRequires().size(), 2u);  // the rpmlib( require is dropped
  EXPECT_EQ(printed(p->getRequire(1)), "bar >= 2.0");
  // The non-path provide "foo = 1:1.0-2" is logical. Each path provide followed by m: and 5: lines
  // becomes a DependencyFile.
  ASSERT_EQ(p->getProvides().size(), 4u);
  EXPECT_NE(dynamic_cast<DependencyLogical*>(p->getProvide(0).get()), nullptr);
  auto* dir = dynamic_cast<DependencyFile*>(p->getProvide(1).get());
  ASSERT_NE(dir, nullptr);
  EXPECT_TRUE(dir->isDirectory());
  // m:16384 is octal 040000, the directory type, so isDirectory holds and its empty 5: line is
  // accepted.
  EXPECT_EQ(dir->getMode(), 16384);
  auto* exe = dynamic_cast<DependencyFile*>(p->getProvide(2).get());
  ASSERT_NE(exe, nullptr);
  EXPECT_EQ(exe->getMd5OrLink(), "00112233445566778899aabbccddeeff");
  auto* link = dynamic_cast<DependencyFile*>(p->getProvide(3).get());
  ASSERT_NE(link, nullptr);
  // For the third path, the 5: line holds a link target rather than a digest.
  EXPECT_STREQ(link->getLinkTarget(), "libfoo.so.1");
  EXPECT_EQ(printed(p->getConflict(0)), "baz < 1.0");
  EXPECT_EQ(printed(p->getObsolete(0)), "foo-old");
}

TEST(CacheText, MinimalRecordGetsDefaults) {
  auto p = readOne("N:foo\nV:1.2\nX:\n");
  ASSERT_NE(dynamic_cast<RPMPackage*>(p.get()), nullptr);
  // A missing F line gives a file name built as "dummy_filename_" + name + "-" + version + ".rpm".
  // A missing A gives "all", times and size default to 0, and the digest to all zero.
  EXPECT_EQ(p->getFileName(), "dummy_filename_foo-1.2.rpm");
  EXPECT_STREQ(p->getArch(), "all");
  EXPECT_EQ(p->getFileTime(), 0);
  EXPECT_EQ(p->getBuildTime(), 0);
  EXPECT_EQ(p->getSize(), 0);
  EXPECT_TRUE(p->getMd5().isZero());

  // A record without an N line gets the name "nameless".
  EXPECT_STREQ(readOne("V:1\nX:\n")->getName(), "nameless");
}

TEST(CacheText, EpochNoneAndZero) {
  auto none = readOne("N:a\nE:(none)\nV:1\nX:\n");
  // "(none)" leaves the version with no epoch, while an explicit E:0 sets hasEpoch with epoch 0.
  EXPECT_FALSE(none->getVersion()->hasEpoch);
  auto zero = readOne("N:a\nE:0\nV:1\nX:\n");
  EXPECT_TRUE(zero->getVersion()->hasEpoch);
  EXPECT_EQ(zero->getVersion()->epoch, 0u);
}

TEST(CacheText, LongLinesAreReadWhole) {
  // Longer than any fixed line buffer: one provide, one require, one path.
  const std::string name(3000, 'p');
  const std::string path = "/opt/" + std::string(2000, 'd') + "/file";
  auto p = readOne("N:a\nV:1\nR:" + std::string(1500, 'r') + " >= 1.0\nP:" + name + "\nP:" + path +
                   "\nm:33188\n5:\nX:\n");
  ASSERT_EQ(p->getProvides().size(), 2u);
  EXPECT_EQ(p->getProvide(0)->getName(), name);
  EXPECT_EQ(p->getProvide(1)->getName(), path);
  ASSERT_EQ(p->getRequires().size(), 1u);
  EXPECT_EQ(printed(p->getRequire(0)), std::string(1500, 'r') + " >= 1.0");
}

TEST(CacheText, LineRulesCommentsBlanksAndUnknownTags) {
  // The first record mixes a comment line, a padded N line, an empty L: before L:3, an unknown Q:
  // tag and a stray 5: line, and none of these stops the read. L:3 still becomes the release in
  // "1-3".
  const std::string text =
      "# a comment\n  N:a  \nL:\nL:3\nV:1\nQ:unknown\n5:stray\n# inside\nP:/usr/bin/a\nX:\n"
      "\n\t\nN:b\nV:2\nX:\n";
  TextFile file(text);
  int lineNumber = 0;
  std::unique_ptr<Package> a(Package::createFromCache(file.get(), lineNumber));
  EXPECT_EQ(a->getVersion()->toString(), "1-3");
  // A path provide without mode or digest lines is a named capability.
  ASSERT_EQ(a->getProvides().size(), 1u);
  EXPECT_NE(dynamic_cast<DependencyLogical*>(a->getProvide(0).get()), nullptr);
  EXPECT_EQ(lineNumber, 10);
  // The caller skips white space between records; the counter runs on.
  int c;
  // Skips white space between records as a caller does, then ungetc puts back the first byte of
  // the next record.
  while ((c = std::getc(file.get())) != EOF && std::isspace(c)) {
  }
  std::ungetc(c, file.get());
  std::unique_ptr<Package> b(Package::createFromCache(file.get(), lineNumber));
  EXPECT_STREQ(b->getName(), "b");
  // The blank and tab lines are consumed by the loop above without counting, so N:b, V:2 and X:
  // take the counter from 10 to 13.
  EXPECT_EQ(lineNumber, 13);  // lines between records are read by the caller, not counted here
}

TEST(CacheText, DebRecordSplitsAtFirstDash) {
  // A file name ending in .deb gives a DebPackage. Its version splits at the first dash, with
  // epoch 1, version "2.3" and everything after the dash as the release.
  auto p = readOne("F:foo_installed.deb\nN:foo\nV:1:2.3-4ubuntu1\nA:amd64\nP:bar (= 1.0)\nX:\n");
  ASSERT_NE(dynamic_cast<DebPackage*>(p.get()), nullptr);
  EXPECT_EQ(p->getVersion()->epoch, 1u);
  EXPECT_EQ(p->getVersion()->version, "2.3");
  EXPECT_EQ(p->getVersion()->release, "4ubuntu1");
}

// Describes a record that must fail: the expected error class, plus the line number and line text
// that the error's note must quote.
struct BadRecord {
  const char* name;
  std::string text;
  std::string key;  // catalogue key, or a literal text the message starts with
  int errorClass;
  int line;
  std::string lineText;
};

class CacheTextErrors : public ::testing::TestWithParam<BadRecord> {};

TEST_P(CacheTextErrors, KeyClassAndLineNote) {
  const BadRecord& bad = GetParam();
  try {
    readOne(bad.text);
    FAIL() << "no error";
  } catch (const error& e) {
    const std::string text = e.text();
    // Keys starting with "err_" are looked up in the message catalogue; any other key is matched
    // as literal text.
    const std::string& message = bad.key.rfind("err_", 0) == 0 ? Messages::getMessage(bad.key) : bad.key;
    EXPECT_NE(text.find(message), std::string::npos) << text;
    EXPECT_EQ(e.errorClass, bad.errorClass) << text;
    // The note has two spaces after "line", and the text must match exactly.
    const std::string note =
        "Error in Package::createFromCache: input line  " + std::to_string(bad.line) + ": " + bad.lineText;
    EXPECT_NE(text.find(note), std::string::npos) << text;
  }
}

// The cases show where errors are reported. A record ending without X: reports its last line, with
// empty text. A missing V, or a bad f:12x, is reported at the X: line, so those checks run when
// the record closes. An N after an R list raises the semicolon error. Each case is named from its
// name field.
INSTANTIATE_TEST_SUITE_P(
    All, CacheTextErrors,
    ::testing::Values(
        BadRecord{"unexpend", "N:a\nV:1\n", "err_cache_unexpend", 1, 2, ""},
        BadRecord{"shortline", "N:a\n\nV:1\nX:\n", "err_cache_shortline", 1, 2, ""},
        BadRecord{"onechar", "N:a\nV:1\nR\nX:\n", "err_cache_shortline", 1, 3, "R"},
        BadRecord{"semicolon", "N;a\nV:1\nX:\n", "err_cache_semicolon", 1, 1, "N;a"},
        BadRecord{"single_after_list", "N:a\nV:1\nR:b\nN:c\nX:\n", "err_cache_semicolon", 1, 4, "N:c"},
        BadRecord{"multitag", "N:a\nV:1\nV:2\nX:\n", "err_cache_multitag", 1, 3, "V:2"},
        BadRecord{"descend", "N:a\nV:1\nP:/x\nm:33188", "err_cache_descend", 1, 4, "m:33188"},
        BadRecord{"descend_at_p", "N:a\nV:1\nP:/x", "err_cache_descend", 1, 3, "P:/x"},
        BadRecord{"bad_mode_line", "N:a\nV:1\nP:/x\nm\nX:\n", "err_cache_shortline", 1, 4, "m"},
        BadRecord{"pkgvers", "N:a\nL:1\nX:\n", "err_cache_pkgvers", 1, 3, "X:"},
        BadRecord{"non_digit", "N:a\nV:1\nf:12x\nX:\n", "err_non_digit", 0, 4, "X:"},
        BadRecord{"digest_length", "N:a\nV:1\nP:/x\nm:33188\n5:" + std::string(40, 'a') + "\nX:\n",
                  "MD5 string size is not 32", 3, 5, "5:" + std::string(40, 'a')},
        BadRecord{"suffix", "F:a.tgz\nN:a\nV:1\nX:\n", "Unable to create package object from file a.tgz", 0, 4,
                  "X:"},
        BadRecord{"empty_provide", "N:a\nV:1\nP:\nX:\n", "An internal error occured", 3, 3, "P:"}),
    [](const ::testing::TestParamInfo<BadRecord>& info) { return std::string(info.param.name); });

}  // namespace
