#pragma once

#include <string>
#include <vector>

namespace testsupport {

// What a program run gets on standard input and where its output goes.
struct RunOptions {
  // Given on standard input; an empty text gives /dev/null.
  std::string input;
  // Receives standard output when set; otherwise it goes to /dev/null.
  std::string* output = nullptr;
  // Standard error joins standard output (and `output`) instead of going to /dev/null.
  bool errorsToOutput = false;
};

// Runs a program by argument list, never through a shell, and waits for its end. argv[0] is
// looked up with findProgram. Returns the exit code, or -1 when the program was not found,
// could not be started or ended by a signal.
int runProgram(const std::vector<std::string>& argv, const RunOptions& options);
// The same with standard input and error on /dev/null and standard output into `output`
// when given.
int runProgram(const std::vector<std::string>& argv, std::string* output = nullptr);

// The path of `program` on the PATH, the system folders /usr/sbin and /sbin included; a name
// that holds a '/' is returned as it is. Empty when it is not found.
std::string findProgram(const std::string& program);
// True when findProgram finds `program`.
bool haveProgram(const std::string& program);

}  // namespace testsupport
