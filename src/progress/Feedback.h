#pragma once
// The user's consent to sending error reports, kept as marker files so that it
// is shared by every later run, and the two flags of this run that decide
// whether a report may go out at all.

#include <string>

class Feedback {
 public:
  enum State { GIVEN = 0, REFUSED = 1, UNDECIDED = 2 };

  // The directory of the consent, product and group id files ("/var/vellacore").
  static std::string baseDirectory;

  // Whether the loaded catalogue allows error reports.
  static void set_allowed(bool allowed);
  static bool is_allowed();
  // Makes an undecided consent count as given (the command-line mode); never undone.
  static void set_default_consent();

  // Stores the consent in the marker files; file failures raise their keyed errors.
  static void set_enabled(bool given);
  // Read from the marker files on every call: refused wins over given.
  static int get_state();
  static bool is_undecided() { return get_state() == UNDECIDED; }
  static bool is_enabled() { return get_state() == GIVEN; }
  // Whether an error report may be sent now.
  static bool should_send();

  // The product the reports are about: the stored key, or "korvu".
  static std::string get_product();
  // Store the product key or the group id exactly as given; failures raise keyed errors.
  static void set_product(const std::string& product);
  static void set_group_id(const std::string& groupId);

  static std::string enabledPath() { return baseDirectory + "/feedback-enabled"; }
  static std::string disabledPath() { return baseDirectory + "/feedback-disabled"; }
  static std::string productPath() { return baseDirectory + "/feedback-product"; }
  static std::string groupIdPath() { return baseDirectory + "/feedback-group-id"; }
};
