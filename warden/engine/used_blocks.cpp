/*
 * Streams a volume's allocation bitmap to a sink in pieces and then reports its cluster size. The
 * device is opened through the given opener, and the bitmap is requested from cluster 0 until the
 * device reports success instead of more data. Only after that is the free-space call made to work
 * out bytes per cluster. Any failure returns -1 without setting the granularity, though the sink
 * may already have received pieces.
 */
#include "warden/engine/used_blocks.h"

#include <cstdio>
#include <vector>

#include "common/blocks/block_runs.h"
#include "warden/log/log.h"

namespace {

constexpr const char kComponent[] = "used_context";
// A 16-byte header {StartingLcn, BitmapSize} and 1 MiB of bitmap per call.
constexpr uint32_t kBufferSize = 0x100010;
using blocks::kBitsPerByte;

// Reads eight bytes as a little-endian integer: the highest byte is shifted in first, so the bytes
// 01 00 00 00 00 00 00 00 give 1.
int64_t getInt64(const unsigned char* at) {
  uint64_t value = 0;
  for (int i = 7; i >= 0; --i) value = (value << 8) | at[i];
  return static_cast<int64_t>(value);
}

// The map's pieces, one call at a time; true when the whole map was read.
bool readBitmap(VolumeBitmapDevice& device,
                const std::function<void(const uint8_t*, size_t)>& sink) {
  std::vector<unsigned char> buffer(kBufferSize);
  int64_t starting_lcn = 0;
  while (true) {
    uint32_t returned = 0;
    const uint32_t error =
        device.getVolumeBitmap(starting_lcn, buffer.data(), kBufferSize, &returned);
    if (error != VolumeBitmapDevice::kErrorSuccess && error != VolumeBitmapDevice::kErrorMoreData) {
      WLOG_ERROR(kComponent, "DeviceIoControl for FSCTL_GET_VOLUME_BITMAP failed %d\n",
                 static_cast<int>(error));
      return false;
    }
    // Each reply must start with the cluster that was asked for; a reply shorter than the header,
    // or one starting elsewhere, stops the read.
    if (returned < VolumeBitmapDevice::kHeaderSize || getInt64(buffer.data()) != starting_lcn) {
      WLOG_ERROR(kComponent, "StartingLcn not match\n");
      return false;
    }
    const uint32_t piece = returned - VolumeBitmapDevice::kHeaderSize;
    sink(buffer.data() + VolumeBitmapDevice::kHeaderSize, piece);
    if (error == VolumeBitmapDevice::kErrorSuccess) return true;
    // Each bitmap byte covers eight clusters, so a full 1 MiB piece moves the next request on by
    // 8,388,608 clusters.
    starting_lcn += static_cast<int64_t>(kBitsPerByte * piece);
  }
}

}  // namespace

int streamUsedBlocks(const std::string& path, VolumeBitmapOpener open,
                     const std::function<void(const uint8_t*, size_t)>& sink,
                     uint64_t* granularity) {
  uint32_t error = 0;
  std::unique_ptr<VolumeBitmapDevice> device = open(path, &error);
  if (!device) {
    // An open failure is printed to standard output rather than the log.
    std::printf("Failed to open volume %d\n", static_cast<int>(error));
    std::fflush(stdout);
    return -1;
  }
  if (!readBitmap(*device, sink)) return -1;
  uint32_t sectors_per_cluster = 0;
  uint32_t bytes_per_sector = 0;
  error = device->getDiskFreeSpace(&sectors_per_cluster, &bytes_per_sector);
  if (error != VolumeBitmapDevice::kErrorSuccess) {
    WLOG_ERROR(kComponent, "GetDiskFreeSpace failed on '%s' %d\n", path.c_str(),
               static_cast<int>(error));
    return -1;
  }
  *granularity = static_cast<uint64_t>(sectors_per_cluster) * bytes_per_sector;
  return 0;
}
