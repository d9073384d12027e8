#pragma once
// The installation source in one normalised text: a local source is a plain
// path (absolute when it exists), a network source keeps its scheme; both end
// in "/" when they name a directory.  Classified once, when the setting is read.

#include <string>

class SourceUrl {
 public:
  SourceUrl() = default;
  SourceUrl(const std::string& location);  // NOLINT: stands wherever a string does
  SourceUrl(const char* location) : SourceUrl(std::string(location ? location : "")) {}

  operator const std::string&() const { return url_; }
  const std::string& str() const { return url_; }
  const char* c_str() const { return url_.c_str(); }
  bool empty() const { return url_.empty(); }

  // Local sources begin with "/".
  static bool isAbsolutePath(const std::string& text);
  // The text up to and including the last "/"; "/" when there is none.
  static std::string parentPath(const std::string& text);
  // The text after the last "/".
  static std::string lastComponent(const std::string& text);
  // A "file:" URL (the scheme in either case): "file:/PATH", "file:///PATH"
  // and "file://localhost/PATH" name PATH on this server, which PATH receives
  // with its "%XX" escapes decoded.  False for any other text.  A file URL
  // naming another host is the user's error (err_source_file_host).
  static bool fileUrlPath(const std::string& text, std::string& path);
  // A local path as the path of a "file:" URL: every byte but letters,
  // digits, "-._~" and "/" as "%XX", which fileUrlPath and the package
  // managers decode again.  Unescaped, a blank would end the address in a
  // sources line or split a list of addresses, a "#" would start a fragment
  // and a "%" of the path would be read as the start of an escape.
  static std::string escapedFilePath(const std::string& path);
  // Every byte but letters, digits, "-._~" and those in alsoKept as "%XX"
  // (a query value with none kept, a path with "/" kept).
  static std::string percentEscaped(const std::string& text, const char* alsoKept = "");
  // "%XX" escapes decoded; a "%" without two hexadecimal digits after it,
  // and "%00" (no path or password holds a NUL), stay as they are.
  static std::string percentDecoded(const std::string& text);

  static void normaliseLocal(std::string& text);
  static void normaliseNetwork(std::string& text);

 private:
  std::string url_;
};

inline bool operator==(const SourceUrl& a, const SourceUrl& b) { return a.str() == b.str(); }
inline bool operator!=(const SourceUrl& a, const SourceUrl& b) { return !(a == b); }

// The text with the user information of every URL in it ("scheme://user:pass@host")
// replaced by "***": for reports and for log lines that show source URLs.
std::string maskUrlUserinfo(const std::string& text);
