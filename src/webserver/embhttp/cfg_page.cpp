// The configuration page: every option with a form to change it.  Only a
// request that passed a digest login may see it, and a change must carry the
// page's per-process token, so that a browser's cached login riding on a
// cross-site form changes nothing.

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

// Makes the form token once per context, on first use: 16 random bytes become 32 hex digits, and
// the last two-digit write's terminator lands in the 33rd byte. The process aborts rather than use
// a token it could not draw.
void ensure_token(embhttp_ctx* ctx) {
  if (ctx->cfg_token[0] != '\0') return;
  unsigned char raw[16];
  if (RAND_bytes(raw, sizeof raw) != 1) std::abort();
  for (size_t i = 0; i < sizeof raw; ++i) std::snprintf(ctx->cfg_token + 2 * i, 3, "%02x", raw[i]);
}

void show_cfg_page(embhttp_arg* arg) {
  embhttp_ctx* ctx = static_cast<embhttp_ctx*>(arg->user_data);
  // Called this way when the connection closes while the page has not ended its output; nothing
  // can be written then.
  if (arg->flags & CONNECTION_ERROR) return;
  if (embhttp_get_env(arg, "REMOTE_USER") == nullptr) {
    embhttp_printf(arg, "HTTP/1.1 403 Forbidden\r\nContent-Type: text/plain\r\nContent-Length: 12\r\n\r\nError: 403\r\n");
    arg->flags |= END_OF_OUTPUT;
    return;
  }
  ensure_token(ctx);
  char o[20] = "", v[8192] = "", token[64] = "";
  std::string note;
  const char* method = embhttp_get_env(arg, "REQUEST_METHOD");
  if (method != nullptr && std::strcmp(method, "POST") == 0) {
    // Answers only once the whole form has come; the callback is called again when more body bytes
    // arrive.
    if (arg->flags & MORE_POST_DATA) return;
    embhttp_get_var("o", arg->in.buf, arg->in.len, o, sizeof o);
    embhttp_get_var("v", arg->in.buf, arg->in.len, v, sizeof v);
    embhttp_get_var("t", arg->in.buf, arg->in.len, token, sizeof token);
    // Marks the whole form as taken out of the client's buffer.
    arg->in.num_bytes = arg->in.len;
    const option_row* row = nullptr;
    // No break, so with duplicate names the last row wins.
    for (const option_row* r = option_table; r->name != nullptr; ++r)
      if (std::strcmp(r->name, o) == 0) row = r;
    // Compares in constant time, and only tokens of exactly 32 characters can match.
    if (std::strlen(token) != 32 || CRYPTO_memcmp(token, ctx->cfg_token, 32) != 0) {
      note = "<p style='color: red'>Not saved: the form is out of date, reload the page</p>";
    } else if (row == nullptr) {
      note = "<p style='color: red'>No such option: " + html_escape(o) + "</p>";
    } else if (v[0] == '\0' && (row->index == OPT_UID || row->index == OPT_THREADS)) {
      note = "<p style='color: red'>" + html_escape(o) + " needs a value</p>";
    } else {
      // An empty value is passed as null.
      set_option_now(ctx, o, v[0] ? v : nullptr);
      if (o[0] && v[0]) note = "<p style='color: green'>Saved: " + html_escape(o) + "=" + html_escape(v) + "</p>";
    }
  }
  // The head gives no Content-Length, so the framing step adds "Connection: close" and the
  // connection ends after this page.
  std::string page =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html><body><h1>EMBHTTP v. " EMBHTTP_VERSION
      "</h1><table border=1><tr><th>Option</th><th>Description</th><th colspan=2>Value</th></tr>";
  page += note;
  for (const option_row* r = option_table; r->name != nullptr; ++r) {
    // Each row is its own form, sending back the option name and the token with the new value.
    page += "<form method=post><tr><td>" + std::string(r->name) + "</td><td>" + html_escape(r->description) +
            "</td><input type=hidden name=o value='" + r->name + "'><input type=hidden name=t value='" +
            ctx->cfg_token + "'><td><input type=text name=v value='" + html_escape(ctx->options[r->index]) +
            "'></td><td><input type=submit value=save></td></form></tr>";
  }
  page += "</table></body></html>";
  embhttp_printf(arg, "%s", page.c_str());
  arg->flags |= END_OF_OUTPUT;
}

}  // namespace

// Frees every registered address, not only this page's, then registers the page at the new value;
// null leaves none.
void set_cfg_uri(embhttp_ctx* ctx, const char* value) {
  while (!ll_empty(&ctx->registered_uris)) {
    llhead* lp = ctx->registered_uris.next;
    ll_del(lp);
    registered_uri* ru = LL_ENTRY(lp, registered_uri, link);
    std::free(ru->uri);
    std::free(ru);
  }
  if (value != nullptr) embhttp_register_uri(ctx, value, show_cfg_page, ctx);
}

}  // namespace embhttp
