// Decodes fuzz bytes as a sequence of messages, the way a receiver reads a channel, then
// checks that whatever was accepted encodes and decodes again. Received file regions are
// drained (no receive location), so no file is ever made.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "common/log/logger.h"
#include "common/stream/memory_port.h"
#include "common/stream/stream.h"

namespace {

constexpr int kMaxMessages = 16;

StreamLimits FuzzLimits() {
  // Small enough that a few announced lengths cannot reach the fuzzer's memory limit.
  StreamLimits limits;
  limits.max_buffer_bytes = 1u << 20;
  limits.max_message_bytes = 4u << 20;
  limits.max_values = 1u << 16;
  return limits;
}

// A value without file regions re-encodes; its encoding must decode again.
void CheckRoundTrip(const PObject& value) {
  MemoryPort encoded;
  PStream encoder;
  if (encoder.Send(encoded, value) != PStream::ERR_OK) return;
  MemoryPort again(encoded.output());
  PStream decoder;
  PObject back;
  if (decoder.Recv(again, back) != PStream::ERR_OK || again.remaining() != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Error lines for every malformed input would only slow the fuzzer down.
  Logger::Destroy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const StreamLimits limits = FuzzLimits();
  {
    MemoryPort port(data, size);
    PStream stream;
    stream.SetLimits(limits);
    stream.SetDefaultHashAlgorithm("md5");
    for (int i = 0; i < kMaxMessages && port.remaining() > 0; ++i) {
      PObject value;
      if (stream.Recv(port, value) != PStream::ERR_OK) break;
      CheckRoundTrip(value);
    }
  }
  {
    // Into a value that already holds members, as callers reuse one.
    MemoryPort port(data, size);
    PStream stream;
    stream.SetLimits(limits);
    PObject target;
    target["a"]["b"] = 1;
    target["list"].asArray().push_back(PObject("x"));
    stream.Discard(port, target);
  }
  return 0;
}
