// The console toolkit of the wizard and its small dialogs on string streams:
// answer classification, key letters, line, password and typed questions,
// the end of input and Ctrl+C at every kind of read, the yes/no question, the
// prompt, the welcome and advanced-settings pages, and the factory.

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "driver/Options.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "support/TestSupport.h"
#include "textui/ConsoleSupport.h"
#include "textui/DlgAdvSettings.h"
#include "textui/DlgHello.h"
#include "textui/DlgInstTypes.h"
#include "textui/DlgMessage.h"
#include "textui/DlgPrompt.h"
#include "textui/DlgYesNo.h"
#include "textui/TextDialog.h"
#include "textui/TextDlgMaker.h"
#include "components/ComponentManager.h"

namespace {

using textui_test::Console;
using textui_test::header;

// Looks up the catalog text for a key, so the expected outputs follow the message catalog instead
// of repeating its wording.
std::string msg(const char* key) { return Messages::getMessage(key); }

// A read that an interrupt breaks: the handler records the request and the
// read returns without text.
struct InterruptedBuf : std::streambuf {
  // The stream calls this when it needs more characters: recording SIGINT first and then returning
  // eof makes the read end exactly as a Ctrl+C during the wait would.
  int_type underflow() override {
    setTerminationSignal(SIGINT);
    return traits_type::eof();
  }
};
// Installed as TextDialog::hiddenReader so hidden entry sees the same interrupt: it records SIGINT
// and returns false, meaning no text was read.
bool interruptedHidden(std::string&) {
  setTerminationSignal(SIGINT);
  return false;
}

// The error a call raises ("" when it returns).
std::string errorOf(const std::function<void()>& call, int* errorClass = nullptr) {
  // Only `error` is caught; any other exception leaves this function and fails the test. The class
  // is written back only when a pointer is given.
  try {
    call();
  } catch (const error& e) {
    if (errorClass) *errorClass = e.errorClass;
    return e.text();
  }
  return "";
}

// Key letters "F/q" with default 'F'. An empty line gives the default, one letter is upper-cased
// ('q' to 'Q'), and longer words give WORD_KEY. A line starting with a digit, sign or space takes
// the number path, where conversion stops at the first non-digit ("7x" gives 7, " f" gives 0). A
// value outside 32 bits gives -1: 4294967297 is 2^32 + 1, so a wrapped conversion would wrongly
// give 1.
TEST(ReadAnswer, ClassifiesEachLine) {
  struct Row {
    std::string line;
    int isNumber;
    int number;
    char key;
  };
  const std::vector<Row> rows = {
      {"", 0, 0, 'F'},
      {"q", 0, 0, 'Q'},
      {"F", 0, 0, 'F'},
      {"quit", 0, 0, TextDialog::WORD_KEY},
      {"ff", 0, 0, TextDialog::WORD_KEY},
      {"3", 1, 3, 0},
      {"-2", 1, -2, 0},
      {"99999999999999999999", 1, -1, 0},  // overflow of the conversion
      {"4294967297", 1, -1, 0},            // beyond 32 bits: never item 1
      {"2147483647", 1, 2147483647, 0},
      {"-2147483649", 1, -1, 0},
      {"7x", 1, 7, 0},
      {" f", 1, 0, 0},  // no trimming
      {" 12", 1, 12, 0},
      {"+5", 1, 5, 0},
  };
  for (const Row& row : rows) {
    // A fresh console per row keeps each output down to this one read's prompt.
    Console console(row.line + "\n");
    const TextDialog::Answer a = TextDialog::readAnswer("F/q", 'F');
    EXPECT_EQ(a.isNumber, row.isNumber) << "'" << row.line << "'";
    EXPECT_EQ(a.number, row.number) << "'" << row.line << "'";
    EXPECT_EQ(a.key, row.key) << "'" << row.line << "'";
    EXPECT_EQ(console.output(), " [F/q]: ");
  }
  // Empty key letters still upper-case the answer ('x' to 'X') but print no bracketed list.
  Console console("x\n");
  EXPECT_EQ(TextDialog::readAnswer("", 'B').key, 'X');
  EXPECT_EQ(console.output(), "");  // empty key letters print nothing
}

// With no items the leading default letter is dropped ("b/q"). One item appends "/1", and more
// items append the range "/1-n".
TEST(MakeKeys, NumbersFollowTheLetters) {
  struct Row {
    std::string keys;
    long items;
    std::string expected;
  };
  for (const Row& row : std::vector<Row>{{"F/b/q", 0, "b/q"},
                                         {"F/b/q", 1, "F/b/q/1"},
                                         {"F/b/q", 3, "F/b/q/1-3"},
                                         {"F/b/q/s", 12, "F/b/q/s/1-12"}})
    EXPECT_EQ(TextDialog::makeKeys(row.keys, row.items), row.expected) << row.items;
}

// An empty default prints a bare "Name: " and returns the empty line. A non-empty default is shown
// in brackets and returned for an empty line, while typed text replaces it.
TEST(LineQuestions, PromptAndDefault) {
  {
    Console console("\n");
    EXPECT_EQ(TextDialog::askString("Name", ""), "");
    EXPECT_EQ(console.output(), "Name: ");
  }
  {
    Console console("\nxyz\n");
    EXPECT_EQ(TextDialog::askString("Name", "abc"), "abc");
    EXPECT_EQ(TextDialog::askString("Name", "abc"), "xyz");
    EXPECT_EQ(console.output(), "Name [abc]: Name [abc]: ");
  }
  TextDlgMaker maker;
  for (const std::string& input : {std::string("\n"), std::string("typed\n")}) {
    Console console(input);
    // The answer stays empty until run, which stores either the default or the typed line and
    // returns DIALOG_DONE.
    std::unique_ptr<DlgPrompt> prompt(maker.makePrompt("Your name", "abc"));
    EXPECT_EQ(prompt->answer, "");
    EXPECT_EQ(prompt->run(), DIALOG_DONE);
    EXPECT_EQ(prompt->answer, input == "\n" ? "abc" : "typed");
    EXPECT_EQ(console.output(), "Your name [abc]: ");
  }
}

// Each typed question accepts exactly what grep -P -x accepts of its pattern.
TEST(TypedQuestions, AgreeWithGrep) {
  // The candidates sit at the edges of the patterns: missing parts, doubled separators, spaces, a
  // bare scheme, and dotted quads with too few parts or a part above 255.
  const std::vector<std::string> candidates = {
      "a@b", "@b", "a@", "ab", "a@b@c", "user@example.com", " @ ", "http://x/", "http://x", "ftp://host/path/f",
      "://x/", "a_b://h/", "h t://x/", "example.com", "example", ".com", "a.", "a..b", ".", "1.2.3.4", "1.2.3",
      "10.0.0.256", "host-1", "a b.c", "x://", "x:///"};
  test_support::TempDir dir;
  dir.write("candidates", [&] {
    std::string s;
    for (const std::string& c : candidates) s += c + "\n";
    return s;
  }());
  struct Kind {
    std::string name;
    std::string grepArgs;
    std::function<std::string(const std::string&)> ask;
    const char* refusedKey;
  };
  // Each kind pairs a grep pattern with the question that should agree with it and the message key
  // printed when an answer is refused.
  const std::vector<Kind> kinds = {
      {"email", "-e '.+@.+'", [](const std::string& q) { return TextDialog::askEmail(q, ""); }, "err_not_email"},
      {"url", "-e '\\w+://.+/.*'", [](const std::string& q) { return TextDialog::askUrl(q, ""); }, "err_not_url"},
      {"domain", "-e '.+(\\..+)+'", [](const std::string& q) { return TextDialog::askDomainName(q, ""); },
       "err_not_domain"},
      {"host", "-e '.+(\\..+)+|\\d+\\.\\d+\\.\\d+\\.\\d+'",
       [](const std::string& q) { return TextDialog::askHostName(q, ""); }, "err_not_hostname"},
  };
  for (const Kind& kind : kinds) {
    // LC_ALL=C keeps matching byte-wise and -x matches whole lines. Status 1 only means no line
    // matched, so it is accepted alongside 0.
    const test_support::ToolRun grep =
        test_support::runShell("LC_ALL=C grep -P -x " + kind.grepArgs + " " + dir.file("candidates"), false);
    ASSERT_TRUE(grep.status == 0 || grep.status == 1) << grep.out;
    std::set<std::string> accepted;
    std::string line;
    std::istringstream lines(grep.out);
    while (std::getline(lines, line)) accepted.insert(line);
    // Every pattern must accept at least one candidate, so the comparison covers both accepting
    // and refusing.
    EXPECT_FALSE(accepted.empty()) << kind.name;
    for (const std::string& c : candidates) {
      Console console(c + "\n");  // a refused answer is asked again and meets the end of input
      std::string answer;
      const std::string err = errorOf([&] { answer = kind.ask("Q"); });
      if (accepted.count(c)) {
        EXPECT_EQ(err, "") << kind.name << " '" << c << "'";
        EXPECT_EQ(answer, c);
      } else {
        // A refused answer prints "Q: ", the refusal message and "Q: " again. The repeated
        // question then meets the end of input, which raises the lost-session error.
        EXPECT_EQ(err, msg("err_user_lost") + "\n") << kind.name << " '" << c << "'";
        EXPECT_EQ(console.output(), "Q: " + msg(kind.refusedKey) + "\nQ: ") << kind.name << " '" << c << "'";
      }
    }
  }
  {
    Console console("\n");
    EXPECT_EQ(TextDialog::askEmail("Mail", "me@example.com"), "me@example.com");
    EXPECT_EQ(console.output(), "Mail [me@example.com]: ");
  }
  // The domain check is also callable without asking: it needs at least one dot with text on both
  // sides.
  EXPECT_TRUE(TextDialog::isDomainName("a.b"));
  EXPECT_FALSE(TextDialog::isDomainName("ab"));
}

TEST(TypedQuestions, NumbersPathsAndItems) {
  {
    // "12x" is refused with err_non_digit here, unlike readAnswer, which takes its leading digits.
    // "5000000000" exceeds 32 bits and gets the same message. INT32_MIN means no default, so no
    // brackets are shown and an empty line returns 0.
    Console console("12x\n5000000000\n-7\n\n");
    EXPECT_EQ(TextDialog::askInteger("Count", INT32_MIN), -7);
    EXPECT_EQ(TextDialog::askInteger("Count", INT32_MIN), 0);  // no default: 0
    EXPECT_EQ(console.output(), "Count: " + msg("err_non_digit") + "\nCount: " + msg("err_non_digit") +
                                    "\nCount: Count: ");
  }
  {
    // An empty line returns the default 4. For floats "abc" is refused, but "2.5kg" is taken as
    // 2.5. The default 1.5 is printed as "1.5".
    Console console("\nabc\n2.5kg\n");
    EXPECT_EQ(TextDialog::askInteger("Count", 4), 4);
    EXPECT_FLOAT_EQ(TextDialog::askFloat("Ratio", 1.5f), 2.5f);
    EXPECT_EQ(console.output(), "Count [4]: Ratio [1.5]: " + msg("err_not_float_number") + "\nRatio [1.5]: ");
  }
  {
    test_support::TempDir dir;
    Console console(dir.file("missing") + "\n" + dir.path() + "\n/nowhere\n");
    // With true a missing path is refused with wizard_no_such_file and the question repeats; with
    // false "/nowhere" is accepted unchecked.
    EXPECT_EQ(TextDialog::askPath("Dir", "", true), dir.path());
    EXPECT_EQ(TextDialog::askPath("Dir", "", false), "/nowhere");
    EXPECT_EQ(console.output(), "Dir: " + msg("wizard_no_such_file") + "\nDir: Dir: ");
  }
  {
    Console console("");
    // A single item is chosen as index 0 without printing or reading anything.
    EXPECT_EQ(TextDialog::selectItem("Pick", {"only"}, -1), 0);
    EXPECT_EQ(console.output(), "");
  }
  {
    // The list is redrawn before each attempt. "3" is out of range and "x" is not a number. The
    // empty line has no default (-1), so it is also refused. "2" then gives index 1 (zero-based).
    // The second call's default 0 takes the last empty line.
    Console console("3\nx\n\n2\n\n");
    EXPECT_EQ(TextDialog::selectItem("Pick", {"a", "b"}, -1), 1);
    EXPECT_EQ(TextDialog::selectItem("Pick", {"a", "b"}, 0), 0);
    const std::string list = "Pick\n1) a\n2) b\n" + msg("select_item_number");
    EXPECT_EQ(console.output(), list + msg("wizard_no_item_num") + "\n" + list + msg("err_non_digit") + "\n" + list +
                                    msg("wizard_no_item_num") + "\n" + list + list);
  }
}

TEST(PasswordQuestion, HiddenEntries) {
  const std::string retype = msg("retype_password");
  const std::string mismatch = msg("err_passwds_missmatch") + "\n";
  {
    // The second argument lists hidden entries in order. An empty entry returns the default, which
    // the prompt masks as "[***]", and no retype is asked.
    Console console("", {""});
    EXPECT_EQ(TextDialog::askPassword("Password", "abc"), "abc");  // no retype
    EXPECT_EQ(console.output(), "Password [***]: ");
  }
  {
    Console console("", {"secret", "secret"});
    EXPECT_EQ(TextDialog::askPassword("Password", ""), "secret");
    EXPECT_EQ(console.output(), "Password: " + retype);
  }
  {
    // "one" and "two" differ, so the mismatch message repeats the question. The empty entry, with
    // no default, asks again without a retype. "three" twice then succeeds.
    Console console("", {"one", "two", "", "three", "three"});
    EXPECT_EQ(TextDialog::askPassword("Password", ""), "three");
    EXPECT_EQ(console.output(), "Password: " + retype + mismatch + "Password: Password: " + retype);
  }
  // No text from hidden entry (no terminal, end of input) ends the question,
  // also where an empty entry would ask again.
  for (const std::deque<std::string>& entries : {std::deque<std::string>{}, std::deque<std::string>{"", ""},
                                                 std::deque<std::string>{"first"}}) {
    Console console("", entries);
    // The three cases end at the first entry, after empty entries, and at the retype.
    EXPECT_EQ(errorOf([] { TextDialog::askPassword("Password", ""); }), msg("err_user_lost") + "\n");
  }
}

// Yes and no are matched case-insensitively as the full word or its first letter. An empty line
// takes the default only when it is yes; with default no it gets yesno_retry. The bracket shows
// the default in capitals, and a newline comes before the question.
TEST(YesNo, Answers) {
  struct Row {
    bool defaultYes;
    std::string input;
    DialogResult result;
    std::string output;
  };
  const std::string retry = msg("yesno_retry");
  const std::vector<Row> rows = {
      {true, "\n", DIALOG_YES, "\nGo on? [Y/n]: "},
      {true, "YES\n", DIALOG_YES, "\nGo on? [Y/n]: "},
      {true, "Yes\n", DIALOG_YES, "\nGo on? [Y/n]: "},
      {true, "y\n", DIALOG_YES, "\nGo on? [Y/n]: "},
      {true, "N\n", DIALOG_NO, "\nGo on? [Y/n]: "},
      {true, "no\n", DIALOG_NO, "\nGo on? [Y/n]: "},
      {true, "maybe\ny\n", DIALOG_YES, "\nGo on? [Y/n]: " + retry + " [Y/n]: "},
      {false, "\nn\n", DIALOG_NO, "\nGo on? [y/n]: " + retry + " [y/n]: "},
      {false, "yes\n", DIALOG_YES, "\nGo on? [y/n]: "},
  };
  TextDlgMaker maker;
  for (const Row& row : rows) {
    Console console(row.input);
    std::unique_ptr<DlgYesNo> q(row.defaultYes ? maker.makeYesNoDefaultYes("Go on?")
                                               : maker.makeYesNoDefaultNo("Go on?"));
    EXPECT_EQ(q->defaultYes, row.defaultYes);
    EXPECT_EQ(q->question, "Go on?");
    EXPECT_EQ(q->run(), row.result) << row.input;
    EXPECT_EQ(console.output(), row.output) << row.input;
  }
}

// Every kind of read: the end of input raises the Ctrl+D error, and a
// termination recorded while waiting raises the cancellation, never the
// Ctrl+D error.
TEST(Reads, EndOfInputAndCancellation) {
  // Each dialog is built once and run in all three scenarios below.
  TextDlgMaker maker;
  std::unique_ptr<Dialog> hello(maker.makeHello());
  std::unique_ptr<Dialog> yes(maker.makeYesNoDefaultYes("Go?"));
  std::unique_ptr<Dialog> message(maker.makeMessage("Note"));
  std::unique_ptr<Dialog> prompt(maker.makePrompt("Name", "x"));
  std::unique_ptr<Dialog> settings(maker.makeAdvSettings("/srv/x", "/tmp", {}));
  ComponentManager manager;
  // One product with one type, so the types page reads input instead of going forward silently as
  // it does with an empty table.
  manager.instTypes.products.push_back({"p", "Product", {{"Typical", "", 0, {}}}});
  std::unique_ptr<Dialog> types(maker.makeInstTypes(manager));
  const std::vector<std::pair<std::string, std::function<void()>>> reads = {
      {"readAnswer", [] { TextDialog::readAnswer("F/q", 'F'); }},
      {"askString", [] { TextDialog::askString("Q", "d"); }},
      {"askPassword", [] { TextDialog::askPassword("Q", "d"); }},
      {"showMessage", [] { TextDialog::showMessage("text"); }},
      {"askInteger", [] { TextDialog::askInteger("Q", 1); }},
      {"askEmail", [] { TextDialog::askEmail("Q", ""); }},
      {"selectItem", [] { TextDialog::selectItem("Q", {"a", "b"}, 0); }},
      {"hello", [&] { hello->run(); }},
      {"yesno", [&] { yes->run(); }},
      {"message", [&] { message->run(); }},
      {"prompt", [&] { prompt->run(); }},
      {"advsettings", [&] { settings->run(); }},
      {"insttypes", [&] { types->run(); }},
  };
  for (const auto& read : reads) {
    {
      Console console("");
      int errorClass = 0;
      // Running out of input raises err_user_lost with class 4 from every kind of read.
      EXPECT_EQ(errorOf(read.second, &errorClass), msg("err_user_lost") + "\n") << read.first;
      EXPECT_EQ(errorClass, 4) << read.first;
    }
    {
      Console console("");
      // Both the plain stream and hidden entry are made to see the interrupt. The cancellation
      // raises class 2 and leaves std::cin usable.
      InterruptedBuf interrupted;
      std::cin.rdbuf(&interrupted);
      TextDialog::hiddenReader = &interruptedHidden;
      int errorClass = 0;
      EXPECT_EQ(errorOf(read.second, &errorClass), msg("user_canceled") + "\n") << read.first;
      EXPECT_EQ(errorClass, 2) << read.first;
      EXPECT_TRUE(wasTerminated());
      EXPECT_TRUE(std::cin.good()) << read.first;  // the stream's error state was cleared
    }
    {
      // A request recorded before the read ends it before it waits.
      Console console("unread\n", {"unread"});
      setTerminationSignal(SIGINT);
      EXPECT_EQ(errorOf(read.second), msg("user_canceled") + "\n") << read.first;
      // The untouched rest shows nothing was consumed before the cancellation.
      EXPECT_EQ(console.rest(), "unread\n") << read.first;
    }
  }
}

TEST(Screens, HeaderWithoutClearing) {
  Console console("");
  TextDialog::showHeader("Title");
  // Without clearing, the header is five blank lines, the title, a rule of 79 '=' and a blank
  // line.
  EXPECT_EQ(console.output(), "\n\n\n\n\nTitle\n" + std::string(79, '=') + "\n\n");
}

TEST(Screens, WelcomePage) {
  TextDlgMaker maker;
  std::unique_ptr<Dialog> hello(maker.makeHello());
  const std::string page = header(msg("hello_page_hdr")) + msg("hello_page_body") + "\n" +
                           msg("wizard_legend_header") + "\n" + msg("wizard_legend_f_forward") + "\n" +
                           msg("wizard_legend_q_quit") + "\n\n" + msg("wizard_prompt_action");
  {
    // 'b' is not a key of this page, so only the retry prompt follows without redrawing. 'n' is
    // then accepted as forward.
    Console console("b\nn\n");
    EXPECT_EQ(hello->run(), DIALOG_FORWARD);
    EXPECT_EQ(console.output(), page + " [F/q]: " + msg("wizard_prompt_action_retry") + " [F/q]: ");
  }
  {
    Console console("q\n");
    EXPECT_EQ(hello->run(), DIALOG_QUIT);
  }
  {
    Console console("\n");
    EXPECT_EQ(hello->run(), DIALOG_FORWARD);
  }
}

TEST(Screens, AdvancedSettings) {
  // The page ends with the config file, taken as the last rc-file candidate.
  const std::string tail = "\n" + msg("settings_page_body") + "\n" + msg("settings_page_cfg") +
                           Options::rcFileCandidates().back() + "\n\n" + msg("wizard_legend_header") + "\n";
  const std::string retries = msg("settings_download_retries") + std::to_string(Options::get().downloadRetryCount) + "\n";
  const std::string top = header(msg("settings_page_hdr")) + msg("wizard_current_settings") + "\n" +
                          msg("source_product_source");
  const std::string legend = msg("wizard_legend_b_back") + "\n" + msg("wizard_legend_q_quit") + "\n\n" +
                             msg("wizard_prompt_action") + " [B/q]: ";
  struct Row {
    std::string source;
    Downloader::Proxy proxy;
    std::string middle;
  };
  // The default source gets its own message plus the target, no-proxy and retries lines. A local
  // path shows only the path. Network sources show the target, proxy host:port, and the user or
  // the no-auth line. The proxy password is never printed.
  const std::vector<Row> rows = {
      {Options::defaultSource(), {}, msg("source_from_korvu") + "\n" + msg("source_target_dir") + "/var/dl\n" +
                                         msg("proxy_no_proxy") + "\n" + retries},
      {"/srv/x", {"proxy.example", 8080, "bob", "hunter2"}, msg("source_from_local") + " /srv/x\n"},
      {"https://mirror.example/k/", {"proxy.example", 8080, "bob", "hunter2"},
       msg("source_from_network") + " https://mirror.example/k/\n" + msg("source_target_dir") + "/var/dl\n" +
           msg("proxy_proxy_host") + "proxy.example:8080\n" + msg("proxy_auth") + "bob\n" + retries},
      {"ftp://mirror.example/", {"proxy.example", 3128, "", ""},
       msg("source_from_network") + " ftp://mirror.example/\n" + msg("source_target_dir") + "/var/dl\n" +
           msg("proxy_proxy_host") + "proxy.example:3128\n" + msg("proxy_no_auth") + "\n" + retries},
  };
  TextDlgMaker maker;
  for (const Row& row : rows) {
    // An empty line takes the default B and goes back.
    Console console("\n");
    std::unique_ptr<Dialog> page(maker.makeAdvSettings(row.source, "/var/dl", row.proxy));
    EXPECT_EQ(page->run(), DIALOG_BACK);
    EXPECT_EQ(console.output(), top + row.middle + tail + legend) << row.source;
    EXPECT_EQ(console.output().find("hunter2"), std::string::npos);
  }
  // Shown after a failure: only quit.
  std::unique_ptr<DlgAdvSettings> page(maker.makeAdvSettings("/srv/x", "/var/dl", {}));
  // With quitOnly the keys shrink to "Q": 'b' and 'f' get the retry prompt and an empty line
  // quits.
  page->quitOnly = true;
  Console console("b\nf\n\n");
  EXPECT_EQ(page->run(), DIALOG_QUIT);
  const std::string retry = msg("wizard_prompt_action_retry");
  EXPECT_EQ(console.output(), top + msg("source_from_local") + " /srv/x\n" + tail + msg("wizard_legend_q_quit") +
                                  "\n\n" + msg("wizard_prompt_action") + " [Q]: " + retry + " [Q]: " + retry +
                                  " [Q]: ");
  {
    // Clearing the flag on the same object restores going back, here with 'p'.
    Console again("p\n");
    page->quitOnly = false;
    EXPECT_EQ(page->run(), DIALOG_BACK);
  }
}

// Every dialog is deleted through Dialog and the factory through DlgMaker
// (clean under AddressSanitizer); the texts given are copies.
TEST(Factory, OwnsCopiesAndDeletesThroughTheBases) {
  ComponentManager manager;
  manager.instTypes.products.push_back({"p", "Product", {{"Typical", "", 0, {}}}});
  std::unique_ptr<DlgMaker> maker(new TextDlgMaker);
  std::vector<std::unique_ptr<Dialog>> dialogs;
  {
    // These strings die at the end of the block, so the later checks show the dialogs hold their
    // own copies.
    std::string question = "Question " + std::string(40, 'q');
    std::string answer = "Default " + std::string(40, 'd');
    Downloader::Proxy proxy{"host" + std::string(40, 'h'), 1, "user" + std::string(40, 'u'), "pw"};
    dialogs.emplace_back(maker->makeHello());
    dialogs.emplace_back(maker->makeAdvSettings(question, answer, proxy));
    dialogs.emplace_back(maker->makeInstTypes(manager));
    dialogs.emplace_back(maker->makeYesNoDefaultYes(question));
    dialogs.emplace_back(maker->makeYesNoDefaultNo(question));
    dialogs.emplace_back(maker->makeMessage(question));
    dialogs.emplace_back(maker->makePrompt(question, answer));
  }
  // The factory is destroyed before any dialog is used, so the dialogs must not depend on it.
  maker.reset();
  // The indexes follow the order of the emplace_back calls above.
  auto* yes = dynamic_cast<DlgYesNo*>(dialogs[3].get());
  auto* no = dynamic_cast<DlgYesNo*>(dialogs[4].get());
  ASSERT_TRUE(yes && no);
  EXPECT_TRUE(yes->defaultYes);
  EXPECT_FALSE(no->defaultYes);
  EXPECT_EQ(yes->question, no->question);
  auto* settings = dynamic_cast<DlgAdvSettings*>(dialogs[1].get());
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->proxy.user, "user" + std::string(40, 'u'));
  EXPECT_FALSE(settings->quitOnly);
  Console console("\n");
  // An empty line returns the default that was copied in at creation.
  EXPECT_EQ(dialogs[6]->run(), DIALOG_DONE);
  EXPECT_EQ(dynamic_cast<DlgPrompt*>(dialogs[6].get())->answer, "Default " + std::string(40, 'd'));
  // Deletes every dialog through the Dialog base pointer.
  dialogs.clear();
}

}  // namespace
