#include "sysconf/Up2dateConfigureScript.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "packages/SourceFiles.h"

const char* const Up2dateConfigureScript::path = "/tmp/kitwright_up2date_configure.py";

const std::string& Up2dateConfigureScript::text() {
  static const std::string script = R"PY(#!/usr/bin/python -u
# Adjusts up2date's configuration for a run of the Korvu installer.
# Arguments: "skip-dummy-selinux" keeps the dummy SELinux packages out of
# up2date's reach; "debug" raises up2date's debug level.
import sys

sys.path.insert(0, "/usr/share/rhn/")
from up2date_client import config

ConfigClass = getattr(config, "NetworkConfig", None)
if ConfigClass is None:
    ConfigClass = config.ConfigFile

cfg = ConfigClass()
cfg.load("/etc/sysconfig/rhn/up2date")


def option(name):
    try:
        return cfg[name]
    except (KeyError, IndexError):
        return None


if option("noReplaceConfig") in (1, "1"):
    print("Notice: turn 'noReplaceConfig' option off")
    cfg["noReplaceConfig"] = 0

skip = option("pkgSkipList")
if skip is None:
    skip = []
elif isinstance(skip, tuple):
    skip = list(skip)
elif not isinstance(skip, list):
    if skip:
        skip = [skip]
    else:
        skip = []

if "skip-dummy-selinux" in sys.argv[1:]:
    if "dummy-selinux-*" not in skip:
        skip.append("dummy-selinux-*")
else:
    while "dummy-selinux-*" in skip:
        skip.remove("dummy-selinux-*")
cfg["pkgSkipList"] = skip

if "debug" in sys.argv[1:]:
    cfg["debug"] = 2

cfg.save()
)PY";
  return script;
}

void Up2dateConfigureScript::write() {
  // mkstemp makes the file 0600 under a name nobody else can have chosen;
  // the rename replaces whatever stands at the fixed name (a link too)
  // without following it.
  sourcefiles::TempFile temp(path);
  const std::string& body = text();
  size_t done = 0;
  while (done < body.size()) {
    const ssize_t n = ::write(temp.fd(), body.data() + done, body.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int e = n < 0 ? errno : EIO;
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite1") % temp.path() % std::strerror(e);
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(temp.fd()) != 0) {
    const int e = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite1") % temp.path() % std::strerror(e);
  }
  temp.renameTo(path);
}

std::string Up2dateConfigureScript::command(bool insideContainer, bool debug) {
  std::string cmd = std::string("python ") + path;
  if (!insideContainer) cmd += " skip-dummy-selinux";
  if (debug) cmd += " debug";
  return cmd;
}

void Up2dateConfigureScript::run(bool insideContainer, bool debug) {
  write();
  const std::string cmd = command(insideContainer, debug);
  Log(Log::LEVEL_INFO, true) << "Run up2date configure script: " << cmd;
  std::ostringstream out;
  std::ostringstream err;
  try {
    executeCommand(cmd, false, true, &out, &err);
  } catch (...) {
    if (!out.str().empty()) Log(Log::LEVEL_INFO, true) << out.str();
    if (!err.str().empty()) Log(Log::LEVEL_INFO, true) << err.str();
    throw;
  }
  if (!out.str().empty()) Log(Log::LEVEL_INFO, true) << out.str();
  if (!err.str().empty()) Log(Log::LEVEL_INFO, true) << err.str();
}
