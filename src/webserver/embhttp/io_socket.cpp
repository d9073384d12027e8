// The client's channel: a plain socket or TLS over it.

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "webserver/embhttp/defs.h"

namespace embhttp {

namespace {

int read_socket(stream* s, void* buf, size_t len) { return static_cast<int>(::recv(s->chan.sock, buf, len, 0)); }

int write_socket(stream* s, const void* buf, size_t len) {
  return static_cast<int>(::send(s->chan.sock, buf, len, MSG_NOSIGNAL));
}

void close_socket(stream* s) { ::close(s->chan.sock); }

// Turns the TLS library's verdict into the stream machinery's: a count, 0 at
// the client's closing alert, -1 with EAGAIN when it must be retried later.
int ssl_result(SSL* ssl, int n) {
  if (n > 0) return n;
  const int err = SSL_get_error(ssl, n);
  ERR_clear_error();
  if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) {
    errno = EAGAIN;
    return -1;
  }
  if (err == SSL_ERROR_ZERO_RETURN) return 0;
  errno = EIO;
  return -1;
}

int read_ssl(stream* s, void* buf, size_t len) {
  if (!(s->flags & F_TLS_ACCEPTED)) {
    ssl_handshake(s);
    if (!(s->flags & F_TLS_ACCEPTED)) {
      if (s->flags & F_CLOSED) {
        errno = EIO;
        return -1;
      }
      errno = EAGAIN;
      return -1;
    }
  }
  return ssl_result(s->chan.ssl.ssl, SSL_read(s->chan.ssl.ssl, buf, static_cast<int>(len)));
}

int write_ssl(stream* s, const void* buf, size_t len) {
  return ssl_result(s->chan.ssl.ssl, SSL_write(s->chan.ssl.ssl, buf, static_cast<int>(len)));
}

void close_ssl(stream* s) {
  // One closing alert, so that the client sees an orderly end of the data.
  if (s->flags & F_TLS_ACCEPTED) {
    SSL_shutdown(s->chan.ssl.ssl);
    ERR_clear_error();
  }
  ::close(s->chan.ssl.sock);
  SSL_free(s->chan.ssl.ssl);
}

}  // namespace

const struct io_class io_socket = {"socket", read_socket, write_socket, close_socket};
const struct io_class io_ssl = {"ssl", read_ssl, write_ssl, close_ssl};

void ssl_handshake(stream* s) {
  // Whole records, and what follows them, in one read from the socket instead
  // of a read for each record's header and one for its body.
  SSL_set_read_ahead(s->chan.ssl.ssl, 1);
  const int n = SSL_accept(s->chan.ssl.ssl);
  if (n == 1) {
    s->flags |= F_TLS_ACCEPTED;
    return;
  }
  const int err = SSL_get_error(s->chan.ssl.ssl, n);
  ERR_clear_error();
  if (err == SSL_ERROR_WANT_READ || err == SSL_ERROR_WANT_WRITE) return;
  s->flags |= F_CLOSED;
}

}  // namespace embhttp
