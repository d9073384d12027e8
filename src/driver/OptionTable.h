#pragma once
// The option tables of a command's help.  They are laid out as the option
// library lays out an options description (the caption line, the option
// column, descriptions wrapped beside it), but measured in display columns:
// a Chinese, Japanese or Korean character takes two columns, and a line is
// never cut inside a character, so the help stays valid UTF-8 and within the
// terminal's width in every language.

#include <ostream>
#include <string>
#include <vector>

#include <boost/program_options.hpp>
#include <boost/shared_ptr.hpp>

// An options description that remembers its caption and line length, which
// the library keeps to itself.
struct OptionGroup : boost::program_options::options_description {
  OptionGroup(const std::string& caption, unsigned lineLength)
      : boost::program_options::options_description(caption, lineLength, 40), caption(caption), lineLength(lineLength) {}
  std::string caption;
  unsigned lineLength;
};

class OptionTable {
 public:
  // Adds a group's options under its caption ("" for none).
  void add(const std::string& caption, unsigned lineLength, const boost::program_options::options_description& group);
  // Every group, each after an empty line; `firstColumn` is the width of the
  // option column shared by all groups (the options description's own).
  void print(std::ostream& os, unsigned firstColumn) const;

 private:
  struct Group {
    std::string caption;
    unsigned lineLength;
    std::vector<boost::shared_ptr<boost::program_options::option_description>> options;
  };
  std::vector<Group> groups_;
};
