#pragma once
// Writers that put a complete HTTP answer into a page's response space, and
// the text helpers that turn back-end texts into HTML for the templates.

#include <map>
#include <string>
#include <vector>

#include "webserver/WebServerLib.h"

class TiXmlElement;

// Template variable name -> value (read by send_html_chunk).
using TemplateVars = std::map<std::string, std::string>;

void sendHtmlHeaders(RequestArg* arg);
// The bytes when they fit into the free space (returns their count), else
// nothing (returns 0, ends the output and marks the overflow).
int sendBytes(RequestArg* arg, const char* bytes, size_t length);
void sendText(RequestArg* arg, const char* bytes, size_t length);
void sendHtml(RequestArg* arg, const char* bytes, size_t length);
void sendScript(RequestArg* arg, const char* bytes, size_t length);
void sendCss(RequestArg* arg, const char* bytes, size_t length);
void sendJpeg(RequestArg* arg, const char* bytes, size_t length);
void sendPng(RequestArg* arg, const char* bytes, size_t length);
void sendGif(RequestArg* arg, const char* bytes, size_t length);
void sendAttachmentHeaders(RequestArg* arg, const std::string& fileName, const std::string& contentType);
// The 403 and 500 pages; the text is shown as text (escaped).
void sendForbidden(RequestArg* arg, const std::string& text);
void sendInternalError(RequestArg* arg, const std::string& text);
// After a status line and headers written by the caller: a page that sends
// the browser on to /summary.html.
void sendSummaryRefresh(RequestArg* arg);

// Whether the request came over TLS.
bool requestIsTls(RequestArg* arg);
// "sessionID=ID[; secure]; HttpOnly; SameSite=Strict": the cookie of the session.
std::string sessionCookie(RequestArg* arg, const std::string& sessionId);

// "kw_version" = the program's version.
void setVersionVar(TemplateVars& vars);
// "error_message": the error as an error block, else each warning as a
// warning block (plain text escaped, line breaks and links added; a warning
// whose first non-blank character is "<" is HTML and taken as it is).
void setErrorMessageVar(TemplateVars& vars, const std::vector<std::string>& warnings, const std::string& errorText);
// The text XML-encoded, its line ends ("\n\r", "\n", "\r") as "<br/>\n".
std::string textToHtml(const std::string& text);
// Every http(s) address as a link that opens a new window (the text escaped around them).
std::string makeLinks(const std::string& text);
// textToHtml with every http(s) address as such a link.
std::string textToLinkedHtml(const std::string& text);
void appendSelfUpgradeNote(std::string& html);

std::string attrOrEmpty(const TiXmlElement* element, const char* name);
bool attrIsTrue(const TiXmlElement* element, const char* name);
bool isInstalledAttr(const TiXmlElement* element);
