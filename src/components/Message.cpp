/*
 * Expands [LOCALE] references in build texts to the current locale in a dashed form.
 */
#include "components/Message.h"

#include "messages/Messages.h"

std::string Message::localeVariable() {
  std::string locale = Messages::getLocale();
  locale = locale.substr(0, locale.find('.'));
  if (locale.size() > 3 && locale[2] == '_') locale[2] = '-';
  return locale;
}

void Message::resolveReferences(std::string& text) {
  const std::string locale = localeVariable();
  size_t pos = 0;
  while (true) {
    size_t open = text.find('[', pos);
    if (open == std::string::npos) break;
    size_t close = text.find(']', open);
    if (close == std::string::npos) break;
    if (text.compare(open + 1, close - open - 1, "LOCALE") != 0) {
      pos = close;
      continue;
    }
    text.replace(open, close - open + 1, locale);
    // Scanning resumes near the end of the inserted locale, so the replaced text is not searched
    // again. "[LOCALE]x" with en-US resumes at index 4.
    pos = locale.empty() ? open : open + locale.size() - 1;
  }
}
