// get_file streams a folder tree; done ids and completions are kept; the script's steps break
// the stream on cue. The client is written from the answer tables.
#include <gtest/gtest.h>

#include <lz4.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "testserver/core/test_server.h"
#include "tests/support/file_text.h"
#include "tests/testserver/testserver_test_support.h"
#include "tests/testserver/upload_objects.h"

using testserver::RestoreBackend;
using testserver::Script;
using testserver::TestServer;
using testserver_test::Client;
using testserver_test::pattern;
using testserver_test::text;

namespace {

// Shared by every request and by the running task that start() installs, so get_file finds its
// destination.
constexpr uint64_t kTaskId = 21;

// What a client makes of one "file" map.
struct Piece {
  uint64_t id = 0;
  std::string path;
  bool is_dir = false;
  uint64_t offset = 0;
  uint64_t length = 0;
  uint64_t size = 0;
  bool compressed = false;
  std::string bytes;  // after LZ4, or raw
  // Stays true for raw pieces. For compressed ones it is false when LZ4 fails or yields a byte
  // count other than the declared length.
  bool decoded = true;
};

// Copies the fields of one "file" map. Raw buffers are taken as they are, with a null data pointer
// read as empty, and compressed buffers are LZ4-decoded into exactly "length" bytes.
Piece readPiece(const PObject& file) {
  Piece piece;
  piece.id = file["id"].asInteger();
  piece.path = file["path"].asString();
  piece.is_dir = file["is_dir"].asBool();
  piece.offset = file["offset"].asInteger();
  piece.length = file["length"].asInteger();
  piece.size = file["size"].asInteger();
  piece.compressed = file["compression"].asBool();
  const PObject::buffer_type& buffer = file["buffer"].asBuffer();
  if (!piece.compressed) {
    piece.bytes.assign(buffer.data == nullptr ? "" : buffer.data, buffer.data_length);
    return piece;
  }
  // The declared length sizes the output buffer and is also the capacity given to LZ4. A piece
  // whose length field is wrong therefore cannot decode to a matching count.
  piece.bytes.assign(piece.length, '\0');
  const int n = LZ4_decompress_safe(buffer.data, piece.bytes.data(), static_cast<int>(buffer.data_length),
                                    static_cast<int>(piece.length));
  piece.decoded = n >= 0 && static_cast<uint64_t>(n) == piece.length;
  return piece;
}

struct Received {
  std::vector<Piece> pieces;
  PObject last;          // the answer without "has_more" true
  bool closed = false;   // the connection ended before it
};

// Without resume_path no "resume" map is sent. With it, the path and the byte progress ask the
// server to continue from that point in that file.
PObject getFile(const std::string* resume_path = nullptr, uint64_t progress = 0) {
  PObject request;
  request["action"] = "restore";
  request["subaction"] = "get_file";
  request["running_task_id"] = static_cast<unsigned long long>(kTaskId);
  request["token"] = "token-secret";
  if (resume_path != nullptr) {
    request["resume"]["path"] = *resume_path;
    request["resume"]["progress"] = static_cast<unsigned long long>(progress);
  }
  return request;
}

// Reads answers until one lacks a true has_more; every has_more answer adds exactly one piece.
Received download(uint16_t port, const PObject& request, bool tls = false) {
  Received got;
  Client client;
  StreamLimits limits = client.stream.GetLimits();
  // This lets a path with an embedded zero byte, as the scripted pieces case sends, arrive whole.
  limits.keep_bytes_after_zero_in = "path";  // every path as it was sent
  client.stream.SetLimits(limits);
  // A failed connect, TLS setup or send is reported as closed with no pieces.
  if (!client.connect(port) || (tls && client.encrypt() != 0) || client.send(request) != 0) {
    got.closed = true;
    return got;
  }
  for (;;) {
    PObject answer;
    // A failed receive is read as the server closing the connection, as a drop step does.
    if (client.receive(answer) < 0) {
      got.closed = true;
      return got;
    }
    const PObject& read = answer;
    if (!read["has_more"].asBool()) {
      got.last = answer;
      return got;
    }
    got.pieces.push_back(readPiece(read["file"]));
  }
}

class RestoreExchange : public ::testing::Test {
 protected:
  // root/ : "a dir/" { "inner/" { "big.bin" 2500 bytes }, "empty.txt" 0 bytes }, "z.txt" 10 bytes,
  // "é ü.txt" 5 bytes, and a link that is not served.
  void SetUp() override {
    m_root = m_dir.file("root");
    ASSERT_EQ(::mkdir(m_root.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((m_root + "/a dir").c_str(), 0700), 0);
    ASSERT_EQ(::mkdir((m_root + "/a dir/inner").c_str(), 0700), 0);
    // 1200 pattern bytes plus 1300 text bytes make big.bin 2500 bytes. With piece_size 1000 it
    // splits into pieces of 1000, 1000 and 500.
    m_big = pattern(1200, 1) + text(1300);
    ASSERT_TRUE(testsupport::writeFile(m_root + "/a dir/inner/big.bin", m_big));
    ASSERT_TRUE(testsupport::writeFile(m_root + "/a dir/empty.txt", ""));
    ASSERT_TRUE(testsupport::writeFile(m_root + "/z.txt", "0123456789"));
    ASSERT_TRUE(testsupport::writeFile(m_root + "/\xc3\xa9 \xc3\xbc.txt", "hello"));
    // The link is created so the streamed tree can be shown to leave it out; no expected piece
    // names it.
    ASSERT_EQ(::symlink("/etc/hostname", (m_root + "/link").c_str()), 0);
  }

  // extra is spliced in after the "restore" value, so it must start with a comma, for example an
  // "actions" map. The task installed after start() supplies the destination that prefixes every
  // expected path.
  void start(const std::string& restore_json, const std::string& extra = "") {
    Script script;
    std::string error;
    const std::string json = R"({"restore": )" + restore_json + extra + "}";
    ASSERT_TRUE(Script::fromText(json, script, error)) << error << "\n" << json;
    m_server.setScript(script);
    ASSERT_EQ(m_server.start(), 0) << m_server.lastError();
    PObject task;
    task["id"] = static_cast<unsigned long long>(kTaskId);
    task["type"] = 1;
    task["status"] = 1;
    task["file_restore_task"]["destination"] = "D:\\restored";
    PObject list;
    list.asArray().push_back(task);
    m_server.eventLoop().setRunningTaskList(list);
  }

  // piece_size is fixed at 1000, and more must begin with a comma to extend the object.
  std::string restoreJson(const std::string& more = "") const {
    return R"({"root": ")" + m_root + R"(", "piece_size": 1000)" + more + "}";
  }

  tls_test::TempDir m_dir;
  std::string m_root;
  std::string m_big;
  TestServer m_server;
};

TEST_F(RestoreExchange, TreeIsStreamedFoldersFirstInPiecesOfTheSetSize) {
  start(restoreJson(R"(, "compression": "alternate")"));
  const Received got = download(m_server.port(), getFile());
  ASSERT_FALSE(got.closed);
  EXPECT_EQ(got.last["has_more"].asInteger(), 0u);
  EXPECT_FALSE(got.last.hasMember("error"));

  // A folder is listed before its contents, and the entries of one folder come in byte order of
  // name. Each file or folder gets the next id, and every piece of one file repeats it. With
  // "alternate", file pieces take turns starting with compressed, counted across files, while
  // folders are never compressed: empty.txt on, big.bin off, on, off, z.txt on, and the last file
  // off.
  struct Expected {
    uint64_t id;
    const char* path;
    bool is_dir;
    uint64_t offset, length, size;
    bool compressed;
  } const expected[] = {
      {1, "D:\\restored\\a dir", true, 0, 0, 0, false},
      {2, "D:\\restored\\a dir\\empty.txt", false, 0, 0, 0, true},
      {3, "D:\\restored\\a dir\\inner", true, 0, 0, 0, false},
      {4, "D:\\restored\\a dir\\inner\\big.bin", false, 0, 1000, 2500, false},
      {4, "D:\\restored\\a dir\\inner\\big.bin", false, 1000, 1000, 2500, true},
      {4, "D:\\restored\\a dir\\inner\\big.bin", false, 2000, 500, 2500, false},
      {5, "D:\\restored\\z.txt", false, 0, 10, 10, true},
      {6, "D:\\restored\\\xc3\xa9 \xc3\xbc.txt", false, 0, 5, 5, false},
  };
  ASSERT_EQ(got.pieces.size(), std::size(expected));
  std::string big;
  for (size_t i = 0; i < got.pieces.size(); ++i) {
    SCOPED_TRACE(i);
    const Piece& p = got.pieces[i];
    EXPECT_EQ(p.id, expected[i].id);
    EXPECT_EQ(p.path, expected[i].path);
    EXPECT_EQ(p.is_dir, expected[i].is_dir);
    EXPECT_EQ(p.offset, expected[i].offset);
    EXPECT_EQ(p.length, expected[i].length);
    EXPECT_EQ(p.size, expected[i].size);
    EXPECT_EQ(p.compressed, expected[i].compressed);
    EXPECT_TRUE(p.decoded);
    EXPECT_EQ(p.bytes.size(), p.length);
    // Joining the id 4 pieces in order must rebuild big.bin byte for byte.
    if (p.id == 4) big += p.bytes;
  }
  EXPECT_EQ(big, m_big);
  EXPECT_EQ(got.pieces[6].bytes, "0123456789");
  const auto downloads = m_server.restores().downloads();
  ASSERT_EQ(downloads.size(), 1u);
  // The server counts folder entries as pieces too, so the total is 8.
  EXPECT_EQ(downloads[0].pieces, 8u);
  EXPECT_TRUE(downloads[0].finished);
  EXPECT_FALSE(downloads[0].resumed);
}

TEST_F(RestoreExchange, ScriptTargetAndSlashSeparatorsAndRawPieces) {
  // "target" replaces the task's destination, "separator" "/" joins path parts, and "raw" turns
  // compression off for every piece.
  start(restoreJson(R"(, "target": "C:/out", "separator": "/", "compression": "raw")"));
  const Received got = download(m_server.port(), getFile());
  ASSERT_EQ(got.pieces.size(), 8u);
  EXPECT_EQ(got.pieces[3].path, "C:/out/a dir/inner/big.bin");
  for (const Piece& p : got.pieces) EXPECT_FALSE(p.compressed);
}

// A drop after two pieces of big.bin; the resumed request names the file and its progress.
TEST_F(RestoreExchange, DropThenResumeGoesOnFromTheProgress) {
  // Pieces 1 to 5 are the two folders, empty.txt and big.bin's first two pieces. The drop comes
  // after the piece ending at byte 2000.
  start(restoreJson(R"(, "steps": [{"after_pieces": 5, "drop": true}])"));
  Received got = download(m_server.port(), getFile());
  EXPECT_TRUE(got.closed);
  ASSERT_EQ(got.pieces.size(), 5u);
  // The path exactly as sent is reused as the resume path.
  const std::string path = got.pieces[4].path;
  // The client can see the close before the server marks the download ended, so the flag is polled
  // for up to 10 seconds.
  ASSERT_TRUE(m_server.restores().waitUntil([&] { return m_server.restores().downloads()[0].ended; },
                                            std::chrono::seconds(10)));
  EXPECT_TRUE(m_server.restores().downloads()[0].dropped);

  // Progress 2000 is the big.bin bytes already received in two 1000-byte pieces.
  got = download(m_server.port(), getFile(&path, 2000));
  ASSERT_FALSE(got.closed);
  // Three pieces remain: big.bin from byte 2000 (its last 500 bytes), then z.txt with id 5 and the
  // last file. Folders and earlier files are not sent again.
  ASSERT_EQ(got.pieces.size(), 3u);
  EXPECT_EQ(got.pieces[0].path, path);
  EXPECT_EQ(got.pieces[0].offset, 2000u);
  EXPECT_EQ(got.pieces[0].bytes, m_big.substr(2000));
  EXPECT_EQ(got.pieces[1].id, 5u);
  const auto downloads = m_server.restores().downloads();
  ASSERT_EQ(downloads.size(), 2u);
  EXPECT_TRUE(downloads[1].resumed);
  EXPECT_EQ(downloads[1].resume_path, path);
  EXPECT_EQ(downloads[1].resume_progress, 2000u);
  // A resume point the tree does not have starts from the beginning.
  const std::string unknown = "D:\\restored\\gone.bin";
  EXPECT_EQ(download(m_server.port(), getFile(&unknown, 5)).pieces.size(), 8u);
}

// Each case uses a fresh server with no running task installed, so paths carry no destination
// prefix. Piece counts follow the step: end at 0 sends none, error after 2 keeps 2, bad_length
// still sends all 8, and each injected piece adds one (9 and 10).
TEST_F(RestoreExchange, StepsBreakTheStreamOnCue) {
  struct Case {
    const char* name;
    const char* steps;
    size_t pieces;
    bool closed;
  } const cases[] = {
      {"has_more false at once", R"([{"after_pieces": 0, "end": true}])", 0, false},
      {"an error answer", R"([{"after_pieces": 2, "error": {"code": 7, "reason": "broken"}}])", 2, false},
      {"a piece of another length", R"([{"after_pieces": 3, "bad_length": true}])", 8, false},
      {"a continuing piece of another path", R"([{"after_pieces": 1, "foreign_piece": true}])", 9, false},
      {"scripted pieces", R"([{"after_pieces": 2, "pieces": [
           {"id": 40, "path": "C:\\x\u0000y", "offset": 3, "size": 2, "data": "abc"},
           {"id": 41, "path": "C:\\d\\", "is_dir": true, "length": 9}]}])", 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestServer server;
    Script script;
    std::string error;
    ASSERT_TRUE(Script::fromText(R"({"restore": )" + restoreJson(std::string(R"(, "steps": )") + c.steps) + "}",
                                 script, error))
        << error;
    server.setScript(script);
    ASSERT_EQ(server.start(), 0);
    const Received got = download(server.port(), getFile());
    EXPECT_EQ(got.pieces.size(), c.pieces);
    EXPECT_EQ(got.closed, c.closed);
    if (std::string(c.name) == "an error answer") {
      EXPECT_EQ(got.last["error"]["code"].asInteger(), 7u);
      // The error answer replaces the final has_more answer rather than adding to it.
      EXPECT_FALSE(got.last.hasMember("has_more"));
    }
    if (std::string(c.name) == "a piece of another length") {
      // Piece 3 is big.bin's first piece, now claiming 1001 bytes, so decoding in readPiece cannot
      // produce a matching count.
      EXPECT_EQ(got.pieces[3].length, 1001u);
      EXPECT_TRUE(got.pieces[3].compressed);
      EXPECT_FALSE(got.pieces[3].decoded);
    }
    if (std::string(c.name) == "scripted pieces") {
      // Sent as they stand: a zero byte in the path, numbers that do not add up.
      EXPECT_EQ(got.pieces[2].path, std::string("C:\\x") + '\0' + "y");
      EXPECT_EQ(got.pieces[2].id, 40u);
      EXPECT_EQ(got.pieces[2].offset, 3u);
      // Length 3 comes from the "abc" data, while offset and size stay as the script gave them.
      EXPECT_EQ(got.pieces[2].length, 3u);
      EXPECT_EQ(got.pieces[2].size, 2u);
      EXPECT_EQ(got.pieces[2].bytes, "abc");
      EXPECT_FALSE(got.pieces[2].compressed);
      EXPECT_TRUE(got.pieces[3].is_dir);
      EXPECT_EQ(got.pieces[3].length, 9u);
    }
    if (std::string(c.name) == "a continuing piece of another path") {
      EXPECT_EQ(got.pieces[1].path, "foreign-piece.bin");  // no target: the task is not listed
      EXPECT_EQ(got.pieces[1].offset, 1u);
      EXPECT_EQ(got.pieces[1].id, 7u);
    }
  }
}

TEST_F(RestoreExchange, SilenceHoldsTheNextAnswerAndStatusStepsChangeTheTask) {
  // The first step holds the answer after piece 1 for 300 ms, so the whole download takes at least
  // that long. The second step, after piece 2, rewrites the running task's status and error_code
  // but still lets all 8 pieces through.
  start(restoreJson(R"(, "steps": [{"after_pieces": 1, "silence_ms": 300},
                                   {"after_pieces": 2, "status": 5, "error_code": 1204}])"),
        R"(, "actions": {"restore/get_file": {"alive": 30}})");
  const auto begin = std::chrono::steady_clock::now();
  const Received got = download(m_server.port(), getFile());
  EXPECT_GE(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(300));
  EXPECT_EQ(got.pieces.size(), 8u);
  EXPECT_EQ(got.last["alive"].asInteger(), 30u);  // the rule is laid over the last answer
  const PObject task = m_server.eventLoop().runningTask(kTaskId);
  EXPECT_EQ(task["status"].asInteger(), 5u);
  EXPECT_EQ(task["file_restore_task"]["error_code"].asInteger(), 1204u);
}

TEST_F(RestoreExchange, DoneIdsAndCompletionAreKept) {
  // The rule drops the connection on the first update_done_ids request only. Sending the same
  // report again then succeeds, and only that second report is recorded.
  start(restoreJson(), R"(, "actions": {"restore/update_done_ids": {"times": 1, "drop": true}})");
  PObject report;
  report["action"] = "restore";
  report["subaction"] = "update_done_ids";
  report["running_task_id"] = static_cast<unsigned long long>(kTaskId);
  for (uint64_t id : {2, 4, 5}) {
    PObject entry;
    entry["id"] = static_cast<unsigned long long>(id);
    // Only id 4 reports an error, which is why the kept pairs of id and error are {2,0}, {4,1},
    // {5,0}.
    entry["error"] = id == 4 ? 1 : 0;
    report["done_ids"].asArray().push_back(entry);
  }
  Client first;
  ASSERT_TRUE(first.connect(m_server.port()));
  PObject answer;
  EXPECT_NE(first.request(report, answer), 0);  // the first report is dropped
  Client second;
  ASSERT_TRUE(second.connect(m_server.port()));
  ASSERT_EQ(second.request(report, answer), 0);
  const auto reports = m_server.restores().doneIdReports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].running_task_id, kTaskId);
  EXPECT_EQ(reports[0].done_ids, (std::vector<std::pair<uint64_t, uint64_t>>{{2, 0}, {4, 1}, {5, 0}}));

  PObject done;
  done["action"] = "restore";
  done["subaction"] = "check_complete";
  done["running_task_id"] = static_cast<unsigned long long>(kTaskId);
  // check_complete records a completion carrying the given status and takes the task off the
  // running list.
  done["status"] = "complete";
  Client third;
  ASSERT_TRUE(third.connect(m_server.port()));
  ASSERT_EQ(third.request(done, answer), 0);
  const auto completions = m_server.eventLoop().completions();
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].action, "restore");
  EXPECT_EQ(completions[0].status, "complete");
  EXPECT_TRUE(m_server.eventLoop().runningTask(kTaskId).isNull());
}

TEST(RestoreScript, BadRestoreKeysAreRefused) {
  // Refused inputs: "restore" that is not a map, piece_size 0 and 16777217, an unknown
  // compression, a ":" separator, a step without after_pieces, a step with both drop and end,
  // error_code without status, and an unknown key.
  const char* cases[] = {
      R"({"restore": 1})",
      R"({"restore": {"piece_size": 0}})",
      R"({"restore": {"piece_size": 16777217}})",
      R"({"restore": {"compression": "zip"}})",
      R"({"restore": {"separator": ":"}})",
      R"({"restore": {"steps": [{"drop": true}]}})",
      R"({"restore": {"steps": [{"after_pieces": 1, "drop": true, "end": true}]}})",
      R"({"restore": {"steps": [{"after_pieces": 1, "error_code": 3}]}})",
      R"({"restore": {"other": 1}})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Script script;
    std::string error;
    EXPECT_FALSE(Script::fromText(text, script, error));
  }
}

}  // namespace
