#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "testserver/core/action_table.h"
#include "testserver/core/backup_backend.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/image_store.h"
#include "testserver/core/listener.h"
#include "testserver/core/restore_backend.h"
#include "testserver/core/request_log.h"
#include "testserver/core/script.h"
#include "testserver/core/server_backends.h"
#include "testserver/core/server_state.h"

namespace testserver {

// A backup server that speaks the agent's protocol, run inside the test's own process:
//
//   TestServer server;                       // 127.0.0.1, a port the system picks
//   server.setAction("heart_beat", rule);    // any time, also while running
//   ASSERT_EQ(server.start(), 0);
//   ... connect to 127.0.0.1:server.port() ...
//   server.requests();                       // what arrived
//   server.stop();                           // also done by the destructor
//
// Each connection gets its own thread (at most Options::max_connections at a time; more are
// accepted and closed at once). See Script and ActionRule for what a request gets.
class TestServer {
 public:
  struct Options {
    std::string address = "127.0.0.1";  // numeric IPv4 or IPv6
    uint16_t port = 0;                  // 0: the system picks; port() tells
    std::string cert_file;              // PEM chain and key for the TLS after encrypt_channel
    std::string key_file;
    std::string request_log_file;       // one JSON line per request, secrets masked
    size_t max_connections = 64;
    uint32_t idle_timeout_seconds = 60;
    // Where backup images are kept (<task uuid>/<version>/<N>.img); empty: uploads are
    // checked and counted, not stored.
    std::string store_dir;
  };

  TestServer();
  explicit TestServer(Options options);
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  // Listens and serves until stop(). 0, or -1 with lastError() (address in use, a
  // certificate that does not load, a log file that cannot be opened, started twice).
  int start();
  // Stops accepting, ends every connection and waiting request, joins every thread.
  void stop();
  uint16_t port() const { return m_listener.port(); }
  const std::string& lastError() const { return m_error; }

  void setScript(const Script& script);
  Script script() const;
  // The action's rule, replacing any it had; clearAction removes it.
  void setAction(const std::string& action, const ActionRule& rule);
  void clearAction(const std::string& action);
  // A handler for an action, replacing the built-in one if any.
  void addHandler(const std::string& action, ActionHandler handler);

  // The state behind the agent's event loop, backups and restores, which tests read and
  // drive. useEventLoop installs a backend of the test's own in place of the server's, and
  // backups and restores use it from then on.
  EventLoopBackend& eventLoop() const { return *m_backends.event_loop; }
  void useEventLoop(std::shared_ptr<EventLoopBackend> backend);
  BackupBackend& backups() const { return *m_backends.backup; }
  RestoreBackend& restores() const { return *m_backends.restore; }
  // Null without Options::store_dir.
  ImageStore* images() const { return m_backends.images.get(); }

  std::vector<RequestRecord> requests() const { return m_state.log.records(); }
  void clearRequests() { m_state.log.clear(); }
  // Requests received over the server's life.
  uint64_t requestCount() const { return m_state.log.total(); }
  bool waitForRequests(uint64_t count, std::chrono::milliseconds timeout) const {
    return m_state.log.waitForTotal(count, timeout);
  }

  // Connections accepted over the server's life; a reused connection is not counted again.
  uint64_t acceptCount() const { return m_accepts.load(); }
  // Connections being served now.
  size_t activeConnections() const;

  // Held requests: release those of one action, or all, held at this moment.
  void release(const std::string& action) { m_state.gate.release(action); }
  void releaseAll() { m_state.gate.releaseAll(); }
  size_t heldCount() const { return m_state.gate.heldCount(); }
  bool waitForHeld(size_t count, std::chrono::milliseconds timeout) const {
    return m_state.gate.waitForHeld(count, timeout);
  }

 private:
  struct Slot;

  void acceptLoop();
  void serve(Slot& slot);
  // Joins the threads of finished connections.
  void reap();

  Options m_options;
  ServerState m_state;
  ServerBackends m_backends;
  Listener m_listener;
  std::string m_error;
  bool m_started = false;
  bool m_stopped = false;  // a server runs once
  std::thread m_accept_thread;
  std::atomic<uint64_t> m_accepts{0};

  mutable std::mutex m_slots_lock;
  std::list<std::unique_ptr<Slot>> m_slots;
  uint64_t m_next_id = 0;
};

}  // namespace testserver
