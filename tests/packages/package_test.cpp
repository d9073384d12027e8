/*
 * Exercises Package and its helpers: construction defaults, printing and file names, the text
 * setters for numbers and digests, dependency lists and file provides, resolution, kernel
 * detection, property substitution, file checksums, the suffix-based factory createPackageObject
 * and building from an XML 'package' element. Each TEST builds its own packages, so nothing passes
 * from one test to the next. The helper printed turns Package::print output into a string to
 * compare. The helper fromXml parses text with TinyXML and hands the root element to
 * Package::createFromXml.
 */
#include "packages/Package.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tinyxml.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "common/checked_pointer.h"
#include "foundation/error.h"
#include "install/ActionsSequence.h"
#include "messages/Messages.h"
#include "packages/DebPackage.h"
#include "packages/DebVersion.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/RPMPackage.h"
#include "packages/createPackageObject.h"

namespace {

// Captures what Package::print writes, so expectations can compare the name-version and optional
// arch suffix as one plain string.
std::string printed(const Package& p) {
  std::ostringstream out;
  p.print(out);
  return out.str();
}

// A package built from name and version alone has no type, an empty arch, zero times and size, a
// zero digest, no source and no requires.
TEST(Package, ConstructionDefaults) {
  Package p("foo", "1:2.0-3");
  EXPECT_STREQ(p.getName(), "foo");
  EXPECT_EQ(p.getType(), Package::TYPE_NONE);
  EXPECT_STREQ(p.getArch(), "");
  EXPECT_EQ(p.getBuildTime(), 0);
  EXPECT_EQ(p.getSize(), 0);
  EXPECT_TRUE(p.getMd5().isZero());
  EXPECT_EQ(p.getSource(), nullptr);
  EXPECT_TRUE(p.getRequires().empty());
  // An empty version text is refused at construction by throwing error.
  EXPECT_THROW(Package("foo", ""), error);
}

TEST(Package, PrintAndFileName) {
  Package p("foo", "2.0-3");
  // Until setArch is called the arch suffix is left off entirely; setting an empty arch stores
  // 'noarch', which then prints as a suffix.
  EXPECT_EQ(printed(p), "foo-2.0-3");
  p.setArch("");
  EXPECT_STREQ(p.getArch(), "noarch");
  EXPECT_EQ(printed(p), "foo-2.0-3.noarch");
  p.setArch("x86_64");
  EXPECT_EQ(printed(p), "foo-2.0-3.x86_64");

  Package q("foo", "1:2.0-3");
  // The default file name is name and version without the release, epoch kept: '1:2.0-3' gives
  // 'foo-1:2.0'; the second call checks the derived name is the same when asked again.
  EXPECT_EQ(q.getFileName(), "foo-1:2.0");
  EXPECT_EQ(q.getFileName(), "foo-1:2.0");
  Package r("bar", "3:");
  // An epoch with nothing after it gives the 'no_versioning_data' placeholder in place of the
  // version.
  EXPECT_EQ(r.getFileName(), "bar-3:no_versioning_data");
  // An explicit setFileName replaces the derived name from then on.
  r.setFileName("/tmp/bar.rpm");
  EXPECT_EQ(r.getFileName(), "/tmp/bar.rpm");
}

TEST(Package, NumbersAndDigest) {
  Package p("foo", "1");
  // The numeric setters parse text: '1700000000' and '+42' are accepted, while '12k', with
  // trailing letters, throws error.
  p.setBuildTime("1700000000");
  p.setSize("+42");
  EXPECT_EQ(p.getBuildTime(), 1700000000);
  EXPECT_EQ(p.getSize(), 42);
  EXPECT_THROW(p.setSize("12k"), error);
  // setMd5 takes 32 hex digits in either case and hex() returns them lowercase; null clears the
  // digest back to zero, and a three-digit string throws.
  p.setMd5("D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(p.getMd5().hex(), "d41d8cd98f00b204e9800998ecf8427e");
  p.setMd5(nullptr);
  EXPECT_TRUE(p.getMd5().isZero());
  EXPECT_THROW(p.setMd5("abc"), error);
}

TEST(Package, DependencyLists) {
  Package p("foo", "1.0");
  // Of the five requires, the rpmlib(...) entry, the empty text and the null pointer add nothing,
  // so only '/bin/sh' and 'bar >= 2' remain, in that order.
  p.addRequire("rpmlib(PayloadIsXz) <= 5.2-1");
  p.addRequire("");
  p.addRequire(static_cast<const char*>(nullptr));
  p.addRequire("/bin/sh");
  p.addRequire("bar >= 2");
  p.addProvide("");
  p.addProvide("foo-api = 3");
  p.addConflict("baz < 1");
  p.addObsolete("oldfoo");
  ASSERT_EQ(p.getRequires().size(), 2u);
  // A require whose text starts with '/' becomes a DependencyFile; parsed from text it has mode 0
  // and points back to its package as owner.
  auto sh = std::dynamic_pointer_cast<DependencyFile>(p.getRequire(0));
  ASSERT_TRUE(sh);
  EXPECT_EQ(sh->getMode(), 0);
  EXPECT_EQ(sh->getOwner(), &p);
  EXPECT_EQ(p.getRequire(1)->getName(), "bar");
  // Asking past the end of a list returns null rather than throwing.
  EXPECT_EQ(p.getRequire(2), nullptr);
  // The empty provide is dropped too, leaving only 'foo-api = 3'.
  EXPECT_EQ(p.getProvides().size(), 1u);
  EXPECT_EQ(p.getConflict(0)->getName(), "baz");
  EXPECT_EQ(p.getObsolete(0)->getName(), "oldfoo");
  // An out-of-range index to removeRequire changes nothing; removing index 0 then shifts 'bar' to
  // the front.
  p.removeRequire(5);
  EXPECT_EQ(p.getRequires().size(), 2u);
  p.removeRequire(0);
  ASSERT_EQ(p.getRequires().size(), 1u);
  EXPECT_EQ(p.getRequire(0)->getName(), "bar");
}

// A file list that names a path again adds nothing: the provide is made
// only for a path the package does not have yet, whichever way the package
// got it (a file list, a named provide of the path), also when the list is
// read in parts or other packages are read between them.
TEST(Package, AFileProvideIsKeptOncePerPath) {
  Package p("p", "1.0"), q("q", "1.0");
  int made = 0;
  // add wraps addFileProvide for a given owner; the factory runs only when the path is new to that
  // owner, so 'made' counts the provides actually built.
  auto add = [&](Package& owner, const std::string& path) {
    return owner.addFileProvide(path, [&] {
      ++made;
      return std::shared_ptr<Dependency>(new DependencyFile(path, 0, "", &owner));
    });
  };
  EXPECT_TRUE(add(p, "/usr/bin/a"));
  // 100000 repeats of one path are all refused, and none of them calls the factory.
  for (int i = 0; i < 100000; ++i) EXPECT_FALSE(add(p, "/usr/bin/a")) << i;
  EXPECT_EQ(made, 1);
  p.addProvide("/usr/bin/named");
  p.addProvide("cap");
  // A path the package already has as a named provide counts as had, so no file provide is made
  // for it.
  EXPECT_FALSE(add(p, "/usr/bin/named"));
  // Paths are kept per package: q builds its own '/usr/bin/a', while p still refuses it.
  EXPECT_TRUE(add(q, "/usr/bin/a"));
  EXPECT_FALSE(add(p, "/usr/bin/a"));
  // Many paths, each given twice, the table growing meanwhile.
  for (int i = 0; i < 5000; ++i) EXPECT_TRUE(add(p, "/d" + std::to_string(i % 7) + "/f" + std::to_string(i)));
  // compactDependencyLists between the two rounds must keep the record of known paths, so the
  // second round of 5000 is refused in full.
  p.compactDependencyLists();
  for (int i = 0; i < 5000; ++i) EXPECT_FALSE(add(p, "/d" + std::to_string(i % 7) + "/f" + std::to_string(i)));
  // '/usr/bin' is only a prefix of paths already held; matching is on whole paths, so it is new.
  EXPECT_TRUE(add(p, "/usr/bin"));  // another path, not a prefix match
  // Built: '/usr/bin/a' for p, its copy for q, 5000 distinct paths and '/usr/bin', 5003 calls in
  // all.
  EXPECT_EQ(made, 1 + 1 + 5000 + 1);
  // p's list runs in insertion order: '/usr/bin/a', the two named provides, the 5000 paths, then
  // '/usr/bin', so '/d0/f0' sits at index 3 and '/usr/bin' at 5003.
  ASSERT_EQ(p.getProvides().size(), 1u + 2 + 5000 + 1);
  EXPECT_EQ(p.getProvide(0)->getName(), "/usr/bin/a");
  EXPECT_EQ(p.getProvide(3)->getName(), "/d0/f0");
  EXPECT_EQ(p.getProvide(5003)->getName(), "/usr/bin");
  EXPECT_EQ(q.getProvides().size(), 1u);
}

// The paths of a file-list entry added together: each path once, whether
// the package had it already or it comes twice among them, in their order,
// with its mode; made in one block that lives as long as the package's list
// holds one of them (a resolver of another package sees it go with the
// package).
TEST(Package, FileProvidesAddedTogetherAreKeptOncePerPath) {
  auto p = std::make_unique<Package>("p", "1.0");
  p->addProvide("/usr/bin/named");
  p->addProvide("cap");
  // Builds a FileProvide from a pooled path and a mode, the form addFileProvides takes.
  auto file = [](const std::string& path, int mode) {
    return Package::FileProvide{DependencyFile::pooledPath(path), mode};
  };
  // Of the five entries, the second '/a/x' and the already named '/usr/bin/named' are skipped, so
  // 3 are added; the '/a/x' kept is the first, with mode 0x4000.
  EXPECT_EQ(p->addFileProvides({file("/a/x", 0x4000), file("/a/x", 0), file("/usr/bin/named", 0),
                                file("/a/y", 0xA000), file("/a/z", 0)}),
            3u);
  // The two provides that were there stay first, and the new ones follow in input order.
  ASSERT_EQ(p->getProvides().size(), 5u);
  const char* expected[] = {"/usr/bin/named", "cap", "/a/x", "/a/y", "/a/z"};
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(p->getProvide(i)->getName(), expected[i]) << i;
  const auto* x = static_cast<const DependencyFile*>(p->getProvide(2).get());
  // The kept '/a/x' has mode 0x4000, which isDirectory reports as a directory; it has no digest
  // and an empty link target.
  EXPECT_EQ(x->getMode(), 0x4000);
  EXPECT_TRUE(x->isDirectory());
  EXPECT_EQ(x->getOwner(), p.get());
  EXPECT_EQ(x->getMd5(), nullptr);
  EXPECT_STREQ(x->getLinkTarget(), "");
  EXPECT_EQ(static_cast<const DependencyFile*>(p->getProvide(3).get())->getMode(), 0xA000);
  // Many more, every second one named twice, then one by one: none again.
  std::vector<Package::FileProvide> many;
  // Each pair of i values shares the path of i/2, so 70000 steps give 35000 distinct paths; every
  // odd step also appends '/a/x', which p already has.
  for (int i = 0; i < 70000; ++i) {
    many.push_back(file("/d" + std::to_string(i / 2 % 7) + "/f" + std::to_string(i / 2), 0));
    if (i % 2) many.push_back(file("/a/x", 0));
  }
  EXPECT_EQ(p->addFileProvides(many), 35000u);
  // The same batch given again adds nothing.
  EXPECT_EQ(p->addFileProvides(many), 0u);
  p->compactDependencyLists();
  // After compaction a path from the batch is still known, so it is refused before the factory's
  // empty pointer could be used.
  EXPECT_FALSE(p->addFileProvide("/d6/f34999", [] { return std::shared_ptr<Dependency>(); }));
  EXPECT_EQ(p->getProvides().size(), 5u + 35000);
  // A require of another package resolved by one of them.
  Package q("q", "1.0");
  q.addRequire("/a/z");
  // q's require is resolved by p's '/a/z', at index 4 of p's provides.
  q.getRequire(0)->addResolver(p->getProvide(4));
  ASSERT_NE(q.getRequire(0)->getResolver(0), nullptr);
  EXPECT_EQ(q.getRequire(0)->getResolver(0)->getOwner(), p.get());
  // Once p is destroyed the resolver reads as null, so q's require does not keep p's provide
  // alive.
  p.reset();
  EXPECT_EQ(q.getRequire(0)->getResolver(0), nullptr);
}

TEST(Package, ResolvingThroughProvidesAndSelfProvide) {
  Package plain("foo", "1.5-2");  // no provides at all
  auto req = std::make_shared<DependencyLogical>("foo", nullptr);
  // isResolvedBy on a Package also tries the package's own 'name = version', so a bare 'foo' is
  // met even with no provides listed.
  EXPECT_TRUE(req->isResolvedBy(plain));
  EXPECT_FALSE(plain.resolves(req));  // the implicit provide is not tried there
  // The whole version takes part in the comparison: 1.5-2 satisfies '>= 1.5-1' but not '> 1.5-2'.
  EXPECT_TRUE(DependencyLogical("foo >= 1.5-1", nullptr).isResolvedBy(plain));
  EXPECT_FALSE(DependencyLogical("foo > 1.5-2", nullptr).isResolvedBy(plain));
  // getSelfProvide hands back the same object on each call, printed as 'name = version'.
  auto self = plain.getSelfProvide();
  EXPECT_EQ(self, plain.getSelfProvide());
  std::ostringstream s;
  self->print(s);
  EXPECT_EQ(s.str(), "foo = 1.5-2");

  Package lib("libbar", "2.0");
  lib.addProvide("bar-api = 3");
  auto apiReq = std::make_shared<DependencyLogical>("bar-api >= 2", nullptr);
  // The explicit 'bar-api = 3' meets 'bar-api >= 2' both through Package::resolves and through
  // isResolvedBy.
  EXPECT_TRUE(lib.resolves(apiReq));
  EXPECT_TRUE(apiReq->isResolvedBy(lib));
  // With provides, the implicit provide is still tried.
  EXPECT_TRUE(DependencyLogical("libbar = 2.0", nullptr).isResolvedBy(lib));
}

// isKernel holds for the name 'kernel' and for a package that provides 'kernel', but not for a
// name that only starts with 'kernel'.
TEST(Package, Kernel) {
  Package kernel("kernel", "5.14-1");
  Package provider("kernel-core", "5.14-1");
  provider.addProvide("kernel = 5.14");
  Package other("kernel-tools", "5.14-1");
  EXPECT_TRUE(kernel.isKernel());
  EXPECT_TRUE(provider.isKernel());
  EXPECT_FALSE(other.isKernel());
}

TEST(Package, DependsOnFollowsRecordedResolvers) {
  Package app("app", "1");
  Package lib("lib", "1");
  Package unrelated("x", "1");
  app.addRequire("lib");
  lib.addProvide("lib = 1");
  // dependsOn follows only the resolvers recorded on requires; a provide whose name matches is not
  // enough until addResolver links it.
  EXPECT_FALSE(app.dependsOn(lib));
  app.getRequire(0)->addResolver(lib.getProvide(0));
  EXPECT_TRUE(app.dependsOn(lib));
  EXPECT_FALSE(app.dependsOn(unrelated));
  {
    // A resolver that no longer exists ends the search for that require.
    Package gone("gone", "1");
    gone.addProvide("lib = 2");
    Package app2("app2", "1");
    app2.addRequire("lib");
    app2.getRequire(0)->addResolver(gone.getProvide(0));
    app2.getRequire(0)->addResolver(lib.getProvide(0));
    // The require lists two resolvers, gone's first and lib's second, and app2 is still found to
    // depend on lib.
    EXPECT_TRUE(app2.dependsOn(lib));
  }
}

TEST(Package, ActionsAreKeptNotOwned) {
  ActionsSequence install("install");
  ActionsSequence remove("remove");
  {
    Package p("foo", "1");
    // The package keeps the pointers in the order added, so index 1 is the 'remove' sequence.
    p.addAction(&install);
    p.addAction(&remove);
    ASSERT_EQ(p.getActions().size(), 2u);
    EXPECT_EQ(p.getActions()[1]->getSequence(), "remove");
  }
  EXPECT_EQ(install.getSequence(), "install");  // still alive after the package
}

TEST(Package, EvaluateString) {
  Package p("foo", "1");
  // Properties are plain key-value text; an unknown key reads as empty.
  p.setProperty("A", "x");
  p.setProperty("B", "y");
  p.setProperty("E", "");
  p.setProperty("O", "z[");
  EXPECT_EQ(p.getProperty("A"), "x");
  EXPECT_EQ(p.getProperty("none"), "");
  struct Case {
    const char* in;
    const char* out;
  };
  // Each [KEY] whose property is set is replaced: '[A]-[B]' gives 'x-y', an unknown [C] stays as
  // written, an unclosed '[A' stays, and an empty property vanishes, so '[E][B]' gives 'y'. In
  // '[O]B]', O's value 'z[' joins the following 'B]' into a key that is replaced too, giving 'zy'.
  // '[[A]]' and the empty key '[]' come out unchanged.
  const Case cases[] = {
      {"[A]-[B]", "x-y"}, {"[A]-[C]", "x-[C]"}, {"[A", "[A"}, {"[E][B]", "y"}, {"no refs", "no refs"},
      {"[O]B]", "zy"},    {"[[A]]", "[[A]]"},     {"[]", "[]"}, {"[C][A]", "[C]x"},
  };
  for (const auto& c : cases) EXPECT_EQ(p.evaluateString(c.in), c.out) << c.in;
}

TEST(Package, BaseAndExtensionPackagesCannotReadFiles) {
  Package p("foo", "1");
  ExtCatalogPackage e("ext-x", "1.0-1");
  for (Package* pkg : {&p, static_cast<Package*>(&e)}) {
    try {
      // readInfo on a plain Package or an ExtCatalogPackage throws error with these fixed fields
      // and the 'err_basepkg_noread' message, whose text() ends in a newline.
      pkg->readInfo();
      ADD_FAILURE() << "no error";
    } catch (const error& err) {
      EXPECT_EQ(err.errorClass, 0);
      EXPECT_EQ(err.reportAgain, 1);
      EXPECT_EQ(err.systemState, 1);
      EXPECT_EQ(err.supportNeed, 3);
      EXPECT_EQ(err.text(), Messages::getMessage("err_basepkg_noread") + "\n");
    }
  }
  // An extension package starts with an empty code and download URL; after setCode its value is
  // what evaluateString gives for [EXT_CODE].
  EXPECT_EQ(e.getCode(), "");
  EXPECT_EQ(e.getDownloadUrl(), "");
  e.setCode("wp");
  EXPECT_EQ(e.evaluateString("[EXT_CODE]"), "wp");
  // No xml element: the null-pointer error of checked_pointer.
  EXPECT_THROW(e.getXml(), error);
}

TEST(Package, ChecksumAndSizeOfTheFile) {
  // mkdtemp replaces the XXXXXX in place, giving a fresh directory for the test files, which is
  // removed at the end.
  char dir[] = "/tmp/kw-pkg-XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/p.deb";
  std::ofstream(path) << "hello\n";
  Package p("foo", "1");
  p.setFileName(path);
  // setChecksumAndSize reads the named file: the expected digest of its six bytes 'hello\n', size
  // 6 and a nonzero file time.
  p.setChecksumAndSize();
  EXPECT_EQ(p.getMd5().hex(), "b1946ac92492d2347c6235b4d2611184");
  EXPECT_EQ(p.getSize(), 6);
  EXPECT_GT(p.getFileTime(), 0);

  const std::string empty = std::string(dir) + "/empty.deb";
  // The temporary ofstream creates the file empty and closes it at once.
  std::ofstream{empty};
  Package q("foo", "1");
  q.setFileName(empty);
  q.setChecksumAndSize();  // size 0 is only logged
  EXPECT_EQ(q.getSize(), 0);

  Package missing("foo", "1");
  missing.setFileName(std::string(dir) + "/missing.deb");
  // A file that does not exist makes setChecksumAndSize throw error.
  EXPECT_THROW(missing.setChecksumAndSize(), error);
  // The files go first so that rmdir finds the directory empty.
  std::remove(path.c_str());
  std::remove(empty.c_str());
  rmdir(dir);
}

TEST(CreatePackageObject, BySuffix) {
  // The suffix picks the class: '.rpm' gives an RPMPackage, and the file name is kept as given.
  std::unique_ptr<Package> rpm(createPackageObject("a", "1.0-1", "/x/a.rpm"));
  EXPECT_NE(dynamic_cast<RPMPackage*>(rpm.get()), nullptr);
  EXPECT_EQ(rpm->getFileName(), "/x/a.rpm");
  std::unique_ptr<Package> deb(createPackageObject("b", "1:2.3-4-5", "b.deb"));
  ASSERT_NE(dynamic_cast<DebPackage*>(deb.get()), nullptr);
  // For a '.deb' the version text '1:2.3-4-5' becomes a DebVersion split at the first hyphen:
  // epoch 1, version '2.3', release '4-5'.
  auto* v = dynamic_cast<DebVersion*>(deb->getVersion());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->epoch, 1u);
  EXPECT_EQ(v->version, "2.3");
  EXPECT_EQ(v->release, "4-5");
  try {
    // Any other suffix, here '.tgz', throws error whose text names the file.
    createPackageObject("c", "1", "c.tgz");
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 0);
    EXPECT_EQ(e.text(), "Unable to create package object from file c.tgz\n");
  }
}

// --- the XML 'package' element ---

std::unique_ptr<Package> fromXml(const std::string& xml, Package::type_t type) {
  // Parses the text with TinyXML, fails the test on a parse error, and builds the package from the
  // root element under the given type; the caller owns the result.
  TiXmlDocument doc;
  doc.Parse(xml.c_str());
  EXPECT_FALSE(doc.Error()) << xml;
  return std::unique_ptr<Package>(Package::createFromXml(xmlbind::Element(doc.RootElement()), type));
}

TEST(PackageXml, BuildPackage) {
  // A build element with a '.rpm' file becomes an RPMPackage; version and release join as '1.0-2',
  // and the numeric and digest attributes are read.
  auto p = fromXml(
      "<package name='foo' file='RPMS/foo-1.0-2.x86_64.rpm' version='1.0' release='2' arch='x86_64'"
      " md5='d41d8cd98f00b204e9800998ecf8427e' buildtime='1700000000' size='1234'/>",
      Package::TYPE_BUILD);
  EXPECT_NE(dynamic_cast<RPMPackage*>(p.get()), nullptr);
  EXPECT_EQ(printed(*p), "foo-1.0-2.x86_64");
  EXPECT_EQ(p->getFileName(), "RPMS/foo-1.0-2.x86_64.rpm");
  EXPECT_EQ(p->getType(), Package::TYPE_BUILD);
  EXPECT_EQ(p->getBuildTime(), 1700000000);
  EXPECT_EQ(p->getSize(), 1234);
  EXPECT_EQ(p->getMd5().hex(), "d41d8cd98f00b204e9800998ecf8427e");

  // With empty release and arch, a '.deb' file gives a DebVersion that keeps the epoch, and the
  // empty arch prints as 'noarch'.
  auto deb = fromXml("<package name='bar' file='bar_1.0-1_all.deb' version='1:1.0' release='' arch=''"
                     " md5='' buildtime='0' size='0'/>",
                     Package::TYPE_THIRDPARTY);
  EXPECT_NE(dynamic_cast<DebVersion*>(deb->getVersion()), nullptr);
  EXPECT_EQ(printed(*deb), "bar-1:1.0.noarch");
}

TEST(PackageXml, EmptyFileNeedsNoFileFacts) {
  // With an empty file attribute, the element needs no md5, buildtime or size; an extension type
  // gives an ExtCatalogPackage that keeps its element.
  auto p = fromXml("<package name='ext-wp' file='' version='2.1' release='3' arch='noarch'/>", Package::TYPE_EXTENSION);
  EXPECT_NE(dynamic_cast<ExtCatalogPackage*>(p.get()), nullptr);
  EXPECT_EQ(p->getType(), Package::TYPE_EXTENSION);
  EXPECT_EQ(p->getVersion()->toString(), "2.1-3");
  EXPECT_STREQ(p->getXml()->Value(), "package");
}

TEST(PackageXml, MissingAttributes) {
  const char* full = "name='foo' file='foo.rpm' version='1' release='1' arch='noarch' md5='' buildtime='1' size='1'";
  for (const char* attr : {"name", "file", "version", "release", "arch", "md5", "buildtime", "size"}) {
    SCOPED_TRACE(attr);
    std::string attrs = full;
    // Cuts one attribute out of 'full', from its name through the quote that closes its value: the
    // first quote after the name opens the value, the next one closes it.
    const size_t at = attrs.find(std::string(attr) + "=");
    const size_t end = attrs.find('\'', attrs.find('\'', at) + 1);
    attrs.erase(at, end - at + 1);
    try {
      fromXml("<package " + attrs + "/>", Package::TYPE_BUILD);
      ADD_FAILURE() << "no error";
    } catch (const error& e) {
      // Each missing attribute, md5, buildtime and size included, gives 'err_bad_pkgtag' with
      // these fields.
      EXPECT_EQ(e.errorClass, 1);
      EXPECT_EQ(e.reportAgain, 1);
      EXPECT_EQ(e.systemState, 1);
      EXPECT_EQ(e.supportNeed, 3);
      EXPECT_EQ(e.text(), Messages::getMessage("err_bad_pkgtag") + "\n");
    }
  }
  // Bad numbers and digests: the errors of their readers.
  EXPECT_THROW(fromXml("<package name='f' file='f.rpm' version='1' release='' arch='' md5='' buildtime='x' size='1'/>",
                       Package::TYPE_BUILD),
               error);
  // 'md5' with two digits is not a digest and throws.
  EXPECT_THROW(fromXml("<package name='f' file='f.deb' version='1' release='' arch='' md5='12' buildtime='1' size='1'/>",
                       Package::TYPE_BUILD),
               error);
  // 'f.zip' matches no package suffix and throws.
  EXPECT_THROW(fromXml("<package name='f' file='f.zip' version='1' release='' arch='' md5='' buildtime='1' size='1'/>",
                       Package::TYPE_BUILD),
               error);
  // An empty version, with md5, buildtime and size absent as well, also throws.
  EXPECT_THROW(fromXml("<package name='f' file='f.rpm' version='' release='1' arch=''/>", Package::TYPE_BUILD), error);
}

TEST(PackageXml, ExtensionDependencies) {
  // Child elements fill the lists: of the requires, 'rpmlib(x)' and the empty element add nothing,
  // leaving 'php'; '&gt;' is XML's escape for '>', and the unknown <other> element is skipped.
  auto p = fromXml(
      "<package name='ext-a' file='' version='1' release='' arch='noarch'>"
      "<requires>php &gt;= 7</requires><requires>rpmlib(x)</requires><provides>a-api = 2</provides>"
      "<conflicts>b</conflicts><obsoletes>old-a</obsoletes><other>ignored</other><requires/>"
      "</package>",
      Package::TYPE_EXTENSION);
  ASSERT_EQ(p->getRequires().size(), 1u);
  EXPECT_EQ(p->getRequire(0)->getName(), "php");
  // No file and no actions: no explicit self provide in the list.
  ASSERT_EQ(p->getProvides().size(), 1u);
  EXPECT_EQ(p->getConflict(0)->getName(), "b");
  EXPECT_EQ(p->getObsolete(0)->getName(), "old-a");
  // The package's own name and version still resolve through the self provide.
  EXPECT_TRUE(DependencyLogical("ext-a = 1", nullptr).isResolvedBy(*p));

  auto withActions = fromXml(
      "<package name='ext-b' file='' version='1' release='' arch='noarch'><actions sequence='install'/></package>",
      Package::TYPE_EXTENSION);
  // With an <actions> child the single listed provide is the very object getSelfProvide returns.
  ASSERT_EQ(withActions->getProvides().size(), 1u);
  EXPECT_EQ(withActions->getProvide(0), withActions->getSelfProvide());
}

TEST(PackageXml, ParseRequiresWithoutXmlIsInternalError) {
  Package p("foo", "1");
  try {
    // parseRequires reads the package's XML element; a Package built without one throws error of
    // class 3, whose text names Package.cpp and a line.
    p.parseRequires();
    FAIL() << "no error";
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find("Package.cpp, line "), std::string::npos);
  }
}

}  // namespace
