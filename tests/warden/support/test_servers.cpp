/*
 * Builds the TLS test servers and the request and answer values that tests hand to them or check
 * against them. The shared certificates are made once, on first use, in a temporary folder owned
 * by a function-local static, so they go at program exit.
 */
#include "tests/warden/support/test_servers.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include "tests/support/temp_dir.h"
#include "testserver/core/pobject_json.h"

namespace warden_test {
namespace {

struct Certificates {
  Certificates() {
    for (int i = 0; i < kSharedCertificates; ++i) {
      files[i] = tls_test::makeSelfSigned(dir, "server" + std::to_string(i), "127.0.0.1", "IP:127.0.0.1");
      pins[i] = tls_test::signatureOf(files[i].cert);
    }
  }
  testsupport::TempDir dir;
  tls_test::CertFiles files[kSharedCertificates];
  std::string pins[kSharedCertificates];
};

const Certificates& certificates() {
  // Initialised on the first call only; later calls return the same certificates.
  static const Certificates made;
  return made;
}

}  // namespace

const tls_test::CertFiles& sharedCertificate(int index) { return certificates().files[index]; }

const std::string& sharedCertificatePin(int index) { return certificates().pins[index]; }

std::unique_ptr<testserver::TestServer> newTestServer(const tls_test::CertFiles& cert, uint16_t port) {
  testserver::TestServer::Options options;
  options.port = port;
  options.cert_file = cert.cert;
  options.key_file = cert.key;
  return std::make_unique<testserver::TestServer>(options);
}

testserver::Script scriptFrom(const std::string& json) {
  testserver::Script script;
  std::string error;
  // A test failure is recorded, but the script is still returned as fromText left it.
  EXPECT_TRUE(testserver::Script::fromText(json, script, error)) << error;
  return script;
}

testserver::ActionRule answerRule(const std::string& json) {
  Json::Value value;
  Json::Reader reader;
  testserver::ActionRule rule;
  // Both failure paths record a test failure and return a rule with no answer set.
  if (!reader.parse(json, value)) {
    ADD_FAILURE() << "bad JSON in test: " << json;
    return rule;
  }
  PObject answer;
  std::string error;
  if (!testserver::jsonToPObject(value, answer, error)) {
    ADD_FAILURE() << "unusable JSON in test: " << error;
    return rule;
  }
  rule.answer = answer;
  return rule;
}

PObject listOf(const std::vector<PObject>& elements) {
  PObject array;
  array.asArray() = elements;
  return array;
}

PObject serverTask(uint64_t id, const std::string& uuid) {
  PObject task;
  // For example, serverTask(7, "a1") gives id 7, task_uuid "a1" and name "task a1".
  task["id"] = static_cast<unsigned long long>(id);
  task["task_uuid"] = uuid;
  task["name"] = "task " + uuid;
  return task;
}

std::vector<PObject> requestsOf(const testserver::TestServer& server, const std::string& action,
                                const std::string& subaction) {
  std::vector<PObject> out;
  for (const testserver::RequestRecord& record : server.requests()) {
    if (record.action != action) continue;
    // An empty subaction matches every request with the action.
    if (!subaction.empty() && record.request["subaction"].asString() != subaction) continue;
    out.push_back(record.request);
  }
  return out;
}

}  // namespace warden_test
