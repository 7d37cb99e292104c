/*
 * Runs a loopback server that imitates warden for tests. The constructor binds a listener on a
 * free port, publishes it in a shared-memory block under a name unique to the process and
 * instance, and starts one serving thread. That thread accepts connections and gives each its own
 * thread, which reads one request, records it, waits while its action is held and then answers by
 * the script; finished threads are joined along the way. Tests talk to it through one mutex and
 * condition variable: scripts, holds, recorded requests, and the refuse and move commands, which
 * the serving thread carries out between accepts while the caller blocks.
 */
#include "tests/lantern/support/fake_warden.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "common/ipc/ipc_listener.h"
#include "common/ipc/ipc_sender.h"
#include "common/kov/abort_flag.h"
#include "platform/shm/share_memory.h"

namespace lanterntest {

namespace {

constexpr int kPollMs = 20;
std::atomic<int> g_instances{0};

}  // namespace

// The pid and the instance counter keep names apart across parallel test processes and several
// fakes in one process.
FakeWarden::FakeWarden()
    : m_shm_name("/harbrix-fake-warden-" + std::to_string(getpid()) + "-" + std::to_string(g_instances++)),
      m_memory(std::make_unique<ShareMemory>()),
      m_listener(std::make_unique<IPCListener>()) {
  // The short timeout lets serve() check m_stop and pending commands between accepts; prepare(0)
  // lets the system pick the port.
  m_listener->setTimeout(timeval{0, kPollMs * 1000});
  const int port = m_listener->prepare(0);
  // Any failure throws, so no fake exists without a published port and a serving thread.
  if (port <= 0 || m_memory->SetMappedName(m_shm_name) != 0 || m_memory->Create() != 0 ||
      m_memory->WritePort(static_cast<uint32_t>(port)) != 0) {
    throw std::runtime_error("fake warden cannot start");
  }
  m_port = port;
  m_thread = std::thread([this] { serve(); });
}

FakeWarden::~FakeWarden() {
  {
    // Under the lock, so that a held answer cannot miss the wake-up.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = true;
  }
  // The abort flag cuts off exchanges still sending or receiving, so the joins below can finish.
  kov::setAbortFlag(&m_abort, 1);
  m_changed.notify_all();
  m_thread.join();
  m_memory->Close();
}

void FakeWarden::script(const std::string& action, Script script) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_scripts[action] = std::move(script);
}

void FakeWarden::hold(const std::string& action) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_held.insert(action);
}

void FakeWarden::release(const std::string& action) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held.erase(action);
  }
  m_changed.notify_all();
}

FakeWarden::Script FakeWarden::scriptFor(const std::string& action) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto it = m_scripts.find(action);
  // An action with no script gets a default Script: an immediate empty answer.
  return it == m_scripts.end() ? Script{} : it->second;
}

void FakeWarden::refuse() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_command = Command::kRefuse;
  // Blocks until the serving thread has carried out the command and reset it to kNone.
  m_changed.wait(lock, [this] { return m_command == Command::kNone; });
}

int FakeWarden::movePort() {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_command = Command::kMove;
  m_changed.wait(lock, [this] { return m_command == Command::kNone; });
  return m_port;
}

void FakeWarden::removeSharedMemory() { m_memory->Close(); }

std::vector<PObject> FakeWarden::requests() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_requests;
}

bool FakeWarden::waitForRequests(size_t count, std::chrono::milliseconds limit) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  // serveOne notifies after each recorded request, which re-checks the count.
  return m_changed.wait_for(lock, limit, [&] { return m_requests.size() >= count; });
}

void FakeWarden::writeServiceStatus(const std::string& data_dir, const std::string& text) {
  mkdir(data_dir.c_str(), 0700);
  std::ofstream(data_dir + "/service-status", std::ios::trunc) << text;
}

void FakeWarden::runCommand() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_command == Command::kRefuse) {
    m_listener->close();
  } else if (m_command == Command::kMove) {
    auto moved = std::make_unique<IPCListener>();
    moved->setTimeout(timeval{0, kPollMs * 1000});
    const int port = moved->prepare(0);
    // When the new listener cannot be prepared or published, the old one stays and movePort
    // returns the old port.
    if (port > 0 && m_memory->WritePort(static_cast<uint32_t>(port)) == 0) {
      m_listener = std::move(moved);
      m_port = port;
    }
  }
  // Reset and notified even when there was no command, which wakes a waiting refuse() or
  // movePort().
  m_command = Command::kNone;
  m_changed.notify_all();
}

void FakeWarden::serve() {
  while (!m_stop) {
    runCommand();
    // After refuse() the listener has no socket, so the loop only waits up to kPollMs, still
    // running commands and checking m_stop.
    if (m_listener->fd() == kov::kInvalidSocket) {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_changed.wait_for(lock, std::chrono::milliseconds(kPollMs));
      continue;
    }
    reap(false);
    if (!m_listener->isReady()) continue;
    const kov::socket_type socket = m_listener->accept();
    if (socket == kov::kInvalidSocket) continue;
    auto connection = std::make_unique<Connection>();
    Connection* started = connection.get();
    // `started` stays valid after the move into the vector because the Connection is on the heap;
    // `done` is raised only after serveOne returns, so reap(false) never blocks on a join.
    connection->thread = std::thread([this, socket, started] {
      serveOne(socket);
      started->done = true;
    });
    m_connections.push_back(std::move(connection));
  }
  // After the stop every connection is joined; waiting ones wake because m_stop, m_abort and the
  // notify reach them.
  reap(true);
}

void FakeWarden::reap(bool all) {
  auto finished = [all](const std::unique_ptr<Connection>& connection) {
    if (!all && !connection->done) return false;
    connection->thread.join();
    return true;
  };
  m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(), finished), m_connections.end());
}

void FakeWarden::serveOne(int socket) {
  IPCSender connection;
  connection.setAbortFlag(&m_abort);
  if (connection.assign(socket) != 0) {
    IPCListener::CloseSocket(socket);
    return;
  }
  PObject request;
  if (connection.recv(request) != 0) return;
  const PObject& read = request;
  // The script is read before the request is recorded, so a test that waits for this request and
  // then scripts changes only later requests.
  const Script script = scriptFor(read["action"].asString());
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.push_back(request);
  }
  m_changed.notify_all();
  const std::string action = read["action"].asString();
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The answer waits until the action is released or the fake stops.
    m_changed.wait(lock, [&] { return m_stop.load() || m_held.count(action) == 0; });
  }
  if (script.delay_ms > 0) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // The delay is cut short when the fake stops.
    m_changed.wait_for(lock, std::chrono::milliseconds(script.delay_ms), [this] { return m_stop.load(); });
  }
  if (script.drop) return;
  PObject answer = script.answer;
  // A null answer is turned into an empty map before it is sent.
  if (answer.isNull()) answer.asMap();
  connection.send(answer);
}

}  // namespace lanterntest
