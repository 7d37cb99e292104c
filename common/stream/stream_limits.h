#pragma once

#include <cstdint>
#include <string>

// Caps on what a peer may make a receiver hold. Every length a peer announces is checked
// against them before memory is taken or a file is extended; a value over a cap ends the
// receive with PStream::ERR_STREAM (files: PStream::ERR_FBIG). The defaults leave room for
// every message the agent exchanges (chunks of 1 MiB, restored files of many GiB).
struct StreamLimits {
  // A received string or map key (the wire field holds at most 65535).
  uint32_t max_string_bytes = 0xFFFF;
  // A received buffer.
  uint32_t max_buffer_bytes = 64u << 20;
  // Strings, keys and buffers of one received message together.
  uint64_t max_message_bytes = 256ull << 20;
  // Values (members and elements at any depth) of one received message.
  uint64_t max_values = 1u << 20;
  // Nesting of arrays, maps and binary_ex groups; bounds the receiver's stack.
  uint32_t max_depth = 64;
  // End of a received file region (offset plus length) in the target file.
  uint64_t max_file_bytes = 4ull << 40;
  // A received string ends at its first zero byte. A string value of a map member with this
  // key (none when empty) that has other bytes than zeros after it keeps every announced byte
  // instead, for a receiver that must see a name cut short by a zero byte and refuse it; a
  // terminating zero, or zeros only, still end it, and so does every other string.
  std::string keep_bytes_after_zero_in;
};
