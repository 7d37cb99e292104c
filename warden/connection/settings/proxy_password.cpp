/*
 * Implements the stored proxy-password format: the clear bytes are enciphered with Blowfish in CFB
 * mode through OpenSSL and then Base64-encoded, and the reverse path decodes strict Base64 before
 * deciphering. The cipher comes from one LegacyCipher held in a function-local static, so the
 * legacy provider is loaded once per process into a private library context. runCipher serves both
 * directions through its encrypt flag. The clear byte buffers are wiped with OPENSSL_cleanse after
 * use.
 */
#include "warden/connection/settings/proxy_password.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "warden/log/log.h"

namespace {

constexpr const char* kCipherName = "BF-CFB";  // Blowfish, 64-bit cipher feedback
constexpr std::size_t kBlowfishIvBytes = 8;

constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kBase64Pad = '=';
constexpr std::size_t kBase64GroupChars = 4;
constexpr std::size_t kBase64GroupBytes = 3;
constexpr int kBase64BitsPerChar = 6;
constexpr uint32_t kBase64CharMask = 0x3F;
constexpr uint32_t kByteMask = 0xFF;
constexpr int kBitsPerByte = 8;

// Blowfish lives in OpenSSL's legacy provider. It is loaded, with the default provider, into a
// library context of our own so that the process-wide default context stays as it is.
class LegacyCipher {
 public:
  // Each step needs the one before it; on a failure the remaining pointers stay null, so cipher()
  // returns null and runCipher reports Blowfish as unavailable.
  LegacyCipher() {
    ctx_ = OSSL_LIB_CTX_new();
    if (ctx_ == nullptr) return;
    legacy_ = OSSL_PROVIDER_load(ctx_, "legacy");
    default_ = OSSL_PROVIDER_load(ctx_, "default");
    if (legacy_ != nullptr && default_ != nullptr) {
      cipher_ = EVP_CIPHER_fetch(ctx_, kCipherName, nullptr);
    }
  }
  // Releases in reverse order of acquisition: the fetched cipher before the providers, and the
  // providers before the context they were loaded into.
  ~LegacyCipher() {
    EVP_CIPHER_free(cipher_);
    if (legacy_ != nullptr) OSSL_PROVIDER_unload(legacy_);
    if (default_ != nullptr) OSSL_PROVIDER_unload(default_);
    OSSL_LIB_CTX_free(ctx_);
  }
  LegacyCipher(const LegacyCipher&) = delete;
  LegacyCipher& operator=(const LegacyCipher&) = delete;

  // Null when the provider or the algorithm is missing.
  const EVP_CIPHER* cipher() const { return cipher_; }

 private:
  OSSL_LIB_CTX* ctx_ = nullptr;
  OSSL_PROVIDER* legacy_ = nullptr;
  OSSL_PROVIDER* default_ = nullptr;
  EVP_CIPHER* cipher_ = nullptr;
};

const EVP_CIPHER* blowfishCfb() {
  static LegacyCipher instance;  // made once, thread-safe
  return instance.cipher();
}

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// Enciphers (encrypt = 1) or deciphers (0) `in`; CFB keeps the length. False on any failure.
bool runCipher(const std::vector<unsigned char>& in, const ProxyPasswordKey& key, int encrypt,
               std::vector<unsigned char>* out) {
  const EVP_CIPHER* cipher = blowfishCfb();
  if (cipher == nullptr) {
    WLOG_ERROR("default_component", "Blowfish is not available from the legacy provider\n");
    return false;
  }
  std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree> ctx(EVP_CIPHER_CTX_new());
  // The stored format fixes an all-zero IV, so every password is enciphered from the same starting
  // state.
  const unsigned char iv[kBlowfishIvBytes] = {};
  // The cipher is set first without a key so that the key length can be changed to the 4-byte key
  // before the key itself is loaded.
  if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, nullptr, nullptr, encrypt, nullptr) != 1 ||
      EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1 ||
      EVP_CipherInit_ex2(ctx.get(), nullptr, key.data(), iv, encrypt, nullptr) != 1) {
    return false;
  }
  // CFB is a stream mode, so the output is as long as the input; the final length check confirms
  // that Final added nothing.
  out->assign(in.size(), 0);
  int written = 0;
  // Empty input skips Update; Final then yields zero bytes and the result is empty.
  if (!in.empty() && EVP_CipherUpdate(ctx.get(), out->data(), &written, in.data(),
                                      static_cast<int>(in.size())) != 1) {
    return false;
  }
  int tail = 0;
  if (EVP_CipherFinal_ex(ctx.get(), out->data() + written, &tail) != 1) return false;
  return static_cast<std::size_t>(written + tail) == in.size();
}

std::string base64Encode(const std::vector<unsigned char>& bytes) {
  std::string out;
  // Four characters for each started group of three bytes: 5 bytes reserve (5 + 2) / 3 * 4 = 8
  // characters.
  out.reserve((bytes.size() + kBase64GroupBytes - 1) / kBase64GroupBytes * kBase64GroupChars);
  for (std::size_t i = 0; i < bytes.size(); i += kBase64GroupBytes) {
    std::size_t n = bytes.size() - i < kBase64GroupBytes ? bytes.size() - i : kBase64GroupBytes;
    uint32_t group = 0;
    for (std::size_t k = 0; k < kBase64GroupBytes; ++k) {
      // Packs up to three bytes into 24 bits and zero-fills the missing ones; with n = 1 the group
      // is the byte shifted left by 16.
      group = (group << kBitsPerByte) | (k < n ? bytes[i + k] : 0u);
    }
    for (std::size_t k = 0; k < kBase64GroupChars; ++k) {
      // A group of n bytes gives n + 1 data characters and 3 - n pads: one byte gives "xx==", two
      // give "xxx=".
      if (k <= n) {
        int shift = kBase64BitsPerChar * static_cast<int>(kBase64GroupChars - 1 - k);
        out.push_back(kBase64Alphabet[(group >> shift) & kBase64CharMask]);
      } else {
        out.push_back(kBase64Pad);
      }
    }
  }
  return out;
}

int base64Value(char c) {
  for (int i = 0; kBase64Alphabet[i] != '\0'; ++i) {
    if (kBase64Alphabet[i] == c) return i;
  }
  return -1;
}

// Strict decoding: complete groups of four alphabet characters, "xx==" or "xxx=" allowed only as
// the last group. False for anything else.
bool base64Decode(const std::string& text, std::vector<unsigned char>* out) {
  out->clear();
  if (text.size() % kBase64GroupChars != 0) return false;
  for (std::size_t i = 0; i < text.size(); i += kBase64GroupChars) {
    bool last = i + kBase64GroupChars == text.size();
    std::size_t pads = 0;
    uint32_t group = 0;
    for (std::size_t k = 0; k < kBase64GroupChars; ++k) {
      char c = text[i + k];
      int value = 0;
      if (c == kBase64Pad) {
        // Padding only at the end of the last group, and at most two characters of it.
        if (!last || k < 2) return false;
        ++pads;
      } else {
        if (pads > 0) return false;
        value = base64Value(c);
        if (value < 0) return false;
      }
      // A pad adds six zero bits, so the group keeps its 24-bit layout and only the first 3 - pads
      // bytes are emitted.
      group = (group << kBase64BitsPerChar) | static_cast<uint32_t>(value);
    }
    for (std::size_t k = 0; k < kBase64GroupBytes - pads; ++k) {
      int shift = kBitsPerByte * static_cast<int>(kBase64GroupBytes - 1 - k);
      out->push_back(static_cast<unsigned char>((group >> shift) & kByteMask));
    }
  }
  return true;
}

}  // namespace

std::string encryptProxyPassword(const std::string& password, const ProxyPasswordKey& key) {
  if (password.empty()) return std::string();
  std::vector<unsigned char> plain(password.begin(), password.end());
  std::vector<unsigned char> sealed;
  bool ok = runCipher(plain, key, 1, &sealed);
  // The clear copy is wiped whether or not enciphering succeeded.
  OPENSSL_cleanse(plain.data(), plain.size());
  return ok ? base64Encode(sealed) : std::string();
}

std::string decryptProxyPassword(const std::string& stored, const ProxyPasswordKey& key) {
  std::vector<unsigned char> sealed;
  if (!base64Decode(stored, &sealed)) return std::string();
  std::vector<unsigned char> plain;
  if (!runCipher(sealed, key, 0, &plain)) return std::string();
  std::string password;
  for (unsigned char c : plain) {
    // Stops at the first zero byte, so a password with an embedded zero is cut there.
    if (c == 0) break;
    password.push_back(static_cast<char>(c));
  }
  OPENSSL_cleanse(plain.data(), plain.size());
  return password;
}
