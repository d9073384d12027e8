// The Spanish, Italian, French and Brazilian Portuguese catalogues as their callers meet them: the
// locale names that select them, the joined help texts, the download line and
// the texts exported for review.
#include <gtest/gtest.h>

#include <boost/format.hpp>
#include <cstdlib>

#include "LocaleRules.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ProgressValueRender.h"
#include "foundation/SysUtils.h"
#include "messages/HelpExamples.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"

namespace {

const std::string& M(const char* key) { return Messages::getMessage(key); }

struct Switched {
  const char* name;  // as the web login passes it
  const char* webContinue;
};
// kExported differs from kLocales only by adding pt_BR, which only the export test uses.
const Switched kLocales[] = {{"es_ES", "Continuar"}, {"it_IT", "Continua"}, {"fr_FR", "Continuer"}};
const Switched kExported[] = {{"es_ES", "Continuar"}, {"it_IT", "Continua"}, {"fr_FR", "Continuer"}, {"pt_BR", "Continuar"}};

class Translations : public ::testing::Test {
 protected:
  // The locale is reset after each test so that no catalogue leaks into the next one.
  void TearDown() override { Messages::setLocale("en_US"); }
};

KW_TEST_CHILD(FirstText) {
  // These are the two named values the parent reads back with childValue.
  test_support::printChildValue("continue", Messages::getMessage("web_continue"));
  test_support::printChildValue("locale", Messages::getLocale());
}

TEST_F(Translations, TheEnvironmentsLocaleSelectsTheTextsFromTheFirstOne) {
  struct Row {
    std::vector<std::string> env;
    const char* needs;
    const char* locale;
    const char* text;
  };
  // The Italian row sets LANG to German and LC_ALL to Italian, and Italian is expected, so LC_ALL
  // decides. The needs column names the locale that must be installed for the row to run.
  const Row rows[] = {
      {{"LANG=es_ES.UTF-8"}, "es_ES.UTF-8", "es_ES.UTF-8", "Continuar"},
      {{"LANG=de_DE.UTF-8", "LC_ALL=it_IT.UTF-8"}, "it_IT.UTF-8", "it_IT.UTF-8", "Continua"},
      {{"LANG=fr_FR.UTF-8"}, "fr_FR.UTF-8", "fr_FR.UTF-8", "Continuer"},
      // The code set spelt as the system spells it is the same.
      {{"LANG=es_ES.utf8"}, "es_ES.UTF-8", "es_ES.UTF-8", "Continuar"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.env.back());
    if (!test_support::localeExists(r.needs)) {
      std::printf("skipped: locale %s is not generated (scripts/setup.sh makes it)\n", r.needs);
      continue;
    }
    auto c = test_support::runChild("FirstText", r.env);
    ASSERT_EQ(c.status, 0) << c.out;
    EXPECT_EQ(test_support::childValue(c.out, "locale"), r.locale);
    EXPECT_EQ(test_support::childValue(c.out, "continue"), r.text);
  }
}

TEST_F(Translations, SetLocaleNormalisesTheCodeSetAndAHyphen) {
  const std::pair<const char*, const char*> rows[] = {
      {"es-ES", "es_ES.UTF-8"},    {"es_ES", "es_ES.UTF-8"},          {"it_IT", "it_IT.UTF-8"},
      {"fr-FR", "fr_FR.UTF-8"},    {"es_ES.ISO-8859-1", "en_US"},     {"es_ES.utf8", "es_ES.UTF-8"},
      {"es_es.UTF-8", "en_US"},
  };
  for (const auto& r : rows) {
    Messages::setLocale(r.first);
    EXPECT_EQ(Messages::getLocale(), r.second) << r.first;
  }
  // setLocale also exports the normalised name to both LC_ALL and LANG.
  Messages::setLocale("es-ES");
  EXPECT_EQ(getEnv("LC_ALL"), "es_ES.UTF-8");
  EXPECT_EQ(getEnv("LANG"), "es_ES.UTF-8");
  EXPECT_EQ(M("web_continue"), "Continuar");
}

TEST_F(Translations, SwitchingBackAndForthGivesTheTextsOfOneBuild) {
  // This is a Spanish catalogue built once on its own. After switching from Spanish to Italian and
  // back, every key of the three chunks must give the same text as this fresh build.
  Messages::messages_rep once("es_ES.UTF-8");
  Messages::setLocale("es_ES");
  Messages::setLocale("it_IT");
  EXPECT_EQ(M("err_rc_param"), "Parametro non noto nel file rc: ");
  Messages::setLocale("es_ES");
  for (int c = 1; c <= 3; ++c) {
    for (const auto& e : message_contract::chunk(c)) {
      bool missing = false;
      EXPECT_EQ(M(e.key), once.getMessage(e.key, &missing)) << e.key;
    }
  }
}

TEST_F(Translations, ErrRcParamShowsTheErrorTablesText) {
  const std::pair<const char*, const char*> rows[] = {
      {"es_ES", "Parámetro desconocido en el archivo rc: "},
      {"it_IT", "Parametro non noto nel file rc: "},
      {"fr_FR", "Paramètre inconnu dans le fichier rc\u00A0: "},
  };
  for (const auto& r : rows) {
    Messages::setLocale(r.first);
    EXPECT_EQ(M("err_rc_param"), r.second) << r.first;
    // error_rep_none is empty in each of these catalogues.
    EXPECT_EQ(M("error_rep_none"), "") << r.first;
  }
}

// The description of one command, joined and filled as the command help does:
// three values always, the check for surplus ones off.
std::string commandHelp(const std::vector<const char*>& keys) {
  std::string text;
  for (size_t i = 0; i < keys.size(); ++i) {
    text += M(keys[i]);
    // The first text is followed by an empty line and each later one by a single line feed, as the
    // command help lays them out.
    text += i == 0 ? "\n\n" : "\n";
  }
  boost::format f(text);
  // Every error bit stays on except the one for surplus arguments. A text that uses only %1% still
  // takes all three values, while too few or a malformed directive still throws.
  f.exceptions(boost::io::all_error_bits ^ boost::io::too_many_args_bit);
  // The values fill positions 1, 2 and 3 in this order: product id, version, release id.
  f % help_examples::productId % help_examples::version % help_examples::releaseId;
  return f.str();
}

TEST_F(Translations, CommandHelpFormatsWithTheExampleValues) {
  for (const Switched& l : kLocales) {
    SCOPED_TRACE(l.name);
    Messages::setLocale(l.name);
    std::string upgrade, add, update, install, list;
    // ASSERT_NO_THROW stops the locale at the first text whose format directives do not fit the
    // three values.
    ASSERT_NO_THROW(upgrade = commandHelp({"usage_cmd_upgrade", "usage_selector", "usage_cmd_upgrade_tail"}));
    ASSERT_NO_THROW(add = commandHelp({"usage_cmd_add", "usage_components", "usage_product", "usage_cmd_add_remove_tail"}));
    ASSERT_NO_THROW(update = commandHelp({"usage_cmd_update", "usage_product", "usage_cmd_update_tail"}));
    ASSERT_NO_THROW(install = commandHelp({"usage_cmd_install", "usage_components", "usage_selector", "usage_cmd_install_tail"}));
    ASSERT_NO_THROW(list = commandHelp({"usage_cmd_list", "usage_selector", "usage_cmd_list_tail"}));
    EXPECT_NE(upgrade.find("upgrade korvu 12.5.30\n"), std::string::npos) << upgrade;
    EXPECT_NE(upgrade.find("upgrade KORVU_12_5_30\n"), std::string::npos) << upgrade;
    EXPECT_NE(upgrade.find("upgrade korvu stable\n"), std::string::npos) << upgrade;
    EXPECT_NE(add.find("'korvu'"), std::string::npos) << add;
    EXPECT_NE(update.find("update korvu --repatch\n"), std::string::npos) << update;
    EXPECT_NE(list.find("list KORVU_12_5_30 --presets\n"), std::string::npos) << list;
    // A '%' left in any result means a directive went unfilled or a literal percent slipped
    // through.
    for (const std::string* s : {&upgrade, &add, &update, &install, &list})
      EXPECT_EQ(s->find('%'), std::string::npos) << *s;
  }
}

TEST_F(Translations, ARetriedDownloadLineOfTheSecondOfFiveFiles) {
  const std::pair<const char*, const char*> rows[] = {
      {"es_ES", "Descargando archivo (2 de 5) b.rpm (reintento 2 de 3): 0%\n"},
      {"it_IT", "Download in corso del file (2 di 5) b.rpm (tentativo 2 di 3): 0%\n"},
      {"fr_FR", "Téléchargement du fichier (2 sur 5) b.rpm (essai 2 sur 3): 0%\n"},
  };
  for (const auto& r : rows) {
    Messages::setLocale(r.first);
    Log::inPlaceConsole = false;
    Log::consoleLevel = 0;
    auto renderer = DownloadProgressRenderer::create();
    // With 5 files and the value 1, the line reads "(2 … 5)", so the file number shown is the
    // value plus one.
    auto files = std::make_shared<ProgressCounter>(5);
    files->value = 1;
    renderer->observeFiles(files);
    testing::internal::CaptureStderr();
    {
      DownloadProgressRenderer::DownloadScope scope(renderer, "b.rpm");
      renderer->quiet = false;
      auto bytes = std::make_shared<ProgressCounter>(0);
      // The retry counter shows its value and maximum as they are, so 2 of 3 reads "2 … 3".
      auto retries = std::make_shared<ProgressCounter>(3);
      retries->value = 2;
      // No byte is ever notified, so the only output is the starting 0% line, ended by a line feed
      // because in-place output is off.
      renderer->observeDownload(bytes, retries);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), r.second) << r.first;
  }
}

// ---- Brazilian Portuguese and the checks every locale shares (Dutch, Russian and Chinese too)

const char* const kAllTranslated[] = {"es_ES", "it_IT", "fr_FR", "pt_BR", "nl_NL", "ru_RU", "zh_CN", "zh_TW"};

// The legacy option help, printed as the driver prints it: the blocks back to
// back.  Each block's heading must start a line of its own.
TEST_F(Translations, OptionHelpBlocksStartTheirHeadingsOnTheirOwnLines) {
  const char* const order[] = {"usage_header",   "usage_install",  "usage_remove",     "usage_upgrade",
                               "usage_selectors", "usage_list",    "usage_feedback",   "usage_download",
                               "usage_proxy",    "usage_override", "usage_no_warn",    "usage_automation",
                               "usage_web",      "usage_console",  "usage_obsolete",   "usage_logging",
                               "usage_help",     "usage_end"};
  for (const char* l : kAllTranslated) {
    Messages::setLocale(l);
    std::string help;
    for (const char* key : order) {
      const std::string& block = M(key);
      // Before the first block there is no text yet, and usage_end is exempt. Every other block
      // must find the text so far ending in an empty line.
      if (key != order[0] && key != order[17]) {
        ASSERT_FALSE(help.empty());
        EXPECT_EQ(help.back(), '\n') << l << ": the block before " << key << " leaves its heading mid-line";
        EXPECT_EQ(help.compare(help.size() - 2, 2, "\n\n"), 0) << l << ": no empty line before " << key;
      }
      help += block;
    }
  }
}

TEST_F(Translations, BrazilianPortugueseNamesAndTheUpdateHelp) {
  // The hyphen form is accepted here as well, and it is exported to LC_ALL.
  Messages::setLocale("pt-BR");
  EXPECT_EQ(Messages::getLocale(), "pt_BR.UTF-8");
  EXPECT_EQ(getEnv("LC_ALL"), "pt_BR.UTF-8");
  EXPECT_EQ(M("Kitwright"), "Instalador do Korvu");
  // This key has the English text in the Brazilian catalogue.
  EXPECT_EQ(M("web_back"), "Back");
  std::string update = commandHelp({"usage_cmd_update", "usage_product", "usage_cmd_update_tail"});
  // In this locale the bare update example line ends with a tab before its line feed.
  EXPECT_NE(update.find("update korvu\t\n"), std::string::npos) << update;
  EXPECT_NE(update.find("update korvu --repatch"), std::string::npos) << update;
  Messages::setLocale("pt_BR.utf8");
  EXPECT_EQ(Messages::getLocale(), "pt_BR.UTF-8");
  // A lower-case country is rejected, as in the other locales.
  Messages::setLocale("pt_br.UTF-8");
  EXPECT_EQ(Messages::getLocale(), "en_US");
}

TEST_F(Translations, TheEnvironmentSelectsBrazilianPortuguese) {
  if (!test_support::localeExists("pt_BR.UTF-8")) GTEST_SKIP() << "locale pt_BR.UTF-8 is not generated";
  auto c = test_support::runChild("FirstText", {"LANG=pt_BR.UTF-8"});
  ASSERT_EQ(c.status, 0) << c.out;
  EXPECT_EQ(test_support::childValue(c.out, "locale"), "pt_BR.UTF-8");
  EXPECT_EQ(test_support::childValue(c.out, "continue"), "Continuar");
}

// Internal errors name the source file and line of the failed check, as the
// English texts do: support looks them up there.
TEST_F(Translations, InternalErrorsNameTheEnglishSourceFileAndLine) {
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"err_empty_version", {"Version", "91"}},       {"err_unkn_pkgtype", {"Installer", "251"}},
      {"err_unkn_pkgsys", {"Installer", "144"}},      {"err_undef_wmode", {"main", "348"}},
      {"err_no_cm", {"SourceSysStd", "36"}},          {"err_bad_match_arg", {"Regexp:match()", "31"}},
      {"err_component_not_resolved", {"component.h", "47"}}, {"err_bad_semnum", {"Lock", ".."}},
      {"err_no_debpartver", {"DebVersion", "&lt;line number&gt;"}},
  };
  // The English texts are checked first, so a failure here points at the rows rather than at a
  // translation.
  Messages::setLocale("en_US");
  for (const auto& r : rows)
    for (const char* part : r.second) ASSERT_NE(M(r.first).find(part), std::string::npos) << r.first;
  for (const char* l : kAllTranslated) {
    Messages::setLocale(l);
    for (const auto& r : rows)
      for (const char* part : r.second)
        EXPECT_NE(M(r.first).find(part), std::string::npos) << l << ": " << r.first << " lacks " << part;
  }
}

// The system's own limits read as in English: the web installer's 30 minutes,
// the priority range of an additional source and the tools' minimum versions.
TEST_F(Translations, TheSystemsLimitsStayAsEnglish) {
  const std::pair<const char*, std::vector<const char*>> rows[] = {
      {"web_progress_inactivity", {"30"}},
      {"err_src_priority", {"1", "999"}},
      {"err_downgrade", {"999"}},
      {"err_yum_version_unsupported", {"3.2.22"}},
      {"err_zypper_version_unsupported", {"0.11.6"}},
  };
  for (const char* l : kAllTranslated) {
    Messages::setLocale(l);
    for (const auto& r : rows)
      for (const char* number : r.second)
        EXPECT_NE(M(r.first).find(number), std::string::npos) << l << ": " << r.first << " lacks " << number;
  }
}

// ---- The review exports ----------------------------------------------------

std::string tool(const std::string& args) { return std::string(KW_BIN_DIR) + "/kw-messages " + args; }

TEST(KwMessagesExports, PoFilesPassMsgfmtAndDumpsAreUtf8) {
  if (std::system("msgfmt --version >/dev/null 2>&1") != 0) GTEST_SKIP() << "gettext is not installed";
  for (const Switched& l : kExported) {
    // Success is read from the marker echoed only when msgfmt succeeds, not from the status of the
    // whole command.
    auto po = test_support::runTool(tool(std::string("po ") + l.name) + " | msgfmt -c -o /dev/null - && echo PO-OK");
    EXPECT_NE(po.out.find("PO-OK"), std::string::npos) << l.name << ":\n" << po.out;
    // The dump is piped through iconv from UTF-8 to UTF-8, which fails on invalid bytes, so the
    // marker appears only for valid text.
    auto dump = test_support::runTool(tool(std::string("dump ") + l.name) + " | iconv -f UTF-8 -t UTF-8 >/dev/null && echo UTF8-OK");
    EXPECT_NE(dump.out.find("UTF8-OK"), std::string::npos) << l.name << ":\n" << dump.out;
  }
}

TEST(KwMessagesExports, DumpShowsEveryKeyOfTheEnglishChunksWithEscapes) {
  // The tool accepts the hyphenated locale name.
  auto dump = test_support::runTool(tool("dump es-ES"));
  ASSERT_EQ(dump.status, 0) << dump.out;
  size_t lines = 0;
  // Each dump line ends in one line feed, so a line feed inside a text must be escaped, or the
  // count would exceed the number of keys.
  for (char c : dump.out) lines += c == '\n';
  EXPECT_EQ(lines, message_contract::chunk1.size() + message_contract::chunk2.size() + message_contract::chunk3.size());
  // A dump line is the chunk number, the key and the text, separated by tabs.
  EXPECT_NE(dump.out.find("1\tyesno_retry\tEscriba Y para sí o N para no\n"), std::string::npos);
  EXPECT_NE(dump.out.find("2\tweb_uc_cancel_confirm\tLa actualización de los componentes no ha finalizado.\\\\n"),
            std::string::npos);
  // err_rc_param is listed in both chunk 3 and chunk 1, and each occurrence gets its own line.
  EXPECT_NE(dump.out.find("3\terr_rc_param\tParámetro desconocido en el archivo rc: \n"), std::string::npos);
  EXPECT_NE(dump.out.find("1\terr_rc_param\tParámetro desconocido en el archivo rc: \n"), std::string::npos);
  // A line feed inside a text shows as a backslash followed by n, while a backslash already in the
  // text is doubled, as the line above expects.
  EXPECT_NE(dump.out.find("3\terr_examine_stopped\t\\n Resuelva"), std::string::npos);
  auto po = test_support::runTool(tool("po it_IT"));
  // The PO entry marks boost-format, uses the key as msgctxt and the English text as msgid, and
  // keeps both placeholders in the translation.
  EXPECT_NE(po.out.find("#, boost-format\nmsgctxt \"download_total_progress\"\nmsgid \"(%s of %s) \"\n"
                        "msgstr \"(%s di %s) \"\n"),
            std::string::npos);
}

}  // namespace
