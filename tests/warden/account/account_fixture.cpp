/*
 * A test fixture that runs the agent's enrolment handlers in this process. Each test starts from
 * the agent set-up with the certificate pins deleted, a logout grant taken and a fixed device
 * UUID. Helpers start TLS test servers, send loopback requests through the handler registry, and
 * read back the stored connection, status slots and pin. enrol sends the wizard's "auth" and then
 * "confirm_auth" redirects and asserts SS_AUTH_DONE, then SS_IDLE. The workers run the real
 * authentication handler and a connection test that only bumps a shared atomic counter, which
 * SetUp resets.
 */
#include "tests/warden/account/account_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

#include "platform/paths/data_directory.h"
#include "tests/warden/support/test_servers.h"
#include "warden/connection/connection.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/system_db.h"
#include "warden/events/auth_handler.h"
#include "warden/gui/service_auth_admin_handler.h"
#include "warden/gui/service_handler_registry.h"
#include "warden/state/service_state.h"
#include "warden/workers/worker_pool.h"

namespace account_test {
namespace {

// Written by worker threads and read by the test thread, hence atomic.
std::atomic<int> test_connection_runs{0};

// The certificate pins of earlier tests go: each test enrols from scratch.
void forgetPins() {
  sqlite3* db = nullptr;
  const std::string path = platform::DataDirectory() + "/system-db.sqlite";
  // The file is opened read-write without create, so a missing database fails the assertion; the
  // 10-second busy timeout waits out another connection's lock.
  ASSERT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr));
  sqlite3_busy_timeout(db, 10000);
  EXPECT_EQ(SQLITE_OK,
            sqlite3_exec(db, "DELETE FROM system_table WHERE key LIKE 'server_signature.%';", nullptr, nullptr, nullptr));
  sqlite3_close(db);
}

// Stands in for the connection test: it contacts nothing, only counts its runs and reports
// success.
class CountingTestConnection : public AsyncHandler {
 public:
  int handle(const Event&) override {
    ++test_connection_runs;
    return 0;
  }
};

}  // namespace

void AccountTest::SetUp() {
  agent_test::AgentTest::SetUp();
  forgetPins();
  ServiceAuthAdminHandler::takeLogoutGrant();
  ServiceState::getInstance().setDeviceUuid("4C4C4544-0000-1000-8000-000000000001");
  test_connection_runs = 0;
}

void AccountTest::TearDown() {
  agent_test::AgentTest::TearDown();
  // The default tables are emptied after the base teardown, so workers restarted later no longer
  // find these handlers.
  WorkerPool::getInstance().setDefaultTables(ActionTable(), RunningTaskTable());
}

std::unique_ptr<testserver::TestServer> AccountTest::startServer(const std::string& script, int cert) {
  auto server = warden_test::newTestServer(warden_test::sharedCertificate(cert));
  server->setScript(warden_test::scriptFrom(script));
  // A start failure is only an expectation, so the server is still returned and the test's
  // requests to it fail later.
  EXPECT_EQ(0, server->start()) << server->lastError();
  return server;
}

std::string AccountTest::addressOf(const testserver::TestServer& server) {
  return "127.0.0.1:" + std::to_string(server.port());
}

std::string AccountTest::certPath(int cert) { return warden_test::sharedCertificate(cert).cert; }
std::string AccountTest::signatureOf(int cert) { return warden_test::sharedCertificatePin(cert); }

void AccountTest::startWorkers() {
  ActionTable actions = {
      {"auth", makeAsyncHandler<AuthHandler>},
      {"test_connection", makeAsyncHandler<CountingTestConnection>},
  };
  WorkerPool& workers = WorkerPool::getInstance();
  workers.setDefaultTables(actions, RunningTaskTable());
  workers.start();
}

int AccountTest::testConnectionRuns() const { return test_connection_runs.load(); }

int AccountTest::dispatch(const PObject& request, PObject& response) {
  return ServiceHandlerRegistry::getInstance().dispatch(request, response);
}

PObject AccountTest::redirect(const std::string& subaction, PObject params, int* result) {
  // params is made a map before type and subaction are set on it, also when the caller passed
  // none.
  if (!params.isMap()) params.asMap();
  params["type"] = "auth";
  params["subaction"] = subaction;
  PObject request;
  request["action"] = "redirect";
  // Marks the redirect synchronous, so the handler's answer comes back in this same dispatch.
  request["synchronization"] = 1;
  request["content"] = params;
  PObject response;
  const int rc = dispatch(request, response);
  if (result != nullptr) *result = rc;
  return response;
}

PObject AccountTest::loginParams(const testserver::TestServer& server, const std::string& username,
                                 const std::string& password) {
  PObject params;
  params["address"] = addressOf(server);
  params["username"] = username;
  params["password"] = password;
  params["use_proxy"] = 0;
  return params;
}

void AccountTest::enrol(const testserver::TestServer& server) {
  const PObject offered = redirect("auth", loginParams(server));
  // On failure the whole answer is printed to show which step refused.
  ASSERT_EQ(static_cast<uint64_t>(SS_AUTH_DONE), offered["status"].asUInt64()) << offered.toString();
  PObject confirm;
  confirm["backup_type"] = 1;
  const PObject confirmed = redirect("confirm_auth", confirm);
  ASSERT_EQ(static_cast<uint64_t>(SS_IDLE), confirmed["status"].asUInt64()) << confirmed.toString();
}

bool AccountTest::stored(ConnectionSetting* connection, ProxySetting* proxy) {
  ProxySetting ignored;
  // getConnection fills a proxy too; when the caller wants none, a local one takes it and is
  // discarded.
  return SystemDB::instance().getConnection(connection, proxy != nullptr ? proxy : &ignored) == 0;
}

std::vector<PObject> AccountTest::requestsOf(const testserver::TestServer& server, const std::string& action) {
  return warden_test::requestsOf(server, action);
}

int AccountTest::slotStatus(int slot) {
  int code = 0;
  PObject content;
  // Only the status code is returned; the slot's content is dropped.
  ServiceState::getInstance().getStatus(slot, code, content);
  return code;
}

std::string AccountTest::holderPin() {
  Connection connection;
  // Without an encrypted connection to copy, the marker "(none)" is returned instead of a pin.
  if (!ConnectionHolder::getInstance().copyEncrypted(connection)) return "(none)";
  return connection.pinnedSignature();
}

}  // namespace account_test
