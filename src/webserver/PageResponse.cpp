/*
 * Builds complete HTTP answers in the request's output buffer. Each writer puts a status line and
 * headers through writeResponse, then body bytes through sendBytes, and most of them set
 * END_OF_OUTPUT to close the answer. sendHtmlHeaders and sendAttachmentHeaders write headers only,
 * so the caller supplies the body and the end flag. The text helpers turn back-end text into HTML
 * for templates: textToHtml encodes with TinyXML and turns line ends into breaks, and withLinks
 * cuts text at the http(s) addresses matched by one shared regex and escapes the pieces between
 * them.
 */
#include "webserver/PageResponse.h"

#include <tinyxml.h>

#include <cstring>
#include <regex>

#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"

namespace {

// Sends a Content-length header, unlike untypedLength below, which leaves the length out and
// relies on END_OF_OUTPUT to mark where the body ends.
void typedFile(RequestArg* arg, const char* type, const char* bytes, size_t length) {
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-length: %zu\r\n\r\n", type, length);
  sendBytes(arg, bytes, length);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

void untypedLength(RequestArg* arg, const char* type, const char* bytes, size_t length) {
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: %s\r\n\r\n", type);
  sendBytes(arg, bytes, length);
  arg->flags |= embhttp::END_OF_OUTPUT;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The next search starts after the inserted text, so a replacement that itself contains `from`
  // is never matched again. For example, "a&#x0A;b" becomes "a<br/>\nb" in one pass.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// An error page of the given status; the text is shown escaped.
void errorPage(RequestArg* arg, const char* status, const std::string& title, const char* lead, const std::string& text) {
  // The title is HTML-escaped, but `lead` goes in as raw markup. The text goes through textToHtml,
  // so its line ends show as breaks.
  writeResponse(arg,
                "HTTP/1.1 %s\r\nContent-Type: text/html\r\n\r\n\r\n<!DOCTYPE html><html>\r\n<head>\r\n"
                "  <meta charset=\"utf-8\">\r\n  <title>%s</title>\r\n</head>\r\n<body>\r\n%s%s<br>\r\n<hr>\r\n"
                "</body></html>\r\n",
                status, escapeHtmlText(title).c_str(), lead, textToHtml(text).c_str());
  arg->flags |= embhttp::END_OF_OUTPUT;
}

const std::regex& addressPattern() {
  // Compiled once on first use and shared by every call. An address ends at the first character
  // outside the class, such as a space, a quote or "<".
  static const std::regex address(R"((https?://[\w0-9:#@%/$~_?\+\-=\.&\\]*))");
  return address;
}

// Plain text to HTML: segments through `escape`, addresses as links.
template <class Escape>
std::string withLinks(const std::string& text, Escape escape) {
  std::string out;
  size_t done = 0;
  for (std::sregex_iterator it(text.begin(), text.end(), addressPattern()), end; it != end; ++it) {
    // The plain segment runs from the end of the previous match (`done`) to the start of this one.
    // The match is escaped once and used as both the href and the visible text.
    out += escape(text.substr(done, static_cast<size_t>(it->position()) - done));
    const std::string url = escapeHtmlText(it->str());
    out += "<a href=\"" + url + "\" target=\"_blank\">" + url + "</a>";
    done = static_cast<size_t>(it->position() + it->length());
  }
  // Whatever follows the last match, or the whole text when it holds no address, still goes
  // through `escape`.
  return out + escape(text.substr(done));
}

// Plain text to HTML: escaped, addresses as links, line feeds as breaks when asked.
std::string linkedHtml(const std::string& text, bool breaks) {
  // With `breaks`, line feeds become breaks only after escaping, so the inserted tags are not
  // escaped themselves.
  return withLinks(text, [breaks](const std::string& s) { return breaks ? newlinesToBr(escapeHtmlText(s)) : escapeHtmlText(s); });
}

}  // namespace

void sendHtmlHeaders(RequestArg* arg) { writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n"); }

int sendBytes(RequestArg* arg, const char* bytes, size_t length) {
  // All or nothing: a body larger than the free room is dropped whole rather than cut, and the 0
  // return tells the caller nothing was written.
  if (length > static_cast<size_t>(responseRoom(arg))) {
    markResponseOverflow(arg);
    arg->flags |= embhttp::END_OF_OUTPUT;
    return 0;
  }
  std::memcpy(arg->out.buf + arg->out.num_bytes, bytes, length);
  arg->out.num_bytes += static_cast<int>(length);
  return static_cast<int>(length);
}

void sendText(RequestArg* arg, const char* bytes, size_t length) { untypedLength(arg, "text/plain", bytes, length); }
void sendHtml(RequestArg* arg, const char* bytes, size_t length) { untypedLength(arg, "text/html", bytes, length); }
void sendScript(RequestArg* arg, const char* bytes, size_t length) { typedFile(arg, "text/javascript", bytes, length); }
void sendCss(RequestArg* arg, const char* bytes, size_t length) { typedFile(arg, "text/css", bytes, length); }
void sendJpeg(RequestArg* arg, const char* bytes, size_t length) { typedFile(arg, "image/jpeg", bytes, length); }
void sendPng(RequestArg* arg, const char* bytes, size_t length) { typedFile(arg, "image/png", bytes, length); }
void sendGif(RequestArg* arg, const char* bytes, size_t length) { typedFile(arg, "image/gif", bytes, length); }

void sendAttachmentHeaders(RequestArg* arg, const std::string& fileName, const std::string& contentType) {
  writeResponse(arg, "HTTP/1.1 200 OK\r\nContent-Type: %s\r\nContent-Disposition: attachment; filename=%s\r\n\r\n",
                contentType.c_str(), fileName.c_str());
}

void sendForbidden(RequestArg* arg, const std::string& text) {
  errorPage(arg, "403 Forbidden", "403 Forbidden", "<H1>Forbidden</H1>", text);
}

void sendInternalError(RequestArg* arg, const std::string& text) {
  errorPage(arg, "500 Internal Server Error", Messages::getMessage("web_caption"), "Internal error occured:<br>\r\n",
            text);
}

void sendSummaryRefresh(RequestArg* arg) {
  writeResponse(arg,
                "\r\n\r\n<!DOCTYPE html><html>\r\n<head>\r\n  <meta charset=\"utf-8\">\r\n"
                "  <meta http-equiv=\"refresh\" content=\"0; url=/summary.html\"/><link rel=\"icon\" href=\"data:,\">"
                "</head><body>\r\n</body></html>\r\n");
  arg->flags |= embhttp::END_OF_OUTPUT;
}

bool requestIsTls(RequestArg* arg) { return getRequestEnv(arg, "HTTPS") != nullptr; }

std::string sessionCookie(RequestArg* arg, const std::string& sessionId) {
  // "secure" is added only when the HTTPS variable is set, so a plain-HTTP browser still sends the
  // cookie back.
  return "sessionID=" + sessionId + (requestIsTls(arg) ? "; secure" : "") + "; HttpOnly; SameSite=Strict";
}

void setVersionVar(TemplateVars& vars) { vars["kw_version"] = buildVersion(); }

void setErrorMessageVar(TemplateVars& vars, const std::vector<std::string>& warnings, const std::string& errorText) {
  std::string& out = vars["error_message"];
  // An error text replaces all warnings; it is appended after anything already in "error_message".
  if (!errorText.empty()) {
    out += "\t<div class=\"msg-error\">" + textToHtml(errorText) + "\t</div>\n";
    return;
  }
  for (const std::string& w : warnings) {
    if (w.empty()) continue;
    const size_t first = w.find_first_not_of(" \t\n\r");
    // A leading "<" after blanks marks the warning as HTML, which is appended unescaped. Any other
    // warning is escaped and gets links and breaks.
    const std::string html = first != std::string::npos && w[first] == '<' ? w : linkedHtml(w, true);
    out += "\t<div class=\"msg-warning\">" + html + "\t</div>\n";
  }
}

std::string textToHtml(const std::string& text) {
  std::string out;
  TiXmlBase::EncodeString(text, &out);
  // The "\n\r" pair is replaced first so it becomes one break. If "&#x0A;" went first, the same
  // pair would give two breaks.
  replaceAll(out, "&#x0A;&#x0D;", "<br/>\n");
  replaceAll(out, "&#x0A;", "<br/>\n");
  replaceAll(out, "&#x0D;", "<br/>\n");
  return out;
}

std::string makeLinks(const std::string& text) { return linkedHtml(text, false); }

std::string textToLinkedHtml(const std::string& text) {
  return withLinks(text, [](const std::string& s) { return textToHtml(s); });
}

void appendSelfUpgradeNote(std::string& html) {
  html += "<p style=\"text-align: center;\">" + Messages::getMessage("web_selfupgrade_autorefresh1") + "<a href=\"/\">" +
          Messages::getMessage("web_selfupgrade_autorefresh2") + "</a>" +
          Messages::getMessage("web_selfupgrade_autorefresh3") + "</p>\n";
}

std::string attrOrEmpty(const TiXmlElement* element, const char* name) {
  // A null element or a missing attribute both give "".
  const char* v = element ? element->Attribute(name) : nullptr;
  return v ? v : "";
}

bool attrIsTrue(const TiXmlElement* element, const char* name) { return attrOrEmpty(element, name) == "true"; }

bool isInstalledAttr(const TiXmlElement* element) { return attrIsTrue(element, "installed"); }
