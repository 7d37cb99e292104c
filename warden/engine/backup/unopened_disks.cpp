/*
 * Lists the machine's disks through the platform layer and keeps those whose open failed, with
 * their errno. Each one is then reported as an error log line and as a snapshot-error activity,
 * with the path passed through asUtf8 and the errno through hex.
 */
#include "warden/engine/backup/unopened_disks.h"

#include <json/json.h>

#include <cstdio>
#include <cstring>

#include "common/activity/log_type.h"
#include "platform/volume/volume.h"
#include "warden/control/activity_log.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"
#include "warden/records/json_text.h"

namespace unopened_disks {

namespace {

constexpr const char* kComponent = "snapshot";
constexpr unsigned char kFirstMultiByte = 0x80;
constexpr size_t kLongestSequence = 4;

// `text` as valid UTF-8: each byte that begins no well-formed sequence is written as "\xHH", so
// that the server is given the path a user can recognise rather than a mangled one.
std::string asUtf8(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < kFirstMultiByte) {
      out += text[i++];
      continue;
    }
    size_t taken = 0;
    // Tries sequence lengths 2 to 4 from this byte, stopping at the text's end, and keeps the
    // first length whose conversion to wide text is not empty.
    for (size_t length = 2; length <= kLongestSequence && i + length <= text.size(); ++length) {
      if (!utf8ToWide(text.substr(i, length)).empty()) {
        taken = length;
        break;
      }
    }
    // No length converted, so only this byte is escaped and the scan resumes at the next; a lone
    // 0xFF becomes the four characters \xFF.
    if (taken == 0) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(text[i]));
      out += escape;
      taken = 1;
    } else {
      out += text.substr(i, taken);
    }
    i += taken;
  }
  return out;
}

std::string hex(int value) {
  char text[16];
  // Printed through unsigned, so a negative value shows its unsigned bit pattern; errno 13 gives
  // "d".
  std::snprintf(text, sizeof text, "%x", static_cast<unsigned>(value));
  return text;
}

}  // namespace

std::vector<UnopenedDisk> find() {
  std::vector<platform::Disk> disks;
  std::vector<UnopenedDisk> out;
  // A listing failure gives an empty list, so nothing is reported.
  if (platform::ListDisks(&disks) != 0) return out;
  for (const platform::Disk& disk : disks) {
    if (disk.openError != 0) out.push_back(UnopenedDisk{disk.path, disk.openError});
  }
  return out;
}

void report(const std::vector<UnopenedDisk>& disks, uint32_t running_task_id) {
  for (const UnopenedDisk& disk : disks) {
    const std::string why = std::string(std::strerror(disk.error)) + " (errno " + std::to_string(disk.error) + ")";
    WLOG_ERROR(kComponent, "The disk '%s' cannot be opened: %s; none of its volumes is backed up\n",
               disk.path.c_str(), why.c_str());
    Json::Value event;
    event["running_task_id"] = static_cast<Json::Int>(running_task_id);
    event["volume_name"] = asUtf8(disk.path);
    event["error_code"] = hex(disk.error);
    event["reason"] = "The disk '" + asUtf8(disk.path) + "' cannot be opened: " + why;
    addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, json_text::styled(event), true);
  }
}

}  // namespace unopened_disks
