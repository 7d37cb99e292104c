/*
 * Runs programs by argument list through posix_spawn and finds them on PATH plus the sbin folders.
 * It also makes temporary folders that are removed at destruction.
 */
#include "tests/cbtlib/ntfs/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace ntfstest {

int runProgram(const std::vector<std::string>& argv, std::string* out) {
  const std::string program = argv.empty() ? "" : findProgram(argv[0]);
  if (program.empty()) {
    return -1;
  }
  int pipeFds[2] = {-1, -1};
  // O_CLOEXEC keeps both pipe ends out of the child. dup2 onto stdout makes a copy that stays open
  // across exec.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) {
    return -1;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out != nullptr) {
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) {
    args.push_back(const_cast<char*>(a.c_str()));
  }
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so read sees end of file once the child's copies close;
  // without this the loop would never end.
  close(pipeFds[1]);
  if (rc != 0) {
    close(pipeFds[0]);
    return -1;
  }
  char buffer[1 << 16];
  ssize_t n;
  // Reads until end of file, retrying after EINTR and stopping on any other error.
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (out != nullptr) out->append(buffer, static_cast<size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  // waitpid is retried after a signal; any other failure gives -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  // A child killed by a signal reports -1, not an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string findProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    return program;
  }
  const char* path = std::getenv("PATH");
  // Without PATH, /usr/bin and /bin are searched. The sbin folders are appended in either case.
  std::string dirs = path ? path : "/usr/bin:/bin";
  dirs += ":/usr/sbin:/sbin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t colon = dirs.find(':', start);
    const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    // Empty parts such as "::" are skipped.
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) {
      return dir + "/" + program;
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return "";
}

bool haveProgram(const std::string& program) { return !findProgram(program).empty(); }

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // Falls back to /tmp when TMPDIR is unset or empty. mkdtemp fills in the XXXXXX in place.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/ntfs-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace ntfstest
