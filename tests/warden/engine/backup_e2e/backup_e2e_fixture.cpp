/*
 * Implements the end-to-end backup fixture. It starts a scripted test server, installs and starts
 * the warden service, enrols it, queues backup running tasks and waits for their check_complete
 * requests. It then inspects the service's database, log and activity. Two helper threads run
 * beside the service: StatusPoller asks the service for its status again and again and keeps each
 * distinct sample. SpecReleaser reads those samples to release held backup requests on the server
 * once a snapshot stretch has been seen, or after too long a hold.
 */
#include "tests/support/build_paths.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"
#include "tests/warden/support/warden_program.h"

namespace backup_e2e {
namespace {

constexpr char kProductUuid[] = "6C1D2E3F-4A5B-4C6D-8E7F-90A1B2C3D4E5";
constexpr char kStatusRequest[] = R"({"action": "get_status"})";
// The sqlite3 program waits for a lock the running service holds, as the service's own
// connections wait for each other, rather than failing at once (SQLITE_BUSY): a write of the
// service's lasts seconds on a disk that another program keeps busy.
constexpr char kLockWait[] = ".timeout 60000";
// The service's log components, all but the byte-level channel trace.
constexpr const char* kLoggedComponents[] = {
    "default_component", "running_task_backup", "running_task_report", "server_requester", "proto_client_debug",
    "connection_debug",  "autoconn",            "conn_finder",         "pipeline",         "snapshot",
    "volume_info",       "bitmap_context",      "used_context",        "morvek_cbt_context"};

// Writes the strings as a JSON array on one line, so it can be pasted into the task text that
// startWith builds.
std::string jsonArray(const std::vector<std::string>& texts) {
  Json::Value array(Json::arrayValue);
  for (const std::string& text : texts) array.append(text);
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, array);
}

// Compares only the status and the transfer fields, which decides when the poller keeps a new
// sample.
bool sameSample(const StatusSample& a, const StatusSample& b) {
  return a.status == b.status && a.has_transfer == b.has_transfer && a.progress == b.progress && a.total == b.total;
}

}  // namespace

// googletest prints a FileChange parameter by its name, and fileChangeName gives the same name to
// each parameterised test.
void PrintTo(const FileChange& change, std::ostream* out) { *out << change.name; }

std::string fileChangeName(const ::testing::TestParamInfo<FileChange>& change) { return change.param.name; }

StatusPoller::StatusPoller(std::vector<std::string> env, std::string dir)
    : env_(std::move(env)), dir_(std::move(dir)) {
  ::mkdir(dir_.c_str(), 0700);
  // The polling thread starts as soon as the poller is built, and it runs until stop().
  thread_ = std::thread([this] { run(); });
}

StatusPoller::~StatusPoller() { stop(); }

// stop can be called before the destructor: the joinable check makes the second join a no-op.
void StatusPoller::stop() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
}

std::vector<StatusSample> StatusPoller::samples() const {
  std::lock_guard<std::mutex> guard(lock_);
  return samples_;
}

// Each pass runs the loopback client once. A failed run or an answer that is not a JSON object is
// skipped without a sample.
void StatusPoller::run() {
  while (!stopping_) {
    const warden_test::RunResult answered = warden_test::runWithEnv({testsupport::kLoopbackClient, kStatusRequest}, env_, dir_);
    const Json::Value answer = warden_test::parseJson(answered.output);
    if (answered.exit_status != 0 || !answer.isObject()) continue;
    StatusSample sample;
    sample.status = answer["status"].asInt();
    const Json::Value& transfer = answer["content"]["transfer"];
    sample.has_transfer = transfer.isObject();
    sample.progress = transfer["progress"].asUInt64();
    sample.total = transfer["total"].asUInt64();
    std::lock_guard<std::mutex> guard(lock_);
    // A sample is stored only when it differs from the last one, so the list holds the changes
    // rather than every poll. For example, snapshot, snapshot, idle is stored as snapshot, idle.
    if (samples_.empty() || !sameSample(samples_.back(), sample)) samples_.push_back(sample);
  }
}

namespace {

// The number of stretches of snapshot samples.
size_t snapshotStretches(const std::vector<StatusSample>& samples) {
  size_t stretches = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i].status == kStatusSnapshot && (i == 0 || samples[i - 1].status != kStatusSnapshot)) ++stretches;
  }
  return stretches;
}

}  // namespace

SpecReleaser::SpecReleaser(testserver::TestServer& server, const StatusPoller& poller)
    : thread_([this, &server, &poller] { run(server, poller); }) {}

SpecReleaser::~SpecReleaser() {
  stopping_ = true;
  thread_.join();
}

// released counts the releases made so far. A new stretch of snapshot samples allows one more
// release, and a hold longer than kLongestHold forces one anyway.
void SpecReleaser::run(testserver::TestServer& server, const StatusPoller& poller) {
  size_t released = 0;
  auto held_since = std::chrono::steady_clock::now();
  while (!stopping_) {
    std::this_thread::sleep_for(kStep);
    if (server.heldCount() == 0) {
      // While nothing is held, the start of the hold keeps moving to now, so the timeout is
      // measured from a tick on which something was held.
      held_since = std::chrono::steady_clock::now();
      continue;
    }
    if (snapshotStretches(poller.samples()) > released || std::chrono::steady_clock::now() - held_since > kLongestHold) {
      server.release("backup");
      ++released;
    }
  }
}

BackupE2E::BackupE2E() : ServiceProcessTest("backup", kProductUuid) {}

void BackupE2E::SetUp() {
  // Skips when the tools for building the NTFS source disk are missing, before the base fixture
  // starts anything.
  if (!haveSourceDiskTools()) GTEST_SKIP() << "disk or ntfs-3g tools missing";
  ServiceProcessTest::SetUp();
  std::string why;
  source_ = SourceDisk::Make(dir_.path(), &why);
  ASSERT_TRUE(source_) << why;
  const std::string machine = dir_.file("machine.json");
  ASSERT_TRUE(source_->writeMachineDescription(machine));
  env_.push_back("WARDEN_MACHINE=" + machine);
  env_.push_back("SystemDrive=C:");
  store_ = dir_.file("store");
  // Everything the run logs goes to log.txt, so the test sees what a secret would look like there.
  ASSERT_EQ(0, testsupport::runProgram({"mkdir", "-p", data_}));
  std::string levels;
  for (const char* component : kLoggedComponents) levels += std::string(component) + " = 7\n";
  ASSERT_TRUE(testsupport::writeFile(data_ + "/service.debug", levels));
}

void BackupE2E::stopPeers() {
  if (server_) server_->stop();
}

void BackupE2E::startWith(const TaskFlags& flags, const std::string& actions, const std::string& script) {
  // Builds one task object for the server script. Its compression and encryption flags are written
  // as 1 or 0.
  const auto task = [&flags](uint64_t id, const std::string& uuid) {
    return R"({"id": )" + std::to_string(id) + R"(, "task_uuid": ")" + uuid + R"(", "name": "nightly", "source_type": )" +
           std::to_string(flags.source_type) + R"(, "custom_volume": )" + jsonArray(flags.custom_volumes) +
           R"(, "compression": )" + (flags.compression ? "1" : "0") + R"(, "encryption": )" +
           (flags.encryption ? "1" : "0") + "}";
  };
  std::string tasks = task(kTaskId, kTaskUuid);
  // Extra task uuids get ids that follow kTaskId: the first is kTaskId + 1, the next kTaskId + 2.
  for (size_t i = 0; i < flags.more_tasks.size(); ++i) tasks += ", " + task(kTaskId + 1 + i, flags.more_tasks[i]);
  // The account action always answers with auth type 5 and kToken, and any other actions follow it
  // inside the same actions object. A non-empty script is added as further top-level keys.
  std::string text = R"({"cb_id": "cb-backup-e2e",
      "actions": {"account": {"answer": {"auth_type": 5, "token": ")" + std::string(kToken) + R"("}})" +
                     (actions.empty() ? std::string() : ", " + actions) + R"(},
      "tasks": [)" + tasks + "]";
  if (!script.empty()) text += ", " + script;
  text += "}";
  testserver::TestServer::Options options;
  options.cert_file = warden_test::sharedCertificate().cert;
  options.key_file = warden_test::sharedCertificate().key;
  options.store_dir = store_;
  options.request_log_file = dir_.file("requests.jsonl");
  server_ = std::make_unique<testserver::TestServer>(options);
  server_->setScript(warden_test::scriptFrom(text));
  ASSERT_EQ(0, server_->start()) << server_->lastError();
  // The server must already be listening, because enrol sends the service its port.
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  ASSERT_NO_FATAL_FAILURE(enrol());
}

void BackupE2E::enrol() {
  const Json::Value enrolled =
      send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
           R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
           R"(", "username": "alice", "password": "secret"}})");
  ASSERT_EQ(kStatusIdle, enrolled["status"].asInt()) << enrolled.toStyledString();
}

// Adds a backup running task to the server's list with type 0 and status 1, then queues
// update_running_task so the service fetches the list. resume_info is sent only when it is not
// empty.
void BackupE2E::listBackup(uint64_t id, int version, int base, const std::string& task_uuid,
                           const std::string& resume_info) {
  PObject task;
  task["id"] = static_cast<unsigned long long>(id);
  task["type"] = 0;
  task["status"] = 1;
  PObject& backup = task["backup_task"];
  backup["task_id"] = static_cast<unsigned long long>(kTaskId);
  backup["task_name"] = "nightly";
  backup["task_uuid"] = task_uuid;
  backup["version_id"] = version;
  backup["base_version_id"] = base;
  if (!resume_info.empty()) backup["resume_info"] = resume_info;
  server_->eventLoop().addRunningTask(task);
  server_->eventLoop().queueEvent("update_running_task");
}

// Running task ids start at 40 plus the version, so version 2 runs as task 42. runs_ counts the
// completions expected so far.
void BackupE2E::runVersion(int version, int base) {
  constexpr uint64_t kFirstRunningTaskId = 40;
  listBackup(kFirstRunningTaskId + static_cast<uint64_t>(version), version, base);
  ASSERT_TRUE(waitForCompletions(++runs_)) << "version " << version;
  EXPECT_EQ("complete", completionStatuses().back()) << "version " << version;
}

// Waits until there are at least count check_complete requests, and then for the service to be
// idle. The idle wait is skipped when the first wait times out.
bool BackupE2E::waitForCompletions(size_t count) {
  return warden_test::waitUntil([&] { return backupRequests("check_complete").size() >= count; }, kWait, kStep) &&
         waitForStatus(kStatusIdle, kWait, kStep);
}

std::string BackupE2E::completion(uint64_t id, int version, int base, const std::string& task_uuid) {
  listBackup(id, version, base, task_uuid);
  // Returns the text "no completion" rather than a status when the run does not finish in time.
  if (!waitForCompletions(++runs_)) return "no completion";
  return completionStatuses().back();
}

// Replaces one top-level key of machine.json and keeps the rest as it was.
void BackupE2E::describe(const std::string& key, const Json::Value& value) {
  const std::string file = dir_.file("machine.json");
  Json::Value root = warden_test::parseJson(testsupport::readFile(file));
  root[key] = value;
  ASSERT_TRUE(testsupport::writeFile(file, Json::writeString(Json::StreamWriterBuilder(), root)));
}

std::vector<std::string> BackupE2E::completionStatuses() const {
  std::vector<std::string> out;
  for (const PObject& request : backupRequests("check_complete")) out.push_back(request["status"].asString());
  return out;
}

std::vector<PObject> BackupE2E::backupRequests(const std::string& subaction) const {
  return warden_test::requestsOf(*server_, "backup", subaction);
}

std::string BackupE2E::storedImage(int version) const {
  return store_ + "/" + kTaskUuid + "/" + std::to_string(version) + "/0.img";
}

void BackupE2E::sql(const std::string& statement) {
  ASSERT_EQ(0, testsupport::runProgram({"sqlite3", "-cmd", kLockWait, data_ + "/system-db.sqlite", statement}))
      << statement;
}

std::vector<int> BackupE2E::snapshotVersions() const {
  std::string listing;
  // Opens the database read-only and waits up to kLockWait for the running service's lock. Reading
  // stops at the first token that is not a whole number.
  EXPECT_EQ(0, testsupport::runProgram({"sqlite3", "-readonly", "-cmd", kLockWait, data_ + "/system-db.sqlite",
                                        std::string("SELECT version_id FROM snapshot_table WHERE task_uuid = '") +
                                            kTaskUuid + "' ORDER BY version_id;"},
                                       &listing));
  std::vector<int> versions;
  std::istringstream in(listing);
  for (int version = 0; in >> version;) versions.push_back(version);
  return versions;
}

std::string BackupE2E::snapshotContent(int version) const {
  return systemValue(std::string("SELECT content FROM snapshot_table WHERE task_uuid = '") + kTaskUuid +
                     "' AND version_id = " + std::to_string(version));
}

std::vector<int> BackupE2E::versionsOf(const std::string& task_uuid) const {
  std::vector<int> out;
  // The inner query orders the versions, and group_concat joins them into one value separated by
  // spaces, which is then split back into numbers.
  std::istringstream in(systemValue("SELECT group_concat(version_id, ' ') FROM (SELECT version_id FROM snapshot_table "
                                    "WHERE task_uuid = '" + task_uuid + "' ORDER BY version_id)"));
  for (int version = 0; in >> version;) out.push_back(version);
  return out;
}

std::vector<std::string> BackupE2E::copiesOf(int version, const std::string& task_uuid) const {
  const Json::Value content = warden_test::parseJson(systemValue(
      "SELECT content FROM snapshot_table WHERE task_uuid = '" + task_uuid + "' AND version_id = " + std::to_string(version)));
  std::vector<std::string> ids;
  // Collects every non-empty snapshot_id over all intervals of all disk images of that version.
  for (const Json::Value& image : content["disk_images"]) {
    for (const Json::Value& interval : image["intervals"]) {
      if (!interval["snapshot_id"].asString().empty()) ids.push_back(interval["snapshot_id"].asString());
    }
  }
  return ids;
}

std::string BackupE2E::shadowFolder() const { return data_ + "/shadow"; }

bool BackupE2E::logHas(const std::string& text) const { return dataLog().find(text) != std::string::npos; }

size_t BackupE2E::errorLines(const std::string& text) const {
  const std::string log = dataLog();
  size_t count = 0;
  // Counts lines that hold both "[ERROR]" and text. When the log does not end with a newline, find
  // returns npos and min turns it into the log's size, so the last line still counts.
  for (size_t at = 0; at < log.size();) {
    const size_t end = std::min(log.find('\n', at), log.size());
    const std::string line = log.substr(at, end - at);
    count += line.find("[ERROR]") != std::string::npos && line.find(text) != std::string::npos;
    at = end + 1;
  }
  return count;
}

std::vector<Json::Value> BackupE2E::activityOf(int type) {
  std::vector<Json::Value> out;
  for (const auto& entry : activity()) {
    if (entry.first == type) out.push_back(entry.second);
  }
  return out;
}

void BackupE2E::expectBaseLostWarning(int base_version) {
  // Exactly one task warning is expected, for kTaskUuid and the given base version.
  const std::vector<Json::Value> warnings = activityOf(velmhbx::TASK_WARNING);
  ASSERT_EQ(1u, warnings.size());
  EXPECT_EQ(kTaskUuid, warnings[0]["task_uuid"].asString());
  EXPECT_EQ(base_version, warnings[0]["base_version_id"].asInt());
  EXPECT_NE(std::string::npos, warnings[0]["reason"].asString().find("reads every used block"));
}

std::string BackupE2E::shadowFullText() const {
  return "the file system holding '" + shadowFolder() + "' is full";
}

void BackupE2E::expectShadowSaidFull() {
  bool said = false;
  // Every 7004 activity must carry some code other than 8004230f, and at least one must carry
  // 8004231f with the shadow folder's full text in its reason.
  for (const Json::Value& entry : activityOf(velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR)) {
    EXPECT_NE("8004230f", entry["error_code"].asString()) << entry.toStyledString();
    said = said || (entry["error_code"].asString() == "8004231f" &&
                    entry["reason"].asString().find(shadowFullText()) != std::string::npos);
  }
  EXPECT_TRUE(said) << "no activity 7004 with 8004231f saying: " << shadowFullText();
}

std::vector<std::pair<int, Json::Value>> BackupE2E::activity() {
  // Asks for the logs from id 0 and walks them from the last to the first, so the result is in the
  // reverse of the answer's order. The event of each entry is parsed from its JSON text.
  const Json::Value answer = send(R"({"action": "get_status", "log_id": 0})");
  std::vector<std::pair<int, Json::Value>> out;
  const Json::Value& logs = answer["content"]["logs"];
  for (Json::ArrayIndex i = logs.size(); i-- > 0;) {
    out.emplace_back(logs[i]["type"].asInt(), warden_test::parseJson(logs[i]["event"].asString()));
  }
  return out;
}

std::vector<PObject> BackupE2E::heardActivity(int type) const {
  std::vector<PObject> out;
  // Reads the log_report requests the server received and skips any report whose logs field is not
  // an array.
  for (const PObject& report : warden_test::requestsOf(*server_, "log_report")) {
    const PObject& logs = report["logs"];
    if (!logs.isArray()) continue;
    for (const PObject& entry : logs.asArray()) {
      if (static_cast<int>(entry["log_type"].asInteger()) == type) out.push_back(entry);
    }
  }
  return out;
}

// True when some heard entry of this type for running task run contains every text. An empty texts
// list matches any entry for that run.
bool BackupE2E::heard(int type, uint64_t run, const std::vector<std::string>& texts) const {
  for (const PObject& entry : heardActivity(type)) {
    if (entry["running_task_id"].asInteger() != run) continue;
    const std::string said = entry["other_params"].asString();
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const std::string& text) { return said.find(text) != std::string::npos; })) {
      return true;
    }
  }
  return false;
}

// Lists every heard entry of the type as "id: params" lines, to be shown in failure messages.
std::string BackupE2E::heardText(int type) const {
  std::string out;
  for (const PObject& entry : heardActivity(type)) {
    out += std::to_string(entry["running_task_id"].asInteger()) + ": " + entry["other_params"].asString() + "\n";
  }
  return out;
}

// Stops and uninstalls the service, and checks the exit status of each step.
void BackupE2E::finish() {
  const warden_test::RunResult stopped = warden("stop");
  EXPECT_EQ(0, stopped.exit_status) << stopped.output;
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

}  // namespace backup_e2e
