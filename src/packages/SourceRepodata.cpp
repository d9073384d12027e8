#include "packages/SourceRepodata.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "foundation/GzipReader.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/StringPool.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "packages/DependencyFile.h"
#include "packages/RPMPackage.h"
#include "packages/RepomdIndex.h"
#include "packages/Repository.h"
#include "packages/SourceFiles.h"

namespace {

std::string directoryUrl(const std::string& url) {
  std::string u = SourceUrl(url).str();
  if (!u.empty() && u.back() != '/') u += '/';
  return u;
}

// Packages whose epoch the old CentOS releases' own repositories give wrongly:
// they count with epoch 0 there.
bool forcedZeroEpoch(const std::string& name) {
  static const std::vector<std::string> centos3 = {"samba", "samba-client", "samba-common", "samba-swat"};
  static const std::vector<std::string> centos4 = {"firefox",       "samba",      "samba-client",
                                                   "samba-common",  "samba-swat", "thunderbird"};
  static const std::vector<std::string> centos5 = {
      "samba", "samba-client", "samba-common", "samba-swat", "thunderbird", "tomcat5", "tomcat5-admin-webapps",
      "tomcat5-common-lib", "tomcat5-jasper", "tomcat5-jasper-javadoc", "tomcat5-jsp-2.0-api",
      "tomcat5-jsp-2.0-api-javadoc", "tomcat5-server-lib", "tomcat5-servlet-2.4-api",
      "tomcat5-servlet-2.4-api-javadoc", "tomcat5-webapps"};
  Opsys os;
  if (os.vendor() != "CentOS" || os.version().empty()) return false;
  const std::vector<std::string>* list = nullptr;
  switch (os.version()[0]) {
    case '3': list = &centos3; break;
    case '4': list = &centos4; break;
    case '5': list = &centos5; break;
    default: return false;
  }
  return std::find(list->begin(), list->end(), name) != list->end();
}

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

int64_t numberAttribute(const xmlbind::Element& element, const char* attribute, const std::string& path) {
  try {
    return parseNumber(element.attribute(attribute));
  } catch (error& e) {
    e.addLine(1, 1, 1, 2) << formatMessage("err_repodata_badnumber") % path % element.position();
    throw;
  }
}

}  // namespace

SourceRepodata::SourceRepodata(Repository* repository, const std::string& url, const std::string& user,
                               const std::string& password, const std::string& localDirectory)
    : Source(repository), fetcher(directoryUrl(url), localDirectory), url(url) {
  fetcher.setAuth(user, password);
  Log(Log::LEVEL_NOTABLE, true) << "Use additional source: " << maskUrlUserinfo(url);
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: new SourceRepodata: " << static_cast<const void*>(this) << ", target_dir=" << localDirectory;

  const RepomdIndex index(fetcher.getFile("repodata/repomd.xml", "", ""));
  if (const RepomdIndex::Entry* entry = index.find("primary")) {
    primaryPath = entry->href;
    primaryEntry = *entry;
  }
  if (const RepomdIndex::Entry* entry = index.find("filelists")) {
    filelistsPath = entry->href;
    filelistsEntry = *entry;
  }
}

SourceRepodata::~SourceRepodata() = default;

std::string SourceRepodata::name() const { return "'" + maskUrlUserinfo(url) + "'"; }

uint64_t SourceRepodata::partLimit(uint64_t byteLimit) { return std::max<uint64_t>(byteLimit / kBytesPerPart, 1); }

std::unique_ptr<xmlbind::Document> SourceRepodata::loadDocument(const RepomdIndex::Entry& entry,
                                                                const char* unpackKey) {
  const std::string& remotePath = entry.href;
  sourcefiles::checkRemotePath(remotePath, name());
  // Every form of the document keeps to the metadata limit before it is read
  // whole: a download is cut off past it (refused at once when the server
  // announces more), a file of a local source is measured first, and
  // unpacking stops past it.  The refusal names the setting that raises it.
  const uint64_t limit = FileFetcher::metadataLimit();
  const std::string shown = maskUrlUserinfo(fetcher.mainSource + remotePath);
  auto refusal = [&](const char* key, uint64_t most) {
    return error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage(key) % shown % std::to_string(most);
  };
  std::string local;
  try {
    local = fetcher.getFile(remotePath, "", "", limit);
  } catch (const error& e) {
    if (!e.flags.count(error::FLAG_SIZE_LIMIT)) throw;
    Log(Log::LEVEL_INFO, true) << e.text();
    throw refusal("err_metadata_limit", limit);
  }
  struct stat st;
  if (::stat(local.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_size) > limit)
    throw refusal("err_metadata_limit", limit);
  // An index without a checksum for the document is taken as it is.
  if (!entry.checksum.empty() && !RepomdIndex::matches(entry, local)) {
    Log(Log::LEVEL_INFO, true) << "Checksum mismatch (" << entry.checksumType << "): " << RepomdIndex::fileDigest(entry.checksumType, local);
    if (local.compare(0, fetcher.targetDir.size(), fetcher.targetDir) == 0) fileops::remove(local);
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_checksum") % remotePath % name();
  }

  // The text, unpacked here when its name says it is packed, is read into
  // memory piece by piece and scanned as it comes: a document whose parse
  // would build more parts than the limit allows is refused as soon as its
  // text shows it, however small it was on the wire.  Nothing of it is
  // written to a file, and the parse reads the one copy.
  xmlbind::ScanLimits limits;
  limits.parts = partLimit(limit);
  xmlbind::TextScan scan(limits);
  xmlbind::TextBuffer text;
  constexpr size_t kPiece = 1 << 20;
  const bool packed = local.find(".gz") != std::string::npos;
  if (packed) {
    std::unique_ptr<GzipReader> reader;
    try {
      // Unpacked twice: first only measured, through a small buffer, so that
      // a document past the byte limit (from a few kilobytes on the wire) is
      // refused without being held, then into memory of the size measured.
      reader = std::make_unique<GzipReader>(local, limit);
      const std::unique_ptr<char[]> piece(new char[kPiece]);
      uint64_t unpacked = 0;
      while (const size_t n = reader->read(piece.get(), kPiece)) unpacked += n;
      reader = std::make_unique<GzipReader>(local, limit);
      text.space(static_cast<size_t>(unpacked) + kPiece);
      while (const size_t n = reader->read(text.space(kPiece), kPiece)) {
        text.grow(n);
        if (scan.scan(text.data(), text.size(), false)) break;
      }
    } catch (error& e) {
      if (reader && reader->bytesRead() > limit) {
        Log(Log::LEVEL_INFO, true) << e.text();
        throw refusal("err_metadata_unpack_limit", limit);
      }
      e.addLine(1, 1, 1, 2) << formatMessage(unpackKey) % local;
      throw;
    }
  } else {
    const int fd = ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int e = errno;
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % local % std::strerror(e);
    }
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
      text.space(static_cast<size_t>(std::min<uint64_t>(st.st_size, limit)) + kPiece);
    for (;;) {
      const ssize_t n = ::read(fd, text.space(kPiece), kPiece);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int e = errno;
        ::close(fd);
        throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % local % std::strerror(e);
      }
      if (n == 0) break;
      text.grow(static_cast<size_t>(n));
      if (text.size() > limit) {
        ::close(fd);
        throw refusal("err_metadata_limit", limit);
      }
      if (scan.scan(text.data(), text.size(), false)) break;
    }
    ::close(fd);
  }
  if (const xmlbind::ScanFault& fault = scan.scan(text.data(), text.size(), true)) {
    if (fault.kind != xmlbind::ScanFault::PARTS) throw xmlbind::scanError(fault);
    Log(Log::LEVEL_INFO, true) << "More than " << limits.parts << " parts in the first " << text.size()
                               << " bytes of " << shown;
    throw refusal("err_metadata_parts", limits.parts);
  }
  return std::make_unique<xmlbind::Document>(local, std::move(text));
}

std::string SourceRepodata::dependencyText(const xmlbind::Element& entry) const {
  const std::string depName = entry.attribute("name");
  if (depName.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_depname") % url;
  const std::string flags = entry.attribute("flags");
  if (flags.empty()) return depName;
  const char* relation;
  if (flags == "LE") relation = " <= ";
  else if (flags == "LT") relation = " < ";
  else if (flags == "GE") relation = " >= ";
  else if (flags == "GT") relation = " > ";
  else if (flags == "EQ") relation = " = ";
  else throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_badcond") % url % flags;
  const std::string epoch = entry.attribute("epoch");
  return depName + relation + (epoch.empty() ? "" : epoch + ":") + entry.attribute("ver") + "-" +
         entry.attribute("rel");
}

void SourceRepodata::doGetBrief() {
  std::unique_ptr<xmlbind::Document> document =
      loadDocument(primaryEntry, "err_ungzip_repodata_primary");
  xmlbind::Element root = document->root("metadata");
  for (xmlbind::Element entry = root.firstChild("package"); entry; entry = entry.nextSibling()) {
    const std::string pkgName = entry.child("name").text();
    xmlbind::Element version = entry.child("version");
    std::string epoch = version.attribute("epoch");
    if (epoch == "0") epoch.clear();
    if (forcedZeroEpoch(pkgName)) epoch = "0";
    const std::string versionText =
        (epoch.empty() ? "" : epoch + ":") + version.attribute("ver") + "-" + version.attribute("rel");
    std::unique_ptr<Package> package(new RPMPackage(pkgName, versionText));
    package->setType(Package::TYPE_UPDATE);
    package->setArch(entry.child("arch").text(true));
    xmlbind::Element checksum = entry.child("checksum");
    const std::string id = checksum.text();
    xmlbind::Element size = entry.child("size");
    xmlbind::Element time = entry.child("time");
    try {
      package->setSize(size.attribute("package"));
    } catch (error& e) {
      e.addLine(1, 1, 1, 2) << formatMessage("err_repodata_badnumber") % primaryPath % size.position();
      throw;
    }
    package->setBuildTime(numberAttribute(time, "build", primaryPath));
    package->setFileTime(numberAttribute(time, "file", primaryPath));
    package->setFileName(entry.child("location").attribute("href"));

    xmlbind::Element format = entry.child("format");
    struct {
      const char* element;
      void (Package::*add)(const std::string&);
    } lists[] = {{"rpm:provides", &Package::addProvide},
                 {"rpm:conflicts", &Package::addConflict},
                 {"rpm:obsoletes", &Package::addObsolete},
                 {"rpm:requires", &Package::addRequire}};
    for (const auto& list : lists) {
      xmlbind::Element deps = format.firstChild(list.element);
      if (!deps) continue;
      for (xmlbind::Element dep = deps.firstChild("rpm:entry"); dep; dep = dep.nextSibling())
        (package.get()->*list.add)(dependencyText(dep));
    }

    Package* added = package.release();
    repository->addPackage(added, this);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceRepodata (" << static_cast<const void*>(this) << "): add " << *added;
    packagesById[id] = added;
    checksums[added] = std::make_pair(lower(checksum.attribute("type")), lower(id));
  }
}

void SourceRepodata::doGetFull() {
  std::unique_ptr<xmlbind::Document> document =
      loadDocument(filelistsEntry, "err_ungzip_repodata_filelist");
  xmlbind::Element root = document->root("filelists");
  for (xmlbind::Element entry = root.firstChild("package"); entry; entry = entry.nextSibling()) {
    const std::string pkgid = entry.attribute("pkgid");
    const auto found = packagesById.find(pkgid);
    if (found == packagesById.end())
      throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_sync") % primaryPath % filelistsPath;
    Package* package = found->second;
    if (package->getSource() != this)
      throw error(error::CLASS_INTERNAL, 1, 1, 2) << "pkgid " << pkgid << " comes not from this source!"
                              << " (this " << static_cast<const void*>(this) << " pkgfromsource "
                              << static_cast<const void*>(package->getSource());
    if (StringPool::intern(entry.attribute("name").c_str()) != package->getName())
      throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_sync2") % primaryPath % filelistsPath;
    for (xmlbind::Element file = entry.firstChild("file"); file; file = file.nextSibling()) {
      const std::string path = file.text();
      const std::string type = file.attribute("type");
      const int mode = type == "dir" ? 0x4000 : type == "ghost" ? 0xA000 : 0;
      package->addProvide(std::make_shared<DependencyFile>(path, mode, "", package));
    }
  }
}

void SourceRepodata::downloadPackage(Package* package) {
  const std::string remote = package->getFileName();
  Log(Log::LEVEL_DEBUG, true) << "SourceRepodata: download " << remote;
  sourcefiles::checkRemotePath(remote, name());
  const auto sum = checksums.find(package);
  if (sum == checksums.end() || sum->second.second.empty())
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "The package " << package->getName() << " of the package source " << name()
                            << " has no checksum.";
  const std::string local = fetcher.getFile(remote, "", "", FileFetcher::packageLimit(package->getSize()));
  const std::string digest = RepomdIndex::fileDigest(sum->second.first, local);
  if (digest.empty() || digest != sum->second.second) {
    Log(Log::LEVEL_INFO, true) << "Checksum mismatch (" << sum->second.first << "): " << digest;
    if (local.compare(0, fetcher.targetDir.size(), fetcher.targetDir) == 0) fileops::remove(local);
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_mk5check") % local;
  }
  package->setFileName(local);
}
