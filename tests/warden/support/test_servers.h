#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/test_server.h"
#include "tests/common/tls/tls_test_support.h"

// Test servers embedded in the test program, speaking TLS on 127.0.0.1 with self-signed
// certificates that every test of the program shares.
namespace warden_test {

constexpr int kSharedCertificates = 2;

// Certificate `index` (below kSharedCertificates) for "127.0.0.1", made on first use; its
// folder goes when the program ends.
const tls_test::CertFiles& sharedCertificate(int index = 0);
// The signature the agent pins for that certificate.
const std::string& sharedCertificatePin(int index = 0);

// A server (not started) on `port` (0: any) with the certificate.
std::unique_ptr<testserver::TestServer> newTestServer(const tls_test::CertFiles& cert, uint16_t port = 0);
// The script that the JSON text describes; a test failure when it is not one.
testserver::Script scriptFrom(const std::string& json);
// A rule with just an answer given as JSON text; a test failure when the text is not usable.
testserver::ActionRule answerRule(const std::string& json);

// A list value of the elements, as the server's answers carry them.
PObject listOf(const std::vector<PObject>& elements);
// A task as the server lists it: the id, the uuid and the name "task <uuid>".
PObject serverTask(uint64_t id, const std::string& uuid);

// The requests the server received with that action (and subaction, when given), in order.
std::vector<PObject> requestsOf(const testserver::TestServer& server, const std::string& action,
                                const std::string& subaction = "");

}  // namespace warden_test
