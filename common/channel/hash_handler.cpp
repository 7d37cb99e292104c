/*
 * Wraps an OpenSSL 3 message-digest context. Create fetches the algorithm by name and starts the
 * context, and Update feeds it bytes. GetHash finishes a copy so the running context keeps going,
 * and Clear restarts it with the kept algorithm. Any failure releases both the algorithm and the
 * context, after which Update and GetHash do nothing.
 */
#include "common/channel/hash_handler.h"

#include <openssl/provider.h>

namespace {

// Legacy algorithms are fetched from a library context of their own so that loading the
// legacy provider does not change what the rest of the process gets by default. Made once,
// kept for the life of the process.
OSSL_LIB_CTX* legacyContext() {
  static OSSL_LIB_CTX* const context = [] {
    OSSL_LIB_CTX* made = OSSL_LIB_CTX_new();
    // If either provider fails to load, the context is freed and null is kept for the rest of the
    // process; the static is built only once.
    if (made != nullptr &&
        (OSSL_PROVIDER_load(made, "legacy") == nullptr || OSSL_PROVIDER_load(made, "default") == nullptr)) {
      OSSL_LIB_CTX_free(made);
      made = nullptr;
    }
    return made;
  }();
  return context;
}

EVP_MD* fetchDigest(const std::string& name) {
  // The default library context is tried first; only names it lacks, such as md4, are looked up in
  // the legacy context.
  EVP_MD* found = EVP_MD_fetch(nullptr, name.c_str(), nullptr);
  if (found == nullptr && legacyContext() != nullptr) found = EVP_MD_fetch(legacyContext(), name.c_str(), nullptr);
  return found;
}

}  // namespace

HashHandler::~HashHandler() { Release(); }

void HashHandler::Release() {
  EVP_MD_CTX_free(mdctx);
  mdctx = nullptr;
  EVP_MD_free(md);
  md = nullptr;
}

bool HashHandler::Create(const std::string& algorithm) {
  Release();
  md = fetchDigest(algorithm);
  if (md == nullptr) return false;
  mdctx = EVP_MD_CTX_new();
  // A half-made handler is released, so no context is left without its algorithm.
  if (mdctx == nullptr || EVP_DigestInit_ex(mdctx, md, nullptr) != 1) {
    Release();
    return false;
  }
  return true;
}

void HashHandler::Update(const void* data, size_t n) {
  if (mdctx != nullptr && n > 0) EVP_DigestUpdate(mdctx, data, n);
}

std::string HashHandler::GetHash() const {
  if (mdctx == nullptr) return std::string();
  EVP_MD_CTX* copy = EVP_MD_CTX_new();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  const bool done = copy != nullptr && EVP_MD_CTX_copy_ex(copy, mdctx) == 1 &&
                    EVP_DigestFinal_ex(copy, digest, &length) == 1;
  EVP_MD_CTX_free(copy);
  if (!done) return std::string();
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(static_cast<size_t>(length) * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // Each byte gives two hex characters, high nibble first: 0x3c becomes "3c".
    text.push_back(kHex[digest[i] >> 4]);
    text.push_back(kHex[digest[i] & 0x0f]);
  }
  return text;
}

bool HashHandler::Clear() {
  if (mdctx == nullptr) return false;
  // Reinitialising discards everything hashed so far. If it fails, both objects are released and
  // Clear reports false.
  if (EVP_DigestInit_ex(mdctx, md, nullptr) == 1) return true;
  Release();
  return false;
}
