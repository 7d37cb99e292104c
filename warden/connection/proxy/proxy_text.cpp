/*
 * Converts text for the proxy client: Base64 through OpenSSL's block encoder and decoder with
 * exact length checks, UTF-8 to little-endian UTF-16 through a local decoder, ASCII upper-casing,
 * prefix copying, trimming in place and a log-safe rendering of peer bytes. Results are new
 * malloc'ed buffers, or kProxyOk and kProxyFailed codes, and on a null argument or failed
 * allocation most functions log and fail. The functions share only the constants below and need no
 * order of calls.
 */
#include "warden/connection/proxy/proxy_text.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_result.h"

namespace {

// Base64 turns each group of 3 bytes into 4 characters and ends with at most two '=' pads.
constexpr size_t kBase64GroupChars = 4;
constexpr size_t kBase64GroupBytes = 3;
constexpr size_t kBase64MaxPadding = 2;
constexpr char kBase64Pad = '=';
constexpr size_t kUtf16UnitBytes = 2;
// Bytes outside kFirstPrintable..kLastPrintable are logged as this character.
constexpr char kUnprintable = '.';
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kLastPrintable = 0x7E;

// The six ASCII white-space bytes, tested directly so the result does not follow the locale as
// isspace does.
bool IsBlank(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// UTF-8 lead bytes: the mask that identifies the form, the form, and the payload bits.
constexpr unsigned char kAsciiLimit = 0x80;
// A lead byte 110xxxxx starts a two-byte sequence, 1110xxxx three and 11110xxx four; the Bits
// masks keep the x bits.
constexpr unsigned char kLead2Mask = 0xE0, kLead2 = 0xC0, kLead2Bits = 0x1F;
constexpr unsigned char kLead3Mask = 0xF0, kLead3 = 0xE0, kLead3Bits = 0x0F;
constexpr unsigned char kLead4Mask = 0xF8, kLead4 = 0xF0, kLead4Bits = 0x07;
constexpr unsigned char kTrailMask = 0xC0, kTrail = 0x80, kTrailBits = 0x3F;
constexpr int kTrailShift = 6;
// The smallest code point each length may carry; a smaller one is an overlong form.
constexpr int32_t kMin2 = 0x80, kMin3 = 0x800, kMin4 = 0x10000;
constexpr int32_t kMaxCodePoint = 0x10FFFF;
constexpr int32_t kSurrogateFirst = 0xD800, kSurrogateLast = 0xDFFF;
// UTF-16 surrogate pairs.
constexpr int32_t kPairBase = 0x10000;
constexpr uint32_t kHighSurrogate = 0xD800, kLowSurrogate = 0xDC00, kSurrogateBits = 0x3FF;
constexpr int kSurrogateShift = 10;

// Decodes one UTF-8 sequence at text[*pos]; returns the code point or -1 when it is invalid
// (truncated, overlong, a surrogate or above U+10FFFF).
int32_t NextCodePoint(const unsigned char* text, size_t* pos) {
  unsigned char lead = text[*pos];
  if (lead < kAsciiLimit) {
    ++*pos;
    return lead;
  }
  int extra;
  int32_t cp;
  int32_t min;
  // Example: for E2 82 AC, lead & 0xF0 is 0xE0, so extra is 2 and cp starts at 0x2; the trail
  // bytes make it 0x82 and then 0x20AC.
  if ((lead & kLead2Mask) == kLead2) {
    extra = 1, cp = lead & kLead2Bits, min = kMin2;
  } else if ((lead & kLead3Mask) == kLead3) {
    extra = 2, cp = lead & kLead3Bits, min = kMin3;
  } else if ((lead & kLead4Mask) == kLead4) {
    extra = 3, cp = lead & kLead4Bits, min = kMin4;
  } else {
    return -1;
  }
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = text[*pos + i];  // the NUL terminator stops a truncated sequence here
    if ((c & kTrailMask) != kTrail) return -1;
    cp = (cp << kTrailShift) | (c & kTrailBits);
  }
  // Example: C0 80 decodes to 0, which is below kMin2, so it is rejected; pos moves only on
  // success.
  if (cp < min || cp > kMaxCodePoint || (cp >= kSurrogateFirst && cp <= kSurrogateLast)) return -1;
  *pos += extra + 1;
  return cp;
}

// Little-endian: the low byte goes first, at byte 2*unit.
void PutUnit(unsigned char* out, size_t unit, uint32_t value) {
  out[unit * kUtf16UnitBytes] = static_cast<unsigned char>(value & 0xFF);
  out[unit * kUtf16UnitBytes + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
}

}  // namespace

int VELMProxyClientBase64Encode(const unsigned char* data, int length, char** out) {
  if (data == nullptr || out == nullptr || length < 0 || length > kProxyBase64MaxInput) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  // Rounded up: 5 bytes give 2 groups, 8 characters plus the NUL; 0 bytes give an empty text.
  size_t groups = (static_cast<size_t>(length) + kBase64GroupBytes - 1) / kBase64GroupBytes;
  char* text = static_cast<char*>(malloc(groups * kBase64GroupChars + 1));
  if (text == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return kProxyFailed;
  }
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text), data, length);
  // OpenSSL writes 4 characters per group, so any other count is treated as a failure.
  if (written < 0 || static_cast<size_t>(written) != groups * kBase64GroupChars) {
    free(text);
    return kProxyFailed;
  }
  text[written] = '\0';
  *out = text;
  return kProxyOk;
}

int VELMProxyClientBase64Decode(const char* text, unsigned char** out, int* out_length) {
  if (text == nullptr || out == nullptr || out_length == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  // Only leading and trailing white space is tolerated; the rest must be whole groups of four
  // with padding at the very end, so that the decoded length is exact.
  size_t start = 0;
  // Counts at most one byte past the limit, so a huge text is not scanned to its end.
  size_t end = strnlen(text, static_cast<size_t>(kProxyBase64MaxInput) * 2 + 1);
  if (end > static_cast<size_t>(kProxyBase64MaxInput) * 2) return kProxyFailed;
  while (start < end && IsBlank(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  size_t length = end - start;
  if (length % kBase64GroupChars != 0) return kProxyFailed;
  // Example: "TWE=" has length 4 and padding 1; "====" counts 4 pads and fails.
  size_t padding = 0;
  while (padding < length && text[end - 1 - padding] == kBase64Pad) ++padding;
  if (padding > kBase64MaxPadding) return kProxyFailed;
  // Any '=' before the trailing pads fails the text.
  for (size_t i = start; i < end - padding; ++i) {
    if (text[i] == kBase64Pad) return kProxyFailed;
  }
  size_t decoded = length / kBase64GroupChars * kBase64GroupBytes;
  unsigned char* bytes = static_cast<unsigned char*>(malloc(decoded + 1));
  if (bytes == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return kProxyFailed;
  }
  // An empty or all-blank text skips OpenSSL and yields a zero-length buffer holding only the NUL.
  int n = length == 0 ? 0
                      : EVP_DecodeBlock(bytes, reinterpret_cast<const unsigned char*>(text + start),
                                        static_cast<int>(length));
  if (n < 0 || static_cast<size_t>(n) != decoded) {
    free(bytes);
    return kProxyFailed;
  }
  // EVP_DecodeBlock counts pad positions as bytes, so "TWE=" returns 3 and the pad is taken off
  // here, leaving 2 bytes.
  decoded -= padding;
  bytes[decoded] = '\0';
  *out = bytes;
  *out_length = static_cast<int>(decoded);
  return kProxyOk;
}

// Only a to z change; bytes of UTF-8 sequences pass through unchanged.
char* VELMProxyClientToUpper(const char* text) {
  if (text == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return nullptr;
  }
  size_t length = strlen(text);
  char* copy = static_cast<char*>(malloc(length + 1));
  if (copy == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return nullptr;
  }
  for (size_t i = 0; i < length; ++i) {
    char c = text[i];
    copy[i] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  copy[length] = '\0';
  return copy;
}

int VELMProxyClientToUnicode(const char* text, unsigned char** out) {
  if (text == nullptr || out == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid param", PROXY_SRC);
    return kProxyFailed;
  }
  // Room for kProxyUnicodeMaxUnits units plus the terminator, 8192 bytes, allocated at full size
  // before the text is read.
  const size_t room = (static_cast<size_t>(kProxyUnicodeMaxUnits) + 1) * kUtf16UnitBytes;
  unsigned char* units = static_cast<unsigned char*>(malloc(room));
  if (units == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate failed", PROXY_SRC);
    return kProxyFailed;
  }
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
  size_t pos = 0;
  size_t count = 0;
  while (bytes[pos] != '\0') {
    int32_t cp = NextCodePoint(bytes, &pos);
    // Code points from 0x10000 need a surrogate pair; when cp is -1 needed is 1, but the test
    // below rejects it.
    size_t needed = cp >= kPairBase ? 2 : 1;
    // Keeping count + needed within the maximum leaves slot count free for the terminator.
    if (cp < 0 || count + needed > static_cast<size_t>(kProxyUnicodeMaxUnits)) {
      free(units);
      return kProxyFailed;
    }
    if (needed == 2) {
      // Example: U+1F600 gives v 0xF600, high unit 0xD83D and low unit 0xDE00.
      uint32_t v = static_cast<uint32_t>(cp - kPairBase);
      PutUnit(units, count++, kHighSurrogate | (v >> kSurrogateShift));
      PutUnit(units, count++, kLowSurrogate | (v & kSurrogateBits));
    } else {
      PutUnit(units, count++, static_cast<uint32_t>(cp));
    }
  }
  PutUnit(units, count, 0);
  *out = units;
  // Bytes without the terminator: "é" is one unit and returns 2.
  return static_cast<int>(count * kUtf16UnitBytes);
}

char* VELMProxyClientSubString(const char* text, int n) {
  // The copy must be a proper prefix: for "abc", n 2 gives "ab" while n 3 is rejected, as is an
  // empty text.
  if (text == nullptr || n < 1 || static_cast<size_t>(n) >= strlen(text)) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid Parameter", PROXY_SRC);
    return nullptr;
  }
  char* copy = static_cast<char*>(malloc(static_cast<size_t>(n) + 1));
  if (copy == nullptr) {
    Logger::LogMsg(Logger::L_CRIT, kProxyLogComponent, "[CRIT] %s (%d): Memory allocate fail", PROXY_SRC);
    return nullptr;
  }
  memcpy(copy, text, static_cast<size_t>(n));
  copy[n] = '\0';
  return copy;
}

int VELMProxyClientTrimRight(char* text) {
  if (text == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  size_t length = strlen(text);
  while (length > 0 && IsBlank(static_cast<unsigned char>(text[length - 1]))) text[--length] = '\0';
  return kProxyOk;
}

void VELMProxyClientPrintable(const char* text, size_t length, char* out, size_t room) {
  // With room 0 nothing is written, not even the NUL.
  if (out == nullptr || room == 0) return;
  if (text == nullptr) length = 0;
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) --length;
  // Any trailing CR and LF bytes are dropped first; then, for example, "HTTP/1.1 200\r\n" with
  // room 8 becomes "HTTP/1.".
  size_t n = length < room - 1 ? length : room - 1;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    out[i] = (c >= kFirstPrintable && c <= kLastPrintable) ? static_cast<char>(c) : kUnprintable;
  }
  out[n] = '\0';
}
