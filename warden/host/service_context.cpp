/*
 * Keeps the service name and manager as process globals: the name is copied under a mutex and the
 * pointer is read and written atomically, so any thread may call these at once.
 */
#include "warden/host/service_context.h"

#include <atomic>
#include <mutex>

namespace WS {
namespace {

std::mutex g_name_mutex;
std::string g_name = kDefaultServiceName;  // guarded by g_name_mutex
std::atomic<platform::ServiceManager*> g_manager{nullptr};

}  // namespace

std::string serviceName() {
  std::lock_guard<std::mutex> lock(g_name_mutex);
  return g_name;
}

void setServiceName(const std::string& name) {
  std::lock_guard<std::mutex> lock(g_name_mutex);
  g_name = name;
}

platform::ServiceManager* serviceManager() { return g_manager.load(); }

void setServiceManager(platform::ServiceManager* manager) { g_manager.store(manager); }

}  // namespace WS
