// What installing or upgrading a package does to the installed system:
// requires of older versions (hardwired), obsoletes, conflicts both ways and
// other architectures, with the upgrade, obsolete, arch, replace and remove
// solutions.  Each case asserts the result or the error and the deciding log
// line; names differ between cases because some lines are written once per
// process.

#include <gtest/gtest.h>

#include <regex>

#include "../foundation/LogCapture.h"
#include "ResolverHarness.h"
#include "messages/Messages.h"

using harness::Case;
using harness::rec;
using harness::req;

namespace {

// Builds the refusal text that failing entries expect when an installed package would have to go
// but removals are not allowed; `printed` is the full name-version-release.arch form. For example,
// badPackage("hwgapp-1-1.x86_64") ends with "until the package hwgapp-1-1.x86_64 is removed from
// the system."
std::string badPackage(const std::string& printed) {
  return "Unable to proceed with the installation until the package " + printed + " is removed from the system.";
}

// Each entry gives a title, the installed records, the available records, a third record set
// (empty in most), the request, whether resolution succeeds, the expected package list or a piece
// of the error text, and log text the case checks. The request's second argument is true where
// removals are allowed, and the entries that then succeed list a dummy_obsoleter_ entry at version
// 0.0 for the removed package. In the first entry, installed hwapp 1-1 needs libhwa.so.1, which
// only hwa 1-1 supplies; requesting hwa brings hwa 2-1, so the hardwired line is logged and hwapp
// 2-1 joins the list after hwa.
std::vector<Case> cases() {
  return {
      // Hardwired: installed packages relying on what only the older version provided.
      {"hardwired: the requirer moves along by its upgrade",
       rec("hwa 1-1", {"P:libhwa.so.1"}) + rec("hwapp 1-1", {"R:libhwa.so.1"}),
       rec("hwa 2-1", {"P:libhwa.so.2"}) + rec("hwapp 2-1", {"R:libhwa.so.2"}), "", req({"hwa"}), true,
       "hwa-2-1.x86_64 hwapp-2-1.x86_64",
       "Hardwired package detected: dependency 'libhwa.so.1' of package hwapp-1-1.x86_64 is resolved by old "
       "hwa-1-1.x86_64 but not resolved by necessary hwa-2-1.x86_64",
       ""},
      {"hardwired: a newer requirer that needs another version of the package is not used",
       rec("hwb 1-1", {"P:libhwb.so.1"}) + rec("hwbapp 1-1", {"R:libhwb.so.1"}) + rec("hwbalt 1-1", {"P:libhwb.so.1"}),
       rec("hwb 2-1") + rec("hwb 1.5-1") + rec("hwbapp 2-1", {"R:hwb < 2"}), "", req({"hwb"}), true,
       "hwb-2-1.x86_64 hwbalt-1-1.x86_64", "  newer non-blacklisted found: hwbapp-2-1.x86_64",
       "Upgrade mode solution"},
      {"hardwired: the same version in another arch meets the require",
       rec("hwc 1-1 x86_64", {"P:libhwc-compat"}) + rec("hwcapp 1-1", {"R:libhwc-compat"}),
       rec("hwc 2-1 x86_64") + rec("hwc 2-1 i686", {"P:libhwc-compat"}), "", req({"hwc"}), true,
       "hwc-2-1.x86_64 hwc-2-1.i686", "libhwc-compat of hwc-2-1.x86_64 for arch_mode_solution", ""},
      {"hardwired: the requirer is replaced by an obsoleter",
       rec("hwd 1-1", {"P:libhwd.so.1"}) + rec("hwdapp 1-1", {"R:libhwd.so.1"}),
       rec("hwd 2-1") + rec("hwdnext 1-1", {"O:hwdapp"}), "", req({"hwd"}), true, "hwd-2-1.x86_64 hwdnext-1-1.x86_64",
       "   try obsoleteModeSolution, select from:", ""},
      {"hardwired: another provider of the require takes over (replace)",
       rec("hwe 1-1", {"P:hwe-mta"}) + rec("hweapp 1-1", {"R:hwe-mta"}),
       rec("hwe 2-1") + rec("hwexim 1-1", {"P:hwe-mta"}), "", req({"hwe"}), true, "hwe-2-1.x86_64 hwexim-1-1.x86_64",
       "   try search replace mode solution. select from:", ""},
      {"hardwired: an installed provider of another name is taken although a newer version of it exists",
       rec("hwj 1-1", {"P:hwj-mta"}) + rec("hwjapp 1-1", {"R:hwj-mta"}) + rec("hwjexim 1-1", {"P:hwj-mta"}),
       rec("hwj 2-1") + rec("hwjexim 2-1"), "", req({"hwj"}), true, "hwj-2-1.x86_64 hwjexim-1-1.x86_64",
       "   try search replace mode solution. select from:", ""},
      {"hardwired: a replaced require and a second one met by the arch copy are both met",
       rec("hwf 1-1 x86_64", {"P:hwf-mta", "P:hwf-compat"}) + rec("hwfapp 1-1", {"R:hwf-mta", "R:hwf-compat"}),
       rec("hwf 2-1 x86_64") + rec("hwf 2-1 i686", {"P:hwf-compat"}) + rec("hwfexim 1-1", {"P:hwf-mta"}), "",
       req({"hwf"}), true, "hwf-2-1.x86_64 hwfexim-1-1.x86_64 hwf-2-1.i686", "hwf-compat of hwf-2-1.x86_64", ""},
      {"hardwired: a requirer that the list already upgrades is not checked",
       rec("hwk 1-1", {"P:hwk-cap"}) + rec("hwkapp 1-1", {"R:hwk-cap"}),
       rec("hwk 2-1", {"R:hwkapp < 3"}) + rec("hwkapp 2-1") + rec("hwkapp 3-1", {"R:hwk = 1-1"}), "", req({"hwk"}),
       true, "hwk-2-1.x86_64 hwkapp-2-1.x86_64", "      hwkapp-2-1.x86_64 upgrades hwkapp-1-1.x86_64 in necessaryList",
       ""},
      {"hardwired without a way out: removal is refused",
       rec("hwg 1-1", {"P:libhwg.so.1"}) + rec("hwgapp 1-1", {"R:libhwg.so.1"}), rec("hwg 2-1"), "", req({"hwg"}),
       false, badPackage("hwgapp-1-1.x86_64"),
       "Unresolved dependency: necessary package hwg-2-1.x86_64 has older version hwg-1-1.x86_64. After upgrade we "
       "will have unresolved dependency 'libhwg.so.1' of package hwgapp-1-1.x86_64, add to removable list hwgapp",
       ""},
      {"hardwired without a way out, removals allowed: the requirer is removed",
       rec("hwh 1-1", {"P:libhwh.so.1"}) + rec("hwhapp 1-1", {"R:libhwh.so.1"}), rec("hwh 2-1"), "",
       req({"hwh"}, true), true, "hwh-2-1.x86_64 dummy_obsoleter_hwhapp-0.0", "addRemoverFor: add package for obsolete hwhapp",
       ""},
      {"hardwired downgrade: what relied on the installed newer version is checked too",
       rec("dga 2-1") + rec("dgaapp 1-1", {"R:dga >= 2"}), rec("dgauser 1-1", {"R:dga < 2"}) + rec("dga 1-1"), "",
       req({"dgauser"}), false, badPackage("dgaapp-1-1.x86_64"),
       "Hardwired package detected: dependency 'dga >= 2' of package dgaapp-1-1.x86_64 is resolved by old "
       "dga-2-1.x86_64 but not resolved by necessary dga-1-1.x86_64",
       ""},
      {"i686 upgrade: requirers of the i386 version are examined, those of x86_64 are not",
       rec("hwi 1-1 i386", {"P:libhwi.so.1"}) + rec("hwi 1-1 x86_64", {"P:libhwi.so.1()(64bit)"}) +
           rec("hwi32 1-1 i386", {"R:libhwi.so.1"}) + rec("hwi64 1-1 x86_64", {"R:libhwi.so.1()(64bit)"}),
       rec("hwi 2-1 i686") + rec("hwi32 2-1 i686", {"R:hwi"}), "", req({"hwi"}), true,
       "hwi-2-1.i686 hwi32-2-1.i686",
       "Hardwired package detected: dependency 'libhwi.so.1' of package hwi32-1-1.i386", "of package hwi64"},
      {"noarch upgrade: requirers of the x86_64 version it replaces are examined",
       rec("hwn 1-1 x86_64") + rec("hwnlib 1-1 x86_64", {"R:hwn = 1-1"}),
       rec("hwn 2-1 noarch") + rec("hwnlib 2-1 x86_64", {"R:hwn = 2-1"}), "", req({"hwn"}), true,
       "hwn-2-1.noarch hwnlib-2-1.x86_64",
       "Hardwired package detected: dependency 'hwn = 1-1' of package hwnlib-1-1.x86_64", ""},

      // Obsoletes: who relied on the packages that a necessary package replaces?
      {"obsoletes: the require stays met by another listed provider",
       rec("oba 1-1", {"P:oba-cap"}) + rec("obaapp 1-1", {"R:oba-cap"}), rec("obanew 1-1", {"O:oba", "P:oba-cap"}), "",
       req({"obanew"}), true, "obanew-1-1.x86_64", "    fix all requires for oba-1-1.x86_64", "fix obsoleted requires"},
      {"obsoletes: a requirer replaced by an obsoleter in the list needs no fix",
       rec("obb 1-1", {"P:obb-cap"}) + rec("obbapp 1-1", {"R:obb-cap"}),
       rec("obbnew 1-1", {"O:obb", "O:obbapp"}), "", req({"obbnew"}), true, "obbnew-1-1.x86_64",
       "      so no need to fix obbapp-1-1.x86_64", ""},
      {"obsoletes: the requirer is upgraded",
       rec("obc 1-1", {"P:obc-cap"}) + rec("obcapp 1-1", {"R:obc-cap"}),
       rec("obcnew 1-1", {"O:obc"}) + rec("obcapp 2-1", {"R:obcnew"}), "", req({"obcnew"}), true,
       "obcnew-1-1.x86_64 obcapp-2-1.x86_64",
       "We also need to install obcapp-2-1.x86_64 because obcnew-1-1.x86_64 obsoletes obc-1-1.x86_64 which is needed "
       "for obcapp-1-1.x86_64",
       ""},
      {"obsoletes: a newer requirer that needs only the obsoleted package is not used",
       rec("obd 1-1", {"P:obd-cap"}) + rec("obdapp 1-1", {"R:obd-cap"}) + rec("obdalt 1-1", {"P:obd-cap"}),
       rec("obdnew 1-1", {"O:obd"}) + rec("obdapp 2-1", {"R:obd = 1-1"}), "", req({"obdnew"}), true,
       "obdnew-1-1.x86_64 obdalt-1-1.x86_64", "      fix obsoleted requires 'obd-cap' from obdapp-1-1.x86_64",
       "We also need to install"},
      {"obsoletes: a requirer that the list already upgrades needs no fix",
       rec("obg 1-1", {"P:obg-cap"}) + rec("obgapp 1-1", {"R:obg-cap"}),
       rec("obgnew 1-1", {"O:obg", "R:obgapp < 3"}) + rec("obgapp 2-1") + rec("obgapp 3-1", {"R:obg = 1-1"}), "",
       req({"obgnew"}), true, "obgnew-1-1.x86_64 obgapp-2-1.x86_64",
       "      obgapp-2-1.x86_64 upgrades obgapp-1-1.x86_64 in necessaryList", ""},
      {"obsoletes without a way out: removal is refused",
       rec("obe 1-1", {"P:obe-cap"}) + rec("obeapp 1-1", {"R:obe-cap"}), rec("obenew 1-1", {"O:obe"}), "",
       req({"obenew"}), false, badPackage("obeapp-1-1.x86_64"),
       "Unresolved obsoletes: necessary package obenew-1-1.x86_64 obsoletes package obe-1-1.x86_64. After "
       "installation of necessary package we will have the dependency 'obe-cap' of package obeapp-1-1.x86_64 "
       "unresolved, add to removable obeapp",
       ""},
      {"two listed packages where one obsoletes the other cannot both stay",
       "", rec("obf 1-1", {"R:obf-cap"}) + rec("obfold 1-1") + rec("obfnew 1-1", {"P:obf-cap", "O:obfold"}) +
               rec("obfuser 1-1", {"R:obfold"}),
       "", req({"obf", "obfuser"}), false, "Unable to install the \"", " - obsoletes or is obsoleted by ", ""},

      // Conflicts of the necessary package with installed ones.
      {"conflict solved by upgrading the installed package; copies of one version compete",
       rec("cfa 1-1"), rec("cfaapp 1-1", {"C:cfa < 2"}) + rec("cfa 2-1"), rec("cfa 2-1"), req({"cfaapp"}), true,
       "cfaapp-1-1.x86_64 cfa-2-1.x86_64", "    currTest: cfa-2-1.x86_64 ~u (provides 'cfa = 2-1')", ""},
      {"conflict not solved by an upgrade that still conflicts: the obsoleter takes over",
       rec("cfb 1-1"), rec("cfbapp 1-1", {"C:cfb"}) + rec("cfb 2-1") + rec("cfbnext 1-1", {"O:cfb"}), "",
       req({"cfbapp"}), true, "cfbapp-1-1.x86_64 cfbnext-1-1.x86_64", "Found conflict with cfb-1-1.x86_64", ""},
      {"two obsoleters of different names tie on level 1; the self-sufficient one wins later",
       rec("cfh 1-1"), rec("cfhapp 1-1", {"C:cfh"}) + rec("cfhx 1-1", {"O:cfh", "R:cfhlib"}) + rec("cfhlib 1-1") +
           rec("cfhy 1-1", {"O:cfh"}),
       "", req({"cfhapp"}), true, "cfhapp-1-1.x86_64 cfhy-1-1.x86_64",
       "      select currBest: we can install it without any packages.", ""},
      {"an installed obsoleter does not count",
       rec("cfc 1-1") + rec("cfcother 1-1", {"O:cfc"}), rec("cfcapp 1-1", {"C:cfc"}), "", req({"cfcapp"}), false,
       badPackage("cfc-1-1.x86_64"), " [skip_system]cfcother-1-1.x86_64", ""},
      {"conflict without a way out: removal is refused",
       rec("cfd 1-1"), rec("cfdapp 1-1", {"C:cfd"}), "", req({"cfdapp"}), false, badPackage("cfd-1-1.x86_64"),
       "Unresolved conflict: necessary package cfdapp-1-1.x86_64 conflicts with cfd-1-1.x86_64. There is no upgrade "
       "solution or obsoleter for cfd, adding to removable list cfd",
       ""},
      {"conflict without a way out, removals allowed: the installed package is removed",
       rec("cfe 1-1"), rec("cfeapp 1-1", {"C:cfe"}), "", req({"cfeapp"}, true), true,
       "cfeapp-1-1.x86_64 dummy_obsoleter_cfe-0.0", "", ""},
      {"conflict with a package that is not installed is left to the necessary list",
       "", rec("cffapp 1-1", {"C:cff"}) + rec("cff 1-1"), "", req({"cffapp"}), true, "cffapp-1-1.x86_64", "",
       "Found conflict with"},
      {"a removal that something in the list needs fails instead of breaking it",
       rec("cfg 1-1", {"P:cfg-cap"}), rec("cfgapp 1-1", {"C:cfg"}) + rec("cfguser 1-1", {"R:cfg-cap"}), "",
       req({"cfguser", "cfgapp"}, true), false, "Unable to ", "", ""},

      // Back conflicts: installed packages that declare a conflict with the necessary one.
      {"back conflict solved by upgrading the installed package",
       rec("bca 1-1", {"C:bcaapp"}), rec("bcaapp 1-1") + rec("bca 2-1"), "", req({"bcaapp"}), true,
       "bcaapp-1-1.x86_64 bca-2-1.x86_64", "  find indirect back conflicts for bcaapp-1-1.x86_64", ""},
      {"back conflict solved by an obsoleter",
       rec("bcb 1-1", {"C:bcbapp"}), rec("bcbapp 1-1") + rec("bcbnext 1-1", {"O:bcb"}), "", req({"bcbapp"}), true,
       "bcbapp-1-1.x86_64 bcbnext-1-1.x86_64", "   try obsoleteModeSolution, select from:", ""},
      {"back conflict: an upgrade that still declares the conflict is not tried",
       rec("bcd 1-1", {"C:bcdapp"}), rec("bcdapp 1-1") + rec("bcd 2-1", {"C:bcdapp"}) + rec("bcdnext 1-1", {"O:bcd"}), "",
       req({"bcdapp"}), true, "bcdapp-1-1.x86_64 bcdnext-1-1.x86_64", "   try obsoleteModeSolution, select from:",
       "Unhappy caught"},
      {"back conflict without a way out: removal is refused",
       rec("bcc 1-1", {"C:bccapp"}), rec("bccapp 1-1"), "", req({"bccapp"}), false, badPackage("bcc-1-1.x86_64"),
       "Unresolved conflict: the other package bcc-1-1.x86_64 conflicts with necessary package bccapp-1-1.x86_64. "
       "There is no upgrade or obsoleter solution, add to removable list bcc",
       ""},

      // Other architectures of an upgraded package.
      {"an upgrade of one arch brings the other installed arch along",
       rec("maa 1-1 x86_64") + rec("maa 1-1 i686"), rec("maa 2-1 x86_64") + rec("maa 2-1 i686") + rec("maa 2-1 ppc"),
       "", req({"maa"}), true, "maa-2-1.x86_64 maa-2-1.i686", "  find indirect arch deps for maa-2-1.x86_64", ""},
  };
}


// A value-parameterized fixture with no state of its own, so each entry of cases() runs as an
// independent test.
class Indirect : public ::testing::TestWithParam<Case> {};

// harness::check does all the asserting for one entry, so a new case needs only a new table entry.
TEST_P(Indirect, ResultErrorAndDecidingLine) { harness::check(GetParam()); }

// Names are "case" plus the entry's index in cases(), so a failure points at a table position.
// Inserting an entry in the middle renumbers every entry after it.
INSTANTIATE_TEST_SUITE_P(Resolver, Indirect, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

// Counts occurrences of `what` in `text`, overlapping ones included.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  // The search restarts one character past the last hit rather than past its end, so count("aaa",
  // "aa") is 2. An empty `what` matches at every position plus the end, giving text.size() + 1.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The "Unresolved ..." lines are written once per process, however often the
// same problem is met again (another run, a restart, a trial); the removal is
// attempted every time.
TEST(IndirectLines, UnresolvedLinesAreWrittenOncePerProcess) {
  // One kind of failure with no way out: the installed records, the records loaded as 'b', the
  // requested name, and the start of the log line that must appear once.
  struct Problem {
    std::string installed, build, request, line;
  };
  // One problem per kind of "Unresolved" line: a conflict of the necessary package, a back
  // conflict, an obsolete, and a hardwired dependency. None of them allows removals, so every run
  // must fail.
  const Problem problems[] = {
      {rec("otc 1-1"), rec("otcapp 1-1", {"C:otc"}), "otcapp", "Unresolved conflict: necessary package otcapp"},
      {rec("otb 1-1", {"C:otbapp"}), rec("otbapp 1-1"), "otbapp", "Unresolved conflict: the other package otb"},
      {rec("oto 1-1", {"P:oto-cap"}) + rec("otoapp 1-1", {"R:oto-cap"}), rec("otonew 1-1", {"O:oto"}), "otonew",
       "Unresolved obsoletes: necessary package otonew"},
      {rec("oth 1-1", {"P:oth.so.1"}) + rec("othapp 1-1", {"R:oth.so.1"}), rec("oth 2-1"), "oth",
       "Unresolved dependency: necessary package oth-2-1"},
  };
  // The capture is made per problem, outside the runs, so its text spans exactly the three runs of
  // that problem. The count of 3 below depends on it holding nothing from the other problems.
  for (const Problem& p : problems) {
    LogCapture log;
    // Three runs, each with a new Repository. The only thing shared between them is the process's
    // memory of which lines were already written.
    for (int run = 0; run < 3; ++run) {
      Repository repository;
      // Installed records are loaded first, then the others, into the same repository, before
      // resolving.
      harness::load(repository, p.installed, 's');
      harness::load(repository, p.build, 'b');
      // No removal flag is passed, so the resolver must refuse rather than add a remover.
      const auto out = harness::resolve(repository, req({p.request}));
      EXPECT_FALSE(out.ok) << p.request;
      // The refusal reaches the error text on every run, even though the "Unresolved" log line
      // appears only on the first.
      EXPECT_NE(out.errorText.find("Unable to proceed with the installation until the package"), std::string::npos);
    }
    const std::string text = log.text();
    // Exactly one occurrence across all three runs, not three.
    EXPECT_EQ(count(text, p.line), 1u) << p.line;
    // Each run tried the removal and logged why it failed.
    EXPECT_EQ(count(text, "A dependency problem "), 3u) << p.request;
  }
}

// The rows put i386 through i686 in one family and x86_64 in its own, and they separate noarch and
// ia64 from i686. "i86" against "i386" and "i6866" against "i686" are both false, which rules out
// a prefix or substring match.
TEST(IndirectHelpers, ArchFamilies) {
  const struct {
    const char *a, *b;
    bool same;
  } table[] = {{"i386", "i686", true},   {"i486", "i586", true},   {"i686", "i686", true},
               {"x86_64", "x86_64", true}, {"i686", "x86_64", false}, {"noarch", "i686", false},
               {"ia64", "i686", false},   {"i86", "i386", false},    {"i6866", "i686", false}};
  // Both arch strings are streamed so a failure names its row.
  for (const auto& row : table) EXPECT_EQ(PkgManager::isSameArchFamily(row.a, row.b), row.same) << row.a << row.b;
}

// lib 1-1 is installed in two archs, both providing cap. The candidates are: "only" (requires cap
// and lib), "more" (lib and other), "none" (no requires), and "twoarch" (lib = 1-1).
TEST(IndirectHelpers, DependsOnlyOnOneVersionOfOneName) {
  Repository repository;
  harness::load(repository, rec("lib 1-1", {"P:cap"}) + rec("lib 1-1 i686", {"P:cap"}), 's');
  harness::load(repository,
                rec("only 1-1", {"R:cap", "R:lib"}) + rec("more 1-1", {"R:lib", "R:other"}) + rec("other 1-1") +
                    rec("none 1-1") + rec("twoarch 1-1", {"R:lib = 1-1"}),
                'b');
  // Called after every record is loaded and before any query, the same order kw-resolve follows.
  repository.resolveRequires();
  // dependsOnlyOn is queried directly with no resolution run, so the necessary list stays empty.
  cpkgs_t list;
  PkgManager m(repository, list, PkgManager::Options());
  // The x86_64 copy is the subject; the i686 copy stays in the repository as the competing
  // provider.
  const Package* lib = harness::find(repository, "lib-1-1.x86_64");
  auto p = [&](const char* text) { return harness::find(repository, text); };
  // "more" also needs "other", a different package, so it does not depend only on lib.
  EXPECT_FALSE(m.dependsOnlyOn(p("more-1-1.x86_64"), lib));
  // A package with no requires does not count as depending only on lib; the result is false, not
  // vacuously true.
  EXPECT_FALSE(m.dependsOnlyOn(p("none-1-1.x86_64"), lib));
  // Both archs of lib meet the requires: in mode 1 the other arch counts as another package.
  EXPECT_FALSE(m.dependsOnlyOn(p("only-1-1.x86_64"), lib));
  // The same repository and empty list, with only the mode changed to 0. Here the i686 copy of lib
  // no longer counts as a different package, so both checks below are true.
  PkgManager::Options loose;
  loose.mode = 0;
  PkgManager m0(repository, list, loose);
  EXPECT_TRUE(m0.dependsOnlyOn(p("only-1-1.x86_64"), lib));
  // "lib = 1-1" is met by both archs of lib, so twoarch passes only because mode 0 treats them as
  // one.
  EXPECT_TRUE(m0.dependsOnlyOn(p("twoarch-1-1.x86_64"), lib));
}

}  // namespace

namespace {

// Level 4 weighs two providers by trial resolutions: the one whose trial must
// remove an installed package loses, and the remover made inside that trial
// stays in the trial's copy of the repository.
TEST(IndirectTrials, RemovalsCountAgainstAProviderAndStayInTheTrial) {
  // Installed trbar needs trfoo-cap, which only trfoo provides. trapp needs trx, which both trxa
  // and trxb provide, but trxa also obsoletes trfoo. Choosing trxa would therefore leave trbar
  // unmet and force its removal, so trxb must win.
  LogCapture log;
  Repository repository;
  harness::load(repository, rec("trfoo 1-1", {"P:trfoo-cap"}) + rec("trbar 1-1", {"R:trfoo-cap"}), 's');
  harness::load(repository,
                rec("trapp 1-1", {"R:trx"}) + rec("trxa 1-1", {"P:trx", "O:trfoo"}) + rec("trxb 1-1", {"P:trx"}), 'b');
  // Removals are allowed, so the trial for trxa can end with a remover for trbar instead of
  // failing; the addRemoverFor line below shows it did.
  harness::Request request;
  request.install = {"trapp"};
  request.options.forceRemovePackagesTree = true;
  const auto out = harness::resolve(repository, request);
  ASSERT_TRUE(out.ok) << out.errorText;
  // trxb was chosen, and no dummy_obsoleter_trbar entry reached the final list.
  EXPECT_EQ(out.result, "trapp-1-1.x86_64 trxb-1-1.x86_64");
  const std::string text = log.text();
  // The level-4 comparison rejected trxa because its trial removes more packages.
  EXPECT_NE(text.find("      reject currBest: more packages to remove."), std::string::npos);
  EXPECT_NE(text.find("] #addRemoverFor: add package for obsolete trbar"), std::string::npos);
  // No dummy_obsoleter_ package exists in the main repository. The remover built during trxa's
  // trial lived only in that trial's copy.
  for (const Package* p : repository.getPackages())
    EXPECT_EQ(std::string(p->getName()).find("dummy_obsoleter_"), std::string::npos) << p->getName();
  // Every log nesting level opened during the trials, rejected ones included, has been closed
  // again.
  EXPECT_EQ(Log::nestingDepth, 0);
}

}  // namespace
