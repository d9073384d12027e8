/*
 * Answers the polling request for progress changes. After the access check, a fixed
 * get_progress_delta command goes to the back end, and the answer's top-level elements are turned
 * into a JSON array that is sent as no-cache text/plain. Each "products" element becomes an array
 * of per-product entries, and each "console" element becomes an array holding one "output" object,
 * or an empty array when the element has no text. If the exchange throws, the element pointer
 * stays null and the body is "[]". The "bad_page" and "redirect" statuses return before anything
 * is written.
 */
#include <tinyxml.h>

#include <cstdio>
#include <cstring>

#include "foundation/error.h"
#include "webserver/BackendExchange.h"
#include "webserver/LoginGate.h"
#include "webserver/WebPages.h"

namespace {

// One product's entry; "" for a product without id or progress status.
std::string productProgress(const TiXmlElement* product) {
  // A product without an id, or without any "progress" child that has a status, yields "" and is
  // left out of the list.
  const char* id = product->Attribute("id");
  if (id == nullptr) return "";
  // Only the last "progress" child counts; earlier ones are passed over.
  const TiXmlElement* last = nullptr;
  for (const TiXmlElement* p = product->FirstChildElement("progress"); p; p = p->NextSiblingElement("progress"))
    last = p;
  const char* status = last ? last->Attribute("status") : nullptr;
  if (status == nullptr) return "";
  // For id "p1", status "done" and percentage "50", this gives { "prodId": "p1", "status": "done"
  // , "percentage": "50"}. The percentage stays a JSON string and is added only when the attribute
  // exists.
  std::string entry = "{ \"prodId\": " + jsonString(id) + ", \"status\": " + jsonString(status) + " ";
  if (const char* percentage = last->Attribute("percentage")) entry += ", \"percentage\": " + jsonString(percentage);
  return entry + "}";
}

// Whether the text is one JSON string literal.
bool isJsonString(const std::string& t) {
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x20 || c == '"') return false;
    if (c != '\\') continue;
    // The escaped character must lie before the closing quote. For `"ab\"` the backslash sits at
    // index 3, i becomes 4, and 4 + 1 >= 5 rejects the text.
    if (++i + 1 >= t.size()) return false;
    const char e = t[i];
    if (e == 'u') {
      for (int k = 0; k < 4; ++k)
        if (++i + 1 >= t.size() || !std::isxdigit(static_cast<unsigned char>(t[i]))) return false;
    } else if (std::strchr("\"\\/bfnrt", e) == nullptr) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string jsonString(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '<': out += "\\u003c"; break;  // never "</script>" in a page
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          out += b;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string progressJson(const TiXmlElement* first) {
  std::string body;
  // Joins the parts with ", " so there is no leading separator.
  auto add = [&body](const std::string& part) { body += (body.empty() ? "" : ", ") + part; };
  // Siblings other than "products" and "console" are ignored, and the parts keep the order of the
  // elements.
  for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) {
    if (std::strcmp(e->Value(), "products") == 0) {
      std::string list;
      for (const TiXmlElement* p = e->FirstChildElement("product"); p; p = p->NextSiblingElement("product")) {
        const std::string entry = productProgress(p);
        if (!entry.empty()) list += (list.empty() ? "" : ", ") + entry;
      }
      add("[" + list + "]");
    } else if (std::strcmp(e->Value(), "console") == 0) {
      // The back end sends the new text as a quoted script string already; any
      // other text is quoted here.
      const char* text = e->GetText();
      add(text == nullptr ? "[]"
                          : "[{ \"output\": " + (isJsonString(text) ? std::string(text) : jsonString(text)) + "}]");
    }
  }
  // One products element with one entry followed by a console element without text gives [[{ ...
  // }], []].
  return "[" + body + "]";
}

void progressDeltaPage(RequestArg* arg) {
  if (!checkAccess(arg)) return;
  TiXmlDocument answer;
  std::string status;
  std::vector<std::string> warnings;
  const TiXmlElement* first = nullptr;
  try {
    first = exchangeWithBackend(arg, answer,
                                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<request>  <command "
                                "value=\"get_progress_delta\" /></request>",
                                status, warnings, nullptr);
  } catch (const error&) {
    first = nullptr;
  }
  // These statuses return before any header is written here, so nothing more is added to the
  // response.
  if (status == "bad_page" || status == "redirect") return;
  writeResponse(arg,
                "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nPragma: No-cache\r\nCache-Control: post-check=0, "
                "pre-check=0, no-store, no-cache, must-revalidate, post-check=0, pre-check=0\r\n\r\n");
  const std::string body = progressJson(first);
  sendBytes(arg, body.data(), body.size());
  // Marks the response complete after the headers and the JSON body.
  arg->flags |= embhttp::END_OF_OUTPUT;
}
