#pragma once

#include <cstdint>
#include <string>

#include "common/value/pobject.h"

// One queued event; copied by value into and out of the queue.
struct Event {
  uint64_t seq = 0;          // given by the queue on acceptance; 0 = never queued
  uint64_t event_id = 0;     // the server's event id; 0 for a local event
  bool retry = true;         // a failed handling puts the event back in the queue
  uint32_t not_before = 0;   // calendar seconds before which it is not handed out; 0 = at once
  std::string action;        // selects the handler
  bool unique = false;       // while it waits or is handled, new events of its action are refused
  uint32_t failures = 0;     // failed handlings so far; each retry waits longer
  PObject params;            // the action's parameters (a map)
};
