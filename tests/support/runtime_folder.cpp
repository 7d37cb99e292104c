/*
 * Points XDG_RUNTIME_DIR at a new temporary folder only when the variable is unset or empty.
 */
#include "tests/support/runtime_folder.h"

#include <cstdlib>

namespace testsupport {

namespace {
constexpr char kVariable[] = "XDG_RUNTIME_DIR";
}  // namespace

RuntimeFolder::RuntimeFolder() {
  const char* set = std::getenv(kVariable);
  if (set != nullptr && *set != '\0') return;
  dir_ = std::make_unique<TempDir>();
  // Declared after dir_, env_ is destroyed first, so the variable is restored before the folder
  // goes.
  env_ = std::make_unique<ScopedEnv>(kVariable, dir_->path());
}

}  // namespace testsupport
