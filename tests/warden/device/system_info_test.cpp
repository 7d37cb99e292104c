/*
 * Tests the system-information helpers: the memory unit conversion, processor count and host name
 * against the system's own calls, os-release parsing and reading, and the product UUID search.
 * SystemRootTest makes a temporary folder stand for the root through SetSystemFileRoot and clears
 * the product-UUID variable. With that in place, put() lays out just the files a case needs, and
 * TearDown restores the real root and the environment.
 */
#include "platform/sysinfo/system_info.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sysinfo/os_release.h"
#include "platform/sysinfo/product_uuid.h"

namespace {

// A folder that stands for "/" while a test runs.
class SystemRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "harbrix-sysinfo-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/etc");
    platform::SetSystemFileRoot(root_);
    ::unsetenv(platform::kProductUuidVariable);
  }
  void TearDown() override {
    platform::SetSystemFileRoot("");
    ::unsetenv(platform::kProductUuidVariable);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Creates missing parent folders and writes in binary mode, so the file holds exactly the given
  // bytes.
  void put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(root_ + path).parent_path());
    std::ofstream(root_ + path, std::ios::binary) << text;
  }

  std::string root_;
};

TEST(SystemInfo, MemoryIsCountedInWholeMebibytes) {
  // 16 GiB is 16384 MiB and 3<<29 bytes is 1.5 GiB, or 1536 MiB. One byte short of 1 MiB rounds
  // down to 0.
  EXPECT_EQ(16384u, platform::BytesToMebibytes(16ull << 30));
  EXPECT_EQ(1536u, platform::BytesToMebibytes(3ull << 29));
  EXPECT_EQ(0u, platform::BytesToMebibytes((1u << 20) - 1));
  // Totals too large for 32 bits are clamped to UINT32_MAX rather than wrapped.
  EXPECT_EQ(UINT32_MAX, platform::BytesToMebibytes(UINT64_MAX));
  uint64_t bytes = 0;
  ASSERT_EQ(0, platform::TotalMemoryBytes(&bytes));
  EXPECT_GT(bytes, 0u);
}

TEST(SystemInfo, ProcessorsAndComputerNameAreTheSystemsOwn) {
  // The expected count is the number of processors online, not the number configured.
  EXPECT_EQ(static_cast<uint32_t>(::sysconf(_SC_NPROCESSORS_ONLN)), platform::ProcessorCount());
  char name[HOST_NAME_MAX + 1] = {};
  // The buffer is zeroed and one byte larger than the length passed, so the name is always
  // terminated.
  ASSERT_EQ(0, ::gethostname(name, HOST_NAME_MAX));
  EXPECT_EQ(std::string(name), platform::ComputerName());
}

// Comments are skipped and leading blanks trimmed. Double quotes honour backslash escapes of
// quote, backslash and dollar; single quotes are literal. Lines with an unclosed quote, a key
// containing a space, or an empty key are dropped.
TEST(OsRelease, ValuesAreUnquotedAsTheShellWould) {
  auto values = platform::ParseOsRelease(
      "# comment\n"
      "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
      "NAME='Debian GNU/Linux'\n"
      "VERSION_ID=12\n"
      "ESCAPED=\"say \\\"hi\\\" \\\\ \\$HOME\"\n"
      "OPEN=\"never closed\n"
      "bad key=1\n"
      "=novalue\n"
      "  INDENTED=yes\n");
  EXPECT_EQ("Debian GNU/Linux 12 (bookworm)", values["PRETTY_NAME"]);
  EXPECT_EQ("Debian GNU/Linux", values["NAME"]);
  EXPECT_EQ("12", values["VERSION_ID"]);
  EXPECT_EQ("say \"hi\" \\ $HOME", values["ESCAPED"]);
  EXPECT_EQ("yes", values["INDENTED"]);
  EXPECT_EQ(0u, values.count("OPEN"));
  EXPECT_EQ(0u, values.count("bad key"));
}

TEST_F(SystemRootTest, OsNameVersionAndEditionComeFromOsRelease) {
  struct Case {
    const char* text;
    const char* name;
    unsigned major, minor;
    bool server;
  };
  // Without PRETTY_NAME the name comes from NAME, and with neither it is "Linux". "22.04" gives
  // major 22 and minor 4, and VARIANT_ID=server marks a server. A version too large to hold gives
  // 0 and 0.
  const Case cases[] = {
      {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=Debian\nVERSION_ID=\"12\"\n",
       "Debian GNU/Linux 12 (bookworm)", 12, 0, false},
      {"NAME=\"Ubuntu\"\nVERSION_ID=\"22.04\"\n", "Ubuntu", 22, 4, false},
      {"PRETTY_NAME=\"Fedora Linux 39 (Server Edition)\"\nVERSION_ID=39\nVARIANT_ID=server\n",
       "Fedora Linux 39 (Server Edition)", 39, 0, true},
      {"VERSION_ID=99999999999999999999\n", "Linux", 0, 0, false},
      {"", "Linux", 0, 0, false},
  };
  for (const Case& c : cases) {
    put("/etc/os-release", c.text);
    platform::OsRelease release = platform::ReadOsRelease();
    EXPECT_EQ(c.name, release.name) << c.text;
    EXPECT_EQ(c.major, release.major) << c.text;
    EXPECT_EQ(c.minor, release.minor) << c.text;
    EXPECT_EQ(c.server, release.server) << c.text;
  }
  // With /etc/os-release gone, the reader falls back to /usr/lib/os-release.
  std::filesystem::remove(root_ + "/etc/os-release");
  put("/usr/lib/os-release", "PRETTY_NAME=\"From usr lib\"\n");
  EXPECT_EQ("From usr lib", platform::ReadOsRelease().name);
}

TEST(ProductUuid, MachineIdIsWrittenAsAnUpperCaseUuid) {
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4",
            platform::FormatMachineId("3d1219c7c4c5404aaa1f6d2a48adfda4"));
  // Refused: empty, 31 digits, 33 digits, a non-hex digit, and a form that already has dashes but
  // is too short.
  for (const char* bad : {"", "3d1219c7c4c5404aaa1f6d2a48adfda", "3d1219c7c4c5404aaa1f6d2a48adfda4a",
                          "3d1219c7c4c5404aaa1f6d2a48adfdag", "3d1219c7-c4c5-404a-aa1f-6d2a48adfd"}) {
    EXPECT_EQ("", platform::FormatMachineId(bad)) << bad;
  }
  EXPECT_EQ("4C4C4544-0042-3510-8052-B4C04F4E4C32",
            platform::NormalizeUuid("4c4c4544-0042-3510-8052-b4c04f4e4c32"));
  // The all-zero and all-F placeholders, a short last group, a wrong separator, a trailing dash
  // and free text all come back empty.
  for (const char* bad : {"00000000-0000-0000-0000-000000000000", "ffffffff-ffff-ffff-ffff-ffffffffffff",
                          "4c4c4544-0042-3510-8052-b4c04f4e4c3", "4c4c4544x0042-3510-8052-b4c04f4e4c32",
                          "4c4c4544-0042-3510-8052-b4c04f4e4c32-", "Not Settable"}) {
    EXPECT_EQ("", platform::NormalizeUuid(bad)) << bad;
  }
}

// Search order: the environment variable, then the firmware file unless it holds a placeholder,
// then /etc/machine-id.
TEST_F(SystemRootTest, ProductUuidFromFirmwareElseMachineId) {
  std::string uuid;
  EXPECT_EQ(-ENOENT, platform::ProductUuid(&uuid));  // neither file

  put("/etc/machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4\n");
  ASSERT_EQ(0, platform::ProductUuid(&uuid));  // no /sys/class/dmi at all
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4", uuid);

  // The all-zero firmware value is passed over and the machine id is used.
  put("/sys/class/dmi/id/product_uuid", "00000000-0000-0000-0000-000000000000\n");
  ASSERT_EQ(0, platform::ProductUuid(&uuid));  // placeholder firmware value
  EXPECT_EQ("3D1219C7-C4C5-404A-AA1F-6D2A48ADFDA4", uuid);

  put("/sys/class/dmi/id/product_uuid", "4c4c4544-0042-3510-8052-b4c04f4e4c32\n");
  ASSERT_EQ(0, platform::ProductUuid(&uuid));
  EXPECT_EQ("4C4C4544-0042-3510-8052-B4C04F4E4C32", uuid);

  ::setenv(platform::kProductUuidVariable, " 11111111-2222-3333-4444-555555555555 ", 1);
  ASSERT_EQ(0, platform::ProductUuid(&uuid));
  EXPECT_EQ("11111111-2222-3333-4444-555555555555", uuid);
  ::setenv(platform::kProductUuidVariable, "aaaaaaaa-bbbb-cccc-dddd-eeeeeeeeeeee", 1);
  ASSERT_EQ(0, platform::ProductUuid(&uuid));
  EXPECT_EQ("AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE", uuid) << "in the form the identity is kept in";
  ::setenv(platform::kProductUuidVariable, "  ", 1);  // blank: not given
  ASSERT_EQ(0, platform::ProductUuid(&uuid));
  EXPECT_EQ("4C4C4544-0042-3510-8052-B4C04F4E4C32", uuid);
  // It stands for the machine's own, which is kept as the identity: it must be a UUID.
  ::setenv(platform::kProductUuidVariable, "not-a-uuid", 1);
  uuid = "unchanged";
  platform::ProductUuidSearch search;
  // A value that is set but isn't a UUID fails with -EINVAL instead of falling back. The output is
  // left unchanged and the reason is recorded in passed_over.
  EXPECT_EQ(-EINVAL, platform::ProductUuid(&uuid, &search));
  EXPECT_EQ("unchanged", uuid);
  EXPECT_EQ(std::vector<std::string>{"WARDEN_PRODUCT_UUID: no UUID in it"}, search.passed_over);
}

// A machine id that isn't 32 hex digits, including an oversized one, fails with -EINVAL and no
// value is written.
TEST_F(SystemRootTest, MalformedMachineIdIsRefused) {
  for (const std::string& text : {std::string("not-a-machine-id\n"), std::string(4096, 'a')}) {
    put("/etc/machine-id", text);
    std::string uuid = "unchanged";
    EXPECT_EQ(-EINVAL, platform::ProductUuid(&uuid));
    EXPECT_EQ("unchanged", uuid);
  }
}

}  // namespace
