/*
 * Implements one package directory of a build as a source. The constructor picks the directory and
 * headers list for the given kind from the build description and points the fetcher at that
 * directory. doGetFull reads the gzip headers list record by record into the repository, with the
 * kind as the package type. downloadPackage fetches one rpm under its MD5 checksum and rewrites
 * its file name to the local copy. The build is held weakly, so the source does not keep it alive.
 */
#include "packages/SourceKorvu.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <sstream>

#include "catalogue/Build.h"
#include "foundation/Log.h"
#include "foundation/GzipReader.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"
#include "packages/RPMPackage.h"
#include "packages/Repository.h"
#include "packages/SourceFiles.h"
#include "foundation/SourceUrl.h"

// Throws for values of 16 and above; downloadPackage passes it each nibble of a checksum byte.
char htos(unsigned value) {
  if (value < 10) return static_cast<char>('0' + value);
  if (value < 16) return static_cast<char>('a' + value - 10);
  throw error(error::CLASS_INTERNAL, 1, 1, 3) << " htos(): number too big (" << value << ")";
}

SourceKorvu::SourceKorvu(Repository* repository, const FileFetcher& fetcher, const std::shared_ptr<Build>& build,
                         int kind)
    : Source(repository), fetcher(fetcher), build(build), kind(kind) {
  KW_CHECK(build && build->description, "SourceKorvu.cpp");
  const BuildInfFile& d = *build->description;
  std::string directory;
  // The kind must be 'b', 'u' or 't', and the chosen directory must be non-empty; anything else is
  // an internal error.
  switch (kind) {
    case 'b':
      directory = d.build_dir;
      headersFile = d.headers_file;
      break;
    case 'u':
      directory = d.updates_dir;
      headersFile = d.updates_headers_file;
      break;
    case 't':
      directory = d.thirdparty_dir;
      headersFile = d.thirdparty_headers_file;
      break;
    default:
      throw internalError("SourceKorvu.cpp", 56);
  }
  if (directory.empty()) throw internalError("SourceKorvu.cpp", 60);
  // The directory is taken relative to the folder of the description's config path. Config
  // "cat/p/build.inf" with directory "rpms" gives "cat/p/rpms"; a config without '/' gives
  // "/rpms".
  std::string::size_type slash = d.config.rfind('/');
  std::string base = slash == std::string::npos ? std::string() : d.config.substr(0, slash);
  this->fetcher.setSubdirOffset(base + "/" + directory);
  releaseId = d.release_id;
  Log(Log::LEVEL_INFO, true) << "Use package source " << maskUrlUserinfo(this->fetcher.sources.front())
               << this->fetcher.subdirOffset;
}

SourceKorvu::~SourceKorvu() = default;

std::string SourceKorvu::printText() const {
  // Kind 'u' with release id "7.1" prints "KorvuSource_u_7.1".
  return std::string("KorvuSource_") + static_cast<char>(kind) + "_" + releaseId;
}

std::ostream& SourceKorvu::print(std::ostream& out) const { return out << printText(); }

void SourceKorvu::doGetFull() {
  Log(Log::LEVEL_INFO, true) << "Get full packages info from headers.";
  if (headersFile.empty()) return;
  sourcefiles::checkRemotePath(headersFile, printText());
  const std::string local = fetcher.getFile(headersFile, "", "", FileFetcher::kLargeFileLimit);
  // Unpacked here, never more than the header-list limit; a failing read of
  // the stream is the reader's own error, not the record's.
  try {
    GzipReader unpacked(local, FileFetcher::headerListLimit());
    FILE* in = unpacked.stream();
    int lineNumber = 0;
    try {
      // Whitespace between records is skipped and the first other character is pushed back, so
      // each createFromCache call starts on a record. lineNumber carries over from one record to
      // the next.
      for (;;) {
        int c = std::getc(in);
        if (c == EOF) break;
        if (std::isspace(c)) continue;
        std::ungetc(c, in);
        std::unique_ptr<Package> package(Package::createFromCache(in, lineNumber));
        package->setType(static_cast<char>(kind));
        Package* added = package.release();
        repository->addPackage(added, this);
      }
    } catch (const error&) {
      unpacked.failure();
      throw;
    }
    unpacked.failure();
  } catch (const error& e) {
    passCancellation();
    Log(Log::LEVEL_CONSOLE, true) << "Error: Unable to process " << local << ": " << e.text();
    // The cause is logged with the local file name; the caller gets a repository error with a
    // fixed message.
    throw error(error::CLASS_REPOSITORY, 1, 1, 3) << Messages::getMessage("err_prodpkg_read");
  }
}

void SourceKorvu::downloadPackage(Package* package) {
  RPMPackage* rpm = dynamic_cast<RPMPackage*>(package);
  if (!rpm) return;
  // An empty package file is fetched and checked like any other; only a
  // package the list gives no checksum for cannot be trusted.
  if (rpm->getMd5().isZero())
    throw error(error::CLASS_REPOSITORY, 1, 1, 2) << "The package " << rpm->getName() << " of the package source " << printText()
                            << " has no checksum.";
  const std::string name = rpm->getFileName();
  sourcefiles::checkRemotePath(name, printText());
  Log(Log::LEVEL_DEBUG, true) << "Download";
  std::string md5;
  // Each byte becomes two lower-case digits, high nibble first: 0xA7 gives "a7".
  for (unsigned char byte : rpm->getMd5().bytes) {
    md5 += htos(byte >> 4);
    md5 += htos(byte & 0x0f);
  }
  rpm->setFileName(fetcher.getFile(name, md5, "", FileFetcher::packageLimit(rpm->getSize())));
}
