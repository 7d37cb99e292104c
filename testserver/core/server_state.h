#pragma once

#include <cstdint>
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

  mutable std::mutex script_lock;
  std::shared_ptr<const Script> current_script = std::make_shared<Script>();
};

}  // namespace testserver
