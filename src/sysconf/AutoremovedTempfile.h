#pragma once
// A temporary file holding a text, removed with the object unless it was
// released (renamed into place by its user).  Used by the key managers and
// for the sources list of one apt command.

#include <string>

class AutoremovedTempfile {
 public:
  // Creates "/tmp/gpg.public.key.XXXXXXXX" (owner-only) holding the text and
  // a line end; a file that cannot be created or written is an error (4, 1, 1, 2).
  explicit AutoremovedTempfile(const std::string& text);
  // The same with another mkstemp template (ending in "XXXXXX"); WHAT names
  // the content in the error.
  AutoremovedTempfile(const std::string& text, const std::string& pattern,
                      const std::string& what = "gpg public key");
  AutoremovedTempfile(const AutoremovedTempfile&) = delete;
  AutoremovedTempfile& operator=(const AutoremovedTempfile&) = delete;
  virtual ~AutoremovedTempfile();

  const std::string& getPath() const { return path; }
  // The file is no longer this object's to remove.
  void release() { path.clear(); }

 private:
  std::string path;
};
