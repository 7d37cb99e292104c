#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

// How long each record of the ledger of hidden names (hidden_names.h) has been looked for and
// missed, kept in a file of its own beside the ledger: a record is let go only on evidence
// gathered over time, never on a clock read once (a dead clock battery, a time server stepping
// it, a machine off for a month) nor on one look (a drive not plugged in yet at that start).
// - A look is a sweep at a start or a restore run. It is a miss only where the sweep proved the
//   name absent (the drive there and the one recorded, a complete walk of it without the name);
//   anything else counts nothing.
// - Misses count on separate days of the clock, and the time between two looks that both missed
//   counts at most a day; a clock set back counts nothing, and no day is counted twice.
// - The time a record was written never counts: a record taken from a kept copy begins afresh.
// The file is written whole or not at all (ReplaceFile); one that cannot be read is begun afresh,
// which only makes a record wait longer. Not thread-safe: its ledger's mutex guards it.
namespace platform {

// Misses on this many separate days, over as much counted time, before a record may be let go:
// long enough for a drive put away (a stick in a drawer, a laptop off its dock for a holiday) to
// come back, and for the warnings said at each look meanwhile to be read; as long as git keeps
// what no ref reaches any more in its reflog.
constexpr uint64_t kLetGoAfterDays = 30;
constexpr uint64_t kNsPerDay = 24ull * 60 * 60 * 1000 * 1000 * 1000;
constexpr uint64_t kLetGoAfterNs = kLetGoAfterDays * kNsPerDay;

// What the looks at one record found.
struct RecordLooks {
  uint64_t last_look_ns = 0;  // the clock at the last look (0: never looked)
  uint64_t counted_ns = 0;    // time between looks that missed, each gap at most a day
  uint64_t missed_days = 0;   // separate days with a miss
  uint64_t last_day = 0;      // the last day a miss was counted on (days since 1970, plus 1; 0: none)
  bool last_missed = false;   // the last look was a miss
};

class HiddenLooks {
 public:
  // `path`: the looks file (made 0600 when first saved).
  explicit HiddenLooks(std::string path);

  // Reads the file; a missing or unreadable one is begun afresh. 0, or the errno value of a read
  // that failed (the looks are then empty, and save() keeps the file as it was).
  int load();
  // Writes the looks whole, or removes the file when nothing is kept. 0 or an errno value.
  int save();

  // Notes a look at the record known as `key` (HiddenRecordKey) at `now` (ns since 1970): a miss
  // when `missed`. True when it has now missed on kLetGoAfterDays separate days over
  // kLetGoAfterNs of counted time.
  bool note(const std::string& key, uint64_t now, bool missed);
  // The looks at `key` so far (all zero when none).
  RecordLooks of(const std::string& key) const;
  // Forgets the looks at `key`: its record is gone, or begins its wait afresh.
  void forget(const std::string& key);
  // Keeps the looks of the records in `keys` alone.
  void keepOnly(const std::set<std::string>& keys);

  // Whether the drive at `root` was walked whole on the day of `now` already (a drive is walked
  // at most once a day), and notes that it is.
  bool walkedToday(const std::string& root, uint64_t now) const;
  void noteWalk(const std::string& root, uint64_t now);

 private:
  const std::string path_;
  bool unread_ = false;
  std::map<std::string, RecordLooks> records_;
  std::map<std::string, uint64_t> walks_;  // drive folder: the day it was walked whole (plus 1)
};

}  // namespace platform
