/*
 * Handles the "auth_admin" action by forwarding the account's username, password and code to the
 * server and turning an accepted answer into a short-lived logout grant. The grant lives in
 * file-level state (an open flag and the time it was set) under grant_mutex, which handle writes
 * and takeLogoutGrant reads and closes. When the first request fails and a connection is stored, a
 * synchronous connection test runs before the single retry. testConnectionSync drives that test
 * through the event list and the worker signals.
 */
#include "warden/gui/service_auth_admin_handler.h"

#include <chrono>
#include <mutex>

#include "common/base/proto_error.h"
#include "warden/connection/connection_holder.h"
#include "warden/connection/server_requester.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"
#include "warden/state/event_list.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

using GrantClock = std::chrono::steady_clock;

// When the last "auth_admin" succeeded; empty when there is no grant.
std::mutex grant_mutex;
GrantClock::time_point grant_time;
bool grant_open = false;

// Stamps the time on every call, closing ones included; only takeLogoutGrant reads it, and only
// while the grant is open.
void setGrant(bool open) {
  std::lock_guard<std::mutex> lock(grant_mutex);
  grant_open = open;
  grant_time = GrantClock::now();
}

bool hasConnection() {
  Connection connection;
  return ConnectionHolder::getInstance().copyEncrypted(connection);
}

PObject adminRequest(const PObject& request) {
  PObject server_request;
  server_request["action"] = "auth_admin";
  server_request["username"] = request["username"].asString();
  server_request["password"] = request["password"].asString();
  server_request["otp"] = request["otp"].asString();
  return server_request;
}

}  // namespace

// Blocks the calling service thread until a worker has taken the event off the list, so the retry
// that follows sees whatever the test left behind.
void testConnectionSync() {
  Event event;
  event.action = "test_connection";
  event.event_id = 0;
  event.retry = false;
  event.not_before = 0;
  event.unique = true;
  EventList& events = EventList::getInstance();
  events.push(event);
  WorkerSignals::getInstance().notifyEventQueued();
  events.waitUntilGone(event.seq);
}

bool ServiceAuthAdminHandler::takeLogoutGrant() {
  std::lock_guard<std::mutex> lock(grant_mutex);
  // Example: a grant set at t is fresh when taken at t+29s; at t+30s it is stale and the call
  // returns false.
  const bool fresh = grant_open && GrantClock::now() - grant_time < std::chrono::seconds(kGrantSeconds);
  // Closed whether fresh or not, so one grant allows at most one logout.
  grant_open = false;
  return fresh;
}

int ServiceAuthAdminHandler::handle(const PObject& request, PObject& response) {
  // Withdrawn before anything is sent, so a failed or refused attempt leaves no earlier grant
  // usable.
  setGrant(false);
  PObject server_request = adminRequest(request);
  int rc = ServerRequester::requestWithTimeout(server_request, response, kRequestTimeout);
  // Without a connection there is no address to test: the second attempt could not go better.
  if (rc != 0 && hasConnection()) {
    testConnectionSync();
    // Rebuilt from the caller's request so the retry sends the same four members again.
    server_request = adminRequest(request);
    rc = ServerRequester::requestWithTimeout(server_request, response, kRequestTimeout);
  }
  if (rc != 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(server_request).c_str());
    response["error"]["code"] = static_cast<int>(SPROTO_ERR_CONNECTION);
    return -1;
  }
  const PObject& answer = response;
  if (answer.hasMember("error")) {
    const PObject& error = answer["error"];
    WLOG_ERROR(kComponent, "Auth admin group failed (%d: '%s')\n", error["code"].asInt32(),
               error["reason"].asString().c_str());
    return -1;
  }
  // Reached only when the request went through and the answer has no "error" member.
  setGrant(true);
  return 0;
}
