/*
 * Holds the SQL that SystemDB runs, with each value passed as a numbered parameter, and the
 * conversions for unsigned 64-bit ids. Column positions in each SELECT are the indexes the reading
 * code uses, and parameter numbers are the bind indexes. Reordering a column or parameter here
 * requires matching changes in those calls.
 */
#pragma once

#include <cstdint>

// The statements of the system database, with bound parameters for every value, and the
// helpers shared by the files that implement SystemDB. Internal to SystemDB.
namespace system_db_sql {

inline constexpr const char* kComponent = "default_component";

inline constexpr const char* kSelectConnection =
    "SELECT id, server_name, server_ip, server_port, username, cb_id, token, proxy_info "
    "FROM connection_table ORDER BY id LIMIT 1;";
inline constexpr const char* kInsertConnection =
    "INSERT INTO connection_table (server_name, server_ip, server_port, username, cb_id, "
    "token, proxy_info) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7);";
// There is no WHERE clause, so this updates every row of connection_table, while kSelectConnection
// reads only the row with the lowest id.
inline constexpr const char* kUpdateConnection =
    "UPDATE connection_table SET server_name = ?1, server_ip = ?2, server_port = ?3, "
    "username = ?4, cb_id = ?5, token = ?6, proxy_info = ?7;";
// Empties connection_table completely.
inline constexpr const char* kDeleteConnections = "DELETE FROM connection_table;";
// An empty uuid selects every snapshot.
inline constexpr const char* kSelectSnapshots =
    "SELECT id, task_uuid, task_id, cb_id, version_id, base_version_id, create_time, error, "
    "content FROM snapshot_table WHERE (?1 = '' OR task_uuid = ?1) ORDER BY id;";
inline constexpr const char* kInsertSnapshot =
    "INSERT INTO snapshot_table (task_uuid, task_id, cb_id, version_id, base_version_id, "
    "create_time, error, content) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);";
inline constexpr const char* kDeleteSnapshot = "DELETE FROM snapshot_table WHERE id = ?1;";
inline constexpr const char* kUpdateSnapshotUuid =
    "UPDATE snapshot_table SET task_uuid = ?1 WHERE task_id = ?2 AND cb_id = ?3;";
// OR REPLACE replaces an existing id's row whole; fields are not merged. Parameter 6 fills
// custom_volume.
inline constexpr const char* kWriteTask =
    "INSERT OR REPLACE INTO task_table (id, name, task_uuid, enabled, source_type, "
    "custom_volume, trigger_type, compression, encryption, app_aware_bkp, schedule_content) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11);";
inline constexpr const char* kDeleteTasks = "DELETE FROM task_table;";
inline constexpr const char* kSelectTasks =
    "SELECT id, name, task_uuid, enabled, source_type, custom_volume, trigger_type, "
    "compression, encryption, app_aware_bkp, schedule_content FROM task_table ORDER BY id;";
inline constexpr const char* kGetSystemValue = "SELECT value FROM system_table WHERE key = ?1;";
inline constexpr const char* kRemoveSystemValue = "DELETE FROM system_table WHERE key = ?1;";
// OR REPLACE overrides system_table's ON CONFLICT IGNORE, so this overwrites the value of an
// existing key.
inline constexpr const char* kSetSystemValue =
    "INSERT OR REPLACE INTO system_table (key, value) VALUES (?1, ?2);";
inline constexpr const char* kKeepRunEnd =
    "INSERT OR REPLACE INTO run_end_table (running_task_id, end_report, done_ids) VALUES (?1, ?2, ?3);";
inline constexpr const char* kSelectRunEnds =
    "SELECT running_task_id, end_report, done_ids FROM run_end_table ORDER BY running_task_id;";
inline constexpr const char* kDeleteRunEnd = "DELETE FROM run_end_table WHERE running_task_id = ?1;";

// 64-bit fields are stored bit for bit as SQLite's signed 64-bit integers.
inline int64_t toColumn(uint64_t value) { return static_cast<int64_t>(value); }
// The pair round-trips exactly: 18446744073709551615 is stored as -1 and read back unchanged. Ids
// of 2^63 and above are stored as negative numbers, so ORDER BY id puts them before small ids.
inline uint64_t fromColumn(int64_t value) { return static_cast<uint64_t>(value); }

}  // namespace system_db_sql
