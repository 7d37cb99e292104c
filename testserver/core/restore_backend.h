#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/action_table.h"
#include "testserver/core/restore_tree.h"
#include "testserver/core/script_restore.h"

namespace testserver {

class EventLoopBackend;

// The server's side of a file restore, action "restore":
//
//   get_file         a stream of answers {"has_more": 1, "file": {"id", "path", "is_dir",
//                    "offset", "length", "size", "compression", "buffer"}}, one per folder and
//                    per file piece of the script's "restore" tree, then {"has_more": 0} (the
//                    script's rule for restore/get_file laid over this last answer). "resume"
//                    {"path", "progress"} naming a file of the tree starts at that file's
//                    "progress"; the entries before it count as restored. The script's
//                    restore "steps" act at their piece counts.
//   update_done_ids  {}; the "done_ids" are kept
//   check_complete   {}; the status is kept and the task taken off the running-task list
//
// Paths are the script's target (else the listed task's file_restore_task "destination"),
// the separator, and the entry's path below the root with that separator. Thread-safe.
class RestoreBackend {
 public:
  // What one get_file asked and got.
  struct Download {
    uint64_t running_task_id = 0;
    bool resumed = false;  // the request carried "resume"
    std::string resume_path;
    uint64_t resume_progress = 0;
    uint64_t pieces = 0;   // answers carrying a "file" sent (counted as they go out)
    bool finished = false; // {"has_more": 0} or an "error" answer was sent
    bool dropped = false;  // a step closed the connection
    bool ended = false;    // the exchange is over, whichever way
  };
  // One update_done_ids: {id, error} pairs as they came.
  struct DoneIdReport {
    uint64_t running_task_id = 0;
    std::vector<std::pair<uint64_t, uint64_t>> done_ids;
  };

  explicit RestoreBackend(std::shared_ptr<EventLoopBackend> event_loop);
  RestoreBackend(const RestoreBackend&) = delete;
  RestoreBackend& operator=(const RestoreBackend&) = delete;

  // Registers the "restore" handler, replacing any the table had.
  static void addTo(const std::shared_ptr<RestoreBackend>& backend, ActionTable& table);
  void attach(std::shared_ptr<EventLoopBackend> event_loop);

  std::vector<Download> downloads() const;
  std::vector<DoneIdReport> doneIdReports() const;
  // Waits until the condition (asked under no lock of this backend) holds: false after
  // `timeout`. Asked again after every answer and request these handlers serve and every 50 ms.
  bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const;

 private:
  struct Stream;

  HandlerResult handle(ActionContext& ctx);
  HandlerResult getFile(ActionContext& ctx);
  HandlerResult updateDoneIds(ActionContext& ctx);
  HandlerResult checkComplete(ActionContext& ctx);

  // Stream parts (restore_stream.cpp).
  enum class StepOutcome { kGoOn, kEnded, kClose };
  StepOutcome runSteps(Stream& stream);
  bool sendPiece(Stream& stream, const TreeEntry& entry, uint64_t offset, const std::string& bytes);
  bool sendScriptedPiece(Stream& stream, const RestoreStep::Piece& piece);
  bool sendAnswer(Stream& stream, const PObject& answer, bool piece);
  HandlerResult serveEntries(Stream& stream, const std::vector<TreeEntry>& entries, size_t first,
                             uint64_t first_offset);

  std::shared_ptr<EventLoopBackend> eventLoop() const;
  void update(size_t index, const std::function<void(Download&)>& change);

  mutable std::mutex m_lock;
  mutable std::condition_variable m_changed;
  std::shared_ptr<EventLoopBackend> m_event_loop;
  std::vector<Download> m_downloads;
  std::vector<DoneIdReport> m_done_reports;
  std::set<size_t> m_steps_done;  // indices into the script's restore steps
};

}  // namespace testserver
