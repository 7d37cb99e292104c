/*
 * Test doubles for driving BackupPrepareWorker. BitsMap is a block map built from bools and packed
 * into bytes. FixedMapSource returns maps a test registered by path or volume name, and
 * FreshMapSource builds a full map on each call while tracking through weak pointers which earlier
 * maps still live. SinkStage and DiscardingSink end a pipeline. runReadStage wires the worker to
 * one of the sinks, runs until finished and returns the sink's copies. viewOf and toString reduce
 * objects to comparable text.
 */
#include "tests/warden/engine/backup/read_stage_harness.h"

#include <chrono>
#include <thread>

#include "warden/db/log_report_queue.h"
#include "warden/engine/pipeline/pipeline_manager.h"

namespace enginetest {

// Returns true if any bit touched by [offset, offset + length) is set, or if the range reaches
// past the map. With 1 MiB granularity, offset 1.5 MiB and length 1 MiB check bits 1 and 2. A zero
// length at an aligned offset checks no bit and gives false.
bool BitsMap::checkBlock(uint64_t offset, uint64_t length) const {
  const uint64_t first = offset / granularity_;
  const uint64_t end = (offset + length + granularity_ - 1) / granularity_;
  for (uint64_t k = first; k < end; ++k) {
    if (k >= bits_.size() || bits_[k]) return true;
  }
  return false;
}

// Scans the packed bytes, whose padding bits past bits_.size() are zero and so never start a run.
// Returns the run [first, end) of set bits at or after from, or false if none remains.
bool BitsMap::nextSetRun(uint64_t from, uint64_t* first, uint64_t* end) const {
  const auto bit = [this](uint64_t k) { return ((bytes_[k / 8] >> (k % 8)) & 1) != 0; };
  const uint64_t count = bytes_.size() * 8;
  while (from < count && !bit(from)) ++from;
  if (from >= count) return false;
  *first = from;
  while (from < count && bit(from)) ++from;
  *end = from;
  return true;
}

// Covers the old map including its padding, with the new bit count rounded up to a multiple of 8.
// Because checkBlock treats ranges past the old bits as used, the new tail bits come out set. For
// example, 3 bits at 1 MiB regranulated to 4 MiB give 8 bits, where bit 0 ORs old bits 0 to 2 and
// bits 1 to 7 are set.
std::shared_ptr<const BlockMap> BitsMap::regranulated(uint64_t granularity) const {
  const uint64_t covered = bytes_.size() * 8 * granularity_;
  std::vector<bool> bits((covered / granularity + 7) / 8 * 8);
  for (uint64_t k = 0; k < bits.size(); ++k) bits[k] = checkBlock(k * granularity, granularity);
  return std::make_shared<BitsMap>(granularity, bits);
}

// Returns nullptr for an unregistered path, meaning no map.
std::shared_ptr<const BlockMap> FixedMapSource::usedBlocks(const std::string& path, MapUse) {
  const auto it = used.find(path);
  return it == used.end() ? nullptr : it->second;
}

// Looks up only by volume name; context and snapshot are not used.
std::shared_ptr<const BlockMap> FixedMapSource::changedBlocks(BackupContext&,
                                                              const SnapshotRecord&,
                                                              const std::string& volume_name,
                                                              MapUse) {
  const auto it = changed.find(volume_name);
  return it == changed.end() ? nullptr : it->second;
}

std::shared_ptr<const BlockMap> FreshMapSource::usedBlocks(const std::string&, MapUse) {
  return hand();
}

std::shared_ptr<const BlockMap> FreshMapSource::changedBlocks(BackupContext&, const SnapshotRecord&,
                                                              const std::string&, MapUse) {
  return hand();
}

size_t FreshMapSource::alive() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t count = 0;
  // A weak pointer that has not expired means someone still holds that map.
  for (const auto& map : handed_) count += map.expired() ? 0 : 1;
  return count;
}

std::vector<size_t> FreshMapSource::aliveAtCalls() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return alive_at_calls_;
}

// alive() takes the lock itself, so it runs before this lock is taken, because std::mutex is not
// recursive. The recorded count covers maps handed out before this one.
std::shared_ptr<const BlockMap> FreshMapSource::hand() {
  const size_t held = alive();
  auto map = std::make_shared<BitsMap>(1048576, std::vector<bool>(64, true));
  std::lock_guard<std::mutex> lock(mutex_);
  alive_at_calls_.push_back(held);
  handed_.push_back(map);
  return map;
}

void SinkStage::Run() {
  while (!manager()->isStopping() && !inputEnded()) {
    // A null pop means nothing arrived, and the loop rechecks stop and end of input.
    PObject* object = queue().pop(1);
    if (object == nullptr) continue;
    if (callback_) callback_(*object);
    {
      // The copy is made under the lock because objects() may read from another thread.
      std::lock_guard<std::mutex> lock(mutex_);
      objects_.push_back(*object);
    }
    // handover comes after the copy, because the object is passed on at that point.
    handover(object);
  }
}

std::vector<PObject> SinkStage::objects() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return objects_;
}

namespace {
class DiscardingSink : public PipelineWorker {
 public:
  explicit DiscardingSink(SinkStage::Callback callback) : callback_(std::move(callback)) {}
  void Run() override {
    while (!manager()->isStopping() && !inputEnded()) {
      PObject* object = queue().pop(1);
      if (object == nullptr) continue;
      if (callback_) callback_(*object);
      handover(object);
    }
  }

 private:
  SinkStage::Callback callback_;
};
}  // namespace

// Both sinks exist, but only one joins the pipeline. With keep false, the returned vector is
// always empty. The manager is scoped so that it is destroyed before the sink's objects are read.
// The loop polls for finish every 5 ms.
std::vector<PObject> runReadStage(BackupPrepareWorker& stage, SinkStage::Callback callback,
                                  bool keep) {
  SinkStage sink(callback);
  DiscardingSink discard(callback);
  std::vector<PObject> objects;
  {
    PipelineManager manager;
    manager.addWorker(&stage);
    manager.addWorker(keep ? static_cast<PipelineWorker*>(&sink) : &discard);
    manager.setProcessingObjectMax(20);
    manager.start();
    while (!manager.isFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return sink.objects();
}

std::vector<LogData> takeActivities() {
  std::vector<LogData> entries;
  LogReportQueue::instance().takeAll(&entries);
  return entries;
}

ObjectView viewOf(const PObject& object) {
  ObjectView view;
  view.image = object["image_name"].asString();
  view.offset = static_cast<uint64_t>(object["offset"].asInteger());
  view.length = static_cast<uint64_t>(object["length"].asInteger());
  view.unused = static_cast<int>(object["unused"].asInteger());
  view.unchanged = static_cast<int>(object["unchanged"].asInteger());
  view.data = object.hasMember("buffer");
  // Overwrites the image with a marker so that a size mismatch shows up in any comparison.
  if (view.data && object["buffer"].asBuffer().data_length != view.length) {
    view.image = "buffer size differs from length";
  }
  return view;
}

// For example, "0.img 1048576+1048576 u1 c0" for a skip record, with " data" appended when a
// buffer is present.
std::string toString(const ObjectView& v) {
  return v.image + " " + std::to_string(v.offset) + "+" + std::to_string(v.length) + " u" +
         std::to_string(v.unused) + " c" + std::to_string(v.unchanged) + (v.data ? " data" : "");
}

}  // namespace enginetest
