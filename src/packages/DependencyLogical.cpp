/*
 * Parses named dependencies and checks them against provides. The text constructor splits "name OP
 * version". It keeps the pooled name and one word that packs a pointer to a process-wide Version
 * with the relation in its low three bits. pooledVersion holds one Version per distinct text
 * behind a mutex. metBy and isEqual first compare names as pooled pointers. compareVersions then
 * orders the two versions, and meets decides from both relations and that order.
 */
#include "packages/DependencyLogical.h"

#include <mutex>
#include <cstdint>
#include <vector>

#include "foundation/Log.h"
#include "foundation/StringPool.h"
#include "foundation/error.h"
#include "packages/Package.h"

namespace {

// Interned on the first call only; a dependency built from text holds this name until parse sets
// the real one.
const char* emptyName() {
  static const char* const empty = StringPool::intern("");
  return empty;
}

}  // namespace

DependencyLogical::DependencyLogical(const std::string& text, Package* owner)
    : Dependency(owner), name(emptyName()) {
  if (text.empty()) {
    Log l(0, 1);
    l << "Error: empty data for dependency of package ";
    if (owner) {
      l << static_cast<const void*>(owner) << " " << *owner;
    } else {
      l << static_cast<const void*>(nullptr);
    }
    throw KW_INTERNAL_ERROR("DependencyLogical.cpp");
  }
  parse(text);
}

// Takes the already pooled name and packed word as they are, so nothing is parsed and no version
// is looked up.
DependencyLogical::DependencyLogical(const Parsed& parsed, Package* owner)
    : Dependency(owner), name(parsed.name), versionAndRelation(parsed.versionAndRelation) {}

// Used by clone; the copy shares the pooled name and the pooled version pointer.
DependencyLogical::DependencyLogical(const DependencyLogical& other)
    : Dependency(other.owner), name(other.name), versionAndRelation(other.versionAndRelation) {}

DependencyLogical::~DependencyLogical() = default;

// "name", or "name OP version".  The operator token is the last run of
// non-blanks before the last blank-separated word, and must end with '<', '='
// or '>'; anything else is all name ("foo bar").
void DependencyLogical::parse(const std::string& text) {
  // Worked example: "foo >= 1.2-3" has its last blank at 6 and the token ">=" at 4..5, so the name
  // is "foo", the version text is "1.2-3" and the relation is GE.
  const size_t n = text.size();
  auto wholeName = [&] {
    name = StringPool::intern(text.c_str());
    set(nullptr, NONE);
  };

  size_t space = n;  // the last blank, never the first character
  // The loop stops before index 0, so a blank in first place is never the separator.
  for (size_t i = n; i-- > 1;) {
    if (text[i] == ' ') {
      space = i;
      break;
    }
  }
  if (space == n) return wholeName();

  size_t tokenEnd = space;  // one past the operator token
  while (tokenEnd > 0 && text[tokenEnd - 1] == ' ') --tokenEnd;
  if (tokenEnd == 0) return wholeName();
  const char last = text[tokenEnd - 1];
  if (last != '<' && last != '=' && last != '>') return wholeName();

  size_t tokenStart = tokenEnd - 1;
  while (tokenStart > 0 && text[tokenStart - 1] != ' ') --tokenStart;
  // A text such as ">= 1" has no name before the operator and is kept whole as a name.
  if (tokenStart == 0) return wholeName();  // the operator starts the text: no name

  size_t nameEnd = tokenStart;
  while (nameEnd > 0 && text[nameEnd - 1] == ' ') --nameEnd;

  std::string token = text.substr(tokenStart, tokenEnd - tokenStart);
  std::string versionText = text.substr(space + 1);
  // Debian writes versioned provides as "foo (= 1.0)": the parentheses are
  // not part of the relation or the version.
  if (token[0] == '(') {
    token.erase(0, 1);
    if (!versionText.empty() && versionText.back() == ')') versionText.pop_back();
  }

  // A one-character token is read by that character; a longer one by its first character, so "<="
  // gives LE, ">=" gives GE and "==" gives EQ.
  Relation relation;
  if (token.size() == 1) {
    relation = last == '=' ? EQ : last == '<' ? LT : GT;
  } else if (token[0] == '<') {
    relation = LE;
  } else if (token[0] == '>') {
    relation = GE;
  } else {
    relation = EQ;
  }
  name = StringPool::intern(text.substr(0, nameEnd).c_str());
  const Version* made = pooledVersion(versionText, *this);
  // A version whose address has any of the three low bits set could not carry the relation next to
  // it.
  if (reinterpret_cast<uintptr_t>(made) & kRelationBits) throw KW_INTERNAL_ERROR("DependencyLogical.cpp");
  set(made, relation);
}

Version* DependencyLogical::createVersion(const std::string& text) const { return new Version(text); }

namespace {

std::mutex versionsMutex;
size_t versionsUsed = 0;

}  // namespace

// Read under the same mutex that guards the table, so the count matches the table's state.
size_t DependencyLogical::pooledVersions() {
  std::lock_guard<std::mutex> guard(versionsMutex);
  return versionsUsed;
}

// Interns the text before locking, then looks for its slot. On a miss it asks maker's
// createVersion, grows the table if needed and stores the pair. The first maker of a text decides
// the object that every later dependency with that text shares.
const Version* DependencyLogical::pooledVersion(const std::string& text, const DependencyLogical& maker) {
  // Keyed by the pooled text (equal texts are one pointer), in a flat table
  // with open addressing.
  struct Slot {
    const char* key = nullptr;
    const Version* version = nullptr;
  };
  std::mutex& mutex = versionsMutex;
  // Allocated once and never freed: 32768 slots to start, always a power of two, so the mask
  // works.
  static auto* slots = new std::vector<Slot>(size_t(1) << 15);
  size_t& used = versionsUsed;
  const char* key = StringPool::intern(text);
  std::lock_guard<std::mutex> guard(mutex);
  auto find = [](std::vector<Slot>& table, const char* k) -> Slot& {
    const size_t mask = table.size() - 1;
    // Pooled texts start at multiples of 4: the low bits carry nothing.
    for (size_t i = (reinterpret_cast<uintptr_t>(k) >> 2) * 0x9E3779B97F4A7C15ull >> 20 & mask;; i = (i + 1) & mask)
      if (!table[i].key || table[i].key == k) return table[i];
  };
  Slot& slot = find(*slots, key);
  if (slot.key) return slot.version;
  const Version* made = maker.createVersion(text);  // may throw: then nothing is pooled
  // Grows at three quarters full: with 32768 slots, an insert that finds 24576 used doubles the
  // table first.
  if ((used + 1) * 4 > slots->size() * 3) {
    std::vector<Slot> bigger(slots->size() * 2);
    for (const Slot& s : *slots)
      if (s.key) find(bigger, s.key) = s;
    slots->swap(bigger);
  }
  // Probed again because growing moved every slot, and the earlier slot reference points into the
  // old table.
  find(*slots, key) = {key, made};
  ++used;
  return made;
}

// Uses only the pooled name pointer, so dependencies on one name share a hash, as sameKey
// requires.
uint64_t DependencyLogical::hash() const {
  const uint64_t p = reinterpret_cast<uintptr_t>(name);
  return ((p << 21) | (p >> 11)) * 5;
}

bool DependencyLogical::sameKey(const Dependency* other) const {
  auto* o = asLogical(other);
  return o && o->name == name;
}

bool DependencyLogical::isEqual(const std::shared_ptr<Dependency>& other) const {
  auto* o = asLogical(other.get());
  if (!o || o->name != name || o->getRelation() != getRelation()) return false;
  const Version* version = getVersion();
  const Version* theirs = o->getVersion();
  if (!version || !theirs) return !version && !theirs;
  return *version == *theirs;
}

namespace {

bool oneOf(DependencyLogical::Relation r, std::initializer_list<DependencyLogical::Relation> set) {
  for (auto s : set)
    if (r == s) return true;
  return false;
}

}  // namespace

// Example: a dependency epoch of 2 against a provide without one gives 1 before the versions are
// looked at.
int DependencyLogical::compareVersions(const Version& rv, const Version& pv) {
  const uint64_t re = rv.hasEpoch ? rv.epoch : 0;
  const uint64_t pe = pv.hasEpoch ? pv.epoch : 0;
  if (rv.hasEpoch && pv.hasEpoch && re != pe) return re < pe ? -1 : 1;
  // Exactly one side has a non-zero epoch; an absent one counts as 0.
  if (re != pe) return re != 0 ? 1 : -1;
  int o = rv.compareVersion(&pv);
  // The release counts only when both sides have one: "1.0" against "1.0-2" compares equal.
  if (o == 0 && !rv.release.empty() && !pv.release.empty()) o = rv.compareRelease(&pv);
  return o;
}

// Example: dependency ">= 1" against provide "= 2" gives order -1, and GE is in {GT, GE}, so it is
// met. "< 1" against "= 2" is not met.
bool DependencyLogical::meets(Relation r, Relation q, int o) {
  if (o < 0) return oneOf(r, {GT, GE}) || oneOf(q, {LT, LE});
  if (o > 0) return oneOf(r, {LT, LE}) || oneOf(q, {GT, GE});
  return (oneOf(r, {EQ, LE, GE}) && oneOf(q, {EQ, LE, GE})) || (oneOf(r, {LT, LE}) && oneOf(q, {LT, LE})) ||
         (oneOf(r, {GT, GE}) && oneOf(q, {GT, GE}));
}


// getSelfProvide is not const because it makes and keeps the self provide on first use.
bool DependencyLogical::metByPackage(const Package& package) const {
  for (const auto& provide : package.getProvides())
    if (metBy(provide.get())) return true;
  // The implicit provide is tried also when the package has provides.
  return metBy(const_cast<Package&>(package).getSelfProvide().get());
}

std::shared_ptr<Dependency> DependencyLogical::clone() const {
  return std::shared_ptr<Dependency>(new DependencyLogical(*this));
}

// Prints only the name when there is no version, otherwise "name OP version".
std::ostream& DependencyLogical::print(std::ostream& out) const {
  out << name;
  const Version* version = getVersion();
  if (!version) return out;
  switch (getRelation()) {
    case EQ: out << " = "; break;
    case LT: out << " < "; break;
    case LE: out << " <= "; break;
    case GE: out << " >= "; break;
    case GT: out << " > "; break;
    default: throw KW_INTERNAL_ERROR("DependencyLogical.cpp");
  }
  return version->print(out);
}
