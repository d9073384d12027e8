/*
 * Wraps a boost::format so that catalogue texts with mismatched placeholders degrade instead of
 * throwing.
 */
#include "foundation/MessageFormat.h"

#include "foundation/Log.h"
#include "messages/Messages.h"

MessageFormat::MessageFormat(const std::string& text) : text_(text) {
  using namespace boost::io;
  // Argument-count errors are switched off, so extra or missing % arguments do not throw. A parse
  // error still throws here and marks the text invalid.
  format_.exceptions(all_error_bits & ~(too_many_args_bit | too_few_args_bit));
  try {
    format_.parse(text_);
  } catch (const std::exception&) {
    valid_ = false;
  }
}

std::string MessageFormat::str() const {
  if (!valid_) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: malformed message text '" << text_ << "', shown unfilled";
    return text_;
  }
  // fed_ counts every % call, including those beyond what the text expects.
  if (fed_ != format_.expected_args()) {
    Log(Log::LEVEL_NOTABLE, true) << "Warning: message text '" << text_ << "' takes " << format_.expected_args()
                                  << " arguments, " << fed_ << " given";
  }
  try {
    return format_.str();
  } catch (const std::exception&) {
    return text_;
  }
}

MessageFormat formatMessage(const char* key) { return MessageFormat(Messages::getMessage(key)); }
