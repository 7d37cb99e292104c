#pragma once

#include <json/json.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/value/pobject.h"
#include "testserver/core/test_server.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/support/service_process_fixture.h"

// The real warden program enrolled with a test server in this process that lists file
// restores and serves a folder for them; C: stands for a folder of the test.
namespace restore_e2e {

constexpr auto kWait = std::chrono::seconds(60);
constexpr auto kStep = std::chrono::milliseconds(200);

// n bytes that do not pack.
std::string randomBytes(size_t n, unsigned seed);

// The process that serves the ntfs-3g mount at `mount_point` (0 when none is found): the one whose
// command line names it.
pid_t fuseProcessOf(const std::string& mount_point);

// The script of a server that lists the given running tasks one after the other and serves
// the test's folder with `restore` (a JSON object's members, without braces).
std::string script(const std::vector<std::string>& tasks, const std::string& restore, const std::string& actions = "");

class RestoreE2E : public warden_test::ServiceProcessTest {
 protected:
  RestoreE2E();

  void SetUp() override;
  void stopPeers() override;

  // A running-task map of a file restore into `destination`.
  static std::string restoreTask(uint64_t id, const std::string& destination, const std::string& conflict = "overwrite",
                                 uint64_t total_size = 0);
  // Starts the server with the script (JSON text; "SERVED" stands for the served folder's
  // path), installs and starts warden and enrols it.
  void startWith(const std::string& script);
  // Waits for `count` check_complete requests (or `count` restore get_file requests when
  // `subaction` says so).
  bool waitForRequests(const std::string& subaction, size_t count);
  std::vector<PObject> requests(const std::string& subaction) const;
  // The activity entries of get_status, oldest first: (type, event JSON).
  std::vector<std::pair<int, Json::Value>> activity();
  // The warnings of folders given back among them, oldest first: (where the folder is, the name
  // it had); not those of entries that wait to be given back.
  std::vector<std::pair<std::string, std::string>> restoreWarnings();
  // Stops and uninstalls warden.
  void finish();
  // Waits until the service killed from outside (as by a crash) has vanished.
  void waitForCrash();
  // Then starts it again; it connects with the connection it stored.
  void restartAfterCrash();
  // Kills the running service with SIGKILL, as a crash would.
  void crashService();
  // Serves `bytes` as "big.bin" to the restore `task` (a running-task map), starts, and kills the
  // service at the first read of the finished download out of the data folder (the copy onto
  // another file system), then waits until it is gone. "" when done (failures are the test's),
  // else why reads cannot be trapped here.
  std::string crashAtTheCopy(const std::string& task, const std::string& bytes);
  // The folder of the service's restore temporaries, and what it holds.
  std::string tempFolder() const;
  std::vector<std::string> tempFiles() const;
  // Whether the server got check_complete from the task, and with what status ("" when not).
  std::string completion(uint64_t task_id) const;
  // The error flags reported for each id, in the order the reports came.
  std::map<uint64_t, std::vector<uint64_t>> reportedIds() const;

  // Writes a served file (folders made as needed).
  void serve(const std::string& relative, const std::string& bytes);
  void serveFolder(const std::string& relative);
  // sha256sum's digests of every file below `folder`, by relative path.
  static std::vector<std::string> digests(const std::string& folder);
  // Whether a folder holds nothing.
  static bool isEmptyFolder(const std::string& folder);
  // The names below `folder` (at any depth) that start with a dot, as the agent's hidden ones do.
  static std::vector<std::string> hiddenNames(const std::string& folder);
  // Whether `path` is a file, or a folder, itself (a link is neither).
  static bool isFile(const std::string& path);
  static bool isFolder(const std::string& path);

  // A user's folder that a restore replaces: the files "a.txt" and "in/b.txt", each holding its
  // own name. makeOldFolder makes it at `folder` (use with ASSERT_NO_FATAL_FAILURE);
  // expectOldFilesIn checks that `folder` holds those files as made.
  static const std::vector<std::string>& oldFiles();
  static void makeOldFolder(const std::string& folder);
  static void expectOldFilesIn(const std::string& folder);
  // Whether the old folder at `folder` of `drive` is set aside: its name is free, and a visible
  // kept name beside it ("docs (kept by restore)"...) holds its files, and no hidden name does.
  static bool oldFolderSetAside(const std::string& drive, const std::string& folder = "docs");

  testsupport::TempDir served_;
  testsupport::TempDir drive_;
  testsupport::TempDir outside_;
  std::unique_ptr<testserver::TestServer> server_;
};

}  // namespace restore_e2e
