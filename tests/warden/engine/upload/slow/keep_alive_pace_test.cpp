// The upload's keep-alive pace in real time: a source that stalls for 12 s between two objects
// gets exactly two {"alive": 1} on the channel, one after each 5-second wait. Slow by nature:
// the stall is the scenario itself.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/warden/engine/upload/upload_fixture.h"
#include "warden/engine/backup_context.h"
#include "warden/engine/pipeline/pipeline_manager.h"
#include "warden/engine/pipeline/pipeline_object.h"

namespace {

constexpr uint64_t kChunk = 4096;
constexpr auto kStall = std::chrono::seconds(12);

PObject* skipRecord(uint64_t index) {
  auto* object = new PObject;
  PObject& o = *object;
  o["image_name"] = "0.img";
  o["offset"] = static_cast<unsigned long long>(index * kChunk);
  o["length"] = static_cast<unsigned long long>(kChunk);
  o["unused"] = 1;
  o["unchanged"] = 0;
  return object;
}

// Hands on two skip records with the stall between them.
class StallingSource : public PipelineWorker {
 public:
  void Run() override {
    for (uint64_t k = 0; k < 2 && !manager()->isStopping(); ++k) {
      if (k == 1) std::this_thread::sleep_for(kStall);
      PObject* object = skipRecord(k);
      manager()->addObject(object, deleteObject);
      handover(object);
    }
  }
};

class KeepAlivePace : public upload_test::UploadTest {};

TEST_F(KeepAlivePace, TwelveSecondStallBringsTwoKeepAlives) {
  StallingSource source;
  service_waits_ = true;  // the service's own 5-second keep-alive wait
  runPipeline(source, false);
  EXPECT_EQ(context_.getStatus(), "");

  // the upload's messages in order: init, object, alive, alive, object, close (skip records
  // bring no figures to report)
  std::vector<std::string> kinds;
  for (const PObject& m : upload_test::uploadMessages(*server_)) {
    kinds.push_back(m.hasMember("image_name")    ? "object"
                    : m.hasMember("alive")       ? "alive"
                    : m.hasMember("performance") ? "report"
                    : m.hasMember("close")       ? "close"
                                                 : m["subaction"].asString());
  }
  std::vector<std::string> between;
  bool after_first = false;
  for (const std::string& kind : kinds) {
    if (kind == "object") {
      if (after_first) break;
      after_first = true;
    } else if (after_first && kind == "alive") {
      between.push_back(kind);
    }
  }
  EXPECT_EQ(between, (std::vector<std::string>{"alive", "alive"}));
  EXPECT_EQ(lastUpload().keep_alives, 2u);
  EXPECT_EQ(kinds.back(), "close");
}

}  // namespace
