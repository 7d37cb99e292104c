#pragma once

class QtSingleApplication;

namespace platform {
class InstanceLock;
}

// The check that keeps one lantern on the machine. GUI thread, after the text table is filled.
namespace startup {

// The message a second copy of this user hands to the running one.
constexpr const char kOpenMessage[] = "open";
// How long the second copy waits for the running one to take the message.
constexpr int kOpenMessageTimeoutMs = 5000;

// Takes `lock`. When another user's lantern holds it (or it can be neither taken nor probed),
// shows the warning app_exists until it is closed; when this user's lantern runs (`app`
// found it), hands it "open". True when this copy is to end then, with exit code 0; false when
// it is to run, holding the lock when it could be taken.
bool anotherCopyRuns(QtSingleApplication& app, platform::InstanceLock& lock);

}  // namespace startup
