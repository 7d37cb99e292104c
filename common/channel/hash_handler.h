#pragma once

#include <openssl/evp.h>

#include <cstddef>
#include <string>

// A running message digest chosen by its OpenSSL name ("md5", "sha1", "sha256", "md4"...).
// Algorithms that OpenSSL 3 keeps in its legacy provider (MD4) are found there too.
class HashHandler {
 public:
  HashHandler() = default;
  ~HashHandler();
  HashHandler(const HashHandler&) = delete;
  HashHandler& operator=(const HashHandler&) = delete;

  // Starts a digest: false when the name is unknown or the digest cannot start.
  bool Create(const std::string& algorithm);
  void Update(const void* data, size_t n);
  // Lower-case hex of the digest of everything so far, from a copy so that hashing goes on;
  // "" when no digest runs or finishing the copy fails.
  std::string GetHash() const;
  // Starts over with the same algorithm: false when that fails (no digest runs then).
  bool Clear();

 private:
  void Release();

  EVP_MD_CTX* mdctx = nullptr;
  EVP_MD* md = nullptr;
};
