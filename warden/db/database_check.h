#pragma once

#include <string>

// The start-up look at both databases, before anything reads them: a log database that is empty,
// without its tables or not a database is set aside and made again (by the migration beside a
// system database, else by its first open; a WARNING names both files; the activity the server
// keeps is not lost by it); a system database that is not a database or has no tables is set
// aside the same way and the agent starts as not enrolled (an ERROR names the file set aside and
// says that the connection must be made again); a system database of 0 bytes holds nothing and
// counts as absent. A database that cannot be looked at for another reason (unreadable) is left
// for its open to say so.
namespace database_check {

// 0, or -1 when a database stayed locked by another connection for as long as the service waits
// (the wait said so): the start fails as it would have at its first read.
int setAsideDamagedDatabases(const std::string& system_db, const std::string& log_db);

// Whether the system database holds anything: present, and more than 0 bytes.
bool systemDatabaseHoldsData(const std::string& system_db);

}  // namespace database_check
