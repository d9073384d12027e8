#pragma once
// Quoting for POSIX shell command lines.  Every command line built from data
// (package names, paths, versions, URLs, settings) puts each such value
// through shellQuote, so no byte of it can act as shell syntax.

#include <string>

// The value as one shell word: wrapped in single quotes, each ' written as '\''.
// An empty value gives ''.  A NUL byte cannot be passed to a command and raises
// an error.
std::string shellQuote(const std::string& value);

// A path as one shell word that no program reads as an option: a path that
// begins with '-' (always a relative one) gets "./" in front.  For programs
// that take no "--" before their operands (find), and as a second guard for
// those that do.
std::string shellQuotePath(const std::string& path);
