// The kept run ends of SystemDB.
#include "warden/db/system_db.h"

#include <utility>

#include "warden/db/sqlite_util.h"
#include "warden/db/system_db_statements.h"
#include "warden/log/log.h"

using sqlite_util::Statement;
using namespace system_db_sql;

// Stores one run end keyed by running_task_id. INSERT OR REPLACE means a second call for the same
// run overwrites the first. On failure, the log names the run, the database path and
// writeFailureCause's text, and -1 is returned.
int SystemDB::keepRunEnd(const KeptRunEnd& end) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kKeepRunEnd);
  if (rc == SQLITE_OK) {
    st.bindInt64(1, toColumn(end.running_task_id));
    st.bindText(2, end.end_report);
    st.bindText(3, end.done_ids);
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "keepRunEnd: the end of run %llu cannot be stored in '%s': %s\n",
               static_cast<unsigned long long>(end.running_task_id), path_.c_str(),
               sqlite_util::writeFailureCause(db_, rc).c_str());
    return -1;
  }
  return 0;
}

int SystemDB::getRunEnds(std::vector<KeptRunEnd>* ends) {
  std::lock_guard<std::mutex> lock(mutex_);
  ends->clear();
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kSelectRunEnds);
  // A failed prepare skips the loop and is reported below. Otherwise rows are read until step
  // gives anything but SQLITE_ROW, and only SQLITE_DONE counts as success. Ends come back ordered
  // by running_task_id.
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = st.step();
    if (rc != SQLITE_ROW) break;
    KeptRunEnd end;
    end.running_task_id = fromColumn(st.columnInt64(0));
    end.end_report = st.columnText(1);
    end.done_ids = st.columnText(2);
    ends->push_back(std::move(end));
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "getRunEnds: [%d] %s\n", rc, sqlite3_errmsg(db_));
    return -1;
  }
  return 0;
}

// Deleting a run end that is not stored still reaches SQLITE_DONE, so it returns 0.
int SystemDB::removeRunEnd(uint64_t running_task_id) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (db_ == nullptr) return -1;
  Statement st;
  int rc = st.prepare(db_, kDeleteRunEnd);
  if (rc == SQLITE_OK) {
    st.bindInt64(1, toColumn(running_task_id));
    rc = st.step();
  }
  if (rc != SQLITE_DONE) {
    WLOG_ERROR(kComponent, "removeRunEnd: the end of run %llu cannot be removed from '%s': %s\n",
               static_cast<unsigned long long>(running_task_id), path_.c_str(),
               sqlite_util::writeFailureCause(db_, rc).c_str());
    return -1;
  }
  return 0;
}
