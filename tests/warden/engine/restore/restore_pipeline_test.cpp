// The three stages of a file restore against a server in this process that streams answers
// written by each test, over the plain connection.
#include "warden/engine/restore/restore_pipeline.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/stream/stream.h"
#include "testserver/core/action_table.h"
#include "testserver/core/test_server.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/agent_fixture.h"
#include "warden/connection/connection_holder.h"
#include "warden/engine/restore/restore_entry_report.h"
#include "warden/state/service_state.h"

namespace {

// Task id of every run here; resume points with id + 1 belong to another task.
constexpr uint64_t kPipelineTaskId = 31;
// How long run() waits for the pipeline before failing the test.
constexpr auto kLimit = std::chrono::seconds(30);

// Builds one streamed message with has_more set and a file entry. With lz4, the buffer is an LZ4
// block of the data; a nonzero claimed_length replaces the data's size in "length", so "abcdef"
// claiming 7 decodes to 6 bytes for a length of 7.
PObject pieceAnswer(uint64_t id, const std::string& path, uint64_t offset, const std::string& data, uint64_t size,
                    bool lz4, uint64_t claimed_length = 0) {
  std::string bytes = data;
  if (lz4) {
    bytes.assign(static_cast<size_t>(LZ4_compressBound(static_cast<int>(data.size()))), '\0');
    bytes.resize(static_cast<size_t>(LZ4_compress_default(data.data(), bytes.data(), static_cast<int>(data.size()),
                                                          static_cast<int>(bytes.size()))));
  }
  PObject answer;
  answer["has_more"] = 1;
  PObject& file = answer["file"];
  file["id"] = static_cast<unsigned long long>(id);
  file["path"] = path;
  file["offset"] = static_cast<unsigned long long>(offset);
  file["length"] = static_cast<unsigned long long>(claimed_length != 0 ? claimed_length : data.size());
  file["size"] = static_cast<unsigned long long>(size);
  file["compression"] = lz4 ? 1 : 0;
  PObject::buffer_type buffer;
  buffer.assign(bytes.data(), static_cast<unsigned>(bytes.size()));
  file["buffer"] = buffer;
  return answer;
}

class RestorePipelineTest : public agent_test::AgentTest {
 protected:
  // The done ids, once the entries restored are synced to disk.
  std::map<uint64_t, int> doneIds() {
    EXPECT_EQ(0, settlePlacedEntries(context_));
    return context_.getDoneIds();
  }

  // ServiceState is a single shared instance; its data dir must point at this test's folder before
  // the pipeline writes temp files.
  void SetUp() override {
    AgentTest::SetUp();
    ServiceState::getInstance().setDataDir(data_.path());
  }
  // The server stops before the connection settings are cleared, and the shared resume point is
  // reset so that it does not carry over into the next test.
  void TearDown() override {
    if (server_) server_->stop();
    ConnectionHolder::getInstance().clear();
    ServiceState::getInstance().setRestoreResumePoint(FileRestoreResumePoint());
    AgentTest::TearDown();
  }

  // A server whose get_file answers are `answers`, then {"has_more": false}, unless the last
  // answer given ends the stream itself (it has no "has_more").
  void serve(std::vector<PObject> answers) {
    server_ = std::make_unique<testserver::TestServer>(testserver::TestServer::Options());
    server_->addHandler("restore", [answers](testserver::ActionContext& ctx) {
      const bool ends_itself = !answers.empty() && !answers.back().hasMember("has_more");
      const size_t streamed = ends_itself ? answers.size() - 1 : answers.size();
      for (size_t i = 0; i < streamed; ++i) {
        if (ctx.stream.Send(ctx.channel, answers[i]) < 0) return testserver::HandlerResult::kClose;
      }
      if (ends_itself) {
        ctx.answer = answers.back();
      } else {
        ctx.answer["has_more"] = 0;
      }
      return testserver::HandlerResult::kAnswer;
    });
    ASSERT_EQ(0, server_->start()) << server_->lastError();
    ConnectionSetting settings;
    settings.server_ip = "127.0.0.1";
    settings.server_port = server_->port();
    // The connection holder is pointed at the local server's port, with default proxy and tunnel
    // settings.
    ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting());
  }

  // total_size defaults to 1000, above what the tests send, so progress is capped only where a
  // test passes a smaller total.
  void run(uint64_t total_size = 1000) {
    RunningTask task;
    task.id = kPipelineTaskId;
    task.type = RUNNING_TASK_FILE_RESTORE;
    task.file_restore_task.encryption = false;
    task.file_restore_task.total_size = total_size;
    context_.init(task);
    const std::string drive = drive_.path();
    // The resolver fills in the drive folder for any letter but returns true only for "C".
    RestorePipeline pipeline(context_, RestoreSettings(), [drive](const std::string& letter, std::string* folder) {
      *folder = drive;
      return letter == "C";
    });
    pipeline.start();
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    // Polls every 20 ms until the pipeline finishes or kLimit passes; a run that never finishes
    // fails the assertion below.
    while (!pipeline.isFinished() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(pipeline.isFinished());
  }

  // Returns the first recorded "restore" request, or an empty map if none arrived.
  PObject getFileRequest() const {
    for (const testserver::RequestRecord& record : server_->requests()) {
      if (record.action == "restore") return record.request;
    }
    return PObject();
  }

  testsupport::TempDir data_;
  testsupport::TempDir drive_;
  FileRestoreContext context_;
  std::unique_ptr<testserver::TestServer> server_;
};

TEST_F(RestorePipelineTest, RestoresLz4AndRawPiecesAndCapsTheProgress) {
  // An 11-byte file in a compressed piece and a raw one, then an empty file as a compressed piece.
  serve({pieceAnswer(1, "C:/d/f", 0, "hello ", 11, true), pieceAnswer(1, "C:/d/f", 6, "world", 11, false),
         pieceAnswer(2, "C:\\e", 0, "", 0, true)});
  run(10);
  EXPECT_EQ("", context_.getStatus());
  EXPECT_EQ("hello world", testsupport::readFile(drive_.file("d/f")));
  EXPECT_TRUE(testsupport::readFile(drive_.file("e")).empty());
  EXPECT_EQ((std::map<uint64_t, int>{{1, 0}, {2, 0}}), doneIds());
  // 11 bytes arrive against total_size 10, and the progress stops at 10.
  EXPECT_EQ(10u, context_.getRestoreTask().current_size) << "pieces past total_size leave it at total_size";
  const PObject request = getFileRequest();
  EXPECT_EQ("get_file", request["subaction"].asString());
  EXPECT_EQ(kPipelineTaskId, request["running_task_id"].asUInt64());
  EXPECT_FALSE(request.hasMember("resume"));
}

TEST_F(RestorePipelineTest, AnUnfinishedFileIsAskedToResume) {
  // A resume point of this task for "C:/r" at 6 bytes, as entry 9, whose temp file does not exist.
  ServiceState::getInstance().setRestoreResumePoint({"C:/r", data_.file("gone"), 6, kPipelineTaskId, 9});
  serve({});
  run();
  const PObject request = getFileRequest();
  EXPECT_EQ("C:/r", request["resume"]["path"].asString());
  EXPECT_EQ(6u, request["resume"]["progress"].asUInt64());
  EXPECT_EQ("", context_.getStatus());
  // The server ended the download without continuing the file: it can never be whole.
  EXPECT_EQ((std::map<uint64_t, int>{{9, 1}}), doneIds());
  EXPECT_TRUE(context_.isIncomplete());
  EXPECT_EQ("", ServiceState::getInstance().getRestoreResumePoint().path);
}

// Another task's unfinished file is not this task's to resume.
TEST_F(RestorePipelineTest, AnotherTasksResumePointIsNotSent) {
  // The same resume point, owned by task id + 1: it is neither sent nor failed, and the run stays
  // complete.
  ServiceState::getInstance().setRestoreResumePoint({"C:/r", data_.file("gone"), 6, kPipelineTaskId + 1, 9});
  serve({});
  run();
  EXPECT_FALSE(getFileRequest().hasMember("resume"));
  EXPECT_TRUE(doneIds().empty());
  EXPECT_FALSE(context_.isIncomplete());
}

TEST_F(RestorePipelineTest, NothingToSendWritesNothing) {
  serve({});
  run();
  EXPECT_EQ("", context_.getStatus());
  EXPECT_TRUE(doneIds().empty());
}

TEST_F(RestorePipelineTest, AnErrorAnswerEndsTheRunAsAnError) {
  PObject refusal;
  refusal["error"]["code"] = 1204;
  // The refusal has no "has_more", so it becomes the final answer after the first piece.
  serve({pieceAnswer(1, "C:\\a", 0, "a", 1, false), refusal});
  run();
  EXPECT_EQ("error", context_.getStatus()) << "the run must not be reported complete";
  // The file written before the refusal stays on disk.
  EXPECT_EQ("a", testsupport::readFile(drive_.file("a")));
}

TEST_F(RestorePipelineTest, APieceOfAnotherLengthIsAnError) {
  // The compressed piece claims 7 bytes but decodes to 6; that mismatch is logged and ends the run
  // as an error, with nothing placed at "bad".
  serve({pieceAnswer(1, "C:\\bad", 0, "abcdef", 7, true, 7), pieceAnswer(2, "C:\\after", 0, "x", 1, false)});
  run();
  EXPECT_EQ("error", context_.getStatus());
  EXPECT_FALSE(agent_test::AgentTest::exists(drive_.file("bad")));
  EXPECT_EQ(1, countLogLines("FileRestoreDecompressWorker: length not match: 6 7"));
}

TEST_F(RestorePipelineTest, PiecesOverTheLimitFailTheirEntryOnly) {
  // A raw buffer of 3 bytes claiming 4, then a compressed piece claiming 2^32 bytes of a 2^40-byte
  // file.
  PObject raw_short = pieceAnswer(1, "C:\\short", 0, "abc", 4, false, 4);
  PObject packed_huge = pieceAnswer(2, "C:\\huge", 0, "abc", 1ull << 40, true, 1ull << 32);
  serve({raw_short, packed_huge, pieceAnswer(3, "C:\\fine", 0, "ok", 2, true)});
  run();
  EXPECT_EQ("", context_.getStatus());
  // Both fail only their own entries: the status stays empty and the third file is restored.
  EXPECT_EQ((std::map<uint64_t, int>{{1, 1}, {2, 1}, {3, 0}}), doneIds());
  EXPECT_EQ("ok", testsupport::readFile(drive_.file("fine")));
  EXPECT_FALSE(agent_test::AgentTest::exists(drive_.file("short")));
  EXPECT_FALSE(agent_test::AgentTest::exists(drive_.file("huge")));
}

TEST_F(RestorePipelineTest, NoServerIsADisconnection) {
  serve({});
  // Stopping the server before the run leaves nothing to connect to, which ends the run as
  // "disconnected".
  server_->stop();
  run();
  EXPECT_EQ("disconnected", context_.getStatus());
}

}  // namespace
