/*
 * Builds and wires one server's shared backends. make creates the event loop first, because backup
 * and restore take it at construction; backup also gets the image store, which is null when
 * `store_dir` is empty. useEventLoop swaps in another event loop, registers its handlers and
 * re-attaches backup and restore, so all three share that instance.
 */
#include "testserver/core/server_backends.h"

#include "testserver/core/backup_backend.h"
#include "testserver/core/event_loop_backend.h"
#include "testserver/core/image_store.h"
#include "testserver/core/restore_backend.h"

namespace testserver {

ServerBackends ServerBackends::make(const std::string& store_dir) {
  ServerBackends made;
  if (!store_dir.empty()) made.images = std::make_shared<ImageStore>(store_dir);
  made.event_loop = std::make_shared<EventLoopBackend>();
  made.backup = std::make_shared<BackupBackend>(made.event_loop, made.images);
  made.restore = std::make_shared<RestoreBackend>(made.event_loop);
  return made;
}

void ServerBackends::addTo(ActionTable& table) const {
  EventLoopBackend::addTo(event_loop, table);
  BackupBackend::addTo(backup, table);
  RestoreBackend::addTo(restore, table);
}

void ServerBackends::useEventLoop(std::shared_ptr<EventLoopBackend> backend, ActionTable& table) {
  event_loop = std::move(backend);
  EventLoopBackend::addTo(event_loop, table);
  backup->attach(event_loop);
  restore->attach(event_loop);
}

}  // namespace testserver
