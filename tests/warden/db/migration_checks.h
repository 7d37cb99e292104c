#pragma once

#include <string>
#include <vector>

#include "db_test_support.h"

// Old databases from the SQL fixtures and the checks of what a migration made of them.
namespace migration_checks {

// Lays down "system-db.sqlite" and (unless log_fixture is empty) "log-db.sqlite".
void makeDatabases(const db_test::TempDataDir& dir, const std::string& system_fixture,
                   const std::string& log_fixture);
std::vector<std::string> rows(const db_test::TempDataDir& dir, const char* db,
                              const std::string& sql);
// The stored release_version of one database, "(none)" without one.
std::string version(const db_test::TempDataDir& dir, const char* db);
bool noCopiesLeft(const db_test::TempDataDir& dir);
// Every row of the version 1 and 2 fixtures, as version 3 shows them, and the current schema.
void expectMigratedRows(const db_test::TempDataDir& dir, const char* app_aware_first);
// The system database's part of that alone.
void expectMigratedSystemRows(const db_test::TempDataDir& dir, const char* app_aware_first);

}  // namespace migration_checks
