#include "platform/service/control_dispatcher.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <vector>

#include "platform/files/unique_fd.h"
#include "platform/service/manual_event.h"

namespace platform {
namespace {

constexpr int kControlSignals[] = {SIGTERM, SIGINT, SIGHUP};

uint32_t ControlOfSignal(int signo) {
  return signo == SIGHUP ? kServiceControlInterrogate : kServiceControlStop;
}

// Reads every queued signal and hands each on; false when the descriptor failed.
bool DeliverSignals(int signal_fd, const std::atomic<ServiceControlHandler>* handler) {
  for (;;) {
    struct signalfd_siginfo info;
    ssize_t n = ::read(signal_fd, &info, sizeof(info));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) return true;
    if (n != static_cast<ssize_t>(sizeof(info))) return false;
    ServiceControlHandler h = handler->load();
    if (h != nullptr) h(ControlOfSignal(static_cast<int>(info.ssi_signo)));
  }
}

// Once the service main is over a stop has nothing left to stop, and one that comes while the
// process winds down must not end it by the signal's default action, cutting its exit short: the
// controls are ignored from then on, in every thread, which also drops any already queued.
void IgnoreControls() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (int signo : kControlSignals) ::sigaction(signo, &ignore, nullptr);
}

// Puts the calling thread's signal mask back as it was, on every way out.
class MaskRestorer {
 public:
  explicit MaskRestorer(const sigset_t* mask) : m_mask(*mask) {}
  ~MaskRestorer() { pthread_sigmask(SIG_SETMASK, &m_mask, nullptr); }
  MaskRestorer(const MaskRestorer&) = delete;
  MaskRestorer& operator=(const MaskRestorer&) = delete;

 private:
  sigset_t m_mask;
};

}  // namespace

int RunControlDispatcher(ServiceMainFn main, const std::string& service_name,
                         const std::atomic<ServiceControlHandler>* handler) {
  if (main == nullptr || handler == nullptr) return -EINVAL;
  sigset_t controls;
  sigemptyset(&controls);
  for (int signo : kControlSignals) sigaddset(&controls, signo);
  sigset_t before;
  int rc = pthread_sigmask(SIG_BLOCK, &controls, &before);
  if (rc != 0) return -rc;
  const MaskRestorer restorer(&before);

  UniqueFd signal_fd(::signalfd(-1, &controls, SFD_CLOEXEC | SFD_NONBLOCK));
  if (!signal_fd.valid()) return -errno;
  ManualEvent main_done;
  rc = main_done.Create();
  if (rc != 0) return rc;

  std::vector<char> name(service_name.begin(), service_name.end());
  name.push_back('\0');
  char* argv[] = {name.data(), nullptr};
  std::thread service_thread;
  try {
    service_thread = std::thread([&] {
      main(1, argv);
      main_done.Set();
    });
  } catch (const std::system_error& e) {
    return -(e.code().value() != 0 ? e.code().value() : EAGAIN);
  }

  bool signals_ok = true;
  while (!main_done.IsSet()) {
    struct pollfd fds[2] = {{main_done.Fd(), POLLIN, 0}, {signal_fd.get(), POLLIN, 0}};
    // Once the signal descriptor failed, only the end of the service main is awaited.
    int n = ::poll(fds, signals_ok ? 2 : 1, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;  // cannot wait any more; join below waits for the service main instead
    }
    if (signals_ok && (fds[1].revents & POLLIN) != 0) {
      signals_ok = DeliverSignals(signal_fd.get(), handler);
    }
  }
  service_thread.join();
  // Before the mask is lifted, so that no control queued meanwhile is delivered by default.
  IgnoreControls();
  return 0;
}

}  // namespace platform
