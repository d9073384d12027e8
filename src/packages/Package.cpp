/*
 * Keeps a package's pooled name and arch texts, its owned version and four dependency lists.
 * Rarely used fields (times, size, checksum, XML, properties, actions) go in a Details record that
 * exists only once one is set to a non-zero or non-empty value. Dependencies come in three ways.
 * Texts come through the add functions and parseRequires. Parsed batches come through
 * setDependencies, which puts the named dependencies and the list slots in one shared block. File
 * provides come through addFileProvide(s), which drop repeated paths using a per-thread hash index
 * that follows one package at a time by its seq. compactDependencyLists ends a loading phase: it
 * releases that index and trims the lists.
 */
#include "packages/Package.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "common/checked_pointer.h"
#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/SysUtils.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyLogical.h"
#include "packages/ExtCatalogPackage.h"
#include "packages/PoolAllocator.h"
#include "packages/createPackageObject.h"

// The base predicate accepts every package.
bool Package::Predicate::accepts(const Package&) const { return true; }

// The getters below give 0, a zero checksum or empty containers while this record is absent. The
// setters skip zero values then, so a package that never gets one pays only a null pointer.
struct Package::Details {
  int64_t buildTime = 0;
  DependencyFile::md5rep_t md5{};
  int64_t fileTime = 0;
  int64_t size = 0;
  std::unique_ptr<TiXmlElement> xml;
  std::map<std::string, std::string> properties;
  std::vector<ActionsSequence*> actions;  // not owned
};

// Creates the record on first use.
Package::Details& Package::details() {
  if (!extra) extra = std::make_unique<Details>();
  return *extra;
}

// Takes ownership of version; a null one is an internal error. arch starts as the pooled empty
// text, so print adds no ".arch" until setArch is called.
Package::Package(const std::string& name, Version* version)
    : name(StringPool::intern(name.c_str())),
      version(version),
      type(TYPE_NONE),
      arch(StringPool::intern("")),
      fileNameText(""),
      source(nullptr) {
  if (!version) throw KW_INTERNAL_ERROR("Package.cpp");
}

Package::Package(const std::string& name, const std::string& versionText) : Package(name, new Version(versionText)) {}

Package::~Package() = default;

// Objects of exactly Package's size come from a slab; a larger derived package falls back to the
// global allocator.
void* Package::operator new(size_t size) {
  if (size == sizeof(Package)) return PoolSlab<sizeof(Package), alignof(Package)>::take();
  return ::operator new(size);
}

// With the virtual destructor, the size passed here is that of the object's own class, so memory
// goes back to where operator new took it.
void Package::operator delete(void* memory, size_t size) {
  if (size == sizeof(Package)) return PoolSlab<sizeof(Package), alignof(Package)>::give(memory);
  ::operator delete(memory);
}

Version* Package::getVersion() const { return checked_pointer<Version>(version.get()).operator->(); }

void Package::setName(const std::string& newName) { name = StringPool::intern(newName.c_str()); }

void Package::setVersion(Version* newVersion) {
  if (!newVersion) throw KW_INTERNAL_ERROR("Package.cpp");
  version.reset(newVersion);
}

// Named dependencies take metBy to skip a virtual call per provide. Only the explicit provides
// list is searched, not the lazily made self provide.
bool Package::resolves(const std::shared_ptr<Dependency>& dependency) const {
  if (const auto* logical = DependencyLogical::asLogical(dependency.get())) {
    for (const auto& provide : providesList)
      if (logical->metBy(provide.get())) return true;
    return false;
  }
  for (const auto& provide : providesList)
    if (dependency->isResolvedBy(provide)) return true;
  return false;
}

// The base class cannot read package information; this always throws the err_basepkg_noread
// message.
void Package::readInfo() { throw error(error::CLASS_NONE, 1, 1, 3) << Messages::getMessage("err_basepkg_noread"); }

// A leading '/' makes a file dependency; anything else is named. allocate_shared places the object
// and its control block in one pool allocation.
std::shared_ptr<Dependency> Package::createDependency(const std::string& text) {
  if (!text.empty() && text[0] == '/') return std::shared_ptr<Dependency>(new DependencyFile(text, 0, "", this));
  return std::allocate_shared<DependencyLogical>(PoolAllocator<DependencyLogical>(), text, this);
}

// An empty arch is stored as "noarch", so after this call arch is never empty.
void Package::setArch(const std::string& text) { arch = StringPool::intern(text.empty() ? "noarch" : text.c_str()); }

int64_t Package::getBuildTime() const { return extra ? extra->buildTime : 0; }

// Setting zero with no record is a no-op, since the getter already gives 0.
void Package::setBuildTime(int64_t seconds) {
  if (seconds || extra) details().buildTime = seconds;
}

void Package::setBuildTime(const std::string& decimal) { setBuildTime(parseNumber(decimal)); }

int64_t Package::getSize() const { return extra ? extra->size : 0; }

void Package::setSize(const std::string& decimal) {
  const int64_t value = parseNumber(decimal);
  if (value || extra) details().size = value;
}

int64_t Package::getFileTime() const { return extra ? extra->fileTime : 0; }

void Package::setFileTime(int64_t seconds) {
  if (seconds || extra) details().fileTime = seconds;
}

// Gives a static zero checksum while there is no record.
const DependencyFile::md5rep_t& Package::getMd5() const {
  static const DependencyFile::md5rep_t none{};
  return extra ? extra->md5 : none;
}

// A null text is parsed as "", and a zero result allocates nothing.
void Package::setMd5(const char* text) {
  const auto value = DependencyFile::md5rep_t::parse(text ? text : "");
  if (!value.isZero() || extra) details().md5 = value;
}

// An empty path stores the "" literal, which getFileName treats as unset and replaces with a
// derived name.
void Package::setFileName(const std::string& path) {
  // Pooled: loading the same list again adds no text.
  fileNameText = path.empty() ? "" : StringPool::intern(path);
  // A reference getFileName handed out stays valid and follows the change.
  if (fileNameCopy) *fileNameCopy = path;
}

// When unset, the name becomes the package name, '-' and getEpochVersion(). The string copy is
// made once; later setFileName calls keep it in step.
const std::string& Package::getFileName() {
  if (!*fileNameText) setFileName(std::string(name) + "-" + getVersion()->getEpochVersion());
  if (!fileNameCopy) fileNameCopy = std::make_unique<std::string>(fileNameText);
  return *fileNameCopy;
}

// Steps run in order: the modification time fails with a system error, and an empty digest fails
// with an internal error. A size that cannot be read is stored as 0 and logged, not thrown. Fields
// set before a throw stay set.
void Package::setChecksumAndSize() {
  const std::string& fileName = getFileName();
  Details& d = details();
  try {
    d.fileTime = fileops::last_write_time(fileName);
  } catch (const std::filesystem::filesystem_error& e) {
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << "Unable to get the modification time of the " << fileName
                            << " file: " << e.code().message();
  }
  const std::string digest = fileMd5(fileName);
  if (digest.empty()) throw error(error::CLASS_INTERNAL, 1, 1, 3) << "Unable to get MD5 checksum of " << fileName << " file.";
  d.md5 = DependencyFile::md5rep_t::parse(digest);
  try {
    d.size = static_cast<int64_t>(fileops::file_size(fileName));
  } catch (const std::filesystem::filesystem_error&) {
    d.size = 0;
  }
  if (d.size == 0) Log(Log::LEVEL_CONSOLE, 1) << "ERROR: Can't get size for " << fileName;
}

// Prints "name-version.arch", leaving out ".arch" while arch is empty.
std::ostream& Package::print(std::ostream& out) const {
  out << name << '-';
  getVersion()->print(out);
  if (*arch) out << '.' << arch;
  return out;
}

// Null and empty texts are ignored, so callers may pass missing XML text directly.
void Package::addTo(deps_t& list, const char* text) {
  if (!text || !*text) return;
  list.push_back(createDependency(text));
}

// Texts that Dependency::isArtificial accepts are not stored.
void Package::addRequire(const char* text) {
  if (Dependency::isArtificial(text)) return;
  addTo(requiresList, text);
}

void Package::addProvide(const char* text) { addTo(providesList, text); }

// Shares the caller's provide object rather than making one.
void Package::addProvide(const std::shared_ptr<Dependency>& provide) { providesList.push_back(provide); }

namespace {

// The paths of the file provides of the package whose file list is being
// read, per thread: places in its provides list (plus one; 0 is a free slot)
// in an open-addressing table.  It follows one package at a time; a package
// whose list changed meanwhile (or another package) is indexed anew.
struct FileProvideIndex {
  // The seq of the package being followed; 0 after release means none.
  uint64_t ownerSeq = 0;
  // If the provides list was changed by other means, its size differs from this and the index is
  // rebuilt.
  size_t listed = 0;  // the size of the list when it was last in step
  size_t used = 0;
  // Each slot holds a place in the provides list plus one, so 0 can mark a free slot.
  std::vector<uint32_t> slots;

  // Swapping with an empty vector returns the table's memory, not just its contents.
  void release() {
    ownerSeq = 0;
    listed = used = 0;
    std::vector<uint32_t>().swap(slots);
  }
};

// Per thread, so loaders on different threads each follow their own package without locking.
thread_local FileProvideIndex fileProvideIndex;

// Null for named entries, which are never put into the table.
const DependencyFile* fileAt(const DependencyList& list, size_t i) {
  const Dependency* d = list[i].get();
  return d && !d->isLogical() ? static_cast<const DependencyFile*>(d) : nullptr;
}

// The slot of the path in the table: the one holding it, or the free one
// where it would go.
size_t probeFile(const FileProvideIndex& index, const DependencyList& list, const DependencyFile::PooledPath& key) {
  // The table size is a power of two and the table is kept at most half full, so a free slot
  // always ends the loop.
  const size_t mask = index.slots.size() - 1;
  for (size_t i = (DependencyFile::hashOf(key) * 0x9E3779B97F4A7C15ull >> 20) & mask;; i = (i + 1) & mask) {
    const uint32_t at = index.slots[i];
    if (!at || fileAt(list, at - 1)->hasPath(key)) return i;
  }
}

// Sizes the table to the smallest power of two of at least 64 and at least 2 * room: room 40 gives
// 128. When a path appears twice in the list, only its first place is indexed.
void indexFiles(FileProvideIndex& index, const DependencyList& list, size_t room) {
  size_t size = 64;
  while (size < 2 * room) size *= 2;
  std::vector<uint32_t>(size, 0).swap(index.slots);
  index.used = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    const DependencyFile* file = fileAt(list, i);
    if (!file) continue;
    const size_t slot = probeFile(index, list, {file->getDirectory(), file->getBaseName()});
    if (index.slots[slot]) continue;
    index.slots[slot] = static_cast<uint32_t>(i + 1);
    ++index.used;
  }
  index.listed = list.size();
}

}  // namespace

// Returns false without calling make when the path is already provided. make must return a file
// dependency, or an internal error is thrown before anything is added.
bool Package::addFileProvide(const std::string& path, const std::function<std::shared_ptr<Dependency>()>& make) {
  FileProvideIndex& index = fileProvideIndex;
  if (index.ownerSeq != seq || index.listed != providesList.size()) {
    index.ownerSeq = seq;
    indexFiles(index, providesList, providesList.size() + 1);
  }
  const DependencyFile::PooledPath key = DependencyFile::pooledPath(path);
  size_t slot = probeFile(index, providesList, key);
  if (index.slots[slot]) return false;
  std::shared_ptr<Dependency> made = make();
  if (!made || made->isLogical()) throw KW_INTERNAL_ERROR("Package.cpp");
  providesList.push_back(std::move(made));
  // Rebuilding here keeps the table at most half full; otherwise the free slot found above is
  // filled in place.
  if (2 * (index.used + 1) > index.slots.size()) {
    indexFiles(index, providesList, 2 * providesList.size());
  } else {
    index.slots[slot] = static_cast<uint32_t>(providesList.size());
    ++index.used;
    index.listed = providesList.size();
  }
  return true;
}

namespace {

// The start of a block of dependencies made together (a package's named
// ones, setDependencies; the file provides of an entry of a file list,
// addFileProvides): the objects follow it, and whatever the maker puts
// after them.  The last holder of the block destroys the objects made.
template <class T>
struct ObjectBlock {
  // Counts only the objects fully made, so a constructor that throws midway leaves the deleter
  // destroying just those.
  uint64_t objects;  // made so far
  T* first() { return reinterpret_cast<T*>(this + 1); }
  // The block comes from malloc, so the objects are destroyed by hand and the memory goes back
  // through free.
  struct Deleter {
    void operator()(void* memory) const {
      auto* block = static_cast<ObjectBlock*>(memory);
      for (uint64_t i = 0; i < block->objects; ++i) block->first()[i].~T();
      std::free(memory);
    }
  };
};
using FileBlock = ObjectBlock<DependencyFile>;
using DependencyBlock = ObjectBlock<DependencyLogical>;
// Objects are placed right after the header and, in a dependency block, list slots follow the
// objects; these sizes keep each part aligned.
static_assert(sizeof(FileBlock) % alignof(DependencyFile) == 0, "file block alignment");
static_assert(sizeof(DependencyBlock) % alignof(DependencyLogical) == 0, "dependency block alignment");
static_assert(sizeof(DependencyLogical) % alignof(std::shared_ptr<Dependency>) == 0, "dependency block alignment");

}  // namespace

// Adds a file provide for each path that is neither provided yet nor repeated earlier in files,
// and returns how many were added. It finds them first, then makes them all in one block.
size_t Package::addFileProvides(const std::vector<FileProvide>& files) {
  FileProvideIndex& index = fileProvideIndex;
  if (index.ownerSeq != seq || index.listed != providesList.size()) {
    index.ownerSeq = seq;
    indexFiles(index, providesList, providesList.size() + 1);
  }
  // Which paths are new: neither provided yet nor named before among these
  // (a table of their places, plus one, over the paths given).
  std::vector<bool> fresh(files.size(), false);
  size_t count = 0;
  {
    // The table is a power of two at least twice the number of paths, so its probe loop always
    // finds a free slot.
    size_t size = 64;
    while (size < 2 * files.size()) size *= 2;
    std::vector<uint32_t> seen(size, 0);
    const size_t mask = size - 1;
    for (size_t i = 0; i < files.size(); ++i) {
      const DependencyFile::PooledPath& key = files[i].path;
      if (index.slots[probeFile(index, providesList, key)]) continue;
      size_t at = (DependencyFile::hashOf(key) * 0x9E3779B97F4A7C15ull >> 20) & mask;
      for (; seen[at]; at = (at + 1) & mask) {
        const DependencyFile::PooledPath& other = files[seen[at] - 1].path;
        // Pooled paths compare by pointer: equal texts share one pointer.
        if (other.directory == key.directory && other.baseName == key.baseName) break;
      }
      if (seen[at]) continue;
      seen[at] = static_cast<uint32_t>(i + 1);
      fresh[i] = true;
      ++count;
    }
  }
  // With nothing new, nothing is allocated and the list is untouched.
  if (!count) return 0;
  auto* block = static_cast<FileBlock*>(std::malloc(sizeof(FileBlock) + count * sizeof(DependencyFile)));
  if (!block) throw std::bad_alloc();
  block->objects = 0;
  // The control block comes from a slab; should that fail, the deleter frees the block.
  std::shared_ptr<void> holder(block, FileBlock::Deleter(), PoolAllocator<char>());
  // Room for them all at once; a package whose paths come in several calls
  // grows by half at least, so that its list is not copied again for each.
  const size_t room = providesList.size() + count;
  // Example: size 90, capacity 100, 20 new paths give room 110, which reserves max(110, 150) =
  // 150.
  if (room > providesList.capacity()) providesList.reserve(std::max(room, providesList.capacity() * 3 / 2));
  // Sizing the index up front means the loop below rebuilds it at most rarely.
  if (2 * room > index.slots.size()) indexFiles(index, providesList, room);
  for (size_t i = 0; i < files.size(); ++i) {
    if (!fresh[i]) continue;
    // Made in place first; objects is raised only after the constructor returns.
    DependencyFile* made = ::new (block->first() + block->objects) DependencyFile(files[i].path, files[i].mode, this);
    ++block->objects;
    // Each provide shares ownership of the whole block through holder, so the block is freed when
    // the last of them goes.
    providesList.push_back(std::shared_ptr<Dependency>(holder, made));
    if (2 * (index.used + 1) > index.slots.size()) {
      indexFiles(index, providesList, 2 * providesList.size());
    } else {
      index.slots[probeFile(index, providesList, files[i].path)] = static_cast<uint32_t>(providesList.size());
      ++index.used;
      index.listed = providesList.size();
    }
  }
  return count;
}

void Package::addConflict(const char* text) { addTo(conflictsList, text); }

void Package::addObsolete(const char* text) { addTo(obsoletesList, text); }

// An index past the end is ignored.
void Package::removeRequire(size_t i) { requiresList.erase(i); }

// places must be ascending and without repeats, because eraseIf asks indices in increasing order
// and each is compared only with places[next]. Example: places {1, 3} on five requires drops the
// second and fourth.
void Package::removeRequires(const std::vector<size_t>& places) {
  size_t next = 0;
  requiresList.eraseIf([&](size_t i) {
    if (next == places.size() || places[next] != i) return false;
    ++next;
    return true;
  });
}

// The thread's index is dropped only when it follows this package. Lists in lent room keep it,
// since shrink_to_fit moves only own arrays.
void Package::compactDependencyLists() {
  if (fileProvideIndex.ownerSeq == seq) fileProvideIndex.release();
  for (deps_t* list : {&requiresList, &providesList, &conflictsList, &obsoletesList})
    if (list->capacity() > list->size()) list->shrink_to_fit();
}

// Each entry's tag picks a list: 'R', 'P', 'C' or 'O'; any other is an internal error. An entry
// with a name becomes a new named dependency, and one without shares e.made.
void Package::setDependencies(const std::vector<DependencyEntry>& entries) {
  deps_t* const lists[4] = {&requiresList, &providesList, &conflictsList, &obsoletesList};
  auto listOf = [&](char tag) -> deps_t* {
    switch (tag) {
      case 'R': return lists[0];
      case 'P': return lists[1];
      case 'C': return lists[2];
      case 'O': return lists[3];
      default: throw KW_INTERNAL_ERROR("Package.cpp");
    }
  };
  // The single-block path needs all four lists empty and no block yet; otherwise each entry is
  // allocated on its own and appended.
  bool empty = !dependencyBlock;
  for (deps_t* list : lists) empty = empty && list->empty();
  if (!empty) {
    for (const auto& e : entries)
      listOf(e.list)->push_back(e.name ? std::shared_ptr<Dependency>(new DependencyLogical(
                                             DependencyLogical::Parsed{e.name, e.versionAndRelation}, this))
                                       : e.made);
    return;
  }
  // The counting pass checks every tag before anything is allocated.
  size_t named = 0, counts[4] = {0, 0, 0, 0};
  for (const auto& e : entries) {
    if (e.name) ++named;
    ++counts[listOf(e.list) - lists[0]];
  }
  if (entries.empty()) return;
  // Layout: the header, the named objects, then one list slot per entry grouped in R, P, C, O
  // order. Example: two named requires, one made require and one named provide give named 3 and 4
  // slots, with requires in slots 0..2 and the provide in slot 3.
  const size_t bytes =
      sizeof(DependencyBlock) + named * sizeof(DependencyLogical) + entries.size() * sizeof(std::shared_ptr<Dependency>);
  auto* block = static_cast<DependencyBlock*>(std::malloc(bytes));
  if (!block) throw std::bad_alloc();
  block->objects = 0;
  // The control block comes from a slab; should that fail, the deleter frees the block.
  std::shared_ptr<void> holder(block, DependencyBlock::Deleter(), PoolAllocator<char>());
  auto* slots = reinterpret_cast<std::shared_ptr<Dependency>*>(block->first() + named);
  for (size_t l = 0; l < 4; ++l) {
    // Each list gets exactly its count of slots, so the pushes below fill them without
    // reallocating.
    lists[l]->useLentRoom(slots, counts[l]);
    slots += counts[l];
  }
  for (const auto& e : entries) {
    deps_t* list = listOf(e.list);
    if (!e.name) {
      list->push_back(e.made);
      continue;
    }
    DependencyLogical* made =
        new (block->first() + block->objects) DependencyLogical(DependencyLogical::Parsed{e.name, e.versionAndRelation}, this);
    ++block->objects;
    // Each named dependency shares ownership of the whole block through holder.
    list->push_back(std::shared_ptr<Dependency>(holder, made));
  }
  // The package keeps the block, since the lists' lent room lies inside it.
  dependencyBlock = std::move(holder);
}

// Made on first use as "name = version" and kept for later calls.
const std::shared_ptr<Dependency>& Package::getSelfProvide() {
  if (!selfProvide) selfProvide = createDependency(std::string(name) + " = " + getVersion()->toString());
  return selfProvide;
}

// The "kernel" dependency is made once and never freed; having no version, any provide or self
// provide named kernel satisfies it.
bool Package::isKernel() {
  static const Dependency* kernel = new DependencyLogical("kernel", nullptr);
  return kernel->isResolvedBy(*this);
}

// For each require, walks its resolvers until a null one, looking for a provide owned by other.
bool Package::dependsOn(const Package& other) const {
  for (const auto& require : requiresList) {
    for (size_t i = 0; i < require->resolverCount(); ++i) {
      const auto provide = require->getResolver(i);
      if (!provide) break;
      if (provide->getOwner() == &other) return true;
    }
  }
  return false;
}

std::string Package::getProperty(const std::string& key) const {
  if (!extra) return std::string();
  auto it = extra->properties.find(key);
  return it == extra->properties.end() ? std::string() : it->second;
}

// Creates the record on first use, even for an empty value.
void Package::setProperty(const std::string& key, const std::string& value) { details().properties[key] = value; }

const std::map<std::string, std::string>& Package::getProperties() const {
  static const std::map<std::string, std::string> none;
  return extra ? extra->properties : none;
}

const std::vector<ActionsSequence*>& Package::getActions() const {
  static const std::vector<ActionsSequence*> none;
  return extra ? extra->actions : none;
}

void Package::addAction(ActionsSequence* sequence) { details().actions.push_back(sequence); }

// Replaces each "[key]" with that property's value, for example "x-[ver]" with ver = "2" gives
// "x-2". An undefined key is logged, left in place, and scanning goes on after its ']'.
std::string Package::evaluateString(const std::string& input) const {
  std::string text = input;
  size_t pos = 0;
  for (;;) {
    const size_t open = text.find('[', pos);
    if (open == std::string::npos) break;
    const size_t close = text.find(']', open);
    if (close == std::string::npos) break;
    const std::string key = text.substr(open + 1, close - open - 1);
    const auto& properties = getProperties();
    auto it = properties.find(key);
    if (it == properties.end()) {
      Log(Log::LEVEL_DEBUG, 1) << "debug: Package::evaluateString: undefined property " << key << " in expression " << text;
      pos = close;
      continue;
    }
    const std::string& value = it->second;
    text.replace(open, close - open + 1, value);
    pos = value.empty() ? open : open + value.size() - 1;
  }
  return text;
}

TiXmlElement* Package::getXml() const {
  return checked_pointer<TiXmlElement>(extra ? extra->xml.get() : nullptr).operator->();
}

// Takes ownership of element, deleting any earlier one; null with no record allocates nothing.
void Package::setXml(TiXmlElement* element) {
  if (element || extra) details().xml.reset(element);
}

// Needs the XML set first, or it throws. Child elements are read by tag, and a child without text
// is skipped by addTo. The self provide is added only when the package has a file name or an
// "actions" element.
void Package::parseRequires() {
  TiXmlElement* xml = extra ? extra->xml.get() : nullptr;
  if (!xml) throw KW_INTERNAL_ERROR("Package.cpp");
  Log(Log::LEVEL_DEBUG, 1) << "debug: Package::parseRequires " << name << " filename " << fileNameText;
  bool sawActions = false;
  for (TiXmlElement* child = xml->FirstChildElement(); child; child = child->NextSiblingElement()) {
    const std::string tag = child->Value();
    const char* text = child->GetText();
    if (tag == "requires") {
      addRequire(text);
    } else if (tag == "provides") {
      addProvide(text);
    } else if (tag == "conflicts") {
      addConflict(text);
    } else if (tag == "obsoletes") {
      addObsolete(text);
    } else if (tag == "actions") {
      sawActions = true;
    }
  }
  if (*fileNameText || sawActions) {
    const auto self = getSelfProvide();
    providesList.push_back(self);
    Log(Log::LEVEL_DEBUG, 1) << "debug: Package " << name << "::parseRequires: add self provides " << static_cast<const void*>(self.get())
              << " " << *self;
  }
}

namespace {

// A required attribute of the 'package' element.
std::string packageAttribute(const xmlbind::Element& element, const char* attr) {
  // A missing attribute is logged and becomes a repository error with the err_bad_pkgtag message.
  const char* value = element.element->Attribute(attr);
  if (!value) {
    Log(Log::LEVEL_NOTABLE, 1) << "No '" << attr << "' attribute for tag 'package'";
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage("err_bad_pkgtag");
  }
  return value;
}

}  // namespace

// Requires the name, file, version, release and arch attributes, and reads md5, buildtime and size
// only when file is not empty. Extension packages take a copy of the element and parse their
// dependencies from it; other types come from createPackageObject. The caller owns the result.
Package* Package::createFromXml(const xmlbind::Element& element, type_t type) {
  if (!element.valid()) throw xmlbind::err(0, "no element pointer");
  const std::string name = packageAttribute(element, "name");
  const std::string file = packageAttribute(element, "file");
  std::string versionText = packageAttribute(element, "version");
  const std::string release = packageAttribute(element, "release");
  // Example: version "1.2" and release "3" give "1.2-3"; an empty release leaves "1.2".
  if (!release.empty()) versionText += "-" + release;

  // Held in a unique_ptr so that a later missing attribute frees the package when it throws.
  std::unique_ptr<Package> package;
  if (type == TYPE_EXTENSION) {
    package = std::make_unique<ExtCatalogPackage>(name, versionText);
    package->setXml(element.element->Clone()->ToElement());
    package->parseRequires();
  } else {
    package.reset(createPackageObject(name, versionText, file));
  }
  package->setArch(packageAttribute(element, "arch"));
  if (!file.empty()) {
    package->setMd5(packageAttribute(element, "md5").c_str());
    package->setBuildTime(packageAttribute(element, "buildtime"));
    package->setSize(packageAttribute(element, "size"));
  }
  package->setType(type);
  return package.release();
}
