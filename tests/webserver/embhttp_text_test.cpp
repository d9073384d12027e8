// Bounded text helpers, list syntax, request-head scanning, header parsing
// and the date reader of the HTTP server.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestSupport.h"
#include "webserver/embhttp/defs.h"

using namespace embhttp;

namespace {

std::string text(const vec& v) { return v.ptr ? std::string(v.ptr, static_cast<size_t>(v.len)) : "<none>"; }

// The parsed texts point into the block: callers keep it alive.
parsed_headers parse(const std::string& block) {
  parsed_headers ph;
  // Every byte is zeroed first, so a header the block lacks leaves a null pointer, a zero length
  // or date and clear flags, which the expectations below rely on.
  std::memset(&ph, 0, sizeof ph);
  parse_headers(block.data(), static_cast<int>(block.size()), &ph);
  return ph;
}

}  // namespace

// format_bounded returns the number of characters it wrote, not the full length: with room 8 it
// keeps 7 of the 10 and a terminator, and with room 11 all 10 fit.
TEST(EmbhttpText, BoundedFormatAndCopy) {
  char buf[16];
  // Filling with 'x' makes any byte a call leaves alone visible, as the check after the zero-room
  // call shows.
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(format_bounded(buf, 8, "%s", "abcdefghij"), 7);
  EXPECT_STREQ(buf, "abcdefg");
  EXPECT_EQ(format_bounded(buf, 11, "%s", "abcdefghij"), 10);
  EXPECT_STREQ(buf, "abcdefghij");
  std::memset(buf, 'x', sizeof buf);
  EXPECT_EQ(format_bounded(buf, 0, "%s", "abc"), 0);
  EXPECT_EQ(buf[0], 'x');

  // copy_bounded counts the terminator in its limit: 2 keeps "a", 1 leaves an empty string, and 0
  // writes nothing at all.
  copy_bounded(buf, "abc", 2);
  EXPECT_STREQ(buf, "a");
  copy_bounded(buf, "abc", 1);
  EXPECT_STREQ(buf, "");
  buf[0] = 'q';
  copy_bounded(buf, "abc", 0);
  EXPECT_EQ(buf[0], 'q');

  // The copy holds at most 3 characters plus a terminator and is released with free.
  char* d = dup_bounded("abcdef", 3);
  EXPECT_STREQ(d, "abc");
  std::free(d);
}

// compare_nocase stops at the first difference or after n characters: "Dig" differs from "Digest "
// at the fourth character, while with n = 1 only 'a' and 'A' are compared.
TEST(EmbhttpText, CompareNocaseAndExtensions) {
  EXPECT_EQ(compare_nocase("Digest ", "DIGEST x", 7), 0);
  EXPECT_NE(compare_nocase("Dig", "Digest ", 7), 0);
  EXPECT_EQ(compare_nocase("ab", "AX", 1), 0);

  // The extension must follow a dot at the end of the path, compared without case; only the last
  // extension counts ("gz"); an all-blank item is skipped, but a leading comma ends the list
  // before "cgi" is reached.
  struct {
    const char* path;
    const char* list;
    bool match;
  } cases[] = {
      {"/a/b.PHP", "cgi,pl,php", true}, {"/a/bphp", "cgi,pl,php", false}, {"php", "cgi,pl,php", false},
      {".pl", "cgi,pl,php", true},      {"/x.cgi", ",cgi", false},         {"/x.pl", "cgi, ,pl", true},
      {"/x.cgi", "cgi, ,pl", true},     {"/x.cgi", "", false},             {"/x.tar.gz", "gz", true},
  };
  for (const auto& c : cases) EXPECT_EQ(has_extension(c.path, c.list), c.match) << c.path << " " << c.list;

  const char* list = "cgi, ,pl";
  vec item;
  std::string items;
  while (next_list_item(&list, &item)) items += text(item) + "|";
  EXPECT_EQ(items, "cgi|pl|");
  list = ",cgi";
  // An empty first item ends the walk at once, which is why ",cgi" matches nothing above.
  EXPECT_FALSE(next_list_item(&list, &item));
}

// A complete head gives its length up to and including the blank line, with CRLF or bare LF, and
// never counts the body after it. An unfinished head gives 0. A tab, NUL or DEL in a header line
// gives -1, while bytes above 0x7f pass. The NUL case is built with an explicit length, because a
// C string would stop at the NUL.
TEST(EmbhttpText, HeadLength) {
  struct {
    std::string head;
    int len;
  } cases[] = {
      {"GET / HTTP/1.0\r\n\r\n", 18},
      {"GET / HTTP/1.0\n\n", 16},
      {"GET / HTTP/1.0\r\nHost: a\r\n", 0},
      {"GET / HTTP/1.0\r\nHost:\ta\r\n\r\n", -1},
      {std::string("GET / HTTP/1.0\r\nX: a\0b\r\n\r\n", 26), -1},
      {"GET / HTTP/1.0\r\nX: \x7f\r\n\r\n", -1},
      {"GET / HTTP/1.0\r\nX: \xc3\xa9\xff\r\n\r\nbody", 26},
      {"", 0},
      {"\n", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(get_headers_len(c.head.data(), c.head.size()), c.len) << c.head;
}

// Names match without regard to case; a repeated Cookie keeps the later value; "Range:" without a
// blank is not recognised; a header with no field of its own is dropped; Transfer-Encoding only
// sets a flag.
TEST(EmbhttpText, KnownHeaders) {
  const std::string block =
      "content-type: text/x\r\nUser-Agent: probe/1.0\r\nCookie: a=1\r\nCookie: b=2\r\nRange:bytes=1-\r\n"
      "CONNECTION: close\r\nReferer: /r\nX-Other: y\r\n";
  parsed_headers ph = parse(block);
  EXPECT_EQ(text(ph.content_type), "text/x");
  EXPECT_EQ(text(ph.user_agent), "probe/1.0");
  EXPECT_EQ(text(ph.cookie), "b=2");        // the later value stays
  EXPECT_EQ(text(ph.range), "<none>");      // a blank must follow the colon
  EXPECT_EQ(text(ph.connection), "close");  // names without regard to case
  EXPECT_EQ(text(ph.referer), "/r");        // a bare line feed ends the line too
  EXPECT_EQ(ph.flags & HDR_TRANSFER_ENCODING, 0u);
  EXPECT_NE(parse("Transfer-Encoding: chunked\r\n").flags & HDR_TRANSFER_ENCODING, 0u);
}

// Blanks around the digits are allowed. Parsing keeps the leading digits and marks anything else.
// 18446744073709551617 is 2^64 + 1, so the wrapped value is 1. Two different lengths keep the
// later one and set the conflict flag.
TEST(EmbhttpText, ContentLengthIsReadAsBeforeAndDoubtfulValuesAreMarked) {
  struct {
    const char* block;
    big_int_t value;
    unsigned flags;
  } cases[] = {
      {"content-length: 42\r\n", 42, 0},
      {"Content-Length:  42\r\n", 42, 0},
      {"Content-Length: 42  \r\n", 42, 0},
      {"Content-Length: x\r\n", 0, HDR_LENGTH_MALFORMED},
      {"Content-Length: 42abc\r\n", 42, HDR_LENGTH_MALFORMED},
      {"Content-Length: 4 2\r\n", 4, HDR_LENGTH_MALFORMED},
      {"Content-Length: 18446744073709551617\r\n", 1, HDR_LENGTH_MALFORMED},  // wraps as it always did
      {"Content-Length: 5\r\nContent-Length: 7\r\n", 7, HDR_LENGTH_CONFLICT},
      {"Content-Length: 5\r\nContent-Length: 5\r\n", 5, 0},
      {"Content-Length:42\r\n", 0, 0},  // not recognised without the blank
  };
  for (const auto& c : cases) {
    parsed_headers ph = parse(c.block);
    EXPECT_EQ(ph.content_length, c.value) << c.block;
    // Only the two length flags are compared; any other flag the parse sets is masked out.
    EXPECT_EQ(ph.flags & (HDR_LENGTH_MALFORMED | HDR_LENGTH_CONFLICT), c.flags) << c.block;
  }
}

TEST(EmbhttpText, Dates) {
  // What python3's email.utils reads from the HTTP form.
  auto py = test_support::runTool(
      "python3 -c 'import email.utils;print(int(email.utils.parsedate_to_datetime(\"Sun, 06 Nov 1994 08:49:37 GMT\")"
      ".timestamp()))'");
  // The test stops here if python3 fails, before stol reads its output.
  ASSERT_EQ(py.status, 0) << py.out;
  const time_t instant = std::stol(py.out);
  // Pinning the tool's answer keeps the table honest if python3's reading ever changes.
  EXPECT_EQ(instant, 784111777);
  struct {
    const char* value;
    time_t t;
  } cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", instant},
      {"06 Nov 1994 08:49:37", instant},
      {"06/Nov/1994 08:49:37", instant},
      {"06-Nov-1994 08:49:37", instant},
      {"Sunday, 06-Nov-94 08:49:37 GMT", 0},  // no form fits: counts as absent
      {"06 nov 1994 08:49:37", 0},            // month names are exact
      {"garbage", 0},
      {"06 Nov 94 08:49:37", instant},
      {"01 Jan 05 00:00:00", 1104537600},
      {"01 Jan 2017 00:00:00", 1483228800},
      {"00 Jan 2000 00:00:00", 946598400},  // carried over: 31 December 1999
  };
  for (const auto& c : cases) {
    // Each value becomes a complete header line, since the parser reads only lines that end.
    std::string line = std::string("If-Modified-Since: ") + c.value + "\r\n";
    EXPECT_EQ(parse(line).if_modified_since, c.t) << c.value;
  }
  // The date never reads into the next line.
  EXPECT_EQ(parse("If-Modified-Since: 06 Nov 1994\r\nX: 08:49:37\r\n").if_modified_since, 0);
}
