#pragma once
// What a build description says about one component: its name, texts,
// packages, relations to other components and key packages.  A plain record;
// KwComponent adds the state of the run.

#include <array>
#include <set>
#include <string>
#include <vector>

class Package;

class Component {
 public:
  // One "keypackages" element; never empty (the reader refuses an empty one).
  struct KeypackagesSet {
    // Packages whose presence shows the component; the package name is the
    // text after the last '/'.
    std::vector<std::string> positive;
    // Packages whose presence shows that the component is not installed.
    std::vector<std::string> negative;
    // Capabilities that an installed package must provide.
    std::vector<std::string> keyprovide;
  };

  // One examination entry: scope, name, script, launcher, options and the
  // base directory, as the examination step reads them.
  typedef std::array<std::string, 6> examine_t;

  Component(const std::string& name, const std::string& description, const std::string& environment,
            const std::vector<KeypackagesSet>& keypackages);

  // Whether the first package is a deb (rpm) package; a component without
  // packages is refused with err_empty_comp.
  bool isDebian() const;
  bool isRPM() const;

  bool component_1 = false;
  // A legacy member is never the selected or default member of its radio group.
  bool legacy = false;
  std::vector<Package*> packages;              // not owned
  std::vector<Package*> bootstrapperPackages;  // not owned
  std::vector<std::string> hardwired_with;
  std::vector<std::string> requires;
  std::vector<std::string> conflicts;
  std::vector<std::string> expackages;
  std::vector<std::string> rmpackages;
  std::vector<examine_t> examine;
  std::string name;
  std::string description;
  // "" (any), "dedicated", "qv" or "zozoz".
  std::string environment;
  std::vector<KeypackagesSet> keypackages;
  std::set<std::string> classes;
  bool uninstall_support = true;
  bool hidden = false;
  bool show_installed_hidden = false;

 private:
  const Package* firstPackage() const;
};
