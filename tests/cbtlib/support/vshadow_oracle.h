#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace cbtlib_test {

// Where a shadowed volume and its stores lie: byte ranges of image files (the same range twice
// when the stores lie on the volume itself).
struct OracleVolume {
  std::string live;
  uint64_t liveOffset = 0;
  uint64_t size = 0;
  std::string storage;
  uint64_t storageOffset = 0;
};

// Snapshot bytes as libvshadow (python3-libvshadow), an independent reader of the store format,
// rebuilds them.
class VshadowOracle {
 public:
  // False (and `why` says so) when the reader is not installed.
  static bool Available(std::string* why);

  // The bytes of blocks `indices` (of `blockSize` bytes) of the snapshot `snapshotId`, the part
  // past the volume's end zero. Blocks the oracle cannot judge (see vshadow_oracle.py) go to
  // `ambiguous` and are left out. Empty when the oracle fails.
  static std::map<uint64_t, std::string> Blocks(const OracleVolume& volume,
                                                const std::string& snapshotId, uint64_t blockSize,
                                                const std::vector<uint64_t>& indices,
                                                std::set<uint64_t>* ambiguous);
};

}  // namespace cbtlib_test
