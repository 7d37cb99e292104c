#pragma once

// The compress and upload stages of a backup pipeline against the test server's backup backend,
// on the agent's real databases in a private data directory that the test program opens once
// (upload_fixture.cpp registers it as a global environment).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "tests/warden/support/test_servers.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_worker.h"

namespace upload_test {

constexpr char kCbId[] = "cb-upload";
constexpr char kUuid[] = "upload-task";
constexpr uint64_t kRunningTaskId = 7;
constexpr auto kGiveUp = std::chrono::seconds(60);

// Makes the agent's connection point at `server` on 127.0.0.1, logged in with `token`.
void connectAgentTo(const testserver::TestServer& server, const std::string& cb_id, const std::string& token);

// The messages that came on the upload exchange's connections, in arrival order.
std::vector<PObject> uploadMessages(const testserver::TestServer& server);

class UploadTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual void configure(testserver::Script&) {}

  // Lists running task `id` on the server and sends its device description.
  void announce(uint64_t id);

  // Runs `source`, compress and upload to their end, stopping the pipeline as the run does when
  // a stage fails. The upload's keep-alive wait is 1 s unless service_waits_ is set.
  void runPipeline(PipelineWorker& source, bool compression, bool encryption = false,
                   const std::string& resume_info = "");

  // The last upload, once it has ended.
  testserver::BackupBackend::UploadRecord lastUpload();

  std::unique_ptr<testserver::TestServer> server_;
  uint64_t task_id_ = kRunningTaskId;
  BackupContext context_;
  // The upload stage keeps the service's own waits (a 5-second keep-alive).
  bool service_waits_ = false;
  // How often runPipeline looks at the outcome (the run itself: BackupHandler::kPollInterval).
  std::chrono::milliseconds poll_interval_{10};
};

}  // namespace upload_test
