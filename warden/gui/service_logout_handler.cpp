/*
 * Carries out "logout": it spends the administrator grant, asks the server to unlink the device
 * and then resets the local connection whatever the server said. Server failures are only logged;
 * just a failed local reset makes the call fail. The activity log is emptied last.
 */
#include "warden/gui/service_logout_handler.h"

#include "warden/connection/server_requester.h"
#include "warden/control/reconnect.h"
#include "warden/db/log_db.h"
#include "warden/gui/service_auth_admin_handler.h"
#include "warden/log/hide_secrets.h"
#include "warden/log/log.h"

namespace {
constexpr const char kComponent[] = "default_component";
}  // namespace

int ServiceLogoutHandler::handle(const PObject& /*request*/, PObject& response) {
  // Taken before any other step, so a logout that later fails still uses up the grant.
  if (!ServiceAuthAdminHandler::takeLogoutGrant()) {
    WLOG_ERROR(kComponent, "Logout refused: no administrator account was accepted just before\n");
    return -1;
  }
  PObject request;
  request["action"] = "unlink_connection";
  // A failed request or a server "error" is logged only; the device is forgotten locally either
  // way.
  if (ServerRequester::requestWithTimeout(request, response, kRequestTimeout) != 0) {
    WLOG_ERROR(kComponent, "Failed to request '%s'\n", hidePasswordAndOtp(request).c_str());
  } else if (static_cast<const PObject&>(response).hasMember("error")) {
    const PObject& error = static_cast<const PObject&>(response)["error"];
    WLOG_ERROR(kComponent, "Unlink failed (%d: '%s')\n", error["code"].asInt32(),
               error["reason"].asString().c_str());
  }
  if (resetConnection() != 0) {
    WLOG_ERROR(kComponent, "Failed to unlink connection\n");
    return -1;
  }
  // Skipped when the reset fails, so the log survives an unfinished logout.
  LogDB::instance().clearLogs();
  return 0;
}
