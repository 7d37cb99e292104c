// The request log: memory records and JSON lines with secrets masked.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "testserver/core/pobject_json.h"
#include "testserver/core/request_log.h"
#include "testserver/core/test_server.h"
#include "tests/testserver/testserver_test_support.h"

using testserver_test::Client;

namespace {

// Parses each line on its own, as a JSON-lines file needs. A line that fails to parse is still
// pushed after the expectation records it, so positions in the result keep matching line numbers.
std::vector<Json::Value> readLines(const std::string& path) {
  std::vector<Json::Value> lines;
  std::ifstream in(path);
  std::string line;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  while (std::getline(in, line)) {
    Json::Value value;
    std::string errors;
    EXPECT_TRUE(reader->parse(line.data(), line.data() + line.size(), &value, &errors)) << line;
    lines.push_back(value);
  }
  return lines;
}

// Secrets sit at the top level, one map deep and inside an array element, next to a username that
// must stay readable. This checks that masking reaches every depth without touching ordinary
// fields.
PObject secretRequest() {
  PObject request;
  request["action"] = "auth";
  request["username"] = "alice";
  request["password"] = "hunter2";
  request["token"] = "tok-123";
  request["nested"]["otp"] = "654321";
  request["nested"]["proxy_password"] = "proxy-secret";
  PObject item;
  item["password"] = "in-array";
  request["list"].asArray().push_back(item);
  return request;
}

TEST(RequestLog, LinesMaskSecretsAtAnyDepth) {
  tls_test::TempDir dir;
  const std::string path = dir.file("requests.jsonl");
  testserver::TestServer::Options options;
  options.request_log_file = path;
  testserver::TestServer server(options);
  server.setAction("auth", testserver_test::rule(R"({"alive": 30})"));
  // Wall-clock milliseconds since the epoch, the scale the log's time_ms values are compared on.
  const auto epochMilliseconds = [] {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
  };
  // Taken before start() so the first record's time_ms has a lower bound.
  const uint64_t before = epochMilliseconds();
  ASSERT_EQ(server.start(), 0) << server.lastError();
  Client client;
  ASSERT_TRUE(client.connect(server.port()));
  PObject answer;
  ASSERT_EQ(client.request(secretRequest(), answer), 0);
  ASSERT_EQ(client.request(testserver_test::action("heart_beat"), answer), 0);
  server.stop();

  std::ifstream raw(path);
  const std::string text((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
  // Searching the raw file text, not only the parsed fields, fails the test if a secret shows up
  // anywhere in any line.
  for (const char* secret : {"hunter2", "tok-123", "654321", "proxy-secret", "in-array"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  const std::vector<Json::Value> lines = readLines(path);
  ASSERT_EQ(lines.size(), 2u);
  const Json::Value& first = lines[0];
  EXPECT_EQ(first["seq"].asUInt64(), 1u);
  EXPECT_EQ(first["connection"].asUInt64(), 1u);
  EXPECT_FALSE(first["tls"].asBool());
  EXPECT_EQ(first["action"].asString(), "auth");
  EXPECT_EQ(first["request"]["username"].asString(), "alice");
  // The mask is not one fixed string: the nested otp comes back as six stars, while the other
  // secrets here come back as eight.
  EXPECT_EQ(first["request"]["password"].asString(), "********");
  EXPECT_EQ(first["request"]["token"].asString(), "********");
  EXPECT_EQ(first["request"]["nested"]["otp"].asString(), "******");
  EXPECT_EQ(first["request"]["nested"]["proxy_password"].asString(), "********");
  EXPECT_EQ(first["request"]["list"][0]["password"].asString(), "********");
  EXPECT_EQ(lines[1]["action"].asString(), "heart_beat");
  EXPECT_EQ(lines[1]["seq"].asUInt64(), 2u);
  // Receive times, in order, within the exchange.
  EXPECT_GE(first["time_ms"].asUInt64(), before);
  EXPECT_GE(lines[1]["time_ms"].asUInt64(), first["time_ms"].asUInt64());
  EXPECT_LE(lines[1]["time_ms"].asUInt64(), epochMilliseconds());

  // Owner read and write only; any group or other permission bit makes the mode differ from 0600.
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // In memory the request stays whole, so tests can check what the client really sent.
  const auto records = server.requests();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].request["password"].asString(), "hunter2");
}

// Bulk values are logged as a summary rather than their contents: a buffer becomes its byte count
// and a file region becomes its path and length.
TEST(RequestLog, BulkValuesAreSummarised) {
  PObject request;
  request["action"] = "upload";
  PObject::buffer_type bytes;
  ASSERT_EQ(bytes.assign("abcdef", 6), 0);
  request["chunk"] = bytes;
  PObject::binary_type region;
  region.path = "/tmp/x";
  region.offset = 4;
  region.length = 9;
  request["file"] = region;

  const Json::Value json = testserver::pobjectToLogJson(request);
  EXPECT_EQ(json["chunk"]["bytes"].asUInt(), 6u);
  EXPECT_EQ(json["file"]["file"].asString(), "/tmp/x");
  EXPECT_EQ(json["file"]["length"].asUInt64(), 9u);

  testserver::RequestLog log;
  // Unlike secrets, which stay whole in memory, bulk values are summarised in the in-memory record
  // too, so "chunk" reads back as a map with "bytes" 6.
  log.add(1, false, request);
  const auto records = log.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].request["chunk"]["bytes"].asInteger(), 6u);
}

TEST(RequestLog, LinesStayValidJsonForAnyBytes) {
  PObject request;
  // The action holds an invalid UTF-8 byte, a control byte, a quote and a newline, seven bytes in
  // all. The text field holds valid UTF-8 that must survive unchanged.
  request["action"] = std::string("odd\xff\x01\"\n", 7);
  request["text"] = "gr\xc3\xbc\xc3\x9f";
  const std::string line = testserver::jsonLine(testserver::pobjectToLogJson(request));
  // With no raw newline, one record can never split into two lines of the log file.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value parsed;
  std::string errors;
  ASSERT_TRUE(reader->parse(line.data(), line.data() + line.size(), &parsed, &errors)) << line;
  EXPECT_EQ(parsed["text"].asString(), "gr\xc3\xbc\xc3\x9f");
}

TEST(RequestLog, MemoryKeepsOnlyTheNewestRecords) {
  testserver::RequestLog log;
  // Adds five more records than memory keeps. Seqs start at 1, so records 1 to 5 are dropped and
  // the oldest kept record has seq 6.
  for (size_t i = 0; i < testserver::RequestLog::kMaxRecords + 5; ++i) log.add(1, false, testserver_test::action("x"));
  const auto records = log.records();
  ASSERT_EQ(records.size(), testserver::RequestLog::kMaxRecords);
  EXPECT_EQ(records.front().seq, 6u);
  EXPECT_EQ(log.total(), testserver::RequestLog::kMaxRecords + 5);
  log.clear();
  EXPECT_TRUE(log.records().empty());
  // total() counts every add() ever made and is not reset by clear().
  EXPECT_EQ(log.total(), testserver::RequestLog::kMaxRecords + 5);
}

TEST(RequestLog, DeepValuesAreCutOffInTheLog) {
  PObject deep;
  PObject* cursor = &deep;
  // Each operator[] creates the next level, so the string ends up kMaxJsonDepth + 10 maps down
  // under key "a". That is past the depth the log writes, which emits "..." there instead.
  for (unsigned i = 0; i < testserver::kMaxJsonDepth + 10; ++i) cursor = &(*cursor)["a"];
  *cursor = "bottom";
  const std::string line = testserver::jsonLine(testserver::pobjectToLogJson(deep));
  EXPECT_EQ(line.find("bottom"), std::string::npos);
  EXPECT_NE(line.find("..."), std::string::npos);
}

TEST(RequestLog, UnwritableFileFailsStart) {
  tls_test::TempDir dir;
  testserver::TestServer::Options options;
  // The "missing" directory is never created, so opening the log file fails. start() must then
  // return non-zero with an error that names the path.
  options.request_log_file = dir.file("missing/requests.jsonl");
  testserver::TestServer server(options);
  EXPECT_NE(server.start(), 0);
  EXPECT_NE(server.lastError().find("missing"), std::string::npos);
}

}  // namespace
