#pragma once
// A supplier of packages to one Repository: it registers itself on
// construction, reads its packages in a brief and a full phase (each at most
// once), may fetch package files, and takes its packages out of the
// repository when it is destroyed.  Sources are owned by whoever made them.

#include <cstdint>
#include <ostream>
#include <string>

class Package;
class Repository;

class Source {
 public:
  explicit Source(Repository* repository);
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  virtual ~Source();

  virtual void downloadPackage(Package* package);
  virtual bool isDownloadable() const;
  virtual std::ostream& print(std::ostream& out) const;

  // The installed system's own sources answer the installed version of a
  // package by asking the package tools; the others are passed over.
  virtual bool isSystemSource() const { return false; }
  virtual std::string getPkgVersionFromSystemDirectly(const std::string& name);

  // Each reads once; a read that failed is tried again next time.
  void getBrief();
  void getFull();
  void reloadBrief();
  // Gives this source's packages the type 'z' and purges them from the repository.
  void dropPackages();

  // Creation order of the sources of this process (ordering in place of addresses).
  uint64_t getSeq() const { return seq; }
  Repository* getRepository() const { return repository; }

 protected:
  virtual void doGetBrief() = 0;
  virtual void doGetFull() = 0;

  Repository* repository;
  bool briefRead = false;
  bool fullRead = false;

 private:
  const uint64_t seq;
};

inline std::ostream& operator<<(std::ostream& out, const Source& s) { return s.print(out); }

// Orders sources by creation (Source::getSeq).
struct SourceSeqLess {
  bool operator()(const Source* a, const Source* b) const { return a->getSeq() < b->getSeq(); }
};
