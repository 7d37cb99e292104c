#pragma once

#include <string>

#include "common/value/pobject.h"

// The one call with which handlers send a request to the backup server over the agent's
// encrypted connection (the ConnectionHolder's) and get its answer. The request is stamped
// with the agent's identity (the current token and the connection's cb_id); a service stop
// ends the exchange within one wait slice of the channel; the exchange is logged with its
// secrets masked; any failure but one the caller's own abort caused marks the agent
// disconnected (only a good heartbeat clears it).
//
// An answer that reports an error in its "error" member is a success here: the caller looks.
// Any thread may call it; concurrent requests use different channels of the shared pool.
class ServerRequester {
 public:
  static constexpr int kDefaultTimeout = 10;

  struct Options {
    // Folder (ending in a separator) that receives the file data of binary members of the
    // answer; created (mode 0700) when missing. Empty: no file data is stored.
    std::string download_dir;
    // Seconds the whole exchange may take (connect, send, the answer to its last byte); with a
    // download folder, the floor of that deadline, moved out by the length of each file.
    int timeout = kDefaultTimeout;
    // Raised by another thread, ends the exchange as the stop does (which must raise it too);
    // a failure it caused is the caller's doing and marks no one disconnected. Null: the stop
    // alone.
    const int* abort = nullptr;
  };

  // 0 with the server's answer in `response` (cleared first), or the protocol client's
  // negative result; `request` gets the identity members added.
  static int request(const Options& options, PObject& request, PObject& response);
  static int requestWithTimeout(PObject& request, PObject& response, int timeout);
};
