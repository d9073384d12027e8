/*
 * Reports the kinds of package source that can be added, either as an XML sources element or as a
 * text table of three left-aligned columns. The list comes from sourceTypes and depends on the
 * operating system family.
 */
#include "report/AddSourceTypesReporter.h"

#include <tinyxml.h>

#include "foundation/Opsys.h"
#include "report/TextColumns.h"

AddSourceTypesReporter::AddSourceTypesReporter(int32_t status, const std::string& message, const char* errorClass)
    : Reporter(status, message, errorClass) {}

AddSourceTypesReporter::~AddSourceTypesReporter() = default;

std::vector<AddSourceTypesReporter::SourceType> AddSourceTypesReporter::sourceTypes() {
  // On the Debian family the list is empty, so the XML element has no source children and the
  // table shows only its heading line.
  if (Opsys().isDebianFamily()) return {};
  // The urlType value 0 is shown as "network" and any other value as "local"; so repomd is network
  // with authentication possible, and directory is local without it.
  return {{"repomd", 0, true}, {"directory", 1, false}};
}

std::ostream& AddSourceTypesReporter::put(std::ostream& out) const {
  const std::vector<SourceType> types = sourceTypes();
  auto urlWord = [](const SourceType& t) { return t.urlType == 0 ? "network" : "local"; };
  auto authWord = [](const SourceType& t) { return t.authPossible ? "possible" : "impossible"; };
  if (xmlOutput) {
    TiXmlElement sources("sources");
    for (const SourceType& t : types) {
      TiXmlElement source("source");
      source.SetAttribute("type", t.type);
      source.SetAttribute("url_type", urlWord(t));
      source.SetAttribute("auth", authWord(t));
      sources.InsertEndChild(source);
    }
    return putXml(out, &sources);
  }
  out << columns::left("Typename", 16) << columns::left("Type of URL", 16) << columns::left("Authentification", 20)
      << "\n";
  for (const SourceType& t : types)
    out << columns::left(t.type, 16) << columns::left(urlWord(t), 16) << columns::left(authWord(t), 20) << "\n";
  return out;
}
