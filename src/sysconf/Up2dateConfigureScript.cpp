/*
 * Writes a fixed Python script into a fresh private directory under /tmp, runs it with python to
 * adjust up2date's configuration, and then removes both. File owns the directory and the script
 * for its lifetime. command builds the shell line from the script's path and the two switches. run
 * ties these together and logs the script's output.
 */
#include "sysconf/Up2dateConfigureScript.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/ShellQuote.h"

const char* const Up2dateConfigureScript::directoryPrefix = "/tmp/kitwright_up2date_configure.";
const char* const Up2dateConfigureScript::fileName = "kitwright_up2date_configure.py";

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

Up2dateConfigureScript::File::File() {
  std::string pattern = std::string(directoryPrefix) + "XXXXXX";
  // mkdtemp replaces the six Xs in place and creates the directory with mode 0700, so only this
  // account can reach the script.
  if (!::mkdtemp(&pattern[0])) {
    const int e = errno;
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite1") % pattern % std::strerror(e);
  }
  directory_ = pattern;
  path_ = directory_ + "/" + fileName;
  // O_EXCL and O_NOFOLLOW refuse a file or link that already has that name.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  int e = fd < 0 ? errno : 0;
  const std::string& body = text();
  size_t done = 0;
  // The loop covers partial writes: EINTR retries, and a zero-byte write counts as EIO so the loop
  // cannot spin.
  while (e == 0 && done < body.size()) {
    const ssize_t n = ::write(fd, body.data() + done, body.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) e = n < 0 ? errno : EIO;
    else done += static_cast<size_t>(n);
  }
  // A close failure is reported only when nothing failed before, which keeps the first error's
  // errno.
  if (fd >= 0 && ::close(fd) != 0 && e == 0) e = errno;
  // On failure the file and directory are removed before raising, because the destructor does not
  // run for a constructor that throws.
  if (e != 0) {
    ::unlink(path_.c_str());
    ::rmdir(directory_.c_str());
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_filewrite1") % path_ % std::strerror(e);
  }
}

Up2dateConfigureScript::File::~File() {
  ::unlink(path_.c_str());
  ::rmdir(directory_.c_str());
}

std::string Up2dateConfigureScript::command(const std::string& script, bool insideContainer, bool debug) {
  std::string cmd = "python " + shellQuotePath(script);
  // Outside a container, the script is told to add dummy-selinux-* to up2date's skip list; without
  // the switch, it removes that entry.
  if (!insideContainer) cmd += " skip-dummy-selinux";
  if (debug) cmd += " debug";
  return cmd;
}

void Up2dateConfigureScript::run(bool insideContainer, bool debug) {
  // Held for the length of the command; its destructor removes the script even when the command
  // throws.
  const File script;
  const std::string cmd = command(script.path(), insideContainer, debug);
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
