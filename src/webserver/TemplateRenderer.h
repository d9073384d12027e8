#pragma once
// The core of the page template renderer, free of the server and the
// catalogue: one pass over the template bytes into a bounded output.  The
// callers give the catalogue lookup and the debug-line sink
// (send_html_chunk in HtmlTemplate.h is the pages' form).

#include <cstddef>
#include <functional>
#include <map>
#include <string>

struct TemplateRendering {
  size_t written = 0;
  bool cut = false;  // the output was full before the template's end
};

TemplateRendering renderTemplate(const char* tmpl, size_t length, const std::map<std::string, std::string>& vars,
                                 char* out, size_t room, const std::function<std::string(const std::string&)>& text,
                                 const std::function<void(const std::string&)>& debugLine);
