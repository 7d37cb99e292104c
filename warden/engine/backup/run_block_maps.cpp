/*
 * Caches one run's used and changed block maps in two tables, keyed by device path or by volume
 * and snapshot pair, so that a map built for an estimate can be handed to the later read.
 * usedBlocks and changedBlocks each form a key and pass a loader to get. get creates the entry
 * under mutex_ and builds it once under the entry's own lock. It then takes mutex_ again to decide
 * whether the entry stays and is counted in kept_bytes_.
 */
#include "warden/engine/backup/run_block_maps.h"

#include <chrono>
#include <cinttypes>
#include <utility>

#include "platform/sysinfo/thread_io.h"
#include "warden/log/log.h"

namespace {
constexpr const char kComponent[] = "snapshot";
// Keys of changed maps: the volume and the two snapshots, apart by a character no name holds.
constexpr char kKeySeparator = '\n';
}  // namespace

RunBlockMaps::RunBlockMaps(SystemDB& db, UsedLoader used, ChangedLoader changed)
    : db_(db), load_used_(std::move(used)), load_changed_(std::move(changed)) {}

std::shared_ptr<const BlockMap> RunBlockMaps::usedBlocks(const std::string& path, MapUse use) {
  return get(used_, path, "used", path, use, [this, &path]() -> std::shared_ptr<const BlockMap> {
    return load_used_ ? load_used_(path) : nullptr;
  });
}

std::shared_ptr<const BlockMap> RunBlockMaps::changedBlocks(BackupContext& context,
                                                            const SnapshotRecord& current,
                                                            const std::string& volume_name,
                                                            MapUse use) {
  ChangedBlockBase base;
  if (findChangedBlockBase(db_, context, current, volume_name, &base) != 0 || !load_changed_) {
    return nullptr;
  }
  // A new base or current snapshot makes a new key, so a map built for an older pair of snapshots
  // is not returned for a newer one.
  const std::string key = volume_name + kKeySeparator + base.base_snapshot_id + kKeySeparator +
                          base.current_snapshot_id;
  std::shared_ptr<const BlockMap> map =
      get(changed_, key, "changed", volume_name, use, [this, &volume_name, &base] {
        return load_changed_(volume_name, base);
      });
  if (!map) WLOG_ERROR(kComponent, "Failed to query Morvek\n");
  return map;
}

std::shared_ptr<const BlockMap> RunBlockMaps::get(
    Table& table, const std::string& key, const char* kind, const std::string& name, MapUse use,
    const std::function<std::shared_ptr<const BlockMap>()>& load) {
  std::shared_ptr<Entry> entry;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // operator[] inserts an empty slot on the first ask, so every caller of the same key shares
    // one Entry and therefore one build.
    std::shared_ptr<Entry>& slot = table[key];
    if (!slot) slot = std::make_shared<Entry>();
    entry = slot;
  }
  std::shared_ptr<const BlockMap> map;
  bool built_now = false;
  {
    // Only callers of this key wait here: a second caller blocks until the first load ends, then
    // finds built set and takes the stored map.
    std::lock_guard<std::mutex> build(entry->build);
    if (!entry->built) {
      const auto started = std::chrono::steady_clock::now();
      const uint64_t read_before = platform::ThreadBytesRead();
      entry->map = load();
      entry->built = built_now = true;
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() -
                                                           started).count();
      WLOG_INFO(kComponent, "%s block map of '%s' built in %.3f s, %" PRIu64 " bytes read\n",
                kind, name.c_str(), seconds, platform::ThreadBytesRead() - read_before);
    }
    map = entry->map;
  }
  std::lock_guard<std::mutex> lock(mutex_);
  const size_t bytes = map ? map->memoryBytes() : 0;
  if (use == MapUse::kRead) {
    forget(table, key, entry);  // the read takes the map: nothing stays for later
  } else if (built_now && kept_bytes_ + bytes > kKeptBytes) {
    forget(table, key, entry);  // counted, not kept: the read builds it again
  } else if (built_now) {
    entry->kept = bytes;
    kept_bytes_ += bytes;
  }
  return map;
}

void RunBlockMaps::forget(Table& table, const std::string& key,
                          const std::shared_ptr<Entry>& entry) {
  const auto found = table.find(key);
  // After a read has erased the key, a later call makes a fresh Entry under it, and an older
  // caller must neither remove nor uncount that newer entry.
  if (found == table.end() || found->second != entry) return;
  kept_bytes_ -= entry->kept;
  entry->kept = 0;
  table.erase(found);
}
