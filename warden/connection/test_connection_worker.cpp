#include "warden/connection/test_connection_worker.h"

#include "common/stream/stream.h"
#include "warden/connection/connection.h"
#include "warden/connection/protocol_client.h"
#include "warden/log/log.h"

namespace {
constexpr char kComponent[] = "conn_finder";
constexpr int kOneChannel = 1;
}  // namespace

TestConnectionWorker::TestConnectionWorker(const std::string& host, int32_t port, const ProxySetting* proxy,
                                           int32_t flags, const std::string& pinned_signature,
                                           const std::string& cb_id)
    : host_(host),
      port_(port),
      flags_(flags),
      proxy_(proxy != nullptr ? std::make_unique<ProxySetting>(*proxy) : nullptr),
      pinned_signature_(pinned_signature),
      cb_id_(cb_id) {}

TestConnectionWorker::~TestConnectionWorker() {
  // Run reads this object's members: it must be over before they go.
  requestStop();
  join();
}

void TestConnectionWorker::Run() {
  ConnectionSetting settings;
  settings.server_ip = host_;
  settings.server_port = port_;
  // A certificate refused on this test is told with the server it was pinned for.
  settings.cb_id = cb_id_;
  const ProxySetting proxy = proxy_ != nullptr ? *proxy_ : ProxySetting();

  PObject request;
  request["action"] = "query_server_info";
  ProtocolClient::addAgentInfo(AgentIdentity(), request);

  PObject answer;
  int rc;
  {
    // The test's channel is closed when this connection, the only copy, goes.
    Connection connection(settings, proxy, TunnelSetting(), true, kOneChannel, pinned_signature_);
    PStream stream;
    ProtocolClient client(&stream, connection, &stop_flag_, &stop_flag_);
    WLOG_DEBUG(kComponent, "test connection to %s port:%u\n", host_.c_str(), static_cast<unsigned>(port_));
    rc = client.request(request, answer, kRequestTimeout);
  }
  if (rc < 0) {
    WLOG_ERROR(kComponent, "Failed to test connection through '%s:%d'\n", host_.c_str(), port_);
    return;
  }
  WLOG_DEBUG(kComponent, "test connection to %s via port %u is successful\n", host_.c_str(),
             static_cast<unsigned>(port_));
  ConnectionCandidate result;
  result.host = host_;
  result.port = port_;
  result.flags = flags_;
  setResult(result);
}
