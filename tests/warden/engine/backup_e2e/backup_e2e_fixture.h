#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/test_server.h"
#include "tests/warden/engine/backup_e2e/source_disk.h"
#include "tests/warden/support/service_process_fixture.h"

// Backups run by the real warden program, enrolled with a test server in this process that
// lists the backups as running tasks and keeps the uploaded images in its store; the machine
// is a disk image of the test (SourceDisk).
namespace backup_e2e {

constexpr auto kWait = std::chrono::seconds(90);
constexpr auto kStep = std::chrono::milliseconds(100);
constexpr char kTaskUuid[] = "5f0c6a1e-e2e0-4b7d-9c21-backup";
constexpr uint64_t kTaskId = 9;
// What the server issues at enrolment: it must never reach warden's log in the clear.
constexpr char kToken[] = "tok-e2e-4f1c9a27d3";
// The agent's status while no task runs.
constexpr int kStatusIdle = 0x2000;
// A scratch drive for the shadow folder: room for a few copies of the source disk.
constexpr uint64_t kShadowDriveSize = 256ull << 20;

// How the task is set up on the server.
struct TaskFlags {
  explicit TaskFlags(bool with_compression = true, bool with_encryption = true)
      : compression(with_compression), encryption(with_encryption) {}

  bool compression = true;
  bool encryption = true;
  int source_type = 1;                      // bare metal; 2 the system volume, 3 custom volumes
  std::vector<std::string> custom_volumes;  // with source type 3
  std::vector<std::string> more_tasks;      // uuids of further tasks set up alike
};

// A named change to the file at a path, a case of a table of cases that takes its name.
struct FileChange {
  const char* name;
  void (*apply)(const std::string& path);
};
void PrintTo(const FileChange& change, std::ostream* out);
std::string fileChangeName(const ::testing::TestParamInfo<FileChange>& change);

// One get_status answer as the poller saw it.
struct StatusSample {
  int status = 0;
  bool has_transfer = false;
  uint64_t progress = 0;
  uint64_t total = 0;
};

// Asks warden for its status through the loopback client, one request after another, from a
// thread of its own, and keeps every answer that differs from the one before.
class StatusPoller {
 public:
  // `env` and `dir` as for warden_test::runWithEnv; the client's output goes to `dir`.
  StatusPoller(std::vector<std::string> env, std::string dir);
  ~StatusPoller();
  StatusPoller(const StatusPoller&) = delete;
  StatusPoller& operator=(const StatusPoller&) = delete;

  void stop();
  std::vector<StatusSample> samples() const;

 private:
  void run();

  std::vector<std::string> env_;
  std::string dir_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex lock_;
  std::vector<StatusSample> samples_;  // guarded by lock_
  std::thread thread_;
};

// With the server's rule "backup/update_device_spec": {"hold": true} (kHeldSpec): answers
// each held device description once `poller` has seen that run's snapshot state, which lasts
// while the description waits, so a poller slowed down by a loaded machine cannot miss it.
// After kLongestHold it answers anyway, well within the agent's patience, and the samples tell.
// `server` and `poller` must outlive it. Not copyable.
class SpecReleaser {
 public:
  SpecReleaser(testserver::TestServer& server, const StatusPoller& poller);
  ~SpecReleaser();
  SpecReleaser(const SpecReleaser&) = delete;
  SpecReleaser& operator=(const SpecReleaser&) = delete;

 private:
  static constexpr std::chrono::milliseconds kStep{20};
  static constexpr std::chrono::seconds kLongestHold{6};

  void run(testserver::TestServer& server, const StatusPoller& poller);

  std::atomic<bool> stopping_{false};
  std::thread thread_;
};

// The server rule that SpecReleaser answers.
constexpr char kHeldSpec[] = R"("backup/update_device_spec": {"hold": true})";
// The status of a run while it takes its snapshot and describes the devices.
constexpr int kStatusSnapshot = 0x3002;

class BackupE2E : public warden_test::ServiceProcessTest {
 protected:
  BackupE2E();

  void SetUp() override;
  void stopPeers() override;

  // Starts the server with the task (flags as given), the store and a request log; `actions`
  // holds further rules and `script` further top-level members of the server's script (JSON
  // members without braces). Then installs and starts warden and enrols it.
  void startWith(const TaskFlags& flags, const std::string& actions = "", const std::string& script = "");
  // Enrols the running service with the server; use with ASSERT_NO_FATAL_FAILURE.
  void enrol();
  // Lists a backup of `version` over `base` as running task `id` of the task `task_uuid`, resumed
  // from `resume_info` where one is given; the agent hears of it.
  void listBackup(uint64_t id, int version, int base, const std::string& task_uuid = kTaskUuid,
                  const std::string& resume_info = "");
  // Lists version `version` over `base` (running task 40 + version) and waits until it is
  // complete; use with ASSERT_NO_FATAL_FAILURE.
  void runVersion(int version, int base);
  // Waits until `count` check_complete requests arrived and warden is idle again.
  bool waitForCompletions(size_t count);
  // Lists the backup (as listBackup) and waits for its completion: the status it reported, or
  // "no completion".
  std::string completion(uint64_t id, int version, int base, const std::string& task_uuid = kTaskUuid);
  // Sets `key` at the top level of the machine description.
  void describe(const std::string& key, const Json::Value& value);
  std::vector<std::string> completionStatuses() const;
  std::vector<PObject> backupRequests(const std::string& subaction) const;

  // The stored image of a version.
  std::string storedImage(int version) const;
  // Runs `statement` on the running service's system database with the sqlite3 program.
  void sql(const std::string& statement);
  // The snapshot table's versions of the task, in order, as the sqlite3 program reads them.
  std::vector<int> snapshotVersions() const;
  // The content of the snapshot row of a version.
  std::string snapshotContent(int version) const;
  // The versions of a task that the snapshot table holds, in order.
  std::vector<int> versionsOf(const std::string& task_uuid) const;
  // The ids of the shadow copies that the row of a version of a task names.
  std::vector<std::string> copiesOf(int version, const std::string& task_uuid = kTaskUuid) const;
  // The snapshot provider's folder in the data folder.
  std::string shadowFolder() const;
  // Whether the service's log holds `text`.
  bool logHas(const std::string& text) const;
  // The ERROR lines of the service's log that hold `text`.
  size_t errorLines(const std::string& text) const;
  // The activity entries of get_status, oldest first: (type, event JSON).
  std::vector<std::pair<int, Json::Value>> activity();
  // The events of the activity entries of one type, oldest first.
  std::vector<Json::Value> activityOf(int type);
  // The activity entries of `type` that the server heard in log reports, as sent.
  std::vector<PObject> heardActivity(int type) const;
  // Whether the server heard activity `type` of running task `run` whose text holds each of `texts`.
  bool heard(int type, uint64_t run, const std::vector<std::string>& texts) const;
  // The activity entries of `type` the server heard, one per line, for failure messages.
  std::string heardText(int type) const;
  // Checks that the activity holds one warning (1105), of this task, that the version over
  // `base_version` reads every used block as its base is gone.
  void expectBaseLostWarning(int base_version);
  // What the log and a failed snapshot's activity say of the shadow folder's full file system.
  std::string shadowFullText() const;
  // Checks that a failed snapshot's activity (7004) said 8004231f with shadowFullText(), and
  // none said 8004230f (the bound reached) instead.
  void expectShadowSaidFull();
  void finish();

  std::unique_ptr<SourceDisk> source_;
  std::unique_ptr<testserver::TestServer> server_;
  std::string store_;
  size_t runs_ = 0;  // versions that runVersion ran
};

}  // namespace backup_e2e
