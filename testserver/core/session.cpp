/*
 * Serves one accepted connection. run opens the channel, then reads requests and passes each to
 * serveOne until a read fails, serveOne ends, or the gate reports a stop; afterwards it shuts the
 * socket down. serveOne logs the request and finds the script's rule for it. It then applies the
 * rule's keep-alives, delay, hold and drop, runs the action's handler, and merges the rule's
 * overrides into the answer. The answer goes out whole, dripped or truncated. What follows depends
 * on a TLS upgrade or on the "alive" the sent answer grants, which also sets the next read
 * time-out.
 */
#include "testserver/core/session.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

#include "common/log/logger.h"
#include "common/stream/memory_port.h"
#include "testserver/core/server_log.h"

namespace testserver {
namespace {

// Longer grants are cut to this (a day): the channel's time-out is counted in milliseconds.
constexpr uint32_t kMaxAliveSeconds = 86400;

// The error an encrypt_channel gets from a server without a certificate.
constexpr unsigned kNoTlsErrorCode = 1;

// The "alive" seconds an answer grants, as the agent reads it: an integer's low 32 bits.
uint32_t aliveSeconds(const PObject& answer) {
  // A missing or non-integer "alive" counts as 0, which ends the connection after this answer.
  const PObject& alive = answer["alive"];
  return alive.isInteger() ? static_cast<uint32_t>(alive.asInteger()) : 0;
}

// Adds "pad": buffers of zeros that hold `bytes` in all.
void pad(PObject& answer, uint32_t bytes) {
  PObject::buffer_type piece;
  // All pieces share one buffer of at most kPadPieceBytes; only each copy's length differs.
  piece.realloc_data(std::min(bytes, Script::kPadPieceBytes));
  piece.data_length = piece.data_cap;
  PObject& list = answer["pad"];
  // Makes "pad" an array even when `bytes` is 0, in which case the loop adds nothing.
  list.asArray();
  // `left` shrinks by each piece's length, and the last piece is cut to what remains, so the
  // pieces sum to exactly `bytes`. For example, 2.5 pieces' worth gives two full pieces and one
  // half piece.
  for (uint32_t left = bytes; left > 0; left -= piece.data_length) {
    piece.data_length = std::min(left, piece.data_cap);
    list.asArray().emplace_back(piece);
  }
}

}  // namespace

Session::Session(ServerState& state, uint64_t id, int fd)
    : m_state(state), m_id(id), m_fd(fd), m_channel(state.settings.cert_file, state.settings.key_file) {}

void Session::run() {
  if (m_channel.Open(m_fd, true) != 0) {
    Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Connection %llu: cannot open a channel\n",
                   TESTSERVER_SRC, static_cast<unsigned long long>(m_id));
    return;
  }
  // From here the channel owns the descriptor, so close() goes through it rather than calling
  // ::close.
  m_opened = true;
  m_channel.SetTimeout(m_state.settings.idle_timeout_seconds);
  try {
    // The stop is checked only between requests; a blocked Recv ends through the time-out or
    // through a shutdown of the descriptor from another thread.
    while (!m_state.gate.stopped()) {
      PObject request;
      if (m_stream.Recv(m_channel, request) < 0) {
        Logger::LogMsg(Logger::L_DEBUG, kLogComponent, "[DEBUG] %s (%d): Connection %llu: no further request\n",
                       TESTSERVER_SRC, static_cast<unsigned long long>(m_id));
        break;
      }
      if (serveOne(request) == Step::kEnd) break;
    }
  } catch (const std::exception& e) {
    Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Connection %llu: %s\n", TESTSERVER_SRC,
                   static_cast<unsigned long long>(m_id), e.what());
  }
  // Whatever the stream still holds would otherwise be flushed at close against a peer that
  // may not read, for a whole time-out.
  ::shutdown(m_fd, SHUT_RDWR);
}

void Session::close() {
  if (m_opened) {
    m_channel.Close();
  } else if (!m_closed) {
    ::close(m_fd);
  }
  m_closed = true;
}

Session::Step Session::serveOne(const PObject& request) {
  // Every request is logged before its rule applies, even one the rule then drops.
  m_state.log.add(m_id, m_tls, request);
  const std::string action = request["action"].asString();
  const std::shared_ptr<const Script> script = m_state.script();
  // The use counts behind takeRuleUse live in ServerState, shared by every connection of the
  // server.
  const ActionRule rule = script->ruleFor(action, request["subaction"].asString(),
                                          [this](const std::string& name, uint32_t times) {
                                            return m_state.takeRuleUse(name, times);
                                          });
  Logger::LogMsg(Logger::L_DEBUG, kLogComponent, "[DEBUG] %s (%d): Connection %llu: request '%s'\n",
                 TESTSERVER_SRC, static_cast<unsigned long long>(m_id), action.c_str());

  // The rule's effects come in this order: keep-alives, delay, hold, then drop. So a dropped
  // request still gets its keep-alives and delay first, and any failed wait ends the connection.
  if (!sendKeepAlives(rule.keep_alive.value_or(0), rule.keep_alive_interval_ms.value_or(0))) return Step::kEnd;
  if (rule.delay_ms && !m_state.gate.sleep(*rule.delay_ms)) return Step::kEnd;
  if (rule.hold.value_or(false) &&
      m_state.gate.hold(action, [this] { return peerGone(); }) != HoldGate::Outcome::kReleased) {
    return Step::kEnd;
  }
  if (rule.drop.value_or(false)) return Step::kEnd;

  PObject answer;
  answer.asMap();
  ActionContext ctx{request, answer, m_channel, m_stream, *script, m_id, m_tls};
  ctx.rule = &rule;
  ctx.log = &m_state.log;
  ctx.gate = &m_state.gate;
  ctx.peer_gone = [this] { return peerGone(); };
  // An action without a handler answers with only what the rule adds.
  HandlerResult result = HandlerResult::kAnswer;
  if (ActionHandler handler = m_state.actions.find(action)) result = handler(ctx);
  if (result == HandlerResult::kClose) return Step::kEnd;

  if (result == HandlerResult::kAnswer) {
    if (rule.answer) {
      // Rule members replace those the handler set, key by key.
      for (const auto& [key, member] : rule.answer->asMap()) answer[key] = member;
    }
    // Set before rule.error, so a scripted error replaces this one.
    if (ctx.upgrade_to_tls && m_state.settings.cert_file.empty()) {
      answer["error"]["code"] = kNoTlsErrorCode;
      answer["error"]["reason"] = "this server has no certificate";
    }
    if (rule.error) answer["error"] = *rule.error;
    if (rule.alive) answer["alive"] = *rule.alive;
    if (rule.pad_bytes) pad(answer, *rule.pad_bytes);
    // Half the encoded answer is sent, then the connection ends.
    if (rule.truncate.value_or(false)) {
      sendTruncated(answer);
      return Step::kEnd;
    }
    if (rule.drip_ms) {
      if (!sendDripped(answer, *rule.drip_ms)) return Step::kEnd;
    } else if (m_stream.Send(m_channel, answer) < 0) {
      return Step::kEnd;
    }
  }

  const PObject& sent = answer;
  // The upgrade happens only if the answer carried no "error", which rules it out on a server
  // without a certificate; the TLS side then gets a fresh idle time-out.
  if (ctx.upgrade_to_tls && !sent.hasMember("error")) {
    if (m_channel.ConvertToSSLChannel(true) != 0) {
      Logger::LogMsg(Logger::L_WARNING, kLogComponent, "[WARNING] %s (%d): Connection %llu: TLS handshake failed\n",
                     TESTSERVER_SRC, static_cast<unsigned long long>(m_id));
      return Step::kEnd;
    }
    m_tls = true;
    m_channel.SetTimeout(m_state.settings.idle_timeout_seconds);
    // After an upgrade the connection continues whatever "alive" said.
    return Step::kContinue;
  }
  const uint32_t alive = aliveSeconds(sent);
  if (alive == 0) return Step::kEnd;
  // For example, "alive" 100000 is cut to 86400, and with the default grace of 2 the time-out
  // becomes 86402 seconds.
  m_channel.SetTimeout(std::min(alive, kMaxAliveSeconds) + m_state.settings.alive_grace_seconds);
  return Step::kContinue;
}

bool Session::sendKeepAlives(uint32_t count, uint32_t interval_ms) {
  PObject keep_alive;
  keep_alive["type"] = "keep_alive";
  for (uint32_t i = 0; i < count; ++i) {
    // The pause comes before each keep-alive, including the first.
    if (interval_ms > 0 && !m_state.gate.sleep(interval_ms)) return false;
    if (m_stream.Send(m_channel, keep_alive) < 0) return false;
  }
  return true;
}

bool Session::sendTruncated(const PObject& answer) {
  MemoryPort port;
  if (m_stream.Send(port, answer) < 0) return false;
  const std::string& bytes = port.output();
  // For example, a 101-byte encoding sends 50 bytes.
  const size_t cut = bytes.size() / 2;
  return m_channel.Write(bytes.data(), cut) == 0 && m_channel.FlushWrite(0) == 0;
}

bool Session::sendDripped(const PObject& answer, uint32_t pause_ms) {
  MemoryPort port;
  if (m_stream.Send(port, answer) < 0) return false;
  for (const char byte : port.output()) {
    // The pause comes before each byte, including the first; a stop or a departed peer ends the
    // drip between bytes.
    if (!m_state.gate.sleep(pause_ms) || peerGone()) return false;
    if (m_channel.Write(&byte, 1) != 0 || m_channel.FlushWrite(0) != 0) return false;
  }
  return true;
}

bool Session::peerGone() const {
  // A zero time-out makes poll only look. POLLRDHUP reports that the peer shut its writing side; a
  // poll result of 0 or an error does not count as gone.
  pollfd p{m_fd, POLLRDHUP, 0};
  if (::poll(&p, 1, 0) <= 0) return false;
  return (p.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
}

}  // namespace testserver
