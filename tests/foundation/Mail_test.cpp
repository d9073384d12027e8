/*
 * Tests sendMail against a shell script named mail that the fixture puts first on PATH. The script
 * writes each argument on its own line to args and its standard input to body under MAIL_RECORD,
 * then exits with MAIL_EXIT or 0. The tests check argument order, where the body is cut, refused
 * addresses, and the behaviour when the command fails, leaves early or cannot be found.
 */
#include "foundation/Mail.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/TestSupport.h"
#include "foundation/SysUtils.h"

using test_support::TempDir;

namespace fs = std::filesystem;

namespace {

// A "mail" stand-in first on PATH that records its arguments (one per line)
// and its standard input, and exits with MAIL_EXIT.
class MailStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    oldPath = getEnv("PATH");
    fs::create_directories(d / "bin");
    std::string body =
        "#!/bin/sh\n"
        "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$MAIL_RECORD/args\"\n"
        "cat > \"$MAIL_RECORD/body\"\n"
        "exit ${MAIL_EXIT:-0}\n";
    d.write("bin/mail", body);
    chmod((d / "bin/mail").c_str(), 0755);
    setEnv("PATH", d / "bin" + ":" + oldPath);
    setEnv("MAIL_RECORD", d.path());
  }
  void TearDown() override {
    setEnv("PATH", oldPath);
    unsetEnv("MAIL_RECORD");
    unsetEnv("MAIL_EXIT");
  }
  TempDir d;
  std::string oldPath;
};

TEST_F(MailStandIn, SubjectAndAddressAreArgumentsNotShellText) {
  // Each of the three forms would create a file in the temporary directory if a shell expanded the
  // subject, so all three files must stay absent.
  std::string subject =
      "Installed on $(touch " + (d / "X") + ") `touch " + (d / "Y") + "` '; touch " + (d / "Z") + "; '";
  sendMail("admin@example.com", subject, "line 1\nline 2\n");
  EXPECT_FALSE(fs::exists(d / "X"));
  EXPECT_FALSE(fs::exists(d / "Y"));
  EXPECT_FALSE(fs::exists(d / "Z"));
  EXPECT_EQ(TempDir::read(d / "args"), "-s\n" + subject + "\nadmin@example.com\n");
  EXPECT_EQ(TempDir::read(d / "body"), "line 1\nline 2\n");
}

TEST_F(MailStandIn, BodyEndsAtZeroByte) {
  // The 12-character string has a NUL at index 6, so only the 6 bytes before it reach the script's
  // input.
  sendMail("a@b", "s", std::string("before\0after", 12));
  EXPECT_EQ(TempDir::read(d / "body"), "before");
}

TEST_F(MailStandIn, AddressThatLooksLikeAnOptionIsRefused) {
  sendMail("-oQ/tmp/evil", "s", "b");
  // Neither call runs the command, so no args file is written.
  sendMail("", "s", "b");
  EXPECT_FALSE(fs::exists(d / "args"));
}

TEST_F(MailStandIn, FailingOrMissingCommandDoesNotThrow) {
  setEnv("MAIL_EXIT", "3");
  EXPECT_NO_THROW(sendMail("a@b", "s", "b"));
  EXPECT_TRUE(fs::exists(d / "args"));

  // A reader that leaves early must not take the process down with SIGPIPE.
  d.write("bin/mail", "#!/bin/sh\nexit 0\n");
  // Four MiB is far more than a pipe buffer holds, so writing goes on after the script has exited.
  EXPECT_NO_THROW(sendMail("a@b", "s", std::string(4 << 20, 'b')));

  // A PATH naming only a directory that was never created leaves mail unfound, and the whole body,
  // NUL included, goes to stderr.
  setEnv("PATH", d / "empty");
  testing::internal::CaptureStderr();
  sendMail("a@b", "s", std::string("whole\0body", 10));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Can't run mail command, mail not sent.\n"), std::string::npos) << err;
  EXPECT_NE(err.find("The body of mail:\n" + std::string("whole\0body", 10) + "\n"), std::string::npos);
}

}  // namespace
