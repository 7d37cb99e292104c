/*
 * Parses the script's "upload_steps" array into UploadStep values. UploadStep::fromJson checks the
 * keys, then sends a step holding "close_delay_ms" or "close_drop" to its own helper, which
 * requires that key to stand alone. Any other step needs "after_objects" plus exactly one of
 * "drop", "remove", "hold" (each counted only when true) or "status". readUploadSteps applies the
 * kMaxScheduled bound, prefixes an element's error with its index, and replaces `out` only when
 * every step parses.
 */
#include "testserver/core/script_upload.h"

#include "testserver/core/script_json.h"
#include "testserver/core/script_schedule.h"

namespace testserver {
namespace {

// kMaxCount bounds "after_objects"; kMaxNumber, the largest signed 32-bit value, bounds "status"
// and "error_code".
constexpr uint32_t kMaxCount = 100000000;
constexpr uint32_t kMaxNumber = 0x7fffffff;

bool closeDelayFromJson(const Json::Value& json, UploadStep& out, std::string& error) {
  std::optional<uint32_t> delay;
  // Called only when the key is present, which the dereference of `delay` below relies on.
  if (!readUInt(json, "close_delay_ms", UploadStep::kMaxCloseDelayMs, delay, error)) return false;
  // size() counts the object's keys, so {"close_delay_ms": 500, "after_objects": 3} has 2 and is
  // refused.
  if (json.size() != 1) {
    error = "\"close_delay_ms\" stands alone in its upload step";
    return false;
  }
  UploadStep step;
  step.kind = UploadStep::Kind::kCloseDelay;
  step.close_delay_ms = *delay;
  out = step;
  return true;
}

bool closeDropFromJson(const Json::Value& json, UploadStep& out, std::string& error) {
  std::optional<bool> drop;
  if (!readBool(json, "close_drop", drop, error)) return false;
  // Only true is accepted: {"close_drop": false} fails with the same message as a step with an
  // extra key.
  if (json.size() != 1 || !*drop) {
    error = "\"close_drop\": true stands alone in its upload step";
    return false;
  }
  UploadStep step;
  step.kind = UploadStep::Kind::kCloseDrop;
  out = step;
  return true;
}

}  // namespace

bool UploadStep::fromJson(const Json::Value& json, UploadStep& out, std::string& error) {
  if (!json.isObject()) {
    error = "an upload step must be an object";
    return false;
  }
  if (!onlyKeys(json,
                {"after_objects", "drop", "status", "error_code", "remove", "hold", "close_delay_ms", "close_drop"},
                error)) {
    return false;
  }
  // "close_delay_ms" is tested first, so an object holding both close keys goes to
  // closeDelayFromJson and fails there on its size.
  if (json.isMember("close_delay_ms")) return closeDelayFromJson(json, out, error);
  if (json.isMember("close_drop")) return closeDropFromJson(json, out, error);
  std::optional<uint32_t> after;
  std::optional<bool> drop;
  std::optional<bool> remove;
  std::optional<bool> hold;
  std::optional<uint32_t> status;
  UploadStep step;
  // "error_code" is read straight into the step, since its field is already optional.
  if (!readUInt(json, "after_objects", kMaxCount, after, error) || !readBool(json, "drop", drop, error) ||
      !readBool(json, "remove", remove, error) || !readBool(json, "hold", hold, error) || !readUInt(json, "status", kMaxNumber, status, error) ||
      !readUInt(json, "error_code", kMaxNumber, step.error_code, error)) {
    return false;
  }
  // A false flag counts as absent, so {"after_objects": 1, "drop": false, "status": 5} has one
  // kind and becomes a status step.
  const int kinds = (drop.value_or(false) ? 1 : 0) + (remove.value_or(false) ? 1 : 0) +
                    (hold.value_or(false) ? 1 : 0) + (status ? 1 : 0);
  // Refused: no "after_objects", zero or several kinds, or an "error_code" without a "status", as
  // in {"after_objects": 2, "remove": true, "error_code": 7}.
  if (!after || kinds != 1 || (step.error_code && !status)) {
    error = "an upload step needs \"after_objects\" and one of \"drop\": true, \"status\", \"remove\": true or "
            "\"hold\": true";
    return false;
  }
  step.after_objects = *after;
  // With exactly one kind set, the first true flag in this chain names it, and status is what
  // remains.
  step.kind = drop.value_or(false)     ? Kind::kDrop
              : remove.value_or(false) ? Kind::kRemove
              : hold.value_or(false)   ? Kind::kHold
                                       : Kind::kStatus;
  // Non-status kinds keep status 0.
  step.status = status.value_or(0);
  out = step;
  return true;
}

bool readUploadSteps(const Json::Value& json, std::vector<UploadStep>& out, std::string& error) {
  if (!json.isArray() || json.size() > kMaxScheduled) {
    error = "\"upload_steps\" must be an array of at most " + std::to_string(kMaxScheduled) + " steps";
    return false;
  }
  std::vector<UploadStep> steps;
  for (Json::ArrayIndex i = 0; i < json.size(); ++i) {
    UploadStep step;
    if (!UploadStep::fromJson(json[i], step, error)) {
      error = "upload_steps[" + std::to_string(i) + "]: " + error;
      return false;
    }
    // A step that fails leaves the vector as it is, and the index in the message names the
    // element.
    steps.push_back(step);
  }
  out = std::move(steps);
  return true;
}

}  // namespace testserver
