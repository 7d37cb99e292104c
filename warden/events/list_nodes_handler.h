#pragma once

#include <string>

#include "common/value/pobject.h"
#include "warden/events/base/async_handler.h"

// The handler of "list_nodes" events: the server's file browser asks for the mounted volumes
// (no "node_path") or for the entries of one folder, and gets them back as
// "act_client_result" tied to its event id.
class ListNodesHandler : public AsyncHandler {
 public:
  // 0 when the answer was sent, -1 when sending failed (the event is then retried whole).
  int handle(const Event& event) override;

  // Appends one node per entry of the folder (folders only with dir_only), "." and ".."
  // left out. 0, or the Windows error code of the failed search.
  int listDirectory(const std::string& node_path, bool dir_only, PObject& node_list);

  // Appends one node per mounted volume, with its sizes when they can be read. 0, or the
  // volume inventory's negative result.
  int listVolumes(PObject& node_list);
};
