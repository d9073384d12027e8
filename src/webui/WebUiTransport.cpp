#include "webui/WebUiTransport.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Transport {
  int mode;
  int users = 0;
};

std::unique_ptr<Transport>& processTransport() {
  static std::unique_ptr<Transport> t;
  return t;
}

error transportError(const std::string& what, int err) {
  return error(4, 2, 1, 2) << what << std::strerror(err);
}

// Closes the descriptor once, whatever the exchange did.
class Socket {
 public:
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

// The path under /tmp can be bound by any local user before the back end
// starts: only a peer running as root or as ourselves gets the session ids.
bool trustedPeer(int fd) {
  struct ucred cred;
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == 0 || cred.uid == ::geteuid();
}

}  // namespace

const char* WebUiTransport::socketPath() { return "/tmp/kitwright_webui_socket"; }

void WebUiTransport::init(int mode) {
  auto& t = processTransport();
  if (!t) {
    // The listening side belongs to the installer's web mode and is not built yet.
    if (mode != CLIENT) throw internalError("WebUiTransport", __LINE__);
    t.reset(new Transport{mode});
  }
  ++t->users;
}

int WebUiTransport::users() {
  const auto& t = processTransport();
  return t ? t->users : 0;
}

std::string WebUiTransport::request(const std::string& text) {
  if (!processTransport()) throw internalError("WebUiTransport", 555);
  Socket sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (sock.fd() < 0) throw transportError("BackendProtocol: create socket failed: ", errno);
  sockaddr_un addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, socketPath(), sizeof addr.sun_path - 1);
  if (::connect(sock.fd(), reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
    throw transportError("Can't connect to backend: ", errno);
  if (!trustedPeer(sock.fd())) throw transportError("Can't connect to backend: ", EPERM);

  const std::string frame = std::to_string(text.size()) + "\n" + text;
  const ssize_t written = ::send(sock.fd(), frame.data(), frame.size(), MSG_NOSIGNAL);
  if (written != static_cast<ssize_t>(frame.size()))
    throw transportError("Can't write request portion: ", written < 0 ? errno : EIO);

  std::string answer;
  char chunk[32];
  for (;;) {
    const ssize_t n = ::read(sock.fd(), chunk, sizeof chunk);
    if (n > 0) {
      answer.append(chunk, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) std::fprintf(stderr, "ERROR reading from socket: %s\n", std::strerror(errno));
    break;
  }
  if (::close(sock.release()) != 0) throw transportError("Can't close connection: ", errno);
  if (answer.empty()) throw internalError("WebUiTransport", 385);
  const size_t nl = answer.find('\n');
  return nl == std::string::npos ? std::string() : answer.substr(nl + 1);
}
