#pragma once
// The machine's own identity: whether its host name resolves to an address of
// this machine, the name to address it by, and its configured IPv4 addresses.

#include <netdb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One configured IPv4 interface address as the kernel reports it.
struct InterfaceInfo {
  char name[32];           // an alias name carries a colon
  uint32_t address;        // network byte order
  char addressText[40];
  char netmaskText[40];    // 255.255.255.255 when the netmask cannot be read
  char macText[32];        // "aa:bb:cc:dd:ee:ff"; empty for an alias
};

// The compact form kept in the interface table.
struct InterfaceEntry {
  char name[16];
  uint32_t address;  // network byte order
  uint32_t netmask;  // network byte order
  char macText[32];
};

// The most entries the interface table holds.
constexpr int kMaxInterfaces = 16384;

// Passes when the host name resolves to an address of this machine; throws error otherwise.
void checkHostname();
// The fully qualified host name, or "" (failures are logged at level 2).
std::string resolveFqdn();
// The name to address the host by: the fully qualified name, else the first
// interface address, else the plain host name.  Never throws.
std::string hostFqdn();
// The text form of a resolver entry's address; throws for a family other than IPv4 or IPv6.
std::string addressText(const addrinfo* entry);
// Every non-loopback IPv4 interface address, followed by one zero-filled record.
std::unique_ptr<InterfaceInfo[]> queryInterfaces(int* count = nullptr);
// The interface table (at most kMaxInterfaces entries); returns its size.
int listInterfaces(std::vector<InterfaceEntry>& table);
// Ordering of the table: name, then address, then netmask (numbers in host byte order).
int compareInterfaces(const InterfaceEntry& a, const InterfaceEntry& b);
// The dotted text of the host's first IPv4 address, or "" when there is none.
std::string hostAddress();
