#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "common/stream/stream.h"
#include "common/value/pobject.h"
#include "warden/connection/channel_pool_entry.h"
#include "warden/connection/connection.h"
#include "warden/engine/pipeline/pipeline_worker.h"

class BackupContext;
class ProtocolClient;
class ServiceState;

// The last stage of a backup pipeline: opens the upload exchange ("backup"/"upload_block") on one
// channel of the plain or, for an encrypted task, the encrypted connection, streams every object
// without waiting for answers, sends {"alive": 1} whenever no object came for a keep-alive
// interval, reports the "performance" counters (at the first object, then at most once per
// report interval, and once at the end) and closes the exchange with {"close": 1}.
//
// A stream that lost an object or a keep-alive, an unanswered init or a failed report sets the
// run "disconnected" and sends no close; an init the server refused sets it "error"; a stopped pipeline, or one whose read or compress stage
// failed (the run "error"), sends no close either and adds no outcome of its own: the
// server must not take a cut stream for a whole one. The channel always goes back to its pool
// closed. The context and the service state must outlive the stage.
class BackupUploadWorker : public PipelineWorker {
 public:
  static constexpr int kSendSeconds = 600;
  static constexpr int kReplySeconds = 90;
  static constexpr int kKeepAliveSeconds = 5;
  static constexpr std::chrono::milliseconds kReportInterval{5000};

  // Over the service's state.
  explicit BackupUploadWorker(BackupContext& context);
  BackupUploadWorker(BackupContext& context, ServiceState& state);
  ~BackupUploadWorker() override;

  // Shorter waits for tests.
  void setIntervals(int keep_alive_seconds, std::chrono::milliseconds report) {
    keep_alive_seconds_ = keep_alive_seconds;
    report_ = report;
  }

  void Run() override;

  // 0; -1 when the init could not be sent or was not answered; kInitRefused when the answer
  // holds no "success" of the number 1.
  static constexpr int kInitRefused = -2;
  int sendInitProtocol();
  // 0 (also when there is nothing to report), or -1 when the report could not be sent.
  int sendPerformanceData();
  // 0, or -1 when the close could not be sent or was not answered.
  int sendCloseProtocol();

  // The init message (the token in the clear).
  PObject buildInit() const;

 private:
  // How the object loop ended.
  enum class StreamEnd { kInputEnded, kStopped, kSendFailed, kReportFailed };
  StreamEnd streamObjects();
  int sendLogged(const PObject& message, int seconds);

  BackupContext& context_;
  ServiceState& state_;
  Connection connection_;
  PStream stream_;
  std::unique_ptr<ProtocolClient> client_;
  ChannelPoolEntry channel_;
  int keep_alive_seconds_ = kKeepAliveSeconds;
  std::chrono::milliseconds report_ = kReportInterval;
};
