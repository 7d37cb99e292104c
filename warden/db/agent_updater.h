#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

// One step of the start-up migration: brings copies of the system and log databases from
// schema version expectedVersion() to targetVersion(). The copies are attached to a scratch
// database ("temp.sqlite" in the data directory) as "system_db" and "log_db" for the step's
// run and detached afterwards; destroying a step closes its connection.
//
// Each database's own version is looked at ("release_version" in system_db.system_table,
// falling back to the log database's for old system databases without it, and in
// log_db.config_table), so a database that an earlier, partly finished run already brought
// forward is never changed twice. A step's changes commit together or not at all.
class AgentUpdaterBase {
 public:
  // Results of update().
  enum Result {
    kDone = 0,             // done, or nothing to do
    kTargetTooLow = -1,    // the target version is lower than needed
    kVersionMismatch = -2, // a stored version is below the one the step expects
    kInternalError = -3,   // the scratch database, a version read or a script failed
  };

  AgentUpdaterBase(const std::string& data_dir, const std::string& system_db_path,
                   const std::string& log_db_path);
  virtual ~AgentUpdaterBase();
  AgentUpdaterBase(const AgentUpdaterBase&) = delete;
  AgentUpdaterBase& operator=(const AgentUpdaterBase&) = delete;

  virtual int update();

 protected:
  virtual const char* name() const = 0;
  virtual int expectedVersion() const = 0;
  virtual int targetVersion() const = 0;
  // The statements that change the system database's schema (without transaction control).
  virtual std::string systemSchemaScript() const = 0;

  // Builds the SQL text in the manner of sqlite3_mprintf (constant formats only; a text value
  // goes through %Q), logs it and runs it on the scratch connection. 0 or -1.
  int execute(const char* format, ...);

 private:
  int open();
  void close();
  // 1 when the attached log database has its version table, 0 when not, -1 on error (logged).
  int hasLogVersionTable();
  int readVersion(const char* sql, bool optional, int* version);
  int migrate(int system_version, int log_version);

  sqlite3* db_ = nullptr;
  std::string data_dir_;
  std::string system_db_path_;
  std::string log_db_path_;
};

// Version 1 to 2: the task table gains app_aware_bkp.
class AgentUpdaterV1 : public AgentUpdaterBase {
 public:
  using AgentUpdaterBase::AgentUpdaterBase;

 protected:
  const char* name() const override { return "UpdaterV1"; }
  int expectedVersion() const override { return 1; }
  int targetVersion() const override { return 2; }
  std::string systemSchemaScript() const override;
};

// Version 2 to 3: task_uuid in the task and snapshot tables, new cbt_table and run_end_table.
class AgentUpdaterV2 : public AgentUpdaterBase {
 public:
  using AgentUpdaterBase::AgentUpdaterBase;

 protected:
  const char* name() const override { return "UpdaterV2"; }
  int expectedVersion() const override { return 2; }
  int targetVersion() const override { return 3; }
  std::string systemSchemaScript() const override;
};

// The ordered steps of a migration, which it owns.
class AgentUpdaterFramework {
 public:
  void add(std::unique_ptr<AgentUpdaterBase> step) { steps_.push_back(std::move(step)); }
  void clear() { steps_.clear(); }
  // Runs the steps in order; the first non-zero result (logged), or 0.
  int run();

 private:
  std::vector<std::unique_ptr<AgentUpdaterBase>> steps_;
};
