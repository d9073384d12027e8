// The English texts of the message catalogue: every key of the three chunks,
// the placeholder contract, and the texts whose exact form callers rely on.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "MessageContract.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "messages/HelpExamples.h"
#include "messages/Messages.h"

namespace {

// Returns a reference to the catalogue's text for the key under the current locale.
const std::string& M(const char* key) { return Messages::getMessage(key); }

class EnglishTexts : public ::testing::Test {
 protected:
  // The locale is set once before any test of the suite runs, so each test reads the English
  // texts.
  static void SetUpTestSuite() { Messages::setLocale("en_US"); }
};

// std::getline drops an empty piece after a final line end: "a\n" gives one line, and "a\n\n"
// gives "a" and "".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Chunks are numbered from 1. A key repeated inside a chunk fails its insert. Chunk 2 shares no
// key with the others, and chunks 1 and 3 share exactly err_rc_param.
TEST_F(EnglishTexts, ChunkKeyListsHaveTheirSizesAndOnlyErrRcParamIsShared) {
  std::set<std::string> keys[3];
  const size_t sizes[3] = {310, 145, 361};
  for (int c = 0; c < 3; ++c) {
    for (const auto& e : message_contract::chunk(c + 1)) EXPECT_TRUE(keys[c].insert(e.key).second) << e.key;
    EXPECT_EQ(message_contract::chunk(c + 1).size(), sizes[c]) << "chunk " << c + 1;
  }
  for (const auto& k : keys[1]) EXPECT_EQ(keys[0].count(k) + keys[2].count(k), 0u) << k;
  std::vector<std::string> shared;
  for (const auto& k : keys[0])
    if (keys[2].count(k)) shared.push_back(k);
  EXPECT_EQ(shared, std::vector<std::string>{"err_rc_param"});
}

// Looking up a key that does not resolve appends a warning to the log summary. An unchanged
// summary after all lookups therefore proves every key was found. Only error_rep_none may be
// empty.
TEST_F(EnglishTexts, EveryKeyOfEveryChunkResolvesWithoutWarning) {
  const std::string before = Log::summaryText();
  for (int c = 1; c <= 3; ++c) {
    for (const auto& e : message_contract::chunk(c)) {
      const std::string& text = M(e.key);
      EXPECT_EQ(text.find("_(non_localized)"), std::string::npos) << e.key;
      if (std::string(e.key) != "error_rep_none") {
        EXPECT_FALSE(text.empty()) << e.key;
      }
    }
  }
  EXPECT_EQ(Log::summaryText(), before);

  // The check above would see a missing key: its lookup logs a warning.
  EXPECT_EQ(M("no_such_key_in_any_chunk"), "no_such_key_in_any_chunk_(non_localized)");
  // The search starts at the old summary's length, so only text added since then can match,
  // assuming the summary only grows.
  EXPECT_NE(Log::summaryText().find("Warning: unlocalized key no_such_key_in_any_chunk", before.size()),
            std::string::npos);
}

// check returns an empty string when the text's directives match the contract, and a description
// otherwise.
TEST_F(EnglishTexts, EveryTextKeepsItsPlaceholderContract) {
  for (int c = 1; c <= 3; ++c)
    for (const auto& e : message_contract::chunk(c))
      EXPECT_EQ(message_contract::check(M(e.key), e.directives), "") << e.key << ": " << M(e.key);
}

// The contract is the ordered list of every directive use, repeats included. A text matches only
// with the same kinds in the same order and count. Positional %N% and named #{...} fields count
// like %s. %d is not a known kind, and a bare percent sign is an error.
TEST(MessageContract, CheckFindsTextsThatDifferFromTheContract) {
  struct Case {
    const char* text;
    const char* directives;
    bool ok;
  };
  const Case cases[] = {
      {"plain", "", true},
      {"%s of %s", "%s %s", true},
      {"%s: %.2f Mb.", "%s %.2f", true},
      {"list %1% %2%; list %1%", "%1% %2% %1%", true},
      {"(#{selected} of #{total})", "#{selected} #{total}", true},
      {"%s of %s", "%s", false},          // one directive too many
      {"%s", "%s %s", false},             // one too few
      {"%.2f: %s", "%s %.2f", false},     // kinds swapped
      {"%d files", "%s", false},          // unknown kind
      {"100% done", "", false},           // literal percent sign
      {"list %1% %3%", "%1% %2% %3%", false},
      {"%2% of %1%", "%1% %2%", false},                  // the same positions, swapped
      {"list %1% %2%; list %1%", "%1% %2%", false},      // a use the contract lacks
      {"list %1% %2%; list %2%", "%1% %2% %1%", false},  // one line's value replaced
      {"(#{selected} of all)", "#{selected} #{total}", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(message_contract::check(c.text, c.directives).empty(), c.ok) << c.text << " / " << c.directives;
}

TEST_F(EnglishTexts, ExactTextsThatCallersRelyOn) {
  const std::pair<const char*, const char*> exact[] = {
      {"error_rep_none", ""},
      {"err_rc_param", "Unknown parameter in the rc file: "},
      {"Kitwright", "Korvu Installer"},
      {"progress_stage_init", "Korvu Installer was started"},
      {"err_lock_locked", "Korvu Installer is already running."},
      {"usage_cmd_prefix", "Usage: installer "},
      {"web_works_better", " works better with "},
      {"web_warn_server_or", ", or"},
      {"web_warn_server_end", "."},
      {"web_selfupgrade_autorefresh3", "."},
      {"err_installation_stopped", "Installation will not continue"},
      {"pkg_select_depend", "    \"%s\" from \"%s\""},
      {"err_pkg_downgrade", "Unable to downgrade '%s' package to version %s:\n  version %s is currently installed."},
      {"web_products_allready_installed", "You already have the latest product versions\n installed. Installation will not continue."},
      {"web_components_group_hint_selected", "(#{selected} of #{total} selected)"},
      {"wizard_legend_f_forward_skip_params", "(F) Go forward and skip parameters specification"},
      {"options_page_body2", "Parameters for %s components require specification.\n"},
      {"err_src_args", "Incorrect specification of an additional source: '%s'"},
  };
  // Every text is compared byte for byte, including trailing blanks and embedded line ends.
  for (const auto& e : exact) EXPECT_EQ(M(e.first), e.second) << e.first;

  // Texts joined with a value or another text keep their separating ends.
  struct Ends {
    // Each text must begin with prefix and end with suffix; an empty string checks nothing at that
    // end.
    const char* key;
    const char* prefix;
    const char* suffix;
  };
  const Ends ends[] = {
      {"download_file", "", " "},
      {"mu_patching_file", "", " "},
      {"mu_executing", "", "     "},
      {"install_remove", "", " "},
      {"install_install_package", "", " "},
      {"err_read_prodsinfo", "", " "},
      {"err_chk_md5", "", " "},
      {"read_dir_pkglist", "", " "},
      {"err_get_free_space", "", ": "},
      {"err_self_upgrade_failed", "", ": "},
      {"err_installation_stopped_apt_error", "", ":"},
      {"options_page_body1", " ", "\n"},
      {"releases_upgrade_request2", " installed.", ""},
      {"web_instead_of", "", " "},
      {"web_install_product_legend1", "", " "},
      {"web_required_preferences", " ", ""},
      {"web_mirror_url", "", " "},
      {"web_local_path", "", " "},
      {"err_examine_stopped", "\n ", ""},
      {"err_unkn_arg", "", "\n"},
      {"err_no_space2", "", "\n"},
      {"err_bad_semnum", "", ".."},
      {"err_stopped_by_user", "", " "},
      {"err_cmd_upgrade_no_smth", "", " "},
      {"err_opt_selector_no_match", "", " "},
      {"err_opt_selector_ambigous", "", " "},
      {"err_opt_selector_multiple_prod_ids", "", " "},
      {"err_opt_selector_multiple_rel_ids", "", " "},
      {"err_opt_selector_multiple_versions", "", " "},
      {"err_opt_selector_rel_id_and_version", "", " "},
      {"hello_page_body", "------ IMPORTANT ------\n\n", "\n"},
      {"usage_end", "See 'installer help' for information on a command-based interface.\n", "\n"},
  };
  for (const Ends& e : ends) {
    const std::string& t = M(e.key);
    EXPECT_EQ(t.compare(0, std::string(e.prefix).size(), e.prefix), 0) << e.key << ": " << t;
    // The size test runs first, so a text shorter than its suffix fails without t.size() -
    // suffix.size() wrapping around.
    EXPECT_TRUE(t.size() >= std::string(e.suffix).size() &&
                t.compare(t.size() - std::string(e.suffix).size(), std::string::npos, e.suffix) == 0)
        << e.key << ": " << t;
  }
  // err_bad_semnum already ends in ".."; this rules out a third dot before them.
  EXPECT_NE(M("err_bad_semnum").substr(M("err_bad_semnum").size() - 3), "...");
}

// These texts must contain a backslash followed by "n", not a real line end, and contain no real
// line end anywhere.
TEST_F(EnglishTexts, CancelConfirmationsKeepTheirLiteralBackslashN) {
  for (const char* key : {"web_iup_cancel_confirm", "web_install_cancel_confirm", "web_ac_cancel_confirm",
                          "web_uc_cancel_confirm"}) {
    const std::string& t = M(key);
    EXPECT_NE(t.find("\\nCancel anyway?"), std::string::npos) << key;
    EXPECT_EQ(t.find('\n'), std::string::npos) << key;
  }
}

// Every key of a group must return exactly the same text as the group's first key.
TEST_F(EnglishTexts, KeysThatShareOneText) {
  const std::vector<std::vector<const char*>> groups = {
      {"web_iup_cancel_confirm", "web_install_cancel_confirm"},
      {"web_caption", "web_intro2", "Kitwright"},
      {"err_deps_nochance", "err_bad_deps"},
      {"err_repodata_sync", "err_repodata_sync2"},
      {"err_ungzip_repodata_primary", "err_ungzip_repodata_filelist"},
      {"err_inf3_parse", "err_config_parse"},
      {"err_deb_inst_exec", "err_inst_rpms_cmd_exec", "err_exec_shpkg"},
      {"err_inst_rpms_cmd", "err_rpmtrans_failed", "err_rpmtrans_err"},
      {"err_sysrelease", "err_sysrelease2"},
      {"err_qvag_badans", "err_qvag_emptydta", "err_qvag_emptysys", "err_qvag_parseans", "err_qvag_unknans"},
  };
  for (const auto& g : groups)
    for (const char* key : g) EXPECT_EQ(M(key), M(g[0])) << key << " vs " << g[0];
}

// Joined and filled texts read as whole sentences. %.2f prints 1.5 as "1.50" and 2.0 as "2.00".
TEST_F(EnglishTexts, JoinedAndFilledTextsReadAsOneMessage) {
  EXPECT_EQ(M("releases_upgrade_request1") + "12.5.30" + M("releases_upgrade_request2"),
            "You have the product version 12.5.30 installed.\nDo you want to upgrade it?");
  EXPECT_EQ((MessageFormat(M("diskspace_page_need_free")) % 1.5).str(), "You need to free up 1.50 Mb.\n");
  EXPECT_EQ((MessageFormat(M("diskspace_page_dir_required")) % "/usr" % 2.0).str(), "/usr: 2.00 Mb.\n");
  // The expected text is 42 bytes long, so only the start of the filled warning is checked and the
  // text may continue.
  EXPECT_EQ((MessageFormat(M("ignored_hostname_chk")) % "bad host").str().substr(0, 42),
            "Warning: Host name check failed.\nbad host\n");

  // err_downgrade has 16 lines. Each whitespace-only line must be exactly one blank, and there
  // must be three of them.
  const std::vector<std::string> downgrade = linesOf(M("err_downgrade"));
  EXPECT_EQ(downgrade.size(), 16u);
  int blankLines = 0;
  for (const auto& l : downgrade)
    if (l.find_first_not_of(' ') == std::string::npos) {
      EXPECT_EQ(l, " ");
      ++blankLines;
    }
  EXPECT_EQ(blankLines, 3);
  EXPECT_NE(M("err_downgrade").find("ADDITIONAL_SOURCE=\""), std::string::npos);
}

// The legacy usage page, in the order the driver prints it.
const char* const legacySections[] = {
    "usage_header", "usage_install",  "usage_remove", "usage_upgrade",    "usage_selectors", "usage_list",
    "usage_feedback", "usage_download", "usage_proxy", "usage_override", "usage_no_warn",   "usage_automation",
    "usage_web",    "usage_console",  "usage_obsolete", "usage_logging", "usage_help",      "usage_end"};

// The concatenated page may never contain two empty lines in a row. Each inner section must end in
// "\n\n" and open with a line of one blank, a capital, and text up to a colon.
TEST_F(EnglishTexts, LegacyUsageSectionsPrintBackToBack) {
  std::string page;
  for (const char* key : legacySections) page += M(key);
  // Each section brings its own trailing empty line and nothing more.
  EXPECT_EQ(page.find("\n\n\n"), std::string::npos);
  // The character before the final one must not be a line end, so usage_end ends with exactly one
  // line end.
  EXPECT_EQ(page.substr(page.size() - 2, 1).find('\n'), std::string::npos) << "usage_end ends with one line end";
  EXPECT_EQ(page.back(), '\n');
  EXPECT_EQ(page.compare(0, M("usage_header").size(), M("usage_header")), 0);
  EXPECT_EQ(M("usage_header").substr(M("usage_header").size() - 2), "\n\n");

  for (const char* key : legacySections) {
    std::string k = key;
    if (k == "usage_header" || k == "usage_end") continue;
    const std::string& t = M(key);
    // At least three bytes, so the two-byte suffix test and the first line below exist.
    ASSERT_GE(t.size(), 3u) << key;
    EXPECT_EQ(t.substr(t.size() - 2), "\n\n") << key;
    const std::vector<std::string> lines = linesOf(t);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(" [A-Z][^:]*:"))) << key << ": " << lines[0];
    for (size_t i = 1; i < lines.size(); ++i) {
      const std::string& l = lines[i];
      // Lines are limited to 82 bytes. Empty lines and lines indented by 25 blanks are description
      // continuations.
      EXPECT_LE(l.size(), 82u) << key << ": " << l;
      if (l.empty() || l.compare(0, 25, std::string(25, ' ')) == 0) continue;
      ASSERT_EQ(l.compare(0, 6, "    --"), 0) << key << ": " << l;
      // An option with its argument of at most 19 characters has its
      // description on the same line, starting at column 26.
      size_t gap = l.find("  ", 4);
      if (gap == std::string::npos) {
        // A longer option (or one of several names ending with ",") stands
        // alone; its description follows on the next lines.
        ASSERT_LT(i + 1, lines.size()) << key;
        const std::string& next = lines[i + 1];
        if (l.back() != ',') {
          EXPECT_EQ(next.find_first_not_of(' '), 25u) << key << ": " << l;
        }
        continue;
      }
      // gap - 4 is the option's own length; 19 characters at most leave room for two blanks before
      // column 26.
      EXPECT_LE(gap - 4, 19u) << key << ": " << l;
      EXPECT_EQ(l.find_first_not_of(' ', gap), 25u) << key << ": " << l;
    }
  }
}

// The joined help keys are filled with the product id, version and release id as %1%, %2% and %3%.
// A leftover '%' would mean a directive the examples do not cover.
TEST_F(EnglishTexts, HelpExamplesAreTheProjectsOwn) {
  // The command help, joined and filled as the driver does it.
  auto help = [](std::vector<const char*> keys) {
    std::string text = M(keys[0]);
    for (size_t i = 1; i < keys.size(); ++i) text += (i == 1 ? "\n\n" : "\n") + M(keys[i]);
    boost::format f;
    // Too many arguments is ignored, since not every help text uses all three values. Any other
    // formatting error still throws.
    f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
    f.parse(text);
    // The arguments are passed in a fixed order, so the texts must use %1% for the product, %2%
    // for the version and %3% for the release.
    return (f % help_examples::productId % help_examples::version % help_examples::releaseId).str();
  };
  const std::string list = help({"usage_cmd_list", "usage_selector", "usage_cmd_list_tail"});
  const std::string install = help({"usage_cmd_install", "usage_components", "usage_selector", "usage_cmd_install_tail"});
  const std::string update = help({"usage_cmd_update", "usage_product", "usage_cmd_update_tail"});
  const std::string upgrade = help({"usage_cmd_upgrade", "usage_selector", "usage_cmd_upgrade_tail"});
  const std::string add = help({"usage_cmd_add", "usage_components", "usage_product", "usage_cmd_add_remove_tail"});
  for (const std::string* t : {&list, &install, &update, &upgrade, &add})
    EXPECT_EQ(t->find('%'), std::string::npos) << *t;
  EXPECT_NE(list.find("    list korvu 12.5.30\n"), std::string::npos);
  EXPECT_NE(list.find("    list KORVU_12_5_30 --presets\n"), std::string::npos);
  EXPECT_NE(install.find("    install KORVU_12_5_30 --preset Full --without java horde\n"), std::string::npos);
  EXPECT_NE(update.find("(applicable only to the 'korvu' product)"), std::string::npos);
  EXPECT_NE(upgrade.find("  release ID,       e.g. 'KORVU_12_5_30'\n"), std::string::npos);
  EXPECT_NE(add.find("PRODUCT is a product ID selector, e.g. 'korvu'.\n"), std::string::npos);

  // The legacy page names the same release; no other release id or version
  // appears in any help text.
  EXPECT_NE(M("usage_install").find(help_examples::releaseId), std::string::npos);
  EXPECT_NE(M("usage_install").find(help_examples::version), std::string::npos);
  EXPECT_NE(M("usage_upgrade").find(help_examples::releaseId), std::string::npos);
  EXPECT_NE(M("usage_automation").find(std::string("--select-product-id ") + help_examples::productId),
            std::string::npos);
  // Any other release id or dotted version in a usage_ text of chunk 1 fails, because every match
  // must equal the example value.
  const std::regex releaseId("\\b[A-Z]+_\\d+_\\d+_\\d+\\b"), version("\\b\\d+\\.\\d+\\.\\d+\\b");
  for (const auto& e : message_contract::chunk(1)) {
    if (std::string(e.key).compare(0, 6, "usage_") != 0) continue;
    const std::string& t = M(e.key);
    for (std::sregex_iterator i(t.begin(), t.end(), releaseId), end; i != end; ++i)
      EXPECT_EQ(i->str(), help_examples::releaseId) << e.key;
    for (std::sregex_iterator i(t.begin(), t.end(), version), end; i != end; ++i)
      EXPECT_EQ(i->str(), help_examples::version) << e.key;
  }
}

TEST_F(EnglishTexts, WebAddressesAreNeutral) {
  // The host runs from the scheme up to a slash, whitespace, quote, angle bracket, comma or
  // closing parenthesis.
  const std::regex address("([a-z]+)://([^/\\s\"'<>,)]*)");
  int seen = 0;
  for (int c = 1; c <= 3; ++c) {
    for (const auto& e : message_contract::chunk(c)) {
      const std::string& t = M(e.key);
      for (std::sregex_iterator i(t.begin(), t.end(), address), end; i != end; ++i) {
        // The form that err_not_url describes, and the file URLs of this
        // server that err_source_file_host lists.
        if ((*i)[1] == "protocol" || (*i)[1] == "file") continue;
        const std::string host = (*i)[2];
        ++seen;
        // A bare ".example.com" is 12 bytes, so the size test requires a label before it.
        EXPECT_TRUE(host == "example.com" ||
                    (host.size() > 12 && host.compare(host.size() - 12, 12, ".example.com") == 0))
            << e.key << ": " << i->str();
      }
      EXPECT_EQ(t.find("www."), t.find("www.example.com")) << e.key;
    }
  }
  // At least eight web addresses must be counted, so the check does not pass vacuously.
  EXPECT_GE(seen, 8);  // the terms, downloads, knowledge base and policy addresses
}

}  // namespace
