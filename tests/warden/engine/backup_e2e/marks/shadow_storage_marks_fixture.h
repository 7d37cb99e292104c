#pragma once

#include <gtest/gtest.h>
#include <json/json.h>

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

// How long the start-up sweep may take to say what it kept.
constexpr auto kSweepWait = std::chrono::seconds(60);

class ShadowStorageMarks : public BackupE2E {
 protected:
  std::string markPath() const { return shadowFolder() + "/" + platform::kStorageMarkName; }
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
  bool waitForLog(const std::string& text) const {
    const auto end = std::chrono::steady_clock::now() + kSweepWait;
    while (!logHas(text)) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(kStep);
    }
    return true;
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
  void restartAndRun(int version, int base) {
    ASSERT_EQ(0, warden("start").exit_status);
    ASSERT_TRUE(waitForStatus(kStatusIdle, kWait, kStep));
    ASSERT_TRUE(source_->put(0, "run-" + std::to_string(version) + ".txt", "written before a run\n"));
    ASSERT_NO_FATAL_FAILURE(runVersion(version, base));
  }

  std::unique_ptr<testsupport::ScratchMount> shadowDrive_;
};

}  // namespace backup_e2e
