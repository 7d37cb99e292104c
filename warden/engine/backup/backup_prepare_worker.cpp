/*
 * Walks each disk image of the run's snapshot interval by interval and hands the next pipeline
 * stage one object per data chunk it reads, or per merged run of chunks it skips. Run drives the
 * walk. parseResumeInfo says how many bytes of each image are already done, and loadMaps fetches
 * the used and changed block maps for a shadow-copy interval. prepareIntervalData then scans the
 * interval chunk by chunk, collecting skips in skip_runs_ through addSkip and reading data through
 * readChunk. Pending runs are flushed before each data chunk, so objects leave in image-offset
 * order.
 */
#include "warden/engine/backup/backup_prepare_worker.h"

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <thread>

#include "common/activity/log_type.h"
#include "warden/control/activity_log.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/log/log.h"
#include "warden/records/json_text.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char* kComponent = "running_task_backup";
constexpr const char* kReadStep = "read_disk";
constexpr auto kRetryPause = std::chrono::seconds(1);
// Return codes of readChunk; prepareIntervalData continues only on kChunkHandedOn.
constexpr int kChunkHandedOn = 1;
constexpr int kSourceEnded = 0;
constexpr int kReadFailed = -1;
constexpr int kPipelineStopped = -2;

// A signed decimal text; 0 for a negative value or no digits.
uint64_t nonNegative(const Json::Value& value) {
  const std::string text = json_text::asText(value);
  // A leading '-' yields 0 rather than a wrapped huge value.
  if (text.empty() || text[0] == '-') return 0;
  return json_text::parseUInt64(text);
}

// The record is heap-allocated and goes to the manager through addObject in flushSkipRuns.
PObject* skipRecord(const std::string& image_name, const BackupPrepareWorker::SkipRun& run) {
  auto* record = new PObject;
  (*record)["image_name"] = image_name;
  (*record)["offset"] = static_cast<unsigned long long>(run.offset);
  (*record)["length"] = static_cast<unsigned long long>(run.length);
  (*record)["unused"] = static_cast<unsigned long long>(run.unused ? 1 : 0);
  (*record)["unchanged"] = static_cast<unsigned long long>(run.unchanged ? 1 : 0);
  return record;
}

}  // namespace

BackupPrepareWorker::BackupPrepareWorker(BackupContext& context,
                                         std::shared_ptr<BlockMapSource> maps)
    : BackupPrepareWorker(context, std::move(maps), ServiceState::getInstance(),
                          RunningTaskList::getInstance()) {}

// The stop check is bound to this run's task id; the retry pause and device opener can be replaced
// through the setters.
BackupPrepareWorker::BackupPrepareWorker(BackupContext& context,
                                         std::shared_ptr<BlockMapSource> maps,
                                         ServiceState& state, RunningTaskList& tasks)
    : context_(context),
      maps_(std::move(maps)),
      state_(state),
      stop_(state, tasks, context.getRunningTask().id),
      retry_pause_([] { std::this_thread::sleep_for(kRetryPause); }),
      open_device_(platform::OpenDevice) {}

BackupPrepareWorker::~BackupPrepareWorker() = default;

// Maps an image name to its resume point; empty or unparsable resume_info, or a non-object root,
// yields no entries and so a full walk.
std::map<std::string, BackupPrepareWorker::ResumePoint> BackupPrepareWorker::parseResumeInfo()
    const {
  std::map<std::string, ResumePoint> points;
  const std::string text = context_.getBackupTask().resume_info;
  if (text.empty()) return points;
  Json::Value root;
  json_text::parse(text, &root);  // what cannot be read counts as 0
  if (!root.isObject()) return points;
  for (const std::string& name : root.getMemberNames()) {
    const Json::Value& entry = root[name];
    ResumePoint point;
    point.current = nonNegative(json_text::member(entry, "current"));
    point.transfer_current = nonNegative(json_text::member(entry, "transfer_current"));
    points[name] = point;
  }
  return points;
}

void BackupPrepareWorker::Run() {
  WLOG_INFO(kComponent, "BackupPrepareWorker: start to run\n");
  const std::map<std::string, ResumePoint> resume = parseResumeInfo();
  const SnapshotRecord snapshot = context_.getSnapshot();
  bool walking = true;
  for (const DiskImage& image : snapshot.disk_images) {
    if (!walking) break;
    uint64_t skip = 0;
    const auto point = resume.find(image.image_name);
    if (point != resume.end()) {
      // current counts image bytes already done; transfer_current is credited to progress once per
      // image.
      skip = point->second.current;
      context_.addProgress(point->second.transfer_current);
    }
    for (const SnapshotInterval& interval : image.intervals) {
      const uint64_t length = interval.destination_end - interval.destination_start;
      // Whole intervals inside the resumed part are passed over; with lengths 100 and 200 and skip
      // 150, the first is dropped, skip becomes 50, and the second is read from 50 bytes in.
      if (skip >= length) {
        skip -= length;
        continue;
      }
      // A stopped pipeline takes nothing more: no further interval is opened or reported.
      if (stop_.taskGone() || manager()->isStopping()) break;
      // Skipped and not-backed-up intervals go out at once as one unused run over their full
      // length, whatever resume skip remains.
      if (interval.type == kIntervalSkipped || interval.type == kIntervalNotBackedUp) {
        skip_runs_.push_back(SkipRun{interval.destination_start, length, true, false});
        flushSkipRuns(image.image_name);
        skip = 0;
        continue;
      }
      // Maps load before the start entry so its "cbt" flag shows whether a changed-block map
      // exists.
      loadMaps(interval, snapshot);
      volumeActivity(velmhbx::PC_UPLOAD_VOLUME_START, interval, changed_blocks_ != nullptr);
      if (prepareIntervalData(image.image_name, interval, skip) != 0) {
        WLOG_ERROR(kComponent, "Failed to prepareIntervalData\n");
        context_.setStatus(BackupContext::kStatusError);
        volumeActivity(velmhbx::PC_UPLOAD_VOLUME_FINISH_ERROR, interval, false);
        walking = false;
        break;
      }
      // A stop during reading leaves the volume without a finish entry.
      if (manager()->isStopping()) break;  // the volume was not read to its end
      volumeActivity(velmhbx::PC_UPLOAD_VOLUME_FINISH, interval, false);
      skip = 0;
    }
  }
  WLOG_INFO(kComponent, "BackupPrepareWorker: stop\n");
}

void BackupPrepareWorker::loadMaps(const SnapshotInterval& interval,
                                   const SnapshotRecord& snapshot) {
  // Both maps are cleared first so a non-shadow-copy interval never uses the previous interval's
  // maps.
  used_blocks_.reset();
  changed_blocks_.reset();
  if (interval.type != kIntervalShadowCopy || !maps_) return;
  used_blocks_ = maps_->usedBlocks(interval.path, MapUse::kRead);
  changed_blocks_ = maps_->changedBlocks(context_, snapshot, interval.volume_name, MapUse::kRead);
}

void BackupPrepareWorker::volumeActivity(int type, const SnapshotInterval& interval,
                                         bool cbt) const {
  // Intervals without an alias get no activity entries.
  if (interval.alias_name.empty()) return;
  Json::Value event;
  event["running_task_id"] = static_cast<Json::Int>(
      static_cast<uint32_t>(context_.getRunningTask().id & 0xffffffffu));
  event["volume_name"] = interval.alias_name;
  if (cbt) event["cbt"] = true;
  addActivityLog(type, json_text::styled(event), true);
}

void BackupPrepareWorker::addSkip(uint64_t offset, uint64_t length, bool unused,
                                  bool unchanged) {
  // Merges with the last pending run when both flags match, keeping its offset; this relies on
  // calls covering consecutive chunks, e.g. unused chunks at 0 and 1 MiB become one run at 0 of 2
  // MiB.
  if (!skip_runs_.empty() && skip_runs_.back().unused == unused &&
      skip_runs_.back().unchanged == unchanged) {
    skip_runs_.back().length += length;
    return;
  }
  skip_runs_.push_back(SkipRun{offset, length, unused, unchanged});
}

void BackupPrepareWorker::flushSkipRuns(const std::string& image_name) {
  // Each record is registered with the manager and then handed on, in the order the runs arose.
  for (const SkipRun& run : skip_runs_) {
    PObject* record = skipRecord(image_name, run);
    manager()->addObject(record, deleteObject);
    handover(record);
  }
  skip_runs_.clear();
}

int BackupPrepareWorker::prepareIntervalData(const std::string& image_name,
                                             const SnapshotInterval& interval, uint64_t skip) {
  std::unique_ptr<platform::DeviceReader> source;
  // An open failure sets result to -1 so the loop never touches the null source, yet the maps are
  // still reset below.
  const int open_error = open_device_(interval.path, &source);
  int result = 0;
  if (open_error != 0) {
    WLOG_ERROR(kComponent, "CreateFile for input '%s' failed, %d\n", interval.path.c_str(),
               open_error);
    result = -1;
  }
  // Converts source positions to image offsets; with source_start 0 and destination_start 10000,
  // position 2000 is image offset 12000.
  const uint64_t to_image = interval.destination_start - interval.source_start;
  uint64_t position = interval.source_start + skip;
  const uint64_t end = interval.source_end;
  while (result == 0 && !manager()->isStopping()) {
    // Runs still pending at the interval's end are flushed here.
    if (position >= end) {
      flushSkipRuns(image_name);
      break;
    }
    const uint64_t length = std::min(end - position, kChunkBytes);
    // Without a map the flag is false; with one, a chunk holding no marked block is skipped.
    const bool unused = used_blocks_ && !used_blocks_->checkBlock(position, length);
    const bool unchanged = changed_blocks_ && !changed_blocks_->checkBlock(position, length);
    if (unused || unchanged) {
      addSkip(to_image + position, length, unused, unchanged);
      position += length;
      continue;
    }
    // Pending skips leave before the data chunk so offsets stay ascending downstream.
    flushSkipRuns(image_name);
    uint64_t advanced = 0;
    const int read = readChunk(image_name, interval, *source, position, length, &advanced);
    if (read == kReadFailed) {
      result = -1;
    } else if (read != kChunkHandedOn) {
      break;  // the source ended (its rest went on as unused) or the pipeline stopped
    }
    // Advances by the bytes actually read, which can be fewer than requested.
    position += advanced;
  }
  used_blocks_.reset();
  changed_blocks_.reset();
  return result;
}

int BackupPrepareWorker::readChunk(const std::string& image_name,
                                   const SnapshotInterval& interval,
                                   platform::DeviceReader& source, uint64_t position,
                                   uint64_t length, uint64_t* advanced) {
  const uint64_t running_task_id = context_.getRunningTask().id;
  // The chunk is owned here until addObject; every early return deletes it.
  auto* chunk = new PObject;
  PObject& buffer_value = (*chunk)["buffer"];
  buffer_value = PObject::buffer_type();
  PObject::buffer_type& buffer = buffer_value.asBuffer();
  if (buffer.realloc_data(static_cast<unsigned>(length)) != 0) {
    delete chunk;
    return kReadFailed;
  }
  size_t got = 0;
  // Up to kReadAttempts tries with retry_pause_ between them; the stop flag is checked and the
  // source re-sought before each try.
  for (int attempt = 0;; ++attempt) {
    if (manager()->isStopping()) {
      delete chunk;
      return kPipelineStopped;
    }
    source.seek(position);
    int error = 0;
    const auto started = std::chrono::steady_clock::now();
    const platform::DeviceRead read = source.read(buffer.data, length, &got, &error);
    if (read == platform::DeviceRead::kData) {
      const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(
          std::chrono::steady_clock::now() - started);
      // Only successful reads are timed into the "read_disk" figures.
      state_.addPerformance(running_task_id, kReadStep, static_cast<uint64_t>(elapsed.count()),
                            got);
      break;
    }
    if (read == platform::DeviceRead::kEnd) {
      got = 0;
      break;
    }
    WLOG_ERROR(kComponent, "ReadFile failed: %" PRIu64 " %d\n", position, error);
    // The last failure also writes a snapshot-read error entry carrying the error code.
    if (attempt + 1 >= kReadAttempts) {
      Json::Value event;
      event["running_task_id"] =
          static_cast<Json::Int>(static_cast<uint32_t>(running_task_id & 0xffffffffu));
      event["error_code"] = std::to_string(error);
      addActivityLog(velmhbx::PC_READ_SNAPSHOT_ERROR, json_text::styled(event), true);
      WLOG_ERROR(kComponent, "ReadFile failed: %" PRIu64 " %d\n", position, error);
      delete chunk;
      return kReadFailed;
    }
    retry_pause_();
    WLOG_ERROR(kComponent, "retry ReadFile\n");
  }
  const uint64_t to_image = interval.destination_start - interval.source_start;
  // A source that ends early has its rest reported as one unused run, e.g. source_end 10 MiB
  // reached at 8 MiB gives a 2 MiB run.
  if (got == 0) {
    WLOG_INFO(kComponent, "Volume end, fill the volume by length\n");
    skip_runs_.push_back(
        SkipRun{to_image + position, interval.source_end - position, true, false});
    flushSkipRuns(image_name);
    delete chunk;
    return kSourceEnded;
  }
  // The buffer's data length becomes the bytes read, not the allocated size.
  buffer.data_length = static_cast<uint32_t>(got);
  (*chunk)["image_name"] = image_name;
  (*chunk)["offset"] = static_cast<unsigned long long>(to_image + position);
  (*chunk)["length"] = static_cast<unsigned long long>(got);
  (*chunk)["unused"] = static_cast<unsigned long long>(0);
  (*chunk)["unchanged"] = static_cast<unsigned long long>(0);
  // Registered with the manager before handover, as the skip records are.
  manager()->addObject(chunk, deleteObject);
  handover(chunk);
  context_.addProgress(length);
  *advanced = got;
  return kChunkHandedOn;
}
