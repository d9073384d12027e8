// Progress, log, examine and icon answers and their request parsers.

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "AnswerSupport.h"
#include "catalogue/BuildManager.h"
#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "foundation/LogCapture.h"
#include "install/ComponentsExamine.h"
#include "progress/ProductsProgress.h"
#include "webui/BackendProtocol.h"

using answer_test::printed;
using answer_test::Request;
using answer_test::wellFormed;
using answer_test::xpath;

namespace {

// Three releases of two products; the first and the last are selected.
struct Catalogue {
  // Builds three releases whose ids come out as korvu-0, extras-1 and korvu-2, because the size is
  // read before addRelease adds each one.
  Catalogue() {
    for (const char* id : {"korvu", "extras", "korvu"}) {
      BuildPtr b = treefixture::makeBuild(id, "Debian", Release::INSTALL);
      b->getRelease()->codename = std::string("cn-") + id;
      b->getRelease()->id = std::string(id) + "-" + std::to_string(manager.releases.size());
      manager.addRelease(b->getRelease());
      builds.push_back(b);
    }
    // Only the two korvu releases are selected, so extras-1 is the one left out.
    manager.releases[0]->selected = true;
    manager.releases[2]->selected = true;
  }
  ~Catalogue() {
    // Clears each build's parent link before the manager and the build list are destroyed.
    for (auto& b : builds) b->parent.reset();
  }
  BuildManager manager;
  std::vector<BuildPtr> builds;
};

TEST(ProgressAnswer, EntriesByState) {
  Catalogue c;
  const struct {
    int state;
    const char* running;  // status while the job runs; null: left out
  } rows[] = {{0, "waiting"}, {1, "started"}, {2, "in_progress"}, {3, "completed"}, {-10000, "failed"}, {7, nullptr}};
  std::list<ReleaseProgress> entries;
  for (const auto& row : rows) entries.push_back(ReleaseProgress{c.manager.releases[1], row.state, 40});
  BackendProtocol p;
  p.reset();
  // Captures log output during sendProgress so the unknown state's report can be checked.
  LogCapture log;
  p.sendProgress(entries, "line 1\nline 2", false, false, &c.manager);
  const std::string xml = wellFormed(printed(p));
  // An unknown state is logged as an internal error instead of raising, and its entry is still
  // listed.
  EXPECT_NE(log.text().find("ERROR: Internal error: product progress state=7"), std::string::npos);
  EXPECT_NE(xml.find("<product id=\"extras\" name=\"extras\" action=\"install\" version=\"1.0\" codename=\"cn-extras\">"
                     "<progress status=\"waiting\" percentage=\"40\" /></product>"),
            std::string::npos)
      << xml;
  // XPath positions are 1-based, hence i + 1; a null status expects the empty string that a
  // missing attribute gives.
  for (size_t i = 0; i < sizeof rows / sizeof rows[0]; ++i) {
    const std::string at = "/kitwright/products/product[" + std::to_string(i + 1) + "]/progress";
    EXPECT_EQ(xpath(xml, "string(" + at + "/@status)"), rows[i].running ? rows[i].running : "") << i;
    EXPECT_EQ(xpath(xml, "string(" + at + "/@percentage)"), "40");
  }
  // Exactly one progress element lacks a status: the one for state 7.
  EXPECT_EQ(xpath(xml, "count(/kitwright/products/product/progress[not(@status)])"), "1");
  // The console text follows the products as the root's second child, with its line break kept.
  EXPECT_EQ(xpath(xml, "name(/kitwright/*[2])"), "console");
  EXPECT_EQ(xpath(xml, "string(/kitwright/console)"), "line 1\nline 2");

  // A finished job overrides every state.
  for (bool success : {true, false}) {
    p.reset();
    p.sendProgress(entries, "", true, success, &c.manager);
    EXPECT_EQ(xpath(printed(p), "count(//progress[@status=\"" + std::string(success ? "completed" : "failed") + "\"])"),
              "6");
  }
}

// With no entries, each selected release is listed at 0 percent; extras-1 is not selected, so two
// products appear.
TEST(ProgressAnswer, WithoutEntriesEverySelectedReleaseWaits) {
  Catalogue c;
  BackendProtocol p;
  const struct {
    bool finished;
    bool success;
    const char* status;
  } rows[] = {{false, false, "waiting"}, {false, true, "waiting"}, {true, false, "failed"}, {true, true, "completed"}};
  for (const auto& row : rows) {
    p.reset();
    p.sendProgress(std::list<ReleaseProgress>(), "", row.finished, row.success, &c.manager);
    const std::string xml = wellFormed(printed(p));
    EXPECT_EQ(xpath(xml, "count(//product)"), "2");
    // The second product is korvu-2, whose codename is cn-korvu.
    EXPECT_EQ(xpath(xml, "string(//product[2]/@codename)"), "cn-korvu");
    const std::string progress = std::string("<progress percentage=\"0\" status=\"") + row.status + "\" />";
    EXPECT_NE(xml.find(progress), std::string::npos) << xml;
  }
  p.reset();
  // Without entries, a null manager raises an error.
  EXPECT_THROW(p.sendProgress(std::list<ReleaseProgress>(), "", false, false, nullptr), error);

  // The registry's own entries; none without a registry.
  p.reset();
  // At this point no ProductsProgress exists, so the overload without an entry list raises.
  try {
    p.sendProgress("", false, false, &c.manager);
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_NE(e.text().find("BackendProtocol, line 986."), std::string::npos);
  }
  // The registry is never passed in; constructing it is enough for sendProgress to find it.
  ProductsProgress registry;
  registry.add_product_package(c.manager.releases[2], "korvu-base");
  registry.add_product_package(c.manager.releases[2], "korvu-lib");
  // One of the release's two packages is installed, so the entry reads 1 of 2, that is 50 percent,
  // in progress.
  registry.set_progress(ProductsProgress::STAGE_INSTALLED, "korvu-base");
  p.reset();
  p.sendProgress("", false, false, &c.manager);
  EXPECT_NE(printed(p).find("<progress status=\"in_progress\" percentage=\"50\" />"), std::string::npos) << printed(p);
}

TEST(DataAnswer, Base64Lines) {
  BackendProtocol p;
  // Resets the answer, sends the bytes and returns the data element's text as stored, line ends
  // included.
  auto dataText = [&](const std::string& bytes) {
    p.reset();
    p.sendData(bytes);
    return std::string(p.root().element.element->FirstChildElement("data")->GetText());
  };
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i * 37 + 11);

  // 57 bytes encode to 57 / 3 * 4 = 76 characters, a full line, followed by CRLF: 78 in all.
  const std::string one = dataText(bytes.substr(0, 57));
  EXPECT_EQ(one.size(), 78u);
  EXPECT_EQ(one.substr(76), "\r\n");
  // 58 bytes give the full 76-character line, CRLF, then 4 characters for the one leftover byte
  // padded with ==: 82, with no final CRLF.
  const std::string two = dataText(bytes.substr(0, 58));
  EXPECT_EQ(two.substr(76, 2), "\r\n");
  EXPECT_EQ(two.size(), 82u);
  EXPECT_EQ(two.substr(80), "==");
  // The line end survives printing.
  EXPECT_EQ(xpath(wellFormed(printed(p)), "string(/kitwright/data/@encoding)"), "base64");
  // The text read back from the printed document equals the stored text, so the CR survives
  // printing and parsing.
  EXPECT_EQ(xpath(printed(p), "string(/kitwright/data)"), two);

  test_support::TempDir dir;
  test_support::writeFile(dir.file("bytes"), bytes);
  // The base64 tool with wrapping off gives one unbroken line for each prefix length from 1 to
  // 300, to compare with ours after the line ends are stripped.
  const auto expected = test_support::runTool("for n in $(seq 1 300); do head -c $n " + dir.file("bytes") +
                                              " | base64 -w 0; echo; done");
  ASSERT_EQ(expected.status, 0);
  std::string ours;
  for (size_t n = 1; n <= 300; ++n) {
    std::string text = dataText(bytes.substr(0, n));
    std::string plain;
    // Removes each CRLF, checking that every break falls after a multiple of 76 characters.
    for (size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 2, "\r\n") == 0) {
        EXPECT_EQ(plain.size() % 76, 0u) << n;
        ++i;
        continue;
      }
      plain += text[i];
    }
    // The text ends with CRLF exactly when n is a multiple of 57, that is when the last line is
    // full.
    EXPECT_EQ(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0, n % 57 == 0) << n;
    ours += plain + "\n";
  }
  EXPECT_EQ(ours, expected.out);

  p.reset();
  try {
    // An empty payload raises an error instead of sending an empty data element.
    p.sendData("");
    ADD_FAILURE();
  } catch (const error& e) {
    EXPECT_NE(e.text().find("BackendProtocol, line 1333."), std::string::npos);
  }
}

TEST(LogAndIconRequests, Parsers) {
  BackendProtocol p;
  const struct {
    const char* command;
    int64_t size;  // -1: internal error 1304; -2: the number reading's error
  } sizes[] = {
      {"<command value=\"get_log\" size=\"4096\"/>", 4096},
      {"<command value=\"get_log\" size=\"-5\"/>", 0},
      {"<command value=\"get_log\" size=\"5000000\"/>", 1000000},
      {"<command value=\"get_log\" size=\"99999999999999999999\"/>", -2},
      {"<command value=\"get_log\" size=\"12a\"/>", -2},
      {"<command value=\"get_log\" size=\"\"/>", -1},
      {"<command value=\"get_log\"/>", -1},
  };
  // parseLogSize clamps a negative size to 0 and anything above 1000000 to 1000000; overflow and
  // trailing letters raise from the number reading, while an empty or missing attribute raises the
  // protocol's own error.
  for (const auto& row : sizes) {
    SCOPED_TRACE(row.command);
    Request r(std::string("<request>") + row.command + "</request>");
    try {
      EXPECT_EQ(p.parseLogSize(r.root), row.size);
    } catch (const error& e) {
      EXPECT_LT(row.size, 0);
      // The expected fragment tells the two kinds of error apart: present only for rows marked -1.
      EXPECT_EQ(e.text().find("BackendProtocol, line 1304.") != std::string::npos, row.size == -1) << e.text();
    }
  }
  p.reset();
  // sendLog keeps the text verbatim; the less-than sign is escaped in print and reads back
  // unchanged.
  p.sendLog("a < b\n");
  EXPECT_EQ(xpath(wellFormed(printed(p)), "string(/kitwright/log)"), "a < b\n");

  Request icon("<request><command value=\"get_product_icon\" prod_id=\"korvu\" enabled=\"no\"/></request>");
  // Returns prod_id with enabled read as a strict boolean, where no means false.
  EXPECT_EQ(p.parseProductIconRequest(icon.root), std::make_pair(std::string("korvu"), false));
  Request bad("<request><command value=\"get_product_icon\" enabled=\"1\"/></request>");
  // 1 is not an accepted boolean, so this request raises xmlbind::err.
  EXPECT_THROW(p.parseProductIconRequest(bad.root), xmlbind::err);
}

TEST(ExamineAnswer, ResultsAndTheUsersDecision) {
  ComponentManager components;
  ComponentsExamine examiner(&components, nullptr);
  examiner.preResults.push_back({"web", "checking ports", "port 80 <busy>", true});
  examiner.preResults.push_back({"mail", "", "", false});
  BackendProtocol p;
  p.reset();
  // Each pre-result becomes a named warning with output and error elements, escaped, and empty
  // strings give empty elements; the status stays ok.
  p.sendExamineResults(examiner);
  const std::string xml = wellFormed(printed(p));
  EXPECT_EQ(xpath(xml, "string(/kitwright/@status)"), "ok");
  EXPECT_NE(xml.find("<examine><warnings><warning name=\"web\"><output>checking ports</output>"
                     "<error>port 80 &lt;busy&gt;</error></warning><warning name=\"mail\"><output></output><error>"
                     "</error></warning></warnings></examine>"),
            std::string::npos)
      << xml;

  const struct {
    const char* request;
    int result;  // 1 ignore, 0 keep, -1 internal 1186, -2 xmlbind error
  } rows[] = {
      {"<request><command value=\"set_pre_examine\"/><examine ignore=\"yes\"/></request>", 1},
      {"<request><command value=\"set_pre_examine\"/><examine ignore=\"true\"/></request>", 1},
      {"<request><command value=\"set_pre_examine\"/><examine ignore=\"false\"/></request>", 0},
      {"<request><command value=\"set_pre_examine\"/><examine ignore=\"on\"/></request>", -2},
      {"<request><command value=\"set_pre_examine\"/><examine/></request>", -2},
      {"<request><command value=\"set_pre_examine\"/></request>", -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.request);
    p.reset();
    Request r(row.request);
    try {
      // parseExamine returns true when ignore is set, and the answer then has no children;
      // otherwise it answers with status warning and lists both results again.
      EXPECT_EQ(p.parseExamine(r.root, examiner) ? 1 : 0, row.result);
      const std::string answer = printed(p);
      if (row.result == 1) {
        EXPECT_EQ(xpath(answer, "count(/kitwright/*)"), "0");
      } else {
        EXPECT_EQ(xpath(answer, "string(/kitwright/@status)"), "warning");
        EXPECT_EQ(xpath(answer, "count(/kitwright/examine/warnings/warning)"), "2");
      }
    } catch (const error& e) {
      // A request with no examine element raises the internal error; an examine with a missing or
      // unaccepted ignore value raises xmlbind::err.
      EXPECT_EQ(row.result, -1);
      EXPECT_NE(e.text().find("BackendProtocol, line 1186."), std::string::npos);
    } catch (const xmlbind::err&) {
      EXPECT_EQ(row.result, -2);
    }
  }
}

}  // namespace
