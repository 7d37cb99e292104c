#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "warden/connection/auto_connect.h"
#include "warden/connection/settings/proxy_setting.h"

// Tests one candidate with a real "query_server_info" request (time-out kRequestTimeout)
// over an encrypted Connection of its own with one channel: through the proxy copy when its
// use_proxy is set, directly otherwise. Any answer counts as success; its content is not
// examined. The worker's stop flag is the request's abort flag.
class TestConnectionWorker : public AutoConnectWorker {
 public:
  static constexpr int kRequestTimeout = 10;

  // `proxy` may be null; the worker keeps its own copy. The pin is the certificate signature
  // the server must show (empty: any); `cb_id` names that server when it refuses.
  TestConnectionWorker(const std::string& host, int32_t port, const ProxySetting* proxy, int32_t flags,
                       const std::string& pinned_signature = std::string(), const std::string& cb_id = std::string());
  ~TestConnectionWorker() override;

  void Run() override;

 private:
  const std::string host_;
  const int32_t port_;
  const int32_t flags_;
  std::unique_ptr<ProxySetting> proxy_;
  const std::string pinned_signature_;
  const std::string cb_id_;
};
