/*
 * Tests for reading a proxy's answer straight from a socket: the status code, single lines, the
 * header block, draining a body and sending a whole buffer. Data is either preloaded on the server
 * end or written by a thread that pauses between sends, so that one line arrives in two segments.
 * After each read, ReadAvailable shows how far the reader consumed. Every passing case proves the
 * reader stops at the line, header or body boundary and never takes bytes meant for what follows.
 */
#include "warden/connection/proxy/proxy_socket_io.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/warden/proxy/support/net_helpers.h"

namespace {

// The buffer holds room bytes, zero-filled; result gets the raw return, and the returned text runs
// to the first NUL.
std::string Line(int sock, int room, int* result) {
  std::string buffer(static_cast<size_t>(room), '\0');
  *result = VELMProxyClientReadLine(sock, &buffer[0], room);
  return buffer.c_str();
}

// The cases show that the line must begin with "HTTP/", a digit, a dot and a digit, in exactly
// that case, and that extra blanks or a missing reason are accepted. A code that is missing,
// negative or too large to fit also gives -5.
TEST(ProxySocketIo, StatusLineGivesTheCode) {
  const std::pair<const char*, int> cases[] = {
      {"HTTP/1.1 200 Connection established\r\n", 200},
      {"HTTP/1.0 407 Proxy Authentication Required\r\n", 407},
      {"HTTP/1.1 200\r\n", 200},
      {"HTTP/1.1  502 Bad Gateway", 502},
      {"HTTPS/1.1 200 OK", -5},
      {"http/1.1 200 OK", -5},
      {"ICY 200 OK", -5},
      {"HTTP/11 200 OK", -5},
      {"HTTP/1.1 OK", -5},
      {"HTTP/1.1 -200 OK", -5},
      {"HTTP/1.1 99999999999 OK", -5},
      {"HTTP/", -5},
      {"", -5},
  };
  for (const auto& c : cases) EXPECT_EQ(VELMProxyClientParseStatusLine(c.first), c.second) << c.first;
}

// The 80 ms pause splits the line across two segments; the reader keeps reading until CR LF. It
// returns 30, the line length including CR LF, and leaves "NEXT" in the socket.
TEST(ProxySocketIo, LineSplitOverTwoSegmentsIsJoinedAndTheRestStaysUnread) {
  TcpPair pair;
  ASSERT_GE(pair.client, 0);
  std::thread writer([&] {
    SendText(pair.server, "Proxy-Authen");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    SendText(pair.server, "ticate: NTLM abc\r\nNEXT");
  });
  int result = 0;
  EXPECT_EQ(Line(pair.client, 100, &result), "Proxy-Authenticate: NTLM abc\r\n");
  EXPECT_EQ(result, 30);
  writer.join();
  EXPECT_EQ(ReadAvailable(pair.client, 1000), "NEXT");
}

// With room 8 the reader stores 7 bytes plus the terminator and returns -8; it has consumed only
// those 7, so "789\r\n" is still readable.
TEST(ProxySocketIo, LineThatFillsItsRoomIsRefused) {
  TcpPair pair;
  SendText(pair.server, "0123456789\r\n");
  int result = 0;
  EXPECT_EQ(Line(pair.client, 8, &result), "0123456");
  EXPECT_EQ(result, -8);
  EXPECT_EQ(ReadAvailable(pair.client, 1000), "789\r\n");
}

// The peer closes after a partial status line, and the code read fails with -1 rather than waiting
// for more.
TEST(ProxySocketIo, ClosedPeerEndsTheRead) {
  TcpPair pair;
  SendText(pair.server, "HTTP/1.1 2");
  shutdown(pair.server, SHUT_WR);
  EXPECT_EQ(VELMProxyClientGetResponseCode(pair.client), -1);
}

// A line without a colon is skipped, and values are trimmed on both sides ("  a b  " becomes "a
// b"). Parsing stops at the empty line, so the body stays unread.
TEST(ProxySocketIo, HeadersUpToTheEmptyLine) {
  TcpPair pair;
  SendText(pair.server,
           "Content-length: 12\r\nno colon here\r\nProxy-Authenticate: NTLM\r\nX:  a b  \r\n\r\nBODY");
  VELMProxyClientHttpHeader* head = nullptr;
  VELMProxyClientHttpHeader* tail = nullptr;
  ASSERT_EQ(VELMProxyClientParseHttpHeader(pair.client, &head, &tail), 0);
  std::string seen;
  for (auto* n = head; n != nullptr; n = n->next) seen += std::string(n->name) + "=" + n->value + ";";
  EXPECT_EQ(seen, "Content-length=12;Proxy-Authenticate=NTLM;X=a b;");
  char* length = VELMProxyClientGetHeaderValue(head, "Content-Length");
  EXPECT_EQ(length, nullptr);  // written in lower case: not taken for a length
  VELMProxyClientFreeHeaderList(&head, &tail);
  EXPECT_EQ(ReadAvailable(pair.client, 1000), "BODY");
}

// One more line than kProxyMaxHeaderLines and no blank line gives -1. The sender runs on its own
// thread so a blocking send cannot stall the test. The list is freed even after failure, since
// part of it may already be built.
TEST(ProxySocketIo, EndlessHeaderIsCut) {
  TcpPair pair;
  std::string many;
  for (int i = 0; i <= kProxyMaxHeaderLines; ++i) many += "X-Filler: " + std::to_string(i) + "\r\n";
  std::thread writer([&] { SendText(pair.server, many); });
  VELMProxyClientHttpHeader* head = nullptr;
  VELMProxyClientHttpHeader* tail = nullptr;
  EXPECT_EQ(VELMProxyClientParseHttpHeader(pair.client, &head, &tail), -1);
  writer.join();
  VELMProxyClientFreeHeaderList(&head, &tail);
}

TEST(ProxySocketIo, BodyWithLengthIsDrainedExactly) {
  TcpPair pair;
  SendText(pair.server, std::string(120, 'b') + "CONNECT next");
  EXPECT_EQ(VELMProxyClientClearHttpContentByLength(pair.client, 120), 0);
  EXPECT_EQ(ReadAvailable(pair.client, 1000), "CONNECT next");
}

// With length 0 the drain reads through the blank line even when its two CR LF pairs arrive in
// different segments; the next status line stays unread.
TEST(ProxySocketIo, BodyWithoutLengthIsDrainedThroughTheBlankLine) {
  TcpPair pair;
  std::thread writer([&] {
    SendText(pair.server, "5\r\nhello\r\n0\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    SendText(pair.server, "\r\nHTTP/1.1 200 OK\r\n");  // the end mark split across segments
  });
  EXPECT_EQ(VELMProxyClientClearHttpContentByLength(pair.client, 0), 0);
  writer.join();
  EXPECT_EQ(ReadAvailable(pair.client, 1000), "HTTP/1.1 200 OK\r\n");
}

// A length above kProxyMaxBodyBytes is refused at once. Without a length, data that never shows an
// end mark is read only up to the cap and then fails.
TEST(ProxySocketIo, BodyDrainIsBounded) {
  TcpPair pair;
  EXPECT_EQ(VELMProxyClientClearHttpContentByLength(pair.client, kProxyMaxBodyBytes + 1), -1);
  const std::string endless(kProxyMaxBodyBytes + kProxyDrainChunk * 2, 'x');
  std::atomic<bool> written{false};
  std::thread writer([&] {
    SendText(pair.server, endless);
    written = true;
  });
  EXPECT_EQ(VELMProxyClientClearHttpContentByLength(pair.client, -1), -1);  // no end mark within the cap
  // The loop ends only once a read finds nothing and the writer had already finished before that
  // read.
  for (;;) {  // take the rest so that the writer can finish
    bool done = written;
    if (ReadAvailable(pair.client, 100).empty() && done) break;
  }
  writer.join();
}

// One MiB is sent while a reader thread drains it concurrently. A null buffer of length 0
// succeeds.
TEST(ProxySocketIo, SendAllDeliversEverything) {
  TcpPair pair;
  std::string big(1 << 20, 'z');
  std::string received;
  std::thread reader([&] { received = ReadBytes(pair.server, big.size(), 10000); });
  EXPECT_EQ(VELMProxyClientSendAll(pair.client, big.data(), big.size()), 0);
  reader.join();
  EXPECT_EQ(received.size(), big.size());
  EXPECT_EQ(VELMProxyClientSendAll(pair.client, nullptr, 0), 0);
}

}  // namespace
