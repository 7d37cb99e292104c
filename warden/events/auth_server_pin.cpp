/*
 * Keeps each server's pinned certificate signature and its SHA-256 fingerprint in the system
 * table, under keys formed from a fixed prefix plus the cb_id. storeServerPin writes the pin and
 * then the fingerprint derived from it. completeServerFingerprint adds only a missing fingerprint,
 * and removeServerPin drops both.
 */
#include "warden/events/auth_server_pin.h"

#include "warden/connection/peer_certificates.h"
#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr const char kPinKeyPrefix[] = "server_signature.";
constexpr const char kFingerprintKeyPrefix[] = "server_certificate_sha256.";

// An empty digest from sha256Of stores nothing. A failed write is only logged, so storeServerPin
// still returns 0.
void storeFingerprint(const std::string& cb_id, const std::string& signature) {
  const std::string sha256 = peer_certificates::sha256Of(signature);
  if (sha256.empty()) return;
  if (SystemDB::instance().setSystemValue(serverFingerprintKey(cb_id), sha256) != 0) {
    WLOG_ERROR(kComponent, "Failed to store the certificate fingerprint of server '%s'\n", cb_id.c_str());
  }
}

}  // namespace

// For example, cb_id "abc" gives the key "server_signature.abc".
std::string serverPinKey(const std::string& cb_id) { return kPinKeyPrefix + cb_id; }

std::string serverFingerprintKey(const std::string& cb_id) { return kFingerprintKeyPrefix + cb_id; }

int storeServerPin(const std::string& cb_id, const std::string& signature) {
  if (signature.empty()) return 0;
  if (SystemDB::instance().setSystemValue(serverPinKey(cb_id), signature) != 0) {
    WLOG_ERROR(kComponent, "Failed to store the certificate signature of server '%s'\n", cb_id.c_str());
    return -1;
  }
  WLOG_INFO(kComponent, "Pinned the certificate signature of server '%s'\n", cb_id.c_str());
  storeFingerprint(cb_id, signature);
  return 0;
}

void completeServerFingerprint(const std::string& cb_id, const std::string& signature) {
  // An existing fingerprint is never replaced here.
  if (signature.empty() || !loadServerFingerprint(cb_id).empty()) return;
  storeFingerprint(cb_id, signature);
}

std::string loadServerFingerprint(const std::string& cb_id) {
  std::string sha256;
  // A failed read returns an empty string, the same as no stored fingerprint.
  if (SystemDB::instance().getSystemValue(serverFingerprintKey(cb_id), &sha256) != 0) sha256.clear();
  return sha256;
}

int removeServerPin(const std::string& cb_id) {
  SystemDB& db = SystemDB::instance();
  // If the pin cannot be removed, the fingerprint removal is not attempted.
  if (db.removeSystemValue(serverPinKey(cb_id)) != 0 || db.removeSystemValue(serverFingerprintKey(cb_id)) != 0) {
    WLOG_ERROR(kComponent, "Failed to remove the certificate pin of server '%s'\n", cb_id.c_str());
    return -1;
  }
  return 0;
}

int loadServerPin(const std::string& cb_id, std::string* signature) {
  signature->clear();
  const int found = SystemDB::instance().getSystemValue(serverPinKey(cb_id), signature);
  // A read that succeeds but yields an empty value also returns 1. Any nonzero result from the
  // database is passed through unchanged.
  return found == 0 && signature->empty() ? 1 : found;
}
