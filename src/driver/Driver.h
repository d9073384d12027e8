#pragma once
// The start of every run and its two exits.  driver::run builds the settings,
// opens the log, answers the query work modes, takes the installer lock and
// dispatches to the work mode; every path ends in exit_with_success or
// exit_with_error, which throw SystemExit with the process exit code for main
// to return.

#include <ctime>
#include <string>

#include "foundation/Downloader.h"

namespace driver {

// Carries the exit code out to main; nothing else catches it.
struct SystemExit {
  int code;
};

// Never returns normally.
[[noreturn]] void run(int argc, char** argv);

// Sends the success mail when one is configured and throws code 0.
[[noreturn]] void exit_with_success();
// Sends the failure mail; throws code 0 with XML output (the document
// carries the status), else code 1.
[[noreturn]] void exit_with_error();
// With both --interactive-uninstall and --remove-everything: waits for a line.
void press_enter_to_exit();
// Mails the log's summary to the --notify-email address, if any.  A failure
// of the mail is logged as a warning, never raised: the run's exit and its
// document stand.
void send_notification(bool success);

// Opens the log file in /var/log/korvu/install (once; not for a completion
// run) with a compatibility link in /tmp; an old log of the same name in /tmp
// is moved into the log directory first.
void init_log(std::time_t startTime);

// The start banner: the program's name and build, the start time with the
// time zone, and every argument followed by a blank (secrets as "***").
std::string startBanner(int argc, char** argv, std::time_t startTime);

// Hands the proxy to the downloader and, unless the user set the variables
// himself, to the environment of child processes.
void apply_proxy_settings(const Downloader::Proxy& proxy);
// Records the termination request of SIGINT, SIGHUP and SIGTERM.
void on_termination_signal(int signalNumber);
// Logs the SELinux mode through getenforce, when the tool exists.  A failure
// of the tool is no failure of the run; a cancellation passes.
void log_selinux_status();
// Puts 20 random lower-case letters into WEB_SECRET.
void makeWebSecret();

}  // namespace driver
