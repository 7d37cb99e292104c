// get_file: the tree a restore serves, as a stream of answers, one folder or file piece each.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/channel/channel.h"
#include "common/log/logger.h"
#include "common/stream/stream.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/hold_gate.h"
#include "testserver/core/restore_backend.h"
#include "testserver/core/script.h"
#include "testserver/core/server_log.h"
#include "testserver/core/upload_object.h"

#include <lz4.h>

namespace testserver {
namespace {

// The agent waits 10 s for each answer; a peer that reads nothing for far longer is gone.
constexpr uint32_t kStreamSilenceSeconds = 120;
// Name of the piece the foreign-piece step sends; pathOf joins it to the prefix like any tree
// path.
constexpr const char* kForeignName = "foreign-piece.bin";

std::string lz4Block(const std::string& bytes) {
  // Sized by LZ4_compressBound, the largest block the input can need, so compression has room. A
  // result of 0 or less leaves an empty block.
  std::string block(static_cast<size_t>(LZ4_compressBound(static_cast<int>(bytes.size()))), '\0');
  const int n = LZ4_compress_default(bytes.data(), block.data(), static_cast<int>(bytes.size()),
                                     static_cast<int>(block.size()));
  block.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return block;
}

// Reads [offset, offset + length) of a served file; false when it cannot.
bool readRange(const std::string& path, uint64_t offset, size_t length, std::string& out) {
  // O_NOFOLLOW refuses a symbolic link as the last path part.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  out.assign(length, '\0');
  size_t done = 0;
  while (done < length) {
    // pread reads at an absolute offset, so no seek state is kept. Short reads continue from where
    // they stopped, and EINTR retries.
    const ssize_t n = ::pread(fd, out.data() + done, length - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // End of file or an error stops the loop; the bytes read so far are kept and the call reports
    // false.
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(done);
  return done == length;
}

}  // namespace

// The state of one get_file exchange, kept on the handler's stack; ctx and script are references
// that must outlive it.
struct RestoreBackend::Stream {
  ActionContext& ctx;
  size_t index = 0;          // into m_downloads
  uint64_t running_task_id = 0;
  std::string prefix;        // the target and a separator, or nothing
  const RestoreScript& script;
  uint64_t pieces = 0;       // answers carrying a "file" sent
  uint64_t packed_turn = 0;  // file pieces sent, for "alternate"
  bool bad_length = false;   // the next file piece claims a byte too many
  uint64_t foreign_id = 0;

  std::string pathOf(const std::string& relative) const {
    std::string path = relative;
    // Every '/' becomes the separator's first character. With separator "\" and prefix "D:\out\",
    // "a/b.txt" gives "D:\out\a\b.txt".
    if (script.separator != "/") std::replace(path.begin(), path.end(), '/', script.separator[0]);
    return prefix + path;
  }
};

HandlerResult RestoreBackend::getFile(ActionContext& ctx) {
  const RestoreScript& script = ctx.script.restore;
  Download record;
  record.running_task_id = ctx.request["running_task_id"].asInteger();
  const PObject& resume = ctx.request["resume"];
  // resumed follows whether the member is present, not what it contains.
  record.resumed = ctx.request.hasMember("resume");
  record.resume_path = resume["path"].asString();
  record.resume_progress = resume["progress"].asInteger();
  // The record goes in first, so a test waiting on downloads() sees the request before any piece
  // is sent.
  size_t index = 0;
  {
    std::lock_guard<std::mutex> guard(m_lock);
    index = m_downloads.size();
    m_downloads.push_back(record);
    m_changed.notify_all();
  }
  Stream stream{ctx, index, record.running_task_id, "", script};
  std::string target = script.target;
  // Without a script target the running task's destination is used; with no event loop the lookup
  // is made on an empty PObject.
  if (target.empty()) {
    std::shared_ptr<EventLoopBackend> loop = eventLoop();
    const PObject task = loop ? loop->runningTask(record.running_task_id) : PObject();
    target = task["file_restore_task"]["destination"].asString();
  }
  // An empty target leaves paths relative, with no leading separator.
  if (!target.empty()) stream.prefix = target + script.separator;

  std::vector<TreeEntry> entries;
  std::string error;
  // A failed walk is only logged; the stream is still served from whatever entries holds.
  if (!script.root.empty() && !walkTree(script.root, entries, error)) {
    Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Cannot serve the restore: %s\n", TESTSERVER_SRC,
                   error.c_str());
  }
  // The foreign piece's id is one past the entry count.
  stream.foreign_id = entries.size() + 1;
  size_t first = 0;
  uint64_t first_offset = 0;
  // Only a file whose full path matches counts, and the first match ends the search. A progress at
  // most the file's size starts the stream there; a larger one leaves the start at entry 0, offset
  // 0. For example, progress 40 on a 100-byte file starts at offset 40, and progress 100 sends one
  // empty piece for that file.
  if (record.resumed) {
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].is_dir || stream.pathOf(entries[i].relative) != record.resume_path) continue;
      if (record.resume_progress <= entries[i].size) {
        first = i;
        first_offset = record.resume_progress;
      }
      break;
    }
  }
  ctx.channel.SetTimeout(kStreamSilenceSeconds);
  const HandlerResult result = serveEntries(stream, entries, first, first_offset);
  // dropped means the connection closed before a closing answer was attempted. A send that failed
  // after {"has_more": 0} counts as finished, not dropped.
  update(index, [&](Download& d) {
    d.ended = true;
    d.dropped = result == HandlerResult::kClose && !d.finished;
  });
  return result;
}

HandlerResult RestoreBackend::serveEntries(Stream& stream, const std::vector<TreeEntry>& entries, size_t first,
                                           uint64_t first_offset) {
  const uint64_t piece_size = stream.script.piece_size;
  for (size_t i = first; i < entries.size(); ++i) {
    const TreeEntry& entry = entries[i];
    // Only the resumed entry starts past offset 0.
    uint64_t offset = i == first ? first_offset : 0;
    // A do-while, so each folder and each empty file still gets one answer, with length 0.
    do {
      // Steps run before every piece, keyed on the pieces sent so far, so a step with after_pieces
      // 0 acts before the first piece.
      const StepOutcome outcome = runSteps(stream);
      if (outcome == StepOutcome::kClose) return HandlerResult::kClose;
      if (outcome == StepOutcome::kEnded) return HandlerResult::kAnswered;
      std::string bytes;
      // For example, piece_size 64 and a 150-byte file give pieces at offsets 0, 64 and 128 with
      // lengths 64, 64 and 22.
      const uint64_t length = entry.is_dir ? 0 : std::min(piece_size, entry.size - offset);
      // A file that cannot be read in full closes the connection.
      if (!entry.is_dir && !readRange(entry.local_path, offset, length, bytes)) {
        Logger::LogMsg(Logger::L_ERR, kLogComponent, "[ERROR] %s (%d): Cannot read %s\n", TESTSERVER_SRC,
                       entry.local_path.c_str());
        return HandlerResult::kClose;
      }
      if (!sendPiece(stream, entry, offset, bytes)) return HandlerResult::kClose;
      offset += length;
    } while (!entry.is_dir && offset < entry.size);
  }
  // One more round after the last piece lets steps counted at the final total act before the
  // closing answer.
  const StepOutcome outcome = runSteps(stream);
  if (outcome == StepOutcome::kClose) return HandlerResult::kClose;
  if (outcome == StepOutcome::kEnded) return HandlerResult::kAnswered;
  PObject last;
  last["has_more"] = 0;
  // The script's rule for restore/get_file is laid over {"has_more": 0} before it is sent.
  if (stream.ctx.rule) stream.ctx.rule->layOnto(last);
  stream.ctx.answer = last;
  return sendAnswer(stream, last, false) ? HandlerResult::kAnswered : HandlerResult::kClose;
}

bool RestoreBackend::sendPiece(Stream& stream, const TreeEntry& entry, uint64_t offset, const std::string& bytes) {
  PObject answer;
  answer["has_more"] = 1;
  PObject& file = answer["file"];
  file["id"] = static_cast<unsigned long long>(entry.id);
  file["path"] = stream.pathOf(entry.relative);
  file["is_dir"] = entry.is_dir ? 1 : 0;
  file["offset"] = static_cast<unsigned long long>(offset);
  file["length"] = static_cast<unsigned long long>(bytes.size());
  file["size"] = static_cast<unsigned long long>(entry.size);
  if (!entry.is_dir) {
    const RestoreScript::Compression mode = stream.script.compression;
    // With "alternate", even turns are packed, so the first, third and fifth file pieces are LZ4
    // and the others plain. Folders take no turn.
    bool packed = mode == RestoreScript::Compression::kLz4 ||
                  (mode == RestoreScript::Compression::kAlternate && stream.packed_turn % 2 == 0);
    ++stream.packed_turn;
    // The bad-length step forces a packed block and announces one byte more than the piece holds,
    // for one piece only.
    if (stream.bad_length) {
      // A block that gives one byte fewer than the piece claims.
      packed = true;
      file["length"] = static_cast<unsigned long long>(bytes.size() + 1);
      stream.bad_length = false;
    }
    const std::string payload = packed ? lz4Block(bytes) : bytes;
    PObject::buffer_type buffer;
    buffer.assign(payload.data(), static_cast<unsigned>(payload.size()));
    file["buffer"] = buffer;
    // 1 marks an LZ4 block, and 0 marks raw bytes.
    file["compression"] = packed ? 1 : 0;
  }
  return sendAnswer(stream, answer, true);
}

bool RestoreBackend::sendScriptedPiece(Stream& stream, const RestoreStep::Piece& piece) {
  // A sender that counts a terminating zero in every length it announces.
  const std::string end = piece.terminated ? std::string(1, '\0') : std::string();
  PObject answer;
  // When terminated, every key and the path carry a trailing zero byte.
  answer["has_more" + end] = 1;
  PObject& file = answer["file" + end];
  file["id" + end] = static_cast<unsigned long long>(piece.id);
  file["path" + end] = piece.path + end;
  file["is_dir" + end] = piece.is_dir ? 1 : 0;
  file["offset" + end] = static_cast<unsigned long long>(piece.offset);
  // An explicit length is announced as given; otherwise the data's size is announced.
  file["length" + end] = static_cast<unsigned long long>(piece.length.value_or(piece.data.size()));
  file["size" + end] = static_cast<unsigned long long>(piece.size);
  if (!piece.is_dir) {
    PObject::buffer_type buffer;
    buffer.assign(piece.data.data(), static_cast<unsigned>(piece.data.size()));
    file["buffer" + end] = buffer;
    // Scripted data is always sent raw.
    file["compression" + end] = 0;
  }
  return sendAnswer(stream, answer, true);
}

bool RestoreBackend::sendAnswer(Stream& stream, const PObject& answer, bool piece) {
  // Counted before it goes out, so a client holding the answer sees it counted.
  if (piece) ++stream.pieces;
  update(stream.index, [&](Download& d) {
    d.pieces = stream.pieces;
    // finished is set for the closing answer before the send, whatever the send's outcome.
    if (!piece) d.finished = true;
  });
  // A negative result from Send closes the stream.
  return stream.ctx.stream.Send(stream.ctx.channel, answer) >= 0;
}

// A step acts when its after_pieces equals the pieces sent so far. m_steps_done belongs to the
// backend, so each step index acts at most once over the backend's life, even across a resumed
// get_file.
RestoreBackend::StepOutcome RestoreBackend::runSteps(Stream& stream) {
  const std::vector<RestoreStep>& steps = stream.script.steps;
  for (size_t i = 0; i < steps.size(); ++i) {
    const RestoreStep& step = steps[i];
    // Steps that send pieces raise stream.pieces within this loop, so later steps counted at the
    // new total act in the same call.
    if (step.after_pieces != stream.pieces) continue;
    {
      std::lock_guard<std::mutex> guard(m_lock);
      if (!m_steps_done.insert(i).second) continue;
    }
    std::shared_ptr<EventLoopBackend> loop = eventLoop();
    switch (step.kind) {
      case RestoreStep::Kind::kDrop:
        // Closes without sending any closing answer, so the download is marked dropped.
        return StepOutcome::kClose;
      case RestoreStep::Kind::kEnd:
      case RestoreStep::Kind::kError: {
        PObject last;
        if (step.kind == RestoreStep::Kind::kEnd) {
          last["has_more"] = 0;
        } else {
          last["error"] = step.error;
        }
        stream.ctx.answer = last;
        // A step's closing answer ends the stream like the tree's own; kEnded follows only when
        // the answer went out.
        return sendAnswer(stream, last, false) ? StepOutcome::kEnded : StepOutcome::kClose;
      }
      case RestoreStep::Kind::kSilence:
        // Without a gate the silence step does nothing. A gate sleep that returns false closes the
        // stream.
        if (stream.ctx.gate && !stream.ctx.gate->sleep(step.silence_ms)) return StepOutcome::kClose;
        break;
      case RestoreStep::Kind::kBadLength:
        stream.bad_length = true;
        break;
      case RestoreStep::Kind::kForeignPiece: {
        TreeEntry foreign;
        // A two-byte file outside the tree, whose one byte "x" sits at offset 1. It counts as a
        // piece and takes a compression turn.
        foreign.id = stream.foreign_id;
        foreign.relative = kForeignName;
        foreign.size = 2;
        if (!sendPiece(stream, foreign, 1, "x")) return StepOutcome::kClose;
        break;
      }
      case RestoreStep::Kind::kStatus:
        // Status and removal steps need the event loop and are skipped without it.
        if (loop) loop->setRunningTaskStatus(stream.running_task_id, step.status, step.error_code);
        break;
      case RestoreStep::Kind::kRemove:
        if (loop) loop->removeRunningTask(stream.running_task_id);
        break;
      // Each scripted piece counts toward pieces like a tree piece.
      case RestoreStep::Kind::kPieces:
        for (const RestoreStep::Piece& piece : step.pieces) {
          if (!sendScriptedPiece(stream, piece)) return StepOutcome::kClose;
        }
        break;
    }
  }
  return StepOutcome::kGoOn;
}

}  // namespace testserver
