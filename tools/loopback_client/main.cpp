// loopback_client: sends one request to the running service, as the desktop program does, and
// prints the answer as JSON.
//
//   loopback_client [--port PORT] [--timeout SECONDS] [REQUEST]
//
// REQUEST is a JSON object such as '{"action": "get_status", "log_id": 0}'; without it the
// request is read from standard input. Without --port the port comes from the service's
// shared-memory block (HARBRIX_SHM_NAME names it when set). Exit status: 0 an answer was
// printed (a null answer prints "null"), 1 no answer, 2 wrong usage.
#include <json/json.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "common/ipc/ipc_sender.h"
#include "common/json/json_reader.h"
#include "common/json/pobject_json.h"
#include "platform/shm/share_memory.h"

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;
constexpr uint32_t kDefaultTimeoutSeconds = 30;
constexpr long kMaxPort = 65535;
constexpr long kMaxTimeoutSeconds = 86400;
// A request typed or piped in is small; more is a mistake.
constexpr size_t kMaxRequestText = 1 << 20;
constexpr size_t kReadChunk = 4096;

int usage() {
  std::fprintf(stderr, "usage: loopback_client [--port PORT] [--timeout SECONDS] [REQUEST_JSON]\n");
  return kUsage;
}

int fail(const std::string& message) {
  std::fprintf(stderr, "loopback_client: %s\n", message.c_str());
  return kFailed;
}

// A whole decimal number in [1, max]; false otherwise.
bool parseNumber(const char* text, long max, long* out) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno != 0 || end == text || *end != '\0' || value < 1 || value > max) return false;
  *out = value;
  return true;
}

bool readStdin(std::string* text) {
  char chunk[kReadChunk];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof(chunk), stdin)) > 0) {
    if (text->size() + got > kMaxRequestText) return false;
    text->append(chunk, got);
  }
  return std::ferror(stdin) == 0;
}

int publishedPort(long* port) {
  ShareMemory block;
  if (block.Connect() != 0) return -1;
  uint32_t value = 0;
  const int rc = block.ReadPort(&value);
  block.Close();
  if (rc != 0 || value == 0 || value > kMaxPort) return -1;
  *port = static_cast<long>(value);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  long port = 0;
  long timeout = kDefaultTimeoutSeconds;
  std::string request_text;
  bool have_request = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      if (!parseNumber(argv[++i], kMaxPort, &port)) return usage();
    } else if (std::strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
      if (!parseNumber(argv[++i], kMaxTimeoutSeconds, &timeout)) return usage();
    } else if (!have_request && argv[i][0] != '-') {
      request_text = argv[i];
      have_request = true;
    } else {
      return usage();
    }
  }
  if (!have_request && !readStdin(&request_text)) return fail("cannot read the request");

  Json::Value json;
  std::string errors;
  json_reader::Options options;
  options.max_depth = static_cast<int>(pobject_json::kMaxDepth) + 1;
  if (!json_reader::parse(request_text, options, &json, &errors)) return fail("not JSON: " + errors);
  PObject request;
  std::string error;
  if (!pobject_json::toPObject(json, request, error)) return fail(error);

  if (port == 0 && publishedPort(&port) != 0) {
    return fail("no service port published in shared memory '" +
                ShareMemory::GetInstance().MappedName() + "'");
  }

  IPCSender sender;
  sender.setTimeout(static_cast<uint32_t>(timeout));
  if (sender.connect(static_cast<int>(port)) != 0) {
    return fail("cannot connect to 127.0.0.1:" + std::to_string(port));
  }
  PObject response;
  if (sender.send(request, true, response) != 0) return fail("no answer");

  Json::StreamWriterBuilder writer;
  writer["indentation"] = "  ";
  std::cout << Json::writeString(writer, pobject_json::toJson(response)) << std::endl;
  return kOk;
}
