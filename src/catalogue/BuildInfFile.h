#pragma once
// The record read from one build description: the build-wide data that the
// package sources and the source manager use.  Every text starts empty, every
// flag false, every list and map empty; a field keeps that value when the
// description does not set it.

#include <map>
#include <memory>
#include <string>
#include <vector>

class BuildInfFile {
 public:
  typedef std::map<std::string, std::string> port_options_t;

  BuildInfFile() = default;
  // A record for the description named `config` (its path in the catalogue).
  explicit BuildInfFile(const std::string& config) : config(config) {}
  virtual ~BuildInfFile() = default;

  // The description's name as the catalogue gives it; its directory is the
  // base of the build's package directories.
  std::string config;
  std::string release_id;
  std::string os_release_name;
  std::string ob_template_suffix;
  bool repodata = false;
  std::string yum_source;
  std::string yum_minimal_version;
  std::string build_dir;
  std::string headers_file;
  std::string apt_repository;
  std::string apt_source;
  bool gpgcheck = false;
  std::string gpg_public_key;
  std::string updates_dir;
  std::string updates_headers_file;
  std::map<std::string, port_options_t> port_options;
  std::string thirdparty_dir;
  std::string thirdparty_headers_file;
  std::vector<std::string> force_remove_packages;
};

typedef std::shared_ptr<BuildInfFile> BuildInfFilePtr;
