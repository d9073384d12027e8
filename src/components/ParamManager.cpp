/*
 * Turns a component's XML settings description into a tree of Param objects and moves values
 * between that tree and files. Every pass over the tree goes through accept and walk with a
 * Visitor. The loader applies values from the Options object, the saver writes regular values into
 * per-product sections of a private options file under the home directory, and the exporter writes
 * each product's set values to its build's parameters file. The last registry constructed is
 * published through current() so defaults can expand [id] references, and a thread-local set stops
 * cycles. The destructor saves, then removes the exported files.
 */
#include "components/ParamManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "components/KwComponent.h"
#include "components/Message.h"
#include "driver/Options.h"
#include "foundation/FileReplacement.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Regexp.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"

namespace {

// Every constructor sets this, and only the destructor of the registry it names clears it.
// Constructing A, then B, then destroying B leaves it null even while A still lives.
ParamManager* currentRegistry = nullptr;

// Settings whose defaults are being expanded on this thread.
thread_local std::set<const Param*> expanding;

// Uses only the first owner's product; getComponents raises when there is no owner.
std::string productIdOf(const ParamPtr& param) { return param->getComponents().front()->getProductId(); }

error buildError(const std::string& text) {
  error e(1, 1, 1, 3);
  e << text;
  return e;
}

// Restores the file-creation mask on every way out.
class UmaskScope {
 public:
  // umask returns the previous mask, which the destructor puts back.
  explicit UmaskScope(mode_t mask) : old(::umask(mask)) {}
  ~UmaskScope() { ::umask(old); }

 private:
  mode_t old;
};

// Splits on '/', so "/a/../b" has a ".." segment and "/a/..b" has none.
bool hasDotDotSegment(const std::string& path) {
  std::stringstream in(path);
  std::string segment;
  while (std::getline(in, segment, '/'))
    if (segment == "..") return true;
  return false;
}

}  // namespace

ParamManager::Visitor::~Visitor() = default;

// added is false when the setting was already marked, so an inner guard for the same setting
// leaves the outer mark in place when it ends.
ParamManager::Expanding::Expanding(const Param* param) : param(param), added(expanding.insert(param).second) {}

ParamManager::Expanding::~Expanding() {
  if (added) expanding.erase(param);
}

// The settings file path is fixed here, and the new registry becomes current().
ParamManager::ParamManager() : settingsFile(fileops::home_directory() + "/.kitwright/options.ini") {
  currentRegistry = this;
}

ParamManager::~ParamManager() {
  // Saving comes first, and save logs its own failures. A file that fails to be removed with an
  // error or std::exception is logged, and the remaining files are still tried.
  save();
  for (const std::string& path : exportedFiles) {
    try {
      fileops::remove(path);
    } catch (const error& e) {
      Log(Log::LEVEL_CONSOLE, true) << e.text();
    } catch (const std::exception& e) {
      Log(Log::LEVEL_CONSOLE, true) << e.what();
    }
  }
  if (currentRegistry == this) currentRegistry = nullptr;
}

ParamManager* ParamManager::current() { return currentRegistry; }

// ---- creation from the build description

void ParamManager::createFromNode(KwComponent* component, const xmlbind::Element& settings) {
  // Each child becomes a top-level setting; any tag other than group or setting raises.
  for (xmlbind::Element child = settings.firstChild(); child; child = child.nextSibling())
    create(component, child, std::shared_ptr<SubParams>(), "");
}

void ParamManager::create(KwComponent* component, const xmlbind::Element& element,
                          const std::shared_ptr<SubParams>& parent, const std::string& branchKey) {
  if (!element) throw xmlbind::err(0, "no element pointer");
  const std::string tag = element.tag();
  ParamPtr param;
  // A group gets the fixed id "__SUBGROUP" and placeholder name and error texts; only its
  // description is read from the element.
  if (tag == "group") {
    param = std::make_shared<ParamGroup>(component, "__SUBGROUP");
    param->setTexts("__group_cant_have_name__", get_localized_text_from_subnode(element, "description"),
                    "__group_cant_have_errmsg__");
  } else if (tag == "setting") {
    param = createSetting(component, element);
  } else {
    throw buildError("Unsupported tag <" + tag + "> in config.");
  }

  // A setting with a parent is filed only in the parent's branch. params therefore holds just the
  // top-level settings in document order, and expandReferences sees only those.
  if (parent) {
    parent->addToBranch(branchKey, param);
  } else {
    Log(Log::LEVEL_DEBUG, true) << "ParamManager::create: push back " << param->getId();
    params.push_back(param);
  }

  // Only containers recurse. An enum's children come from inside each choice and are filed under
  // that choice's id. Other containers file their direct children under "true" when the type
  // attribute is boolean, and under "" otherwise. Tags other than group or setting are skipped
  // here rather than refused.
  auto container = std::dynamic_pointer_cast<SubParams>(param);
  if (!container) return;
  const std::string type = element.attribute("type");
  auto isSettingElement = [](const xmlbind::Element& e) {
    const std::string t = e.tag();
    return t == "group" || t == "setting";
  };
  if (type == "enum") {
    for (xmlbind::Element choice = element.firstChild("choice"); choice; choice = choice.nextSibling()) {
      const std::string key = choice.attribute("id");
      for (xmlbind::Element child = choice.firstChild(); child; child = child.nextSibling())
        if (isSettingElement(child)) create(component, child, container, key);
    }
  } else {
    const std::string key = type == "boolean" ? "true" : "";
    for (xmlbind::Element child = element.firstChild(); child; child = child.nextSibling())
      if (isSettingElement(child)) create(component, child, container, key);
  }
}

ParamPtr ParamManager::createSetting(KwComponent* component, const xmlbind::Element& element) {
  const std::string id = element.attribute("id");
  const std::string type = element.attribute("type");
  // Ids may hold only letters, digits, '_' and '-', so "db.port" is refused before any object is
  // built.
  if (!Regexp("^[a-zA-Z0-9_-]+$").match(id))
    throw buildError("ERROR: invalid '<setting id=' in config: '" + id + "'");

  const std::string name = get_localized_text_from_subnode(element, "name");
  const std::string description = get_localized_text_from_subnode(element, "description");
  const std::string errorText = get_localized_text_from_subnode(element, "error-message");

  ParamPtr param;
  if (type == "integer") {
    param = std::make_shared<ParamInteger>(component, id, element.attribute("min"), element.attribute("max"));
  } else if (type == "float") {
    param = std::make_shared<ParamFloat>(component, id, element.attribute("min"), element.attribute("max"));
  } else if (type == "boolean") {
    param = std::make_shared<ParamBool>(component, id);
  } else if (type == "string") {
    param = std::make_shared<ParamString>(component, id, element.attribute("min-length"),
                                          element.attribute("max-length"), element.attribute("regex"));
  } else if (type == "password") {
    param = std::make_shared<ParamPassword>(component, id, element.attribute("min-length"),
                                            element.attribute("max-length"), element.attribute("regex"),
                                            element.attribute("validate-with-login"));
  } else if (type == "email") {
    param = std::make_shared<ParamEmail>(component, id);
  } else if (type == "domain-name") {
    param = std::make_shared<ParamDomain>(component, id);
  } else if (type == "host-name") {
    param = std::make_shared<ParamHostname>(component, id);
  } else if (type == "static-text") {
    param = std::make_shared<ParamStatic>(component, id);
  } else if (type == "hidden") {
    param = std::make_shared<ParamHidden>(component, id);
  } else if (type == "url") {
    param = std::make_shared<ParamUrl>(component, id);
  } else if (type == "enum") {
    auto e = std::make_shared<ParamEnum>(component, id);
    ParamEnum::choices_t choices;
    for (xmlbind::Element choice = element.firstChild("choice"); choice; choice = choice.nextSibling())
      choices.emplace_back(choice.attribute("id"), get_localized_text_from_subnode(choice, "name"));
    e->setChoices(choices);
    param = e;
  } else if (type == "path") {
    const std::string exists = element.requiredAttribute("exists");
    bool mustExist;
    // Any spelling other than true, yes, false or no raises an error naming the element's row and
    // column.
    if (exists == "true" || exists == "yes") {
      mustExist = true;
    } else if (exists == "false" || exists == "no") {
      mustExist = false;
    } else {
      throw xmlbind::err(1, "There is incorrect boolean attribute 'exists' in element " + std::string(element.tag()) +
                                " (row:" + std::to_string(element.row()) + " col:" +
                                std::to_string(element.column()) + "). Must be 'true' or 'false'.");
    }
    param = std::make_shared<ParamPath>(component, id, mustExist);
  } else {
    throw buildError("Unsupported 'setting type' in config: " + type);
  }

  param->setTexts(name, description, errorText);

  const std::string behaviour = element.attribute("behaviour");
  // An absent behaviour or "regular" keeps REGULAR; any other unknown word raises.
  if (behaviour == "secure") {
    param->setBehaviour(Param::SECURE);
  } else if (behaviour == "detectable") {
    param->setBehaviour(Param::DETECTABLE);
    // Required, though what it says is not used here.
    element.getChild("read-setting-value");
  } else if (!behaviour.empty() && behaviour != "regular") {
    throw buildError("Unsupported attribute 'behaviour' value " + behaviour);
  }

  // The default is set only when the attribute exists. default-value="" gives an empty default,
  // while a missing attribute leaves none, and getDefault would then raise.
  if (element.element->Attribute("default-value")) param->setDefault(element.attribute("default-value"));
  return param;
}

std::string ParamManager::get_localized_text_from_subnode(const xmlbind::Element& element,
                                                          const std::string& childName) {
  std::string lang = Messages::getLocale();
  // The locale is cut at its first '.', so "de_DE.UTF-8" becomes "de_DE". The first non-empty text
  // is the fallback, and each child whose lang attribute equals the locale replaces it, so the
  // last match wins.
  lang = lang.substr(0, lang.find('.'));
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: ParamManager::get_localized_text_from_subnode. Find for lang=" << lang;
  std::string result;
  for (xmlbind::Element child = element.firstChild(childName); child; child = child.nextSibling()) {
    if (result.empty()) result = child.text();
    if (child.attribute("lang") == lang) result = child.text();
  }
  return result;
}

// ---- the walk

void ParamManager::accept(Visitor& visitor, const ParamPtr& start, bool editableOnly) {
  // Without a start, every setting is visited. With a start, nothing is visited until the walk
  // reaches it, and everything after it is visited, including later top-level settings, because
  // started is passed by reference. begin and end are called in both cases.
  bool started = !start;
  visitor.begin();
  for (const ParamPtr& param : params) {
    // With editableOnly, a top-level setting that is read-only, or has an owner not to be
    // installed, is skipped along with its whole subtree.
    if (editableOnly && (param->hasComponentNotToInstall() || param->is_readonly())) continue;
    if (param == start) started = true;
    walk(visitor, param, start, started);
  }
  visitor.end();
}

void ParamManager::walk(Visitor& visitor, const ParamPtr& param, const ParamPtr& start, bool& started) {
  if (started) visitor.visit(param);
  auto container = std::dynamic_pointer_cast<SubParams>(param);
  if (!container) return;
  if (started) visitor.enterSubParams(container);
  std::vector<std::string> keys;
  // A container without its own value has all its branches walked in sorted key order. A container
  // with a value walks only the branch it names, or none when no branch has that key. For example,
  // a boolean stored as "false" with children under "true" hides those children.
  if (!container->isOwnSet())
    keys = container->getBranchKeys();
  else if (container->hasBranch(container->getStoredValue()))
    keys.push_back(container->getStoredValue());
  for (const std::string& key : keys) {
    // Enter and leave calls happen only once started is true. When start sits inside a branch, the
    // visitor gets its visit and the later leave calls, but not the matching enter calls.
    if (started) visitor.enterBranch(container, key);
    for (const ParamPtr& child : container->getBranch(key)) {
      if (child == start) started = true;
      walk(visitor, child, start, started);
    }
    if (started) visitor.leaveBranch(container, key);
  }
  if (started) visitor.leaveSubParams(container);
}

// Message::resolveReferences runs first. Then each [id] that names a top-level setting is replaced
// by that setting's getValue, which may itself expand a default. Example: "[dir]/log" with dir
// "/opt" becomes "/opt/log".
void ParamManager::expandReferences(std::string& text) const {
  Message::resolveReferences(text);
  size_t pos = 0;
  while (true) {
    size_t open = text.find('[', pos);
    if (open == std::string::npos) break;
    size_t close = text.find(']', open);
    if (close == std::string::npos) break;
    const std::string id = text.substr(open + 1, close - open - 1);
    ParamPtr found;
    for (const ParamPtr& p : params)
      if (p->getId() == id) {
        found = p;
        break;
      }
    if (!found) {
      // An id that names no top-level setting is left as written, and the scan resumes at its ']'.
      pos = close;
      continue;
    }
    // A setting whose default is already being expanded on this thread is not expanded again. With
    // defaults a="[b]" and b="[a]", expanding a reaches b, and b's [a] stays as written.
    if (expanding.count(found.get())) {
      Log(Log::LEVEL_INFO, true) << "Warning: ParamManager::expandReferences: the default of setting " << id
                                 << " refers back to itself; [" << id << "] left unexpanded";
      pos = close;
      continue;
    }
    const std::string value = found->getValue();
    text.replace(open, close - open + 1, value);
    // The scan resumes at the last inserted character, or at the same place when nothing was
    // inserted. With "/opt" inserted at position 0, it resumes at 3.
    pos = value.empty() ? open : open + value.size() - 1;
  }
}

// ---- counts for the user interfaces

int ParamManager::countComponentsWithParams() {
  // Counts the distinct components that own at least one editable top-level setting.
  std::set<const KwComponent*> components;
  for (const ParamPtr& param : params) {
    if (param->hasComponentNotToInstall() || param->is_readonly()) continue;
    for (KwComponent* c : param->getComponents()) components.insert(c);
  }
  return static_cast<int>(components.size());
}

int ParamManager::countComponentsWithAllParamsSet() {
  std::map<const KwComponent*, long> points;
  for (const ParamPtr& param : params) {
    if (param->hasComponentNotToInstall() || param->is_readonly()) continue;
    const bool isSet = param->isSet();
    // One unset setting outweighs many set ones. A component with three set settings and one unset
    // scores 3 - 100 = -97 and is not counted. A container's isSet includes its chosen branch.
    for (KwComponent* c : param->getComponents()) points[c] += isSet ? 1 : -100;
  }
  int count = 0;
  for (const auto& p : points)
    if (p.second > 0) ++count;
  return count;
}

// ---- loading

void ParamManager::ParamLoader::visit(const ParamPtr& param) {
  Log(Log::LEVEL_DEBUG, true) << "ParamManager::ParamLoader::visit: entry";
  // Values are looked up in options.componentOptions, first by product and then by setting id. A
  // missing product or id leaves the setting as it is.
  if (!param->carriesValue()) return;
  const std::string product = productIdOf(param);
  // Every value-carrying setting must belong to a product; an empty product id is an internal
  // error.
  if (product.empty()) throw KW_INTERNAL_ERROR("ParamManager.cpp");
  auto productOptions = options.componentOptions.find(product);
  if (productOptions == options.componentOptions.end()) return;
  auto option = productOptions->second.find(param->getId());
  if (option == productOptions->second.end()) return;
  const std::string& value = option->second;
  // shownValue masks secrets, so these log lines show "***" for them.
  const std::string tail = product + "][" + param->getId() + "]=" + param->shownValue(value);
  if (param->is_readonly()) {
    Log(Log::LEVEL_INFO, true) << "DEBUG: ParamLoader: skip of set read-only option: [" << tail;
    return;
  }
  Log(Log::LEVEL_INFO, true) << "DEBUG: ParamLoader: set component from option: [" << tail;
  // A refused value does not stop the walk. Its message is appended as one line, so load can
  // report every bad option at once.
  if (!param->setValue(value)) {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: ParamLoader: Set param error: " << param->getErrorLabel();
    errorText += (formatMessage("err_param_invalid") % param->getId() % param->shownValue(value)).str() + " : " +
                 param->getErrorLabel() + "\n";
  }
}

void ParamManager::load() {
  // Walks every setting, editable or not; the loader itself skips read-only ones.
  ParamLoader loader(Options::get());
  accept(loader);
  if (loader.errorText.empty()) return;
  std::string text = loader.errorText;
  // The final newline is trimmed so the raised text ends with the last message.
  if (text.back() == '\n') text.pop_back();
  error e(2, 1, 1, 1);
  e << text;
  throw e;
}

// ---- saving

namespace {

// A section header as the settings reader takes it: the first character
// that is no blank is '[', and the name is what stands before the next ']',
// without blanks (a carriage return is a blank).  Anything after the ']' is
// ignored.
bool sectionHeader(const std::string& line, std::string& name) {
  // Example: "  [ my prod ] x" yields the name "myprod", while "x [a]" is not a header.
  const size_t open = line.find_first_not_of(" \t\r\v\f");
  if (open == std::string::npos || line[open] != '[') return false;
  const size_t close = line.find(']', open + 1);
  if (close == std::string::npos) return false;
  name.clear();
  for (size_t i = open + 1; i < close; ++i)
    if (!std::strchr(" \t\r\n\v\f", line[i])) name += line[i];
  return true;
}

}  // namespace

void ParamManager::ParamFileSaver::visit(const ParamPtr& param) {
  // Only settings with their own set value are collected, grouped by product in walk order.
  if (!param->carriesValue()) return;
  // Secure and detectable values are never saved, and neither are passwords.
  if (!param->isOwnSet() || param->getBehaviour() != Param::REGULAR || param->isSecret()) return;
  const std::string product = productIdOf(param);
  if (product.empty()) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: ParamManager: param " << param->getId() << " without product ID";
    return;
  }
  params[product].push_back(param);
}

ParamManager::ParamFileSaver::~ParamFileSaver() {
  // Writing happens here, after the walk has finished. When nothing was collected nothing is
  // written, and saveTo learns this through empty() and leaves the file untouched.
  if (params.empty()) {
    Log(Log::LEVEL_DEBUG, true) << "ParamManager::ParamFileSaver::~ParamFileSaver: nothing to dump";
    return;
  }
  // Kept sections are copied first. Each collected product's section is then emptied and refilled
  // with id=quoted-value lines, so its old lines are replaced rather than merged.
  sections_t sections = kept;
  for (const auto& product : params) {
    std::vector<std::string>& lines = sections[product.first];
    lines.clear();
    for (const ParamPtr& p : product.second)
      lines.push_back(p->getId() + "=" + quoteArgument(p->getStoredValue()));
  }
  // The preamble goes first, then the sections in sorted name order, each followed by blank lines.
  for (const std::string& line : preamble) out << line << "\n";
  for (const auto& section : sections) {
    out << "[" << section.first << "]\n";
    for (const std::string& line : section.second) out << line << "\n";
    out << "\n\n\n";
  }
  out.flush();
}

// Returns the sorted, distinct product ids of every owner of a top-level setting. When anything is
// saved, saveTo drops these products' old sections, even for a product with nothing of its own to
// save.
std::vector<std::string> ParamManager::loadedProducts() const {
  std::set<std::string> ids;
  for (const ParamPtr& p : params)
    for (KwComponent* c : p->getComponents()) ids.insert(c->getProductId());
  return std::vector<std::string>(ids.begin(), ids.end());
}

void ParamManager::save() {
  // The mask is 077 while saving, so any directory or file created here gets no group or other
  // permissions; the old mask is restored on the way out.
  UmaskScope mask(077);
  // Failures of type error or std::exception are logged rather than propagated, so the
  // destructor's call raises neither of them.
  try {
    saveTo(settingsFile);
  } catch (const error& e) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: " << e.text();
  } catch (const std::exception& e) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: " << e.what();
  }
}

void ParamManager::saveTo(const std::string& path) {
  // The directory is everything before the last '/'. If that path exists and is not a directory,
  // the save stops with a console error.
  const std::string dir = path.substr(0, path.rfind('/'));
  if (fileops::exists(dir) && !fileops::is_directory(dir)) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: path " << dir << " exists, but it is not directory";
    return;
  }

  // The sections of products that this run did not load, and whatever comes
  // before the first section, are kept as they are.
  ParamFileSaver::sections_t kept;
  std::vector<std::string> preamble;
  {
    // A missing file reads as empty, giving no preamble and no kept sections.
    std::ifstream in(path, std::ios::binary);
    std::string line, section;
    bool inSection = false;
    while (std::getline(in, line)) {
      std::string header;
      if (sectionHeader(line, header)) {
        section = header;
        inSection = true;
        // Naming the section here keeps a header with no lines as an empty section.
        kept[section];
      } else if (!inSection) {
        preamble.push_back(line);
      } else if (line.find_first_not_of(" \t\r") != std::string::npos) {
        kept[section].push_back(line);
      }
    }
    while (!preamble.empty() && preamble.back().find_first_not_of(" \t\r") == std::string::npos) preamble.pop_back();
    if (!preamble.empty()) preamble.emplace_back();
    // Sections of products this run loaded are rebuilt by the saver and never kept.
    for (const std::string& product : loadedProducts()) kept.erase(product);
  }

  std::ostringstream text;
  bool nothing;
  {
    // The saver writes in its destructor, so this scope must end before text is read. empty() is
    // asked while the saver still lives.
    ParamFileSaver saver(text, kept, preamble);
    accept(saver, ParamPtr(), true);
    nothing = saver.empty();
  }
  // A run with nothing to save leaves the file as it is.
  if (nothing) return;

  try {
    // The directory is created only when there is something to write.
    fileops::create_private_directory(dir);
  } catch (const error& e) {
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: " << (formatMessage("err_mkdir") % dir % e.text()).str();
    return;
  }

  // Written beside the file and renamed into place: the file is always
  // either the old one or the complete new one.
  bool ok = true;
  try {
    FileReplacement::replace(path, text.str(), 0600);
  } catch (const error& e) {
    Log(Log::LEVEL_INFO, true) << e.text();
    ok = false;
  }
  // The console message names the file relative to the home directory; the cause was logged at
  // info level.
  if (!ok)
    Log(Log::LEVEL_CONSOLE, true) << "ERROR: " << (formatMessage("err_file_create") % ".kitwright/options.ini").str();
}

// ---- exporting

ParamManager::ParamFileExport::file_t::file_t(const std::string& productId, const std::string& path)
    : productId(productId), path(path) {
  if (path.empty()) return;  // no parameters file: the lines are dropped
  struct stat st;
  // lstat examines a link itself, so a symbolic link counts as present but not regular, and is
  // refused below.
  bool present = ::lstat(path.c_str(), &st) == 0;
  // A directory is also reported on the console before the shared refusal below.
  if (present && S_ISDIR(st.st_mode)) Log(Log::LEVEL_CONSOLE, true) << "ERROR: can't rewrite non-regular file " << path;
  // Only an absolute path without ".." segments is accepted, naming a regular file or nothing yet:
  // "/tmp/p.ini" passes, while "p.ini" and "/a/../p.ini" raise.
  if (path[0] != '/' || hasDotDotSegment(path) || (present && !S_ISREG(st.st_mode))) {
    throw buildError((formatMessage("err_params_file_target") % path).str());
  }
  // O_NOFOLLOW makes open fail if the last component is a symbolic link at that moment, and
  // O_TRUNC empties an existing file. fchmod then sets 0600 even on a file that already existed
  // with another mode.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0 && (::fchmod(fd, 0600) != 0 || !(out = ::fdopen(fd, "w")))) {
    // errno is saved across close so the message below reports why fchmod or fdopen failed.
    int saved = errno;
    ::close(fd);
    errno = saved;
    fd = -1;
  }
  if (fd < 0) {
    error e(4, 1, 1, 2);
    e << (formatMessage("err_filewrite1") % path % std::strerror(errno)).str();
    throw e;
  }
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: ParamManager::ParamFileExport::file_t::file_t create "
                              << static_cast<const void*>(out);
}

ParamManager::ParamFileExport::file_t::~file_t() {
  Log(Log::LEVEL_DEBUG, true) << "ParamManager::ParamFileExport::file_t::~file_t: o = "
                              << static_cast<const void*>(out);
  // Closing the stream also closes the descriptor that fdopen took over.
  if (out) std::fclose(out);
}

void ParamManager::ParamFileExport::file_t::writeLine(const std::string& line) {
  // No file was opened for an empty path, so the line is dropped.
  if (!out) return;
  // Flushing after every line makes a write error surface at the setting that caused it.
  if (std::fputs(line.c_str(), out) < 0 || std::fflush(out) != 0) {
    error e(4, 1, 1, 2);
    e << (formatMessage("err_filewrite2") % path % std::strerror(errno)).str();
    throw e;
  }
}

void ParamManager::ParamFileExport::visit(const ParamPtr& param) {
  // Every setting with its own value is written, hidden and secret ones included; only the debug
  // log masks the value.
  if (!param->isOwnSet()) return;
  // The file is chosen by the first owner's product. The first setting of a product opens its file
  // for the rest of the run.
  KwComponent* component = param->getComponents().front();
  const std::string product = component->getProductId();
  std::shared_ptr<file_t> file;
  for (const auto& f : files)
    if (f.first == product) file = f.second;
  if (!file) {
    // A component without a build gets an empty path, so its lines are dropped.
    file = std::make_shared<file_t>(product, component->build ? component->build->parametersFile : std::string());
    files.emplace_back(product, file);
  }
  const std::string quoted = quoteArgument(param->getStoredValue());
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: export to file param " << param->getId() << "=" << param->shownValue(quoted);
  Log(Log::LEVEL_DEBUG, true) << " file " << static_cast<const void*>(file->out);
  file->writeLine(param->getId() + "=" + quoted + "\n");
}

void ParamManager::exportParams() {
  ParamFileExport exporter;
  // Only files that were actually opened are recorded, for the destructor to remove.
  auto record = [&] {
    exportedFiles.clear();
    for (const auto& f : exporter.files)
      if (f.second->out) exportedFiles.push_back(f.second->path);
  };
  // record also runs on failure, so files opened before the error are still removed later; the
  // error is then rethrown.
  try {
    accept(exporter, ParamPtr(), true);
  } catch (...) {
    record();
    throw;
  }
  record();
}
