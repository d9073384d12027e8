// The in-process unpacker of gzip files against files made by gzip itself:
// the byte limit (exactly at it, one byte over, a bomb), damaged, cut-off and
// plain files, several members, and the stdio stream the package lists are
// read through.
#include "foundation/GzipReader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "support/TestSupport.h"

namespace {

// The file gzip makes of the text, as NAME in the directory.
std::string gzipped(const test_support::TempDir& dir, const std::string& name, const std::string& text) {
  dir.write(name + ".plain", text);
  EXPECT_EQ(test_support::runShell("gzip -9nc " + dir.file(name + ".plain") + " >" + dir.file(name), true).status, 0);
  return dir.file(name);
}

// Everything read() gives, or the text of the error it raised ("!" first).
std::string readAll(const std::string& path, uint64_t limit) {
  try {
    GzipReader reader(path, limit);
    std::string all;
    char buffer[1000];
    for (size_t n; (n = reader.read(buffer, sizeof buffer)) > 0;) all.append(buffer, n);
    return all;
  } catch (const error& e) {
    return "!" + e.text();
  }
}

TEST(GzipReader, LimitsAndDamage) {
  test_support::TempDir dir;
  const std::string text(100000, 'a');
  const std::string plain = gzipped(dir, "plain.gz", text);
  EXPECT_EQ(readAll(plain, 100000), text) << "exactly at the limit";
  EXPECT_NE(readAll(plain, 99999).find("is larger than 99999 bytes"), std::string::npos);
  // A bomb: 64 MiB of zeros in about 64 KiB stops at the limit, read 1 MiB past nothing.
  ASSERT_EQ(test_support::runShell("head -c 64M /dev/zero | gzip -9 >" + dir.file("bomb.gz"), true).status, 0);
  EXPECT_NE(readAll(dir.file("bomb.gz"), 1 << 20).find("is larger than 1048576 bytes"), std::string::npos);

  // Cut off, damaged in the middle, not gzip at all, missing.
  ASSERT_EQ(test_support::runShell("head -c $(($(stat -c %s " + plain + ") / 2)) " + plain + " >" + dir.file("cut.gz"),
                                   true).status,
            0);
  EXPECT_NE(readAll(dir.file("cut.gz"), 1 << 20).find("is damaged"), std::string::npos);
  ASSERT_EQ(test_support::runShell("cp " + plain + " " + dir.file("bad.gz") + " && printf 'XXXXXXXX' | dd of=" +
                                       dir.file("bad.gz") + " bs=1 seek=20 conv=notrunc status=none",
                                   true).status,
            0);
  EXPECT_EQ(readAll(dir.file("bad.gz"), 1 << 20).rfind("!", 0), 0u);
  dir.write("text", "no gzip here\n");
  EXPECT_NE(readAll(dir.file("text"), 1 << 20).find("is not in gzip format"), std::string::npos);
  EXPECT_EQ(readAll(dir.file("missing.gz"), 1 << 20).rfind("!", 0), 0u);

  // Two members one after the other read as one text, limited as a whole.
  const std::string first = gzipped(dir, "a.gz", "first\n"), second = gzipped(dir, "b.gz", "second\n");
  ASSERT_EQ(test_support::runShell("cat " + first + " " + second + " >" + dir.file("ab.gz"), true).status, 0);
  EXPECT_EQ(readAll(dir.file("ab.gz"), 13), "first\nsecond\n");
  EXPECT_EQ(readAll(dir.file("ab.gz"), 12).rfind("!", 0), 0u);
}

TEST(GzipReader, StreamAndCopy) {
  test_support::TempDir dir;
  const std::string lists = gzipped(dir, "lists.gz", "N: one\nN: two\n");
  {
    GzipReader reader(lists, 1000);
    FILE* in = reader.stream();
    char line[100];
    ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_STREQ(line, "N: one\n");
    ASSERT_NE(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_STREQ(line, "N: two\n");
    EXPECT_EQ(std::fgets(line, sizeof line, in), nullptr);
    EXPECT_NO_THROW(reader.failure());
  }
  {
    // Past the limit the stream ends, and failure() raises the reason.
    GzipReader reader(lists, 10);
    FILE* in = reader.stream();
    int count = 0;
    while (std::fgetc(in) != EOF) ++count;
    EXPECT_LE(count, 10);
    try {
      reader.failure();
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_NE(e.text().find("is larger than 10 bytes"), std::string::npos) << e.text();
    }
  }
  const int fd = ::open(dir.file("copy").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  GzipReader(lists, 1000).copyTo(fd, dir.file("copy"));
  ::close(fd);
  EXPECT_EQ(test_support::readFile(dir.file("copy")), "N: one\nN: two\n");
}

}  // namespace
