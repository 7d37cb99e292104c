/*
 * Keeps each record's look history and each drive's walk day in two maps, loaded from and saved to
 * a line-based text file. Each line holds a kind letter, the hex of its key, then space-separated
 * numbers. load() skips lines with bad hex or missing numbers, note() applies the counting rules,
 * and save() rewrites the whole file through ReplaceFile or removes it when no record remains.
 * After a load that failed to read, unread_ makes save() do nothing, so the file is not
 * overwritten with empty looks.
 */
#include "platform/files/hidden/hidden_looks.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <sstream>
#include <utility>

#include "platform/files/durable_write.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

constexpr mode_t kLooksMode = 0600;
constexpr char kRecordLine = 'r';
constexpr char kWalkLine = 'w';
constexpr char kHexDigits[] = "0123456789abcdef";
constexpr int kNibbleBits = 4;
constexpr unsigned kNibbleMask = 0xF;

// Keys are paths: any byte but NUL, so each is written as hex.
std::string Hex(const std::string& bytes) {
  std::string out;
  for (const unsigned char c : bytes) {
    out.push_back(kHexDigits[c >> kNibbleBits]);
    out.push_back(kHexDigits[c & kNibbleMask]);
  }
  return out;
}

bool FromHex(const std::string& hex, std::string* bytes) {
  if (hex.size() % 2 != 0) return false;
  bytes->clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    unsigned value = 0;
    for (size_t j = i; j < i + 2; ++j) {
      const char c = hex[j];
      // Anything outside 0-9 and a-f, uppercase included, maps to 16, which is above kNibbleMask,
      // so the whole key is rejected.
      const unsigned digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 16;
      if (digit > kNibbleMask) return false;
      value = value << kNibbleBits | digit;
    }
    bytes->push_back(static_cast<char>(value));
  }
  return true;
}

// Whole days since 1970 plus one, so that day 0 stays free to mean none: any now below kNsPerDay
// is day 1.
uint64_t DayOf(uint64_t now) { return now / kNsPerDay + 1; }

// The bytes of the file at `path` (a link not followed): 0 or an errno value.
int ReadWhole(const std::string& path, std::string* text) {
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.valid()) return errno;
  char buffer[4096];
  for (;;) {
    const ssize_t got = read(fd.get(), buffer, sizeof(buffer));
    if (got == 0) return 0;
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text->append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace

HiddenLooks::HiddenLooks(std::string path) : path_(std::move(path)) {}

int HiddenLooks::load() {
  records_.clear();
  walks_.clear();
  unread_ = false;
  std::string text;
  const int error = ReadWhole(path_, &text);
  // A missing file is not a failure: the looks start empty and unread_ stays false, so save() may
  // write them.
  if (error == ENOENT) return 0;
  if (error != 0) {
    unread_ = true;
    return error;
  }
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    char kind = 0;
    std::string hex;
    std::string key;
    fields >> kind >> hex;
    if (!FromHex(hex, &key)) continue;
    if (kind == kRecordLine) {
      RecordLooks looks;
      int missed = 0;
      // A record line missing any of its five numbers is dropped whole rather than kept half read.
      if (fields >> looks.last_look_ns >> looks.counted_ns >> looks.missed_days >> looks.last_day >> missed) {
        looks.last_missed = missed != 0;
        records_[key] = looks;
      }
    } else if (kind == kWalkLine) {
      uint64_t day = 0;
      if (fields >> day) walks_[key] = day;
    }
  }
  return 0;
}

int HiddenLooks::save() {
  if (unread_) return 0;
  // Walk days are written only alongside records: with no record left the file goes, and the walk
  // days go with it.
  if (records_.empty()) {
    if (unlink(path_.c_str()) != 0 && errno != ENOENT) return errno;
    walks_.clear();
    return 0;
  }
  std::ostringstream text;
  for (const auto& record : records_) {
    const RecordLooks& r = record.second;
    text << kRecordLine << ' ' << Hex(record.first) << ' ' << r.last_look_ns << ' ' << r.counted_ns << ' '
         << r.missed_days << ' ' << r.last_day << ' ' << (r.last_missed ? 1 : 0) << '\n';
  }
  for (const auto& walk : walks_) text << kWalkLine << ' ' << Hex(walk.first) << ' ' << walk.second << '\n';
  return ReplaceFile(path_, text.str(), kLooksMode);
}

bool HiddenLooks::note(const std::string& key, uint64_t now, bool missed) {
  // A key never seen gets a zeroed record here, so its first miss counts a day but no time.
  RecordLooks& r = records_[key];
  // Only the time between two misses counts, a day at most: a machine off for a month, or a clock
  // stepped on, adds one day; a clock set back adds nothing.
  if (missed && r.last_missed && r.last_look_ns != 0 && now > r.last_look_ns) {
    const uint64_t gap = now - r.last_look_ns;
    // Two misses three days apart add kNsPerDay, not three days.
    r.counted_ns += gap < kNsPerDay ? gap : kNsPerDay;
  }
  // A day counts once: after a clock set back, only days past the last one counted.
  if (missed && DayOf(now) > r.last_day) {
    ++r.missed_days;
    r.last_day = DayOf(now);
  }
  r.last_look_ns = now;
  r.last_missed = missed;
  return r.missed_days >= kLetGoAfterDays && r.counted_ns >= kLetGoAfterNs;
}

RecordLooks HiddenLooks::of(const std::string& key) const {
  const auto found = records_.find(key);
  return found == records_.end() ? RecordLooks() : found->second;
}

void HiddenLooks::forget(const std::string& key) { records_.erase(key); }

void HiddenLooks::keepOnly(const std::set<std::string>& keys) {
  for (auto it = records_.begin(); it != records_.end();) {
    // erase returns the next iterator, so the loop goes on past each removed key.
    it = keys.count(it->first) != 0 ? std::next(it) : records_.erase(it);
  }
}

bool HiddenLooks::walkedToday(const std::string& root, uint64_t now) const {
  const auto found = walks_.find(root);
  // Only a walk noted on the very same day counts, and a clock set back to an earlier day does not
  // match either.
  return found != walks_.end() && found->second == DayOf(now);
}

void HiddenLooks::noteWalk(const std::string& root, uint64_t now) { walks_[root] = DayOf(now); }

}  // namespace platform
