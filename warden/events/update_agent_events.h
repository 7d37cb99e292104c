#pragma once

#include <string>

// The "update_agent" events. "start" comes from a heartbeat or token-login answer that says the
// agent is too old (unique: one at a time) or from a server event (not unique); "finish" tells
// the server that a failed attempt is over (not unique).
constexpr char kUpdateAgentAction[] = "update_agent";
constexpr char kUpdateAgentStart[] = "start";
constexpr char kUpdateAgentFinish[] = "finish";
// A local start's parameter, the queue's seq of the heartbeat loop's event: that loop ended to
// leave its worker to this attempt and is queued again when the attempt is over (and its event
// gone, so the queue does not refuse the new one beside it).
constexpr char kUpdateAgentResumeHeartbeat[] = "resume_heartbeat";

// Queues a local "update_agent" event with {"subaction": subaction}, due at once and with the
// retry flag, and wakes an event worker. True when the queue accepted it; a queue holding a
// unique "update_agent" event (waiting or being handled) refuses every other one.
bool queueUpdateAgentEvent(const std::string& subaction, bool unique);
