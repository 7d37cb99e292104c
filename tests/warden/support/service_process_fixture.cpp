/*
 * Runs the real control program and the loopback client as child processes, pointed at a
 * directory-backed service manager, a private data folder and a private shared-memory name. It
 * also reads back the service's status, database and logs. SetUp derives every path from the
 * fixture's temporary folder and must run before any helper, because the helpers use env_, data_
 * and manager_. Requests go through the loopback client program, and the polling helpers resend
 * unanswered ones until a deadline. TearDown kills whatever service process the status file or the
 * data folder's lock names, then stops peers and removes the shared memory.
 */
#include "tests/support/build_paths.h"
#include "tests/warden/support/service_process_fixture.h"

#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/mman.h>

#include <iostream>
#include <thread>

#include "platform/service/dir_service_files.h"
#include "platform/service/process_identity.h"
#include "platform/service/service_lock.h"
#include "platform/shm/share_memory.h"
#include "tests/support/file_text.h"
#include "tests/support/process_report.h"
#include "tests/warden/support/loopback_ports.h"
#include "tests/warden/support/polling.h"

namespace warden_test {

namespace {

constexpr int kDatabaseBusyMs = 10000;
constexpr size_t kLogTailBytes = 6000;
constexpr auto kKilledServiceWait = std::chrono::seconds(60);
constexpr auto kKilledServicePoll = std::chrono::milliseconds(20);
constexpr auto kLoopbackRetryStep = std::chrono::milliseconds(200);

}  // namespace

namespace files = platform::dir_service_files;

ServiceProcessTest::ServiceProcessTest(const char* shm_tag, const char* product_uuid)
    : shm_tag_(shm_tag), product_uuid_(product_uuid) {}

void ServiceProcessTest::SetUp() {
  scm_ = dir_.path() + "/scm";
  common_ = dir_.path() + "/programdata";
  data_ = common_ + "/HarbrixAgent";
  shm_ = privateShmName(shm_tag_.c_str());
  // When a child is run, these variables replace any of the same name in the test's own
  // environment.
  env_ = {"WARDEN_SCM=dir:" + scm_, "PROGRAMDATA=" + common_, std::string(ShareMemory::kNameVariable) + "=" + shm_,
          "WARDEN_PRODUCT_UUID=" + product_uuid_};
  ::setenv(ShareMemory::kNameVariable, shm_.c_str(), 1);
  manager_ = std::make_unique<platform::DirServiceManager>(scm_);
}

void ServiceProcessTest::TearDown() {
  files::StatusRecord record;
  // When the status file cannot be read, or already says stopped, no kill is made on the manager's
  // record.
  if (manager_ && files::ReadStatus(manager_->FilePath(kServiceName, files::kStatusSuffix), &record) == 0 &&
      record.status.state != platform::ServiceState::kStopped) {
    platform::SignalIfRunning(record.process, SIGKILL);
  }
  // Whatever the manager's files say, the holder of the data folder's lock is the service.
  platform::ProcessIdentity holder;
  if (platform::ReadLockHolder(lockPath(), &holder) == 0) platform::SignalIfRunning(holder, SIGKILL);
  stopPeers();
  ::shm_unlink(shm_.c_str());
  ::unsetenv(ShareMemory::kNameVariable);
}

RunResult ServiceProcessTest::warden(const std::string& action) {
  RunResult run = runWithEnv({testsupport::kWardenProgram, action}, env_, dir_.path());
  if (run.exit_status != 0) {
    // The control program only sees the state; why the service ended is in its own output.
    const std::string log = dataLog();
    // Only the last 6000 bytes of log.txt are added: a 10000-byte log contributes from byte 4000
    // on, and a shorter log contributes all of it.
    run.output += "\n--- the service's output ---\n" +
                  testsupport::readFile(scm_ + "/" + kServiceName + platform::dir_service_files::kLogSuffix) +
                  "\n--- the end of log.txt ---\n" + log.substr(log.size() > kLogTailBytes ? log.size() - kLogTailBytes : 0);
  }
  return run;
}

RunResult ServiceProcessTest::client(const std::string& request) {
  return runWithEnv({testsupport::kLoopbackClient, request}, env_, dir_.path());
}

Json::Value ServiceProcessTest::send(const std::string& request) {
  const RunResult run = client(request);
  EXPECT_EQ(0, run.exit_status) << request << "\n" << run.output;
  return parse(run.output);
}

Json::Value ServiceProcessTest::sendUntilTaken(const std::string& request, const std::function<bool()>& taken) {
  const auto deadline = std::chrono::steady_clock::now() + kLoopbackRetryLimit;
  RunResult run = client(request);
  // taken() is asked after every failed exchange; once it says the service acted, the loop stops
  // and the failure is reported, so the request is never sent twice.
  while (run.exit_status != 0 && !taken() && std::chrono::steady_clock::now() < deadline) {
    std::cerr << "the service gave no answer and did not act on the request; sent again:\n" << run.output << "\n";
    std::this_thread::sleep_for(kLoopbackRetryStep);
    run = client(request);
  }
  EXPECT_EQ(0, run.exit_status) << request << "\n" << run.output;
  return parse(run.output);
}

bool ServiceProcessTest::waitForStatus(int status, std::chrono::milliseconds limit, std::chrono::milliseconds step) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  RunResult last;
  while (std::chrono::steady_clock::now() < deadline) {
    // A poll the service drops goes unanswered, as the desktop program's do, and the next one is
    // sent: the service drops a connection whose request has not come whole within its short
    // time-out, and a client starved of the processor meanwhile is such a one.
    last = client(R"({"action": "get_status"})");
    // A failed run, or an answer with another status, counts as one more poll; output that is not
    // JSON parses to a null value.
    if (last.exit_status == 0 && parse(last.output)["status"].asInt() == status) return true;
    std::this_thread::sleep_for(step);
  }
  // The wait's own failure says no more than false: the last poll says what the service answered.
  std::cerr << "the status is not " << status << " after " << limit.count() << " ms; the last poll ("
            << last.exit_status << "):\n" << last.output << "\n";
  return false;
}

platform::ServiceStatus ServiceProcessTest::query() {
  platform::ServiceStatus status;
  EXPECT_EQ(0, manager_->Query(kServiceName, &status));
  return status;
}

pid_t ServiceProcessTest::servicePid() {
  files::StatusRecord record;
  // Gives 0 before SetUp has made the manager, and also when the status file is missing or
  // unreadable.
  if (!manager_ || files::ReadStatus(manager_->FilePath(kServiceName, files::kStatusSuffix), &record) != 0) return 0;
  return record.process.pid;
}

void ServiceProcessTest::waitForKilledService(pid_t pid) {
  // A pid of 0 or less, as servicePid gives for an unreadable status file, skips the process check
  // and waits only for the manager to report stopped; a failed ASSERT returns from this helper
  // only.
  ASSERT_TRUE(waitUntil([&] { return (pid <= 0 || processEnded(pid)) && query().state == platform::ServiceState::kStopped; },
                        kKilledServiceWait, kKilledServicePoll))
      << "the killed service has not ended: " << testsupport::processReport(pid);
}

std::string ServiceProcessTest::systemValue(const std::string& sql) const {
  sqlite3* db = nullptr;
  std::string value;
  // The file is opened read-only. An empty string comes back when it cannot be opened, the
  // statement fails, no row comes, or the first column is NULL.
  if (sqlite3_open_v2((data_ + "/system-db.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    // The running service may be writing: wait for its lock instead of reading nothing.
    sqlite3_busy_timeout(db, kDatabaseBusyMs);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      value = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(st);
  }
  // Closed outside the branch because sqlite3_open_v2 can hand out a handle even when opening
  // fails; closing a null handle does nothing.
  sqlite3_close(db);
  return value;
}

std::string ServiceProcessTest::lockPath() const { return data_ + "/" + platform::kServiceLockFileName; }

std::string ServiceProcessTest::dataLog() const { return testsupport::readFile(data_ + "/log.txt"); }

Json::Value ServiceProcessTest::parse(const std::string& text) { return parseJson(text); }

bool processEnded(pid_t pid) {
  const std::string text = testsupport::readFile("/proc/" + std::to_string(pid) + "/status");
  // An empty status text means the process is gone; a zombie with one thread left means every
  // other thread has ended.
  return text.empty() || (text.find("State:\tZ") != std::string::npos && text.find("Threads:\t1\n") != std::string::npos);
}

Json::Value parseJson(const std::string& text) {
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::string errors;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  // A parse error gives a default-constructed, null value rather than a partial one.
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors)) return Json::Value();
  return value;
}

}  // namespace warden_test
