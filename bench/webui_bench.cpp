// The web UI back end at scale: the component tree answer and the component
// settings answer over 3 products of 2,000 components in 50 groups each
// (built and printed as the transport sends them), and one exchange of a
// 1 MiB answer over the local socket with a server in another process.
//
// As root the program re-runs itself in a private mount namespace with its
// own /tmp, where the server makes its channel; otherwise the socket
// benchmark is left out.

#include <benchmark/benchmark.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <tinyxml.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "components/ComponentManager.h"
#include "components/ParamManager.h"
#include "components/TreeFixture.h"
#include "support/PrivateNamespace.h"
#include "webui/BackendProtocol.h"
#include "webui/WebUiTransport.h"

namespace {

const int kProducts = 3;
const int kComponents = 2000;
const int kGroups = 50;

struct BigTree {
  BigTree() {
    params.settingsFile = "/tmp/kw-webui-bench-options.ini";
    for (int p = 0; p < kProducts; ++p) {
      BuildPtr build = treefixture::makeBuild("product" + std::to_string(p), "Debian", Release::INSTALL);
      builds.push_back(build);
      std::vector<std::shared_ptr<KwSubGroup>> groups;
      for (int g = 0; g < kGroups; ++g) {
        groups.push_back(std::make_shared<KwSubGroup>("group" + std::to_string(g), "Group " + std::to_string(g), build));
        manager.topNodes.push_back(groups.back());
      }
      for (int c = 0; c < kComponents; ++c) {
        auto component = treefixture::makeComponent(build, "c" + std::to_string(p) + "_" + std::to_string(c),
                                                     KwComponent::NOT_INSTALLED, REQ_INSTALL);
        groups[c % kGroups]->children.push_back(component);
        components.push_back(component.get());
      }
    }
    // Per component a string, and a boolean with a setting in its branch.
    for (KwComponent* c : components) {
      const std::string xml = "<s><setting id='" + c->name + "_name' type='string' default-value='x'/>"
                              "<setting id='" + c->name + "_on' type='boolean'><setting id='" + c->name +
                              "_port' type='integer'/></setting></s>";
      TiXmlDocument doc;
      doc.Parse(xml.c_str());
      params.createFromNode(c, xmlbind::Element(doc.RootElement()));
    }
  }
  std::vector<BuildPtr> builds;
  std::vector<KwComponent*> components;
  ComponentManager manager;
  ParamManager params;
};

// Never destroyed: the settings registry would save its settings file on the way out.
BigTree& tree() {
  static BigTree* t = new BigTree;
  return *t;
}

std::string print(BackendProtocol& protocol) {
  TiXmlPrinter printer;
  printer.SetStreamPrinting();
  protocol.getAnswer().Accept(&printer);
  return printer.Str();
}

void BM_SendComponents(benchmark::State& state) {
  BigTree& t = tree();
  BackendProtocol protocol;
  size_t bytes = 0;
  for (auto _ : state) {
    protocol.reset();
    protocol.sendComponents(&t.manager, {});
    bytes = print(protocol).size();
  }
  state.counters["answer_KiB"] = bytes / 1024.0;
}
BENCHMARK(BM_SendComponents)->Unit(benchmark::kMillisecond);

void BM_SendComponentParams(benchmark::State& state) {
  BigTree& t = tree();
  BackendProtocol protocol;
  size_t bytes = 0;
  for (auto _ : state) {
    protocol.reset();
    protocol.sendComponentParams(&t.params);
    bytes = print(protocol).size();
  }
  state.counters["answer_KiB"] = bytes / 1024.0;
}
BENCHMARK(BM_SendComponentParams)->Unit(benchmark::kMillisecond);

// A server process that answers every request with 1 MiB.
class AnswerServer {
 public:
  AnswerServer() {
    int ready[2];
    if (::pipe(ready) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ready[0]);
      WebUiTransport server(WebUiTransport::SERVER);
      const std::string channel = WebUiTransport::socketPath();
      if (::write(ready[1], channel.data(), channel.size()) != static_cast<ssize_t>(channel.size())) ::_exit(1);
      ::close(ready[1]);
      const std::string answer(1 << 20, 'a');
      try {
        for (;;) {
          server.waitCommand();
          server.sendAnswer(answer);
        }
      } catch (...) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    // The server's channel, in the directory it made for itself.
    char path[4096];
    ssize_t got = 0, n;
    while ((n = ::read(ready[0], path + got, sizeof path - got)) > 0) got += n;
    ::close(ready[0]);
    ok_ = got > 0;
    if (ok_) ::setenv(WebUiTransport::channelVariable, std::string(path, got).c_str(), 1);
  }
  ~AnswerServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool ok() const { return ok_; }

 private:
  pid_t pid_ = -1;
  bool ok_ = false;
};

void BM_SocketExchange1MiB(benchmark::State& state) {
  if (!test_support::inPrivateNamespace()) {
    state.SkipWithError("needs root for a private /tmp");
    return;
  }
  AnswerServer server;
  if (!server.ok()) {
    state.SkipWithError("the server did not start");
    return;
  }
  WebUiTransport client(WebUiTransport::CLIENT);
  const std::string request = "<request><command value=\"get_log\" size=\"1000000\"/></request>";
  for (auto _ : state) {
    const std::string answer = client.request(request);
    if (answer.size() != (1u << 20)) state.SkipWithError("short answer");
  }
}
BENCHMARK(BM_SocketExchange1MiB)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  test_support::reexecInPrivateNamespace(argc, argv, {"--mount"});
  if (test_support::inPrivateNamespace() && ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") != 0) {
    std::perror("/tmp");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
