/*
 * Maps a candidate's flags to a test priority, where a smaller number wins.
 */
#include "warden/connection/connection_candidate.h"

namespace {

constexpr int32_t kPriorityLocal = 0x200;
constexpr int32_t kPriorityGlobal = 0x400;
constexpr int32_t kPriorityKind4 = 0x800;
constexpr int32_t kPriorityKind5 = 0x1000;
constexpr int32_t kPriorityTunnel = 0x10000;

}  // namespace

int32_t candidatePriority(int32_t flags) {
  int32_t priority = 0;
  // Only the low four bits choose the base; flags 0x13 (resolved, through the proxy) give 0x400.
  switch (flags & ConnectionCandidate::kKindMask) {
    case ConnectionCandidate::kLocalLiteral:
      priority = kPriorityLocal;
      break;
    case ConnectionCandidate::kGlobalLiteral:
    case ConnectionCandidate::kResolved:
      priority = kPriorityGlobal;
      break;
    case ConnectionCandidate::kKind4:
      priority = kPriorityKind4;
      break;
    case ConnectionCandidate::kKind5:
      priority = kPriorityKind5;
      break;
    // An unknown kind, such as 0, gets priority 0.
    default:
      break;
  }
  // Flags 0x21 give 0x200 + 0x10000 = 0x10200.
  if (flags & ConnectionCandidate::kViaTunnel) priority += kPriorityTunnel;
  return priority;
}
