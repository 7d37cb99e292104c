#pragma once

#include <cstdint>
#include <string>

#include "common/kov/socket.h"

namespace kov {
class BandwidthConfig;
class BufferedIOBase;
class SslSocket;
}  // namespace kov

class ChannelController;
class HashHandler;

// An open file descriptor that the caller opened and closes; file transfers never close it.
using CH_FILE_T = int;

// The byte stream that every message travels on: one TCP connection with a time-out on every
// blocking step, TCP keep-alive, an abort flag another thread may raise, an optional running
// digest over every byte read and written, big-endian integers, file-region transfers with
// progress reports and an in-place upgrade of the open connection to TLS.
//
// Results are ErrorCode values (common/base/error_code.h): 0 or negative.
// After any failed read or write the channel is in the middle of a message: its owner closes it.
// A channel is used by one thread at a time; only the abort flag is shared (read here, written
// by its owner). The static certificate paths are set, if ever, before any channel upgrades.
class Channel {
 public:
  // Told the size of every step of a file transfer. The base keeps the last step's size;
  // subclasses that want a running total override Report and add to `bytes`.
  class ProgressReporter {
   public:
    virtual ~ProgressReporter() = default;
    virtual void Report(uint64_t n) { bytes = n; }
    virtual uint64_t GetProgress() const { return bytes; }

   protected:
    uint64_t bytes = 0;
  };

  static constexpr uint32_t kDefaultTimeoutSeconds = 60;
  // Piece size of the copy loops that run while a digest is taken.
  static constexpr uint64_t kCopyPieceBytes = 81920;
  static constexpr int kLingerSeconds = 1;
  static constexpr int kKeepAliveIdleMs = 150000;
  static constexpr int kKeepAliveIntervalMs = 10000;

  // The argument is not used. A new channel is closed, with a 60 s time-out, no abort flag,
  // no digest, and TLS client verification in allow-untrusted (pinned-signature) mode.
  explicit Channel(uint64_t unused = 0);
  virtual ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Adopts an accepted, connected socket, which the channel owns from then on (Close closes
  // it). With nonblock: linger 1 s and non-blocking mode. 0; ERR_INVAL for an invalid socket
  // or a channel that already holds one (the socket then stays the caller's); ERR_SYS when
  // a socket option fails.
  virtual int Open(kov::socket_type s, bool nonblock);
  // Local-domain sockets are not supported: ERR_SYS, the channel stays closed.
  virtual int Open(const char* path);
  virtual int OpenDomain(const char* path, bool abstract_name);
  // Connects to an IPv4 or IPv6 literal (no host names) within the time-out, watching the
  // abort flag; an open channel is closed first. Linger 1 s, keep-alive 150 s idle / 10 s
  // between probes. 0; ERR_INVAL (null ip, port outside 0..65535); ERR_IO (connect failed);
  // ERR_SYS.
  virtual int Open(const char* ip, int port);
  // Flushes, drops the stream and closes the socket (a TLS connection without a close
  // message). The time-out, abort flag, TLS settings and digest survive.
  virtual void Close();

  // Seconds: the connect limit and the inactivity limit of every blocking read or write.
  virtual void SetTimeout(uint32_t seconds);
  // Not owned; null = never abort. A raised flag ends a connect within 0.8 s and a blocked
  // read, write, handshake or transfer within one 3 s slice (the step returns ERR_IO).
  virtual void SetFlag(const int* abort);
  // Bounds everything the channel does until it is cleared: past `seconds` from now every
  // connect, read, write, handshake or transfer fails (ERR_IO) within one 3 s slice, however
  // the peer paces its bytes. 0 clears it.
  void SetDeadline(uint32_t seconds);
  // Whether a deadline is set and has passed.
  bool DeadlinePassed() const;

  // Drops any running digest; with on, starts one by OpenSSL name ("md5", "sha256", "md4").
  // false when the name is unknown or the digest cannot start.
  virtual bool EnableHash(bool on, const std::string& algorithm);
  // Lower-case hex digest of every byte hashed so far; hashing goes on. "" without a digest.
  virtual std::string GetHash();
  // Restarts the running digest with the same algorithm.
  virtual void ResetHash();

  // Upgrades the open connection in place to TLS. Flush and read to the end of the last plain
  // message first: bytes still buffered are dropped. 0 (also when already TLS);
  // ERR_SSL_VERIFY_FAIL (chain or host name not trusted), ERR_SSL_CHANGE (the peer's
  // signature differs from the pinned one), ERR_IO (handshake failed, or the server's key or
  // certificate could not be loaded). On failure the channel stays plain; close it.
  virtual int ConvertToSSLChannel(bool server);

  // Big-endian integers; the value is stored only on success. 0 or ERR_IO.
  virtual int ReadByte(uint8_t* value);
  virtual int ReadInt16(uint16_t* value);
  virtual int ReadInt32(uint32_t* value);
  virtual int ReadInt64(uint64_t* value);
  virtual int WriteByte(uint8_t value);
  virtual int WriteInt16(uint16_t value);
  virtual int WriteInt32(uint32_t value);
  virtual int WriteInt64(uint64_t value);

  // Blocks until all n bytes arrived: 0 (got = n) or ERR_IO (got unchanged).
  virtual int Read(char* buffer, uint64_t n);
  virtual int Read(char* buffer, uint64_t n, uint64_t& got);
  // Buffered: bytes may wait until FlushWrite. 0 when all n were taken, else ERR_IO.
  virtual int Write(const char* data, uint64_t n);

  // Sends `length` bytes of `file` from `offset`. The reporter (may be null) is told each
  // step. 0 or ERR_IO. While a digest runs the bytes pass through Write so they are hashed.
  virtual int Sendfile(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter);
  virtual int SendfileSystem(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter);
  virtual int SendfileFallback(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter);
  // Receives `length` bytes into `file` (open for reading and writing) at `offset`; `got` is
  // the bytes written. 0 when all arrived; ERR_DISKFULL, ERR_FILE_TOO_BIG or ERR_IO. After a
  // failure the file holds the bytes that arrived and nothing past them that this call added.
  virtual int Recvfile(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter,
                       uint64_t& got);
  virtual int RecvfileSystem(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter,
                             uint64_t& got);
  // Through Read, so a running digest sees the bytes; the reporter (may be null) is told
  // each piece written.
  virtual int RecvfileFallback(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter);

  virtual void ClearRead();
  virtual void ClearWrite();
  // With 0: writes out the buffered bytes, 0 or ERR_INT (also on a closed channel).
  // Any other value: ERR_INT without flushing.
  virtual int FlushWrite(int how);
  // Not supported: ERR_SYS.
  virtual int GetPeerInfo(std::string& ip, int& port) const;
  // The TLS server's certificate signature as "xx:xx:..." lower-case hex when the channel is
  // a TLS client, else ""; always 0. This is the value to pin with SetSSLSignature.
  virtual int GetPeerSSLSignature(std::string& out);
  // SHA-256 of the certificate the TLS server showed at the last client upgrade, also one
  // refused by the trust check ("AA:BB:..."); empty when there was none.
  const std::string& GetPeerCertificateSha256() const { return m_peer_sha256; }
  virtual bool IsClosed() const;

  // The value with its bytes in reverse order.
  static uint64_t Convert(uint64_t value);
  static uint32_t Convert(uint32_t value);
  static uint16_t Convert(uint16_t value);

  // A socket connected to an IPv4 or IPv6 literal within the time-out, or kInvalidSocket.
  virtual kov::socket_type CreateSocketAndConnectWithTimeout(const char* ip, int port);

  // TLS client trust, used at the next client upgrade. Allow-untrusted (the default) skips
  // chain verification and instead compares the server's signature with the pinned one (an
  // empty pin accepts any certificate); otherwise the chain is verified against the CA file
  // and, when set, the host name.
  void SetAllowUntrust(bool allow) { m_is_allowing_untrust = allow; }
  bool IsAllowingUntrust() const { return m_is_allowing_untrust; }
  void SetSSLHostname(const std::string& hostname) { m_ssl_hostname = hostname; }
  void SetSSLSignature(const std::string& signature) { m_ssl_signature = signature; }

  // Owned from then on (the old one is deleted); throttles the stream. Close drops it.
  void SetBandwidthConfig(kov::BandwidthConfig* config);
  void DropBandwidthConfig();

  // The TLS server side's certificate chain and private key (PEM files) and the TLS client's
  // CA file. Process-wide.
  static void SetCERTPath(const std::string& path);
  static void SetPriKeyPath(const std::string& path);
  static void SetVerifyCAPath(const std::string& path);

  // Keep-alive on the socket with the idle time and probe interval above: 0 or ERR_SYS.
  static int SetupTcpKeepAlive(kov::socket_type s);
  static void SetupNoDelay(kov::socket_type s);

 protected:
  // Makes the plain buffered stream if there is none and loads it over m_socket with the
  // controller and the time-out.
  void CreateBufferIO();
  // The TLS socket for an upgrade, or null when the server side's key or certificate fails.
  kov::SslSocket* CreateSSLSocket(bool server);
  static kov::SslSocket* CreateSSLClient(bool allow_untrust, const std::string& hostname,
                                         const std::string& signature);
  static kov::SslSocket* CreateSSLServer();

  uint32_t channel_timeout = kDefaultTimeoutSeconds;
  ChannelController* channel_controller = nullptr;
  kov::BandwidthConfig* m_bandwidth_config = nullptr;
  bool m_isSSL = false;
  bool m_is_allowing_untrust = true;
  std::string m_ssl_hostname;
  std::string m_ssl_signature;
  std::string m_peer_sha256;
  kov::BufferedIOBase* m_bio = nullptr;
  kov::Socket* m_socket = nullptr;
  HashHandler* m_hash_handler = nullptr;

 private:
  // Receive through Read in kCopyPieceBytes pieces; `got` is the bytes written to the file.
  int RecvfileCopy(CH_FILE_T file, uint64_t offset, uint64_t length, ProgressReporter* reporter, uint64_t& got);
  void HashBytes(const char* data, uint64_t n);
};
