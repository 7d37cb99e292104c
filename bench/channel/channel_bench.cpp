// Throughput of a TLS channel against a plain one over loopback, and their ratio.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/channel/channel.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

namespace {

// Each round moves kChunksPerRound chunks of this size, 64 × 1 MiB = 64 MiB, which is what
// SetBytesProcessed counts per iteration.
constexpr uint64_t kChunkBytes = 1 << 20;
constexpr int kChunksPerRound = 64;

// A self-signed RSA 2048 certificate and key in a private temporary folder, made once.
class Certificate {
 public:
  // Runs openssl once; only when it exits with 0 does it set Channel's process-wide certificate
  // and key paths, which every later ConvertToSSLChannel then uses. The certificate is valid for
  // one day.
  Certificate() {
    const std::string cert = m_dir.file("server.crt");
    const std::string key = m_dir.file("server.key");
    if (testsupport::runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                 "/CN=localhost", "-keyout", key, "-out", cert}) == 0) {
      Channel::SetCERTPath(cert);
      Channel::SetPriKeyPath(key);
      m_ok = true;
    }
  }
  bool ok() const { return m_ok; }

 private:
  // Lives as long as the static Certificate, so the key and certificate files stay on disk for
  // every benchmark in the process.
  testsupport::TempDir m_dir;
  bool m_ok = false;
};

// Function-local static: built on the first call only, so openssl runs at most once and both TLS
// benchmarks share the same files.
Certificate& certificate() {
  static Certificate made;
  return made;
}

// Two channels over one loopback connection, upgraded to TLS when asked.
struct Link {
  explicit Link(bool tls) {
    // The zeroed address leaves port 0, so the kernel picks a free port; getsockname reads it back
    // for the sender to connect to.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(a);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0 || ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length) != 0 ||
        sender.Open("127.0.0.1", ntohs(a.sin_port)) != 0) {
      ::close(listener);
      return;
    }
    // The sender has already connected, so the backlog of one holds that connection and accept
    // returns it at once.
    const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(listener);
    if (accepted < 0 || receiver.Open(accepted, true) != 0) return;
    if (tls) {
      int receiver_rc = -1;
      // A TLS handshake needs both ends at the same time: the receiver converts as the server side
      // on another thread while this thread converts the sender as the client.
      std::thread side([&] { receiver_rc = receiver.ConvertToSSLChannel(true); });
      const int sender_rc = sender.ConvertToSSLChannel(false);
      side.join();
      if (sender_rc != 0 || receiver_rc != 0) return;
    }
    // Reached only when every step above succeeded; callers must check ok before calling round.
    ok = true;
  }

  // Moves kChunksPerRound chunks from one end to the other: true when all arrived.
  bool round() {
    bool sent = true;
    // Writing on its own thread lets the receiver drain the socket meanwhile; 64 MiB cannot sit in
    // the socket buffers, so a single thread would block in Write. The loop stops at the first
    // failed Write, and FlushWrite(0) pushes out what is still buffered.
    std::thread writer([&] {
      for (int i = 0; i < kChunksPerRound && sent; ++i) sent = sender.Write(out.data(), out.size()) == 0;
      sent = sent && sender.FlushWrite(0) == 0;
    });
    bool received = true;
    // Each Read must return 0 for a full chunk; the loop stops at the first failure.
    for (int i = 0; i < kChunksPerRound && received; ++i) received = receiver.Read(in.data(), in.size()) == 0;
    writer.join();
    return sent && received;
  }

  Channel sender;
  Channel receiver;
  std::string out = std::string(kChunkBytes, 'b');
  std::string in = std::string(kChunkBytes, '\0');
  bool ok = false;
};

// Seconds one round takes on a link.
double secondsPerRound(Link& link) {
  const auto start = std::chrono::steady_clock::now();
  // -1 marks a failed round; BM_TlsToPlainRatio tests for a negative value.
  if (!link.round()) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ChannelThroughput(benchmark::State& state) {
  // Arg(0) runs the plain link, Arg(1) the TLS one.
  const bool tls = state.range(0) != 0;
  if (tls && !certificate().ok()) {
    state.SkipWithError("no certificate (openssl missing?)");
    return;
  }
  Link link(tls);
  if (!link.ok) {
    state.SkipWithError("link failed");
    return;
  }
  for (auto _ : state) {
    if (!link.round()) {
      state.SkipWithError("transfer failed");
      return;
    }
  }
  // For example 10 iterations give 10 × 64 × 1,048,576 = 671,088,640 bytes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kChunksPerRound * kChunkBytes);
  state.SetLabel(tls ? "tls" : "plain");
}
BENCHMARK(BM_ChannelThroughput)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// TLS throughput as a share of plain throughput, measured side by side.
void BM_TlsToPlainRatio(benchmark::State& state) {
  if (!certificate().ok()) {
    state.SkipWithError("no certificate (openssl missing?)");
    return;
  }
  // Both links are connected, and the TLS one handshaken, before the loop, so connection setup
  // stays out of the measured time.
  Link plain(false);
  Link tls(true);
  if (!plain.ok || !tls.ok) {
    state.SkipWithError("link failed");
    return;
  }
  double plain_seconds = 0;
  double tls_seconds = 0;
  for (auto _ : state) {
    const double p = secondsPerRound(plain);
    const double t = secondsPerRound(tls);
    if (p < 0 || t < 0) {
      state.SkipWithError("transfer failed");
      return;
    }
    plain_seconds += p;
    tls_seconds += t;
  }
  // Plain time over TLS time equals TLS throughput over plain throughput: 0.02 s plain and 0.05 s
  // TLS give 0.4. It is left unset when no TLS time was measured.
  if (tls_seconds > 0) state.counters["tls_to_plain"] = plain_seconds / tls_seconds;
}
BENCHMARK(BM_TlsToPlainRatio)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
