/*
 * Builds the status content of a failed server connection. When the newest TLS refusal was a pin
 * mismatch, it adds the SHA-256 fingerprints of the stored and the presented certificate. The
 * stored fingerprint comes from the saved record, else from a hash of the pinned signature, else
 * the text kNotRecorded. announce keeps the last presented fingerprint it logged under a
 * process-wide mutex, so a retried connection writes the log line and the activity entry once per
 * certificate.
 */
#include "warden/events/certificate_notice.h"

#include <json/json.h>

#include <mutex>
#include <string>

#include "common/activity/log_type.h"
#include "warden/connection/peer_certificates.h"
#include "warden/control/activity_log.h"
#include "warden/events/auth_server_pin.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "common/base/proto_error.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr const char kReason[] = "The server's certificate changed";
// A pin stored before fingerprints were kept, whose certificate this run has not seen.
constexpr const char kNotRecorded[] = "not recorded";

// Says so once per presented certificate, however often the connection is retried.
void announce(const peer_certificates::Refusal& refusal, const std::string& stored) {
  static std::mutex mutex;
  static std::string announced;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Only the latest fingerprint is remembered, so a server that alternates between two presented
    // certificates is announced again at each switch.
    if (announced == refusal.presented_sha256) return;
    announced = refusal.presented_sha256;
  }
  WLOG_ERROR(kComponent,
             "%s: server '%s', stored certificate SHA-256 %s, presented certificate SHA-256 %s; "
             "it stays refused until 'warden forget-server' (as root) drops the stored connection\n",
             kReason, refusal.cb_id.c_str(), stored.c_str(), refusal.presented_sha256.c_str());
  Json::Value event;
  event["reason"] = kReason;
  event["cb_id"] = refusal.cb_id;
  event["stored_certificate_sha256"] = stored;
  event["presented_certificate_sha256"] = refusal.presented_sha256;
  addActivityLog(velmhbx::PC_AUTH_ERROR, json_text::styled(event), false);
}

}  // namespace

PObject connectionErrorContent() {
  PObject content;
  PObject& error = content["error"];
  error["code"] = static_cast<int>(SPROTO_ERR_CONNECTION);
  peer_certificates::Refusal refusal;
  // Without a recorded refusal, the content holds only the connection error code.
  if (!peer_certificates::lastRefusal(&refusal)) return content;

  std::string stored = loadServerFingerprint(refusal.cb_id);
  // A pin saved without a fingerprint is described by hashing the pinned signature itself.
  if (stored.empty()) stored = peer_certificates::sha256Of(refusal.pinned_signature);
  if (stored.empty()) stored = kNotRecorded;
  error["reason"] = kReason;
  error["stored_certificate_sha256"] = stored;
  error["presented_certificate_sha256"] = refusal.presented_sha256;
  announce(refusal, stored);
  return content;
}
