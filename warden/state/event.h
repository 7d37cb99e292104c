#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/value/pobject.h"

// One queued event; copied by value into and out of the queue.
struct Event {
  uint64_t seq = 0;          // given by the queue on acceptance; 0 = never queued
  uint64_t event_id = 0;     // the server's event id; 0 for a local event
  bool retry = true;         // a failed handling puts the event back in the queue
  uint32_t not_before = 0;   // calendar seconds before which it is not handed out; 0 = at once
  std::string action;        // selects the handler
  bool unique = false;       // while it waits or is handled, new events of its action are refused
  // While it waits or is handled, new merging events of its action join it instead of queueing:
  // one that waits takes them as they are; one that is handled is handed out once more after it
  // succeeds, since what they announce may have come after it began. Their server ids are done
  // when it is.
  bool merge = false;
  std::vector<uint64_t> joined_ids;  // server ids of the events that joined it
  bool again = false;                // joined while handled: handed out once more on success
  uint32_t failures = 0;     // failed handlings so far; each retry waits longer
  PObject params;            // the action's parameters (a map)
};
