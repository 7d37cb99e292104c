#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "tests/support/file_text.h"

extern char** environ;

namespace testsupport {
namespace {

constexpr char kNullDevice[] = "/dev/null";
constexpr char kDefaultPath[] = "/usr/bin:/bin";
// Tools such as mkntfs or sfdisk live there, and a test's PATH often leaves them out.
constexpr char kSystemFolders[] = ":/usr/sbin:/sbin";

// Closes its descriptor when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// A memory file holding `text`, read from its start; false when it cannot be made. A file rather
// than a pipe, so that a program that never reads its input cannot block the test.
bool makeInput(const std::string& text, Fd* fd) {
  fd->reset(::memfd_create("program-input", MFD_CLOEXEC));
  if (fd->get() < 0) return false;
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd->get(), text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::lseek(fd->get(), 0, SEEK_SET) == 0;
}

// Starts the program with the descriptors set up as asked; the child's pid, or -1.
pid_t spawn(const std::string& program, const std::vector<std::string>& argv, int input, int output,
            bool errorsToOutput) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (input >= 0) {
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, kNullDevice, O_RDONLY, 0);
  }
  if (output >= 0) {
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, kNullDevice, O_WRONLY, 0);
  }
  if (errorsToOutput) {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, kNullDevice, O_WRONLY, 0);
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

int runProgram(const std::vector<std::string>& argv, const RunOptions& options) {
  const std::string program = argv.empty() ? "" : findProgram(argv[0]);
  if (program.empty()) return -1;
  Fd input;
  if (!options.input.empty() && !makeInput(options.input, &input)) return -1;
  Fd readEnd;
  Fd writeEnd;
  if (options.output != nullptr) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    readEnd.reset(fds[0]);
    writeEnd.reset(fds[1]);
  }
  const pid_t pid = spawn(program, argv, input.get(), writeEnd.get(), options.errorsToOutput);
  // The child holds its own copy; the end of the output comes when the child closes it.
  writeEnd.reset();
  if (pid < 0) return -1;
  if (options.output != nullptr) readAll(readEnd.get(), options.output);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int runProgram(const std::vector<std::string>& argv, std::string* output) {
  RunOptions options;
  options.output = output;
  return runProgram(argv, options);
}

std::string findProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  if (program.empty()) return "";
  const char* path = std::getenv("PATH");
  const std::string dirs = std::string(path != nullptr ? path : kDefaultPath) + kSystemFolders;
  size_t start = 0;
  for (;;) {
    const size_t colon = dirs.find(':', start);
    const std::string dir = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty()) {
      const std::string candidate = dir + "/" + program;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (colon == std::string::npos) return "";
    start = colon + 1;
  }
}

bool haveProgram(const std::string& program) { return !findProgram(program).empty(); }

}  // namespace testsupport
