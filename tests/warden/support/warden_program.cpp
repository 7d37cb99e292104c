/*
 * Runs a program as a child with a controlled environment and captures its combined output, and
 * offers two text helpers for that output. runWithEnv blocks until the child ends, then reads its
 * output back from a file in the given folder.
 */
#include "tests/warden/support/warden_program.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "tests/support/file_text.h"

namespace warden_test {
namespace {

constexpr mode_t kOutputMode = 0600;

// Variables of the test's own environment that would tie a child to a service manager.
bool droppedVariable(const std::string& entry, const std::vector<std::string>& extra) {
  // The key is the text before the first '='; an entry without one is its own key.
  const std::string key = entry.substr(0, entry.find('='));
  if (key == "NOTIFY_SOCKET" || key == "WARDEN_SCM" || key == "WARDEN_SCM_SERVICE") return true;
  for (const auto& e : extra) {
    // An inherited entry whose key extra_env also sets is dropped, so the child sees only the
    // extra value.
    if (e.substr(0, e.find('=')) == key) return true;
  }
  return false;
}

}  // namespace

RunResult runWithEnv(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
                     const std::string& dir) {
  RunResult result;
  const std::string out_path = dir + "/run-output.txt";
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (!droppedVariable(*e, extra_env)) env.emplace_back(*e);
  }
  env.insert(env.end(), extra_env.begin(), extra_env.end());
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // stdout goes to run-output.txt in `dir`, truncated on each run, and stderr is joined to it, so
  // output holds both streams.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   kOutputMode);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so argv[0] must be a path to the program.
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot run " << argv[0] << ": " << rc;
    return result;
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child ended by a signal counts as exit status -1.
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.output = testsupport::readFile(out_path);
  return result;
}

std::string lastLine(const std::string& text) {
  // Trailing newlines are skipped: for "a\nb\n\n", end lands on 'b' and the result is "b"; text
  // made only of newlines gives an empty string.
  size_t end = text.find_last_not_of('\n');
  if (end == std::string::npos) return std::string();
  const size_t start = text.rfind('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

bool hasLine(const std::string& text, const std::string& tag, const std::string& rest) {
  size_t at = 0;
  while ((at = text.find(tag + "(", at)) != std::string::npos) {
    const size_t close = text.find(')', at);
    if (close == std::string::npos) return false;
    const size_t eol = text.find('\n', close);
    const std::string tail = text.substr(close + 1, eol == std::string::npos ? eol : eol - close - 1);
    // The parentheses must hold one or more digits: "W(12) up" matches tag W with rest " up",
    // while "W() up" does not match.
    bool digits = close > at + tag.size() + 1;
    for (size_t i = at + tag.size() + 1; i < close; ++i) {
      digits = digits && isdigit(static_cast<unsigned char>(text[i]));
    }
    if (digits && tail == rest) return true;
    // The search goes on after this ')' for a later match.
    at = close;
  }
  return false;
}

}  // namespace warden_test
