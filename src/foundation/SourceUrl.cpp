#include "foundation/SourceUrl.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/SysUtils.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.compare(0, strlen(prefix), prefix) == 0; }

// "scheme://" at the start: letters, then letters, digits, "+", "-" or ".".
bool hasScheme(const std::string& text) {
  const size_t sep = text.find("://");
  if (sep == std::string::npos || sep == 0 || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  for (size_t i = 1; i < sep; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

// Whether the path names something here; a probe that fails (a directory
// this user may not search, a name too long) means "no".
bool existsHere(const std::string& path) {
  std::error_code failure;
  const std::filesystem::file_status status = std::filesystem::status(path, failure);
  return !failure && std::filesystem::exists(status);
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string currentDirectory() {
  char buf[PATH_MAX];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

}  // namespace

SourceUrl::SourceUrl(const std::string& location) : url_(location) {
  Log(Log::LEVEL_INFO, true) << "SourceUrl: original source url is " << maskUrlUserinfo(location);
  if (url_.empty()) return;
  std::string path;
  if (fileUrlPath(url_, path)) {
    url_ = path;
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceUrl: process as local source, 'file://' proto specified.";
    normaliseLocal(url_);
  } else if (startsWith(url_, "http://") || startsWith(url_, "ftp://")) {
    Log(Log::LEVEL_DEBUG, true)
        << "DEBUG: SourceUrl: process as network source, 'http://' or 'ftp://' proto specified.";
    normaliseNetwork(url_);
  } else if (url_[0] == '/') {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceUrl: process as local, '/' at begin is unix path.";
    normaliseLocal(url_);
  } else if (url_.size() > 2 && url_[1] == ':' && url_[2] == '\\') {
    Log(Log::LEVEL_DEBUG, true)
        << "DEBUG: SourceUrl: process as local, <drive> letter and ':\\' at begin, seems windows path.";
    normaliseLocal(url_);
  } else if (!hasScheme(url_) && existsHere(url_)) {
    // An address with a scheme (https://, ftp://...) is never read as a
    // path below the current directory.
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceUrl: process as local because 'url' exist in filesystem.";
    normaliseLocal(url_);
  } else {
    Log(Log::LEVEL_DEBUG, true) << "DEBUG: SourceUrl: process as network with hope on success.";
    normaliseNetwork(url_);
  }
  Log(Log::LEVEL_INFO, true) << "SourceUrl: fixed url is " << maskUrlUserinfo(url_);
}

bool SourceUrl::isAbsolutePath(const std::string& text) { return !text.empty() && text[0] == '/'; }

std::string SourceUrl::parentPath(const std::string& text) { return fileops::parent(text) + "/"; }

std::string SourceUrl::lastComponent(const std::string& text) { return fileops::leaf(text); }

bool SourceUrl::fileUrlPath(const std::string& text, std::string& path) {
  if (text.size() < 5 || !sameIgnoringCase(text.substr(0, 5), "file:")) return false;
  std::string rest = text.substr(5);
  if (rest.compare(0, 2, "//") == 0) {
    // "file://AUTHORITY/PATH": only this server, by no name or as localhost.
    const size_t end = rest.find('/', 2);
    const std::string authority = rest.substr(2, end == std::string::npos ? std::string::npos : end - 2);
    if (!authority.empty() && !sameIgnoringCase(authority, "localhost")) {
      const size_t at = authority.rfind('@');
      const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
      Log(Log::LEVEL_NOTABLE, true) << "The file URL " << maskUrlUserinfo(text) << " names the host '" << host
                                    << "', not this server";
      throw error(error::CLASS_USER, 1, 1, 2)
          << (formatMessage("err_source_file_host") % maskUrlUserinfo(text) % host).str();
    }
    rest = end == std::string::npos ? std::string() : rest.substr(end);
  }
  path = SourceUrl::percentDecoded(rest);
  return true;
}

std::string SourceUrl::percentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      const char c = static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      if (c != '\0') {
        out += c;
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string SourceUrl::escapedFilePath(const std::string& path) { return percentEscaped(path, "/"); }

std::string SourceUrl::percentEscaped(const std::string& text, const char* alsoKept) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || (c != 0 && std::strchr(alsoKept, c))) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

void SourceUrl::normaliseLocal(std::string& text) {
  if (!existsHere(text)) return;
  if (text[0] != '/') text = currentDirectory() + "/" + text;
  if (fileops::is_directory(text)) text = fileops::append_if_missing(text, '/');
}

void SourceUrl::normaliseNetwork(std::string& text) {
  std::string::size_type sep = text.find("://");
  if (sep == std::string::npos) {
    text = "http://" + text;
    sep = 4;
  }
  if (sep + 3 == text.size()) {
    text.clear();
    return;
  }
  if (text.find('/', sep + 3) != std::string::npos && endsWith(text, ".inf3")) return;
  text = fileops::append_if_missing(text, '/');
}

