#pragma once

#include <cstddef>
#include <string>

// The process-wide pieces of the agent that in-process tests share: the private data directory
// with its log file and real system and log databases, and the state, queues and connection
// holder the handlers work on.
namespace warden_test {

// Points PROGRAMDATA at `programdata` (which must exist), makes the agent's data directory in
// it and opens the log file (levels from `levels_file`, none when empty) and both databases.
// Adds a test failure and returns false at the first step that fails.
bool openAgentData(const std::string& programdata, const std::string& levels_file);
// Closes the log database and the logger that openAgentData opened.
void closeAgentData();

// The agent's log file in its data directory, and its current size (0 when missing).
std::string agentLogPath();
size_t agentLogSize();
// Restarts the logger on the same log file with a level file.
bool restartAgentLog(const std::string& levels_file);
// Lines of the log file after byte `offset` that contain the text.
int countLogLinesFrom(size_t offset, const std::string& text);

// Empty connection, task and snapshot tables, no activity entries and nothing queued to report.
void emptyAgentDatabases();
// The state, event and running-task lists, the connection holder and the worker signals as at
// start-up: no status, token or finished tasks, the system clock, the stop flag down.
void resetAgentState();

}  // namespace warden_test
