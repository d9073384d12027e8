#include "foundation/SourceUrl.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "LogCapture.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "support/TestSupport.h"

using test_support::TempDir;

namespace {

TEST(SourceUrl, ClassificationTable) {
  TempDir dir;
  ::mkdir((dir / "dist").c_str(), 0755);
  dir.write("dist/products.inf3", "<products/>");
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"http://", ""},
      {"ftp://", ""},
      {"mirror.example.net/korvu", "http://mirror.example.net/korvu/"},
      {"http://h.example/korvu/products.inf3", "http://h.example/korvu/products.inf3"},
      {"ftp://h.example/products.inf3", "ftp://h.example/products.inf3"},
      {"http://h.example/korvu", "http://h.example/korvu/"},
      {"http://h.example", "http://h.example/"},
      {"http://products.inf3", "http://products.inf3/"},  // no path after the host
      {"https://h.example/korvu", "https://h.example/korvu/"},
      {"HTTP://h.example/korvu", "HTTP://h.example/korvu/"},
      {"file://" + dir.path() + "/dist", dir.path() + "/dist/"},
      {"file://" + dir.path() + "/dist/products.inf3", dir.path() + "/dist/products.inf3"},
      {dir.path() + "/dist/", dir.path() + "/dist/"},
      {"/no/such/korvu", "/no/such/korvu"},
      {"file:///no/such/korvu", "/no/such/korvu"},
      {"C:\\korvu\\dist", "C:\\korvu\\dist"},
      // Every spelling of a file URL of this server is the local path.
      {"file:" + dir.path() + "/dist", dir.path() + "/dist/"},
      {"file:" + dir.path() + "/dist/products.inf3", dir.path() + "/dist/products.inf3"},
      {"file://localhost" + dir.path() + "/dist", dir.path() + "/dist/"},
      {"FILE://LocalHost" + dir.path() + "/dist/", dir.path() + "/dist/"},
      {"File:" + dir.path() + "/%64ist", dir.path() + "/dist/"},
      {"file:/no/such/korvu/", "/no/such/korvu/"},
      {"file:/no/such/50%25%zz%4/", "/no/such/50%%zz%4/"},
      {"file:/no/such/nul%00/", "/no/such/nul%00/"},
  };
  for (const Case& c : cases) EXPECT_EQ(SourceUrl(c.in).str(), c.out) << c.in;
}

// A file URL that names another host is refused at once, naming the host and
// never the user information; it is never fetched as a network address.
TEST(SourceUrl, FileUrlOfAnotherHostIsRefused) {
  struct Case {
    const char* url;
    const char* host;
  } cases[] = {{"file://mirror.example/srv/korvu/", "mirror.example"},
               {"file://127.0.0.1/srv/korvu/", "127.0.0.1"},
               {"file://localhost:8080/srv/korvu/", "localhost:8080"},
               {"FILE://srv/korvu/", "srv"},
               {"file://user:secret@mirror.example/srv/", "mirror.example"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    LogCapture log;
    try {
      SourceUrl refused(c.url);
      ADD_FAILURE() << "accepted as " << refused.str();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, error::CLASS_USER);
      EXPECT_EQ(e.text(), (formatMessage("err_source_file_host") % maskUrlUserinfo(c.url) % c.host).str() + "\n");
      EXPECT_EQ(e.text().find("secret"), std::string::npos);
      EXPECT_EQ(log.text().find("secret"), std::string::npos) << log.text();
    }
    std::string path;
    EXPECT_THROW(SourceUrl::fileUrlPath(c.url, path), error);
  }
  // Not file URLs at all: left to the other rules.
  std::string path = "kept";
  for (const char* other : {"http://h/korvu/", "/srv/korvu/", "files:/srv/", "fil:/srv", ""})
    EXPECT_FALSE(SourceUrl::fileUrlPath(other, path)) << other;
  EXPECT_EQ(path, "kept");
}

TEST(SourceUrl, ExistingRelativeDirectoryBecomesAbsolute) {
  TempDir dir;
  ::mkdir((dir / "rel").c_str(), 0755);
  char old[4096];
  ASSERT_TRUE(::getcwd(old, sizeof old));
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  char here[4096];
  ASSERT_TRUE(::getcwd(here, sizeof here));
  std::string url = SourceUrl("rel");
  EXPECT_EQ(::chdir(old), 0);
  EXPECT_EQ(url, std::string(here) + "/rel/");
  EXPECT_TRUE(SourceUrl::isAbsolutePath(url));
}

// An address with a scheme is never looked up below the current directory
// (where "https://h.example/korvu" would name https:/h.example/korvu), and
// a look-up that fails (here a name too long for the system) means "not
// local": neither raises.
TEST(SourceUrl, AddressesAreNotLookedUpAsPaths) {
  TempDir dir;
  ASSERT_EQ(test_support::runTool("mkdir -p '" + dir.path() + "/https:/h.example/korvu'").status, 0);
  char old[4096];
  ASSERT_TRUE(::getcwd(old, sizeof old));
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);
  std::string scheme, tooLong;
  const std::string longName(5000, 'x');
  EXPECT_NO_THROW(scheme = SourceUrl("https://h.example/korvu").str());
  EXPECT_NO_THROW(tooLong = SourceUrl(longName).str());
  EXPECT_EQ(::chdir(old), 0);
  EXPECT_EQ(scheme, "https://h.example/korvu/");
  EXPECT_EQ(tooLong, "http://" + longName + "/");
}

TEST(SourceUrl, EmptyLocationLogsOnlyTheOriginal) {
  LogCapture log;
  SourceUrl u("");
  EXPECT_TRUE(u.empty());
  EXPECT_NE(log.text().find("SourceUrl: original source url is "), std::string::npos);
  EXPECT_EQ(log.text().find("fixed url"), std::string::npos);
}

TEST(SourceUrl, PathHelpers) {
  EXPECT_EQ(SourceUrl::parentPath("http://h/korvu/products.inf3"), "http://h/korvu/");
  EXPECT_EQ(SourceUrl::parentPath("http://h/korvu/"), "http://h/korvu/");
  EXPECT_EQ(SourceUrl::parentPath("products.inf3"), "/");
  EXPECT_EQ(SourceUrl::lastComponent("http://h/korvu/products.inf3"), "products.inf3");
  EXPECT_EQ(SourceUrl::lastComponent("http://h/korvu/"), "");
  EXPECT_EQ(SourceUrl::lastComponent("products.inf3"), "products.inf3");
  EXPECT_FALSE(SourceUrl::isAbsolutePath(""));
  EXPECT_FALSE(SourceUrl::isAbsolutePath("http://h/"));
  EXPECT_TRUE(SourceUrl::isAbsolutePath("/srv/korvu/"));
}

// Every byte a path may hold comes back from the "file:" URL of its escaped
// form, which holds only letters, digits, "-._~", "/" and escapes.
TEST(SourceUrl, EscapedFilePathComesBackWhole) {
  std::string path = "/srv/";
  for (int c = 1; c < 256; ++c) path += static_cast<char>(c);
  path += "/%41%/%";
  const std::string escaped = SourceUrl::escapedFilePath(path);
  EXPECT_EQ(escaped.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/%"),
            std::string::npos)
      << escaped;
  EXPECT_EQ(SourceUrl::escapedFilePath("/srv/my cat #1/"), "/srv/my%20cat%20%231/");
  std::string back;
  ASSERT_TRUE(SourceUrl::fileUrlPath("file://" + escaped, back));
  EXPECT_EQ(back, path);
}

}  // namespace
