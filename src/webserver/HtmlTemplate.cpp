/*
 * Renders a template into the free space after the response's current bytes, counts what was
 * written and marks an overflow when the page was cut; a negative room counts as none.
 */
#include "webserver/HtmlTemplate.h"

#include "foundation/Log.h"
#include "messages/Messages.h"
#include "webserver/TemplateRenderer.h"

int send_html_chunk(RequestArg* arg, const char* tmpl, size_t length, const TemplateVars& vars) {
  const int room = responseRoom(arg);
  const TemplateRendering r = renderTemplate(
      tmpl, length, vars, arg->out.buf + arg->out.num_bytes, room > 0 ? static_cast<size_t>(room) : 0,
      [](const std::string& key) { return Messages::getMessage(key); },
      [](const std::string& line) {
        if (Log::wanted(Log::LEVEL_DEBUG)) Log(Log::LEVEL_DEBUG, true) << line;
      });
  arg->out.num_bytes += static_cast<int>(r.written);
  if (r.cut) markResponseOverflow(arg);
  return static_cast<int>(r.written);
}
