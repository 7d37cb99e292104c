/*
 * Starts a test server whose "restore" action runs the given handler. Only when the server starts
 * does it point the shared connection settings at the server's local port.
 */
#include "bench/warden/engine/restore/restore_bench_server.h"

#include <utility>

#include "warden/connection/connection_holder.h"

RestoreBenchServer::RestoreBenchServer(testserver::ActionHandler stream) {
  server = std::make_unique<testserver::TestServer>(testserver::TestServer::Options());
  server->addHandler("restore", std::move(stream));
  if (server->start() != 0) {
    // A failed start leaves server null and the connection settings unchanged. Callers check for
    // null before use.
    server.reset();
    return;
  }
  ConnectionSetting settings;
  settings.server_ip = "127.0.0.1";
  settings.server_port = server->port();
  ConnectionHolder::getInstance().setSettings(settings, ProxySetting(), TunnelSetting());
}
