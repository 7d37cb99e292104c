/*
 * Runs the finder's stages in order, each turning the user's input into candidates and testing
 * them all at once through an AutoConnectRunner. A stage records its outcome directly in the
 * finder: on success found_ holds the winner and stage_succeeded_ stops the run, and on failure it
 * sets the connect-failed code and message. Between stages the run checks the aborter. Proxy
 * records given to the default stages are copied into the finder so the stages' pointers stay
 * valid while it lives.
 */
#include "warden/connection/connection_finder.h"

#include "warden/connection/auto_connect.h"
#include "warden/connection/candidate_producers.h"
#include "warden/connection/test_connection_worker.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "conn_finder";
constexpr char kInvalidInputMessage[] = "Input is invalid or cannot be resolved";
constexpr char kConnectFailedMessage[] = "Failed to connect to server address: ";
constexpr char kInterruptedMessage[] = "Interrupted";

// The proxy authentication methods tried side by side for each candidate through a proxy.
constexpr int32_t kProxyAuthTypes[] = {1, 2, 3, 4};

// A proxy counts only when it is present, switched on, and has an address.
bool usableProxy(const ProxySetting* proxy) {
  return proxy != nullptr && proxy->use_proxy && !proxy->proxy_ip.empty();
}

}  // namespace

ConnectionFinder::ConnectionFinder() = default;

ConnectionFinder::~ConnectionFinder() = default;

void ConnectionFinder::clearStages() { stages_.clear(); }

void ConnectionFinder::addStage(std::unique_ptr<StageBase> stage) { stages_.push_back(std::move(stage)); }

void ConnectionFinder::addDefaultStages(const std::string& input, const ProxySetting* proxy) {
  const ProxySetting* kept = nullptr;
  if (proxy != nullptr) {
    // Each copy sits behind a unique_ptr, so growing proxies_ does not move records the stages
    // point at.
    proxies_.push_back(std::make_unique<ProxySetting>(*proxy));
    kept = proxies_.back().get();
  }
  addStage(std::make_unique<StageTryAsIpOrDomainName>(input, kept));
  addStage(std::make_unique<StageTryLocalResolve>(input, kept));
}

void ConnectionFinder::resetResult() {
  result_code_ = 0;
  result_message_.clear();
}

int ConnectionFinder::run() {
  // The invalid-input result stands unless a stage tests candidates, because a stage with none
  // leaves the result untouched.
  result_code_ = kInvalidInput;
  result_message_ = kInvalidInputMessage;
  stage_succeeded_ = false;
  for (auto& stage : stages_) {
    stage->finder = this;
    stage->aborter = aborter_;
    stage->Run();
    // A later stage never overwrites a winner, since the run returns as soon as one succeeds.
    if (stage_succeeded_) {
      WLOG_DEBUG(kComponent, "A stage is succeeded, early-stopping\n");
      return 0;
    }
    // The check comes after each stage, so a stage already running still finishes.
    if (aborter_ != nullptr && aborter_->shouldAbort()) {
      WLOG_INFO(kComponent, "Connection finder is aborted\n");
      result_message_ = kInterruptedMessage;
      result_code_ = kInterrupted;
      return -1;
    }
  }
  // The result left is that of the last stage that tested candidates, or invalid input if none
  // did.
  return -1;
}

void ConnectionFinder::reportSuccess(const ProxySetting* proxy) {
  WLOG_DEBUG(kComponent, "connect to %s with port %u, method = %x\n", found_.host.c_str(),
             static_cast<unsigned>(found_.port), static_cast<unsigned>(found_.flags));
  if ((found_.flags & ConnectionCandidate::kViaProxy) && proxy != nullptr) {
    WLOG_DEBUG(kComponent, "    through proxy %s with port %u, username = %s, domain = %s\n", proxy->proxy_ip.c_str(),
               static_cast<unsigned>(proxy->proxy_port), proxy->user_name.c_str(), proxy->domain.c_str());
  }
  // Clears the code to 0 and the message to empty.
  resetResult();
  stage_succeeded_ = true;
}

int ConnectionFinder::StageBase::tryCandidates(StageBase* stage, const std::vector<ConnectionCandidate>& candidates,
                                               const ProxySetting* proxy, ConnectionCandidate& found) {
  const std::string pin = stage->finder != nullptr ? stage->finder->pinnedSignature() : std::string();
  const std::string cb_id = stage->finder != nullptr ? stage->finder->pinnedCbId() : std::string();
  AutoConnectRunner runner(stage->aborter);
  for (const ConnectionCandidate& candidate : candidates) {
    int32_t flags = candidate.flags;
    // A usable proxy marks every candidate as going through it, which adds workers but leaves its
    // priority unchanged.
    if (usableProxy(proxy)) flags |= ConnectionCandidate::kViaProxy;
    if (flags & ConnectionCandidate::kViaProxy) {
      for (int32_t auth_type : kProxyAuthTypes) {
        // Each worker gets its own copy of the proxy with a different auth_type, so four methods
        // race for one candidate.
        ProxySetting method = *proxy;
        method.auth_type = auth_type;
        auto worker = std::make_unique<TestConnectionWorker>(candidate.host, candidate.port, &method, flags, pin, cb_id);
        worker->setPriority(candidatePriority(flags));
        runner.addWorker(std::move(worker));
      }
    } else {
      auto worker = std::make_unique<TestConnectionWorker>(candidate.host, candidate.port, proxy, flags, pin, cb_id);
      worker->setPriority(candidatePriority(flags));
      runner.addWorker(std::move(worker));
    }
  }
  // Any nonzero outcome of the runner becomes -1.
  return runner.run(found) == 0 ? 0 : -1;
}

void ConnectionFinder::StageBase::testAndReport(const std::vector<ConnectionCandidate>& candidates) {
  if (candidates.empty()) return;
  if (tryCandidates(this, candidates, proxy, finder->found_) != 0) {
    finder->result_code_ = kConnectFailed;
    // The message names the input as typed, not the candidates tried.
    finder->result_message_ = kConnectFailedMessage + input;
    finder->stage_succeeded_ = false;
    return;
  }
  finder->reportSuccess(proxy);
}

void ConnectionFinder::StageTryAsIpOrDomainName::Run() {
  std::vector<ConnectionCandidate> candidates;
  const int v4 = tryIpv4Literal(input, candidates);
  const int v6 = tryIpv6Literal(input, candidates);
  // The input is tried as a name only when neither literal parser returned 0.
  if (v4 != 0 && v6 != 0) tryDomainName(input, candidates);
  testAndReport(candidates);
}

void ConnectionFinder::StageTryLocalResolve::Run() {
  std::vector<ConnectionCandidate> candidates;
  tryLocalResolve(input, candidates);
  testAndReport(candidates);
}
