// The client's channel: a plain socket or TLS over it.

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <mutex>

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

// The most plain bytes one TLS record carries.  Each SSL_write is given no
// more, so that it writes one record, and whether more records follow is
// known for each.
constexpr size_t kRecordBytes = 16384;

// Set while a record is written after which more records of the same write
// follow: the sending BIO then holds it back (MSG_MORE), so that the records
// of an answer leave in full packets, not one packet and one wakeup of the
// client each.  Only this thread's writes read it.
thread_local bool more_records_follow = false;

// The sending side of a TLS connection: the socket, written with send().  A
// record that more records follow is sent with MSG_MORE; the last one of a
// write, and everything the TLS library writes on its own (handshake, alerts),
// without.  The socket's descriptor is the BIO's data; closing it is the
// channel's business.
int tls_send_write(BIO* b, const char* data, int len) {
  BIO_clear_retry_flags(b);
  const int sock = static_cast<int>(reinterpret_cast<intptr_t>(BIO_get_data(b)));
  const int flags = MSG_NOSIGNAL | (more_records_follow ? MSG_MORE : 0);
  const ssize_t n = ::send(sock, data, static_cast<size_t>(len), flags);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_write(b);
  return static_cast<int>(n);
}

long tls_send_ctrl(BIO*, int cmd, long, void*) { return cmd == BIO_CTRL_FLUSH ? 1 : 0; }

int tls_send_create(BIO* b) {
  BIO_set_init(b, 1);
  return 1;
}

BIO_METHOD* tls_send_method() {
  static BIO_METHOD* method = nullptr;
  static std::once_flag once;
  std::call_once(once, [] {
    const int index = BIO_get_new_index();
    if (index == -1) return;
    method = BIO_meth_new(index | BIO_TYPE_SOURCE_SINK, "embhttp socket send");
    if (method == nullptr) return;
    BIO_meth_set_write(method, tls_send_write);
    BIO_meth_set_ctrl(method, tls_send_ctrl);
    BIO_meth_set_create(method, tls_send_create);
  });
  return method;
}

// Gives a new TLS object the sending BIO above in place of the socket BIO
// that reads and writes; without memory for it the socket BIO stays, which
// only sends each record in a packet of its own.
void use_tls_send_bio(SSL* ssl, int sock) {
  BIO_METHOD* method = tls_send_method();
  BIO* b = method != nullptr ? BIO_new(method) : nullptr;
  if (b == nullptr) {
    ERR_clear_error();
    return;
  }
  BIO_set_data(b, reinterpret_cast<void*>(static_cast<intptr_t>(sock)));
  SSL_set0_wbio(ssl, b);
}

// Writes what it can of the bytes, record after record, until they are all
// sent or the socket takes no more: an answer leaves in one step instead of
// one record per pass of the poll loop.  What a record left half sent is
// retried by the next call, which starts with the same bytes (the buffer may
// have moved and grown meanwhile, which the TLS object is told to accept).
int write_ssl(stream* s, const void* buf, size_t len) {
  SSL* ssl = s->chan.ssl.ssl;
  const char* p = static_cast<const char*>(buf);
  if (len > static_cast<size_t>(INT_MAX)) len = INT_MAX;  // the count answered is an int
  size_t done = 0;
  while (done < len) {
    const size_t left = len - done;
    const size_t chunk = left < kRecordBytes ? left : kRecordBytes;
    more_records_follow = left > chunk;
    const int n = SSL_write(ssl, p + done, static_cast<int>(chunk));
    more_records_follow = false;
    if (n <= 0) {
      if (done == 0) return ssl_result(ssl, n);
      // What was written counts; the failure, if it lasts, shows at the next call.
      ERR_clear_error();
      break;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<int>(done);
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
  // The first step: the socket BIO still reads and writes.
  SSL* ssl = s->chan.ssl.ssl;
  if (SSL_get_wbio(ssl) == SSL_get_rbio(ssl)) use_tls_send_bio(ssl, s->chan.ssl.sock);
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
