/*
 * Prefixes two blanks to the line trimmed by trimWhitespace.
 */
#include "install/ExamineResultFormatter.h"

#include "foundation/SysUtils.h"

std::string ExamineResultFormatter::formatLine(const std::string& line) const { return "  " + trimWhitespace(line); }
