#pragma once

#include <QMutex>

#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "lantern/ui-agent/connection_info.h"

// What the GUI last learned from warden: the last status with its content, the connection
// warden reported, and the id of the newest activity entry already shown. One per process.
// Every operation takes m_mutex for its whole length and copies values in or out; no two
// operations are atomic together. Any thread.
class ServiceStatusManager {
 public:
  static ServiceStatusManager& getInstance();

  ServiceStatusManager(const ServiceStatusManager&) = delete;
  ServiceStatusManager& operator=(const ServiceStatusManager&) = delete;

  void getServiceStatus(ServiceStatus& status, PObject& content) const;
  void setServiceStatus(ServiceStatus status, const PObject& content);
  // -1 (`info` untouched) while no connection is valid; else 0 with a copy in `info`.
  int getConnectionInfo(ConnectionInfo& info) const;
  // Stores a copy and marks it valid.
  void setConnectionInfo(const ConnectionInfo& info);
  // Marks the connection invalid (the fields stay, unused) and sets the log id to 0.
  void clearConnectionInfo();
  void setCurrentLogId(int id);
  int getCurrentLogId() const;

 private:
  ServiceStatusManager() = default;

  mutable QMutex m_mutex;  // guards every field below
  ServiceStatus m_status = SS_UNKNOWN;
  PObject m_status_content;
  ConnectionInfo m_connection_info;
  bool m_is_conn_valid = false;
  int m_log_id = 0;
};
