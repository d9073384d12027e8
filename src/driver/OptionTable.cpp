#include "driver/OptionTable.h"

#include <algorithm>

#include "foundation/TextUtils.h"

namespace po = boost::program_options;

namespace {

std::string optionColumn(const po::option_description& option) {
  return "  " + option.format_name() + " " + option.format_parameter();
}

void pad(std::ostream& os, size_t blanks) { os << std::string(blanks, ' '); }

// Where a line that starts at `from` ends when it may take `columns` columns:
// whole characters only, and at least one of them.
size_t takeColumns(const std::string& text, size_t from, size_t columns) {
  size_t at = from, used = 0;
  while (at < text.size()) {
    const size_t width = charColumns(text, at);
    if (used + width > columns && at > from) break;
    used += width;
    at += utf8CharLength(text, at);
  }
  return at;
}

size_t columnsBetween(const std::string& text, size_t from, size_t to) {
  return textColumns(text.substr(from, to - from));
}

// One paragraph of a description: its first line goes on from the option
// column, the others start at `indent`.  A tab marks where the lines after the
// first start (relative to the indent).  A line breaks after the last blank
// in its second half, else where the columns run out.
void formatParagraph(std::ostream& os, std::string paragraph, size_t indent, size_t lineLength) {
  size_t room = lineLength > indent ? lineLength - indent : 1;
  size_t hanging = 0;
  const size_t tab = paragraph.find('\t');
  if (tab != std::string::npos) {
    paragraph.erase(std::remove(paragraph.begin() + static_cast<long>(tab), paragraph.end(), '\t'), paragraph.end());
    hanging = textColumns(paragraph.substr(0, tab));
    if (hanging >= room) hanging = 0;
  }
  if (textColumns(paragraph) < room) {
    os << paragraph;
    return;
  }
  size_t begin = 0;
  bool first = true;
  while (begin < paragraph.size()) {
    // A single blank at the start of a continued line is dropped; more are meant.
    if (!first && paragraph[begin] == ' ' && begin + 1 < paragraph.size() && paragraph[begin + 1] != ' ') ++begin;
    size_t end = takeColumns(paragraph, begin, room);
    if (paragraph[end - 1] != ' ' && end < paragraph.size() && paragraph[end] != ' ') {
      const size_t blank = paragraph.rfind(' ', end - 1);
      if (blank != std::string::npos && blank >= begin && columnsBetween(paragraph, blank + 1, end) < room / 2)
        end = blank + 1;
    }
    os.write(paragraph.data() + begin, static_cast<std::streamsize>(end - begin));
    if (first) {
      indent += hanging;
      room = room > hanging ? room - hanging : 1;
      first = false;
    }
    if (end != paragraph.size()) {
      os << '\n';
      pad(os, indent);
    }
    begin = end;
  }
}

void formatDescription(std::ostream& os, const std::string& description, size_t firstColumn, size_t lineLength) {
  // One column less than the terminal has: a line that fills the terminal
  // exactly would wrap on some of them.
  if (lineLength > 1) --lineLength;
  size_t at = 0;
  for (;;) {
    const size_t end = description.find('\n', at);
    formatParagraph(os, description.substr(at, end == std::string::npos ? std::string::npos : end - at), firstColumn,
                    lineLength);
    if (end == std::string::npos) break;
    os << '\n';
    pad(os, firstColumn);
    at = end + 1;
  }
}

}  // namespace

void OptionTable::add(const std::string& caption, unsigned lineLength, const po::options_description& group) {
  groups_.push_back(Group{caption, lineLength, group.options()});
}

void OptionTable::print(std::ostream& os, unsigned firstColumn) const {
  for (const Group& group : groups_) {
    os << "\n";
    if (!group.caption.empty()) os << group.caption << ":\n";
    for (const auto& option : group.options) {
      const std::string column = optionColumn(*option);
      os << column;
      if (!option->description().empty()) {
        const size_t width = textColumns(column);
        if (width >= firstColumn) {
          os << '\n';
          pad(os, firstColumn);
        } else {
          pad(os, firstColumn - width);
        }
        formatDescription(os, option->description(), firstColumn, group.lineLength);
      }
      os << "\n";
    }
  }
}
