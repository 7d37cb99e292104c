/*
 * Parses the restore section of a script into a RestoreScript: its path settings, a piece size
 * from 1 to kMaxPieceSize, a compression mode and a list of steps. A step must give after_pieces
 * and exactly one action, found by counting which action keys are set. A pieces action carries raw
 * pieces read by readPieces and readPiece. Each parser builds a local value, assigns `out` only on
 * success, and prefixes errors with the step or piece index.
 */
#include "testserver/core/script_restore.h"

#include "testserver/core/script.h"
#include "testserver/core/script_json.h"
#include "testserver/core/script_schedule.h"

namespace testserver {
namespace {

// Caps for after_pieces and for the status and error_code numbers.
constexpr uint32_t kMaxCount = 100000000;
constexpr uint32_t kMaxNumber = 0x7fffffff;

// A pieces step carries from 1 to this many pieces.
constexpr uint32_t kMaxStepPieces = 1000;

bool readPiece(const Json::Value& json, RestoreStep::Piece& out, std::string& error) {
  if (!json.isObject()) {
    error = "a piece must be an object";
    return false;
  }
  if (!onlyKeys(json, {"id", "path", "is_dir", "offset", "size", "data", "length", "terminated"}, error)) {
    return false;
  }
  RestoreStep::Piece piece;
  std::optional<uint64_t> id, offset, size;
  std::optional<bool> is_dir, terminated;
  // readText also accepts a non-negative integer, so "data": 42 becomes the two-character text
  // "42".
  if (!readUInt64(json, "id", id, error) || !readText(json, "path", piece.path, error) ||
      !readBool(json, "is_dir", is_dir, error) || !readUInt64(json, "offset", offset, error) ||
      !readUInt64(json, "size", size, error) || !readText(json, "data", piece.data, error) ||
      !readUInt64(json, "length", piece.length, error) || !readBool(json, "terminated", terminated, error)) {
    return false;
  }
  // Absent numbers become 0 and absent flags false. `length` alone stays unset when absent, so an
  // explicit length, even 0, is told apart from none.
  piece.terminated = terminated.value_or(false);
  piece.id = id.value_or(0);
  piece.is_dir = is_dir.value_or(false);
  piece.offset = offset.value_or(0);
  piece.size = size.value_or(0);
  out = std::move(piece);
  return true;
}

bool readPieces(const Json::Value& json, std::vector<RestoreStep::Piece>& out, std::string& error) {
  // An absent key leaves `out` empty, which is how a step without pieces differs from a pieces
  // step; an empty array is refused instead.
  if (!json.isMember("pieces")) return true;
  const Json::Value& list = json["pieces"];
  if (!list.isArray() || list.size() == 0 || list.size() > kMaxStepPieces) {
    error = "\"pieces\" must be an array of 1 to " + std::to_string(kMaxStepPieces) + " pieces";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    RestoreStep::Piece piece;
    if (!readPiece(list[i], piece, error)) {
      // The index goes in front, e.g. "pieces[3]: unknown key ...".
      error = "pieces[" + std::to_string(i) + "]: " + error;
      return false;
    }
    out.push_back(std::move(piece));
  }
  return true;
}

}  // namespace

bool RestoreStep::fromJson(const Json::Value& json, RestoreStep& out, std::string& error) {
  if (!json.isObject()) {
    error = "a restore step must be an object";
    return false;
  }
  if (!onlyKeys(json,
                {"after_pieces", "drop", "end", "error", "silence_ms", "bad_length", "foreign_piece", "status",
                 "error_code", "remove", "pieces"},
                error)) {
    return false;
  }
  RestoreStep step;
  std::optional<uint32_t> after;
  std::optional<bool> drop, end, bad_length, foreign_piece, remove;
  std::optional<PObject> answer_error;
  std::optional<uint32_t> silence, status;
  if (!readUInt(json, "after_pieces", kMaxCount, after, error) || !readBool(json, "drop", drop, error) ||
      !readBool(json, "end", end, error) || !readValue(json, "error", answer_error, error) ||
      !readUInt(json, "silence_ms", Script::kMaxDelayMs, silence, error) ||
      !readBool(json, "bad_length", bad_length, error) || !readBool(json, "foreign_piece", foreign_piece, error) ||
      !readUInt(json, "status", kMaxNumber, status, error) ||
      !readUInt(json, "error_code", kMaxNumber, step.error_code, error) || !readBool(json, "remove", remove, error) ||
      !readPieces(json, step.pieces, error)) {
    return false;
  }
  // Each set action key counts once and sets the kind; only a count of exactly 1 is accepted
  // below, so an accepted step's kind is never overwritten.
  int kinds = 0;
  const auto pick = [&](bool set, Kind kind) {
    if (!set) return;
    ++kinds;
    step.kind = kind;
  };
  // A flag given as false is not an action: {"after_pieces": 3, "drop": false} counts zero and is
  // refused. For error, silence_ms and status, presence alone counts, so silence_ms 0 is an
  // action.
  pick(drop.value_or(false), Kind::kDrop);
  pick(end.value_or(false), Kind::kEnd);
  pick(answer_error.has_value(), Kind::kError);
  pick(silence.has_value(), Kind::kSilence);
  pick(bad_length.value_or(false), Kind::kBadLength);
  pick(foreign_piece.value_or(false), Kind::kForeignPiece);
  pick(status.has_value(), Kind::kStatus);
  pick(remove.value_or(false), Kind::kRemove);
  pick(!step.pieces.empty(), Kind::kPieces);
  // error_code only qualifies a status step: {"after_pieces": 2, "status": 5, "error_code": 7}
  // passes with kind kStatus, and the same step without status is refused. after_pieces must be
  // present even when it is 0.
  if (!after || kinds != 1 || (step.error_code && !status)) {
    error = "a restore step needs \"after_pieces\" and exactly one thing to do";
    return false;
  }
  step.after_pieces = *after;
  if (answer_error) step.error = std::move(*answer_error);
  step.silence_ms = silence.value_or(0);
  step.status = status.value_or(0);
  out = std::move(step);
  return true;
}

bool RestoreScript::fromJson(const Json::Value& json, RestoreScript& out, std::string& error) {
  if (!json.isObject()) {
    error = "must be an object";
    return false;
  }
  if (!onlyKeys(json, {"root", "target", "separator", "piece_size", "compression", "steps"}, error)) return false;
  RestoreScript script;
  std::optional<uint32_t> piece_size;
  if (!readText(json, "root", script.root, error) || !readText(json, "target", script.target, error) ||
      !readText(json, "separator", script.separator, error) ||
      !readUInt(json, "piece_size", kMaxPieceSize, piece_size, error)) {
    return false;
  }
  // Only these two separators are accepted; an absent key keeps the default backslash.
  if (script.separator != "\\" && script.separator != "/") {
    error = "\"separator\" must be \"\\\\\" or \"/\"";
    return false;
  }
  // readUInt allows 0, so zero is refused here; an absent piece_size gives kDefaultPieceSize.
  if (piece_size && *piece_size == 0) {
    error = "\"piece_size\" must be at least 1";
    return false;
  }
  script.piece_size = piece_size.value_or(kDefaultPieceSize);
  if (json.isMember("compression")) {
    // A non-string value becomes the empty mode and so falls through to the error.
    const std::string mode = json["compression"].isString() ? json["compression"].asString() : "";
    if (mode == "lz4") {
      script.compression = Compression::kLz4;
    } else if (mode == "raw") {
      script.compression = Compression::kRaw;
    } else if (mode == "alternate") {
      script.compression = Compression::kAlternate;
    } else {
      error = "\"compression\" must be \"lz4\", \"raw\" or \"alternate\"";
      return false;
    }
  }
  if (json.isMember("steps")) {
    const Json::Value& steps = json["steps"];
    if (!steps.isArray() || steps.size() > kMaxScheduled) {
      error = "\"steps\" must be an array of at most " + std::to_string(kMaxScheduled) + " steps";
      return false;
    }
    for (Json::ArrayIndex i = 0; i < steps.size(); ++i) {
      RestoreStep step;
      if (!RestoreStep::fromJson(steps[i], step, error)) {
        // Together with Script::fromJson's prefix, a bad third step reports e.g. "restore:
        // steps[2]: a restore step needs ...".
        error = "steps[" + std::to_string(i) + "]: " + error;
        return false;
      }
      script.steps.push_back(std::move(step));
    }
  }
  out = std::move(script);
  return true;
}

}  // namespace testserver
