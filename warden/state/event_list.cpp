/*
 * Keeps one mutex-guarded queue of events in two lists: pending_ holds what waits to be handed
 * out, and in_process_ holds what a worker has popped. push drops server ids already known,
 * refuses a second event of a unique action and merges mergeable events into an existing one. pop
 * moves the first due event across, retry moves it back with a growing delay, and finish removes
 * it and records its server ids as done. removeDoneIds, beginPull and endPull keep acknowledged
 * ids from being queued again while a pull is in flight.
 */
#include "warden/state/event_list.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "warden/log/log.h"
#include "warden/state/worker_signals.h"

namespace {

constexpr const char kComponent[] = "default_component";

template <typename List>
typename List::iterator findSeq(List& list, uint64_t seq) {
  return std::find_if(list.begin(), list.end(), [seq](const Event& e) { return e.seq == seq; });
}

}  // namespace

// The defaults are the system clock and random jitter; setClock and setJitter replace them under
// the lock.
EventList::EventList() : clock_(systemCalendarSeconds), jitter_(growing_wait::randomJitter) {}

EventList& EventList::getInstance() {
  static EventList instance;
  return instance;
}

void EventList::setClock(CalendarClock clock) {
  std::lock_guard<std::mutex> guard(lock_);
  clock_ = std::move(clock);
}

void EventList::setJitter(growing_wait::Jitter jitter) {
  std::lock_guard<std::mutex> guard(lock_);
  jitter_ = std::move(jitter);
}

// The clock is cut to 32 bits to match not_before; a clock answer of -1 becomes 4294967295.
uint32_t EventList::nowLocked() const { return static_cast<uint32_t>(clock_()); }

// Strictly after: an event with not_before 100 is due from second 101 on, not at 100.
bool EventList::isDueLocked(const Event& event, uint32_t now) const {
  return event.not_before == 0 || event.not_before < now;
}

// Both lists are searched, so an event counts as present from its queueing until finish removes
// it.
bool EventList::containsLocked(uint64_t seq) const {
  auto same = [seq](const Event& e) { return e.seq == seq; };
  return std::any_of(pending_.begin(), pending_.end(), same) ||
         std::any_of(in_process_.begin(), in_process_.end(), same);
}

void EventList::push(Event& event) {
  bool duplicate_unique = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // A server id already known, or acknowledged while a pull runs, is dropped, so a pull that
    // returns it again cannot queue it twice.
    if (event.event_id != 0 &&
        (seen_ids_.count(event.event_id) != 0 || acknowledged_during_pull_.count(event.event_id) != 0)) {
      return;
    }
    // Only an existing unique event blocks; a non-unique event never blocks a new unique one of
    // the same action.
    auto blocks = [&event](const Event& e) { return e.unique && e.action == event.action; };
    duplicate_unique = std::any_of(pending_.begin(), pending_.end(), blocks) ||
                       std::any_of(in_process_.begin(), in_process_.end(), blocks);
    if (!duplicate_unique) {
      // A joined event takes the seq of the one it joined, so the caller's seq names the event
      // that carries it; only a newly queued event gets a fresh seq.
      if (!joinLocked(event)) {
        event.seq = next_seq_++;
        pending_.push_back(event);
      }
      // Joined server events are counted and remembered too, so their ids are refused afterwards
      // like queued ones.
      if (event.event_id != 0) {
        ++server_events_accepted_;
        max_event_id_ = std::max(max_event_id_, event.event_id);
        seen_ids_.insert(event.event_id);
      }
    }
  }
  // Logged once the lock is released.
  if (duplicate_unique) {
    WLOG_DEBUG(kComponent, "Event (%s) has already existed\n", event.action.c_str());
  }
}

bool EventList::joinLocked(Event& event) {
  if (!event.merge) return false;
  // A waiting event is preferred; only when none waits does an in-process one take the join, with
  // again set so that finish hands it out once more.
  auto joins = [&event](const Event& e) { return e.merge && e.action == event.action; };
  auto it = std::find_if(pending_.begin(), pending_.end(), joins);
  if (it == pending_.end()) {
    it = std::find_if(in_process_.begin(), in_process_.end(), joins);
    if (it == in_process_.end()) return false;
    it->again = true;
  }
  // A local event (id 0) joins without leaving an id to acknowledge.
  if (event.event_id != 0) it->joined_ids.push_back(event.event_id);
  event.seq = it->seq;
  return true;
}

bool EventList::pop(Event& out) {
  std::lock_guard<std::mutex> guard(lock_);
  const uint32_t now = nowLocked();
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [this, now](const Event& e) { return isDueLocked(e, now); });
  if (it == pending_.end()) return false;
  // The copy handed out carries not_before 0, whatever delay it waited under.
  it->not_before = 0;
  // splice moves the node itself, so the event keeps its seq and joined ids; out is a copy of it.
  in_process_.splice(in_process_.end(), pending_, it);
  out = in_process_.back();
  return true;
}

bool EventList::hasDueEvent() const {
  std::lock_guard<std::mutex> guard(lock_);
  const uint32_t now = nowLocked();
  return std::any_of(pending_.begin(), pending_.end(),
                     [this, now](const Event& e) { return isDueLocked(e, now); });
}

void EventList::retry(uint64_t seq) {
  std::lock_guard<std::mutex> guard(lock_);
  auto it = findSeq(in_process_, seq);
  if (it == in_process_.end()) return;
  // The next handling sees whatever those that joined announced.
  it->again = false;
  // growing_wait::after is never given more than kCountedFailures.
  if (it->failures < kCountedFailures) ++it->failures;
  const std::chrono::milliseconds wait =
      growing_wait::after(std::chrono::seconds(kRetryDelaySeconds), it->failures, jitter_());
  // The queue keeps whole seconds.
  const auto seconds = std::chrono::round<std::chrono::seconds>(wait);
  // Example: a wait of 2.6 s rounds to 3 s, so an event retried at second 100 gets not_before 103
  // and is due from 104.
  it->not_before = nowLocked() + static_cast<uint32_t>(seconds.count());
  // It goes to the end of pending_, behind every event already waiting.
  pending_.splice(pending_.end(), in_process_, it);
}

void EventList::finish(uint64_t seq) {
  std::list<Event> removed;  // destroyed after the lock is released
  std::lock_guard<std::mutex> guard(lock_);
  std::list<Event>* owner = &pending_;
  auto it = findSeq(pending_, seq);
  if (it == pending_.end()) {
    owner = &in_process_;
    it = findSeq(in_process_, seq);
    if (it == in_process_.end()) return;
  }
  // Only an in-process event takes this path; a pending one is removed as usual.
  if (it->again && owner == &in_process_) {
    // Joined while handled: once more, at once, as a fresh event.
    it->again = false;
    it->failures = 0;
    it->not_before = 0;
    pending_.splice(pending_.end(), in_process_, it);
    return;
  }
  bool done = false;
  // The insert runs for every id, and done turns true only when some id is new, so a second finish
  // of the same ids sends no signal.
  for (uint64_t id : it->joined_ids) done = done_ids_.insert(id).second || done;
  if (it->event_id != 0) done = done_ids_.insert(it->event_id).second || done;
  if (done) WorkerSignals::getInstance().notifyEventDone();
  // The node moves into removed, so the event and its params are destroyed outside the lock.
  removed.splice(removed.end(), *owner, it);
}

void EventList::removeDoneIds(const std::set<uint64_t>& ids) {
  std::lock_guard<std::mutex> guard(lock_);
  for (uint64_t id : ids) {
    seen_ids_.erase(id);
    done_ids_.erase(id);
    // Erasing from seen_ids_ would let a pull that fetched the id before it was acknowledged queue
    // it again, so while a pull runs the id is also held in acknowledged_during_pull_.
    if (pulls_in_flight_ > 0) acknowledged_during_pull_.insert(id);
  }
}

void EventList::beginPull() {
  std::lock_guard<std::mutex> guard(lock_);
  ++pulls_in_flight_;
}

void EventList::endPull() {
  std::lock_guard<std::mutex> guard(lock_);
  // Overlapping pulls are counted; the set is dropped only when the last one ends, and an extra
  // endPull leaves the count at 0.
  if (pulls_in_flight_ > 0) --pulls_in_flight_;
  if (pulls_in_flight_ == 0) acknowledged_during_pull_.clear();
}

void EventList::clear() {
  std::list<Event> pending;
  std::list<Event> in_process;
  std::lock_guard<std::mutex> guard(lock_);
  // The events are swapped out to be destroyed after the lock is released; max_event_id_ and
  // server_events_accepted_ are kept.
  pending.swap(pending_);
  in_process.swap(in_process_);
  seen_ids_.clear();
  done_ids_.clear();
  acknowledged_during_pull_.clear();
}

uint64_t EventList::getLastEventId() const {
  std::lock_guard<std::mutex> guard(lock_);
  return max_event_id_;
}

std::set<uint64_t> EventList::getDoneIds() const {
  std::lock_guard<std::mutex> guard(lock_);
  return done_ids_;
}

void EventList::waitUntilGone(uint64_t seq) const {
  // seq 0 means never queued, so there is nothing to wait for.
  if (seq == 0) return;
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      if (!containsLocked(seq)) return;
    }
    // The lock is not held while sleeping; the call returns only once neither list holds seq.
    std::this_thread::sleep_for(std::chrono::milliseconds(kWaitPollMilliseconds));
  }
}

uint64_t EventList::serverEventsAccepted() const {
  std::lock_guard<std::mutex> guard(lock_);
  return server_events_accepted_;
}

size_t EventList::pendingCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return pending_.size();
}

size_t EventList::inProcessCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return in_process_.size();
}
