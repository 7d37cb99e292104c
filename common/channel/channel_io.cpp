// Channel byte transfers: reads, writes, big-endian integers and the running digest.
#include "common/base/error_code.h"
#include "common/channel/channel.h"
#include "common/channel/channel_log.h"
#include "common/channel/hash_handler.h"
#include "common/kov/buffered_io_base.h"

namespace {

constexpr unsigned kBitsPerByte = 8;

// Reads `size` bytes most significant first into *value; stored only on success.
template <typename T>
int readBigEndian(Channel& channel, T* value) {
  // The bytes land in a local array first, so *value stays untouched when Read fails or comes up
  // short.
  unsigned char bytes[sizeof(T)];
  const int rc = channel.Read(reinterpret_cast<char*>(bytes), sizeof(T));
  if (rc != ERR_OK) return rc;
  T result = 0;
  // Each byte shifts the total left one byte and fills the low byte. For uint16_t with bytes 0x01
  // 0x02: 0x01, then 0x0102 = 258. For uint8_t the cast keeps only the last byte.
  for (unsigned char byte : bytes) result = static_cast<T>((result << kBitsPerByte) | byte);
  *value = result;
  return ERR_OK;
}

template <typename T>
int writeBigEndian(Channel& channel, T value) {
  char bytes[sizeof(T)];
  // Fills from the last slot backwards, low byte first, so the most significant byte is sent
  // first: 0x0102 gives bytes[1] = 0x02, bytes[0] = 0x01.
  for (size_t i = sizeof(T); i > 0; --i) {
    bytes[i - 1] = static_cast<char>(value & 0xff);
    value = static_cast<T>(value >> kBitsPerByte);
  }
  return channel.Write(bytes, sizeof(T));
}

}  // namespace

void Channel::HashBytes(const char* data, uint64_t n) {
  if (m_hash_handler != nullptr) m_hash_handler->Update(data, static_cast<size_t>(n));
}

int Channel::Read(char* buffer, uint64_t n) {
  uint64_t ignored = 0;
  return Read(buffer, n, ignored);
}

int Channel::Read(char* buffer, uint64_t n, uint64_t& got) {
  // A zero-length read succeeds even on a closed channel, without touching the stream or the
  // digest.
  if (n == 0) {
    got = 0;
    return ERR_OK;
  }
  if (m_bio == nullptr) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Read failed: channel has been closed.\n",
                   CHANNEL_SRC);
    return ERR_IO;
  }
  if (!m_bio->isGoodToRead()) return ERR_IO;
  const int64_t arrived = m_bio->read(buffer, n);
  // Bytes of a short read are still hashed, so the digest covers every byte taken from the stream
  // even when the call then fails.
  if (arrived > 0) HashBytes(buffer, static_cast<uint64_t>(arrived));
  // A short or failed read leaves got unchanged; the caller only sees ERR_IO.
  if (arrived < 0 || static_cast<uint64_t>(arrived) != n) return ERR_IO;
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Read %llu bytes \n", CHANNEL_SRC,
                 static_cast<unsigned long long>(n));
  got = n;
  return ERR_OK;
}

int Channel::Write(const char* data, uint64_t n) {
  if (m_bio == nullptr) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(),
                   "[DEBUG] %s (%d): Write failed: channel has been closed.\n", CHANNEL_SRC);
    return ERR_IO;
  }
  const int64_t taken = m_bio->write(data, n);
  // As with Read, whatever part the stream took is hashed even when the write comes up short.
  if (taken > 0) HashBytes(data, static_cast<uint64_t>(taken));
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Write %lld bytes\n", CHANNEL_SRC,
                 static_cast<long long>(taken));
  return taken >= 0 && static_cast<uint64_t>(taken) == n ? ERR_OK : ERR_IO;
}

int Channel::ReadByte(uint8_t* value) { return readBigEndian(*this, value); }
int Channel::ReadInt16(uint16_t* value) { return readBigEndian(*this, value); }
int Channel::ReadInt32(uint32_t* value) { return readBigEndian(*this, value); }
int Channel::ReadInt64(uint64_t* value) { return readBigEndian(*this, value); }
int Channel::WriteByte(uint8_t value) { return writeBigEndian(*this, value); }
int Channel::WriteInt16(uint16_t value) { return writeBigEndian(*this, value); }
int Channel::WriteInt32(uint32_t value) { return writeBigEndian(*this, value); }
int Channel::WriteInt64(uint64_t value) { return writeBigEndian(*this, value); }

uint64_t Channel::Convert(uint64_t value) { return __builtin_bswap64(value); }
uint32_t Channel::Convert(uint32_t value) { return __builtin_bswap32(value); }
uint16_t Channel::Convert(uint16_t value) { return __builtin_bswap16(value); }

bool Channel::EnableHash(bool on, const std::string& algorithm) {
  // The old digest is dropped first, so a failed switch to a new algorithm leaves no digest
  // running. Sendfile and Recvfile then take the system paths.
  delete m_hash_handler;
  m_hash_handler = nullptr;
  if (!on) return true;
  auto* handler = new HashHandler;
  if (!handler->Create(algorithm)) {
    delete handler;
    return false;
  }
  m_hash_handler = handler;
  return true;
}

std::string Channel::GetHash() { return m_hash_handler != nullptr ? m_hash_handler->GetHash() : std::string(); }

void Channel::ResetHash() {
  // When restarting fails the handler is deleted. GetHash then returns "" and file transfers stop
  // routing through the copy paths.
  if (m_hash_handler != nullptr && !m_hash_handler->Clear()) {
    delete m_hash_handler;
    m_hash_handler = nullptr;
  }
}
