#pragma once

#include <memory>
#include <string>

#include "testserver/core/action_table.h"

namespace testserver {

class BackupBackend;
class EventLoopBackend;
class ImageStore;
class RestoreBackend;

// The state a server keeps across connections for the agent's event loop, backups and
// restores, and where backup images go. Made once per server; the handlers hold shared references.
struct ServerBackends {
  std::shared_ptr<ImageStore> images;  // null without a store folder
  std::shared_ptr<EventLoopBackend> event_loop;
  std::shared_ptr<BackupBackend> backup;
  std::shared_ptr<RestoreBackend> restore;

  // Fresh backends; `store_dir` empty: no image store.
  static ServerBackends make(const std::string& store_dir);
  // Registers every backend's handlers in the table.
  void addTo(ActionTable& table) const;
  // Puts `backend` in place of the event loop, for its handlers and for the others.
  void useEventLoop(std::shared_ptr<EventLoopBackend> backend, ActionTable& table);
};

}  // namespace testserver
