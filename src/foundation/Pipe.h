#pragma once
// One operating-system pipe as two descriptors, both close-on-exec, so that
// no child started elsewhere inherits it.  The descriptors are never 0, 1 or 2:
// a child can place them onto its standard streams without clobbering another.
// A closed end is -1; the destructor closes what is still open, silently.

class Pipe {
 public:
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  // The write end (data goes in here); an internal error when closed.
  int in() const;
  // The read end (data comes out here); an internal error when closed.
  int out() const;
  void closeIn();
  void closeOut();
  bool inOpen() const { return in_ != -1; }
  bool outOpen() const { return out_ != -1; }
  // Hands the read end to a new owner (a stdio stream, a thread); the pipe forgets it.
  int releaseOut();

 private:
  void closeEnd(int& fd, const char* which);
  int in_ = -1;
  int out_ = -1;
};
