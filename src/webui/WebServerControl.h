#pragma once
// The web server child of the web mode: started with the certificate and
// TLS settings, watched through its start, announced to the user, and
// stopped (SIGTERM and wait) when the holder goes.

#include <string>
#include <sys/types.h>

class WebServerControl {
 public:
  static const int WEB_PORT = 8447;
  // The child's body: serves until terminated, ends with 1 when it cannot
  // start.  The program sets it to the web server; tests set their own.
  typedef int (*server_main_t)(int port, const std::string& certificate, const std::string& protocols,
                               const std::string& ciphers);
  static server_main_t serverMain;
  // Seconds the parent waits before it checks that the child survived.
  static int startCheckSeconds;

  WebServerControl() = default;
  // Stops a running child.
  ~WebServerControl();
  WebServerControl(const WebServerControl&) = delete;
  WebServerControl& operator=(const WebServerControl&) = delete;

  // Forks the child; "Can't start build-in web-server" when it ends at once.
  void forkWebServer(const std::string& certificate, const std::string& protocols, const std::string& ciphers);
  // The address; opens a browser when allowed and DISPLAY is set; tells the user.
  void announceWebServer(const std::string& certificate, bool openBrowser);
  // SIGTERM and wait; true.  Nothing to do without a child.
  bool stopWebServer();
  pid_t pid() const { return pid_; }

  // "https://" or "http://", the host's full name, ":8447/".
  static std::string address(const std::string& certificate);

 private:
  pid_t pid_ = -1;
};
