/*
 * Carries the GUI's requests to warden over loopback TCP and reports the outcome on the hub.
 * slotQueryService picks where the answer comes from: for get_connection_info it first consults
 * the service-status file. Otherwise queryService does one exchange, reading the port from shared
 * memory each time, with a time-out chosen by the action. The answer is stamped with the action
 * and returned to the requester; a failure is signalled without a sender. Secrets are masked
 * before a request reaches the log.
 */
#include "lantern/ui-agent/service_communicator.h"

#include <QFile>
#include <utility>
#include <vector>

#include "common/ipc/ipc_sender.h"
#include "common/kov/abort_flag.h"
#include "lantern/ui-agent/global_connecter.h"
#include "lantern/ui-agent/ui_log.h"
#include "platform/paths/data_directory.h"
#include "platform/shm/share_memory.h"

namespace {

constexpr const char kSource[] = "service-communicator";
// Replaces the value of each non-empty secret in a logged request.
constexpr const char kMask[] = "***";
// The two first lines of the status file that make the communicator answer instead of warden.
constexpr const char kUpdating[] = "updating";
constexpr const char kUpdateError[] = "update_error";
// Longer than either word: a longer first line cannot be one of them.
constexpr qint64 kStatusLineLimit = 64;

// Exact, case-sensitive key names; hidePassword masks a matching key at any depth.
bool IsSecretKey(const std::string& key) {
  return key == "password" || key == "otp" || key == "proxy_password" || key == "token";
}

}  // namespace

ServiceCommunicator::ServiceCommunicator(QObject* parent) : QObject(parent) {
  GlobalConnecter* hub = GlobalConnecter::getInstance();
  connect(hub, &GlobalConnecter::sigQueryService, this, &ServiceCommunicator::slotQueryService);
  connect(this, &ServiceCommunicator::sigQueryServiceDone, hub, &GlobalConnecter::sigQueryServiceDone);
  connect(this, &ServiceCommunicator::sigQueryServiceFailed, hub, &GlobalConnecter::sigQueryServiceFailed);
}

void ServiceCommunicator::slotQueryService(const QObject* sender, PObject request) {
  const PObject& req = request;
  const std::string action = req["action"].asString();
  PObject answer;
  int rc = 0;
  // The && short-circuits, so the status file is read only for get_connection_info. When the file
  // says "updating", the answer {update_status: "updating"} goes back without contacting warden. A
  // 0 from the check falls through to a real exchange.
  if (action == "get_connection_info" && checkServiceStatus(answer) == -1) {
    rc = 0;  // answered from the file
  } else {
    rc = queryService(request, answer, &m_abort);
    if (rc != 0) UI_LOG_ERROR(kSource, "Failed to query service '%s'\n", hidePassword(request).c_str());
  }
  if (action != "redirect") {
    answer["action"] = action;
  } else {
    // For redirect, the answer carries content.type as its action and content.subaction beside it,
    // not "redirect".
    answer["action"] = req["content"]["type"].asString();
    answer["subaction"] = req["content"]["subaction"].asString();
  }
  // Exactly one signal per request; the failure signal carries no sender and drops the stamped
  // answer.
  if (rc != 0) {
    emit sigQueryServiceFailed();
  } else {
    emit sigQueryServiceDone(sender, answer);
  }
}

uint32_t ServiceCommunicator::timeoutFor(const PObject& request) {
  const std::string action = request["action"].asString();
  // Example: "auth_admin" gets 1800 seconds, "get_status" 60.
  return action == "redirect" || action == "auth_admin" ? kSynchronousStepTimeoutSeconds : kRequestTimeoutSeconds;
}

void ServiceCommunicator::abort() { kov::setAbortFlag(&m_abort, 1); }

int ServiceCommunicator::queryService(const PObject& request, PObject& response, int* abort_flag) {
  IPCSender sender;
  sender.setTimeout(timeoutFor(request));
  sender.setAbortFlag(abort_flag);
  const int port = getServicePort();
  // A -1 from getServicePort is handed to connect unchanged.
  if (sender.connect(port) != 0) {
    UI_LOG_ERROR(kSource, "Failed to connect to service at port %d\n", port);
    return -1;
  }
  if (sender.send(request) != 0) {
    UI_LOG_ERROR(kSource, "Failed to send request to service '%s'\n", hidePassword(request).c_str());
    return -1;
  }
  PObject answer;
  if (sender.recv(answer) != 0) {
    UI_LOG_ERROR(kSource, "Failed to recv response from service\n");
    return -1;
  }
  // response is written only on success; on any failure it keeps whatever it held before.
  response = std::move(answer);
  return 0;
}

int ServiceCommunicator::getServicePort() {
  ShareMemory memory;
  if (memory.Connect() != 0) {
    UI_LOG_ERROR(kSource, "Fail to connect snapshot service\n");
    return -1;
  }
  uint32_t port = 0;
  if (memory.ReadPort(&port) != 0) {
    UI_LOG_ERROR(kSource, "Fail to read port info\n");
    return -1;
  }
  return static_cast<int>(port);
}

int ServiceCommunicator::checkServiceStatus(PObject& response) {
  // The path is the data folder plus "/service-status". A file that is missing or cannot be opened
  // counts as no update in progress, so the result is 0.
  QFile file(getServiceStatusFilePath() + QLatin1String(kStatusFileName));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  // Only the first line is read, capped at kStatusLineLimit bytes. Only a trailing '\n' is
  // dropped, so a line ending in "\r\n" matches neither word.
  QByteArray line = file.readLine(kStatusLineLimit);
  if (line.endsWith('\n')) line.chop(1);
  if (line != kUpdating && line != kUpdateError) return 0;
  response["update_status"] = line.toStdString();
  return -1;
}

// The request is taken by value, so masking changes only this copy, never the request that was
// sent.
std::string ServiceCommunicator::hidePassword(PObject request) {
  // An explicit stack instead of recursion: a request may nest deeply.
  std::vector<PObject*> todo{&request};
  while (!todo.empty()) {
    PObject* value = todo.back();
    todo.pop_back();
    if (value->isMap()) {
      for (auto& member : value->asMap()) {
        if (IsSecretKey(member.first) && !std::as_const(member.second).asString().empty()) {
          member.second = kMask;
        } else if (member.second.isMap() || member.second.isArray()) {
          todo.push_back(&member.second);
        }
      }
    } else if (value->isArray()) {
      // Arrays hold no keys themselves; only their nested maps and arrays are walked, so a
      // password inside an array of objects is still masked.
      for (PObject& element : value->asArray()) {
        if (element.isMap() || element.isArray()) todo.push_back(&element);
      }
    }
  }
  return request.toString();
}

QString ServiceCommunicator::getServiceStatusFilePath() { return QString::fromStdString(platform::DataDirectory()); }
