#pragma once
// One line of an examination script's report as the results text shows it:
// two blanks, then the line without surrounding white space.

#include <string>

class ExamineResultFormatter {
 public:
  virtual ~ExamineResultFormatter() = default;
  virtual std::string formatLine(const std::string& line) const;
};
