// Bootstrapper actions: reading the "action" elements, choosing the actions
// of the selection, their order and the stages, with real shell commands
// that append their names to a marker file.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "components/ComponentManager.h"
#include "components/TreeFixture.h"
#include "foundation/LogCapture.h"
#include "foundation/error.h"
#include "foundation/xmlbind.h"
#include "install/Bootstrapper.h"
#include "support/TestSupport.h"

namespace {

using Bootstrapper::actions_t;

actions_t parse(const std::string& xml, const std::string& owner = "rel-1") {
  TiXmlDocument doc;
  doc.Parse(xml.c_str());
  EXPECT_FALSE(doc.Error()) << xml;
  actions_t list;
  Bootstrapper::parseActions(*doc.RootElement(), owner, list);
  return list;
}

const Bootstrapper::Action_ExecCmd& cmd(const actions_t& list, size_t i) {
  return dynamic_cast<const Bootstrapper::Action_ExecCmd&>(*list.at(i));
}

TEST(BootstrapperParse, DefaultsAndEveryAttribute) {
  const actions_t list = parse(
      "<bootstrapper><package name='p'/>"
      "<action sequence='prep' exec-cmd='true'/>"
      "<action sequence='post' stage='commit' sequence-order='-7' operation='remove' critical='false'"
      " exec-cmd='echo x' arch='ppc'/></bootstrapper>",
      "korvu-10");
  ASSERT_EQ(list.size(), 2u);
  const auto& a = cmd(list, 0);
  EXPECT_EQ(a.sequence, "prep");
  EXPECT_EQ(a.stage, "execute");
  EXPECT_EQ(a.sequence_order, 0);
  EXPECT_EQ(a.operation, "install");
  EXPECT_TRUE(a.critical);
  EXPECT_EQ(a.arch, "");
  EXPECT_EQ(a.parent_name, "korvu-10");
  const auto& b = cmd(list, 1);
  EXPECT_EQ(b.stage, "commit");
  EXPECT_EQ(b.sequence_order, -7);
  EXPECT_EQ(b.operation, "remove");
  EXPECT_FALSE(b.critical);
  EXPECT_EQ(b.exec_cmd, "echo x");
  EXPECT_EQ(b.arch, "ppc");
}

TEST(BootstrapperParse, CriticalUnlessExactlyFalse) {
  const std::pair<const char*, bool> rows[] = {
      {" critical='false'", false}, {" critical='False'", true}, {" critical='no'", true},
      {" critical=''", true},       {" critical='0'", true},     {"", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    EXPECT_EQ(parse(std::string("<b><action sequence='s' exec-cmd='c'") + row.first + "/></b>").at(0)->critical,
              row.second);
  }
}

TEST(BootstrapperParse, SequenceOrderTexts) {
  const std::pair<const char*, int> rows[] = {{"", 0}, {"5-3", 5}, {"+-1", 0}, {"-12", -12}, {"+4", 4}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.first);
    EXPECT_EQ(parse(std::string("<b><action sequence='s' sequence-order='") + row.first + "' exec-cmd='c'/></b>")
                  .at(0)
                  ->sequence_order,
              row.second);
  }
  for (const char* bad : {"1x", " 1", "99999999999999999999999"}) {
    SCOPED_TRACE(bad);
    try {
      parse(std::string("<b><action sequence='s' sequence-order='") + bad + "' exec-cmd='c'/></b>");
      ADD_FAILURE() << "accepted";
    } catch (const error& e) {
      EXPECT_NE(e.text().find("Invalid number format."), std::string::npos) << e.text();
    }
  }
}

TEST(BootstrapperParse, MissingRequiredAttributeKeepsTheActionsBefore) {
  TiXmlDocument doc;
  doc.Parse("<b>\n<action sequence='a' exec-cmd='true'/>\n  <action sequence='b'/></b>");
  actions_t list;
  try {
    Bootstrapper::parseActions(*doc.RootElement(), "r", list);
    ADD_FAILURE() << "accepted";
  } catch (const xmlbind::err& e) {
    EXPECT_EQ(e.code, 1);
    EXPECT_EQ(e.text, "There is no attribute 'exec-cmd' in element action (row:3 col:3)");
  }
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->sequence, "a");
  list.clear();
  TiXmlDocument second;
  second.Parse("<b><action exec-cmd='true'/></b>");
  EXPECT_THROW(Bootstrapper::parseActions(*second.RootElement(), "r", list), xmlbind::err);
  EXPECT_TRUE(list.empty());
}

TEST(BootstrapperAction, CloneAndSetVariable) {
  actions_t list = parse(
      "<b><action sequence='post-patch' exec-cmd='run $MICROUPDATE_VERSION --to=$MICROUPDATE_VERSION'/></b>");
  std::unique_ptr<Bootstrapper::Action> clone(list[0]->clone());
  clone->setVariable("$MICROUPDATE_VERSION", "17.0.17");
  EXPECT_EQ(dynamic_cast<Bootstrapper::Action_ExecCmd&>(*clone).exec_cmd, "run 17.0.17 --to=17.0.17");
  EXPECT_EQ(cmd(list, 0).exec_cmd, "run $MICROUPDATE_VERSION --to=$MICROUPDATE_VERSION");
  EXPECT_EQ(clone->sequence, "post-patch");
  EXPECT_EQ(clone->parent_name, "rel-1");
  clone->setVariable("", "x");
  EXPECT_EQ(dynamic_cast<Bootstrapper::Action_ExecCmd&>(*clone).exec_cmd, "run 17.0.17 --to=17.0.17");
  // The inserted text is not scanned again.
  clone->setVariable("17", "1717");
  EXPECT_EQ(dynamic_cast<Bootstrapper::Action_ExecCmd&>(*clone).exec_cmd, "run 1717.0.1717 --to=1717.0.1717");
}

// A tree of products with components in chosen states, and actions whose
// commands append "NAME" lines to the marker file.
class BootstrapperRun : public ::testing::Test {
 protected:
  std::string act(const std::string& name, const std::string& attrs, const std::string& command = "") {
    return "<action " + attrs + " exec-cmd='" + (command.empty() ? "echo " + name + " >> " + marker() : command) +
           "'/>";
  }
  std::string marker() const { return dir.file("marker"); }
  std::string ran() const { return test_support::readFile(marker()); }
  BuildPtr build(const std::string& product, const std::string& actions) {
    BuildPtr b = treefixture::makeBuild(product);
    b->actions = parse("<b>" + actions + "</b>", product + "-1");
    return b;
  }
  KwComponentPtr component(const BuildPtr& b, const std::string& name, KwComponent::InstallMode mode,
                           ComponentRequest request, const std::string& actions = "") {
    KwComponentPtr c = treefixture::makeComponent(b, name, mode, request);
    if (!actions.empty()) c->actions = parse("<b>" + actions + "</b>", name);
    manager.topNodes.push_back(c);
    return c;
  }

  test_support::TempDir dir;
  ComponentManager manager;
};

TEST_F(BootstrapperRun, OrderByKeyThenComponentsThenBuildsByProductId) {
  // Product "zeta" comes first in the tree, "alpha" second: build actions go by product id.
  BuildPtr zeta = build("zeta", act("z-build-0", "sequence='prep'"));
  BuildPtr alpha = build("alpha", act("a-build-10", "sequence='prep' sequence-order='10'") +
                                      act("a-build-0", "sequence='prep'") +
                                      act("a-build-m5", "sequence='prep' sequence-order='-5'") +
                                      act("a-build-0b", "sequence='prep' sequence-order='0'"));
  component(zeta, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL,
            act("z-comp-0", "sequence='prep'") + act("z-comp-remove", "sequence='prep' operation='remove'"));
  component(alpha, "base", KwComponent::INSTALLED, REQ_LEAVE, act("a-comp-not-requested", "sequence='prep'"));
  component(alpha, "web", KwComponent::NOT_INSTALLED, REQ_INSTALL, act("a-comp-0", "sequence='prep'"));
  EXPECT_TRUE(Bootstrapper::performActions(&manager, "prep"));
  EXPECT_EQ(ran(), "a-build-m5\nz-comp-0\na-comp-0\na-build-0\na-build-0b\nz-build-0\na-build-10\n");
}

TEST_F(BootstrapperRun, CriticalFailureRollsBackAndStopsTheList) {
  BuildPtr b = build("korvu", act("first", "sequence='prep'") +
                                  act("fails", "sequence='prep' sequence-order='1'", "echo fails >> " + marker() +
                                                                                        "; exit 3") +
                                  act("later", "sequence='prep' sequence-order='2'") +
                                  act("commit", "sequence='prep' stage='commit'") +
                                  act("rollback", "sequence='prep' stage='rollback'") +
                                  act("other-sequence", "sequence='post' stage='rollback'"));
  component(b, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  LogCapture log;
  EXPECT_FALSE(Bootstrapper::performActions(&manager, "prep"));
  EXPECT_EQ(ran(), "first\nfails\nrollback\n");
  // The time is in whole seconds: a loaded machine may cross one.
  EXPECT_TRUE(std::regex_search(log.text(), std::regex(R"(Bootstrapper has finished action \(exec time: \d+ sec\.\): )"
                                                       R"(parent_name='korvu-1', sequence='prep', stage='execute', )"
                                                       R"(sequence_order='1', operation='install', exec_cmd='echo )")))
      << log.text();
  EXPECT_NE(log.text().find("exec_cmd='echo fails >> " + marker() + "; exit 3', m_arch='', output: "),
            std::string::npos);
}

TEST_F(BootstrapperRun, NonCriticalFailureLeadsToCommit) {
  BuildPtr b = build("korvu", act("soft", "sequence='post' critical='false'", "echo soft >> " + marker() +
                                                                                  "; exit 1") +
                                  act("next", "sequence='post' sequence-order='3'") +
                                  act("commit", "sequence='post' stage='commit'") +
                                  act("rollback", "sequence='post' stage='rollback'"));
  component(b, "base", KwComponent::INSTALLED, REQ_LEAVE);
  EXPECT_TRUE(Bootstrapper::performActions(&manager, "post"));
  EXPECT_EQ(ran(), "soft\nnext\ncommit\n");
}

TEST_F(BootstrapperRun, BuildOperationFollowsWhatHappensToTheProduct) {
  const std::string both = act("install", "sequence='post'") + act("remove", "sequence='post' operation='remove'");
  struct Row {
    const char* trace;
    std::vector<std::pair<KwComponent::InstallMode, ComponentRequest>> components;
    const char* expected;
  } rows[] = {
      {"one stays, one goes", {{KwComponent::INSTALLED, REQ_LEAVE}, {KwComponent::INSTALLED, REQ_REMOVE}}, "install\n"},
      {"all touched go", {{KwComponent::INSTALLED, REQ_REMOVE}, {KwComponent::NOT_INSTALLED, REQ_LEAVE}}, "remove\n"},
      {"untouched", {{KwComponent::NOT_INSTALLED, REQ_LEAVE}, {KwComponent::NOT_INSTALLED, REQ_REMOVE}}, ""},
      {"installed now", {{KwComponent::NOT_INSTALLED, REQ_INSTALL}}, "install\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.trace);
    manager.topNodes.clear();
    test_support::writeFile(marker(), "");
    BuildPtr b = build("korvu", both);
    int n = 0;
    for (const auto& c : row.components) component(b, "c" + std::to_string(n++), c.first, c.second);
    EXPECT_TRUE(Bootstrapper::performActions(&manager, "post"));
    EXPECT_EQ(ran(), row.expected);
  }
}

TEST_F(BootstrapperRun, ComponentActionsOnlyForComponentsBeingInstalled) {
  BuildPtr b = build("korvu", "");
  const std::string actions = act("c-install", "sequence='prep'") + act("c-remove", "sequence='prep' operation='remove'") +
                              act("c-validate", "sequence='validate'");
  KwComponentPtr removed = component(b, "gone", KwComponent::INSTALLED, REQ_REMOVE, actions);
  KwComponentPtr added = component(b, "added", KwComponent::NOT_INSTALLED, REQ_INSTALL, actions);
  EXPECT_TRUE(Bootstrapper::performActions(&manager, "prep"));
  EXPECT_EQ(ran(), "c-install\n");
  EXPECT_TRUE(Bootstrapper::performValidateActions(removed.get()));
  EXPECT_EQ(ran(), "c-install\n");
  EXPECT_TRUE(Bootstrapper::performValidateActions(added.get()));
  EXPECT_EQ(ran(), "c-install\nc-validate\n");
}

TEST_F(BootstrapperRun, PackageFailureActionsRunTheRollbackOnly) {
  BuildPtr b = build("korvu", act("pkgs-execute", "sequence='pkgs'") +
                                  act("pkgs-rollback", "sequence='pkgs' stage='rollback'") +
                                  act("pkgs-commit", "sequence='pkgs' stage='commit'"));
  component(b, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  EXPECT_TRUE(Bootstrapper::performPkgsFailureActions(&manager));
  EXPECT_EQ(ran(), "pkgs-rollback\n");
}

TEST_F(BootstrapperRun, OutputReachesTheConsoleAndTheFinishedLine) {
  BuildPtr b = build("korvu", act("", "sequence='prep' arch='sparc'", "echo printed-by-action"));
  component(b, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  LogCapture log;
  test_support::CaptureStderr console;
  EXPECT_TRUE(Bootstrapper::performActions(&manager, "prep"));
  EXPECT_NE(console.text().find("printed-by-action"), std::string::npos);
  EXPECT_NE(log.text().find("m_arch='sparc', output: printed-by-action"), std::string::npos);
}

TEST_F(BootstrapperRun, KilledCommandRaisesAndStopsTheSequence) {
  BuildPtr b = build("korvu", act("killed", "sequence='prep'", "kill -9 $$") + act("after", "sequence='prep' sequence-order='1'") +
                                  act("rollback", "sequence='prep' stage='rollback'"));
  component(b, "base", KwComponent::NOT_INSTALLED, REQ_INSTALL);
  EXPECT_THROW(Bootstrapper::performActions(&manager, "prep"), error);
  EXPECT_EQ(ran(), "");
}

TEST_F(BootstrapperRun, NoActionsIsSuccess) {
  component(build("korvu", ""), "base", KwComponent::INSTALLED, REQ_LEAVE);
  LogCapture log;
  EXPECT_TRUE(Bootstrapper::performActions(&manager, "prep"));
  EXPECT_NE(log.text().find("korvu: get build specific actions for prep/execute/install"), std::string::npos);
  EXPECT_NE(log.text().find("korvu: get build specific actions for prep/commit/install"), std::string::npos);
}

}  // namespace
