#pragma once
// The registry of the components' settings for one run.  It creates the
// settings from the build descriptions, owns them, walks them for visitors,
// loads their values from the options, exports them to the products'
// parameters files and, when destroyed, saves them to "options.ini" and
// deletes the exported files.  While it exists it is the process's current
// registry, through which defaults expand their references.

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/Param.h"
#include "foundation/xmlbind.h"

class KwComponent;
class Options;

class ParamManager {
 public:
  // Callbacks of a walk; all but `visit` do nothing.
  class Visitor {
   public:
    virtual ~Visitor();
    virtual void begin() {}
    virtual void visit(const ParamPtr& param) = 0;
    virtual void enterSubParams(const std::shared_ptr<SubParams>&) {}
    virtual void enterBranch(const std::shared_ptr<SubParams>&, const std::string&) {}
    virtual void leaveBranch(const std::shared_ptr<SubParams>&, const std::string&) {}
    virtual void leaveSubParams(const std::shared_ptr<SubParams>&) {}
    virtual void end() {}
  };

  // Puts the options' values into the settings; refused values are
  // collected in `errorText`, one line each.
  class ParamLoader : public Visitor {
   public:
    explicit ParamLoader(const Options& options) : options(options) {}
    void visit(const ParamPtr& param) override;
    const Options& options;
    std::string errorText;
  };

  // Collects the settings to save per product; the destructor writes them,
  // after the kept lines before the first section and with the kept sections
  // of other products, to the stream.
  class ParamFileSaver : public Visitor {
   public:
    typedef std::map<std::string, std::vector<std::string>> sections_t;
    ParamFileSaver(std::ostream& out, const sections_t& kept = sections_t(),
                   const std::vector<std::string>& preamble = std::vector<std::string>())
        : out(out), kept(kept), preamble(preamble) {}
    ~ParamFileSaver() override;
    void visit(const ParamPtr& param) override;
    bool empty() const { return params.empty(); }
    std::map<std::string, std::vector<ParamPtr>> params;
    std::ostream& out;
    sections_t kept;
    std::vector<std::string> preamble;
  };

  // Writes the set settings to each product's parameters file.
  class ParamFileExport : public Visitor {
   public:
    // One product's output file: owner-only, never through a symbolic link.
    // An empty path (a build without parameters file) discards the lines.
    class file_t {
     public:
      file_t(const std::string& productId, const std::string& path);
      ~file_t();
      file_t(const file_t&) = delete;
      file_t& operator=(const file_t&) = delete;
      void writeLine(const std::string& line);
      std::string productId;
      std::string path;
      FILE* out = nullptr;
    };
    void visit(const ParamPtr& param) override;
    std::vector<std::pair<std::string, std::shared_ptr<file_t>>> files;
  };

  // Marks a setting whose default is being expanded, for the life of the
  // object, so that a default that refers back to it stops there.
  class Expanding {
   public:
    explicit Expanding(const Param* param);
    ~Expanding();
    Expanding(const Expanding&) = delete;
    Expanding& operator=(const Expanding&) = delete;

   private:
    const Param* param;
    bool added;
  };

  ParamManager();
  ~ParamManager();
  ParamManager(const ParamManager&) = delete;
  ParamManager& operator=(const ParamManager&) = delete;

  // The current registry, or null.
  static ParamManager* current();

  void prepareLoad() {}
  void createFromNode(KwComponent* component, const xmlbind::Element& settings);
  void create(KwComponent* component, const xmlbind::Element& element, const std::shared_ptr<SubParams>& parent,
              const std::string& branchKey);
  ParamPtr createSetting(KwComponent* component, const xmlbind::Element& element);
  static std::string get_localized_text_from_subnode(const xmlbind::Element& element, const std::string& childName);

  // Walks the settings; callbacks start at `start` when one is given.  With
  // `editableOnly`, top-level settings of components that this run does not
  // install or that are installed already are skipped.
  void accept(Visitor& visitor, const ParamPtr& start = ParamPtr(), bool editableOnly = false);
  void expandReferences(std::string& text) const;

  int countComponentsWithParams();
  int countComponentsWithAllParamsSet();

  void load();
  void exportParams();
  // Writes "options.ini"; never raises.
  void save();

  std::list<ParamPtr> params;
  std::list<std::string> exportedFiles;
  // Where the settings are saved: the home directory's ".kitwright/options.ini".
  std::string settingsFile;

 private:
  void walk(Visitor& visitor, const ParamPtr& param, const ParamPtr& start, bool& started);
  void saveTo(const std::string& path);
  // The product ids of the settings held.
  std::vector<std::string> loadedProducts() const;
};
