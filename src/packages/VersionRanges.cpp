/*
 * Sorts the named dependencies of one name into three groups: unversioned members, wild members
 * whose version or release ends in a separator, and kinds keyed by relation and by whether a
 * release is present. Each kind is sorted once by epoch, version and release. A look-up cuts each
 * kind's order into the members below, equal to and above the probe with two partition_point
 * searches, and DependencyLogical::meets judges each region as a whole. runEnd and
 * unversionedOther let metOutside find another owner name by looking only at the first member of a
 * region.
 */
#include "packages/VersionRanges.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "packages/Package.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAlnum(char c) { return isDigit(c) || isAlpha(c); }

// One segment of a version text: its kind (0 the end, 1 letters, 2 digits)
// and its characters (digits without leading zeros).
struct Segment {
  int kind;
  std::string_view text;
};

// Skips separators and returns the next run; digits lose their leading zeros, so "000" is a digit
// segment with empty text and equals "0".
Segment nextSegment(const char*& at) {
  while (*at && !isAlnum(*at)) ++at;
  if (!*at) return {0, {}};
  const char* begin = at;
  if (isDigit(*at)) {
    while (isDigit(*at)) ++at;
    while (begin < at && *begin == '0') ++begin;
    return {2, std::string_view(begin, static_cast<size_t>(at - begin))};
  }
  while (isAlpha(*at)) ++at;
  return {1, std::string_view(begin, static_cast<size_t>(at - begin))};
}

// A member without an epoch sorts together with those of epoch 0.
uint64_t epochOf(const Version& v) { return v.hasEpoch ? v.epoch : 0; }

const char* ownerName(const DependencyLogical* d) { return d->getOwner()->getName(); }

}  // namespace

// Segment kinds rank the end below letters and letters below digits, so "1" < "1a" < "1.1"; digit
// texts of equal length without leading zeros compare by bytes, which is the same as by value.
int VersionRanges::orderOf(const char* a, const char* b) {
  for (;;) {
    const Segment x = nextSegment(a);
    const Segment y = nextSegment(b);
    if (x.kind != y.kind) return x.kind < y.kind ? -1 : 1;
    if (x.kind == 0) return 0;
    if (x.kind == 2 && x.text.size() != y.text.size()) return x.text.size() < y.text.size() ? -1 : 1;
    const int r = x.text.compare(y.text);
    if (r) return r < 0 ? -1 : 1;
  }
}

bool VersionRanges::endsInSeparator(const char* text) {
  if (!*text) return false;
  const size_t n = std::char_traits<char>::length(text);
  return !isAlnum(text[n - 1]);
}

VersionRanges::VersionRanges(Side side, std::vector<const DependencyLogical*> list)
    : side(side), members(std::move(list)) {
  for (uint32_t place = 0; place < members.size(); ++place) {
    const DependencyLogical* d = members[place];
    const Version* v = d->getVersion();
    if (!v) {
      unversioned.push_back(place);
      continue;
    }
    if (endsInSeparator(v->version.c_str()) || endsInSeparator(v->release.c_str())) {
      wild.push_back(place);
      continue;
    }
    const DependencyLogical::Relation relation = d->getRelation();
    // "= 1.0" and "= 1.0-2" land in different kinds, so a kind compares releases only when every
    // one of its members has a release.
    const bool release = !v->release.empty();
    auto kind = std::find_if(kinds.begin(), kinds.end(),
                             [&](const Kind& k) { return k.relation == relation && k.release == release; });
    if (kind == kinds.end()) kind = kinds.insert(kinds.end(), Kind{relation, release, {}, {}});
    kind->order.push_back(place);
  }
  unversionedOther = static_cast<uint32_t>(unversioned.size());
  // Owner names compare as pointers, so only the same pooled text counts as one name; owners A, A,
  // B give unversionedOther 2.
  for (uint32_t i = 1; i < unversioned.size(); ++i) {
    if (ownerName(members[unversioned[i]]) != ownerName(members[unversioned[0]])) {
      unversionedOther = i;
      break;
    }
  }
  for (Kind& kind : kinds) {
    // orderOf compares segment lists lexicographically and ties fall to the place, so this is a
    // strict weak order that std::sort may use.
    auto less = [&](uint32_t a, uint32_t b) {
      const Version& x = *members[a]->getVersion();
      const Version& y = *members[b]->getVersion();
      if (epochOf(x) != epochOf(y)) return epochOf(x) < epochOf(y);
      if (int o = orderOf(x.version.c_str(), y.version.c_str())) return o < 0;
      if (kind.release)
        if (int o = orderOf(x.release.c_str(), y.release.c_str())) return o < 0;
      return a < b;
    };
    std::sort(kind.order.begin(), kind.order.end(), less);
    const size_t n = kind.order.size();
    kind.runEnd.resize(n);
    // runEnd[i] is one past the last position of the same-owner run that holds i: owners A, A, B
    // give 2, 2, 3.
    for (size_t i = n; i-- > 0;) {
      const bool sameAsNext = i + 1 < n && ownerName(members[kind.order[i]]) == ownerName(members[kind.order[i + 1]]);
      kind.runEnd[i] = sameAsNext ? kind.runEnd[i + 1] : static_cast<uint32_t>(i + 1);
    }
    kind.order.shrink_to_fit();
  }
}

template <class F>
void VersionRanges::forEachRange(const DependencyLogical& probe, const F& f) const {
  const Version& pv = *probe.getVersion();
  for (const Kind& kind : kinds) {
    const size_t n = kind.order.size();
    // How the dependency's version stands to the provide's, for a member.
    auto order = [&](uint32_t place) {
      const Version& mv = *members[place]->getVersion();
      return side == PROVIDES ? DependencyLogical::compareVersions(pv, mv)
                              : DependencyLogical::compareVersions(mv, pv);
    };
    DependencyLogical::Relation r = probe.getRelation(), q = kind.relation;
    // After the swap, r is the dependency's relation and q the provide's, whichever side the probe
    // is on.
    if (side == DEPENDENCIES) std::swap(r, q);
    // Along the order the comparison falls (provides: the probe is the
    // dependency) or rises (dependencies): three regions, below, equal, above.
    const auto begin = kind.order.begin(), end = kind.order.end();
    size_t first, second;
    if (side == PROVIDES) {
      // Members ascend, so the probe, here the dependency, is newer than a prefix, then equal,
      // then older; partition_point relies on its predicate being true first and false after.
      first = static_cast<size_t>(std::partition_point(begin, end, [&](uint32_t p) { return order(p) > 0; }) - begin);
      second = static_cast<size_t>(std::partition_point(begin + first, end, [&](uint32_t p) { return order(p) >= 0; }) - begin);
    } else {
      first = static_cast<size_t>(std::partition_point(begin, end, [&](uint32_t p) { return order(p) < 0; }) - begin);
      second = static_cast<size_t>(std::partition_point(begin + first, end, [&](uint32_t p) { return order(p) <= 0; }) - begin);
    }
    // lowSign is the comparison's sign in the first region; meets decides a whole region at once
    // from the relation pair and that sign.
    const int lowSign = side == PROVIDES ? 1 : -1;
    if (first > 0 && DependencyLogical::meets(r, q, lowSign)) f(kind, 0, first);
    if (second > first && DependencyLogical::meets(r, q, 0)) f(kind, first, second);
    if (n > second && DependencyLogical::meets(r, q, -lowSign)) f(kind, second, n);
  }
}

bool VersionRanges::meetsWild(const DependencyLogical& probe, uint32_t place) const {
  return side == PROVIDES ? probe.isResolvedBy(members[place]) : members[place]->isResolvedBy(&probe);
}

void VersionRanges::matches(const DependencyLogical& probe, std::vector<uint32_t>& places) const {
  places.clear();
  if (members.empty() || probe.getPooledName() != members[0]->getPooledName()) return;
  if (!probe.getVersion()) {
    for (uint32_t place = 0; place < members.size(); ++place) places.push_back(place);
    return;
  }
  places.insert(places.end(), unversioned.begin(), unversioned.end());
  for (const uint32_t place : wild)
    if (meetsWild(probe, place)) places.push_back(place);
  forEachRange(probe, [&](const Kind& kind, size_t b, size_t e) {
    places.insert(places.end(), kind.order.begin() + b, kind.order.begin() + e);
  });
  // Each place sits in exactly one of unversioned, wild or a single kind, so the sorted result has
  // no repeats.
  std::sort(places.begin(), places.end());
}

bool VersionRanges::metOutside(const DependencyLogical& probe, const char* name) const {
  if (members.empty() || probe.getPooledName() != members[0]->getPooledName()) return false;
  const bool all = !probe.getVersion();
  // Unversioned members meet any probe, so one owned under another name settles it: either the
  // first is not name, or a later one differs from the first, which is then name.
  if (!unversioned.empty() &&
      (ownerName(members[unversioned[0]]) != name || unversionedOther < unversioned.size()))
    return true;
  for (const uint32_t place : wild)
    if (ownerName(members[place]) != name && (all || meetsWild(probe, place))) return true;
  // A kind is never empty; it holds another owner when its first member is not owned by name or
  // its first run stops before the kind's end.
  if (all) {
    for (const Kind& kind : kinds)
      if (ownerName(members[kind.order[0]]) != name || kind.runEnd[0] < kind.order.size()) return true;
    return false;
  }
  bool found = false;
  forEachRange(probe, [&](const Kind& kind, size_t b, size_t e) {
    // runEnd[b] < e means the region holds an owner different from the one at b, so at least one
    // of the two is not name.
    if (!found) found = ownerName(members[kind.order[b]]) != name || kind.runEnd[b] < e;
  });
  return found;
}
