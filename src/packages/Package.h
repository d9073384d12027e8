#pragma once
// One rpm, deb or extension-catalogue package known to the installer: its
// identity, its file, its four dependency lists, free-form properties and the
// source it came from.  RPMPackage, DebPackage and ExtCatalogPackage derive
// from it.

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/xmlbind.h"
#include "packages/Dependency.h"
#include "packages/DependencyFile.h"
#include "packages/DependencyList.h"
#include "packages/Version.h"

class ActionsSequence;
class Source;

class Package {
 public:
  // Where a package comes from (a character code).
  enum type_t : int32_t {
    TYPE_NONE = 'n',
    TYPE_SYSTEM = 's',
    TYPE_BUILD = 'b',
    TYPE_UPDATE = 'u',
    TYPE_THIRDPARTY = 't',
    TYPE_DUMMY = 'd',
    TYPE_EXTENSION = 'e',
    TYPE_REMOVED = 'z',
  };

  // A package filter; the base accepts every package.
  class Predicate {
   public:
    virtual ~Predicate() = default;
    virtual bool accepts(const Package& package) const;
  };

  using deps_t = DependencyList;

  // Takes ownership of the version.
  Package(const std::string& name, Version* version);
  // A new Version of the text (its "err_empty_version" error passes out).
  Package(const std::string& name, const std::string& versionText);
  Package(const Package&) = delete;
  Package& operator=(const Package&) = delete;
  virtual ~Package();

  // Package objects of the common size come from a slab (no heap header
  // each: a package universe holds tens of thousands).
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  virtual Version* getVersion() const;
  // True when the dependency resolves one of the package's provides (the
  // implicit provide is not tried here).
  virtual bool resolves(const std::shared_ptr<Dependency>& dependency) const;
  // Reads the package's information from its file; the base cannot.
  virtual void readInfo();
  // A file dependency for a text starting with '/', else a named one.
  virtual std::shared_ptr<Dependency> createDependency(const std::string& text);

  // Reads an XML 'package' element (build descriptions, extension catalogue).
  static Package* createFromXml(const xmlbind::Element& element, type_t type);
  // Reads one record of package cache text, counting the lines it reads in
  // lineNumber; the package's type stays 'n' and its source empty.
  static Package* createFromCache(FILE* file, int& lineNumber);

  // Creation order of the package objects of this process: orders packages
  // wherever object identity would, so that results do not vary between runs.
  uint64_t getSeq() const { return seq; }

  const char* getName() const { return name; }
  void setName(const std::string& newName);
  // Replaces the version (ownership taken; null is refused as an internal error).
  void setVersion(Version* newVersion);
  type_t getType() const { return type; }
  void setType(type_t t) { type = t; }
  void setType(char t) { type = static_cast<type_t>(t); }
  Source* getSource() const { return source; }
  void setSource(Source* s) { source = s; }
  const char* getArch() const { return arch; }
  // Pools the text; an empty one gives "noarch".
  void setArch(const std::string& text);
  int64_t getBuildTime() const;
  void setBuildTime(int64_t seconds);
  void setBuildTime(const std::string& decimal);
  int64_t getSize() const;
  void setSize(const std::string& decimal);
  int64_t getFileTime() const;
  void setFileTime(int64_t seconds);
  const DependencyFile::md5rep_t& getMd5() const;
  // 0, 32 or 64 hex digits; null counts as empty.
  void setMd5(const char* text);
  void setFileName(const std::string& path);
  // The file name; when none was set, name-epoch:version becomes the file name.
  const std::string& getFileName();
  // File time, MD5 and size of the file named by the file name.
  void setChecksumAndSize();
  // name-version.arch (no '.' part without an arch).
  std::ostream& print(std::ostream& out) const;

  std::shared_ptr<Dependency> getRequire(size_t i) const { return at(requiresList, i); }
  std::shared_ptr<Dependency> getProvide(size_t i) const { return at(providesList, i); }
  std::shared_ptr<Dependency> getConflict(size_t i) const { return at(conflictsList, i); }
  std::shared_ptr<Dependency> getObsolete(size_t i) const { return at(obsoletesList, i); }
  const deps_t& getRequires() const { return requiresList; }
  const deps_t& getProvides() const { return providesList; }
  const deps_t& getConflicts() const { return conflictsList; }
  const deps_t& getObsoletes() const { return obsoletesList; }
  // Texts that are null or empty add nothing; requires on "rpmlib(" neither.
  void addRequire(const char* text);
  void addProvide(const char* text);
  void addProvide(const std::shared_ptr<Dependency>& provide);
  // Adds the file provide that make() creates for the path, unless the
  // package already provides a file of that path: a package holds each of
  // its files once, however often its file list names it.  True when added.
  // Lists read one package at a time cost one look-up a file; the index
  // behind it is given back by compactDependencyLists.
  bool addFileProvide(const std::string& path, const std::function<std::shared_ptr<Dependency>()>& make);
  // One path of a package's file list: pooled, with its mode.
  struct FileProvide {
    DependencyFile::PooledPath path;
    int mode;
  };
  // As addFileProvide for each path, in order, with a file provide of the
  // mode given and no digest or link.  The new ones are made in one
  // allocation, as setDependencies makes named ones: each costs its object
  // and its list entry, no allocation or shared count of its own.  Gives
  // the number added.
  size_t addFileProvides(const std::vector<FileProvide>& files);
  void addConflict(const char* text);
  void addObsolete(const char* text);
  void addRequire(const std::string& text) { addRequire(text.c_str()); }
  void addProvide(const std::string& text) { addProvide(text.c_str()); }
  void addConflict(const std::string& text) { addConflict(text.c_str()); }
  void addObsolete(const std::string& text) { addObsolete(text.c_str()); }
  void removeRequire(size_t i);
  // Removes the requires at the places given (ascending), in one pass.
  void removeRequires(const std::vector<size_t>& places);
  // Gives back the spare room of the four lists once they are complete (a
  // package list holds hundreds of thousands of dependencies).
  void compactDependencyLists();
  // All dependencies of a package at once, for empty lists (the cache
  // reader): each entry goes to the list 'R', 'P', 'C' or 'O' in the order
  // given; a named dependency in parsed form (DependencyLogical::Parsed:
  // pooled name and the version-and-relation word) or one already made.  The
  // named ones and the entries of the four lists share one allocation.
  struct DependencyEntry {
    char list;
    const char* name;  // null: made holds the dependency
    uintptr_t versionAndRelation;
    std::shared_ptr<Dependency> made;
  };
  void setDependencies(const std::vector<DependencyEntry>& entries);
  // The implicit provide "name = version", made on first use.
  const std::shared_ptr<Dependency>& getSelfProvide();
  bool isKernel();
  // True when one of this package's requires was resolved by a provide of other.
  bool dependsOn(const Package& other) const;

  std::string getProperty(const std::string& key) const;
  void setProperty(const std::string& key, const std::string& value);
  const std::map<std::string, std::string>& getProperties() const;
  // The text with every [property] reference replaced by its value.
  std::string evaluateString(const std::string& text) const;

  // The element an extension-catalogue package was read from; the package owns it.
  TiXmlElement* getXml() const;
  void setXml(TiXmlElement* element);
  const std::vector<ActionsSequence*>& getActions() const;
  void addAction(ActionsSequence* sequence);

  // Reads the requires/provides/conflicts/obsoletes children of the xml element.
  void parseRequires();

 protected:
  static std::shared_ptr<Dependency> at(const deps_t& list, size_t i) { return i < list.size() ? list[i] : nullptr; }
  void addTo(deps_t& list, const char* text);

  // What most packages of a package list do not have (file data, XML,
  // properties, actions), made on first use.
  struct Details;
  Details& details();

  const char* name;
  std::unique_ptr<Version> version;
  type_t type;
  // The package's place in a list the repository is working through (its
  // own scratch: valid only while it builds a relation table).
  uint32_t storeRank = 0;
  friend class Repository;
  const char* arch;
  // The file name (pooled, "" for none) and the
  // text getFileName hands out, made on first use.
  const char* fileNameText;
  std::unique_ptr<std::string> fileNameCopy;
  std::unique_ptr<Details> extra;
  // Holds the package's block of dependencies (setDependencies): released
  // after the lists, whose entries point into it.
  std::shared_ptr<void> dependencyBlock;
  deps_t requiresList, providesList, conflictsList, obsoletesList;
  Source* source;
  std::shared_ptr<Dependency> selfProvide;

 private:
  static uint64_t nextSeq() {
    static std::atomic<uint64_t> counter{0};
    return ++counter;
  }
  const uint64_t seq = nextSeq();
};

// Orders packages by creation (Package::getSeq).
struct PackageSeqLess {
  bool operator()(const Package* a, const Package* b) const { return a->getSeq() < b->getSeq(); }
};

inline std::ostream& operator<<(std::ostream& out, const Package& p) { return p.print(out); }

// The list type of install lists and the resolver's necessary packages.
using cpkgs_t = std::vector<const Package*>;
