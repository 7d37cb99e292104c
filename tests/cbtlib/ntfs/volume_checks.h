#pragma once

#include <cstdint>
#include <string>

#include "cbtlib/ntfs/ntfs_volume.h"
#include "tests/cbtlib/ntfs/sleuthkit.h"

// Cross-checks of the reader against sleuthkit on one image, shared by the volume tests.
namespace ntfstest {

// The record's data equals icat's, and for non-resident data the clusters its extents name
// equal the clusters istat lists.
void expectFileMatchesSleuthkit(const ntfsparsercore::NtfsVolume& volume, const Image& image,
                                uint64_t record);
// The path resolves to the record ifind -n names (or to none when ifind finds none).
void expectLookupMatchesIfind(const ntfsparsercore::NtfsVolume& volume, const Image& image,
                              const std::string& path);
// The $Bitmap the reader gives equals icat's record 6.
void expectBitmapMatchesIcat(const ntfsparsercore::NtfsVolume& volume, const Image& image);

}  // namespace ntfstest
