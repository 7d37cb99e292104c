#pragma once

#include <cstdint>
#include <memory>

#include "cbtlib/io/source.h"
#include "cbtlib/ntfs/attribute_reader.h"
#include "cbtlib/ntfs/ntfs_attribute.h"

namespace ntfsparsercore {
namespace attributes {
namespace readers {

// Picks the reader of an attribute. Holds the volume's byte source (shared) and cluster size;
// shared by the MFT reader and whoever asks it for readers.
class ReadersFactory {
 public:
  ReadersFactory(std::shared_ptr<io::ISource> volume, uint64_t clusterSize)
      : volume_(std::move(volume)), clusterSize_(clusterSize) {}

  // A PlainAttributeReader; for a compressed data attribute a CompressedReader around one.
  std::shared_ptr<IReader> createReader(const NtfsAttribute& attribute) const;

  uint64_t clusterSize() const { return clusterSize_; }

 private:
  std::shared_ptr<io::ISource> volume_;
  uint64_t clusterSize_;
};

}  // namespace readers
}  // namespace attributes
}  // namespace ntfsparsercore
