#pragma once

#include <string>
#include <vector>

namespace ntfstest {

// Runs a program by argument list (no shell) and waits for it. Its standard output goes to
// `out` when given; standard error is dropped. Returns the exit code, or -1 when it did not
// run or ended by a signal.
int runProgram(const std::vector<std::string>& argv, std::string* out = nullptr);

// The path of `program` on the PATH (the system folders included); empty when missing.
std::string findProgram(const std::string& program);
// True when `program` is found.
bool haveProgram(const std::string& program);

// A fresh folder under the temporary directory, removed with everything in it at destruction.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace ntfstest
