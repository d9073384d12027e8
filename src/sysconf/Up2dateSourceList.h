#pragma once
// up2date's source list ("/etc/sysconfig/rhn/sources") for the length of a
// run: the product's channels are appended below a two-line comment, after a
// copy of the list was kept as "sources.kwback"; restoring puts the copy back,
// or removes the list when the run created it.
//
// A backup left by an interrupted run is put back when the next run starts
// (takeBackLeftover); the list it replaces is first moved aside under a dated
// name ("sources.replaced-YYYYMMDD-HHMMSS"), so nothing the administrator
// wrote in between is lost.

#include <string>
#include <vector>

class SourceKorvu;
class SourceManager;

class Up2dateSourceList {
 public:
  static const char* const listPath;    // "/etc/sysconfig/rhn/sources"
  static const char* const backupPath;  // "/etc/sysconfig/rhn/sources.kwback"

  // "dist" for 'b', "thirdparty" for 't', "unkn" for any other kind.
  static std::string kindWord(int kind);
  // The channel line of one product source: "dir" when the catalogue source is
  // a local path, else "yum"; the label "<release>-<kind word>-rpms"; the
  // source's location (fetcher base and relative path); trimmed.  A local
  // directory whose path is not one word of the list (a blank, a control
  // character) is a "yum" channel of its escaped "file://" URL instead.
  static std::string lineOf(const std::string& sourceUrl, const SourceKorvu& source);
  // The lines of every product source of the manager except update sources, in order.
  static std::vector<std::string> linesOf(const std::string& sourceUrl, const SourceManager& manager);

  // Keeps a copy of the list (when there is one) and appends the lines it does
  // not hold yet (compared trimmed) in one block.  Raises `error` (class 4).
  void backupAndAppend(const std::vector<std::string>& lines);
  // Puts the copy back; without one, removes a list this object created.
  void restore();
  // A leftover copy of an earlier run replaces the list; the list found is
  // kept under its dated name (logged).  Nothing happens without a copy.
  static void takeBackLeftover();
  // What a killed run left: takeBackLeftover, or without a copy the list
  // such a run created (it begins with the run's comment) is removed.
  // Never raises.
  static void removeLeftovers();

  bool createdList() const { return created; }

 private:
  bool created = false;
};
