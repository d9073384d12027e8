#pragma once
// The page template renderer: one pass over a stored template straight into
// the response space.  Markers: "{key}" a catalogue text, "{@name}" a
// variable, "{#name}" / "{^name}" open a section shown when the variable is
// true / false, "{/name}" closes the innermost section, "{!...!}" a comment.
// Values are inserted as they are (a variable may hold HTML).  A value is
// false when it is empty, "0", "false" or "no".

#include <cstddef>

#include "webserver/PageResponse.h"

// Renders after what the response space holds; returns the bytes written.
// Never reads past the template nor writes past the space (a full space cuts
// the page and marks the overflow).
int send_html_chunk(RequestArg* arg, const char* tmpl, size_t length, const TemplateVars& vars);
