// The encoding over a real TCP channel on 127.0.0.1, the way the agent uses it.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "common/channel/channel.h"
#include "common/stream/stream.h"
#include "tests/common/stream/stream_test_util.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"

namespace {

using stream_test::Buffer;
using stream_test::Same;
using testsupport::TempDir;
using testsupport::readFile;
using testsupport::writeFile;

// Hashes the bytes with OpenSSL's one-shot EVP_Digest and renders the result as lowercase hex,
// high nibble first. MD5 sets len to 16, giving 32 characters, the form send_hash takes.
std::string Md5Hex(const std::string& bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr);
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned i = 0; i < len; ++i) {
    hex.push_back(digits[md[i] >> 4]);
    hex.push_back(digits[md[i] & 0x0F]);
  }
  return hex;
}

// Two channels joined by a TCP connection on 127.0.0.1.
class StreamOverChannel : public ::testing::Test {
 protected:
  // Binds a listener to port 0 on loopback so the kernel picks a free port, then reads it back
  // with getsockname. The client connects before accept runs on this same thread, which the listen
  // backlog of 1 allows.
  void SetUp() override {
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, ::listen(listener, 1));
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length));
    ASSERT_EQ(0, client_.Open("127.0.0.1", ntohs(address.sin_port)));
    const int accepted = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    ::close(listener);
    ASSERT_GE(accepted, 0);
    ASSERT_EQ(0, server_.Open(accepted, true));
    client_.SetTimeout(kTimeoutSeconds);
    server_.SetTimeout(kTimeoutSeconds);
  }

  static constexpr uint32_t kTimeoutSeconds = 10;
  Channel client_;
  Channel server_;
  TempDir dir_;
};

TEST_F(StreamOverChannel, AMessageWithBuffersAndFilesArrivesIntact) {
  // A 1 MiB buffer with a pattern that varies byte to byte, so misplaced or dropped bytes change
  // the comparison. Its first 300000 bytes become the file.
  std::string big(1u << 20, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31 + 7);
  const std::string file_bytes = big.substr(0, 300000);
  const std::string source = dir_.file("source");
  writeFile(source, file_bytes);

  PObject message;
  // The leading underscore is dropped on the wire, so this arrives as "agent".
  message["_agent"]["version"]["build"] = "0621";
  message["action"] = "upload";
  message["chunk"] = Buffer(big);
  // 2^32 needs an eight-byte integer, while 0 is the smallest.
  message["sizes"].asArray().push_back(PObject(4294967296ull));
  message["sizes"].asArray().push_back(PObject(0));
  PObject::binary_type region;
  region.path = source;
  region.offset = 1000;
  // Skips the first 1000 bytes of the file, so the received copy must equal file_bytes from offset
  // 1000.
  region.length = file_bytes.size() - 1000;
  message["file"] = region;
  PObject::binary_ex_type checked;
  checked.path = source;
  checked.length = file_bytes.size();
  checked.hash_algorithm = "md5";
  message["checked"] = checked;

  int send_rc = -100;
  // The send runs on its own thread because a message over a megabyte can fill the socket buffers
  // and block until the receiver reads. -100 shows if the thread never assigned a code.
  std::thread sender([&] {
    PStream stream;
    send_rc = stream.Send(client_, message);
  });
  PStream receiver;
  receiver.SetDefaultRecvLocation(dir_.file("in"));
  receiver.SetDefaultHashAlgorithm("md5");
  PObject got;
  const int recv_rc = receiver.Recv(server_, got);
  // Joined before any ASSERT, so an early return cannot leave the thread running against destroyed
  // channels.
  sender.join();
  ASSERT_EQ(PStream::ERR_OK, send_rc);
  ASSERT_EQ(PStream::ERR_OK, recv_rc);

  EXPECT_EQ("0621", got["agent"]["version"]["build"].asString());
  EXPECT_FALSE(got.hasMember("_agent"));
  EXPECT_EQ("upload", got["action"].asString());
  EXPECT_TRUE(Same(message["chunk"], got["chunk"]));
  EXPECT_TRUE(Same(message["sizes"], got["sizes"]));
  EXPECT_EQ(file_bytes.substr(1000), readFile(got["file"].asBinary().path));
  const PObject::binary_ex_type& ex = got["checked"].asBinaryEx();
  EXPECT_EQ(file_bytes, readFile(ex.path));
  EXPECT_EQ(Md5Hex(file_bytes), ex.send_hash);
  EXPECT_EQ(ex.send_hash, ex.recv_hash);
}

TEST_F(StreamOverChannel, APeerThatClosesMidMessageIsAnIoFailure) {
  // A map whose member "a" is a buffer announcing 0x1000 bytes, of which only two follow.
  const std::string partial = stream_test::Bytes("42 10 00 01 61 20 00 00 10 00 01 02");
  ASSERT_EQ(0, client_.Write(partial.data(), partial.size()));
  ASSERT_EQ(0, client_.FlushWrite(0));
  // Flushed and then closed, so the receiver reads the partial bytes and then end of stream.
  client_.Close();
  PStream receiver;
  receiver.SetDefaultRecvLocation(dir_.file("in"));
  PObject got;
  EXPECT_EQ(PStream::ERR_IO, receiver.Recv(server_, got));
}

TEST_F(StreamOverChannel, AFileCutShortOverTheChannelKeepsWhatArrived) {
  // 200000 bytes announced, 70000 sent, then the peer goes away.
  const std::string head = stream_test::Bytes("30 00 00 00 00 00 03 0D 40");
  const std::string bytes(70000, 'k');
  ASSERT_EQ(0, client_.Write(head.data(), head.size()));
  ASSERT_EQ(0, client_.Write(bytes.data(), bytes.size()));
  ASSERT_EQ(0, client_.FlushWrite(0));
  client_.Close();
  PStream receiver;
  receiver.SetDefaultRecvLocation(dir_.file("in"));
  PObject got;
  EXPECT_EQ(PStream::ERR_IO, receiver.Recv(server_, got));
  // The part file holds exactly the 70000 bytes that arrived.
  EXPECT_EQ(bytes, readFile(got.asBinary().path));
  EXPECT_EQ(bytes.size(), got.asBinary().length);
}

}  // namespace
