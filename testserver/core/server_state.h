#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "testserver/core/action_table.h"
#include "testserver/core/hold_gate.h"
#include "testserver/core/request_log.h"
#include "testserver/core/script.h"

namespace testserver {

// Settings of the connections, fixed once the server runs.
struct SessionSettings {
  std::string cert_file;  // empty: encrypt_channel is refused with an error answer
  std::string key_file;
  // Wait for the first request of a connection and after a TLS upgrade.
  uint32_t idle_timeout_seconds = 60;
  // Added to a granted "alive" so that a client reusing the connection at the last moment
  // does not race the server's close.
  uint32_t alive_grace_seconds = 2;
};

// What every connection of one server shares.
struct ServerState {
  SessionSettings settings;
  ActionTable actions;
  RequestLog log;
  HoldGate gate;

  std::shared_ptr<const Script> script() const {
    std::lock_guard<std::mutex> guard(script_lock);
    return current_script;
  }
  void setScript(std::shared_ptr<const Script> script) {
    std::lock_guard<std::mutex> guard(script_lock);
    current_script = std::move(script);
  }

  // Grants one more use of the script rule `name` while it has had fewer than `times`.
  bool takeRuleUse(const std::string& name, uint32_t times) {
    std::lock_guard<std::mutex> guard(uses_lock);
    uint64_t& used = rule_uses[name];
    if (used >= times) return false;
    ++used;
    return true;
  }

  mutable std::mutex script_lock;
  std::shared_ptr<const Script> current_script = std::make_shared<Script>();
  std::mutex uses_lock;
  std::map<std::string, uint64_t> rule_uses;  // under uses_lock
};

}  // namespace testserver
