#pragma once
// An operating system named by five texts: kernel name, distribution vendor,
// version, machine architecture and hosting environment.
//
// Opsys() is the system the program runs on, detected once per process from
// the release files under /etc, the kernel's identification and the signs of a
// container; the override strings (written by the option readers before the
// first detection) replace single fields.  Opsys(name, vendor, ...) is a plain
// value, as the catalogue builds for the systems a build supports.

#include <memory>
#include <ostream>
#include <string>

class Opsys {
 public:
  class opsys_rep {
   public:
    opsys_rep() = default;
    opsys_rep(std::string name, std::string vendor, std::string version, std::string arch,
              std::string environment);
    virtual ~opsys_rep() = default;

    std::string name;
    std::string vendor;
    std::string version;
    std::string arch;
    std::string environment;
  };

  // Detection over the tree below `root` ("" is the real root directory);
  // tests point it at fixture trees.  The kernel's identification is the
  // running kernel's in every case.
  class opsys_detect : public opsys_rep {
   public:
    explicit opsys_detect(const std::string& root = "");
  };

  // The detected system; detection runs on the first call of the process only.
  Opsys();
  Opsys(const std::string& name, const std::string& vendor, const std::string& version, const std::string& arch,
        const std::string& environment);
  // A fresh detection over another root, outside the shared one (tests, tools).
  static Opsys detectAt(const std::string& root);

  const std::string& name() const { return rep_->name; }
  const std::string& vendor() const { return rep_->vendor; }
  const std::string& version() const { return rep_->version; }
  const std::string& arch() const { return rep_->arch; }
  const std::string& environment() const { return rep_->environment; }

  bool isDebianFamily() const;
  bool isRedHatFamily() const;
  bool versionMatches(const std::string& version, bool emptyMatches) const;
  bool archMatches(const std::string& arch, bool emptyMatches) const;
  bool matches(const Opsys& other, bool emptyMatches) const;
  std::ostream& print(std::ostream& out) const;

  static std::string overrideName;
  static std::string overrideVendor;
  static std::string overrideVersion;
  static std::string overrideArch;
  static std::string overrideEnvironment;

 private:
  explicit Opsys(std::shared_ptr<const opsys_rep> rep) : rep_(std::move(rep)) {}
  std::shared_ptr<const opsys_rep> rep_;
};

inline std::ostream& operator<<(std::ostream& out, const Opsys& os) { return os.print(out); }
