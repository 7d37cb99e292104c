#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <string>

#include "lantern/ui-agent/meta_types.h"

// lantern's loopback client. It lives on a thread of its own and performs every request to
// warden, one at a time in the order they were queued: each reads warden's port from the shared
// memory anew, opens its own TCP connection to 127.0.0.1, sends one PObject and reads one, then
// broadcasts the answer on the hub, stamped with the request's action, for the requester.
// Before asking for the connection information it reads the service-status file and, while
// warden updates its databases or after that failed, answers by itself.
//
// Created without a parent and moved to its thread by the controller; holds no state between
// requests. The static helpers may be called from any thread.
class ServiceCommunicator : public QObject {
  Q_OBJECT

 public:
  // How long one exchange may stay silent. redirect and auth_admin are answered only when
  // warden's synchronous step (a login, a connection edit, each with its own server time-outs)
  // has finished, which can take minutes; they may wait far longer than the others.
  static constexpr uint32_t kRequestTimeoutSeconds = 60;
  static constexpr uint32_t kSynchronousStepTimeoutSeconds = 30 * 60;
  static constexpr const char kStatusFileName[] = "/service-status";

  explicit ServiceCommunicator(QObject* parent);

  // One exchange: 0 with warden's answer in `response`, -1 on any failure (logged). A raised
  // `abort_flag` (watched, not owned) ends it at once.
  static int queryService(const PObject& request, PObject& response, int* abort_flag = nullptr);
  // warden's loopback port from the shared memory, or -1 (logged).
  static int getServicePort();
  // -1 with "update_status" set in `response` while warden updates ("updating") or its update
  // failed ("update_error"), as the first line of the service-status file says; otherwise 0.
  static int checkServiceStatus(PObject& response);
  // The request's one-line text for a log, every non-empty password, two-step code, proxy
  // password and token at any depth replaced by "***".
  static std::string hidePassword(PObject request);
  // The agent's data folder (the common application-data folder + "/HarbrixAgent").
  static QString getServiceStatusFilePath();
  // The time-out of one exchange for `request`.
  static uint32_t timeoutFor(const PObject& request);

  // Raises this communicator's abort flag: the exchange in progress ends within moments and
  // every later one fails at once, so the thread can end without waiting out a long step.
  // Any thread.
  void abort();

 signals:
  void sigQueryServiceDone(const QObject* sender, PObject response);
  void sigQueryServiceFailed();

 public slots:
  // One exchange; ends by emitting exactly one of the two signals.
  void slotQueryService(const QObject* sender, PObject request);

 private:
  int m_abort = 0;  // raised by abort() from another thread; read through kov::abortRequested
};
