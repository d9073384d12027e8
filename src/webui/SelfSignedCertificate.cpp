/*
 * Creates on demand an unencrypted RSA key and a self-signed X.509 certificate and writes both as
 * PEM into one file under the home directory. The constructor makes sure the directory exists,
 * getPath generates only when the file is missing, and generate opens the file, builds the key and
 * certificate, writes both, then flushes and syncs. The incomplete_ flag is set once the file is
 * open and cleared only after a successful close, so after any throw the destructor removes the
 * partial file and frees whatever key, certificate and stream remain.
 */
#include "webui/SelfSignedCertificate.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <openssl/bn.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include "foundation/Log.h"
#include "foundation/MessageFormat.h"
#include "foundation/error.h"
#include "foundation/fileops.h"

namespace {

error certificateError(const char* text) { return error(error::CLASS_SYSTEM, 2, 1, 2) << text; }

// Restores the process's umask on every way out.
class UmaskGuard {
 public:
  // ::umask returns the previous mask, so one call installs the new mask and keeps the old one for
  // the destructor.
  explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskGuard() { ::umask(old_); }

 private:
  mode_t old_;
};

bool addEntry(X509_NAME* name, const char* field, const char* value) {
  return X509_NAME_add_entry_by_txt(name, field, MBSTRING_ASC, reinterpret_cast<const unsigned char*>(value), -1,
                                    -1, 0) == 1;
}

// A random positive 64-bit serial: certificates made on different servers or
// after a removal must not share issuer and serial, which browsers refuse.
bool setRandomSerial(X509* certificate) {
  unsigned char bytes[8];
  if (RAND_bytes(bytes, sizeof bytes) != 1) return false;
  // Clearing the top bit keeps the big-endian number positive as an ASN.1 INTEGER; a first byte
  // that is then zero becomes 1, so 0x80 gives 0x00 and then 0x01, keeping the serial at a full 8
  // bytes.
  bytes[0] &= 0x7f;
  if (bytes[0] == 0) bytes[0] = 1;
  BIGNUM* number = BN_bin2bn(bytes, sizeof bytes, nullptr);
  if (!number) return false;
  // The serial is written into the certificate's own serial field; the BIGNUM is freed whether or
  // not that succeeds.
  bool ok = BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate)) != nullptr;
  BN_free(number);
  return ok;
}

}  // namespace

std::string SelfSignedCertificate::directory() { return fileops::home_directory() + "/.kitwright"; }

SelfSignedCertificate::SelfSignedCertificate() : path_(directory() + "/kitwright.pem") {
  const std::string dir = fileops::parent(path_);
  fileops::create_private_directory(dir);
  // Catches a path that exists but is not a directory; it is reported with ENOTDIR's text.
  if (!fileops::is_directory(dir))
    throw error(error::CLASS_SYSTEM, 1, 1, 2) << formatMessage("err_mkdir") % dir % std::strerror(ENOTDIR);
}

SelfSignedCertificate::~SelfSignedCertificate() {
  if (key_) EVP_PKEY_free(key_);
  if (certificate_) X509_free(certificate_);
  if (file_) std::fclose(file_);
  if (incomplete_) {
    try {
      fileops::remove(path_);
    } catch (...) {
      Log(Log::LEVEL_CONSOLE, true) << "Cannot remove certificate file " << path_;
    }
  }
}

std::string SelfSignedCertificate::getPath() {
  // Only existence is checked: a file that is present is reused as it is, without reading or
  // verifying its contents.
  if (!fileops::exists(path_)) generate();
  return path_;
}

void SelfSignedCertificate::generate() {
  Log(Log::LEVEL_INFO, true) << "Generate self-signed certificate for access to web interface to " << path_;
  UmaskGuard mask(077);

  // Never through a link planted at the path.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) file_ = ::fdopen(fd, "wb");
  if (!file_) {
    // When fdopen fails it does not take the descriptor, so it is closed here by hand.
    if (fd >= 0) ::close(fd);
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_file_create") % path_;
  }
  // From here on, any throw leaves the flag set and the destructor removes the truncated file.
  incomplete_ = true;

  Log(Log::LEVEL_INFO, true) << "Generating private key ";
  key_ = EVP_RSA_gen(keyBits);
  if (!key_) throw error(error::CLASS_SYSTEM, 2, 1, 2) << "Error certificate creation: unable to generate" << keyBits << "-bits RSA key";

  Log(Log::LEVEL_INFO, true) << "Generating x509 certificate ";
  certificate_ = X509_new();
  if (!certificate_) throw certificateError("Error certificate creation: unable to create X509 structure.");
  // The version field is zero-based, so 2 marks an X.509 v3 certificate.
  X509_set_version(certificate_, 2);
  if (!setRandomSerial(certificate_)) throw certificateError("Error certificate creation: unable to sign certificate");
  X509_gmtime_adj(X509_getm_notBefore(certificate_), 0);
  // The certificate is valid from the moment of generation until validSeconds later.
  X509_gmtime_adj(X509_getm_notAfter(certificate_), validSeconds);
  X509_set_pubkey(certificate_, key_);
  X509_NAME* name = X509_get_subject_name(certificate_);
  bool named = addEntry(name, "C", "US") && addEntry(name, "L", "Springfield") && addEntry(name, "O", "Korvu") &&
               addEntry(name, "CN", "Korvu Installer") && addEntry(name, "emailAddress", "admin@example.com");
  // Using the subject as the issuer and signing with the certificate's own key, over SHA-256, is
  // what makes it self-signed.
  if (!named || X509_set_issuer_name(certificate_, name) != 1 || X509_sign(certificate_, key_, EVP_sha256()) <= 0)
    throw certificateError("Error certificate creation: unable to sign certificate");

  Log(Log::LEVEL_INFO, true) << "Writing private key to " << path_;
  if (PEM_write_PrivateKey(file_, key_, nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_filewrite2") % path_ % "private key";
  Log(Log::LEVEL_INFO, true) << "Writing certificate to " << path_;
  if (PEM_write_X509(file_, certificate_) != 1)
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_filewrite2") % path_ % "x509 certificate";

  FILE* f = file_;
  // file_ is cleared before the flush so the destructor never closes the stream a second time; it
  // is closed on every path below.
  file_ = nullptr;
  if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) {
    std::fclose(f);
    throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_file_create") % path_;
  }
  if (std::fclose(f) != 0) throw error(error::CLASS_SYSTEM, 2, 1, 2) << formatMessage("err_file_create") % path_;
  // Cleared only after the close succeeds, so a file whose flush, sync or close failed is removed
  // by the destructor.
  incomplete_ = false;
}
