/*
 * Builds the account settings from the script's "account" rule, returning the defaults when that
 * rule is missing or has no answer. Settings that may be absent become empty optionals, while
 * auth_type replaces its default only when it is an integer.
 */
#include "testserver/core/account_settings.h"

#include "testserver/core/script.h"

namespace testserver {
namespace {

std::optional<std::string> optionalText(const PObject& settings, const char* key) {
  // An absent key stays nullopt rather than becoming text. checkCredentials then skips that
  // comparison, so with no "username" any user name is accepted.
  if (!settings.hasMember(key)) return std::nullopt;
  return settings[key].asString();
}

std::optional<PObject> optionalValue(const PObject& settings, const char* key) {
  if (!settings.hasMember(key)) return std::nullopt;
  return settings[key];
}

}  // namespace

AccountSettings AccountSettings::fromScript(const Script& script) {
  AccountSettings account;
  const auto rule = script.actions.find(kScriptAction);
  if (rule == script.actions.end() || !rule->second.answer) return account;
  const PObject& settings = *rule->second.answer;
  account.username = optionalText(settings, "username");
  account.password = optionalText(settings, "password");
  account.otp = settings["otp"].asString();
  account.token = settings["token"].asString();
  // A non-integer value such as the string "5" leaves kDefaultAuthType (1) in place.
  if (settings["auth_type"].isInteger()) account.auth_type = settings["auth_type"].asInt64();
  account.temp_device = optionalValue(settings, "temp_device");
  account.task_template = optionalValue(settings, "task_template");
  account.admin_username = optionalText(settings, "admin_username");
  account.admin_password = optionalText(settings, "admin_password");
  account.portal_url = settings["portal_url"].asString();
  return account;
}

}  // namespace testserver
