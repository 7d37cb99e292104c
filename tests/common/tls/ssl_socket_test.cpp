/*
 * Tests for the TLS client and server sockets over a connected Unix socket pair, with the server
 * side in a thread of its own. The fixture makes four self-signed certificates once per suite in
 * one shared temporary folder, and each test first checks that all four exist. handshake() runs
 * one client load against a server thread and checks a five-byte echo; the table-driven tests use
 * it for chain, host name and pinned-signature checks. The other tests cover loads over a file,
 * key mismatches, peer closes, writes to a closed peer, timeouts, abort and a large transfer both
 * ways.
 */
#include "common/tls/ssl_socket.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "common/kov/file.h"
#include "common/kov/socket.h"
#include "common/tls/ssl_client_socket.h"
#include "common/tls/ssl_server_socket.h"
#include "tests/common/tls/tls_test_support.h"
#include "tests/support/temp_dir.h"

namespace {

using tls_test::CertFiles;
using testsupport::TempDir;

// Never throttles; aborts when told to.
class StopController : public kov::BufferedIOController {
 public:
  // stop is set from another thread while the socket waits, hence the atomic.
  bool abort() const override { return stop.load(); }
  // Sizes are returned unchanged, so reads and writes are never throttled.
  uint64_t controlWriteSize(uint64_t n) override { return n; }
  uint64_t controlReadSize(uint64_t n) override { return n; }
  void handleAfterWrite(uint64_t) override {}
  void handleAfterRead(uint64_t) override {}
  std::atomic<bool> stop{false};
};

// A connected pair of stream sockets, closed at the end.
struct SocketPair {
  SocketPair() { ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fd); }
  ~SocketPair() {
    for (int f : fd) {
      if (f >= 0) ::close(f);
    }
  }
  // The end is marked -1 so the destructor does not close it a second time.
  void closeSide(int i) {
    ::close(fd[i]);
    fd[i] = -1;
  }
  int fd[2] = {-1, -1};
};

class SslSocketTest : public ::testing::Test {
 protected:
  // The certificates are made once for the whole suite, and the folder is held by pointer because
  // it must live across all tests. main_cert names localhost, a one-level wildcard and an IP;
  // other_cert has no alternative names; alt_cert's common name differs from its one alternative
  // name; wild_cert has a wildcard common name.
  static void SetUpTestSuite() {
    dir = new TempDir;
    main_cert = tls_test::makeSelfSigned(*dir, "main", "localhost", "DNS:localhost,DNS:*.example.com,IP:127.0.0.1");
    other_cert = tls_test::makeSelfSigned(*dir, "other", "other.test", "");
    alt_cert = tls_test::makeSelfSigned(*dir, "alt", "nomatch.test", "DNS:alt.test");
    wild_cert = tls_test::makeSelfSigned(*dir, "wild", "*.wild.test", "");
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  // makeSelfSigned returns empty paths when openssl fails, so every test stops here rather than
  // failing in a handshake.
  void SetUp() override {
    ASSERT_FALSE(main_cert.cert.empty());
    ASSERT_FALSE(other_cert.cert.empty());
    ASSERT_FALSE(alt_cert.cert.empty());
    ASSERT_FALSE(wild_cert.cert.empty());
  }

  // Runs the server side of `cert` on one end of a pair in a thread while `client` loads
  // on the other end; the server then echoes 5 bytes. The client's load result.
  static int handshake(kov::SslClientSocket& client, const CertFiles& cert, SocketPair& pair) {
    std::thread server([&] {
      kov::SslServerSocket side;
      kov::Socket socket(pair.fd[1]);
      // On any server failure the thread just ends, and its Socket going out of scope is all the
      // client sees.
      if (side.setCertificate(cert.cert) != 0 || side.setPrivateKey(cert.key) != 0) return;
      side.setTimeout(10);
      if (side.load(socket) != 0) return;
      char buffer[5];
      // The echo is sent only after all 5 bytes arrive; flush pushes the buffered reply onto the
      // socket.
      if (side.read(buffer, sizeof(buffer)) == 5 && side.write(buffer, sizeof(buffer)) == 5) {
        side.flush();
      }
    });
    kov::Socket socket(pair.fd[0]);
    client.setTimeout(10);
    // load performs the TLS handshake, including any verification the client was set up for, and
    // returns 0 or -1.
    const int rc = client.load(socket);
    if (rc == 0) {
      char echo[5] = {};
      EXPECT_EQ(client.write("hello", 5), 5);
      EXPECT_EQ(client.read(echo, 5), 5);
      EXPECT_EQ(std::string(echo, 5), "hello");
    } else {
      // The server's handshake ends when our side goes away.
      pair.closeSide(0);
    }
    // The thread holds pair and cert by reference, so it must be joined before they can go out of
    // scope.
    server.join();
    return rc;
  }

  static TempDir* dir;
  static CertFiles main_cert, other_cert, alt_cert, wild_cert;
};

TempDir* SslSocketTest::dir = nullptr;
CertFiles SslSocketTest::main_cert, SslSocketTest::other_cert, SslSocketTest::alt_cert, SslSocketTest::wild_cert;

TEST_F(SslSocketTest, VerifiedChainAndHostName) {
  struct Case {
    const CertFiles* cert;
    const CertFiles* ca;
    std::string host;
    int error;
  };
  // An empty host skips the name check and names match regardless of case. *.example.com covers
  // exactly one label, so example.com and a.b.example.com fail. alt_cert's common name is not
  // accepted beside its alternative name, while a wildcard common name still matches. A CA that
  // did not sign the certificate, or no CA at all, fails verification.
  const Case cases[] = {
      {&main_cert, &main_cert, "", kov::BufferedIOBase::error_none},
      {&main_cert, &main_cert, "localhost", kov::BufferedIOBase::error_none},
      {&main_cert, &main_cert, "LOCALHOST", kov::BufferedIOBase::error_none},
      {&main_cert, &main_cert, "a.example.com", kov::BufferedIOBase::error_none},
      {&main_cert, &main_cert, "127.0.0.1", kov::BufferedIOBase::error_none},
      {&main_cert, &main_cert, "127.0.0.2", kov::SslSocket::error_verify},
      {&main_cert, &main_cert, "example.com", kov::SslSocket::error_verify},
      {&main_cert, &main_cert, "a.b.example.com", kov::SslSocket::error_verify},
      {&main_cert, &main_cert, "elsewhere.test", kov::SslSocket::error_verify},
      {&alt_cert, &alt_cert, "alt.test", kov::BufferedIOBase::error_none},
      {&alt_cert, &alt_cert, "nomatch.test", kov::SslSocket::error_verify},
      {&wild_cert, &wild_cert, "x.wild.test", kov::BufferedIOBase::error_none},
      {&main_cert, &other_cert, "localhost", kov::SslSocket::error_verify},
      {&main_cert, nullptr, "", kov::SslSocket::error_verify},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cert->cert + " as " + c.host);
    SocketPair pair;
    kov::SslClientSocket client;
    client.setVerify(true);
    if (c.ca != nullptr) {
      // setVerifyCa reports success as 1, unlike setCertificate and setPrivateKey, which use 0.
      EXPECT_EQ(client.setVerifyCa(c.ca->cert), 1);
    }
    client.setVerifyHostname(c.host);
    const int rc = handshake(client, *c.cert, pair);
    // load returns only 0 or -1; the specific reason is read from error(), and error_none counts
    // as 0.
    EXPECT_EQ(rc, c.error == 0 ? 0 : -1);
    EXPECT_EQ(client.error(), c.error);
  }
}

TEST_F(SslSocketTest, PinnedSignature) {
  const std::string main_signature = tls_test::signatureOf(main_cert.cert);
  ASSERT_FALSE(main_signature.empty());
  struct Case {
    std::string pin;
    int error;
  };
  // An empty pin pins nothing. The pin minus its last hex digit is refused, so the pin must equal
  // the whole signature, not a prefix of it.
  const Case cases[] = {
      {"", kov::BufferedIOBase::error_none},
      {main_signature, kov::BufferedIOBase::error_none},
      {tls_test::signatureOf(other_cert.cert), kov::SslSocket::error_change},
      {main_signature.substr(0, main_signature.size() - 1), kov::SslSocket::error_change},
  };
  for (const Case& c : cases) {
    SocketPair pair;
    kov::SslClientSocket client;
    // Chain checking is off, so only the pin decides whether the handshake passes.
    client.setVerify(false);
    client.setVerifySignature(c.pin);
    EXPECT_EQ(handshake(client, main_cert, pair), c.error == 0 ? 0 : -1);
    EXPECT_EQ(client.error(), c.error);
    if (c.error == 0) {
      std::string seen;
      // getPeerSSLSignature must give the same colon-separated hex text that signatureOf reads
      // from the file.
      EXPECT_EQ(client.getPeerSSLSignature(seen), 0);
      EXPECT_EQ(seen, main_signature);
    }
  }
}

TEST_F(SslSocketTest, LoadOverAFileIsRefused) {
  TempDir local;
  const std::string path = local.file("plain");
  // O_EXCL in a fresh folder guarantees the descriptor is a plain file and not some socket left
  // over.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  ASSERT_GE(fd, 0);
  kov::File file(fd);
  kov::SslClientSocket client;
  // Both client and server refuse a descriptor that is not a socket before any handshake starts,
  // with error_invalid_fd.
  EXPECT_EQ(client.load(file), -1);
  EXPECT_EQ(client.error(), kov::SslSocket::error_invalid_fd);
  kov::SslServerSocket server;
  EXPECT_EQ(server.load(file), -1);
  EXPECT_EQ(server.error(), kov::SslSocket::error_invalid_fd);
  ::close(fd);
}

TEST_F(SslSocketTest, ServerWithoutMatchingKeyIsRefused) {
  kov::SslServerSocket server;
  EXPECT_EQ(server.setCertificate(main_cert.cert), 0);
  // A key that does not belong to the loaded certificate is refused with -1, as is a certificate
  // path that does not exist.
  EXPECT_EQ(server.setPrivateKey(other_cert.key), -1);
  EXPECT_EQ(server.setCertificate(dir->file("missing.crt")), -1);
}

// The two ways a peer can end the stream in the middle of a read.
TEST_F(SslSocketTest, PeerCloseDuringRead) {
  for (const bool tls_close : {true, false}) {
    SCOPED_TRACE(tls_close ? "TLS close" : "dropped connection");
    SocketPair pair;
    std::thread server([&] {
      kov::SslServerSocket side;
      kov::Socket socket(pair.fd[1]);
      side.setCertificate(main_cert.cert);
      side.setPrivateKey(main_cert.key);
      side.setTimeout(10);
      if (side.load(socket) != 0) return;
      side.write("abc", 3);
      side.flush();
      // SSL_shutdown sends the TLS close message before the socket closes; without it the client
      // meets a bare end of stream, which it reports as error_syscall.
      if (tls_close) SSL_shutdown(side.getSsl());
      pair.closeSide(1);
    });
    kov::SslClientSocket client;
    client.setVerify(false);
    client.setTimeout(10);
    kov::Socket socket(pair.fd[0]);
    ASSERT_EQ(client.load(socket), 0);
    char buffer[10];
    EXPECT_EQ(client.read(buffer, sizeof(buffer)), 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");
    // The three bytes are delivered first; only after them does the client see that the stream has
    // ended.
    EXPECT_FALSE(client.isGoodToRead());
    EXPECT_EQ(client.error(), tls_close ? kov::BufferedIOBase::error_none : kov::BufferedIOBase::error_syscall);
    // Nothing more arrives, and nothing blocks.
    EXPECT_EQ(client.read(buffer, sizeof(buffer)), 0);
    server.join();
  }
}

// With SIGPIPE at its default a send to a vanished peer would end the whole process.
TEST_F(SslSocketTest, WriteToAVanishedPeerRaisesNoSignal) {
  SocketPair pair;
  std::thread server([&] {
    kov::SslServerSocket side;
    kov::Socket socket(pair.fd[1]);
    side.setCertificate(main_cert.cert);
    side.setPrivateKey(main_cert.key);
    side.setTimeout(10);
    side.load(socket);
  });
  kov::SslClientSocket client;
  client.setVerify(false);
  client.setTimeout(10);
  kov::Socket socket(pair.fd[0]);
  ASSERT_EQ(client.load(socket), 0);
  // Joining first ensures the server finished its handshake before its end is closed.
  server.join();
  pair.closeSide(1);
  // makeSelfSigned set SIGPIPE to be ignored for the process; the default is restored just for
  // this write so that a raised signal would kill the test, then the old handler is put back.
  const auto old_handler = ::signal(SIGPIPE, SIG_DFL);
  // 1 << 20 is 1048576 bytes.
  const std::string data(1 << 20, 'x');
  const int64_t put = client.write(data.data(), data.size());
  ::signal(SIGPIPE, old_handler);
  // Not all bytes can be sent to a closed peer; the error must be error_syscall and the socket
  // must no longer accept writes.
  EXPECT_LT(put, static_cast<int64_t>(data.size()));
  EXPECT_EQ(client.error(), kov::BufferedIOBase::error_syscall);
  EXPECT_FALSE(client.isGoodToWrite());
}

TEST_F(SslSocketTest, SilentPeerTimesOut) {
  SocketPair pair;
  kov::SslClientSocket client;
  client.setVerify(false);
  // Nothing serves the other end of the pair, so the handshake gets no answer and must end by the
  // timeout, at least 1 unit of now() after the start.
  client.setTimeout(1);
  kov::Socket socket(pair.fd[0]);
  const int64_t start = kov::BufferedIOBase::now();
  EXPECT_EQ(client.load(socket), -1);
  EXPECT_EQ(client.error(), kov::BufferedIOBase::error_timeout);
  EXPECT_GE(kov::BufferedIOBase::now() - start, 1);
}

TEST_F(SslSocketTest, AbortEndsABlockedHandshake) {
  SocketPair pair;
  StopController controller;
  kov::SslClientSocket client;
  client.setVerify(false);
  client.setTimeout(0);  // only the abort can end the wait
  client.setController(&controller);
  // After 200000 microseconds, that is 200 ms, the stopper sets stop; the client, with no timeout,
  // must end its wait through abort().
  std::thread stopper([&] {
    ::usleep(200000);
    controller.stop = true;
  });
  kov::Socket socket(pair.fd[0]);
  EXPECT_EQ(client.load(socket), -1);
  EXPECT_EQ(client.error(), kov::BufferedIOBase::error_abort);
  stopper.join();
}

TEST_F(SslSocketTest, LargeTransferBothWays) {
  SocketPair pair;
  // 3 * 1024 * 1024 + 17 = 3145745 bytes, a size that does not end on a power-of-two boundary. The
  // pattern (i * 131) ^ (i >> 9) changes along the whole string, so shifted or repeated blocks
  // would not compare equal.
  const std::string payload = [] {
    std::string s(3 * 1024 * 1024 + 17, '\0');
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<char>((i * 131) ^ (i >> 9));
    return s;
  }();
  std::thread server([&] {
    kov::SslServerSocket side;
    kov::Socket socket(pair.fd[1]);
    side.setCertificate(main_cert.cert);
    side.setPrivateKey(main_cert.key);
    side.setTimeout(10);
    if (side.load(socket) != 0) return;
    std::string in(payload.size(), '\0');
    // The server reads the whole payload before writing anything back; a short read ends the
    // thread without an echo.
    if (side.read(in.data(), in.size()) != static_cast<int64_t>(in.size())) return;
    side.write(in.data(), in.size());
    side.flush();
  });
  kov::SslClientSocket client;
  client.setVerify(false);
  client.setTimeout(10);
  kov::Socket socket(pair.fd[0]);
  ASSERT_EQ(client.load(socket), 0);
  std::string back(payload.size(), '\0');
  EXPECT_EQ(client.write(payload.data(), payload.size()), static_cast<int64_t>(payload.size()));
  // flush pushes out whatever write still holds, so the server can complete its read; without it
  // both sides could wait until the timeout.
  EXPECT_EQ(client.flush(), 0);
  EXPECT_EQ(client.read(back.data(), back.size()), static_cast<int64_t>(back.size()));
  // EXPECT_TRUE rather than EXPECT_EQ, so a failure does not print two strings of 3 MiB.
  EXPECT_TRUE(back == payload);
  server.join();
}

}  // namespace
