#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "common/channel/channel.h"
#include "common/stream/stream_limits.h"
#include "common/stream/wire_port.h"
#include "common/value/pobject.h"

// Writes one PObject to a channel and reads one back (layout: common/stream/wire_format.h).
// A message is exactly one encoded value, so the next one starts right after it.
//
// A PStream holds no connection: every call is given the channel (or any WirePort). It keeps
// the state of one exchange at a time (key path, transfer counters, digest) and settings that
// stay until changed (receive location, default digest, limits). Send, Recv and Discard each
// end by clearing the per-exchange state. After any failure the channel is in the middle of a
// message and must not be used again.
//
// Received file regions: into a binary target that already names a file, they are written
// there at its offset; otherwise into a new file "<receive location>-<8 random characters>",
// created exclusively with mode 0600 and never through a symbolic link. Without a receive
// location, and in Discard, their bytes are read and thrown away.
//
// Thread rules: one thread drives an exchange; any other thread may call GetStatus meanwhile.
class PStream {
 public:
  enum {
    ERR_OK = 0,
    ERR_SYS = -1,       // local failure: a file, a digest, memory, a value of no known kind
    ERR_IO = -2,        // the channel failed to read, write or flush
    ERR_TIMEOUT = -3,   // not returned here; kept for the callers' mapping tables
    ERR_DISKFULL = -4,  // the receiving disk is full
    ERR_STREAM = -5,    // malformed input, or input over a limit
    ERR_INPUT = -6,     // not returned here
    ERR_FBIG = -7,      // a received file is larger than the file system or the limit allows
  };

  enum Mode {
    MODE_NORMAL = 0,   // store received files
    MODE_DISCARD = 1,  // drain them
  };

  // Digest state of the binary in flight.
  struct BinaryHandler {
    std::string hash_algorithm;  // empty: no digest
    std::string hash_result;     // lower-case hex digest of the last transfer
  };

  // Keeps a running count of a file transfer and publishes it to the stream's status.
  class FileTransferProgressReporter : public Channel::ProgressReporter {
   public:
    // Progress lines are logged at every multiple of this many bytes.
    static constexpr uint64_t kLogEveryBytes = 104857600;

    FileTransferProgressReporter(PStream* stream, const PObject::path_type& path, uint64_t length,
                                 uint64_t offset = 0)
        : m_stream(stream), m_path(path), m_length(length), m_offset(offset) {}
    void Report(uint64_t n) override;
    void SetPath(const PObject::path_type& path) { m_path = path; }
    // The end of the region: its offset plus its length.
    void SetLength(uint64_t length) { m_length = length; }
    void SetOffset(uint64_t offset) { m_offset = offset; }

   private:
    PStream* m_stream;
    PObject::path_type m_path;
    uint64_t m_length;
    uint64_t m_offset;
  };

  PStream() = default;
  PStream(const PStream&) = delete;
  PStream& operator=(const PStream&) = delete;

  static const char* GetVersion() { return "1.0.0"; }

  // Writes the value and flushes. 0 or a result above.
  int Send(Channel& channel, const PObject& value);
  int Send(WirePort& port, const PObject& value);
  // Reads one value into `target`. A target that already holds the received kind is reused:
  // a map merges the received members into its own, an array appends, a binary is written
  // at its own path and offset; any other target is replaced. A value that failed half-way
  // keeps what arrived.
  int Recv(Channel& channel, PObject& target);
  int Recv(WirePort& port, PObject& target);
  // Like Recv, but received file regions are drained.
  int Discard(Channel& channel, PObject& target);
  int Discard(WirePort& port, PObject& target);

  // The prefix of the names of received files, e.g. "/var/lib/HarbrixAgent/incoming/file";
  // its folder should be private to the agent.
  void SetDefaultRecvLocation(const PObject::path_type& location) { recv_path = location; }
  const PObject::path_type& GetDefaultRecvLocation() const { return recv_path; }
  // Digest for a binary_ex whose own hash_algorithm is empty; "" for none.
  void SetDefaultHashAlgorithm(const std::string& algorithm) { default_hash_algorithm = algorithm; }
  const std::string& GetDefaultHashAlgorithm() const { return default_hash_algorithm; }
  void SetLimits(const StreamLimits& limits) { m_limits = limits; }
  const StreamLimits& GetLimits() const { return m_limits; }
  // What went over a limit in the last receive, with its sizes ("a message of more than 4194304
  // bytes (3145731 held, then a buffer of 1048576)"), for a caller whose log holds no stream
  // lines; empty when the last exchange went over none.
  const std::string& LimitRefusal() const { return m_refusal; }

  // For another thread: the key path of the value in flight and the file transfer counters.
  void GetStatus(std::string& item, uint64_t& sent, uint64_t& size);
  void UpdateStatus(uint64_t sent, uint64_t size);
  // The open map keys joined by dots ("a.b"); empty when none is open.
  std::string GetHistory();
  void ClearHistory();
  // Logs the key path as the error stack.
  void DumpHistory();

 private:
  struct RecvBudget {
    uint64_t bytes_left = 0;
    uint64_t values_left = 0;
    uint32_t depth = 0;
  };

  void BeginExchange();
  int Receive(WirePort& port, PObject& target, Mode mode);

  // Encoder (stream_send.cpp).
  int SendObject(WirePort& port, const PObject& value);
  int SendNull(WirePort& port);
  int SendInteger(WirePort& port, uint64_t value);
  int SendString(WirePort& port, const std::string& value);
  int SendBuffer(WirePort& port, const PObject::buffer_type& value);
  int SendMap(WirePort& port, const PObject::map_type& value);
  int SendArray(WirePort& port, const PObject::array_type& value);
  int SendKeyAndValue(WirePort& port, const std::string& key, const PObject& value);
  int SendBytes(WirePort& port, const void* data, uint64_t n);

  // Decoder (stream_recv.cpp).
  int RecvTag(WirePort& port, uint8_t& tag);
  int RecvObject(WirePort& port, PObject& target);
  int RecvDispatch(WirePort& port, uint8_t tag, PObject& target);
  int RecvNull(WirePort& port, PObject& target);
  int RecvInteger(WirePort& port, PObject& target);
  // A length field of `width` bytes, checked against `limit` and the message's byte budget
  // (which it then uses up) before anything is allocated.
  int RecvLength(WirePort& port, size_t width, uint64_t limit, const char* what, uint64_t* length);
  int RecvStringBody(WirePort& port, std::string& out, bool keep_bytes_after_zero);
  int RecvBuffer(WirePort& port, PObject::buffer_type& target);
  int RecvArray(WirePort& port, PObject::array_type& target);
  int RecvMap(WirePort& port, PObject::map_type& target);
  // Reads a map key (its tag included); `tag` was already read.
  int RecvKey(WirePort& port, uint8_t tag, std::string& key);
  int RecvBytes(WirePort& port, void* data, uint64_t n);
  // Logs and keeps the text of a refusal; returns ERR_STREAM.
  int RefuseOverLimit(int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
  int EnterGroup();
  void LeaveGroup();

  // File regions (stream_binary.cpp).
  int SendBinary(WirePort& port, const PObject::binary_type& value);
  int SendBinaryEx(WirePort& port, const PObject::binary_ex_type& value);
  int RecvBinary(WirePort& port, PObject::binary_type& target);
  int RecvBinaryEx(WirePort& port, PObject::binary_ex_type& target);
  int DrainBinary(WirePort& port, uint64_t length, FileTransferProgressReporter& reporter);
  int OpenReceiveFile(PObject::binary_type& target);
  // Deletes the files that a freshly received value brought, at any depth.
  void RemoveReceivedFiles(const PObject& value);
  bool StoresFiles() const { return op_mode == MODE_NORMAL && !recv_path.empty(); }

  // Key path and debug dump.
  void PushKey(const std::string& key);
  void PopKey();
  void ResetCounters();
  std::string Indent() const;

  std::vector<std::string> history;
  uint64_t total_size = 0;
  uint64_t total_sent = 0;
  std::mutex status_lock;
  size_t indent = 0;
  std::string default_hash_algorithm;
  Mode op_mode = MODE_NORMAL;
  PObject::path_type recv_path;
  BinaryHandler binary_handler;

  StreamLimits m_limits;
  RecvBudget m_budget;
  bool m_dump = false;  // the debug dump is on for this exchange
  bool m_keep_member_bytes = false;  // the member about to be received keeps bytes after a zero
  std::string m_refusal;             // the last exchange's refusal over a limit
};
