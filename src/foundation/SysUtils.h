#pragma once
// MD5 of files and small wrappers over the system and over strings.

#include <cstdint>
#include <string>

// Digest of a file as 32 lower-case hex characters in buf (33 bytes); with no
// buffer a new one is allocated (release with delete[]).  Null when the file
// cannot be opened or read to its end (a read error or a directory gives no
// digest rather than the digest of a part); nothing is allocated then.
char* MD5File(const char* path, char* buf);
// The digest's text, or "" when the file cannot be opened or read.
std::string fileMd5(const std::string& path);
// The digest's text of bytes in memory.
std::string md5Hex(const void* data, size_t length);

int terminalRows();
int terminalColumns();
int putCharFlush(char c);
void chomp(char* text);
void trim(char* text);

// Whole seconds of the system clock; -1 where reading the clock failed.
struct Timer {
  int64_t start = -1;
  int64_t last = -1;
  void begin();      // reads the clock into start and last (named so: start is the field)
  double elapsed();  // reads the clock into last; last - start, or -1 when either is -1
};

std::string getEnv(const char* name);
int setEnv(const char* name, const std::string& value);
int unsetEnv(const char* name);
void sleepMilliseconds(int32_t count);
void sleepSeconds(int32_t count);
bool endsWith(const std::string& text, const std::string& suffix);
std::string beforeFirstDot(const std::string& text);
void toLower(std::string& s);
std::string trimWhitespace(const std::string& s);
