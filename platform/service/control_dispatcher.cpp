#include "platform/service/control_dispatcher.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <vector>

#include "platform/service/manual_event.h"

namespace platform {
namespace {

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

}  // namespace

int RunControlDispatcher(ServiceMainFn main, const std::string& service_name,
                         const std::atomic<ServiceControlHandler>* handler) {
  if (main == nullptr || handler == nullptr) return -EINVAL;
  sigset_t controls;
  sigemptyset(&controls);
  sigaddset(&controls, SIGTERM);
  sigaddset(&controls, SIGINT);
  sigaddset(&controls, SIGHUP);
  int rc = pthread_sigmask(SIG_BLOCK, &controls, nullptr);
  if (rc != 0) return -rc;

  int signal_fd = ::signalfd(-1, &controls, SFD_CLOEXEC | SFD_NONBLOCK);
  if (signal_fd < 0) return -errno;
  ManualEvent main_done;
  rc = main_done.Create();
  if (rc != 0) {
    ::close(signal_fd);
    return rc;
  }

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
    ::close(signal_fd);
    return -(e.code().value() != 0 ? e.code().value() : EAGAIN);
  }

  bool signals_ok = true;
  while (!main_done.IsSet()) {
    struct pollfd fds[2] = {{main_done.Fd(), POLLIN, 0}, {signal_fd, POLLIN, 0}};
    // Once the signal descriptor failed, only the end of the service main is awaited.
    int n = ::poll(fds, signals_ok ? 2 : 1, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;  // cannot wait any more; join below waits for the service main instead
    }
    if (signals_ok && (fds[1].revents & POLLIN) != 0) {
      signals_ok = DeliverSignals(signal_fd, handler);
    }
  }
  service_thread.join();
  ::close(signal_fd);
  return 0;
}

}  // namespace platform
