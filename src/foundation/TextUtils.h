#pragma once
// Small text conversions shared by many subsystems.

#include <cstdint>
#include <string>

// "true", "1", "yes", "on" (exactly) are true; anything else is false, and a
// text that is none of "", "false", "0", "no", "off" is logged at level 2.
bool parseBool(const std::string& text);
bool parseBool(const char* text);  // null is false

// A signed decimal number; only "+", "-" and digits are allowed, read up to
// the first character that does not continue the number ("" gives 0).
// Another character or an overflow raises `error` (err_non_digit).
int64_t parseNumber(const std::string& text);

// One double-quoted argument: \ and " escaped, bytes outside 0x20..0x7E as \xHH.
// Only for the file formats whose readers expect this quoting.  Inside double
// quotes a shell still expands $(...), $VAR and backticks: a command line built
// from data quotes every argument with shellQuote (ShellQuote.h) instead.
std::string quoteArgument(const std::string& text);

// A backslash before each of . ^ $ | ( ) [ ] { } * + ? and backslash.
std::string escapeRegex(const std::string& text);

// A double-quoted script string literal for a web page, HTML-escaped.
std::string escapeHtml(const std::string& text);

// Plain text as HTML element or attribute text: & < > " and ' as entities.
std::string escapeHtmlText(const std::string& text);

// Line feeds as "<br />\n"; carriage returns dropped.
std::string newlinesToBr(const std::string& text);

// Whether the file has a line equal to `line`, blanks at both ends ignored.
// A file that cannot be opened raises `error`.
bool fileHasLine(const std::string& path, const std::string& line);

// Terminal columns of UTF-8 text.  East Asian wide and fullwidth characters
// (Chinese, Japanese, Korean) take two columns, combining marks none, every
// other character one; a byte that begins no valid sequence counts as a
// character of its own, one column wide.
size_t textColumns(const std::string& text);
// The length in bytes of the character that begins at `at` (1 for a bad byte).
size_t utf8CharLength(const std::string& text, size_t at);
// The columns of the character that begins at `at`.
size_t charColumns(const std::string& text, size_t at);
