#pragma once

#include <cstddef>

#include "warden/connection/proxy/proxy_headers.h"

// Reading and writing a proxy answer on a non-blocking socket. Every wait is a poll of
// kProxyWaitMs; the kProxyMaxTimeouts-th time-out within one call fails it. Nothing is read past
// what the call needs: lines are consumed through their line feed only, so the bytes after the
// empty line that ends an answer's header stay in the socket for the tunnel's peer.
// None of these functions closes the socket.

inline constexpr int kProxyWaitMs = 2000;
inline constexpr int kProxyMaxTimeouts = 6;
inline constexpr int kProxyStatusLineRoom = 1024;
inline constexpr int kProxyHeaderLineRoom = 8192;
inline constexpr int kProxyDrainChunk = 8192;
// Bounds on what one answer may make us read: header lines and body bytes.
inline constexpr int kProxyMaxHeaderLines = 128;
inline constexpr long kProxyMaxBodyBytes = 1L << 20;

// Sends all length bytes. 0, or -1.
int VELMProxyClientSendAll(int sock, const char* data, size_t length);

// Reads one line into buffer (room bytes, one kept for the NUL) through its line feed.
// The number of bytes read; -1 failed; -8 the room filled without a line feed.
int VELMProxyClientReadLine(int sock, char* buffer, int room);

// The status code of a status line such as "HTTP/1.1 407 Proxy Authentication Required", or -5
// when the line does not start with "HTTP/" and a version or carries no code.
int VELMProxyClientParseStatusLine(const char* line);

// Reads the status line. The status code; -1 read failed; -5 no code in the line.
int VELMProxyClientGetResponseCode(int sock);

// Reads header lines up to the empty line and appends them to the list.
// 0 at the empty line; -1 failed (read error, over-long line, too many lines); -4 trim failed.
int VELMProxyClientParseHttpHeader(int sock, VELMProxyClientHttpHeader** head,
                                   VELMProxyClientHttpHeader** tail);

// Consumes an answer body: exactly size bytes when size is at least 1, else up to and including
// the first "\r\n\r\n". 0 drained; -1 failed (or the body exceeds kProxyMaxBodyBytes); -4 no buffer.
int VELMProxyClientClearHttpContentByLength(int sock, long size);
