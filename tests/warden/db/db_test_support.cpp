/*
 * Implements the database test helpers: a temporary data directory with PROGRAMDATA pointed at it,
 * direct SQL through the SQLite C API, the sqlite3 tool run through runProgram, and checks on
 * files and folders. execSql, query and sqliteCli report problems as gtest failures instead of
 * returning error codes, so they belong inside tests.
 */
#include "db_test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/build_paths.h"
#include "tests/support/file_text.h"
#include "tests/support/process.h"

namespace db_test {

// Members initialise in declaration order, so root_ exists before program_data_ uses it, and the
// environment variable is set last, once its path is known.
TempDataDir::TempDataDir(const std::string& tag)
    : program_data_(tag.empty() ? root_.path() : root_.file("programdata" + tag)),
      data_dir_(program_data_ + "/HarbrixAgent"),
      program_data_variable_("PROGRAMDATA", program_data_) {
  // When a tag is given, create_directories also makes the programdata<tag> parent.
  std::filesystem::create_directories(data_dir_);
}

std::string fixture(const std::string& name) {
  return testsupport::readFile(std::string(testsupport::kSourceDir) + "/tests/warden/db/" + name);
}

void execSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  // sqlite3_open creates the file when it is missing; a failed ASSERT here returns only from
  // execSql.
  ASSERT_EQ(SQLITE_OK, sqlite3_open(path.c_str(), &db)) << path;
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  EXPECT_EQ(SQLITE_OK, rc) << (error != nullptr ? error : "") << "\n" << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

std::vector<std::string> query(const std::string& path, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // The open has no CREATE flag, so querying a file that is not there fails instead of creating
  // it.
  EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr))
      << path;
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr))
      << sqlite3_errmsg(db) << "\n" << sql;
  // st stays null when prepare fails, so no rows are read; finalizing a null statement is a no-op.
  while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      if (i > 0) row += "|";
      const unsigned char* text = sqlite3_column_text(st, i);
      // NULL columns add nothing, so a NULL and an empty string look the same: the values 1, NULL
      // and "x" give "1||x".
      if (text != nullptr) {
        row.append(reinterpret_cast<const char*>(text),
                   static_cast<size_t>(sqlite3_column_bytes(st, i)));
      }
    }
    rows.push_back(row);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

std::string sqliteCli(const std::string& path, const std::string& command) {
  std::string text;
  EXPECT_EQ(0, testsupport::runProgram({"sqlite3", path, command}, &text)) << "sqlite3 " << command;
  return text;
}

std::vector<std::string> normalisedStatements(const std::string& schema) {
  std::vector<std::string> statements;
  std::string current;
  bool blank = false;
  for (char c : schema) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = true;
      continue;
    }
    // Blanks carry no meaning next to punctuation, and one blank stands for many elsewhere.
    bool punctuation = c == '(' || c == ')' || c == ',' || c == ';';
    bool after_punctuation = !current.empty() && (current.back() == '(' || current.back() == ',');
    // A blank is kept only between two words: "CREATE TABLE t (a INT,\n b);" becomes "CREATE TABLE
    // t(a INT,b)".
    if (blank && !current.empty() && !punctuation && !after_punctuation) current.push_back(' ');
    blank = false;
    if (c == ';') {
      // Only statements beginning with CREATE are kept, and text after the last ';' is never
      // stored.
      if (current.rfind("CREATE", 0) == 0) statements.push_back(current);
      current.clear();
      continue;
    }
    current.push_back(c);
  }
  std::sort(statements.begin(), statements.end());
  return statements;
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

unsigned modeOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return 0;
  // A path that cannot be stat'ed gives 0, the same as a file with no permission bits.
  return st.st_mode & 0777;
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  // directory_iterator throws if the folder does not exist.
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace db_test
