#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

// Helpers of the database tests: a private data directory per test, direct SQL on database
// files, the sqlite3 command-line tool, and the SQL fixtures kept beside the tests.
namespace db_test {

// Makes "<fresh temp folder>/HarbrixAgent" (with a `tag`, "<fresh temp folder>/programdata<tag>/
// HarbrixAgent", so that the path can carry awkward characters), points PROGRAMDATA at its
// parent while it lives and removes everything again when destroyed.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& tag = "");
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  const std::string& path() const { return data_dir_; }
  std::string file(const std::string& name) const { return data_dir_ + "/" + name; }

 private:
  testsupport::TempDir root_;
  std::string program_data_;
  std::string data_dir_;
  testsupport::ScopedEnv program_data_variable_;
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

bool exists(const std::string& path);
// Permission bits of a file.
unsigned modeOf(const std::string& path);
// Names of the files in a folder, sorted.
std::vector<std::string> listFolder(const std::string& path);

}  // namespace db_test
