// Host name and interface tests.  The program re-executes itself in private
// network, UTS and mount namespaces (unshare --net --uts --mount), where it sets
// its own host name, adds virtual interfaces and bind-mounts its own
// /etc/hosts; nothing of the machine's network or files is touched.
#include "foundation/HostInfo.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "foundation/error.h"
#include "../support/PrivateNamespace.h"
#include "support/IsolatedMain.h"

namespace {

// Path of the temporary file bind-mounted over /etc/hosts: prepareNamespace sets it, setHost
// writes it, and removeHostsFile deletes it. It is empty until mkstemp succeeds.
std::string hostsFile;

// Runs a shell command and returns its standard output only, or "" if popen fails. Its output is
// the reference the tests compare against.
std::string run(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  pclose(p);
  return out;
}

// Outside the private namespace, the fixture skips each test, so no real interface or host name is
// changed.
bool inNamespace() { return test_support::inPrivateNamespace(); }

// A virtual interface: a dummy one where the kernel has the driver, else a bridge.
void addInterface(const std::string& name) {
  if (std::system(("ip link add " + name + " type dummy 2>/dev/null").c_str()) != 0) {
    ASSERT_EQ(std::system(("ip link add " + name + " type bridge").c_str()), 0);
  }
  ASSERT_EQ(std::system(("ip link set " + name + " up").c_str()), 0);
}

// A label such as "eth0:1" makes the address appear as an alias interface of that name.
void addAddress(const std::string& iface, const std::string& cidr, const std::string& label = "") {
  std::string cmd = "ip addr add " + cidr + " dev " + iface;
  if (!label.empty()) cmd += " label " + label;
  ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!inNamespace()) GTEST_SKIP() << "needs root for a private network namespace";
  }
  // Both test interfaces are deleted after every test, so each test starts with loopback only.
  // Errors for links that were never made are discarded.
  void TearDown() override {
    if (!inNamespace()) return;
    for (const char* name : {"eth0", "eth1"}) std::system((std::string("ip link del ") + name + " 2>/dev/null").c_str());
  }
  // The host name change stays inside the private UTS namespace.
  static void setHost(const std::string& name, const std::string& hosts) {
    ASSERT_EQ(sethostname(name.data(), name.size()), 0);
    std::ofstream(hostsFile, std::ios::trunc) << hosts;  // written in place: the bind mount shows it
  }
};

// The non-loopback addresses as `ip -4 -o addr` lists them: "label address/prefix".
// A line reads "3: eth0    inet 192.168.1.5/24 brd ... scope global eth0:1\       valid_lft ...".
std::set<std::string> ipOracle() {
  // Each line is scanned word by word: the word after "inet" is the address and prefix, and the
  // word ending in a backslash is the label.
  std::set<std::string> out;
  std::istringstream lines(run("ip -4 -o addr"));
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string word, cidr, label;
    while (words >> word) {
      if (word == "inet") words >> cidr;
      auto slash = word.find('\\');
      if (slash != std::string::npos) {
        label = word.substr(0, slash);
        break;
      }
    }
    // Loopback addresses are left out, so the set matches what queryInterfaces reports.
    if (cidr.rfind("127.", 0) != 0) out.insert(label + " " + cidr);
  }
  return out;
}

int prefixOf(const std::string& mask) {
  in_addr a;
  inet_aton(mask.c_str(), &a);
  return __builtin_popcount(a.s_addr);
}

// With only loopback up, every query is empty, and the first entry of queryInterfaces is already
// the terminator with an empty name.
TEST_F(Host, OnlyLoopbackGivesNoAddress) {
  std::vector<InterfaceEntry> table;
  EXPECT_EQ(listInterfaces(table), 0);
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(hostAddress(), "");
  int count = -1;
  auto infos = queryInterfaces(&count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(infos[0].name[0], '\0');
}

TEST_F(Host, InterfacesMatchTheKernelListAndNamesDecide) {
  addInterface("eth1");
  addInterface("eth0");
  addAddress("eth1", "10.0.0.2/8");
  addAddress("eth0", "192.168.1.5/24");
  addAddress("eth0", "192.168.1.6/25", "eth0:1");

  int count = 0;
  auto infos = queryInterfaces(&count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(infos[3].name[0], '\0');

  std::set<std::string> ours;
  for (int i = 0; i < count; ++i) {
    const InterfaceInfo& info = infos[i];
    ours.insert(std::string(info.name) + " " + info.addressText + "/" + std::to_string(prefixOf(info.netmaskText)));
    std::string name = info.name;
    if (name.find(':') != std::string::npos) {
      EXPECT_STREQ(info.macText, "") << name;
    } else {
      std::string link = run("ip -o link show " + name);
      EXPECT_NE(link.find("link/ether " + std::string(info.macText) + " "), std::string::npos) << link;
    }
  }
  EXPECT_EQ(ours, ipOracle());

  std::vector<InterfaceEntry> table;
  ASSERT_EQ(listInterfaces(table), 3);
  auto alias = std::find_if(table.begin(), table.end(), [](const InterfaceEntry& e) { return std::string(e.name) == "eth0:1"; });
  ASSERT_NE(alias, table.end());
  EXPECT_EQ(ntohl(alias->netmask), 0xFFFFFF80u);

  EXPECT_EQ(hostAddress(), "192.168.1.5");
}

TEST_F(Host, CompareOrdersNamesThenAddressesNumerically) {
  InterfaceEntry a{}, b{};
  std::snprintf(a.name, sizeof a.name, "eth0");
  std::snprintf(b.name, sizeof b.name, "eth0");
  inet_aton("200.0.0.1", reinterpret_cast<in_addr*>(&a.address));
  inet_aton("10.0.0.1", reinterpret_cast<in_addr*>(&b.address));
  EXPECT_GT(compareInterfaces(a, b), 0);  // high addresses do not read as negative
  EXPECT_LT(compareInterfaces(b, a), 0);
  b.address = a.address;
  b.netmask = htonl(0xFFFFFF00u);
  a.netmask = htonl(0xFFFF0000u);
  EXPECT_LT(compareInterfaces(a, b), 0);
  EXPECT_EQ(compareInterfaces(a, a), 0);
  std::snprintf(b.name, sizeof b.name, "eth1");
  EXPECT_LT(compareInterfaces(a, b), 0);
}

TEST_F(Host, NameOnLoopbackPassesTheCheck) {
  setHost("kwhost", "127.0.0.1 localhost\n127.0.0.1 kwhost\n");
  EXPECT_NE(run("getent ahosts kwhost").find("127.0.0.1"), std::string::npos);
  EXPECT_NO_THROW(checkHostname());
}

// A listener is held on loopback port 33333 for the whole check, and the check must still pass.
TEST_F(Host, PortHeldByAnotherSocketStillPasses) {
  setHost("kwhost", "127.0.0.1 kwhost\n");
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in sa{};
  sa.sin_family = AF_INET;
  sa.sin_port = htons(33333);
  sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
  ASSERT_EQ(listen(fd, 1), 0);
  EXPECT_NO_THROW(checkHostname());
  close(fd);
}

TEST_F(Host, NameOfAnotherMachineFailsAtTheBind) {
  setHost("kwhost", "192.0.2.10 kwhost\n");
  try {
    checkHostname();
    FAIL() << "check passed";
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Can't bind to socket: Cannot assign requested address\n(hostname='kwhost', ip=192.0.2.10)\n");
    EXPECT_EQ(e.errorClass, 0);
  }
}

// The hosts file has no line for the name, so resolution fails, and only the start of the message
// is checked.
TEST_F(Host, UnresolvableNameFails) {
  setHost("kw-nowhere", "127.0.0.1 localhost\n");
  try {
    checkHostname();
    FAIL() << "check passed";
  } catch (const error& e) {
    EXPECT_EQ(e.text().rfind("Can't detect host kw-nowhere IPv4/IPv6 addresses: ", 0), 0u) << e.text();
  }
}

// A canonical name with a dot is the FQDN and matches hostname -f. Without a dot, resolveFqdn
// gives "". For "localhost.localdomain", resolveFqdn returns it, but hostFqdn falls back to the
// interface address in both of these cases.
TEST_F(Host, FqdnAndItsFallbacks) {
  addInterface("eth0");
  addAddress("eth0", "192.168.1.5/24");

  setHost("kwhost", "127.0.1.1 kwhost.example.test kwhost\n");
  EXPECT_EQ(resolveFqdn(), "kwhost.example.test");
  EXPECT_EQ(resolveFqdn() + "\n", run("hostname -f"));
  EXPECT_EQ(hostFqdn(), "kwhost.example.test");

  setHost("kwhost", "127.0.1.1 kwhost\n");  // no dot in the canonical name
  EXPECT_EQ(resolveFqdn(), "");
  EXPECT_EQ(hostFqdn(), "192.168.1.5");

  setHost("kwhost", "127.0.0.1 localhost.localdomain kwhost\n");
  EXPECT_EQ(resolveFqdn(), "localhost.localdomain");
  EXPECT_EQ(hostFqdn(), "192.168.1.5");
}

// With no address besides loopback and no usable FQDN, hostFqdn gives the plain host name.
TEST_F(Host, FqdnWithoutAnyAddressIsTheHostName) {
  setHost("kwhost", "127.0.0.1 localhost.localdomain kwhost\n");
  EXPECT_EQ(hostFqdn(), "kwhost");
}

// The IPv6 and IPv4 forms come from the family field. Any other family, here AF_UNIX, is refused
// with its number in the message.
TEST(AddressText, FamiliesAndUnknownFamily) {
  sockaddr_in6 six{};
  six.sin6_family = AF_INET6;
  inet_pton(AF_INET6, "2001:db8::1", &six.sin6_addr);
  addrinfo entry{};
  entry.ai_family = AF_INET6;
  entry.ai_addr = reinterpret_cast<sockaddr*>(&six);
  EXPECT_EQ(addressText(&entry), "2001:db8::1");

  sockaddr_in four{};
  four.sin_family = AF_INET;
  inet_pton(AF_INET, "192.0.2.7", &four.sin_addr);
  entry.ai_family = AF_INET;
  entry.ai_addr = reinterpret_cast<sockaddr*>(&four);
  EXPECT_EQ(addressText(&entry), "192.0.2.7");

  entry.ai_family = AF_UNIX;
  try {
    addressText(&entry);
    FAIL();
  } catch (const error& e) {
    EXPECT_EQ(e.text(), "Unknown protocol family 1\n");
  }
}

// Sets up the namespace's loopback and /etc/hosts; false when that fails.
bool prepareNamespace() {
  // The loopback link is brought up first, since the namespace's tests bind to 127.0.0.1.
  if (std::system("ip link set lo up") != 0) return false;
  // hostsFile is set before the mount, so removeHostsFile deletes the file even when the bind
  // fails.
  char tmpl[] = "/tmp/kw_hosts_XXXXXX";
  int fd = mkstemp(tmpl);
  if (fd < 0) return false;
  close(fd);
  hostsFile = tmpl;
  // unshare --mount makes every mount private, so this bind stays in here.
  return mount(hostsFile.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
}

}  // namespace

// /etc/hosts is unmounted before the file under it is unlinked. An empty name means mkstemp never
// succeeded, so there is nothing to undo.
void removeHostsFile() {
  if (hostsFile.empty()) return;
  umount("/etc/hosts");
  unlink(hostsFile.c_str());
}

// The tests run only inside new network, UTS and mount namespaces: prepareNamespace runs before
// them and removeHostsFile after them.
KW_ISOLATED_TEST_MAIN(
    test_support::Isolation::only({"--net", "--uts", "--mount"}).preparedBy(prepareNamespace).finishedBy(removeHostsFile));
