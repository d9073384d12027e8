#pragma once
// Runs a command whose standard output is an XML document and takes an
// attribute of the document's root element.

#include <string>

#include "install/Detector.h"

namespace Detecting {

class ExecXmlOutputDetector : public Detector {
 public:
  ExecXmlOutputDetector(const std::string& commandLine, const std::string& valueAttr)
      : commandLine(commandLine), valueAttr(valueAttr) {}
  // Any failure (exit code, no XML root) is logged at level 3 and finds nothing.
  std::string detect(bool& found) override;

  std::string commandLine;
  std::string valueAttr;
};

}  // namespace Detecting
