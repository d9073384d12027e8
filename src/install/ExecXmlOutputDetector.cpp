/*
 * Builds property detectors from XML and runs them. createDetector accepts only the
 * "read-exec-xml-output" tag; detectValue tries each child of the holder until one reports found;
 * ExecXmlOutputDetector::detect runs the command, parses its output as XML and reads one attribute
 * of the root element. Any failure inside detect is logged at debug level and reads as not found.
 */
#include "install/ExecXmlOutputDetector.h"

#include <exception>
#include <sstream>

#include "foundation/ExecuteCommand.h"
#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/TerminationRequest.h"
#include "foundation/error.h"

namespace Detecting {

std::shared_ptr<Detector> createDetector(const xmlbind::Element& element) {
  if (!element.valid()) throw xmlbind::err(0, "no element pointer");
  const std::string name = element.tag();
  if (name != "read-exec-xml-output")
    throw error(error::CLASS_INTERNAL, 1, 1, 3) << MessageFormat("Unknown detection type '%s' has been occured") % name;
  const std::string commandLine = xmlbind::getAttribute(element, "command-line");
  const std::string valueAttr = xmlbind::getAttribute(element, "value-attr");
  return std::make_shared<ExecXmlOutputDetector>(commandLine, valueAttr);
}

std::string detectValue(const xmlbind::Element& holder, bool& found) {
  // found is false on every path that returns no value, an empty holder included.
  found = false;
  if (!holder.valid()) throw xmlbind::err(0, "no element pointer");
  for (TiXmlElement* e = holder.element->FirstChildElement(); e; e = e->NextSiblingElement()) {
    // A child of another tag throws from createDetector and ends the search; failures inside
    // detect only move on to the next child.
    std::string value = createDetector(xmlbind::Element(e))->detect(found);
    if (found) return value;
  }
  return std::string();
}

std::string ExecXmlOutputDetector::detect(bool& found) {
  found = false;
  std::ostringstream out;
  auto failed = [&](const std::string& why) {
    Log(Log::LEVEL_DEBUG, true) << "Execution of " << commandLine << " failed: " << why << ". Output: " << out.str();
  };
  try {
    executeCommand(commandLine, false, true, &out, nullptr);
    TiXmlDocument document;
    // Nesting is checked before Parse, so deeply nested output is refused with an xmlbind error
    // that the handlers below log.
    if (const xmlbind::NestingFault deep = xmlbind::findDeepNesting(out.str())) throw xmlbind::deepNestingError(deep);
    document.Parse(out.str().c_str());
    TiXmlElement* root = document.RootElement();
    if (!root) throw error(error::CLASS_NONE, 0, 0, 0) << "no XML root node in output";
    std::string value = xmlbind::Element(root).attr(valueAttr);
    // An empty attribute counts as not found, the same as a missing one.
    found = !value.empty();
    return value;
  } catch (const error& e) {
    passCancellation();
    std::string text = e.text();
    // The final line feed is dropped so the log line does not break before ". Output:".
    if (!text.empty() && text.back() == '\n') text.pop_back();
    failed(text);
  } catch (const xmlbind::err& e) {
    failed(e.text);
  } catch (const std::exception& e) {
    failed(e.what());
  } catch (...) {
    passCancellation();
    failed("unexpected error");
  }
  return std::string();
}

}  // namespace Detecting
