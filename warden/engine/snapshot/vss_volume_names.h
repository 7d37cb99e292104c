#pragma once

#include <string>

// Volumes by their paths, as the snapshot code names them.

// The volume name ("\\?\Volume{guid}\") of the volume that holds `path`, "" when none does.
std::wstring volumeNameOfPath(const std::wstring& path);

// The display name of a volume: its first mount path (such as "D:\"), "" when it has none.
std::wstring volumeDisplayName(const std::wstring& volume_name);
