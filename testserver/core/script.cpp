/*
 * Loads a test script from a file, text or parsed JSON into a Script, refusing unknown keys and
 * numbers over their caps, and resolves the ActionRule for a request. fromFile reads the bytes
 * under a size cap, fromText parses them strictly, and fromJson builds a local Script that reaches
 * `out` only on success. ruleFor starts from the default rule and overlays the action's rule, then
 * its subaction's, letting a caller's callback decide whether a rule limited by `times` may still
 * be used.
 */
#include "testserver/core/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "common/json/json_reader.h"
#include "testserver/core/pobject_json.h"
#include "testserver/core/script_json.h"

namespace testserver {
namespace {

// Size of the stack buffer fromFile reads into; the total is capped separately by kMaxFileBytes.
constexpr size_t kReadChunk = 65536;

}  // namespace

void ActionRule::layOnto(PObject& answer_out) const {
  if (answer) {
    // Members of `answer` replace same-named members of the handler's answer; members it does not
    // name stay as the handler set them.
    for (const auto& [key, member] : answer->asMap()) answer_out[key] = member;
  }
  // Set after the `answer` members, so the rule's `error` and `alive` win over members of those
  // names inside `answer`.
  if (error) answer_out["error"] = *error;
  if (alive) answer_out["alive"] = *alive;
}

void ActionRule::overlay(const ActionRule& over) {
  // A set field replaces even when it holds false or 0, so an action can switch off a default hold
  // of true. `times` is not copied: it limits only the entry it was read with.
  if (over.answer) answer = over.answer;
  if (over.error) error = over.error;
  if (over.alive) alive = over.alive;
  if (over.delay_ms) delay_ms = over.delay_ms;
  if (over.keep_alive) keep_alive = over.keep_alive;
  if (over.keep_alive_interval_ms) keep_alive_interval_ms = over.keep_alive_interval_ms;
  if (over.hold) hold = over.hold;
  if (over.drop) drop = over.drop;
  if (over.truncate) truncate = over.truncate;
  if (over.drip_ms) drip_ms = over.drip_ms;
  if (over.pad_bytes) pad_bytes = over.pad_bytes;
}

bool ActionRule::fromJson(const Json::Value& json, ActionRule& out, std::string& error_text) {
  if (!json.isObject()) {
    error_text = "a rule must be an object";
    return false;
  }
  if (!onlyKeys(json,
                {"answer", "error", "alive", "delay_ms", "keep_alive", "keep_alive_interval_ms", "hold", "drop",
                 "truncate", "drip_ms", "pad_bytes", "times"},
                error_text)) {
    return false;
  }
  ActionRule rule;
  // readValue takes any kind, so the requirement that "answer" be a map is checked here first.
  if (json.isMember("answer") && !json["answer"].isObject()) {
    error_text = "\"answer\" must be an object";
    return false;
  }
  // The readers short-circuit, so the first bad key is the one named in error_text; the rule is
  // built locally, so `out` is untouched on failure.
  if (!readValue(json, "answer", rule.answer, error_text) || !readValue(json, "error", rule.error, error_text) ||
      !readValue(json, "alive", rule.alive, error_text) ||
      !readUInt(json, "delay_ms", Script::kMaxDelayMs, rule.delay_ms, error_text) ||
      !readUInt(json, "keep_alive", Script::kMaxKeepAlive, rule.keep_alive, error_text) ||
      !readUInt(json, "keep_alive_interval_ms", Script::kMaxDelayMs, rule.keep_alive_interval_ms, error_text) ||
      !readBool(json, "hold", rule.hold, error_text) || !readBool(json, "drop", rule.drop, error_text) ||
      !readBool(json, "truncate", rule.truncate, error_text) ||
      !readUInt(json, "drip_ms", Script::kMaxDelayMs, rule.drip_ms, error_text) ||
      !readUInt(json, "pad_bytes", Script::kMaxPadBytes, rule.pad_bytes, error_text) ||
      !readUInt(json, "times", Script::kMaxTimes, rule.times, error_text)) {
    return false;
  }
  out = std::move(rule);
  return true;
}

ActionRule Script::ruleFor(const std::string& action, const std::string& subaction, const TakeUse& take) const {
  ActionRule rule = default_rule;
  const auto layOver = [&](const std::string& name) {
    auto it = actions.find(name);
    if (it == actions.end()) return;
    // take is asked only for a rule that has times, once per ruleFor call, so each resolution
    // spends a use; when it refuses, the whole rule is skipped.
    if (it->second.times && take && !take(name, *it->second.times)) return;
    rule.overlay(it->second);
  };
  // Later layers win: with default delay_ms 100, "backup" drop true and
  // "backup/update_device_spec" delay_ms 0, the result has drop true and delay_ms 0.
  layOver(action);
  if (!subaction.empty()) layOver(action + "/" + subaction);
  return rule;
}

bool Script::fromJson(const Json::Value& json, Script& out, std::string& error_text) {
  if (!json.isObject()) {
    error_text = "the script must be an object";
    return false;
  }
  if (!onlyKeys(json, {"cb_id", "build", "default", "actions", "events", "tasks", "running_tasks", "upload_steps", "restore"}, error_text)) return false;
  Script script;
  // An absent cb_id or build keeps the default from the freshly built Script; a number such as 621
  // is taken as the text "621".
  if (!readText(json, "cb_id", script.cb_id, error_text) || !readText(json, "build", script.build, error_text)) {
    return false;
  }
  if (json.isMember("default") && !ActionRule::fromJson(json["default"], script.default_rule, error_text)) {
    error_text = "default: " + error_text;
    return false;
  }
  if (json.isMember("actions")) {
    const Json::Value& actions = json["actions"];
    if (!actions.isObject()) {
      error_text = "\"actions\" must be an object";
      return false;
    }
    for (const std::string& name : actions.getMemberNames()) {
      // Each rule is parsed straight into its map slot, and an error is prefixed with the action's
      // name, e.g. "actions.backup: unknown key ...".
      if (!ActionRule::fromJson(actions[name], script.actions[name], error_text)) {
        error_text = "actions." + name + ": " + error_text;
        return false;
      }
    }
  }
  if (json.isMember("events") && !readScheduledEvents(json["events"], script.events, error_text)) return false;
  if (json.isMember("tasks")) {
    std::optional<PObject> tasks;
    // The array check comes first because readValue accepts any kind; once both succeed, `tasks`
    // is sure to hold a value.
    if (!json["tasks"].isArray()) {
      error_text = "\"tasks\" must be an array";
      return false;
    }
    if (!readValue(json, "tasks", tasks, error_text)) return false;
    script.tasks = std::move(*tasks);
  }
  if (json.isMember("running_tasks") &&
      !readScheduledRunningTasks(json["running_tasks"], script.running_tasks, error_text)) {
    return false;
  }
  if (json.isMember("upload_steps") && !readUploadSteps(json["upload_steps"], script.upload_steps, error_text)) {
    return false;
  }
  if (json.isMember("restore") && !RestoreScript::fromJson(json["restore"], script.restore, error_text)) {
    error_text = "restore: " + error_text;
    return false;
  }
  out = std::move(script);
  return true;
}

bool Script::fromText(const std::string& text, Script& out, std::string& error_text) {
  json_reader::Options options;
  options.max_depth = static_cast<int>(kMaxJsonDepth) + 1;
  // Duplicate keys and text after the JSON are refused rather than silently resolved.
  options.reject_duplicate_keys = true;
  options.reject_trailing_text = true;
  Json::Value json;
  std::string errors;
  if (!json_reader::parse(text, options, &json, &errors)) {
    error_text = "not valid JSON: " + errors;
    return false;
  }
  return fromJson(json, out, error_text);
}

bool Script::fromFile(const std::string& path, Script& out, std::string& error_text) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error_text = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string text;
  std::string failure;
  char chunk[kReadChunk];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof(chunk));
    // A read interrupted by a signal is retried; 0 is end of file, and any other negative count is
    // a failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) failure = "cannot read " + path + ": " + std::strerror(errno);
      break;
    }
    // Checked before appending, so text never exceeds the cap: a file of exactly kMaxFileBytes
    // loads, and one byte more is refused.
    if (text.size() + static_cast<size_t>(n) > kMaxFileBytes) {
      failure = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      break;
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  // The failure is held until after close, so the descriptor is released on every path.
  if (!failure.empty()) {
    error_text = failure;
    return false;
  }
  return fromText(text, out, error_text);
}

}  // namespace testserver
