#pragma once
// The images, the style sheet and the scripts of the pages, served from fixed
// addresses to every browser (the login page needs them before any login):
// no session gate, no cookie, the query ignored.

#include <cstddef>

#include "webserver/WebServerLib.h"

struct StaticFile {
  const char* address;      // "/css/style.css"
  const char* contentType;  // "text/css"
};

// The served files in binding order; their bytes are the embedded files
// "static" + address.
const StaticFile* staticFilesBegin();
const StaticFile* staticFilesEnd();

void registerStaticFiles(WebServerContext* ctx);
