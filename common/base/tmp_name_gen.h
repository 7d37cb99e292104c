#pragma once

#include <cstdint>
#include <mutex>
#include <string>

// Short random names for files the agent creates on its own account (received file data,
// installer packages, restore temporaries). The names only need to be unlikely to collide;
// they protect nothing, so an RC4 keystream seeded from the clock is enough.
// Thread-safe; the one instance lives until the process exits.
class TmpNameGen {
 public:
  static constexpr size_t kNameLength = 8;
  static constexpr size_t kKeystreamBytes = 6;
  // 64 characters that need no quoting in a file name on any system we run on.
  static constexpr const char kAlphabet[] =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

  static TmpNameGen& getInstance();

  std::string getTmpName();
  // The prefix, a hyphen and a new name; no separator is added, so the prefix decides
  // whether the name lands in a folder or extends a file name.
  std::string getTmpPath(const std::string& prefix);

  // The name that six keystream bytes stand for: 48 bits cut into eight 6-bit groups.
  static std::string nameFromBytes(const uint8_t (&bytes)[kKeystreamBytes]);

  TmpNameGen(const TmpNameGen&) = delete;
  TmpNameGen& operator=(const TmpNameGen&) = delete;

 private:
  TmpNameGen();

  std::mutex m_lock;
  uint8_t m_s_box[256];
  uint8_t m_key[256];
  uint8_t m_buffer[kKeystreamBytes];
};
