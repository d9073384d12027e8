/*
 * Builds an RPMPackage from the header of a .rpm file using the rpm library. readInfo opens the
 * file, reads the header, and copies into the Package its identity, its build time, the require,
 * provide, conflict and obsolete lists, and one file provide per packaged file. The anonymous
 * helpers turn header tags into strings, numbers and dependency texts. Missing or short header
 * data ends the read with an error. Once the header is read, it and the transaction set are freed
 * on every path. ensureRpmConfig must succeed before any header is read, and the constructor makes
 * sure it runs first.
 */
#include "packages/RPMPackage.h"

#include <rpm/header.h>
#include <rpm/rpmfi.h>
#include <rpm/rpmlib.h>
#include <rpm/rpmlog.h>
#include <rpm/rpmio.h>
#include <rpm/rpmtd.h>
#include <rpm/rpmts.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"

RPMPackage::RPMPackage(const std::string& name, const std::string& versionText) : Package(name, versionText) {
  ensureRpmConfig();
}

RPMPackage::~RPMPackage() = default;

void RPMPackage::ensureRpmConfig() {
  static bool done = false;  // only a success is remembered
  if (done) return;
  if (rpmReadConfigFiles(nullptr, nullptr) != 0) {
    Log(Log::LEVEL_NOTABLE, 1) << "rpmReadConfigFiles() failed.";
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << Messages::getMessage("err_rpm_read_config");
  }
  done = true;
}

namespace {

// Header tag data, freed with the object.
class TagData {
 public:
  TagData() : td(rpmtdNew()) {}
  ~TagData() { rpmtdFree(td); }
  TagData(const TagData&) = delete;
  TagData& operator=(const TagData&) = delete;
  // Frees the data of the previous get first, so one TagData can serve several tags; returns false
  // when the header lacks the tag.
  bool get(Header h, rpmTagVal tag) {
    rpmtdFreeData(td);
    // With HEADERGET_MINMEM the data may point into the header itself, so the helpers copy strings
    // and numbers out before the header is freed.
    return headerGet(h, tag, td, HEADERGET_MINMEM) != 0;
  }
  rpmtd td;
};

error headerError(const char* text) { return error(error::CLASS_INTERNAL, 1, 1, 2) << text; }

std::string getString(Header h, rpmTagVal tag) {
  TagData data;
  // Throws when the tag is absent or holds no string, so a required tag is never read as empty
  // text.
  const char* text = data.get(h, tag) ? rpmtdGetString(data.td) : nullptr;
  if (!text) throw headerError("can't get header");
  return text;
}

std::vector<std::string> getStrings(Header h, rpmTagVal tag) {
  std::vector<std::string> out;
  TagData data;
  // An absent tag gives an empty list, not an error.
  if (!data.get(h, tag)) return out;
  while (const char* text = rpmtdNextString(data.td)) out.emplace_back(text);
  return out;
}

std::vector<uint64_t> getNumbers(Header h, rpmTagVal tag) {
  std::vector<uint64_t> out;
  TagData data;
  if (!data.get(h, tag)) return out;
  // Resets the iteration so rpmtdNext starts at the first element; rpmtdGetNumber widens each
  // integer to 64 bits.
  rpmtdInit(data.td);
  while (rpmtdNext(data.td) >= 0) out.push_back(rpmtdGetNumber(data.td));
  return out;
}

// name, "name OP version" or name alone, from one (names, versions, flags) triple.
std::vector<std::string> dependencyTexts(Header h, rpmTagVal nameTag, rpmTagVal versionTag, rpmTagVal flagsTag) {
  const std::vector<std::string> names = getStrings(h, nameTag);
  const std::vector<std::string> versions = getStrings(h, versionTag);
  const std::vector<uint64_t> flags = getNumbers(h, flagsTag);
  std::vector<std::string> texts;
  // The three arrays are parallel; if versions or flags are shorter than names, the code throws
  // instead of reading past their end.
  for (size_t i = 0; i < names.size(); ++i) {
    if (i >= versions.size()) throw headerError("can't get uint32 header");
    if (i >= flags.size()) throw headerError("can't get header");
    // An empty version means an unversioned dependency, which is kept as the bare name.
    if (versions[i].empty()) {
      texts.push_back(names[i]);
      continue;
    }
    // The sense bits give the operator in the fixed order <, >, =: name "glibc", version "2.17"
    // and LESS|EQUAL give "glibc <= 2.17", while GREATER alone gives "glibc > 2.17".
    std::string op;
    if (flags[i] & RPMSENSE_LESS) op += '<';
    if (flags[i] & RPMSENSE_GREATER) op += '>';
    if (flags[i] & RPMSENSE_EQUAL) op += '=';
    texts.push_back(names[i] + " " + op + " " + versions[i]);
  }
  return texts;
}

}  // namespace

void RPMPackage::readInfo() {
  // The error is built first with the file's name, so each failure below only appends its cause
  // before throwing.
  error failure(4, 1, 1, 2);
  failure << (formatMessage("err_pkgread") % fileNameText).str();

  FD_t fd = Fopen(fileNameText, "r");
  if (!fd || Ferror(fd)) {
    failure << ": " << Fstrerror(fd);
    if (fd) Fclose(fd);
    throw failure;
  }
  rpmts ts = rpmtsCreate();
  Header h = nullptr;
  const rpmRC rc = rpmReadPackageFile(ts, fd, fileNameText, &h);
  Fclose(fd);
  // Holds h by reference, so whatever header the read produced is freed with the transaction set
  // when readInfo returns or throws, including throws from the tag readers below.
  struct Release {
    rpmts ts;
    Header& h;
    ~Release() {
      if (h) headerFree(h);
      rpmtsFree(ts);
    }
  } release{ts, h};
  // A package whose signature key is unavailable is still accepted; any other result, or a missing
  // header, fails with rpm's last log message.
  if ((rc != RPMRC_OK && rc != RPMRC_NOKEY) || !h) {
    const char* message = rpmlogMessage();
    failure << ": " << (message ? message : "");
    throw failure;
  }

  setName(getString(h, RPMTAG_NAME));
  setVersion(new Version(getString(h, RPMTAG_VERSION)));
  // The epoch is optional; only its first value is used.
  const std::vector<uint64_t> epoch = getNumbers(h, RPMTAG_EPOCH);
  if (!epoch.empty()) {
    version->epoch = epoch[0];
    version->hasEpoch = true;
  }
  version->setRelease(getString(h, RPMTAG_RELEASE).c_str());
  setArch(getString(h, RPMTAG_ARCH));
  const std::vector<uint64_t> buildTimes = getNumbers(h, RPMTAG_BUILDTIME);
  if (buildTimes.empty()) throw headerError("can't get header");
  setBuildTime(static_cast<int64_t>(buildTimes[0]));
  // The summary isn't kept; this call only makes a header without a summary fail.
  getString(h, RPMTAG_SUMMARY);

  for (const auto& text : dependencyTexts(h, RPMTAG_REQUIRENAME, RPMTAG_REQUIREVERSION, RPMTAG_REQUIREFLAGS))
    addRequire(text);
  for (const auto& text : dependencyTexts(h, RPMTAG_PROVIDENAME, RPMTAG_PROVIDEVERSION, RPMTAG_PROVIDEFLAGS))
    addProvide(text);

  // Files are stored as parallel lists, and each base name has an index into the directory names:
  // dirNames ["/usr/bin/"], dirIndexes [0] and baseNames ["ls"] give "/usr/bin/ls".
  const std::vector<std::string> baseNames = getStrings(h, RPMTAG_BASENAMES);
  const std::vector<std::string> dirNames = getStrings(h, RPMTAG_DIRNAMES);
  const std::vector<uint64_t> dirIndexes = getNumbers(h, RPMTAG_DIRINDEXES);
  const std::vector<uint64_t> modes = getNumbers(h, RPMTAG_FILEMODES);
  const std::vector<std::string> digests = getStrings(h, RPMTAG_FILEDIGESTS);
  const std::vector<std::string> links = getStrings(h, RPMTAG_FILELINKTOS);
  // The digest list must be as long as the directory index list; otherwise an internal error is
  // thrown.
  if (digests.size() != dirIndexes.size()) throw KW_INTERNAL_ERROR("RPMPackage");
  for (size_t i = 0; i < baseNames.size(); ++i) {
    // Each file needs a directory index within range and a mode; if either list is shorter, the
    // read ends with a header error.
    if (i >= dirIndexes.size() || dirIndexes[i] >= dirNames.size() || i >= modes.size())
      throw headerError("can't get header");
    // Only the low 16 bits, which carry the file type and permissions, are kept.
    const int mode = static_cast<int>(modes[i] & 0xffff);
    const bool isLink = rpmfiWhatis(static_cast<rpm_mode_t>(mode)) == LINK;
    // A symbolic link is described by its target, or by empty text when the header has no link
    // entry for it; any other file is described by its digest.
    const std::string text = isLink ? (i < links.size() ? links[i] : std::string()) : digests[i];
    const std::string path = dirNames[dirIndexes[i]] + baseNames[i];
    // The lambda captures path and text by reference, so it can only be called during this
    // addFileProvide call.
    addFileProvide(path, [&] { return std::shared_ptr<Dependency>(new DependencyFile(path, mode, text, this)); });
  }

  for (const auto& text : dependencyTexts(h, RPMTAG_CONFLICTNAME, RPMTAG_CONFLICTVERSION, RPMTAG_CONFLICTFLAGS))
    addConflict(text);
  for (const auto& text : dependencyTexts(h, RPMTAG_OBSOLETENAME, RPMTAG_OBSOLETEVERSION, RPMTAG_OBSOLETEFLAGS))
    addObsolete(text);
  // Runs once all four lists are filled; the file's checksum and size are taken last.
  compactDependencyLists();

  setChecksumAndSize();
}
