/*
 * Opens a channel to a server through an HTTP proxy. The settings are copied into the channel at
 * construction; each Open builds endpoint and credential records that point into those copies,
 * lets a ProxyClient set up the tunnel, then hands its socket to the inherited channel. Open first
 * closes any earlier connection, so a channel can be reopened; Close adds nothing to the base
 * class.
 */
#include "warden/connection/proxy_channel.h"

#include "common/base/error_code.h"
#include "common/kov/socket.h"
#include "warden/connection/proxy/proxy_client.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "channel_debug";

// Values of the setting's auth_type; proxyMethodFor maps each to a ProxyClient method and any
// other value to kAuto.
constexpr int32_t kAuthNone = 1;
constexpr int32_t kAuthBasic = 2;
constexpr int32_t kAuthNtlm = 3;
constexpr int32_t kAuthNtlm2 = 4;
constexpr int kMaxPort = 65535;

}  // namespace

int ProxyChannel::proxyMethodFor(int32_t auth_type) {
  switch (auth_type) {
    case kAuthNone:
      return ProxyClient::kNoAuth;
    case kAuthBasic:
      return ProxyClient::kBasic;
    case kAuthNtlm:
      return ProxyClient::kNtlm;
    case kAuthNtlm2:
      return ProxyClient::kNtlm2;
    default:
      return ProxyClient::kAuto;
  }
}

// workstation_ comes from the setting's host. The strings are copied so that the records built in
// Open, which hold only pointers, stay valid for the channel's life.
ProxyChannel::ProxyChannel(const ProxySetting& proxy)
    : proxy_address_(proxy.proxy_ip),
      proxy_port_(proxy.proxy_port),
      auth_type_(proxy.auth_type),
      user_name_(proxy.user_name),
      password_(proxy.password),
      domain_(proxy.domain),
      workstation_(proxy.host),
      active_auth_(proxy.active_auth) {}

ProxyChannel::~ProxyChannel() = default;

int ProxyChannel::Open(const char* ip, int port) {
  // The proxy would be asked for another port than the one meant.
  if (ip == nullptr || port < 0 || port > kMaxPort) return ERR_INVAL;
  // A reopened channel must not keep the old connection (perhaps TLS) under the new one.
  if (!IsClosed() || (m_socket != nullptr && m_socket->isValid())) Close();

  const ProxyEndpoint proxy{proxy_address_.c_str(), proxy_port_};
  const ProxyEndpoint target{ip, static_cast<uint16_t>(port)};
  ProxyCredentials credentials;
  // Without active_auth_, user and password stay null and no credentials are offered; domain and
  // workstation are passed in either case.
  if (active_auth_) {
    credentials.user = user_name_.c_str();
    credentials.password = password_.c_str();
  }
  credentials.domain = domain_.c_str();
  credentials.workstation = workstation_.c_str();

  ProxyClient client(proxyMethodFor(auth_type_), &proxy, &target, &credentials);
  if (client.Connect() != 0) {
    WLOG_ERROR(kComponent, "ProxyChannel: cannot connect to proxy (%s:%d)\n", ip, port);
    // On failure the client's socket is released from the client and closed here.
    ProxyClient::CloseSocket(client.ReleaseSocket());
    return ERR_IO;
  }
  ClearRead();
  ClearWrite();
  if (m_socket == nullptr) m_socket = new kov::Socket;
  m_socket->assign(client.ReleaseSocket());
  // A keep-alive failure is only logged; the tunnel is still used.
  if (SetupTcpKeepAlive(m_socket->fd()) != ERR_OK) {
    WLOG_ERROR(kComponent, "ProxyChannel::Open: SetupTcpKeepAlive failed (ignoring)\n");
  }
  CreateBufferIO();
  return ERR_OK;
}

void ProxyChannel::Close() { Channel::Close(); }
