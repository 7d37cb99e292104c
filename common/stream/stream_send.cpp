/*
 * Encodes a PObject onto a WirePort in the byte layout of wire_format.h. SendObject switches on
 * the value type; maps and arrays write their open tag, send each element back through SendObject
 * (map members through SendKeyAndValue) and close with kTagEnd. Each write goes through SendBytes,
 * and the first failure stops the walk and is returned. m_dump and indent drive an optional debug
 * trace, and PushKey and PopKey bracket each map member.
 */
#include "common/stream/stream.h"
#include "common/stream/stream_log.h"
#include "common/stream/wire_format.h"

using stream_log::kComponent;

namespace {

// Writes `value` big-endian into `width` bytes at `out`.
void PutBigEndian(uint8_t* out, uint64_t value, unsigned width) {
  // Byte i from the right holds bits 8i to 8i+7, so 0x0102 in width 2 becomes 01 02; bits above
  // the width are dropped.
  for (unsigned i = 0; i < width; ++i) {
    out[width - 1 - i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

// 255 takes 1 byte, 256 takes 2, 65536 takes 4 and 2^32 takes 8.
unsigned IntegerWidth(uint64_t value) {
  if (value < wire::kWidth1Limit) return 1;
  if (value < wire::kWidth2Limit) return 2;
  if (value < wire::kWidth4Limit) return 4;
  return wire::kMaxIntegerWidth;
}

}  // namespace

// Unlike RecvBytes, a zero-length write is still passed to the port.
int PStream::SendBytes(WirePort& port, const void* data, uint64_t n) {
  const int rc = port.Write(static_cast<const char*>(data), n);
  if (rc != 0) {
    Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): Channel: %d\n", __LINE__, rc);
    return ERR_IO;
  }
  return ERR_OK;
}

int PStream::SendObject(WirePort& port, const PObject& value) {
  switch (value.type()) {
    case PObject::TYPE_NULL:
      return SendNull(port);
    case PObject::TYPE_INTEGER:
      return SendInteger(port, value.asInteger());
    case PObject::TYPE_STRING:
      return SendString(port, value.asString());
    case PObject::TYPE_BUFFER:
      return SendBuffer(port, value.asBuffer());
    case PObject::TYPE_BINARY:
      return SendBinary(port, value.asBinary());
    case PObject::TYPE_BINARY_EX:
      return SendBinaryEx(port, value.asBinaryEx());
    case PObject::TYPE_MAP:
      return SendMap(port, value.asMap());
    case PObject::TYPE_ARRAY:
      return SendArray(port, value.asArray());
    // A type outside the switch is a local error, so ERR_SYS is returned and nothing is written
    // for that value.
    default:
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): unknown value type %d\n", __LINE__,
                     value.type());
      return ERR_SYS;
  }
}

int PStream::SendNull(WirePort& port) {
  ResetCounters();
  const uint8_t bytes[] = {wire::kTagNull, wire::kNullBody};
  return SendBytes(port, bytes, sizeof(bytes));
}

int PStream::SendInteger(WirePort& port, uint64_t value) {
  ResetCounters();
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s%llu\n", Indent().c_str(), static_cast<unsigned long long>(value));
  }
  // Worst case is 10 bytes; 300 goes out as 01 02 01 2C.
  uint8_t bytes[wire::kMaxHeaderBytes];
  const unsigned width = IntegerWidth(value);
  bytes[0] = wire::kTagInteger;
  bytes[1] = static_cast<uint8_t>(width);
  PutBigEndian(bytes + 2, value, width);
  return SendBytes(port, bytes, 2 + width);
}

int PStream::SendString(WirePort& port, const std::string& value) {
  ResetCounters();
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s\"%s\"\n", Indent().c_str(), value.c_str());
  }
  // The length field cannot announce more; a shorter announcement would corrupt the stream.
  if (value.size() > wire::kMaxStringBytes) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): string of %zu bytes is too long to send\n",
                   __LINE__, value.size());
    // Nothing has been written yet, so the stream stays at a value boundary.
    return ERR_SYS;
  }
  uint8_t header[1 + wire::kStringLengthBytes];
  header[0] = wire::kTagString;
  // "abc" goes out as 10 00 03 61 62 63; zero bytes inside the string are written as they are, and
  // the receiver cuts the text at the first one.
  PutBigEndian(header + 1, value.size(), wire::kStringLengthBytes);
  const int rc = SendBytes(port, header, sizeof(header));
  return rc != ERR_OK ? rc : SendBytes(port, value.data(), value.size());
}

int PStream::SendBuffer(WirePort& port, const PObject::buffer_type& value) {
  ResetCounters();
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s%llu\n", Indent().c_str(),
                   static_cast<unsigned long long>(value.data_length));
  }
  uint8_t header[1 + wire::kBufferLengthBytes];
  header[0] = wire::kTagBuffer;
  // The receiver refuses any length over its max_buffer_bytes, which is 64 MiB by default.
  PutBigEndian(header + 1, value.data_length, wire::kBufferLengthBytes);
  const int rc = SendBytes(port, header, sizeof(header));
  return rc != ERR_OK ? rc : SendBytes(port, value.data, value.data_length);
}

int PStream::SendKeyAndValue(WirePort& port, const std::string& key, const PObject& value) {
  PushKey(key);
  // A leading underscore marks a key that loses that one byte on the wire ("_agent" goes out
  // as "agent"); receivers keep keys as they arrive.
  const bool hidden = !key.empty() && key[0] == wire::kHiddenKeyMark;
  // Only one underscore is removed ("__x" goes out as "_x"), and an empty key is sent as an empty
  // string.
  int rc = SendString(port, hidden ? key.substr(1) : key);
  if (rc == ERR_OK) rc = SendObject(port, value);
  // After a failure the key stays pushed and the error is returned to SendMap.
  if (rc == ERR_OK) PopKey();
  return rc;
}

int PStream::SendMap(WirePort& port, const PObject::map_type& value) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s{\n", Indent().c_str());
  ++indent;
  const uint8_t open = wire::kTagMap;
  int rc = SendBytes(port, &open, 1);
  // Members go out in the map's iteration order; an empty map is just 42 40.
  for (auto it = value.begin(); rc == ERR_OK && it != value.end(); ++it) {
    rc = SendKeyAndValue(port, it->first, it->second);
  }
  // After a failed write no end tag follows, so the peer sees an unfinished group.
  if (rc != ERR_OK) return rc;
  --indent;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s}\n", Indent().c_str());
  const uint8_t close = wire::kTagEnd;
  return SendBytes(port, &close, 1);
}

int PStream::SendArray(WirePort& port, const PObject::array_type& value) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s[\n", Indent().c_str());
  ++indent;
  const uint8_t open = wire::kTagArray;
  int rc = SendBytes(port, &open, 1);
  // Elements are written in order with no count; an empty array is 41 40.
  for (auto it = value.begin(); rc == ERR_OK && it != value.end(); ++it) {
    rc = SendObject(port, *it);
  }
  if (rc != ERR_OK) return rc;
  --indent;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s]\n", Indent().c_str());
  const uint8_t close = wire::kTagEnd;
  return SendBytes(port, &close, 1);
}
