// Version ranges answer exactly what trying each member gives: random groups
// of provides and of dependencies (every relation, epochs, releases, leading
// zeros, separators, texts that end in one) against random probes.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "packages/DependencyLogical.h"
#include "packages/Package.h"
#include "packages/Version.h"
#include "packages/VersionRanges.h"
#include "foundation/TextOf.h"

namespace {

// Texts draws version and dependency texts from a seeded std::mt19937, so one seed always gives
// the same sequence and a seed named in a failure message can be run again.
class Texts {
 public:
  explicit Texts(unsigned seed) : rng(seed) {}

  // A version text of a few segments drawn from a small set, so that equal
  // and neighbouring versions are frequent.
  std::string segmentText(bool mayEndInSeparator) {
    static const char* const parts[] = {"0", "1", "01", "2", "10", "a", "b", "rc", "Z", "00"};
    static const char* const separators[] = {".", "_", "~", "+", ".."};
    std::string text;
    // pick(3) gives 0 to 2, so a text has one to three segments.
    const int segments = 1 + pick(3);
    for (int i = 0; i < segments; ++i) {
      // After the first segment a separator comes three times in four; otherwise the parts run
      // together, so "1" then "rc" gives "1rc", while "01", "~" and "rc" give "01~rc".
      if (i && pick(4)) text += separators[pick(5)];
      text += parts[pick(10)];
    }
    // Only when the caller allows it, one text in eight gains a final separator, e.g. "1.a"
    // becomes "1.a_".
    if (mayEndInSeparator && pick(8) == 0) text += separators[pick(5)];
    return text;
  }

  std::string versionText(bool mayEndInSeparator) {
    std::string text;
    // One text in five gets an epoch of 0, 1 or 2, and half get a release after '-', so
    // "2:10.b-rc" is possible.
    if (pick(5) == 0) text += std::to_string(pick(3)) + ":";
    text += segmentText(mayEndInSeparator);
    if (pick(2)) text += "-" + segmentText(mayEndInSeparator);
    return text;
  }

  std::string dependencyText(const char* name) {
    static const char* const relations[] = {"=", "<", "<=", ">=", ">"};
    // One dependency in six is the bare name, with no relation and no version.
    if (pick(6) == 0) return name;
    // For example "c >= 1:2.a-rc." when the separator ending is drawn.
    return std::string(name) + " " + relations[pick(5)] + " " + versionText(true);
  }

  // Returns 0 to n-1 inclusive; n must be at least 1 for the distribution's bounds to be valid.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

 private:
  std::mt19937 rng;
};

// Reduces any comparison result to -1, 0 or 1, so results that differ only in magnitude compare
// equal.
int sign(int v) { return (v > 0) - (v < 0); }

// Texts ending in a separator are left out here because the rpm order is not antisymmetric for
// them (see the pairs "1." and "1_").
TEST(VersionRanges, OrderAgreesWithTheRpmComparisonWhereTextsEndInASegment) {
  Texts texts(7);
  // compareStrings is called on a Version object, so one fixed object serves all 200000 pairs.
  const Version probe("1");
  for (int i = 0; i < 200000; ++i) {
    const std::string a = texts.segmentText(false), b = texts.segmentText(false);
    ASSERT_EQ(sign(VersionRanges::orderOf(a.c_str(), b.c_str())), sign(probe.compareStrings(a.c_str(), b.c_str())))
        << a << " against " << b;
    // Swapping the arguments must flip the sign.
    ASSERT_EQ(sign(VersionRanges::orderOf(a.c_str(), b.c_str())), -sign(VersionRanges::orderOf(b.c_str(), a.c_str())));
  }
  // A lone separator counts as ending in one; the empty text does not.
  EXPECT_TRUE(VersionRanges::endsInSeparator("1."));
  EXPECT_TRUE(VersionRanges::endsInSeparator("~"));
  EXPECT_FALSE(VersionRanges::endsInSeparator("1.a"));
  EXPECT_FALSE(VersionRanges::endsInSeparator(""));
}

// Every group and probe of a few thousand seeds: the places and the
// "met by another name" answer are those of trying each member.
TEST(VersionRanges, AnswersAsTryingEachMember) {
  // Nine owners: names p, q and r, each in versions 1, 2 and 3.
  std::vector<std::unique_ptr<Package>> owners;
  for (const char* name : {"p", "q", "r"})
    for (int v = 1; v <= 3; ++v) owners.emplace_back(new Package(name, std::to_string(v)));
  // Indexes 0, 3 and 6 are the first owner of each name.
  const char* const names[] = {owners[0]->getName(), owners[3]->getName(), owners[6]->getName()};
  for (unsigned seed = 1; seed <= 3000; ++seed) {
    Texts texts(seed);
    for (const VersionRanges::Side side : {VersionRanges::PROVIDES, VersionRanges::DEPENDENCIES}) {
      std::vector<std::shared_ptr<DependencyLogical>> held;
      std::vector<const DependencyLogical*> members;
      const int size = 1 + texts.pick(40);
      for (int i = 0; i < size; ++i) {
        // Provides are mostly "=" and plain, as packages give them.
        std::string text = texts.dependencyText("c");
        // Two provides in three are replaced by a plain "c = version".
        if (side == VersionRanges::PROVIDES && texts.pick(3)) text = "c = " + texts.versionText(true);
        // Owners are drawn from all nine, so several members share a name but differ in owner.
        held.push_back(std::make_shared<DependencyLogical>(text, owners[texts.pick(9)].get()));
        members.push_back(held.back().get());
      }
      // The ranges are built once per group and then asked about 20 probes.
      const VersionRanges ranges(side, members);
      for (int k = 0; k < 20; ++k) {
        const DependencyLogical probe(texts.dependencyText("c"), owners[texts.pick(9)].get());
        std::vector<uint32_t> expected;
        for (uint32_t place = 0; place < members.size(); ++place) {
          // The direction depends on the side: a member provide must resolve the probe dependency,
          // or the probe, acting as a provide, must resolve the member dependency.
          const bool met = side == VersionRanges::PROVIDES ? probe.isResolvedBy(members[place])
                                                           : members[place]->isResolvedBy(&probe);
          if (met) expected.push_back(place);
        }
        std::vector<uint32_t> found;
        // found starts empty, and the comparison with expected requires the places in ascending
        // order with no duplicates.
        ranges.matches(probe, found);
        std::string group;
        // The group text serves only the failure messages.
        for (const auto* m : members) group += " [" + std::string(m->getOwner()->getName()) + ": " + textof::of(*m) + "]";
        ASSERT_EQ(found, expected) << "seed " << seed << " side " << side << " probe " << textof::of(probe)
                                   << " group" << group;
        for (const char* name : names) {
          // outside becomes true once any matching member's owner name differs from name; with no
          // match it stays false, and metOutside must agree.
          bool outside = false;
          for (const uint32_t place : expected) outside = outside || members[place]->getOwner()->getName() != name;
          ASSERT_EQ(ranges.metOutside(probe, name), outside)
              << "seed " << seed << " name " << name << " probe " << textof::of(probe) << " group" << group;
        }
      }
    }
  }
}

}  // namespace
