/*
 * Tests the dependency types. DependencyLogical turns "name operator version" text into a pooled
 * name, a relation and a version, and prints them back in normal form. isResolvedBy decides
 * whether a provide satisfies a require, while sameKey and hash use the name alone. Resolvers are
 * held weakly and in insertion order. Ownerless dependencies share one dummy master package.
 * DependencyFile splits a pooled path into directory and base name and keeps a digest or link
 * target by file kind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <sstream>

#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/Package.h"

namespace {

using Rel = DependencyLogical::Relation;

// Renders a dependency through print() so expected texts can be compared.
std::string printed(const Dependency& d) {
  std::ostringstream out;
  d.print(out);
  return out.str();
}

// A null owner leaves the dependency to the shared dummy master package, as a later test shows.
std::shared_ptr<DependencyLogical> logical(const std::string& text, Package* owner = nullptr) {
  return std::make_shared<DependencyLogical>(text, owner);
}

TEST(DependencyLogical, Parsing) {
  struct Case {
    const char* text;
    const char* name;
    Rel relation;
    const char* version;  // toString of the version, null for none
    const char* print;
  };
  // Blanks around an operator collapse. "=>" and "==" read as =, and "<>" as <=. Text without an
  // operator, such as "foo bar" or " x", stays the whole name. The parentheses of rpm library
  // names stay in the name, but a Debian "(= 1.0)" suffix becomes the relation.
  const Case cases[] = {
      {"foo", "foo", Rel::NONE, nullptr, "foo"},
      {"foo >= 1.2-3", "foo", Rel::GE, "1.2-3", "foo >= 1.2-3"},
      {"foo   =   1", "foo", Rel::EQ, "1", "foo = 1"},
      {"foo bar", "foo bar", Rel::NONE, nullptr, "foo bar"},
      {"foo => 1", "foo", Rel::EQ, "1", "foo = 1"},
      {"foo == 1", "foo", Rel::EQ, "1", "foo = 1"},
      {"foo <> 1", "foo", Rel::LE, "1", "foo <= 1"},
      {"foo < 2", "foo", Rel::LT, "2", "foo < 2"},
      {"foo > 1:2", "foo", Rel::GT, "1:2", "foo > 1:2"},
      {"foo <= 0:1", "foo", Rel::LE, "0:1", "foo <= 0:1"},
      {"libc.so.6(GLIBC_2.2.5)(64bit)", "libc.so.6(GLIBC_2.2.5)(64bit)", Rel::NONE, nullptr,
       "libc.so.6(GLIBC_2.2.5)(64bit)"},
      {"perl(Foo::Bar) >= 1.0", "perl(Foo::Bar)", Rel::GE, "1.0", "perl(Foo::Bar) >= 1.0"},
      // Debian provides keep their relation in parentheses.
      {"mail-transport-agent (= 1.0)", "mail-transport-agent", Rel::EQ, "1.0", "mail-transport-agent = 1.0"},
      {"libfoo (>= 2.1-1)", "libfoo", Rel::GE, "2.1-1", "libfoo >= 2.1-1"},
      {" x", " x", Rel::NONE, nullptr, " x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto d = logical(c.text);
    EXPECT_EQ(d->getName(), c.name);
    // The pooled name is the interned string, so it equals any other intern of the same text by
    // pointer.
    EXPECT_EQ(d->getPooledName(), StringPool::intern(c.name));
    EXPECT_EQ(d->getRelation(), c.relation);
    if (c.version) {
      ASSERT_NE(d->getVersion(), nullptr);
      EXPECT_EQ(d->getVersion()->toString(), c.version);
    } else {
      EXPECT_EQ(d->getVersion(), nullptr);
    }
    EXPECT_EQ(printed(*d), c.print);
  }
}

TEST(DependencyLogical, ParsingErrors) {
  // An operator with nothing after it leaves an empty version text.
  try {
    logical("foo >= ");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 1);
  }
  // An empty text with an owner is instead an internal error of class 3, and its message carries
  // the source location.
  Package owner("bar", "1.0");
  try {
    logical("", &owner);
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.supportNeed, 3);
    EXPECT_NE(e.text().find("DependencyLogical.cpp, line "), std::string::npos) << e.text();
  }
}

TEST(DependencyLogical, Matching) {
  struct Case {
    const char* require;
    const char* provide;
    bool resolved;
  };
  // Ranges that overlap match: "> 1" is met by ">= 1" but not by "= 1". An unversioned side
  // matches any version. A require without a release accepts any release, but a given release must
  // match. A missing epoch counts as 0, so ">= 1:1.0" fails against 2.0 and "< 1:0" holds for 9.9.
  const Case cases[] = {
      {"foo >= 1.0", "foo = 1.1", true},
      {"foo >= 1.2", "foo = 1.1", false},
      {"foo < 2", "foo > 3", false},
      {"foo > 1", "foo >= 1", true},
      {"foo > 1", "foo = 1", false},
      {"foo < 1", "foo <= 1", true},
      {"foo < 1", "foo > 1", false},
      {"foo = 1.0", "foo", true},
      {"foo", "foo = 9", true},
      {"foo", "bar", false},
      {"foo = 1.0", "bar = 1.0", false},
      {"foo = 1.0", "foo = 1.0-5", true},
      {"foo = 1.0-4", "foo = 1.0-5", false},
      {"foo >= 1.0-4", "foo = 1.0-5", true},
      {"foo >= 1:1.0", "foo = 2.0", false},
      {"foo >= 0:2.0", "foo = 2.0", true},
      {"foo <= 2.0", "foo = 1:1.0", false},
      {"foo < 1:0", "foo = 9.9", true},
      {"foo = 2:1.0", "foo = 1:9.0", false},
      {"foo > 1:9.0", "foo = 2:1.0", true},
      {"foo <= 1.0", "foo >= 2.0", false},
      {"foo >= 2.0", "foo <= 1.0", false},
      {"foo >= 2.0", "foo >= 1.0", true},
      // Dependency versions use rpm order, also for Debian texts.
      {"foo >= 1.0~rc1", "foo = 1.0", false},
      // A Debian versioned provide matches once its ")" is gone.
      {"mta >= 1.0", "mta (= 1.0)", true},
      {"mta = 1.0", "mta (= 1.0)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.require) + " by " + c.provide);
    auto r = logical(c.require);
    std::shared_ptr<Dependency> p = logical(c.provide);
    EXPECT_EQ(r->isResolvedBy(p), c.resolved);
  }
  // A file provide never resolves a named require of the same text.
  std::shared_ptr<Dependency> file(new DependencyFile("/usr/bin/foo", 0, "", nullptr));
  // The kinds differ, so a file provide is no match even with identical text.
  EXPECT_FALSE(logical("/usr/bin/foo")->isResolvedBy(file));
}

TEST(DependencyLogical, KeysEqualityAndClone) {
  auto a = logical("foo >= 1.0");
  std::shared_ptr<Dependency> b = logical("foo < 3");
  // Relation and version do not enter the key or hash, only the name.
  EXPECT_TRUE(a->sameKey(b));
  EXPECT_EQ(a->hash(), logical("foo")->hash());
  EXPECT_FALSE(a->sameKey(std::shared_ptr<Dependency>(logical("food"))));

  EXPECT_TRUE(a->isEqual(logical("foo >= 1.0")));
  EXPECT_FALSE(a->isEqual(logical("foo >= 0:1.0")));  // epoch presence counts
  EXPECT_FALSE(a->isEqual(logical("foo > 1.0")));
  EXPECT_FALSE(a->isEqual(logical("foo")));
  EXPECT_TRUE(logical("foo")->isEqual(logical("foo")));
  // Versions compare by value, so numeric segments 01 and 1 are equal.
  EXPECT_TRUE(logical("foo = 1.01")->isEqual(logical("foo = 1.1")));

  Package owner("owner", "1");
  auto orig = logical("foo >= 1.0", &owner);
  orig->addResolver(b);
  // The clone keeps text and owner but starts with no resolvers.
  auto copy = orig->clone();
  EXPECT_TRUE(orig->isEqual(copy));
  EXPECT_EQ(copy->getOwner(), &owner);
  EXPECT_EQ(copy->resolverCount(), 0u);
  // Versions are immutable and pooled: the copy's compares equal.
  EXPECT_EQ(static_cast<DependencyLogical*>(copy.get())->getVersion()->toString(), orig->getVersion()->toString());
}

TEST(Dependency, ResolversAreWeak) {
  auto r = logical("foo");
  auto p1 = logical("foo = 1");
  {
    // p2 is destroyed at the end of this block, after which its weak entry answers null. An index
    // past the end also answers null.
    auto p2 = logical("foo = 2");
    r->addResolver(p1);
    r->addResolver(p2);
    EXPECT_EQ(r->getResolver(1), p2);
  }
  EXPECT_EQ(r->getResolver(0), p1);
  EXPECT_EQ(r->getResolver(1), nullptr);
  EXPECT_EQ(r->getResolver(2), nullptr);
}

TEST(Dependency, ResolversKeepTheirOrderThroughGrowthReserveAndClear) {
  auto r = logical("foo");
  std::vector<std::shared_ptr<Dependency>> provides;
  for (int i = 0; i < 37; ++i) provides.push_back(logical("foo = " + std::to_string(i)));
  // Reserving 3 and then adding 37 forces growth. The later reserve of 5 is below the count and
  // must keep every entry in order.
  r->reserveResolvers(3);
  for (const auto& p : provides) r->addResolver(p);
  r->reserveResolvers(5);  // less than held: nothing lost
  ASSERT_EQ(r->resolverCount(), provides.size());
  for (size_t i = 0; i < provides.size(); ++i) EXPECT_EQ(r->getResolver(i), provides[i]) << i;
  // After clearing, index 0 answers null rather than a stale entry, and adding starts again at 0.
  r->clearResolvers();
  EXPECT_EQ(r->resolverCount(), 0u);
  EXPECT_EQ(r->getResolver(0), nullptr);
  r->addResolver(provides[9]);
  EXPECT_EQ(r->resolverCount(), 1u);
  EXPECT_EQ(r->getResolver(0), provides[9]);
  // A clone records nothing.
  EXPECT_EQ(r->clone()->resolverCount(), 0u);
}

TEST(Dependency, OwnerlessDependenciesBelongToTheDummyMaster) {
  auto d = logical("foo");
  // One master serves every ownerless dependency: the same pointer appears for "bar".
  Package* master = d->getOwner();
  ASSERT_NE(master, nullptr);
  EXPECT_STREQ(master->getName(), "dummy_masterpackage_for_dependency");
  EXPECT_EQ(master->getVersion()->toString(), "1.2.3");
  EXPECT_EQ(master->getType(), Package::TYPE_DUMMY);
  EXPECT_EQ(logical("bar")->getOwner(), master);
}

TEST(Dependency, IsArtificial) {
  // Only texts starting with "rpmlib(" are artificial, so a bare "rpmlib" or null is not.
  EXPECT_TRUE(Dependency::isArtificial("rpmlib(CompressedFileNames) <= 3.0.4-1"));
  EXPECT_TRUE(Dependency::isArtificial("rpmlib("));
  EXPECT_FALSE(Dependency::isArtificial("libc.so.6"));
  EXPECT_FALSE(Dependency::isArtificial("rpmlib"));
  EXPECT_FALSE(Dependency::isArtificial(nullptr));
}

// The text is the digest for regular files and the link target for links.
std::shared_ptr<DependencyFile> file(const std::string& path, int mode = 0, const std::string& text = "",
                                     Package* owner = nullptr) {
  return std::shared_ptr<DependencyFile>(new DependencyFile(path, mode, text, owner));
}

TEST(DependencyFile, PathsArePooledAndSplit) {
  auto a = file("/usr/bin/a");
  auto b = file("/usr/bin/b");
  // Equal directory pointers show directories are pooled. The directory keeps its trailing slash,
  // and the base name follows the last slash, empty for "/etc/".
  EXPECT_EQ(a->getDirectory(), b->getDirectory());
  EXPECT_STREQ(a->getDirectory(), "/usr/bin/");
  EXPECT_STREQ(a->getBaseName(), "a");
  EXPECT_EQ(a->getName(), "/usr/bin/a");
  EXPECT_EQ(printed(*a), "/usr/bin/a");
  auto bare = file("noslash");
  EXPECT_STREQ(bare->getDirectory(), "");
  EXPECT_STREQ(bare->getBaseName(), "noslash");
  auto dir = file("/etc/");
  EXPECT_STREQ(dir->getDirectory(), "/etc/");
  EXPECT_STREQ(dir->getBaseName(), "");
}

TEST(DependencyFile, KeyIgnoresModeDigestAndOwner) {
  Package p1("one", "1");
  Package p2("two", "1");
  const std::string d1(32, 'a');
  const std::string d2(32, 'b');
  // Same path with different mode, digest and owner: key, equality, resolution and hash still
  // agree. A different base name, directory or a logical dependency of the same text do not.
  auto a = file("/usr/bin/a", S_IFREG | 0755, d1, &p1);
  std::shared_ptr<Dependency> b = file("/usr/bin/a", S_IFREG | 0644, d2, &p2);
  EXPECT_TRUE(a->sameKey(b));
  EXPECT_TRUE(a->isEqual(b));
  EXPECT_TRUE(a->isResolvedBy(b));
  EXPECT_EQ(a->hash(), b->hash());
  EXPECT_FALSE(a->sameKey(std::shared_ptr<Dependency>(file("/usr/bin/b"))));
  EXPECT_FALSE(a->sameKey(std::shared_ptr<Dependency>(file("/usr/sbin/a"))));
  EXPECT_FALSE(a->sameKey(std::shared_ptr<Dependency>(logical("/usr/bin/a"))));
}

TEST(DependencyFile, DigestOrLinkByFileKind) {
  // A link has no digest, and its text is the target. For a regular file an empty text means no
  // digest, an upper-case digest is lowered, and mode 0 counts as regular.
  auto link = file("/usr/lib/libfoo.so", S_IFLNK | 0777, "libfoo.so.1");
  EXPECT_FALSE(link->isRegularFile());
  EXPECT_EQ(link->getMd5(), nullptr);
  EXPECT_STREQ(link->getLinkTarget(), "libfoo.so.1");
  EXPECT_EQ(link->getMd5OrLink(), "libfoo.so.1");

  auto empty = file("/etc/x", S_IFREG | 0644, "");
  EXPECT_TRUE(empty->isRegularFile());
  EXPECT_EQ(empty->getMd5(), nullptr);
  EXPECT_STREQ(empty->getLinkTarget(), "");

  auto upper = file("/etc/y", S_IFREG | 0644, "0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(upper->getMd5OrLink(), "0123456789abcdef0123456789abcdef");

  auto plain = file("/etc/z", 0, "d41d8cd98f00b204e9800998ecf8427e");  // mode 0 counts as a regular file
  EXPECT_TRUE(plain->isRegularFile());
  EXPECT_EQ(plain->getMd5OrLink(), "d41d8cd98f00b204e9800998ecf8427e");

  auto dir = file("/etc", S_IFDIR | 0755, "");
  EXPECT_TRUE(dir->isDirectory());
  EXPECT_FALSE(dir->isRegularFile());

  // The clone keeps the key but drops digest and mode, which read as null and 0.
  auto copy = upper->clone();
  EXPECT_TRUE(copy->sameKey(upper.get()));
  EXPECT_EQ(static_cast<DependencyFile*>(copy.get())->getMd5(), nullptr);
  EXPECT_EQ(static_cast<DependencyFile*>(copy.get())->getMode(), 0);
}

TEST(DependencyFile, Md5Texts) {
  const std::string sha256(64, 'f');
  // A 64-character digest is reduced to 32 hex characters. An empty text parses to a zero digest.
  EXPECT_EQ(DependencyFile::md5rep_t::parse(sha256).hex(), std::string(32, 'f'));
  EXPECT_TRUE(DependencyFile::md5rep_t::parse("").isZero());

  struct Bad {
    std::string text;
    std::string message;
  };
  // The size message quotes the length and the text, and the hex message names the bad character
  // and its code.
  const Bad bad[] = {
      {std::string(31, '1'), "MD5 string size is not 32- 31 " + std::string(31, '1')},
      {"1", "MD5 string size is not 32- 1 1"},
      {std::string(31, '1') + "g", "MD5 string contains non-hex symbol: g (103)"},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.text);
    try {
      DependencyFile::md5rep_t::parse(b.text);
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      EXPECT_EQ(e.errorClass, 3);
      EXPECT_EQ(e.reportAgain, 1);
      EXPECT_EQ(e.systemState, 1);
      EXPECT_EQ(e.supportNeed, 3);
      EXPECT_EQ(e.text(), b.message + "\n");
    }
  }
  // A bad digest fails the construction of the file dependency.
  EXPECT_THROW(file("/a", S_IFREG, "xyz"), error);
}

TEST(DependencyFile, ManyFilesFromThePool) {
  // More than one pool block; every object stays valid and distinct.
  std::vector<std::shared_ptr<DependencyFile>> files;
  // 40000 files spread over 100 directory texts. Every 997th is checked, and files 5 and 105 share
  // /d5/.
  for (int i = 0; i < 40000; ++i) files.push_back(file("/d" + std::to_string(i % 100) + "/f" + std::to_string(i)));
  for (int i = 0; i < 40000; i += 997) EXPECT_EQ(files[i]->getName(), "/d" + std::to_string(i % 100) + "/f" + std::to_string(i));
  EXPECT_EQ(files[5]->getDirectory(), files[105]->getDirectory());
}

}  // namespace
