#pragma once
// The embedded HTTP(S) server of the web server process: the embedding
// interface.  A program creates one context with embhttp_init, registers its
// page addresses, calls embhttp_poll in a loop and ends with embhttp_fini.
// A page callback gets an embhttp_arg, reads the request through the getters
// below and writes its whole answer (status line and headers included) with
// embhttp_printf or straight into out.buf.

#include <cstdarg>

namespace embhttp {

struct embhttp_ctx;

// Bits of embhttp_arg::flags.
enum : unsigned {
  END_OF_OUTPUT = 1,     // callback: the answer is complete
  CONNECTION_ERROR = 2,  // server: final call, the connection is closing
  MORE_POST_DATA = 4,    // server: more of the announced body is to come
  POST_BUFFER_FULL = 8,  // server: the input buffer is full
  CONDITION_TRUE = 16,   // include function: its condition holds
  SUSPEND = 32,          // callback: wait for embhttp_wakeup
};

struct embhttp_buf {
  char* buf;
  int len;
  int num_bytes;
};

struct embhttp_arg {
  void* priv;       // the connection
  void* state;      // kept between calls for one request
  void* user_data;  // given at registration
  embhttp_buf in;   // request body bytes waiting
  embhttp_buf out;  // free room of the output buffer
  unsigned flags;
};

typedef void (*embhttp_callback_t)(embhttp_arg*);

embhttp_ctx* embhttp_init(int argc, char* argv[]);
void embhttp_register_uri(embhttp_ctx* ctx, const char* uri, embhttp_callback_t func, void* user_data);
// Caps the declared body of requests to a registered address, or to every
// address registered so far when uri is null (413 past it; 0: no cap but the
// input buffer's size).
void embhttp_limit_body(embhttp_ctx* ctx, const char* uri, long long max_bytes);
// Serves the registered addresses only: an address without a page is
// answered 404, and no file (password files included) is looked up for any
// request.  For an embedding whose working directory others may write to.
void embhttp_pages_only(embhttp_ctx* ctx);
void embhttp_handle_error(embhttp_ctx* ctx, int status, embhttp_callback_t func, void* user_data);
void embhttp_add_ssi_function(embhttp_ctx* ctx, const char* name, embhttp_callback_t func, void* user_data);
void embhttp_poll(embhttp_ctx* ctx, int milliseconds);
void embhttp_fini(embhttp_ctx* ctx);

int embhttp_get_var(const char* name, const char* text, int text_len, char* dst, int dst_size);
const char* embhttp_get_env(embhttp_arg* arg, const char* name);
const char* embhttp_get_header(embhttp_arg* arg, const char* name);
int embhttp_printf(embhttp_arg* arg, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
const char* embhttp_version();
void embhttp_get_http_version(embhttp_arg* arg, unsigned long* major, unsigned long* minor);
void embhttp_wakeup(const void* priv);
// Called by a callback for a request of a client it trusts (a logged-in
// user): when connections must be closed to make room, this connection goes
// after those of clients nobody vouched for, and its request bodies may use
// the whole body budget (the others share half of it).
void embhttp_trust_connection(embhttp_arg* arg);
// Called by a callback that sets SUSPEND: it is called again after this many
// milliseconds even when nobody calls embhttp_wakeup.
void embhttp_resume_after(embhttp_arg* arg, int milliseconds);
// How a suspended request may be closed to make room for a new connection.
enum : int {
  CLOSABLE_UNPROVEN = 1,  // with the handshakes and heads still under way of clients nobody vouched for
  CLOSABLE_LATE = 2,      // only after the idle connections of such clients
};
// Called by a callback that suspends the request of a client it does not
// trust, while the request waits for something that proves nothing about the
// client (a login waiting for its password check): when the connection table,
// the client's share or its network's is full, this connection may be closed
// for a new one until it is woken (embhttp_wakeup) or answers.  Its callback
// then gets its final call (CONNECTION_ERROR).  Of such requests, the newest
// of the network that holds the most goes first, never the oldest for being
// the oldest: a request that waits its turn gets nearer it as it waits.  Holds
// for the current request.
void embhttp_closable_while_suspended(embhttp_arg* arg, int how);

// The password-file editor behind "-A FILE REALM USER PASSWORD".
int update_password_file(const char* fname, const char* domain, const char* user, const char* pass);

}  // namespace embhttp
