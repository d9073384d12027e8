#pragma once
// The console toolkit of the wizard's dialogs: every console page and question
// draws, reads and asks only through these operations.  All output goes to
// standard output (flushed before every read), all input comes from standard
// input, except hidden entry, which reads the terminal.
//
// Every read raises the end-of-input error (class 4, "err_user_lost") when the
// input is closed, and the user-cancel error when a termination request was
// recorded while it waited: an interrupt breaks the blocking read, and the
// read looks at the request before it looks at the stream.

#include <cstdint>
#include <string>
#include <vector>

class TextDialog {
 public:
  // One classified answer line of an action prompt.
  struct Answer {
    int32_t isNumber = 0;  // 1: the line was read as a number
    int32_t number = 0;    // the number; -1 when it does not fit; 0 for letters
    char key = 0;          // upper-case letter, the default key for an empty
                           // line, '\xFF' for a word, 0 for a number
  };
  static const char WORD_KEY = '\xFF';

  // Clears the screen (five line ends instead when clearing is off), then the
  // title, a rule of 79 "=" and an empty line.
  static void showHeader(const std::string& title);

  // Prints " [KEYS]: " (nothing for empty key letters), reads one line and
  // classifies it: empty -> the default key; a letter first -> that letter in
  // upper case (one character) or WORD_KEY (more); anything else -> a number
  // (base 10, leading blanks and a sign accepted, reading stops at the first
  // non-digit; -1 outside the 32-bit range).  No trimming.
  static Answer readAnswer(const std::string& keys, char defaultKey);

  // The key letters of a page with numbered items: "b/q" for none, KEYS/1 for
  // one, KEYS/1-N for N.
  static std::string makeKeys(const std::string& keys, long items);

  // QUESTION [DEFAULT]: ; an empty line gives the default.
  static std::string askString(const std::string& question, const std::string& defaultText);

  // QUESTION [***]: with one "*" per default character; two hidden entries
  // that must agree.  An empty first entry takes the default, or asks again
  // when there is none.
  static std::string askPassword(const std::string& question, const std::string& defaultText);

  // One line read from the terminal without echo.  A closed input, no
  // terminal or an interrupted read raise the error of a read (end of input,
  // or the cancellation when a termination was recorded).
  static std::string readHidden();

  // The hidden reader: true and the line (without its end), or false when
  // there is no text to give (no terminal, end of input, interrupted).  Tests
  // replace it; the default reads the controlling terminal.
  using HiddenReader = bool (*)(std::string& line);
  static HiddenReader hiddenReader;
  static bool readTerminalHidden(std::string& line);

  // Two line ends, the text and a line end (the text is also logged), then
  // "(press Enter to continue)" and a wait for the next line.
  static void showMessage(const std::string& text);

  // Typed questions: the prompt of askString; a refused answer prints its
  // message and asks again; an empty answer gives the default.
  static std::string askPath(const std::string& question, const std::string& defaultText, bool mustExist);
  static std::string askEmail(const std::string& question, const std::string& defaultText);
  static std::string askUrl(const std::string& question, const std::string& defaultText);
  static std::string askDomainName(const std::string& question, const std::string& defaultText);
  static std::string askHostName(const std::string& question, const std::string& defaultText);
  // INT32_MIN as the default means none: no brackets, and an empty answer is 0.
  static int32_t askInteger(const std::string& question, int32_t defaultNumber);
  static float askFloat(const std::string& question, float defaultNumber);
  static bool isDomainName(const std::string& text);

  // The list numbered from 1 and a number to pick; the 0-based index.  Fewer
  // than two items give 0 without a question; an empty answer gives the
  // default index unless it is -1.
  static int selectItem(const std::string& question, const std::vector<std::string>& items, int defaultIndex);

  // The error of a closed input: class 4 with the text of "err_user_lost".
  [[noreturn]] static void throwEndOfInput();

  // One line of standard input (its end dropped), after flushing the output;
  // raises the cancellation or the end-of-input error.
  static std::string readLine();
  // Raises the user-cancel error when a termination request is pending,
  // clearing the input stream's error state first.
  static void checkTermination();
};
