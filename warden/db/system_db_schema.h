#pragma once

#include <string>

// The system database's tables at schema version 3. The migration creates the same tables in
// an attached database, so each table's columns are kept once, here.
namespace system_db_schema {

// The schema version that this program writes and expects.
constexpr int kCurrentVersion = 3;

// The column definitions of each table, in parentheses.
extern const char* const kConnectionTableColumns;
extern const char* const kTaskTableColumns;
extern const char* const kSnapshotTableColumns;
extern const char* const kCbtTableColumns;
extern const char* const kSystemTableColumns;
// The ends of finished runs that the server has not taken yet (run_end_table): added within
// version 3, so a database without it gains it at its next open.
extern const char* const kRunEndTableColumns;

// "CREATE TABLE IF NOT EXISTS <prefix><table> <columns>;" where prefix is "" or "name.".
std::string createTable(const std::string& prefix, const char* table, const char* columns);

// The script run at every open: every table created when missing and the schema version
// inserted when absent, in one transaction.
std::string initScript();

}  // namespace system_db_schema
