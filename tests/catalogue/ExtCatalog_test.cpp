// The extension catalogue feed against a real server on 127.0.0.1: the query
// in its request log, the JSON forms, the errors, TLS checking and the size cap.
#include "catalogue/ExtCatalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "FeedServer.h"
#include "catalogue/ExtCatalogCurlFeedDownloader.h"
#include "catalogue/ExtCatalogFeed.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"

namespace {

using feedtest::FeedServer;

std::string itemsText(const ExtCatalog::FeedItems& items) {
  std::string out;
  for (const auto& e : items)
    out += e.first + "=" + e.second.name + "|" + e.second.version + "|" + e.second.release + "|" +
           e.second.downloadUrl + ";";
  return out;
}

ExtCatalog::FeedItems read(const std::string& url, const std::string& version = "17.5.3") {
  return ExtCatalog::readFeed(ExtCatalog::makeCurlFeedDownloader(url), "unix", version);
}

// What reading the feed at the address raises.
error failureOf(const std::string& url) {
  try {
    read(url);
  } catch (const error& e) {
    return e;
  }
  ADD_FAILURE() << "no error for " << url;
  return error();
}

const char* const kItem =
    R"({"code":"%s","name":"N %s","version":"1.%s","release":"2","download_url":"http://x/%s.zip"})";

std::string item(const std::string& code) {
  std::string s = kItem;
  for (size_t p; (p = s.find("%s")) != std::string::npos;) s.replace(p, 2, code);
  return s;
}

TEST(ExtCatalogFeed, QueryCarriesPlatformAndEscapedVersion) {
  FeedServer server;
  const std::string url = server.feed("f.json", "[" + item("a") + "]");
  LogCapture log;
  EXPECT_EQ(itemsText(read(url)), "a=N a|1.a|2|http://x/a.zip;");
  EXPECT_EQ(itemsText(read(url, "1.0 beta&x=1")), "a=N a|1.a|2|http://x/a.zip;");
  EXPECT_EQ(server.requests(), (std::vector<std::string>{
                                   "/feed/f.json?platform=unix&version=17.5.3&kw-compatible",
                                   "/feed/f.json?platform=unix&version=1.0%20beta%26x%3D1&kw-compatible"}));
  EXPECT_NE(log.text().find("Downloading Extensions Catalog feed..."), std::string::npos);
  EXPECT_NE(log.text().find("Debug: download extension catalog feed: " + url +
                            "?platform=unix&version=17.5.3&kw-compatible"),
            std::string::npos);
}

TEST(ExtCatalogFeed, DocumentForms) {
  FeedServer server;
  struct Case {
    const char* name;
    std::string json;
    const char* items;
    bool skipLogged;
  } cases[] = {
      {"empty array", "[]", "", false},
      {"array", "[" + item("b") + "," + item("a") + "]", "a=N a|1.a|2|http://x/a.zip;b=N b|1.b|2|http://x/b.zip;",
       false},
      {"object", R"({"first":)" + item("b") + R"(,"second":)" + item("a") + "}",
       "a=N a|1.a|2|http://x/a.zip;b=N b|1.b|2|http://x/b.zip;", false},
      {"numbers and literals keep their JSON text",
       R"([{"code":7,"name":null,"version":1.50,"release":true,"download_url":"u\/v","extra":[1]}])",
       "7=null|1.50|true|u/v;", false},
      {"the last item of a code wins",
       "[" + item("a") + R"(,{"code":"a","name":"late","version":"9","release":"1","download_url":"d"}])",
       "a=late|9|1|d;", false},
      {"an item without code is skipped, later ones are read",
       R"([{"name":"n","version":"1","release":"1","download_url":"d"},)" + item("c") + "]",
       "c=N c|1.c|2|http://x/c.zip;", true},
      {"an element that is no object is skipped", R"(["text", 5, )" + item("c") + "]",
       "c=N c|1.c|2|http://x/c.zip;", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(itemsText(read(server.feed("f.json", c.json))), c.items);
    const std::string text = log.text();
    EXPECT_EQ(text.find("Failed to parse Extensions Catalog feed item: ") != std::string::npos, c.skipLogged);
    if (std::string(c.name).find("without code") != std::string::npos) {
      EXPECT_NE(text.find("Failed to parse Extensions Catalog feed item: no member \"code\"."), std::string::npos);
    }
  }
}

TEST(ExtCatalogFeed, FailureTable) {
  FeedServer server;
  const int closedPort = testservers::freePort();
  struct Case {
    std::string url;
    const char* textStart;
  } cases[] = {
      {server.base + "status/404", "Failed to parse Extensions Catalog feed: "},
      {server.feed("scalar.json", "\"just text\""), "Failed to parse Extensions Catalog feed: "},
      {server.feed("broken.json", "[{\"code\":"), "Failed to parse Extensions Catalog feed: "},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/feed",
       "Failed to download extension catalog feed by URL http://127.0.0.1:"},
      {server.base + "big/" + std::to_string(ExtCatalog::CurlFeedDownloader::maximumSize + 1),
       "Failed to download extension catalog feed by URL "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    error e = failureOf(c.url);
    EXPECT_EQ(e.text().rfind(c.textStart, 0), 0u) << e.text();
    EXPECT_EQ(std::vector<int>({e.errorClass, e.reportAgain, e.systemState, e.supportNeed}),
              std::vector<int>({4, 1, 1, 2}));
  }
  // Exactly at the cap the body is read.
  EXPECT_TRUE(read(server.base + "big/" + std::to_string(ExtCatalog::CurlFeedDownloader::maximumSize)).empty());
}

TEST(ExtCatalogFeed, RedirectionsAreFollowedAndCredentialsMasked) {
  FeedServer server;
  server.feed("r.json", "[" + item("r") + "]");
  const std::string withUser = "http://user:s3cret@" + server.base.substr(7) + "redirect/r.json";
  LogCapture log;
  EXPECT_EQ(itemsText(read(withUser)), "r=N r|1.r|2|http://x/r.zip;");
  EXPECT_EQ(server.requests().back(), "/feed/r.json?platform=unix&version=17.5.3&kw-compatible");
  const std::string gone = "http://user:s3cret@127.0.0.1:" + std::to_string(testservers::freePort()) + "/f";
  error e = failureOf(gone);
  EXPECT_EQ(e.text().find("s3cret"), std::string::npos) << e.text();
  EXPECT_EQ(log.text().find("s3cret"), std::string::npos);
  EXPECT_NE(log.text().find("http://***@"), std::string::npos);
}

TEST(ExtCatalogFeed, StalledServerIsGivenUp) {
  FeedServer server;
  ExtCatalog::CurlFeedDownloader::lowSpeedTime = 1;
  error e = failureOf(server.base + "slow/100");
  ExtCatalog::CurlFeedDownloader::lowSpeedTime = 30;
  EXPECT_EQ(e.text().rfind("Failed to download extension catalog feed by URL ", 0), 0u) << e.text();
}

TEST(ExtCatalogFeed, EmptyArgumentsAreInternalErrors) {
  EXPECT_THROW(ExtCatalog::makeCurlFeedDownloader(""), error);
  auto d = ExtCatalog::makeCurlFeedDownloader("http://127.0.0.1:1/f");
  for (auto args : {std::make_pair("", "1"), std::make_pair("unix", "")}) {
    try {
      d->download(args.first, args.second);
      ADD_FAILURE();
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_NE(e.text().find(" ExtCatalogCurlFeedDownloader.cpp, line "), std::string::npos);
    }
  }
  EXPECT_THROW(ExtCatalog::Feed(nullptr), error);
}

TEST(ExtCatalogFeedTls, SelfSignedServerIsRefused) {
  FeedServer server(FeedServer::SELF_SIGNED);
  const std::string url = server.feed("f.json", "[" + item("a") + "]");
  error e = failureOf(url);
  EXPECT_EQ(e.text().rfind("Failed to download extension catalog feed by URL " + url, 0), 0u) << e.text();
  EXPECT_TRUE(server.requests().empty());
}

// Inside a private mount namespace whose system CA bundle also holds the test CA.
KW_TEST_CHILD(TrustedFeed) {
  try {
    test_support::printChildValue("items", itemsText(read(std::getenv("KW_FEED_URL"))));
  } catch (const error& e) {
    test_support::printChildValue("items", "error: " + e.text());
  }
}

TEST(ExtCatalogFeedTls, ServerSignedByAnAddedSystemCaIsAccepted) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root for a private mount namespace";
  FeedServer server(FeedServer::TEST_CA);
  const std::string url = server.feed("f.json", "[" + item("a") + "]");
  const std::string bundle = server.dir / "bundle.pem";
  feedtest::sh("cat /etc/ssl/certs/ca-certificates.crt '" + (server.dir / "ca.pem") + "' > '" + bundle + "'");
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  auto r = test_support::runTool("unshare --mount sh -c 'mount --bind \"$0\" /etc/ssl/certs/ca-certificates.crt && "
                                 "exec env -i KW_TEST_CHILD=TrustedFeed KW_FEED_URL=\"$1\" \"$2\"' '" +
                                 bundle + "' '" + url + "' '" + self + "'");
  EXPECT_EQ(test_support::childValue(r.out, "items"), "a=N a|1.a|2|http://x/a.zip;") << r.out;
  // The host's bundle is untouched, so the same server stays refused out here.
  EXPECT_EQ(failureOf(url).text().rfind("Failed to download extension catalog feed", 0), 0u);
}

}  // namespace
