/*
 * Wraps one rpm library transaction: construction reads rpm's configuration and opens the database
 * read-write, add and remove queue elements, check verifies dependencies and orders them, and run
 * executes them. Every failure raises error with a prepared Texts string, so no method here
 * consults the message catalogue. The object owns the problem set: takeProblems frees the previous
 * one before fetching the next.
 */
#include "install/RpmTransaction.h"

#include <fcntl.h>

#include <cstdio>

#include <rpm/header.h>
#include <rpm/rpmcli.h>
#include <rpm/rpmdb.h>
#include <rpm/rpmio.h>
#include <rpm/rpmlib.h>

#include "foundation/error.h"
#include "install/Installer.h"
#include "messages/Messages.h"
#include "packages/Package.h"

namespace {

// A message with one "%s" filled in (the catalogue's texts of these keys hold one).
std::string filled(const std::string& text, const std::string& value) {
  // Only the first "%s" is replaced, e.g. "Cannot open %s" with "a.rpm" gives "Cannot open a.rpm";
  // a text without it gets the value appended after a space.
  const size_t at = text.find("%s");
  return at == std::string::npos ? text + " " + value : text.substr(0, at) + value + text.substr(at + 2);
}

}  // namespace

RpmTransaction::Texts RpmTransaction::Texts::lookUp() {
  Texts t;
  t.readConfig = Messages::getMessage("err_rpm_read_config");
  t.openDb = Messages::getMessage("err_rpmdb_open");
  t.packageOpen = Messages::getMessage("err_pkgopen");
  t.packageRead = Messages::getMessage("err_pkgread_rpmts");
  t.installAdd = Messages::getMessage("err_pkg_instadd");
  t.check = Messages::getMessage("err_rpmtrans_check");
  t.run = Messages::getMessage("err_rpmtrans_err");
  return t;
}

RpmTransaction::RpmTransaction(const Texts& texts) : texts(texts) {
  if (rpmReadConfigFiles(nullptr, nullptr) != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << texts.readConfig;
  ts = rpmtsCreate();
  rpmtsSetRootDir(ts, "");
  // The transaction set is freed here because the destructor does not run when the constructor
  // throws.
  if (rpmtsOpenDB(ts, O_RDWR) != 0) {
    rpmtsFree(ts);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << texts.openDb;
  }
}

RpmTransaction::~RpmTransaction() {
  if (problems) rpmpsFree(problems);
  rpmtsFree(ts);
}

void RpmTransaction::takeProblems() {
  if (problems) rpmpsFree(problems);
  problems = rpmtsProblems(ts);
}

void RpmTransaction::add(Package* package) {
  if (Installer::isRemover(package))
    throw error(error::CLASS_INTERNAL, 1, 2, 3)
        << "RpmTransaction::add(): pkg is dummyRemover, use 'remove()' method instead.";
  const std::string file = package->getFileName();
  FD_t fd = Fopen(file.c_str(), "r.ufdio");
  if (!fd || Ferror(fd)) {
    if (fd) Fclose(fd);
    throw error(error::CLASS_SYSTEM, 1, 2, 2) << filled(texts.packageOpen, file);
  }
  Header header = nullptr;
  const rpmRC rc = rpmReadPackageFile(ts, fd, file.c_str(), &header);
  // RPMRC_NOTTRUSTED and RPMRC_NOKEY pass as success; any other non-OK result closes the file and
  // throws.
  if (rc != RPMRC_OK && rc != RPMRC_NOTTRUSTED && rc != RPMRC_NOKEY) {
    Fclose(fd);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << filled(texts.packageRead, file);
  }
  // The key is the file name: rpm's progress callback opens the file by it.
  const int added = rpmtsAddInstallElement(ts, header, package->getFileName().c_str(), 1, nullptr);
  // The header and file are released before the result is checked, so neither leaks when adding
  // fails.
  headerFree(header);
  Fclose(fd);
  if (added != 0) throw error(error::CLASS_SYSTEM, 1, 1, 2) << filled(texts.installAdd, file);
}

void RpmTransaction::remove(const std::string& name) {
  rpmdbMatchIterator it = rpmtsInitIterator(ts, RPMDBI_LABEL, name.c_str(), 0);
  // A name matching several installed packages gets one erase element per match.
  while (Header header = rpmdbNextIterator(it)) {
    const unsigned int offset = rpmdbGetIteratorOffset(it);
    if (offset == 0) continue;
    if (rpmtsAddEraseElement(ts, header, static_cast<int>(offset)) != 0)
      std::fprintf(stderr, "Failed adding %s to transaction (erase)\n", name.c_str());
  }
  rpmdbFreeIterator(it);
}

void RpmTransaction::check() {
  const int rc = rpmtsCheck(ts);
  // Ordering runs only when both the return code and the fresh problem count are zero.
  takeProblems();
  if (rc == 0 && rpmpsNumProblems(problems) == 0) {
    const int unordered = rpmtsOrder(ts);
    if (unordered != 0) std::fprintf(stderr, "Warning: %d of (added) packages could not be ordered\n\n", unordered);
    return;
  }
  rpmpsPrint(stderr, problems);
  throw error(error::CLASS_DEPENDENCIES, 1, 1, 3) << texts.check;
}

void RpmTransaction::run() {
  const rpmprobFilterFlags flags = rpmtsFilterFlags(ts);
  rpmtsClean(ts);
  rpmtsSetNotifyCallback(ts, rpmShowProgress, reinterpret_cast<rpmCallbackData>(static_cast<intptr_t>(INSTALL_LABEL)));
  const int rc = rpmtsRun(ts, nullptr, flags);
  takeProblems();
  if (rc == 0) return;
  // A positive return prints the problems before throwing; a negative one throws without printing.
  if (rc > 0) {
    std::fprintf(stderr, "Error while running transaction\n");
    if (rpmpsNumProblems(problems) > 0) rpmpsPrint(stderr, problems);
  }
  throw error(error::CLASS_PACKAGES, 1, 3, 3) << texts.run;
}
