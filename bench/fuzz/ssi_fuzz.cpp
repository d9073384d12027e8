// Fuzz target: the include-page directive scanner over an in-memory page.  The
// first byte chooses the output room of each read; includes and commands are
// recorded, not opened or run: an include answers a small page of its own
// (which includes again, so nesting is reached) and a command a fixed output.
// A path that leaves the root, a read past its room and a read that produces
// nothing while room is left and the page is not done are faults.

#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "webserver/embhttp/defs.h"

using namespace embhttp;

namespace {

const char kRoot[] = "/fuzz-root";
const char kIncluded[] = "[inc<!--#include \"n.html\" --><!--#exec \"x\" --><!--#call say a b -->]";

FILE* record_include(const char* path) {
  const size_t root_len = sizeof kRoot - 1;
  if (std::strncmp(path, kRoot, root_len) != 0 || path[root_len] != '/') std::abort();
  for (const char* s = path + root_len; (s = std::strstr(s, "/..")) != nullptr; ++s)
    if (s[3] == '/' || s[3] == '\0') std::abort();
  return fmemopen(const_cast<char*>(kIncluded), sizeof kIncluded - 1, "r");
}

int record_command(conn*, const char* cmd, pid_t* pid) {
  if (cmd[0] == '\0') std::abort();  // an empty command is refused before
  const int fd = static_cast<int>(::syscall(SYS_memfd_create, "ssi_fuzz", 0u));
  if (fd < 0) return -1;
  for (int i = 0; i < 50; ++i)
    if (::write(fd, "output line\n", 12) != 12) break;
  ::lseek(fd, 0, SEEK_SET);
  *pid = 0;
  return fd;
}

void no_wait(pid_t) {}

void true_function(embhttp_arg* arg) { arg->flags |= CONDITION_TRUE | END_OF_OUTPUT; }

void say_function(embhttp_arg* arg) {
  const int n = arg->in.len < arg->out.len ? arg->in.len : arg->out.len;
  std::memcpy(arg->out.buf, arg->in.buf, static_cast<size_t>(n));
  arg->out.num_bytes = n;
  arg->flags |= END_OF_OUTPUT;
}

// Writes part of its input and never ends: called again until it gives nothing.
void drip_function(embhttp_arg* arg) {
  if (arg->out.len > 0 && arg->in.len > 0) {
    arg->out.buf[0] = arg->in.buf[0];
    arg->out.num_bytes = 1;
  }
}

}  // namespace

extern "C" int kw_fuzz_ssi(const uint8_t* data, size_t size) {
  static embhttp_ctx* ctx = [] {
    embhttp_ctx* c = new_context();
    set_option(c, "root", kRoot);
    set_option(c, "inetd", "yes");  // log lines go nowhere
    embhttp_add_ssi_function(c, "true", true_function, nullptr);
    embhttp_add_ssi_function(c, "say", say_function, nullptr);
    embhttp_add_ssi_function(c, "drip", drip_function, nullptr);
    return c;
  }();
  if (size < 2) return 0;
  ssi_ops = ssi_hooks{record_include, record_command, no_wait};
  const size_t room = SSI_CMD_SIZE + 1 + static_cast<size_t>(data[0]) * 97;
  char* page = static_cast<char*>(std::malloc(size - 1));
  std::memcpy(page, data + 1, size - 1);
  FILE* fp = fmemopen(page, size - 1, "r");
  auto* c = static_cast<conn*>(std::calloc(1, sizeof(conn)));
  c->ctx = ctx;
  c->loc.c = c;
  c->uri = const_cast<char*>("/dir/page.shtml");
  if (fp == nullptr || !begin_ssi(c, fp)) std::abort();
  c->loc.io_class = &io_ssi;
  char* out = static_cast<char*>(std::malloc(room));  // exact size: a write past it is caught
  for (;;) {
    c->loc.flags = F_READ | F_ALWAYS_READY;
    const int n = io_ssi.read(&c->loc, out, room);
    if (n < 0 || static_cast<size_t>(n) > room) std::abort();
    if (!(c->loc.flags & F_KEEP_OPEN)) break;
    if (n == 0) std::abort();  // "later" with the whole room free never ends
  }
  io_ssi.close(&c->loc);
  if (c->ssi != nullptr) std::abort();
  std::free(out);
  std::free(c);
  std::free(page);
  return 0;
}
