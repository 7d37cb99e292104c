#pragma once

#include <json/json.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/value/pobject.h"

namespace testserver {

// Something the server does once in its life while it streams get_file answers, when
// `after_pieces` answers carrying a "file" (folders and file pieces) have gone out:
//
//   {"after_pieces": N, "drop": true}         the connection is closed at once
//   {"after_pieces": N, "end": true}          {"has_more": false} now (N 0: nothing to send)
//   {"after_pieces": N, "error": value}       an answer {"error": value} (no "has_more"), and
//                                             the stream ends
//   {"after_pieces": N, "silence_ms": M}      nothing is sent for M ms (the server's stop ends
//                                             the wait), then the stream goes on
//   {"after_pieces": N, "bad_length": true}   the next file piece, packed with LZ4, claims
//                                             one byte more than its block gives
//   {"after_pieces": N, "foreign_piece": true} an extra piece first: a continuing piece
//                                             ("offset" 1) of a path the tree does not have
//   {"after_pieces": N, "status": S, "error_code": E}  the listed running task gets "status"
//                                             S (and its file_restore_task "error_code" E);
//                                             update_running_task is queued; the stream goes on
//   {"after_pieces": N, "remove": true}       the task leaves the list; update_running_task
//                                             is queued; the stream goes on
//   {"after_pieces": N, "pieces": [P, ...]}   these pieces first, each sent as it stands, raw:
//                                             P is {"id", "path", "is_dir", "offset", "size",
//                                             "data": text, "length"} ("path" taken whole,
//                                             "length" the data's size when absent;
//                                             "terminated": every key of the answer and the
//                                             path go out with a terminating zero byte counted
//                                             in their length); then the stream goes on
struct RestoreStep {
  enum class Kind { kDrop, kEnd, kError, kSilence, kBadLength, kForeignPiece, kStatus, kRemove, kPieces };

  // A piece of a kPieces step.
  struct Piece {
    uint64_t id = 0;
    std::string path;
    bool is_dir = false;
    uint64_t offset = 0;
    uint64_t size = 0;
    std::string data;
    std::optional<uint64_t> length;
    bool terminated = false;
  };

  uint32_t after_pieces = 0;
  Kind kind = Kind::kDrop;
  PObject error;            // kError
  uint32_t silence_ms = 0;  // kSilence
  uint32_t status = 0;      // kStatus
  std::optional<uint32_t> error_code;
  std::vector<Piece> pieces;  // kPieces

  static bool fromJson(const Json::Value& json, RestoreStep& out, std::string& error);
};

// How get_file serves a restore: {"root", "target", "separator", "piece_size",
// "compression", "steps"}, every key optional.
struct RestoreScript {
  static constexpr uint32_t kDefaultPieceSize = 1u << 20;
  static constexpr uint32_t kMaxPieceSize = 16u << 20;

  enum class Compression { kLz4, kRaw, kAlternate };

  std::string root;       // the folder whose contents are served; empty: nothing to send
  std::string target;     // the agent's path the entries go under; empty: the running
                          // task's file_restore_task "destination"
  std::string separator = "\\";  // between the target and the parts of an entry's path
  uint32_t piece_size = kDefaultPieceSize;
  // "lz4" (every piece packed), "raw", or "alternate" (pieces packed and raw by turns,
  // counted over the whole stream, the first packed).
  Compression compression = Compression::kLz4;
  std::vector<RestoreStep> steps;

  static bool fromJson(const Json::Value& json, RestoreScript& out, std::string& error);
};

}  // namespace testserver
