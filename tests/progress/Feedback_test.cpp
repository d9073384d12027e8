/*
 * Feedback keeps consent as marker files, and product and group text as files, under the static
 * Feedback::baseDirectory. Each test points that directory into a fresh temporary tree and removes
 * the tree afterwards. The tests check the state read from the markers, the markers and files the
 * setters write, and the keyed errors raised when an open, a write or creating the directory
 * fails. Default consent is process-wide and cannot be reset here, so the order of rounds within
 * ConsentTable matters.
 */
#include "progress/Feedback.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/MessageFormat.h"
#include "foundation/error.h"

namespace fs = std::filesystem;

namespace {

class FeedbackFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX in place; the base directory lies one level below and does not
    // exist yet, so the setters must create it.
    char tmpl[] = "/tmp/kw_feedback_XXXXXX";
    top_ = mkdtemp(tmpl);
    Feedback::baseDirectory = top_ + "/var/vellacore";
  }
  void TearDown() override { fs::remove_all(top_); }
  static void touch(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    // Opening the ofstream alone creates an empty file.
    std::ofstream(path).flush();
  }
  static std::string read(const std::string& path) {
    // Reads the bytes unchanged, so surrounding whitespace is compared too.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string top_;
};

TEST_F(FeedbackFiles, ConsentTable) {
  // Both markers present count as refused.
  struct {
    bool enabledFile, disabledFile;
    int state;
  } files[] = {
      {false, false, Feedback::UNDECIDED},
      {true, false, Feedback::GIVEN},
      {false, true, Feedback::REFUSED},
      {true, true, Feedback::REFUSED},
  };
  // should_send for (allowed, default consent) = (F,F), (T,F), (F,T), (T,T).
  auto expectedSend = [](int state, bool allowed, bool byDefault) {
    // Sending needs the allowed flag, and then either given consent or undecided state with
    // default consent on.
    return allowed && (state == Feedback::GIVEN || (state == Feedback::UNDECIDED && byDefault));
  };
  for (bool byDefault : {false, true}) {
    // Because the flag stays set, the round without default consent must run first.
    if (byDefault) Feedback::set_default_consent();  // cannot be undone: second round
    for (const auto& f : files) {
      // Removing the tree clears the markers of the previous row.
      fs::remove_all(Feedback::baseDirectory);
      if (f.enabledFile) touch(Feedback::enabledPath());
      if (f.disabledFile) touch(Feedback::disabledPath());
      EXPECT_EQ(Feedback::get_state(), f.state);
      EXPECT_EQ(Feedback::is_undecided(), f.state == Feedback::UNDECIDED);
      EXPECT_EQ(Feedback::is_enabled(), f.state == Feedback::GIVEN);
      for (bool allowed : {false, true}) {
        Feedback::set_allowed(allowed);
        EXPECT_EQ(Feedback::is_allowed(), allowed);
        EXPECT_EQ(Feedback::should_send(), expectedSend(f.state, allowed, byDefault))
            << "state " << f.state << " allowed " << allowed << " default " << byDefault;
      }
    }
  }
}

TEST_F(FeedbackFiles, StoringConsentKeepsOneMarkerAndCreatesTheDirectory) {
  ASSERT_FALSE(fs::exists(Feedback::baseDirectory));
  // Each value is set twice and the state switches both ways, checking that exactly one marker
  // remains each time.
  for (bool given : {true, true, false, false, true}) {
    Feedback::set_enabled(given);
    EXPECT_EQ(fs::exists(Feedback::enabledPath()), given);
    EXPECT_EQ(fs::exists(Feedback::disabledPath()), !given);
    EXPECT_EQ(Feedback::get_state(), given ? Feedback::GIVEN : Feedback::REFUSED);
    struct stat st;
    ASSERT_EQ(stat((given ? Feedback::enabledPath() : Feedback::disabledPath()).c_str(), &st), 0);
    // Only the permission bits are compared; the marker must be empty and owner-only.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 0);
  }
}

TEST_F(FeedbackFiles, Product) {
  // With no product file the default "korvu" is returned.
  EXPECT_EQ(Feedback::get_product(), "korvu");
  struct {
    const char* stored;
    const char* read;
  } cases[] = {{" vop-sn\n", "vop-sn"}, {"vop-mn", "vop-mn"}, {" \t\r\n", "korvu"}, {"", "korvu"}};
  for (const auto& c : cases) {
    Feedback::set_product(c.stored);
    EXPECT_EQ(read(Feedback::productPath()), c.stored);
    EXPECT_EQ(Feedback::get_product(), c.read) << '"' << c.stored << '"';
  }
  Feedback::set_group_id("group 7");
  EXPECT_EQ(read(Feedback::groupIdPath()), "group 7");
}

// Builds the expected error text: the message for key, filled with the path and the strerror text,
// plus a newline.
std::string keyed(const char* key, const std::string& path, int err) {
  return (formatMessage(key) % path % std::strerror(err)).str() + "\n";
}

TEST_F(FeedbackFiles, SettersRaiseKeyedWriteErrors) {
  // A directory in the way: the open fails.
  fs::create_directories(Feedback::productPath());
  try {
    Feedback::set_product("vop-sn");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), keyed("err_filewrite1", Feedback::productPath(), EISDIR));
  }
  // A full device: the write fails.
  fs::create_symlink("/dev/full", Feedback::groupIdPath());
  try {
    Feedback::set_group_id("group 7");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), keyed("err_filewrite2", Feedback::groupIdPath(), ENOSPC));
    EXPECT_EQ(e.errorClass, 4);
  }
  // The base directory cannot be created under a regular file.
  Feedback::baseDirectory = top_ + "/file/vellacore";
  touch(top_ + "/file");
  EXPECT_THROW(Feedback::set_product("x"), error);
  EXPECT_THROW(Feedback::set_enabled(true), error);
}

}  // namespace
