// Reports package downloads to the status segment and the products' progress.

#include "install/PackageDownloadProgress.h"

#include "messages/Messages.h"
#include "progress/ProductsProgress.h"
#include "progress/Progress.h"

// Builds a report whose three callbacks are stateless lambdas; each call opens its own Progress()
// instead of sharing one.
Repository::DownloadReport packageDownloadProgress() {
  Repository::DownloadReport report;
  report.started = [](int count) { Progress().stage(PROGRESS_DOWNLOAD, count); };
  report.fetching = [](const std::string& name) {
    Progress().step("download", Messages::getMessage("download_file") + name);
  };
  report.fetched = [](const std::string& name) {
    // When no products' progress instance exists, the fetched package simply goes unmarked.
    if (ProductsProgress* products = ProductsProgress::instance())
      products->set_progress(ProductsProgress::STAGE_DOWNLOADED, name);
  };
  return report;
}
