#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/snapshot/snapshot_backend.h"
#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/snapshot/volume_snapshot.h"
#include "warden/records/device_spec.h"
#include "warden/records/snapshot_record.h"

class BackupContext;
class RunningTaskList;
class ServiceState;
class ShadowCopy;
class SystemDB;
class VolumeInfoManager;

// Takes the snapshot of one volume-image backup and records it: the volume inventory, the disks
// laid out into images and intervals, a shadow copy of each selected NTFS volume (as one set,
// or volume by volume when the set fails), the intervals made readable (shadow copies,
// disk-area image files, raw disk ranges), the device description, and one row of the snapshot
// table. Used once on the running task's thread: construct, run, destroy.
//
// A run that fails deletes the shadow copies and disk-area image files it made; one that
// succeeds leaves them to the clean-up of its snapshot record.
class SnapshotRunner {
 public:
  // VSS context flags: persistent, no auto-recovery, no auto-release, with or without writers.
  static constexpr uint32_t kContextAppAware = 0x0B;
  static constexpr uint32_t kContextNoWriters = 0x1B;

  // What the runner works with; every member left empty means the service's own.
  struct Services {
    SystemDB* db = nullptr;
    ServiceState* state = nullptr;
    RunningTaskList* tasks = nullptr;
    std::shared_ptr<platform::vss::SnapshotBackend> backend;
    // The run's block maps, shared with its read stage (estimates and reads ask the same).
    std::shared_ptr<BlockMapSource> maps;
    // The server identifier of the current connection (GetCbID).
    std::function<int(std::string& cb_id)> cb_id;
    // Processor count and physical memory in MiB (DeviceInfo).
    std::function<void(uint32_t* cpus, uint32_t* memory_mb)> machine;
  };

  explicit SnapshotRunner(BackupContext* context);
  SnapshotRunner(BackupContext* context, Services services);
  ~SnapshotRunner();
  SnapshotRunner(const SnapshotRunner&) = delete;
  SnapshotRunner& operator=(const SnapshotRunner&) = delete;

  // 0 when the snapshot was taken and its row stored; -1 otherwise (the context status is
  // "error" when no volume could be snapshotted, "partial" when an NTFS volume got no copy or
  // a copy not of one point in time).
  int run();

  // The record built by run (the stored row's content).
  const SnapshotRecord& snapshot() const { return snapshot_; }
  const DeviceSpec& deviceSpec() const { return device_spec_; }

  // The changed-block map of `volume_name` against the base snapshot of the run, from the
  // run's block maps: 0 with *out set, -1 when every used block must be read.
  static int queryChangedBlocks(BackupContext& context, const SnapshotRecord& current,
                                const std::string& volume_name, BlockMapSource& maps,
                                MapUse use, std::shared_ptr<const BlockMap>* out);

 private:
  int doSnapshot();
  int snapshotDisk();
  int snapshotVolumeSet(SnapshotSet& set);
  int snapshotEachVolume(SnapshotSet& set);
  void dumpSnapshotSet(const SnapshotSet& set) const;
  // A volume whose snapshot the provider marks as not of one point in time (its source kept
  // changing while it was copied) is still read, but the run says so: activity 7004 with the
  // code of writes that could not be held, and the status "partial".
  void reportNotPointInTime(const SnapshotSet& set);
  // Activity 7004 with VSS_E_OBJECT_NOT_FOUND for each volume, and the run "partial".
  void reportMissingVolumes(const std::vector<std::string>& volumes);
  // Activity 7004 with the code for the volume, and the run "partial": the volume is short in
  // the backup, which the server must hear of.
  void reportVolumeShortfall(const std::string& volume_name, int32_t error_code);
  std::string snapshotEvent(const std::string& volume_text) const;
  // Deletes what a failed run made.
  void removeWhatWasMade();

  BackupContext* context_;
  Services services_;
  SnapshotRecord snapshot_;
  std::unique_ptr<VolumeInfoManager> volume_info_;
  DeviceSpec device_spec_;
  std::unique_ptr<ShadowCopy> shadow_copy_;
  std::vector<std::wstring> made_snapshots_;
  std::vector<std::string> made_files_;
};
