/*
 * Reports another run's progress from the shared status segment. The text fields are copied out
 * under the segment's lock, and a finished run has its status server stopped. The stage and step
 * then go out either as a "progress" element inside the result document or as text lines after the
 * base report's own lines.
 */
#include "report/StatusReporter.h"

#include <tinyxml.h>

#include "progress/StatusServer.h"
#include "progress/StatusShm.h"
#include "progress/StatusShmData.h"

StatusReporter::StatusReporter(int32_t status, const std::string& message, const char* errorClass)
    : Reporter(status, message, errorClass) {}

StatusReporter::~StatusReporter() = default;

std::ostream& StatusReporter::put(std::ostream& out) const {
  StatusShm shm;  // holds the segment lock while the record is read
  const StatusShmData& d = *shm.data();
  auto field = [](const char* f, size_t size) { return fieldText(f, size); };
  const std::string stageTitle = field(d.stage_title, sizeof d.stage_title);
  const std::string stepTitle = field(d.step_title, sizeof d.step_title);
  const std::string errorText = field(d.error_text, sizeof d.error_text);
  // The server is stopped before anything is printed, in both forms, while the segment is still
  // locked.
  if (d.finished) stopStatusServer();

  if (xmlOutput) {
    TiXmlElement progress("progress");
    // The flags appear only when true, and the error element only for a failed run.
    if (d.finished) progress.SetAttribute("finished", "true");
    if (d.failed) {
      progress.SetAttribute("failed", "true");
      TiXmlElement error("error");
      error.InsertEndChild(TiXmlText(errorText));
      progress.InsertEndChild(error);
    }
    TiXmlElement stage("stage");
    stage.SetAttribute("stage", std::to_string(d.stage));
    stage.SetAttribute("stage_n", std::to_string(d.stage_n));
    stage.SetAttribute("id", field(d.stage_id, sizeof d.stage_id));
    stage.SetAttribute("title", stageTitle);
    progress.InsertEndChild(stage);
    TiXmlElement step("step");
    step.SetAttribute("step", std::to_string(d.step));
    step.SetAttribute("step_n", std::to_string(d.step_n));
    step.SetAttribute("id", field(d.step_id, sizeof d.step_id));
    step.SetAttribute("title", stepTitle);
    progress.InsertEndChild(step);
    return putXml(out, &progress);
  }
  Reporter::put(out) << "\n";
  if (d.finished) {
    if (d.failed)
      out << "Kitwright failed: " << errorText << "\n";
    else
      out << "Kitwright finished. \n";
    out << "\n";
  }
  // Stage 0 leaves out both progress lines; stage 2 of 5 gives "Overall progress: 2/5: - "
  // followed by the stage title.
  if (d.stage != 0) {
    out << "Overall progress: " << d.stage << "/" << d.stage_n << ": - " << stageTitle << "\n";
    out << "Current step: " << d.step << "/" << d.step_n << ": - " << stepTitle << "\n";
  }
  return out << std::flush;
}
