/*
 * Helpers for host tests that run a program as a child process. TempDir gives each test a private
 * folder and removes it on destruction, readFile and writeFile move whole files as bytes, and
 * runProgram spawns a program with a filtered environment, sends its standard output and error
 * into one file of a given folder, waits for it to end and reads that file back. hasLine then
 * checks the captured text for a tagged result line.
 */
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/service/service_manager.h"

namespace host_test {

// A fresh folder under the system's temporary folder, mode 0700, removed at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "harbrix-host-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of the buffer in place and creates the folder with mode 0700; a
    // failure marks the test failed but construction still goes on.
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
    m_path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(m_path, ec);
  }
  // Copying is deleted so that two objects never remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Reads every byte up to end of file; a file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct RunResult {
  // Stays -1 when the spawn fails or the child does not end by exit, for example when a signal
  // kills it.
  int exit_status = -1;
  std::string output;  // standard output and error together
};

// Variables of the test's own environment that would tie a child to a service manager.
inline bool droppedVariable(const std::string& entry, const std::vector<std::string>& extra) {
  // The key is the text before the first '='; "NOTIFY_SOCKET=/run/x" gives "NOTIFY_SOCKET", and an
  // entry with no '=' is its own key.
  const std::string key = entry.substr(0, entry.find('='));
  if (key == "NOTIFY_SOCKET" || key == "WARDEN_SCM" || key == "WARDEN_SCM_SERVICE") return true;
  // An inherited variable that `extra` also sets is dropped, so the child gets only the extra
  // value and not two entries with one name.
  for (const auto& e : extra) {
    if (e.substr(0, e.find('=')) == key) return true;
  }
  return false;
}

// Runs `argv` (argv[0] absolute) with the test's environment (without the service-manager
// variables) plus `extra_env`, output into a file of `dir`, and waits for it.
inline RunResult runProgram(const std::vector<std::string>& argv,
                            const std::vector<std::string>& extra_env, const std::string& dir) {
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
  // The child opens the file as descriptor 1 and then duplicates it onto 2, so both streams share
  // one file description and appear in the order they were written.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  // posix_spawn does no PATH search, which is why argv[0] must be absolute; its result is an error
  // number, not errno.
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot run " << argv[0] << ": " << rc;
    return result;
  }
  int status = 0;
  // The wait is retried only when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  result.output = readFile(out_path);
  return result;
}

// Whether `text` has a line "<tag>(<digits>)<rest>".
inline bool hasLine(const std::string& text, const std::string& tag, const std::string& rest) {
  size_t at = 0;
  while ((at = text.find(tag + "(", at)) != std::string::npos) {
    size_t close = text.find(')', at);
    // Without a ')' after this match, no later match can close either.
    if (close == std::string::npos) return false;
    size_t eol = text.find('\n', close);
    // With no newline, the npos length takes the tail to the end of the text.
    std::string tail = text.substr(close + 1, eol == std::string::npos ? eol : eol - close - 1);
    // At least one character must sit between the parentheses, so "ws-service()" never matches;
    // "ws-service(412)Service already running" does, for rest "Service already running".
    bool digits = close > at + tag.size() + 1;
    for (size_t i = at + tag.size() + 1; i < close; ++i) digits = digits && isdigit(text[i]);
    if (digits && tail == rest) return true;
    // The search goes on after this ')', and the tag may be found anywhere, not only at the start
    // of a line.
    at = close;
  }
  return false;
}

}  // namespace host_test
