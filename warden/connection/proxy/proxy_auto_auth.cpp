// The automatic choice of the proxy authentication method: every method is tried at once, each on
// a connection of its own, and the lowest method that succeeded keeps its tunnel.

#include <memory>
#include <system_error>
#include <thread>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_client.h"
#include "warden/connection/proxy/proxy_result.h"

namespace {

constexpr int kAttemptMethods[] = {ProxyClient::kNoAuth, ProxyClient::kBasic, ProxyClient::kNtlm,
                                   ProxyClient::kNtlm2};

// One attempt: a client of its own for one method (sharing the caller's records), the task that
// runs its Connect, and that call's result.
struct AuthThreadInfo {
  AuthThreadInfo(int method, const ProxyEndpoint* proxy, const ProxyEndpoint* target,
                 const ProxyCredentials* credentials)
      : client(method, proxy, target, credentials) {}
  ProxyClient client;
  std::thread task;
  int result = kProxyFailed;
};

}  // namespace

int ProxyClient::HandleAutoAuth() {
  Logger::LogMsg(Logger::L_INFO, kProxyLogComponent, "[INFO] %s (%d): ProxyClient::HandleAutoAuth entering",
                 PROXY_SRC);
  std::unique_ptr<AuthThreadInfo> attempts[sizeof(kAttemptMethods) / sizeof(kAttemptMethods[0])];
  for (size_t i = 0; i < sizeof(kAttemptMethods) / sizeof(kAttemptMethods[0]); ++i) {
    attempts[i] = std::make_unique<AuthThreadInfo>(kAttemptMethods[i], proxy_, target_, credentials_);
    AuthThreadInfo* attempt = attempts[i].get();
    try {
      attempt->task = std::thread([attempt] { attempt->result = attempt->client.Connect(); });
    } catch (const std::system_error&) {
      attempt->result = kProxyFailed;  // no thread: this attempt simply fails
    }
  }
  socket_ = -1;
  bool taken = false;
  for (auto& attempt : attempts) {
    if (attempt->task.joinable()) attempt->task.join();
    const int method = kAttemptMethods[&attempt - &attempts[0]];
    if (attempt->result < 0) {
      Logger::LogMsg(Logger::L_INFO, kProxyLogComponent, "[INFO] %s (%d): Connect fail for auth type '%d'", PROXY_SRC,
                     method);
    } else if (!taken) {
      Logger::LogMsg(Logger::L_INFO, kProxyLogComponent, "[INFO] %s (%d): Use proxy auth '%d' as result", PROXY_SRC,
                     method);
      socket_ = attempt->client.ReleaseSocket();
      taken = true;
    } else {
      Logger::LogMsg(Logger::L_INFO, kProxyLogComponent, "[INFO] %s (%d): Discard proxy auth '%d'", PROXY_SRC,
                     method);
    }
    attempt.reset();  // closes the attempt's socket if it still holds one
  }
  return taken ? kProxyOk : kProxyFailed;
}
