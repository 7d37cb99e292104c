/*
 * Decides at start whether this copy should run. A machine-wide lock keeps out other users'
 * copies, and QtSingleApplication finds this user's running copy so it can be handed "open".
 */
#include "lantern/ui-agent/startup/single_instance.h"

#include <cerrno>
#include <cstring>

#include "lantern/ui-agent/texts/strtab.h"
#include "lantern/ui-agent/ui_log.h"
#include "platform/instance/instance_lock.h"
#include "platform/uikit/message_box.h"
#include "platform/uikit/single_application.h"

namespace startup {

namespace {

constexpr const char kSource[] = "main";

}  // namespace

bool anotherCopyRuns(QtSingleApplication& app, platform::InstanceLock& lock) {
  using State = platform::InstanceLock::State;
  const State state = lock.Acquire();
  // Failing to take the lock is treated like another user's copy: warn, then end.
  if (state == State::kFailed || state == State::kHeldByAnotherUser) {
    if (state == State::kFailed) {
      UI_LOG_ERROR(kSource, "Fail to create the instance lock: %s\n", std::strerror(errno));
    } else {
      UI_LOG_INFO(kSource, "Application is running for user %u\n", static_cast<unsigned>(lock.holder_uid()));
    }
    showWarningMsg(StrTable::LoadStr(StrTable::app_name), StrTable::LoadStr(StrTable::app_exists), nullptr);
    return true;
  }
  // Reached for every other lock state; only then is this user's running copy looked for.
  if (app.isRunning()) {
    UI_LOG_INFO(kSource, "Application is running already, send '%s' to it\n", kOpenMessage);
    // The result of sendMessage is ignored, so true is returned even if the running copy never
    // took the message.
    app.sendMessage(QLatin1String(kOpenMessage), kOpenMessageTimeoutMs);
    return true;
  }
  return false;
}

}  // namespace startup
