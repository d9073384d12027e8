/*
 * Installs a repository's signing key through the system's package tool. create picks the APT or
 * rpm manager from the detected family. The rpm manager first erases the product's installed
 * gpg-pubkey packages, found by their exact summaries, and then imports the key from a temporary
 * file. Failures of the rpm tools are only logged or ignored.
 */
#include "sysconf/GpgKeyManager.h"

#include <sstream>

#include "foundation/ChildProcess.h"
#include "foundation/Log.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "sysconf/AptGpgKeyManager.h"
#include "sysconf/AutoremovedTempfile.h"
#include "sysconf/YumGpgKeyManager.h"

namespace {

// Runs an import tool on the key's temporary file; its verdict is only shown.
void runImport(const std::string& tool, const std::string& key) {
  // The tool string ends with a blank, so the file's path becomes its last argument; the file is
  // removed when this function returns.
  AutoremovedTempfile file(key);
  std::ostringstream output;
  // Both streams go into one buffer that nothing reads, and the exit status is not looked at.
  ChildProcess::create(tool + file.getPath(), nullptr, &output, &output).run(true);
  // Checked after the child has returned, so a stop requested during the import takes effect here.
  if (terminationState() != TERM_NONE) checkTerminationSignal();
}

}  // namespace

std::unique_ptr<GpgKeyManager> GpgKeyManager::create() {
  const Opsys os;
  if (os.isDebianFamily()) return std::make_unique<AptGpgKeyManager>();
  if (os.isRedHatFamily()) return std::make_unique<YumGpgKeyManager>();
  throw error(error::CLASS_REPOSITORY, 1, 1, 3) << "GpgKeyManager is not implemented for current OS";
}

void YumGpgKeyManager::importKey(const std::string& key) {
  // Erasing first keeps the new import from sitting beside older copies of the product's keys.
  removeInstalledKorvuKeys();
  runImport("/bin/rpm --import ", key);
}

const std::vector<std::string>& korvuKeySummaries() {
  static const std::vector<std::string> summaries = {
      "gpg(Korvu Package <pkg@example.com>)",
      "gpg(Korvu Team <kb@example.com>)",
  };
  return summaries;
}

bool isKorvuKeySummary(const std::string& summary) {
  // substr(4, size - 5) drops the leading "gpg(" and the closing ")", so "gpg(Signer <x>)" also
  // matches "Signer <x> public key".
  for (const std::string& own : korvuKeySummaries()) {
    if (summary == own) return true;
    // rpm 4.17 and later write "Signer <address> public key".
    if (summary == own.substr(4, own.size() - 5) + " public key") return true;
  }
  return false;
}

void removeInstalledKorvuKeys() {
  const std::string query = "rpm -qa gpg-pubkey* --queryformat '%{Name}-%{Version}-%{Release} %{Summary}\\n'";
  std::ostringstream out;
  std::ostringstream err;
  std::vector<std::string> names;
  try {
    const int status = ChildProcess::create(query, nullptr, &out, &err).run(true);
    // A failing query raises into the handlers below, which only log, so names stays empty and
    // nothing is erased.
    if (status != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << "exit status " << status;
    std::istringstream lines(out.str());
    std::string line;
    while (std::getline(lines, line)) {
      const size_t blank = line.find(' ');
      if (blank == std::string::npos) {
        Log(Log::LEVEL_DEBUG, true) << "Unable to find whitespace delimeter in line: " << line;
        continue;
      }
      // The name-version-release before the first blank identifies the package; the rest is the
      // summary.
      if (isKorvuKeySummary(line.substr(blank + 1))) names.push_back(line.substr(0, blank));
    }
  } catch (const std::exception&) {
    Log(Log::LEVEL_INFO, true) << "removeInstalledKorvuKeys: " << query << "\n" << err.str();
  } catch (const error&) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "removeInstalledKorvuKeys: " << query << "\n" << err.str();
  }
  if (names.empty()) return;
  std::string erase = "rpm -e --allmatches";
  // All matches go into one rpm call with each name quoted; --allmatches erases every installed
  // package of that name.
  for (const std::string& name : names) erase += " " + shellQuote(name);
  try {
    ChildProcess::create(erase, nullptr, &err, &err).run(true);
  } catch (const std::exception&) {
    Log(Log::LEVEL_INFO, true) << "removeInstalledKorvuKeys: " << erase << "\n" << err.str();
  } catch (const error&) {
    passCancellation();
    Log(Log::LEVEL_INFO, true) << "removeInstalledKorvuKeys: " << erase << "\n" << err.str();
  }
}
