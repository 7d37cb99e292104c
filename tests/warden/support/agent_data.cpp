/*
 * Prepares the agent's on-disk data for in-process tests and puts the process-wide singletons back
 * to their start-up values. openAgentData has to run first: it points PROGRAMDATA at a test
 * directory, and platform::DataDirectory(), which every other helper here uses, resolves inside
 * it. Log helpers measure the log file by byte offset, so a caller can note agentLogSize() and
 * later count only the lines written after that point.
 */
#include "tests/warden/support/agent_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/log/logger.h"
#include "platform/paths/data_directory.h"
#include "warden/connection/connection_holder.h"
#include "warden/db/log_db.h"
#include "warden/db/log_report_queue.h"
#include "warden/db/system_db.h"
#include "warden/state/event_list.h"
#include "warden/state/running_task_list.h"
#include "warden/state/service_state.h"
#include "warden/state/worker_signals.h"

namespace warden_test {
namespace {

// Used for both the first logger start and any restart, so a restart keeps the same rotation
// count.
constexpr int kLogRotations = 5;
// Owner-only permissions for the data directory.
constexpr mode_t kPrivateFolder = 0700;

}  // namespace

bool openAgentData(const std::string& programdata, const std::string& levels_file) {
  if (setenv("PROGRAMDATA", programdata.c_str(), 1) != 0) {
    ADD_FAILURE() << "cannot set PROGRAMDATA";
    return false;
  }
  const std::string data_dir = platform::DataDirectory();
  // mkdir fails when the directory already exists, so openAgentData succeeds only once for a given
  // PROGRAMDATA.
  if (mkdir(data_dir.c_str(), kPrivateFolder) != 0) {
    ADD_FAILURE() << "cannot make " << data_dir;
    return false;
  }
  if (Logger::Initialize(Logger::FILE_LOGGER, agentLogPath(), levels_file, kLogRotations, Logger::ThreadSafe) != 0) {
    ADD_FAILURE() << "cannot open the log file";
    return false;
  }
  // With ||, LogDB is not opened when SystemDB fails.
  if (SystemDB::instance().init(data_dir + "/system-db.sqlite") != 0 ||
      LogDB::instance().init(data_dir + "/log-db.sqlite") != 0) {
    ADD_FAILURE() << "cannot open the databases in " << data_dir;
    return false;
  }
  return true;
}

void closeAgentData() {
  LogDB::instance().deinit();
  Logger::Destroy();
}

std::string agentLogPath() { return platform::DataDirectory() + "/log.txt"; }

size_t agentLogSize() {
  std::error_code ec;
  const auto size = std::filesystem::file_size(agentLogPath(), ec);
  // The error-code overload reports a missing log as 0 instead of throwing.
  return ec ? 0 : static_cast<size_t>(size);
}

bool restartAgentLog(const std::string& levels_file) {
  Logger::Destroy();
  return Logger::Initialize(Logger::FILE_LOGGER, agentLogPath(), levels_file, kLogRotations, Logger::ThreadSafe) == 0;
}

int countLogLinesFrom(size_t offset, const std::string& text) {
  std::ifstream in(agentLogPath());
  // The offset normally comes from an earlier agentLogSize(), so only lines appended since then
  // are counted.
  in.seekg(static_cast<std::streamoff>(offset));
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

void emptyAgentDatabases() {
  SystemDB& system_db = SystemDB::instance();
  system_db.removeConnection();
  system_db.removeAllTasks();
  std::vector<SnapshotRecord> snapshots;
  system_db.getSnapshotList("", &snapshots);
  // Snapshots are listed first and then removed one by one by id.
  for (const SnapshotRecord& snapshot : snapshots) system_db.removeSnapshot(snapshot.id);
  LogDB::instance().clearLogs();
  // The second take ends the report that the first one started.
  std::vector<LogData> drained;
  LogReportQueue::instance().takeAll(&drained);
  LogReportQueue::instance().takeAll(&drained);
}

void resetAgentState() {
  ServiceState& state = ServiceState::getInstance();
  // Puts back the system calendar clock in place of any clock a test injected.
  state.setClock(systemCalendarSeconds);
  // Status code 0 with null content goes into both slots at once.
  state.setStatus(STATUS_SLOT_BOTH, 0, PObject());
  state.setNextBackupTime(0);
  state.setTransferProgress(0, 0);
  state.setLastBackupResult(LastBackupResult());
  state.setToken("");
  state.setDisconnected(false);
  state.setRunningTaskAborted(false);
  state.clearFinishedTasks();
  state.setStopFlag(false);
  EventList::getInstance().clear();
  RunningTaskList::getInstance().clear();
  ConnectionHolder::getInstance().clear();
  WorkerSignals::getInstance().setPullPending(false);
}

}  // namespace warden_test
