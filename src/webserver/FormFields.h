#pragma once
// Helpers of the pages that build form fields from back-end texts: values in
// attributes, names of generated script functions, and posted fields.

#include <string>

#include "webserver/WebServerLib.h"

// The text as an attribute value between double quotes: every character that
// markup gives a meaning, and the line ends and tabs, as character references,
// so the browser hands the text back unchanged.
std::string htmlAttr(const std::string& text);

// A script identifier part made of the text: letters, digits and "_" stay,
// every other byte (also "$") becomes "$" and two hex digits, so two texts
// never give the same name.
std::string scriptIdentifier(const std::string& text);

// The posted field decoded, at most `limit` bytes; "" when absent.
std::string formField(RequestArg* arg, const std::string& name, size_t limit);
// Whether the browser sent the field at all.
bool formFieldSent(RequestArg* arg, const std::string& name);
