#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "warden/engine/pipeline/pipeline_manager.h"

namespace pipelinetest {

// Objects carry their serial number under "n"; the counting deleter records each free, so a
// test sees how often every object was freed.
class FreeCounter {
 public:
  explicit FreeCounter(size_t objects) : frees_(objects) {}
  static FreeCounter*& current() {
    static FreeCounter* counter = nullptr;
    return counter;
  }
  static void countingDeleter(PObject* object) {
    if (object != nullptr) {
      current()->record(static_cast<size_t>((*object)["n"].asUInt64()));
    }
    delete object;
  }
  void record(size_t n) {
    frees_[n].fetch_add(1);
    total_.fetch_add(1);
  }
  int freesOf(size_t n) const { return frees_[n].load(); }
  size_t total() const { return total_.load(); }

 private:
  std::vector<std::atomic<int>> frees_;
  std::atomic<size_t> total_{0};
};

inline PObject* numbered(size_t n) {
  PObject* object = new PObject();
  (*object)["n"] = static_cast<unsigned long long>(n);
  return object;
}

// A first stage that registers `count` numbered objects with the counting deleter and hands
// them on, stopping early when the pipeline stops; records when each addObject returned.
class Producer : public PipelineWorker {
 public:
  explicit Producer(size_t count) : count_(count) {}
  void Run() override {
    for (size_t n = 0; n < count_ && !manager()->isStopping(); ++n) {
      PObject* object = numbered(n);
      registering_.fetch_add(1);
      manager()->addObject(object, &FreeCounter::countingDeleter);
      produced_.fetch_add(1);
      handover(object);
    }
  }
  size_t produced() const { return produced_.load(); }
  // Registrations begun, the one waiting at a cap among them.
  size_t registering() const { return registering_.load(); }

 private:
  size_t count_;
  std::atomic<size_t> registering_{0};
  std::atomic<size_t> produced_{0};
};

// A later stage by the contract: takes objects with an unlimited wait, calls `work` on each
// and hands it on; ends early (keeping the object) when `work` returns false.
class PassThrough : public PipelineWorker {
 public:
  explicit PassThrough(std::function<bool(PObject*)> work = nullptr) : work_(std::move(work)) {}
  void Run() override {
    while (!manager()->isStopping()) {
      if (inputEnded()) {
        break;
      }
      PObject* object = queue().pop(-1);
      if (object == nullptr) {
        continue;
      }
      if (work_ && !work_(object)) {
        return;
      }
      passed_.fetch_add(1);
      handover(object);
    }
  }
  size_t passed() const { return passed_.load(); }

 private:
  std::function<bool(PObject*)> work_;
  std::atomic<size_t> passed_{0};
};

}  // namespace pipelinetest
