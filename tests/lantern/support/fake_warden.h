#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/value/pobject.h"

class IPCListener;
class ShareMemory;

namespace lanterntest {

// A stand-in for warden's loopback side, over real sockets and shared memory: it publishes its
// port in a shared-memory block of a private name (shmName(); point HARBRIX_SHM_NAME at it),
// accepts connections on 127.0.0.1 and, on a thread per connection as warden serves each on its
// own, reads one request, records it and answers as scripted for its action: a client that
// connects and sends nothing, or a held answer, keeps no other client waiting. Not copyable;
// its threads serve connections until destruction, which cuts off exchanges still running.
class FakeWarden {
 public:
  // What to do with requests of one action.
  struct Script {
    PObject answer;    // written back (an empty map unless set)
    int delay_ms = 0;  // wait before answering
    bool drop = false;  // close the connection without an answer
  };

  FakeWarden();
  ~FakeWarden();
  FakeWarden(const FakeWarden&) = delete;
  FakeWarden& operator=(const FakeWarden&) = delete;

  const std::string& shmName() const { return m_shm_name; }
  int port() const { return m_port.load(); }

  void script(const std::string& action, Script script);
  // Requests of `action` are recorded as they come, and their answers wait until release() (or
  // the fake's end): a test can then look at what a waiting program shows.
  void hold(const std::string& action);
  void release(const std::string& action);
  // Stops listening; the shared memory keeps the old port, so connections are refused.
  void refuse();
  // Listens on a new port and publishes it. The new port.
  int movePort();
  // Removes the shared-memory block, as a stopped warden does.
  void removeSharedMemory();

  std::vector<PObject> requests() const;
  // Waits until at least `count` requests arrived; false after `limit` (a guard against hangs).
  bool waitForRequests(size_t count, std::chrono::milliseconds limit) const;

  // Writes `text` as the service-status file in `data_dir` (made when missing).
  static void writeServiceStatus(const std::string& data_dir, const std::string& text);

 private:
  enum class Command { kNone, kRefuse, kMove };

  // One accepted connection on a thread of its own; `done` is raised when it has finished.
  struct Connection {
    std::thread thread;
    std::atomic<bool> done{false};
  };

  void serve();
  // Joins the connections that have finished; with `all`, every one (after the stop).
  void reap(bool all);
  void serveOne(int socket);
  void runCommand();
  Script scriptFor(const std::string& action) const;

  std::string m_shm_name;
  std::unique_ptr<ShareMemory> m_memory;
  std::unique_ptr<IPCListener> m_listener;  // used by the serving thread only, after start
  std::atomic<int> m_port{-1};
  std::atomic<bool> m_stop{false};
  int m_abort = 0;  // raised at destruction; the exchanges still running watch it

  mutable std::mutex m_mutex;  // guards the fields below
  mutable std::condition_variable m_changed;
  std::map<std::string, Script> m_scripts;
  std::set<std::string> m_held;
  std::vector<PObject> m_requests;
  Command m_command = Command::kNone;

  std::vector<std::unique_ptr<Connection>> m_connections;  // the serving thread's only
  std::thread m_thread;
};

}  // namespace lanterntest
