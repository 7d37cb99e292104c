#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/value/pobject.h"

namespace testserver {

struct Script;

// The account the server knows, for the enrolment and account requests. It is read from the
// script's rule of the pseudo action "account" (never a request name), whose "answer" map holds
// the settings; every member is optional:
//
//   "actions": {"account": {"answer": {
//       "username": "alice", "password": "secret",  // absent: any account is accepted
//       "otp": "123456",                            // a two-step code is required (4101, 4102)
//       "token": "tok-1",                           // the token every login issues (else random)
//       "auth_type": 5,                             // 5: the server completes the enrolment itself
//       "temp_device": {...}, "task_template": {...},  // the offer of a password login
//       "admin_username": "root", "admin_password": "pw",  // auth_admin (else the account)
//       "portal_url": "https://portal.example/"     // get_portal_link (else from the address)
//   }}}
struct AccountSettings {
  static constexpr const char* kScriptAction = "account";
  // Enrolment answers ask for a confirmation unless the script says otherwise.
  static constexpr int kDefaultAuthType = 1;

  std::optional<std::string> username;
  std::optional<std::string> password;
  std::string otp;
  std::string token;
  int64_t auth_type = kDefaultAuthType;
  std::optional<PObject> temp_device;
  std::optional<PObject> task_template;
  std::optional<std::string> admin_username;
  std::optional<std::string> admin_password;
  std::string portal_url;

  // The settings of the script (defaults when it has none).
  static AccountSettings fromScript(const Script& script);
};

}  // namespace testserver
