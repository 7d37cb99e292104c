#pragma once

#include <QObject>
#include <memory>

#include "lantern/ui-agent/meta_types.h"

class QTimer;

// Asks warden for the agent's status every interval while the controller lets it run, stores
// each answer in the ServiceStatusManager and announces the change (previous and current
// status) on the hub, also when nothing changed. It does not wait for answers: a slow warden
// gets further requests queued, each with the log id of its moment.
//
// The worker is moved to a thread of its own; start(), stop() and isRunning() are called on
// the GUI thread, which owns the timer, so each tick reaches the worker as a queued call.
class GetStatusWorker : public QObject {
  Q_OBJECT

 public:
  static constexpr int kPollIntervalMs = 1000;

  explicit GetStatusWorker(QObject* parent, int interval_ms = kPollIntervalMs);
  ~GetStatusWorker() override;

  // Creates the timer on the first call; starts it unless it runs (a running one keeps its time).
  void start();
  // Stops the timer when it runs.
  void stop();
  bool isRunning() const;

 signals:
  void sigQueryService(const QObject* sender, PObject request);
  void sigNotifyStatusChange(ServiceStatus previous, ServiceStatus current, PObject current_content);

 private slots:
  void slotQueryServiceStatus();
  void slotQueryServiceDone(const QObject* sender, PObject response);

 private:
  int m_interval_ms;
  std::unique_ptr<QTimer> m_timer;  // no parent: it lives on the thread that first started it
};
