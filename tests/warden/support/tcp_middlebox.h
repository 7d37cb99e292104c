#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// What sits on a real path between the agent and its server, played by a TCP relay on
// 127.0.0.1 in front of a server's port:
//   goSilent  bytes stop flowing both ways and nothing is closed; new connections are taken
//             and never answered (a lost NAT mapping, a link gone, a blackhole);
//   refuse    every connection is closed, and each new one at once (the server away);
//   restore   new connections are relayed again; those silenced stay silent for good, as the
//             connections of a lost mapping do;
//   idle cut  a relayed connection without a byte either way for that long is closed at both
//             ends (a firewall that forgets idle connections).
// Each call takes effect before it returns. One thread relays; calls may come from any thread.
namespace warden_test {

class TcpMiddlebox {
 public:
  explicit TcpMiddlebox(uint16_t server_port);
  ~TcpMiddlebox();
  TcpMiddlebox(const TcpMiddlebox&) = delete;
  TcpMiddlebox& operator=(const TcpMiddlebox&) = delete;

  // Listens on 127.0.0.1 (any port) and starts relaying; false when it cannot listen.
  bool start();
  uint16_t port() const { return port_; }

  void goSilent();
  void refuse();
  void restore();
  // Zero: never.
  void setIdleCut(std::chrono::milliseconds idle);

  // Connections closed by the idle cut so far.
  size_t idleCuts() const;

 private:
  enum class Mode { kRelay, kSilent, kRefuse };
  struct Link {
    int agent = -1;
    int server = -1;  // -1 for a connection taken while silent
    bool silent = false;
    std::chrono::steady_clock::time_point last_byte;
  };

  void run();
  // Under lock_: brings every link in line with the mode, cuts idle ones.
  void applyLocked();
  void acceptOne();
  // Moves what `from` has to `to`; false when either end is gone.
  static bool relay(int from, int to);
  static void closeLink(Link& link);
  void setMode(Mode mode);

  const uint16_t server_port_;
  uint16_t port_ = 0;
  int listener_ = -1;
  std::thread thread_;

  mutable std::mutex lock_;
  std::condition_variable applied_;
  Mode mode_ = Mode::kRelay;             // guarded by lock_
  std::chrono::milliseconds idle_cut_{0};  // guarded by lock_
  std::vector<Link> links_;              // guarded by lock_
  uint64_t asked_ = 0;                   // guarded by lock_: changes asked
  uint64_t done_ = 0;                    // guarded by lock_: changes applied by the relay thread
  size_t idle_cuts_ = 0;                 // guarded by lock_
  bool stopping_ = false;                // guarded by lock_
};

}  // namespace warden_test
