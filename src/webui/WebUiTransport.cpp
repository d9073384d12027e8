#include "webui/WebUiTransport.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <tinyxml.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "foundation/Log.h"
#include "foundation/SysUtils.h"
#include "foundation/TerminationRequest.h"

int WebUiTransport::idleTimeoutMs = 1800 * 1000;
int WebUiTransport::connectionDeadlineMs = 10 * 1000;
const char* const WebUiTransport::channelVariable = "KW_WEB_UI_SOCKET";

namespace {

// Each server run makes its own directory for the socket: "/tmp/" + prefix +
// six random characters, mode 0700.
const char kChannelParent[] = "/tmp";
const char kChannelPrefix[] = "kitwright_webui.";
const char kSocketName[] = "socket";

// The back end's channel, kept by the web server process forked from it.
std::string& inheritedChannel() {
  static std::string path;
  return path;
}

// Where a client of this process connects.
std::string clientChannel() {
  if (!inheritedChannel().empty()) return inheritedChannel();
  return getEnv(WebUiTransport::channelVariable);
}

error transportError(const std::string& what, int err) {
  return error(error::CLASS_SYSTEM, 2, 1, 2) << what << std::strerror(err);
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

// The address of a socket path; errno-style reason when it has none.
int socketAddress(const std::string& path, sockaddr_un& addr) {
  std::memset(&addr, 0, sizeof addr);
  addr.sun_family = AF_UNIX;
  if (path.empty()) return ENOENT;
  if (path.size() >= sizeof addr.sun_path) return ENAMETOOLONG;
  std::memcpy(addr.sun_path, path.data(), path.size());
  return 0;
}

// Whether something accepts connections on the socket path.  A socket that
// nobody listens on refuses them.
bool accepting(const std::string& path) {
  sockaddr_un addr;
  if (socketAddress(path, addr) != 0) return false;
  Socket sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (sock.fd() < 0) return true;  // cannot tell: leave it
  if (::connect(sock.fd(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) return true;
  return errno != ECONNREFUSED && errno != ENOENT;
}

// The channels that earlier runs of this user left when they were killed
// outright or replaced themselves by exec (self-upgrade): in directories of
// ours, mode 0700, a socket nobody listens on goes, and the directory when
// nothing else is left in it.  Another account's names are left alone, and
// so is a channel that still answers.
void removeLeftChannels() {
  DIR* dir = ::opendir(kChannelParent);
  if (dir == nullptr) return;
  const size_t prefix = std::strlen(kChannelPrefix);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix + 6 || name.compare(0, prefix, kChannelPrefix) != 0) continue;
    struct stat st;
    if (::fstatat(::dirfd(dir), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & 07777) != 0700)
      continue;
    const std::string directory = std::string(kChannelParent) + "/" + name;
    const std::string socket = directory + "/" + kSocketName;
    if (::lstat(socket.c_str(), &st) == 0) {
      if (!S_ISSOCK(st.st_mode) || accepting(socket)) continue;
      ::unlink(socket.c_str());
    }
    ::rmdir(directory.c_str());  // stays when it holds anything else
  }
  ::closedir(dir);
}

// Each side only talks to a peer running as root or as its own effective
// user (a client told a path by its environment checks who listens there).
bool trustedPeer(int fd) {
  struct ucred cred;
  socklen_t len = sizeof cred;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
  return cred.uid == 0 || cred.uid == ::geteuid();
}

// How far a frame in the buffer has come.
enum FrameState { FRAME_INCOMPLETE, FRAME_COMPLETE, FRAME_BAD };

// Length line: optional white space, decimal digits, one separator byte (a
// line feed on the wire).  `payloadAt` receives the payload's offset.
FrameState frameState(const std::string& buffer, size_t limit, size_t& payloadAt, size_t& length) {
  size_t i = 0;
  while (i < buffer.size() && std::isspace(static_cast<unsigned char>(buffer[i]))) {
    if (++i > 64) return FRAME_BAD;
  }
  const size_t digitsAt = i;
  length = 0;
  while (i < buffer.size() && buffer[i] >= '0' && buffer[i] <= '9') {
    length = length * 10 + static_cast<size_t>(buffer[i] - '0');
    if (length > limit) return FRAME_BAD;
    ++i;
  }
  if (i == buffer.size()) return FRAME_INCOMPLETE;
  if (i == digitsAt) return FRAME_BAD;
  payloadAt = i + 1;
  const size_t have = buffer.size() - payloadAt;
  if (have < length) return FRAME_INCOMPLETE;
  return have == length ? FRAME_COMPLETE : FRAME_BAD;
}

using Clock = std::chrono::steady_clock;

int msUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(left);
}

}  // namespace

// The process-wide transport: one side of the socket.
class WebUiTransport::rep {
 public:
  virtual ~rep() = default;
  virtual bool waitCommand() = 0;
  virtual std::string getCommand() = 0;
  virtual void sendAnswer(const std::string& answer) = 0;
  virtual std::string request(const std::string& text) = 0;
  // Closes this process's descriptors and leaves everything else alone.
  virtual void forget() = 0;

  int users = 0;
  // The socket: the server's own, or where the client connects.
  std::string path;
  // The server's directory of the socket; empty for a client.
  std::string directory;
};

namespace {

class Tcp : public WebUiTransport::rep {
 public:
  explicit Tcp(int mode);
  ~Tcp() override;

  bool waitCommand() override;
  std::string getCommand() override;
  void sendAnswer(const std::string& answer) override;
  std::string request(const std::string& text) override;
  void forget() override;

 private:
  void dropConnection(const char* why);
  void closeConnection();
  bool readFromConnection();

  int listen_ = -1;
  int conn_ = -1;
  std::string buffer_;
  size_t payloadAt_ = 0;
  Clock::time_point deadline_;
  pid_t owner_ = -1;  // the process that made the server's directory
};

Tcp::Tcp(int mode) {
  if (mode != WebUiTransport::SERVER) {
    path = clientChannel();
    return;
  }
  listen_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listen_ < 0) throw transportError("BackendProtocol: create socket failed: ", errno);
  Socket guard(listen_);
  removeLeftChannels();
  const std::string pattern = std::string(kChannelParent) + "/" + kChannelPrefix + "XXXXXX";
  std::string name = pattern;
  if (::mkdtemp(&name[0]) == nullptr) {
    const int e = errno;
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << "BackendProtocol: create socket directory failed: " << pattern
                                              << ": " << std::strerror(e);
  }
  const std::string socket = name + "/" + kSocketName;
  sockaddr_un addr;
  socketAddress(socket, addr);
  const mode_t old = ::umask(077);
  const int rc = ::bind(listen_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
  const int bindErrno = errno;
  ::umask(old);
  if (rc != 0) {
    ::rmdir(name.c_str());
    throw transportError("BackendProtocol: bind socket failed: ", bindErrno);
  }
  if (::listen(listen_, 2) != 0) {
    const int e = errno;
    ::unlink(socket.c_str());
    ::rmdir(name.c_str());
    throw transportError("BackendProtocol: listen on socket failed: ", e);
  }
  guard.release();
  path = socket;
  directory = name;
  owner_ = ::getpid();
}

Tcp::~Tcp() {
  if (listen_ < 0) return;
  closeConnection();
  if (::close(listen_) != 0) Log(Log::LEVEL_CONSOLE, true) << "ERROR: close WebUiTransport socket: " << std::strerror(errno);
  // The directory is this run's own: nobody else can have put anything there.
  // A forked child that ends by exit() leaves it to the back end.
  if (::getpid() != owner_) return;
  ::unlink(path.c_str());
  ::rmdir(directory.c_str());
}

void Tcp::forget() {
  if (conn_ >= 0) ::close(conn_);
  if (listen_ >= 0) ::close(listen_);
  conn_ = listen_ = -1;
}

void Tcp::closeConnection() {
  if (conn_ < 0) return;
  if (::close(conn_) != 0) Log(Log::LEVEL_CONSOLE, true) << "ERROR: close xml_fd: " << std::strerror(errno);
  conn_ = -1;
}

void Tcp::dropConnection(const char* why) {
  Log(Log::LEVEL_NOTABLE, true) << "Warning: web UI connection dropped: " << why;
  closeConnection();
  buffer_.clear();
}

// Reads what the connection has; true once the frame is complete.
bool Tcp::readFromConnection() {
  char chunk[65536];
  const ssize_t n = ::read(conn_, chunk, sizeof chunk);
  if (n < 0) {
    if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) return false;
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: read xml_command to buf: " << std::strerror(errno);
    dropConnection("read failed");
    return false;
  }
  if (n == 0) {
    dropConnection("the client closed before its request was complete");
    return false;
  }
  buffer_.append(chunk, static_cast<size_t>(n));
  size_t length = 0;
  switch (frameState(buffer_, WebUiTransport::maxFrameBytes, payloadAt_, length)) {
    case FRAME_COMPLETE:
      return true;
    case FRAME_BAD:
      dropConnection("the request is not one frame of at most 16 MiB");
      return false;
    case FRAME_INCOMPLETE:
      return false;
  }
  return false;
}

bool Tcp::waitCommand() {
  if (listen_ < 0) throw internalError("WebUiTransport", __LINE__);
  closeConnection();
  buffer_.clear();
  payloadAt_ = 0;
  for (;;) {
    // While a connection is open the listener stays out: a second client
    // waits in the backlog and costs nothing.
    pollfd p;
    p.fd = conn_ >= 0 ? conn_ : listen_;
    p.events = POLLIN;
    p.revents = 0;
    int wait = WebUiTransport::idleTimeoutMs;
    if (conn_ >= 0) wait = std::min(wait, msUntil(deadline_));
    const int rc = ::poll(&p, 1, wait);
    if (rc < 0) {
      if (errno == EINTR) {
        checkTerminationSignal();
        continue;
      }
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << "poll: " << std::strerror(errno);
    }
    if (rc == 0) {
      if (conn_ >= 0 && msUntil(deadline_) == 0) {
        dropConnection("no complete request in time");
        continue;
      }
      throw WebUiTransport::timeout();
    }
    if (conn_ >= 0) {
      if (readFromConnection()) return true;
      continue;
    }
    const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0) {
      Log(Log::LEVEL_CONSOLE, true) << "ERROR: in accept webui client: " << std::strerror(errno);
      continue;
    }
    if (!trustedPeer(fd)) {
      Log(Log::LEVEL_CONSOLE, true) << "ERROR: in accept webui client: " << std::strerror(EPERM);
      ::close(fd);
      continue;
    }
    conn_ = fd;
    deadline_ = Clock::now() + std::chrono::milliseconds(WebUiTransport::connectionDeadlineMs);
  }
}

std::string Tcp::getCommand() {
  if (listen_ < 0) throw internalError("WebUiTransport", __LINE__);
  return payloadAt_ <= buffer_.size() ? buffer_.substr(payloadAt_) : std::string();
}

void Tcp::sendAnswer(const std::string& answer) {
  if (listen_ < 0) throw internalError("WebUiTransport", __LINE__);
  if (conn_ < 0) {
    Log(Log::LEVEL_CONSOLE, true) << "Warning: XML answer is already sent (try to send '" << answer << "'";
    return;
  }
  const std::string frame = std::to_string(answer.size()) + "\n" + answer;
  // The client has the rest of the connection's time to take its answer.
  const Clock::time_point deadline =
      std::max(deadline_, Clock::now() + std::chrono::milliseconds(WebUiTransport::connectionDeadlineMs));
  size_t done = 0;
  while (done < frame.size()) {
    const ssize_t n = ::send(conn_, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd p{conn_, POLLOUT, 0};
      const int rc = ::poll(&p, 1, msUntil(deadline));
      if (rc > 0 || (rc < 0 && errno == EINTR)) continue;
      Log(Log::LEVEL_CONSOLE, true) << "ERROR: write to xml_fd: " << std::strerror(rc == 0 ? ETIMEDOUT : errno);
      break;
    }
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: write to xml_fd: " << std::strerror(n < 0 ? errno : EIO);
    break;
  }
  closeConnection();
}

std::string Tcp::request(const std::string& text) {
  Socket sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (sock.fd() < 0) throw transportError("BackendProtocol: create socket failed: ", errno);
  sockaddr_un addr;
  if (const int e = socketAddress(path, addr)) throw transportError("Can't connect to backend: ", e);
  if (::connect(sock.fd(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
    throw transportError("Can't connect to backend: ", errno);
  if (!trustedPeer(sock.fd())) throw transportError("Can't connect to backend: ", EPERM);

  const std::string frame = std::to_string(text.size()) + "\n" + text;
  size_t done = 0;
  while (done < frame.size()) {
    const ssize_t n = ::send(sock.fd(), frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    throw transportError("Can't write request portion: ", n < 0 ? errno : EIO);
  }

  std::string answer;
  char chunk[65536];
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
  size_t payloadAt = 0;
  size_t length = 0;
  if (frameState(answer, size_t(1) << 48, payloadAt, length) != FRAME_COMPLETE) {
    error e(4, 2, 1, 2);
    e << "Incomplete answer from backend: ";
    if (payloadAt == 0)
      e << "no length line";
    else
      e << "the length line says " << length << " bytes, " << (answer.size() - payloadAt) << " arrived";
    throw e;
  }
  return answer.substr(payloadAt);
}

std::unique_ptr<WebUiTransport::rep>& processTransport() {
  static std::unique_ptr<WebUiTransport::rep> t;
  return t;
}

}  // namespace

WebUiTransport::WebUiTransport(int mode) { init(mode); }

WebUiTransport::~WebUiTransport() {
  while (inits_ > 0) deinit();
}

std::string WebUiTransport::socketPath() {
  const auto& t = processTransport();
  return t ? t->path : clientChannel();
}

void WebUiTransport::init(int mode) {
  auto& t = processTransport();
  if (!t) t.reset(new Tcp(mode));
  ++t->users;
  ++inits_;
}

void WebUiTransport::deinit() {
  auto& t = processTransport();
  if (inits_ > 0) --inits_;
  if (!t) return;
  if (--t->users <= 0) t.reset();
}

void WebUiTransport::abandonInherited() {
  auto& t = processTransport();
  if (!t) return;
  if (!t->directory.empty()) inheritedChannel() = t->path;
  t->forget();
  t.reset();
}

int WebUiTransport::users() {
  const auto& t = processTransport();
  return t ? t->users : 0;
}

bool WebUiTransport::waitCommand() {
  if (!processTransport()) throw internalError("WebUiTransport", 528);
  return processTransport()->waitCommand();
}

std::string WebUiTransport::getCommand() {
  if (!processTransport()) throw internalError("WebUiTransport", 535);
  return processTransport()->getCommand();
}

void WebUiTransport::sendAnswer(const TiXmlDocument& answer) {
  if (!processTransport()) throw internalError("WebUiTransport", 548);
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  answer.Accept(&printer);
  if (Log::wanted(3)) {
    TiXmlPrinter rootPrinter;
    rootPrinter.SetStreamPrinting();
    if (const TiXmlElement* root = answer.RootElement()) root->Accept(&rootPrinter);
    Log(Log::LEVEL_DEBUG, true) << "answer sent: " << rootPrinter.Str();
  }
  processTransport()->sendAnswer(printer.Str());
}

void WebUiTransport::sendAnswer(const std::string& answer) {
  if (!processTransport()) throw internalError("WebUiTransport", 548);
  processTransport()->sendAnswer(answer);
}

std::string WebUiTransport::request(const std::string& text) {
  if (!processTransport()) throw internalError("WebUiTransport", 555);
  return processTransport()->request(text);
}
