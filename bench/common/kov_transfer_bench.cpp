// A file region over a loopback TCP connection: the kit's path (BufferedIO sendfile out,
// BufferedIO recvfile in through mapped views, synced) against the plain way of doing the
// same (sendfile(2) out, recv(2) + write(2) in, synced). Counter "ratio" is the kit's
// median throughput divided by the plain one's; the target is at least 0.9. The mapped
// receive pays for the kernel zero-filling each page before the copy lands in it, which
// the plain write path does not, so the kit cannot be expected to beat it.
//
// The files live in $KOV_BENCH_DIR, else $TMPDIR, else /tmp.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/kov/buffered_io.h"
#include "common/kov/file.h"
#include "common/kov/socket.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint64_t kLength = 256 * kMiB;
constexpr size_t kPlainStep = 512 * 1024;

using Clock = std::chrono::steady_clock;

// $KOV_BENCH_DIR, or empty for the usual temporary folder.
std::string benchDir() {
  const char* value = std::getenv("KOV_BENCH_DIR");
  return value != nullptr ? value : "";
}

class Workspace {
 public:
  Workspace() {
    m_source = ::open(m_dir.file("source").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    std::string block(kMiB, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>((i * 2654435761u) >> 13);
    for (uint64_t at = 0; at < kLength; at += kMiB) {
      block[0] = static_cast<char>(at >> 20);
      if (::pwrite(m_source, block.data(), block.size(), static_cast<off_t>(at)) != static_cast<ssize_t>(kMiB)) {
        return;
      }
    }
    // Written back now, so that no transfer competes with the source's own write-back.
    m_ready = ::fsync(m_source) == 0;
  }
  ~Workspace() {
    if (m_source >= 0) ::close(m_source);
  }
  bool ready() const { return m_ready; }
  int source() const { return m_source; }
  // A fresh, empty target file.
  int newTarget() const {
    const std::string path = m_dir.file("target");
    ::unlink(path.c_str());
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  }

 private:
  testsupport::TempDir m_dir{benchDir()};
  int m_source = -1;
  bool m_ready = false;
};

// A connected loopback pair: {sending end, receiving end}.
bool connectedPair(int* sender, int* receiver) {
  const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof(a);
  bool ok = ::bind(listener, reinterpret_cast<sockaddr*>(&a), len) == 0 && ::listen(listener, 1) == 0 &&
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len) == 0;
  if (ok) {
    *receiver = kov::Socket::connectIPv4("127.0.0.1", ntohs(a.sin_port), 5, nullptr);
    *sender = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ok = *receiver >= 0 && *sender >= 0;
  }
  ::close(listener);
  return ok;
}

// Seconds for one transfer through the kit, or a negative value on failure.
double kitTransfer(const Workspace& ws) {
  int out = -1;
  int in = -1;
  if (!connectedPair(&out, &in)) return -1;
  const int target = ws.newTarget();
  const auto start = Clock::now();
  int64_t sent = -1;
  std::thread sender([&] {
    kov::Socket::_setBlocking(out, false);
    kov::Socket socket(out);
    kov::BufferedIO io;
    io.load(socket);
    kov::File file(ws.source());
    sent = io.sendfile(file, 0, kLength);
  });
  kov::Socket socket(in);
  kov::BufferedIO io;
  io.load(socket);
  kov::File file(target);
  const int64_t received = io.recvfile(file, 0, kLength);
  sender.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(out);
  ::close(in);
  ::close(target);
  return sent == static_cast<int64_t>(kLength) && received == static_cast<int64_t>(kLength) ? seconds : -1;
}

// Seconds for the same transfer with plain system calls, or a negative value on failure.
double plainTransfer(const Workspace& ws) {
  int out = -1;
  int in = -1;
  if (!connectedPair(&out, &in)) return -1;
  kov::Socket::_setBlocking(in, true);
  const int target = ws.newTarget();
  const auto start = Clock::now();
  uint64_t sent = 0;
  std::thread sender([&] {
    off_t position = 0;
    while (sent < kLength) {
      const ssize_t n = ::sendfile(out, ws.source(), &position, kLength - sent);
      if (n <= 0) break;
      sent += static_cast<uint64_t>(n);
    }
  });
  std::unique_ptr<char[]> buffer(new char[kPlainStep]);
  uint64_t received = 0;
  while (received < kLength) {
    const ssize_t n = ::recv(in, buffer.get(), kPlainStep, 0);
    if (n <= 0) break;
    if (::write(target, buffer.get(), static_cast<size_t>(n)) != n) break;
    received += static_cast<uint64_t>(n);
  }
  const bool synced = ::fsync(target) == 0;
  sender.join();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  ::close(out);
  ::close(in);
  ::close(target);
  return sent == kLength && received == kLength && synced ? seconds : -1;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t mid = values.size() / 2;
  return values.size() % 2 == 1 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

void BM_KitVersusPlainTransfer(benchmark::State& state) {
  ::signal(SIGPIPE, SIG_IGN);
  static Workspace ws;
  if (!ws.ready()) {
    state.SkipWithError("cannot create the source file");
    return;
  }
  // One unmeasured round brings the source into the page cache and both paths up to speed.
  if (kitTransfer(ws) < 0 || plainTransfer(ws) < 0) {
    state.SkipWithError("a transfer failed");
    return;
  }
  std::vector<double> kit_times;
  std::vector<double> plain_times;
  for (auto _ : state) {
    // Alternate the order so that neither always runs right after the other's sync.
    const bool kit_first = state.iterations() % 2 == 0;
    const double a = kit_first ? kitTransfer(ws) : plainTransfer(ws);
    const double b = kit_first ? plainTransfer(ws) : kitTransfer(ws);
    const double kit = kit_first ? a : b;
    const double plain = kit_first ? b : a;
    if (kit < 0 || plain < 0) {
      state.SkipWithError("a transfer failed");
      return;
    }
    kit_times.push_back(kit);
    plain_times.push_back(plain);
    state.SetIterationTime(kit);
  }
  // Medians: a machine shared with other work produces the odd slow round on either side.
  const double kit = median(kit_times);
  const double plain = median(plain_times);
  state.counters["kit_MiBps"] = static_cast<double>(kLength) / kit / kMiB;
  state.counters["plain_MiBps"] = static_cast<double>(kLength) / plain / kMiB;
  state.counters["ratio"] = plain / kit;
  state.SetBytesProcessed(static_cast<int64_t>(kLength) * static_cast<int64_t>(state.iterations()));
}

BENCHMARK(BM_KitVersusPlainTransfer)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
