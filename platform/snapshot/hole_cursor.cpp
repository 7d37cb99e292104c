/*
 * Answers hole queries for ascending ranges from one cached stretch of data, asking the file
 * system again only once a range starts at or past the end of that stretch.
 */
#include "platform/snapshot/hole_cursor.h"

#include <unistd.h>

#include <cerrno>
#include <limits>

namespace platform {
namespace {
// Marks that no data is left after the queried offset, so every later range is a hole and no new
// query is made.
constexpr uint64_t kNoMoreData = std::numeric_limits<uint64_t>::max();
}  // namespace

void HoleCursor::seekFrom(uint64_t at) {
  const off_t data = lseek(fd_, static_cast<off_t>(at), SEEK_DATA);
  if (data < 0) {
    // ENXIO: only a hole is left up to the end of the file.
    if (errno == ENXIO) {
      dataBegin_ = dataEnd_ = kNoMoreData;
      known_ = true;
    } else {
      blind_ = true;
    }
    return;
  }
  // Searching for a hole from the start of the data finds where that stretch ends. The end of the
  // file counts as a hole.
  const off_t hole = lseek(fd_, data, SEEK_HOLE);
  if (hole < 0) {
    blind_ = true;
    return;
  }
  dataBegin_ = static_cast<uint64_t>(data);
  dataEnd_ = static_cast<uint64_t>(hole);
  known_ = true;
}

bool HoleCursor::isHole(uint64_t begin, uint64_t end) {
  if (blind_) return false;
  // A sentinel dataEnd_ is never queried again. For example, with data cached at [4096, 8192), a
  // range that begins at 8192 triggers a new query.
  if (!known_ || (dataEnd_ != kNoMoreData && dataEnd_ <= begin)) {
    seekFrom(begin);
    if (blind_) return false;
  }
  // With data at [4096, 8192), the range [0, 4096) is a hole but [0, 5000) is not. Because begin ≤
  // dataEnd_, only the start of the data needs to be compared.
  return end <= dataBegin_;
}

}  // namespace platform
