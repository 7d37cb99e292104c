/*
 * Runs the server: start() checks the options, opens the listener and starts one accept thread,
 * which gives each accepted descriptor a Slot with its own Session and thread. The slot list is
 * the state shared by the accept thread, the connection threads and stop(), and m_slots_lock
 * guards it together with each slot's closing flag. A connection thread marks its slot done when
 * it ends, and the accept thread reaps done slots before each new accept, so finished connections
 * stop counting against max_connections. stop() ends the accept thread first, then shuts down the
 * open sockets and joins every connection thread.
 */
#include "testserver/core/test_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "common/log/logger.h"
#include "testserver/core/server_channel.h"
#include "testserver/core/server_log.h"
#include "testserver/core/session.h"

namespace testserver {

// Held in m_slots behind a unique_ptr, so its address stays fixed while its own thread holds a
// reference to it; done is atomic because serve() sets it outside the lock while others read it.
struct TestServer::Slot {
  uint64_t id = 0;
  std::unique_ptr<Session> session;
  std::thread thread;
  bool closing = false;  // under m_slots_lock: the descriptor may be closed from now on
  std::atomic<bool> done{false};
};

TestServer::TestServer() : TestServer(Options()) {}

TestServer::TestServer(Options options)
    : m_options(std::move(options)), m_backends(ServerBackends::make(m_options.store_dir)) {
  addBuiltinActions(m_state.actions);
  m_backends.addTo(m_state.actions);
}

void TestServer::useEventLoop(std::shared_ptr<EventLoopBackend> backend) {
  m_backends.useEventLoop(std::move(backend), m_state.actions);
}

TestServer::~TestServer() { stop(); }

int TestServer::start() {
  // After stop() m_started is false again, so m_stopped is what keeps start() from opening the
  // listener a second time.
  if (m_started || m_stopped) {
    m_error = "the server was started before";
    return -1;
  }
  // Both paths must be set or both empty: a cert_file with an empty key_file compares false !=
  // true and is refused.
  if (m_options.cert_file.empty() != m_options.key_file.empty()) {
    m_error = "a certificate needs its key and a key its certificate";
    return -1;
  }
  if (!m_options.cert_file.empty() && !ServerChannel::CanLoad(m_options.cert_file, m_options.key_file)) {
    m_error = "cannot load the certificate " + m_options.cert_file + " with the key " + m_options.key_file;
    return -1;
  }
  // openFile fills m_error itself when it fails.
  if (!m_options.request_log_file.empty() && !m_state.log.openFile(m_options.request_log_file, m_error)) return -1;
  m_state.settings.cert_file = m_options.cert_file;
  m_state.settings.key_file = m_options.key_file;
  m_state.settings.idle_timeout_seconds = m_options.idle_timeout_seconds;
  // Every failure above returns with m_started still false, so stop() and the destructor do
  // nothing for a server that never listened.
  if (m_listener.open(m_options.address, m_options.port, m_error) != 0) return -1;
  m_started = true;
  m_accept_thread = std::thread([this] { acceptLoop(); });
  Logger::LogMsg(Logger::L_INFO, kLogComponent, "[INFO] %s (%d): Listening on %s port %u\n", TESTSERVER_SRC,
                 m_options.address.c_str(), static_cast<unsigned>(port()));
  return 0;
}

void TestServer::stop() {
  if (!m_started) return;
  // The gate is stopped first so held requests wake, and wake() lets the blocked accept return;
  // the join must come before the slot list is walked, because the accept thread is the only one
  // that adds or reaps slots.
  m_state.gate.stop();
  m_listener.wake();
  if (m_accept_thread.joinable()) m_accept_thread.join();
  {
    // Wakes every connection blocked in a read or write; their threads then close them.
    std::lock_guard<std::mutex> guard(m_slots_lock);
    for (const auto& slot : m_slots) {
      if (!slot->closing) ::shutdown(slot->session->fd(), SHUT_RDWR);
    }
  }
  // Walked without the lock: with the accept thread joined nothing else changes the list, and
  // holding the lock while joining would block each serve() that needs it to set closing.
  for (const auto& slot : m_slots) {
    if (slot->thread.joinable()) slot->thread.join();
  }
  {
    std::lock_guard<std::mutex> guard(m_slots_lock);
    m_slots.clear();
  }
  m_listener.close();
  m_state.log.closeFile();
  m_started = false;
  m_stopped = true;
}

void TestServer::setScript(const Script& script) { m_state.setScript(std::make_shared<Script>(script)); }

Script TestServer::script() const { return *m_state.script(); }

// Copy-on-write: the current script is copied, changed and swapped in under script_lock, so a
// Script object already handed out is never modified.
void TestServer::setAction(const std::string& action, const ActionRule& rule) {
  std::lock_guard<std::mutex> guard(m_state.script_lock);
  auto next = std::make_shared<Script>(*m_state.current_script);
  next->actions[action] = rule;
  m_state.current_script = std::move(next);
}

// Same copy and swap as setAction; erasing an action that has no rule swaps in an equal copy.
void TestServer::clearAction(const std::string& action) {
  std::lock_guard<std::mutex> guard(m_state.script_lock);
  auto next = std::make_shared<Script>(*m_state.current_script);
  next->actions.erase(action);
  m_state.current_script = std::move(next);
}

void TestServer::addHandler(const std::string& action, ActionHandler handler) {
  m_state.actions.add(action, std::move(handler));
}

// Slots whose thread has ended but that reap() has not yet removed are done, so they are not
// counted.
size_t TestServer::activeConnections() const {
  std::lock_guard<std::mutex> guard(m_slots_lock);
  size_t active = 0;
  for (const auto& slot : m_slots) active += slot->done ? 0 : 1;
  return active;
}

void TestServer::acceptLoop() {
  for (;;) {
    bool fatal = false;
    // Any negative descriptor ends the loop; only one reported as fatal is logged.
    const int fd = m_listener.accept(fatal);
    if (fd < 0) {
      if (fatal) {
        Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): The listener failed\n", TESTSERVER_SRC);
      }
      return;
    }
    // Answers go out in several small writes (keep-alive maps, TLS records); waiting for
    // the peer's acknowledgement between them would add its delay to every exchange.
    const int on = 1;
    (void)::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    // Reaped before the limit check, so connections that already ended free their room for this
    // one.
    reap();
    std::lock_guard<std::mutex> guard(m_slots_lock);
    // Counted under the lock, so a test that sees the count also sees the connection active.
    m_accepts.fetch_add(1);
    // Rejected connections were already counted in m_accepts; with the default limit of 64, a 65th
    // open connection is closed at once.
    if (m_slots.size() >= m_options.max_connections) {
      Logger::LogMsg(Logger::L_WARNING, kLogComponent, "[WARNING] %s (%d): Too many connections, closing a new one\n",
                     TESTSERVER_SRC);
      ::close(fd);
      continue;
    }
    auto slot = std::make_unique<Slot>();
    slot->id = ++m_next_id;
    slot->session = std::make_unique<Session>(m_state, slot->id, fd);
    // The thread gets its slot before the slot is in the list; serve() cannot take m_slots_lock
    // until this iteration releases it, by which time the slot has been pushed.
    Slot& placed = *slot;
    try {
      placed.thread = std::thread([this, &placed] { serve(placed); });
    } catch (const std::system_error& e) {
      Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Cannot start a connection thread: %s\n",
                     TESTSERVER_SRC, e.what());
      // With no thread, the session's descriptor is closed here and the slot is destroyed at
      // continue without entering the list.
      placed.session->close();
      continue;
    }
    m_slots.push_back(std::move(slot));
  }
}

void TestServer::serve(Slot& slot) {
  slot.session->run();
  {
    // From here stop() leaves the descriptor alone, so its number can be reused safely;
    // the close itself (which may linger) runs outside the lock.
    std::lock_guard<std::mutex> guard(m_slots_lock);
    slot.closing = true;
  }
  slot.session->close();
  // Set last, so reap() only joins a thread that is already returning.
  slot.done = true;
}

void TestServer::reap() {
  std::list<std::unique_ptr<Slot>> finished;
  {
    std::lock_guard<std::mutex> guard(m_slots_lock);
    for (auto it = m_slots.begin(); it != m_slots.end();) {
      if ((*it)->done) {
        // it++ advances past the node before splice moves that node, unchanged and uncopied, into
        // finished.
        finished.splice(finished.end(), m_slots, it++);
      } else {
        ++it;
      }
    }
  }
  // Joined outside the lock, so activeConnections() and stop() never wait on a thread's exit.
  for (const auto& slot : finished) slot->thread.join();
}

}  // namespace testserver
