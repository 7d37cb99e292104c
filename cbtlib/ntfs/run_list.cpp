/*
 * Decodes NTFS run lists into byte-based runs. decodeRunList walks one list, where each header
 * byte gives the widths of a cluster count and a signed cluster delta. It rejects any field, count
 * or offset that cannot be held. attributeRuns joins the lists of an attribute's pieces while
 * their starting VCNs line up.
 */
#include "cbtlib/ntfs/run_list.h"

#include "cbtlib/ntfs/byte_order.h"
#include "cbtlib/ntfs/layout/run_list.h"

namespace ntfsparsercore {

namespace rl = layout::runlist;

bool decodeRunList(const unsigned char* bytes, size_t size, uint64_t clusterSize,
                   std::vector<Run>& runs, uint64_t* clusters) {
  if (clusterSize == 0) {
    return false;
  }
  // Bounds the total cluster count so that total × clusterSize never overflows.
  const uint64_t maxClusters = UINT64_MAX / clusterSize;
  uint64_t total = 0;
  // Offsets are deltas from the previous run's first cluster, so this holds the running cluster
  // number.
  int64_t cluster = 0;
  size_t pos = 0;
  while (pos < size) {
    const uint8_t header = bytes[pos++];
    if (header == rl::kEnd) {
      break;
    }
    const unsigned countBytes = header & rl::kNibbleMask;
    const unsigned offsetBytes = header >> rl::kNibbleShift;
    // Since pos never passes size, size - pos cannot wrap.
    if (countBytes == 0 || countBytes > rl::kMaxFieldBytes || offsetBytes > rl::kMaxFieldBytes ||
        size - pos < countBytes + offsetBytes) {
      return false;
    }
    const uint64_t count = loadLe(bytes + pos, countBytes);
    pos += countBytes;
    // Keeps the byte length of everything decoded so far representable.
    if (count == 0 || count > maxClusters - total) {
      return false;
    }
    Run run;
    run.length = count * clusterSize;
    // A run without an offset field has no clusters, and the running cluster is left unchanged.
    if (offsetBytes > 0) {
      uint64_t raw = loadLe(bytes + pos, offsetBytes);
      pos += offsetBytes;
      const unsigned bits = offsetBytes * rl::kBitsPerByte;
      // A field whose top bit is set is negative: a one-byte field of 255 becomes -1.
      if (bits < 64 && (raw >> (bits - 1)) != 0) {
        raw |= ~uint64_t{0} << bits;  // sign-extend
      }
      const auto delta = static_cast<int64_t>(raw);
      // Rejects a sum that would overflow or fall before cluster 0.
      if ((delta > 0 && cluster > INT64_MAX - delta) || (delta < 0 && cluster + delta < 0)) {
        return false;
      }
      cluster += delta;
      // Both the run's start and its end in bytes must fit in 64 bits.
      if (static_cast<uint64_t>(cluster) > UINT64_MAX / clusterSize ||
          static_cast<uint64_t>(cluster) * clusterSize > UINT64_MAX - run.length) {
        return false;
      }
      run.start = static_cast<uint64_t>(cluster) * clusterSize;
      run.hasClusters = true;
    }
    total += count;
    runs.push_back(run);
  }
  // On false, runs already pushed stay in `runs`, and `clusters` is left untouched.
  if (clusters != nullptr) {
    *clusters = total;
  }
  return true;
}

std::optional<std::vector<Run>> attributeRuns(const NtfsAttribute& attribute, uint64_t clusterSize) {
  if (clusterSize == 0 || attribute.resident) {
    return std::nullopt;
  }
  std::vector<Run> runs;
  uint64_t vcn = 0;
  for (const AttributeHeader& piece : attribute.pieces) {
    // A resident piece, a VCN gap or a missing record ends the join; the runs gathered so far are
    // still returned.
    if (piece.resident || piece.startingVcn != vcn || !piece.record) {
      break;
    }
    uint64_t clusters = 0;
    if (!decodeRunList(piece.record->data() + piece.dataPosition, piece.dataEnd - piece.dataPosition,
                       clusterSize, runs, &clusters)) {
      return std::nullopt;
    }
    // Keeps the running VCN times clusterSize representable.
    if (clusters > UINT64_MAX / clusterSize - vcn) {
      return std::nullopt;
    }
    vcn += clusters;
  }
  return runs;
}

}  // namespace ntfsparsercore
