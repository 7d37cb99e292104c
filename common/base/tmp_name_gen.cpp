/*
 * Builds short names from an RC4-style keystream. A process-wide instance is keyed once from the
 * monotonic clock. Each getTmpName call draws six keystream bytes from the shared permutation
 * under a mutex and spells them as eight characters of a 64-character alphabet. getTmpPath
 * prepends a caller's prefix.
 */
#include "common/base/tmp_name_gen.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <utility>

namespace {

uint64_t counterNow() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  // Nanoseconds since an arbitrary start, which differs between runs and gives each process its
  // own key.
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace

TmpNameGen& TmpNameGen::getInstance() {
  static TmpNameGen instance;
  return instance;
}

TmpNameGen::TmpNameGen() {
  std::memset(m_key, 0, sizeof(m_key));
  std::memset(m_buffer, 0, sizeof(m_buffer));
  // The key is the counter's decimal digits; the bytes after them stay zero.
  std::snprintf(reinterpret_cast<char*>(m_key), sizeof(m_key), "%" PRIu64, counterNow());
  if (m_key[0] == 0) {
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (uint8_t& k : m_key) {
      k = static_cast<uint8_t>(std::rand());
    }
  }
  // Standard RC4 key scheduling: starts from the identity permutation and mixes every one of the
  // 256 key bytes into it.
  for (int i = 0; i < 256; ++i) {
    m_s_box[i] = static_cast<uint8_t>(i);
  }
  unsigned j = 0;
  for (int i = 0; i < 256; ++i) {
    j = (j + m_s_box[i] + m_key[i]) & 0xFF;
    std::swap(m_s_box[i], m_s_box[j]);
  }
}

std::string TmpNameGen::nameFromBytes(const uint8_t (&b)[kKeystreamBytes]) {
  std::string name;
  name.reserve(kNameLength);
  // Each three bytes make four 6-bit indexes. For example, 0x00 0x10 0x83 gives 0, 1, 2 and 3,
  // which spell "0123".
  for (size_t i = 0; i < kKeystreamBytes; i += 3) {
    const unsigned groups[4] = {
        static_cast<unsigned>(b[i] >> 2),
        static_cast<unsigned>((b[i] & 0x03) << 4 | b[i + 1] >> 4),
        static_cast<unsigned>((b[i + 1] & 0x0F) << 2 | b[i + 2] >> 6),
        static_cast<unsigned>(b[i + 2] & 0x3F),
    };
    for (unsigned g : groups) {
      name.push_back(kAlphabet[g]);
    }
  }
  return name;
}

std::string TmpNameGen::getTmpName() {
  std::lock_guard<std::mutex> guard(m_lock);
  // The indexes restart on every call while the permutation carries on between calls.
  unsigned j = 0;
  for (size_t i = 1; i <= kKeystreamBytes; ++i) {
    const uint8_t a = m_s_box[i];
    j = (j + a) & 0xFF;
    std::swap(m_s_box[i], m_s_box[j]);
    // The output byte is looked up through the sum of the two swapped entries, as in RC4.
    m_buffer[i - 1] = m_s_box[(a + m_s_box[i]) & 0xFF];
  }
  return nameFromBytes(m_buffer);
}

std::string TmpNameGen::getTmpPath(const std::string& prefix) {
  return prefix + "-" + getTmpName();
}
