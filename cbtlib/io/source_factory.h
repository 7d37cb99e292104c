#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cbtlib/io/source.h"

namespace ntfsparsercore {
namespace io {

// Makes byte sources. Virtual so that tests can hand out sources that fail on cue.
// Held by a shared pointer by whoever opens volumes and snapshot devices.
class SourceFactory {
 public:
  virtual ~SourceFactory() = default;

  // A file or device opened read-only as a whole; nothing when the open fails.
  virtual std::unique_ptr<ISource> openFile(const std::string& path);
  // A read cache of `windowSize` bytes in front of `source`, sharing its ownership; nothing when
  // the source is missing or the window size is 0 or above CacheProxy::kMaxWindowSize.
  virtual std::unique_ptr<ISource> wrapInCache(std::shared_ptr<ISource> source,
                                               uint64_t windowSize);
  // `length` bytes of a file or device starting at `offset` (a volume inside a disk image);
  // nothing when the open fails or the range is not inside it.
  virtual std::unique_ptr<ISource> openRange(const std::string& path, uint64_t offset,
                                             uint64_t length);
};

}  // namespace io
}  // namespace ntfsparsercore
