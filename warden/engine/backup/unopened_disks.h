#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The disks of the machine (its description, or its block devices) that cannot be opened: a disk
// listed but missing, a folder, a path the system cannot open. Without this a run that found no
// volume on them ended "error" without saying which disk or why.
namespace unopened_disks {

struct UnopenedDisk {
  std::string path;
  int error = 0;  // errno of the failed open
};

// The disks that cannot be opened now, in disk order; empty when the disks cannot be listed
// (the volume inventory says that).
std::vector<UnopenedDisk> find();

// Says each of `disks` at a run: one ERROR line (component "snapshot") that names its path with
// the errno and its text, and activity 7004 (to be reported) for it with the path, the errno in
// lower-case hexadecimal as its code and the same words as its reason. A path that is not UTF-8
// goes into the activity with each stray byte written as "\xHH".
void report(const std::vector<UnopenedDisk>& disks, uint32_t running_task_id);

}  // namespace unopened_disks
