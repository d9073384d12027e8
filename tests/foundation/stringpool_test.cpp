/*
 * Tests StringPool::intern, which returns one shared, 4-byte-aligned pointer for equal texts
 * whether given as a literal, a C string or a std::string. Empty text is pooled like any other,
 * while a null pointer gives null. The second test fills several blocks with 1001-byte texts, adds
 * texts longer than a block, and checks that every pooled copy keeps its bytes and its pointer.
 */
#include "foundation/StringPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool aligned(const char* p) { return reinterpret_cast<std::uintptr_t>(p) % 4 == 0; }

TEST(StringPool, EqualTextsShareOnePointer) {
  std::string name = "korvu-base";
  const char* a = StringPool::intern("korvu-base");
  EXPECT_EQ(StringPool::intern(name.c_str()), a);
  EXPECT_EQ(StringPool::intern(name), a);
  const char* prefix = StringPool::intern("korvu");
  EXPECT_NE(prefix, a);
  EXPECT_STREQ(prefix, "korvu");
  const char* empty = StringPool::intern("");
  EXPECT_EQ(StringPool::intern(std::string()), empty);
  EXPECT_STREQ(empty, "");
  // Null gives null rather than the pooled empty text.
  EXPECT_EQ(StringPool::intern(nullptr), nullptr);
  for (const char* p : {a, prefix, empty}) EXPECT_TRUE(aligned(p));
}

TEST(StringPool, TextsFillBlocksAndLongTextsStandAlone) {
  // 200 texts of 1001 bytes fill three blocks of 64 KiB; each keeps its bytes.
  std::vector<std::string> texts;
  std::vector<const char*> pooled;
  for (int i = 0; i < 200; ++i) {
    // Texts repeat every 130 entries, the least common multiple of 26 and 10, so entries 0-69 come
    // back as 130-199 and get their earlier pointers.
    texts.push_back(std::string(1000, static_cast<char>('a' + i % 26)) + std::to_string(i % 10));
    pooled.push_back(StringPool::intern(texts.back()));
  }
  // Texts longer than a block, and one exactly as long as a block allows.
  for (size_t size : {size_t(65534), size_t(65535), size_t(200000)}) {
    texts.push_back(std::string(size, 'L') + "!");
    pooled.push_back(StringPool::intern(texts.back()));
  }
  texts.push_back("after the long ones");
  pooled.push_back(StringPool::intern(texts.back()));

  for (size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(std::strlen(pooled[i]), texts[i].size()) << i;
    ASSERT_EQ(texts[i], pooled[i]) << i;
    ASSERT_TRUE(aligned(pooled[i])) << i;
    ASSERT_EQ(StringPool::intern(texts[i]), pooled[i]) << i;
  }
}

}  // namespace
