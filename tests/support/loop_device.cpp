/*
 * Attaches a file to a free loop device by running losetup, and detaches it again in the
 * destructor.
 */
#include "tests/support/loop_device.h"

#include <utility>

#include "tests/support/process.h"

namespace testsupport {

std::unique_ptr<LoopDevice> LoopDevice::over(const std::string& file, const std::vector<std::string>& options,
                                             std::string* why) {
  if (!haveProgram("losetup")) {
    *why = "losetup is missing";
    return nullptr;
  }
  std::vector<std::string> argv = {"losetup", "--find", "--show"};
  argv.insert(argv.end(), options.begin(), options.end());
  argv.push_back(file);
  std::string output;
  RunOptions run;
  run.output = &output;
  run.errorsToOutput = true;
  if (runProgram(argv, run) != 0) {
    *why = "no loop device can be had here: " + output;
    return nullptr;
  }
  while (!output.empty() && (output.back() == '\n' || output.back() == ' ')) output.pop_back();
  // --show makes losetup print the device it picked; trailing newlines and spaces are stripped
  // first, so path() is a bare device name.
  return std::unique_ptr<LoopDevice>(new LoopDevice(output));
}

// The detach's exit status is dropped, as a destructor cannot report it.
LoopDevice::~LoopDevice() { runProgram({"losetup", "-d", path_}); }

}  // namespace testsupport
