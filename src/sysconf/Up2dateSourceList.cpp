#include "sysconf/Up2dateSourceList.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "packages/SourceKorvu.h"
#include "packages/SourceManager.h"

namespace fs = std::filesystem;

const char* const Up2dateSourceList::listPath = "/etc/sysconfig/rhn/sources";
const char* const Up2dateSourceList::backupPath = "/etc/sysconfig/rhn/sources.kwback";

namespace {

// What a run appends before its lines.
const char* const kComment =
    "\n## This is temporary appended by Kitwright in order to \n"
    "## specify source of product's packages for up2date.\n";

bool present(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

void removeFile(const std::string& path) {
  try {
    fileops::remove(path);
  } catch (const fs::filesystem_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 2, 2) << "Can't remove " << path << ": " << e.code().message();
  }
}

void renameFile(const std::string& from, const std::string& to) {
  try {
    fileops::rename(from, to);
  } catch (const fs::filesystem_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 2, 2) << formatMessage("err_rename") % from % to % e.code().message();
  }
}

// "<list>.replaced-YYYYMMDD-HHMMSS", with ".N" added while that name is taken.
std::string datedName() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = std::string(Up2dateSourceList::listPath) + ".replaced-" + stamp;
  std::string name = base;
  for (int n = 1; present(name); ++n) name = base + "." + std::to_string(n);
  return name;
}

// Whether up2date reads the text as one word of its list: it splits the
// lines at white space, and a line ends at a line feed.
bool plainWord(const std::string& text) {
  for (unsigned char c : text)
    if (c <= ' ' || c == 0x7f) return false;
  return true;
}

}  // namespace

std::string Up2dateSourceList::kindWord(int kind) {
  switch (kind) {
    case 'b': return "dist";
    case 't': return "thirdparty";
    default: return "unkn";
  }
}

std::string Up2dateSourceList::lineOf(const std::string& sourceUrl, const SourceKorvu& source) {
  std::string location = source.fetcher.sources.front() + source.fetcher.subdirOffset;
  std::string type = SourceUrl::isAbsolutePath(sourceUrl) ? "dir" : "yum";
  if (type == "dir" && SourceUrl::isAbsolutePath(location) && !plainWord(location)) {
    type = "yum";
    location = "file://" + SourceUrl::escapedFilePath(location);
  }
  return trimWhitespace(type + " " + source.releaseId + "-" + kindWord(source.kind) + "-rpms " + location);
}

std::vector<std::string> Up2dateSourceList::linesOf(const std::string& sourceUrl, const SourceManager& manager) {
  std::vector<std::string> lines;
  for (const auto& s : manager.sources) {
    const auto* product = dynamic_cast<const SourceKorvu*>(s.get());
    if (!product || product->kind == 'u') continue;
    lines.push_back(lineOf(sourceUrl, *product));
  }
  return lines;
}

void Up2dateSourceList::backupAndAppend(const std::vector<std::string>& lines) {
  const bool listed = fileops::exists(listPath);
  if (listed) {
    removeFile(backupPath);
    fileops::copy_file(listPath, backupPath);
  }

  std::string before;
  std::set<std::string> presentLines;
  {
    std::ifstream in(listPath, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();
    before = whole.str();
    std::istringstream stream(before);
    std::string line;
    while (std::getline(stream, line)) presentLines.insert(trimWhitespace(line));
  }
  std::vector<std::string> added;
  for (const std::string& line : lines)
    if (!presentLines.count(line)) added.push_back(line);
  if (added.empty()) return;

  // The list is replaced whole (its lines and the run's), synced and renamed
  // into place with the old file's mode and owner: up2date never reads half
  // a list, and a crash leaves the old list or the new one.
  std::string text = before + kComment;
  for (const std::string& line : added) {
    // up2date needs the user information of a channel; the log and the mail do not.
    Log(Log::LEVEL_NOTABLE, true) << "add line '" << maskUrlUserinfo(line) << "' to up2date's sources";
    text += line + "\n";
  }
  struct stat old;
  const bool known = listed && ::stat(listPath, &old) == 0;
  try {
    FileReplacement file(listPath);
    file.write(text);
    file.setMode(known ? old.st_mode & 07777 : 0644);
    if (known) file.setOwner(old.st_uid, old.st_gid);
    file.commit();
  } catch (const error& e) {
    throw error(error::CLASS_SYSTEM, 1, 2, 2) << formatMessage("err_filewrite2") % listPath % e.lines.back();
  }
  // A list that was not there before is the run's own and goes again on restore.
  if (!listed) created = true;
}

void Up2dateSourceList::restore() {
  if (isRegularFile(backupPath)) {
    removeFile(listPath);
    renameFile(backupPath, listPath);
  } else if (created) {
    Log(Log::LEVEL_INFO, true) << "Remove up2date's sources " << listPath << " created for the run";
    removeFile(listPath);
  }
  created = false;
}

void Up2dateSourceList::takeBackLeftover() {
  // Only a file is a copy of the list; anything else of that name stays.
  if (!isRegularFile(backupPath)) return;
  if (present(listPath)) {
    const std::string aside = datedName();
    Log(Log::LEVEL_NOTABLE, true) << "Notice: a backup of up2date's sources left by an earlier run was found ("
                                  << backupPath << "); the current " << listPath << " is kept as " << aside;
    renameFile(listPath, aside);
  }
  renameFile(backupPath, listPath);
}

void Up2dateSourceList::removeLeftovers() {
  try {
    if (isRegularFile(backupPath)) {
      takeBackLeftover();
      return;
    }
    if (!isRegularFile(listPath)) return;
    std::ifstream in(listPath, std::ios::binary);
    const std::string comment(kComment);
    std::string start(comment.size(), '\0');
    in.read(&start[0], static_cast<std::streamsize>(start.size()));
    if (!in || start != comment) return;
    in.close();
    removeFile(listPath);
    Log(Log::LEVEL_INFO, true) << "Removed up2date's sources " << listPath << " created by an earlier run";
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << "Warning: " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_INFO, true) << "Warning: " << e.what();
  }
}
