/*
 * Moves file regions across a stream. SendBinary writes a binary's tag and length, then the region
 * through the port's Sendfile; RecvBinary either stores an incoming region in a file or drains it.
 * A binary_ex travels as a group holding a binary member and a hash string member. SendBinaryEx
 * and RecvBinaryEx set binary_handler.hash_algorithm first, so the inner binary transfer turns on
 * the port's digest and leaves its hex result in hash_result; both reset binary_handler
 * afterwards. OpenReceiveFile picks the target file, and RemoveReceivedFiles deletes the files
 * that a dropped member brought.
 */
#include <algorithm>
#include <cerrno>
#include <vector>

#include "common/base/error_code.h"
#include "common/base/tmp_name_gen.h"
#include "common/stream/stream.h"
#include "common/stream/stream_file.h"
#include "common/stream/stream_log.h"
#include "common/stream/wire_format.h"

using stream_log::kComponent;

namespace {

// The path a drained binary reports in Discard; a label, never opened.
constexpr const char kDiscardLabel[] = "nil";
// Fresh names tried before a receive gives up on a crowded folder.
constexpr int kNameAttempts = 8;
constexpr uint64_t kDrainPieceBytes = Channel::kCopyPieceBytes;

// Writes the length field most significant byte first, matching how RecvBinary rebuilds it: 0x0102
// ends in the bytes 01 02.
void PutBigEndian64(uint8_t* out, uint64_t value) {
  for (unsigned i = 0; i < wire::kBinaryLengthBytes; ++i) {
    out[wire::kBinaryLengthBytes - 1 - i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

}  // namespace

int PStream::SendBinary(WirePort& port, const PObject::binary_type& value) {
  // The reporter's length is the region's end and its offset the region's start, so UpdateStatus
  // publishes positions within the file. For example, offset 100 and length 50 report progress
  // toward 150.
  FileTransferProgressReporter reporter(this, value.path, value.offset + value.length, value.offset);
  uint8_t header[1 + wire::kBinaryLengthBytes];
  header[0] = wire::kTagBinary;
  PutBigEndian64(header + 1, value.length);
  int rc = SendBytes(port, header, sizeof(header));
  if (rc != ERR_OK) return rc;
  // The length is out already: any failure from here on leaves the peer waiting for bytes,
  // and the caller drops the channel.
  const int fd = stream_file::xopen(value.path, "rb");
  if (fd < 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): open(%s) error\n", __LINE__, value.path.c_str());
    return ERR_SYS;
  }
  // A digest is computed only when binary_handler names an algorithm, as SendBinaryEx arranges for
  // its inner binary.
  const std::string& algorithm = binary_handler.hash_algorithm;
  const bool digest = !algorithm.empty();
  if (digest && !port.EnableHash(true, algorithm)) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): failed to initial channel hashing '%s'\n",
                   __LINE__, algorithm.c_str());
    rc = ERR_SYS;
  } else {
    const int sent = port.Sendfile(fd, value.offset, value.length, &reporter);
    if (sent != 0) {
      Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): Channel: %d\n", __LINE__, sent);
      rc = ERR_IO;
    } else if (digest) {
      binary_handler.hash_result = port.GetHash();
    }
  }
  // Hashing is switched off on every path, so the port does not keep digesting the later bytes of
  // the message.
  port.EnableHash(false, std::string());
  stream_file::CloseFile(fd);
  return rc;
}

int PStream::SendBinaryEx(WirePort& port, const PObject::binary_ex_type& value) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s{\n", Indent().c_str());
  ++indent;
  const uint8_t open = wire::kTagBinaryEx;
  int rc = SendBytes(port, &open, 1);
  // The value's own algorithm wins over the default; when both are empty, binary_handler is not
  // touched.
  const std::string& algorithm = value.hash_algorithm.empty() ? default_hash_algorithm : value.hash_algorithm;
  if (!algorithm.empty()) {
    binary_handler.hash_result.clear();
    binary_handler.hash_algorithm = algorithm;
  }
  if (rc == ERR_OK) {
    PObject::binary_type region;
    region.path = value.path;
    region.offset = value.offset;
    region.length = value.length;
    PObject binary;
    binary = region;
    rc = SendKeyAndValue(port, wire::kBinaryExBinaryKey, binary);
  }
  // The hash member carries the digest the inner binary just produced, or an empty string when
  // none was computed.
  if (rc == ERR_OK) rc = SendKeyAndValue(port, wire::kBinaryExHashKey, PObject(binary_handler.hash_result));
  // binary_handler is reset even on failure, so a later binary does not inherit this algorithm. On
  // failure indent is not restored here and is left to ClearHistory.
  binary_handler = BinaryHandler();
  if (rc != ERR_OK) return rc;
  --indent;
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s}\n", Indent().c_str());
  const uint8_t close = wire::kTagEnd;
  return SendBytes(port, &close, 1);
}

int PStream::DrainBinary(WirePort& port, uint64_t length, FileTransferProgressReporter& reporter) {
  // Drained bytes pass through one reused buffer of at most kDrainPieceBytes, so a large region
  // needs no large allocation.
  std::vector<char> piece(std::min(length, kDrainPieceBytes));
  for (uint64_t done = 0; done < length;) {
    const uint64_t step = std::min(length - done, kDrainPieceBytes);
    const int rc = RecvBytes(port, piece.data(), step);
    if (rc != ERR_OK) return rc;
    done += step;
    reporter.Report(step);
  }
  return ERR_OK;
}

int PStream::OpenReceiveFile(PObject::binary_type& target) {
  // A target that already names a file is opened for writing in place and keeps its offset; only a
  // target without a path gets a fresh file.
  if (!target.path.empty()) {
    if (m_dump) {
      Logger::LogMsg(Logger::L_DEBUG, kComponent, "[DEBUG] stream(%d): store binary to %s, offset %llu\n", __LINE__,
                     target.path.c_str(), static_cast<unsigned long long>(target.offset));
    }
    const int fd = stream_file::xopen(target.path, "rw");
    if (fd < 0) {
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): open(%s) error: reason %d\n", __LINE__,
                     target.path.c_str(), errno);
    }
    return fd;
  }
  // A new file starts empty, so offset and length are zeroed before the name is chosen.
  target.offset = 0;
  target.length = 0;
  int fd = -1;
  for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
    target.path = TmpNameGen::getInstance().getTmpPath(recv_path);
    fd = stream_file::xcreate(target.path);
    // Only a name clash (EEXIST) is worth another name. Any other failure stops at once, and after
    // kNameAttempts clashes the last errno is logged.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): open(%s) error: reason %d\n", __LINE__,
                   target.path.c_str(), errno);
  }
  return fd;
}

int PStream::RecvBinary(WirePort& port, PObject::binary_type& target) {
  FileTransferProgressReporter reporter(this, PObject::path_type(), 0);
  uint8_t field[wire::kBinaryLengthBytes];
  int rc = RecvBytes(port, field, sizeof(field));
  if (rc != ERR_OK) return rc;
  uint64_t length = 0;
  // The length field is big-endian, as PutBigEndian64 writes it.
  for (uint8_t byte : field) length = length << 8 | byte;

  // Nothing is stored unless the caller said where: a binary without a path of its own and
  // no receive location would otherwise land in whatever the working directory is.
  if (op_mode == MODE_DISCARD || (target.path.empty() && recv_path.empty())) {
    if (m_dump) {
      Logger::LogMsg(Logger::L_DEBUG, kComponent, "[DEBUG] stream(%d): discard binary to null device.\n", __LINE__);
    }
    target.path = op_mode == MODE_DISCARD ? kDiscardLabel : "";
    target.offset = 0;
    target.length = 0;
    return DrainBinary(port, length, reporter);
  }

  // A fresh file starts at 0, so a target without a path ignores any offset it carried.
  const uint64_t start = target.path.empty() ? 0 : target.offset;
  // The region's end is checked without overflow: length is compared first, then start against the
  // room left. For example, with a limit of 100 and length 60, start 40 passes and start 41 is
  // refused.
  if (length > m_limits.max_file_bytes || start > m_limits.max_file_bytes - length) {
    Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): file region of %llu bytes at %llu is over the limit\n",
                   __LINE__, static_cast<unsigned long long>(length), static_cast<unsigned long long>(start));
    return ERR_FBIG;
  }
  const int fd = OpenReceiveFile(target);
  if (fd < 0) return ERR_SYS;

  uint64_t got = 0;
  // An empty region at offset 0 still opens or creates the file but moves no bytes.
  if (start + length != 0) {
    reporter.SetPath(target.path);
    reporter.SetLength(start + length);
    reporter.SetOffset(start);
    const std::string& algorithm = binary_handler.hash_algorithm;
    int port_rc = 0;
    // Without a digest, the port's Recvfile reports how much arrived; with one, RecvfileFallback
    // is used and the count is taken from the reporter.
    if (algorithm.empty()) {
      port_rc = port.Recvfile(fd, start, length, &reporter, got);
    } else if (!port.EnableHash(true, algorithm)) {
      Logger::LogMsg(Logger::L_ERR, kComponent, "[ERROR] stream(%d): enable channel hashing error. [hash algo: '%s']\n",
                     __LINE__, algorithm.c_str());
      rc = ERR_SYS;
    } else {
      port_rc = port.RecvfileFallback(fd, start, length, &reporter);
      got = reporter.GetProgress();
      binary_handler.hash_result = port.GetHash();
    }
    port.EnableHash(false, std::string());
    if (port_rc != 0) {
      if (got > 0) {
        Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): TruncateFile\n", __LINE__);
        stream_file::TruncateFile(fd, start + got);
      }
      Logger::LogMsg(Logger::L_WARNING, kComponent, "[WARNING] stream(%d): Channel: %d\n", __LINE__, port_rc);
      // Port errors are mapped back to stream codes: a file-size failure gives ERR_FBIG, a full
      // disk gives ERR_DISKFULL, and anything else gives ERR_IO.
      rc = port_rc == ::ERR_FILE_TOO_BIG ? ERR_FBIG : port_rc == ::ERR_DISKFULL ? ERR_DISKFULL : ERR_IO;
    }
  }
  // Offset and length both record the end of the data written, so receiving again into the same
  // target continues after it. For example, start 100 with 50 bytes received sets both to 150.
  target.offset = start + got;
  target.length = start + got;
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%sbinary has been stored at '%s' with length %llu\n",
                   Indent().c_str(), target.path.c_str(), static_cast<unsigned long long>(target.length));
  }
  stream_file::CloseFile(fd);
  return rc;
}

void PStream::RemoveReceivedFiles(const PObject& value) {
  // Only values that carry a path lead to a removal; arrays and maps are searched at any depth.
  if (value.isBinary() && !value.asBinary().path.empty()) {
    stream_file::RemoveFile(value.asBinary().path);
  } else if (value.isBinaryEx() && !value.asBinaryEx().path.empty()) {
    stream_file::RemoveFile(value.asBinaryEx().path);
  } else if (value.isArray()) {
    for (const PObject& element : value.asArray()) RemoveReceivedFiles(element);
  } else if (value.isMap()) {
    for (const auto& member : value.asMap()) RemoveReceivedFiles(member.second);
  }
}

int PStream::RecvBinaryEx(WirePort& port, PObject::binary_ex_type& target) {
  if (m_dump) Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s{\n", Indent().c_str());
  ++indent;
  // The algorithm is copied rather than referenced because target.hash_algorithm is overwritten
  // when the binary member arrives.
  const std::string algorithm = target.hash_algorithm.empty() ? default_hash_algorithm : target.hash_algorithm;
  if (!algorithm.empty()) {
    binary_handler.hash_result.clear();
    binary_handler.hash_algorithm = algorithm;
  }
  int rc = ERR_OK;
  bool took_binary = false;
  for (;;) {
    uint8_t tag = 0;
    rc = RecvTag(port, tag);
    // Members are read until the end tag; a failed tag read ends the loop with its error.
    if (rc != ERR_OK || tag == wire::kTagEnd) break;
    std::string key;
    rc = RecvKey(port, tag, key);
    if (rc != ERR_OK) break;
    PushKey(key);
    // Each member lands in a value of its own, so the file always gets a fresh name.
    PObject member;
    rc = RecvObject(port, member);
    // The binary member is taken even when its receive failed, so target still records the path of
    // the partly written file and the count received.
    if (key == wire::kBinaryExBinaryKey && member.isBinary()) {
      const PObject::binary_type& region = member.asBinary();
      // A second "binary" replaces the first; its file would otherwise be left behind.
      if (took_binary && StoresFiles() && !target.path.empty() && target.path != region.path) {
        stream_file::RemoveFile(target.path);
      }
      target.path = region.path;
      target.length = region.length;
      target.offset = region.offset;
      // recv_hash is the digest computed while this binary arrived; it is empty when no algorithm
      // was set.
      target.recv_hash = binary_handler.hash_result;
      target.hash_algorithm = binary_handler.hash_algorithm;
      took_binary = true;
      if (m_dump) {
        Logger::LogMsg(Logger::L_DEBUG, kComponent, "%ssender provide binary to path: '%s', length: %llu, offset: %llu.\n",
                       Indent().c_str(), target.path.c_str(), static_cast<unsigned long long>(target.length),
                       static_cast<unsigned long long>(target.offset));
      }
    } else if (key == wire::kBinaryExHashKey && member.isString()) {
      target.send_hash = member.asString();
      if (m_dump) {
        Logger::LogMsg(Logger::L_DEBUG, kComponent, "%ssender provide binary hash '%s'.\n", Indent().c_str(),
                       target.send_hash.c_str());
      }
    } else if (StoresFiles()) {
      RemoveReceivedFiles(member);
    }
    // On failure the key stays pushed, so DumpHistory shows where the value broke.
    if (rc != ERR_OK) break;
    PopKey();
  }
  binary_handler = BinaryHandler();
  if (rc != ERR_OK) return rc;
  --indent;
  if (m_dump) {
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%sbinary with hash has been stored at '%s' with length %llu\n",
                   Indent().c_str(), target.path.c_str(), static_cast<unsigned long long>(target.length));
    Logger::LogMsg(Logger::L_DEBUG, kComponent, "%s}\n", Indent().c_str());
  }
  return ERR_OK;
}
