/*
 * Prints the run's additional package sources, either in XML as one source element per entry under
 * a sources root, or as a text table with a header row. Only type, priority and location are
 * written, and the priority appears as its decimal number.
 */
#include "report/AddSourcesReporter.h"

#include <tinyxml.h>

#include "report/TextColumns.h"

AddSourcesReporter::AddSourcesReporter(int32_t status, const std::string& message, const char* errorClass,
                                       checked_pointer<const std::list<Options::AdditionalSource>> sources)
    : Reporter(status, message, errorClass), sources_(sources) {}

AddSourcesReporter::~AddSourcesReporter() = default;

std::ostream& AddSourcesReporter::put(std::ostream& out) const {
  if (xmlOutput) {
    TiXmlElement sources("sources");
    for (const Options::AdditionalSource& s : *sources_) {
      TiXmlElement source("source");
      source.SetAttribute("type", s.type);
      source.SetAttribute("priority", std::to_string(s.priority));
      source.SetAttribute("url", s.url);
      sources.InsertEndChild(source);
    }
    return putXml(out, &sources);
  }
  // Header and rows use the same left-aligned 16-character columns, so each row lines up under its
  // heading.
  out << columns::left("Type", 16) << columns::left("Priority", 16) << columns::left("URL", 16) << "\n";
  for (const Options::AdditionalSource& s : *sources_)
    out << columns::left(s.type, 16) << columns::left(std::to_string(s.priority), 16) << columns::left(s.url, 16)
        << "\n";
  return out;
}
