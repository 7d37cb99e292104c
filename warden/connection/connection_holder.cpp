/*
 * Keeps the process's current plain and encrypted connections behind one mutex. Callers replace,
 * clear, read or copy them under that lock. A copy shares the pool, so old pools outlive
 * replacement while copies remain.
 */
#include "warden/connection/connection_holder.h"

ConnectionHolder& ConnectionHolder::getInstance() {
  static ConnectionHolder instance;
  return instance;
}

void ConnectionHolder::setSettings(const ConnectionSetting& settings, const ProxySetting& proxy,
                                   const TunnelSetting& tunnel, const std::string& pinned_signature) {
  std::lock_guard<std::mutex> lock(mutex_);
  // If the holder held the last copy, the old pool ends here under the holder's lock and first
  // waits for its handed-out entries.
  plain_.reset();
  encrypted_.reset();
  plain_ = std::make_unique<Connection>(settings, proxy, tunnel, false, kPlainChannels, pinned_signature);
  encrypted_ = std::make_unique<Connection>(settings, proxy, tunnel, true, kEncryptedChannels, pinned_signature);
}

int ConnectionHolder::getSettings(ConnectionSetting& settings, ProxySetting& proxy, TunnelSetting& tunnel) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Both connections are built from the same records, so the encrypted one alone answers.
  if (encrypted_ == nullptr) return -1;
  settings = encrypted_->settings();
  proxy = encrypted_->proxy();
  tunnel = encrypted_->tunnel();
  return 0;
}

void ConnectionHolder::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  plain_.reset();
  encrypted_.reset();
}

bool ConnectionHolder::copyEncrypted(Connection& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (encrypted_ == nullptr) return false;
  // Assignment shares the pool and copies the records.
  out = *encrypted_;
  return true;
}

bool ConnectionHolder::copyPlain(Connection& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (plain_ == nullptr) return false;
  out = *plain_;
  return true;
}
