/*
 * Builds the NTLMSSP negotiate (type 1) and authenticate (type 3) messages and reads the proxy's
 * challenge (type 2). The negotiate message is returned Base64-encoded, while the authenticate
 * message is returned as raw bytes. CreateType3 first runs ParseChallenge, then computes the
 * responses (NTLMv2 through the crypto helpers, or version 1 through V1Responses), converts the
 * names with Utf16, and lays out the header, the fields entries and then the payload. Each builder
 * frees its temporaries at one exit point, and every hash or key is cleansed before it is freed.
 */
#include "warden/connection/proxy/ntlm_messages.h"

#include <openssl/crypto.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/ntlm_crypto.h"
#include "warden/connection/proxy/ntlm_format.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

// Only the low 16 bits of value are written; higher bits are dropped, so 0x12345 writes 0x45 0x23.
void PutLe16(unsigned char* at, uint32_t value) {
  at[0] = static_cast<unsigned char>(value & 0xFF);
  at[1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

// The low half goes first, so 0x00088205 is written as 05 82 08 00.
void PutLe32(unsigned char* at, uint32_t value) {
  PutLe16(at, value & 0xFFFF);
  PutLe16(at + 2, value >> 16);
}

uint32_t GetLe16(const unsigned char* at) { return at[0] | (static_cast<uint32_t>(at[1]) << 8); }

// Both halves are already uint32_t, so the 16-bit shift of the high half cannot overflow.
uint32_t GetLe32(const unsigned char* at) { return GetLe16(at) | (GetLe16(at + 2) << 16); }

// Length, maximum length (the same) and offset of one payload item.
void PutFields(unsigned char* message, size_t fields, size_t length, size_t offset) {
  // The length is truncated to 16 bits. Both builders reject messages over kMessageBufferSize
  // (2048) before calling this, so every length and offset written here fits.
  PutLe16(message + fields, static_cast<uint32_t>(length));
  PutLe16(message + fields + 2, static_cast<uint32_t>(length));
  PutLe32(message + fields + 4, static_cast<uint32_t>(offset));
}

void PutHeader(unsigned char* message, uint32_t type) {
  // The 8 signature bytes include the trailing zero, and the type follows at offset 8, so the
  // buffer needs at least 12 bytes.
  memcpy(message, ntlm::kSignature, ntlm::kSignatureSize);
  PutLe32(message + ntlm::kMessageTypeOffset, type);
}

// An absent domain or workstation is encoded as a zero-length item instead of being dereferenced.
const char* OrEmpty(const char* text) { return text != nullptr ? text : ""; }

// The UTF-16LE form of text, upper-cased first when asked. The byte length, or -1.
int Utf16(const char* text, bool upper, unsigned char** out) {
  // Upper-casing returns a new text that is freed below. When upper-casing is not requested,
  // source stays null and free(nullptr) does nothing.
  char* source = upper ? VELMProxyClientToUpper(OrEmpty(text)) : nullptr;
  if (upper && source == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): to upper failed", PROXY_SRC);
    return kProxyFailed;
  }
  // *out receives the encoded bytes and the callers free it; the length counts bytes, so "bob"
  // gives 6.
  int length = VELMProxyClientToUnicode(upper ? source : OrEmpty(text), out);
  free(source);
  // A negative length is logged and passed back unchanged, so callers only test for a value below
  // zero.
  if (length < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): to unicode failed", PROXY_SRC);
  }
  return length;
}

// The LM and NT responses of an NTLM version 1 exchange (24 bytes each).
bool V1Responses(const NtlmAuthInfo* info, const unsigned char* server_challenge, unsigned char* lm,
                 unsigned char* nt) {
  // The NT hash buffer is 21 bytes (16-byte hash and five zero bytes), and it is cleansed over all
  // 21. The NT response is computed and its hash wiped before the LM hash is made, so only one
  // hash is alive at a time. On failure the caller still owns and frees lm and nt.
  unsigned char* nt_hash = VELMProxyClientNtHash(info->password);
  if (nt_hash == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create NTLM hash failed", PROXY_SRC);
    return false;
  }
  int rc = VELMProxyClientDesResponse(nt, nt_hash, server_challenge);
  OPENSSL_cleanse(nt_hash, ntlm::kNtHashBufferSize);
  free(nt_hash);
  if (rc < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create nt response failed", PROXY_SRC);
    return false;
  }
  unsigned char* lm_hash = VELMProxyClientLmHash(info->password);
  if (lm_hash == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Create ln hash failed", PROXY_SRC);
    return false;
  }
  rc = VELMProxyClientDesResponse(lm, lm_hash, server_challenge);
  // The LM hash is 16 bytes, which is why a shorter length is cleansed here than for the NT hash.
  OPENSSL_cleanse(lm_hash, ntlm::kHashSize);
  free(lm_hash);
  if (rc < 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create lm response failed", PROXY_SRC);
    return false;
  }
  return true;
}

}  // namespace

// Every malformed-challenge case returns kProxyBadAnswer, and out may already be partly filled
// when the target information check fails.
int VELMProxyClientParseChallenge(const unsigned char* message, int length, NtlmChallengeInfo* out) {
  if (message == nullptr || out == nullptr || length < static_cast<int>(ntlm::kChallengeMinSize) ||
      memcmp(message, ntlm::kSignature, ntlm::kSignatureSize) != 0 ||
      GetLe32(message + ntlm::kMessageTypeOffset) != ntlm::kTypeChallenge) {
    return kProxyBadAnswer;
  }
  memcpy(out->server_challenge, message + ntlm::kServerChallengeOffset, ntlm::kServerChallengeSize);
  // Only the low flag byte is kept, because the authenticate flags are rebuilt from it alone.
  out->flags_low = message[ntlm::kChallengeFlagsOffset];
  out->target_name_length = static_cast<int>(GetLe16(message + ntlm::kChallengeTargetNameLength));
  // The offset is masked to 31 bits so it stays non-negative as an int. It is logged but never
  // checked against length.
  out->target_name_offset = static_cast<int>(GetLe32(message + ntlm::kChallengeTargetNameOffset) & 0x7FFFFFFF);
  // These fields are zeroed first, so a challenge of 32 to 45 bytes reports no target information
  // rather than stale values.
  out->target_info_length = 0;
  out->target_info_offset = 0;
  // The target information length is at bytes 40-41 and the low half of its offset at 44-45, so 46
  // bytes are the least that can be read safely.
  if (length >= static_cast<int>(ntlm::kChallengeTargetInfoMinSize)) {
    out->target_info_length = static_cast<int>(GetLe16(message + ntlm::kChallengeTargetInfoLength));
    out->target_info_offset = static_cast<int>(GetLe16(message + ntlm::kChallengeTargetInfoOffset));
    // The check is written as offset > length - info_length so that offset + info_length is never
    // formed. For example, with length 100, info length 30 and offset 80: 80 > 70, so the
    // challenge is rejected. An empty item is not checked.
    if (out->target_info_length > 0 && out->target_info_offset > length - out->target_info_length) {
      return kProxyBadAnswer;
    }
  }
  return kProxyOk;
}

// Produces the type 1 message from the upper-cased workstation and domain, with flags chosen by
// the protocol options, and hands back only its Base64 text.
int VELMProxyClientCreateType1(char** out, const NtlmAuthInfo* info) {
  if (info == nullptr || out == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): invalid parameter", PROXY_SRC);
    return kProxyBadParameter;
  }
  uint32_t flags;
  // use_ntlm2 wins over the version 1 options, and version 1 needs use_nt and use_lm together. Any
  // other mix fails before anything is allocated.
  if (info->use_ntlm2) {
    flags = ntlm::kNegotiateFlagsV2;
  } else if (info->use_nt && info->use_lm) {
    flags = ntlm::kNegotiateFlagsV1;
  } else {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Unknown auth op", PROXY_SRC);
    return kProxyFailed;
  }
  // Both copies are freed at the end even when only one of them was allocated.
  char* domain = VELMProxyClientToUpper(OrEmpty(info->domain));
  char* workstation = VELMProxyClientToUpper(OrEmpty(info->workstation));
  unsigned char* message = nullptr;
  int result = kProxyFailed;
  if (domain == nullptr || workstation == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): To upper failed", PROXY_SRC);
  } else {
    size_t domain_length = strlen(domain);
    size_t workstation_length = strlen(workstation);
    // With workstation "PC1" and domain "CORP", total is 32 + 3 + 4 = 39 bytes.
    size_t total = ntlm::kNegotiatePayload + workstation_length + domain_length;
    if (total > ntlm::kMessageBufferSize) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): NTLM message does not fit its buffer",
                     PROXY_SRC);
    } else if ((message = static_cast<unsigned char*>(calloc(ntlm::kMessageBufferSize, 1))) == nullptr) {
      Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocated fail", PROXY_SRC);
    } else {
      PutHeader(message, ntlm::kTypeNegotiate);
      PutLe32(message + ntlm::kNegotiateFlagsOffset, flags);
      // The workstation comes first in the payload, so in the example it sits at 32 and the domain
      // at 35.
      PutFields(message, ntlm::kNegotiateDomainFields, domain_length,
                ntlm::kNegotiatePayload + workstation_length);
      PutFields(message, ntlm::kNegotiateWorkstationFields, workstation_length, ntlm::kNegotiatePayload);
      memcpy(message + ntlm::kNegotiatePayload, workstation, workstation_length);
      memcpy(message + ntlm::kNegotiatePayload + workstation_length, domain, domain_length);
      // Only the total bytes are encoded, not the whole 2048-byte buffer.
      if (VELMProxyClientBase64Encode(message, static_cast<int>(total), out) != 0) {
        Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): To base64 failed", PROXY_SRC);
      } else {
        // The raw message length is returned, not the length of the Base64 text.
        result = static_cast<int>(total);
      }
    }
  }
  // The binary message is scratch space only; the caller receives the encoded copy.
  free(domain);
  free(workstation);
  free(message);
  return result;
}

int VELMProxyClientCreateType3(unsigned char** out, const unsigned char* challenge, int length,
                               const NtlmAuthInfo* info) {
  // A bad argument, an unsupported option mix and a malformed challenge all return the same -1,
  // and nothing has been allocated yet.
  NtlmChallengeInfo parsed;
  if (out == nullptr || info == nullptr || (!info->use_ntlm2 && !(info->use_nt && info->use_lm)) ||
      VELMProxyClientParseChallenge(challenge, length, &parsed) != 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): challenge len = %d", PROXY_SRC, length);
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent,
                 "[WARNING] %s (%d): target_info_len = %d, target_info_offset = %d", PROXY_SRC,
                 parsed.target_info_length, parsed.target_info_offset);
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent,
                 "[WARNING] %s (%d): target_name_len = %d, target_name_offset = %d", PROXY_SRC,
                 parsed.target_name_length, parsed.target_name_offset);

  unsigned char* nt = nullptr;
  unsigned char* lm = nullptr;
  int nt_length = 0;
  int lm_length = 0;
  unsigned char* domain = nullptr;
  unsigned char* user = nullptr;
  unsigned char* workstation = nullptr;
  unsigned char* message = nullptr;
  int result = kProxyFailed;

  // Missing target information is only logged; the NTLMv2 response is still built with an empty
  // item.
  if (info->use_ntlm2) {
    if (parsed.target_info_length == 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Target info not found", PROXY_SRC);
    }
    // The 16-byte NTLMv2 key is wiped and freed right after the response is made, whether or not
    // that succeeded.
    unsigned char* key = VELMProxyClientNtlm2Hash(info->user, OrEmpty(info->domain), info->password);
    if (key == nullptr) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Create NTLMv2 hash failed", PROXY_SRC);
      return kProxyFailed;
    }
    // The helper allocates nt and lm and sets their lengths. It is given the whole challenge
    // together with the target information's position inside it.
    int rc = VELMProxyClientNtlm2Response(&nt, &nt_length, &lm, &lm_length, key, challenge, length,
                                          parsed.target_info_offset, parsed.target_info_length);
    OPENSSL_cleanse(key, ntlm::kHashSize);
    free(key);
    if (rc != 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create ntlm2 response failed", PROXY_SRC);
      return kProxyFailed;
    }
  } else {
    // Both lengths are fixed at 24 before the check, so the layout code below treats both branches
    // alike.
    nt = static_cast<unsigned char*>(malloc(ntlm::kNtV1ResponseSize));
    lm = static_cast<unsigned char*>(malloc(ntlm::kLmResponseSize));
    nt_length = static_cast<int>(ntlm::kNtV1ResponseSize);
    lm_length = static_cast<int>(ntlm::kLmResponseSize);
    if (nt == nullptr || lm == nullptr || !V1Responses(info, parsed.server_challenge, lm, nt)) {
      free(nt);
      free(lm);
      return kProxyFailed;
    }
  }

  // The three conversions are chained, and after a failure the rest are skipped with -1, so
  // workstation_length >= 0 means all three succeeded. The domain and workstation are upper-cased;
  // the user name is kept as given.
  int domain_length = Utf16(info->domain, true, &domain);
  int user_length = domain_length < 0 ? -1 : Utf16(info->user, false, &user);
  int workstation_length = user_length < 0 ? -1 : Utf16(info->workstation, true, &workstation);
  if (workstation_length >= 0) {
    // With domain "CORP" (8 bytes), user "bob" (6) and workstation "PC1" (6), names is 20 and
    // lm_offset is 84. A version 1 exchange then adds 24 + 24, giving a total of 132.
    const size_t names = static_cast<size_t>(domain_length) + user_length + workstation_length;
    const size_t lm_offset = ntlm::kAuthPayload + names;
    const size_t total = lm_offset + static_cast<size_t>(lm_length) + static_cast<size_t>(nt_length);
    if (total > ntlm::kMessageBufferSize) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): NTLM message does not fit its buffer",
                     PROXY_SRC);
    } else if ((message = static_cast<unsigned char*>(calloc(ntlm::kMessageBufferSize, 1))) == nullptr) {
      Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    } else {
      // In that example the user starts at 72, the workstation at 78 and the NT response at 108.
      const size_t user_offset = ntlm::kAuthPayload + static_cast<size_t>(domain_length);
      const size_t workstation_offset = user_offset + static_cast<size_t>(user_length);
      const size_t nt_offset = lm_offset + static_cast<size_t>(lm_length);
      PutHeader(message, ntlm::kTypeAuthenticate);
      PutFields(message, ntlm::kAuthLmFields, static_cast<size_t>(lm_length), lm_offset);
      PutFields(message, ntlm::kAuthNtFields, static_cast<size_t>(nt_length), nt_offset);
      PutFields(message, ntlm::kAuthDomainFields, static_cast<size_t>(domain_length), ntlm::kAuthPayload);
      PutFields(message, ntlm::kAuthUserFields, static_cast<size_t>(user_length), user_offset);
      PutFields(message, ntlm::kAuthWorkstationFields, static_cast<size_t>(workstation_length), workstation_offset);
      // The session key is empty and its offset points at the end of the message.
      PutFields(message, ntlm::kAuthSessionKeyFields, 0, total & 0xFFFF);
      // A flag byte of 0x05 is written as 05 00 00 00, and a byte of 0x85 as 85 FF FF FF.
      const unsigned char high = (parsed.flags_low & ntlm::kAuthFlagsHighBit) ? ntlm::kAuthFlagsExtended : 0;
      message[ntlm::kAuthFlagsOffset] = parsed.flags_low;
      message[ntlm::kAuthFlagsOffset + 1] = high;
      message[ntlm::kAuthFlagsOffset + 2] = high;
      message[ntlm::kAuthFlagsOffset + 3] = high;
      memcpy(message + ntlm::kAuthPayload, domain, static_cast<size_t>(domain_length));
      memcpy(message + user_offset, user, static_cast<size_t>(user_length));
      memcpy(message + workstation_offset, workstation, static_cast<size_t>(workstation_length));
      memcpy(message + lm_offset, lm, static_cast<size_t>(lm_length));
      memcpy(message + nt_offset, nt, static_cast<size_t>(nt_length));
      *out = message;
      message = nullptr;
      result = static_cast<int>(total);
    }
  }
  // This exit serves both success and failure; each pointer is either null or its own allocation.
  free(nt);
  free(lm);
  free(domain);
  free(user);
  free(workstation);
  free(message);
  return result;
}
