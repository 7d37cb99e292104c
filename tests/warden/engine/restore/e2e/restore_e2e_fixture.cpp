/*
 * Helpers for end-to-end restore tests that run the real warden service against a test server
 * living in the test process. SetUp writes a machine.json that maps C: to the drive_ folder and
 * passes it through WARDEN_MACHINE; a test then serves files into served_, builds a script with
 * script() and restoreTask(), and calls startWith(), which starts the server before warden and
 * enrols the agent. The checks read back what the server recorded (check_complete,
 * update_done_ids), the status log, and the files on disk. Each test ends with finish(), which
 * stops and uninstalls the service.
 */
#include "tests/warden/engine/restore/e2e/restore_e2e_fixture.h"

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "common/activity/log_type.h"
#include "tests/support/file_text.h"
#include "tests/support/file_tree.h"
#include "tests/support/process.h"
#include "tests/warden/engine/restore/e2e/read_trap.h"
#include "tests/warden/support/polling.h"
#include "tests/warden/support/test_servers.h"

namespace restore_e2e {
namespace {

constexpr const char kUuid[] = "0B7A1C2D-3E4F-4A5B-8C6D-7E8F90A1B2C3";
// Placeholder that startWith replaces with the served folder's path wherever it appears in a
// script, so a script must not use this word for anything else.
constexpr const char kServedMark[] = "SERVED";
// A user's folder as a file manager makes it.
constexpr mode_t kFolderMode = 0755;

// Makes every folder above the last '/' of `path`: "/t/a/b.txt" makes "/t" and "/t/a". The search
// starts at 1 so the root itself is skipped, and mkdir errors are ignored so folders that already
// exist pass. serveFolder adds a trailing '/' so the last name is made too.
void makeParents(const std::string& path) {
  for (size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
    ::mkdir(path.substr(0, at).c_str(), 0755);
  }
}

}  // namespace

std::string randomBytes(size_t n, unsigned seed) {
  // Same seed, same bytes, so a test can rebuild what it served; each byte is the low 8 bits of
  // one draw.
  std::mt19937 random(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(random() & 0xff);
  return out;
}

pid_t fuseProcessOf(const std::string& mount_point) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Only the numbered entries of /proc are processes; names such as "self" are passed over.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string line = testsupport::readFile(entry.path().string() + "/cmdline");
    // cmdline separates arguments with NUL bytes; turning them into spaces lets one find() look
    // across all of them.
    for (char& c : line) c = c == '\0' ? ' ' : c;
    if (line.find(mount_point) != std::string::npos && line.find("ntfs-3g") != std::string::npos) {
      return static_cast<pid_t>(std::stol(name));
    }
  }
  return 0;
}

// Builds the server script: the account answer, then any extra `actions` members, then the tasks.
// With two tasks it yields [{"task": T1, "after_ms": 300, "after": "first_heart_beat"}, {"task":
// T2, "after_ms": 300}], so only the first waits for the agent's first heartbeat. The restore root
// stays "SERVED" until startWith.
std::string script(const std::vector<std::string>& tasks, const std::string& restore, const std::string& actions) {
  std::string text = R"({"cb_id": "cb-restore-e2e", "actions": {"account": {"answer": {"auth_type": 5}})";
  if (!actions.empty()) text += ", " + actions;
  text += R"(}, "running_tasks": [)";
  for (size_t i = 0; i < tasks.size(); ++i) {
    if (i > 0) text += ", ";
    text += R"({"task": )" + tasks[i] + R"(, "after_ms": 300)" + (i == 0 ? R"(, "after": "first_heart_beat")" : "") + "}";
  }
  text += R"(], "restore": {"root": "SERVED")" + (restore.empty() ? std::string() : ", " + restore) + "}}";
  return text;
}

RestoreE2E::RestoreE2E() : ServiceProcessTest("restore", kUuid) {}

void RestoreE2E::SetUp() {
  ServiceProcessTest::SetUp();
  const std::string machine = dir_.file("machine.json");
  // Only C: is mapped here; a test that needs more drives rewrites this same file before
  // startWith.
  ASSERT_TRUE(testsupport::writeFile(machine, R"({"disks": [], "drives": {"C": ")" + drive_.path() + R"("}})"));
  env_.push_back("WARDEN_MACHINE=" + machine);
}

void RestoreE2E::stopPeers() {
  if (server_) server_->stop();
}

// The writer's empty indentation keeps the task on one line, ready to embed in the script text.
std::string RestoreE2E::restoreTask(uint64_t id, const std::string& destination, const std::string& conflict,
                                    uint64_t total_size) {
  Json::Value task(Json::objectValue);
  task["id"] = Json::UInt64(id);
  task["type"] = 1;
  task["status"] = 1;
  Json::Value& part = task["file_restore_task"];
  part["destination"] = destination;
  part["encryption"] = 1;
  part["conflict_handle"] = conflict;
  part["total_size"] = Json::UInt64(total_size);
  Json::StreamWriterBuilder writer;
  writer["indentation"] = "";
  return Json::writeString(writer, task);
}

void RestoreE2E::startWith(const std::string& script) {
  std::string text = script;
  // The search restarts at the replaced spot, so every mark in the text is replaced.
  for (size_t at = text.find(kServedMark); at != std::string::npos; at = text.find(kServedMark, at)) {
    text.replace(at, sizeof(kServedMark) - 1, served_.path());
  }
  // The server has to be listening before warden starts, because the redirect below points the
  // agent at its port.
  server_ = warden_test::newTestServer(warden_test::sharedCertificate());
  server_->setScript(warden_test::scriptFrom(text));
  ASSERT_EQ(0, server_->start()) << server_->lastError();
  ASSERT_EQ(0, warden("install").exit_status);
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
  // Resent until the server records an auth request, since a send can be dropped while the service
  // is still starting.
  sendUntilTaken(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
                 R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
                     R"(", "username": "alice", "password": "secret"}})",
                 [&] { return !warden_test::requestsOf(*server_, "auth").empty(); });
}

std::vector<PObject> RestoreE2E::requests(const std::string& subaction) const {
  return warden_test::requestsOf(*server_, "restore", subaction);
}

bool RestoreE2E::waitForRequests(const std::string& subaction, size_t count) {
  // Polls every kStep for up to kWait; true once at least `count` requests have arrived.
  return warden_test::waitUntil([&] { return requests(subaction).size() >= count; }, kWait, kStep);
}

std::vector<std::pair<int, Json::Value>> RestoreE2E::activity() {
  // A question changes nothing: asked again whenever a starved client's was dropped.
  const Json::Value answer = sendUntilTaken(R"({"action": "get_status", "log_id": 0})", [] { return false; });
  std::vector<std::pair<int, Json::Value>> out;
  const Json::Value& logs = answer["content"]["logs"];
  // Walks the answer's logs from last to first, so the list comes out in the reverse of the
  // answer's order. Each event is a JSON string parsed on its own; text that fails to parse leaves
  // a null event.
  for (Json::ArrayIndex i = logs.size(); i-- > 0;) {
    Json::Value event;
    Json::Reader().parse(logs[i]["event"].asString(), event);
    out.emplace_back(logs[i]["type"].asInt(), event);
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> RestoreE2E::restoreWarnings() {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& entry : activity()) {
    // Not the warnings of records that wait, of an earlier version's hidden names, of a ledger, nor of
    // an entry held by its drive.
    const Json::Value& event = entry.second;
    if (entry.first == velmhbx::RESTORE_WARNING && !event.isMember("hidden") && !event.isMember("waits") &&
        !event.isMember("ledger") && !event.isMember("held_seconds")) {
      out.emplace_back(entry.second["path"].asString(), entry.second["original"].asString());
    }
  }
  return out;
}

void RestoreE2E::finish() {
  EXPECT_EQ(0, warden("stop").exit_status);
  EXPECT_EQ(0, warden("uninstall").exit_status);
}

void RestoreE2E::crashService() {
  const pid_t pid = servicePid();
  ASSERT_GT(pid, 0);
  // SIGKILL gives the service no chance to clean up, so whatever it was staging stays on disk.
  ASSERT_EQ(0, ::kill(pid, SIGKILL));
}

void RestoreE2E::waitForCrash() { waitForKilledService(servicePid()); }

void RestoreE2E::restartAfterCrash() {
  waitForCrash();
  const warden_test::RunResult started = warden("start");
  ASSERT_EQ(0, started.exit_status) << started.output;
}

std::string RestoreE2E::crashAtTheCopy(const std::string& task, const std::string& bytes) {
  std::error_code ignored;
  // The temp folder has to exist with its mode set before the trap is made on it.
  std::filesystem::create_directories(tempFolder(), ignored);
  EXPECT_EQ(0, ::chmod(tempFolder().c_str(), 0700));
  std::string why;
  auto trap = ReadTrap::Make(tempFolder(), &why);
  if (!trap) return why;
  serve("big.bin", bytes);
  // The download waits until the agent has answered its enrolment: the crash is to come
  // during the copy, not before.
  startWith(script({task}, R"("piece_size": 1048576)", R"("restore/get_file": {"hold": true, "times": 1})"));
  // The first get_file is held by the server, so the crash cannot come before the download;
  // releasing it lets the copy start.
  if (!server_->waitForHeld(1, kWait)) {
    ADD_FAILURE() << "the download never came";
    // Returns "" even here: the failure is already recorded and the test must not skip.
    return "";
  }
  server_->releaseAll();
  EXPECT_NE(0, trap->waitForKill(kWait)) << "the copy never read the download";
  // The trap goes before waitForCrash.
  trap.reset();
  waitForCrash();
  return "";
}

std::string RestoreE2E::tempFolder() const { return data_ + "/restore-temp-files"; }

std::vector<std::string> RestoreE2E::tempFiles() const { return testsupport::folderNames(tempFolder()); }

std::string RestoreE2E::completion(uint64_t task_id) const {
  for (const PObject& request : requests("check_complete")) {
    // The first check_complete of the task wins; later ones are ignored.
    if (request["running_task_id"].asUInt64() == task_id) return request["status"].asString();
  }
  return "";
}

std::map<uint64_t, std::vector<uint64_t>> RestoreE2E::reportedIds() const {
  std::map<uint64_t, std::vector<uint64_t>> out;
  for (const PObject& report : requests("update_done_ids")) {
    for (const PObject& entry : report["done_ids"].asArray()) {
      // Each report appends that id's error value, so an id sent again grows its list: reported
      // twice without error, id 1 maps to {0, 0}.
      out[entry["id"].asUInt64()].push_back(entry["error"].asUInt64());
    }
  }
  return out;
}

void RestoreE2E::serve(const std::string& relative, const std::string& bytes) {
  const std::string path = served_.file(relative);
  makeParents(path);
  ASSERT_TRUE(testsupport::writeFile(path, bytes));
}

void RestoreE2E::serveFolder(const std::string& relative) {
  const std::string path = served_.file(relative);
  makeParents(path + "/");
}

std::vector<std::string> RestoreE2E::digests(const std::string& folder) {
  std::string listing;
  // find -print0 with sort -z gives a fixed order whatever the names; xargs -r runs nothing on an
  // empty folder, so that folder yields an empty list. Lines read "digest  ./path", so two folders
  // compare equal only when their relative paths and contents match; empty folders do not count.
  testsupport::runProgram({"sh", "-c", "cd \"$0\" && find . -type f -print0 | sort -z | xargs -0 -r sha256sum", folder},
                          &listing);
  std::vector<std::string> lines;
  std::istringstream in(listing);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool RestoreE2E::isEmptyFolder(const std::string& folder) { return testsupport::folderNames(folder).empty(); }

std::vector<std::string> RestoreE2E::hiddenNames(const std::string& folder) {
  return testsupport::namesBelow(folder, ".");
}

bool RestoreE2E::isFile(const std::string& path) {
  struct stat st;
  // lstat does not follow a link, so a link to a file is not a file here.
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool RestoreE2E::isFolder(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

const std::vector<std::string>& RestoreE2E::oldFiles() {
  static const std::vector<std::string> files = {"a.txt", "in/b.txt"};
  return files;
}

void RestoreE2E::makeOldFolder(const std::string& folder) {
  ASSERT_EQ(0, ::mkdir(folder.c_str(), kFolderMode)) << folder;
  ASSERT_EQ(0, ::mkdir((folder + "/in").c_str(), kFolderMode)) << folder;
  for (const std::string& name : oldFiles()) ASSERT_TRUE(testsupport::writeFile(folder + "/" + name, name));
}

void RestoreE2E::expectOldFilesIn(const std::string& folder) {
  for (const std::string& name : oldFiles()) EXPECT_EQ(name, testsupport::readFile(folder + "/" + name)) << folder;
}

bool RestoreE2E::oldFolderSetAside(const std::string& drive, const std::string& folder) {
  struct stat st;
  // Any entry still at the old name, a link included, means the folder was not set aside.
  if (lstat((drive + "/" + folder).c_str(), &st) == 0) return false;
  const std::vector<std::string> kept = testsupport::namesBelow(drive, folder + " (kept by restore");
  const std::vector<std::string> hidden = hiddenNames(drive);
  const std::string& first = oldFiles().front();
  // A candidate holds the old folder when its "a.txt" reads "a.txt", as makeOldFolder wrote it.
  const auto holds = [&first](const std::string& path) { return testsupport::readFile(path + "/" + first) == first; };
  // Only the agent's own staging folder may be hidden.
  return std::none_of(hidden.begin(), hidden.end(), holds) && std::any_of(kept.begin(), kept.end(), holds);
}

}  // namespace restore_e2e
