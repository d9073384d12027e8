/*
 * Serves the pages' images, style sheet and scripts from bytes embedded in the program.
 * registerStaticFiles binds each table entry to its own address and passes a pointer to that entry
 * along with it. On each request, serveStaticFile reads the entry back, finds the embedded bytes
 * under "static" plus the address, and picks the sender by content type. staticFilesBegin and
 * staticFilesEnd expose the same table as a range.
 */
#include "webserver/StaticFiles.h"

#include <string>

#include "webserver/EmbeddedFiles.h"
#include "webserver/PageResponse.h"

namespace {

// The table has static storage, so the entry pointers given to the server as user data stay valid
// for the whole run. Every content type listed is one of the four that serveStaticFile tells
// apart.
const StaticFile files[] = {
    {"/images/collapse.gif", "image/gif"},
    {"/images/dropdown-arrow-active.gif", "image/gif"},
    {"/images/dropdown-arrow.gif", "image/gif"},
    {"/images/expand.gif", "image/gif"},
    {"/images/indicator.gif", "image/gif"},
    {"/images/arr_collapse.png", "image/png"},
    {"/images/arr_expand.png", "image/png"},
    {"/images/att_small.png", "image/png"},
    {"/images/company_logo.png", "image/png"},
    {"/images/error.png", "image/png"},
    {"/images/header_add_remove_components_bg.png", "image/png"},
    {"/images/header_install_upgrade_product_bg.png", "image/png"},
    {"/images/header_login_bg.png", "image/png"},
    {"/images/header_main_bg.png", "image/png"},
    {"/images/header_repair_products_bg.png", "image/png"},
    {"/images/header_uninstall_patch_bg.png", "image/png"},
    {"/images/header_uninstall_product_bg.png", "image/png"},
    {"/images/header_update_components_bg.png", "image/png"},
    {"/images/icon_add_remove_components_bg.png", "image/png"},
    {"/images/icon_add_remove_components_disabled_bg.png", "image/png"},
    {"/images/icon_arrow.png", "image/png"},
    {"/images/icon_arrow_disabled_bg.png", "image/png"},
    {"/images/icon_default_bg.png", "image/png"},
    {"/images/icon_default_product.png", "image/png"},
    {"/images/icon_default_product_disabled.png", "image/png"},
    {"/images/icon_install_upgrade_product_bg.png", "image/png"},
    {"/images/icon_installed_bg.png", "image/png"},
    {"/images/icon_not_installed_bg.png", "image/png"},
    {"/images/icon_partly_installed_bg.png", "image/png"},
    {"/images/icon_tvxa.png", "image/png"},
    {"/images/icon_tvxb.png", "image/png"},
    {"/images/icon_repair_product_bg.png", "image/png"},
    {"/images/icon_uninstall_patch_bg.png", "image/png"},
    {"/images/icon_uninstall_product_bg.png", "image/png"},
    {"/images/icon_update_components_bg.png", "image/png"},
    {"/images/icon_updates_available_bg.png", "image/png"},
    {"/images/installed.png", "image/png"},
    {"/images/mixed.png", "image/png"},
    {"/images/not-installed.png", "image/png"},
    {"/images/ok.png", "image/png"},
    {"/css/style.css", "text/css"},
    {"/js/gui.js", "text/javascript"},
    {"/js/prototype.js", "text/javascript"},
    // The progress page's gauge.
    {"/images/gauge/begin-empty.gif", "image/gif"},
    {"/images/gauge/begin-filled.gif", "image/gif"},
    {"/images/gauge/empty.gif", "image/gif"},
    {"/images/gauge/fill.gif", "image/gif"},
    {"/images/gauge/end-empty.gif", "image/gif"},
    {"/images/gauge/end-filled.gif", "image/gif"},
};

void serveStaticFile(RequestArg* arg) {
  // user_data is the table entry that registerStaticFiles bound to this address.
  const auto* file = static_cast<const StaticFile*>(arg->user_data);
  // For "/css/style.css" the lookup name is "static/css/style.css".
  const EmbeddedFile* bytes = findEmbeddedFile((std::string("static") + file->address).c_str());
  const std::string type = file->contentType;
  // Without an embedded file, the answer is still sent with its content type, with an empty body
  // of size 0.
  const char* data = bytes ? bytes->begin : "";
  const size_t size = bytes ? bytes->size() : 0;
  // Only three types are named; every other one, here "text/javascript", goes to sendScript.
  if (type == "image/gif")
    sendGif(arg, data, size);
  else if (type == "image/png")
    sendPng(arg, data, size);
  else if (type == "text/css")
    sendCss(arg, data, size);
  else
    sendScript(arg, data, size);
}

}  // namespace

const StaticFile* staticFilesBegin() { return files; }
// The entry count is the array's size divided by one entry's size, so the end pointer is one past
// the last entry.
const StaticFile* staticFilesEnd() { return files + sizeof files / sizeof files[0]; }

void registerStaticFiles(WebServerContext* ctx) {
  // The const_cast only fits the server's non-const user-data parameter; serveStaticFile reads the
  // entry through a const pointer.
  for (const StaticFile& f : files) webServerRegisterUri(ctx, f.address, serveStaticFile, const_cast<StaticFile*>(&f));
}
