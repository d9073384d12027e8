/*
 * Fetches named files from a list of base sources into a target directory, with process-wide byte
 * limits kept in atomics behind static setters. getFile builds the relative name from the
 * subdirectory offset. A local source is read in place after its name is checked. Otherwise a
 * Downloader fetches into a ".tmp" file, unless the target already has the expected MD5. The
 * result must be a regular file matching the MD5, and a download then replaces the target through
 * FileReplacement. Copies keep the settings but each gets its own progress renderer.
 */
#include "foundation/FileFetcher.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "foundation/Downloader.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SourceUrl.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

// Any thread reads and writes these through the static accessors; they start at the class's
// default constants.
std::atomic<uint64_t> sharedDocumentLimit{FileFetcher::kDefaultDocumentLimit};
std::atomic<uint64_t> sharedHeaderListLimit{FileFetcher::kDefaultHeaderListLimit};
std::atomic<uint64_t> sharedMetadataLimit{FileFetcher::kDefaultMetadataLimit};

}  // namespace

void FileFetcher::setDocumentLimit(uint64_t bytes) { sharedDocumentLimit = bytes; }

uint64_t FileFetcher::documentLimit() { return sharedDocumentLimit; }

void FileFetcher::setHeaderListLimit(uint64_t bytes) { sharedHeaderListLimit = bytes; }

uint64_t FileFetcher::headerListLimit() { return sharedHeaderListLimit; }

void FileFetcher::setMetadataLimit(uint64_t bytes) { sharedMetadataLimit = bytes; }

uint64_t FileFetcher::metadataLimit() { return sharedMetadataLimit; }

FileFetcher::FileFetcher(const std::string& main, const std::string& target)
    : mainSource(main), targetDir(fileops::append_if_missing(target, '/')), renderer(DownloadProgressRenderer::create()) {
  // The first source is what SourceUrl::parentPath makes of the main source; getFile appends
  // relative names to it, and logCreated reads it.
  sources.push_back(SourceUrl::parentPath(mainSource));
  logCreated();
}

// The renderer is never shared between copies: each copy makes a new one and only takes over the
// quiet setting.
FileFetcher::FileFetcher(const FileFetcher& other)
    : sources(other.sources),
      mainSource(other.mainSource),
      targetDir(other.targetDir),
      subdirOffset(other.subdirOffset),
      user(other.user),
      password(other.password),
      renderer(DownloadProgressRenderer::create()) {
  renderer->quiet = other.renderer->quiet;
  logCreated();
}

FileFetcher& FileFetcher::operator=(const FileFetcher& other) {
  if (this != &other) {
    sources = other.sources;
    mainSource = other.mainSource;
    targetDir = other.targetDir;
    subdirOffset = other.subdirOffset;
    user = other.user;
    password = other.password;
    renderer = DownloadProgressRenderer::create();
    renderer->quiet = other.renderer->quiet;
  }
  return *this;
}

void FileFetcher::logCreated() const {
  Log(Log::LEVEL_INFO, true) << "FileFetcher new object: "
                             << "target_dir=" << targetDir << ", "
                             << "main_source_url=" << maskUrlUserinfo(sources.front());
}

void FileFetcher::setSubdirOffset(const std::string& subdir) {
  if (subdir.empty()) return;
  // Offsets accumulate with one trailing slash added when missing, so "a" then "b" give "a/b/".
  subdirOffset = fileops::append_if_missing(subdirOffset + subdir, '/');
  Log(Log::LEVEL_DEBUG, true) << "FileFetcher: current subdirs offset is " << subdirOffset;
}

void FileFetcher::setProgressRenderer(const ProgressCounterPtr& files) { renderer->observeFiles(files); }

void FileFetcher::setAuth(const std::string& u, const std::string& p) {
  user = u;
  password = p;
}

std::string FileFetcher::safeLocalName(const std::string& name) {
  std::string result;
  std::string::size_type start = 0;
  // The condition uses <= so the part after the last slash, or a whole name without one, is still
  // taken; a trailing slash yields an empty part that is skipped.
  while (start <= name.size()) {
    std::string::size_type end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    std::string part = name.substr(start, end - start);
    start = end + 1;
    // Absolute names and empty or "." parts only lose their slashes.
    if (part.empty() || part == ".") continue;
    // ".." becomes "__" so no part can climb out of the target directory; "../x:y" gives "__/x_y".
    if (part == "..") part = "__";
    for (char& c : part)
      if (std::string(":*?<>|").find(c) != std::string::npos) c = '_';
    if (!result.empty()) result += '/';
    result += part;
  }
  return result;
}

void FileFetcher::checkLocalName(const std::string& relative) const {
  // A leading "/" is the source's own top (the name is put after the
  // source's directory): it does not lead out, a ".." part does.
  bool outside = relative.find('\0') != std::string::npos;
  // "scheme://..." names another place altogether.
  const std::string::size_type colon = relative.find("://");
  if (colon != std::string::npos && relative.find('/') > colon) outside = true;
  std::string::size_type start = 0;
  while (!outside && start <= relative.size()) {
    std::string::size_type end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    // Only a whole ".." part counts; "..a" or "a.." is an ordinary name.
    if (end - start == 2 && relative.compare(start, 2, "..") == 0) outside = true;
    start = end + 1;
  }
  if (outside)
    throw error(error::CLASS_REPOSITORY, 1, 1, 2)
        << formatMessage("err_source_name") % relative % maskUrlUserinfo(sources.front());
}

std::string FileFetcher::getFile(const std::string& name, const std::string& md5, const std::string& localName,
                                 uint64_t maxBytes) {
  Log(Log::LEVEL_INFO, true) << "FileFetcher: get file (" << subdirOffset << ")/" << name;
  const std::string relative = subdirOffset + name;
  std::string result = targetDir + safeLocalName(localName.empty() ? relative : localName);
  std::string fetched;

  // A local source yields the source's own file, so nothing is downloaded or replaced and the
  // checks below run on that file.
  if (SourceUrl::isAbsolutePath(mainSource)) {
    // A local source is read in place: a name of the catalogue must not lead
    // out of its directory.
    checkLocalName(relative);
    result = sources.front() + relative;
    fetched = result;
  } else {
    DownloadProgressRenderer::DownloadScope scope(renderer, relative);
    if (!md5.empty()) {
      Log(Log::LEVEL_DEBUG, true) << "FileFetcher: calculate md5sum of " << result;
      // A target that already matches the digest is returned as is; without an MD5 the file is
      // always fetched again.
      if (fileMd5(result) == md5) {
        scope.alreadyInPlace = true;
        return result;
      }
    }
    // Downloading beside the target keeps the old file intact until the new one is complete and
    // verified.
    fetched = result + ".tmp";
    std::unique_ptr<Downloader> downloader = Downloader::create(fetched, relative);
    downloader->maxBytes = maxBytes;
    renderer->observeDownload(downloader->byteProgress, downloader->retryProgress);
    for (const std::string& s : sources) downloader->addSource(s);
    if (!user.empty()) {
      Log(Log::LEVEL_DEBUG, true) << "FileFetcher: set auth for downloader: user=" << user;
      downloader->setAuth(user, password);
    }
    try {
      downloader->save();
    } catch (...) {
      // A failed download leaves no partial file behind.
      if (fileops::exists(fetched)) fileops::remove(fetched);
      throw;
    }
  }

  // A missing name, or one that is a directory, fails here, for local and downloaded files alike.
  if (!fileops::is_file(fetched)) throw error(error::CLASS_SYSTEM, 2, 1, 1) << formatMessage("err_misfile") % fetched;
  if (!md5.empty()) {
    std::string digest = fileMd5(fetched);
    if (digest.empty() || digest != md5) {
      Log(Log::LEVEL_INFO, true) << "MD5 mismatch: " << digest;
      throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_mk5check") % fetched;
    }
  }
  // Only the local-source case reaches this point with fetched equal to result.
  if (fetched == result) return result;
  // The finished download replaces the file in one step, synced first, so
  // that the old copy stays in place until the new one is complete and a
  // crash leaves no empty file; only a directory in the way goes first.
  if (fileops::is_directory(result)) fileops::remove(result);
  FileReplacement::takeOver(result, fetched)->commit();
  return result;
}
