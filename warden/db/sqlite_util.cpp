#include "warden/db/sqlite_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files/durable_write.h"
#include "platform/files/own_file_refusal.h"
#include "platform/files/private_file.h"
#include "platform/files/read_only_file_system.h"
#include "platform/paths/owned_folder.h"
#include "warden/db/busy_wait.h"

namespace sqlite_util {
namespace {

constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Whether a failure `rc` of the database at `path` is its file system refusing writes: SQLite
// says it cannot open the file it needs beside the database (its journal), that the database is
// read-only, or an I/O error, and the errno it kept may be a later call's.
bool readOnlyRefusal(int rc, int error, const char* path) {
  if (error == EROFS) return true;
  const int primary = rc & 0xff;
  if (primary != SQLITE_CANTOPEN && primary != SQLITE_READONLY && primary != SQLITE_IOERR) return false;
  return path != nullptr && *path != '\0' && platform::OnReadOnlyFileSystem(platform::FolderOf(path));
}

// SQLite's no-follow flag refuses a link anywhere in the path, so the folder goes by its path
// with the links on the way resolved, each checked as those on the data folder's way are (an
// administrator's own link to a data folder moved to a larger disk); a link at the database's
// own name stays refused. A way that fails the check is left as given, for SQLite to refuse.
std::string linkFreePath(const std::string& path) {
  std::string real;
  if (platform::ResolveOwnedPath(platform::FolderOf(path), &real) != 0) return path;
  return (real == "/" ? std::string() : real) + path.substr(path.rfind('/'));
}

// SQLite opens a database's companions by their names and would read a journal or a WAL file
// into the database: one that is no regular file of the database's owner (SQLite, run by root,
// gives them that owner) or, before the database stands, of ours (a FIFO, a link, another user's
// file, left from a time the folder stood open to others) is refused here, by its name and
// cause, rather than read, waited on, or said only as an I/O error.
std::string foreignCompanion(const std::string& path) {
  struct stat database;
  const uid_t owner = ::lstat(path.c_str(), &database) == 0 ? database.st_uid : ::geteuid();
  for (const char* suffix : kCompanionSuffixes) {
    const std::string companion = path + suffix;
    struct stat st;
    if (::lstat(companion.c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != owner) {
      return "'" + companion + "' is refused: " + platform::OwnFileRefusal(companion, EINVAL) +
             "; move it away and start again";
    }
  }
  return std::string();
}

}  // namespace

int createPrivateFile(const std::string& path) { return platform::CreatePrivateFileIfAbsent(path); }

bool fileExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0;
}

int openDatabase(const std::string& path, bool create, sqlite3** db, int* code,
                 std::string* message) {
  *db = nullptr;
  *code = SQLITE_OK;
  message->clear();
  if (create && createPrivateFile(path) != 0) {
    *code = SQLITE_CANTOPEN;
    *message = "cannot create the database file";
    return -1;
  }
  const std::string refused = foreignCompanion(path);
  if (!refused.empty()) {
    *code = SQLITE_CANTOPEN;
    *message = refused;
    return -1;
  }
  sqlite3* handle = nullptr;
  // A link at the name is refused: the folder is proven the service's, not what a name in it points at.
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0);
  int rc = sqlite3_open_v2(linkFreePath(path).c_str(), &handle, flags, nullptr);
  if (rc != SQLITE_OK) {
    *code = rc;
    *message = handle == nullptr                                                ? sqlite3_errstr(rc)
               : readOnlyRefusal(rc, sqlite3_system_errno(handle), path.c_str()) ? kReadOnlyCause
                                                                                : sqlite3_errmsg(handle);
    sqlite3_close(handle);  // a half-opened handle is never used
    return -1;
  }
  busy_wait::install(handle);
  *db = handle;
  return 0;
}

std::string fullStorageReason(sqlite3* db, int rc, const std::string& path) {
  // SQLite says SQLITE_FULL for ENOSPC only; a used-up quota is an I/O error with its errno.
  const int error = sqlite3_system_errno(db);
  const std::string folder = platform::FolderOf(path);
  if ((rc & 0xff) == SQLITE_FULL || error == ENOSPC) return "the file system holding '" + folder + "' is full";
  if (error == EDQUOT) return "the quota on the file system holding '" + folder + "' is used up";
  return "";
}

std::string writeFailureCause(sqlite3* db, int rc) {
  const int error = sqlite3_system_errno(db);
  if ((rc & 0xff) == SQLITE_FULL || error == ENOSPC) return "its file system is full";
  if (readOnlyRefusal(rc, error, sqlite3_db_filename(db, "main"))) return kReadOnlyCause;
  if ((rc & 0xff) == SQLITE_BUSY) return "another program holds it locked";
  if (error == EDQUOT) return "the quota on its file system is used up";
  if ((rc & 0xff) == SQLITE_IOERR) {
    return "an I/O error (" + std::string(error != 0 ? std::strerror(error) : sqlite3_errstr(rc)) +
           ", errno " + std::to_string(error) + ")";
  }
  return sqlite3_errmsg(db);
}

int exec(sqlite3* db, const char* sql, std::string* message) {
  char* error = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
  if (message != nullptr) {
    *message = error != nullptr ? error : (rc == SQLITE_OK ? "" : sqlite3_errstr(rc));
  }
  sqlite3_free(error);
  return rc;
}

Statement::~Statement() { finalize(); }

int Statement::prepare(sqlite3* db, const char* sql) {
  finalize();
  return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
}

void Statement::finalize() {
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
}

int Statement::bindText(int index, const std::string& value) {
  return sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

int Statement::bindInt64(int index, int64_t value) {
  return sqlite3_bind_int64(stmt_, index, value);
}

int Statement::bindInt(int index, int32_t value) { return sqlite3_bind_int(stmt_, index, value); }

int Statement::step() { return sqlite3_step(stmt_); }

void Statement::reset() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Statement::columnText(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (text == nullptr) return std::string();
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

int64_t Statement::columnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

int32_t Statement::columnInt(int column) const { return sqlite3_column_int(stmt_, column); }

}  // namespace sqlite_util
