#pragma once

#include <memory>
#include <string>

#include "warden/engine/backup/block_map_source.h"
#include "warden/engine/backup/changed_block_base.h"

// The engine's used-block and changed-block maps as the run's block maps hand them out.

// The allocation map of the volume readable at `path` (a shadow copy's device path); null when
// it cannot be read whole, so that every block counts as used.
std::shared_ptr<const BlockMap> volumeUsedBlocks(const std::string& path);

// The blocks of `volume_name` that changed between the base and the current shadow copy, from
// the changed-block tracker; null when the tracker cannot tell.
std::shared_ptr<const BlockMap> volumeChangedBlocks(const std::string& volume_name,
                                                    const ChangedBlockBase& base);
