/*
 * Takes one backup run's volume snapshots and records them. It reads the task from the context,
 * lays out the disks, and makes shadow copies of the NTFS shadow-copy intervals, first as one set
 * and then volume by volume where the set fails. It then resolves each interval to a copy or a
 * disk-area file, builds the device spec, and adds the record to the system database. Every copy
 * and file made is tracked in made_snapshots_ and made_files_, so a failure at any later step
 * removes them.
 */
#include "warden/engine/backup/snapshot_runner.h"

#include <json/json.h>
#include <unistd.h>

#include <chrono>
#include <cinttypes>
#include <ctime>

#include "common/activity/log_type.h"
#include "platform/files/move_file.h"
#include "warden/control/activity_log.h"
#include "warden/control/connection_store.h"
#include "warden/db/system_db.h"
#include "warden/device/device_info.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/backup/device_spec_builder.h"
#include "warden/engine/backup/disk_area_file.h"
#include "warden/engine/backup/disk_layout.h"
#include "warden/engine/backup/interval_resolution.h"
#include "warden/engine/backup/interval_type.h"
#include "warden/engine/backup/run_block_maps.h"
#include "warden/engine/backup/shadow_copy_storage.h"
#include "warden/engine/backup/snapshot_reports.h"
#include "warden/engine/backup/unopened_disks.h"
#include "warden/engine/backup/volume_block_maps.h"
#include "warden/engine/snapshot/shadow_copy.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/log/log.h"
#include "warden/log/text_convert.h"
#include "warden/records/json_text.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"

namespace {

constexpr const char* kComponent = "snapshot";
constexpr const char* kNtfs = "NTFS";
constexpr const char* kSnapshotStep = "snapshot";
constexpr const char* kSeparator = "\n==============================\n";

// Each service left unset gets the process-wide default, so a caller can inject only some of them.
// The default maps are built on services.db, which must already be filled in above.
SnapshotRunner::Services withDefaults(SnapshotRunner::Services services) {
  if (!services.db) services.db = &SystemDB::instance();
  if (!services.state) services.state = &ServiceState::getInstance();
  if (!services.tasks) services.tasks = &RunningTaskList::getInstance();
  if (!services.backend) services.backend = platform::vss::DefaultSnapshotBackend();
  if (!services.maps) {
    services.maps =
        std::make_shared<RunBlockMaps>(*services.db, volumeUsedBlocks, volumeChangedBlocks);
  }
  if (!services.cb_id) services.cb_id = [](std::string& out) { return GetCbID(out); };
  if (!services.machine) {
    services.machine = [](uint32_t* cpus, uint32_t* memory_mb) {
      *cpus = DeviceInfo::getInstance().getProcessorCount();
      *memory_mb = DeviceInfo::getInstance().getMemoryMb();
    };
  }
  return services;
}

}  // namespace

SnapshotRunner::SnapshotRunner(BackupContext* context) : SnapshotRunner(context, Services()) {}

// COM is set up here and torn down in the destructor. The context ORs in app-aware or no-writers
// mode according to the task's app_aware_bkp flag.
SnapshotRunner::SnapshotRunner(BackupContext* context, Services services)
    : context_(context),
      services_(withDefaults(std::move(services))),
      volume_info_(new VolumeInfoManager()),
      shadow_copy_(new ShadowCopy(services_.backend)) {
  shadow_copy_->initializeCOM();
  const bool app_aware = context_->getTaskInfo().app_aware_bkp;
  shadow_copy_->setContext(shadow_copy_->context() |
                           (app_aware ? kContextAppAware : kContextNoWriters));
}

SnapshotRunner::~SnapshotRunner() { shadow_copy_->destroyCOM(); }

int SnapshotRunner::run() {
  const BackupTask task = context_->getBackupTask();
  // Ids pass through int64_t before uint64_t, so a negative value wraps: -1 becomes 2^64-1.
  snapshot_.task_id = static_cast<uint64_t>(static_cast<int64_t>(task.task_id));
  snapshot_.task_uuid = task.task_uuid;
  snapshot_.version_id = static_cast<uint64_t>(static_cast<int64_t>(task.version_id));
  snapshot_.base_version_id = static_cast<uint64_t>(static_cast<int64_t>(task.base_version_id));
  // The uuid names the disk-area files; one that could leave the data directory is refused
  // before anything is made.
  if (!isSafeTaskUuid(snapshot_.task_uuid)) {
    WLOG_ERROR(kComponent, "Task uuid '%s' cannot name a file\n", snapshot_.task_uuid.c_str());
    context_->setStatus(BackupContext::kStatusError);
    return -1;
  }
  // Everything made up to the failure is removed, including copies taken before a later step
  // failed.
  if (doSnapshot() < 0) {
    WLOG_ERROR(kComponent, "doSnapshot failed\n");
    removeWhatWasMade();
    return -1;
  }
  if (services_.cb_id(snapshot_.cb_id) != 0) {
    WLOG_ERROR(kComponent, "Failed to get cb_id\n");
    removeWhatWasMade();
    return -1;
  }
  std::string full;
  // The row's copies are judged by the storage they were made on, kept with the row: a row whose
  // storage was lost would be judged by another storage's listing.
  const int added = services_.db->addSnapshot(snapshot_, &full, storagesOfNewRecord(snapshot_));
  // The row is added only after cb_id is filled in. On success nothing is removed: the copies and
  // files stay for the record.
  if (added != 0) {
    WLOG_ERROR(kComponent, "Failed to addSnapshot\n");
    // On kStorageFull, each volume whose copy was taken gets one activity entry that names the
    // full file system, before its copy is removed.
    if (added == SystemDB::kStorageFull) {
      snapshot_reports::reportSnapshotsWithoutRoom(context_->getRunningTask().id, snapshot_.disk_images, *volume_info_,
                                                   full);
    }
    removeWhatWasMade();
    return -1;
  }
  return 0;
}

int SnapshotRunner::doSnapshot() {
  // Seconds truncated to int32_t. The same value later names the disk-area files.
  snapshot_.create_time = static_cast<int32_t>(std::time(nullptr));
  if (volume_info_->initialize() != 0) {
    WLOG_ERROR(kComponent, "Cannot initialize VolumeInfoManager\n");
    return -1;
  }
  volume_info_->dump();
  // A disk that cannot be opened has no volumes to list: said here, or the run ends unexplained.
  unopened_disks::report(unopened_disks::find(),
                         static_cast<uint32_t>(context_->getRunningTask().id & 0xffffffffu));
  const VolumeSelection selection(context_->getTaskInfo(), services_.state->getSystemDrive());
  snapshot_.disk_images =
      analyzeDiskLayout(volume_info_->getDiskLayout(), selection, getDiskLength);
  // Volumes that the task asks for and this machine lacks are reported before any snapshot, and
  // they mark the run partial.
  reportMissingVolumes(selection.missingCustomVolumes(snapshot_.disk_images));
  const uint64_t start_time = static_cast<uint64_t>(std::time(nullptr));
  WLOG_INFO(kComponent, "after analyze, snapshot start time: %" PRIu64 "\n", start_time);
  // A steady clock times the snapshot step, which is recorded in nanoseconds. The wall-clock
  // start_time goes into the device spec.
  const auto started = std::chrono::steady_clock::now();
  if (snapshotDisk() < 0) {
    WLOG_ERROR(kComponent, "snapshotDisk failed\n");
    return -1;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now() - started);
  services_.state->addPerformance(context_->getRunningTask().id, kSnapshotStep,
                                  static_cast<uint64_t>(elapsed.count()), 0);
  DeviceFacts facts;
  facts.system_disk_is_mbr = volume_info_->isSystemDiskMbr();
  services_.machine(&facts.cpu_number, &facts.memory_mb);
  facts.system_drive = services_.state->getSystemDrive();
  facts.disk_layout = volume_info_->getDiskLayout();
  facts.basic_volumes = volume_info_->getBasicVolumes();
  // The spec is built only after the copies exist, and it is kept both in device_spec_ and in the
  // record.
  device_spec_ = buildDeviceSpec(facts, snapshot_, *services_.maps, *context_);
  device_spec_.snapshot_start_time = start_time;
  snapshot_.device_spec = device_spec_;
  return 0;
}

int SnapshotRunner::snapshotDisk() {
  SnapshotSet set;
  for (const DiskImage& image : snapshot_.disk_images) {
    for (const SnapshotInterval& interval : image.intervals) {
      // Only NTFS shadow-copy intervals get a copy. Several intervals on one volume share one set
      // entry keyed by volume name.
      if (interval.type != kIntervalShadowCopy || interval.file_system != kNtfs) continue;
      VolumeSnapshot& entry = set[utf8ToWide(interval.volume_name)];
      entry.source = utf8ToWide(interval.volume_name);
      entry.mount_path = utf8ToWide(interval.mount_path);
    }
  }
  // With zero or one volume the set step is skipped. With three volumes the set is tried first,
  // and if any volume fails, all three are retaken one by one, because snapshotVolumeSet deletes
  // the copies it did take.
  if (set.size() < 2) {
    snapshotEachVolume(set);
    dumpSnapshotSet(set);
  } else {
    const int taken = snapshotVolumeSet(set);
    dumpSnapshotSet(set);
    if (taken != 0) {
      snapshotEachVolume(set);
      dumpSnapshotSet(set);
    }
  }
  // Only entries with no error and a non-empty id are tracked for removal.
  for (const auto& entry : set) {
    if (entry.second.error_code == 0 && !entry.second.id.empty()) {
      made_snapshots_.push_back(entry.second.id);
    }
  }
  // With no copy at all, for example no NTFS volume or every copy failed, the run is an error
  // rather than partial.
  if (made_snapshots_.empty()) {
    context_->setStatus(BackupContext::kStatusError);
    return -1;
  }
  reportNotPointInTime(set);
  const DiskAreaFileNaming naming{services_.state->getDataDir(), snapshot_.task_uuid,
                                  snapshot_.version_id,
                                  static_cast<uint32_t>(snapshot_.create_time)};
  const RunStopCheck stop(*services_.state, *services_.tasks, context_->getRunningTask().id);
  const ResolutionOutcome outcome = resolveIntervals(
      &snapshot_.disk_images,
      [&set](const std::string& volume_name) {
        const auto it = set.find(utf8ToWide(volume_name));
        if (it == set.end() || it->second.error_code != 0) return ShadowCopyRef();
        return ShadowCopyRef{wideToUtf8(it->second.id), wideToUtf8(it->second.device_name)};
      },
      [&](int disk, uint64_t start, uint64_t end, std::string* path) {
        return copyDiskArea(naming, disk, start, end, stop, path);
      });
  // Kept so that a later failure, such as cb_id or addSnapshot, deletes these files.
  made_files_ = outcome.files;
  if (outcome.partial) context_->setStatus(BackupContext::kStatusPartial);
  return 0;
}

std::string SnapshotRunner::snapshotEvent(const std::string& volume_text) const {
  return json_text::styled(snapshot_reports::volumeEvent(context_->getRunningTask().id, volume_text));
}

int SnapshotRunner::snapshotVolumeSet(SnapshotSet& set) {
  std::string volumes;
  for (const auto& entry : set) {
    if (!volumes.empty()) volumes += ", ";
    volumes += volume_info_->getAliasName(wideToUtf8(entry.first));
  }
  const std::string event = snapshotEvent(volumes);
  addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_SET_START, event, true);
  WLOG_INFO(kComponent, "start snapshot set ...\n");
  bool taken = shadow_copy_->createSnapshotSet(set);
  // The set counts as taken only when the call succeeds and every volume has error code 0.
  for (const auto& entry : set) taken = taken && entry.second.error_code == 0;
  if (taken) {
    addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_SET_FINISH, event, true);
    WLOG_INFO(kComponent, "snapshot set done\n");
    return 0;
  }
  // Volumes the set did take are retaken one by one: their copies from the set go first.
  for (const auto& entry : set) {
    if (entry.second.error_code == 0 && !entry.second.id.empty()) {
      shadow_copy_->deleteSnapshot(entry.second.id);
    }
  }
  addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_SET_FINISH_ERROR, event, true);
  WLOG_INFO(kComponent, "snapshot set error\n");
  return -1;
}

int SnapshotRunner::snapshotEachVolume(SnapshotSet& set) {
  for (auto& entry : set) {
    const std::string mount_path = wideToUtf8(entry.second.mount_path);
    const std::string volume_name = wideToUtf8(entry.first);
    Json::Value event =
        snapshot_reports::volumeEvent(context_->getRunningTask().id, volume_info_->getAliasName(volume_name));
    WLOG_INFO(kComponent, "start snapshot '%s' '%s' ...\n", mount_path.c_str(),
              volume_name.c_str());
    addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_START, json_text::styled(event), true);
    // Each volume gets its own one-entry set, so one volume's failure leaves the others untouched.
    SnapshotSet one;
    VolumeSnapshot& single = one[entry.first];
    single.source = entry.second.source;
    single.mount_path = entry.second.mount_path;
    if (shadow_copy_->createSnapshotSet(one) && single.error_code == 0) {
      WLOG_INFO(kComponent, "snapshot '%s' '%s' done\n", mount_path.c_str(), volume_name.c_str());
      addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_FINISH, json_text::styled(event), true);
    } else {
      const std::string code = snapshot_reports::errorCodeText(single.error_code);
      event["error_code"] = code;
      // For a storage shortfall or provider failure, the event also carries how much room was
      // needed, the bound, or the failing file.
      snapshot_reports::addStorageShortfall(*services_.backend, single.error_code, event);
      WLOG_ERROR(kComponent, "snapshot '%s' '%s' error '%s'\n", mount_path.c_str(),
                 volume_name.c_str(), code.c_str());
      addActivityLog(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, json_text::styled(event), true);
    }
    // The single-volume result replaces the set's entry, so later steps see this attempt's id and
    // error code rather than the set's.
    entry.second = single;
  }
  return 0;
}

void SnapshotRunner::reportNotPointInTime(const SnapshotSet& set) {
  for (const auto& entry : set) {
    const VolumeSnapshot& taken = entry.second;
    // Copies that succeeded but are flagged as not of one point in time are still used. Each is
    // reported with the hold-writes-timeout code, and the run becomes partial.
    if (taken.error_code != 0 || (taken.attribute & platform::vss::kAttrNotPointInTime) == 0) {
      continue;
    }
    const std::string volume_name = wideToUtf8(entry.first);
    WLOG_ERROR(kComponent, "snapshot '%s' '%s' is not of one point in time: its volume kept changing\n",
               wideToUtf8(taken.mount_path).c_str(), volume_name.c_str());
    reportVolumeShortfall(volume_info_->getAliasName(volume_name), platform::vss::kHoldWritesTimeout);
  }
}

void SnapshotRunner::reportMissingVolumes(const std::vector<std::string>& volumes) {
  // A volume the task asks for and this machine lacks: the backup lacks it too, which the
  // server must hear of rather than take the backup for complete.
  for (const std::string& volume : volumes) {
    WLOG_ERROR(kComponent, "Volume '%s' of the task is not on this machine\n", volume.c_str());
    // Reported with the object-not-found code so that the server sees the volume as short.
    reportVolumeShortfall(volume, ShadowCopy::kErrorObjectNotFound);
  }
}

void SnapshotRunner::reportVolumeShortfall(const std::string& volume_name, int32_t error_code) {
  snapshot_reports::reportVolumeShortfall(context_->getRunningTask().id, volume_name, error_code);
  // Every shortfall makes the run partial, never an error.
  context_->setStatus(BackupContext::kStatusPartial);
}

void SnapshotRunner::dumpSnapshotSet(const SnapshotSet& set) const {
  WLOG_INFO(kComponent, "%s", kSeparator);
  for (const auto& entry : set) {
    WLOG_INFO(kComponent, "%s", wideToUtf8(entry.second.toString()).c_str());
  }
  WLOG_INFO(kComponent, "%s", kSeparator);
}

void SnapshotRunner::removeWhatWasMade() {
  // Both lists are cleared, so a second call removes nothing twice.
  for (const std::wstring& id : made_snapshots_) shadow_copy_->deleteSnapshot(id);
  made_snapshots_.clear();
  for (const std::string& file : made_files_) platform::DeleteFile(file);
  made_files_.clear();
}

int SnapshotRunner::queryChangedBlocks(BackupContext& context, const SnapshotRecord& current,
                                       const std::string& volume_name, BlockMapSource& maps,
                                       MapUse use, std::shared_ptr<const BlockMap>* out) {
  *out = maps.changedBlocks(context, current, volume_name, use);
  // 0 when the source yields a map, -1 when it yields none.
  return *out ? 0 : -1;
}
