/*
 * Progress records the run's stage, step, failure text and cookie in a shared-memory status
 * segment. These tests read that segment back through readSegment and the ipcs helpers. Every
 * Progress() is a temporary made for one call, so what a call leaves lives outside the object, in
 * the segment or in the process's own record served by answerStatusRequest. The tests check field
 * values, cut limits, start and finish states, how a segment made by another process is handled,
 * that concurrent writer threads never tear a record, and re-creation after removal. Each test
 * needs a private namespace and starts and ends with the segment removed.
 */
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "../support/PrivateNamespace.h"
#include "StatusPeers.h"
#include "messages/Messages.h"
#include "progress/StatusServer.h"
#include "progress/StatusShm.h"
#include "support/IsolatedMain.h"

namespace {

using kwtest::Peer;
using kwtest::readSegment;

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test_support::inPrivateNamespace()) GTEST_SKIP() << "needs root for private namespaces";
    // Removing any leftover segment makes the first Progress call create it.
    kwtest::removeStatusSegment();
  }
  void TearDown() override {
    if (test_support::inPrivateNamespace()) kwtest::removeStatusSegment();
  }
};

TEST_F(ProgressTest, SegmentCreatedOwnerOnlyAndReadableAtFixedOffsets) {
  EXPECT_FALSE(kwtest::ipcsStatusSegment().present);
  // Announces three steps for the resolv stage, which the segment shows as stage 2 with stage_n 4;
  // the first step then counts as 1 of 3.
  Progress().stage(PROGRESS_RESOLV, 3);
  Progress().step("checking_deps", "Checking dependencies");

  kwtest::IpcsEntry e = kwtest::ipcsStatusSegment();
  ASSERT_TRUE(e.present);
  // The segment is owner-only and 20564 bytes long.
  EXPECT_EQ(e.perms, "600");
  EXPECT_EQ(e.bytes, "20564");

  auto f = readSegment();
  EXPECT_EQ(f["stage"], "2");
  EXPECT_EQ(f["stage_n"], "4");
  EXPECT_EQ(f["stage_id"], "resolv");
  EXPECT_EQ(f["stage_title"], Messages::getMessage("progress_stage_resolv"));
  EXPECT_EQ(f["step"], "1");
  EXPECT_EQ(f["step_n"], "3");
  EXPECT_EQ(f["step_id"], "checking_deps");
  EXPECT_EQ(f["step_title"], "Checking dependencies");
  EXPECT_EQ(f["finished"], "0");
  EXPECT_EQ(f["failed"], "0");

  // Stage numbers 0 to 4 map to these ids and message keys. Each new stage resets step to 0 and
  // empties step_id.
  const char* ids[] = {"init", "prep", "resolv", "download", "inst"};
  const char* keys[] = {"progress_stage_init", "progress_stage_prep", "progress_stage_resolv",
                        "progress_stage_download", "install_start"};
  for (unsigned n = 0; n <= 4; ++n) {
    Progress().stage(n, 0);
    auto g = readSegment();
    EXPECT_EQ(g["stage_id"], ids[n]);
    EXPECT_EQ(g["stage_title"], Messages::getMessage(keys[n]));
    EXPECT_EQ(g["step_id"], "");
    EXPECT_EQ(g["step"], "0");
  }
  // A stage beyond the last keeps the id and title it had.
  Progress().stage(7, 1);
  auto h = readSegment();
  EXPECT_EQ(h["stage"], "7");
  EXPECT_EQ(h["stage_id"], "inst");
}

TEST_F(ProgressTest, LongTextsCutAtTheirLimits) {
  struct Case {
    const char* field;
    size_t kept;
  };
  const std::string big(9000, 'x');
  Progress().stage(PROGRESS_INST, 1);
  Progress().step(big, big);
  Progress().fail(big);
  Progress().setStatusCookie(big);
  auto f = readSegment();
  // The 9000-byte texts are cut to 79, 4095, 8095 and 4095 bytes.
  for (Case c : {Case{"step_id", 79}, Case{"step_title", 4095}, Case{"error_text", 8095}, Case{"cookie", 4095}}) {
    EXPECT_EQ(f[c.field], std::string(c.kept, 'x')) << c.field;
  }
  // A text ends at its first zero byte; a cut may split a character.
  Progress().step(std::string("ab\0cd", 5), std::string(4094, 'y') + "\xc3\xa9");
  f = readSegment();
  EXPECT_EQ(f["step_id"], "ab");
  EXPECT_EQ(f["step_title"], std::string(4094, 'y') + "\xc3");
}

TEST_F(ProgressTest, StageStepFinishFailSequence) {
  Progress().stage(PROGRESS_DOWNLOAD, 0);
  Progress().step("download", "one");
  auto f = readSegment();
  EXPECT_EQ(f["step"], "1");
  EXPECT_EQ(f["step_n"], "1");  // more steps than announced raise the count

  // fail marks the run as both finished and failed.
  Progress().fail("it broke");
  f = readSegment();
  EXPECT_EQ(f["finished"], "1");
  EXPECT_EQ(f["failed"], "1");
  EXPECT_EQ(f["error_text"], "it broke");

  // finish then clears failed but leaves the error text.
  Progress().finish();
  f = readSegment();
  EXPECT_EQ(f["finished"], "1");
  EXPECT_EQ(f["failed"], "0");
  EXPECT_EQ(f["error_text"], "it broke");

  Progress().fail("again");
  // A new stage clears finished and failed and starts the step count again at 0 of 2.
  Progress().stage(PROGRESS_INST, 2);
  f = readSegment();
  EXPECT_EQ(f["finished"], "0");
  EXPECT_EQ(f["failed"], "0");
  EXPECT_EQ(f["step"], "0");
  EXPECT_EQ(f["step_n"], "2");

  Progress().setStatusCookie("c1");
  EXPECT_EQ(readSegment()["cookie"], "c1");
  // An empty cookie empties the field.
  Progress().setStatusCookie("");
  EXPECT_EQ(readSegment()["cookie"], "");
}

// Python creates the segment first, as another user or readable by all.
const char* kForeignCreator = R"(
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
if sys.argv[1] == 'nobody':
    os.seteuid(65534)
print(libc.shmget(321456, 20564, 0o1000 | 0o666), flush=True)
)";

// A segment that somebody else made may be read or written by them: it is
// left alone and the run records its progress privately.
TEST_F(ProgressTest, ForeignSegmentLeftAloneProgressKeptPrivately) {
  // The Python helper creates the segment as nobody with mode 666 and prints shmget's return
  // value; a negative value would mean it failed.
  Peer creator(Peer::python(kForeignCreator, {"nobody"}));
  ASSERT_GE(std::stoi(creator.readLine()), 0);
  creator.wait();

  ::testing::internal::CaptureStderr();
  Progress().stage(PROGRESS_RESOLV, 3);
  Progress().step("searching_need_pkgs", "Searching");
  Progress().setStatusCookie("");
  std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(console.find("Error: Can't create/access to shm segment: "), std::string::npos) << console;
  EXPECT_NE(console.find("Remove status reporter feature will unavailable."), std::string::npos);

  // The foreign segment keeps stage 0, no step and its mode 666.
  auto f = readSegment();
  EXPECT_EQ(f["stage"], "0");
  EXPECT_EQ(f["step_id"], "");
  EXPECT_EQ(kwtest::ipcsStatusSegment().perms, "666");

  // The process's own record still changes.
  ::testing::internal::CaptureStderr();
  // The process's own record still holds step 1 of 3 with its id.
  std::string answer = answerStatusRequest("<q/>", true);
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(answer.find("<step step=\"1\" step_n=\"3\" id=\"searching_need_pkgs\""), std::string::npos) << answer;
}

TEST_F(ProgressTest, RootSegmentOpenToOthersIsClosedDown) {
  // Created by root with mode 666, the segment is taken over: its mode drops to 600 and the prep
  // stage, 1, is written.
  Peer creator(Peer::python(kForeignCreator, {"root"}));
  ASSERT_GE(std::stoi(creator.readLine()), 0);
  creator.wait();
  EXPECT_EQ(kwtest::ipcsStatusSegment().perms, "666");
  Progress().stage(PROGRESS_PREP, 10);
  EXPECT_EQ(kwtest::ipcsStatusSegment().perms, "600");
  EXPECT_EQ(readSegment()["stage"], "1");
}

// The segment lock is a process lock: without a guard of their own, two
// threads of one process would write the record at once, and a reader would
// see one thread's id with the other's title or a title half overwritten.
TEST_F(ProgressTest, ThreadsWriteTheRecordOneAtATime) {
  // The stage announces no steps, so after both threads finish, step_n must have risen to match
  // all 800 steps.
  Progress().stage(PROGRESS_INST, 0);
  const int kSteps = 400;
  std::vector<std::thread> writers;
  for (char c : {'a', 'b'}) {
    writers.emplace_back([c] {
      // Each thread writes a one-letter id and a title of 4000 copies of the same letter, so a
      // torn record shows as a mismatch.
      for (int i = 0; i < kSteps; ++i) Progress().step(std::string(1, c), std::string(4000, c));
    });
  }
  int torn = 0;
  for (int i = 0; i < 2000; ++i) {
    // The reader attaches anew each time and reads the fields without taking the segment lock.
    StatusShm shm;
    const StatusShmData* d = shm.data();
    std::string id = fieldText(d->step_id, sizeof d->step_id);
    std::string title = fieldText(d->step_title, sizeof d->step_title);
    // An empty id means no step has been written yet, which is not counted as torn.
    if (!id.empty() && title != std::string(4000, id[0])) ++torn;
  }
  for (auto& th : writers) th.join();
  EXPECT_EQ(torn, 0);
  auto f = readSegment();
  EXPECT_EQ(f["step"], std::to_string(2 * kSteps));
  EXPECT_EQ(f["step_n"], std::to_string(2 * kSteps));
}

TEST_F(ProgressTest, MarkedSegmentGoesAndComesBackEmpty) {
  Progress().stage(PROGRESS_RESOLV, 3);
  Progress().setStatusCookie("c");
  {
    StatusShm shm;
    ASSERT_TRUE(shm.attached());
    // Marked for removal, the segment goes once the last attachment ends at the close of this
    // scope.
    shm.markForRemoval();
  }
  EXPECT_FALSE(kwtest::ipcsStatusSegment().present);
  // The next call creates a fresh segment: the stage and cookie are back to empty and this is step
  // 1.
  Progress().step("x", "y");
  auto f = readSegment();
  EXPECT_EQ(f["stage"], "0");
  EXPECT_EQ(f["step"], "1");
  EXPECT_EQ(f["cookie"], "");
}

}  // namespace

KW_ISOLATED_TEST_MAIN(test_support::Isolation::full());
