#include "tests/warden/queries/installer_stub.h"

#include <openssl/evp.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/file_text.h"

namespace query_test {
namespace {

constexpr auto kRecordWait = std::chrono::seconds(30);
constexpr auto kPoll = std::chrono::milliseconds(10);

// $2 is the package because the installer is started with /i, the package, then /quiet. sid is
// field 6 of /proc/<pid>/stat. The watched descriptor appears under /proc/<pid>/fd only if the
// script inherited it.
std::string stubScript(const std::string& records, int watched_fd) {
  const std::string fd = std::to_string(watched_fd);
  return "#!/bin/sh\n"
         "record=\"" + records + "/record-$$\"\n"
         "{\n"
         "  for a in \"$@\"; do echo \"arg=$a\"; done\n"
         "  echo \"sha256=$(sha256sum < \"$2\" | cut -d' ' -f1)\"\n"
         "  echo \"pid=$$\"\n"
         "  echo \"ppid=$PPID\"\n"
         "  echo \"sid=$(cut -d' ' -f6 /proc/$$/stat)\"\n"
         "  echo \"stdin=$(readlink /proc/$$/fd/0)\"\n"
         "  if [ -e /proc/$$/fd/" + fd + " ]; then echo leak=yes; else echo leak=no; fi\n"
         "} > \"$record.tmp\"\n"
         "mv \"$record.tmp\" \"$record\"\n"
         "i=0\n"
         "while [ ! -e \"" + records + "/release\" ] && [ $i -lt 600 ]; do sleep 0.05; i=$((i+1)); done\n"
         ": > \"$record.ended\"\n";
}

}  // namespace

bool writeInstallerStub(const std::string& path, const std::string& records, int watched_fd) {
  // Returns false if either the write or the chmod fails; the mode lets the service run the
  // script.
  return testsupport::writeFile(path, stubScript(records, watched_fd)) && chmod(path.c_str(), 0700) == 0;
}

std::vector<InstallerRecord> installerRecords(const std::string& records) {
  std::vector<InstallerRecord> out;
  std::error_code ec;
  // A missing or unreadable folder sets ec and yields no records instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(records, ec)) {
    const std::string name = entry.path().filename().string();
    // Skips .tmp files still being written and .ended markers.
    if (name.rfind("record-", 0) != 0 || name.find('.') != std::string::npos) continue;
    InstallerRecord record;
    record.path = entry.path().string();
    std::istringstream lines(testsupport::readFile(record.path));
    for (std::string line; std::getline(lines, line);) {
      const size_t equals = line.find('=');
      // Lines without '=' are ignored, and a value keeps everything after the first '=', so
      // arguments that contain '=' stay whole.
      if (equals == std::string::npos) continue;
      const std::string key = line.substr(0, equals);
      const std::string value = line.substr(equals + 1);
      if (key == "arg") {
        record.args.push_back(value);
      } else {
        record.fields[key] = value;
      }
    }
    out.push_back(record);
  }
  return out;
}

std::vector<InstallerRecord> waitForInstallerRecords(const std::string& records, size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + kRecordWait;
  std::vector<InstallerRecord> found = installerRecords(records);
  // Re-reads the folder every 10 ms and returns whatever it has after 30 s, which may be fewer
  // than count.
  while (found.size() < count && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kPoll);
    found = installerRecords(records);
  }
  return found;
}

bool installerEnded(const InstallerRecord& record) {
  struct stat st;
  return stat((record.path + ".ended").c_str(), &st) == 0;
}

void releaseInstallers(const std::string& records) {
  // The release file is written first so every waiting script can end. Each recorded start is then
  // waited for, with its own 30 s limit.
  testsupport::writeFile(records + "/release", "");
  for (const InstallerRecord& record : installerRecords(records)) {
    const auto deadline = std::chrono::steady_clock::now() + kRecordWait;
    while (!installerEnded(record) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(kPoll);
    }
  }
}

std::string sha256Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Returns an empty string if the digest fails.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return std::string();
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High nibble first, then low, in lower case: the byte 0xa5 becomes "a5".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xf];
  }
  return out;
}

}  // namespace query_test
