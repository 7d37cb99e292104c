// The compress and upload stages of a backup pipeline against the test server's backup backend:
// what reaches the server, in which order, and how failures and stops end the stream.
#include <gtest/gtest.h>
#include <lz4.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/warden/engine/upload/upload_fixture.h"
#include "tests/warden/support/agent_data.h"
#include "tests/warden/support/test_servers.h"
#include "warden/engine/backup/backup_compress_worker.h"
#include "warden/engine/backup/backup_handler.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/pipeline/pipeline_object.h"

namespace {

using upload_test::kCbId;
using upload_test::kGiveUp;
using upload_test::kRunningTaskId;
using upload_test::uploadMessages;
constexpr uint64_t kChunk = 65536;

// A data chunk of compressible bytes, or a skip record.
PObject* chunk(uint64_t index, bool data) {
  auto* object = new PObject;
  PObject& o = *object;
  o["image_name"] = "0.img";
  o["offset"] = static_cast<unsigned long long>(index * kChunk);
  o["length"] = static_cast<unsigned long long>(kChunk);
  o["unused"] = data ? 0 : 1;
  o["unchanged"] = 0;
  if (data) {
    PObject::buffer_type bytes;
    EXPECT_EQ(0, bytes.realloc_data(kChunk));
    for (uint64_t k = 0; k < kChunk; ++k) bytes.data[k] = static_cast<char>('a' + (k / 64 + index) % 7);
    bytes.data_length = kChunk;
    o["buffer"] = bytes;
  }
  return object;
}

// The first stage: hands on `count` objects (odd ones skip records); before object k it runs
// `before(k)` if given, it stops the pipeline instead of object `stop_at` when that is set, and
// instead of object `fail_at` it sets `status` "error" and ends, as a failed read stage does.
class SourceStage : public PipelineWorker {
 public:
  int count = 4;
  int stop_at = -1;
  int fail_at = -1;
  BackupContext* status = nullptr;
  std::function<void(int)> before;
  void Run() override {
    for (int k = 0; k < count && !manager()->isStopping(); ++k) {
      if (before) before(k);
      if (k == stop_at) {
        manager()->stop();
        return;
      }
      if (k == fail_at) {
        status->setStatus(BackupContext::kStatusError);
        return;
      }
      PObject* object = chunk(k, k % 2 == 0);
      manager()->addObject(object, deleteObject);
      handover(object);
    }
  }
};

class BackupUploadTest : public upload_test::UploadTest {};

TEST_F(BackupUploadTest, StreamsEveryObjectAndClosesWithOrWithoutCompression) {
  struct Case {
    bool compression;
    bool encryption;
  };
  uint64_t id = kRunningTaskId;
  for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(std::string("compression ") + (c.compression ? "on" : "off") + ", " +
                 (c.encryption ? "encrypted" : "plain"));
    announce(id++);
    SourceStage source;
    source.count = 6;
    runPipeline(source, c.compression, c.encryption);
    EXPECT_EQ(context_.getStatus(), "");
    const auto upload = lastUpload();
    EXPECT_TRUE(upload.accepted);
    EXPECT_FALSE(upload.resume);
    EXPECT_TRUE(upload.closed);
    EXPECT_EQ(upload.objects, 6u);
    EXPECT_EQ(upload.data_chunks, 3u);
    EXPECT_EQ(upload.compressed_chunks, c.compression ? 3u : 0u);
    EXPECT_TRUE(upload.refused.empty());
    // the first object brings a report at once; the close brings the last one
    ASSERT_GE(upload.performance.size(), 1u);
    EXPECT_TRUE(upload.performance.front().hasMember("send"));
    const std::vector<PObject> inits = warden_test::requestsOf(*server_, "backup", "upload_block");
    ASSERT_FALSE(inits.empty());
    EXPECT_FALSE(inits.back().hasMember("resume"));
  }
}

TEST_F(BackupUploadTest, ResumedRunSaysSoInTheInit) {
  SourceStage source;
  source.count = 0;
  runPipeline(source, true, false, R"({"0.img": {"current": 0}})");
  const std::vector<PObject> inits = warden_test::requestsOf(*server_, "backup", "upload_block");
  ASSERT_FALSE(inits.empty());
  EXPECT_EQ(inits.back()["resume"].asInteger(), 1);
}

TEST_F(BackupUploadTest, CompressedChunkHoldsTheLz4BlockOfTheBytes) {
  // One output area serves every chunk of a run, so the cases share it, in this order: random
  // bytes make an LZ4 block larger than the chunk's own storage, text a much smaller one.
  std::vector<char> scratch;
  std::mt19937 random(7);
  const struct {
    const char* name;
    bool random;
  } kCases[] = {{"random bytes", true}, {"text", false}, {"random bytes again", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<PObject> object(chunk(2, true));
    PObject::buffer_type& bytes = (*object)["buffer"].asBuffer();
    if (c.random) {
      for (uint64_t k = 0; k < kChunk; ++k) bytes.data[k] = static_cast<char>(random());
    }
    const std::string original(bytes.data, kChunk);
    ASSERT_TRUE(BackupCompressWorker::compressChunk(*object, scratch));
    const PObject& compressed = *object;
    EXPECT_EQ(compressed["compressed"].asInteger(), 1);
    EXPECT_EQ(compressed["length"].asUInt64(), kChunk);
    const auto& block = compressed["buffer"].asBuffer();
    if (c.random) {
      EXPECT_GT(block.data_length, kChunk);
    } else {
      EXPECT_LT(block.data_length, kChunk);
    }
    std::string back(kChunk, '\0');
    ASSERT_EQ(LZ4_decompress_safe(block.data, &back[0], static_cast<int>(block.data_length), kChunk),
              static_cast<int>(kChunk));
    EXPECT_TRUE(back == original);
  }
}

TEST_F(BackupUploadTest, StalledSourceKeepsTheChannelAlive) {
  SourceStage source;
  source.count = 3;
  source.before = [this](int k) {
    if (k != 1) return;
    // the source stalls until two keep-alives came through
    server_->backups().waitUntil(
        [&] { return !server_->backups().uploads().empty() && server_->backups().uploads()[0].keep_alives >= 2; },
        kGiveUp);
  };
  runPipeline(source, true);
  const auto upload = lastUpload();
  EXPECT_GE(upload.keep_alives, 2u);
  EXPECT_EQ(upload.objects, 3u);
  EXPECT_TRUE(upload.closed);
  EXPECT_EQ(context_.getStatus(), "");
}

TEST_F(BackupUploadTest, StoppedPipelineSendsNoClose) {
  SourceStage source;
  source.count = 6;
  source.stop_at = 3;
  runPipeline(source, true);
  const auto upload = lastUpload();
  EXPECT_TRUE(upload.accepted);
  EXPECT_FALSE(upload.closed);
  EXPECT_LE(upload.objects, 3u);
  // the stop came from elsewhere: the upload adds no outcome of its own
  EXPECT_EQ(context_.getStatus(), "");
}

TEST_F(BackupUploadTest, FailedEarlierStageEndsTheStreamWithoutClose) {
  // The source fails as the read and compress stages do: it sets "error" and ends its input,
  // which reaches the upload long before the run's next look at the pipeline.
  poll_interval_ = BackupHandler::kPollInterval;
  uint64_t id = kRunningTaskId;
  for (const bool compression : {true, false}) {
    SCOPED_TRACE(compression ? "compressed" : "raw");
    announce(id++);
    SourceStage source;
    source.count = 6;
    source.fail_at = 2;
    source.status = &context_;
    runPipeline(source, compression);
    const auto upload = lastUpload();
    EXPECT_TRUE(upload.accepted);
    EXPECT_EQ(upload.objects, 2u);
    EXPECT_FALSE(upload.closed);
    EXPECT_EQ(context_.getStatus(), BackupContext::kStatusError);
  }
}

// The server answers the init with this; only the number 1 accepts it.
class RefusedInitTest : public BackupUploadTest, public ::testing::WithParamInterface<const char*> {
  void configure(testserver::Script& script) override {
    script.actions["backup/upload_block"] = warden_test::answerRule(GetParam());
  }
};

// The server answered, so the connection stands: the run fails rather than waiting for a
// reconnection that would only bring the same refusal again.
TEST_P(RefusedInitTest, RefusedInitSendsNoObjectAndFailsTheRun) {
  SourceStage source;
  runPipeline(source, true);
  EXPECT_EQ(context_.getStatus(), BackupContext::kStatusError);
  const auto upload = lastUpload();
  EXPECT_EQ(upload.objects, 0u);
  EXPECT_FALSE(upload.closed);
}

class DroppedUploadTest : public BackupUploadTest {
  void configure(testserver::Script& script) override {
    std::string error;
    ASSERT_TRUE(testserver::Script::fromText(
        std::string(R"({"cb_id": ")") + kCbId + R"(", "upload_steps": [{"after_objects": 1, "drop": true}]})",
        script, error))
        << error;
  }
};

TEST_F(DroppedUploadTest, LostObjectMarksTheRunDisconnectedWithoutClose) {
  SourceStage source;
  source.count = 40;
  runPipeline(source, false);
  EXPECT_EQ(context_.getStatus(), BackupContext::kStatusDisconnected);
  const auto upload = lastUpload();
  EXPECT_TRUE(upload.dropped);
  EXPECT_FALSE(upload.closed);
}


TEST_F(BackupUploadTest, FirstObjectBringsAReportAtOnceAndTheCloseTheLast) {
  SourceStage source;
  source.count = 4;
  runPipeline(source, true);
  ASSERT_TRUE(lastUpload().closed);
  const std::vector<PObject> messages = uploadMessages(*server_);
  ASSERT_GE(messages.size(), 5u);
  EXPECT_EQ(messages[0]["subaction"].asString(), "upload_block");
  EXPECT_TRUE(messages[1].hasMember("image_name"));
  ASSERT_TRUE(messages[2].hasMember("performance"));
  EXPECT_TRUE(messages[2]["performance"].hasMember("send"));
  EXPECT_TRUE(messages[messages.size() - 2].hasMember("performance"));
  EXPECT_TRUE(messages.back().hasMember("close"));
}

TEST_P(RefusedInitTest, RefusedInitIsLoggedAsAFailedServerResponse) {
  const size_t log_start = warden_test::agentLogSize();
  SourceStage source;
  runPipeline(source, true);
  EXPECT_EQ(warden_test::countLogLinesFrom(log_start, "Server response failed"), 1);
  const std::vector<PObject> messages = uploadMessages(*server_);
  ASSERT_EQ(messages.size(), 1u);  // the init, and nothing after it
  EXPECT_EQ(messages[0]["subaction"].asString(), "upload_block");
}

struct InitAnswer {
  const char* name;
  const char* answer;
};
const InitAnswer kRefusals[] = {{"Zero", R"({"success": 0})"},   {"TextNo", R"({"success": "no"})"},
                                {"TextOne", R"({"success": "1"})"}, {"Map", R"({"success": {"value": 1}})"}};

std::string refusalName(const ::testing::TestParamInfo<const char*>& info) { return kRefusals[info.index].name; }

INSTANTIATE_TEST_SUITE_P(Answers, RefusedInitTest,
                         ::testing::Values(kRefusals[0].answer, kRefusals[1].answer, kRefusals[2].answer,
                                           kRefusals[3].answer),
                         refusalName);

}  // namespace
