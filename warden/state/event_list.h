#pragma once

#include <cstdint>
#include <list>
#include <mutex>
#include <set>

#include "warden/state/calendar_clock.h"
#include "warden/state/event.h"
#include "warden/state/growing_wait.h"

// The one queue of everything the agent does on its own initiative or on the server's command.
// It keeps the events that wait (pending) and those a worker handles (in process), hands out
// the first due event, requeues a failed one three seconds later and each further failure of it
// after a longer wait (growing_wait, at most two minutes), and remembers which server event ids it
// has seen and which it has finished.
//
// Every operation holds the queue's own lock for its length only; the only call made under it
// is WorkerSignals::notifyEventDone, which takes no mutex. The clock and the jitter are called
// under the lock.
// The service uses getInstance; tests may make their own queues and give them a clock.
class EventList {
 public:
  // How long a failed event waits before it is due again the first time.
  static constexpr uint32_t kRetryDelaySeconds = 3;
  // The pause between two looks of waitUntilGone.
  static constexpr int kWaitPollMilliseconds = 1000;

  EventList();
  EventList(const EventList&) = delete;
  EventList& operator=(const EventList&) = delete;

  static EventList& getInstance();

  void setClock(CalendarClock clock);
  // Where in their spread the retry waits fall; random unless a test fixes it.
  void setJitter(growing_wait::Jitter jitter);

  // Accepts the event (setting its seq) or refuses it (seq stays 0): a server id already seen,
  // or a pending or in-process event of the same action that is itself unique. A merging event
  // joins a merging one of its action that waits or is handled (its seq is then that one's;
  // see Event::merge). Wakes nobody: the producer calls WorkerSignals::notifyEventQueued
  // afterwards.
  void push(Event& event);
  // The first pending event whose not_before is 0 or strictly before now, moved to in-process
  // and copied out with not_before 0; false when none is due. Events that are not due do not
  // hold back due ones behind them.
  bool pop(Event& out);
  // Whether pop would hand out an event now.
  bool hasDueEvent() const;
  // Puts the in-process event back at the end of the queue, due after its growing wait from
  // now: kRetryDelaySeconds after its first failure, 1.6 times longer after each further one
  // (spread by the jitter, at most two minutes), in whole seconds.
  void retry(uint64_t seq);
  // Drops the event (pending first, then in process); a server event's id, and those of the
  // events that joined it, become done and the done-event reporter is woken. An in-process event
  // that others joined meanwhile is queued again instead, due at once.
  void finish(uint64_t seq);
  // Forgets the ids in both the seen and the done set (after the server acknowledged them).
  void removeDoneIds(const std::set<uint64_t>& ids);
  // A pull of the server's event list is in flight from beginPull to endPull. Its answer may
  // have been made before the server took a done report that was acknowledged meanwhile, and so
  // still list those events: ids acknowledged while a pull is in flight stay refused until no
  // pull is in flight any more. Each beginPull is matched by one endPull.
  void beginPull();
  void endPull();
  // Empties both lists and both sets; the next seq and the highest event id stay.
  void clear();
  uint64_t getLastEventId() const;
  std::set<uint64_t> getDoneIds() const;
  // Returns once no pending or in-process event has that seq, looking once a second without
  // the lock; no time limit. A seq of 0 returns at once.
  void waitUntilGone(uint64_t seq) const;

  // Server events accepted so far (refused ones not counted); only ever rises.
  uint64_t serverEventsAccepted() const;

  // Events waiting and in process; for tests and diagnostics.
  size_t pendingCount() const;
  size_t inProcessCount() const;

 private:
  // Far past the failures that reach the longest wait; an event's count stops there.
  static constexpr uint32_t kCountedFailures = 100;

  uint32_t nowLocked() const;
  // Joins a merging event to one of its action that waits or is handled; false when none does.
  bool joinLocked(Event& event);
  bool isDueLocked(const Event& event, uint32_t now) const;
  bool containsLocked(uint64_t seq) const;

  mutable std::mutex lock_;
  CalendarClock clock_;
  growing_wait::Jitter jitter_;
  uint64_t server_events_accepted_ = 0;
  uint64_t max_event_id_ = 0;
  uint64_t next_seq_ = 1;
  std::list<Event> pending_;
  std::list<Event> in_process_;
  std::set<uint64_t> seen_ids_;
  std::set<uint64_t> done_ids_;
  int pulls_in_flight_ = 0;
  std::set<uint64_t> acknowledged_during_pull_;
};
