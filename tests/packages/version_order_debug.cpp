// Sorting and picking the newest among 10,000 versions, troublesome pairs
// included, built with -D_GLIBCXX_DEBUG and the sanitizers (see CMakeLists.txt).
// The version orders are not strict weak orders; the helpers of VersionOrder.h
// must stay in bounds, keep every element and end, and give the ordinary
// answers for well-behaved versions.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "packages/DebVersion.h"
#include "packages/Version.h"
#include "packages/VersionOrder.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "FAILED: %s\n", what);
    ++failures;
  }
}

struct Lcg {
  unsigned long long s = 20261212;
  unsigned next(unsigned n) {
    s = s * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<unsigned>((s >> 33) % n);
  }
};

std::string randomVersion(Lcg& r) {
  static const char* const pieces[] = {"0", "1", "2", "9", "10", "01", "a", "b", "rc", "beta", "el8", ".", ".", "_",
                                       "~", "+", "+b", "-", "1.", "^"};
  std::string v = std::to_string(r.next(20));
  if (r.next(5) == 0) v = std::to_string(r.next(3)) + ":" + v;
  const unsigned n = r.next(6);
  for (unsigned i = 0; i < n; ++i) v += pieces[r.next(sizeof pieces / sizeof *pieces)];
  return v;
}

template <class V>
std::vector<std::unique_ptr<Version>> makeVersions(const std::vector<std::string>& texts) {
  std::vector<std::unique_ptr<Version>> out;
  for (const auto& t : texts) {
    try {
      out.push_back(std::make_unique<V>(t));
    } catch (...) {
      // "-5" and the like are not versions at all
    }
  }
  return out;
}

std::vector<std::string> textsOf(const std::vector<std::unique_ptr<Version>>& vs) {
  std::vector<std::string> t;
  for (const auto& v : vs) t.push_back(v->toString());
  std::sort(t.begin(), t.end());
  return t;
}

template <class V>
void sortAndPick(const std::vector<std::string>& texts, const char* name) {
  auto vs = makeVersions<V>(texts);
  const auto before = textsOf(vs);
  auto get = [](const std::unique_ptr<Version>& p) -> const Version& { return *p; };

  auto best = version_order::newest(vs.begin(), vs.end(), get);
  check(best != vs.end(), name);

  version_order::stableSortByVersion(vs, get);
  check(textsOf(vs) == before, name);  // a permutation: nothing lost, nothing duplicated
}

// On versions the order ranks properly the result is ordered and the newest is the maximum.
void wellBehaved() {
  std::vector<std::string> texts;
  for (int i = 0; i < 10000; ++i) texts.push_back(std::to_string(i % 97) + "." + std::to_string(i % 13) + "-" +
                                                 std::to_string(i % 7));
  std::vector<Version> vs;
  for (const auto& t : texts) vs.emplace_back(t);
  version_order::stableSortByVersion(vs);
  bool ordered = true;
  for (size_t i = 1; i < vs.size(); ++i) ordered = ordered && !(vs[i] < vs[i - 1]);
  check(ordered, "ordered well-behaved versions");
  check(vs.front().toString() == "0.0-0", "oldest well-behaved version");
  check(vs.back().toString() == "96.12-6", "newest after sorting");

  std::vector<std::unique_ptr<Version>> ptrs;
  for (const auto& t : texts) ptrs.push_back(std::make_unique<Version>(t));
  auto best = version_order::newest(ptrs.begin(), ptrs.end(), [](const auto& p) -> const Version* { return p.get(); });
  check((*best)->toString() == "96.12-6", "newest by scan");

  // Stability: equal versions keep their input order.
  std::vector<std::pair<Version, int>> tagged;
  for (int i = 0; i < 50; ++i) tagged.emplace_back(Version(i % 2 ? "1.01" : "1.1"), i);
  version_order::stableSortByVersion(tagged, [](const auto& p) -> const Version& { return p.first; });
  bool stable = true;
  for (size_t i = 1; i < tagged.size(); ++i) stable = stable && tagged[i - 1].second < tagged[i].second;
  check(stable, "stable for equal versions");
}

}  // namespace

int main() {
  Lcg r;
  std::vector<std::string> texts;
  for (int i = 0; i < 10000; ++i) texts.push_back(randomVersion(r));
  // The pairs that are "less" both ways, many times over.
  for (int i = 0; i < 200; ++i)
    for (const char* t : {"1.", "1_", "1.a", "1.0 beta", "<unknown>", "  ", "0:", "1:2.0-3-4"}) texts.push_back(t);

  wellBehaved();
  sortAndPick<Version>(texts, "rpm order");
  // Unparsable deb versions complain on stderr at every comparison.
  std::fflush(stderr);
  const int savedErr = dup(2);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 2);
  sortAndPick<DebVersion>(texts, "deb order");
  std::fflush(stderr);
  dup2(savedErr, 2);
  close(null);
  close(savedErr);

  std::printf("%d failures\n", failures);
  return failures ? 1 : 0;
}
