// The configurator's once-only rules and the holder that restores it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/error.h"
#include "install/Installer.h"
#include "sysconf/SystemSpecificConfigurator.h"
#include "sysconf/auto_configurator.h"

namespace {

// Records every step it is asked to do into a shared journal.
class Recording : public SystemSpecificConfigurator {
 public:
  // The journal is not owned and must outlive the object, because the destructor still writes to
  // it; the holder tests use that entry to see when a configurator is freed.
  Recording(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
  ~Recording() override { journal->push_back(name + " destroyed"); }
  void doReconfigureSystem() override { journal->push_back(name + " reconfigure"); }
  std::unique_ptr<Installer> createInstaller(ComponentManager*) override { return nullptr; }
  // Makes doRestoreSystem throw after its journal entry, so a failed restore still shows up as an
  // attempt.
  bool failRestore = false;

 protected:
  const Package* doGetAvailablePackage(const std::string& n) override {
    journal->push_back(name + " get " + n);
    return nullptr;
  }
  void doConfigureSystem() override { journal->push_back(name + " configure"); }
  // Returns a fixed message; the check is journaled on its first call only, as the test below
  // shows.
  std::string doCheckConfiguration() override {
    journal->push_back(name + " check");
    return "yum is broken";
  }
  void doRestoreSystem() override {
    journal->push_back(name + " restore");
    if (failRestore) throw error(4, 1, 1, 2) << "cannot restore";
  }

 private:
  std::string name;
  std::vector<std::string>* journal;
};

// Builds the source-location text that internal sequencing errors carry, so a test can tell which
// guard refused the call.
std::string internalText(int line) {
  return "SystemSpecificConfigurator.cpp, line " + std::to_string(line) + ".";
}

TEST(Configurator, OnceOnlyRules) {
  std::vector<std::string> journal;
  Recording c("a", &journal);

  // Before configuration: the check and the package query are refused, and
  // restoring does nothing.
  try {
    c.checkConfiguration();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_NE(e.text().find(internalText(45)), std::string::npos) << e.text();
  }
  try {
    c.getAvailablePackage("x");
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Internal error: improper sequence of called functions." "\n");
    EXPECT_EQ(e.errorClass, 3);
    EXPECT_EQ(e.reportAgain, 1);
    EXPECT_EQ(e.systemState, 1);
    EXPECT_EQ(e.supportNeed, 3);
  }
  // Restoring an unconfigured configurator never reaches doRestoreSystem, so the journal stays
  // empty.
  c.restoreSystem();
  EXPECT_TRUE(journal.empty());

  c.configureSystem();
  EXPECT_TRUE(c.isConfigured());
  try {
    // A second configureSystem is refused by a different guard than the check above.
    c.configureSystem();
    FAIL();
  } catch (const error& e) {
    EXPECT_NE(e.text().find(internalText(31)), std::string::npos) << e.text();
  }
  // Three checks but one "a check" in the journal: the result of the first check is reused.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.checkConfiguration(), "yum is broken");
  EXPECT_EQ(c.getAvailablePackage("x"), nullptr);
  // Each restore reaches doRestoreSystem again, and the configurator still counts as configured
  // afterwards.
  c.restoreSystem();
  c.restoreSystem();
  EXPECT_TRUE(c.isConfigured());
  EXPECT_EQ(journal, (std::vector<std::string>{"a configure", "a check", "a get x", "a restore", "a restore"}));
}

TEST(Configurator, FailedConfigurationStaysUnconfigured) {
  struct Failing : Recording {
    using Recording::Recording;
    // The error passes through configureSystem unchanged, isConfigured stays false, and the later
    // restore is skipped.
    void doConfigureSystem() override { throw error(4, 1, 1, 2) << "no apt"; }
  };
  std::vector<std::string> journal;
  Failing c("f", &journal);
  try {
    c.configureSystem();
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "no apt" "\n");  // passes unchanged
  }
  EXPECT_FALSE(c.isConfigured());
  c.restoreSystem();
  EXPECT_TRUE(journal.empty());
}

// Each row: what is done to a holder of a configured "a", and the journal.
struct HolderRow {
  const char* what;
  bool restoreOnRelease;
  bool failRestore;
  // Case 2 hands over a new, unconfigured "b"; case 3 leaves the holder alone until it goes out of
  // scope.
  int action;  // 0 reset with the held one, 1 reset with null, 2 reset with "b", 3 nothing
  std::vector<std::string> journalBeforeEnd;
  std::vector<std::string> journalAfterEnd;
  // True when reset lets the restore error through. The holder then keeps the old configurator,
  // and the end of scope tries to restore it once more.
  bool resetThrows;
  // True when the holder ends up with its built-in DummyConfigurator, which is what a null
  // configurator becomes.
  bool dummyAfterReset;
};

TEST(AutoConfigurator, Table) {
  const HolderRow rows[] = {
      {"reset with the held configurator", true, false, 0, {"a configure"}, {"a configure", "a restore", "a destroyed"},
       false, false},
      {"reset with null", true, false, 1, {"a configure", "a restore", "a destroyed"},
       {"a configure", "a restore", "a destroyed"}, false, true},
      {"reset with another", true, false, 2, {"a configure", "a restore", "a destroyed"},
       {"a configure", "a restore", "a destroyed", "b destroyed"}, false, false},
      {"skip-cleanup: reset", false, false, 1, {"a configure", "a destroyed"}, {"a configure", "a destroyed"}, false,
       true},
      {"skip-cleanup: end", false, false, 3, {"a configure"}, {"a configure", "a destroyed"}, false, false},
      {"the end restores", true, false, 3, {"a configure"}, {"a configure", "a restore", "a destroyed"}, false, false},
      {"the end swallows", true, true, 3, {"a configure"}, {"a configure", "a restore", "a destroyed"}, false, false},
      {"reset passes the error and keeps the held one", true, true, 1, {"a configure", "a restore"},
       {"a configure", "a restore", "a restore", "a destroyed"}, true, false},
  };
  for (const HolderRow& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::string> journal;
    {
      auto a = std::make_unique<Recording>("a", &journal);
      a->failRestore = row.failRestore;
      a->configureSystem();
      Recording* held = a.get();
      auto_configurator holder(std::move(a), row.restoreOnRelease);
      bool threw = false;
      try {
        // Handing the holder its own configurator restores and destroys nothing at reset; it is
        // restored only once, at the end of scope.
        if (row.action == 0) holder.reset(std::unique_ptr<SystemSpecificConfigurator>(held));
        // With restoreOnRelease the old one is restored and then destroyed; without it, it is only
        // destroyed.
        if (row.action == 1) holder.reset(nullptr);
        if (row.action == 2) {
          auto b = std::make_unique<Recording>("b", &journal);
          holder.reset(std::move(b));
          // The new one was never configured: the end does not restore it.
        }
      } catch (const error& e) {
        threw = true;
        EXPECT_EQ(e.text(), "cannot restore" "\n");
      }
      EXPECT_EQ(threw, row.resetThrows);
      EXPECT_EQ(journal, row.journalBeforeEnd);
      EXPECT_EQ(dynamic_cast<auto_configurator::DummyConfigurator*>(holder.get()) != nullptr, row.dummyAfterReset);
      // The holder still points at the original configurator after case 0, after case 3, and
      // whenever reset threw.
      EXPECT_EQ(holder.get() == held, row.action == 0 || row.action == 3 || row.resetThrows);
      EXPECT_EQ(holder.restoresOnRelease(), row.restoreOnRelease);
    }
    // The end-of-scope journal shows that a restore error at the end is swallowed, while the same
    // error during reset was passed on.
    EXPECT_EQ(journal, row.journalAfterEnd);
  }
}

TEST(AutoConfigurator, NullBecomesDummyThatDoesNothing) {
  // A null configurator is replaced by a dummy. Every call on the dummy succeeds and gives an
  // empty, null or false answer, so callers need no null checks.
  auto_configurator holder(nullptr, true);
  auto* dummy = dynamic_cast<auto_configurator::DummyConfigurator*>(holder.get());
  ASSERT_NE(dummy, nullptr);
  holder->configureSystem();
  holder->doReconfigureSystem();
  EXPECT_EQ(holder->checkConfiguration(), "");
  EXPECT_EQ(holder->getAvailablePackage("bash"), nullptr);
  EXPECT_EQ(holder->createInstaller(nullptr), nullptr);
  EXPECT_FALSE(holder->judgesDowngrades());
}

}  // namespace
