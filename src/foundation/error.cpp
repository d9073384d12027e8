#include "foundation/error.h"

#include "BuildInfo.h"
#include "messages/Messages.h"

namespace {
Messages msg;
}

error::error(int c, int r, int s, int n) : lines(1), errorClass(c), reportAgain(r), systemState(s), supportNeed(n) {}

error::error() : lines(1), errorClass(0), reportAgain(0), systemState(0), supportNeed(0) {}

error::~error() = default;

void error::fillCodes(int c, int r, int s, int n) {
  if (errorClass == 0) errorClass = c;
  if (reportAgain == 0) reportAgain = r;
  if (systemState == 0) systemState = s;
  if (supportNeed == 0) supportNeed = n;
}

error& error::addLine(int c, int r, int s, int n) {
  lines.emplace_back();
  fillCodes(c, r, s, n);
  return *this;
}

error& error::insertLine(int c, int r, int s, int n) {
  lines.emplace_front();
  fillCodes(c, r, s, n);
  return *this;
}

error& error::addFlag(int flag) {
  flags.insert(flag);
  return *this;
}

std::string error::text() const {
  // The user-cancel error says only that: a context line that a handler on
  // its way added would read as the failure of that step.
  if (flags.count(FLAG_CANCELLATION)) return msg.getMessage("user_canceled") + "\n";
  std::string out;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
    out += *it;
    out += '\n';
  }
  return out;
}

std::string error::report() const {
  std::string out = text();
  if (errorClass == CLASS_USER) return out;
  switch (systemState) {
    case 1:
      if (!flags.count(FLAG_NO_PACKAGES_LEFT)) out += msg.getMessage("error_sys_stable");
      break;
    case 2: {
      // The text's first line says that not all packages were installed;
      // when none was left, only its advice to check the services stays.
      const std::string& unsure = msg.getMessage("error_sys_unsure");
      if (!flags.count(FLAG_NO_PACKAGES_LEFT)) {
        out += unsure;
      } else {
        const std::string::size_type end = unsure.find('\n');
        if (end != std::string::npos) out += unsure.substr(end + 1);
      }
      break;
    }
    case 3: out += msg.getMessage("error_sys_broken"); break;
    default: break;
  }
  if (reportAgain == 2) {
    out += "\n";
    out += msg.getMessage("error_rep_again");
  }
  switch (supportNeed) {
    case 1: out += "\n" + msg.getMessage("error_supp_none"); break;
    case 2: out += "\n" + msg.getMessage("error_supp_maybe"); break;
    case 3: out += "\n" + msg.getMessage("error_supp_need"); break;
    default: break;
  }
  return out;
}

const char* error::className() const {
  switch (errorClass) {
    case CLASS_REPOSITORY: return "repository";
    case CLASS_USER: return "user";
    case CLASS_INTERNAL: return "internal";
    case CLASS_SYSTEM: return "system";
    case CLASS_DEPENDENCIES: return "dependencies";
    case CLASS_PACKAGES: return "packages";
    default: return "e_class broken";
  }
}

const char* buildRevision() { return KW_BUILD_REVISION; }
const char* buildVersion() { return KW_BUILD_VERSION; }
// The program defines the real one in a file generated at every build.
__attribute__((weak)) const char* buildTime() { return "unknown"; }

error internalError(const char* unit, int line) {
  error e(error::CLASS_INTERNAL, 1, 1, 3);
  e << "An internal error occured in kit-wright, rev." << buildRevision() << " " << unit << ", line " << line << ".";
  return e;
}
