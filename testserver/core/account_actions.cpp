// Enrolment, login and the account commands of the agent, answered as a backup server does:
//   auth               password login (with "password"; "is_edit_connection" for an edited
//                      connection) or token login (the stamped "token", no "password")
//   confirm_auth       the enrolled device's confirmation of the offer
//   unlink_connection  the device leaves; its token is taken back
//   auth_admin         is the account an administrator's?
//   get_portal_link    the portal's address for the address the agent names
// The account comes from the script (see AccountSettings); a script rule still overrides any
// answer.
#include <memory>

#include "testserver/core/account_settings.h"
#include "testserver/core/account_tokens.h"
#include "testserver/core/agent_actions.h"
#include "testserver/core/script.h"

namespace testserver {
namespace {

// Error codes of the protocol.
constexpr int kErrorUserPassword = 4098;
constexpr int kErrorOtpRequired = 4101;
constexpr int kErrorOtpInvalid = 4102;
constexpr int kErrorTokenNotFound = 4106;

// The version the server reports besides the script's build.
constexpr unsigned kVersionMajor = 2;
constexpr unsigned kVersionMinor = 0;
constexpr unsigned kVersionMini = 0;

// Offers when the script names none: a PC device and a system-volume task.
constexpr int kBackupTypePc = 1;
constexpr int kSourceTypeSystemVolume = 2;
constexpr const char* kDefaultPortalScheme = "https://";
constexpr const char* kDefaultPortalPort = ":5001/";

void setError(PObject& answer, int code, const char* reason) {
  answer["error"]["code"] = code;
  answer["error"]["reason"] = reason;
}

void addServerVersion(ActionContext& ctx) {
  PObject& version = ctx.answer["server"]["package_version"];
  version["major"] = kVersionMajor;
  version["minor"] = kVersionMinor;
  version["mini"] = kVersionMini;
  version["build"] = ctx.script.build;
}

// Checks a user name, password and two-step code against an account; false with the error set.
bool checkCredentials(const PObject& request, const std::optional<std::string>& username,
                      const std::optional<std::string>& password, const std::string& otp, PObject& answer) {
  if ((username && request["username"].asString() != *username) ||
      (password && request["password"].asString() != *password)) {
    setError(answer, kErrorUserPassword, "Password and username not matched");
    return false;
  }
  if (otp.empty()) return true;
  const std::string sent = request["otp"].asString();
  if (sent.empty()) {
    setError(answer, kErrorOtpRequired, "Otp required");
    return false;
  }
  if (sent != otp) {
    setError(answer, kErrorOtpInvalid, "Invalid otp");
    return false;
  }
  return true;
}

PObject defaultTempDevice(const PObject& request) {
  PObject device;
  device["user_name"] = request["username"].asString();
  device["host_name"] = request["host_name"].asString();
  device["os_name"] = request["os_name"].asString();
  device["backup_type"] = kBackupTypePc;
  return device;
}

PObject defaultTaskTemplate() {
  PObject task;
  task["template_name"] = "Default template";
  task["share_name"] = "ActiveBackup";
  task["source_type"] = kSourceTypeSystemVolume;
  task["retention_policy"] = "{\"keep_all\": true}";
  task["users_permissioned_by_name"].asArray();
  task["groups_permissioned_by_name"].asArray();
  return task;
}

HandlerResult auth(ActionContext& ctx, AccountTokens& tokens) {
  const AccountSettings account = AccountSettings::fromScript(ctx.script);
  const PObject& request = ctx.request;
  addServerVersion(ctx);
  if (!request.hasMember("password")) {
    const std::string token = request["token"].asString();
    if (!tokens.isValid(token, account.token)) {
      setError(ctx.answer, kErrorTokenNotFound, "Token not found");
      return HandlerResult::kAnswer;
    }
    ctx.answer["token"] = token;
    ctx.answer["cb_id"] = ctx.script.cb_id;
    return HandlerResult::kAnswer;
  }
  if (!checkCredentials(request, account.username, account.password, account.otp, ctx.answer)) {
    return HandlerResult::kAnswer;
  }
  ctx.answer["token"] = tokens.issue(account.token);
  if (request["is_edit_connection"].asBool()) return HandlerResult::kAnswer;
  ctx.answer["auth_type"] = static_cast<unsigned long long>(account.auth_type);
  ctx.answer["temp_device"] = account.temp_device ? *account.temp_device : defaultTempDevice(request);
  ctx.answer["task_template"] = account.task_template ? *account.task_template : defaultTaskTemplate();
  return HandlerResult::kAnswer;
}

HandlerResult confirmAuth(ActionContext& ctx, AccountTokens& tokens) {
  const AccountSettings account = AccountSettings::fromScript(ctx.script);
  if (!tokens.isValid(ctx.request["token"].asString(), account.token)) {
    setError(ctx.answer, kErrorTokenNotFound, "Token not found");
  }
  return HandlerResult::kAnswer;
}

HandlerResult unlinkConnection(ActionContext& ctx, AccountTokens& tokens) {
  const AccountSettings account = AccountSettings::fromScript(ctx.script);
  const std::string token = ctx.request["token"].asString();
  if (!tokens.isValid(token, account.token)) {
    setError(ctx.answer, kErrorTokenNotFound, "Token not found");
    return HandlerResult::kAnswer;
  }
  tokens.revoke(token);
  return HandlerResult::kAnswer;
}

HandlerResult authAdmin(ActionContext& ctx) {
  const AccountSettings account = AccountSettings::fromScript(ctx.script);
  const auto& username = account.admin_username ? account.admin_username : account.username;
  const auto& password = account.admin_password ? account.admin_password : account.password;
  checkCredentials(ctx.request, username, password, account.otp, ctx.answer);
  return HandlerResult::kAnswer;
}

HandlerResult getPortalLink(ActionContext& ctx) {
  const AccountSettings account = AccountSettings::fromScript(ctx.script);
  ctx.answer["url"] = !account.portal_url.empty()
                          ? account.portal_url
                          : kDefaultPortalScheme + ctx.request["address"].asString() + kDefaultPortalPort;
  return HandlerResult::kAnswer;
}

}  // namespace

void addAccountActions(ActionTable& table) {
  auto tokens = std::make_shared<AccountTokens>();
  table.add("auth", [tokens](ActionContext& ctx) { return auth(ctx, *tokens); });
  table.add("confirm_auth", [tokens](ActionContext& ctx) { return confirmAuth(ctx, *tokens); });
  table.add("unlink_connection", [tokens](ActionContext& ctx) { return unlinkConnection(ctx, *tokens); });
  table.add("auth_admin", authAdmin);
  table.add("get_portal_link", getPortalLink);
}

}  // namespace testserver
