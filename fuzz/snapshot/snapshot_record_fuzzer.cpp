// Feeds arbitrary text to the snapshot record's parser, as a damaged <data dir>/shadow/<id>.json
// would reach it, and checks that it never throws or crashes and that a record it accepts has
// the identifiers the registry names its files by.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/base/error_code.h"
#include "platform/snapshot/snapshot_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  platform::SnapshotRecord record;
  if (platform::SnapshotRecordFromJson(text, &record) != ERR_OK) return 0;
  if (!platform::IsSnapshotIdText(record.id) || !platform::IsSnapshotIdText(record.setId)) std::abort();
  return 0;
}
