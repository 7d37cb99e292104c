/*
 * Computes the NTLM password hashes and challenge responses for proxy authentication, using a
 * private OpenSSL library context for MD4 and DES. Legacy() loads that context once, and Md4 and
 * DesBlock draw on it. The LM, DESL and NT helpers are built on those two primitives, and the
 * NTLMv2 and LMv2 helpers on HMAC-MD5. Every exported function that returns a buffer hands the
 * caller a new malloc'ed block, and every temporary that holds key material is wiped with
 * OPENSSL_cleanse before it is freed.
 */
#include "warden/connection/proxy/ntlm_crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "common/log/logger.h"
#include "warden/connection/proxy/ntlm_format.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

// MD4 and DES live in OpenSSL 3's legacy provider. They are fetched once from a library context of
// our own so that loading that provider changes nothing for the rest of the process. The context
// lives until the process ends.
struct LegacyAlgorithms {
  // Stay null when loading fails, so every later MD4 or DES call fails instead of using another
  // provider.
  OSSL_LIB_CTX* context = nullptr;
  EVP_MD* md4 = nullptr;
  EVP_CIPHER* des_ecb = nullptr;
};

LegacyAlgorithms LoadLegacy() {
  LegacyAlgorithms algorithms;
  algorithms.context = OSSL_LIB_CTX_new();
  // The algorithms are fetched only when the context and both providers loaded; otherwise md4 and
  // des_ecb stay null.
  if (algorithms.context != nullptr && OSSL_PROVIDER_load(algorithms.context, "legacy") != nullptr &&
      OSSL_PROVIDER_load(algorithms.context, "default") != nullptr) {
    algorithms.md4 = EVP_MD_fetch(algorithms.context, "MD4", nullptr);
    algorithms.des_ecb = EVP_CIPHER_fetch(algorithms.context, "DES-ECB", nullptr);
  }
  // This is logged once per process, because LoadLegacy runs only from the one-time static
  // initialiser in Legacy().
  if (algorithms.md4 == nullptr || algorithms.des_ecb == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): MD4 or DES unavailable (legacy provider)",
                   PROXY_SRC);
  }
  return algorithms;
}

const LegacyAlgorithms& Legacy() {
  // A function-local static is initialised exactly once, even with concurrent first callers, and
  // is never freed.
  static const LegacyAlgorithms algorithms = LoadLegacy();
  return algorithms;
}

bool Md4(const unsigned char* data, size_t length, unsigned char* out) {
  const EVP_MD* md4 = Legacy().md4;
  unsigned int size = 0;
  // A digest counts as good only when it is exactly kHashSize bytes long.
  return md4 != nullptr && EVP_Digest(data, length, out, &size, md4, nullptr) == 1 && size == ntlm::kHashSize;
}

// Encrypts one 8-byte block with the DES key made from 7 key bytes.
bool DesBlock(const unsigned char* key7, const unsigned char* in, unsigned char* out) {
  const EVP_CIPHER* des = Legacy().des_ecb;
  if (des == nullptr) return false;
  unsigned char key[ntlm::kDesKeySize];
  VELMProxyClientDesKey(key7, key);
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int written = 0;
  // Padding is off so that one block in gives exactly one block out; the written-length check
  // confirms it.
  bool ok = ctx != nullptr && EVP_EncryptInit_ex2(ctx, des, key, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_set_padding(ctx, 0) == 1 &&
            EVP_EncryptUpdate(ctx, out, &written, in, static_cast<int>(ntlm::kDesBlockSize)) == 1 &&
            written == static_cast<int>(ntlm::kDesBlockSize);
  EVP_CIPHER_CTX_free(ctx);
  // The expanded key is wiped whether or not the encryption succeeded.
  OPENSSL_cleanse(key, sizeof(key));
  return ok;
}

// Keeps the top seven bits and sets the low bit so the byte has an odd number of ones. For 0x00
// the count is 0, so the result is 0x01; for 0x03, b is 0x02 with one set bit, so the result is
// 0x02.
unsigned char OddParity(unsigned char byte) {
  unsigned char b = byte & 0xFE;
  int ones = 0;
  for (unsigned char v = b; v != 0; v >>= 1) ones += v & 1;
  return (ones % 2 == 0) ? static_cast<unsigned char>(b | 1) : b;
}

// Little-endian: a value of 0x0102 gives out[0]=0x02, out[1]=0x01 and zeros after.
void PutLe64(unsigned char* out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

void VELMProxyClientDesKey(const unsigned char* key7, unsigned char* key8) {
  const unsigned char* k = key7;
  // Spreads 56 key bits over 8 bytes, seven bits per byte in the top positions. Byte 1, for
  // example, takes k[0]'s lowest bit and k[1]'s top six bits; each low bit is then replaced by
  // parity.
  unsigned char expanded[ntlm::kDesKeySize] = {
      k[0],
      static_cast<unsigned char>((k[0] << 7) | (k[1] >> 1)),
      static_cast<unsigned char>((k[1] << 6) | (k[2] >> 2)),
      static_cast<unsigned char>((k[2] << 5) | (k[3] >> 3)),
      static_cast<unsigned char>((k[3] << 4) | (k[4] >> 4)),
      static_cast<unsigned char>((k[4] << 3) | (k[5] >> 5)),
      static_cast<unsigned char>((k[5] << 2) | (k[6] >> 6)),
      static_cast<unsigned char>(k[6] << 1),
  };
  for (size_t i = 0; i < ntlm::kDesKeySize; ++i) key8[i] = OddParity(expanded[i]);
  OPENSSL_cleanse(expanded, sizeof(expanded));
}

unsigned char* VELMProxyClientLmHash(const char* password) {
  if (password == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return nullptr;
  }
  // Zero-initialised, so a short password is zero-padded. strnlen caps the length at
  // kLmPasswordMax, so longer passwords are truncated.
  unsigned char upper[ntlm::kLmPasswordMax] = {};
  size_t length = strnlen(password, ntlm::kLmPasswordMax);
  for (size_t i = 0; i < length; ++i) {
    char c = password[i];
    // Only ASCII a–z are upper-cased; every other byte is kept as it is.
    upper[i] = static_cast<unsigned char>((c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c);
  }
  unsigned char* hash = static_cast<unsigned char*>(malloc(ntlm::kHashSize));
  // Each half of the padded password keys one DES encryption of kLmMagic; the two results fill
  // hash bytes 0–7 and 8–15. The second encryption is skipped if the first fails.
  bool ok = hash != nullptr && DesBlock(upper, ntlm::kLmMagic, hash) &&
            DesBlock(upper + ntlm::kDesKeySourceSize, ntlm::kLmMagic, hash + ntlm::kDesBlockSize);
  OPENSSL_cleanse(upper, sizeof(upper));
  // Only an allocation failure is logged here; a DES failure returns null silently.
  if (!ok) {
    if (hash == nullptr) {
      Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocated fail", PROXY_SRC);
    }
    free(hash);
    return nullptr;
  }
  return hash;
}

unsigned char* VELMProxyClientNtHash(const char* password) {
  unsigned char* unicode = nullptr;
  int length = VELMProxyClientToUnicode(password, &unicode);
  if (length < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Trans to unicode fail", PROXY_SRC);
    return nullptr;
  }
  // calloc zeroes the buffer, so the bytes after the 16-byte digest are the zero padding that DESL
  // needs.
  unsigned char* hash = static_cast<unsigned char*>(calloc(ntlm::kNtHashBufferSize, 1));
  if (hash == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocated fail", PROXY_SRC);
  } else if (!Md4(unicode, static_cast<size_t>(length), hash)) {
    free(hash);
    hash = nullptr;
  }
  // length is the byte count that VELMProxyClientToUnicode returned, so the whole converted
  // password is wiped.
  OPENSSL_cleanse(unicode, static_cast<size_t>(length));
  free(unicode);
  return hash;
}

unsigned char* VELMProxyClientNtlm2Hash(const char* user, const char* domain, const char* password) {
  if (user == nullptr || domain == nullptr || password == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid Parameter", PROXY_SRC);
    return nullptr;
  }
  unsigned char* nt = VELMProxyClientNtHash(password);
  if (nt == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): NT hashing error", PROXY_SRC);
    return nullptr;
  }
  unsigned char* result = nullptr;
  // Only the user and domain are upper-cased; the password goes into the NT hash unchanged.
  char* upper_user = VELMProxyClientToUpper(user);
  char* upper_domain = VELMProxyClientToUpper(domain);
  char* joined = nullptr;
  unsigned char* unicode = nullptr;
  int length = -1;
  if (upper_user == nullptr || upper_domain == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): To upper failed", PROXY_SRC);
  } else {
    size_t user_length = strlen(upper_user);
    size_t domain_length = strlen(upper_domain);
    // Both strings are concatenated with no separator, and the domain's terminator is copied too,
    // so joined is a C string.
    joined = static_cast<char*>(malloc(user_length + domain_length + 1));
    if (joined != nullptr) {
      memcpy(joined, upper_user, user_length);
      memcpy(joined + user_length, upper_domain, domain_length + 1);
      length = VELMProxyClientToUnicode(joined, &unicode);
    }
    // This also catches a failed malloc of joined, because length stays -1 in that case.
    if (length < 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): To unicode failed", PROXY_SRC);
    } else {
      result = static_cast<unsigned char*>(malloc(ntlm::kHashSize));
      // The NT hash is the 16-byte HMAC key; its zero tail past 16 bytes is not used.
      if (result != nullptr && VELMProxyClientHmacMd5(nt, unicode, static_cast<size_t>(length), result) != 0) {
        free(result);
        result = nullptr;
      }
    }
  }
  // Every path after the NT hash joins here; free takes null pointers, so partial failures need no
  // separate branches.
  OPENSSL_cleanse(nt, ntlm::kNtHashBufferSize);
  free(nt);
  free(upper_user);
  free(upper_domain);
  free(joined);
  free(unicode);
  return result;
}

int VELMProxyClientDesResponse(unsigned char* out, const unsigned char* hash, const unsigned char* challenge) {
  if (out == nullptr || hash == nullptr || challenge == nullptr) return kProxyFailed;
  // The key is the hash zero-padded to 21 bytes. Slices start at 0, 7 and 14, so the third slice
  // holds the last two hash bytes and five zeros.
  unsigned char key[ntlm::kNtHashBufferSize] = {};
  memcpy(key, hash, ntlm::kHashSize);
  bool ok = true;
  // Three blocks of 8 bytes give 24 output bytes; the loop stops at the first DES failure, leaving
  // out partly written.
  for (size_t i = 0; i < ntlm::kDesResponseSize / ntlm::kDesBlockSize && ok; ++i) {
    ok = DesBlock(key + i * ntlm::kDesKeySourceSize, challenge, out + i * ntlm::kDesBlockSize);
  }
  OPENSSL_cleanse(key, sizeof(key));
  return ok ? static_cast<int>(ntlm::kDesResponseSize) : kProxyFailed;
}

int VELMProxyClientHmacMd5(const unsigned char* key, const unsigned char* data, size_t length,
                           unsigned char* out) {
  if (key == nullptr || (data == nullptr && length > 0) || out == nullptr) return kProxyFailed;
  // Stands in for a null data pointer when length is zero, so HMAC always receives a valid
  // address.
  static const unsigned char kEmpty[1] = {0};
  unsigned int size = 0;
  if (HMAC(EVP_md5(), key, static_cast<int>(ntlm::kHashSize), data != nullptr ? data : kEmpty, length, out,
           &size) == nullptr ||
      size != ntlm::kHashSize) {
    return kProxyFailed;
  }
  return kProxyOk;
}

int VELMProxyClientNtlm2Response(unsigned char** nt, int* nt_length, unsigned char** lm, int* lm_length,
                                 const unsigned char* ntowf2, const unsigned char* challenge,
                                 int challenge_length, int target_info_offset, int target_info_length) {
  // The offset test is written as offset > length − info_length so that offset + info_length
  // cannot overflow. With challenge_length 100 and info length 40, offsets up to 60 pass. With an
  // info length of zero, the offset is never read.
  if (nt == nullptr || nt_length == nullptr || lm == nullptr || lm_length == nullptr || ntowf2 == nullptr ||
      challenge == nullptr || challenge_length < static_cast<int>(ntlm::kChallengeMinSize) ||
      target_info_offset < 0 || target_info_length < 0 ||
      target_info_length > static_cast<int>(ntlm::kMessageBufferSize) ||
      (target_info_length > 0 && target_info_offset > challenge_length - target_info_length)) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid Parameter", PROXY_SRC);
    return kProxyFailed;
  }
  const unsigned char* server_challenge = challenge + ntlm::kServerChallengeOffset;
  const size_t blob_length =
      ntlm::kBlobTargetInfoOffset + static_cast<size_t>(target_info_length) + ntlm::kBlobTrailerSize;
  const size_t response_length = ntlm::kNtProofSize + blob_length;

  // The proof covers the server challenge followed by the blob; the blob is built in place
  // right after the challenge and later moved behind the proof.
  unsigned char* work = static_cast<unsigned char*>(calloc(ntlm::kServerChallengeSize + blob_length, 1));
  unsigned char* response = static_cast<unsigned char*>(malloc(response_length));
  unsigned char* lm_response = static_cast<unsigned char*>(malloc(ntlm::kLmResponseSize));
  if (work == nullptr || response == nullptr || lm_response == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    free(work);
    free(response);
    free(lm_response);
    return kProxyFailed;
  }
  // calloc has zeroed the work buffer, so every blob byte not set below, including the trailer,
  // stays zero.
  memcpy(work, server_challenge, ntlm::kServerChallengeSize);
  unsigned char* blob = work + ntlm::kServerChallengeSize;
  blob[0] = ntlm::kBlobVersion;
  blob[1] = ntlm::kBlobVersion;
  uint64_t now = static_cast<uint64_t>(time(nullptr));
  // Converts Unix seconds to ticks and adds the epoch offset, giving a little-endian Windows-style
  // timestamp.
  PutLe64(blob + ntlm::kBlobTimeOffset, now * ntlm::kFileTimeTicksPerSecond + ntlm::kFileTimeUnixEpoch);
  unsigned char* client_challenge = blob + ntlm::kBlobClientChallengeOffset;
  // A failed RAND_bytes sets ok false; the HMAC steps below short-circuit, so no response is
  // produced from an unfilled challenge.
  bool ok = RAND_bytes(client_challenge, static_cast<int>(ntlm::kClientChallengeSize)) == 1;
  if (target_info_length > 0) {
    memcpy(blob + ntlm::kBlobTargetInfoOffset, challenge + target_info_offset,
           static_cast<size_t>(target_info_length));
  }
  // NTProofStr is the HMAC over the server challenge and blob together; the response is that proof
  // followed by a copy of the blob.
  ok = ok && VELMProxyClientHmacMd5(ntowf2, work, ntlm::kServerChallengeSize + blob_length, response) == 0;
  if (ok) memcpy(response + ntlm::kNtProofSize, blob, blob_length);

  // LMv2: HMAC over the server and client challenges, then the client challenge.
  unsigned char pair[ntlm::kServerChallengeSize + ntlm::kClientChallengeSize];
  memcpy(pair, server_challenge, ntlm::kServerChallengeSize);
  memcpy(pair + ntlm::kServerChallengeSize, client_challenge, ntlm::kClientChallengeSize);
  ok = ok && VELMProxyClientHmacMd5(ntowf2, pair, sizeof(pair), lm_response) == 0;
  // The LMv2 response is the 16-byte HMAC followed by the same client challenge that the blob
  // carries.
  if (ok) memcpy(lm_response + ntlm::kHashSize, client_challenge, ntlm::kClientChallengeSize);
  free(work);
  // On success, ownership of both buffers passes to the caller; on any failure, both are freed and
  // the outputs are left untouched.
  if (!ok) {
    free(response);
    free(lm_response);
    return kProxyFailed;
  }
  *nt = response;
  *nt_length = static_cast<int>(response_length);
  *lm = lm_response;
  *lm_length = static_cast<int>(ntlm::kLmResponseSize);
  return kProxyOk;
}
