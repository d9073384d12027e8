#pragma once
// A named sequence of install actions that the installer runs for a package at
// one of its install stages ("remove", ...).  Packages keep plain pointers to
// their sequences.

#include <string>

class ActionsSequence {
 public:
  explicit ActionsSequence(const std::string& sequence) : sequence(sequence) {}
  virtual ~ActionsSequence() = default;

  // The key by which a package's sequence is looked up.
  std::string getSequence() const { return sequence; }

 private:
  std::string sequence;
};
