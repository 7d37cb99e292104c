/*
 * Polls warden for the agent status on a timer and records each answer. Each tick sends a
 * get_status request carrying the current log id through the hub. The answer returns on
 * sigQueryServiceDone, is stored in ServiceStatusManager, and the old and new status go out on the
 * hub. Answers are matched to this worker only by its own pointer.
 */
#include "lantern/ui-agent/get_status_worker.h"

#include <QTimer>

#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/service_status_manager.h"

GetStatusWorker::GetStatusWorker(QObject* parent, int interval_ms) : QObject(parent), m_interval_ms(interval_ms) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  // The hub's answer signal reaches every listener, so slotQueryServiceDone filters by sender; the
  // other two connections forward the worker's signals onward as hub signals.
  connect(hub, &GlobalConnecter::sigQueryServiceDone, this, &GetStatusWorker::slotQueryServiceDone);
  connect(this, &GetStatusWorker::sigQueryService, hub, &GlobalConnecter::sigQueryService);
  connect(this, &GetStatusWorker::sigNotifyStatusChange, hub, &GlobalConnecter::sigNotifyStatusChange);
}

GetStatusWorker::~GetStatusWorker() = default;

void GetStatusWorker::start() {
  if (!m_timer) {
    // Created lazily on the first start, so the timer belongs to the thread that calls start.
    m_timer = std::make_unique<QTimer>();
    connect(m_timer.get(), &QTimer::timeout, this, &GetStatusWorker::slotQueryServiceStatus);
  }
  if (!m_timer->isActive()) m_timer->start(m_interval_ms);
}

void GetStatusWorker::stop() {
  if (m_timer && m_timer->isActive()) m_timer->stop();
}

bool GetStatusWorker::isRunning() const { return m_timer && m_timer->isActive(); }

void GetStatusWorker::slotQueryServiceStatus() {
  PObject request;
  request["action"] = "get_status";
  request["log_id"] = ServiceStatusManager::getInstance().getCurrentLogId();
  emit sigQueryService(this, request);
}

void GetStatusWorker::slotQueryServiceDone(const QObject* sender, PObject response) {
  // Answers meant for other requesters arrive on the same signal and are ignored.
  if (sender != this) return;
  ServiceStatusManager& store = ServiceStatusManager::getInstance();
  ServiceStatus previous = SS_UNKNOWN;
  PObject previous_content;
  // The previous status is read before the new one is written; the read and the write take the
  // lock separately, so a write by another thread in between would go unseen.
  store.getServiceStatus(previous, previous_content);
  const PObject& answer = response;
  const PObject& status = answer["status"];
  // A missing or non-integer status becomes the status value 0.
  const auto current = static_cast<ServiceStatus>(status.isInteger() ? static_cast<int>(status.asInteger()) : 0);
  const PObject content = answer["content"];
  store.setServiceStatus(current, content);
  emit sigNotifyStatusChange(previous, current, content);
}
