#include "warden/events/auth_server_pin.h"

#include "warden/db/system_db.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "default_component";
constexpr const char kPinKeyPrefix[] = "server_signature.";
}  // namespace

std::string serverPinKey(const std::string& cb_id) { return kPinKeyPrefix + cb_id; }

int storeServerPin(const std::string& cb_id, const std::string& signature) {
  if (signature.empty()) return 0;
  if (SystemDB::instance().setSystemValue(serverPinKey(cb_id), signature) != 0) {
    WLOG_ERROR(kComponent, "Failed to store the certificate signature of server '%s'\n", cb_id.c_str());
    return -1;
  }
  WLOG_INFO(kComponent, "Pinned the certificate signature of server '%s'\n", cb_id.c_str());
  return 0;
}

int loadServerPin(const std::string& cb_id, std::string* signature) {
  signature->clear();
  const int found = SystemDB::instance().getSystemValue(serverPinKey(cb_id), signature);
  return found == 0 && signature->empty() ? 1 : found;
}
