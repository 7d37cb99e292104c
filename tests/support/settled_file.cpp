#include "tests/support/settled_file.h"

#include <chrono>
#include <thread>

#include "platform/files/file_signature.h"

namespace testsupport {
namespace {

constexpr auto kPollEvery = std::chrono::milliseconds(50);
constexpr auto kGiveUpAfter = std::chrono::seconds(5);

}  // namespace

bool waitUntilSettled(const std::string& path) {
  const auto giveUp = std::chrono::steady_clock::now() + kGiveUpAfter;
  for (;;) {
    platform::FileSignature signature;
    if (!platform::ReadFileSignature(path, &signature)) {
      return false;
    }
    if (signature.settled) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= giveUp) {
      return false;
    }
    std::this_thread::sleep_for(kPollEvery);
  }
}

}  // namespace testsupport
