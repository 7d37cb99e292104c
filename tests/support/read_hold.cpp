/*
 * Holds file reads or opens with a fanotify permission mark and answers each one from a watcher
 * thread after running the action. Make builds the group, the mark and an eventfd, and closes what
 * it already made when a later step fails. The constructor starts the thread. The destructor
 * signals the eventfd, joins the thread, then closes both descriptors. watch blocks in poll on
 * both and parses the events it reads from the group.
 */
#include "tests/support/read_hold.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <string.h>
#include <sys/eventfd.h>
#include <sys/fanotify.h>
#include <unistd.h>

namespace testsupport {
namespace {

constexpr size_t kEventBuffer = 4096;

}  // namespace

std::unique_ptr<ReadHold> ReadHold::Make(const std::string& path, bool children, Action action, std::string* why,
                                         Held held) {
  const bool opens = held == Held::kOpens;
  // FAN_CLASS_CONTENT allows permission events; with FAN_REPORT_TID the event's pid is the thread
  // id, as Held::kOpens promises.
  const int group =
      fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC | (opens ? FAN_REPORT_TID : 0), O_RDONLY | O_LARGEFILE);
  if (group < 0) {
    *why = std::string("fanotify permission events are not permitted here: ") + strerror(errno);
    return nullptr;
  }
  const uint64_t event = opens ? FAN_OPEN_PERM : FAN_ACCESS_PERM;
  // With `children` the mark sits on a folder, and FAN_EVENT_ON_CHILD extends it to the files in
  // it.
  if (fanotify_mark(group, FAN_MARK_ADD, event | (children ? FAN_EVENT_ON_CHILD : 0), AT_FDCWD, path.c_str()) != 0) {
    *why = "cannot watch " + path + ": " + strerror(errno);
    close(group);
    return nullptr;
  }
  const int wake = eventfd(0, EFD_CLOEXEC);
  if (wake < 0) {
    *why = std::string("eventfd: ") + strerror(errno);
    close(group);
    return nullptr;
  }
  return std::unique_ptr<ReadHold>(new ReadHold(group, wake, event, std::move(action)));
}

ReadHold::ReadHold(int group, int wake, uint64_t mask, Action action)
    : group_(group), mask_(mask), wake_(wake), action_(std::move(action)) {
  // Started last, once every member that watch uses is set.
  thread_ = std::thread([this] { watch(); });
}

ReadHold::~ReadHold() {
  // Any nonzero eventfd count makes it readable and wakes poll; without it join would wait for
  // ever.
  const uint64_t one = 1;
  (void)!write(wake_, &one, sizeof(one));
  thread_.join();
  // Reads still waiting for leave are let through when the group goes.
  close(group_);
  close(wake_);
}

void ReadHold::watch() {
  char buffer[kEventBuffer];
  for (;;) {
    pollfd fds[2] = {{group_, POLLIN, 0}, {wake_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before the group is read, so the wake ends the watch even with events pending.
    if (fds[1].revents != 0) return;
    const ssize_t got = read(group_, buffer, sizeof(buffer));
    // Events are copied out of the buffer: stepping a pointer through it, as the kernel's
    // macros do, reads them at an alignment the compiler cannot vouch for.
    for (ssize_t at = 0; got > 0 && at + static_cast<ssize_t>(sizeof(fanotify_event_metadata)) <= got;) {
      fanotify_event_metadata event;
      memcpy(&event, buffer + at, sizeof(event));
      // A length shorter than the header or past the bytes read ends parsing of this buffer.
      if (event.event_len < sizeof(event) || at + static_cast<ssize_t>(event.event_len) > got) break;
      // Only the held permission event is answered; the kernel keeps the read or open waiting
      // until this answer is written.
      if ((event.mask & mask_) != 0) {
        action_(event.pid);
        fanotify_response response{event.fd, FAN_ALLOW};
        (void)!write(group_, &response, sizeof(response));
      }
      // Each event may carry an open descriptor of the file, closed whether it was answered or
      // not.
      if (event.fd >= 0) close(event.fd);
      at += static_cast<ssize_t>(event.event_len);
    }
  }
}

}  // namespace testsupport
