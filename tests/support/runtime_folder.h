#pragma once

#include <memory>

#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

// Where XDG_RUNTIME_DIR is not set, sets it to a private temporary folder for the lifetime of the
// object, which then removes the folder. Without it Qt makes /tmp/runtime-<user> and the UI layer
// its sockets' folder in /tmp, which the test programs would leave behind. Where it is set,
// nothing changes. Make it before the application object and let it outlive it.
class RuntimeFolder {
 public:
  RuntimeFolder();
  RuntimeFolder(const RuntimeFolder&) = delete;
  RuntimeFolder& operator=(const RuntimeFolder&) = delete;

 private:
  std::unique_ptr<TempDir> dir_;
  std::unique_ptr<ScopedEnv> env_;
};

}  // namespace testsupport
