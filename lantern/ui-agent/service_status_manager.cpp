/*
 * Process-wide store of what the GUI last learned from warden; each accessor locks the one mutex
 * for its whole body. Connection info has a validity flag of its own, apart from its fields.
 */
#include "lantern/ui-agent/service_status_manager.h"

#include <QMutexLocker>

ServiceStatusManager& ServiceStatusManager::getInstance() {
  static ServiceStatusManager instance;
  return instance;
}

void ServiceStatusManager::getServiceStatus(ServiceStatus& status, PObject& content) const {
  QMutexLocker lock(&m_mutex);
  status = m_status;
  content = m_status_content;
}

void ServiceStatusManager::setServiceStatus(ServiceStatus status, const PObject& content) {
  QMutexLocker lock(&m_mutex);
  m_status = status;
  m_status_content = content;
}

int ServiceStatusManager::getConnectionInfo(ConnectionInfo& info) const {
  QMutexLocker lock(&m_mutex);
  // While the connection is invalid, info is left as it was.
  if (!m_is_conn_valid) return -1;
  info = m_connection_info;
  return 0;
}

void ServiceStatusManager::setConnectionInfo(const ConnectionInfo& info) {
  QMutexLocker lock(&m_mutex);
  m_connection_info = info;
  m_is_conn_valid = true;
}

void ServiceStatusManager::clearConnectionInfo() {
  QMutexLocker lock(&m_mutex);
  m_is_conn_valid = false;
  // Clearing also resets the log id, so the next get_status request carries id 0.
  m_log_id = 0;
}

void ServiceStatusManager::setCurrentLogId(int id) {
  QMutexLocker lock(&m_mutex);
  m_log_id = id;
}

int ServiceStatusManager::getCurrentLogId() const {
  QMutexLocker lock(&m_mutex);
  return m_log_id;
}
