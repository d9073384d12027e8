/*
 * Implements the setting types: the base class stores a text only after the subclass's validate
 * accepts it, records the last text offered and whether it passed, and resolves defaults through
 * the current ParamManager so a default can refer to other settings. Read-only status comes from
 * the install modes of the declaring components. A container counts as set only when its chosen
 * branch is filled. Each leaf type checks text with regular expressions, number parsing or
 * file-system lookups, and some leave a message that getErrorLabel appends.
 */
#include "components/Param.h"

#include <cstdint>
#include <cstdlib>

#include "components/KwComponent.h"
#include "components/ParamManager.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/Regexp.h"
#include "foundation/SysUtils.h"
#include "foundation/TextUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"
#include "messages/Messages.h"

namespace {

// Whether a pattern found in a value accepts it.  Anchored patterns stand
// for the whole value, which is one line: a value with a line break never
// passes them.
bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// Callers reach this inside a try that catches error, so a pattern Regexp cannot use becomes a
// refused value. An anchored pattern means one that starts with '^' or ends with '$', and an empty
// pattern is never anchored. For example, "^a$" against "a\nb" returns false before any Regexp is
// built.
bool valueMatches(const std::string& pattern, const std::string& text) {
  bool anchored = !pattern.empty() && (pattern.front() == '^' || pattern.back() == '$');
  if (anchored && hasLineBreak(text)) return false;
  return Regexp(pattern).match(text);
}

// A length bound: parseNumber's reading as an unsigned 32-bit count.
uint32_t lengthBound(const std::string& text) { return static_cast<uint32_t>(parseNumber(text)); }

}  // namespace

Param::Param(KwComponent* component, const std::string& id) : id(id), ownerComponents{component} {}

Param::~Param() = default;

// The read-only check runs before anything is recorded, so when it throws, lastGiven is left as it
// was. Otherwise the text is always recorded. A refusal keeps the previous value and set flag and
// clears only valid, so the last accepted value survives a bad entry.
bool Param::setValue(const std::string& text) {
  if (is_readonly()) {
    error e(3, 1, 1, 2);
    e << "Param::setValue: try to change read-only param";
    throw e;
  }
  lastGiven = text;
  if (validate(text)) {
    // storeValue may rewrite the text, so value can differ from lastGiven: a boolean given "Y"
    // stores "true", and a path given "/opt/app/" stores "/opt/app".
    storeValue(text);
    set = true;
    valid = true;
    return true;
  }
  valid = false;
  return false;
}

// isSet is virtual, so for a container it also requires the chosen branch to be filled. A
// container with its own value but an unset child falls back to its default here, or to "" when it
// has none.
std::string Param::getValue() const {
  if (isSet()) return value;
  if (hasDefault) return getDefault();
  return "";
}

std::string Param::getDefault() const {
  if (!hasDefault) {
    error e(3, 1, 1, 3);
    e << "Param::getDefault - default value is not set for opton " << id;
    throw e;
  }
  // Expansion works on a copy, so defaultValue keeps its bracketed references for the next call.
  // Without a registry the raw default is returned.
  std::string text = defaultValue;
  ParamManager* manager = ParamManager::current();
  if (manager) {
    // The guard marks this setting while expansion runs, so a reference that leads back to it
    // stays unexpanded instead of recursing without end.
    ParamManager::Expanding guard(this);
    manager->expandReferences(text);
  }
  return text;
}

void Param::setDefault(const std::string& text) {
  defaultValue = text;
  hasDefault = true;
}

void Param::setTexts(const std::string& n, const std::string& d, const std::string& e) {
  name = n;
  description = d;
  errorText = e;
}

// One owner in UPGRADABLE or INSTALLED mode is enough; with no owners the result is false. Every
// call writes a debug line.
bool Param::is_readonly() const {
  bool result = false;
  for (KwComponent* component : ownerComponents) {
    KwComponent::InstallMode mode = component->getInstallMode();
    if (mode == KwComponent::UPGRADABLE || mode == KwComponent::INSTALLED) {
      result = true;
      break;
    }
  }
  Log(Log::LEVEL_DEBUG, true) << "Param::is_readonly: " << id << " return " << (result ? "true" : "false");
  return result;
}

const std::vector<KwComponent*>& Param::getComponents() const {
  // Callers take front() of this list, so an empty list is raised as an internal error instead of
  // being returned.
  if (ownerComponents.empty()) throw KW_INTERNAL_ERROR("Param.h");
  return ownerComponents;
}

// True as soon as one owner is not to be installed; an empty owner list gives false.
bool Param::hasComponentNotToInstall() const {
  for (KwComponent* component : ownerComponents)
    if (!component->isToInstall()) return true;
  return false;
}

std::string Param::getErrorLabel() const {
  // Example: errorText "Bad folder" with errorMessage "not a directory" gives "Bad folder - not a
  // directory"; with no message it gives just "Bad folder".
  return errorMessage.empty() ? errorText : errorText + " - " + errorMessage;
}

bool Param::carriesValue() const {
  // The check is by dynamic type, so classes derived from ParamStatic or ParamHidden carry no
  // value either.
  return !dynamic_cast<const ParamStatic*>(this) && !dynamic_cast<const ParamHidden*>(this);
}

bool Param::isSecret() const { return behaviour == SECURE || dynamic_cast<const ParamPassword*>(this) != nullptr; }

std::string Param::shownValue(const std::string& text) const { return isSecret() ? "***" : text; }

// Without its own value the container is unset. A value that names no branch counts as set, for
// example a boolean set to "false" whose settings all sit under "true". Otherwise every setting in
// the chosen branch must be set, and nested containers are checked by the same virtual call.
bool SubParams::isSet() const {
  if (!set) return false;
  auto branch = branches.find(value);
  if (branch == branches.end()) return true;
  for (const ParamPtr& p : branch->second)
    if (!p->isSet()) return false;
  return true;
}

// The branch is created on first use. Settings keep their insertion order, and the same setting
// may be added twice.
void SubParams::addToBranch(const std::string& key, const ParamPtr& param) { branches[key].push_back(param); }

std::vector<ParamPtr> SubParams::getBranch(const std::string& key) const {
  Log(Log::LEVEL_DEBUG, true) << "DEBUG: SubParams::getBranch: br=" << key << ", param ID " << id;
  auto branch = branches.find(key);
  // An unknown key is an internal error, so callers take keys from getBranchKeys or test hasBranch
  // first. The pointer list is returned as a copy.
  if (branch == branches.end()) throw KW_INTERNAL_ERROR("Param.cpp");
  return branch->second;
}

std::vector<std::string> SubParams::getBranchKeys() const {
  std::vector<std::string> keys;
  for (const auto& b : branches) keys.push_back(b.first);
  return keys;
}

bool ParamBool::validate(const std::string& text) {
  std::string t = text;
  toLower(t);
  // Case-insensitive: "Yes" and "FALSE" pass, while "1" and "on" are refused.
  return t == "true" || t == "y" || t == "yes" || t == "false" || t == "n" || t == "no";
}

void ParamBool::storeValue(const std::string& text) {
  std::string t = text;
  toLower(t);
  // This runs only after validate has passed, so any text that is not a true spelling is a false
  // spelling. Storing the canonical "true" lets the value name the branch where create filed the
  // boolean's settings.
  value = (t == "true" || t == "y" || t == "yes") ? "true" : "false";
}

bool ParamEnum::validate(const std::string& text) {
  // The text must exactly match a choice id, case included; display names are not accepted.
  for (const auto& choice : choices)
    if (choice.first == text) return true;
  return false;
}

namespace {

// A root directory: a leading "/", but not "//" alone nor "//name" (a
// network name of two or more characters without a further "/").
bool hasRootDirectory(const std::string& path) {
  if (path.empty() || path[0] != '/') return false;
  if (path == "//") return false;
  // Example: "//srv" is refused, while "//srv/data", "//x" and "/opt" pass.
  if (path.size() >= 4 && path[1] == '/' && path[2] != '/' && path.find('/', 2) == std::string::npos)
    return false;
  return true;
}

}  // namespace

// The checks run in order and the first failure picks the message: not rooted, an existing
// non-directory, characters outside the pattern, and finally absence when mustExist is set.
// Clearing errorMessage first keeps a passing text from showing an earlier message.
bool ParamPath::validate(const std::string& text) {
  errorMessage = "";
  // The character class has no dot, so "/opt/app.1" is refused with the invalid-characters
  // message.
  static const char* const kPattern = "^/[[:alnum:]_[:blank:]()\\\\/-]+$";
  const char* key = nullptr;
  try {
    if (!hasRootDirectory(text)) {
      key = "param_path_not_full";
    } else if (fileops::exists(text) && !fileops::is_directory(text)) {
      key = "param_path_not_directory";
    } else if (!valueMatches(kPattern, text)) {
      Log(Log::LEVEL_DEBUG, true) << "DEBUG: The regular expression " << kPattern << " did not match the pattern "
                                  << text;
      key = "param_path_contains_invalid_characters";
    } else if (mustExist && !fileops::exists(text)) {
      key = "param_path_not_exists";
    }
  } catch (...) {
    key = "param_path_not_valid";
  }
  if (!key) return true;
  errorMessage = Messages::getMessage(key);
  return false;
}

void ParamPath::storeValue(const std::string& text) {
  std::string v = text;
  while (!v.empty() && v.back() == '/') v.pop_back();
  value = v;
}

bool ParamUrl::validate(const std::string& text) {
  if (hasLineBreak(text)) return false;
  try {
    return Regexp("\\w+://.+/.*").match(text);
  } catch (const error&) {
    return false;
  }
}

namespace {

// Each label is 1 to 63 characters and starts and ends with a letter or digit. At least two labels
// are needed, so "a.b" passes and a single label such as "localhost" does not.
const char* const kHostPattern =
    "^[A-Za-z0-9]([A-Za-z0-9\\-]{0,61}[A-Za-z0-9]){0,1}(\\.[A-Za-z0-9]([A-Za-z0-9\\-]{0,61}[A-Za-z0-9]){0,1}){1,}$";

// The checks shared by host and domain names; none of them sets a message.
// The label pattern's "\-" admits a backslash inside its brackets, which no
// name may hold.
bool nameRefused(const std::string& text) {
  return text.size() >= 256 || text == "localhost.rev" || endsWith(text, ".in-addr.arpa") || hasLineBreak(text) ||
         text.find('\\') != std::string::npos;
}

}  // namespace

bool ParamHostname::validate(const std::string& text) {
  if (nameRefused(text)) return false;
  try {
    // A text refused as a name may still pass as four dot-separated runs of digits.
    return valueMatches(kHostPattern, text) || Regexp("\\d+\\.\\d+\\.\\d+\\.\\d+").match(text);
  } catch (const error&) {
    return false;
  }
}

bool ParamDomain::validate(const std::string& text) {
  if (nameRefused(text)) return false;
  try {
    return valueMatches(kHostPattern, text);
  } catch (const error&) {
    return false;
  }
}

bool ParamInteger::validate(const std::string& text) {
  try {
    parseNumber(text);
    return true;
  } catch (const error&) {
    return false;
  }
}

bool ParamString::validate(const std::string& text) {
  try {
    // An empty bound means no bound. Lengths are counted in bytes, so with minLength "3" the text
    // "ab" is refused. A bound that parseNumber can't read raises, and every text is then refused.
    if (!minLength.empty() && text.size() < lengthBound(minLength)) return false;
    if (!maxLength.empty() && text.size() > lengthBound(maxLength)) return false;
    return regex.empty() || valueMatches(regex, text);
  } catch (const error&) {
    return false;
  }
}

bool ParamPassword::validate(const std::string& text) {
  errorMessage = "";
  try {
    // Same checks as ParamString, but each failure leaves its own message, which quotes the bound
    // text as given, for example "8".
    if (!minLength.empty() && text.size() < lengthBound(minLength)) {
      errorMessage = (formatMessage("param_password_too_short") % minLength).str();
      return false;
    }
    if (!maxLength.empty() && text.size() > lengthBound(maxLength)) {
      errorMessage = (formatMessage("param_password_too_long") % maxLength).str();
      return false;
    }
    if (regex.empty() || valueMatches(regex, text)) return true;
    errorMessage = Messages::getMessage("param_password_contains_invalid_characters");
    return false;
  } catch (const error&) {
    errorMessage = Messages::getMessage("param_password_validation_failed");
    return false;
  }
}

bool ParamFloat::validate(const std::string& text) {
  if (hasLineBreak(text)) return false;
  try {
    // Accepts shapes such as "1", "-2.5", ".5" and "3e8".
    if (!Regexp("[-+]?(\\d+(\\.\\d*)?|\\d*\\.\\d+)([eE][-+]?\\d+)?").match(text)) return false;
  } catch (const error&) {
    return false;
  }
  float number = std::strtof(text.c_str(), nullptr);
  // Bounds are read with strtof as well and compared as floats: with min "0.5", the text "0.25" is
  // refused.
  if (!min.empty() && number < std::strtof(min.c_str(), nullptr)) return false;
  if (!max.empty() && number > std::strtof(max.c_str(), nullptr)) return false;
  return true;
}

bool ParamEmail::validate(const std::string& text) {
  try {
    // Anchored, with exactly one '@' between two non-empty parts: "a@b" passes, while "a@b@c" and
    // "@b" do not.
    return valueMatches("^([^\\@]+){1}\\@([^\\@]+){1}$", text);
  } catch (const error&) {
    return false;
  }
}
