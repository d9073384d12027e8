/*
 * Keeps a small text file that maps product ids to versions. begin merges the selection's
 * first-time installs into the file, end drops every selected product from it, and version reads
 * one entry back. Each call reads the file again, so no state is kept between calls. begin must
 * run before the package stage, and end only after that stage ended well.
 */
#include "catalogue/UnfinishedInstallations.h"

#include <fstream>
#include <map>
#include <sstream>

#include "catalogue/BuildManager.h"
#include "catalogue/Product.h"
#include "catalogue/Release.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

using Entries = std::map<std::string, std::string>;  // product id -> version

Entries read() {
  Entries entries;
  std::ifstream in(UnfinishedInstallations::path());
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string id, version;
    // A line without two words is skipped, and a missing file reads as empty. A repeated id keeps
    // its last version: "p 1.0" then "p 2.0" gives 2.0.
    if (words >> id >> version) entries[id] = version;
  }
  return entries;
}

void write(const Entries& entries) {
  const std::string file = UnfinishedInstallations::path();
  // The record only helps the next run: a file that cannot be written is
  // logged, never the failure of this one.
  try {
    // An empty record deletes the file instead of leaving an empty one.
    if (entries.empty()) {
      if (fileops::exists(file)) fileops::remove(file);
      return;
    }
    std::string text;
    // The map orders the lines by product id.
    for (const auto& entry : entries) text += entry.first + " " + entry.second + "\n";
    fileops::create_private_directory(fileops::parent(file));
    FileReplacement::replace(file, text, 0600);
  } catch (const error& e) {
    // Cancellation is passed on first, so only other failures end up as a log line.
    passCancellation(e);
    Log(Log::LEVEL_INFO, true) << "Unable to write " << file << ": " << e.text();
  }
}

// The selected releases of the catalogue; with `firstOnly` only those the
// run installs for the first time.
Entries selected(const BuildManager& catalogue, bool firstOnly) {
  Entries entries;
  for (const ReleasePtr& release : catalogue.releases) {
    if (!release || !release->selected || !release->prod()) continue;
    if (firstOnly && release->getUpdateMode() != Release::INSTALL) continue;
    entries[release->prod()->id] = release->version.version;
  }
  return entries;
}

}  // namespace

std::string UnfinishedInstallations::path() {
  return fileops::home_directory() + "/.kitwright/unfinished_installations";
}

void UnfinishedInstallations::begin(const BuildManager& catalogue) {
  const Entries started = selected(catalogue, true);
  if (started.empty()) return;
  Entries entries = read();
  // Entries already in the file stay; a product that starts again overwrites its version.
  for (const auto& entry : started) entries[entry.first] = entry.second;
  write(entries);
}

void UnfinishedInstallations::end(const BuildManager& catalogue) {
  Entries entries = read();
  if (entries.empty()) return;
  bool changed = false;
  // The erase comes before the || so every selected product is erased even once changed is true.
  // The file is written only when something was removed.
  for (const auto& entry : selected(catalogue, false)) changed = entries.erase(entry.first) > 0 || changed;
  if (changed) write(entries);
}

std::string UnfinishedInstallations::version(const std::string& productId) {
  const Entries entries = read();
  const auto found = entries.find(productId);
  return found == entries.end() ? std::string() : found->second;
}
