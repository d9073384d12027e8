// kw-catalogue prints the documented lines for a catalogue read from a
// directory, a root file or an HTTP address, and fails with the documented
// exit codes.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../foundation/DownloadServers.h"
#include "support/TestSupport.h"

namespace {

// Path of the built tool, which every test runs as a separate process through the shell, so only
// its printed lines and exit status are checked.
const std::string tool = std::string(KW_BIN_DIR) + "/kw-catalogue";
// The basic catalogue tree; the first test also copies it into the HTTP docroot, so that all three
// source forms read the same files.
const std::string basic = std::string(KW_TEST_DATA) + "/catalogue/basic";

// Expected standard output for Debian 12 x86_64 with korvu-core 11.0 recorded as installed: k11
// shows mode=up2date, k12 mode=update, and v1 has no build for this machine (state=not_actual,
// build=-).
const char* const debianLines =
    "release k11 product=korvu version=11.0 state=actual mode=up2date tiers=stable build=korvu/deb12/build.inf3\n"
    "release k12 product=korvu version=12.0 state=actual mode=update tiers=beta,release "
    "build=korvu/deb12/build12.inf3\n"
    "release v1 product=vop version=1.0 state=not_actual mode=- tiers=stable build=-\n"
    "addon ext1 version=1.5 lazy=0 ranges=korvu:11.0-12.0,vop:1:1.0-2.0-1\n";

// The braces group the command so that 2>/dev/null applies to the tool alone. The exit status is
// written through the pointer, which must not be null.
std::string stdoutOf(const std::string& args, int* status) {
  // Standard output alone (the tool's log lines go to standard error).
  const auto run = test_support::runTool("{ " + tool + " " + args + " 2>/dev/null; }");
  *status = run.status;
  return run.out;
}

TEST(KwCatalogue, SameLinesFromADirectoryARootFileAndHttp) {
  test_support::TempDir dir;
  // A record naming korvu-core at 11.0, passed with --installed so the tool reports k11 and k12
  // against an existing installation.
  test_support::writeFile(dir.file("installed"), "N:korvu-core\nV:11.0\nL:2\nA:x86_64\nX:\n");
  const std::string common = "--os Linux:Debian:12:x86_64 --installed " + dir.file("installed");

  testservers::Http http;
  // The trailing "/." copies the entries of the basic directory rather than the directory itself,
  // so the docroot holds products.inf3 at its top, as http.url + "files/" expects.
  ASSERT_EQ(std::system(("cp -r " + basic + "/. " + (http.dir / "docroot")).c_str()), 0);
  // The three source forms are a directory with a trailing slash, its root file products.inf3, and
  // the served directory. Each must print exactly debianLines, and the source is streamed into the
  // failure message so that a mismatch names its form.
  for (const std::string& source : {basic + "/", basic + "/products.inf3", http.url + "files/"}) {
    int status = -1;
    EXPECT_EQ(stdoutOf("--source " + source + " " + common, &status), debianLines) << source;
    EXPECT_EQ(status, 0) << source;
  }

  // Other machine, nothing installed, a target directory of our own.
  int status = -1;
  // With no --installed, the releases that have a CentOS 7 build show mode=install, and k12
  // becomes not_actual. The target is dir.file(""), the temporary directory with a trailing slash.
  EXPECT_EQ(stdoutOf("--source " + http.url + "files/products.inf3 --os Linux:CentOS:7:x86_64 --target " +
                         dir.file(""),
                     &status),
            "release k11 product=korvu version=11.0 state=actual mode=install tiers=stable build=korvu/c7/build.inf3\n"
            "release k12 product=korvu version=12.0 state=not_actual mode=- tiers=beta,release build=-\n"
            "release v1 product=vop version=1.0 state=actual mode=install tiers=stable build=vop-c7.inf3\n"
            "addon ext1 version=1.5 lazy=0 ranges=korvu:11.0-12.0,vop:1:1.0-2.0-1\n");
  EXPECT_EQ(status, 0);
  // The product description appears in the target, so running with --target leaves fetched
  // catalogue files there.
  EXPECT_TRUE(std::filesystem::exists(dir.file("korvu/product.inf3")));
}

TEST(KwCatalogue, FailuresAndUsage) {
  test_support::TempDir dir;
  // A minimal catalogue whose single product points at k.inf3, which has an empty keypackages
  // element.
  test_support::writeFile(dir.file("products.inf3"), "<vendors><vendor><products><product id='k' "
                                                      "reference='k.inf3'/></products></vendor></vendors>");
  test_support::writeFile(dir.file("k.inf3"), "<product id='k'><keypackages/></product>");
  int status = -1;
  // An empty key-package list is reported on standard output as a "repository:" line quoting the
  // file's path, and the tool exits with 1.
  EXPECT_EQ(stdoutOf("--source " + dir.file(""), &status),
            "repository: The list of product's key packages was not found in the file " + dir.file("k.inf3") + "\n");
  EXPECT_EQ(status, 1);

  // These are usage errors: --source with no value, an unknown option, no arguments at all, and an
  // --os value with too few colon-separated fields. Each must exit with 2 and print output that
  // begins with the usage line, which rfind(..., 0) == 0 tests as a prefix.
  for (const std::string& args : {std::string("--source"), std::string("--bogus x"), std::string(""),
                                  "--source " + dir.file("") + " --os Linux:Debian"}) {
    const auto run = test_support::runTool(tool + " " + args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out.rfind("usage: kw-catalogue --source SRC", 0), 0u) << args << ": " << run.out;
  }
}

TEST(KwCatalogue, NarrowsDownAsARunDoes) {
  test_support::TempDir dir;
  auto put = [&](const std::string& name, const std::string& text) { test_support::writeFile(dir.file(name), text); };
  // Product a is incompatible with b, and h is marked hidden_to_install; of the three, only a and
  // b appear in the expected output.
  put("products.inf3",
      "<vendors><vendor><products>"
      "<product id='a' name='Alpha' reference='a.inf3'><incompatible_with prod_id='b'/></product>"
      "<product id='b' name='Beta' reference='b.inf3'/>"
      "<product id='h' name='Hidden' reference='h.inf3' hidden_to_install='true'/>"
      "</products></vendor></vendors>");
  // One CentOS 7 x86_64 build, shared by every release, so that all of them match the --os given
  // below.
  const std::string b7 = "<build os_name='Linux' os_vendor='CentOS' os_version='7' os_arch='x86_64' config='c.inf3'/>";
  // a1 is best with b 3.0, but b's only release b1 is 2.0; this mismatch produces the warning line
  // expected below.
  put("a.inf3", "<product id='a'><keypackages><keypackage>a</keypackage></keypackages>"
                "<release id='a1' name='A1' version='1.0' upgrade_allowed_from='0' tags='stable'>" + b7 +
                "<compatibility_info><best_with product_id='b'><version>3.0</version></best_with>"
                "</compatibility_info></release>"
                "<release id='a2' name='A2' version='2.0' upgrade_allowed_from='0' tags='stable'>" + b7 +
                "</release></product>");
  put("b.inf3", "<product id='b'><keypackages><keypackage>b</keypackage></keypackages>"
                "<release id='b1' name='B1' version='2.0' upgrade_allowed_from='0'>" + b7 + "</release></product>");
  put("h.inf3", "<product id='h'><keypackages><keypackage>h</keypackage></keypackages>"
                "<release id='h1' name='H1' version='1.0' upgrade_allowed_from='0'>" + b7 + "</release></product>");
  int status = -1;
  // Both a1 and b1 are selected and a2 is only kept, so a2 is listed with selected=0. The
  // incompatibility and the best_with mismatch are printed as "error" and "warning" lines while
  // the exit status stays 0.
  EXPECT_EQ(stdoutOf("--source " + dir.file("") + " --os Linux:CentOS:7:x86_64 --tiers stable --keep a2 --select a:a1 "
                     "--select b:b1",
                     &status),
            "release a1 product=a version=1.0 state=actual mode=install tiers=stable build=c.inf3 label=\"stable\" "
            "selected=1\n"
            "release a2 product=a version=2.0 state=actual mode=install tiers=stable build=c.inf3 label=\"stable\" "
            "selected=0\n"
            "release b1 product=b version=2.0 state=actual mode=install tiers=stable build=c.inf3 label=\"stable\" "
            "selected=1\n"
            "warning A1 works better with Beta 3.0, but B1 was selected\n"
            "error The products 'Alpha' and 'Beta' cannot be installed on the same server.\n");
  EXPECT_EQ(status, 0);

  // Selecting a release ID that product a lacks is a "user:" failure with exit 1; only the start
  // of the output is compared.
  EXPECT_EQ(stdoutOf("--source " + dir.file("") + " --os Linux:CentOS:7:x86_64 --select a:a9", &status).rfind(
                "user: There is no release with ID 'a9' of product 'a'", 0),
            0u);
  EXPECT_EQ(status, 1);
}

}  // namespace

namespace {

// The build loader over the sample catalogue: the tree, installation types
// and sources of demo-1.0 on Debian 12 (with the add-on) and on CentOS 7.
TEST(KwCatalogue, LoadsTheSelectedSampleRelease) {
  // The sample catalogue is found relative to the binary directory.
  const std::string sample = std::string(KW_BIN_DIR) + "/../samples/catalogue/";
  // These installation-type lines are expected, unchanged, after the component tree for both
  // systems.
  const std::string types =
      "insttype korvu Typical kind=0 components=base,extras\n"
      "insttype korvu Full kind=1 components=\n"
      "insttype korvu Custom kind=2 components=\n";
  // Runs with an empty tier filter and --load, then drops the release and addon lines. What
  // remains is the loaded tree, the installation types and the sources, and this is returned for
  // comparison. An EXPECT failure inside the lambda is reported against the calling test.
  auto loaded = [&](const std::string& os) {
    int status = -1;
    const std::string out =
        stdoutOf("--source " + sample + " --os Linux:" + os + ":x86_64 --tiers '' --select korvu:demo-1.0 --load", &status);
    EXPECT_EQ(status, 0) << out;
    std::string tree;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("release ", 0) != 0 && line.rfind("addon ", 0) != 0) tree += line + "\n";
    return tree;
  };
  // On Debian 12 the packages are .deb files. Components inside a group are indented by two
  // spaces, and the add-on contributes both a component and its own source line.
  EXPECT_EQ(loaded("Debian:12"),
            "component korvu/base packages=korvu-demo-base_1.0.0_all.deb,korvu-demo-lib_1.0.0_all.deb "
            "keys=+korvu-demo-base\n"
            "component korvu/broken packages=korvu-demo-broken_1.0.0_all.deb keys=+korvu-demo-broken\n"
            "component korvu/addon packages=korvu-demo-addon_1.0.0_all.deb keys=+korvu-demo-addon\n"
            "group Optional\n"
            "  component korvu/extras packages=korvu-demo-extras_1.0.0_all.deb keys=+korvu-demo-extras\n"
            "  component korvu/docs packages=korvu-demo-docs_1.0.0_all.deb keys=+korvu-demo-docs\n" +
                types +
                "source KorvuSource_b_demo-1.0\n"
                "source KorvuSource_b_demo-addon-1.0\n");
  // CentOS 7 yields the same tree, types and sources; only the package file names change, to rpm
  // ones.
  EXPECT_EQ(loaded("CentOS:7"),
            "component korvu/base packages=korvu-demo-base-1.0.0-1.noarch.rpm,korvu-demo-lib-1.0.0-1.noarch.rpm "
            "keys=+korvu-demo-base\n"
            "component korvu/broken packages=korvu-demo-broken-1.0.0-1.noarch.rpm keys=+korvu-demo-broken\n"
            "component korvu/addon packages=korvu-demo-addon-1.0.0-1.noarch.rpm keys=+korvu-demo-addon\n"
            "group Optional\n"
            "  component korvu/extras packages=korvu-demo-extras-1.0.0-1.noarch.rpm keys=+korvu-demo-extras\n"
            "  component korvu/docs packages=korvu-demo-docs-1.0.0-1.noarch.rpm keys=+korvu-demo-docs\n" +
                types +
                "source KorvuSource_b_demo-1.0\n"
                "source KorvuSource_b_demo-addon-1.0\n");
}

}  // namespace
