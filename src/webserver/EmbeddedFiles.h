#pragma once
// Files carried inside the program (the page templates and the static files),
// named by their path below src/webserver ("templates/login.html",
// "static/css/style.css"; the script library is "static/js/prototype.js").

#include <cstddef>
#include <cstring>

struct EmbeddedFile {
  const char* name;
  const char* begin;
  const char* end;
  size_t size() const { return static_cast<size_t>(end - begin); }
};

const EmbeddedFile* embeddedFilesBegin();
const EmbeddedFile* embeddedFilesEnd();

// The file of that name; null when there is none.
inline const EmbeddedFile* findEmbeddedFile(const char* name) {
  for (const EmbeddedFile* f = embeddedFilesBegin(); f != embeddedFilesEnd(); ++f)
    if (std::strcmp(f->name, name) == 0) return f;
  return nullptr;
}
