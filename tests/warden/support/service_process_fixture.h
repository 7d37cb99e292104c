#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/service/dir_service_manager.h"
#include "platform/service/service_manager.h"
#include "tests/support/build_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/warden_program.h"

// The real warden program under the directory-backed service manager, with a private data
// directory and shared-memory name, and the loopback client to talk to it. The programs are
// testsupport::kWardenProgram and testsupport::kLoopbackClient of this build.
namespace warden_test {

constexpr char kServiceName[] = "Windows Warden";
// How long a dropped loopback request is sent again.
constexpr std::chrono::seconds kLoopbackRetryLimit{60};

// The JSON value of `text`; null when it is not JSON.
Json::Value parseJson(const std::string& text);

// Whether every thread of process `pid` has ended, not just the first, which stays a zombie until
// the others have: one of them may still hold files (a call under way) that the next start needs.
bool processEnded(pid_t pid);

class ServiceProcessTest : public ::testing::Test {
 protected:
  // `shm_tag` goes into the shared-memory name; `product_uuid` is the machine's identity.
  ServiceProcessTest(const char* shm_tag, const char* product_uuid);

  // Paths and environment of the service; the test process sees the shared-memory name too.
  void SetUp() override;
  // A service left running by a failed test must not outlive it; the shared memory goes.
  void TearDown() override;
  // Between the two steps of TearDown: whatever the service talked to.
  virtual void stopPeers() {}

  RunResult warden(const std::string& action);
  // The loopback client with the request as its argument; its output is the answer's JSON.
  RunResult client(const std::string& request);
  // The loopback client's answer as JSON (null when there was none); expects it to succeed.
  Json::Value send(const std::string& request);
  // Like send, for a request that must not be made twice (an enrolment): sent again while it
  // got no answer and `taken` says the service never acted on it, as when the service dropped a
  // client that the processor starved of time before its request came whole; at most until
  // kLoopbackRetryLimit has passed.
  Json::Value sendUntilTaken(const std::string& request, const std::function<bool()>& taken);
  // Asks for the status until it is `status`, a poll left unanswered sent again; false after
  // `limit`.
  bool waitForStatus(int status, std::chrono::milliseconds limit, std::chrono::milliseconds step);

  platform::ServiceStatus query();
  // The id of the process the status file names (0 when it cannot be read).
  pid_t servicePid();
  // After the service's process `pid` was killed from outside (as by a crash): waits until all of
  // it has ended and nothing can take the service for running, so that a start may follow.
  void waitForKilledService(pid_t pid);
  // A value of the service's system database, read after the service stopped.
  std::string systemValue(const std::string& sql) const;
  std::string dataLog() const;
  // The lock the service holds on its data folder for its life.
  std::string lockPath() const;

  static Json::Value parse(const std::string& text);

  testsupport::TempDir dir_;
  std::string scm_;
  std::string common_;
  std::string data_;
  std::string shm_;
  std::vector<std::string> env_;
  std::unique_ptr<platform::DirServiceManager> manager_;

 private:
  std::string shm_tag_;
  std::string product_uuid_;
};

}  // namespace warden_test
