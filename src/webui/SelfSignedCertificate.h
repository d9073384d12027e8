#pragma once
// The web interface's own certificate: an unencrypted RSA key and a
// self-signed certificate in one PEM file, home + "/.kitwright/kitwright.pem",
// made on first use and reused by every later start.

#include <cstdio>
#include <string>

#include <openssl/evp.h>
#include <openssl/x509.h>

class SelfSignedCertificate {
 public:
  // The directory of the web mode's own files: home + "/.kitwright"; the
  // device cookies' key (DeviceCookie) lives there beside the certificate.
  static std::string directory();

  // Creates the file's directory when missing (err_mkdir).
  SelfSignedCertificate();
  // Frees the key and certificate; a file left half-written is removed.
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  // Generates the file when it does not exist; returns its path.
  std::string getPath();
  // Writes a new key and certificate to the path (mode 0600).
  void generate();

  static constexpr int keyBits = 2048;
  static const long validSeconds = 31536000;  // 365 days

 private:
  std::string path_;
  EVP_PKEY* key_ = nullptr;
  X509* certificate_ = nullptr;
  FILE* file_ = nullptr;
  bool incomplete_ = false;
};
