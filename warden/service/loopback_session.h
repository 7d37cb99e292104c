#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "warden/service/windows_service.h"

// One request of the desktop program: decoded, handled, answered, on the service thread.
//
// The desktop program sends a few small maps, so a request is bounded: at most
// kMaxRequestBytes, kMaxRequestValues values nested at most kMaxRequestDepth deep, all of it
// within kRequestTimeout of the accept (loopback_connection.h reads it). The answer must be
// taken within kResponseTimeout.

namespace WS {

constexpr uint64_t kMaxRequestBytes = 64 * 1024;
constexpr uint64_t kMaxRequestValues = 4096;
constexpr uint32_t kMaxRequestDepth = 16;
constexpr std::chrono::milliseconds kRequestTimeout{3000};
constexpr std::chrono::milliseconds kResponseTimeout{10000};

// Answers the whole request `bytes` that arrived on the non-blocking socket `fd` (the caller's;
// it closes it afterwards) with `service`. A request the decoder refuses gets no answer. Every
// step is written to the debugger output, requests and answers with their secrets masked.
void serveLoopbackRequest(int fd, const std::string& bytes, WindowsService& service);

}  // namespace WS
