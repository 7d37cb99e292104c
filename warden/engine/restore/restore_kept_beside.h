#pragma once

#include <cstdint>
#include <string>

// What a restore kept beside a file it placed in a folder that other users may write
// (platform/files/shared_folder.h): what stood at the name, set aside under its visible kept
// name, never deleted. Said once, as a WARNING line and a RESTORE_WARNING activity entry of the
// running task `task_id`, so that the user finds it and may remove it.
void sayKeptBeside(const std::string& target, const std::string& kept_name, uint64_t task_id);
