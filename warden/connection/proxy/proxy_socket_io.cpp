/*
 * Does blocking-style I/O for the proxy client on a non-blocking socket: each step waits with poll
 * for at most kProxyWaitMs and gives up after kProxyMaxTimeouts failed waits. Reads peek first and
 * take only the bytes the current item needs, so the status line, each header line and a drained
 * body never consume bytes of what follows, which for a 200 is tunnel data. GetResponseCode and
 * ParseHttpHeader read an answer's head line by line through ReadLine; ClearHttpContentByLength
 * removes its body either by length or up to a blank line.
 */
#include "warden/connection/proxy/proxy_socket_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/log/logger.h"
#include "warden/connection/proxy/proxy_result.h"
#include "warden/connection/proxy/proxy_text.h"

namespace {

constexpr char kStatusPrefix[] = "HTTP/";
constexpr int kMaxStatusDigits = 9;  // keeps the value inside int
constexpr char kBodyEnd[] = "\r\n\r\n";
constexpr int kBodyEndLength = 4;
// Room of the loggable copies of peer text.
constexpr size_t kLogTextRoom = 1024;

// kNotSet means poll returned without the event that was asked for, for example with only an error
// or a hang-up flag set.
enum class Wait { kReady, kTimeout, kNotSet, kError };

// One poll of kProxyWaitMs for the given event; interrupted polls are repeated.
Wait WaitFor(int sock, short event) {
  for (;;) {
    pollfd p{};
    p.fd = sock;
    p.events = event;
    int r = poll(&p, 1, kProxyWaitMs);
    // EINTR restarts a full wait of kProxyWaitMs, not the time that was left.
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return Wait::kError;
    if (r == 0) return Wait::kTimeout;
    return (p.revents & event) != 0 ? Wait::kReady : Wait::kNotSet;
  }
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Skips white space, then takes one character that is not white space.
bool TakeWord(const char** p) {
  while (IsSpace(**p)) ++*p;
  // Fails at the end of the text; the character taken may be any non-space, not only a digit.
  if (**p == '\0') return false;
  ++*p;
  return true;
}

// One step of the search for kBodyEnd: the length of its prefix that the text now ends with.
int NextMatch(int matched, char c) {
  if (c == kBodyEnd[matched]) return matched + 1;
  // For this mark only '\r' can start a new match, so falling back to 1 on '\r' and to 0 otherwise
  // is exact; for example, "\r\r\n\r\n" goes 1, 1, 2, 3, 4.
  return c == kBodyEnd[0] ? 1 : 0;
}

void LogBody(const char* bytes, int length) {
  char printable[kLogTextRoom];
  // Peer bytes are turned into a printable copy, cut to kLogTextRoom, before they reach the log.
  VELMProxyClientPrintable(bytes, static_cast<size_t>(length), printable, sizeof(printable));
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): read_len=%d,tmp_buf='%s'",
                 PROXY_SRC, length, printable);
}

}  // namespace

int VELMProxyClientSendAll(int sock, const char* data, size_t length) {
  // Null data with length 0 is allowed and sends nothing.
  if (data == nullptr && length > 0) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  // One counter serves timeouts as well as not-ready and would-block rounds, so the limit applies
  // to all failed rounds together and is not reset by progress.
  int retries = 0;
  size_t sent = 0;
  while (sent < length) {
    Wait w = WaitFor(sock, POLLOUT);
    if (w == Wait::kError) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Select failed:error code %d",
                     PROXY_SRC, errno);
      return kProxyFailed;
    }
    if (w == Wait::kTimeout) {
      ++retries;
      Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): Timeout, retry %d times",
                     PROXY_SRC, retries);
      if (retries >= kProxyMaxTimeouts) return kProxyFailed;
      continue;
    }
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE signal;
    // a kNotSet wait sends nothing and is retried below.
    ssize_t n = w == Wait::kReady ? send(sock, data + sent, length - sent, MSG_NOSIGNAL) : 0;
    if (w == Wait::kNotSet || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))) {
      ++retries;
      Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): fd not set,retry %d",
                     PROXY_SRC, retries);
      if (retries >= kProxyMaxTimeouts) return kProxyFailed;
      continue;
    }
    if (n < 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Tx initial auth packet failed",
                     PROXY_SRC);
      return kProxyFailed;
    }
    // A partial send advances by n and waits again for the rest.
    sent += static_cast<size_t>(n);
    if (sent < length) {
      Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent,
                     "[WARNING] %s (%d): Packet not send complete, continue...", PROXY_SRC);
    }
  }
  return kProxyOk;
}

int VELMProxyClientReadLine(int sock, char* buffer, int room) {
  // room must leave space for at least one byte and the NUL.
  if (buffer == nullptr || room < 2) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  const int limit = room - 1;  // one byte for the terminator
  int used = 0;
  int timeouts = 0;
  while (used < limit) {
    Wait w = WaitFor(sock, POLLIN);
    if (w == Wait::kTimeout) {
      Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): Read http header timeout",
                     PROXY_SRC);
      if (++timeouts >= kProxyMaxTimeouts) {
        Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Retry maximum times reached",
                       PROXY_SRC);
        return kProxyFailed;
      }
      continue;
    }
    // Only timeouts are retried; any other wait result fails the read at once.
    if (w == Wait::kError) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): select error", PROXY_SRC);
      return kProxyFailed;
    }
    if (w == Wait::kNotSet) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): write fd is not ready", PROXY_SRC);
      return kProxyFailed;
    }
    // Look first, then take only through the line feed: what follows belongs to the next reader.
    ssize_t peeked = recv(sock, buffer + used, static_cast<size_t>(limit - used), MSG_PEEK);
    // A result of 0 means the peer closed the connection, which fails the read as an error does.
    if (peeked <= 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): peek failed,length=%d", PROXY_SRC,
                     static_cast<int>(peeked));
      return kProxyFailed;
    }
    const char* lf = static_cast<const char*>(memchr(buffer + used, '\n', static_cast<size_t>(peeked)));
    // For example, peeked bytes "Host: a\r\nX" give a take of 9 bytes, through the line feed,
    // leaving "X" queued.
    size_t take = lf != nullptr ? static_cast<size_t>(lf - (buffer + used)) + 1 : static_cast<size_t>(peeked);
    ssize_t got = recv(sock, buffer + used, take, 0);
    if (got <= 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): peek failed,length=%d", PROXY_SRC,
                     static_cast<int>(got));
      return kProxyFailed;
    }
    used += static_cast<int>(got);
    // If recv returned fewer bytes than peeked, the line feed has not been taken yet and the loop
    // reads on.
    if (lf != nullptr && static_cast<size_t>(got) == take) {
      buffer[used] = '\0';
      return used;
    }
  }
  // A full buffer without a line feed returns -8 with the text so far terminated. For example,
  // room 8 and "HTTP/1.1 200\r\n" stop after "HTTP/1." with 7 bytes used.
  buffer[used] = '\0';
  return kProxyLineTooLong;
}

int VELMProxyClientParseStatusLine(const char* line) {
  // Only the "HTTP/" prefix, two version characters around a '.', and the code digits are checked;
  // the reason phrase is ignored.
  if (line == nullptr || strncmp(line, kStatusPrefix, sizeof(kStatusPrefix) - 1) != 0) return kProxyBadAnswer;
  const char* p = line + sizeof(kStatusPrefix) - 1;
  // The major digit, a '.', the minor digit, then the code after optional blanks.
  if (!TakeWord(&p) || *p != '.') return kProxyBadAnswer;
  ++p;
  // For example, "HTTP/1.1 407 Proxy Authentication Required" gives 407, while "HTTP/2 200" fails
  // because no '.' follows the '2'.
  if (!TakeWord(&p)) return kProxyBadAnswer;
  while (IsSpace(*p)) ++p;
  int code = 0;
  int digits = 0;
  while (*p >= '0' && *p <= '9') {
    // Nine digits stay below 1,000,000,000, which fits in a 32-bit int.
    if (++digits > kMaxStatusDigits) return kProxyBadAnswer;
    code = code * 10 + (*p - '0');
    ++p;
  }
  return digits > 0 ? code : kProxyBadAnswer;
}

int VELMProxyClientGetResponseCode(int sock) {
  char line[kProxyStatusLineRoom];
  // Every ReadLine failure, including a status line too long for its buffer, gives -1; a bad
  // status line gives -5.
  if (VELMProxyClientReadLine(sock, line, sizeof(line)) < 0) return kProxyFailed;
  char printable[kLogTextRoom];
  VELMProxyClientPrintable(line, strlen(line), printable, sizeof(printable));
  Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent, "[WARNING] %s (%d): buf='%s'", PROXY_SRC, printable);
  return VELMProxyClientParseStatusLine(line);
}

int VELMProxyClientParseHttpHeader(int sock, VELMProxyClientHttpHeader** head,
                                   VELMProxyClientHttpHeader** tail) {
  if (head == nullptr || tail == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Invalid parameter", PROXY_SRC);
    return kProxyFailed;
  }
  // The same buffer serves every line; ReadLine terminates each one.
  char line[kProxyHeaderLineRoom] = {};
  for (int count = 0;; ++count) {
    // At most kProxyMaxHeaderLines lines are read, the blank end line and lines that add nothing
    // to the list included.
    if (count >= kProxyMaxHeaderLines) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Too many header lines", PROXY_SRC);
      return kProxyFailed;
    }
    // A header line too long for the buffer (-8) fails the whole head; the nodes appended so far
    // stay in the list for the caller to free.
    if (VELMProxyClientReadLine(sock, line, sizeof(line)) < 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Get http header error", PROXY_SRC);
      return kProxyFailed;
    }
    // Trimming removes the CR LF, so the blank line that ends the head becomes empty.
    if (VELMProxyClientTrimRight(line) != 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Strim failed", PROXY_SRC);
      return kProxyLocalError;
    }
    if (line[0] == '\0') return kProxyOk;
    char* name = VELMProxyClientHeaderName(line);
    char* value = VELMProxyClientHeaderValue(line);
    VELMProxyClientAppendHeader(head, tail, name, value);  // a line without a usable name adds nothing
    free(name);
    free(value);
  }
}

int VELMProxyClientClearHttpContentByLength(int sock, long size) {
  // A size of 1 or more reads exactly that many bytes; 0 or a negative size reads up to and
  // including the first "\r\n\r\n".
  const bool sized = size >= 1;
  if (sized && size > kProxyMaxBodyBytes) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Body too large to drain: %ld",
                   PROXY_SRC, size);
    return kProxyFailed;
  }
  // The buffer is min(size, kProxyDrainChunk) bytes plus one for the NUL added for logging, so a
  // 10-byte body gets an 11-byte buffer.
  const size_t chunk = sized && size < kProxyDrainChunk ? static_cast<size_t>(size) : kProxyDrainChunk;
  char* buffer = static_cast<char*>(malloc(chunk + 1));
  if (buffer == nullptr) {
    Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): create buff failed", PROXY_SRC);
    return kProxyLocalError;
  }
  long remaining = size;
  long drained = 0;
  int matched = 0;  // bytes of kBodyEnd seen so far, carried across reads
  int timeouts = 0;
  // Every break before success leaves the result at -1.
  int result = kProxyFailed;
  for (;;) {
    Wait w = WaitFor(sock, POLLIN);
    if (w == Wait::kTimeout) {
      Logger::LogMsg(Logger::L_WARNING, kProxyLogComponent,
                     "[WARNING] %s (%d): VELMProxyClientClearHttpContentByLength timeout", PROXY_SRC);
      if (++timeouts >= kProxyMaxTimeouts) {
        Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Retry maximum times reached",
                       PROXY_SRC);
        break;
      }
      continue;
    }
    if (w == Wait::kError) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): select failed", PROXY_SRC);
      break;
    }
    if (w == Wait::kNotSet) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): read fd not ready", PROXY_SRC);
      break;
    }
    // take never exceeds remaining, so remaining reaches exactly 0 at the end of a sized body.
    size_t take = sized && static_cast<size_t>(remaining) < chunk ? static_cast<size_t>(remaining) : chunk;
    if (!sized) {
      // Look first and take only through the end mark, so the next answer stays unread.
      ssize_t peeked = recv(sock, buffer, chunk, MSG_PEEK);
      if (peeked > 0) {
        take = static_cast<size_t>(peeked);
        // The search runs on a copy of the state, so the real state advances only over the bytes
        // actually taken; if the mark is not among the peeked bytes, all of them are taken.
        for (int i = 0, state = matched; i < peeked; ++i) {
          state = NextMatch(state, buffer[i]);
          if (state == kBodyEndLength) {
            take = static_cast<size_t>(i) + 1;
            break;
          }
        }
      }
    }
    // When the peek returned nothing, take stays at chunk, and this recv reports the closed or
    // failed socket.
    ssize_t n = recv(sock, buffer, take, 0);
    if (n <= 0) {
      Logger::LogMsg(Logger::L_ERR, kProxyLogComponent,
                     "[ERROR] %s (%d): VELMProxyClientClearHttpContentByLength: recv failed", PROXY_SRC);
      break;
    }
    bool found = false;
    // matched carries across reads, so a mark split as "\r\n" and "\r\n" over two reads is still
    // found.
    if (!sized) {
      for (ssize_t i = 0; i < n && !found; ++i) {
        matched = NextMatch(matched, buffer[i]);
        found = matched == kBodyEndLength;
      }
    }
    buffer[n] = '\0';
    LogBody(buffer, static_cast<int>(n));
    if (sized) {
      remaining -= n;
      if (remaining <= 0) {
        result = kProxyOk;
        break;
      }
    } else {
      if (found) {
        result = kProxyOk;
        break;
      }
      // Only unsized drains count toward the cap here; a sized drain was checked against it before
      // reading.
      drained += n;
      if (drained > kProxyMaxBodyBytes) {
        Logger::LogMsg(Logger::L_ERR, kProxyLogComponent, "[ERROR] %s (%d): Body too large to drain: %ld",
                       PROXY_SRC, drained);
        break;
      }
    }
  }
  free(buffer);
  return result;
}
