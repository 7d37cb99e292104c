#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/activity/log_data.h"
#include "common/value/pobject.h"
#include "warden/engine/backup/backup_prepare_worker.h"
#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/pipeline/pipeline_worker.h"

namespace enginetest {

// A block map given bit by bit: bit k covers bytes [k * granularity, (k + 1) * granularity).
class BitsMap : public BlockMap {
 public:
  BitsMap(uint64_t granularity, std::vector<bool> bits)
      : granularity_(granularity), bits_(std::move(bits)), bytes_((bits_.size() + 7) / 8) {
    for (size_t k = 0; k < bits_.size(); ++k) {
      if (bits_[k]) bytes_[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
    }
  }
  bool checkBlock(uint64_t offset, uint64_t length) const override;
  uint64_t granularity() const override { return granularity_; }
  uint64_t byteCount() const override { return bytes_.size(); }
  bool nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const override;
  std::shared_ptr<const BlockMap> regranulated(uint64_t granularity) const override;
  size_t memoryBytes() const override { return bytes_.size(); }

 private:
  uint64_t granularity_;
  std::vector<bool> bits_;
  std::vector<uint8_t> bytes_;
};

// Maps by source path (used) and by volume name (changed); none where not given.
class FixedMapSource : public BlockMapSource {
 public:
  std::map<std::string, std::shared_ptr<const BlockMap>> used;
  std::map<std::string, std::shared_ptr<const BlockMap>> changed;
  std::shared_ptr<const BlockMap> usedBlocks(const std::string& path, MapUse use) override;
  std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                const SnapshotRecord& current,
                                                const std::string& volume_name,
                                                MapUse use) override;
};

// A new map at each call (all bits set, one per MiB, over 64 MiB), each call noting how many of
// the maps it handed out before are still held by anyone: what a run keeps.
class FreshMapSource : public BlockMapSource {
 public:
  std::shared_ptr<const BlockMap> usedBlocks(const std::string& path, MapUse use) override;
  std::shared_ptr<const BlockMap> changedBlocks(BackupContext& context,
                                                const SnapshotRecord& current,
                                                const std::string& volume_name,
                                                MapUse use) override;
  // Maps handed out and still held.
  size_t alive() const;
  // alive() at each call, in call order.
  std::vector<size_t> aliveAtCalls() const;

 private:
  std::shared_ptr<const BlockMap> hand();
  mutable std::mutex mutex_;
  std::vector<std::weak_ptr<const BlockMap>> handed_;
  std::vector<size_t> alive_at_calls_;
};

// The last stage of a test pipeline: keeps a copy of every object, hands it a callback, and
// passes it on.
class SinkStage : public PipelineWorker {
 public:
  using Callback = std::function<void(const PObject&)>;
  explicit SinkStage(Callback callback = nullptr) : callback_(std::move(callback)) {}
  void Run() override;
  std::vector<PObject> objects() const;

 private:
  Callback callback_;
  mutable std::mutex mutex_;
  std::vector<PObject> objects_;
};

// Runs the read stage into a sink until both have finished; returns the sink's objects.
// `keep` false keeps no copies (benchmarks).
std::vector<PObject> runReadStage(BackupPrepareWorker& stage, SinkStage::Callback callback = nullptr,
                                  bool keep = true);

// The activity entries reported since the last call.
std::vector<LogData> takeActivities();

// {"image_name", "offset", "length", "unused", "unchanged"} and the buffer's size of an object.
struct ObjectView {
  std::string image;
  uint64_t offset = 0, length = 0;
  int unused = 0, unchanged = 0;
  bool data = false;
  bool operator==(const ObjectView& o) const {
    return image == o.image && offset == o.offset && length == o.length && unused == o.unused &&
           unchanged == o.unchanged && data == o.data;
  }
};
ObjectView viewOf(const PObject& object);
std::string toString(const ObjectView& view);

}  // namespace enginetest
