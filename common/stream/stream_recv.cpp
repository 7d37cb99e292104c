/*
 * Decodes the tagged byte layout of wire_format.h from a WirePort into PObject values while
 * spending a per-message budget set by StreamLimits. RecvObject reads one tag and RecvDispatch
 * picks the reader; arrays, maps and binary_ex groups call back into RecvDispatch for their
 * contents, with EnterGroup and LeaveGroup counting depth. The budget fields m_budget.values_left,
 * bytes_left and depth are shared by all readers of a message, and m_keep_member_bytes carries one
 * flag from RecvMap to the next RecvDispatch. A broken limit goes through RefuseOverLimit
 * (ERR_STREAM plus text in m_refusal); a port failure becomes ERR_IO.
 */
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "common/stream/stream.h"
#include "common/stream/stream_log.h"
#include "common/stream/wire_format.h"

using stream_log::kComponent;

namespace {

// A received buffer up to this size is read into storage of its full length at once; a
// longer one grows as its bytes arrive, so a length the peer never sends costs little.
constexpr uint32_t kEagerBufferBytes = 4u << 20;
// Each later chunk doubles the target, capped at the total: a 10 MiB buffer is read as 4 MiB, then
// up to 8 MiB, then up to 10 MiB.
constexpr uint32_t kGrowthFactor = 2;
// Room for the text of a refusal: a few numbers and words.
constexpr size_t kRefusalTextBytes = 160;

// Folds bytes most significant first: {0x01, 0x02} gives 258; width 0 gives 0.
uint64_t GetBigEndian(const uint8_t* in, unsigned width) {
  uint64_t value = 0;
  for (unsigned i = 0; i < width; ++i) {
    value = value << 8 | in[i];
  }
  return value;
}

}  // namespace

// A zero-length read returns without calling the port, so empty strings and buffers never touch
// it; any nonzero port result is logged and becomes ERR_IO.
int PStream::RecvBytes(WirePort& port, void* data, uint64_t n) {
  if (n == 0) return ERR_OK;
  const int rc = port.Read(static_cast<char*>(data), n);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): Channel: %d\n", __LINE__, rc);
    return ERR_IO;
  }
  return ERR_OK;
}

// vsnprintf cuts the text to fit the 160-byte array; the text is kept in m_refusal for the caller,
// and ERR_STREAM is returned so call sites can return the result directly.
int PStream::RefuseOverLimit(int line, const char* format, ...) {
  char text[kRefusalTextBytes];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  m_refusal = text;
  Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): %s\n", line, text);
  return ERR_STREAM;
}

int PStream::RecvTag(WirePort& port, uint8_t& tag) { return RecvBytes(port, &tag, 1); }

int PStream::RecvObject(WirePort& port, PObject& target) {
  uint8_t tag = 0;
  const int rc = RecvTag(port, tag);
  return rc != ERR_OK ? rc : RecvDispatch(port, tag, target);
}

// With max_depth 64 the 65th nested group is refused; depth rises only on success, so each
// LeaveGroup pairs with a successful EnterGroup.
int PStream::EnterGroup() {
  if (m_budget.depth >= m_limits.max_depth) {
    return RefuseOverLimit(__LINE__, "values nested deeper than %u", m_limits.max_depth);
  }
  ++m_budget.depth;
  return ERR_OK;
}

void PStream::LeaveGroup() { --m_budget.depth; }

int PStream::RecvDispatch(WirePort& port, uint8_t tag, PObject& target) {
  // Every value read through here costs one, including array elements and member values but not
  // map keys, which RecvKey reads directly; an unknown tag is still charged before it is refused.
  if (m_budget.values_left == 0) {
    return RefuseOverLimit(__LINE__, "a message of more than %llu values",
                           static_cast<unsigned long long>(m_limits.max_values));
  }
  --m_budget.values_left;
  // Only the member's own value keeps its bytes, never one nested in it.
  const bool keep_bytes = m_keep_member_bytes;
  m_keep_member_bytes = false;
  int rc = ERR_OK;
  switch (tag) {
    case wire::kTagNull:
      return RecvNull(port, target);
    case wire::kTagInteger:
      return RecvInteger(port, target);
    case wire::kTagString: {
      ResetCounters();
      std::string text;
      rc = RecvStringBody(port, text, keep_bytes);
      if (rc == ERR_OK) target = text;
      return rc;
    }
    case wire::kTagBuffer:
      return RecvBuffer(port, target.asBuffer());
    case wire::kTagBinary:
      return RecvBinary(port, target.asBinary());
    case wire::kTagArray:
    case wire::kTagMap:
    case wire::kTagBinaryEx:
      // LeaveGroup runs after success or failure, keeping depth balanced.
      rc = EnterGroup();
      if (rc != ERR_OK) return rc;
      if (tag == wire::kTagArray) {
        rc = RecvArray(port, target.asArray());
      } else if (tag == wire::kTagMap) {
        rc = RecvMap(port, target.asMap());
      } else {
        rc = RecvBinaryEx(port, target.asBinaryEx());
      }
      LeaveGroup();
      return rc;
    // This also catches kTagEnd where a value is expected, such as a top-level 0x40.
    default:
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): unknown tag %u\n", __LINE__,
                     static_cast<unsigned>(tag));
      return ERR_STREAM;
  }
}

int PStream::RecvNull(WirePort& port, PObject& target) {
  uint8_t body = 0;
  const int rc = RecvBytes(port, &body, 1);
  if (rc != ERR_OK) return rc;
  // A null must be exactly 00 00; any other body byte is refused and target is left unchanged.
  if (body != wire::kNullBody) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): expect length 0, but we've got %u\n", __LINE__,
                   static_cast<unsigned>(body));
    return ERR_STREAM;
  }
  target.clear();
  return ERR_OK;
}

int PStream::RecvInteger(WirePort& port, PObject& target) {
  ResetCounters();
  uint8_t width = 0;
  int rc = RecvBytes(port, &width, 1);
  if (rc != ERR_OK) return rc;
  // Widths above 8 are refused before any value byte is read; widths 0, 3 and 5 to 7 are accepted
  // although the sender never writes them, e.g. 01 03 01 00 00 gives 65536.
  if (width > wire::kMaxIntegerWidth) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): integer width %u exceeds %u bytes\n", __LINE__,
                   static_cast<unsigned>(width), wire::kMaxIntegerWidth);
    return ERR_STREAM;
  }
  uint8_t bytes[wire::kMaxIntegerWidth];
  rc = RecvBytes(port, bytes, width);
  if (rc != ERR_OK) return rc;
  const uint64_t value = GetBigEndian(bytes, width);
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s%llu\n", Indent().c_str(), static_cast<unsigned long long>(value));
  }
  target = static_cast<PObject::integer_type>(value);
  return ERR_OK;
}

// The per-item cap is checked before the message budget, and bytes_left is charged only when both
// pass. With a 256 MiB message cap and 10 MiB left, a 20 MiB buffer is refused with 246 MiB
// reported as held.
int PStream::RecvLength(WirePort& port, size_t width, uint64_t limit, const char* what, uint64_t* length) {
  uint8_t field[sizeof(uint64_t)];
  const int rc = RecvBytes(port, field, width);
  if (rc != ERR_OK) return rc;
  *length = GetBigEndian(field, width);
  if (*length > limit) {
    return RefuseOverLimit(__LINE__, "a %s of %llu bytes, over the limit of %llu", what,
                           static_cast<unsigned long long>(*length), static_cast<unsigned long long>(limit));
  }
  if (*length > m_budget.bytes_left) {
    // Refused from its length alone: the bytes of the message past its cap are never read.
    const uint64_t held = m_limits.max_message_bytes - m_budget.bytes_left;
    return RefuseOverLimit(__LINE__, "a message of more than %llu bytes (%llu held, then a %s of %llu)",
                           static_cast<unsigned long long>(m_limits.max_message_bytes),
                           static_cast<unsigned long long>(held), what, static_cast<unsigned long long>(*length));
  }
  m_budget.bytes_left -= *length;
  return ERR_OK;
}

int PStream::RecvStringBody(WirePort& port, std::string& out, bool keep_bytes_after_zero) {
  uint64_t length = 0;
  int rc = RecvLength(port, wire::kStringLengthBytes, m_limits.max_string_bytes, "string", &length);
  if (rc != ERR_OK) return rc;
  // The string is sized to the full announced length first, so every byte is consumed even when
  // the text is later cut.
  out.resize(length);
  rc = RecvBytes(port, &out[0], length);
  if (rc != ERR_OK) return rc;
  // The text ends at the first zero byte; every announced byte has been consumed all the same.
  const size_t end = std::strlen(out.c_str());
  // Only a nonzero byte after the first zero counts: "ab\0\0" is always cut to "ab", while "ab\0c"
  // keeps all four bytes when keeping is asked.
  const bool hides_bytes = out.find_first_not_of('\0', end) != std::string::npos;
  if (!keep_bytes_after_zero || !hides_bytes) out.resize(end);
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s\"%s\"\n", Indent().c_str(), out.c_str());
  return ERR_OK;
}

int PStream::RecvBuffer(WirePort& port, PObject::buffer_type& target) {
  ResetCounters();
  uint64_t length = 0;
  int rc = RecvLength(port, wire::kBufferLengthBytes, m_limits.max_buffer_bytes, "buffer", &length);
  if (rc != ERR_OK) return rc;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s\"%d\"\n", Indent().c_str(), static_cast<int>(length));
  target.clear();
  // The cast is exact because RecvLength capped the length at max_buffer_bytes, a uint32_t.
  const uint32_t total = static_cast<uint32_t>(length);
  uint32_t got = 0;
  uint32_t goal = std::min(total, kEagerBufferBytes);
  while (rc == ERR_OK && got < total) {
    // Storage is requested on the first pass and again only when the next goal exceeds the
    // capacity; a zero total skips the loop entirely.
    if ((got == 0 || goal > target.data_cap) && target.realloc_data(goal) != 0) {
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): no memory for %u bytes\n", __LINE__, goal);
      rc = ERR_SYS;
      break;
    }
    rc = RecvBytes(port, target.data + got, goal - got);
    if (rc == ERR_OK) {
      got = goal;
      goal = static_cast<uint32_t>(std::min<uint64_t>(total, static_cast<uint64_t>(goal) * kGrowthFactor));
    }
  }
  // What arrived stays; the bytes past it are zero, as after an assignment.
  target.data_length = rc == ERR_OK ? total : got;
  // The zero fill runs only when storage exists, for example not for an empty buffer that never
  // allocated.
  if (target.data != nullptr) {
    std::memset(target.data + target.data_length, 0, target.data_cap - target.data_length);
  }
  return rc;
}

// Keys never take the keep flag, so a key always ends at its first zero byte.
int PStream::RecvKey(WirePort& port, uint8_t tag, std::string& key) {
  if (tag != wire::kTagString) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): PStream: expect string, but get tag %u\n", __LINE__,
                   static_cast<unsigned>(tag));
    return ERR_STREAM;
  }
  return RecvStringBody(port, key, false);
}

int PStream::RecvArray(WirePort& port, PObject::array_type& target) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s[\n", Indent().c_str());
  ++indent;
  for (;;) {
    uint8_t tag = 0;
    int rc = RecvTag(port, tag);
    if (rc != ERR_OK) return rc;
    // The end tag closes the array; an element is appended before its value is read, so a failed
    // element stays in target.
    if (tag == wire::kTagEnd) break;
    target.emplace_back();
    rc = RecvDispatch(port, tag, target.back());
    if (rc != ERR_OK) return rc;
  }
  --indent;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s]\n", Indent().c_str());
  return ERR_OK;
}

int PStream::RecvMap(WirePort& port, PObject::map_type& target) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s{\n", Indent().c_str());
  ++indent;
  for (;;) {
    uint8_t tag = 0;
    int rc = RecvTag(port, tag);
    if (rc != ERR_OK) return rc;
    if (tag == wire::kTagEnd) break;
    std::string key;
    rc = RecvKey(port, tag, key);
    if (rc != ERR_OK) return rc;
    PushKey(key);
    // An empty configured key disables the flag, so an empty received key never matches it.
    m_keep_member_bytes = !m_limits.keep_bytes_after_zero_in.empty() && key == m_limits.keep_bytes_after_zero_in;
    // Senders write members in key order, so a new key usually belongs at the end; a key sent
    // twice is received into the member the first one made.
    PObject& member = !target.empty() && std::prev(target.end())->first < key
                          ? target.emplace_hint(target.end(), std::move(key), PObject())->second
                          : target[key];
    rc = RecvObject(port, member);
    // Cleared here as well, because a failed tag read in RecvObject returns before RecvDispatch
    // would consume the flag.
    m_keep_member_bytes = false;
    if (rc != ERR_OK) return rc;
    PopKey();
  }
  --indent;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s}\n", Indent().c_str());
  return ERR_OK;
}
