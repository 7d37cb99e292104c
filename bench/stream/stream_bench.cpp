// Encoding plus decoding of two typical messages in memory, against copying the same number
// of encoded bytes twice with memcpy (once out, once back in). Counter "x_memcpy" is the codec's
// time divided by the copies' time: how many times slower than moving the bytes it is.
//   - a chunk message: a few members and a 1 MiB buffer (the backup's upload unit);
//   - a map with 10,000 members (a large listing).

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/log/logger.h"
#include "common/stream/memory_port.h"
#include "common/stream/stream.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned kChunkBytes = 1u << 20;
constexpr int kMembers = 10000;

PObject ChunkMessage() {
  std::string bytes(kChunkBytes, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 + 17);
  PObject::buffer_type buffer;
  buffer.assign(bytes.data(), kChunkBytes);
  PObject message;
  message["action"] = "upload_chunk";
  message["offset"] = 4294967296ull * 3;
  message["length"] = kChunkBytes;
  message["data"] = buffer;
  return message;
}

PObject WideMap() {
  PObject message;
  for (int i = 0; i < kMembers; ++i) {
    PObject& member = message["node_" + std::to_string(i)];
    member["size"] = static_cast<unsigned long long>(i) * 4096;
    member["name"] = "file-" + std::to_string(i) + ".dat";
  }
  return message;
}

// Seconds for `iterations` rounds of copying `n` bytes out and back.
double MemcpySeconds(size_t n, int64_t iterations) {
  std::vector<char> a(n, 1), b(n), c(n);
  const auto start = Clock::now();
  for (int64_t i = 0; i < iterations; ++i) {
    std::memcpy(b.data(), a.data(), n);
    benchmark::DoNotOptimize(b.data());
    std::memcpy(c.data(), b.data(), n);
    benchmark::DoNotOptimize(c.data());
    benchmark::ClobberMemory();
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void EncodeDecode(benchmark::State& state, const PObject& message) {
  Logger::Destroy();
  size_t encoded_bytes = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    MemoryPort out;
    PStream encoder;
    if (encoder.Send(out, message) != PStream::ERR_OK) state.SkipWithError("encode failed");
    encoded_bytes = out.output().size();
    MemoryPort in(out.takeOutput());
    PStream decoder;
    PObject back;
    if (decoder.Recv(in, back) != PStream::ERR_OK) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(back);
  }
  const double codec = std::chrono::duration<double>(Clock::now() - start).count();
  const double copy = MemcpySeconds(encoded_bytes, state.iterations());
  state.SetBytesProcessed(static_cast<int64_t>(encoded_bytes) * state.iterations());
  state.counters["encoded_bytes"] = static_cast<double>(encoded_bytes);
  state.counters["x_memcpy"] = copy > 0 ? codec / copy : 0;
}

void BM_ChunkWith1MiBBuffer(benchmark::State& state) {
  static const PObject message = ChunkMessage();
  EncodeDecode(state, message);
}

void BM_MapWith10000Members(benchmark::State& state) {
  static const PObject message = WideMap();
  EncodeDecode(state, message);
}

BENCHMARK(BM_ChunkWith1MiBBuffer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapWith10000Members)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
