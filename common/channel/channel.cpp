// Channel life cycle: open, close, TLS upgrade and settings.
#include "common/channel/channel.h"

#include <errno.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstring>

#include "common/base/error_code.h"
#include "common/channel/channel_controller.h"
#include "common/channel/channel_log.h"
#include "common/channel/hash_handler.h"
#include "common/kov/buffered_io.h"
#include "common/kov/elapsed_timer.h"
#include "common/kov/net.h"
#include "common/tls/ssl_client_socket.h"
#include "common/tls/ssl_server_socket.h"

namespace {

// Windows sends ten keep-alive probes before it gives a connection up; we do the same.
constexpr int kKeepAliveProbeCount = 10;
constexpr int kMsecPerSec = 1000;
// The highest TCP port number.
constexpr int kMaxPort = 65535;

// Function-local statics, so a setter such as SetCERTPath changes the path for every later TLS
// upgrade in the process.
std::string& certPath() {
  static std::string path = "/usr/velm/etc/ssl/ssl.chain.crt/server.crt";
  return path;
}

std::string& keyPath() {
  static std::string path = "/usr/velm/etc/ssl/ssl.key/server.key";
  return path;
}

std::string& caPath() {
  static std::string path = "/certs.pem";
  return path;
}

}  // namespace

// The argument is ignored; the controller is owned here and deleted in the destructor.
Channel::Channel(uint64_t /*unused*/) : channel_controller(new ChannelController) {}

Channel::~Channel() {
  // Only the base's own close: a subclass is already gone by now.
  Channel::Close();
  // The controller is deleted only after Close, because Close hands it a null bandwidth
  // configuration.
  delete channel_controller;
  delete m_hash_handler;
}

int Channel::Open(kov::socket_type s, bool nonblock) {
  // Opening over a live socket is refused; the caller must close first.
  if (m_socket != nullptr && m_socket->isValid()) {
    Logger::LogMsg(Logger::L_ERR, channelLogComponent(), "[ERROR] %s (%d): Open: Channel already opened.\n",
                   CHANNEL_SRC);
    return ERR_INVAL;
  }
  if (s == kov::kInvalidSocket) return ERR_INVAL;
  // A stream left without a socket would otherwise be reused over the new connection.
  if (!IsClosed()) Close();

  // The options are applied through a wrapper before `s` is stored, so an option failure returns
  // before m_socket is assigned.
  kov::Socket adopted(s);
  if (nonblock) {
    if (adopted.setLinger(kLingerSeconds) != 0) {
      const int err = errno;
      Logger::LogMsg(Logger::L_WARNING, channelLogComponent(),
                     "[WARNING] %s (%d): Open: SetLinger to socket [%d] failed, %s\n", CHANNEL_SRC, s,
                     std::strerror(err));
      return ERR_SYS;
    }
    if (adopted.setBlocking(false) != 0) {
      const int err = errno;
      Logger::LogMsg(Logger::L_WARNING, channelLogComponent(),
                     "[WARNING] %s (%d): Open: SetNonBlock to socket [%d] failed, %s\n", CHANNEL_SRC, s,
                     std::strerror(err));
      return ERR_SYS;
    }
  }
  // An existing wrapper is reused; after Close it is gone and a new one is made.
  if (m_socket == nullptr) m_socket = new kov::Socket;
  m_socket->assign(s);
  SetupNoDelay(s);
  CreateBufferIO();
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Channel: opening socket %d\n",
                 CHANNEL_SRC, s);
  return ERR_OK;
}

// Always ERR_SYS, because OpenDomain refuses every path.
int Channel::Open(const char* path) { return OpenDomain(path, false); }

int Channel::OpenDomain(const char* /*path*/, bool /*abstract_name*/) {
  // Not offered on this platform; saying so keeps a caller from using a closed channel.
  return ERR_SYS;
}

int Channel::Open(const char* ip, int port) {
  // The resolver would quietly wrap a port above the range and connect somewhere else.
  if (ip == nullptr || port < 0 || port > kMaxPort) return ERR_INVAL;
  // Reopening must not carry the old connection's stream (perhaps TLS) over to the new one.
  if (!IsClosed() || (m_socket != nullptr && m_socket->isValid())) Close();

  // Waits for the connection up to the channel timeout in seconds and passes the controller's
  // abort flag.
  const kov::socket_type s = CreateSocketAndConnectWithTimeout(ip, port);
  if (s == kov::kInvalidSocket) return ERR_IO;
  if (m_socket == nullptr) m_socket = new kov::Socket;
  m_socket->assign(s);
  // On a linger failure the socket is shut down and closed and no stream is made, so IsClosed()
  // stays true.
  if (m_socket->setLinger(kLingerSeconds) != 0) {
    m_socket->shutdown();
    m_socket->close();
    return ERR_SYS;
  }
  // A failed keep-alive setup is only logged; the connection is used anyway.
  if (SetupTcpKeepAlive(s) != ERR_OK) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(),
                   "[DEBUG] %s (%d): Channel::Open: SetupTcpKeepAlive failed (ignoring)\n", CHANNEL_SRC);
  }
  SetupNoDelay(s);
  CreateBufferIO();
  return ERR_OK;
}

kov::socket_type Channel::CreateSocketAndConnectWithTimeout(const char* ip, int port) {
  if (ip == nullptr) return kov::kInvalidSocket;
  const int timeout = static_cast<int>(channel_timeout);
  const int* flag = channel_controller->getFlag();
  // Only IPv4 or IPv6 literals are connected; a host name gives an invalid socket, and Open
  // returns ERR_IO.
  if (kov::Net::IsIPv4(ip)) return kov::Socket::connectIPv4(ip, port, timeout, flag);
  if (kov::Net::IsIPv6(ip)) return kov::Socket::connectIPv6(ip, port, timeout, flag);
  return kov::kInvalidSocket;
}

int Channel::SetupTcpKeepAlive(kov::socket_type s) {
  // The millisecond settings are cut to whole seconds, so 1500 ms becomes 1 s and anything under
  // 1000 ms becomes 0.
  const int idle = kKeepAliveIdleMs / kMsecPerSec;
  const int interval = kKeepAliveIntervalMs / kMsecPerSec;
  const int count = kKeepAliveProbeCount;
  // The three tuning options are set before keep-alive is switched on; any failure returns
  // ERR_SYS, which Open ignores.
  if (::setsockopt(s, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof(idle)) != 0 ||
      ::setsockopt(s, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof(interval)) != 0 ||
      ::setsockopt(s, IPPROTO_TCP, TCP_KEEPCNT, &count, sizeof(count)) != 0) {
    Logger::LogMsg(Logger::L_ERR, channelLogComponent(),
                   "[ERROR] %s (%d): Channel::SetupTcpKeepAlive: WSAIoctl failed [%d]\n", CHANNEL_SRC, errno);
    return ERR_SYS;
  }
  const int on = 1;
  if (::setsockopt(s, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof(on)) != 0) {
    Logger::LogMsg(Logger::L_ERR, channelLogComponent(),
                   "[ERROR] %s (%d): Channel::SetupTcpKeepAlive: setsockopt failed [%d]\n", CHANNEL_SRC, errno);
    return ERR_SYS;
  }
  return ERR_OK;
}

void Channel::SetupNoDelay(kov::socket_type s) {
  // A message goes out in several writes (its frame, then TLS records), and the last one is
  // often short: held back until the peer acknowledges the rest, it waits out the peer's
  // delayed acknowledgement (40 ms or more) before the peer can read the message whole.
  const int on = 1;
  if (::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) != 0) {
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(),
                   "[DEBUG] %s (%d): Channel::SetupNoDelay: setsockopt failed [%d] (ignoring)\n", CHANNEL_SRC, errno);
  }
}

void Channel::CreateBufferIO() {
  // Only the plain stream is ever loaded over a fresh connection; a TLS stream comes from
  // the upgrade alone.
  if (m_bio != nullptr && dynamic_cast<kov::BufferedIO*>(m_bio) == nullptr) {
    m_bio->unload();
    delete m_bio;
    m_bio = nullptr;
  }
  if (m_bio == nullptr) m_bio = new kov::BufferedIO;
  // Unloading first lets a reused BufferedIO drop any old socket before it loads the new one.
  m_bio->unload();
  m_bio->load(*m_socket);
  // The controller and timeout are applied again because the stream may be new.
  m_bio->setController(channel_controller);
  m_bio->setTimeout(channel_timeout);
  m_isSSL = false;
}

void Channel::Close() {
  // The bandwidth configuration is dropped on every close, so a reopened channel must be given one
  // again.
  DropBandwidthConfig();
  if (m_bio != nullptr) {
    // Pending output is flushed while the socket is still open; a flush failure is only logged and
    // closing goes on.
    if (m_bio->flush() != 0) {
      Logger::LogMsg(Logger::L_WARNING, channelLogComponent(), "[WARNING] %s (%d): FlushWrite: %s\n", CHANNEL_SRC,
                     ErrorCodeText(ERR_INT));
    }
    m_bio->unload();
    delete m_bio;
    m_bio = nullptr;
  }
  if (m_socket != nullptr) {
    if (m_socket->isValid()) {
      // Shutdown and close happen only for a valid socket, but the wrapper is always deleted.
      m_socket->shutdown();
      m_socket->close();
    }
    delete m_socket;
    m_socket = nullptr;
  }
  Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): Channel has been closed.\n", CHANNEL_SRC);
  m_isSSL = false;
}

void Channel::SetTimeout(uint32_t seconds) {
  channel_timeout = seconds;
  // The stored value also applies to later connects and streams.
  if (m_bio != nullptr) m_bio->setTimeout(seconds);
}

void Channel::SetFlag(const int* abort) { channel_controller->setFlag(abort); }

void Channel::SetDeadline(uint32_t seconds) {
  // Zero clears the deadline. Otherwise it becomes an absolute monotonic time, so 30 seconds means
  // now plus 30,000,000 µs.
  channel_controller->setDeadline(seconds == 0 ? 0
                                               : kov::monotonicMicroseconds() +
                                                     static_cast<int64_t>(seconds) * kov::ElapsedTimer::USEC_PER_SEC);
}

bool Channel::DeadlinePassed() const { return channel_controller->deadlinePassed(); }

int Channel::ConvertToSSLChannel(bool server) {
  // A second upgrade does no new handshake.
  if (m_isSSL) {
    Logger::LogMsg(Logger::L_WARNING, channelLogComponent(),
                   "[WARNING] %s (%d): ConvertToSSLChannel: Channel is SSL channel, no need to be converted\n",
                   CHANNEL_SRC);
    return ERR_OK;
  }
  if (m_bio == nullptr) return ERR_IO;
  kov::SslSocket* tls = CreateSSLSocket(server);
  if (tls == nullptr) return ERR_IO;
  // Cleared first, so a server upgrade or a failed client leaves no hash from an earlier
  // connection.
  m_peer_sha256.clear();
  const int handed_over = m_bio->handoverTo(*tls);
  // The client's peer hash is recorded whatever the handover returns.
  if (auto* client = dynamic_cast<kov::SslClientSocket*>(tls)) m_peer_sha256 = client->peerCertificateSha256();
  if (handed_over != 0) {
    // The error is read before the socket object is deleted.
    const int error = tls->error();
    delete tls;
    Logger::LogMsg(Logger::L_DEBUG, channelLogComponent(), "[DEBUG] %s (%d): ConvertToSSLChannel: failed [%d]\n",
                   CHANNEL_SRC, error);
    // Verify and changed-certificate failures get their own codes; every other failure is ERR_IO.
    if (error == kov::SslSocket::error_verify) return ERR_SSL_VERIFY_FAIL;
    if (error == kov::SslSocket::error_change) return ERR_SSL_CHANGE;
    return ERR_IO;
  }
  // The plain stream is replaced only after a successful handover; on failure it stays as m_bio.
  delete m_bio;
  m_bio = tls;
  m_isSSL = true;
  return ERR_OK;
}

kov::SslSocket* Channel::CreateSSLSocket(bool server) {
  if (server) return CreateSSLServer();
  // The client takes its trust, host name and signature settings from the channel's members at
  // upgrade time.
  return CreateSSLClient(m_is_allowing_untrust, m_ssl_hostname, m_ssl_signature);
}

kov::SslSocket* Channel::CreateSSLClient(bool allow_untrust, const std::string& hostname,
                                         const std::string& signature) {
  auto* client = new kov::SslClientSocket;
  client->setVerify(!allow_untrust);
  // The CA file only matters to chain verification; a file that cannot be loaded leaves
  // nothing to trust, so the verification fails.
  if (!allow_untrust) client->setVerifyCa(caPath());
  client->setVerifyHostname(hostname);
  client->setVerifySignature(signature);
  return client;
}

kov::SslSocket* Channel::CreateSSLServer() {
  auto* server = new kov::SslServerSocket;
  // The certificate is loaded before the key; if either fails, the upgrade returns ERR_IO.
  if (server->setCertificate(certPath()) != 0 || server->setPrivateKey(keyPath()) != 0) {
    Logger::LogMsg(Logger::L_ERR, channelLogComponent(),
                   "[ERROR] %s (%d): ConvertToSSLChannel: cannot load the certificate or the key\n", CHANNEL_SRC);
    delete server;
    return nullptr;
  }
  return server;
}

int Channel::GetPeerSSLSignature(std::string& out) {
  out.clear();
  // Gives an empty string on a plain or server-side channel; the result is always ERR_OK.
  if (auto* client = dynamic_cast<kov::SslClientSocket*>(m_bio)) client->getPeerSSLSignature(out);
  return ERR_OK;
}

void Channel::SetBandwidthConfig(kov::BandwidthConfig* config) {
  DropBandwidthConfig();
  // The channel owns the configuration and deletes it when it is replaced or when the channel
  // closes.
  m_bandwidth_config = config;
  channel_controller->setBandwidthConfig(config);
}

void Channel::DropBandwidthConfig() {
  // The controller is unhooked before the delete, so it never points at a freed configuration.
  channel_controller->setBandwidthConfig(nullptr);
  delete m_bandwidth_config;
  m_bandwidth_config = nullptr;
}

void Channel::SetCERTPath(const std::string& path) { certPath() = path; }

void Channel::SetPriKeyPath(const std::string& path) { keyPath() = path; }

void Channel::SetVerifyCAPath(const std::string& path) { caPath() = path; }

// Always ERR_SYS; the outputs are left untouched.
int Channel::GetPeerInfo(std::string& /*ip*/, int& /*port*/) const { return ERR_SYS; }

bool Channel::IsClosed() const { return m_bio == nullptr; }

void Channel::ClearRead() {}

void Channel::ClearWrite() {}

int Channel::FlushWrite(int how) {
  // Only `how` 0 is accepted; any other value, or a closed channel, gives ERR_INT.
  if (how != 0 || m_bio == nullptr) return ERR_INT;
  return m_bio->flush() == 0 ? ERR_OK : ERR_INT;
}
