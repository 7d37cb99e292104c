#include "testserver/core/script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>

#include "testserver/core/pobject_json.h"
#include "testserver/core/script_json.h"

namespace testserver {
namespace {

constexpr size_t kReadChunk = 65536;

}  // namespace

void ActionRule::overlay(const ActionRule& over) {
  if (over.answer) answer = over.answer;
  if (over.error) error = over.error;
  if (over.alive) alive = over.alive;
  if (over.delay_ms) delay_ms = over.delay_ms;
  if (over.keep_alive) keep_alive = over.keep_alive;
  if (over.keep_alive_interval_ms) keep_alive_interval_ms = over.keep_alive_interval_ms;
  if (over.hold) hold = over.hold;
  if (over.drop) drop = over.drop;
  if (over.truncate) truncate = over.truncate;
}

bool ActionRule::fromJson(const Json::Value& json, ActionRule& out, std::string& error_text) {
  if (!json.isObject()) {
    error_text = "a rule must be an object";
    return false;
  }
  if (!onlyKeys(json,
                {"answer", "error", "alive", "delay_ms", "keep_alive", "keep_alive_interval_ms", "hold", "drop",
                 "truncate"},
                error_text)) {
    return false;
  }
  ActionRule rule;
  if (json.isMember("answer") && !json["answer"].isObject()) {
    error_text = "\"answer\" must be an object";
    return false;
  }
  if (!readValue(json, "answer", rule.answer, error_text) || !readValue(json, "error", rule.error, error_text) ||
      !readValue(json, "alive", rule.alive, error_text) ||
      !readUInt(json, "delay_ms", Script::kMaxDelayMs, rule.delay_ms, error_text) ||
      !readUInt(json, "keep_alive", Script::kMaxKeepAlive, rule.keep_alive, error_text) ||
      !readUInt(json, "keep_alive_interval_ms", Script::kMaxDelayMs, rule.keep_alive_interval_ms, error_text) ||
      !readBool(json, "hold", rule.hold, error_text) || !readBool(json, "drop", rule.drop, error_text) ||
      !readBool(json, "truncate", rule.truncate, error_text)) {
    return false;
  }
  out = std::move(rule);
  return true;
}

ActionRule Script::ruleFor(const std::string& action) const {
  ActionRule rule = default_rule;
  auto it = actions.find(action);
  if (it != actions.end()) rule.overlay(it->second);
  return rule;
}

bool Script::fromJson(const Json::Value& json, Script& out, std::string& error_text) {
  if (!json.isObject()) {
    error_text = "the script must be an object";
    return false;
  }
  if (!onlyKeys(json, {"cb_id", "build", "default", "actions", "events"}, error_text)) return false;
  Script script;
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
      if (!ActionRule::fromJson(actions[name], script.actions[name], error_text)) {
        error_text = "actions." + name + ": " + error_text;
        return false;
      }
    }
  }
  if (json.isMember("events") && !readScheduledEvents(json["events"], script.events, error_text)) return false;
  out = std::move(script);
  return true;
}

bool Script::fromText(const std::string& text, Script& out, std::string& error_text) {
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = static_cast<int>(kMaxJsonDepth) + 2;
  builder["rejectDupKeys"] = true;
  builder["failIfExtra"] = true;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value json;
  std::string errors;
  bool parsed = false;
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &json, &errors);
  } catch (const std::exception& e) {
    // The reader throws instead of failing when the nesting passes its stack limit.
    errors = e.what();
  }
  if (!parsed) {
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
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n < 0) failure = "cannot read " + path + ": " + std::strerror(errno);
      break;
    }
    if (text.size() + static_cast<size_t>(n) > kMaxFileBytes) {
      failure = path + " is larger than " + std::to_string(kMaxFileBytes) + " bytes";
      break;
    }
    text.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  if (!failure.empty()) {
    error_text = failure;
    return false;
  }
  return fromText(text, out, error_text);
}

}  // namespace testserver
