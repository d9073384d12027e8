// kw-vercmp: compares version pairs, one pair per input line ("A B").
// Prints -1, 0 or 1 per line, or "invalid" when a text is not a valid version.
// Without options the rpm order of Version; with --deb the order of DebVersion.

#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "foundation/error.h"
#include "packages/DebVersion.h"
#include "packages/Version.h"

namespace {

std::unique_ptr<Version> make(const std::string& text, bool deb) {
  try {
    if (deb) {
      auto v = std::make_unique<DebVersion>(text);
      if (!v->isComparable()) return nullptr;
      return v;
    }
    return std::make_unique<Version>(text);
  } catch (const error&) {
    return nullptr;
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool deb = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--deb") == 0) {
      deb = true;
    } else {
      std::cerr << "usage: kw-vercmp [--deb] < pairs\n";
      return 2;
    }
  }
  std::ios::sync_with_stdio(false);
  std::string line;
  while (std::getline(std::cin, line)) {
    const size_t blank = line.find(' ');
    const std::string a = line.substr(0, blank);
    const std::string b = blank == std::string::npos ? std::string() : line.substr(blank + 1);
    auto va = make(a, deb);
    auto vb = make(b, deb);
    if (!va || !vb) {
      std::cout << "invalid\n";
      continue;
    }
    const int r = va->compare(vb.get());
    std::cout << ((r > 0) - (r < 0)) << '\n';
  }
  std::cout.flush();
  return 0;
}
