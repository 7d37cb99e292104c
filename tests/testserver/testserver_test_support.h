#pragma once

// A client of the test server made of the agent's own channel and stream encoding, and
// small helpers shared by the test server's tests.

#include <string>

#include "common/channel/channel.h"
#include "common/stream/stream.h"
#include "common/value/pobject.h"
#include "testserver/core/script.h"
#include "tests/common/tls/tls_test_support.h"

namespace testserver_test {

// Long enough for a loaded machine, short enough that a hanging test fails quickly.
constexpr uint32_t kClientTimeoutSeconds = 10;

class Client {
 public:
  Client() { channel.SetTimeout(kClientTimeoutSeconds); }

  bool connect(uint16_t port) { return channel.Open("127.0.0.1", port) == 0; }
  int send(const PObject& message) { return stream.Send(channel, message); }
  // One message, keep-alive maps included.
  int receive(PObject& message) {
    message.clear();
    return stream.Recv(channel, message);
  }
  // Sends the request and reads up to the first message that is not a keep-alive map;
  // keep_alives counts those skipped.
  int request(const PObject& message, PObject& answer) {
    keep_alives = 0;
    if (send(message) < 0) return -1;
    for (;;) {
      if (receive(answer) < 0) return -1;
      const PObject& read = answer;
      if (read["type"].asString() != "keep_alive") return 0;
      ++keep_alives;
    }
  }
  PObject call(const std::string& action) {
    PObject message;
    message["action"] = action;
    PObject answer;
    if (request(message, answer) != 0) answer = "failed";
    return answer;
  }
  // encrypt_channel, then the TLS client handshake: 0, or where it failed (-1 exchange,
  // -2 refused, -3 handshake).
  int encrypt() {
    PObject message;
    message["action"] = "encrypt_channel";
    PObject answer;
    if (request(message, answer) != 0) return -1;
    if (static_cast<const PObject&>(answer).hasMember("error")) return -2;
    return channel.ConvertToSSLChannel(false) == 0 ? 0 : -3;
  }
  // Whether the server closed the connection: the next read ends without a message.
  bool closedByServer() {
    PObject message;
    return stream.Recv(channel, message) < 0;
  }

  Channel channel;
  PStream stream;
  int keep_alives = 0;
};

inline testserver::ActionRule rule(const std::string& json) {
  testserver::ActionRule out;
  testserver::Script script;
  std::string error;
  if (testserver::Script::fromText("{\"default\": " + json + "}", script, error)) out = script.default_rule;
  return out;
}

inline PObject action(const std::string& name) {
  PObject message;
  message["action"] = name;
  return message;
}

}  // namespace testserver_test
