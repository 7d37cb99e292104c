// Feeds arbitrary disk bytes to the walker that collects the regions a partition table depends
// on, at both sector sizes, and checks what the table cache relies on: every region lies inside
// the disk and holds the disk's bytes there, and reading them back compares equal.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/volume/partition_table_bytes.h"

namespace {

constexpr uint32_t kSectorSizes[] = {512, 4096};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int fd = memfd_create("disk", MFD_CLOEXEC);
  if (fd < 0) return 0;
  if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) {
    close(fd);
    return 0;
  }
  for (uint32_t sectorSize : kSectorSizes) {
    std::vector<platform::TableRegion> regions;
    if (!platform::ReadTableRegions(fd, size, sectorSize, &regions)) continue;
    for (const platform::TableRegion& r : regions) {
      if (r.offset > size || r.bytes.size() > size - r.offset ||
          std::memcmp(r.bytes.data(), data + r.offset, r.bytes.size()) != 0) {
        std::abort();
      }
    }
    std::vector<unsigned char> scratch;
    if (!platform::SameTableBytes(fd, regions, &scratch)) std::abort();
  }
  close(fd);
  return 0;
}
