#include "foundation/CurlDownloader.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>

#include <chrono>
#include <functional>
#include <thread>

#include "DownloadServers.h"
#include "support/SharedServer.h"
#include "support/TestSupport.h"
#include "foundation/Downloader.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"
#include "foundation/http_error.h"
#include "messages/Messages.h"

using test_support::TempDir;

namespace {

// Shorthand for a message text looked up by key.
const std::string& M(const char* key) { return Messages::getMessage(key); }

// The wait between attempts, without sleeping: counts the seconds and may act.
int waitedSeconds = 0;
// Optional hook run after each counted second, so a test can act at a chosen second of a wait.
std::function<void()> onWait;
void fakeWait() {
  ++waitedSeconds;
  if (onWait) onWait();
}

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Records every text that the retry value is notified with.
struct TextRecorder : ProgressValueObserver {
  ProgressCounterPtr value;
  std::vector<std::string> texts;
  // Only changes are kept: a notify with the same text as the last recorded one adds nothing.
  void notify() override {
    if (texts.empty() || texts.back() != value->text) texts.push_back(value->text);
  }
};

// The wait the program uses, before the tests replace it.
void (*const realWaitOneSecond)() = CurlDownloader::waitOneSecond;

class CurlDownloaderTest : public test_support::SharedServerTest<testservers::Http> {
 protected:
  void SetUp() override {
    // A count of 3 allows four attempts, as the server-error test shows.
    Downloader::setRetryCount(3);
    CurlDownloader::waitOneSecond = fakeWait;
    // Large, so slow test responses are not taken as stalls. Only the stall test lowers it to 1.
    CurlDownloader::lowSpeedTime = 300;
    waitedSeconds = 0;
    onWait = nullptr;
    // The termination state is global; a signal left over from an earlier test would cancel this
    // one before its first attempt.
    resetTermination();
    Downloader::setProxy("", 3128);
    Downloader::setProxyAuth("", "");
    SharedServerTest::SetUp();
  }
  void TearDown() override {
    resetTermination();
    onWait = nullptr;
  }

  // One downloader with a single source: target is the local file, relative is the path joined to
  // the base.
  std::unique_ptr<Downloader> make(const std::string& base, const std::string& relative, const std::string& target) {
    auto d = Downloader::create(target, relative);
    d->addSource(base);
    return d;
  }

  TempDir dir;
};

TEST_F(CurlDownloaderTest, SavesIntoMissingDirectories) {
  server().put("pkg/a.rpm", std::string(70000, 'a'));
  std::string target = dir / "x/y/a.rpm.tmp";
  auto d = make(server().url + "files", "pkg/a.rpm", target);  // the base gains its "/"
  d->save();
  EXPECT_EQ(TempDir::read(target), std::string(70000, 'a'));
  EXPECT_EQ(requests(), 1u);
  EXPECT_EQ(d->byteProgress->value, 70000u);
  EXPECT_EQ(d->byteProgress->maximum, 70000u);
  // A second save on a finished downloader makes no new request.
  d->save();  // saved once only
  EXPECT_EQ(requests(), 1u);
}

TEST_F(CurlDownloaderTest, FinalStatusFailsAtOnce) {
  // These 4xx codes are final. Each gives one request, no wait, error class 1 and reportAgain 2.
  for (int code : {401, 403, 404, 418}) {
    size_t before = requests();
    auto d = make(server().url, "status/" + std::to_string(code), dir / "f");
    try {
      d->save();
      FAIL() << code;
    } catch (const http_error& e) {
      EXPECT_EQ(e.status, code);
      EXPECT_EQ(e.url, server().url + "status/" + std::to_string(code));
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_EQ(e.reportAgain, 2);
    }
    EXPECT_EQ(requests() - before, 1u) << code;
  }
  EXPECT_EQ(waitedSeconds, 0);
}

// Retry count 3 means four requests and waits of 3, 7 and 15 seconds, 25 in all.
TEST_F(CurlDownloaderTest, ServerErrorIsRetriedWithCountdown) {
  auto d = make(server().url, "status/500", dir / "f");
  auto recorder = std::make_shared<TextRecorder>();
  recorder->value = d->retryProgress;
  d->retryProgress->subscribe(recorder);
  try {
    d->save();
    FAIL();
  } catch (const http_error& e) {
    EXPECT_EQ(e.status, 500);
    EXPECT_EQ(e.text(), (formatMessage("err_pkg_dwnld") % e.url % d->retryProgress->text).str() + "\n");
  }
  EXPECT_EQ(requests(), 4u);
  EXPECT_EQ(waitedSeconds, 3 + 7 + 15);
  EXPECT_EQ(d->retryProgress->value, 3u);
  // Each wait counts down second by second; the final text is the transfer's error.
  std::string reason = d->retryProgress->text;
  EXPECT_NE(reason.find("500"), std::string::npos);
  // Expected sequence for each wait: the countdown "download_retry" texts from n down to 1, then
  // "" when the wait ends. After the last wait comes the bare reason. For the first wait that is
  // the texts for 3, 2 and 1, then "".
  std::vector<std::string> expected;
  for (int wait : {3, 7, 15}) {
    for (int n = wait; n >= 1; --n) {
      std::string t = (formatMessage("download_retry") % reason % n).str();
      if (expected.empty() || expected.back() != t) expected.push_back(t);
    }
    expected.push_back("");
  }
  expected.push_back(reason);
  EXPECT_EQ(recorder->texts, expected);
}

TEST_F(CurlDownloaderTest, UnlimitedRetriesGoOnUntilSuccess) {
  // A count of 0 retries without limit. The path fails five times before succeeding, giving six
  // requests. The waits 3, 7, 15, 15, 15 show the backoff stays at 15 seconds.
  Downloader::setRetryCount(0);
  server().put("u.txt", "finally");
  auto d = make(server().url, "fail/5/503/u.txt", dir / "u");
  d->save();
  EXPECT_EQ(TempDir::read(dir / "u"), "finally");
  EXPECT_EQ(requests(), 6u);
  EXPECT_EQ(waitedSeconds, 3 + 7 + 15 + 15 + 15);
}

TEST_F(CurlDownloaderTest, RetryTruncatesTheTarget) {
  server().put("short.txt", "short body");
  // Two requests, and the file holds the body exactly once. A retry therefore starts the target
  // again instead of appending to what the first attempt wrote.
  auto d = make(server().url, "cut/short.txt", dir / "s");
  d->save();
  EXPECT_EQ(TempDir::read(dir / "s"), "short body");
  EXPECT_EQ(requests(), 2u);
}

// A redirection past the one allowed, or to a protocol other than the
// sources' own, fails the same way on every attempt: it ends the download at
// once, without the waits of a retry.
TEST_F(CurlDownloaderTest, RedirectionsAreLimitedToOneAndToDownloadProtocols) {
  server().put("r.txt", "redirected");
  // A single redirection is followed.
  make(server().url, "redirect/1/r.txt", dir / "one")->save();
  EXPECT_EQ(TempDir::read(dir / "one"), "redirected");

  size_t before = requests();
  // Two hops count as two server requests within one failed attempt, with no retry.
  EXPECT_THROW(make(server().url, "redirect/2/r.txt", dir / "two")->save(), http_error);
  EXPECT_EQ(requests() - before, 2u);  // one attempt of two hops
  before = requests();
  // Two "goto" hops back to the server's own files path exceed the limit in the same way.
  EXPECT_THROW(make(server().url, "goto/" + server().url + "goto/" + server().url + "files/r.txt", dir / "loop")->save(),
               http_error);
  EXPECT_EQ(requests() - before, 2u);

  // Neither a redirection nor a source may make the installer read local files
  // or talk to other services.
  for (const char* target : {"file:///etc/hostname", "gopher://127.0.0.1:70/x", "dict://127.0.0.1/x"}) {
    SCOPED_TRACE(target);
    before = requests();
    EXPECT_THROW(make(server().url, std::string("goto/") + target, dir / "local")->save(), error);
    EXPECT_EQ(TempDir::read(dir / "local"), "");
    EXPECT_EQ(requests() - before, 1u);
  }
  // A source with a file: URL is refused as well.
  EXPECT_THROW(make("file:///etc/", "hostname", dir / "direct")->save(), error);
  EXPECT_EQ(TempDir::read(dir / "direct"), "");
  EXPECT_EQ(waitedSeconds, 0);
}

// A download's byte limit: a body without an end, or one announced larger,
// ends the transfer after one attempt with the limit's error; a body of
// exactly the limit is saved.
TEST_F(CurlDownloaderTest, ByteLimitEndsTheTransferWithoutRetry) {
  server().put("k.bin", std::string(4096, 'k'));
  auto exact = make(server().url, "files/k.bin", dir / "k");
  // A body exactly at the limit is saved.
  exact->maxBytes = 4096;
  exact->save();
  EXPECT_EQ(TempDir::read(dir / "k").size(), 4096u);
  // The three cases are a body without an end, one announced as larger, and the 4096-byte file
  // against a limit of 4095. Each gives one request, a non-HTTP error of class CLASS_REPOSITORY
  // naming the URL and limit, and at most 4095 bytes on disk.
  for (const char* path : {"endless", "huge", "files/k.bin"}) {
    SCOPED_TRACE(path);
    const size_t before = requests();
    auto d = make(server().url, path, dir / "x");
    d->maxBytes = 4095;
    try {
      d->save();
      FAIL();
    } catch (const http_error&) {
      FAIL() << "a limit is no server failure";
    } catch (const error& e) {
      EXPECT_EQ(e.text(), (formatMessage("err_download_limit") % (server().url + path) % "4095").str() + "\n");
      EXPECT_EQ(e.errorClass, error::CLASS_REPOSITORY);
    }
    EXPECT_EQ(requests() - before, 1u);
    EXPECT_LE(TempDir::read(dir / "x").size(), 4095u);
  }
  EXPECT_EQ(waitedSeconds, 0);
}

// The user information of a source URL never reaches the error text.
TEST_F(CurlDownloaderTest, FailureTextMasksTheUserInformation) {
  const std::string base = "http://alice:s3cret@" + server().url.substr(7);
  auto d = make(base, "status/404", dir / "f");
  try {
    d->save();
    FAIL();
  } catch (const http_error& e) {
    EXPECT_EQ(e.text().find("s3cret"), std::string::npos) << e.text();
    EXPECT_EQ(e.url.find("s3cret"), std::string::npos) << e.url;
    // The user information appears as "***" instead.
    EXPECT_NE(e.text().find("http://***@127.0.0.1"), std::string::npos) << e.text();
  }
}

TEST_F(CurlDownloaderTest, ProxyReceivesTheCredentials) {
  testservers::Proxy proxy("kwuser", "kw-pass");
  server().put("p.txt", "through the proxy");
  Downloader::setProxy("127.0.0.1", proxy.port);
  Downloader::setProxyAuth("kwuser", "kw-pass");
  make(server().url, "files/p.txt", dir / "p")->save();
  EXPECT_EQ(TempDir::read(dir / "p"), "through the proxy");
  ASSERT_EQ(requests(), 1u);
  // The server's log line carries the Via header, which names tinyproxy only if the request went
  // through the proxy.
  EXPECT_NE(server().requests().back().find("tinyproxy"), std::string::npos);

  Downloader::setRetryCount(1);
  Downloader::setProxyAuth("kwuser", "wrong");
  try {
    make(server().url, "files/p.txt", dir / "q")->save();
    FAIL();
  } catch (const http_error& e) {
    // A wrong password fails at the proxy, and the request count stays at the one from the first
    // download.
    EXPECT_TRUE(e.status == 401 || e.status == 407) << e.status;  // the proxy refused
  }
  EXPECT_EQ(requests(), 1u);
}

TEST_F(CurlDownloaderTest, SelfSignedServerFailsVerification) {
  testservers::Http https(true);
  https.put("s.txt", "secret");
  Downloader::setRetryCount(1);
  auto d = make(https.url, "files/s.txt", dir / "s");
  try {
    d->save();
    FAIL();
  } catch (const http_error& e) {
    // Status 0: verification fails before any HTTP response. The server also logs no request,
    // because no request gets through.
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_NE(d->retryProgress->text.find("certificate"), std::string::npos) << d->retryProgress->text;
  EXPECT_TRUE(https.requests().empty());
}

TEST_F(CurlDownloaderTest, FtpDownloadsAndRetriesWithoutStatus) {
  testservers::Ftp ftp;
  std::ofstream(ftp.dir / "f.bin") << "ftp body";
  make(ftp.url, "f.bin", dir / "f")->save();
  EXPECT_EQ(TempDir::read(dir / "f"), "ftp body");

  Downloader::setRetryCount(1);
  try {
    make(ftp.url, "missing.bin", dir / "m")->save();
    FAIL();
  } catch (const http_error& e) {
    // A missing FTP file has no HTTP status. It is retried like a server error, hence one 3-second
    // wait.
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(waitedSeconds, 3);
}

TEST_F(CurlDownloaderTest, StalledTransferIsARetryableFailure) {
  Downloader::setRetryCount(1);
  // With stall detection at 1, the stalled response fails quickly. Two attempts (retry count 1)
  // finish well inside 10 seconds.
  CurlDownloader::lowSpeedTime = 1;
  auto start = Clock::now();
  EXPECT_THROW(make(server().url, "stall", dir / "st")->save(), http_error);
  EXPECT_EQ(requests(), 2u);
  EXPECT_LT(secondsSince(start), 10.0);
}

TEST_F(CurlDownloaderTest, FullDiskFailsAtOnceWithoutRetry) {
  server().put("big.bin", std::string(1 << 20, 'b'));
  std::string mountPoint = dir / "small";
  ::mkdir(mountPoint.c_str(), 0755);
  // The child makes the mount changes so they stay out of the test process. Exit codes: 0 means
  // the expected error, 1 a different error, 2 no error, 3 no private namespace.
  pid_t pid = ::fork();
  if (pid == 0) {
    // A private mount namespace with a tmpfs far smaller than the file.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
      ::_exit(3);
    try {
      make(server().url, "files/big.bin", mountPoint + "/big.bin.tmp")->save();
      ::_exit(2);
    } catch (const error& e) {
      ::_exit(e.text() == M("err_no_space2") + "\n" && e.errorClass == 4 ? 0 : 1);
    }
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 3) GTEST_SKIP() << "no private mount namespace (needs root)";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The child's download is logged by the shared server. One request and no wait show that a full
  // disk is not retried.
  EXPECT_EQ(requests(), 1u);
  EXPECT_EQ(waitedSeconds, 0);
}

TEST_F(CurlDownloaderTest, CancelDuringSlowTransferIsPrompt) {
  // Sets signal 2 about 400 ms into the 20-second transfer. The save must then fail with class 2
  // and the user_canceled text.
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    setTerminationSignal(2);
  });
  auto start = Clock::now();
  try {
    make(server().url, "slow/200", dir / "slow")->save();
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 2);
    EXPECT_NE(e.text().find(M("user_canceled")), std::string::npos);
  }
  canceller.join();
  EXPECT_LT(secondsSince(start), 3.0);  // the whole transfer takes 20 s
  EXPECT_TRUE(wasTerminated());
}

TEST_F(CurlDownloaderTest, CancelBeforeAnAttemptOrDuringTheWait) {
  // A request made before save stops the download before any attempt.
  setTerminationSignal(1);
  EXPECT_THROW(make(server().url, "status/500", dir / "a")->save(), error);
  EXPECT_EQ(requests(), 0u);

  resetTermination();
  // The request is set at the second counted second of the 3-second wait, so there is one request
  // and the count stops at 2.
  onWait = [] {
    if (waitedSeconds == 2) setTerminationSignal(15);
  };
  EXPECT_THROW(make(server().url, "status/500", dir / "b")->save(), error);
  EXPECT_EQ(requests(), 1u);
  EXPECT_EQ(waitedSeconds, 2);
  EXPECT_TRUE(wasTerminated());
}

TEST_F(CurlDownloaderTest, RealWaitsAndCancelWithinASecond) {
  // Each counted second is a real one-second sleep. The first attempt, the 3-second wait and the
  // second attempt come before the signal at 4.5 s.
  CurlDownloader::waitOneSecond = [] { sleepSeconds(1); };
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(4500));  // 1.5 s into the second wait
    setTerminationSignal(2);
  });
  auto start = Clock::now();
  EXPECT_THROW(make(server().url, "status/500", dir / "w")->save(), error);
  double took = secondsSince(start);
  canceller.join();
  EXPECT_EQ(requests(), 2u);  // the second attempt came after the 3 s wait
  EXPECT_GE(took, 4.5);
  EXPECT_LT(took, 7.0);  // the second wait alone is 7 s
}

// The program's own wait: a request ends it at once, not at the end of the
// second under way.
TEST_F(CurlDownloaderTest, TheRealWaitEndsAtTheRequest) {
  // With the program's own wait, the signal at 1.3 s must end the download by 1.8 s, before the
  // second under way is over.
  CurlDownloader::waitOneSecond = realWaitOneSecond;
  std::thread canceller([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));  // in the second second of the first wait
    setTerminationSignal(15);
  });
  auto start = Clock::now();
  EXPECT_THROW(make(server().url, "status/500", dir / "r")->save(), error);
  double took = secondsSince(start);
  canceller.join();
  EXPECT_EQ(requests(), 1u);
  EXPECT_GE(took, 1.3);
  EXPECT_LT(took, 1.8);
}

TEST_F(CurlDownloaderTest, WithoutSourcesIsAnError) {
  // No addSource call: save fails with class 3 and err_srcs_empty.
  auto d = Downloader::create(dir / "n", "n");
  try {
    d->save();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.text(), M("err_srcs_empty") + "\n");
  }
}

}  // namespace
