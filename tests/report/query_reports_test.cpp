// The query reports over catalogues built in code: additional sources and
// their types, operating systems, installation types, products and releases,
// in text (column by column) and XML (xmllint and XPath).

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <memory>
#include <string>

#include "ReportTestSupport.h"
#include "catalogue/BuildManager.h"
#include "catalogue/CatalogueFixture.h"
#include "components/ComponentManager.h"
#include "driver/Options.h"
#include "foundation/FileFetcher.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "microupdates/MicroUpdateManager.h"
#include "report/AddSourceTypesReporter.h"
#include "report/AddSourcesReporter.h"
#include "report/InstallationTypesReporter.h"
#include "report/OSListReporter.h"
#include "report/ProductsReporter.h"
#include "report/ReleasesReporter.h"

namespace {

using report_test::pad;
using report_test::put;
using report_test::xpath;

// The declaration every XML report starts with, as the expected documents here show.
const std::string kDecl = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";

// Renders the reporter and returns the error it throws, so its class and text can be checked. If
// nothing is thrown, the test is marked failed and a default error is returned so the checks that
// follow still run.
error failureOf(const Reporter& reporter) {
  try {
    put(reporter);
  } catch (const error& e) {
    return e;
  }
  ADD_FAILURE() << "no error";
  return error();
}

// Fixture over a catfix::Catalogue. SetUp sets the machine that the source-type test depends on,
// and resets the process-wide options the release reports read: release selectors, tiers, command
// kind none, and the releases query.
class QueryReports : public report_test::ReportTest {
 protected:
  void SetUp() override {
    report_test::ReportTest::SetUp();
    catfix::machine();
    // Every release gets an empty installed-patch state unless a test installs its own hook.
    ReleasesReporter::installedPatches = [](const std::string&, const std::string&) {
      return ReleasesReporter::InstalledPatches();
    };
    Options& o = Options::get();
    o.releaseSelectors.clear();
    o.releaseTiers.clear();
    o.commandKind = Options::CK_NONE;
    o.queryCommand = Options::QC_RELEASES;
  }
  void TearDown() override {
    report_test::ReportTest::TearDown();
    ReleasesReporter::installedPatches = [](const std::string&, const std::string&) {
      return ReleasesReporter::InstalledPatches();
    };
    // Calling SetUp again leaves the options and machine as the next test expects them, whatever
    // this test changed.
    SetUp();
  }
  // A release whose state is set as the state calculation would.
  ReleasePtr release(const std::string& product, const std::string& id, const std::string& version,
                     Release::UpdateMode mode, const std::string& installed = "", bool actual = true) {
    // The release is made by the catalogue helper, with the id plus " name" as its description.
    ReleasePtr r = cat.release(product, id, version, "0", id + " name");
    r->state = actual ? Release::ACTUAL : Release::NOT_ACTUAL;
    // A release not marked actual gets NOT_CALCULATED, which the XML shows as action "none" (K0 in
    // ReleasesAsXml).
    r->updateMode = actual ? mode : Release::NOT_CALCULATED;
    r->installedVersion = installed;
    return r;
  }
  catfix::Catalogue cat;
};

// ---- additional sources

TEST_F(QueryReports, AdditionalSources) {
  std::list<Options::AdditionalSource> sources;
  // With no sources, the text is only the header of three 16-column fields.
  AddSourcesReporter empty(0, "", "", &sources);
  EXPECT_EQ(put(empty), pad("Type", 16) + pad("Priority", 16) + pad("URL", 16) + "\n");

  // This URL is longer than 16 columns and, as the last field, is written unpadded. A short URL in
  // the same column is still padded to 16.
  const std::string longUrl = "http://mirror.example.com/very/long/path/";
  // The fourth and fifth fields are credentials, which neither form may print; the loop below
  // checks both outputs.
  sources.push_back({"repomd", 10, longUrl, "alice", "s3cret"});
  sources.push_back({"directory", -1, "/srv/rpms", "", ""});
  AddSourcesReporter report(0, "", "", &sources);
  const std::string text = put(report);
  EXPECT_EQ(text, pad("Type", 16) + pad("Priority", 16) + pad("URL", 16) + "\n" + pad("repomd", 16) + pad("10", 16) +
                      longUrl + "\n" + pad("directory", 16) + pad("-1", 16) + pad("/srv/rpms", 16) + "\n");

  Reporter::xmlOutput = true;
  const std::string xml = put(report);
  report_test::expectWellFormed(xml);
  // Each source becomes a source element, in list order, with type, priority and url only.
  EXPECT_EQ(xml, kDecl + "<kitwright status=\"ok\"><sources><source type=\"repomd\" priority=\"10\" url=\"" + longUrl +
                     "\" /><source type=\"directory\" priority=\"-1\" url=\"/srv/rpms\" /></sources></kitwright>\n");
  for (const std::string& out : {text, xml}) {
    EXPECT_EQ(out.find("alice"), std::string::npos);
    EXPECT_EQ(out.find("s3cret"), std::string::npos);
  }
  std::list<Options::AdditionalSource> none;
  // xmlOutput is still on here, so the empty list gives an empty sources element.
  EXPECT_EQ(put(AddSourcesReporter(0, "", "", &none)), kDecl + "<kitwright status=\"ok\"><sources /></kitwright>\n");
}

// Two source types are offered on this machine; the third column is 20 wide.
TEST_F(QueryReports, SourceTypesOfTheRedHatFamily) {
  // The machine is CentOS 7 here (catfix::machine).
  AddSourceTypesReporter report(0, "", "");
  EXPECT_EQ(put(report), pad("Typename", 16) + pad("Type of URL", 16) + pad("Authentification", 20) + "\n" +
                             pad("repomd", 16) + pad("network", 16) + pad("possible", 20) + "\n" +
                             pad("directory", 16) + pad("local", 16) + pad("impossible", 20) + "\n");
  Reporter::xmlOutput = true;
  EXPECT_EQ(put(report), kDecl +
                             "<kitwright status=\"ok\"><sources><source type=\"repomd\" url_type=\"network\" "
                             "auth=\"possible\" /><source type=\"directory\" url_type=\"local\" auth=\"impossible\" "
                             "/></sources></kitwright>\n");
}

// The vendor override is process-wide, so this check runs in a child process. The child prints
// "header" or "empty" when its output matches, and the whole output otherwise, so a mismatch shows
// what was written.
TEST(SourceTypes, NoneOnDebian) {
  auto child = test_support::runChild("DebianTypes", {});
  EXPECT_EQ(test_support::childValue(child.out, "text"), "header");
  EXPECT_EQ(test_support::childValue(child.out, "xml"), "empty");
}

KW_TEST_CHILD(DebianTypes) {
  // Set only in the child, before the reporter reads the vendor.
  Opsys::overrideVendor = "Debian";
  AddSourceTypesReporter report(0, "", "");
  const std::string text = put(report);
  test_support::printChildValue(
      "text", text == pad("Typename", 16) + pad("Type of URL", 16) + pad("Authentification", 20) + "\n" ? "header"
                                                                                                        : text);
  Reporter::xmlOutput = true;
  const std::string xml = put(report);
  test_support::printChildValue("xml",
                                xml == kDecl + "<kitwright status=\"ok\"><sources /></kitwright>\n" ? "empty" : xml);
}

// ---- operating systems

TEST_F(QueryReports, OperatingSystemsOfTheSelectedReleases) {
  // K1 gets two builds and K2 one; only builds of selected releases are listed.
  ReleasePtr a = release("korvu", "K1", "1.0", Release::INSTALL);
  cat.build(a, "dist/cos7.inf3", "CentOS", "7");
  cat.build(a, "deb.inf3", "AVeryLongVendorName", "12");
  ReleasePtr b = release("korvu", "K2", "2.0", Release::INSTALL);
  cat.build(b, "dist/other.inf3", "CentOS", "8");
  OSListReporter report(&cat.bm);
  EXPECT_EQ(put(report), "");  // nothing selected
  a->selected = true;
  // Each line is the vendor and version run together, right-aligned, then a colon and the build
  // file's name without its directory. The longer label overflows the field. K2's build stays out
  // because K2 is not selected.
  EXPECT_EQ(put(report), "      CentOS7: cos7.inf3\nAVeryLongVendorName12: deb.inf3\n");

  Reporter::xmlOutput = true;
  // The OS list has no XML form: it throws a class 2 error with the err_src_xmlblist message.
  const error e = failureOf(report);
  EXPECT_EQ(e.errorClass, 2);
  EXPECT_EQ(e.text(), Messages::getMessage("err_src_xmlblist") + "\n");
}

// ---- installation types

TEST_F(QueryReports, InstallationTypes) {
  ComponentManager cm;
  // With no installation types, the reporter throws class 2 with this text plus a trailing
  // newline, in text and XML alike.
  const std::string emptyText = "Installation types may be shown only for not yet installed products.\n";
  const error none = failureOf(InstallationTypesReporter(&cm));
  EXPECT_EQ(none.errorClass, 2);
  EXPECT_EQ(none.text(), emptyText + "\n");
  Reporter::xmlOutput = true;
  EXPECT_EQ(failureOf(InstallationTypesReporter(&cm)).text(), emptyText + "\n");
  Reporter::xmlOutput = false;

  ReleasePtr r = release("korvu", "K1", "1.0", Release::INSTALL);
  BuildPtr b = cat.build(r, "k.inf3");
  ReleasePtr x = release("ext", "E1", "1.0", Release::INSTALL);
  BuildPtr eb = cat.build(x, "e.inf3");
  // Types are added against build b, so they show under its release's product, in the order added.
  // The third and fourth fields of InstallationType are printed in neither form.
  cm.instTypes.add(*b, InstallationType{"Typical", "The usual set", 0, {"base"}});
  cm.instTypes.add(*b, InstallationType{"Custom", "Choose <yourself>", 2, {}});
  // A product entry without types still gets its heading in text, and an empty installation_types
  // element in XML.
  cm.instTypes.products.push_back(ProductInstTypes{"ext", "Extension", {}});
  EXPECT_EQ(put(InstallationTypesReporter(&cm)), "Installation types for korvu name:\n    Typical - The usual set\n"
                                                 "    Custom - Choose <yourself>\nInstallation types for Extension:\n");
  Reporter::xmlOutput = true;
  const std::string xml = put(InstallationTypesReporter(&cm));
  report_test::expectWellFormed(xml);
  // In XML the description's angle brackets are escaped; in text they are written as they are.
  EXPECT_EQ(xml, kDecl +
                     "<kitwright status=\"ok\"><products><product id=\"korvu\" name=\"korvu name\"><installation_types>"
                     "<type name=\"Typical\" description=\"The usual set\" /><type name=\"Custom\" "
                     "description=\"Choose &lt;yourself&gt;\" /></installation_types></product><product id=\"ext\" "
                     "name=\"Extension\"><installation_types /></product></products></kitwright>\n");
}

// ---- products

TEST_F(QueryReports, ProductsOnceEach) {
  // With an empty catalogue nothing is thrown: the error line is itself the output.
  EXPECT_EQ(put(ProductsReporter(&cat.bm)), "\nERROR: " + Messages::getMessage("releases_reporter_list_empty") + "\n");
  release("korvu", "K1", "1.0", Release::INSTALL);
  release("ext", "E1", "1.0", Release::INSTALL);
  release("korvu", "K2", "2.0", Release::INSTALL);
  release("korvu", "K3", "3.0", Release::INSTALL);
  // Three korvu releases give one row, and products appear in the order of their first release.
  ProductsReporter report(&cat.bm);
  // Product ids take 12 columns and the parenthesised descriptions 40, separated by one space.
  const std::string table = pad("--- prod_id", 12) + " " + pad("(description) ---", 40) + "\n" + pad("korvu", 12) +
                            " " + pad("(korvu name)", 40) + "\n" + pad("ext", 12) + " " + pad("(ext name)", 40) + "\n";
  EXPECT_EQ(put(report), table);
  Reporter::xmlOutput = true;
  EXPECT_EQ(put(report), kDecl +
                             "<kitwright status=\"ok\"><products><product id=\"korvu\" description=\"korvu name\" />"
                             "<product id=\"ext\" description=\"ext name\" /></products></kitwright>\n");

  // `upgrade` without a product: the table, then the error; in XML only the error.
  Options::get().commandKind = Options::CK_UPGRADE;
  // With an upgrade command and no product chosen, the report ends in a class 2 error made of
  // these two messages.
  const std::string upgradeText =
      Messages::getMessage("err_cmd_upgrade_no_smth") + Messages::getMessage("err_cmd_upgrade_no_product") + "\n";
  std::ostringstream out;
  // In XML the error is thrown before anything is written.
  EXPECT_THROW(report.put(out), error);
  EXPECT_EQ(out.str(), "");
  Reporter::xmlOutput = false;
  std::ostringstream text;
  try {
    report.put(text);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), upgradeText);
    EXPECT_EQ(e.errorClass, 2);
  }
  // In text the whole table is written first, then the error is thrown.
  EXPECT_EQ(text.str(), table);
}

// ---- releases

TEST_F(QueryReports, AnEmptyCatalogue) {
  // An empty catalogue gives the no-updates message in the update check and the list-empty error
  // line in the list, each after an empty line. The XML update check still reports status ok.
  EXPECT_EQ(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::UPDATE_CHECK)),
            "\n" + Messages::getMessage("releases_reporter_no_updates") + "\n");
  EXPECT_EQ(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST)),
            "\nERROR: " + Messages::getMessage("releases_reporter_list_empty") + "\n");
  Reporter::xmlOutput = true;
  EXPECT_EQ(xpath(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::UPDATE_CHECK)), "string(/kitwright/@status)"),
            "ok");
}

TEST_F(QueryReports, ReleasesAsText) {
  ReleasePtr k1 = release("korvu", "K1", "1.0", Release::UP2DATE, "1.0");
  ReleasePtr k2 = release("korvu", "korvu-2-with-a-long-id", "2.0", Release::UPGRADE, "1.0");
  k2->tierLabel = "stable";
  ReleasePtr hidden = release("korvu", "K3", "3.0", Release::UPGRADE, "1.0");
  hidden->hideTags = Release::HIDE_QUERY | Release::HIDE_INANYCASE;
  release("ext", "E1", "1.0", Release::INSTALL);
  // The columns are product 12, release id 20 and description 40, each followed by one space, then
  // the tier label.
  const std::string header =
      pad("--- prod_id", 12) + " " + pad("release_id", 20) + " " + pad("(description)", 40) + " (tiers) ---\n";
  // line() builds one row. An id longer than 20 columns, like K2's 22 characters, pushes the later
  // columns right.
  auto line = [](const std::string& p, const std::string& id, const std::string& label) {
    return pad(p, 12) + " " + pad(id, 20) + " " + pad("(" + id + " name)", 40) + label + "\n";
  };
  // The up-to-date installed release shows "(currently installed)", and K2 shows its tier label.
  // The hidden K3 is still listed, but with no label. E1, with no tier label set here, shows
  // "(stable)".
  const std::string all = header + line("korvu", "K1", " (currently installed)") +
                          line("korvu", "korvu-2-with-a-long-id", " (stable)") + line("korvu", "K3", "") +
                          line("ext", "E1", " (stable)");
  EXPECT_EQ(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST)), all);
  // The update check prints the same table.
  EXPECT_EQ(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::UPDATE_CHECK)), all);

  // Selectors of one product leave the others out.
  Options::get().addReleaseSelector("korvu", Options::RS_LATEST, "ext", "");
  EXPECT_EQ(put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST)), header + line("ext", "E1", " (stable)"));

  // `upgrade` without a release: the table, then the error.
  Options::get().commandKind = Options::CK_UPGRADE;
  std::ostringstream out;
  try {
    ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST).put(out);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), Messages::getMessage("err_cmd_upgrade_no_smth") +
                            Messages::getMessage("err_cmd_upgrade_no_release") + "\n");
  }
  // The rows that pass the selector are written before the error is thrown.
  EXPECT_EQ(out.str(), header + line("ext", "E1", " (stable)"));
  Reporter::xmlOutput = true;
  std::ostringstream none;
  // In XML the error is thrown with nothing written.
  EXPECT_THROW(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST).put(none), error);
  EXPECT_EQ(none.str(), "");
}

TEST_F(QueryReports, ReleasesAsXml) {
  ReleasePtr k1 = release("korvu", "K1", "1:1.0", Release::UP2DATE, "1:1.0");
  ReleasePtr k2 = release("korvu", "K2", "2.0", Release::UPGRADE, "1:1.0");
  k2->whpApiVersion = "1.5";
  k2->microUpdateAvailable = true;
  ReleasePtr gone = release("korvu", "K0", "0.9", Release::INSTALL, "1:1.0", false);
  ReleasePtr e1 = release("ext", "E1", "1.0", Release::UPDATE, "1.0");
  e1->componentUpdateAvailable = true;
  e1->dispatcherApiVersion = "7";
  Reporter::xmlOutput = true;
  // The prefix goes in front of the status word, giving "query_ok".
  Reporter::statusPrefix = "query_";

  const std::string list = put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST));
  report_test::expectWellFormed(list);
  EXPECT_EQ(xpath(list, "string(/kitwright/@status)"), "query_ok");
  // The list has all four releases, the not-actual K0 included, with no update grades. Without a
  // patch manager it carries no patch data.
  EXPECT_EQ(xpath(list, "count(//release)"), "4");
  EXPECT_EQ(xpath(list, "string(//release[@id=\"K1\"]/@action)"), "up2date");
  EXPECT_EQ(xpath(list, "string(//release[@id=\"K0\"]/@action)"), "none");
  EXPECT_EQ(xpath(list, "count(//release/@update_grade)"), "0");
  EXPECT_EQ(xpath(list, "count(//release/@available_patch)"), "0");
  EXPECT_EQ(xpath(list, "count(//patches)"), "0");
  // Children in order: description, version, then the API versions when given.
  EXPECT_NE(list.find("<release id=\"K1\" action=\"up2date\"><description>K1 name</description><version>1:1.0"
                      "</version></release>"),
            std::string::npos)
      << list;
  // API version elements follow version only when set: K2's whp version and E1's dispatcher
  // version.
  EXPECT_NE(list.find("<version>2.0</version><whp_api_version>1.5</whp_api_version></release>"), std::string::npos);
  EXPECT_NE(list.find("<dispatcher_api_version>7</dispatcher_api_version>"), std::string::npos);

  const std::string updates = put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::UPDATE_CHECK));
  report_test::expectWellFormed(updates);
  EXPECT_EQ(xpath(updates, "count(//release[@id=\"K1\"])"), "0");  // up to date: left out
  EXPECT_EQ(xpath(updates, "string(//release[@id=\"K0\"]/@action)"), "none");
  // E1, which has a component update available, is graded major, and K2, which has a micro update
  // available, is graded minor.
  EXPECT_EQ(xpath(updates, "string(//release[@id=\"E1\"]/@update_grade)"), "major");
  EXPECT_EQ(xpath(updates, "string(//release[@id=\"K2\"]/@update_grade)"), "minor");
}

TEST_F(QueryReports, TheInstalledReleasesPatchState) {
  using boost::posix_time::time_from_string;
  const auto ten = time_from_string("2017-08-22 10:00:00");
  const auto nine = time_from_string("2017-08-22 09:00:00.250000");
  const boost::posix_time::ptime none;
  struct Row {
    // Each row holds a patch time, an entry time, and the text lastUpdateText must give for them.
    boost::posix_time::ptime patch, entry;
    std::string expected;
  } rows[] = {
      {ten, nine, "2017-Aug-22 10:00:00"},
      {none, nine, "2017-Aug-22 09:00:00.250000"},
      {boost::posix_time::ptime(boost::posix_time::pos_infin), nine, "2017-Aug-22 09:00:00.250000"},
      {none, boost::posix_time::ptime(boost::posix_time::neg_infin), ""},
  };
  // A usable patch time wins. A patch time that is not a date, or is infinite, falls back to the
  // entry time, with its fractional seconds kept. With no patch time and an infinite entry time,
  // the text is empty.
  for (const Row& r : rows) EXPECT_EQ(ReleasesReporter::lastUpdateText(r.patch, r.entry), r.expected);

  release("korvu", "K1", "1:1.0", Release::UP2DATE, "1:1.0");
  release("korvu", "K2", "2.0", Release::UPGRADE, "1:1.0");
  std::string askedFor;
  // The hook records each product and version it is asked about, and answers every call with last
  // patch "1:1.0.3", patch time ten and entry time nine.
  ReleasesReporter::installedPatches = [&](const std::string& product, const std::string& version) {
    askedFor += product + " " + version + ";";
    return ReleasesReporter::InstalledPatches{"1:1.0.3", ten, nine};
  };
  Reporter::xmlOutput = true;
  const std::string xml = put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST));
  EXPECT_EQ(askedFor, "korvu 1:1.0;");  // only the installed release
  // installed_patch and last_update both come from the hook, the latter from its patch time.
  EXPECT_NE(xml.find("<release id=\"K1\" action=\"up2date\" installed_patch=\"1:1.0.3\" "
                     "last_update=\"2017-Aug-22 10:00:00\">"),
            std::string::npos)
      << xml;
}

// The patches on offer come from the patch catalogue that the installed
// release's build names (tests/data/microupdates/x/good.xml: patches 1 and 2
// of korvu "1.0", and a patch 3 of the same version written "1.0.0").
TEST_F(QueryReports, ThePatchesOnOfferForTheInstalledRelease) {
  ReleasePtr installed = release("korvu", "K1", "1.0", Release::UPDATE, "1.0");
  release("korvu", "K2", "2.0", Release::UPGRADE, "1.0");
  test_support::TempDir downloads;
  // The fetcher reads catalogues from the test data tree into a temporary downloads directory;
  // quiet keeps its renderer from printing.
  FileFetcher fetcher(std::string(KW_TEST_DATA) + "/microupdates/", downloads.path());
  fetcher.renderer->quiet = true;
  ComponentManager components;
  MicroUpdateManager patches(fetcher, &components);
  installed->microUpdateAvailable = true;
  BuildPtr build = cat.build(installed, "k1.inf3");
  // The build names the patch catalogue that parseBuildPatches then loads into the manager.
  build->patches = {"x/good.xml"};
  patches.parseBuildPatches(build);
  // The manager must now hold a latest patch for the product at version "1.0", or the checks below
  // would test nothing.
  ASSERT_TRUE(patches.getLatestPatch("korvu", "1.0"));
  // The installed state reports patch "1" with no times, so no last_update attribute is written.
  ReleasesReporter::installedPatches = [](const std::string&, const std::string&) {
    return ReleasesReporter::InstalledPatches{"1", boost::posix_time::ptime(), boost::posix_time::ptime()};
  };
  Reporter::xmlOutput = true;

  // The list and the update check show the same patch data; only the update check adds
  // update_grade.
  for (int mode : {ReleasesReporter::LIST, ReleasesReporter::UPDATE_CHECK}) {
    const std::string xml = put(ReleasesReporter(&cat.bm, &patches, mode));
    report_test::expectWellFormed(xml);
    EXPECT_EQ(xpath(xml, "string(//release[@id=\"K1\"]/@available_patch)"), "2") << xml;
    EXPECT_EQ(xpath(xml, "count(//release[@id=\"K1\"]/patches/patch)"), "2") << xml;  // not "1.0.0"'s patch 3
    // Attributes in order, the flags only when set; "patches" comes first.
    EXPECT_NE(xml.find("<release id=\"K1\" action=\"update\"" +
                       std::string(mode == ReleasesReporter::UPDATE_CHECK ? " update_grade=\"minor\"" : "") +
                       " installed_patch=\"1\" available_patch=\"2\"><patches>"
                       "<patch version=\"1\" timestamp=\"2024-01-31 10:00\" type=\"bugfix\" security=\"true\" />"
                       "<patch version=\"2\" timestamp=\"t2\" security=\"true\" forced=\"true\" /></patches>"
                       "<description>"),
              std::string::npos)
        << xml;
    // Only the installed release shows patches.
    EXPECT_EQ(xpath(xml, "count(//release[@id=\"K2\"]/@available_patch)"), "0");
    EXPECT_EQ(xpath(xml, "count(//release[@id=\"K2\"]/patches)"), "0");
  }

  // The installed release of a product version without patches: an empty
  // "patches" element and no "available_patch"; without a manager, neither.
  installed->version = Version("1.0.0.1");
  installed->installedVersion = "1.0.0.1";
  const std::string none = put(ReleasesReporter(&cat.bm, &patches, ReleasesReporter::LIST));
  EXPECT_NE(none.find("installed_patch=\"1\"><patches /><description>"), std::string::npos) << none;
  // Without a manager, the release gets no patches element at all.
  const std::string all = put(ReleasesReporter(&cat.bm, nullptr, ReleasesReporter::LIST));
  EXPECT_NE(all.find("installed_patch=\"1\"><description>"), std::string::npos) << all;
}

}  // namespace
