#pragma once

#include <string>
#include <vector>

// Running the service's programs (warden, the loopback client, tools) as child processes.
namespace warden_test {

struct RunResult {
  int exit_status = -1;
  std::string output;  // standard output and error together
};

// Runs `argv` (argv[0] absolute) with the test's environment (without the service-manager
// variables) plus `extra_env` ("NAME=value"), output into a file of `dir`, and waits for it.
RunResult runWithEnv(const std::vector<std::string>& argv, const std::vector<std::string>& extra_env,
                     const std::string& dir);

// The last line of `text` that is not empty ("" when there is none): what a command said last.
std::string lastLine(const std::string& text);

// Whether `text` has a line "<tag>(<digits>)<rest>".
bool hasLine(const std::string& text, const std::string& tag, const std::string& rest);

}  // namespace warden_test
