#pragma once

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/script_restore.h"
#include "testserver/core/script_schedule.h"
#include "testserver/core/script_upload.h"

namespace testserver {

// How the server treats one action. Every field is optional so that an action's rule can be
// laid over the script's default rule field by field.
//
// Order of play for a request: `keep_alive` maps (each after `keep_alive_interval_ms`),
// then the delay, then the hold; then the connection is dropped without an answer (`drop`),
// or the answer is built (the action's handler, `answer` members laid over it, `error` and
// `alive` set) and sent whole, or one byte every `drip_ms`, or, with `truncate`, cut after half
// of its bytes and the connection closed.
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
  std::optional<uint32_t> drip_ms;  // the answer goes out one byte at a time, each after this pause
  // The answer carries a member "pad": buffers of Script::kPadPieceBytes (the last one shorter)
  // that hold this many bytes in all, for a client that must bound what an answer costs it.
  std::optional<uint32_t> pad_bytes;
  // The rule is used for the first `times` requests it matches, then no longer (the server
  // counts per rule name over its life). Not laid over: it belongs to its own entry.
  std::optional<uint32_t> times;

  // What the server does to an answer it sends: `answer` members, then `error` and `alive`.
  void layOnto(PObject& answer_out) const;

  // The fields of `over` that are set replace those of this rule (`times` aside).
  void overlay(const ActionRule& over);

  // From a JSON object with the keys "answer", "error", "alive", "delay_ms", "keep_alive",
  // "keep_alive_interval_ms", "hold", "drop", "truncate", "drip_ms", "pad_bytes", "times". Unknown keys, wrong kinds and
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
  static constexpr uint32_t kMaxTimes = 1000000;
  static constexpr uint32_t kMaxPadBytes = 1u << 30;
  static constexpr uint32_t kPadPieceBytes = 1u << 20;
  // A script file larger than this is refused.
  static constexpr uint64_t kMaxFileBytes = 16u << 20;

  std::string cb_id = kDefaultCbId;
  std::string build = kDefaultBuild;
  ActionRule default_rule;
  std::map<std::string, ActionRule> actions;
  // Server events queued a set time after the agent's first heart_beat.
  std::vector<ScheduledEvent> events;
  // get_task's "task_list" while no test set one (an array of task maps).
  PObject tasks;
  // Running tasks the server starts listing on its own.
  std::vector<ScheduledRunningTask> running_tasks;
  // What the server does in the middle of backup uploads.
  std::vector<UploadStep> upload_steps;
  // What get_file serves and how.
  RestoreScript restore;

  // The default rule with the action's own rule laid over it, and then, for a request with a
  // "subaction", the rule named "<action>/<subaction>" (e.g. "backup/update_device_spec").
  // A rule with "times" counts only when `take` (given its name and times) grants a use;
  // without `take` every rule counts.
  using TakeUse = std::function<bool(const std::string& name, uint32_t times)>;
  ActionRule ruleFor(const std::string& action, const std::string& subaction = "",
                     const TakeUse& take = nullptr) const;

  // {"cb_id": text, "build": text, "default": rule, "actions": {name: rule, ...},
  // "events": [event, ...], "tasks": [task, ...], "running_tasks": [entry, ...],
  // "upload_steps": [step, ...], "restore": {...}}, every key optional. False with `error_text` set for anything else.
  static bool fromJson(const Json::Value& json, Script& out, std::string& error_text);
  static bool fromText(const std::string& text, Script& out, std::string& error_text);
  static bool fromFile(const std::string& path, Script& out, std::string& error_text);
};

}  // namespace testserver
