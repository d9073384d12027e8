#pragma once
// A temporary file under /tmp holding a text, removed with the object.  Used
// by the key managers only.

#include <string>

class AutoremovedTempfile {
 public:
  // Creates "/tmp/gpg.public.key.XXXXXXXX" (owner-only) holding the text and
  // a line end; a file that cannot be created or written is an error (4, 1, 1, 2).
  explicit AutoremovedTempfile(const std::string& text);
  AutoremovedTempfile(const AutoremovedTempfile&) = delete;
  AutoremovedTempfile& operator=(const AutoremovedTempfile&) = delete;
  virtual ~AutoremovedTempfile();

  const std::string& getPath() const { return path; }

 private:
  std::string path;
};
