#pragma once

#include <chrono>
#include <cstdint>

#include "warden/service/windows_service.h"

// One connection of the desktop program: one request in, one answer out, then closed.
//
// The desktop program sends a few small maps, so a request is bounded: at most
// kMaxRequestBytes, kMaxRequestValues values nested at most kMaxRequestDepth deep, all of it
// within kRequestTimeout of the accept. A peer that sends nothing, too little, too slowly or
// too much is dropped without an answer, so the next client is served after at most that long.
// The answer must be taken within kResponseTimeout.

namespace WS {

constexpr uint64_t kMaxRequestBytes = 64 * 1024;
constexpr uint64_t kMaxRequestValues = 4096;
constexpr uint32_t kMaxRequestDepth = 16;
constexpr std::chrono::milliseconds kRequestTimeout{3000};
constexpr std::chrono::milliseconds kResponseTimeout{10000};

// Serves the accepted socket `fd` (taken over and closed here) with `service`. Every step is
// written to the debugger output, requests and answers with their secrets masked.
void serveLoopbackConnection(int fd, WindowsService& service);

}  // namespace WS
