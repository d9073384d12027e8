#pragma once
// The advanced-settings page: shows where packages come from, where downloads
// go, the proxy and the download retries, and how to change them.  It never
// goes forward: back to the releases page, or, with `quitOnly` (shown after a
// failure that ends the run), only quit.

#include <string>

#include "foundation/Downloader.h"
#include "textui/Dialog.h"

class DlgAdvSettings : public Dialog {
 public:
  DlgAdvSettings(const std::string& source, const std::string& targetDir, const Downloader::Proxy& proxy)
      : source(source), targetDir(targetDir), proxy(proxy) {}
  std::string source;  // a URL or an absolute path
  std::string targetDir;
  Downloader::Proxy proxy;
  bool quitOnly = false;
};
