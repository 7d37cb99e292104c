/*
 * Reads an attribute's bytes. A resident value is copied from its first piece's record. A
 * non-resident one is read by walking the runs decoded once in the constructor and filling gaps
 * with zeros. read cuts every request at dataSize before dispatching. extents reports the same
 * runs trimmed to dataSize.
 */
#include "cbtlib/ntfs/plain_attribute_reader.h"

#include <algorithm>
#include <cstring>

namespace ntfsparsercore {
namespace attributes {
namespace readers {

PlainAttributeReader::PlainAttributeReader(std::shared_ptr<io::ISource> volume,
                                           uint64_t clusterSize, NtfsAttribute attribute)
    : volume_(std::move(volume)), clusterSize_(clusterSize), attribute_(std::move(attribute)) {
  // A run list that fails to decode leaves runs_ empty, so readRuns delivers 0 bytes.
  if (!attribute_.resident) {
    if (auto runs = attributeRuns(attribute_, clusterSize_)) {
      runs_ = std::move(*runs);
    }
  }
}

uint64_t PlainAttributeReader::read(void* buffer, uint64_t length, uint64_t offset) {
  if (buffer == nullptr || offset >= size()) {
    return 0;
  }
  length = std::min(length, size() - offset);
  auto* out = static_cast<unsigned char*>(buffer);
  return attribute_.resident ? readResident(out, length, offset) : readRuns(out, length, offset);
}

uint64_t PlainAttributeReader::readResident(unsigned char* out, uint64_t length,
                                            uint64_t offset) const {
  // MftRecord::read cuts the copy again at the record's allocated size.
  if (attribute_.pieces.empty() || attribute_.valueLength < offset) {
    return 0;
  }
  const AttributeHeader& piece = attribute_.pieces.front();
  return piece.record->read(out, std::min(length, attribute_.valueLength - offset),
                            piece.dataPosition + offset);
}

uint64_t PlainAttributeReader::readRuns(unsigned char* out, uint64_t length, uint64_t offset) {
  if (!volume_) {
    return 0;
  }
  const uint64_t initialized = attribute_.initializedSize;
  uint64_t delivered = 0;
  uint64_t runStart = 0;  // data offset of the current run
  // Trace: runs of 4096 bytes, offset 5000, length 1000. The first run is skipped, and runStart
  // becomes 4096. In the second run, into is 904 and n is 1000.
  for (const Run& run : runs_) {
    if (delivered == length) {
      break;
    }
    const uint64_t pos = offset + delivered;
    if (pos >= runStart + run.length) {
      runStart += run.length;
      continue;
    }
    const uint64_t into = pos - runStart;
    const uint64_t n = std::min(length - delivered, run.length - into);
    // Bytes that were never written (sparse, or past the initialised size) read as zeros.
    const uint64_t stored = !run.hasClusters || pos >= initialized ? 0 : std::min(n, initialized - pos);
    if (stored > 0) {
      const uint64_t got = volume_->read(out + delivered, stored, run.start + into);
      // A short volume read returns only what was delivered, with no zero fill for the rest.
      if (got < stored) {
        return delivered + got;
      }
    }
    std::memset(out + delivered + stored, 0, n - stored);
    delivered += n;
    // Every later run is entered at its start, because pos then equals runStart.
    runStart += run.length;
  }
  return delivered;
}

// Resident data has no extents. Runs are trimmed at dataSize: for dataSize 5000 and two 4096-byte
// runs, the lengths are 4096 and 904. A run without clusters reports offset 0.
std::vector<Extent> PlainAttributeReader::extents() const {
  std::vector<Extent> result;
  if (attribute_.resident) {
    return result;
  }
  uint64_t pos = 0;
  for (const Run& run : runs_) {
    if (pos >= attribute_.dataSize) {
      break;
    }
    const uint64_t length = std::min(run.length, attribute_.dataSize - pos);
    result.push_back({length, run.hasClusters ? run.start : 0, length});
    pos += length;
  }
  return result;
}

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
