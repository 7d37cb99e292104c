// Loopback messaging: the port search, one request and one response per connection, failures.
#include <arpa/inet.h>
#include <errno.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "common/ipc/ipc_listener.h"
#include "common/ipc/ipc_sender.h"
#include "common/log/logger.h"
#include "platform/shm/share_memory.h"
#include "tests/support/file_text.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace {

// Used as whole seconds, both in timeval fields and in IPCSender::setTimeout.
constexpr uint32_t kTimeoutSeconds = 10;

// Log lines of the test, with the "ipc" component at INFO.
class IpcLog {
 public:
  // Writes the level file before Logger::Initialize reads it. The destructor calls
  // Logger::Destroy, so a test can construct an IpcLog again, and the log holds only the lines
  // written while this one exists.
  IpcLog() {
    testsupport::writeFile(dir_.file("levels"), "ipc = 6\n");
    EXPECT_EQ(0, Logger::Initialize(Logger::FILE_LOGGER, dir_.file("log.txt"), dir_.file("levels"), 0,
                                    Logger::ThreadSafe));
  }
  ~IpcLog() { Logger::Destroy(); }
  std::string Text() const { return testsupport::readFile(dir_.file("log.txt")); }

 private:
  testsupport::TempDir dir_;
};

// A socket bound to 127.0.0.1 at `port` (0: any), or -1 with errno.
int BindLoopback(int port) {
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(s, 1) != 0) {
    const int saved = errno;
    ::close(s);
    errno = saved;
    return -1;
  }
  return s;
}

// The result of getsockname goes unchecked; address starts zeroed, so a failure reads as port 0.
int PortOf(int s) {
  sockaddr_in address{};
  socklen_t length = sizeof(address);
  ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

// Accepts one connection on the listener and hands it to `serve` on a thread of its own.
template <typename Serve>
std::thread ServeOne(IPCListener& listener, Serve serve) {
  // The thread keeps a reference to listener, so every test joins it before the listener goes out
  // of scope. isReady waits up to the listener's timeout for a connection. If assign fails, the
  // accepted socket is closed here, because no IPCSender took it over.
  return std::thread([&listener, serve] {
    if (!listener.isReady()) return;
    const kov::socket_type s = listener.accept();
    if (s < 0) return;
    IPCSender peer;
    peer.setTimeout(kTimeoutSeconds);
    if (peer.assign(s) != 0) {
      IPCListener::CloseSocket(s);
      return;
    }
    serve(peer);
  });
}

TEST(Ipc, OneRequestAndOneResponseThroughThePublishedPort) {
  static std::atomic<int> counter{0};
  // The pid and a counter give each run its own block name. ScopedEnv places the name where both
  // ShareMemory objects read it.
  const std::string name = "/harbrix-ipc-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  testsupport::ScopedEnv block_name(ShareMemory::kNameVariable, name);

  // Service side: listen, publish the port, answer one request.
  IPCListener listener;
  timeval wait{kTimeoutSeconds, 0};
  listener.setTimeout(wait);
  // prepare(0) searches from port 0 and returns the port it bound, or -1.
  const int port = listener.prepare(0);
  ASSERT_GT(port, 0);
  ShareMemory published;
  ASSERT_EQ(0, published.Create());
  ASSERT_EQ(0, published.WritePort(static_cast<uint32_t>(port)));
  PObject seen;
  std::thread server = ServeOne(listener, [&seen](IPCSender& peer) {
    if (peer.recv(seen) != 0) return;
    PObject answer;
    answer["status"] = 0;
    answer["content"]["echo"] = seen["action"].asString();
    peer.send(answer);
  });

  // GUI side: read the port, connect, exchange.
  ShareMemory block;
  uint32_t read_port = 0;
  ASSERT_EQ(0, block.Connect());
  ASSERT_EQ(0, block.ReadPort(&read_port));
  EXPECT_EQ(static_cast<uint32_t>(port), read_port);
  PObject request;
  request["action"] = "get_status";
  request["id"] = 12;
  PObject response;
  {
    IPCSender gui;
    gui.setTimeout(kTimeoutSeconds);
    ASSERT_EQ(0, gui.connect(static_cast<int>(read_port)));
    // Passing true makes send wait for the answer and store it in response. When the scope ends,
    // the GUI connection is closed before the server thread is joined.
    EXPECT_EQ(0, gui.send(request, true, response));
  }
  server.join();
  EXPECT_EQ("get_status", seen["action"].asString());
  EXPECT_EQ(12u, seen["id"].asInteger());
  // The expected text puts "content" before "status", although status was set first.
  EXPECT_EQ("{\"content\": {\"echo\": \"get_status\"}, \"status\": 0}", response.toString());
}

TEST(Ipc, ThePortSearchSkipsATakenPort) {
  const int taken = BindLoopback(0);
  ASSERT_GE(taken, 0);
  const int port = PortOf(taken);
  IpcLog log;
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // do_bind starts its search at the taken port. It logs the EADDRINUSE failure, moves on to
  // higher ports, and returns the first one it binds, so bound is greater than port. The IpcLog is
  // created before this call so that those lines reach the file.
  const int bound = IPCListener::do_bind(s, port);
  ::close(s);
  ::close(taken);
  EXPECT_GT(bound, port);
  const std::string text = log.Text();
  EXPECT_NE(std::string::npos, text.find("Try to bind port: " + std::to_string(port))) << text;
  EXPECT_NE(std::string::npos, text.find("bind: Error Code: " + std::to_string(EADDRINUSE))) << text;
  EXPECT_NE(std::string::npos, text.find("Bind port " + std::to_string(port) + " failed, try next one")) << text;
  EXPECT_NE(std::string::npos, text.find("Bind port " + std::to_string(bound) + " success")) << text;
}

TEST(Ipc, AFreePortIsTakenAsItIs) {
  const int probe = BindLoopback(0);
  ASSERT_GE(probe, 0);
  const int port = PortOf(probe);
  ::close(probe);
  IPCListener listener;
  // A free port is bound as given, with no search. OpenSocket on that same port then fails, which
  // shows that it binds exactly and does not look further.
  EXPECT_EQ(port, listener.prepare(port));
  EXPECT_GE(listener.fd(), 0);
  const kov::socket_type exact = IPCListener::OpenSocket(port);
  EXPECT_EQ(-1, exact);  // now in use by the listener
}

TEST(Ipc, ThePortSearchGivesUpPastTheLastPort) {
  // kMaxPort is 65535. An EADDRINUSE failure also means the port is taken, which is all this test
  // needs.
  const int taken = BindLoopback(IPCListener::kMaxPort);
  if (taken < 0 && errno != EADDRINUSE) GTEST_SKIP() << "cannot take port 65535";
  IpcLog log;
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The search moves from 65535 to 65536, logs that this exceeds the range, and gives up with -1.
  // prepare fails the same way and leaves fd at -1.
  EXPECT_EQ(-1, IPCListener::do_bind(s, IPCListener::kMaxPort));
  ::close(s);
  IPCListener listener;
  EXPECT_EQ(-1, listener.prepare(IPCListener::kMaxPort));
  EXPECT_EQ(-1, listener.fd());
  if (taken >= 0) ::close(taken);
  const std::string text = log.Text();
  const size_t tried = text.find("Try to bind port: 65536");
  ASSERT_NE(std::string::npos, tried) << text;
  EXPECT_NE(std::string::npos, text.find("Port number exceeds 65536", tried)) << text;
  EXPECT_NE(std::string::npos, text.find("find available port failed.")) << text;
}

TEST(Ipc, AFailedSendReadsNothing) {
  IPCListener listener;
  timeval wait{kTimeoutSeconds, 0};
  listener.setTimeout(wait);
  const int port = listener.prepare(0);
  ASSERT_GT(port, 0);
  std::atomic<bool> done{false};
  // The answer is on its way before the request is even sent.
  std::thread server = ServeOne(listener, [&done](IPCSender& peer) {
    PObject answer;
    answer["r"] = 1;
    peer.send(answer);
    PObject ignored;
    peer.recv(ignored);
    done = true;
  });
  IPCSender gui;
  gui.setTimeout(kTimeoutSeconds);
  ASSERT_EQ(0, gui.connect(port));
  PObject request;
  PObject::binary_type missing;
  missing.path = "/nonexistent/harbrix/file";
  missing.length = 1;
  // A binary item whose path does not exist makes send fail with -1 before it reads the answer, so
  // response keeps its old value.
  request["file"] = missing;
  PObject response = PObject("untouched");
  EXPECT_EQ(-1, gui.send(request, true, response));
  EXPECT_EQ("untouched", response.asString());
  // The answer is still waiting, unread.
  EXPECT_EQ(0, gui.recv(response));
  EXPECT_EQ(1u, response["r"].asInteger());
  // Closing first ends the server's waiting recv, so the join does not wait out the timeout.
  gui.close();
  server.join();
  EXPECT_TRUE(done);

  IPCSender unopened;
  EXPECT_EQ(-1, unopened.send(request));
  PObject r2;
  EXPECT_EQ(-1, unopened.send(PObject("x"), true, r2));
}

TEST(Ipc, ReceivingFromAPeerThatClosedFails) {
  IPCListener listener;
  timeval wait{kTimeoutSeconds, 0};
  listener.setTimeout(wait);
  const int port = listener.prepare(0);
  ASSERT_GT(port, 0);
  std::thread server = ServeOne(listener, [](IPCSender& peer) { peer.close(); });
  IPCSender gui;
  gui.setTimeout(kTimeoutSeconds);
  ASSERT_EQ(0, gui.connect(port));
  // Joining first guarantees that the peer has already closed, so recv meets the end of the stream
  // and returns -1.
  server.join();
  PObject response;
  EXPECT_EQ(-1, gui.recv(response));
}

TEST(Ipc, WhatThisPlatformDoesNotOffer) {
  IPCListener listener;
  // Paths for local-domain sockets fail here. Ports 0, negative values and 65536 are refused, and
  // an unprepared listener is never ready and accepts nothing.
  EXPECT_EQ(-1, listener.prepare("/tmp/harbrix.sock"));
  EXPECT_EQ(-1, IPCListener::OpenDomainSocket("/tmp/harbrix.sock"));
  EXPECT_EQ(-1, IPCListener::CloseDomainSocket(3));
  EXPECT_EQ(-1, IPCListener::OpenSocket(0));
  EXPECT_EQ(-1, IPCListener::OpenSocket(-5));
  EXPECT_EQ(-1, IPCListener::CloseSocket(-1));
  EXPECT_FALSE(listener.isReady());
  EXPECT_EQ(-1, listener.accept());
  IPCSender sender;
  EXPECT_EQ(-1, sender.connect("/tmp/harbrix.sock"));
  EXPECT_EQ(-1, sender.connect(0));
  EXPECT_EQ(-1, sender.connect(65536));
}

TEST(Ipc, IsReadyWaitsOnlyAsLongAsItsTimeOut) {
  IPCListener listener;
  // This is 0.1 s. With no client connecting, isReady returns false once that time has passed.
  timeval wait{0, 100000};
  listener.setTimeout(wait);
  ASSERT_GT(listener.prepare(0), 0);
  EXPECT_FALSE(listener.isReady());
}

}  // namespace
