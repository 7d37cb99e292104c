#pragma once

// Shared pieces of the connection tests: a captured log, server certificates made with the
// openssl command, and test servers on the loopback interface.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/log/logger.h"
#include "testserver/core/test_server.h"
#include "tests/common/tls/tls_test_support.h"
#include "warden/connection/settings/connection_setting.h"

namespace conn_test {

// The process-wide logger writing into a fresh file, DEBUG on for the connection's
// components; stopped (and the file removed) at the end.
class LogCapture {
 public:
  LogCapture() {
    std::ofstream(dir_.file("levels")) << "connection_debug = 7\nproto_client_debug = 7\nconn_finder = 7\n"
                                          "autoconn = 7\nserver_requester = 7\nchannel_debug = 4\n";
    ok_ = Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), dir_.file("levels"), 5,
                             Logger::ThreadSafe) == 0;
  }
  ~LogCapture() { Logger::Destroy(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool ok() const { return ok_; }
  std::vector<std::string> lines() const {
    std::ifstream in(dir_.file("log.txt"));
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }
  std::string text() const {
    std::string all;
    for (const std::string& line : lines()) all += line + "\n";
    return all;
  }
  // Lines that contain `needle`.
  size_t count(const std::string& needle) const {
    size_t n = 0;
    for (const std::string& line : lines()) n += line.find(needle) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  tls_test::TempDir dir_;
  bool ok_ = false;
};

// Two self-signed server certificates, made once per test program.
struct Certificates {
  // Made once per test program and removed with its folder when the program exits.
  static const Certificates& get() {
    static const Certificates made;
    return made;
  }
  tls_test::TempDir dir;
  tls_test::CertFiles server = tls_test::makeSelfSigned(dir, "server", "localhost", "DNS:localhost,IP:127.0.0.1");
  tls_test::CertFiles other = tls_test::makeSelfSigned(dir, "other", "localhost", "DNS:localhost");
};

// A started test server with the certificate on `address` (port chosen by the system);
// null when it did not start.
inline std::unique_ptr<testserver::TestServer> startServer(const tls_test::CertFiles& cert,
                                                           const std::string& address = "127.0.0.1") {
  testserver::TestServer::Options options;
  options.address = address;
  options.cert_file = cert.cert;
  options.key_file = cert.key;
  auto server = std::make_unique<testserver::TestServer>(options);
  if (server->start() != 0) {
    ADD_FAILURE() << "test server: " << server->lastError();
    return nullptr;
  }
  return server;
}

inline ConnectionSetting settingsFor(int port, const std::string& ip = "127.0.0.1") {
  ConnectionSetting settings;
  settings.server_ip = ip;
  settings.server_port = port;
  return settings;
}

// A rule with just the "alive" member.
inline testserver::ActionRule aliveRule(const PObject& alive) {
  testserver::ActionRule rule;
  rule.alive = alive;
  return rule;
}

}  // namespace conn_test
