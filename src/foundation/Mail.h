#pragma once
// The notification mail through the system's "mail" command.

#include <string>

// Runs "mail -s SUBJECT ADDRESS" directly (no shell), the body up to its first
// zero byte on standard input.  Never throws: failures are logged, and when
// the command cannot be started the body goes to standard error.  An address
// that begins with "-" (it would be taken as an option) is refused.
void sendMail(const std::string& address, const std::string& subject, const std::string& body);
