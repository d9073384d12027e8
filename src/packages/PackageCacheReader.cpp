/*
 * Reads one package record of the package cache text into a Package, one tagged line at a time.
 * Tags allowed once per record are gathered in singles until the first R, C, O, P or X line, which
 * builds the package from them through makePackage; after that a single tag is refused.
 * Dependencies are parsed at their own lines into entries and are given to setDependencies
 * together when 'X' ends the record. On any error, readRecord adds the line number and the start
 * of the offending line, then rethrows.
 */
#include "packages/PackageCacheReader.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "foundation/Log.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/Package.h"
#include "packages/PoolAllocator.h"
#include "packages/createPackageObject.h"

namespace {

error cacheError(const char* key) { return error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage(key); }

// Tags that may appear once per record and must come before its first dependency line.
bool isSingleTag(char tag) { return std::strchr("ABEFLMNSVfs", tag) != nullptr; }

void deleteNone(std::string& line) {
  static const std::string none = "(none)";
  for (size_t at = line.find(none); at != std::string::npos; at = line.find(none, at)) line.erase(at, none.size());
}

// Also drops the newline that readRawLine keeps; a line of blanks only becomes empty.
void trimBlanks(std::string& line) {
  size_t end = line.size();
  while (end > 0 && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
  size_t begin = 0;
  while (begin < end && std::isspace(static_cast<unsigned char>(line[begin]))) ++begin;
  line.assign(line, begin, end - begin);
}

}  // namespace

Package* Package::createFromCache(FILE* file, int& lineNumber) { return PackageCacheReader(file, lineNumber).readRecord(); }

PackageCacheReader::PackageCacheReader(FILE* file, int& lineNumber) : file(file), lineNumber(lineNumber) {}

PackageCacheReader::~PackageCacheReader() = default;

bool PackageCacheReader::readRawLine(std::string& line) {
  // No line of a package record comes near the bound; a longer one is not
  // read into memory whole.
  line.clear();
  for (;;) {
    const int c = getc_unlocked(file);
    // At end of file, true only when a last line without a newline was read.
    if (c == EOF) return !line.empty();
    line.push_back(static_cast<char>(c));
    if (c == '\n') return true;
    if (line.size() > kMaxLineBytes) {
      // Counted here because nextLine's increment is never reached.
      ++lineNumber;
      throw cacheError("err_cache_descend") << "Line longer than " << kMaxLineBytes << " bytes.";
    }
  }
}

bool PackageCacheReader::nextLine(std::string& line) {
  for (;;) {
    if (!readRawLine(line)) return false;
    ++lineNumber;
    trimBlanks(line);
    // Comment lines are counted but skipped. An empty line is still returned, so checkShape
    // rejects it as too short.
    if (!line.empty() && line[0] == '#') continue;
    // Runs after trimming: "E: (none)" becomes "E: ", whose value is empty, so the epoch counts as
    // absent.
    if (line.find('(') != std::string::npos) deleteNone(line);
    return true;
  }
}

// Looks at the next character without consuming it, so readProvide can tell whether mode or digest
// lines follow.
int PackageCacheReader::peek() {
  const int c = std::getc(file);
  if (c != EOF) std::ungetc(c, file);
  return c;
}

void PackageCacheReader::checkShape(const std::string& line) const {
  // Every line must read "T:value", with the tag letter first and the colon second; "N foo" fails
  // here.
  if (line.size() < 2) throw cacheError("err_cache_shortline");
  if (line[1] != ':') throw cacheError("err_cache_semicolon");
}

std::string PackageCacheReader::valueOf(const std::string& line) const {
  // Blanks after the colon are skipped: "V:  1.2" gives "1.2".
  size_t at = 2;
  while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  return line.substr(at);
}

Package* PackageCacheReader::readRecord() {
  try {
    readRecordLines();
  } catch (error& e) {
    // The line is outside data: only its start goes into the text.
    e << "Error in Package::createFromCache: input line  " << lineNumber << ": " << current.substr(0, kQuotedBytes)
      << (current.size() > kQuotedBytes ? "..." : "");
    throw;
  }
  // The caller takes ownership. The only return path runs through 'X', which has already made the
  // package.
  return package.release();
}

void PackageCacheReader::readRecordLines() {
  for (;;) {
    if (!nextLine(current)) {
      current.clear();
      Log(Log::LEVEL_NOTABLE, 1) << "createFromCache(): package must terminated with 'X'";
      throw cacheError("err_cache_unexpend");
    }
    checkShape(current);
    const char tag = current[0];
    const std::string value = valueOf(current);
    if (isSingleTag(tag)) {
      singleTag(tag, value);
      continue;
    }
    switch (tag) {
      case 'R':
        makePackage();
        // Requires that Dependency::isArtificial flags are dropped.
        if (!Dependency::isArtificial(value.c_str())) addDependency('R', value);
        break;
      case 'C':
        makePackage();
        addDependency('C', value);
        break;
      case 'O':
        makePackage();
        addDependency('O', value);
        break;
      case 'P':
        makePackage();
        readProvide(value);
        break;
      // makePackage also serves a record that holds single tags only. Every entry is made in one
      // setDependencies call, then the spare room of the lists is returned.
      case 'X':
        makePackage();
        package->setDependencies(entries);
        package->compactDependencyLists();
        return;
      default:
        // Unknown tags are logged and the line is ignored.
        Log(Log::LEVEL_CONSOLE, 1) << "Warning: unknow tag in cache, whole line is: " << current << "'";
    }
  }
}

// Parsed at its own line (a bad text fails there), made with the others at
// the end of the record.
void PackageCacheReader::addDependency(char list, const std::string& text) {
  if (text.empty()) return;
  // A file dependency is made at once; named ones are kept in parsed form.
  if (text[0] == '/') {
    entries.push_back({list, nullptr, 0, package->createDependency(text)});
    return;
  }
  addNamed(list, text);
}

void PackageCacheReader::addNamed(char list, const std::string& text) {
  // Parsing here makes a bad text fail at its own line. Only the pooled name and the
  // version-and-relation word are kept.
  const DependencyLogical parsed(text, package.get());
  const DependencyLogical::Parsed parts = parsed.parsed();
  entries.push_back({list, parts.name, parts.versionAndRelation, nullptr});
}

void PackageCacheReader::singleTag(char tag, const std::string& value) {
  // Once any dependency line has built the package, single tags are an error.
  if (package) {
    Log(Log::LEVEL_NOTABLE, 1) << "Invalid cache format: multi-occured fields mixed with single-occured fields";
    Log(Log::LEVEL_INFO, 1) << "Error in Package::createFromCache: input line  " << lineNumber << ":" << current;
    throw cacheError("err_cache_semicolon");
  }
  std::string& text = singles[tag];
  // Only a non-empty earlier value counts as a repeat, so "E:" followed by "E:1" is accepted.
  if (!text.empty()) {
    Log(Log::LEVEL_NOTABLE, 1) << "Invalid cache format: tag '" << std::string(1, tag) << "' occured twice, second in '" << current
              << "'";
    throw cacheError("err_cache_multitag");
  }
  text += value;
}

void PackageCacheReader::readProvide(const std::string& path) {
  std::string mode, md5OrLink;
  // A provide line may be followed by 'm' (mode) and '5' (digest or link) lines. Repeated ones
  // concatenate.
  for (;;) {
    const int c = peek();
    // A record cannot end right after a provide; it still needs its 'X'.
    if (c == EOF) throw cacheError("err_cache_descend");
    if (c != '5' && c != 'm') break;
    nextLine(current);
    checkShape(current);
    (current[0] == '5' ? md5OrLink : mode) += valueOf(current);
  }
  // With mode or digest data it is a file provide; otherwise it is a named provide.
  if (!mode.empty() || !md5OrLink.empty()) {
    const int fileMode = static_cast<int>(parseNumber(mode));
    entries.push_back(
        {'P', nullptr, 0, std::shared_ptr<Dependency>(new DependencyFile(path, fileMode, md5OrLink, package.get()))});
  } else {
    addNamed('P', path);
  }
}

void PackageCacheReader::makePackage() {
  if (package) return;
  auto get = [this](char tag) -> std::string {
    const auto it = singles.find(tag);
    return it == singles.end() ? std::string() : it->second;
  };
  std::string name = get('N');
  if (name.empty()) name = "nameless";
  if (get('V').empty()) {
    // Adds empty entries for the identity tags so the log shows all of them, sorted by tag.
    for (char tag : std::string("FNEVLA")) singles[tag];
    std::ostringstream tags;
    for (const auto& [tag, value] : singles) tags << " '" << tag << '=' << value << "'";
    Log(Log::LEVEL_NOTABLE, 1) << tags.str();
    throw cacheError("err_cache_pkgvers");
  }
  std::string versionText = get('V');
  // With E=1, V=2.0 and L=3 the version text is "1:2.0-3".
  if (!get('E').empty()) versionText = get('E') + ":" + versionText;
  if (!get('L').empty()) versionText += "-" + get('L');
  std::string arch = get('A');
  if (arch.empty()) arch = "all";
  std::string fileName = get('F');
  // For example "dummy_filename_foo-1:2.0-3.rpm".
  if (fileName.empty()) fileName = "dummy_filename_" + name + "-" + versionText + ".rpm";

  package.reset(createPackageObject(name, versionText, fileName));
  package->setArch(arch);
  // Applies the file, build and digest fields; the tags already used above fall to default.
  for (const auto& [tag, value] : singles) {
    switch (tag) {
      case 'f':
        package->setFileTime(parseNumber(value));
        break;
      case 'B':
        package->setBuildTime(value);
        break;
      case 's':
        package->setSize(value);
        break;
      case 'M':
        package->setMd5(value.c_str());
        break;
      default:
        break;
    }
  }
}
