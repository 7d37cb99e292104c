// Finds where a message ends in fuzz bytes fed in pieces of every size, and holds the scanner
// to the decoder: the verdict never depends on how the bytes were cut, a message the decoder
// takes ends exactly where the scanner said, and bytes the scanner calls malformed or short
// never decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/log/logger.h"
#include "common/stream/memory_port.h"
#include "common/stream/message_scanner.h"
#include "common/stream/stream.h"

namespace {

constexpr uint32_t kMaxDepth = 16;

bool decodes(const uint8_t* data, size_t size, size_t* left) {
  StreamLimits limits;
  limits.max_depth = kMaxDepth;
  limits.max_buffer_bytes = 1u << 20;
  limits.max_message_bytes = 4u << 20;
  limits.max_file_bytes = 0;
  MemoryPort port(data, size);
  PStream stream;
  stream.SetLimits(limits);
  PObject value;
  const bool ok = stream.Discard(port, value) == PStream::ERR_OK;
  *left = port.remaining();
  return ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Logger::Destroy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the piece size, the rest is the stream.
  const size_t piece = 1 + data[0] % 7;
  ++data;
  --size;

  MessageScanner whole(kMaxDepth);
  const MessageScanner::Result verdict = whole.scan(data, size);
  MessageScanner pieces(kMaxDepth);
  MessageScanner::Result stepwise = MessageScanner::kNeedMore;
  for (size_t n = 0; stepwise == MessageScanner::kNeedMore; n = n + piece > size ? size : n + piece) {
    stepwise = pieces.scan(data, n);
    if (n == size) break;
  }
  if (stepwise != verdict || pieces.messageBytes() != whole.messageBytes()) std::abort();

  size_t left = 0;
  const bool ok = decodes(data, size, &left);
  if (verdict == MessageScanner::kComplete) {
    if (ok && size - left != whole.messageBytes()) std::abort();
  } else if (ok) {
    std::abort();
  }
  return 0;
}
