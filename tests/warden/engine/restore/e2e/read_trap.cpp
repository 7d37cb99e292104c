#include "tests/warden/engine/restore/e2e/read_trap.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace restore_e2e {
namespace {

constexpr size_t kEventBuffer = 4096;

}  // namespace

std::unique_ptr<ReadTrap> ReadTrap::Make(const std::string& folder, std::string* why) {
  const int group = fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
  if (group < 0) {
    *why = std::string("fanotify permission events are not permitted here: ") + strerror(errno);
    return nullptr;
  }
  if (fanotify_mark(group, FAN_MARK_ADD, FAN_ACCESS_PERM | FAN_EVENT_ON_CHILD, AT_FDCWD, folder.c_str()) != 0) {
    *why = "cannot watch " + folder + ": " + strerror(errno);
    close(group);
    return nullptr;
  }
  const int wake = eventfd(0, EFD_CLOEXEC);
  if (wake < 0) {
    *why = std::string("eventfd: ") + strerror(errno);
    close(group);
    return nullptr;
  }
  return std::unique_ptr<ReadTrap>(new ReadTrap(group, wake));
}

ReadTrap::ReadTrap(int group, int wake) : group_(group), wake_(wake) { thread_ = std::thread([this] { watch(); }); }

ReadTrap::~ReadTrap() {
  const uint64_t one = 1;
  (void)!write(wake_, &one, sizeof(one));
  thread_.join();
  // Reads still waiting for leave are let through when the group goes.
  close(group_);
  close(wake_);
}

pid_t ReadTrap::waitForKill(std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  killed_changed_.wait_for(lock, limit, [this] { return killed_ != 0; });
  return killed_;
}

void ReadTrap::watch() {
  alignas(fanotify_event_metadata) char buffer[kEventBuffer];
  for (;;) {
    pollfd fds[2] = {{group_, POLLIN, 0}, {wake_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[1].revents != 0) return;
    const ssize_t got = read(group_, buffer, sizeof(buffer));
    if (got <= 0) continue;
    auto* event = reinterpret_cast<fanotify_event_metadata*>(buffer);
    for (ssize_t left = got; FAN_EVENT_OK(event, left); event = FAN_EVENT_NEXT(event, left)) {
      if ((event->mask & FAN_ACCESS_PERM) != 0) {
        {
          std::lock_guard<std::mutex> lock(mutex_);
          if (killed_ == 0 && kill(event->pid, SIGKILL) == 0) killed_ = event->pid;
        }
        killed_changed_.notify_all();
        fanotify_response response{event->fd, FAN_ALLOW};
        (void)!write(group_, &response, sizeof(response));
      }
      if (event->fd >= 0) close(event->fd);
    }
  }
}

}  // namespace restore_e2e
