// Progress, log, examine results and product icons.

#include <algorithm>
#include <list>

#include "catalogue/BuildManager.h"
#include "catalogue/Release.h"
#include "common/checked_pointer.h"
#include "foundation/Log.h"
#include "foundation/TextUtils.h"
#include "install/ComponentsExamine.h"
#include "progress/ProductsProgress.h"
#include "webui/BackendProtocol.h"

namespace {

// Writes the progress, log, examine, icon and data answers and reads the matching page requests.
// productElement and stateName give the per-product element and status word both progress paths
// share; sendProgress takes the snapshot from ProductsProgress, and when that snapshot has no
// entries it lists the catalogue's selected releases instead. sendExamineResults sets status ok,
// and parseExamine then sets warning after it when the page does not ignore the warnings, so that
// order matters. sendData sends bytes as base64 text in lines of 76 characters.
TiXmlElement* productElement(const Release& release) {
  checked_pointer<Product> product(release.prod().get());
  TiXmlElement* p = new TiXmlElement("product");
  p->SetAttribute("id", product->id);
  p->SetAttribute("name", product->name);
  p->SetAttribute("action", release.getUpdateKind());
  p->SetAttribute("version", release.version.toString());
  p->SetAttribute("codename", release.codename);
  return p;
}

const char* stateName(int state) {
  switch (state) {
    case ReleaseProgress::NOT_STARTED:
      return "waiting";
    case ReleaseProgress::EXTERNAL_RUN:
      return "started";
    case ReleaseProgress::IN_PROGRESS:
      return "in_progress";
    case ReleaseProgress::COMPLETED:
      return "completed";
    case ReleaseProgress::FAILED:
      return "failed";
  }
  // An unknown state gives null; the caller then leaves out the status attribute and logs the
  // state.
  return nullptr;
}

}  // namespace

void BackendProtocol::sendProgress(const std::string& console, bool finished, bool success,
                                   BuildManager* catalogue) {
  std::list<ReleaseProgress> entries;
  // Failing to get a snapshot is an internal error, not an empty list.
  if (!ProductsProgress::get_instance_progress(entries)) throw internalError("BackendProtocol", 986);
  sendProgress(entries, console, finished, success, catalogue);
}

void BackendProtocol::sendProgress(const std::list<ReleaseProgress>& entries, const std::string& console,
                                   bool finished, bool success, BuildManager* catalogue) {
  // The list is owned here until the end, so an exception partway through frees it instead of
  // leaving a half-built tree.
  std::unique_ptr<TiXmlElement> products(new TiXmlElement("products"));
  if (!entries.empty()) {
    for (const ReleaseProgress& entry : entries) {
      checked_pointer<Release> release(entry.release.get());
      TiXmlElement* p = productElement(*release);
      TiXmlElement* progress = new TiXmlElement("progress");
      // Once the run has finished every product shows the overall outcome whatever its own state;
      // with success false an in_progress entry reads failed.
      const char* status = finished ? (success ? "completed" : "failed") : stateName(entry.state);
      if (status)
        progress->SetAttribute("status", status);
      else
        Log(Log::LEVEL_CONSOLE, true) << "ERROR: Internal error: product progress state=" << entry.state;
      progress->SetAttribute("percentage", entry.percent);
      p->LinkEndChild(progress);
      products->LinkEndChild(p);
    }
  } else {
    // With no progress entries, each selected release of the catalogue is shown at 0 percent.
    checked_pointer<BuildManager> manager(catalogue);
    for (const ReleasePtr& release : manager->releases) {
      if (!release || !release->selected) continue;
      TiXmlElement* p = productElement(*release);
      TiXmlElement* progress = new TiXmlElement("progress");
      progress->SetAttribute("percentage", 0);
      progress->SetAttribute("status", !finished ? "waiting" : success ? "completed" : "failed");
      p->LinkEndChild(progress);
      products->LinkEndChild(p);
    }
  }
  rootElement().LinkEndChild(products.release());
  TiXmlElement* c = new TiXmlElement("console");
  c->LinkEndChild(new TiXmlText(console));
  rootElement().LinkEndChild(c);
}

int64_t BackendProtocol::parseLogSize(const XmlCursor& request) {
  const std::string size = request.element.child("command").attribute("size");
  if (size.empty()) throw internalError("BackendProtocol", 1304);
  // A page asks for the tail of the log: nothing below 0, at most a megabyte.
  return std::min<int64_t>(std::max<int64_t>(parseNumber(size), 0), maxLogSize);
}

void BackendProtocol::sendLog(const std::string& text) {
  TiXmlElement* log = new TiXmlElement("log");
  log->LinkEndChild(new TiXmlText(text));
  rootElement().LinkEndChild(log);
}

void BackendProtocol::sendExamineResults(const ComponentsExamine& examiner) {
  setStatus("ok");
  TiXmlElement* examine = new TiXmlElement("examine");
  TiXmlElement* warnings = new TiXmlElement("warnings");
  examine->LinkEndChild(warnings);
  for (const ComponentsExamine::Result& r : examiner.preResults) {
    TiXmlElement* w = new TiXmlElement("warning");
    w->SetAttribute("name", r.name);
    TiXmlElement* output = new TiXmlElement("output");
    output->LinkEndChild(new TiXmlText(r.output));
    w->LinkEndChild(output);
    TiXmlElement* err = new TiXmlElement("error");
    err->LinkEndChild(new TiXmlText(r.errors));
    w->LinkEndChild(err);
    warnings->LinkEndChild(w);
  }
  rootElement().LinkEndChild(examine);
}

bool BackendProtocol::parseExamine(const XmlCursor& request, const ComponentsExamine& examiner) {
  XmlCursor examine = request;
  if (!examine.child("examine")) throw internalError("BackendProtocol", 1186);
  const bool ignore = examine.boolAttribute("ignore");
  if (!ignore) {
    sendExamineResults(examiner);
    // sendExamineResults set status ok, so this has to come after it for warning to stand.
    setStatus("warning");
  }
  // True means the page chose to go on past the warnings, and no results were sent.
  return ignore;
}

std::pair<std::string, bool> BackendProtocol::parseProductIconRequest(const XmlCursor& request) {
  const xmlbind::Element command = request.element.child("command");
  return {command.attribute("prod_id"), XmlCursor(command).boolAttribute("enabled")};
}

void BackendProtocol::sendData(const std::string& bytes) {
  if (bytes.empty()) throw internalError("BackendProtocol", 1333);
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Each 57 input bytes become 76 characters plus CRLF, 78 in all; the extra 80 covers the last
  // partial line and padding.
  text.reserve(bytes.size() / 57 * 78 + 80);
  size_t line = 0;
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    text += alphabet[v >> 18 & 63];
    text += alphabet[v >> 12 & 63];
    text += alphabet[v >> 6 & 63];
    text += alphabet[v & 63];
    line += 4;
    // A break follows every 19 groups, so an input of exactly 57 bytes ends with CRLF.
    if (line == 76) {
      text += "\r\n";
      line = 0;
    }
  }
  const size_t rest = bytes.size() - i;
  // One or two leftover bytes still give four characters, padded with "="; example: 4 bytes give
  // one full group, then two characters and "==", 8 in all.
  if (rest) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += alphabet[v >> 18 & 63];
    text += alphabet[v >> 12 & 63];
    text += rest == 2 ? alphabet[v >> 6 & 63] : '=';
    text += '=';
  }
  TiXmlElement* data = new TiXmlElement("data");
  data->SetAttribute("encoding", "base64");
  data->LinkEndChild(new TiXmlText(text));
  rootElement().LinkEndChild(data);
}
