#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/device_reader.h"
#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/run_stop_check.h"
#include "warden/engine/pipeline/pipeline_worker.h"
#include "warden/records/snapshot_record.h"

class BackupContext;
class ServiceState;

// The first stage of a backup pipeline: walks the disk images of the run's snapshot interval by
// interval, reads each interval's source in chunks of at most 1 MiB and hands on one object per
// chunk (a data chunk with its bytes) or per run of chunks the file system does not use or that
// did not change (a skip record without data):
//   skip record {"image_name", "offset", "length", "unused": 0|1, "unchanged": 0|1}
//   data chunk  {"image_name", "offset", "length", "unused": 0, "unchanged": 0, "buffer"}
// "offset" is a position in the disk image. Resumes after the bytes the backup part's
// resume_info names, counts the progress and the "read_disk" figures, and writes the per-volume
// activity entries. A stop of the pipeline ends the walk: nothing more is opened or reported.
class BackupPrepareWorker : public PipelineWorker {
 public:
  static constexpr uint64_t kChunkBytes = 1048576;
  // Attempts of one read before the interval fails.
  static constexpr int kReadAttempts = 31;

  // A run of chunks waiting to be handed on.
  struct SkipRun {
    uint64_t offset = 0;  // in the disk image
    uint64_t length = 0;
    bool unused = false;
    bool unchanged = false;
  };

  using RetryPause = std::function<void()>;
  using DeviceOpener =
      std::function<int(const std::string& path, std::unique_ptr<platform::DeviceReader>* out)>;

  // Over the service's state and running-task list.
  BackupPrepareWorker(BackupContext& context, std::shared_ptr<BlockMapSource> maps);
  BackupPrepareWorker(BackupContext& context, std::shared_ptr<BlockMapSource> maps,
                      ServiceState& state, RunningTaskList& tasks);
  ~BackupPrepareWorker() override;

  // What waits between two read attempts (1 s by default).
  void setRetryPause(RetryPause pause) { retry_pause_ = std::move(pause); }
  // How sources are opened (platform::OpenDevice by default).
  void setDeviceOpener(DeviceOpener opener) { open_device_ = std::move(opener); }

  void Run() override;

  // Reads one interval from `skip` bytes into it; 0, or -1 when it failed.
  int prepareIntervalData(const std::string& image_name, const SnapshotInterval& interval,
                          uint64_t skip);
  // Hands on every pending run as a skip record, in order.
  void flushSkipRuns(const std::string& image_name);

 private:
  struct ResumePoint {
    uint64_t current = 0;
    uint64_t transfer_current = 0;
  };

  std::map<std::string, ResumePoint> parseResumeInfo() const;
  void loadMaps(const SnapshotInterval& interval, const SnapshotRecord& snapshot);
  void addSkip(uint64_t offset, uint64_t length, bool unused, bool unchanged);
  // Reads the chunk at the source position `position`; 1 with data handed on, 0 at the end of
  // the source, -1 after the last failed attempt, -2 when the pipeline stopped.
  int readChunk(const std::string& image_name, const SnapshotInterval& interval,
                platform::DeviceReader& source, uint64_t position, uint64_t length,
                uint64_t* advanced);
  void volumeActivity(int type, const SnapshotInterval& interval, bool cbt) const;

  BackupContext& context_;
  std::shared_ptr<BlockMapSource> maps_;
  ServiceState& state_;
  RunStopCheck stop_;
  std::vector<SkipRun> skip_runs_;
  std::shared_ptr<const BlockMap> used_blocks_;
  std::shared_ptr<const BlockMap> changed_blocks_;
  RetryPause retry_pause_;
  DeviceOpener open_device_;
};
