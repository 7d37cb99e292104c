/*
 * Maps a protocol error code to a row of the string table and loads that row's text, logging each
 * code received. A code is first looked up in the table of codes that have texts of their own.
 * Only when no row matches does the class rule on bits 8 to 15 choose between the connection text
 * and the unknown-error text. fromProtocolError goes through textIdFor, so both always give the
 * same row for a code.
 */
#include "lantern/ui-agent/error_helper.h"

#include "common/base/proto_error.h"
#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/ui_log.h"

namespace {

constexpr const char kSource[] = "error-helper";
// Bits 8 to 15 of a code of the connection class.
constexpr int kClassMask = 0xFF00;
// The class value that code & kClassMask must equal for the connection text.
constexpr int kConnectionClass = 0xD000;

// One row of the lookup: a protocol code and the text row shown for it; several codes may share
// one text.
struct CodeText {
  int code;
  StrTable::StringID text;
};

// Codes with a text of their own; they win over the class rule.
constexpr CodeText kCodeTexts[] = {
    {SPROTO_ERR_USER, StrTable::err_username_or_password},
    {SPROTO_ERR_USER_PASSWD, StrTable::err_username_or_password},
    {SPROTO_ERR_USER_MAX_TRIES, StrTable::err_max_tries},
    {SPROTO_ERR_USER_EXPIRED, StrTable::err_user_expired_long},
    {SPROTO_ERR_USER_OTP_INVALID, StrTable::err_invalid_otp},
    {SPROTO_ERR_USER_OTP_ENFORCED, StrTable::desc_otp_enforce},
    {SPROTO_ERR_USER_RENAME, StrTable::err_user_rename},
    {SPROTO_ERR_USER_NO_PRIVILEGE, StrTable::err_user_no_privilege},
    {SPROTO_ERR_USER_TOKEN_NOT_FOUND, StrTable::err_device_removed},
    {SPROTO_ERR_USER_CREATE_TASK, StrTable::err_create_task},
    {SPROTO_ERR_USER_CREATE_TASK_INTERNAL, StrTable::err_create_task_internal},
    {SPROTO_ERR_USER_SERVICE_OFFLINE, StrTable::err_service_offline},
    {SPROTO_ERR_USER_CREATE_TASK_SHARE_NOT_EXIST, StrTable::err_create_task_share},
    {SPROTO_ERR_USER_CREATE_TASK_NO_QUOTA, StrTable::err_no_quota},
    {SPROTO_ERR_USER_CREATE_TASK_NO_SPACE, StrTable::err_no_space},
    {SPROTO_ERR_USER_CREATE_TASK_STORAGE_EXISTED, StrTable::err_storage_existed},
    {SPROTO_ERR_QUOTA, StrTable::err_quota},
    {SPROTO_ERR_DISKFULL, StrTable::err_diskfull},
    {SPROTO_ERR_VERSION_TOO_LOW, StrTable::err_version_too_low},
    {SPROTO_ERR_VERSION_TOO_HIGH, StrTable::err_version},
    {SPROTO_ERR_CONNECTION_IP_NOT_ALLOW, StrTable::err_ip_not_allow_long},
    {SPROTO_ERR_CONNECTION_CB_ID, StrTable::err_connect_different_server},
};

}  // namespace

// Linear search in table order; the first matching row wins, so a later row with the same code is
// never reached.
int ErrorHelper::textIdFor(int code) {
  for (const CodeText& entry : kCodeTexts) {
    if (entry.code == code) return entry.text;
  }
  // Example: 0xD012 & 0xFF00 gives 0xD000, so the connection text; 0xE012 gives 0xE000, so the
  // unknown text. A listed code keeps its own text even inside the connection class.
  return (code & kClassMask) == kConnectionClass ? StrTable::err_connection : StrTable::err_unknown;
}

QString ErrorHelper::fromProtocolError(int code) {
  // The int is widened to int64_t before going unsigned, so a negative code logs as a large
  // number, e.g. -1 as 18446744073709551615.
  UI_LOG_INFO(kSource, "Receive protocol error: %llu\n", static_cast<unsigned long long>(static_cast<int64_t>(code)));
  return StrTable::LoadStr(textIdFor(code));
}
