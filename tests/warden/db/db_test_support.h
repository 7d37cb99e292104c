#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Helpers of the database tests: a private data directory per test, direct SQL on database
// files, the sqlite3 command-line tool, and the SQL fixtures kept beside the tests.
namespace db_test {

// Makes "<fresh temp folder>/HarbrixAgent" (the folder name may carry `tag`), points
// PROGRAMDATA at its parent and removes everything again when destroyed.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& tag = "");
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return data_dir_; }
  std::string file(const std::string& name) const { return data_dir_ + "/" + name; }

 private:
  std::string root_;
  std::string data_dir_;
};

// The text of a fixture in the test folder.
std::string fixture(const std::string& name);

// Runs `sql` on the database file at `path` (created when missing); fails the test on error.
void execSql(const std::string& path, const std::string& sql);
// The rows of a query, each row's columns joined with '|'.
std::vector<std::string> query(const std::string& path, const std::string& sql);

// Standard output of the sqlite3 tool run on `path` with one command or statement.
std::string sqliteCli(const std::string& path, const std::string& command);
// The CREATE statements of a schema text (".schema" output or a fixture), whitespace
// normalised, sorted.
std::vector<std::string> normalisedStatements(const std::string& schema);

std::string readFile(const std::string& path);
bool exists(const std::string& path);
// Permission bits of a file.
unsigned modeOf(const std::string& path);
// Names of the files in a folder, sorted.
std::vector<std::string> listFolder(const std::string& path);

}  // namespace db_test
