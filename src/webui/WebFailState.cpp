/*
 * Stores the failure's page list, text and class; an empty text means no failure, and
 * throwIfFailed then raises nothing.
 */
#include "webui/WebFailState.h"

#include "foundation/error.h"

void WebFailState::set(const pages_t& pages, const std::string& text, int errorClass) {
  pages_ = pages;
  text_ = text;
  errorClass_ = errorClass;
}

void WebFailState::throwIfFailed() const {
  if (!text_.empty()) throw error(errorClass_, 1, 1, 3) << text_;
}
