/*
 * Looks up the machine's own names and IPv4 interfaces. checkHostname resolves the host name and
 * binds a test socket to the first address to prove that it is local. hostFqdn tries the canonical
 * name from resolveFqdn, then hostAddress, then the bare host name. hostAddress builds the
 * interface table through listInterfaces, which copies the SIOCGIFCONF results of queryInterfaces
 * into compact entries, and sorts it with compareInterfaces. The two scope guards release resolver
 * results and descriptors on every exit path.
 */
#include "foundation/HostInfo.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/Log.h"
#include "foundation/error.h"

namespace {

// The port the host-name check binds its test socket to.
const char* const kCheckPort = "33333";

std::string systemError(int code) { return std::strerror(code); }

// Releases resolver results when the scope ends.
struct AddrInfoList {
  addrinfo* head = nullptr;
  ~AddrInfoList() {
    if (head) freeaddrinfo(head);
  }
};

// Closes a descriptor when the scope ends (failures of that close are not reported).
struct Descriptor {
  int fd;
  explicit Descriptor(int f) : fd(f) {}
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

error interfaceError() { return error(error::CLASS_SYSTEM, 1, 1, 3); }

// inet_ntop writes into a zeroed buffer, so a failure yields an empty string.
std::string dotted(uint32_t networkOrder) {
  char text[INET_ADDRSTRLEN] = {};
  in_addr a;
  a.s_addr = networkOrder;
  inet_ntop(AF_INET, &a, text, sizeof text);
  return text;
}

// snprintf cuts text that does not fit and always terminates it; a 20-character name in a 16-byte
// field keeps 15 characters.
void copyText(char* target, size_t size, const std::string& text) {
  std::snprintf(target, size, "%s", text.c_str());
}

std::string plainHostName() {
  char name[4096] = {};
  // One byte is kept back so the name stays terminated even when it is truncated; a failure yields
  // an empty name.
  if (gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}

}  // namespace

std::string addressText(const addrinfo* entry) {
  char text[INET6_ADDRSTRLEN] = {};
  const void* raw = nullptr;
  switch (entry->ai_family) {
    case AF_INET: raw = &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr; break;
    case AF_INET6: raw = &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr; break;
    default: {
      error e;
      e << "Unknown protocol family " << entry->ai_family;
      throw e;
    }
  }
  // An empty result leaves inet_ntop's errno in place, which is why checkHostname clears errno
  // before the call.
  if (!inet_ntop(entry->ai_family, raw, text, sizeof text)) return std::string();
  return text;
}

void checkHostname() {
  char host[4096] = {};
  if (gethostname(host, sizeof host - 1) != 0) throw error() << "Can't get hostname";

  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV;
  AddrInfoList result;
  // The port is given in digits with AI_NUMERICSERV, so no service lookup takes place; only the
  // first entry returned is checked.
  int rc = getaddrinfo(host, kCheckPort, &hints, &result.head);
  if (rc != 0 || !result.head)
    throw error() << "Can't detect host " << host << " IPv4/IPv6 addresses: " << gai_strerror(rc);
  const addrinfo* first = result.head;

  errno = 0;
  std::string ip = addressText(first);
  if (ip.empty()) throw error() << "Can not extract IP address. Error: " << systemError(errno);
  Log(Log::LEVEL_DEBUG, true) << "Checking hostname: '" << host << "' is resolved to " << ip;

  // Only an address of this machine can be bound, so a successful bind is the proof, and the
  // socket is closed straight away.
  int fd = ::socket(first->ai_family, first->ai_socktype | SOCK_CLOEXEC, first->ai_protocol);
  if (fd < 0) throw error() << "Can't create socket: " << systemError(errno);
  if (::bind(fd, first->ai_addr, first->ai_addrlen) != 0) {
    int code = errno;
    ::close(fd);
    // Another process holding the port proves the address is local, which is
    // all the check wants to know.
    if (code != EADDRINUSE)
      throw error() << "Can't bind to socket: " << systemError(code) << "\n"
                    << "(hostname='" << host << "', " << "ip=" << ip << ")";
    Log(Log::LEVEL_DEBUG, true) << "Checking hostname: port " << kCheckPort << " is in use on " << ip
                                << ", the address is local";
  } else if (::close(fd) != 0) {
    throw error() << "Can't close socket: " << systemError(errno);
  }
  Log(Log::LEVEL_NOTABLE, true) << "Checking hostname is sucessfull.";
}

std::string resolveFqdn() {
  // The buffer holds up to 64 characters of name plus the terminator.
  char host[65] = {};
  if (gethostname(host, sizeof host - 1) != 0) {
    Log(Log::LEVEL_INFO, true) << "Unable to get hostname: " << systemError(errno);
    return std::string();
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_CANONNAME;
  AddrInfoList result;
  int rc = getaddrinfo(host, nullptr, &hints, &result.head);
  if (rc != 0) {
    Log(Log::LEVEL_INFO, true) << "Unable to resolve fqdn: " << gai_strerror(rc);
    return std::string();
  }
  if (!result.head) {
    Log(Log::LEVEL_INFO, true) << "Unable to resolve fqdn";
    return std::string();
  }
  const char* canonical = result.head->ai_canonname;
  // A canonical name without a dot is not accepted as fully qualified.
  if (canonical && std::strchr(canonical, '.')) return canonical;
  Log(Log::LEVEL_INFO, true) << "Canonname is not correct fqdn";
  return std::string();
}

std::string hostFqdn() {
  std::string name = resolveFqdn();
  // The localhost names count as no answer, so the interface address is tried next; its errors are
  // only logged, and the plain host name is the last resort.
  if (!name.empty() && name != "localhost" && name != "localhost.localdomain") return name;
  try {
    std::string address = hostAddress();
    if (!address.empty()) return address;
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Unable to find the host's address: " << e.text();
  }
  return plainHostName();
}

std::unique_ptr<InterfaceInfo[]> queryInterfaces(int* count) {
  if (count) *count = 0;
  Descriptor sock(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (sock.fd < 0) throw interfaceError() << "Can't create socket:" << systemError(errno);

  // Grow the request buffer until the kernel's answer leaves room to spare.
  std::vector<ifreq> requests(2);
  ifconf ifc{};
  for (;;) {
    const int bytes = static_cast<int>(requests.size() * sizeof(ifreq));
    ifc.ifc_len = bytes;
    ifc.ifc_req = requests.data();
    if (::ioctl(sock.fd, SIOCGIFCONF, &ifc) < 0)
      throw interfaceError() << "unable to query SIOCGIFCONF: " << systemError(errno);
    if (ifc.ifc_len < bytes) break;
    requests.assign(requests.size() * 2, ifreq{});
  }

  const size_t n = static_cast<size_t>(ifc.ifc_len) / sizeof(ifreq);
  // The extra record is value-initialised to zeros and marks the end; nothrow turns a failed
  // allocation into an interface error.
  std::unique_ptr<InterfaceInfo[]> infos(new (std::nothrow) InterfaceInfo[n + 1]());
  if (!infos) throw interfaceError() << "Can't allocate ifaceinfo buffer from " << n << " elements";

  int filled = 0;
  for (size_t i = 0; i < n; ++i) {
    const ifreq& req = requests[i];
    const uint32_t address = reinterpret_cast<const sockaddr_in*>(&req.ifr_addr)->sin_addr.s_addr;
    if ((ntohl(address) >> 24) == 127) continue;

    InterfaceInfo& info = infos[filled];
    std::string name(req.ifr_name, strnlen(req.ifr_name, IFNAMSIZ));
    copyText(info.name, sizeof info.name, name);
    info.address = address;
    copyText(info.addressText, sizeof info.addressText, dotted(address));

    // Alias names, which carry a colon, get no hardware address query, and their macText stays
    // empty.
    if (name.find(':') == std::string::npos) {
      ifreq hw{};
      std::memcpy(hw.ifr_name, req.ifr_name, IFNAMSIZ);
      if (::ioctl(sock.fd, SIOCGIFHWADDR, &hw) < 0) throw interfaceError() << "Can't get Mac-addr with SIOCGIFHWADDR";
      const auto* b = reinterpret_cast<const unsigned char*>(hw.ifr_hwaddr.sa_data);
      std::snprintf(info.macText, sizeof info.macText, "%02x:%02x:%02x:%02x:%02x:%02x", b[0], b[1], b[2], b[3], b[4],
                    b[5]);
    }

    ifreq mask{};
    std::memcpy(mask.ifr_name, req.ifr_name, IFNAMSIZ);
    // A netmask that cannot be read is recorded as 255.255.255.255.
    if (::ioctl(sock.fd, SIOCGIFNETMASK, &mask) == 0)
      copyText(info.netmaskText, sizeof info.netmaskText,
               dotted(reinterpret_cast<const sockaddr_in*>(&mask.ifr_netmask)->sin_addr.s_addr));
    else
      copyText(info.netmaskText, sizeof info.netmaskText, "255.255.255.255");
    ++filled;
  }
  if (count) *count = filled;
  return infos;
}

int listInterfaces(std::vector<InterfaceEntry>& table) {
  int count = 0;
  std::unique_ptr<InterfaceInfo[]> infos = queryInterfaces(&count);
  // The table is cut at kMaxInterfaces entries, and copyText cuts names longer than 15 characters
  // to fit the entry.
  count = std::min(count, kMaxInterfaces);
  table.assign(static_cast<size_t>(count), InterfaceEntry{});
  for (int i = 0; i < count; ++i) {
    const InterfaceInfo& info = infos[i];
    InterfaceEntry& entry = table[static_cast<size_t>(i)];
    copyText(entry.name, sizeof entry.name, info.name);
    entry.address = info.address;
    in_addr mask{};
    // The netmask goes from text back to network byte order; text that inet_aton cannot parse
    // leaves zero.
    inet_aton(info.netmaskText, &mask);
    entry.netmask = mask.s_addr;
    copyText(entry.macText, sizeof entry.macText, info.macText);
  }
  return count;
}

int compareInterfaces(const InterfaceEntry& a, const InterfaceEntry& b) {
  int byName = std::strcmp(a.name, b.name);
  if (byName != 0) return byName < 0 ? -1 : 1;
  auto order = [](uint32_t x, uint32_t y) { return x < y ? -1 : (x > y ? 1 : 0); };
  if (int byAddress = order(ntohl(a.address), ntohl(b.address))) return byAddress;
  return order(ntohl(a.netmask), ntohl(b.netmask));
}

std::string hostAddress() {
  std::vector<InterfaceEntry> table;  // on the heap: the table may hold many entries
  if (listInterfaces(table) <= 0) return std::string();
  std::sort(table.begin(), table.end(),
            [](const InterfaceEntry& a, const InterfaceEntry& b) { return compareInterfaces(a, b) < 0; });
  // After sorting, the address of the entry whose name sorts first, with the lowest address among
  // equal names, is returned.
  return dotted(table.front().address);
}
