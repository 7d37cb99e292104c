#include "db_test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace db_test {

TempDataDir::TempDataDir(const std::string& tag) {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/warden-db" + tag +
                        "-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  char* made = mkdtemp(buffer.data());
  EXPECT_NE(nullptr, made);
  root_ = made != nullptr ? made : "";
  data_dir_ = root_ + "/HarbrixAgent";
  std::filesystem::create_directory(data_dir_);
  setenv("PROGRAMDATA", root_.c_str(), 1);
}

TempDataDir::~TempDataDir() {
  unsetenv("PROGRAMDATA");
  std::error_code ignored;
  if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

std::string fixture(const std::string& name) {
  return readFile(std::string(HARBRIX_SOURCE_DIR) + "/tests/warden/db/" + name);
}

void execSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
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
  EXPECT_EQ(SQLITE_OK, sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr))
      << path;
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr))
      << sqlite3_errmsg(db) << "\n" << sql;
  while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
    std::string row;
    for (int i = 0; i < sqlite3_column_count(st); ++i) {
      if (i > 0) row += "|";
      const unsigned char* text = sqlite3_column_text(st, i);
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
  int out[2];
  if (pipe(out) != 0) return "";
  pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execlp("sqlite3", "sqlite3", path.c_str(), command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "sqlite3 " << command;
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
    if (blank && !current.empty() && !punctuation && !after_punctuation) current.push_back(' ');
    blank = false;
    if (c == ';') {
      if (current.rfind("CREATE", 0) == 0) statements.push_back(current);
      current.clear();
      continue;
    }
    current.push_back(c);
  }
  std::sort(statements.begin(), statements.end());
  return statements;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

unsigned modeOf(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

std::vector<std::string> listFolder(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace db_test
