#pragma once
// Outside views of the status segment and the status server for the tests:
// a Python reader of the raw segment bytes, Python socket clients, ipcs and
// xmllint.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "../support/Peer.h"

namespace kwtest {

// Prints every field of the segment at its fixed offset, texts in hex (up to
// their first zero byte), or "none" when there is no segment.
const char* const kSegmentReader = R"(
import ctypes, struct, sys
libc = ctypes.CDLL(None, use_errno=True)
libc.shmat.restype = ctypes.c_void_p
libc.shmat.argtypes = [ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
shmid = libc.shmget(321456, 0, 0)
if shmid < 0:
    print('none')
    sys.exit(0)
addr = libc.shmat(shmid, None, 0o10000)
raw = ctypes.string_at(addr, 20564)
def text(name, off, size):
    field = raw[off:off + size]
    end = field.find(b'\0')
    print(name, (field if end < 0 else field[:end]).hex())
for name, off in (('stage', 0), ('stage_n', 4), ('step', 4184), ('step_n', 4188)):
    print(name, struct.unpack_from('<I', raw, off)[0])
print('finished', raw[8368])
print('failed', raw[8369])
text('stage_id', 8, 80)
text('stage_title', 88, 4096)
text('step_id', 4192, 80)
text('step_title', 4272, 4096)
text('error_text', 8370, 8096)
text('cookie', 16466, 4098)
)";

inline std::string fromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

// The segment as another process sees it; empty when there is none.
inline std::map<std::string, std::string> readSegment() {
  Peer reader(Peer::python(kSegmentReader));
  std::map<std::string, std::string> fields;
  for (std::string line = reader.readLine(); !line.empty(); line = reader.readLine()) {
    if (line == "none") break;
    auto blank = line.find(' ');
    std::string name = line.substr(0, blank);
    std::string value = line.substr(blank + 1);
    bool isText = name.find("_id") != std::string::npos || name.find("title") != std::string::npos ||
                  name == "error_text" || name == "cookie";
    fields[name] = isText ? fromHex(value) : value;
  }
  reader.wait();
  return fields;
}

struct IpcsEntry {
  bool present = false;
  std::string perms;
  std::string bytes;
};

// The line of `ipcs -m` for the status segment's key.
inline IpcsEntry ipcsStatusSegment() {
  IpcsEntry e;
  std::istringstream in(commandOutput("ipcs -m"));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key, id, owner;
    words >> key >> id >> owner >> e.perms >> e.bytes;
    if (key == "0x0004e7b0") {
      e.present = true;
      return e;
    }
  }
  return IpcsEntry();
}

inline void removeStatusSegment() { commandOutput("ipcrm -M 321456 2>/dev/null"); }

// A status client.  Modes: "query REQUEST" prints the answer; "reset REQUEST"
// sends the request and resets the connection without reading; "idle"
// connects, prints "connected", keeps silent until its input ends, then
// prints the answer; "slow" connects, prints "connected" and sends a blank
// every half second until its input ends, then ends its side and prints the
// answer; "big N" sends a well-formed request of N bytes and
// prints the answer.  A refused
// connection prints "refused".
const char* const kStatusClient = R"(
import socket, struct, sys
mode = sys.argv[1]
try:
    s = socket.create_connection(('127.0.0.1', 10108), timeout=60)
except ConnectionRefusedError:
    print('refused')
    sys.exit(0)
def answer():
    data = b''
    while True:
        try:
            b = s.recv(65536)
        except ConnectionResetError:
            break
        if not b:
            break
        data += b
    sys.stdout.buffer.write(data)
if mode == 'query':
    s.sendall(sys.argv[2].encode())
    s.shutdown(socket.SHUT_WR)
    answer()
elif mode == 'reset':
    s.sendall(sys.argv[2].encode())
    s.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack('ii', 1, 0))
    s.close()
elif mode == 'idle':
    print('connected', flush=True)
    sys.stdin.read()
    answer()
elif mode == 'slow':
    import select
    print('connected', flush=True)
    while not select.select([sys.stdin], [], [], 0.5)[0]:
        s.sendall(b' ')
    s.shutdown(socket.SHUT_WR)
    answer()
elif mode == 'big':
    try:
        s.sendall(b'<r>' + b'x' * (int(sys.argv[2]) - 7) + b'</r>')
        s.shutdown(socket.SHUT_WR)
    except OSError:
        pass
    answer()
)";

inline std::string queryStatus(const std::string& request) {
  Peer client(Peer::python(kStatusClient, {"query", request}));
  std::string out = client.readAll();
  client.wait();
  return out;
}

// xmllint's verdict on one answer.
inline bool wellFormed(const std::string& xml) {
  const std::string path = "/tmp/answer.xml";
  std::ofstream(path, std::ios::binary | std::ios::trunc) << xml;
  int code = -1;
  commandOutput("xmllint --noout " + path + " 2>&1", &code);
  return code == 0;
}

// Whether something listens on the status port (read from /proc, so that no
// connection is made).
inline bool statusPortListening() {
  std::ifstream in("/proc/net/tcp");
  std::string line;
  while (std::getline(in, line)) {
    if (line.find(":277C ") != std::string::npos && line.find(" 0A ") != std::string::npos) return true;
  }
  return false;
}

template <class Pred>
bool eventually(Pred pred, int milliseconds = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (pred()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return pred();
}

}  // namespace kwtest
