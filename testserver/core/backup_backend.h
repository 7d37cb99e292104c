#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/action_table.h"
#include "testserver/core/image_spec.h"

namespace testserver {

class EventLoopBackend;
class ImageStore;
struct Script;

// The server's side of a backup run, action "backup":
//
//   update_device_spec  {}; the "resume" flag, the "snapshot_info" text and the image lengths
//                       it announces are kept per running task; a text without images is
//                       answered {"error": {"code": 1, ...}}
//   upload_block        the upload exchange: the init is answered {"success": 1} (laid under
//                       the script's rule) and then every message is read up to {"close": 1},
//                       which gets {}; objects go into the image store, "performance" reports
//                       and {"alive": 1} maps are counted, every message is logged as a
//                       request; the script's "upload_steps" act at their object counts
//   check_complete      {}; the status is kept and the task taken off the running-task list
//
// The upload finds the task uuid, version and base version in the listed running task
// ("backup_task"); a fresh upload begins the version in the store with the lengths of the
// task's last update_device_spec, a resumed one ("resume" 1) goes on with the version the
// store holds. Without a store the objects are checked and counted only. An init the server
// cannot place is answered {"success": 0, "error": {"code": 1, "reason"}}. Thread-safe.
class BackupBackend {
 public:
  // What one update_device_spec brought.
  struct DeviceSpecRecord {
    uint64_t running_task_id = 0;
    bool resume = false;
    std::string snapshot_info;
    std::vector<ImageSpec> images;  // empty when the text gave none
  };
  // What one upload exchange brought.
  struct UploadRecord {
    uint64_t running_task_id = 0;
    bool resume = false;
    bool accepted = false;  // the init was answered with "success"
    std::string task_uuid;
    uint64_t version = 0;
    uint64_t objects = 0;  // skip records and data chunks
    uint64_t data_chunks = 0;
    uint64_t compressed_chunks = 0;
    uint64_t keep_alives = 0;
    std::vector<PObject> performance;  // the "performance" maps in arrival order
    std::vector<std::string> refused;  // why objects were refused, in order
    bool closed = false;               // {"close": 1} arrived (kept before it is answered)
    bool dropped = false;              // an upload step closed the connection
    bool ended = false;                // the exchange is over, whichever way (a close counts
                                       // from its arrival)
  };

  // `store` may be null: objects are then checked and counted only.
  BackupBackend(std::shared_ptr<EventLoopBackend> event_loop, std::shared_ptr<ImageStore> store);
  BackupBackend(const BackupBackend&) = delete;
  BackupBackend& operator=(const BackupBackend&) = delete;

  // Registers the "backup" handler, replacing any the table had.
  static void addTo(const std::shared_ptr<BackupBackend>& backend, ActionTable& table);
  // The event loop whose running-task list uploads read and check_complete changes.
  void attach(std::shared_ptr<EventLoopBackend> event_loop);
  std::shared_ptr<ImageStore> store() const { return m_store; }

  std::vector<DeviceSpecRecord> deviceSpecs() const;
  std::vector<UploadRecord> uploads() const;
  // Waits until the condition (asked under no lock of this backend) holds: false after
  // `timeout`. Asked again after every message these handlers take and every 50 ms.
  bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

 private:
  HandlerResult handle(ActionContext& ctx);
  HandlerResult updateDeviceSpec(ActionContext& ctx);
  HandlerResult uploadBlock(ActionContext& ctx);
  HandlerResult checkComplete(ActionContext& ctx);

  // Upload parts (backup_upload.cpp).
  bool placeUpload(uint64_t running_task_id, bool resume, UploadRecord& record, uint64_t& base_version,
                   std::string& error);
  void takeObject(const PObject& object, size_t index);
  // Runs the script's steps due at the upload's object count: false when one drops the
  // connection or a hold ended without a release.
  bool runUploadSteps(ActionContext& ctx, size_t index);
  // The wait before the answer to a close that the first close-delay step not yet used asks
  // for (and marks it used); 0 without one.
  uint32_t closeDelay(const Script& script);
  // Whether a close step not yet done drops the connection at this close, its answer unsent.
  bool closeDropped(const Script& script);

  std::shared_ptr<EventLoopBackend> eventLoop() const;
  void changed();

  const std::shared_ptr<ImageStore> m_store;
  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::shared_ptr<EventLoopBackend> m_event_loop;
  std::vector<DeviceSpecRecord> m_device_specs;
  std::vector<UploadRecord> m_uploads;
  std::set<size_t> m_steps_done;  // indices into the script's upload_steps
};

}  // namespace testserver
