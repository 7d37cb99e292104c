#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "common/value/pobject.h"

class Channel;
class PStream;

namespace testserver {

struct Script;
struct ActionRule;
class HoldGate;
class RequestLog;

// What a handler sees of one request and what it may change.
struct ActionContext {
  const PObject& request;
  PObject& answer;          // starts as an empty map; the script's rule is laid over it later
  Channel& channel;         // for handlers that exchange further messages on the connection
  PStream& stream;
  const Script& script;     // the script in force when the request arrived
  uint64_t connection_id;
  bool tls;
  // Set by a handler that wants the connection to become a TLS server once an answer
  // without "error" has gone out.
  bool upgrade_to_tls = false;
  // For handlers that exchange further messages: the script's rule for this request (to lay
  // over an answer they send themselves), the log every further message they receive goes
  // to, and the gate whose stop ends their waits. Null only in handlers called by tests.
  const ActionRule* rule = nullptr;
  RequestLog* log = nullptr;
  HoldGate* gate = nullptr;
  // Whether the peer has closed its end; null only in handlers called by tests.
  std::function<bool()> peer_gone{};
};

enum class HandlerResult {
  kAnswer,    // send ctx.answer (after the script's rule)
  kAnswered,  // the handler sent its answer itself and left a copy in ctx.answer, whose
              // "alive" decides whether the connection stays
  kClose,     // close the connection without answering
};

using ActionHandler = std::function<HandlerResult(ActionContext&)>;

// Handlers by action name. An action without one answers {} (plus its script rule).
// New kinds of requests (uploads, restores) add their handler here from their own files;
// addBuiltinActions lists the ones every server has. Thread-safe.
class ActionTable {
 public:
  void add(const std::string& action, ActionHandler handler);
  // A copy of the handler, or an empty function.
  ActionHandler find(const std::string& action) const;

 private:
  mutable std::mutex m_lock;
  std::map<std::string, ActionHandler> m_handlers;
};

// encrypt_channel (TLS after the answer) and query_server_info (cb_id and version).
void addBuiltinActions(ActionTable& table);

}  // namespace testserver
