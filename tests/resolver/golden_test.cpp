// kw-resolve's answers on a fixed slice of the converted bookworm universe
// (tests/data/resolver/golden: what gnome, texlive-full and other large
// requests reach, 3,332 packages) must stay byte for byte what they were:
// the result lines and the counts of passes, restarts, trial resolutions and
// repository copies of every request in requests.txt, with a bookworm
// machine's installed set (without and with removals allowed) and with
// nothing installed.
// The guard for changes to the package store's internals.
//
// KW_GOLDEN_RECORD=1 writes expected.txt anew instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/ShellQuote.h"
#include "support/TestSupport.h"

namespace {

const std::string kData = std::string(KW_SOURCE_DIR) + "/tests/data/resolver/golden";

// The result and the counts of one request; times left out.
// Modes: 0 the installed set, 1 nothing installed, 2 the installed set with removals allowed.
std::string answer(const test_support::TempDir& dir, const std::string& name, int mode) {
  static const char* const kModes[] = {"installed set", "nothing installed", "installed set, removals allowed"};
  const std::string stats = dir.file("stats." + name + "." + std::to_string(mode));
  std::string cmd = shellQuote(std::string(KW_BIN_DIR) + "/kw-resolve");
  if (mode != 1) cmd += " --installed " + shellQuote(dir.file("installed.cache"));
  if (mode == 2) cmd += " --force-remove-tree";
  cmd += " --available " + shellQuote(dir.file("slice.cache") + ":u") + " --install " + shellQuote(name) +
         " --stats 2>" + shellQuote(stats);
  const test_support::ToolRun r = test_support::runTool("(" + cmd + ")");
  std::string out = "== " + name + " (" + kModes[mode] + "): exit " + std::to_string(r.status) + "\n" + r.out;
  std::istringstream counts(test_support::readFile(stats));
  for (std::string line; std::getline(counts, line);)
    if (line.rfind("passes ", 0) == 0 || line.rfind("restarts ", 0) == 0 || line.rfind("trial resolutions ", 0) == 0 ||
        line.rfind("repository copies ", 0) == 0)
      out += "# " + line + "\n";
  return out;
}

TEST(GoldenOutputs, ResultsOnTheCommittedSliceStayByteIdentical) {
  test_support::TempDir dir;
  for (const char* f : {"slice.cache", "installed.cache"}) {
    const test_support::ToolRun unzip =
        test_support::runTool("gzip -dc " + shellQuote(kData + "/" + f + ".gz") + " > " + shellQuote(dir.file(f)));
    ASSERT_EQ(unzip.status, 0) << unzip.out;
  }
  std::vector<std::string> names;
  std::istringstream list(test_support::readFile(kData + "/requests.txt"));
  for (std::string n; std::getline(list, n);)
    if (!n.empty()) names.push_back(n);
  ASSERT_FALSE(names.empty());

  // Four requests at a time; the text keeps the order of requests.txt.
  std::vector<std::string> parts(names.size() * 3);
  for (size_t first = 0; first < parts.size(); first += 4) {
    std::vector<std::future<std::string>> running;
    for (size_t i = first; i < parts.size() && i < first + 4; ++i)
      running.push_back(std::async(std::launch::async, [&, i] { return answer(dir, names[i / 3], i % 3); }));
    for (size_t i = 0; i < running.size(); ++i) parts[first + i] = running[i].get();
  }
  std::string text;
  for (const auto& p : parts) text += p;

  const char* record = std::getenv("KW_GOLDEN_RECORD");
  if (record && std::string(record) == "1") {
    test_support::writeFile(kData + "/expected.txt", text);
    GTEST_SKIP() << "recorded " << kData << "/expected.txt";
  }
  const std::string expected = test_support::readFile(kData + "/expected.txt");
  ASSERT_FALSE(expected.empty()) << "no expected.txt (KW_GOLDEN_RECORD=1 writes it)";
  if (text != expected) {
    // Name the first request whose answer differs.
    std::istringstream a(text), b(expected);
    std::string la, lb, at;
    while (std::getline(a, la) && std::getline(b, lb)) {
      if (la.rfind("== ", 0) == 0) at = la;
      if (la != lb) break;
    }
    ADD_FAILURE() << "answers differ from expected.txt, first at " << at << "\n  now:      " << la
                  << "\n  expected: " << lb;
  }
}

}  // namespace
