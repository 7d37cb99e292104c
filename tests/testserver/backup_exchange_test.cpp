// The backup exchanges (device description, upload, completion) with a client written from
// the message tables, over plain and TLS connections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testserver/core/test_server.h"
#include "tests/support/file_text.h"
#include "tests/testserver/testserver_test_support.h"
#include "tests/testserver/upload_objects.h"

using testserver::BackupBackend;
using testserver::TestServer;
using testserver_test::Client;
using testserver_test::dataChunk;
using testserver_test::kMiB;
using testserver_test::pattern;
using testserver_test::rule;
using testserver_test::skipRecord;
using testserver_test::text;

namespace {

// Limit on waiting for the server's side of an upload to end or to be held.
constexpr std::chrono::seconds kWait{10};
// Serves both as the listed task's id and as running_task_id in every request of the single-task
// cases.
constexpr uint64_t kRunningTaskId = 7;
constexpr const char* kTaskUuid = "5f0c1d2e-aaaa-4bbb-8ccc-0123456789ab";

// An entry for the event loop's running task list. Every task gets the same kTaskUuid, so the
// cases tell images apart by version. Full backups pass base_version 0.
PObject runningTask(uint64_t id, uint64_t version, uint64_t base_version) {
  PObject task;
  task["id"] = static_cast<unsigned long long>(id);
  task["type"] = 0;
  task["status"] = 1;
  task["version_id"] = static_cast<unsigned long long>(version);
  PObject& backup = task["backup_task"];
  backup["running_task_id"] = static_cast<unsigned long long>(id);
  backup["task_uuid"] = kTaskUuid;
  backup["version_id"] = static_cast<unsigned long long>(version);
  backup["base_version_id"] = static_cast<unsigned long long>(base_version);
  return task;
}

// The snapshot content as the agent writes it: device_spec with its images, disk_images.
std::string snapshotInfo(uint64_t length) {
  // The lengths here are strings. The full backup case compares the stored snapshot_info with this
  // exact text, so the server must keep it verbatim.
  return R"({
   "device_spec" : {
      "cpu_number" : 2,
      "images" : [ { "changed_length" : "0", "image_name" : "0.img", "length" : ")" +
         std::to_string(length) + R"(", "transfer_length" : "0", "used_length" : "0" } ],
      "is_bootable" : false, "is_system_mbr" : false, "is_volume" : false, "memory_size" : 1024,
      "snapshot_start_time" : "1765700000"
   },
   "disk_images" : [ { "disk_number" : 0, "image_name" : "0.img", "intervals" : [] } ]
})";
}

// Gathers the items into an array PObject, the form setRunningTaskList is given here.
PObject list(std::initializer_list<PObject> items) {
  PObject array;
  for (const PObject& item : items) array.asArray().push_back(item);
  return array;
}

// Fields every backup request carries. The full backup case checks that the token never reaches
// the request log file.
PObject backupRequest(const std::string& subaction, uint64_t running_task_id) {
  PObject request;
  request["action"] = "backup";
  request["subaction"] = subaction;
  request["running_task_id"] = static_cast<unsigned long long>(running_task_id);
  request["agent"]["version"]["build"] = "0621";
  request["token"] = "token-secret";
  return request;
}

// snapshot_info travels as JSON text inside a string, not as a nested object, so a malformed text
// reaches the server's own parser (see DeviceSpecAnswersFollowTheScript).
PObject deviceSpecRequest(uint64_t running_task_id, uint64_t length) {
  PObject request = backupRequest("update_device_spec", running_task_id);
  request["resume"] = 0;
  request["snapshot_info"] = snapshotInfo(length);
  return request;
}

// A fresh init leaves "resume" out entirely; only a resume sets it to 1.
PObject uploadInit(uint64_t running_task_id, bool resume) {
  PObject request = backupRequest("upload_block", running_task_id);
  if (resume) request["resume"] = 1;
  return request;
}

PObject checkComplete(uint64_t running_task_id, const std::string& status) {
  PObject request = backupRequest("check_complete", running_task_id);
  request["status"] = status;
  return request;
}

// A report sent inside the upload stream. It is recorded in the upload's performance list but is
// not counted as an object.
PObject performance(uint64_t bytes) {
  PObject report;
  report["performance"]["read_disk"]["size"] = static_cast<unsigned long long>(bytes);
  report["performance"]["read_disk"]["time"] = 1000000;
  return report;
}

// A one-key map such as {"alive": 1}, counted as a keep-alive, or {"close": 1}, the request that
// ends an upload.
PObject message(const char* key) {
  PObject m;
  m[key] = 1;
  return m;
}

// The bool parameter picks TLS (true) or plain connections for every exchange of a case.
class BackupExchange : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    TestServer::Options options;
    options.store_dir = m_dir.file("store");
    options.request_log_file = m_dir.file("requests.jsonl");
    if (GetParam()) {
      m_cert = tls_test::makeSelfSigned(m_dir, "server", "127.0.0.1", "IP:127.0.0.1");
      ASSERT_FALSE(m_cert.cert.empty()) << "the openssl command could not make a certificate";
      options.cert_file = m_cert.cert;
      options.key_file = m_cert.key;
    }
    // The server is made here but not started; each case starts it with its own script.
    m_server = std::make_unique<TestServer>(options);
  }

  void start(const std::string& script_json = "{}") {
    testserver::Script script;
    std::string error;
    // The default "{}" gives a script that changes no answer. The script is set before start so
    // that the first connection already sees it.
    ASSERT_TRUE(testserver::Script::fromText(script_json, script, error)) << error;
    m_server->setScript(script);
    ASSERT_EQ(m_server->start(), 0) << m_server->lastError();
  }

  // A new connection, through TLS in the encrypted runs.
  void connect(Client& client) {
    ASSERT_TRUE(client.connect(m_server->port()));
    if (GetParam()) {
      ASSERT_EQ(client.encrypt(), 0);
    }
  }

  // Sends one request on a fresh connection. A failed exchange yields the string "failed", which
  // is how a dropped request is seen.
  PObject call(const PObject& request) {
    Client client;
    connect(client);
    PObject answer;
    if (client.request(request, answer) != 0) answer = "failed";
    return answer;
  }

  // Reads back the 0.img the store rebuilt for `version` of kTaskUuid.
  std::string image(uint64_t version) const {
    return testsupport::readFile(m_server->images()->imagePath(kTaskUuid, version, "0.img"));
  }

  tls_test::TempDir m_dir;
  tls_test::CertFiles m_cert;
  std::unique_ptr<TestServer> m_server;
};

// Version 1: the objects of a 3 MiB disk, LZ4 and raw, a keep-alive, reports and the close.
TEST_P(BackupExchange, FullBackupIsStoredAndCompleted) {
  start();
  // The task must be listed before its device description and upload init name it.
  m_server->eventLoop().setRunningTaskList(list({runningTask(kRunningTaskId, 1, 0)}));
  const PObject spec = call(deviceSpecRequest(kRunningTaskId, 3 * kMiB));
  EXPECT_TRUE(spec.isMap());
  EXPECT_FALSE(spec.hasMember("error"));

  // raw is sent uncompressed. packed (kMiB - 100 bytes of text) is sent LZ4-compressed, which
  // leaves the last 100 bytes of the disk to a separate unused run.
  const std::string raw = pattern(kMiB, 1);
  const std::string packed = text(kMiB - 100);
  Client client;
  connect(client);
  PObject answer;
  ASSERT_EQ(client.request(uploadInit(kRunningTaskId, false), answer), 0);
  EXPECT_EQ(answer["success"].asInteger(), 1u);
  EXPECT_FALSE(answer.hasMember("error"));
  // Stream order: unused [0,1M), performance, raw [1M,2M), keep-alive, LZ4 [2M,3M-100), unused
  // [3M-100,3M), performance, then close as a request that expects an answer.
  ASSERT_EQ(client.send(skipRecord("0.img", 0, kMiB, true, false)), 0);
  ASSERT_EQ(client.send(performance(kMiB)), 0);
  ASSERT_EQ(client.send(dataChunk("0.img", kMiB, raw, false)), 0);
  ASSERT_EQ(client.send(message("alive")), 0);
  ASSERT_EQ(client.send(dataChunk("0.img", 2 * kMiB, packed, true)), 0);
  ASSERT_EQ(client.send(skipRecord("0.img", 3 * kMiB - 100, 100, true, false)), 0);
  ASSERT_EQ(client.send(performance(2 * kMiB)), 0);
  ASSERT_EQ(client.request(message("close"), answer), 0);
  EXPECT_TRUE(answer.isMap());
  EXPECT_TRUE(client.closedByServer());

  // Unused runs read back as zeros, so [0,1M) and the last 100 bytes stay 0.
  std::string expected(3 * kMiB, '\0');
  expected.replace(kMiB, kMiB, raw);
  expected.replace(2 * kMiB, packed.size(), packed);
  EXPECT_EQ(image(1), expected);
  const auto reports = m_server->images()->report(kTaskUuid, 1);
  ASSERT_EQ(reports.size(), 1u);
  // Complete because the four objects cover all 3 MiB exactly once.
  EXPECT_TRUE(reports[0].complete());

  const std::vector<BackupBackend::UploadRecord> uploads = m_server->backups().uploads();
  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(uploads[0].accepted);
  EXPECT_FALSE(uploads[0].resume);
  EXPECT_EQ(uploads[0].task_uuid, kTaskUuid);
  EXPECT_EQ(uploads[0].version, 1u);
  // 2 skip records + 2 data chunks = 4. Performance, alive and close are not objects.
  EXPECT_EQ(uploads[0].objects, 4u);
  EXPECT_EQ(uploads[0].data_chunks, 2u);
  EXPECT_EQ(uploads[0].compressed_chunks, 1u);
  EXPECT_EQ(uploads[0].keep_alives, 1u);
  ASSERT_EQ(uploads[0].performance.size(), 2u);
  // The second report, sent with 2 MiB.
  EXPECT_EQ(uploads[0].performance[1]["read_disk"]["size"].asInteger(), 2 * kMiB);
  EXPECT_TRUE(uploads[0].refused.empty());
  EXPECT_TRUE(uploads[0].closed);
  EXPECT_TRUE(uploads[0].ended);

  EXPECT_TRUE(call(checkComplete(kRunningTaskId, "complete")).isMap());
  const auto completions = m_server->eventLoop().completions();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].action, "backup");
  EXPECT_EQ(completions[0].running_task_id, kRunningTaskId);
  EXPECT_EQ(completions[0].status, "complete");
  // A "complete" check_complete takes the task off the running list.
  EXPECT_TRUE(m_server->eventLoop().runningTask(kRunningTaskId).isNull());

  // Every message of the upload is in the request log, in order, the token masked in the file.
  std::vector<std::string> actions;
  // TLS runs also log an encrypt_channel request per connection. Leaving those out gives both runs
  // the same list.
  for (const auto& r : m_server->requests()) {
    if (!GetParam() || r.action != "encrypt_channel") actions.push_back(r.action);
  }
  // 11 entries: the device description, the init, the eight stream messages (logged with no
  // action), and check_complete.
  EXPECT_EQ(actions, (std::vector<std::string>{"backup", "backup", "", "", "", "", "", "", "", "", "backup"}));
  const std::string log = testsupport::readFile(m_dir.file("requests.jsonl"));
  EXPECT_EQ(log.find("token-secret"), std::string::npos);
  EXPECT_NE(log.find("\"bytes\""), std::string::npos);
  const auto devices = m_server->backups().deviceSpecs();
  ASSERT_EQ(devices.size(), 1u);
  // The image length is parsed from the snapshot text, while the stored snapshot_info keeps the
  // text unchanged.
  EXPECT_EQ(devices[0].images[0].length, 3 * kMiB);
  EXPECT_EQ(devices[0].snapshot_info, snapshotInfo(3 * kMiB));
}

TEST_P(BackupExchange, IncrementalTakesUnchangedRunsFromItsBase) {
  start();
  // Task 1 is version 1, a full backup; task 2 is version 2 on base 1. Both share kTaskUuid.
  m_server->eventLoop().setRunningTaskList(list({runningTask(1, 1, 0), runningTask(2, 2, 1)}));
  const std::string first = pattern(2 * kMiB, 5);
  // Each task needs its own device description before its upload.
  for (uint64_t id : {1, 2}) ASSERT_FALSE(call(deviceSpecRequest(id, 2 * kMiB)).hasMember("error"));
  {
    Client client;
    connect(client);
    PObject answer;
    ASSERT_EQ(client.request(uploadInit(1, false), answer), 0);
    ASSERT_EQ(client.send(dataChunk("0.img", 0, first.substr(0, kMiB), true)), 0);
    ASSERT_EQ(client.send(dataChunk("0.img", kMiB, first.substr(kMiB), true)), 0);
    ASSERT_EQ(client.request(message("close"), answer), 0);
  }
  const std::string changed = pattern(4096, 6);
  {
    Client client;
    connect(client);
    PObject answer;
    ASSERT_EQ(client.request(uploadInit(2, false), answer), 0);
    ASSERT_EQ(answer["success"].asInteger(), 1u);
    // The flags are (unused, unchanged). Runs [0,1M) and [1M+4096,2M) come from version 1; only
    // 4096 bytes are new.
    ASSERT_EQ(client.send(skipRecord("0.img", 0, kMiB, false, true)), 0);
    ASSERT_EQ(client.send(dataChunk("0.img", kMiB, changed, false)), 0);
    ASSERT_EQ(client.send(skipRecord("0.img", kMiB + 4096, kMiB - 4096, false, true)), 0);
    ASSERT_EQ(client.request(message("close"), answer), 0);
  }
  // Version 1's content with the 4096 bytes at 1 MiB replaced.
  std::string expected = first;
  expected.replace(kMiB, 4096, changed);
  EXPECT_EQ(image(2), expected);
  EXPECT_EQ(image(1), first);
  // kMiB + (kMiB - 4096) = 2 MiB - 4096 bytes taken from the base.
  EXPECT_EQ(m_server->images()->report(kTaskUuid, 2)[0].unchanged_bytes, 2 * kMiB - 4096);
}

// The script drops the first upload after two objects; the agent comes back with "resume" 1
// and sends the rest.
TEST_P(BackupExchange, DroppedUploadResumes) {
  start(R"({"upload_steps": [{"after_objects": 2, "drop": true}]})");
  m_server->eventLoop().setRunningTaskList(list({runningTask(kRunningTaskId, 3, 0)}));
  ASSERT_FALSE(call(deviceSpecRequest(kRunningTaskId, 3 * kMiB)).hasMember("error"));
  const std::string bytes = pattern(3 * kMiB, 9);
  {
    Client client;
    connect(client);
    PObject answer;
    ASSERT_EQ(client.request(uploadInit(kRunningTaskId, false), answer), 0);
    ASSERT_EQ(client.send(dataChunk("0.img", 0, bytes.substr(0, kMiB), true)), 0);
    // This is the second object, so the server drops the connection after it. The last MiB is
    // never sent in this upload.
    ASSERT_EQ(client.send(dataChunk("0.img", kMiB, bytes.substr(kMiB, kMiB), false)), 0);
    EXPECT_TRUE(client.closedByServer());
  }
  // The client sees the close before the server's upload record may be final, so the case waits
  // for ended.
  ASSERT_TRUE(m_server->backups().waitUntil([&] { return m_server->backups().uploads()[0].ended; }, kWait));
  EXPECT_TRUE(m_server->backups().uploads()[0].dropped);
  EXPECT_FALSE(m_server->backups().uploads()[0].closed);
  {
    Client client;
    connect(client);
    PObject answer;
    // "resume" 1 continues the same version, which was begun by the dropped upload.
    ASSERT_EQ(client.request(uploadInit(kRunningTaskId, true), answer), 0);
    ASSERT_EQ(answer["success"].asInteger(), 1u);
    ASSERT_EQ(client.send(dataChunk("0.img", 2 * kMiB, bytes.substr(2 * kMiB), true)), 0);
    // Two objects into this upload: the step ran once and does not drop again.
    ASSERT_EQ(client.send(skipRecord("0.img", 0, 0, true, false)), 0);
    ASSERT_EQ(client.request(message("close"), answer), 0);
  }
  // Bytes from both uploads together make the whole image.
  EXPECT_EQ(image(3), bytes);
  const auto uploads = m_server->backups().uploads();
  // Each connection gets its own upload record; the resume is the second one.
  ASSERT_EQ(uploads.size(), 2u);
  EXPECT_TRUE(uploads[1].resume);
  EXPECT_TRUE(uploads[1].closed);
  EXPECT_TRUE(m_server->images()->report(kTaskUuid, 3)[0].complete());
}

// The script holds the upload after one object: nothing more is read until the test releases
// it, and then the stream goes on to its close.
TEST_P(BackupExchange, HeldUploadReadsOnAfterTheRelease) {
  start(R"({"upload_steps": [{"after_objects": 1, "hold": true}]})");
  m_server->eventLoop().setRunningTaskList(list({runningTask(kRunningTaskId, 5, 0)}));
  ASSERT_FALSE(call(deviceSpecRequest(kRunningTaskId, 2 * kMiB)).hasMember("error"));
  const std::string bytes = pattern(2 * kMiB, 4);
  Client client;
  connect(client);
  PObject answer;
  ASSERT_EQ(client.request(uploadInit(kRunningTaskId, false), answer), 0);
  // Both sends complete through the socket buffers even though the server reads only the first
  // chunk.
  ASSERT_EQ(client.send(dataChunk("0.img", 0, bytes.substr(0, kMiB), false)), 0);
  ASSERT_EQ(client.send(dataChunk("0.img", kMiB, bytes.substr(kMiB), false)), 0);
  // Waits until the server reports a held upload.
  ASSERT_TRUE(m_server->waitForHeld(1, kWait));
  // Only the first object has been taken while the upload is held.
  EXPECT_EQ(m_server->backups().uploads()[0].objects, 1u);
  m_server->release("backup");
  // After the release the second chunk is read, and then the close is answered.
  ASSERT_EQ(client.request(message("close"), answer), 0);
  const auto upload = m_server->backups().uploads()[0];
  EXPECT_EQ(upload.objects, 2u);
  EXPECT_TRUE(upload.closed);
  EXPECT_FALSE(upload.dropped);
  EXPECT_EQ(image(5), bytes);
}

TEST_P(BackupExchange, InitsTheServerCannotPlaceAreRefused) {
  // Only the first upload_block gets the scripted success 0; later ones get the server's own
  // answer.
  start(R"({"actions": {"backup/upload_block": {"times": 1, "answer": {"success": 0}}}})");
  m_server->eventLoop().setRunningTaskList(list({runningTask(kRunningTaskId, 4, 0)}));
  // The script refuses the first init of all.
  ASSERT_FALSE(call(deviceSpecRequest(kRunningTaskId, kMiB)).hasMember("error"));
  PObject answer = call(uploadInit(kRunningTaskId, false));
  // A scripted refusal has success 0 but no error, unlike the server's own refusals below, which
  // carry code 1.
  EXPECT_EQ(answer["success"].asInteger(), 0u);
  EXPECT_FALSE(answer.hasMember("error"));
  // times 1 is used up, so the second init is accepted.
  EXPECT_EQ(call(uploadInit(kRunningTaskId, false))["success"].asInteger(), 1u);

  struct Case {
    const char* name;
    PObject request;
  } cases[] = {
      {"a running task the server does not list", uploadInit(99, false)},
      {"a resume of a version never begun", [] {
         PObject init = uploadInit(kRunningTaskId, true);
         return init;
       }()},
  };
  // Task 7 is listed again at version 5 for both cases.
  m_server->eventLoop().setRunningTaskList(list({runningTask(kRunningTaskId, 5, 0)}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer = call(c.request);
    EXPECT_EQ(answer["success"].asInteger(), 0u);
    EXPECT_EQ(answer["error"]["code"].asInteger(), 1u);
  }
  // Version 5 of a task listed again without a device description for it.
  m_server->eventLoop().setRunningTaskList(list({runningTask(8, 5, 0)}));
  EXPECT_EQ(call(uploadInit(8, false))["success"].asInteger(), 0u);
}

TEST_P(BackupExchange, DeviceSpecAnswersFollowTheScript) {
  // Only the first update_device_spec gets error 1203. Every check_complete is dropped, since that
  // entry has no times limit.
  start(R"({"actions": {
      "backup/update_device_spec": {"times": 1, "error": {"code": 1203, "reason": "refused"}},
      "backup/check_complete": {"drop": true}}})");
  PObject answer = call(deviceSpecRequest(kRunningTaskId, kMiB));
  EXPECT_EQ(answer["error"]["code"].asInteger(), 1203u);
  // The script no longer applies, so the second description is accepted.
  answer = call(deviceSpecRequest(kRunningTaskId, kMiB));
  EXPECT_FALSE(answer.hasMember("error"));
  PObject bad = deviceSpecRequest(kRunningTaskId, kMiB);
  bad["snapshot_info"] = "{";
  // "{" is not JSON, so the server gives its own refusal, code 1.
  EXPECT_EQ(call(bad)["error"]["code"].asInteger(), 1u);
  // All three descriptions are recorded, including the scripted refusal and the malformed one.
  EXPECT_EQ(m_server->backups().deviceSpecs().size(), 3u);
  // A dropped check_complete gets no answer and is not taken; only the request log has it.
  EXPECT_EQ(call(checkComplete(kRunningTaskId, "error")).asString(), "failed");
  EXPECT_TRUE(m_server->eventLoop().completions().empty());
  // The request log keeps the dropped request along with its status.
  EXPECT_EQ(m_server->requests().back().request["status"].asString(), "error");
}

// Names the runs Tls and Plain after the parameter.
INSTANTIATE_TEST_SUITE_P(PlainAndTls, BackupExchange, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param_info) {
                           return param_info.param ? "Tls" : "Plain";
                         });

}  // namespace
