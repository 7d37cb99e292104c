#pragma once

// Header only: what the windows are filled with in the tests that look at them whole (pictures,
// fitting): a stored connection, activity entries, a summary offer and the status panel's states.

#include <QVector>
#include <vector>

#include "common/activity/log_type.h"
#include "common/base/service_status.h"
#include "common/value/pobject.h"
#include "lantern/ui-agent/connection_info.h"
#include "lantern/ui-agent/service_status_manager.h"
#include "lantern/ui-agent/status-window/main_window.h"

namespace lanterntest {

inline void storeConnection() {
  ConnectionInfo info;
  info.address = QStringLiteral("nas.example.com");
  info.username = QStringLiteral("CORP\\alice");
  ServiceStatusManager::getInstance().setConnectionInfo(info);
}

// A manual proxy that asks for authentication: every field of the proxy dialog shows.
inline ProxyInfo manualProxy() {
  ProxyInfo proxy;
  proxy.use_proxy = true;
  proxy.proxy_ip = QStringLiteral("10.0.0.9");
  proxy.proxy_port = 3128;
  proxy.active_auth = true;
  return proxy;
}

inline QVector<LogData> activities() {
  const struct {
    int type;
    const char* event;
  } rows[] = {
      {velmhbx::DEVICE_CONNECT, R"({"server_ip":"nas.example.com","username":"alice"})"},
      {velmhbx::TASK_START, R"({"task_name":"Daily <PC>"})"},
      {velmhbx::PC_TAKE_SNAPSHOT_START, R"({"volume_name":"C:"})"},
      {velmhbx::PC_UPLOAD_VOLUME_START, R"({"volume_name":"C:","cbt":true})"},
      {velmhbx::PC_TAKE_SNAPSHOT_FINISH_ERROR, R"({"volume_name":"D:","error_code":"5"})"},
      {velmhbx::PATH_RESTORE, R"({"path":"C:\\Users\\alice\\Documents\\Projects\\2026\\very long folder name"})"},
      {velmhbx::TASK_FINISH, R"({"task_name":"Daily <PC>"})"},
  };
  QVector<LogData> logs;
  int id = 0;
  for (const auto& row : rows) {
    LogData log;
    log.id = ++id;
    log.time = 1765700000ULL + static_cast<quint64>(id) * 60;
    log.type = row.type;
    log.event = row.event;
    logs.push_back(log);
  }
  return logs;
}

// The answer to an authentication that the summary page shows: every row filled, a retention
// policy of two rules.
inline PObject summaryContent() {
  PObject content;
  content["server_name"] = "nas.example.com";
  content["temp_device"]["user_name"] = "alice";
  content["temp_device"]["backup_type"] = 2;
  content["task_template"]["template_name"] = "Default template";
  content["task_template"]["share_name"] = "backup";
  content["task_template"]["source_type"] = 1;
  content["task_template"]["retention_policy"] = R"({"keep_days":"30","gfs_weeks":"4"})";
  content["task_template"]["users_permissioned_by_name"] = PObject::array_type{PObject("alice"), PObject("bob")};
  content["task_template"]["groups_permissioned_by_name"] = PObject::array_type{PObject("backup-operators")};
  return content;
}

struct StatusState {
  const char* what;
  ServiceStatus status;
  PObject content;
};

// Every title and detail the status panel and the tray menu show.
inline std::vector<StatusState> statusStates() {
  std::vector<StatusState> states;
  const char* outcomes[] = {"complete", "partial_success", "cancel", "failure", ""};
  for (const char* outcome : outcomes) {
    PObject idle;
    idle["last_backup_result"]["last_backup_status"] = outcome;
    idle["last_backup_result"]["last_success_time"] = 1765700000ULL;
    idle["next_backup_time"] = 1765786400ULL;
    states.push_back({outcome, SS_IDLE, idle});
  }
  states.push_back({"idle without schedule", SS_IDLE, PObject()});
  PObject transfer;
  transfer["transfer"]["progress"] = 1500000ULL;
  transfer["transfer"]["total"] = 52428800ULL;
  transfer["transfer"]["speed"] = 123456789;
  states.push_back({"backup", SS_BACKUP_UPLOAD, transfer});
  states.push_back({"snapshot", SS_BACKUP_SNAPSHOT, transfer});
  states.push_back({"restore", SS_RESTORE, transfer});
  PObject error;
  error["error"]["code"] = 4106;
  states.push_back({"error", SS_ERROR, error});
  return states;
}

}  // namespace lanterntest
