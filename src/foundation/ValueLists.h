#pragma once
// One line of text as a list of values.

#include <list>
#include <string>

// Comma-separated values; blanks around values are skipped, a value in double
// quotes may hold blanks and commas (\" stands for a quote).  Two unquoted
// words without a comma between them raise `error` (err_csv_no_quote).
std::list<std::string> splitCsv(const std::string& text);

// Blank-separated values; 'single quotes' keep their content literally,
// "double quotes" take backslash escapes.  A closing quote directly followed
// by more text raises `error` (err_spsepval, naming the whole text).
std::list<std::string> splitSpaceSeparated(const std::string& text);
