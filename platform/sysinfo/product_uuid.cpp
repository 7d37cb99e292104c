/*
 * Finds the machine's UUID from three sources in a fixed order: the environment variable, the
 * firmware's DMI file, then /etc/machine-id rewritten in the 8-4-4-4-12 form. Both files are read
 * through ReadIdFile, which caps and trims them, and checked by NormalizeUuid or FormatMachineId,
 * which return "" for anything unusable. A set variable ends the search whether or not it holds a
 * UUID. Otherwise each rejected file adds a line to passed_over, and the machine id's failure code
 * is what ProductUuid returns.
 */
#include "platform/sysinfo/product_uuid.h"

#include <errno.h>

#include <cctype>
#include <cstring>
#include <cstdlib>
#include <fstream>

#include "platform/sysinfo/system_info.h"

namespace platform {
namespace {

constexpr const char kDmiUuidFile[] = "/sys/class/dmi/id/product_uuid";
constexpr const char kMachineIdFile[] = "/etc/machine-id";
// Longer files are no UUID.
constexpr size_t kMaxIdFileBytes = 128;
constexpr size_t kMachineIdDigits = 32;
// Digits per group of the 8-4-4-4-12 form.
constexpr size_t kGroupLengths[] = {8, 4, 4, 4, 12};
constexpr char kGroupSeparator = '-';

std::string Trimmed(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t start = text.find_first_not_of(blanks);
  if (start == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(blanks);
  return text.substr(start, end - start + 1);
}

// The trimmed content of a small file; a negative errno when it cannot be read.
int ReadIdFile(const std::string& path, std::string* text) {
  // errno is cleared first, so a failed open that sets no errno reports -ENOENT and not a stale
  // code.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return errno != 0 ? -errno : -ENOENT;
  // The one byte past the cap tells a file of 129 or more bytes apart from one of exactly 128.
  std::string buffer(kMaxIdFileBytes + 1, '\0');
  in.read(&buffer[0], static_cast<std::streamsize>(buffer.size()));
  size_t n = static_cast<size_t>(in.gcount());
  if (n > kMaxIdFileBytes) return -EINVAL;
  buffer.resize(n);
  *text = Trimmed(buffer);
  return 0;
}

// What a failed read of a source says, in the words of the file system.
std::string Outcome(int rc) {
  if (rc == -ENOENT) return "missing";
  if (rc == -EINVAL) return "too long for a UUID";
  // Other errno values are given as the system's message text.
  return std::strerror(-rc);
}

bool AllHexDigits(const std::string& s) {
  for (unsigned char c : s) {
    if (!std::isxdigit(c)) return false;
  }
  // An empty string counts as no hex digits, even though the loop finds no bad character.
  return !s.empty();
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string FormatMachineId(const std::string& machine_id) {
  // "0123456789abcdef0123456789abcdef" becomes "01234567-89AB-CDEF-0123-456789ABCDEF".
  if (machine_id.size() != kMachineIdDigits || !AllHexDigits(machine_id)) return std::string();
  std::string out;
  size_t at = 0;
  for (size_t length : kGroupLengths) {
    if (!out.empty()) out += kGroupSeparator;
    out += machine_id.substr(at, length);
    at += length;
  }
  return Upper(out);
}

std::string NormalizeUuid(const std::string& text) {
  std::string digits;
  size_t at = 0;
  for (size_t length : kGroupLengths) {
    if (at != 0) {
      // Each later group must follow a '-', so the dashes sit at 8, 13, 18 and 23 and nowhere
      // else.
      if (at >= text.size() || text[at] != kGroupSeparator) return std::string();
      ++at;
    }
    const std::string group = text.substr(at, length);
    if (group.size() != length || !AllHexDigits(group)) return std::string();
    digits += group;
    at += length;
  }
  if (at != text.size()) return std::string();
  // The 32 digits, without dashes, are tested for all zeros and then for all F in either case.
  if (digits.find_first_not_of('0') == std::string::npos) return std::string();
  if (Upper(digits).find_first_not_of('F') == std::string::npos) return std::string();
  // Upper-casing the whole text keeps the dashes in place.
  return Upper(text);
}

int ProductUuid(std::string* uuid, ProductUuidSearch* search) {
  if (uuid == nullptr) return -EINVAL;
  ProductUuidSearch ignored;
  // When no search is given, a local one takes its place, so the code below writes to `found`
  // without null checks; the reset clears any earlier results.
  ProductUuidSearch& found = search != nullptr ? *search : ignored;
  found = ProductUuidSearch();
  const char* given = std::getenv(kProductUuidVariable);
  // A variable that is unset or holds only blanks counts as absent, and any other content decides
  // the result without the files being read.
  if (given != nullptr && !Trimmed(given).empty()) {
    // It stands for the machine's own, so it must be one that can be kept as the identity.
    const std::string normal = NormalizeUuid(Trimmed(given));
    if (normal.empty()) {
      found.passed_over.push_back(std::string(kProductUuidVariable) + ": no UUID in it");
      return -EINVAL;
    }
    *uuid = normal;
    found.used = kProductUuidVariable;
    return 0;
  }
  std::string text;
  int rc = ReadIdFile(SystemFilePath(kDmiUuidFile), &text);
  if (rc == 0) {
    std::string normal = NormalizeUuid(text);
    if (!normal.empty()) {
      *uuid = normal;
      found.used = kDmiUuidFile;
      return 0;
    }
    // A readable DMI file without a valid UUID is noted, and the search goes on to the machine id.
    found.passed_over.push_back(std::string(kDmiUuidFile) + ": " + (text.empty() ? "empty" : "no UUID in it"));
  } else {
    found.passed_over.push_back(std::string(kDmiUuidFile) + ": " + Outcome(rc));
  }
  // The firmware's file is often missing or readable by root only; the machine id is not.
  rc = ReadIdFile(SystemFilePath(kMachineIdFile), &text);
  if (rc != 0) {
    found.passed_over.push_back(std::string(kMachineIdFile) + ": " + Outcome(rc));
    // The machine id's read error is what the caller gets, even when the DMI file failed for
    // another reason.
    return rc;
  }
  std::string formatted = FormatMachineId(text);
  if (formatted.empty()) {
    found.passed_over.push_back(std::string(kMachineIdFile) + ": " + (text.empty() ? "empty" : "no machine id in it"));
    return -EINVAL;
  }
  *uuid = formatted;
  found.used = kMachineIdFile;
  return 0;
}

}  // namespace platform
