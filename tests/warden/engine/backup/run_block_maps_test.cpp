// The run's block maps: each volume's maps built once per run, handed from the estimates to the
// read, kept within a bound, and built without making other volumes wait.
#include "warden/engine/backup/run_block_maps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/warden/engine/backup/read_stage_harness.h"
#include "warden/db/system_db.h"

namespace {

constexpr auto kGiveUp = std::chrono::seconds(10);

// A small map that says it costs `bytes`.
class SizedMap : public enginetest::BitsMap {
 public:
  explicit SizedMap(size_t bytes) : BitsMap(4096, std::vector<bool>(8, true)), bytes_(bytes) {}
  size_t memoryBytes() const override { return bytes_; }

 private:
  size_t bytes_;
};

// Used maps by path, each costing what `costs` says (1 KiB by default), counting the builds.
class CountingLoads {
 public:
  std::map<std::string, size_t> costs;
  std::map<std::string, int> loads;

  RunBlockMaps::UsedLoader loader() {
    return [this](const std::string& path) -> std::shared_ptr<const BlockMap> {
      std::lock_guard<std::mutex> lock(mutex_);
      ++loads[path];
      const auto cost = costs.find(path);
      return std::make_shared<SizedMap>(cost == costs.end() ? 1024 : cost->second);
    };
  }

 private:
  std::mutex mutex_;
};

class RunBlockMapsTest : public ::testing::Test {
 protected:
  SystemDB db_;
  CountingLoads counted_;
};

// What the estimates built is what the read gets, and the read keeps nothing: a volume's map
// is built once per run, and it is gone once the read drops it.
TEST_F(RunBlockMapsTest, TheEstimatesBuildIsHandedToTheRead) {
  RunBlockMaps maps(db_, counted_.loader(), nullptr);
  std::weak_ptr<const BlockMap> estimated = maps.usedBlocks("dev:C", MapUse::kEstimate);
  EXPECT_FALSE(estimated.expired());  // kept for the read
  maps.usedBlocks("dev:D", MapUse::kEstimate);
  std::shared_ptr<const BlockMap> read = maps.usedBlocks("dev:C", MapUse::kRead);
  EXPECT_EQ(read, estimated.lock());
  EXPECT_EQ(maps.usedBlocks("dev:D", MapUse::kRead) != nullptr, true);
  EXPECT_EQ(counted_.loads, (std::map<std::string, int>{{"dev:C", 1}, {"dev:D", 1}}));
  read.reset();
  EXPECT_TRUE(estimated.expired());
  // A read without an estimate before it (a resumed run) builds the map and keeps none.
  std::weak_ptr<const BlockMap> again = maps.usedBlocks("dev:C", MapUse::kRead);
  EXPECT_TRUE(again.expired());
  EXPECT_EQ(counted_.loads["dev:C"], 2);
}

// Kept maps stay within the bound: a map that would pass it, the first one too, is counted and
// dropped, and its read builds it again; the maps that fit are kept beside it.
TEST_F(RunBlockMapsTest, KeptMapsStayWithinTheBound) {
  const size_t half = RunBlockMaps::kKeptBytes / 2;
  counted_.costs = {{"dev:A", RunBlockMaps::kKeptBytes * 2}, {"dev:B", half}, {"dev:C", half + 1}};
  RunBlockMaps big(db_, counted_.loader(), nullptr);
  std::weak_ptr<const BlockMap> first = big.usedBlocks("dev:A", MapUse::kEstimate);
  EXPECT_TRUE(first.expired());                // alone past the bound: not held
  big.usedBlocks("dev:B", MapUse::kEstimate);  // fits: kept
  big.usedBlocks("dev:C", MapUse::kEstimate);  // passes the bound with B: dropped
  big.usedBlocks("dev:A", MapUse::kRead);
  big.usedBlocks("dev:B", MapUse::kRead);
  big.usedBlocks("dev:C", MapUse::kRead);
  EXPECT_EQ(counted_.loads, (std::map<std::string, int>{{"dev:A", 2}, {"dev:B", 1}, {"dev:C", 2}}));

  counted_.loads.clear();
  counted_.costs["dev:C"] = half;
  RunBlockMaps fits(db_, counted_.loader(), nullptr);
  fits.usedBlocks("dev:B", MapUse::kEstimate);
  fits.usedBlocks("dev:C", MapUse::kEstimate);  // B and C make the bound exactly: kept
  fits.usedBlocks("dev:B", MapUse::kRead);
  fits.usedBlocks("dev:C", MapUse::kRead);
  EXPECT_EQ(counted_.loads, (std::map<std::string, int>{{"dev:B", 1}, {"dev:C", 1}}));
}

// A volume's build holds no lock another volume's build needs: while C's map is being built,
// D's is built and handed out.
TEST_F(RunBlockMapsTest, AVolumesBuildMakesNoOtherVolumeWait) {
  std::mutex mutex;
  std::condition_variable changed;
  bool c_started = false;
  bool d_built = false;
  bool c_saw_d = false;
  RunBlockMaps maps(db_, [&](const std::string& path) -> std::shared_ptr<const BlockMap> {
    std::unique_lock<std::mutex> lock(mutex);
    if (path == "dev:C") {
      c_started = true;
      changed.notify_all();
      c_saw_d = changed.wait_for(lock, kGiveUp, [&] { return d_built; });
    } else {
      d_built = true;
      changed.notify_all();
    }
    return std::make_shared<SizedMap>(1);
  }, nullptr);
  std::thread c([&maps] { maps.usedBlocks("dev:C", MapUse::kEstimate); });
  {
    std::unique_lock<std::mutex> lock(mutex);
    EXPECT_TRUE(changed.wait_for(lock, kGiveUp, [&] { return c_started; }));
  }
  EXPECT_NE(maps.usedBlocks("dev:D", MapUse::kEstimate), nullptr);
  c.join();
  EXPECT_TRUE(c_saw_d);
}

}  // namespace
