/*
 * Reads a repository index file through a streaming XML parser and checks local files against the
 * checksums it lists. The constructor feeds the file to XmlStream in 64 KiB pieces. IndexReader,
 * called back for each element, fills the entries vector with one Entry per data element directly
 * under the root. find looks up entries by type. matches hashes a local file with OpenSSL through
 * fileDigest and compares the two lower-case hexadecimal texts.
 */
#include "packages/RepomdIndex.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>

#include "foundation/FileFetcher.h"
#include "foundation/XmlStream.h"
#include "foundation/fileops.h"
#include "foundation/xmlbind.h"

namespace {

std::string lower(std::string text) {
  // Casting to unsigned char keeps bytes above 127 a valid argument for std::tolower.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

namespace {

// The index's <data> elements, each with the first <location> and
// <checksum> of its own.
class IndexReader : public XmlStream::Handler {
 public:
  explicit IndexReader(std::vector<RepomdIndex::Entry>& entries) : entries(entries) {}

  // Depth 1 is the root, which must be repomd; depth-2 elements other than data are skipped along
  // with everything inside them.
  void startElement(XmlStream& stream, const char* name, const char** attributes) override {
    const int depth = stream.depth();
    if (depth == 1 && std::strcmp(name, "repomd") != 0) throw xmlbind::err(1, "Root element name not match");
    if (depth == 2) {
      inData = std::strcmp(name, "data") == 0;
      if (!inData) return;
      // Each data element starts from an empty entry and fresh flags, so nothing carries over from
      // the previous one.
      entry = RepomdIndex::Entry();
      const char* type = XmlStream::attribute(attributes, "type");
      entry.type = type ? type : "";
      location = checksum = inChecksum = false;
    } else if (depth == 3 && inData) {
      // Only the first location and the first checksum of a data element count; later ones are
      // ignored.
      if (!location && std::strcmp(name, "location") == 0) {
        location = true;
        const char* href = XmlStream::attribute(attributes, "href");
        if (!href)
          throw xmlbind::err(1, "There is no attribute 'href' in element location (row:" +
                                    std::to_string(stream.line()) + " col:" + std::to_string(stream.column()) + ")");
        entry.href = href;
      } else if (!checksum && std::strcmp(name, "checksum") == 0) {
        checksum = inChecksum = true;
        const char* type = XmlStream::attribute(attributes, "type");
        entry.checksumType = lower(type ? type : "");
        // Asks the stream to collect the element's text, which endElement reads back.
        stream.keepText();
      }
    }
  }

  void endElement(XmlStream& stream, const char*) override {
    const int depth = stream.depth();
    // Only a checksum start sets inChecksum, so this depth-3 end is that checksum's end; for
    // example, "ABC123" is stored as "abc123".
    if (depth == 3 && inChecksum) {
      entry.checksum = lower(stream.text());
      inChecksum = false;
    } else if (depth == 2 && inData) {
      // An entry without a location is an error. An entry without a checksum is kept with an empty
      // checksum, which matches never accepts.
      if (!location) throw xmlbind::notfound("There is no child element 'location' in tag 'data'");
      entries.push_back(entry);
      inData = false;
    }
  }

 private:
  std::vector<RepomdIndex::Entry>& entries;
  RepomdIndex::Entry entry;
  bool inData = false, location = false, checksum = false, inChecksum = false;
};

}  // namespace

RepomdIndex::RepomdIndex(const std::string& localPath) {
  // Read as a stream, as the documents it names: an index of the document
  // size limit (MAX_DOCUMENT_SIZE) costs what its entries keep.
  const uint64_t limit = FileFetcher::documentLimit();
  if (!fileops::exists(localPath)) throw xmlbind::err(-1, "File " + localPath + " not exists");
  if (fileops::is_directory(localPath)) throw xmlbind::err(-1, localPath + " is directory, xml file expected.");
  std::ifstream in(localPath, std::ios::binary);
  if (!in) throw xmlbind::parse_err(TiXmlBase::TIXML_ERROR_OPENING_FILE, "Failed to open file", 0, 0);
  IndexReader reader(entries);
  XmlStream stream(reader, localPath);
  std::vector<char> piece(1 << 16);
  uint64_t total = 0;
  for (;;) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    // gcount is the number of bytes actually read. At the end of the file it is less than the
    // piece size, and read also sets failbit there; bad marks a real read error.
    const size_t n = static_cast<size_t>(in.gcount());
    if (in.bad()) throw xmlbind::parse_err(TiXmlBase::TIXML_ERROR_OPENING_FILE, "Failed to read file", 0, 0);
    total += n;
    // A limit of zero means no limit. The check runs before the piece is fed, so no byte beyond
    // the limit reaches the parser.
    if (limit != 0 && total > limit)
      throw xmlbind::parse_err(TiXmlBase::TIXML_ERROR_OPENING_FILE,
                               "Document larger than " + std::to_string(limit) + " bytes", 0, 0);
    // The empty read at the end is fed with the last flag set, which lets the parser finish, and
    // then ends the loop.
    stream.feed(piece.data(), n, n == 0);
    if (n == 0) break;
  }
}

const RepomdIndex::Entry* RepomdIndex::find(const std::string& type) const {
  // Searching from the back returns the last entry of that type.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (entry->type == type) return &*entry;
  return nullptr;
}

bool RepomdIndex::matches(const Entry& entry, const std::string& path) {
  // Without a checksum there is nothing to compare against.
  if (entry.checksum.empty()) return false;
  const std::string digest = fileDigest(entry.checksumType, path);
  // An empty digest means the hash could not be made, so it never matches.
  return !digest.empty() && digest == entry.checksum;
}

std::string RepomdIndex::fileDigest(const std::string& type, const std::string& path) {
  const std::string name = type == "sha" ? "sha1" : type;
  const EVP_MD* md = EVP_get_digestbyname(name.c_str());
  // Only md5 and the sha family are accepted, even where OpenSSL knows other digest names.
  if (!md || (name != "md5" && name.compare(0, 3, "sha") != 0)) return "";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return "";
  std::vector<char> buf(1 << 16);
  // The last read reaches end of file with a partial count, and those bytes are still hashed
  // before the loop ends.
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    if (in.gcount() > 0 && EVP_DigestUpdate(ctx.get(), buf.data(), static_cast<size_t>(in.gcount())) != 1) return "";
  }
  if (in.bad()) return "";
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) return "";
  static const char hex[] = "0123456789abcdef";
  std::string text;
  // Each byte becomes two digits, high half first: 0x3f gives "3f", so a 32-byte sha256 digest
  // gives 64 characters.
  for (unsigned i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 0x0f];
  }
  return text;
}
