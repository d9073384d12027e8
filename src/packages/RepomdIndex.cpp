#include "packages/RepomdIndex.h"

#include <openssl/evp.h>

#include <algorithm>
#include <fstream>
#include <memory>

#include "foundation/FileFetcher.h"
#include "foundation/xmlbind.h"

namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

RepomdIndex::RepomdIndex(const std::string& localPath) {
  xmlbind::Document document(localPath, FileFetcher::documentLimit());
  const xmlbind::Element root = document.root("repomd");
  for (xmlbind::Element data = root.firstChild("data"); data; data = data.nextSibling()) {
    Entry entry;
    entry.type = data.attribute("type");
    entry.href = data.child("location").requiredAttribute("href");
    if (const xmlbind::Element checksum = data.firstChild("checksum")) {
      entry.checksumType = lower(checksum.attribute("type"));
      entry.checksum = lower(checksum.text(true));
    }
    entries.push_back(entry);
  }
}

const RepomdIndex::Entry* RepomdIndex::find(const std::string& type) const {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (entry->type == type) return &*entry;
  return nullptr;
}

bool RepomdIndex::matches(const Entry& entry, const std::string& path) {
  if (entry.checksum.empty()) return false;
  const std::string digest = fileDigest(entry.checksumType, path);
  return !digest.empty() && digest == entry.checksum;
}

std::string RepomdIndex::fileDigest(const std::string& type, const std::string& path) {
  const std::string name = type == "sha" ? "sha1" : type;
  const EVP_MD* md = EVP_get_digestbyname(name.c_str());
  if (!md || (name != "md5" && name.compare(0, 3, "sha") != 0)) return "";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "";
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1) return "";
  std::vector<char> buf(1 << 16);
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
  for (unsigned i = 0; i < length; ++i) {
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 0x0f];
  }
  return text;
}
