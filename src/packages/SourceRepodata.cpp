#include "packages/SourceRepodata.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/GzipReader.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Opsys.h"
#include "foundation/ShellQuote.h"
#include "foundation/SourceUrl.h"
#include "foundation/StringPool.h"
#include "foundation/TerminationRequest.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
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

// The text of a dependency entry ("name", "name >= epoch:ver-rel").
std::string dependencyText(const char** attributes, const std::string& url) {
  auto attribute = [attributes](const char* name) {
    const char* value = XmlStream::attribute(attributes, name);
    return std::string(value ? value : "");
  };
  const std::string depName = attribute("name");
  if (depName.empty()) throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_depname") % url;
  const std::string flags = attribute("flags");
  if (flags.empty()) return depName;
  const char* relation;
  if (flags == "LE") relation = " <= ";
  else if (flags == "LT") relation = " < ";
  else if (flags == "GE") relation = " >= ";
  else if (flags == "GT") relation = " > ";
  else if (flags == "EQ") relation = " = ";
  else throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_repodata_badcond") % url % flags;
  const std::string epoch = attribute("epoch");
  return depName + relation + (epoch.empty() ? "" : epoch + ":") + attribute("ver") + "-" + attribute("rel");
}

std::string attributeText(const char** attributes, const char* name) {
  const char* value = XmlStream::attribute(attributes, name);
  return value ? value : "";
}

// Where an element started, as the XML binding's lookups name it.
struct Place {
  int line = 0;
  int column = 0;
  void take(const XmlStream& stream) {
    line = stream.line();
    column = stream.column();
  }
  std::string position() const {
    return " (line " + std::to_string(line) + " column " + std::to_string(column) + ")";
  }
  std::string rowCol() const { return " (row:" + std::to_string(line) + " col:" + std::to_string(column) + ")"; }
};

// The root element a document must have.
void checkRoot(const char* name, const char* expected) {
  if (std::strcmp(name, expected) != 0) throw xmlbind::err(1, "Root element name not match");
}

// The text an element must have.
const std::string& requiredText(const XmlStream& stream, const char* element, const Place& place) {
  if (stream.text().empty())
    throw xmlbind::err(1, std::string("Text node not found in element '") + element + "'" + place.rowCol());
  return stream.text();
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

std::string SourceRepodata::shownPath(const std::string& remotePath) const {
  return maskUrlUserinfo(fetcher.mainSource + remotePath);
}

// The package list: one package of each <package> element of the root, its
// name, version, checksum, sizes, times and location from the first child
// element of each name, its dependencies from the first list of each kind in
// its <format>.  A package is added at its end tag; what is kept meanwhile
// is that package's fields.
class SourceRepodata::PrimaryReader : public XmlStream::Handler {
 public:
  explicit PrimaryReader(SourceRepodata& source)
      : source(source), versionsBefore(DependencyLogical::pooledVersions()) {}

  void startElement(XmlStream& stream, const char* name, const char** attributes) override {
    const int depth = stream.depth();
    if (depth == 1) return checkRoot(name, "metadata");
    if (depth == 2) {
      inPackage = std::strcmp(name, "package") == 0;
      if (inPackage) entry = Entry();
      return;
    }
    if (!inPackage) return;
    if (depth == 3) {
      child = nullptr;
      Field* field = nullptr;
      for (Field& f : entry.fields)
        if (std::strcmp(name, f.name) == 0) field = &f;
      if (!field || field->seen) return;
      field->seen = true;
      field->place.take(stream);
      child = field;
      if (field == &entry.version()) {
        entry.epoch = attributeText(attributes, "epoch");
        entry.ver = attributeText(attributes, "ver");
        entry.rel = attributeText(attributes, "rel");
      } else if (field == &entry.checksum()) {
        entry.checksumType = attributeText(attributes, "type");
      } else if (field == &entry.size()) {
        entry.packageSize = attributeText(attributes, "package");
      } else if (field == &entry.time()) {
        entry.build = attributeText(attributes, "build");
        entry.file = attributeText(attributes, "file");
      } else if (field == &entry.location()) {
        entry.href = attributeText(attributes, "href");
      }
      if (field->text) stream.keepText();
      return;
    }
    if (child != &entry.format()) return;
    if (depth == 4) {
      list = -1;
      for (int i = 0; i < kLists; ++i)
        if (std::strcmp(name, kListNames[i]) == 0 && !entry.listSeen[i]) {
          entry.listSeen[i] = true;
          list = i;
        }
      return;
    }
    if (depth == 5 && list >= 0 && std::strcmp(name, "rpm:entry") == 0) {
      // The entries read are bounded by their number and text, for the
      // package and for the whole document; an entry that repeats one of
      // its list word for word says nothing more and is not kept.
      if (entry.read[list] >= kMaxEntries) throw pastLimit(stream, "err_repodata_entries", kMaxEntries);
      if (documentEntries >= kMaxDocumentEntries)
        throw pastLimit(stream, "err_repodata_document_entries", kMaxDocumentEntries);
      ++entry.read[list];
      ++documentEntries;
      std::string text = dependencyText(attributes, source.url);
      entry.dependencyBytes += text.size();
      documentBytes += text.size();
      if (entry.dependencyBytes > kMaxEntryBytes) throw pastLimit(stream, "err_repodata_entry_bytes", kMaxEntryBytes);
      if (documentBytes > kMaxDocumentEntryBytes)
        throw pastLimit(stream, "err_repodata_document_bytes", kMaxDocumentEntryBytes);
      const auto kept = entry.seen[list].insert(std::move(text));
      if (kept.second) entry.dependencies[list].push_back(&*kept.first);
    }
  }

  void endElement(XmlStream& stream, const char* name) override {
    (void)name;
    const int depth = stream.depth();
    if (!inPackage) return;
    if (depth == 3 && child) {
      if (child->text) child->value = stream.text();
      child = nullptr;
    } else if (depth == 4) {
      list = -1;
    } else if (depth == 2) {
      inPackage = false;
      add(stream);
    }
  }

 private:
  struct Field {
    Field(const char* name, bool text) : name(name), text(text) {}
    const char* name;
    bool text;  // its text is kept
    bool seen = false;
    Place place;
    std::string value;
  };
  static constexpr int kLists = 4;
  static constexpr const char* kListNames[kLists] = {"rpm:provides", "rpm:conflicts", "rpm:obsoletes",
                                                     "rpm:requires"};
  struct Entry {
    Field fields[8] = {{"name", true},  {"arch", true},  {"version", false},  {"checksum", true},
                       {"size", false}, {"time", false}, {"location", false}, {"format", false}};
    Field& name() { return fields[0]; }
    Field& arch() { return fields[1]; }
    Field& version() { return fields[2]; }
    Field& checksum() { return fields[3]; }
    Field& size() { return fields[4]; }
    Field& time() { return fields[5]; }
    Field& location() { return fields[6]; }
    Field& format() { return fields[7]; }
    std::string epoch, ver, rel, checksumType, packageSize, build, file, href;
    bool listSeen[kLists] = {};
    size_t read[kLists] = {};  // the entries of each list read
    // The different texts of each list, and the order they came in.
    std::unordered_set<std::string> seen[kLists];
    std::vector<const std::string*> dependencies[kLists];
    size_t dependencyBytes = 0;  // of the texts of dependencies read
  };

  // The refusal of the package whose dependency list `list` passes a limit
  // at the stream's element: the document, the package, the limit, the list
  // and the element's position.
  error pastLimit(const XmlStream& stream, const char* key, size_t limit) const {
    const std::string& package = entry.fields[0].value;  // its name, when read before
    return error(error::CLASS_REPOSITORY, 1, 1, 2)
           << formatMessage(key) % source.shownPath(source.primaryPath) % package % std::to_string(limit) %
                  kListNames[list] % stream.position();
  }

  // A child element the package must have.
  static Field& required(Field& field) {
    if (!field.seen) throw xmlbind::notfound(std::string("There is no child element '") + field.name + "' in tag 'package'");
    return field;
  }

  int64_t number(const std::string& text, const Place& place) const {
    try {
      return parseNumber(text);
    } catch (error& e) {
      e.addLine(1, 1, 1, 2) << formatMessage("err_repodata_badnumber") % source.primaryPath % place.position();
      throw;
    }
  }

  void add(const XmlStream& stream) {
    Field& nameField = required(entry.name());
    if (nameField.value.empty())
      throw xmlbind::err(1, "Text node not found in element 'name'" + nameField.place.rowCol());
    const std::string& pkgName = nameField.value;
    required(entry.version());
    std::string epoch = entry.epoch;
    if (epoch == "0") epoch.clear();
    if (forcedZeroEpoch(pkgName)) epoch = "0";
    const std::string versionText = (epoch.empty() ? "" : epoch + ":") + entry.ver + "-" + entry.rel;
    std::unique_ptr<Package> package(new RPMPackage(pkgName, versionText));
    package->setType(Package::TYPE_UPDATE);
    package->setArch(required(entry.arch()).value);
    Field& checksum = required(entry.checksum());
    if (checksum.value.empty())
      throw xmlbind::err(1, "Text node not found in element 'checksum'" + checksum.place.rowCol());
    const std::string& id = checksum.value;
    const Place& sizePlace = required(entry.size()).place;
    const Place& timePlace = required(entry.time()).place;
    try {
      package->setSize(entry.packageSize);
    } catch (error& e) {
      e.addLine(1, 1, 1, 2) << formatMessage("err_repodata_badnumber") % source.primaryPath % sizePlace.position();
      throw;
    }
    package->setBuildTime(number(entry.build, timePlace));
    package->setFileTime(number(entry.file, timePlace));
    required(entry.location());
    package->setFileName(entry.href);
    required(entry.format());
    // The dependencies and their list entries in one allocation: a named
    // one costs its object and its entry, no allocation or shared count of
    // its own.  A file dependency is made as createDependency makes it, and
    // rpm's own feature requires are left out, as addRequire does.
    static constexpr char kListTags[kLists] = {'P', 'C', 'O', 'R'};
    std::vector<Package::DependencyEntry> made;
    for (int i = 0; i < kLists; ++i)
      for (const std::string* dependency : entry.dependencies[i]) {
        if (kListTags[i] == 'R' && Dependency::isArtificial(dependency->c_str())) continue;
        if ((*dependency)[0] == '/') {
          made.push_back({kListTags[i], nullptr, 0, package->createDependency(*dependency)});
          continue;
        }
        const DependencyLogical::Parsed parts = DependencyLogical(*dependency, package.get()).parsed();
        made.push_back({kListTags[i], parts.name, parts.versionAndRelation, nullptr});
      }
    // The versions the document's dependencies name for the first time are
    // kept for the process: bounded like the entries.
    if (DependencyLogical::pooledVersions() - versionsBefore > kMaxDocumentVersions)
      throw error(error::CLASS_REPOSITORY, 1, 1, 2)
          << formatMessage("err_repodata_document_versions") % source.shownPath(source.primaryPath) % pkgName %
                 std::to_string(kMaxDocumentVersions) % stream.position();
    package->setDependencies(made);
    package->compactDependencyLists();

    Package* added = package.release();
    source.repository->addPackage(added, &source);
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceRepodata (" << static_cast<const void*>(&source) << "): add " << *added;
    source.packagesById[id] = added;
    source.checksums[added] = std::make_pair(lower(entry.checksumType), lower(id));
  }

  SourceRepodata& source;
  bool inPackage = false;
  Entry entry;
  size_t documentEntries = 0;  // the dependency entries of the document read
  size_t documentBytes = 0;    // and their text
  const size_t versionsBefore;  // the dependency versions the process knew before the document
  Field* child = nullptr;  // the field being read
  int list = -1;           // the dependency list being read
};

constexpr const char* SourceRepodata::PrimaryReader::kListNames[];

// The paths of the file lists, counted as they are read against the bound of
// a document: the refusal names the document, the package whose entry passes
// it, the limit and the place.
class SourceRepodata::FileCount {
 public:
  explicit FileCount(const SourceRepodata& source) : source(source) {}
  void take(const XmlStream& stream, const std::string& package) {
    if (files >= kMaxDocumentFiles)
      throw error(error::CLASS_REPOSITORY, 1, 1, 2)
          << formatMessage("err_repodata_document_files") % source.shownPath(source.filelistsPath) % package %
                 std::to_string(kMaxDocumentFiles) % stream.position();
    ++files;
  }

 private:
  const SourceRepodata& source;
  size_t files = 0;
};

// The first reading of the file lists: their paths counted, nothing kept,
// so that a document past the bound is refused before it costs the model
// anything.
class SourceRepodata::FilelistsCounter : public XmlStream::Handler {
 public:
  explicit FilelistsCounter(const SourceRepodata& source) : count(source) {}

  void startElement(XmlStream& stream, const char* name, const char** attributes) override {
    const int depth = stream.depth();
    if (depth == 1) return checkRoot(name, "filelists");
    if (depth == 2) {
      inPackage = std::strcmp(name, "package") == 0;
      if (inPackage) package = attributeText(attributes, "name");
      return;
    }
    if (depth == 3 && inPackage && std::strcmp(name, "file") == 0) count.take(stream, package);
  }
  void endElement(XmlStream&, const char*) override {}

 private:
  FileCount count;
  bool inPackage = false;
  std::string package;  // the name its entry gives
};

// The file lists: each <package> element of the root names a package of the
// package list by its checksum and name; each of its <file> elements adds a
// file to that package's provides.  The paths of an entry are added together
// at its end (or every kPending of them), each a file provide without an
// allocation of its own.
class SourceRepodata::FilelistsReader : public XmlStream::Handler {
 public:
  explicit FilelistsReader(SourceRepodata& source) : source(source), count(source) {}

  void startElement(XmlStream& stream, const char* name, const char** attributes) override {
    const int depth = stream.depth();
    if (depth == 1) return checkRoot(name, "filelists");
    if (depth == 2) {
      package = nullptr;
      if (std::strcmp(name, "package") != 0) return;
      package = find(attributes);
      if (package == last) return;
      // A package's lists keep no room to grow once its entries have ended.
      // An entry may come again (a package listed twice), but each time it
      // comes after another package's, its paths are looked through again:
      // a few times for a package, not without end.
      if (last) last->compactDependencyLists();
      last = package;
      if (++entries[package] > kMaxEntriesOfAPackage)
        throw error(error::CLASS_REPOSITORY, 1, 1, 2)
            << formatMessage("err_repodata_sync") % source.primaryPath % source.filelistsPath;
      return;
    }
    if (depth == 3 && package && std::strcmp(name, "file") == 0) {
      count.take(stream, package->getName());
      inFile = true;
      place.take(stream);
      const std::string type = attributeText(attributes, "type");
      mode = type == "dir" ? 0x4000 : type == "ghost" ? 0xA000 : 0;
      stream.keepText();
    }
  }

  void endElement(XmlStream& stream, const char* name) override {
    (void)name;
    const int depth = stream.depth();
    if (depth == 2 && package) addPending();
    if (depth == 1 && last) last->compactDependencyLists();
    if (depth != 3 || !inFile) return;
    inFile = false;
    pending.push_back({DependencyFile::pooledPath(requiredText(stream, "file", place)), mode});
    if (pending.size() >= kPending) addPending();
  }

 private:
  // A path the package already has costs nothing more.
  void addPending() {
    package->addFileProvides(pending);
    pending.clear();
  }

  Package* find(const char** attributes) {
    const std::string pkgid = attributeText(attributes, "pkgid");
    const auto found = source.packagesById.find(pkgid);
    if (found == source.packagesById.end())
      throw error(error::CLASS_REPOSITORY, 1, 1, 2)
          << formatMessage("err_repodata_sync") % source.primaryPath % source.filelistsPath;
    Package* package = found->second;
    if (package->getSource() != &source)
      throw error(error::CLASS_INTERNAL, 1, 1, 2) << "pkgid " << pkgid << " comes not from this source!"
                              << " (this " << static_cast<const void*>(&source) << " pkgfromsource "
                              << static_cast<const void*>(package->getSource());
    if (StringPool::intern(attributeText(attributes, "name").c_str()) != package->getName())
      throw error(error::CLASS_REPOSITORY, 1, 1, 2)
          << formatMessage("err_repodata_sync2") % source.primaryPath % source.filelistsPath;
    return package;
  }

  // The places in the document where one package's entries may stand.
  static constexpr unsigned kMaxEntriesOfAPackage = 8;
  // The most paths waiting to be added.
  static constexpr size_t kPending = 65536;

  SourceRepodata& source;
  FileCount count;
  Package* package = nullptr;
  Package* last = nullptr;                       // of the latest entry
  std::unordered_map<Package*, unsigned> entries;  // places of each package's entries
  bool inFile = false;
  int mode = 0;
  Place place;
  std::vector<Package::FileProvide> pending;  // the paths of the entry read since the last were added
};

void SourceRepodata::readDocument(const RepomdIndex::Entry& entry, const char* unpackKey,
                                  XmlStream::Handler& handler) {
  parseDocument(fetchDocument(entry), entry.href, unpackKey, handler);
}

std::string SourceRepodata::fetchDocument(const RepomdIndex::Entry& entry) {
  const std::string& remotePath = entry.href;
  sourcefiles::checkRemotePath(remotePath, name());
  // Every form of the document keeps to the metadata limit: a download is
  // cut off past it (refused at once when the server announces more), a
  // file of a local source is measured first, and unpacking stops past it.
  // The refusal names the setting that raises it.
  const uint64_t limit = FileFetcher::metadataLimit();
  const std::string shown = shownPath(remotePath);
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
  return local;
}

void SourceRepodata::parseDocument(const std::string& local, const std::string& remotePath, const char* unpackKey,
                                   XmlStream::Handler& handler) {
  const uint64_t limit = FileFetcher::metadataLimit();
  const std::string shown = shownPath(remotePath);
  auto refusal = [&](const char* key, uint64_t most) {
    return error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage(key) % shown % std::to_string(most);
  };
  // The text, unpacked here when its name says it is packed, goes to the
  // parser piece by piece as it is read; nothing of it is written to a file
  // or held past its piece.
  XmlStream stream(handler, local);
  constexpr size_t kPiece = 256 * 1024;
  const std::unique_ptr<char[]> piece(new char[kPiece]);
  auto feed = [&](size_t n) {
    // A large document takes its time: a cancel ends the reading at the
    // next piece.
    checkTerminationSignal();
    try {
      stream.feed(piece.get(), n, n == 0);
    } catch (const xmlbind::parse_err& e) {
      const std::string where =
          e.row > 0 ? " (line " + std::to_string(e.row) + " column " + std::to_string(e.col) + ")" : "";
      Log(Log::LEVEL_INFO, true) << "XML fault in " << shown << where << ": " << e.text;
      throw error(error::CLASS_REPOSITORY, 1, 1, 2) << formatMessage("err_metadata_xml") % shown % (e.text + where);
    }
  };
  if (local.find(".gz") != std::string::npos) {
    std::unique_ptr<GzipReader> reader;
    auto unpack = [&]() -> size_t {
      try {
        if (!reader) reader = std::make_unique<GzipReader>(local, limit);
        return reader->read(piece.get(), kPiece);
      } catch (error& e) {
        if (reader && reader->bytesRead() > limit) {
          Log(Log::LEVEL_INFO, true) << e.text();
          throw refusal("err_metadata_unpack_limit", limit);
        }
        e.addLine(1, 1, 1, 2) << formatMessage(unpackKey) % local;
        throw;
      }
    };
    for (;;) {
      const size_t n = unpack();
      feed(n);
      if (n == 0) break;
    }
  } else {
    const int fd = ::open(local.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      const int e = errno;
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % local % std::strerror(e);
    }
    std::shared_ptr<void> closer(nullptr, [fd](void*) { ::close(fd); });
    uint64_t total = 0;
    for (;;) {
      const ssize_t n = ::read(fd, piece.get(), kPiece);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        const int e = errno;
        throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_fileread1") % local % std::strerror(e);
      }
      total += static_cast<uint64_t>(n);
      if (total > limit) throw refusal("err_metadata_limit", limit);
      feed(static_cast<size_t>(n));
      if (n == 0) break;
    }
  }
}

void SourceRepodata::doGetBrief() {
  PrimaryReader reader(*this);
  readDocument(primaryEntry, "err_ungzip_repodata_primary", reader);
}

void SourceRepodata::doGetFull() {
  // Counted first, read after: the document is fetched once.
  const std::string local = fetchDocument(filelistsEntry);
  FilelistsCounter counter(*this);
  parseDocument(local, filelistsEntry.href, "err_ungzip_repodata_filelist", counter);
  FilelistsReader reader(*this);
  parseDocument(local, filelistsEntry.href, "err_ungzip_repodata_filelist", reader);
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
