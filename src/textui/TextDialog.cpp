/*
 * Implements the console toolkit on the standard streams. Every read goes through readLine or
 * readHidden, which check for a termination request before and after blocking and turn a closed
 * input into the end-of-input error. Line questions share one prompt shape and a retry loop that
 * validates with regexes compiled once, with parseNumber or with strtof. An empty answer takes the
 * default without validation. Hidden entry goes through a replaceable function pointer whose
 * default reads the terminal with echo off.
 */
#include "textui/TextDialog.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <boost/regex.hpp>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>

#include "driver/Options.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"

namespace {

const std::string& text(const char* key) { return Messages::getMessage(key); }

// The prompt of a line question: QUESTION, " [DEFAULT]" when there is one, ": ".
void printPrompt(const std::string& question, const std::string& defaultText) {
  std::cout << question;
  if (!defaultText.empty()) std::cout << " [" << defaultText << "]";
  std::cout << ": ";
}

// Asks until `accept` takes the answer; an empty answer gives the default
// unchecked.
std::string askChecked(const std::string& question, const std::string& defaultText,
                       const std::function<bool(const std::string&)>& accept, const char* refusedKey) {
  for (;;) {
    printPrompt(question, defaultText);
    std::string line = TextDialog::readLine();
    // An empty answer gives the default even when accept would refuse it, for example a default
    // path that does not exist.
    if (line.empty()) return defaultText;
    if (accept(line)) return line;
    std::cout << text(refusedKey) << "\n";
  }
}

// Full match of a pattern compiled once.
bool fullMatch(const boost::regex& pattern, const std::string& text) { return boost::regex_match(text, pattern); }

}  // namespace

TextDialog::HiddenReader TextDialog::hiddenReader = &TextDialog::readTerminalHidden;

void TextDialog::throwEndOfInput() { throw error(error::CLASS_SYSTEM, 2, 1, 1) << Messages::getMessage("err_user_lost"); }

void TextDialog::checkTermination() {
  const int state = terminationState();
  // Nothing is done unless a request is recorded, taken or still pending.
  if (state != TERM_RECORDED && state != TERM_TAKEN && !terminationPending()) return;
  takeTerminationRequest();
  // Both the C++ stream and the C stdin error flags are cleared, since an interrupted getline
  // leaves them set.
  std::cin.clear();
  clearerr(stdin);
  checkTerminationSignal();
}

std::string TextDialog::readLine() {
  // A request that came before the read is acted on without waiting for input.
  checkTermination();
  std::cout.flush();
  std::string line;
  std::getline(std::cin, line);
  // An interrupt breaks the blocking read: the request comes before the
  // stream's state, so Ctrl+C is never reported as Ctrl+D.
  checkTermination();
  if (std::cin.eof() || std::cin.fail()) throwEndOfInput();
  return line;
}

void TextDialog::showHeader(const std::string& title) {
  std::cout.flush();
  if (!noClearScreen) {
    // The exit status of clear is ignored; if it fails, the old screen just stays.
    int ignored = std::system("clear");
    (void)ignored;
  } else {
    std::cout << "\n\n\n\n\n";
  }
  std::cout << title << "\n" << std::string(79, '=') << "\n\n";
}

TextDialog::Answer TextDialog::readAnswer(const std::string& keys, char defaultKey) {
  if (!keys.empty()) std::cout << " [" << keys << "]: ";
  const std::string line = readLine();
  Answer answer;
  if (line.empty()) {
    answer.key = defaultKey;
  } else if (std::isalpha(static_cast<unsigned char>(line[0]))) {
    // One letter gives that letter in upper case, so "b" gives 'B'; "b " or "yes" give WORD_KEY.
    answer.key = line.size() == 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(line[0]))) : WORD_KEY;
  } else {
    // Anything that does not start with a letter is a number: "12abc" gives 12 and "-3" gives -3,
    // while "+" or "?" give 0, since strtol stops at the first non-digit.
    answer.isNumber = 1;
    errno = 0;
    const long value = std::strtol(line.c_str(), nullptr, 10);
    // The field is 32 bits wide: a value beyond it is as unusable as an
    // overflow of the conversion, never a wrapped-around item number.
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
      answer.number = -1;
    else
      answer.number = static_cast<int32_t>(value);
  }
  return answer;
}

std::string TextDialog::makeKeys(const std::string& keys, long items) {
  // With no items the given keys are ignored; makeKeys("F/b/q", 3) gives "F/b/q/1-3".
  if (items <= 0) return "b/q";
  if (items == 1) return keys + "/1";
  return keys + "/1-" + std::to_string(items);
}

std::string TextDialog::askString(const std::string& question, const std::string& defaultText) {
  printPrompt(question, defaultText);
  std::string line = readLine();
  return line.empty() ? defaultText : line;
}

bool TextDialog::readTerminalHidden(std::string& line) {
  line.clear();
  // Opens the terminal itself rather than standard input, so hidden entry works with redirected
  // input; O_CLOEXEC keeps the descriptor out of child processes.
  const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct termios saved;
  // When the device gives no attributes, echo stays as it is and the line is still read.
  const bool changed = tcgetattr(fd, &saved) == 0;
  if (changed) {
    struct termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    // TCSAFLUSH discards input typed before the prompt, so that input cannot become the password.
    tcsetattr(fd, TCSAFLUSH, &quiet);
  }
  bool gotText = false;
  for (;;) {
    char c;
    // Reads one byte at a time, so nothing after the line end is consumed.
    const ssize_t n = ::read(fd, &c, 1);
    if (n == 1) {
      // A bare Enter still counts as text and gives true with an empty line; "ab" followed by end
      // of input gives true and "ab", while an immediate end gives false.
      gotText = true;
      if (c == '\n') break;
      line += c;
      continue;
    }
    if (n == 0) break;  // end of input: what was typed before it counts
    gotText = false;    // interrupted or failed: nothing is given
    line.clear();
    break;
  }
  if (changed) {
    tcsetattr(fd, TCSAFLUSH, &saved);
    // The line end that was not echoed.
    ssize_t ignored = ::write(fd, "\n", 1);
    (void)ignored;
  }
  ::close(fd);
  return gotText;
}

std::string TextDialog::readHidden() {
  checkTermination();
  std::cout.flush();
  std::string line;
  // The call goes through the pointer, so a replaced reader gets the same termination checks.
  const bool got = hiddenReader(line);
  checkTermination();
  // No terminal, or the input ended: asking again could never get an answer.
  if (!got) throwEndOfInput();
  return line;
}

std::string TextDialog::askPassword(const std::string& question, const std::string& defaultText) {
  for (;;) {
    std::cout << question;
    // The default is shown as one asterisk per character, never in clear.
    if (!defaultText.empty()) std::cout << " [" << std::string(defaultText.size(), '*') << "]";
    std::cout << ": ";
    const std::string first = readHidden();
    if (first.empty()) {
      // An empty first entry skips the retype: the default is returned, or the question is asked
      // again when there is none.
      if (!defaultText.empty()) return defaultText;
      continue;
    }
    std::cout << text("retype_password");
    const std::string second = readHidden();
    // A mismatch restarts from the first entry, not just from the retype.
    if (first == second) return first;
    std::cout << text("err_passwds_missmatch") << "\n";
  }
}

void TextDialog::showMessage(const std::string& message) {
  std::cout << "\n\n" << message << "\n";
  // The message is logged as notable, so it also reaches the log.
  Log(Log::LEVEL_NOTABLE, true) << message;
  std::cout << text("message_press_enter") << " ";
  readLine();
}

std::string TextDialog::askPath(const std::string& question, const std::string& defaultText, bool mustExist) {
  // Without mustExist any text passes, so only the empty-answer default rule applies.
  return askChecked(
      question, defaultText, [mustExist](const std::string& path) { return !mustExist || fileops::exists(path); },
      "wizard_no_such_file");
}

std::string TextDialog::askEmail(const std::string& question, const std::string& defaultText) {
  // The pattern is a function-local static, compiled on first call and matched in full, so "a@b"
  // passes while "@b" and "a@" are refused.
  static const boost::regex pattern(".+@.+");
  return askChecked(
      question, defaultText, [](const std::string& s) { return fullMatch(pattern, s); }, "err_not_email");
}

std::string TextDialog::askUrl(const std::string& question, const std::string& defaultText) {
  static const boost::regex pattern("\\w+://.+/.*");
  return askChecked(
      question, defaultText, [](const std::string& s) { return fullMatch(pattern, s); }, "err_not_url");
}

bool TextDialog::isDomainName(const std::string& candidate) {
  // The pattern needs at least one dot with text on both sides: "a.b" passes, while "localhost"
  // and "a." are refused.
  static const boost::regex pattern(".+(\\..+)+");
  return fullMatch(pattern, candidate);
}

std::string TextDialog::askDomainName(const std::string& question, const std::string& defaultText) {
  return askChecked(question, defaultText, &TextDialog::isDomainName, "err_not_domain");
}

std::string TextDialog::askHostName(const std::string& question, const std::string& defaultText) {
  static const boost::regex address("\\d+\\.\\d+\\.\\d+\\.\\d+");
  return askChecked(
      question, defaultText, [](const std::string& s) { return isDomainName(s) || fullMatch(address, s); },
      "err_not_hostname");
}

int32_t TextDialog::askInteger(const std::string& question, int32_t defaultNumber) {
  // INT32_MIN is the no-default marker, so it can never be offered as a real default.
  const bool hasDefault = defaultNumber != INT32_MIN;
  for (;;) {
    printPrompt(question, hasDefault ? std::to_string(defaultNumber) : std::string());
    const std::string line = readLine();
    if (line.empty()) return hasDefault ? defaultNumber : 0;
    try {
      // An error from parseNumber and an out-of-range value both fall through to the non-digit
      // message.
      const int64_t value = parseNumber(line);
      // The answer is a 32-bit number: a larger one is refused, not cut.
      if (value >= INT32_MIN && value <= INT32_MAX) return static_cast<int32_t>(value);
    } catch (const error&) {
    }
    std::cout << text("err_non_digit") << "\n";
  }
}

float TextDialog::askFloat(const std::string& question, float defaultNumber) {
  for (;;) {
    std::cout << question << " [" << defaultNumber << "]: ";
    const std::string line = readLine();
    if (line.empty()) return defaultNumber;
    const char* start = line.c_str();
    char* end = nullptr;
    const float value = std::strtof(start, &end);
    // Any leading number is taken, so "3.5x" gives 3.5; only text where strtof reads nothing, such
    // as "x", is refused.
    if (end != start) return value;
    std::cout << text("err_not_float_number") << "\n";
  }
}

int TextDialog::selectItem(const std::string& question, const std::vector<std::string>& items, int defaultIndex) {
  // Zero or one item returns 0 without asking.
  if (items.size() < 2) return 0;
  for (;;) {
    std::cout << question << "\n";
    for (size_t i = 0; i < items.size(); ++i) std::cout << i + 1 << ") " << items[i] << "\n";
    std::cout << text("select_item_number");
    const std::string line = readLine();
    // With a default of -1, an empty line is passed to parseNumber like any other answer.
    if (line.empty() && defaultIndex != -1) return defaultIndex;
    try {
      const int64_t n = parseNumber(line);
      // The numbers shown start at 1 and map to index n - 1, so "3" from five items gives 2.
      if (n >= 1 && n <= static_cast<int64_t>(items.size())) return static_cast<int>(n - 1);
      std::cout << text("wizard_no_item_num") << "\n";
    } catch (const error&) {
      std::cout << text("err_non_digit") << "\n";
    }
  }
}
