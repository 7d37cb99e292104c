// The deadline of an answer that carries file data: counted on the files' bytes together.
#include "warden/connection/download_deadline_port.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "common/base/error_code.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_dir.h"
#include "tests/warden/connection/connection_test_support.h"
#include "warden/connection/protocol_client.h"

namespace {

using conn_test::Certificates;
using conn_test::LogCapture;
using conn_test::settingsFor;

constexpr uint64_t kPace = DownloadDeadlinePort::kSlowestBytesPerSecond;

TEST(DownloadDeadlineSeconds, FollowTheBytesAtTheSlowestPaceUpToTheLongest) {
  struct Case {
    const char* name;
    uint64_t bytes;
    uint64_t seconds;
  } cases[] = {
      {"nothing", 0, 0},
      {"one byte", 1, 1},
      {"one second's worth", kPace, 1},
      {"a byte more", kPace + 1, 2},
      {"the longest", kPace * DownloadDeadlinePort::kLongestFileSeconds, DownloadDeadlinePort::kLongestFileSeconds},
      {"past the longest", kPace * DownloadDeadlinePort::kLongestFileSeconds + 1,
       DownloadDeadlinePort::kLongestFileSeconds},
      {"the most bytes", std::numeric_limits<uint64_t>::max(), DownloadDeadlinePort::kLongestFileSeconds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.seconds, DownloadDeadlinePort::fileSeconds(c.bytes));
  }
}

// Many small file regions in one dripped answer: the deadline is the time-out and the second their
// bytes take together, not a second for each region.
TEST(DownloadDeadlinePortExchange, ManySmallRegionsAddTheTimeOfTheirBytes) {
  LogCapture log;
  ASSERT_TRUE(log.ok());
  std::unique_ptr<testserver::TestServer> server = conn_test::startServer(Certificates::get().server);
  ASSERT_NE(server, nullptr);
  testsupport::TempDir dir;
  constexpr int kRegions = 80;
  constexpr uint64_t kRegionBytes = 16;
  PObject::binary_type region;
  region.path = dir.file("served.bin");
  region.length = kRegionBytes;
  ASSERT_TRUE(testsupport::writeFile(region.path, std::string(kRegionBytes, 'r')));
  PObject carried;
  for (int i = 0; i < kRegions; ++i) carried["file"]["data" + std::to_string(i)] = region;
  testserver::ActionRule download;
  download.answer = carried;
  download.alive = PObject(30);
  // Each region comes well within a second, the whole answer in many.
  download.drip_ms = 5;
  server->setAction("ping", download);

  PStream stream;
  stream.SetDefaultRecvLocation(dir.file("received-"));
  Connection conn(settingsFor(server->port()), ProxySetting(), TunnelSetting(), true, 10, std::string());
  PObject request;
  request["action"] = "ping";
  PObject answer;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ProtocolClient(&stream, conn).request(request, answer, 1, false), ERR_IO);
  // The time-out and a second for the bytes, then at most one 3 s slice, with room for a loaded
  // machine; a second for each region would have let the whole answer come.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(12));
  EXPECT_EQ(log.count("The answer did not arrive whole within its deadline"), 1u);
}

}  // namespace
