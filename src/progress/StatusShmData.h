#pragma once
// The record of the shared-memory status segment.  Other programs read it
// byte by byte, so the layout is fixed: unsigned 32-bit integers in machine
// order, zero-terminated texts, no gaps.

#include <cstddef>
#include <cstdint>
#include <string>

struct StatusShmData {
  uint32_t stage;
  uint32_t stage_n;
  char stage_id[80];
  char stage_title[4096];
  uint32_t step;
  uint32_t step_n;
  char step_id[80];
  char step_title[4096];
  uint8_t finished;
  uint8_t failed;
  char error_text[8096];
  char cookie[4098];

  // System V key and size of the segment.
  static const int kKey = 321456;
  static const size_t kSize = 20564;
  // The cookie field is stored with a smaller limit than its size.
  static const size_t kCookieLimit = 4096;
};

static_assert(offsetof(StatusShmData, stage_n) == 4, "status layout");
static_assert(offsetof(StatusShmData, stage_id) == 8, "status layout");
static_assert(offsetof(StatusShmData, stage_title) == 88, "status layout");
static_assert(offsetof(StatusShmData, step) == 4184, "status layout");
static_assert(offsetof(StatusShmData, step_n) == 4188, "status layout");
static_assert(offsetof(StatusShmData, step_id) == 4192, "status layout");
static_assert(offsetof(StatusShmData, step_title) == 4272, "status layout");
static_assert(offsetof(StatusShmData, finished) == 8368, "status layout");
static_assert(offsetof(StatusShmData, failed) == 8369, "status layout");
static_assert(offsetof(StatusShmData, error_text) == 8370, "status layout");
static_assert(offsetof(StatusShmData, cookie) == 16466, "status layout");
static_assert(sizeof(StatusShmData) == StatusShmData::kSize, "status layout");

// Copies text into a field of `limit` bytes: at most limit-1 bytes, up to the
// first zero byte of the text, always followed by a zero byte.
void copyBounded(char* field, size_t limit, const std::string& text);
// The text of a field, which ends at its first zero byte or at its end.
std::string fieldText(const char* field, size_t size);
