/*
 * Builds the restore's limits from environment variables. Each one is read by positiveSetting,
 * which keeps the default when the variable is unset, empty or not a positive decimal number
 * within its limit.
 */
#include "warden/engine/restore/restore_settings.h"

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "running_task_file_restore";
constexpr char kMaxPieceVariable[] = "WARDEN_RESTORE_MAX_PIECE_BYTES";
constexpr char kMaxFileVariable[] = "WARDEN_RESTORE_MAX_FILE_BYTES";
constexpr char kReportWaitVariable[] = "WARDEN_RESTORE_REPORT_WAIT_SECONDS";
constexpr char kEntryWaitVariable[] = "WARDEN_RESTORE_ENTRY_WAIT_SECONDS";
constexpr int kDecimal = 10;

// The variable's positive value up to `limit`, else `fallback` (a malformed one is logged).
uint64_t positiveSetting(const char* name, uint64_t fallback, uint64_t limit) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  // strtoull sets errno only on failure, so it is cleared first to make an ERANGE from this call
  // the only one seen.
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, kDecimal);
  // strtoull accepts a leading minus and negates the value, so '-' is refused by hand. "12x" fails
  // on *end, "0" fails as zero, and an out-of-range number fails on errno.
  if (errno != 0 || *end != '\0' || text[0] == '-' || value == 0 || value > limit) {
    WLOG_ERROR(kComponent, "Ignoring setting %s='%s'\n", name, text);
    return fallback;
  }
  return value;
}

}  // namespace

RestoreSettings RestoreSettings::fromEnvironment() {
  RestoreSettings settings;
  // A piece lives in one buffer, whose length is a 32-bit count.
  settings.max_piece_bytes =
      positiveSetting(kMaxPieceVariable, kDefaultMaxPieceBytes, std::numeric_limits<uint32_t>::max());
  settings.max_file_bytes =
      positiveSetting(kMaxFileVariable, kDefaultMaxFileBytes, std::numeric_limits<int64_t>::max());
  // The limit of each wait is the largest int, so the cast keeps the value.
  settings.report_wait_seconds = static_cast<int>(positiveSetting(
      kReportWaitVariable, kDefaultReportWaitSeconds, std::numeric_limits<int>::max()));
  settings.entry_wait_seconds = static_cast<int>(
      positiveSetting(kEntryWaitVariable, kDefaultEntryWaitSeconds, std::numeric_limits<int>::max()));
  return settings;
}
