#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testserver {

// Something the server does once in its life, when a backup upload has received
// `after_objects` objects (skip records and data chunks; keep-alives and reports do not count):
//
//   {"after_objects": N, "drop": true}                 the connection is closed at once
//   {"after_objects": N, "status": S, "error_code": E} the listed running task gets "status" S
//                                                      (and its backup_task "error_code" E, if
//                                                      given); update_running_task is queued
//   {"after_objects": N, "remove": true}               the task leaves the running-task list;
//                                                      update_running_task is queued
//   {"after_objects": N, "hold": true}                 the server reads no further until the
//                                                      action "backup" is released (then it
//                                                      reads on), the server stops or the peer
//                                                      goes (then the connection is closed); a
//                                                      peer that went with bytes still unsent
//                                                      behind the full window is seen only once
//                                                      the release lets them drain
//   {"close_delay_ms": M}                              the answer to the close waits M ms (at
//                                                      most 60000), so a test can look at the
//                                                      agent while its upload is all sent
//   {"close_drop": true}                               the close is taken (the upload kept as
//                                                      closed) and the connection closed with
//                                                      no answer: all sent, the answer lost
//
// Steps with the same count run in script order; the upload goes on after a status change or
// a removal, as a server would until the agent stops sending.
struct UploadStep {
  enum class Kind { kDrop, kStatus, kRemove, kHold, kCloseDelay, kCloseDrop };
  static constexpr uint32_t kMaxCloseDelayMs = 60000;

  uint32_t after_objects = 0;
  uint32_t close_delay_ms = 0;
  Kind kind = Kind::kDrop;
  uint32_t status = 0;
  std::optional<uint32_t> error_code;

  static bool fromJson(const Json::Value& json, UploadStep& out, std::string& error);
};

// The script's "upload_steps", at most 1000.
bool readUploadSteps(const Json::Value& json, std::vector<UploadStep>& out, std::string& error);

}  // namespace testserver
