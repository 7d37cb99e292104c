// 4 GiB in 1 MiB objects through a three-stage pass-through pipeline with a cap of 20 objects
// in flight, against three plain threads passing the same objects through mutex queues under
// the same cap. The paired run reports the throughput ratio (plain time / pipeline time) beside
// its target. Both run with the service's allocator settings: with an arena per thread the figures
// swing threefold from run to run with the arena each thread happens to get, and with chunks
// handed back to the system at each free, whether a chunk landed on fresh pages (about 12 us a
// page on the VMs this runs on) swung the ratio between 0.5 and 1.2.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "warden/engine/pipeline/pipeline_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr uint32_t kObjectBytes = 1u << 20;
constexpr int kObjects = 4096;  // 4 GiB
constexpr int kCap = 20;
constexpr double kTargetRatio = 0.8;

PObject* newChunk() {
  PObject* object = new PObject();
  PObject::buffer_type& buffer = object->asBuffer();
  buffer.realloc_data(kObjectBytes);  // zero-filled: every page is touched
  buffer.data_length = kObjectBytes;
  return object;
}

class Source : public PipelineWorker {
 public:
  void Run() override {
    for (int i = 0; i < kObjects && !manager()->isStopping(); ++i) {
      PObject* object = newChunk();
      manager()->addObject(object, deleteObject);
      handover(object);
    }
  }
};

class PassOn : public PipelineWorker {
 public:
  void Run() override {
    while (!manager()->isStopping() && !inputEnded()) {
      PObject* object = queue().pop(-1);
      if (object != nullptr) handover(object);
    }
  }
};

double runPipeline() {
  const Clock::time_point start = Clock::now();
  {
    PipelineManager manager;
    Source source;
    PassOn middle, last;
    manager.addWorker(&source);
    manager.addWorker(&middle);
    manager.addWorker(&last);
    manager.setProcessingObjectMax(kCap);
    manager.start();
    while (!manager.isFinished()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A mutex queue with an end mark.
class PlainQueue {
 public:
  void push(PObject* object) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      objects_.push_back(object);
    }
    cond_.notify_one();
  }
  void close() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closed_ = true;
    }
    cond_.notify_all();
  }
  // Null once closed and empty.
  PObject* pop() {
    std::unique_lock<std::mutex> lock(mutex_);
    cond_.wait(lock, [this] { return !objects_.empty() || closed_; });
    if (objects_.empty()) return nullptr;
    PObject* object = objects_.front();
    objects_.pop_front();
    return object;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cond_;
  std::deque<PObject*> objects_;
  bool closed_ = false;
};

double runPlain() {
  const Clock::time_point start = Clock::now();
  PlainQueue first, second;
  std::mutex cap_mutex;
  std::condition_variable cap_cond;
  int in_flight = 0;
  std::thread producer([&] {
    for (int i = 0; i < kObjects; ++i) {
      {
        std::unique_lock<std::mutex> lock(cap_mutex);
        cap_cond.wait(lock, [&] { return in_flight < kCap; });
        ++in_flight;
      }
      first.push(newChunk());
    }
    first.close();
  });
  std::thread middle([&] {
    while (PObject* object = first.pop()) second.push(object);
    second.close();
  });
  std::thread last([&] {
    while (PObject* object = second.pop()) {
      delete object;
      {
        std::lock_guard<std::mutex> lock(cap_mutex);
        --in_flight;
      }
      cap_cond.notify_one();
    }
  });
  producer.join();
  middle.join();
  last.join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_PipelineOverPlainQueues(benchmark::State& state) {
  double pipeline = 0, plain = 0;
  for (auto _ : state) {
    const double p = runPipeline();
    const double q = runPlain();
    pipeline += p;
    plain += q;
    state.SetIterationTime(p + q);
  }
  const double runs = static_cast<double>(state.iterations());
  const double gib = static_cast<double>(kObjects) * kObjectBytes / (1u << 30);
  state.counters["pipeline_GiB_per_s"] = pipeline > 0 ? gib * runs / pipeline : 0;
  state.counters["plain_GiB_per_s"] = plain > 0 ? gib * runs / plain : 0;
  state.counters["ratio"] = pipeline > 0 ? plain / pipeline : 0;
  state.counters["target_ratio_min"] = kTargetRatio;
}

}  // namespace

BENCHMARK(BM_PipelineOverPlainQueues)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
// main (bench/support) sets the service's allocator.
