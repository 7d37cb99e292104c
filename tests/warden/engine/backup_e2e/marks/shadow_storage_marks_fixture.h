#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/snapshot/storage_mark.h"
#include "tests/support/file_text.h"
#include "tests/support/scratch_mount.h"
#include "tests/warden/engine/backup_e2e/backup_e2e_fixture.h"

// Backups by the real warden program, seen from its shadow folder: the copies there, the rows
// that name them, what the log says; and a second installation to switch to.
namespace backup_e2e {

constexpr uint64_t kShadowDriveSize = 256ull << 20;
// The agent's status while no task runs.
constexpr int kStatusIdle = 0x2000;
// How long the start-up sweep may take to say what it kept.
constexpr auto kSweepWait = std::chrono::seconds(60);

class ShadowStorageMarks : public BackupE2E {
 protected:
  std::string shadowFolder() const { return data_ + "/shadow"; }
  std::string markPath() const { return shadowFolder() + "/" + platform::kStorageMarkName; }
  // The shadow copies the row of a version names.
  std::vector<std::string> copiesOf(int version) const {
    const Json::Value content = warden_test::parseJson(snapshotContent(version));
    std::vector<std::string> ids;
    for (const Json::Value& image : content["disk_images"]) {
      for (const Json::Value& interval : image["intervals"]) {
        if (!interval["snapshot_id"].asString().empty()) ids.push_back(interval["snapshot_id"].asString());
      }
    }
    return ids;
  }
  // The ids of the copies ("<id>.vol") in the shadow folder.
  std::set<std::string> copiesThere() const {
    std::set<std::string> out;
    for (const std::string& name : testsupport::folderNames(shadowFolder())) {
      const size_t dot = name.find('.');
      if (dot != std::string::npos && name.substr(dot) == ".vol") out.insert(name.substr(0, dot));
    }
    return out;
  }
  std::set<std::string> copiesOfVersions(const std::vector<int>& versions) const {
    std::set<std::string> out;
    for (int version : versions) {
      for (const std::string& id : copiesOf(version)) out.insert(id);
    }
    return out;
  }
  bool logHas(const std::string& text) const { return dataLog().find(text) != std::string::npos; }
  bool waitForLog(const std::string& text) const {
    const auto end = std::chrono::steady_clock::now() + kSweepWait;
    while (!logHas(text)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(kStep);
    }
    return true;
  }
  size_t errorLines(const std::string& text) const {
    const std::string log = dataLog();
    size_t count = 0;
    for (size_t at = 0; at < log.size();) {
      const size_t end = std::min(log.find('\n', at), log.size());
      const std::string line = log.substr(at, end - at);
      count += line.find("[ERROR]") != std::string::npos && line.find(text) != std::string::npos;
      at = end + 1;
    }
    return count;
  }
  void restart() {
    ASSERT_EQ(0, warden("stop").exit_status);
    ASSERT_EQ(0, warden("start").exit_status);
    ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
  }
  // Five incrementals, each over the one before, from `first`.
  void fiveIncrementals(int first) {
    for (int version = first; version < first + 5; ++version) {
      ASSERT_TRUE(source_->put(0, "run-" + std::to_string(version) + ".txt", "written before a run\n"));
      ASSERT_NO_FATAL_FAILURE(runVersion(version, version - 1));
    }
  }

  // One installation's folders: the common application-data folder and its data folder.
  struct Installation {
    std::string common;
    std::string data;
  };
  // Makes the commands that follow speak to `installation`'s service.
  void become(const Installation& installation) {
    const std::string variable = "PROGRAMDATA=";
    bool set = false;
    for (std::string& entry : env_) {
      if (entry.compare(0, variable.size(), variable) != 0) continue;
      entry = variable + installation.common;
      set = true;
    }
    ASSERT_TRUE(set);
    common_ = installation.common;
    data_ = installation.data;
  }
  void enrol() {
    const Json::Value enrolled =
        send(R"({"action": "redirect", "synchronization": 1, "content": {"type": "auth", "subaction": "auth", )"
             R"("address": "127.0.0.1:)" + std::to_string(server_->port()) +
             R"(", "username": "alice", "password": "secret"}})");
    ASSERT_EQ(kStatusIdle, enrolled["status"].asInt()) << enrolled.toStyledString();
  }
  void restartAndRun(int version, int base) {
    ASSERT_EQ(0, warden("start").exit_status);
    ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
    ASSERT_TRUE(source_->put(0, "run-" + std::to_string(version) + ".txt", "written before a run\n"));
    ASSERT_NO_FATAL_FAILURE(runVersion(version, base));
  }

  std::unique_ptr<testsupport::ScratchMount> shadowDrive_;
};

}  // namespace backup_e2e
