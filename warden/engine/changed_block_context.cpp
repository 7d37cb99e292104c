/*
 * Fills the object's bit vector with the tracker's changed-block map between two snapshots of a
 * volume, read in one piece. Init opens a handle, a first GetDiffBitmap call with a null buffer
 * reports the map's size, and a second call fills a buffer of that size. The handle is freed once
 * Init has succeeded, whatever the outcome. Returns 0, or -1 after a logged failure.
 */
#include "warden/engine/changed_block_context.h"

#include <algorithm>

#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "morvek_cbt_context";

// Drops every brace wherever it stands, so "{abc}" becomes "abc" and an id without braces passes
// unchanged.
std::string withoutBraces(std::string id) {
  id.erase(std::remove_if(id.begin(), id.end(), [](char c) { return c == '{' || c == '}'; }),
           id.end());
  return id;
}

}  // namespace

int ChangedBlockContext::load(const std::string& volume, const std::string& base_snapshot_id,
                              const std::string& new_snapshot_id, const TrackerCalls& calls) {
  m_volume = volume;
  m_base_snapshot_id = withoutBraces(base_snapshot_id);
  m_new_snapshot_id = withoutBraces(new_snapshot_id);
  m_granularity = kBlockSize;
  WLOG_INFO(kComponent, "morvek querycbt '%s' '%s' '%s'\n", m_volume.c_str(),
            m_base_snapshot_id.c_str(), m_new_snapshot_id.c_str());

  TrackerHandle* handle = nullptr;
  const int32_t init = calls.init(&handle, m_volume.c_str(), m_base_snapshot_id.c_str(),
                                  m_new_snapshot_id.c_str(), kBlockSize, 0);
  if (init != 0) {
    WLOG_ERROR(kComponent, "Init error %d\n", init);
    // Init failed, so this path returns before the handle is used or freed.
    return -1;
  }
  int result = -1;
  uint64_t size = 0;
  const int32_t sized = calls.get_diff_bitmap(handle, nullptr, &size);
  if (sized != CBTLIB_SIZE_ONLY) {
    WLOG_ERROR(kComponent, "GetDiffBitmap for size error %d\n", sized);
  } else {
    // Sized from the size-only call's answer, so the filling call writes into a buffer of exactly
    // that length.
    m_bits.resize(static_cast<size_t>(size), 0);
    const int32_t filled = calls.get_diff_bitmap(handle, m_bits.data(), &size);
    if (filled != CBTLIB_OK) {
      WLOG_ERROR(kComponent, "GetDiffBitmap error %d\n", filled);
    } else {
      result = 0;
    }
  }
  calls.free_handle(handle);
  return result;
}
