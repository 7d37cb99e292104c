/*
 * Holds the process-wide signal hub and registers the queued-signal value types.
 */
#include "lantern/ui-agent/global_connecter.h"

void registerLanternMetaTypes() {
  qRegisterMetaType<quint64>("uint64_t");
  qRegisterMetaType<const QObject*>("const QObject*");
  qRegisterMetaType<PObject>("PObject");
  qRegisterMetaType<ConnectionInfo>("ConnectionInfo");
  qRegisterMetaType<ServiceStatus>("ServiceStatus");
}

GlobalConnecter* GlobalConnecter::getInstance() {
  static GlobalConnecter instance;
  return &instance;
}

// Registration runs in the constructor, so it happens before any connection through the hub.
GlobalConnecter::GlobalConnecter() : QObject(nullptr) { registerLanternMetaTypes(); }
