// The package store's flat tables against plain containers: RelationTable
// against a std::multimap ordered by creation number (the order the
// repository's relation caches promise), with pairs added one at a time in
// batches with lookups between them and whole tables set by position; and
// GroupedIndex against lists kept per key in the order of adding, with keys
// whose hashes collide.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "packages/Package.h"
#include "packages/GroupedIndex.h"
#include "packages/RelationTable.h"

namespace {

using Reference = std::multimap<Package*, Package*, PackageSeqLess>;

// Packages in creation order; tests hand them out in other orders.
std::vector<Package*> makePackages(size_t n) {
  static std::vector<std::unique_ptr<Package>> keep;
  std::vector<Package*> out;
  for (size_t i = 0; i < n; ++i) {
    keep.push_back(std::make_unique<Package>("rel" + std::to_string(keep.size()), "1.0"));
    out.push_back(keep.back().get());
  }
  return out;
}

std::vector<Package*> valuesOf(const RelationTable& table, Package* key) {
  std::vector<Package*> out;
  const auto range = table.equal_range(key);
  EXPECT_EQ(static_cast<size_t>(std::distance(range.first, range.second)), static_cast<size_t>(range.second - range.first));
  for (auto it = range.first; it != range.second; ++it) {
    EXPECT_EQ((*it).first, key);
    EXPECT_EQ(it->first, key);
    out.push_back(it->second);
  }
  return out;
}

std::vector<Package*> valuesOf(const Reference& reference, Package* key) {
  std::vector<Package*> out;
  const auto range = reference.equal_range(key);
  for (auto it = range.first; it != range.second; ++it) out.push_back(it->second);
  return out;
}

void expectSame(const RelationTable& table, const Reference& reference, const std::vector<Package*>& packages) {
  EXPECT_EQ(table.size(), reference.size());
  for (Package* key : packages) EXPECT_EQ(valuesOf(table, key), valuesOf(reference, key)) << *key;
}

TEST(RelationTable, BatchesMergeInCreationOrderKeepingTheOrderOfAdding) {
  std::mt19937 random(7);
  const std::vector<Package*> packages = makePackages(40);
  RelationTable table;
  table.clear();
  Reference reference;
  expectSame(table, reference, packages);
  for (int batch = 0; batch < 12; ++batch) {
    // A batch adds the pairs of a few keys, each key's pairs together, keys
    // in no particular order; keys come back in later batches too.
    std::vector<Package*> keys = packages;
    std::shuffle(keys.begin(), keys.end(), random);
    keys.resize(1 + random() % 6);
    for (Package* key : keys) {
      const size_t count = random() % 5;
      for (size_t v = 0; v < count; ++v) {
        Package* value = packages[random() % packages.size()];
        table.emplace(key, value);
        reference.emplace(key, value);
      }
    }
    expectSame(table, reference, packages);
  }
}

TEST(RelationTable, AppendOnceLooksAtTheRunOfTheLastKey) {
  const std::vector<Package*> p = makePackages(4);
  RelationTable table;
  EXPECT_TRUE(table.appendOnce(p[2], p[0]));
  EXPECT_TRUE(table.appendOnce(p[2], p[1]));
  EXPECT_FALSE(table.appendOnce(p[2], p[0]));
  EXPECT_TRUE(table.endsWith(p[2], p[1]));
  EXPECT_TRUE(table.appendOnce(p[1], p[3]));
  EXPECT_FALSE(table.endsWith(p[2], p[0]));  // another key's run stands between
  EXPECT_EQ(valuesOf(table, p[2]), (std::vector<Package*>{p[0], p[1]}));
  EXPECT_EQ(valuesOf(table, p[1]), (std::vector<Package*>{p[3]}));
  EXPECT_TRUE(valuesOf(table, p[0]).empty());
  // Merged pairs are no longer the run at the end.
  EXPECT_FALSE(table.endsWith(p[1], p[3]));
  table.clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_TRUE(valuesOf(table, p[2]).empty());
}

TEST(RelationTable, WholeTableByPositionEqualsPairsAddedOneByOne) {
  std::mt19937 random(11);
  std::vector<Package*> byCreation = makePackages(60);
  // The values are given by their place in a list of another order.
  std::vector<Package*> list = byCreation;
  std::shuffle(list.begin(), list.end(), random);
  std::vector<std::pair<uint32_t, uint32_t>> pairs;
  Reference reference;
  for (uint32_t position = 0; position < list.size(); ++position) {
    std::vector<uint32_t> keys;
    for (size_t k = random() % 8; k > 0; --k) keys.push_back(static_cast<uint32_t>(random() % byCreation.size()));
    for (uint32_t key : keys) {
      pairs.emplace_back(key, position);
      reference.emplace(byCreation[key], list[position]);
    }
  }
  RelationTable table;
  table.emplace(byCreation[0], byCreation[1]);  // replaced by the whole table
  table.assignGrouped(byCreation, list, pairs);
  expectSame(table, reference, byCreation);
  // Pairs added afterwards go after the key's earlier values.
  table.emplace(byCreation[5], list[0]);
  table.emplace(byCreation[59], list[1]);
  reference.emplace(byCreation[5], list[0]);
  reference.emplace(byCreation[59], list[1]);
  expectSame(table, reference, byCreation);
}

TEST(RelationTable, ACopySharesNothingTheOriginalAddsLater) {
  const std::vector<Package*> p = makePackages(3);
  RelationTable original;
  original.emplace(p[1], p[0]);
  RelationTable copy = original;
  original.emplace(p[1], p[2]);
  EXPECT_EQ(valuesOf(copy, p[1]), (std::vector<Package*>{p[0]}));
  EXPECT_EQ(valuesOf(original, p[1]), (std::vector<Package*>{p[0], p[2]}));
}

// Values are (key, serial) pairs; the hash keeps only the key's low bits so
// that different keys share tags and probe past each other.
using Item = std::pair<int, int>;
struct ItemTraits {
  static int keyOf(const Item& item) { return item.first; }
  static uint64_t hash(int key) { return static_cast<uint64_t>(key & 3); }
  static bool same(int a, int b) { return a == b; }
};

TEST(GroupedIndex, GroupsInTheOrderOfAddingAndFindsEveryKeyDespiteCollisions) {
  std::mt19937 random(3);
  GroupedIndex<Item, ItemTraits> index;
  EXPECT_EQ(index.find(5).first, index.find(5).second);  // never built
  for (int round = 0; round < 3; ++round) {
    std::vector<Item> items;
    std::map<int, std::vector<Item>> reference;
    for (int serial = 0; serial < 300; ++serial) {
      const Item item{static_cast<int>(random() % 40), serial};
      items.push_back(item);
      reference[item.first].push_back(item);
    }
    index.build(items.size(), [&](const auto& f) {
      for (const Item& item : items) f(item);
    });
    EXPECT_EQ(index.all().size(), items.size());
    for (int key = -5; key < 50; ++key) {
      const auto range = static_cast<const GroupedIndex<Item, ItemTraits>&>(index).find(key);
      const std::vector<Item> found(range.first, range.second);
      const auto expected = reference.count(key) ? reference[key] : std::vector<Item>();
      EXPECT_EQ(found, expected) << "key " << key << " round " << round;
    }
  }
  // Values found can be replaced in place.
  auto range = index.find(7);
  ASSERT_NE(range.first, range.second);
  range.first->second = -1;
  EXPECT_EQ(index.find(7).first->second, -1);
  index.build(0, [](const auto&) {});
  EXPECT_EQ(index.find(7).first, index.find(7).second);
}

}  // namespace
