#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "warden/connection/aborter.h"
#include "warden/connection/connection_candidate.h"
#include "warden/connection/settings/proxy_setting.h"

// Turns the server address as the user typed it (IPv4 or IPv6 literal or host name, with or
// without a port) into the address and port at which the server answers, by running stages in
// order until one succeeds. Each stage produces candidates and tests them all at once with a
// real request (AutoConnectRunner, TestConnectionWorker). Built, given stages, run once and
// dropped; runs on the caller's thread. Log lines go to the component "conn_finder".
//
// Results of run (-1 unless a stage succeeded):
//   kInvalidInput  no stage produced a candidate  "Input is invalid or cannot be resolved"
//   kConnectFailed candidates found, all failed   "Failed to connect to server address: <input>"
//   kInterrupted   the aborter said stop          "Interrupted"
class ConnectionFinder {
 public:
  static constexpr int32_t kInvalidInput = -258;
  static constexpr int32_t kConnectFailed = -256;
  static constexpr int32_t kInterrupted = -768;

  // A step of the search. The finder gives it itself and its aborter before Run.
  class StageBase {
   public:
    StageBase(const std::string& input, const ProxySetting* proxy) : input(input), proxy(proxy) {}
    virtual ~StageBase() = default;
    StageBase(const StageBase&) = delete;
    StageBase& operator=(const StageBase&) = delete;

    virtual void Run() = 0;

    // Tests the candidates at once (four workers each, one per authentication method, through
    // a usable proxy; one otherwise); 0 with the winner in `found`, or -1.
    static int tryCandidates(StageBase* stage, const std::vector<ConnectionCandidate>& candidates,
                             const ProxySetting* proxy, ConnectionCandidate& found);

    ConnectionFinder* finder = nullptr;
    Aborter* aborter = nullptr;
    const std::string input;
    const ProxySetting* proxy;  // not owned, may be null

   protected:
    // Tests the candidates and records the stage's outcome in the finder; nothing when there
    // are none.
    void testAndReport(const std::vector<ConnectionCandidate>& candidates);
  };

  // The input as an IPv4 literal, an IPv6 literal, or else a name with a dot.
  class StageTryAsIpOrDomainName : public StageBase {
   public:
    using StageBase::StageBase;
    void Run() override;
  };

  // The input as any name the system's resolver knows.
  class StageTryLocalResolve : public StageBase {
   public:
    using StageBase::StageBase;
    void Run() override;
  };

  ConnectionFinder();
  ~ConnectionFinder();
  ConnectionFinder(const ConnectionFinder&) = delete;
  ConnectionFinder& operator=(const ConnectionFinder&) = delete;

  void clearStages();
  void addStage(std::unique_ptr<StageBase> stage);
  // The literal-or-domain stage, then the resolver stage, over a copy of the input. A proxy
  // given is copied into the finder, and the stages test through that copy when it is usable.
  void addDefaultStages(const std::string& input, const ProxySetting* proxy);

  // Not owned; must outlive run. Null: never abort.
  void setAborter(Aborter* aborter) { aborter_ = aborter; }
  // The certificate signature that the server `cb_id` must show on every test (empty: any); a
  // refusal names that server.
  void setPin(const std::string& cb_id, const std::string& signature) {
    pinned_cb_id_ = cb_id;
    pinned_signature_ = signature;
  }
  const std::string& pinnedCbId() const { return pinned_cb_id_; }
  const std::string& pinnedSignature() const { return pinned_signature_; }

  // 0 with found() holding the winner, or -1 with resultCode() and resultMessage() set.
  int run();
  void resetResult();
  // Records a stage's success (logged with the proxy when the winner went through it).
  void reportSuccess(const ProxySetting* proxy);

  const ConnectionCandidate& found() const { return found_; }
  int32_t resultCode() const { return result_code_; }
  const std::string& resultMessage() const { return result_message_; }

 private:
  ConnectionCandidate found_;
  std::vector<std::unique_ptr<StageBase>> stages_;
  Aborter* aborter_ = nullptr;
  bool stage_succeeded_ = false;
  // Proxy records the stages point at; kept until the finder ends.
  std::vector<std::unique_ptr<ProxySetting>> proxies_;
  std::string pinned_cb_id_;
  std::string pinned_signature_;
  int32_t result_code_ = 0;
  std::string result_message_;
};
