/*
 * Exercises the socket and file wrappers against real loopback connections and a temporary file.
 * The connect tests cover refusal, success with and without a timeout, IPv6 and mapped IPv4
 * targets, a failed name lookup, and a connect ended by an abort flag or by its timeout. For the
 * last two, StalledListener supplies a target whose connects hang, and ElapsedTimer measures how
 * long they took. Later tests check how select, read and write report readiness, end of stream,
 * resets and a dead peer, and which options CreateSocket sets. They also check that copies and
 * clones share one descriptor that only close() ends.
 */
#include "common/kov/socket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "common/kov/abort_flag.h"
#include "common/kov/elapsed_timer.h"
#include "common/kov/file.h"
#include "common/kov/sleep.h"
#include "kov_test_util.h"
#include "tests/support/temp_dir.h"

namespace {

using kov::Socket;
using kov_test::Fd;
using kov_test::Listener;

// Seconds; tests that must end early use this so that a pass shows something other than the limit
// ended the call.
constexpr int kLongTimeout = 60;

// A listener whose accept queue is full: further connects get no answer to their SYN and
// stall, which is what a connect to a silent host looks like, on 127.0.0.1.
class StalledListener {
 public:
  // A backlog of 0 keeps the accept queue as small as the system allows, so the few filler
  // connects below can occupy it.
  StalledListener() : m_listener(0) {
    for (int i = 0; i < kFillers; ++i) {
      // Non-blocking, so each connect returns at once. Its result is not checked, because only the
      // queue slot it takes matters.
      Fd c(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons(static_cast<uint16_t>(m_listener.port()));
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      ::connect(c.get(), reinterpret_cast<sockaddr*>(&a), sizeof(a));
      // The fillers stay open for the object's life; closing them would free their slots and let
      // later connects be answered.
      m_fillers.push_back(std::move(c));
    }
  }
  int port() const { return m_listener.port(); }

 private:
  static constexpr int kFillers = 3;
  Listener m_listener;
  std::vector<Fd> m_fillers;
};

TEST(SocketConnect, ClosedPortFailsOnTheRefusalNotTheTimeout) {
  Listener listener;
  const int port = listener.port();
  listener.close();
  // Cleared so that the ECONNREFUSED check can only pass if the failed connect set it.
  errno = 0;
  const int s = Socket::connectIPv4("127.0.0.1", port, kLongTimeout, nullptr);
  EXPECT_EQ(kov::kInvalidSocket, s);
  EXPECT_EQ(ECONNREFUSED, errno);
}

TEST(SocketConnect, ConnectsNonBlockingWithATimeout) {
  Listener listener;
  Fd s(Socket::connectIPv4("127.0.0.1", listener.port(), kLongTimeout, nullptr));
  ASSERT_NE(kov::kInvalidSocket, s.get());
  // With a positive timeout the connected socket is returned non-blocking; with 0, as in the next
  // test, it stays blocking.
  EXPECT_TRUE(::fcntl(s.get(), F_GETFL) & O_NONBLOCK);
  Fd accepted(listener.accept());
  EXPECT_GE(accepted.get(), 0);
}

TEST(SocketConnect, WithoutTimeoutConnectsBlocking) {
  Listener listener;
  Fd s(Socket::connectIPv4("127.0.0.1", listener.port(), 0, nullptr));
  ASSERT_NE(kov::kInvalidSocket, s.get());
  EXPECT_FALSE(::fcntl(s.get(), F_GETFL) & O_NONBLOCK);
}

TEST(SocketConnect, IPv6SocketReachesIPv6AndMappedIPv4) {
  Listener v4;
  // The IPv6 call accepts a mapped IPv4 text and reaches the plain IPv4 listener.
  Fd mapped(Socket::connectIPv6("::ffff:127.0.0.1", v4.port(), kLongTimeout, nullptr));
  EXPECT_NE(kov::kInvalidSocket, mapped.get());

  Fd listener6(::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // The port is left zero so bind picks one, which getsockname then reads back into the same
  // struct.
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  socklen_t len = sizeof(a);
  if (::bind(listener6.get(), reinterpret_cast<sockaddr*>(&a), len) != 0) {
    GTEST_SKIP() << "no IPv6 loopback here";
  }
  ASSERT_EQ(0, ::listen(listener6.get(), 4));
  ASSERT_EQ(0, ::getsockname(listener6.get(), reinterpret_cast<sockaddr*>(&a), &len));
  Fd s(Socket::connectIPv6("::1", ntohs(a.sin6_port), kLongTimeout, nullptr));
  EXPECT_NE(kov::kInvalidSocket, s.get());
}

TEST(SocketConnect, UnresolvableHostFails) {
  Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // Takes a name rather than an address; a name under the reserved .invalid domain cannot resolve,
  // so connect returns nonzero.
  EXPECT_NE(0, Socket::connect(s.fd(), "no-such-host.invalid", 80, 2, nullptr));
  // Closed explicitly, since only close() ends the descriptor a Socket holds.
  s.close();
}

TEST(SocketConnect, AbortSetBeforehandTriesNoAddress) {
  Listener listener;
  int abort = 1;
  errno = 0;
  EXPECT_EQ(kov::kInvalidSocket, Socket::connectIPv4("127.0.0.1", listener.port(), kLongTimeout, &abort));
  EXPECT_EQ(ECANCELED, errno);
  // No connection may reach the listener within 200 ms, which shows the flag stopped the call
  // before any attempt.
  pollfd p{listener.fd(), POLLIN, 0};
  EXPECT_EQ(0, ::poll(&p, 1, 200)) << "a connection reached the listener";
}

TEST(SocketConnect, AbortFromAnotherThreadEndsAStalledConnect) {
  StalledListener target;
  int abort = 0;
  static constexpr int kAbortAfterMs = 300;
  // Sets the flag through kov::setAbortFlag from another thread while the connect is stalled.
  std::thread aborter([&abort] {
    std::this_thread::sleep_for(std::chrono::milliseconds(kAbortAfterMs));
    kov::setAbortFlag(&abort, 1);
  });
  kov::ElapsedTimer timer;
  timer.start();
  errno = 0;
  const int s = Socket::connectIPv4("127.0.0.1", target.port(), kLongTimeout, &abort);
  // errno is saved at once, before the timer and join calls can overwrite it.
  const int error = errno;
  const int64_t elapsed = timer.usElapsed();
  aborter.join();
  EXPECT_EQ(kov::kInvalidSocket, s);
  // Ended by the abort, not by the 60-second limit.
  EXPECT_EQ(ECANCELED, error);
  // At least the abort delay must pass, which shows the connect really waited until the flag was
  // set rather than failing early.
  EXPECT_GE(elapsed, kAbortAfterMs * 1000);
}

TEST(SocketConnect, StalledConnectFailsWhenItsTimeIsUsedUp) {
  StalledListener target;
  constexpr int kTimeout = 2;
  kov::ElapsedTimer timer;
  timer.start();
  errno = 0;
  EXPECT_EQ(kov::kInvalidSocket, Socket::connectIPv4("127.0.0.1", target.port(), kTimeout, nullptr));
  EXPECT_EQ(ETIMEDOUT, errno);
  // Ending sooner than kTimeout * USEC_PER_SEC microseconds would mean the connect gave up before
  // its limit.
  EXPECT_GE(timer.usElapsed(), kTimeout * kov::ElapsedTimer::USEC_PER_SEC);
}

TEST(SocketSelect, ReportsReadyTimeoutAndError) {
  kov_test::SocketPair pair = kov_test::connectedPair();
  Socket s(pair.client.get());
  // select gives 1 for ready, 0 when the wait ends with nothing, and -1 on error. A fresh
  // connection has nothing to read but has room to write.
  EXPECT_EQ(0, s.select(kov::IOBase::MODE_READ, 0));
  EXPECT_EQ(1, s.select(kov::IOBase::MODE_WRITE, 0));
  ASSERT_TRUE(kov_test::sendAll(pair.server.get(), "x"));
  EXPECT_EQ(1, s.select(kov::IOBase::MODE_READ, 1));
  EXPECT_EQ(1, s.select(kov::IOBase::MODE_READ_WRITE, 0));
  char c;
  EXPECT_EQ(1, s.read(&c, 1));

  // A reset connection is an error, not readiness.
  kov_test::resetConnection(pair.server);
  EXPECT_EQ(-1, s.select(kov::IOBase::MODE_READ, 1));
  // sync still reports 0 on the reset socket.
  EXPECT_EQ(0, s.sync());
}

TEST(SocketSelect, OrderlyCloseReadsAsReadyWithEndOfStream) {
  kov_test::SocketPair pair = kov_test::connectedPair();
  Socket s(pair.client.get());
  pair.server.reset();
  // Unlike a reset, an orderly close counts as readable, and the read then returns 0 for end of
  // stream.
  EXPECT_EQ(1, s.select(kov::IOBase::MODE_READ, 1));
  char c;
  EXPECT_EQ(0, s.read(&c, 1));
}

TEST(SocketWrite, DeadPeerGivesAnErrorNotASignal) {
  kov_test::SocketPair pair = kov_test::connectedPair();
  Socket s(pair.client.get());
  kov_test::resetConnection(pair.server);
  pollfd p{s.fd(), POLLIN, 0};
  // Waiting until the reset has reached the client makes sure the writes below meet a connection
  // that is already dead.
  ASSERT_EQ(1, ::poll(&p, 1, 5000));
  // The second send after a reset is the one that would raise SIGPIPE.
  kov_test::SignalDisposition pipe(SIGPIPE, SIG_DFL);
  // With SIGPIPE at its default action, a raised signal would end the test process, so three -1
  // results and EPIPE show that write keeps the signal from being raised.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(-1, s.write("x", 1));
  EXPECT_EQ(EPIPE, s.error());
}

TEST(SocketOptions, BlockingLingerShutdownAndClose) {
  kov::Socket* s = kov::CreateSocket(false, 1);
  ASSERT_NE(nullptr, s);
  // The socket CreateSocket returns starts non-blocking, with SO_LINGER on at one second.
  EXPECT_TRUE(::fcntl(s->fd(), F_GETFL) & O_NONBLOCK);
  linger l{};
  socklen_t len = sizeof(l);
  ASSERT_EQ(0, ::getsockopt(s->fd(), SOL_SOCKET, SO_LINGER, &l, &len));
  EXPECT_EQ(1, l.l_onoff);
  EXPECT_EQ(1, l.l_linger);
  EXPECT_EQ(0, s->setBlocking(true));
  EXPECT_FALSE(::fcntl(s->fd(), F_GETFL) & O_NONBLOCK);

  // Copies and clones share the descriptor; only close() ends it.
  kov::Socket copy(*s);
  std::unique_ptr<kov::IOBase> clone(s->clone());
  EXPECT_EQ(s->fd(), copy.fd());
  EXPECT_EQ(s->fd(), static_cast<kov::Socket*>(clone.get())->fd());
  EXPECT_EQ(0, s->close());
  EXPECT_FALSE(s->isValid());
  EXPECT_EQ(-1, copy.setBlocking(true));  // the shared descriptor is gone
  // The heap object from CreateSocket is freed by the test itself.
  delete s;
}

TEST(File, IsAlwaysReadyAndClosesOnlyWhenAsked) {
  testsupport::TempDir dir;
  const int fd = ::open(dir.file("f").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  kov::File f(fd);
  for (auto mode : {kov::IOBase::MODE_READ, kov::IOBase::MODE_WRITE, kov::IOBase::MODE_READ_WRITE}) {
    // A regular file reports ready for every mode, even with a zero wait.
    EXPECT_EQ(1, f.select(mode, 0));
  }
  EXPECT_EQ(5, f.write("hello", 5));
  EXPECT_EQ(0, f.sync());
  EXPECT_EQ(0, f.seek(1));
  // Zero-filled so that the four bytes read leave a terminator for EXPECT_STREQ.
  char buffer[8] = {};
  EXPECT_EQ(4, f.read(buffer, sizeof(buffer)));
  EXPECT_STREQ("ello", buffer);
  EXPECT_EQ(0, f.read(buffer, sizeof(buffer)));
  { kov::File copy(f); }  // destroying a copy leaves the descriptor open
  EXPECT_EQ(0, f.seek(0));
  EXPECT_NE(0, f.close());
  EXPECT_FALSE(f.isValid());
  EXPECT_EQ(-1, f.write("x", 1));
  // After close, write fails with -1, and error() reports EBADF from the closed descriptor.
  EXPECT_EQ(EBADF, f.error());
}

TEST(ElapsedTimer, CountsFromStartAndIsMinusOneBefore) {
  kov::ElapsedTimer timer;
  // Before start() there is no starting point, so usElapsed gives -1.
  EXPECT_EQ(-1, timer.usElapsed());
  timer.start();
  constexpr uint64_t kSleep = 20000;
  kov::usleep(kSleep);
  // kSleep is in microseconds, the unit usElapsed returns, so 20000 µs asleep must read as at
  // least 20000.
  EXPECT_GE(timer.usElapsed(), static_cast<int64_t>(kSleep));
}

}  // namespace
