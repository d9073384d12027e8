/*
 * Checks DownloadUrl against one test HTTP server that is shared by the whole suite. A body of
 * exactly maximumSize bytes comes back whole, and one byte more raises a class 4 error. Only web
 * URLs are read, and redirections are not followed. A stalled server fails within the configured
 * timeout.
 */
#include "foundation/DownloadUrl.h"

#include <gtest/gtest.h>

#include <chrono>

#include "DownloadServers.h"
#include "support/TestSupport.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

class DownloadUrlTest : public ::testing::Test {
 protected:
  // The server is created once for the suite and gets three files: one of exactly maximumSize
  // bytes, one a byte longer, and an empty one.
  static void SetUpTestSuite() {
    http = new testservers::Http;
    http->put("cap.png", std::string(DownloadUrl::maximumSize, 'c'));
    http->put("over.png", std::string(DownloadUrl::maximumSize + 1, 'o'));
    http->put("empty.png", "");
  }
  static void TearDownTestSuite() {
    delete http;
    http = nullptr;
  }
  // The body is built from data() and size(), so an empty download compares equal to "".
  static std::string body(const DownloadUrl& d) { return std::string(d.data(), d.size()); }
  static testservers::Http* http;
};
testservers::Http* DownloadUrlTest::http = nullptr;

TEST_F(DownloadUrlTest, BodyUpToTheCap) {
  DownloadUrl cap(http->url + "files/cap.png");
  EXPECT_EQ(cap.size(), DownloadUrl::maximumSize);
  EXPECT_EQ(body(DownloadUrl(http->url + "files/empty.png")), "");
  // An error answer is content, not a failure.
  EXPECT_EQ(body(DownloadUrl(http->url + "status/404")), "status page\n");
  try {
    DownloadUrl over(http->url + "files/over.png");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), Messages::getMessage("err_no_space2") + "\n");
    EXPECT_EQ(e.errorClass, 4);
  }
}

TEST_F(DownloadUrlTest, OnlyWebUrlsAreRead) {
  TempDir dir;
  std::string secret = dir.write("shadow", "root:x:0");
  for (const std::string& url : {"file://" + secret, std::string("ftp://127.0.0.1:1/x")}) {
    try {
      DownloadUrl d(url);
      ADD_FAILURE() << url;
    } catch (const error& e) {
      // The message is formatted with a marker byte in place of the reason, and only the text
      // before the marker is checked as a prefix. The URL must appear, whatever reason follows it.
      std::string full = (formatMessage("err_pkg_dwnld") % url % "\x01").str();
      EXPECT_EQ(e.text().rfind(full.substr(0, full.find('\x01')), 0), 0u) << e.text();  // names the URL
      EXPECT_EQ(e.errorClass, 4);
    }
  }
  // Redirections are not followed at all.
  EXPECT_EQ(body(DownloadUrl(http->url + "goto/file://" + secret)), "");
  EXPECT_THROW(DownloadUrl(""), error);
}

TEST_F(DownloadUrlTest, StalledServerTimesOut) {
  // timeoutSeconds is static and shared by every test, so it is lowered to 1 here and set back to
  // 60 afterwards. The 5 second bound leaves room above the timeout.
  DownloadUrl::timeoutSeconds = 1;
  auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(DownloadUrl(http->url + "stall"), error);
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5.0);
  DownloadUrl::timeoutSeconds = 60;
}

}  // namespace
