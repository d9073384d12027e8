/*
 * Serves a product's icon as a PNG image. The product id comes from the "prod_id" query variable
 * and is sent to the back end in a get_product_icon command, and the answer's base64 text is
 * decoded into the image bytes. The embedded default icon (the normal or the disabled variant) is
 * sent instead when there is no id, the exchange throws, the status is not "ok", there is no text,
 * or decoding yields no bytes. Any output the exchange produced is dropped before the image is
 * written.
 */
#include <tinyxml.h>

#include <cstring>

#include "foundation/error.h"
#include "webserver/BackendExchange.h"
#include "webserver/EmbeddedFiles.h"
#include "webserver/WebPages.h"

void sendDefaultIcon(RequestArg* arg, bool enabled) {
  const EmbeddedFile* f = findEmbeddedFile(enabled ? "static/images/icon_default_product.png"
                                                    : "static/images/icon_default_product_disabled.png");
  // A missing embedded file gives an empty PNG body rather than no response.
  sendPng(arg, f ? f->begin : "", f ? f->size() : 0);
}

// Reads four symbols at a time, skipping characters outside the alphabet such as line breaks, and
// stops at the first '=' or the end of the text. A final group of 2 or 3 symbols yields 1 or 2
// bytes. For example, "TWE=" gives T=19, W=22, E=4, which decode to 0x4d and 0x61 ("Ma").
void decodeBase64(const std::string& text, std::vector<uint8_t>& out) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  size_t i = 0;
  for (;;) {
    int v[4];
    int n = 0;
    while (n < 4 && i < text.size() && text[i] != '=') {
      const int x = value(text[i++]);
      if (x >= 0) v[n++] = x;
    }
    // A single leftover symbol carries fewer than 8 bits, so it is dropped.
    if (n < 2) return;
    out.push_back(static_cast<uint8_t>((v[0] << 2) | (v[1] >> 4)));
    if (n < 3) return;
    out.push_back(static_cast<uint8_t>(((v[1] & 0x0f) << 4) | (v[2] >> 2)));
    if (n < 4) return;
    out.push_back(static_cast<uint8_t>(((v[2] & 0x03) << 6) | v[3]));
  }
}

void sendProductIcon(RequestArg* arg, bool enabled) {
  const char* query = getRequestEnv(arg, "QUERY_STRING");
  char id[1024] = "";
  if (query == nullptr ||
      embhttp::embhttp_get_var("prod_id", query, static_cast<int>(std::strlen(query)), id, sizeof id) <= 0) {
    sendDefaultIcon(arg, enabled);
    return;
  }
  TiXmlDocument request;
  request.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", "yes"));
  auto* root = new TiXmlElement("request");
  request.LinkEndChild(root);
  auto* command = new TiXmlElement("command");
  command->SetAttribute("value", "get_product_icon");
  command->SetAttribute("prod_id", id);
  command->SetAttribute("enabled", enabled ? "true" : "false");
  root->LinkEndChild(command);
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  request.Accept(&printer);

  // Whatever the exchange wrote (a redirect of "bad_page") gives way to the
  // default icon: the browser asked for an image.
  const int start = arg->out.num_bytes;
  TiXmlDocument answer;
  std::string status;
  std::vector<std::string> warnings;
  const TiXmlElement* data = nullptr;
  try {
    data = exchangeWithBackend(arg, answer, printer.CStr(), status, warnings, nullptr);
  } catch (const error&) {
    data = nullptr;
  }
  // A missing data element or any status other than "ok" leaves the text null, so the default icon
  // is sent.
  const char* text = data && status == "ok" ? data->GetText() : nullptr;
  std::vector<uint8_t> bytes;
  if (text != nullptr) decodeBase64(text, bytes);
  // The rewind runs after the exchange and decoding, so both branches below start from the output
  // as it was before the exchange.
  arg->out.num_bytes = start;
  arg->flags &= ~embhttp::END_OF_OUTPUT;
  if (bytes.empty()) {
    sendDefaultIcon(arg, enabled);
    return;
  }
  sendPng(arg, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The two entry points differ only in which variant of the default icon is used as the fallback.
void enabledProductIconPage(RequestArg* arg) { sendProductIcon(arg, true); }

void disabledProductIconPage(RequestArg* arg) { sendProductIcon(arg, false); }
