// A request and its answer on a pooled TLS channel against one that opens a new TCP
// connection, asks for encryption and runs a TLS handshake every time, and their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "common/stream/stream.h"
#include "testserver/core/test_server.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "warden/connection/connection.h"
#include "warden/connection/protocol_client.h"

namespace {

constexpr int kTimeout = 10;
constexpr int kAliveSeconds = 30;

// A self-signed RSA 2048 certificate and key in a private temporary folder, made once.
struct Certificate {
  Certificate() {
    ok = testsupport::runProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                  "/CN=localhost", "-keyout", key, "-out", cert}) == 0;
  }
  testsupport::TempDir dir;
  std::string cert = dir.file("server.crt");
  std::string key = dir.file("server.key");
  bool ok = false;
};

Certificate& certificate() {
  static Certificate made;
  return made;
}

// A test server whose answers to "ping" keep the channel for 30 s, or close it.
std::unique_ptr<testserver::TestServer> startServer(bool keep) {
  testserver::TestServer::Options options;
  options.cert_file = certificate().cert;
  options.key_file = certificate().key;
  auto server = std::make_unique<testserver::TestServer>(options);
  if (keep) {
    testserver::ActionRule rule;
    rule.alive = PObject(kAliveSeconds);
    server->setAction("ping", rule);
  }
  if (server->start() != 0) return nullptr;
  return server;
}

Connection connectionTo(const testserver::TestServer& server) {
  ConnectionSetting settings;
  settings.server_ip = "127.0.0.1";
  settings.server_port = server.port();
  return Connection(settings, ProxySetting(), TunnelSetting(), true, 1);
}

// Seconds for one request and its answer; negative on failure.
double roundTrip(const Connection& connection, PStream& stream) {
  PObject request;
  request["action"] = "ping";
  PObject answer;
  const auto start = std::chrono::steady_clock::now();
  if (ProtocolClient(&stream, connection).request(request, answer, kTimeout) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arg 1: pooled channel kept by "alive"; arg 0: a new connection and TLS session each time.
void BM_RoundTrip(benchmark::State& state) {
  if (!certificate().ok) {
    state.SkipWithError("no certificate (openssl missing?)");
    return;
  }
  auto server = startServer(state.range(0) != 0);
  if (server == nullptr) {
    state.SkipWithError("test server did not start");
    return;
  }
  Connection connection = connectionTo(*server);
  PStream stream;
  for (auto _ : state) {
    if (roundTrip(connection, stream) < 0) {
      state.SkipWithError("request failed");
      return;
    }
  }
  state.counters["accepts"] = static_cast<double>(server->acceptCount());
}
BENCHMARK(BM_RoundTrip)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// How many times faster a pooled round trip is, measured side by side (target: at least 5).
void BM_PooledToFreshRatio(benchmark::State& state) {
  if (!certificate().ok) {
    state.SkipWithError("no certificate (openssl missing?)");
    return;
  }
  auto pooled_server = startServer(true);
  auto fresh_server = startServer(false);
  if (pooled_server == nullptr || fresh_server == nullptr) {
    state.SkipWithError("test server did not start");
    return;
  }
  Connection pooled = connectionTo(*pooled_server);
  Connection fresh = connectionTo(*fresh_server);
  PStream stream;
  if (roundTrip(pooled, stream) < 0) {  // opens the pooled channel outside the measure
    state.SkipWithError("request failed");
    return;
  }
  double pooled_seconds = 0;
  double fresh_seconds = 0;
  for (auto _ : state) {
    const double p = roundTrip(pooled, stream);
    const double f = roundTrip(fresh, stream);
    if (p < 0 || f < 0) {
      state.SkipWithError("request failed");
      return;
    }
    pooled_seconds += p;
    fresh_seconds += f;
  }
  if (pooled_seconds > 0) state.counters["pooled_speedup"] = fresh_seconds / pooled_seconds;
}
BENCHMARK(BM_PooledToFreshRatio)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
