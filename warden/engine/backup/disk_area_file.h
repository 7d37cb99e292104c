#pragma once

#include <cstdint>
#include <string>

#include "warden/engine/run_stop_check.h"

// Where and for which snapshot disk-area image files are written.
struct DiskAreaFileNaming {
  std::string data_dir;
  std::string task_uuid;
  uint64_t version_id = 0;
  uint32_t create_time = 0;  // seconds since 1970
};

// Results of copyDiskArea.
constexpr int kDiskAreaCopied = 0;
constexpr int kDiskAreaFailed = -1;
constexpr int kDiskAreaStopped = -2;

// A task uuid may name files only when it is made of letters, digits, '-' and '_'.
bool isSafeTaskUuid(const std::string& task_uuid);

// Whether a file name (no folder) has the form of a disk-area file's: "<task uuid>_<version>_
// <create time>_<disk>_<start>_<end>" with a safe uuid and decimal numbers.
bool isDiskAreaFileName(const std::string& name);

// "<data dir>/<task uuid>_<version>_<create time>_<disk>_<start>_<end>".
std::string diskAreaFileName(const DiskAreaFileNaming& naming, int disk_number, uint64_t start,
                             uint64_t end);

// Copies bytes `start` to `end` of disk `disk_number` (read through "\\.\PhysicalDriveN") into
// a new image file of raw bytes, 16 MiB at a time, looking at `stop` before each block. The
// file is created afresh without following a link at its name. A device that ends early (or
// reports its end) gives a shorter file and still counts as copied. kDiskAreaCopied,
// kDiskAreaFailed (also for a task uuid unfit for a file name) or kDiskAreaStopped; on the
// last two no file is left. *path receives the file name in every case.
int copyDiskArea(const DiskAreaFileNaming& naming, int disk_number, uint64_t start, uint64_t end,
                 const RunStopCheck& stop, std::string* path);
