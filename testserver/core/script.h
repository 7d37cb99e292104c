#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/script_schedule.h"

namespace testserver {

// How the server treats one action. Every field is optional so that an action's rule can be
// laid over the script's default rule field by field.
//
// Order of play for a request: `keep_alive` maps (each after `keep_alive_interval_ms`),
// then the delay, then the hold; then the connection is dropped without an answer (`drop`),
// or the answer is built (the action's handler, `answer` members laid over it, `error` and
// `alive` set) and sent whole or, with `truncate`, cut after half of its bytes and the
// connection closed.
struct ActionRule {
  std::optional<PObject> answer;  // a map; its members replace the handler's
  std::optional<PObject> error;   // the answer's "error" member, e.g. {"code", "reason"}
  std::optional<PObject> alive;   // the answer's "alive" member (any kind, to test clients)
  std::optional<uint32_t> delay_ms;
  std::optional<uint32_t> keep_alive;  // number of {"type": "keep_alive"} maps first
  std::optional<uint32_t> keep_alive_interval_ms;
  std::optional<bool> hold;  // until released, the server stops or the peer goes
  std::optional<bool> drop;
  std::optional<bool> truncate;

  // The fields of `over` that are set replace those of this rule.
  void overlay(const ActionRule& over);

  // From a JSON object with the keys "answer", "error", "alive", "delay_ms", "keep_alive",
  // "keep_alive_interval_ms", "hold", "drop", "truncate". Unknown keys, wrong kinds and
  // numbers over the caps below are refused: false with `error_text` set.
  static bool fromJson(const Json::Value& json, ActionRule& out, std::string& error_text);
};

// What the server answers and how: per-action rules, a default rule for every action, and
// the server's identity as query_server_info tells it.
struct Script {
  static constexpr const char* kDefaultCbId = "testserver-0001";
  // Any build from 571 on is accepted by the agent.
  static constexpr const char* kDefaultBuild = "621";
  static constexpr uint32_t kMaxDelayMs = 600000;
  static constexpr uint32_t kMaxKeepAlive = 1000;
  // A script file larger than this is refused.
  static constexpr uint64_t kMaxFileBytes = 16u << 20;

  std::string cb_id = kDefaultCbId;
  std::string build = kDefaultBuild;
  ActionRule default_rule;
  std::map<std::string, ActionRule> actions;
  // Server events queued a set time after the agent's first heart_beat.
  std::vector<ScheduledEvent> events;

  // The default rule with the action's own rule laid over it.
  ActionRule ruleFor(const std::string& action) const;

  // {"cb_id": text, "build": text, "default": rule, "actions": {name: rule, ...},
  // "events": [event, ...]}, every key optional. False with `error_text` set for anything else.
  static bool fromJson(const Json::Value& json, Script& out, std::string& error_text);
  static bool fromText(const std::string& text, Script& out, std::string& error_text);
  static bool fromFile(const std::string& path, Script& out, std::string& error_text);
};

}  // namespace testserver
