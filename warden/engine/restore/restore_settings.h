#pragma once

#include <cstdint>

// Limits of a file restore that an operator may change, each through an environment variable
// of the service (a positive decimal number; anything else keeps the default):
//   WARDEN_RESTORE_MAX_PIECE_BYTES   largest "length" of one piece      (64 MiB)
//   WARDEN_RESTORE_MAX_FILE_BYTES    largest "size" of one restored file (16 TiB)
//   WARDEN_RESTORE_REPORT_WAIT_SECONDS  how long a finished run keeps trying to report its
//                                    activity entries and done ids (30 s)
//   WARDEN_RESTORE_ENTRY_WAIT_SECONDS  how long the write stage may be held on one entry (a
//                                    drive that does not answer) before the run says it (120 s)
struct RestoreSettings {
  static constexpr uint64_t kDefaultMaxPieceBytes = 64ull << 20;
  static constexpr uint64_t kDefaultMaxFileBytes = 16ull << 40;
  static constexpr int kDefaultReportWaitSeconds = 30;
  static constexpr int kDefaultEntryWaitSeconds = 120;

  uint64_t max_piece_bytes = kDefaultMaxPieceBytes;
  uint64_t max_file_bytes = kDefaultMaxFileBytes;
  int report_wait_seconds = kDefaultReportWaitSeconds;
  int entry_wait_seconds = kDefaultEntryWaitSeconds;

  // The defaults with the environment's values laid over them.
  static RestoreSettings fromEnvironment();
};
