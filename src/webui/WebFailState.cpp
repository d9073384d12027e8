#include "webui/WebFailState.h"

#include "foundation/error.h"

void WebFailState::set(const pages_t& pages, const std::string& text) {
  pages_ = pages;
  text_ = text;
}

void WebFailState::throwIfFailed() const {
  if (!text_.empty()) throw error(3, 1, 1, 3) << text_;
}
