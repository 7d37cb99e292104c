/*
 * Answers the server's file browser. An empty "node_path" lists the mounted volumes with their
 * file system and sizes; any other path lists the entries of one Windows folder. Either list goes
 * back in a single "act_client_result" tagged with the event id and the listing's result code, so
 * a failed listing is still reported instead of retried. Only a failed send makes handle return
 * -1.
 */
#include "warden/events/list_nodes_handler.h"

#include <cstdint>
#include <vector>

#include "platform/winpath/directory_listing.h"
#include "warden/connection/server_requester.h"
#include "warden/engine/volume/volume_info_manager.h"
#include "warden/log/log.h"

namespace {

constexpr const char* kComponent = "list_nodes_handler";
constexpr int kSendTimeoutSeconds = 10;

// Accepts forward slashes from the server: "C:/Users" becomes "C:\Users" before the folder is
// searched.
std::string withBackslashes(std::string path) {
  for (char& c : path) {
    if (c == '/') {
      c = '\\';
    }
  }
  return path;
}

void appendNode(PObject& node_list, PObject node) {
  node_list.asArray().push_back(std::move(node));
}

}  // namespace

int ListNodesHandler::handle(const Event& event) {
  WLOG_INFO(kComponent, "AsyncWorker (%d): ListNodesHandler\n", workerId());
  const bool dir_only = event.params["dir_only"].asBool();
  const std::string node_path = event.params["node_path"].asString();

  PObject node_list;
  node_list.asArray();
  const int rc = node_path.empty() ? listVolumes(node_list)
                                   : listDirectory(node_path, dir_only, node_list);
  // A folder may hold many thousands of entries: the text is only built when it is written.
  if (Logger::IsNeedToLog(Logger::L_DEBUG, kComponent)) {
    WLOG_DEBUG(kComponent, "node list: %s\n", node_list.toPrettyString().c_str());
  }

  PObject request;
  request["action"] = "act_client_result";
  request["event_id"] = static_cast<unsigned long long>(event.event_id);
  request["error_code"] = rc;
  // An empty list, from an empty folder or a failed listing, leaves out "node_list"; the server
  // then has only error_code.
  if (!node_list.asArray().empty()) {
    request["node_list"] = node_list;
  }
  PObject response;
  ServerRequester::Options options;
  options.timeout = kSendTimeoutSeconds;
  // Only a negative requester result counts as a failure here; a positive one is treated as sent.
  return ServerRequester::request(options, request, response) < 0 ? -1 : 0;
}

int ListNodesHandler::listDirectory(const std::string& node_path, bool dir_only,
                                    PObject& node_list) {
  const std::string path = withBackslashes(node_path);
  const bool ends_with_separator = !path.empty() && path.back() == '\\';
  // Example: node_path "C:/Data" gives folder "C:\Data\", pattern "C:\Data\*" and separator "\",
  // so entry "a.txt" gets path "C:/Data\a.txt", built from the unconverted node_path. For
  // node_path "C:\", folder stays "C:\" and the separator is empty.
  const std::string folder = ends_with_separator ? path : path + "\\";
  const std::string pattern = folder + "*";
  const std::string separator = ends_with_separator ? "" : "\\";

  std::vector<platform::DirectoryEntry> entries;
  const int rc = platform::ListWindowsDirectory(folder, &entries);
  if (rc != 0) {
    // pattern appears only in this message; the search itself is given folder.
    WLOG_ERROR(kComponent, "FindFirstFile failed: %d [%s, %s]\n", rc, pattern.c_str(),
               node_path.c_str());
    return rc;
  }
  // Space is reserved for every entry, including those that dir_only or the dot entries will skip.
  node_list.asArray().reserve(node_list.asArray().size() + entries.size());
  for (const platform::DirectoryEntry& entry : entries) {
    if (!entry.isDirectory && dir_only) {
      continue;
    }
    if (entry.name == "." || entry.name == "..") {
      continue;
    }
    PObject node;
    node["name"] = entry.name;
    node["path"] = node_path + separator + entry.name;
    node["is_dir"] = entry.isDirectory ? 1 : 0;
    appendNode(node_list, std::move(node));
  }
  return 0;
}

int ListNodesHandler::listVolumes(PObject& node_list) {
  VolumeInfoManager manager;
  const int rc = manager.initialize();
  if (rc < 0) {
    WLOG_ERROR(kComponent, "Cannot initialize VolumeInfoManager\n");
    return rc;
  }
  for (const VolumeRecord& volume : manager.getMountedVolumes()) {
    if (volume.mount_path.empty()) {
      continue;
    }
    PObject node;
    node["name"] = volume.mount_path;
    node["path"] = volume.mount_path;
    node["is_dir"] = 1;
    node["file_system"] = volume.file_system;
    // Any count of disk extents other than exactly one, none included, marks the volume dynamic.
    node["is_dynamic_volume"] = volume.disk_extents.size() != 1 ? 1 : 0;
    // The whole mount path, not only its drive letter: a volume mounted in a folder has
    // space of its own.
    uint64_t total = 0, free = 0;
    const int space = platform::WindowsFreeSpace(volume.mount_path, &total, &free);
    if (space == 0) {
      node["free_size"] = static_cast<unsigned long long>(free);
      node["total_size"] = static_cast<unsigned long long>(total);
      node["used_size"] = static_cast<unsigned long long>(total - free);
    } else {
      // A volume whose space cannot be read is still listed, only without the three size fields.
      WLOG_ERROR(kComponent, "Failed to get volume (%s) free space info(%d)\n",
                 volume.mount_path.c_str(), space);
    }
    appendNode(node_list, std::move(node));
  }
  return 0;
}
