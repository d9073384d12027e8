#pragma once
// Test helper: the extension catalogue feed served by python3 on 127.0.0.1,
// plain or over TLS (a self-signed certificate, or one signed by a test CA
// made here), with its request log as the oracle of the query.

#include <string>
#include <vector>

#include "foundation/DownloadServers.h"
#include "support/TestSupport.h"

namespace feedtest {

inline std::string sh(const std::string& command) {
  auto r = test_support::runTool(command);
  if (r.status != 0) throw std::runtime_error(command + ": " + r.out);
  return r.out;
}

class FeedServer {
 public:
  enum Tls { PLAIN, SELF_SIGNED, TEST_CA };

  explicit FeedServer(Tls tls = PLAIN) {
    std::string docroot = dir / "docroot";
    ::mkdir(docroot.c_str(), 0755);
    std::vector<std::string> args{testservers::python(), std::string(KW_TEST_DATA) + "/extcatalog/feedserver.py",
                                  docroot, dir / "requests.log"};
    const std::string d = "'" + dir.path() + "'";
    if (tls == SELF_SIGNED) {
      sh("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1"
         " -keyout " + d + "/key.pem -out " + d + "/cert.pem 2>&1");
    } else if (tls == TEST_CA) {
      sh("cd " + d + " && openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj '/CN=kitwright test CA'"
         " -keyout ca.key -out ca.pem 2>&1 && openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1"
         " -keyout key.pem -out server.csr 2>&1 && printf 'subjectAltName=IP:127.0.0.1\\n' > ext.cnf &&"
         " openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 1 -extfile ext.cnf"
         " -out cert.pem 2>&1");
    }
    if (tls != PLAIN) {
      args.push_back(dir / "cert.pem");
      args.push_back(dir / "key.pem");
    }
    server = std::make_unique<testservers::Process>(args, true);
    base = std::string(tls == PLAIN ? "http" : "https") + "://127.0.0.1:" + std::to_string(server->port) + "/";
  }

  // Serves the text as /feed/NAME and gives the feed address.
  std::string feed(const std::string& name, const std::string& json) {
    dir.write("docroot/" + name, json);
    return base + "feed/" + name;
  }

  std::vector<std::string> requests() const { return test_support::readLines(dir / "requests.log"); }

  TempDir dir;
  std::unique_ptr<testservers::Process> server;
  std::string base;
};

}  // namespace feedtest
