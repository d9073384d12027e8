/*
 * Keeps the report consent as two marker files under baseDirectory, read afresh on each query,
 * plus two process-local flags; should_send combines them. The product and group id files are
 * written whole through writeWhole.
 */
#include "progress/Feedback.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "foundation/MessageFormat.h"
#include "foundation/StdioFile.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

std::string Feedback::baseDirectory = "/var/vellacore";

namespace {

// Both start false, so nothing is sent before set_allowed(true).
std::atomic<bool> allowedFlag{false};
std::atomic<bool> defaultConsentFlag{false};

void ensureParent(const std::string& path) {
  std::string dir = fileops::parent(path);
  if (!dir.empty() && !fileops::exists(dir)) fileops::create_directory(dir);
}

// Writes the text as the whole file; every failure raises the file's keyed write error.
void writeWhole(const std::string& path, const std::string& text) {
  ensureParent(path);
  StdioFile file(path, "wb");
  // A short write and a failed flush both count as failure.
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
    error e(4, 2, 1, 2);
    e << (formatMessage("err_filewrite2") % path % std::strerror(errno));
    throw e;
  }
}

}  // namespace

void Feedback::set_allowed(bool allowed) { allowedFlag = allowed; }
bool Feedback::is_allowed() { return allowedFlag; }
void Feedback::set_default_consent() { defaultConsentFlag = true; }

void Feedback::set_enabled(bool given) {
  ensureParent(enabledPath());
  // The order makes an interrupted change to "given" read as undecided and an
  // interrupted change to "refused" already read as refused.
  if (given) {
    fileops::remove(disabledPath());
    fileops::create_file(enabledPath());
  } else {
    fileops::create_file(disabledPath());
    fileops::remove(enabledPath());
  }
}

int Feedback::get_state() {
  // Refused is tested first, so leftover markers of both kinds read as refused.
  if (fileops::exists(disabledPath())) return REFUSED;
  if (fileops::exists(enabledPath())) return GIVEN;
  return UNDECIDED;
}

bool Feedback::should_send() {
  if (!is_allowed()) return false;
  switch (get_state()) {
    case GIVEN: return true;
    // With both flags set and no marker file, a report is sent.
    case UNDECIDED: return defaultConsentFlag;
    default: return false;
  }
}

std::string Feedback::get_product() {
  std::string text;
  try {
    // A missing or unreadable file yields empty text, which falls to the default below.
    std::ifstream in(productPath(), std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (...) {
    text.clear();
  }
  const char* const blanks = " \t\n\v\f\r";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "korvu";
  // Blanks are cut from both ends: "  vop-sn\n" has first 2 and last 7, giving length 6 and
  // "vop-sn".
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void Feedback::set_product(const std::string& product) { writeWhole(productPath(), product); }

void Feedback::set_group_id(const std::string& groupId) { writeWhole(groupIdPath(), groupId); }
