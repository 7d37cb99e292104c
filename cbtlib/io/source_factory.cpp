/*
 * Hands out byte sources. Whole files and byte ranges are opened by SystemFile. Any source can get
 * a CacheProxy in front of it, with the window size checked here so that CacheProxy only ever
 * receives a size it accepts.
 */
#include "cbtlib/io/source_factory.h"

#include "cbtlib/io/cache_proxy.h"
#include "cbtlib/io/system_file.h"

namespace ntfsparsercore {
namespace io {

std::unique_ptr<ISource> SourceFactory::openFile(const std::string& path) {
  return SystemFile::open(path);
}

std::unique_ptr<ISource> SourceFactory::wrapInCache(std::shared_ptr<ISource> source,
                                                    uint64_t windowSize) {
  if (!source || windowSize == 0 || windowSize > CacheProxy::kMaxWindowSize) {
    return nullptr;
  }
  return std::make_unique<CacheProxy>(std::move(source), windowSize);
}

std::unique_ptr<ISource> SourceFactory::openRange(const std::string& path, uint64_t offset,
                                                  uint64_t length) {
  return SystemFile::openRange(path, offset, length);
}

}  // namespace io
}  // namespace ntfsparsercore
