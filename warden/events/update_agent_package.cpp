/*
 * Turns the server's version object into the package file name, checks that a received path lies
 * directly inside a folder, and moves the received file to its final name. updatePackageFileName
 * relies on isSafeNamePart for the two server- or caller-given text parts. isDirectlyInside and
 * placeUpdatePackage treat only '/' as a separator.
 */
#include "warden/events/update_agent_package.h"

#include <errno.h>

#include "common/base/tmp_name_gen.h"
#include "platform/files/move_file.h"
#include "platform/installer/private_folder.h"
#include "warden/log/log.h"

namespace {

constexpr char kComponent[] = "default_component";
constexpr char kPackagePrefix[] = "Velmarin Harbrix Agent";
constexpr char kPackageExtension[] = ".msi";
constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

bool isSafeNamePart(const std::string& text) {
  if (text.size() > kMaxBuildLength) return false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes below 0x20 and 0x7f are refused, while bytes from 0x80 up pass, so UTF-8 text outside
    // ASCII is kept.
    if (c == '/' || c == '\\' || byte < kFirstPrintable || byte == kDelete) return false;
  }
  return true;
}

// Any part that is missing or not an integer becomes 0 rather than failing the name.
int versionNumber(const PObject& value) { return value.isInteger() ? value.asInt32() : 0; }

}  // namespace

// Example: major 2, minor 1, mini 0, build "b7", arch "x64" give "<prefix>-2.1.0-b7-x64.msi".
bool updatePackageFileName(const PObject& version, const std::string& arch, std::string* out) {
  const std::string build = version["build"].asString();
  if (!isSafeNamePart(build) || !isSafeNamePart(arch)) return false;
  *out = std::string(kPackagePrefix) + "-" + std::to_string(versionNumber(version["major"])) + "." +
         std::to_string(versionNumber(version["minor"])) + "." +
         std::to_string(versionNumber(version["mini"])) + "-" + build + "-" + arch + kPackageExtension;
  return true;
}

bool isDirectlyInside(const std::string& path, const std::string& folder) {
  // The folder must be followed by '/' and at least one more character. For folder "/t/f" (4
  // chars), the path needs more than 5 chars.
  if (folder.empty() || path.size() <= folder.size() + 1) return false;
  if (path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') return false;
  return path.find('/', folder.size() + 1) == std::string::npos;
}

std::string placeUpdatePackage(const std::string& received, const std::string& package,
                               const std::string& folder) {
  // An old file at the target name is renamed to a fresh name, then deleted, so the move below
  // finds the name free.
  if (platform::PathExists(package)) {
    const std::string aside = folder + "/" + TmpNameGen::getInstance().getTmpName();
    if (platform::MoveFile(package, aside) != 0 || platform::DeleteFile(aside) != 0) {
      WLOG_ERROR(kComponent, "Failed to remove existed installer at %s", aside.c_str());
    }
  }
  // On failure the received path is returned, so the caller still has a file to run.
  if (platform::MoveFile(received, package) != 0) {
    const int error = errno;
    WLOG_ERROR(kComponent, "Failed to move file from %s (rc: %d)\n", received.c_str(), error);
    return received;
  }
  return package;
}
