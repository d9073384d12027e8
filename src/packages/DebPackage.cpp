/*
 * Fills a deb package's name, version and architecture from the control fields that dpkg -I prints
 * for the package file, then sets its checksum and size.
 */
#include "packages/DebPackage.h"

#include <cstdio>
#include <cstring>

#include "foundation/MessageFormat.h"
#include "foundation/ShellQuote.h"
#include "foundation/StringPool.h"
#include "foundation/SysUtils.h"
#include "foundation/SystemCmd.h"
#include "foundation/error.h"
#include "packages/DebVersion.h"

DebPackage::~DebPackage() = default;

namespace {

// Gives the text after prefix when line starts with it, else null. The prefixes include the
// field's ": ", so "Package: foo" gives "foo".
const char* after(const char* line, const char* prefix) {
  const size_t n = std::strlen(prefix);
  return std::strncmp(line, prefix, n) == 0 ? line + n : nullptr;
}

}  // namespace

void DebPackage::readInfo() {
  try {
    bool sawVersion = false;
    {
      SystemCmd cmd("dpkg -I -- " + shellQuotePath(fileNameText) + " control", SystemCmd::read, true);
      char line[4096];
      while (std::fgets(line, sizeof line, cmd.handle)) {
        trim(line);
        if (const char* rest = after(line, "Package: ")) {
          setName(rest);
        } else if (const char* rest = after(line, "Version: ")) {
          setVersion(new DebVersion(rest));
          sawVersion = true;
        } else if (const char* rest = after(line, "Architecture: ")) {
          arch = StringPool::intern(rest);
        }
      }
      // Leaving the scope ends the command: a failing dpkg run (a missing or
      // broken file) raises its error here, before the checks below.
    }
    if (!sawVersion) throw KW_INTERNAL_ERROR("DebPackage.cpp");
    setChecksumAndSize();
  } catch (error& e) {
    // Any error, including those raised above, gets a line naming the file and is rethrown.
    e.addLine(4, 1, 1, 2) << (formatMessage("err_pkgread") % fileNameText);
    throw;
  }
}
