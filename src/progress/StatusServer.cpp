#include "progress/StatusServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <vector>

#include "driver/Options.h"
#include "foundation/CgroupDetach.h"
#include "foundation/InstallerLock.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/ShellLaunch.h"
#include "foundation/xmlbind.h"
#include "progress/Progress.h"
#include "progress/StatusShm.h"

namespace {

// Written by the signal handlers and by the answer of a finished run; read
// by the accept loop between connections.
volatile sig_atomic_t stopFlag = 0;
volatile sig_atomic_t alarmTicks = 0;

const char* const kParseErrorAnswer = "<error text=\"error parse request\" />";

void onAlarm(int) {
  int noted = alarmTicks;
  alarmTicks = noted + 1;
  if (noted <= 20)
    alarm(60);
  else
    stopFlag = 1;
}

void onTerm(int) { stopFlag = 1; }

error serverError(const char* what, int err) {
  error e;
  e << what << std::strerror(err);
  return e;
}

// Compares every byte whatever the first difference, so the time taken does
// not tell a client how much of its guess was right.
bool sameSecret(const std::string& a, const std::string& b) {
  size_t n = std::max(a.size(), b.size());
  unsigned diff = a.size() != b.size() ? 1u : 0u;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned>(x ^ y);
  }
  return diff == 0;
}

// The record's texts are cut at byte limits and may hold anything a caller
// passed: in the answer, a cut or malformed UTF-8 sequence and control
// characters that XML does not allow become "?", so every answer parses.
std::string xmlSafe(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      bool allowed = c >= 0x20 || c == '\t' || c == '\n' || c == '\r';
      out += allowed ? static_cast<char>(c) : '?';
      ++i;
      continue;
    }
    size_t len = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (c >= 0xF5) len = 0;
    uint32_t cp = len == 4 ? c & 0x07 : len == 3 ? c & 0x0F : c & 0x1F;
    bool ok = len != 0 && i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (ok) {
      ok = !(len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF) || cp == 0xFFFE || cp == 0xFFFF)) &&
           !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF));
    }
    if (ok) {
      out.append(s, i, len);
      i += len;
    } else {
      out += '?';
      ++i;
    }
  }
  return out;
}

// The XML library's compact form: entity references for the five markup
// characters, character references for the allowed control characters.
std::string escaped(const std::string& raw) {
  std::string out;
  for (char ch : xmlSafe(raw)) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      case '\t': out += "&#x09;"; break;
      case '\n': out += "&#x0A;"; break;
      case '\r': out += "&#x0D;"; break;
      default: out += ch;
    }
  }
  return out;
}

// Appends name="value", in single quotation marks when the value holds a
// double one.
void attribute(std::string& out, const char* name, const std::string& value) {
  char quote = value.find('"') == std::string::npos ? '"' : '\'';
  out += ' ';
  out += name;
  out += '=';
  out += quote;
  out += escaped(value);
  out += quote;
}

// One client connection.  Every socket is non-blocking and the server waits
// for all of them in one poll, so a client that is idle or slow holds only
// its own connection.  A connection gets kStatusConnectionSeconds from its
// accept to send the request and take the answer.
struct Connection {
  int fd = -1;
  std::chrono::steady_clock::time_point deadline;
  std::string request;
  std::string answer;
  size_t written = 0;
  bool answering = false;  // the request is complete: writing the answer
};

// The request is complete (the client ended its side, broke the
// connection or ran out of time): make the answer.  Failures are reported
// on standard error only; what was read is still answered.  A request over
// the size limit is answered with the parse error.
void finishRequest(Connection& c, bool tooLarge) {
  c.answer = tooLarge ? std::string(kParseErrorAnswer) : answerStatusRequest(c.request, true);
  c.request.clear();
  c.request.shrink_to_fit();
  c.answering = true;
}

// Reads what the client has sent; false when the connection is done with.
void readSome(Connection& c) {
  char buf[4096];
  for (;;) {
    ssize_t n = ::recv(c.fd, buf, sizeof buf, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n < 0) {
      std::cerr << "ERROR reading from socket: " << std::strerror(errno) << std::endl;
      finishRequest(c, false);
      return;
    }
    if (n == 0) {
      finishRequest(c, false);
      return;
    }
    if (c.request.size() + static_cast<size_t>(n) > kStatusRequestLimit) {
      finishRequest(c, true);
      return;
    }
    c.request.append(buf, static_cast<size_t>(n));
  }
}

// Writes what the client takes of the answer; true when the connection is
// finished (all written, or the client went away: reported on standard error).
bool writeSome(Connection& c) {
  while (c.written < c.answer.size()) {
    ssize_t n = ::send(c.fd, c.answer.data() + c.written, c.answer.size() - c.written, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
    if (n < 0) {
      std::cerr << "ERROR writing to socket: " << std::strerror(errno) << std::endl;
      return true;
    }
    c.written += static_cast<size_t>(n);
  }
  return true;
}

// At most this many clients are served at once; further ones wait in the
// listen queue, as every client did when the server took one at a time.
const size_t kStatusConnectionsAtOnce = 64;

void becomeDaemon() {
  pid_t pid = ::fork();
  if (pid < 0) throw serverError("ERROR fork: ", errno);
  if (pid > 0) ::_exit(0);
  ::setsid();
  if (::chdir("/") != 0) {
    // the root directory is always there; nothing depends on it
  }
  int null = ::open("/dev/null", O_RDWR);
  if (null >= 0) {
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (null > 2) ::close(null);
  }
}

void installServerSignals() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no restart: a signal must wake a waiting accept
  sa.sa_handler = onAlarm;
  ::sigaction(SIGALRM, &sa, nullptr);
  sa.sa_handler = onTerm;
  ::sigaction(SIGTERM, &sa, nullptr);
  ::signal(SIGINT, SIG_DFL);
  ::signal(SIGHUP, SIG_DFL);
  // Blocked since the fork: a stop asked for meanwhile takes effect now.
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

// The attribute "cookie" of a request's root element, read from the raw
// text.  `read` is false when the start tag of the root element cannot be
// read plainly (none, cut short, or a value with references in it): the
// parsed document decides then.
struct RootCookie {
  bool read = false;
  bool present = false;
  std::string value;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

RootCookie readRootCookie(const std::string& text) {
  RootCookie result;
  size_t p = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  auto skipPast = [&](const char* terminator) {
    const size_t at = text.find(terminator, p);
    p = at == std::string::npos ? text.size() : at + std::strlen(terminator);
  };
  // The prolog: blanks, the declaration, processing instructions, comments
  // and a document type declaration (with an internal subset).
  for (;;) {
    while (p < text.size() && isBlank(text[p])) ++p;
    if (text.compare(p, 2, "<?") == 0) {
      skipPast("?>");
    } else if (text.compare(p, 4, "<!--") == 0) {
      skipPast("-->");
    } else if (text.compare(p, 2, "<!") == 0) {
      int brackets = 0;
      for (; p < text.size(); ++p) {
        if (text[p] == '[') ++brackets;
        if (text[p] == ']' && brackets > 0) --brackets;
        if (text[p] == '>' && brackets == 0) break;
      }
      if (p < text.size()) ++p;
    } else {
      break;
    }
  }
  if (p >= text.size() || text[p] != '<') return result;
  ++p;
  while (p < text.size() && !isBlank(text[p]) && text[p] != '/' && text[p] != '>') ++p;
  for (;;) {
    while (p < text.size() && isBlank(text[p])) ++p;
    if (p >= text.size()) return result;
    if (text[p] == '>' || text.compare(p, 2, "/>") == 0) {
      result.read = true;
      return result;
    }
    const size_t nameStart = p;
    while (p < text.size() && !isBlank(text[p]) && text[p] != '=' && text[p] != '>' && text[p] != '/') ++p;
    const std::string name = text.substr(nameStart, p - nameStart);
    while (p < text.size() && isBlank(text[p])) ++p;
    if (name.empty() || p >= text.size() || text[p] != '=') return result;
    ++p;
    while (p < text.size() && isBlank(text[p])) ++p;
    if (p >= text.size() || (text[p] != '"' && text[p] != '\'')) return result;
    const char quote = text[p++];
    const size_t close = text.find(quote, p);
    if (close == std::string::npos) return result;
    const std::string value = text.substr(p, close - p);
    p = close + 1;
    if (name == "cookie") {
      if (value.find('&') != std::string::npos || result.present) return result;
      result.present = true;
      result.value = value;
    }
  }
}

}  // namespace

std::string answerStatusRequest(const std::string& request, bool checkCookie) {
  if (checkCookie) {
    // A client without the cookie is turned away on its root element alone,
    // before any document is built for it.
    std::string cookie;
    {
      StatusShm shm;
      cookie = fieldText(shm.data()->cookie, StatusShmData::kCookieLimit);
    }
    const RootCookie given = readRootCookie(request);
    if (!cookie.empty() && given.read) {
      if (!given.present) return "<error text=\"not specified secure cookie in request\" />";
      if (!sameSecret(given.value, cookie)) return "<error text=\"secure cookie don't match\" />";
    }
  }

  // The XML library takes time quadratic in the depth of unclosed elements
  // and in the attributes of one element: nothing that nests deeper than a
  // status request ever needs, or holds an element of more attributes than
  // any document may, is parsed.
  if (xmlbind::findDeepNesting(request, kStatusRequestNesting)) return kParseErrorAnswer;
  TiXmlDocument doc;
  if (!xmlbind::parseChecked(doc, request)) return kParseErrorAnswer;

  StatusShm shm;
  const StatusShmData* d = shm.data();
  std::string cookie = fieldText(d->cookie, StatusShmData::kCookieLimit);
  if (checkCookie && !cookie.empty()) {
    const TiXmlElement* root = doc.RootElement();
    const std::string* given = root ? root->Attribute(std::string("cookie")) : nullptr;
    if (!given) return "<error text=\"not specified secure cookie in request\" />";
    if (!sameSecret(*given, cookie)) return "<error text=\"secure cookie don't match\" />";
  }

  std::string out = "<progress";
  if (d->finished == 1) {
    attribute(out, "finished", "true");
    stopFlag = 1;
  }
  if (d->failed == 1) attribute(out, "failed", "true");
  out += '>';
  if (d->failed == 1) out += "<error>" + escaped(fieldText(d->error_text, sizeof d->error_text)) + "</error>";
  out += "<stage";
  attribute(out, "stage", std::to_string(d->stage));
  attribute(out, "stage_n", std::to_string(d->stage_n));
  attribute(out, "id", fieldText(d->stage_id, sizeof d->stage_id));
  attribute(out, "title", fieldText(d->stage_title, sizeof d->stage_title));
  out += " /><step";
  attribute(out, "step", std::to_string(d->step));
  attribute(out, "step_n", std::to_string(d->step_n));
  attribute(out, "id", fieldText(d->step_id, sizeof d->step_id));
  attribute(out, "title", fieldText(d->step_title, sizeof d->step_title));
  out += " /></progress>";
  return out;
}

void serveStatusRequests() {
  becomeDaemon();
  detachFromCgroups();
  InstallerLock statusLock(InstallerLock::STATUS_SERVER, false);  // held until the process ends

  int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (sock < 0) throw serverError("ERROR opening socket: ", errno);
  int on = 1;
  ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  struct sockaddr_in addr;
  std::memset(&addr, 0, sizeof addr);
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_ANY);
  addr.sin_port = htons(kStatusServerPort);
  if (::bind(sock, reinterpret_cast<struct sockaddr*>(&addr), sizeof addr) != 0)
    throw serverError("ERROR on binding: ", errno);
  if (::listen(sock, 5) != 0) throw serverError("ERROR listen on socket: ", errno);

  stopFlag = 0;
  alarmTicks = 0;
  installServerSignals();
  alarm(3);

  // Once the stop flag is set no connection is accepted, and those accepted
  // before are still answered and closed.
  using clock = std::chrono::steady_clock;
  std::vector<Connection> connections;
  std::vector<struct pollfd> fds;
  while (stopFlag == 0 || !connections.empty()) {
    const bool accepting = stopFlag == 0 && connections.size() < kStatusConnectionsAtOnce;
    fds.clear();
    if (accepting) fds.push_back({sock, POLLIN, 0});
    const size_t first = fds.size();
    auto wait = std::chrono::milliseconds(-1);
    const auto now = clock::now();
    for (const Connection& c : connections) {
      fds.push_back({c.fd, static_cast<short>(c.answering ? POLLOUT : POLLIN), 0});
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(c.deadline - now) +
                  std::chrono::milliseconds(1);
      if (left.count() < 0) left = std::chrono::milliseconds(0);
      if (wait.count() < 0 || left < wait) wait = left;
    }
    int r = ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
    if (r < 0 && errno != EINTR) throw serverError("ERROR on poll: ", errno);
    if (r < 0) continue;  // a signal: test the stop flag

    const auto after = clock::now();
    std::vector<Connection> kept;
    kept.reserve(connections.size() + 1);
    for (size_t i = 0; i < connections.size(); ++i) {
      Connection& c = connections[i];
      const short events = fds[first + i].revents;
      bool done = false;
      if (!c.answering && events != 0) readSome(c);
      if (!c.answering && after >= c.deadline) {
        std::cerr << "ERROR reading from socket: " << std::strerror(ETIMEDOUT) << std::endl;
        finishRequest(c, false);
      }
      if (c.answering && !done) {
        done = writeSome(c);
        if (!done && after >= c.deadline) {
          std::cerr << "ERROR writing to socket: " << std::strerror(ETIMEDOUT) << std::endl;
          done = true;
        }
      }
      if (done)
        ::close(c.fd);
      else
        kept.push_back(std::move(c));
    }
    connections.swap(kept);

    if (accepting && (fds[0].revents & POLLIN)) {
      int fd = ::accept4(sock, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (fd >= 0) {
        Connection c;
        c.fd = fd;
        c.deadline = clock::now() + std::chrono::seconds(kStatusConnectionSeconds);
        connections.push_back(std::move(c));
      } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED &&
                 errno != EPROTO) {
        // A signal, or a client that gave up while it was queued, is no fault.
        throw serverError("ERROR on accept: ", errno);
      }
    }
  }
  ::close(sock);
  {
    StatusShm shm;
    shm.markForRemoval();
  }
  ::_exit(0);
}

void startStatusServer() {
  Progress().setStatusCookie(Options::get().statusCookie);
  int holder = InstallerLock::isLockedByOther(InstallerLock::STATUS_SERVER);
  if (holder != 0) {
    Log(Log::LEVEL_INFO, true) << "Server for reporting status is already running: pid=" << holder;
    return;
  }
  // Every signal stays blocked in the server until it has its own handlers:
  // the installer's would only record a stop (stopStatusServer's SIGTERM).
  pid_t pid = forkWithSignalsBlocked();
  if (pid < 0) {
    Log(Log::LEVEL_INFO, true) << "Can't run server for reporting status: fork fails: " << std::strerror(errno);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_start_remote_monitor_server");
  }
  if (pid == 0) {
    // The intermediate child, and after becomeDaemon the server itself.
    try {
      serveStatusRequests();
    } catch (const error& e) {
      std::cerr << "Error in Status reporting server: " << e.text() << std::endl;
    } catch (const std::exception& e) {
      std::cerr << "Error in Status reporting server: " << e.what() << std::endl;
    } catch (...) {
      std::cerr << "Unknown error in Status reporting server" << std::endl;
    }
    ::_exit(1);
  }
  Log(Log::LEVEL_INFO, true) << "Server for reporting status run OK: pid=" << pid;
  // The intermediate child ends as soon as the server is on its own.
  int status;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

void stopStatusServer() {
  int holder = InstallerLock::isLockedByOther(InstallerLock::STATUS_SERVER);
  if (holder != 0) ::kill(holder, SIGTERM);
}
